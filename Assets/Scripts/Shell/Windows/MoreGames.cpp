/*
 * Builds the banner list in Awake and sizes the scrolling content in Start, with bannerCount
 * carrying the number of banners from one to the other. Awake needs the promotion manager, its
 * list, the banner template and the scroll content; if one is missing, the page stays without
 * banners.
 */
#include "Scripts/Shell/Windows/MoreGames.h"

#include "Scripts/Shell/Promotion/MoreGamesManger.h"
#include "Scripts/Shell/Promotion/WideBanner.h"
#include "Scripts/Shell/Text/LocalizationManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/resources/Resources.h"
#include "engine/ui/RectTransform.h"

int MoreGames::bannerCount = 0;

namespace {
engine::StaticReset resetBannerCount{[] { MoreGames::bannerCount = 0; }};

constexpr float kBottomMargin = 150;

float HeightOf(engine::Transform* t) {
  auto* rect = dynamic_cast<engine::RectTransform*>(t);
  return rect ? rect->rect().height : 0;
}
}  // namespace

void MoreGames::Awake() {
  TakeScrollContent();
  // Reset before the early return below, so a page that builds no banners does not size itself by
  // the count of an earlier page.
  bannerCount = 0;
  MoreGamesManger* manager = MoreGamesManger::instance.get();
  if (!manager || !manager->ActivePromoGames() || !wideBanner || !scrollContent) return;
  const LocalizationManager* texts = LocalizationManager::instance.get();
  if (!texts) engine::Log::Warning("[MoreGames] No LocalizationManager; the ribbons stay empty");
  for (const GameParam& game : *manager->ActivePromoGames()) {
    auto picture = engine::Resources::Load<engine::Sprite>(game.bannerImagePath);
    std::string ribbon = texts ? texts->GetLocalizedValue(RibbonTitleName(game.ribbonTitle)) : "";
    // The count before the increment serves as the banner's index, so the first banner gets 0.
    wideBanner->Instantiate(picture, game.gameTitle, ribbon, game.androidStoreId, game.iosStoreId, game.windowsStoreId,
                            game.isInstalled, bannerCount, scrollContent.get());
    ++bannerCount;
  }
}

void MoreGames::Start() {
  if (!scrollContent || scrollContent->childCount() == 0) return;
  const float h0 = HeightOf(scrollContent->GetChild(0));
  float step = WideBanner::BANNER_SPACE;
  if (scrollContent->childCount() >= 2) {
    engine::Transform* banner = scrollContent->GetChild(1);
    // Child 0 is measured as the header and child 1 as a sample banner, whose height is read from
    // its own first child. Without that child the step is the spacing alone.
    if (banner->childCount() > 0) step = HeightOf(banner->GetChild(0)) + WideBanner::BANNER_SPACE;
  }
  // With a header of 200, a step of 300, four banners and a content height of 1000, this gives 200
  // + 150 + 1200 - 1000 = 550, which is applied only if the present size delta is smaller.
  const float c = h0 + kBottomMargin + step * static_cast<float>(bannerCount) - scrollContent->rect().height;
  // The content only grows.
  if (c > scrollContent->sizeDelta().y) scrollContent->SetSizeDelta({scrollContent->sizeDelta().x, c});
}
