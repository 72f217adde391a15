#include "engine/anim/ImageFrameApplier.h"

#include <map>
#include <tuple>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"

namespace engine {
namespace {

struct FrameLess {
  bool operator()(const SpriteFrame& a, const SpriteFrame& b) const {
    return std::tie(a.path, a.atlas, a.name) < std::tie(b.path, b.atlas, b.name);
  }
};

// Weak: once Resources lets a sprite go (UnloadUnusedAssets), the next use looks it up afresh.
// A miss is remembered so a looping clip warns once, not at every pass.
struct Entry {
  std::weak_ptr<Sprite> sprite;
  bool missing = false;
};

std::map<SpriteFrame, Entry, FrameLess>& Cache() {
  static std::map<SpriteFrame, Entry, FrameLess> cache;
  static StaticReset reset{[] { cache.clear(); }};
  return cache;
}

std::shared_ptr<Sprite> Lookup(const SpriteFrame& frame) {
  if (frame.atlas.empty()) return Resources::Load<Sprite>(frame.path);  // warns when missing
  auto atlas = Resources::Load<SpriteAtlas>(frame.atlas);
  if (!atlas) return nullptr;
  auto sprite = atlas->GetSprite(frame.name);
  if (!sprite) Log::Warningf("Animator frame: atlas '{}' has no sprite '{}'", frame.atlas, frame.name);
  return sprite;
}

}  // namespace

void ImageFrameApplier::Install() { Animator::SetFrameApplier(&ImageFrameApplier::Apply); }

std::shared_ptr<Sprite> ImageFrameApplier::Resolve(const SpriteFrame& frame) {
  Entry& e = Cache()[frame];
  if (e.missing) return nullptr;
  if (auto s = e.sprite.lock()) return s;
  auto s = Lookup(frame);
  e.sprite = s;
  e.missing = !s;
  return s;
}

void ImageFrameApplier::Apply(GameObject& object, const SpriteFrame& frame) {
  auto* image = object.GetComponent<Image>();
  if (!image) return;
  image->sprite = Resolve(frame);
}

}  // namespace engine
