/*
 * Plays the logo cartoon as one routine started in Awake. The routine swaps the cat's sprite frame
 * by frame, plays clips at set frames, and hands moves and fades to Lerpix, which run alongside it
 * while it waits. It ends by loading the next scene in build order; MoveToTheNextScreen can do
 * that earlier.
 */
#include "Scripts/Shell/Screens/CompanySplashManager.h"

#include <fmt/format.h>

#include "Scripts/Shell/Audio/OneShotSound.h"
#include "Scripts/Shell/Screens/ScreenLoader.h"
#include "Scripts/Shell/Tween/Lerpix.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/device/Preferences.h"

using namespace engine;

namespace {
// The waits around the cartoon: before the blocks' clatter, after it, and on the finished logo.
constexpr double kBeforeCubes = 0.14, kAfterCubes = 0.76, kOnLogo = 0.9;
// Counted from 1, like the frames of the peeking loop.
constexpr int kBlinkFrame = 15;
// The leap starts right of the screen's edge and crosses half the screen while its frames run.
constexpr float kLeapStartX = 102, kLeapY = -35;
constexpr float kLeapSeconds = 0.85f;
const Vector2 kPeeksPosition{204, -35};
constexpr float kLetterFade = 0.15f, kPawMove = 0.1f;
}  // namespace

std::string CompanySplashManager::FrameName(const std::string& prefix, int frame) {
  // The number is padded to four digits, so frame 7 gives the prefix followed by 0007; the atlas's
  // sprites must be named the same way.
  return fmt::format("{}{:04d}", prefix, frame);
}

void CompanySplashManager::Awake() { StartRoutine(Timeline()); }

void CompanySplashManager::PlayClip(const char* clip) {
  if (OneShotSound::instance) OneShotSound::instance->Play(clip, 1, 1);
}

void CompanySplashManager::MoveOn() {
  if (ScreenLoader::instance)
    ScreenLoader::instance->MoveToScene(SceneManager::GetActiveScene().buildIndex() + 1, 0, ScreenTransition::None);
}

void CompanySplashManager::MoveToTheNextScreen() {
  // With no stored value this reads 0, and the cartoon cannot be left early.
  if (Preferences::GetInt("app launch", 0) <= 0) return;
  MoveOn();
  // The sound player survives scene loads, so the clip is not tied to this scene.
  PlayClip("VORL_Voice_8");
}

void CompanySplashManager::ShowFrame(const char* prefix, int frame, bool nativeSize) {
  Image* image = catImage.get();
  if (!image) return;
  // A frame the atlas lacks shows nothing for its time.
  image->sprite = cateAtlas ? cateAtlas->GetSprite(FrameName(prefix, frame)) : nullptr;
  // The size is taken from the sprite, so this has to follow the assignment.
  if (nativeSize) image->SetNativeSize();
}

void CompanySplashManager::FadeIn(GameObject* letter) {
  if (letter) Lerpix::ColorTo(letter, Color(1, 1, 1, 1), kLetterFade);
}

void CompanySplashManager::MovePawsUp() {
  Image* paws = catPawsImage.get();
  if (!paws) return;
  if (cateAtlas) paws->sprite = cateAtlas->GetSprite(kPawRight);
  // Saved before the move starts, because MovePawsBack returns the paws to this point; MovePawsUp
  // must therefore run first.
  pawsHome = paws->transform()->position();
  if (Transform* target = pawsTarget.get()) Lerpix::MoveTo(paws->gameObject(), target->position(), kPawMove);
}

void CompanySplashManager::MovePawsBack() {
  Image* paws = catPawsImage.get();
  if (!paws) return;
  if (cateAtlas) paws->sprite = cateAtlas->GetSprite(kPaws);
  Lerpix::MoveTo(paws->gameObject(), pawsHome, kPawMove);
}

Routine CompanySplashManager::Timeline() {
  co_await WaitForSeconds(kBeforeCubes);
  PlayClip("01_Cubes");
  co_await WaitForSeconds(kAfterCubes);

  // The cat peeks in, looks about and blinks.
  PlayClip("02_Meow");
  PlayClip("02_LogoMusic");
  for (int frame = 1; frame <= kPeakingFrames; ++frame) {
    ShowFrame(CAT_PEAKING, frame, true);
    if (frame == kBlinkFrame) PlayClip("03_Blink");
    // Despite its name, FRAMES_PER_SECONDES is used as a wait in seconds: the time one frame stays
    // up, not a rate.
    co_await WaitForSeconds(FRAMES_PER_SECONDES);
  }
  PlayClip("04_Leap");
  ShowFrame(CAT_PEAKING, 1, true);
  co_await WaitForSeconds(FRAMES_PER_SECONDES);

  // The leap: the frames draw the cat against the move's ease, so both take 0.85 s.
  ShowFrame(CAT_JUMP, 1, true);
  if (auto* cat = catImage ? dynamic_cast<RectTransform*>(catImage->transform()) : nullptr) {
    // The pivot goes to the middle first, which is why half the width is added to the start
    // position below.
    cat->SetPivot({0.5f, 0.5f});
    // The width is that of the first leap frame, already shown at its native size. A cat 200 wide
    // shifts 102 + 100 = 202 to the right and 35 down.
    cat->SetAnchoredPosition(cat->anchoredPosition() + Vector2(kLeapStartX + cat->rect().width * 0.5f, kLeapY));
    // Not waited for: the move runs while the loop below changes the frames. On a screen 1920 wide
    // it carries the cat 960 to the left.
    Lerpix::MoveAdd(cat->gameObject(), Vector3(-static_cast<float>(Screen::width()) * 0.5f, 0, 0), kLeapSeconds);
  }
  for (int frame = 1; frame <= kJumpFrames; ++frame) {
    ShowFrame(CAT_JUMP, frame, true);
    co_await WaitForSeconds(FRAMES_PER_SECONDES);
  }
  // Passing false keeps the size that the last leap frame gave the image.
  ShowFrame(CAT_PEAKING, 1, false);
  co_await WaitForSeconds(FRAMES_PER_SECONDES);

  // Peeking out over the blocks while the letters light up one by one.
  if (auto* cat = catImage ? dynamic_cast<RectTransform*>(catImage->transform()) : nullptr) {
    // The anchors are set before the position, because anchoredPosition is measured from them.
    cat->SetAnchorMin({0.5f, 0.5f});
    cat->SetAnchorMax({0.5f, 0.5f});
    cat->SetAnchoredPosition(kPeeksPosition);
  }
  PlayClip("05_KittenPeeks");
  // k counts from 0 and the frames from 1, so case 3 goes with frame 4. kPeaksFrames must stay
  // above 10, or the last letter never lights up.
  for (int k = 0; k < kPeaksFrames; ++k) {
    ShowFrame(CAT_PEAKS, k + 1, true);
    // Letters light up at frames 2, 5, 8 and 11; the paws go up at frame 4 and start back at frame
    // 6, so their 0.1 s move should fit into two frames.
    switch (k) {
      case 1:
        PlayClip("06_LogoBells");
        FadeIn(letterVFull.get());
        break;
      case 3: MovePawsUp(); break;
      case 4: FadeIn(letterOFull.get()); break;
      case 5:
        MovePawsBack();
        PlayClip("VORL_Voice_8");
        break;
      case 7: FadeIn(letterRFull.get()); break;
      case 10: FadeIn(letterLFull.get()); break;
      default: break;
    }
    co_await WaitForSeconds(FRAMES_PER_SECONDES);
  }
  // Holds the finished logo before the scene changes.
  co_await WaitForSeconds(kOnLogo);
  MoveOn();
}
