#pragma once
// The photo screen's controller. It frames the character the salon carried in, flashes like a
// camera, asks once per install for a star rating (a 5 opens the store's review card), and takes
// the photo: a screenshot saved to the gallery album named after the game, its path remembered
// under "album_path" for the salon's album. Play-again (and the home button, which stays after
// the photo) goes home after an interstitial.
#include <string>

#include "Scripts/Shell/Screens/GameScene.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "platform/review/ReviewManager.h"

class SnapshotManager : public GameScene {
  ENGINE_COMPONENT(SnapshotManager, GameScene)

 public:
  static constexpr const char* kRateKey = "rate";
  static constexpr const char* kSessionsPlayedKey = "sessions played";
  static constexpr const char* kAlbumPathKey = "album_path";
  static constexpr const char* kGalleryFailure = "Save image to gallery failed: ";

  // Set in the scene.
  engine::Ref<engine::Button> snapshotButton;
  engine::Ref<engine::Button> playAginButton;
  engine::Ref<engine::Image> whiteScreen;
  engine::Ref<engine::Canvas> mainCanvas;
  engine::Ref<engine::GameObject> vIcon;
  engine::Ref<engine::GameObject> frame;
  std::string vSoundName;
  std::string snapshotStartEvent;
  engine::Ref<engine::Transform> screen;
  engine::Ref<engine::GameObject> panelRate;

  static void DeclareMessages(engine::MessageMap<SnapshotManager>& m) {
    m.Add("RateStar", &SnapshotManager::RateStar);
    m.Add("PressSnapshotButton", &SnapshotManager::PressSnapshotButton);
    m.Add("PressPlayAginButton", &SnapshotManager::PressPlayAginButton);
    m.Add("SetCanvasRenderModeToOverlay", &SnapshotManager::SetCanvasRenderModeToOverlay);
    m.Add("PressMoreGamesButton", &SnapshotManager::PressMoreGamesButton);
  }

  void Awake() override;
  // The photo screen's own first frame, in place of the screen base's (no banner hook runs).
  void Start() override;
  void OnDestroy() override;

  void OnEndLoadingScreen(engine::GameObject* carried);
  void RateStar(int rate);
  void BeginCapture();
  void PressSnapshotButton();
  void PressPlayAginButton();
  void SetCanvasRenderModeToOverlay();
  void PressMoreGamesButton() {}
  void PopUp();

  bool NeedToDisplayBanner() override { return true; }
  bool PrepareForBannerView(bool displayBanner) override;

 private:
  engine::Routine PlayWhiteScreen();
  engine::Routine RecordFrame();
  // Fades the flash in from clear white and out again, then puts it away.
  engine::Routine Flash();
  void OnImageSaved(bool success, const std::string& path);
  void RememberPath(const std::string& path);
  void ShowMark();
  void StartReview();

  platform::review::ReviewManager reviewManager;
};
