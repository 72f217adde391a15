/*
 * Answers permission questions from the scripted gallery state and writes textures as PNG files
 * into album folders. A save runs through checks in a fixed order: permission, album name, file
 * name, data folder, scripted failure. The first one that fails ends it before the disk is
 * touched. Failed and successful saves alike are noted with GalleryScript and reported through a
 * posted callback. Loading stands apart: it takes a path directly and consults neither the
 * permission nor the record.
 */
#include "platform/gallery/NativeGallery.h"

#include <cctype>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "platform/PlayerFace.h"
#include "platform/gallery/GalleryScript.h"

namespace platform::gallery {
namespace {
namespace fs = std::filesystem;

// Empty when the name is one plain path component, else why not. Refusing (rather than
// rewriting) keeps a picture from landing anywhere but its album.
std::string RefusedName(const std::string& name) {
  if (name.empty()) return "it is empty";
  if (name == "." || name == "..") return "it names a folder outside the gallery";
  if (name.size() > 255) return "it is longer than 255 bytes";
  for (unsigned char c : name) {
    if (c == '/' || c == '\\') return "it contains a path separator";
    if (c < 0x20 || c == 0x7f) return "it contains a control character";
  }
  return {};
}

// Ignores case, so "Photo.PNG" keeps its name and does not become "Photo.PNG.png".
bool EndsWithPng(const std::string& name) {
  if (name.size() < 4) return false;
  std::string tail = name.substr(name.size() - 4);
  for (auto& c : tail) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return tail == ".png";
}

// Keeps an earlier picture of the same name.
fs::path FreePath(const fs::path& folder, const std::string& fileName) {
  // The name must already end in its four-character extension, as SaveImageToGallery ensures; with
  // a shorter one the second substr would throw. When "a.png" and "a (1).png" exist, the result is
  // "a (2).png".
  std::string stem = fileName.substr(0, fileName.size() - 4);
  std::string ext = fileName.substr(fileName.size() - 4);
  fs::path path = folder / fileName;
  std::error_code ec;
  for (int n = 1; fs::exists(path, ec); ++n) path = folder / (stem + " (" + std::to_string(n) + ")" + ext);
  return path;
}

void Answer(const NativeGallery::MediaSaveCallback& callback, bool success, std::string path) {
  if (!callback) return;
  // Captured by value because the caller's locals may be gone when the queue runs this. Posting
  // failures too keeps the callback from running inside the save call.
  engine::MainThread::Post([callback, success, path = std::move(path)] { callback(success, path); });
}
}  // namespace

Permission NativeGallery::CheckPermission(PermissionType, MediaType) { return GalleryScript::CurrentPermission(); }

Permission NativeGallery::RequestPermission(PermissionType, MediaType) {
  Permission now = GalleryScript::CurrentPermission();
  // A settled state is returned as it is and noted as a request without a prompt. Only ShouldAsk
  // takes the scripted answer, which then becomes the new permission state.
  if (now != Permission::ShouldAsk) {
    GalleryScript::NoteRequest(false);
    return now;
  }
  Permission answer = GalleryScript::RequestAnswer();
  GalleryScript::NoteRequest(true);
  GalleryScript::SetPermission(answer);
  PlayerFace::Current().ShowNotice(std::string("Gallery permission: ") + ToString(answer));
  return answer;
}

Permission NativeGallery::SaveImageToGallery(const engine::Texture& texture, const std::string& album,
                                             const std::string& fileName, MediaSaveCallback callback) {
  // Starts out as a failed save with no path, so the fail helper can note it unchanged at any
  // check; the success fields are filled in once the file exists.
  SaveRecord record{album, fileName, {}, false};
  auto fail = [&](const std::string& why) {
    engine::Log::Warningf("Gallery: picture \"{}\" not saved to album \"{}\": {}", fileName, album, why);
    GalleryScript::NoteSave(record);
    Answer(callback, false, "");
  };

  Permission permission = CheckPermission(PermissionType::Write, MediaType::Image);
  if (permission == Permission::ShouldAsk) permission = RequestPermission(PermissionType::Write, MediaType::Image);
  if (permission != Permission::Granted) {
    fail("no permission to write to the gallery");
    return permission;
  }
  // From here on the return value is Granted even when the save fails, so the callback, the record
  // and the log are what tell whether a picture was written.
  if (auto why = RefusedName(album); !why.empty()) {
    fail("the album name is refused: " + why);
    return permission;
  }
  std::string name = EndsWithPng(fileName) ? fileName : fileName + ".png";
  // The name as given is checked first, because adding the extension would hide a bad one: ".."
  // would turn into the acceptable "...png". The extended name is then checked for length: 253
  // bytes pass alone but make 257 with ".png" and are refused.
  if (auto why = RefusedName(fileName).empty() ? RefusedName(name) : RefusedName(fileName); !why.empty()) {
    fail("the file name is refused: " + why);
    return permission;
  }
  std::string root = GalleryScript::GalleryFolder();
  if (root.empty()) {
    fail("no data folder is set");
    return permission;
  }
  if (GalleryScript::SaveFails()) {
    fail("the gallery refused the write (scripted)");
    return permission;
  }
  fs::path folder = fs::path(root) / album;
  std::error_code ec;
  fs::create_directories(folder, ec);
  fs::path path = FreePath(folder, name);
  // ec still holds the result of creating the folder, since FreePath uses an error code of its
  // own. An album folder that already exists is not an error.
  if (ec || !texture.SavePNG(path.string())) {
    fail("the file could not be written");
    return permission;
  }
  record.Path = path.string();
  record.Success = true;
  GalleryScript::NoteSave(record);
  Answer(callback, true, path.string());
  return permission;
}

std::shared_ptr<engine::Texture> NativeGallery::LoadImageAtPath(const std::string& path) {
  if (path.empty()) {
    engine::Log::Warning("Gallery: no image to load from an empty path");
    return nullptr;
  }
  // Only a plain file is opened: a path naming a pipe or a device would block or never end.
  std::error_code ec;
  // With ec passed, a missing or unreachable path gives false instead of throwing, so it ends in
  // the same warning.
  if (!fs::is_regular_file(path, ec)) {
    engine::Log::Warningf("Gallery: no picture file at '{}'", path);
    return nullptr;
  }
  // Read from its header now and decoded when first drawn or read: an album of many photos opens
  // without decoding every one.
  return engine::Texture::OpenPNG(path);
}

}  // namespace platform::gallery
