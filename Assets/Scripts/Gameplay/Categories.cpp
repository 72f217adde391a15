/*
 * Listens for premium actions from Awake to OnDestroy, which needs the stored token to
 * unsubscribe.
 */
#include "Scripts/Gameplay/Categories.h"

#include "Scripts/Gameplay/PremiumItem.h"

void Categories::Awake() { premiumToken = PremiumItem::OnPremiumAction.Add(this, &Categories::OnPremiumAction); }

void Categories::OnDestroy() { PremiumItem::OnPremiumAction.Remove(premiumToken); }

void Categories::CloseWindow() {
  Window::CloseWindow();
  CloseWindowEnd();
}

void Categories::ItemTappedByName(const engine::Value& categoryButton) {
  // A value holding no GameObject arrives as null.
  ItemTapped(dynamic_cast<engine::GameObject*>(categoryButton.AsObject()));
}
