/*
 * Update adds up the elapsed time, weighs it against flags set by the ad callbacks, and commits
 * once its conditions hold. Awake subscribes before Start creates the load operation, so the ad
 * flags may change while `op` is still empty; Update reads them only once it exists.
 * `isLoadingCommitted` keeps one screen from committing twice, while `s_Activated` outlives the
 * screen and stops later ones in Awake.
 */
#include "DromelSDK/LoadingScreen.h"

#include <algorithm>
#include <cmath>

#include "Base/Ads/Scripts/TAdManager.h"
#include "DromelSDK/AdConfigList.h"
#include "DromelSDK/SDKManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

using engine::Log;

bool LoadingScreen::s_Activated = false;

namespace {
// Real seconds the scene may take to come up once it was let in, before it is loaded directly.
constexpr float kActivationGraceSeconds = 3.f;

void RegisterReset() {
  // A function-local static is built once, so the reset is registered on the first call however
  // many screens wake up.
  static engine::StaticReset reset{[] { LoadingScreen::s_Activated = false; }};
}

const char* ModeName(engine::LoadSceneMode mode) {
  return mode == engine::LoadSceneMode::Additive ? "Additive" : "Single";
}
}  // namespace

void LoadingScreen::Awake() {
  RegisterReset();
  if (s_Activated) {
    // The loading scene opened again later in the run: its scene has been let in already.
    Log::Warning("[LoadingScreen] Duplicate instance -> destroy");
    engine::Destroy(gameObject());
    return;
  }
  // The bar runs in seconds, not from 0 to 1, because Update passes the elapsed time to
  // ShowProgress.
  if (progressBar) progressBar->maxValue = hardTimeoutSeconds;
  if (auto config = engine::Resources::Load<AdConfigList>(AdConfigList::ResourcePath)) {
    openTotalUnits = static_cast<int>(std::count_if(config->adUnits.begin(), config->adUnits.end(), [](const auto& u) {
      return u.adType == AdUnitConfig::AdType::InterstitialOpen;
    }));
  }
  openTotalUnits = std::max(openTotalUnits, 1);
  if (SDKManager* services = SDKManager::Instance()) services->Init();

  // Set even when there is no TAdManager, because the sceneLoaded handler below needs removing in
  // either case. A duplicate returns before this line, so its OnDestroy has nothing to undo.
  subscribed = true;
  if (TAdManager* facade = TAdManager::Instance()) {
    facade->OnInterOpenLoaded.Add(this, &LoadingScreen::OnNativeInterLoaded);
    facade->OnInterOpenLoadFail.Add(this, &LoadingScreen::OnNativeInterLoadFail);
  } else {
    Log::Warning("[LoadingScreen] No TAdManager in the scene: the opening ad is not awaited.");
  }
  sceneLoadedToken = engine::SceneManager::sceneLoaded.Add(
      [this](engine::Scene scene, engine::LoadSceneMode mode) { OnSceneLoaded(scene, mode); });
  Log::Infof("[LoadingScreen] Registered. InterOpen units in config = {0}", openTotalUnits);
}

void LoadingScreen::OnDestroy() {
  if (!subscribed) return;
  subscribed = false;
  if (TAdManager* facade = TAdManager::Instance()) {
    facade->OnInterOpenLoaded.Remove(this, &LoadingScreen::OnNativeInterLoaded);
    facade->OnInterOpenLoadFail.Remove(this, &LoadingScreen::OnNativeInterLoadFail);
  }
  // The handler is a lambda holding a plain `this`: it can be removed only by its token, and left
  // registered it would call into a destroyed screen.
  engine::SceneManager::sceneLoaded.Remove(sceneLoadedToken);
}

void LoadingScreen::Start() {
  const int current = engine::SceneManager::GetActiveScene().buildIndex();
  // VerifyActivation recognises the new scene by a changed build index, which equal indices can
  // never show. The error is only logged; the load goes on.
  if (current == targetSceneBuildIndex)
    Log::Errorf("[LoadingScreen] Target index {0} equals current scene! Check Build Settings.", targetSceneBuildIndex);
  Log::Infof("[LoadingScreen] Start loading buildIndex={0}, name={1}", targetSceneBuildIndex,
             engine::SceneManager::SceneNameAt(targetSceneBuildIndex));
  op = engine::SceneManager::LoadSceneAsync(targetSceneBuildIndex, engine::LoadSceneMode::Single);
  if (op) op->SetAllowSceneActivation(false);
}

void LoadingScreen::Update() {
  // Without a load operation no time is counted, so the waits begin with the load and not with
  // Awake.
  if (!op || isLoadingCommitted) return;
  elapsed += engine::Time::deltaTime();
  ShowProgress(std::min(elapsed, hardTimeoutSeconds));
  // With the defaults, an ad closed after 1 second still leaves the screen waiting until 1.5, and
  // an ad that never answers stops mattering at 20. The time-out covers the ad only: while
  // progress is below 0.9 the screen stays, however long that takes.
  const bool waitingForAd = !openExhausted && !openReady && elapsed < hardTimeoutSeconds;
  if (elapsed >= minWaitSeconds && op->progress() >= 0.9f && !waitingForAd) CommitActivation();
}

void LoadingScreen::ShowProgress(float value) {
  if (!progressBar) return;
  progressBar->SetValue(value);
  if (!progressText) return;
  const float maximum = progressBar->maxValue;
  // A maximum of 0 gives 0 percent instead of a division by zero. With a maximum of 20, a value of
  // 2.5 is 12.5 percent and shows 12, while 7.5 is 37.5 and shows 38.
  const double percent = maximum > 0 ? std::nearbyint(double(value) / maximum * 100.0) : 0.0;  // halves to even
  progressText->text = std::to_string(static_cast<int>(std::clamp(percent, 0.0, 100.0))) + "%";
}

void LoadingScreen::CommitActivation() {
  if (isLoadingCommitted) return;
  isLoadingCommitted = true;
  s_Activated = true;
  if (progressBar) {
    // The commit usually comes before the time-out, when the bar is only partly full, so it is
    // filled here.
    progressBar->SetValue(progressBar->maxValue);
    if (progressText) progressText->text = "100%";
  }
  Log::Info("[LoadingScreen] Activating next scene.");
  StartRoutine(VerifyActivation());
}

engine::Routine LoadingScreen::VerifyActivation() {
  op->SetAllowSceneActivation(true);
  const int loadingIndex = engine::SceneManager::GetActiveScene().buildIndex();
  // Real time: a game paused by a time scale of 0 still gets its screen.
  float waited = 0.f;
  while (engine::SceneManager::GetActiveScene().buildIndex() == loadingIndex && waited < kActivationGraceSeconds) {
    waited += engine::Time::unscaledDeltaTime();
    co_await engine::NextFrame();
  }
  // The loop ends on a new scene or on the time limit, so the index is compared again and only an
  // unchanged scene is loaded directly.
  if (engine::SceneManager::GetActiveScene().buildIndex() == loadingIndex) {
    Log::Warning("[LoadingScreen] Activation stalled -> force LoadScene(Single) fallback.");
    engine::SceneManager::LoadScene(targetSceneBuildIndex, engine::LoadSceneMode::Single);
  }
}

void LoadingScreen::OnNativeInterLoaded() {
  TAdManager* facade = TAdManager::Instance();
  if (!facade) return;
  // The ad may close after this screen has gone.
  engine::Ref<LoadingScreen> self(this);
  // A loaded ad does not end the wait yet. Only the callback given here sets `openReady`; until it
  // runs, Update goes on waiting, up to the time-out.
  facade->ShowNativeInterOpen([self] {
    if (self) self->openReady = true;
  });
}

void LoadingScreen::OnNativeInterLoadFail() {
  ++openFailCount;
  // One report is enough to end the wait for the ad.
  openExhausted = true;
}

void LoadingScreen::OnSceneLoaded(engine::Scene scene, engine::LoadSceneMode mode) {
  Log::Infof("[LoadingScreen] SceneLoaded => {0}, mode={1}", scene.name(), ModeName(mode));
}
