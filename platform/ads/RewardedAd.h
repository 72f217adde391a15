#pragma once
// A rewarded full-screen ad; Show takes the reward callback.
#include "platform/ads/FullScreenAd.h"

namespace platform::ads {

class RewardedAd : public FullScreenAd {
 public:
  using LoadCallback = std::function<void(std::shared_ptr<RewardedAd>, std::shared_ptr<LoadAdError>)>;
  static void Load(const std::string& unitId, const AdRequest& request, LoadCallback callback) {
    LoadAs<RewardedAd>("RewardedAd", unitId, request, std::move(callback));
  }
  void Show(std::function<void(Reward)> onUserEarnedReward) { ShowInternal(std::move(onUserEarnedReward)); }

 private:
  friend class FullScreenAd;
  RewardedAd(const std::string& unitId, const LoadAnswer& answer) : FullScreenAd("RewardedAd", unitId, answer) {}
};

}  // namespace platform::ads
