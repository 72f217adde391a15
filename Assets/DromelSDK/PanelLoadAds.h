#pragma once
// The break panel. It stands in the loading scene, keeps its Instance and survives scene loads;
// a later copy destroys itself. The tool toggles ask it to show: when the interstitial cooldown
// has passed and an interstitial is ready it opens and shows the interstitial; once that has
// closed its close button counts down from GameConfig.CountDownTime, one step a second of game
// time, to "Close". The countdown's tick runs every second for the whole run.
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Messages.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

class PanelLoadAds : public engine::Behaviour {
  ENGINE_COMPONENT(PanelLoadAds, engine::Behaviour)

 public:
  static void DeclareMessages(engine::MessageMap<PanelLoadAds>& m) {
    m.Add("CountDownTime", &PanelLoadAds::CountDownTime);
    m.Add("ClosePanel", &PanelLoadAds::ClosePanel);
  }

  // ---- scene data ----
  engine::Ref<engine::GameObject> panel;
  // The close button and the text on it.
  engine::Ref<engine::Text> txtCountDown;
  engine::Ref<engine::Button> btnCountDown;
  // Seconds left on the close button.
  int32_t TimeRemain = 0;

  static PanelLoadAds* Instance() { return instance.get(); }

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // May open the panel with an interstitial; the caller gets nothing back.
  void ShowPanel();
  // The close button's: the panel goes, the cooldown restarts and the medium rectangle hides.
  void ClosePanel();
  // The panel is on screen.
  bool IsPanelActive() const;
  void CountDownTime();

 private:
  void OnInterstitialDone();
  void ShowTimeRemain();

  static engine::Ref<PanelLoadAds> instance;
  bool subscribed = false;
  int adLoadedToken = 0;
};
