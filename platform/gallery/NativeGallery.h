#pragma once
// The gallery plugin. Permission calls answer synchronously, as the real plugin does (its request
// blocks on the user); here the answer comes from GalleryScript or the device profile's "gallery"
// section, and the player's face only shows a notice of it. Pictures are PNG files under
// <data folder>/gallery/<album>/.
#include <functional>
#include <memory>
#include <string>

#include "engine/render/Texture.h"
#include "platform/gallery/Permission.h"

namespace platform::gallery {

class NativeGallery {
 public:
  using MediaSaveCallback = std::function<void(bool success, const std::string& path)>;

  static Permission CheckPermission(PermissionType type, MediaType media = MediaType::Image);
  static Permission RequestPermission(PermissionType type, MediaType media = MediaType::Image);

  // Writes the texture as <album>/<fileName>.png (".png" added unless the name has it; an existing
  // file is kept and the new one gets " (n)" before the extension). The album and the file name
  // must each be one plain name: empty, ".", ".." or a name with "/", "\" or control characters is
  // refused. The callback runs on the main thread with the path written, or false and "". Returns
  // the write permission the save went ahead with (asking for it when it should).
  static Permission SaveImageToGallery(const engine::Texture& texture, const std::string& album,
                                       const std::string& fileName, MediaSaveCallback callback);

  // Null, with a warning, when the path is not a plain file, or the file is not a readable image
  // or is larger than the largest texture (engine::Texture::kMaxSize a side). The pixels are
  // decoded when first drawn or read (a file cut after its header then reads as transparent, with
  // a warning).
  static std::shared_ptr<engine::Texture> LoadImageAtPath(const std::string& path);
};

}  // namespace platform::gallery
