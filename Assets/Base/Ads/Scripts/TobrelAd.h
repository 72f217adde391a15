#pragma once
// One placement of the native-ad plugin: it loads through its ordered ad unit ids, shows the ad in
// the screen rectangle of its placeholder, destroys it, and turns every answer of the plugin into
// a status and an AdEvent result; the ad's revenue goes to the attribution client. The plugin's
// answers arrive as messages to the object named after the placement, so the object takes that
// name when it is made. Beside it, the two records the plugin's answers carry.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Base/Ads/Scripts/TobrelPlugin.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Messages.h"
#include "engine/core/Screen.h"
#include "engine/device/JsonFields.h"
#include "platform/android/AndroidJavaObject.h"

namespace engine {
class Camera;
class Canvas;
class RectTransform;
}  // namespace engine

// The text of the OnAdLoaded answer.
struct AdResponseData {
  std::string responseId;
  std::string mediationName;
  static void Fields(engine::JsonFields<AdResponseData>& f) {
    f.Field("responseId", &AdResponseData::responseId).Field("mediationName", &AdResponseData::mediationName);
  }
};

// The text of the OnAdPaid answer: revenue in millionths of the currency unit.
struct AdValueData {
  int64_t valueMicros = 0;
  int32_t precision = 0;
  std::string currencyCode;
  static void Fields(engine::JsonFields<AdValueData>& f) {
    f.Field("valueMicros", &AdValueData::valueMicros)
        .Field("precision", &AdValueData::precision)
        .Field("currencyCode", &AdValueData::currencyCode);
  }
};

class TobrelAd : public engine::Behaviour {
  ENGINE_COMPONENT(TobrelAd, engine::Behaviour)

 public:
  enum class AdEvent : int32_t {
    None = 0,
    LoadRequest = 1,
    LoadAvaiable = 2,
    LoadNotAvaiable = 3,
    LoadTimeOut = 4,
    ShowRequest = 5,
    Show = 6,
    ShowFailed = 7,
    ShowSuccess = 8,
    Click = 9,
  };
  enum class MediaAspectRatio : int32_t { ANY = 1, LANDSCAPE = 2, PORTRAIT = 3, SQUARE = 4 };
  enum class ImageScaleType : int32_t { FIT_CENTER = 0, CENTER_INSIDE = 1, CENTER_CROP = 2 };

  static const char* AdEventName(AdEvent e);
  // The results after which the one-shot callback is dropped.
  static bool IsFinal(AdEvent e);

  static constexpr const char* ManagerClassName = "com.hollin.plugins.TobrelAdManager";

  static void DeclareMessages(engine::MessageMap<TobrelAd>& m) {
    TobrelPlugin::DeclareAnswers(m);
    m.Add("OnAdPaid", &TobrelAd::OnAdPaid);
  }

  // ---- scene data ----
  std::string placementName = "NativeInterstitial";
  std::string itemName = "Interstitial";
  std::vector<std::string> priorityAdUnitIds;
  std::string layoutName = "ad_native_layout";
  MediaAspectRatio desiredAspectRatio = MediaAspectRatio::ANY;
  ImageScaleType desiredScaleType = ImageScaleType::FIT_CENTER;
  int32_t showCloseButtonAfterSeconds = 4;
  int32_t enableCloseButtonAfterSeconds = 5;
  bool isSupportMedia = false;
  bool loadOnStart = true;
  bool showOnLoaded = true;
  engine::Ref<engine::Canvas> canvas;
  engine::Ref<engine::Camera> uiCamera;
  // Where the plugin draws the ad; hidden except while the ad is shown.
  engine::Ref<engine::GameObject> placeholderGo;

  // ---- results ----
  engine::Event<> onAllIdsFailed;
  engine::Event<AdEvent> onResult;

  void Awake() override;
  void Start() override;

  void LoadAd();
  void ShowAd();
  void DestroyAd();
  // The placeholder's pixel rectangle now (x from the left, y from the top), not the one cached
  // at the first show.
  engine::ScreenRect GetPlaceholderRect() const;

  AdEvent Status() const { return status; }
  void SetStatus(AdEvent e) { status = e; }
  bool isCanShowAd() const { return canShowAd; }
  const std::string& AdapterName() const { return adapterName; }

  // A load (or a show) for one caller, whose callback gets this run's results ahead of onResult.
  // Nothing in the game starts them.
  engine::Routine IELoadAd(std::function<void(AdEvent)> callback, std::string label, float timeOut);
  engine::Routine IEShowAd(std::function<void(AdEvent)> callback, std::string label);

  // ---- the plugin's answers ----
  void OnAdLoaded(const std::string& text);
  void OnAdFailedToLoad(const std::string& error);
  void OnAdShown(const std::string& text);
  void OnAdShowFailed(const std::string& text);
  void OnAdShowSuccess(const std::string& text);
  void OnAdClicked(const std::string& text);
  void OnAdDestroyed(const std::string& text);
  void OnAdPaid(const std::string& text);

 private:
  void InitializePlugin();
  void TryLoadWithCurrentIndex();
  void AllIdsFailed();
  bool isHasCamera();
  engine::ScreenRect GetScreenRect() const;
  void RaiseResult(AdEvent e);
  void SetPlaceholderShown(bool shown);
  bool IsShowing() const;
  std::string Tag() const { return "[" + placementName + "] "; }

  engine::Ref<engine::RectTransform> placeholderRectransform;
  engine::ScreenRect placeholderRect;
  AdEvent status = AdEvent::None;
  bool canShowAd = false;
  std::string adapterName = "Unknown";
  platform::AndroidJavaObject adInstance;
  std::function<void(AdEvent)> _oneShotCallback;
  int32_t currentAdIndex = 0;
};
