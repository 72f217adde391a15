#include "Scripts/Gameplay/PremiumItem.h"

#include "DromelSDK/AdManager.h"
#include "Scripts/Shell/Windows/WindowManager.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Statics.h"
#include "engine/device/Preferences.h"

PremiumItem::PremiumActionHandler PremiumItem::OnPremiumAction;

namespace {
engine::StaticReset resetPremiumItem{[] { PremiumItem::OnPremiumAction.Clear(); }};

constexpr const char* kRewardPosition = "premium";
constexpr const char* kNoReward = "Reward not available. Please try again!";

bool InRewardedScene() {
  return engine::SceneManager::GetActiveScene().buildIndex() == PremiumItem::kRewardedSceneIndex;
}
}  // namespace

std::string PremiumItem::UnlockKey(const std::string& itemKey, int itemID) {
  return "unlock_" + itemKey + "_" + std::to_string(itemID);
}

void PremiumItem::Awake() { key = UnlockKey(itemKey, itemID); }

void PremiumItem::Start() {
  transitionAction.emplace();
  transitionAction->AddListener([this] { OnRewarded(); });
  SyncIndicatorSprite();
}

bool PremiumItem::IsUnlocked() const { return engine::Preferences::GetInt(key, 0) == kUnlocked; }

// Before the first frame there is no action yet: the item then opens nothing, but everything
// else a click does (its log line, the ad, the stored unlock, the toast) still happens.
void PremiumItem::RunTransitionAction() const {
  if (transitionAction) transitionAction->Invoke();
}

void PremiumItem::OnClick() {
  if (IsUnlocked()) {
    engine::Log::Info("open without reward.........");
    RunTransitionAction();
    return;
  }
  if (!InRewardedScene()) {
    RunTransitionAction();
    return;
  }
  AdManager* ads = AdManager::Instance();
  if (ads && ads->IsAdReady(AdUnitConfig::AdType::Rewarded)) {
    // The reward may come after the item is gone (the scene changed meanwhile): the unlock is
    // still kept, and only a living item opens.
    engine::Ref<PremiumItem> self(this);
    ads->ShowReward(
        [self, unlockKey = key] {
          engine::Log::Info("unlock ads.........");
          engine::Preferences::SetInt(unlockKey, kUnlocked);
          if (PremiumItem* item = self.get()) item->RunTransitionAction();
        },
        kRewardPosition);
    return;
  }
  if (WindowManager* windows = WindowManager::instance.get())
    windows->OpenNotification(kNoReward);
  else
    engine::Log::Warning(std::string("[PremiumItem] No window manager for the toast \"") + kNoReward + "\"");
}

void PremiumItem::OnRewarded() {
  engine::Log::Info("onRewarded");
  if (!OnPremiumAction.HasHandlers()) return;
  engine::Log::Info("Calling onRewarded................");
  OnPremiumAction.Raise(itemKey, itemID);
}

void PremiumItem::SyncIndicatorSprite() {
  if (InRewardedScene() && !IsUnlocked()) return;
  if (engine::GameObject* mark = indicator.get()) mark->SetActive(false);
}
