/*
 * Turns a choice on the select screen into a stored index and a slide to the next scene. A direct
 * press and a premium unlock share one path through SeletCharacter, so both play the sound, store
 * the index and hide the ad. The premium event is listened to from Awake until OnDestroy.
 */
#include "Scripts/Shell/Screens/SelectManager.h"

#include "DromelSDK/AdManager.h"
#include "Scripts/Gameplay/PremiumItem.h"
#include "Scripts/Shell/Audio/OneShotSound.h"
#include "Scripts/Shell/Screens/ScreenLoader.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/device/Preferences.h"
#include "engine/ui/RectTransform.h"

void SelectManager::Awake() { premiumToken = PremiumItem::OnPremiumAction.Add(this, &SelectManager::OnPremiumAction); }

// The event is static and outlives this screen; the token from Awake takes out exactly this
// handler, so no later unlock calls a destroyed object.
void SelectManager::OnDestroy() { PremiumItem::OnPremiumAction.Remove(premiumToken); }

void SelectManager::Start() {
  if (AdManager* ads = AdManager::Instance()) ads->ShowAd(AdUnitConfig::AdType::MREC, "");
}

bool SelectManager::PrepareForBannerView(bool displayBanner) {
  if (auto* rt = backButton ? dynamic_cast<engine::RectTransform*>(backButton->transform()) : nullptr) {
    // The safe area's lower edge plus two button heights: an edge at 40 and a button 100 high give
    // 240. The step is relative to the present position, so each call adds to the last.
    const float down = engine::Screen::safeArea().y + 2 * rt->rect().height;
    rt->SetAnchoredPosition(rt->anchoredPosition() - engine::Vector2(0, down));
  }
  return true;
}

// The offset is counted in build order, so the home, select and salon scenes must stay next to
// each other there.
void SelectManager::MoveBy(int offset) {
  if (ScreenLoader::instance)
    ScreenLoader::instance->MoveToScene(engine::SceneManager::GetActiveScene().buildIndex() + offset, kSlideSeconds,
                                        ScreenTransition::Slide);
}

void SelectManager::SeletCharacter(int index) {
  if (OneShotSound::instance) OneShotSound::instance->PlayEvent(soundEventName);
  // Stored before the move, so the salon finds it when it is built.
  engine::Preferences::SetInt(kCharacterIndexKey, index);
  // The rectangle ad was requested in Start and is taken down before the slide begins.
  if (AdManager* ads = AdManager::Instance()) ads->HideMREC();
  MoveBy(1);
}

// The item's id is used directly as the character index, so the two numberings must agree.
void SelectManager::OnPremiumAction(const std::string& /*itemKey*/, int itemID) { SeletCharacter(itemID); }

void SelectManager::BackScreen() { MoveBy(-1); }
