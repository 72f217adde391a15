#pragma once
// A native banner of the plugin that needs no placeholder: it works out its own pixel rectangle
// from the screen, the safe area, its edge, margins, offset and height, loads through its ordered
// ad unit ids, shows itself when loaded, can destroy and reload itself every so many real
// seconds, and reports every step as a result. Nothing else refers to it: placed in a scene it
// does all its work alone. It talks to the plugin under its own manager class.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Base/Ads/Scripts/TobrelAd.h"
#include "Base/Ads/Scripts/TobrelPlugin.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Messages.h"
#include "platform/android/AndroidJavaObject.h"

class TobrelBanner : public engine::Behaviour {
  ENGINE_COMPONENT(TobrelBanner, engine::Behaviour)

 public:
  // The plugin reads the same numbers from both components.
  using MediaAspectRatio = TobrelAd::MediaAspectRatio;
  using ImageScaleType = TobrelAd::ImageScaleType;
  enum class BannerPosition : int32_t { Top = 0, Bottom = 1 };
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
    Destroyed = 10,
  };
  static const char* AdEventName(AdEvent e);

  // Pixels; y from the top of the native viewport (below the top inset).
  struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool operator==(const PixelRect&) const = default;
  };

  static constexpr const char* ManagerClassName = "com.tav.plugins.TobrelAdManager";

  static void DeclareMessages(engine::MessageMap<TobrelBanner>& m) { TobrelPlugin::DeclareAnswers(m); }

  // ---- scene data ----
  std::string placementName = "Banner";
  std::string itemName = "TBanner";
  std::vector<std::string> priorityAdUnitIds;
  std::string layoutName = "ad_banner_layout";
  MediaAspectRatio desiredAspectRatio = MediaAspectRatio::ANY;
  ImageScaleType desiredScaleType = ImageScaleType::FIT_CENTER;
  int32_t showCloseButtonAfterSeconds = 0;
  int32_t enableCloseButtonAfterSeconds = 0;
  bool isSupportMedia = false;
  BannerPosition position = BannerPosition::Bottom;
  int32_t bannerHeightPx = 90;
  int32_t horizontalMarginPx = 0;
  int32_t verticalOffsetPx = 0;
  bool loadOnStart = true;
  bool showOnLoaded = true;
  // Real seconds between refreshes; 0 or less: none.
  int32_t autoRefreshSeconds = 0;
  bool verboseLog = true;

  engine::Event<AdEvent> onResult;
  engine::Event<> onAllIdsFailed;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void LoadAd(std::function<void(AdEvent)> oneShot = nullptr);
  // Now if loaded, else after the load it starts or that is running.
  void ShowAd(std::function<void(AdEvent)> oneShot = nullptr);
  void Hide() { DestroyAd(); }
  void DestroyAd();
  bool EnsureAdInstance();

  AdEvent Status() const { return status; }
  bool IsReady() const { return isReady; }

  // The rectangle the banner is sent at, and the height of the viewport it is placed in.
  PixelRect ComputeBannerRect() const;
  static int GetNativeViewportHeight();

  void OnAdLoaded(const std::string& text);
  void OnAdFailedToLoad(const std::string& text);
  void OnAdShown(const std::string& text);
  void OnAdShowFailed(const std::string& text);
  void OnAdShowSuccess(const std::string& text);
  void OnAdClicked(const std::string& text);
  void OnAdDestroyed(const std::string& text);

 private:
  void InitializePlugin();
  void TryLoadCurrentId();
  void ShowInternal();
  static void ClampRectIntoViewport(PixelRect& rect);
  void StartAutoRefresh();
  void StopAutoRefresh();
  engine::Routine CoAutoRefresh();
  void RaiseResult(AdEvent e);
  void SafeCall(const std::function<void()>& action);
  void Info(const std::string& message) const;
  void Warn(const std::string& message) const;
  std::string Prefix() const;

  AdEvent status = AdEvent::None;
  bool isReady = false;
  platform::AndroidJavaObject adInstance;
  std::function<void(AdEvent)> _oneShot;
  bool _isDispatchingEvent = false;
  bool _isLoading = false;
  bool _isShowing = false;
  bool _wantShowAfterLoad = false;
  int32_t _currentIndex = 0;
  engine::RoutineHandle _coRefresh;
  std::string _tag = "[TobrelBanner]";
};
