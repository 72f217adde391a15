/*
 * Adds typed loading and a show without reward to the shared full-screen ad.
 */
#pragma once
// An app-open full-screen ad.
#include "platform/ads/FullScreenAd.h"

namespace platform::ads {

class AppOpenAd : public FullScreenAd {
 public:
  using LoadCallback = std::function<void(std::shared_ptr<AppOpenAd>, std::shared_ptr<LoadAdError>)>;
  static void Load(const std::string& unitId, const AdRequest& request, LoadCallback callback) {
    LoadAs<AppOpenAd>("AppOpenAd", unitId, request, std::move(callback));
  }
  void Show() { ShowInternal(nullptr); }

 private:
  // LoadAs in the base class constructs the ad with new, which needs access to the private
  // constructor.
  friend class FullScreenAd;
  AppOpenAd(const std::string& unitId, const LoadAnswer& answer) : FullScreenAd("AppOpenAd", unitId, answer) {}
};

}  // namespace platform::ads
