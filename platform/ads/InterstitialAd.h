#pragma once
// A full-screen interstitial.
#include "platform/ads/FullScreenAd.h"

namespace platform::ads {

class InterstitialAd : public FullScreenAd {
 public:
  using LoadCallback = std::function<void(std::shared_ptr<InterstitialAd>, std::shared_ptr<LoadAdError>)>;
  static void Load(const std::string& unitId, const AdRequest& request, LoadCallback callback) {
    LoadAs<InterstitialAd>("InterstitialAd", unitId, request, std::move(callback));
  }
  void Show() { ShowInternal(nullptr); }

 private:
  friend class FullScreenAd;
  InterstitialAd(const std::string& unitId, const LoadAnswer& answer)
      : FullScreenAd("InterstitialAd", unitId, answer) {}
};

}  // namespace platform::ads
