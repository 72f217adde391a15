#pragma once
// The script face of the gallery: the permission state and the user's answer to a request (the
// test's, else the profile's "gallery.permission" and "gallery.requestAnswer"), failing saves,
// and a record of requests and the recent saves.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/RecentRecords.h"
#include "platform/gallery/Permission.h"

namespace platform::gallery {

struct SaveRecord {
  std::string Album;
  std::string FileName;
  std::string Path;  // empty when nothing was written
  bool Success = false;
};

class GalleryScript {
 public:
  static void SetPermission(Permission permission);
  static Permission CurrentPermission();
  static void SetRequestAnswer(Permission answer);
  static Permission RequestAnswer();
  static void SetSaveFailure(bool fail);
  static bool SaveFails();

  // Requests that asked the user (a granted or denied state answers without asking).
  static int PromptsShown();
  static int RequestCalls();
  static const engine::RecentRecords<SaveRecord>& Saves();
  // <data folder>/gallery, or empty without a data folder.
  static std::string GalleryFolder();

  static void NoteRequest(bool prompted);
  static void NoteSave(SaveRecord record);
};

}  // namespace platform::gallery
