#pragma once
// A rewarded interstitial; Show takes the reward callback.
#include "platform/ads/FullScreenAd.h"

namespace platform::ads {

class RewardedInterstitialAd : public FullScreenAd {
 public:
  using LoadCallback = std::function<void(std::shared_ptr<RewardedInterstitialAd>, std::shared_ptr<LoadAdError>)>;
  static void Load(const std::string& unitId, const AdRequest& request, LoadCallback callback) {
    LoadAs<RewardedInterstitialAd>("RewardedInterstitialAd", unitId, request, std::move(callback));
  }
  void Show(std::function<void(Reward)> onUserEarnedReward) { ShowInternal(std::move(onUserEarnedReward)); }

 private:
  friend class FullScreenAd;
  RewardedInterstitialAd(const std::string& unitId, const LoadAnswer& answer)
      : FullScreenAd("RewardedInterstitialAd", unitId, answer) {}
};

}  // namespace platform::ads
