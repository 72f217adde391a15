#pragma once
// A banner or medium-rectangle view. It becomes visible when it loads unless it was hidden;
// events come on the main thread, and none after Destroy.
#include <memory>
#include <string>

#include "platform/PlayerFace.h"
#include "platform/ads/AdError.h"
#include "platform/ads/AdRequest.h"
#include "platform/ads/AdSize.h"
#include "platform/ads/AdValue.h"
#include "platform/ads/Event.h"
#include "platform/ads/ResponseInfo.h"

namespace platform::ads {

class BannerView {
 public:
  BannerView(std::string unitId, AdSize size, AdPosition position);
  // x and y in density-independent points from the top-left.
  BannerView(std::string unitId, AdSize size, int x, int y);
  ~BannerView();
  BannerView(const BannerView&) = delete;
  BannerView& operator=(const BannerView&) = delete;

  Event<> OnBannerAdLoaded;
  Event<LoadAdError> OnBannerAdLoadFailed;
  Event<AdValue> OnAdPaid;
  Event<> OnAdClicked;
  Event<> OnAdImpressionRecorded;
  Event<> OnAdFullScreenContentOpened;
  Event<> OnAdFullScreenContentClosed;

  void LoadAd(const AdRequest& request);
  void Show();
  void Hide();
  void Destroy();

  const ResponseInfo& GetResponseInfo() const { return responseInfo; }
  const std::string& GetAdUnitID() const { return unitId; }
  const AdSize& GetAdSize() const { return size; }
  ScreenRect Rect() const { return rect; }
  bool IsLoaded() const { return loaded; }
  bool IsVisible() const { return visible; }
  bool IsDestroyed() const { return destroyed; }

 private:
  void Post(std::function<void(BannerView&)> work);
  void Appear();
  void Disappear();

  std::string unitId;
  AdSize size;
  ScreenRect rect;
  std::string where;
  int faceId;
  ResponseInfo responseInfo;
  bool loaded = false;
  bool hidden = false;
  bool visible = false;
  bool destroyed = false;
  int loadSerial = 0;
  int clickToken = 0;
  std::shared_ptr<int> life = std::make_shared<int>(0);
};

}  // namespace platform::ads
