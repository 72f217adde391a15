/*
 * Runs the photo screen: it receives the character carried from the previous screen, may ask for a
 * rating, flashes white and saves a picture of the screen to the gallery. Start and the loader's
 * end-of-move event are separate entries: the first leads to the rating panel or the opening
 * flash, the second places the character and brings in the frame and buttons. A snapshot press
 * then reads the screen, saves it and flashes again, and a successful save adds the path to the
 * album list. Routines and callbacks check their objects again after waiting, as the screen may be
 * gone by then.
 */
#include "Scripts/Shell/Screens/SnapshotManager.h"

#include <cstdint>
#include <exception>
#include <optional>
#include <stdexcept>
#include <vector>

#include "Base/Ads/Scripts/TAdManager.h"
#include "CommonBase/PlayerPrefsX.h"
#include "DromelSDK/AdManager.h"
#include "DromelSDK/FirebaseManager.h"
#include "DromelSDK/GameConfig.h"
#include "Scripts/Shell/Audio/OneShotSound.h"
#include "Scripts/Shell/Screens/ScreenLoader.h"
#include "Scripts/Shell/Tween/Lerpix.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Objects.h"
#include "engine/core/Screen.h"
#include "engine/core/WallClock.h"
#include "engine/device/Preferences.h"
#include "engine/ui/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenCapture.h"
#include "platform/gallery/NativeGallery.h"

using engine::Color;
using engine::Vector3;

namespace {
// White with zero alpha, so a fade to or from it changes only the opacity of the white picture and
// not its tint.
const Color kClearWhite{1, 1, 1, 0};
constexpr int kHomeSceneIndex = 1;
// 100-nanosecond ticks from 0001-01-01 to 1970-01-01, the epoch of the wall clock's time points.
constexpr std::int64_t kTicksAtUnixEpoch = 621'355'968'000'000'000;

// The local time in ticks (100 ns since the year 1), in decimal: the photo's file name.
std::string LocalTicks() {
  // The clock's count is in nanoseconds, so dividing by 100 gives ticks: one second is
  // 1,000,000,000 ns, or 10,000,000 ticks. The fraction below a tick is dropped.
  const auto sinceEpoch = engine::WallClock::NowTime().time_since_epoch().count();
  return std::to_string(kTicksAtUnixEpoch + sinceEpoch / 100);
}

// The buttons are scaled through their parent, so whatever else sits in that group moves with
// them. Null when the button is missing or has no parent.
engine::GameObject* ParentObject(const engine::Component* c) {
  if (!c || !c->transform()->parent()) return nullptr;
  return c->transform()->parent()->gameObject();
}
}  // namespace

// Subscribes in Awake, so the handler is in place when the loader reports the end of the move that
// brought this screen in.
void SnapshotManager::Awake() {
  ScreenLoader::OnEndLoadingScreenCallback.Add(this, &SnapshotManager::OnEndLoadingScreen);
  if (AdManager* ads = AdManager::Instance()) ads->HideBanner();
}

// The event is static and outlives this screen, so the handler must be taken off before the object
// goes.
void SnapshotManager::OnDestroy() {
  ScreenLoader::OnEndLoadingScreenCallback.Remove(this, &SnapshotManager::OnEndLoadingScreen);
}

// The opening flash starts here when the question was asked before or GameConfig::InReview is set.
// Otherwise it waits for RateStar, which starts it after the panel closes.
void SnapshotManager::Start() {
  if (engine::Preferences::GetInt(kRateKey, 0) != 0 || GameConfig::InReview) {
    BeginCapture();
    return;
  }
  // Asked once per install: the panel counts as shown even if no star is pressed.
  engine::Preferences::SetInt(kRateKey, 1);
  if (panelRate) panelRate->SetActive(true);
}

void SnapshotManager::OnEndLoadingScreen(engine::GameObject* carried) {
  // The photo screen stays on show while the next screen loads, and hears the end of that move
  // too, just before it goes: that one is not its own arrival.
  if (!carried && gameObject()->scene() != engine::SceneManager::GetActiveScene()) return;
  if (carried && frame) {
    engine::Transform* t = carried->transform();
    // The parent is set without keeping the world position, then the local values are reset, so
    // the scale and place from the last screen have no effect. The anchored position comes last
    // because setting the local position afterwards would overwrite it.
    t->SetParent(frame->transform(), false);
    // Index 1 makes the character the frame's second child, drawn over the first and under those
    // that follow.
    t->SetSiblingIndex(1);
    t->SetLocalScale(Vector3(1, 1, 1));
    t->SetLocalPosition(Vector3(0, 0, 0));
    t->SetLocalRotation(engine::math::Identity());
    if (auto* rt = dynamic_cast<engine::RectTransform*>(t)) rt->SetAnchoredPosition({0, 545});
  } else if (!carried) {
    engine::Log::Warning("[Photo] no character came with the move into the photo screen");
  }
  // Starts at five times the size and shrinks to the frame's present scale within a second.
  if (frame) Lerpix::ScaleFrom(frame.get(), Lerpix::Hash("scale", Vector3(5, 5, 1), "time", 1.0f));
  for (engine::GameObject* group : {ParentObject(snapshotButton.get()), ParentObject(playAginButton.get())}) {
    if (!group) continue;
    // The groups grow to full size after a half-second delay, so they settle 1.5 seconds after the
    // call, half a second after the frame.
    Lerpix::ScaleTo(group, Lerpix::Hash("scale", Vector3(1, 1, 1), "time", 1.0f, "easeType",
                                        Lerpix::EaseType::easeOutElastic, "delay", 0.5f));
  }
}

// Only five stars asks for the store's review flow, while any rating goes to Firebase. The panel
// closes and the flash starts whatever the number.
void SnapshotManager::RateStar(int rate) {
  if (rate == 5) StartReview();
  if (FirebaseManager* firebase = FirebaseManager::Instance()) firebase->RateGame(rate);
  if (panelRate) panelRate->SetActive(false);
  BeginCapture();
}

// Two steps in a chain: the request yields the info that the launch needs, so the launch can only
// start inside the first callback. A failed request is logged and ends the chain.
void SnapshotManager::StartReview() {
  // The rating and the flash do not wait for the store.
  auto request = reviewManager.RequestReviewFlow();
  if (!request) return;
  // The answer can arrive after the player has left, so the callback holds a reference it can test
  // instead of a bare `this`.
  engine::Ref<SnapshotManager> self(this);
  request->OnCompleted([self](const platform::review::ReviewOperation<platform::review::PlayReviewInfo>& op) {
    if (!op.IsSuccessful()) {
      engine::Log::Error("Handle error when loading review prompt");
      return;
    }
    if (!self) return;
    // Copied out as a value, because the inner callback runs later and cannot rely on `op` still
    // being there.
    const platform::review::ReviewErrorCode requestError = op.Error();
    auto launch = self->reviewManager.LaunchReviewFlow(op.GetResult());
    if (!launch) return;
    launch->OnCompleted([requestError](const platform::review::ReviewOperation<platform::review::VoidResult>& l) {
      auto text = [](bool b) { return b ? "True" : "False"; };
      engine::Log::Info(std::string("LaunchReviewFlow: ") + text(l.IsSuccessful()) + " " + text(l.IsDone()) + " " +
                        platform::review::ToString(requestError));
    });
  });
}

// The start sound is optional: an empty event name skips it and the flash still runs.
void SnapshotManager::BeginCapture() {
  if (OneShotSound::instance && !snapshotStartEvent.empty()) OneShotSound::instance->PlayEvent(snapshotStartEvent);
  StartRoutine(PlayWhiteScreen());
}

// Fades the white picture in over 0.1 seconds, starts the fade out at 0.3, waits for that tween to
// finish and switches the picture off. It does not switch the picture on, so callers must do that
// first. The picture is tested after each wait because it may have been destroyed meanwhile.
engine::Routine SnapshotManager::Flash() {
  if (!whiteScreen) co_return;
  engine::GameObject* white = whiteScreen->gameObject();
  // The tween runs from clear to the picture's present colour, so that colour must be opaque when
  // the flash begins.
  Lerpix::ColorFrom(white, Lerpix::Hash("color", kClearWhite, "time", 0.1f));
  co_await engine::WaitForSeconds(0.3);
  if (!whiteScreen) co_return;
  Lerpix::ColorTo(whiteScreen->gameObject(), Lerpix::Hash("color", kClearWhite, "time", 0.1f));
  // A plain loop: a condition with captures, made inside the co_await, would be destroyed twice
  // by g++ 12.
  while (whiteScreen && Lerpix::HasTween(whiteScreen->gameObject())) co_await engine::NextFrame();
  if (!whiteScreen) co_return;
  whiteScreen->gameObject()->SetActive(false);
  // The fade out left the picture clear; without this reset the next flash would fade from clear
  // to clear and show nothing.
  whiteScreen->color = Color(1, 1, 1, 1);
}

// Used for the opening flash; RecordFrame runs the same Flash itself, because it must read the
// screen before the white picture comes on.
engine::Routine SnapshotManager::PlayWhiteScreen() {
  if (!whiteScreen) co_return;
  whiteScreen->gameObject()->SetActive(true);
  const engine::RoutineHandle flash = StartRoutine(Flash());
  co_await engine::WaitFor(flash);
}

// Both buttons go off before the routine starts, which also keeps a second press from starting
// another recording.
void SnapshotManager::PressSnapshotButton() {
  if (snapshotButton) snapshotButton->gameObject()->SetActive(false);
  if (playAginButton) playAginButton->gameObject()->SetActive(false);
  StartRoutine(RecordFrame());
}

engine::Routine SnapshotManager::RecordFrame() {
  engine::Log::Info("Begin save image........");
  co_await engine::WaitForEndOfFrame();  // the frame is drawn without the buttons

  const int width = engine::Screen::width();
  const int height = engine::Screen::height();
  // Read before the white picture is switched on below; the other way round, the flash could end
  // up in the photo.
  std::shared_ptr<engine::Texture> photo =
      engine::ScreenCapture::ReadPixels(engine::Rect(0, 0, static_cast<float>(width), static_cast<float>(height)));
  // A failed read or a throwing save is only logged, so the sound and flash still follow and the
  // screen does not get stuck.
  try {
    if (!photo) throw std::runtime_error("the screen could not be read");
    // Saving may finish after the screen has closed; the callback then finds the reference empty
    // and does nothing.
    engine::Ref<SnapshotManager> self(this);
    platform::gallery::NativeGallery::SaveImageToGallery(*photo, engine::Application::productName(), LocalTicks(),
                                                         [self](bool success, const std::string& path) {
                                                           if (self) self->OnImageSaved(success, path);
                                                         });
  } catch (const std::exception& e) { engine::Log::Error(std::string(kGalleryFailure) + e.what()); }

  if (whiteScreen) whiteScreen->gameObject()->SetActive(true);
  if (OneShotSound::instance) OneShotSound::instance->Play(vSoundName, 1, 1);
  const engine::RoutineHandle flash = StartRoutine(Flash());
  co_await engine::WaitFor(flash);
  // The buttons stay away for the rest of the visit; the home button remains.
  if (engine::GameObject* group = ParentObject(snapshotButton.get()))
    Lerpix::ScaleTo(group,
                    Lerpix::Hash("scale", Vector3(0, 0, 1), "time", 0.5f, "easeType", Lerpix::EaseType::easeInElastic));
}

// The gallery's answer arrives here separately from the flash, so the mark may appear during or
// after it.
void SnapshotManager::OnImageSaved(bool success, const std::string& path) {
  // Only a photo that is in the gallery earns the mark.
  if (!success) {
    engine::Log::Error(std::string(kGalleryFailure) + "the gallery did not take the picture");
    return;
  }
  ShowMark();
  engine::Log::Info("Path:" + path);
  RememberPath(path);
}

void SnapshotManager::ShowMark() {
  if (!vIcon || !screen) return;
  // A fresh copy for each photo, placed under the screen object. It is switched on explicitly, so
  // the template itself can stay inactive, and it removes itself after three seconds.
  engine::GameObject* mark = engine::Instantiate(vIcon.get(), screen.get(), false);
  mark->SetActive(true);
  engine::Destroy(mark, 3.0f);
}

// Adds one path by reading the whole list, appending and writing it back. An unreadable list comes
// back as no value, which is different from an empty list: an empty one simply gets its first
// entry.
void SnapshotManager::RememberPath(const std::string& path) {
  std::optional<std::vector<std::string>> paths = PlayerPrefsX::ReadStringArray(kAlbumPathKey);
  if (!paths) {
    // Writing a fresh list would lose every earlier photo's path; the photo is in the gallery.
    engine::Log::Error(std::string("[Photo] ") + kAlbumPathKey + " is unreadable and kept as it is; " + path +
                       " is not added to the album");
    return;
  }
  paths->push_back(path);
  // If the write fails, the lines below are skipped, so the log does not report the photo as
  // remembered.
  if (!PlayerPrefsX::SetStringArray(kAlbumPathKey, *paths)) return;
  // Reads the list back from the preferences, so the log shows what was stored and not the copy in
  // memory.
  const std::vector<std::string> saved = PlayerPrefsX::GetStringArray(kAlbumPathKey);
  for (const std::string& entry : saved) engine::Log::Info("Path save:" + entry);
  engine::Log::Info("End save image:" + std::to_string(saved.size()));
}

void SnapshotManager::SetCanvasRenderModeToOverlay() {
  if (mainCanvas) mainCanvas->renderMode = engine::RenderMode::ScreenSpaceOverlay;
}

// Switches the canvas to overlay first, then goes home through an interstitial. The move is handed
// to the ad call as its callback; without an ad manager it runs at once, so the player can still
// leave.
void SnapshotManager::PressPlayAginButton() {
  SetCanvasRenderModeToOverlay();
  auto home = [] {
    // The home scene has a lower build index than this one, so the loader slides backward.
    if (ScreenLoader::instance) ScreenLoader::instance->MoveToScene(kHomeSceneIndex, 0.5f, ScreenTransition::Slide);
  };
  if (TAdManager* ads = TAdManager::Instance())
    ads->ShowInterstitial(AdUnitConfig::AdType::Interstitial, "replay", home);
  else
    home();
}

// Only screens wider than 0.625 change: the frame goes to 0.9 of its scale with a banner and back
// by 1/0.9 without, so 1 becomes 0.9 and then 1 again. As the factor multiplies the present scale,
// true and false must alternate. The narrower shapes only write a log line.
bool SnapshotManager::PrepareForBannerView(bool displayBanner) {
  const bool answer = GameScene::PrepareForBannerView(displayBanner);
  engine::Camera* camera = engine::Camera::main();
  const float aspect = camera
                           ? camera->aspect()
                           : static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height());
  if (aspect <= 0.5f) {
    engine::Log::Info("very tall");
  } else if (aspect <= 0.625f) {
    engine::Log::Info("tall");
  } else {
    engine::Log::Info("not tall");
    if (frame) {
      const float factor = displayBanner ? 0.9f : 1.0f / 0.9f;
      frame->transform()->SetLocalScale(frame->transform()->localScale() * factor);
    }
  }
  return answer;
}

void SnapshotManager::PopUp() {
  const int played = engine::Preferences::GetInt(kSessionsPlayedKey, 0);
  // The stored count runs from 0 to 7 and then starts over: 6 becomes 7, and 7 becomes 0, so it
  // repeats every eight calls.
  engine::Preferences::SetInt(kSessionsPlayedKey, played == 7 ? 0 : played + 1);
}
