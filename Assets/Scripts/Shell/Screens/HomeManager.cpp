/*
 * Arranges the home screen for a banner and passes its button presses on to the screen loader and
 * the window manager. The inherited first-frame step calls the layout with true, which picks one
 * row of numbers by aspect and applies it to the logo and presenter. The changes are relative to
 * the current scale and position, so calls with true and false must alternate; two with true would
 * shrink the logo twice.
 */
#include "Scripts/Shell/Screens/HomeManager.h"

#include "Scripts/Shell/Screens/ScreenAspect.h"
#include "Scripts/Shell/Screens/ScreenLoader.h"
#include "Scripts/Shell/Windows/WindowManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"

using engine::Vector3;

namespace {
// By the screen's shape: how far the logo moves down for a banner, how much it and the presenter
// shrink.
struct BannerLayout {
  const char* line;
  float logoDown;
  float logoScale;
  float presenterScale;
};
constexpr BannerLayout kVeryTall{"very tall", 100, 1, 1};
constexpr BannerLayout kTall{"tall", 70, 0.9f, 1};
constexpr BannerLayout kNotTall{"not tall", 135, 0.77f, 0.9f};

// Multiplies the current scale instead of setting it, so the undo needs the reciprocal. A missing
// object or a factor of 1 changes nothing.
void Scale(engine::GameObject* g, float factor) {
  if (g && factor != 1) g->transform()->SetLocalScale(g->transform()->localScale() * factor);
}
}  // namespace

bool HomeManager::PrepareForBannerView(bool displayBanner) {
  GameScene::PrepareForBannerView(displayBanner);
  const float aspect = ScreenAspect::Current();
  // The limits are inclusive: 9:18 gives 0.5 and is very tall, 9:16 gives 0.5625 and is tall, 3:4
  // gives 0.75 and is not tall.
  const BannerLayout& layout = aspect <= 0.5f ? kVeryTall : aspect <= 0.625f ? kTall : kNotTall;
  engine::Log::Info(layout.line);
  // Without a banner each step is undone.
  const float sign = displayBanner ? 1.f : -1.f;
  if (engine::GameObject* g = logo.get()) {
    Scale(g, displayBanner ? layout.logoScale : 1 / layout.logoScale);
    // On a tall screen true lowers the logo by 70 and false raises it by 70.
    g->transform()->SetLocalPosition(g->transform()->localPosition() - Vector3(0, sign * layout.logoDown, 0));
  }
  Scale(presenter.get(), displayBanner ? layout.presenterScale : 1 / layout.presenterScale);
  return true;
}

void HomeManager::PressPlayButton() {
  if (ScreenLoader::instance)
    ScreenLoader::instance->MoveToScene(engine::SceneManager::GetActiveScene().buildIndex() + 1, 0.5f,
                                        ScreenTransition::Slide);
}

void HomeManager::PressForParentsButton() {
  if (WindowManager::instance) WindowManager::instance->OpenWindowWithPerentalControl(kForParentsWindow);
}
