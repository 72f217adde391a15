/*
 * Builds the table of sound events from a JSON record and finds events by name. NamedEvent mirrors
 * one JSON entry, and its channels are moved into the table.
 */
#include "Scripts/Shell/Audio/Name_AudioEvent.h"

#include <vector>

#include "Scripts/Shell/ShellResources.h"
#include "engine/device/JsonFields.h"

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
  auto data = ShellResources::LoadRecord<Events>(
      path, {"[Sound] No sound-event table at {}", "[Sound] Sound-event table {} is not readable: {}"});
  if (!data) return result;
  // The entries are emptied by the move, as data is not used again. A repeated name replaces the
  // earlier event.
  for (auto& e : data->events) result.Set(e.name, AudioSimultaneousConfigCollection{std::move(e.simultaneousConfigs)});
  return result;
}

const AudioSimultaneousConfigCollection* Name_AudioEvent::Find(const std::string& name) const {
  auto it = table.find(name);
  // Points into the map, so it holds while other names are added, but not once the table is
  // destroyed.
  return it == table.end() ? nullptr : &it->second;
}
