#include "platform/PlayerFace.h"

#include "engine/core/Statics.h"
#include "platform/HeadlessPlayerFace.h"

namespace platform {
namespace {
std::shared_ptr<HeadlessPlayerFace>& HeadlessSlot() {
  static auto face = std::make_shared<HeadlessPlayerFace>();
  return face;
}
std::shared_ptr<PlayerFace>& CurrentSlot() {
  static std::shared_ptr<PlayerFace> face;
  return face;
}
engine::StaticReset resetFace{[] {
  CurrentSlot().reset();
  // Replaced rather than cleared, because Current and Headless dereference this slot without a
  // null check.
  HeadlessSlot() = std::make_shared<HeadlessPlayerFace>();
}};
}  // namespace

PlayerFace& PlayerFace::Current() {
  if (auto& f = CurrentSlot()) return *f;
  return *HeadlessSlot();
}

void PlayerFace::Set(std::shared_ptr<PlayerFace> face) { CurrentSlot() = std::move(face); }

void PlayerFace::ShowNativeAd(int id, const ScreenRect& rect, const std::string& placement, const std::string& unitId,
                              std::function<void()> onClose) {
  if (onClose)
    ShowFullScreenAd("native", unitId, std::move(onClose));
  else
    ShowBanner(id, rect, "Native ad " + placement);
}

void PlayerFace::HideNativeAd(int id) { HideBanner(id); }

void PlayerFace::ShowReviewCard() { ShowNotice("Store review card"); }

HeadlessPlayerFace& PlayerFace::Headless() { return *HeadlessSlot(); }

}  // namespace platform
