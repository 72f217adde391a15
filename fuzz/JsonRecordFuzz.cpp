// libFuzzer target: any text read as the records the game loads from its resources (a language
// table, the sound-event table, a character's hair layout, the ad configuration asset, and a record
// holding every kind of field a record may have).
// Reading never crashes; a failure names its reason, a field's place or the place in the text
// rather than a library's exception; a record read writes out as text that reads back to the same
// record.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "DromelSDK/AdConfigList.h"
#include "FuzzCheck.h"
#include "Scripts/Gameplay/HairCharacterData.h"
#include "Scripts/Shell/Audio/AudioStepConfigCollection.h"
#include "Scripts/Shell/Text/LocalizationData.h"
#include "engine/device/Json.h"

namespace {

// The sound-event table's file: {"events": [{"name": ..., "simultaneousConfigs": [...]}, ...]}.
struct SoundEvent {
  std::string name;
  std::vector<AudioStepConfigCollection> simultaneousConfigs;
  static void Fields(engine::JsonFields<SoundEvent>& f) {
    f.Field("name", &SoundEvent::name).Field("simultaneousConfigs", &SoundEvent::simultaneousConfigs);
  }
};
struct SoundEventTable {
  std::vector<SoundEvent> events;
  static void Fields(engine::JsonFields<SoundEventTable>& f) { f.Field("events", &SoundEventTable::events); }
};

struct Inner {
  bool on = false;
  std::vector<std::vector<int>> grid;
  static void Fields(engine::JsonFields<Inner>& f) { f.Field("on", &Inner::on).Field("grid", &Inner::grid); }
};

struct EveryField {
  bool flag = false;
  int count = 0;
  int64_t big = 0;
  uint8_t byte = 0;
  float ratio = 0;
  double precise = 0;
  std::string name;
  Inner inner;
  std::vector<Inner> inners;
  std::vector<std::string> names;
  static void Fields(engine::JsonFields<EveryField>& f) {
    f.Field("flag", &EveryField::flag)
        .Field("count", &EveryField::count)
        .Field("big", &EveryField::big)
        .Field("byte", &EveryField::byte)
        .Field("ratio", &EveryField::ratio)
        .Field("precise", &EveryField::precise)
        .Field("name", &EveryField::name)
        .Field("inner", &EveryField::inner)
        .Field("inners", &EveryField::inners)
        .Field("names", &EveryField::names);
  }
};

template <class T>
void Check(std::string_view text, bool parses) {
  const auto read = engine::Json::FromJson<T>(text);
  if (!read) {
    if (read.error.empty()) FuzzCheck::Fail("a failure without a reason", text);
    if (read.error.starts_with("[json.exception")) FuzzCheck::Fail("a library exception as the reason", text);
    if (!parses != read.error.starts_with("malformed JSON: "))
      FuzzCheck::Fail("malformed text told apart wrongly", text);
    return;
  }
  if (!parses) FuzzCheck::Fail("text that is not JSON read as a record", text);
  const std::string written = engine::Json::ToJson(read.value);
  const auto again = engine::Json::FromJson<T>(written);
  if (!again) FuzzCheck::Fail("a record written does not read back", text);
  if (engine::Json::ToJson(again.value) != written) FuzzCheck::Fail("a record read back differs", text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  nlohmann::json doc;
  std::string error;
  const bool parses = engine::Json::Parse(text, doc, error);
  Check<LocalizationData>(text, parses);
  Check<SoundEventTable>(text, parses);
  Check<HairCharacterData>(text, parses);
  Check<AdConfigList>(text, parses);
  Check<EveryField>(text, parses);
  return 0;
}
