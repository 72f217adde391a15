#pragma once
// The studio splash: a frame-by-frame cartoon of the studio cat peeking in, leaping behind the
// blocks and popping up while the VORL letters light up, with its sound track; six seconds of game
// time, then a plain swap to the next screen. A tap skips it once the app has been opened before.
#include <memory>
#include <string>

#include "Scripts/Shell/Screens/GameScene.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/resources/SpriteAtlas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

class CompanySplashManager : public GameScene {
  ENGINE_COMPONENT(CompanySplashManager, GameScene)

 public:
  engine::Ref<engine::Image> catImage;
  engine::Ref<engine::Image> catPawsImage;
  engine::Ref<engine::Transform> pawsTarget;
  std::shared_ptr<engine::SpriteAtlas> cateAtlas;
  engine::Ref<engine::RectTransform> screen;
  engine::Ref<engine::GameObject> letterVFull;
  engine::Ref<engine::GameObject> letterOFull;
  engine::Ref<engine::GameObject> letterRFull;
  engine::Ref<engine::GameObject> letterLFull;

  static constexpr const char* CAT_PEAKING = "cat_peaking";
  static constexpr const char* CAT_JUMP = "cat_jump";
  static constexpr const char* CAT_PEAKS = "cat_peaks";
  // Seconds each frame of the cartoon stays.
  static constexpr double FRAMES_PER_SECONDES = 0.05;

  static constexpr const char* kPawRight = "cat_Peaks_pawRight";
  static constexpr const char* kPaws = "cat_peaks_paws";
  // Frames of each sequence in the atlas.
  static constexpr int kPeakingFrames = 39, kJumpFrames = 17, kPeaksFrames = 26;

  // "cat_peaking" and 7 give "cat_peaking0007".
  static std::string FrameName(const std::string& prefix, int frame);

  void Awake() override;
  bool NeedToDisplayBanner() override { return false; }

  // The skip: nothing on the very first run of the app, else on at once with the studio jingle.
  void MoveToTheNextScreen();

  static void DeclareMessages(engine::MessageMap<CompanySplashManager>& m) {
    m.Add("MoveToTheNextScreen", &CompanySplashManager::MoveToTheNextScreen);
  }

 private:
  engine::Routine Timeline();
  void ShowFrame(const char* prefix, int frame, bool nativeSize);
  void FadeIn(engine::GameObject* letter);
  void MovePawsUp();
  void MovePawsBack();
  static void MoveOn();
  static void PlayClip(const char* clip);

  engine::Vector3 pawsHome;
};
