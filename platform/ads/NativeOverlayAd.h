#pragma once
// A native ad drawn by the SDK from one of its templates, over the game at a position.
#include <functional>
#include <memory>
#include <string>

#include "platform/PlayerFace.h"
#include "platform/ads/AdError.h"
#include "platform/ads/AdRequest.h"
#include "platform/ads/AdSize.h"
#include "platform/ads/AdValue.h"
#include "platform/ads/AdsScript.h"
#include "platform/ads/Event.h"
#include "platform/ads/ResponseInfo.h"

namespace platform::ads {

// Codes as the SDK numbers them.
enum class MediaAspectRatio : int { Unknown = 0, Any = 1, Landscape = 2, Portrait = 3, Square = 4 };
enum class AdChoicesPlacement : int { TopLeft = 0, TopRight = 1, BottomRight = 2, BottomLeft = 3 };

struct NativeAdOptions {
  MediaAspectRatio mediaAspectRatio = MediaAspectRatio::Any;
  AdChoicesPlacement adChoicesPlacement = AdChoicesPlacement::TopRight;
};

struct NativeTemplateStyle {
  std::string TemplateId = "medium";  // "small" or "medium"
};

class NativeOverlayAd {
 public:
  using LoadCallback = std::function<void(std::shared_ptr<NativeOverlayAd>, std::shared_ptr<LoadAdError>)>;
  static void Load(const std::string& unitId, const AdRequest& request, const NativeAdOptions& options,
                   LoadCallback callback);
  ~NativeOverlayAd();
  NativeOverlayAd(const NativeOverlayAd&) = delete;
  NativeOverlayAd& operator=(const NativeOverlayAd&) = delete;

  Event<> OnAdClicked;
  Event<> OnAdImpressionRecorded;
  Event<AdValue> OnAdPaid;
  Event<> OnAdFullScreenContentOpened;
  Event<> OnAdFullScreenContentClosed;

  void RenderTemplate(const NativeTemplateStyle& style, AdPosition position);
  void RenderTemplate(const NativeTemplateStyle& style, const AdSize& size, int x, int y);
  void Show();
  void Hide();
  void Destroy();

  const ResponseInfo& GetResponseInfo() const { return responseInfo; }
  const NativeAdOptions& Options() const { return options; }
  bool IsVisible() const { return visible; }
  ScreenRect Rect() const { return rect; }

 private:
  NativeOverlayAd(std::string unitId, const NativeAdOptions& options, const LoadAnswer& answer);
  void Post(std::function<void(NativeOverlayAd&)> work);

  std::string unitId;
  NativeAdOptions options;
  ResponseInfo responseInfo;
  AdValue value;
  std::string templateId;
  ScreenRect rect;
  bool rendered = false;
  bool visible = false;
  bool impressed = false;
  bool destroyed = false;
  int faceId;
  int clickToken = 0;
  std::shared_ptr<int> life = std::make_shared<int>(0);
};

}  // namespace platform::ads
