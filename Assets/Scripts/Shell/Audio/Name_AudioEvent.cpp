#include "Scripts/Shell/Audio/Name_AudioEvent.h"

#include <fmt/format.h>

#include <vector>

#include "Scripts/Shell/ShellResources.h"
#include "engine/core/Log.h"
#include "engine/device/Json.h"

namespace {
struct NamedEvent {
  std::string name;
  std::vector<AudioStepConfigCollection> simultaneousConfigs;
  static void Fields(engine::JsonFields<NamedEvent>& f) {
    f.Field("name", &NamedEvent::name).Field("simultaneousConfigs", &NamedEvent::simultaneousConfigs);
  }
};
struct Events {
  std::vector<NamedEvent> events;
  static void Fields(engine::JsonFields<Events>& f) { f.Field("events", &Events::events); }
};
}  // namespace

Name_AudioEvent Name_AudioEvent::FromResource(const std::string& path) {
  Name_AudioEvent result;
  auto text = ShellResources::LoadText(path);
  if (!text) {
    engine::Log::Error(fmt::format("[Sound] No sound-event table at {}", path));
    return result;
  }
  auto data = engine::Json::FromJson<Events>(*text);
  if (!data) {
    engine::Log::Error(fmt::format("[Sound] Sound-event table {} is not readable: {}", path, data.error));
    return result;
  }
  for (auto& e : data.value.events)
    result.Set(e.name, AudioSimultaneousConfigCollection{std::move(e.simultaneousConfigs)});
  return result;
}

const AudioSimultaneousConfigCollection* Name_AudioEvent::Find(const std::string& name) const {
  auto it = table.find(name);
  return it == table.end() ? nullptr : &it->second;
}
