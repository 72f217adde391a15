#pragma once
// The full-screen panel behind a native overlay ad of the ads SDK. The show policy opens it just
// before it shows an overlay; it hides the banner, and closes by its button or by itself after 15
// real seconds, hiding the overlay and loading the banner again. It stands in the loading scene,
// keeps its Instance and survives scene loads; a later copy destroys itself. Its close button is
// revealed by the panel's own countdown, not by this code.
#include "engine/core/Behaviour.h"
#include "engine/core/Messages.h"
#include "engine/core/Routine.h"

namespace engine {
class Button;
}  // namespace engine

class FullScreenNativeAd : public engine::Behaviour {
  ENGINE_COMPONENT(FullScreenNativeAd, engine::Behaviour)

 public:
  // Real seconds an opened panel stays before it closes itself.
  static constexpr float AutoCloseSeconds = 15.f;

  static void DeclareMessages(engine::MessageMap<FullScreenNativeAd>& m) {
    m.Add("CloseAd", &FullScreenNativeAd::CloseAd);
  }

  // ---- scene data ----
  engine::Ref<engine::Button> closeButton;
  engine::Ref<engine::GameObject> panel;
  bool isShow = false;

  static FullScreenNativeAd* Instance() { return instance.get(); }

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // Opens the panel for the overlay about to be shown; once open, further calls do nothing.
  void OpenPanelOnly();
  // Shows a loaded overlay in the panel itself; nothing calls it.
  void ShowFullScreenAd();
  // The close button's, and the automatic close's.
  void CloseAd();
  // The panel is on screen.
  bool IsShowAd() const;

 private:
  void StartAutoClose();
  engine::Routine ShowCloseAds();

  static engine::Ref<FullScreenNativeAd> instance;
  bool _opened = false;
  bool subscribed = false;
  int adShownToken = 0;
  int closeListener = 0;
  engine::RoutineHandle autoClose;
};
