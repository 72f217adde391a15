#include "DromelSDK/Monet/AdMobAutoTracker.h"

#include <functional>

namespace {
using Handler = std::function<void()>;

// Two handlers per format, made on first use and reused for every ad of that format.
struct Handlers {
  Handler opened;
  Handler closed;
};

const Handlers& HandlersFor(LevelSessionTracker::AdType type) {
  static Handlers table[5];
  Handlers& h = table[static_cast<int>(type)];
  if (!h.opened) {
    // The tracker is looked up when the ad reports, not when it was bound.
    h.opened = [type] {
      if (auto* t = LevelSessionTracker::Instance()) t->OnAdOpened(type);
    };
    h.closed = [type] {
      if (auto* t = LevelSessionTracker::Instance()) t->OnAdClosed(type);
    };
  }
  return h;
}
}  // namespace

template <class Ad>
void AdMobAutoTracker::BindAs(Ad* ad, LevelSessionTracker::AdType type) {
  if (!ad) return;
  const Handlers& h = HandlersFor(type);
  ad->OnAdFullScreenContentOpened.Add(h.opened);
  ad->OnAdFullScreenContentClosed.Add(h.closed);
}

void AdMobAutoTracker::Bind(const std::shared_ptr<platform::ads::InterstitialAd>& ad) {
  BindAs(ad.get(), LevelSessionTracker::AdType::Interstitial);
}
void AdMobAutoTracker::Bind(const std::shared_ptr<platform::ads::RewardedAd>& ad) {
  BindAs(ad.get(), LevelSessionTracker::AdType::Rewarded);
}
void AdMobAutoTracker::Bind(const std::shared_ptr<platform::ads::RewardedInterstitialAd>& ad) {
  BindAs(ad.get(), LevelSessionTracker::AdType::RewardedInterstitial);
}
void AdMobAutoTracker::Bind(const std::shared_ptr<platform::ads::AppOpenAd>& ad) {
  BindAs(ad.get(), LevelSessionTracker::AdType::AppOpen);
}
void AdMobAutoTracker::Bind(const std::shared_ptr<platform::ads::NativeOverlayAd>& ad) {
  BindAs(ad.get(), LevelSessionTracker::AdType::NativeOverlay);
}
