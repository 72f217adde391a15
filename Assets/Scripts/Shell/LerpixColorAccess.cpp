/*
 * Finds a way to read and write an object's colours by asking a list of sources in order; the
 * first that yields at least one colour wins. Read returns those colours with the same source's
 * writer, and Write passes new colours back through it.
 */
#include "Scripts/Shell/LerpixColorAccess.h"

#include "engine/core/Statics.h"

namespace {

std::vector<LerpixColorAccess::Source> BuiltIn() {
  // The UI image joins here once the engine has one.
  return {};
}

std::vector<LerpixColorAccess::Source>& Sources() {
  static std::vector<LerpixColorAccess::Source> sources = BuiltIn();
  static engine::StaticReset reset{[] { sources = BuiltIn(); }};
  return sources;
}

}  // namespace

void LerpixColorAccess::AddSource(Source source) {
  auto& list = Sources();
  // The newest source goes first, so it wins over older ones for an object both can read.
  list.insert(list.begin(), std::move(source));
}

LerpixColorAccess::Found LerpixColorAccess::Read(engine::GameObject* object) {
  Found found;
  if (!object) return found;
  auto& list = Sources();
  for (size_t i = 0; i < list.size(); ++i) {
    // Made anew for each source, so colours left by one that then reported failure cannot mix into
    // the next one's.
    std::vector<engine::ValueColor> colors;
    if (list[i].read && list[i].read(object, colors) && !colors.empty()) {
      found.colors = std::move(colors);
      found.write = list[i].write;
      return found;
    }
  }
  return found;
}

void LerpixColorAccess::Write(engine::GameObject* object, const Found& found,
                              const std::vector<engine::ValueColor>& colors) {
  if (object && found.write) found.write(object, colors);
}
