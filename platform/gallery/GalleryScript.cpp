/*
 * Scripts how the photo gallery behaves: the permission held, the answer to a permission request,
 * whether saving fails, and a record of requests and saves. Test settings come first and the
 * profile's "gallery" section fills the gaps. The Note methods only record what their caller
 * reports; they do not change the permission.
 */
#include "platform/gallery/GalleryScript.h"

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "platform/DeviceProfile.h"
#include "engine/core/Application.h"
#include "platform/ScriptedAnswer.h"

namespace platform::gallery {
namespace {
struct State {
  // Empty until set by a test or first read; after that the profile is no longer asked for it.
  std::optional<Permission> permission;
  ScriptedAnswer<Permission> answer;
  ScriptedAnswer<bool> saveFails;
  int prompts = 0;
  int requests = 0;
  engine::RecentRecords<SaveRecord> saves;
};
State& S() { return engine::ResettableState<State>(); }

// A missing key gives the fallback silently, while a value that does not parse gives it with a
// warning.
Permission ProfilePermission(const char* key, Permission fallback) {
  const auto& section = DeviceProfile::Section("gallery");
  if (!section.contains(key)) return fallback;
  const auto& v = section[key];
  if (auto p = ParsePermission(v.is_string() ? v.get<std::string>() : std::string())) return *p;
  engine::Log::Warningf("Device profile: gallery.{} {} is not granted, denied or shouldAsk; using {}", key, v.dump(),
                        ToString(fallback));
  return fallback;
}
}  // namespace

void GalleryScript::SetPermission(Permission permission) { S().permission = permission; }

// The profile's value is stored on first use, so the permission stays the same between calls until
// SetPermission replaces it or the state is reset.
Permission GalleryScript::CurrentPermission() {
  if (!S().permission) S().permission = ProfilePermission("permission", Permission::Granted);
  return *S().permission;
}

void GalleryScript::SetRequestAnswer(Permission answer) { S().answer.Set(answer); }

Permission GalleryScript::RequestAnswer() {
  return S().answer.Next([] { return ProfilePermission("requestAnswer", Permission::Granted); });
}

void GalleryScript::SetSaveFailure(bool fail) { S().saveFails.Set(fail); }

bool GalleryScript::SaveFails() {
  return S().saveFails.Next([] {
    const auto& section = DeviceProfile::Section("gallery");
    // The type test must come before get<bool>(), which throws for a value that is not a boolean.
    // A missing or non-boolean entry means that saves succeed.
    return section.contains("saveFails") && section["saveFails"].is_boolean() && section["saveFails"].get<bool>();
  });
}

int GalleryScript::PromptsShown() { return S().prompts; }
int GalleryScript::RequestCalls() { return S().requests; }
const engine::RecentRecords<SaveRecord>& GalleryScript::Saves() { return S().saves; }

std::string GalleryScript::GalleryFolder() {
  const std::string folder = engine::Application::persistentDataPath();
  // Without this test an empty data path would give the relative path "gallery", which depends on
  // the working directory. Callers must handle the empty result; the folder is not created here.
  if (folder.empty()) return {};
  return (std::filesystem::path(folder) / "gallery").string();
}

// Prompts are counted only together with a request, so they never exceed the requests: three
// requests of which one prompted give 3 and 1.
void GalleryScript::NoteRequest(bool prompted) {
  ++S().requests;
  if (prompted) ++S().prompts;
}

void GalleryScript::NoteSave(SaveRecord record) { S().saves.push_back(std::move(record)); }

}  // namespace platform::gallery
