#pragma once
// The loading scene's controller. Made, it starts the services; on its first frame it loads the
// home screen with activation held back, and lets it in once the load is ready, at least
// `minWaitSeconds` have passed and the opening native interstitial has been shown and closed, or
// has failed on every id, or `hardTimeoutSeconds` have passed. The bar fills over that time-out.
// If the home screen is not up 3 real seconds after it was let in, it is loaded once more
// directly. Once one loading screen has let its scene in, every later one destroys itself.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/SceneManager.h"

namespace engine {
class Slider;
class Text;
}  // namespace engine

class LoadingScreen : public engine::Behaviour {
  ENGINE_COMPONENT(LoadingScreen, engine::Behaviour)

 public:
  // ---- scene data ----
  engine::Ref<engine::Slider> progressBar;
  // Given only together with the bar.
  engine::Ref<engine::Text> progressText;
  float hardTimeoutSeconds = 20.f;
  float minWaitSeconds = 1.5f;
  int targetSceneBuildIndex = 1;

  // A loading screen of this process has let its scene in.
  static bool s_Activated;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // The ads SDK's own opening interstitial: nothing subscribes these, and they do nothing.
  void OnInterOpenLoaded() {}
  void OnInterOpenLoadFailed() {}
  void OnFinishLoadInterOpen() {}

 private:
  void OnNativeInterLoaded();
  void OnNativeInterLoadFail();
  void OnSceneLoaded(engine::Scene scene, engine::LoadSceneMode mode);
  void CommitActivation();
  engine::Routine VerifyActivation();
  void ShowProgress(float value);

  engine::AsyncOperationPtr op;
  bool isLoadingCommitted = false;
  bool openReady = false;
  bool openExhausted = false;
  int openFailCount = 0;
  int openTotalUnits = 1;
  float elapsed = 0.f;
  bool subscribed = false;
  int sceneLoadedToken = 0;
};
