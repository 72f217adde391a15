#pragma once
// The lock beside a selectable item (a character button, a tool toggle, a strip thumbnail). Used,
// the item opens: OnPremiumAction is raised with its key and id, and its subscribers act. On the
// home screen (build index 1) an item not yet unlocked opens only after a rewarded ad, and the
// unlock is kept for good under "unlock_<itemKey>_<itemID>"; everywhere else it opens at once and
// shows no lock mark.
#include <optional>
#include <string>

#include "Scripts/Gameplay/IndicatorKind.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/UiEvent.h"

class PremiumItem : public engine::Behaviour {
  ENGINE_COMPONENT(PremiumItem, engine::Behaviour)

 public:
  using PremiumActionHandler = engine::Event<const std::string&, int>;
  // Raised with (itemKey, itemID) each time an item opens.
  static PremiumActionHandler OnPremiumAction;

  // Run when the item opens; made on the first frame with the one listener OnRewarded.
  std::optional<engine::UiEvent<>> transitionAction;
  engine::Ref<engine::GameObject> indicator;
  int itemID = 0;
  std::string itemKey;
  IndicatorKind defaultIndicatorKind = IndicatorKind::Video;
  // Built when the item is created.
  std::string key;

  void Awake() override;
  void Start() override;

  // Opens the item, or asks for a rewarded ad to open it.
  void OnClick();
  void OnRewarded();
  // Hides the lock mark where it need not show; it never shows it.
  void SyncIndicatorSprite();
  void HandleOnRewardedVideoLoadStateChanaged() { SyncIndicatorSprite(); }
  void HandleOnInterstitialLoadStateChanaged() { SyncIndicatorSprite(); }

  static std::string UnlockKey(const std::string& itemKey, int itemID);
  static constexpr int kUnlocked = 1;
  // The one scene where items are sold for a rewarded ad.
  static constexpr int kRewardedSceneIndex = 1;

  static void DeclareMessages(engine::MessageMap<PremiumItem>& m) { m.Add("OnClick", &PremiumItem::OnClick); }

 private:
  bool IsUnlocked() const;
  void RunTransitionAction() const;
};
