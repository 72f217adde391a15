#pragma once
// What the four full-screen formats share: loading through the script face, one show, the
// full-screen events and the serving adapter. Events are raised on the main thread only.
#include <functional>
#include <memory>
#include <string>

#include "platform/ads/AdError.h"
#include "platform/ads/AdRequest.h"
#include "platform/ads/AdValue.h"
#include "platform/ads/AdsScript.h"
#include "platform/ads/Event.h"
#include "platform/ads/ResponseInfo.h"
#include "platform/ads/Reward.h"

namespace platform::ads {

class FullScreenAd {
 public:
  virtual ~FullScreenAd();
  FullScreenAd(const FullScreenAd&) = delete;
  FullScreenAd& operator=(const FullScreenAd&) = delete;

  Event<> OnAdFullScreenContentOpened;
  Event<> OnAdFullScreenContentClosed;
  Event<AdError> OnAdFullScreenContentFailed;
  Event<> OnAdClicked;
  Event<> OnAdImpressionRecorded;
  Event<AdValue> OnAdPaid;

  // False once shown (and after Destroy).
  bool CanShowAd() const;
  void Destroy();
  const ResponseInfo& GetResponseInfo() const { return responseInfo; }
  const std::string& GetAdUnitID() const { return unitId; }
  const std::string& Format() const { return format; }

 protected:
  FullScreenAd(std::string format, std::string unitId, const LoadAnswer& answer);
  void ShowInternal(std::function<void(Reward)> onReward);

  // Runs `deliver` on the main thread with the loaded answer, or with an error; nothing for a
  // unit that does not answer.
  static void LoadCore(const std::string& format, const std::string& unitId, const AdRequest& request,
                       std::function<void(const LoadAnswer*, std::shared_ptr<LoadAdError>)> deliver);

  template <class T>
  static void LoadAs(const std::string& format, const std::string& unitId, const AdRequest& request,
                     std::function<void(std::shared_ptr<T>, std::shared_ptr<LoadAdError>)> callback) {
    LoadCore(
        format, unitId, request,
        [format, unitId, callback = std::move(callback)](const LoadAnswer* answer, std::shared_ptr<LoadAdError> error) {
          if (!callback) return;
          if (answer)
            callback(std::shared_ptr<T>(new T(unitId, *answer)), nullptr);
          else
            callback(nullptr, std::move(error));
        });
  }

 private:
  void Post(std::function<void(FullScreenAd&)> work);
  void Closed(std::function<void(Reward)> onReward, const ShowAnswer& show);

  std::string format;
  std::string unitId;
  ResponseInfo responseInfo;
  AdValue value;
  bool shown = false;
  bool destroyed = false;
  bool open = false;
  int clickToken = 0;
  std::shared_ptr<int> life = std::make_shared<int>(0);
};

// Filled in from a load answer (used by the formats and the native overlay).
ResponseInfo MakeResponseInfo(const LoadAnswer& answer);

}  // namespace platform::ads
