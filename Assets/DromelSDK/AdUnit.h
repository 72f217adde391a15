#pragma once
// One configured unit of the ads SDK: loads, shows and hides one ad of its format, holds the
// loaded ad, keeps its penalty score for the load policy, refreshes a visible banner, and reports
// every SDK event to the ad manager, analytics, revenue attribution and the session tracker. It
// decides nothing about when to load or show.
#include <cstdint>
#include <memory>
#include <string>

#include "DromelSDK/AdUnitConfig.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "platform/ads/AdError.h"
#include "platform/ads/AdRequest.h"
#include "platform/ads/AppOpenAd.h"
#include "platform/ads/BannerView.h"
#include "platform/ads/InterstitialAd.h"
#include "platform/ads/NativeOverlayAd.h"
#include "platform/ads/RewardedAd.h"
#include "platform/ads/RewardedInterstitialAd.h"

class AdManager;

class AdUnit : public std::enable_shared_from_this<AdUnit> {
 public:
  // A unit whose penalty reaches this is left out of load sequences.
  static constexpr int32_t MaxPenalty = 3;

  // Takes the ad manager's instance; the manager owns the unit for the life of the process.
  explicit AdUnit(AdUnitConfig config);
  ~AdUnit();
  AdUnit(const AdUnit&) = delete;
  AdUnit& operator=(const AdUnit&) = delete;

  // Whether the unit can be shown now (a banner or MREC view counts from the moment it is made).
  bool IsLoaded() const;
  void LoadAd();
  void ShowAd();
  void HideBanner();
  void HideMREC();
  void HideNativeOverlayAd();

  // GameConfig.BannerRefreshTime, never less than 10 seconds.
  float BannerRefreshSeconds() const;
  void StartBannerRefreshIfNeeded();
  void StopBannerRefresh();

  const std::string& GetAdName() const { return config.adName; }
  AdUnitConfig::AdType GetAdType() const { return config.adType; }
  int32_t GetPriority() const { return config.priority; }
  int32_t GetPenaltyScore() const { return penaltyScore; }
  void ResetPenalty() { penaltyScore = 0; }
  void IncreasePenalty() { ++penaltyScore; }
  bool IsPenalized() const { return penaltyScore > 2; }
  void RetryLoadAd() {}
  void HandleAdFailed(const platform::ads::AdError& error);
  // Waits the scaled seconds, then loads; nothing in the game starts it.
  engine::Routine DelayedLoadAd(float seconds);

  const AdUnitConfig config;

 private:
  void LoadBannerOrMREC(const platform::ads::AdRequest& request);
  void DestroyBannerView();
  engine::Routine BannerRefreshLoop();

  template <class Ad>
  void LoadFullScreen(std::shared_ptr<Ad> AdUnit::*slot, const platform::ads::AdRequest& request);
  template <class Ad>
  void OnFullScreenLoaded(std::shared_ptr<Ad> AdUnit::*slot, std::shared_ptr<Ad> ad,
                          const std::shared_ptr<platform::ads::LoadAdError>& error);
  void AttachFullScreenHandlers(platform::ads::FullScreenAd& ad);
  void LoadNativeOverlay(const platform::ads::AdRequest& request);
  void OnNativeOverlayLoaded(std::shared_ptr<platform::ads::NativeOverlayAd> ad,
                             const std::shared_ptr<platform::ads::LoadAdError>& error);
  void AttachBannerHandlers(platform::ads::BannerView& view);
  template <class Ad>
  void AttachShowHandlers(Ad& ad);
  template <class Ad>
  void AttachRevenueHandler(Ad& ad);
  template <class Ad>
  void ShowFullScreen(const std::shared_ptr<Ad>& ad);

  void OnOpened();
  void OnClosed();
  void OnFailedToOpen(const platform::ads::AdError& error);
  void OnClicked();
  void OnPaid(const platform::ads::AdValue& value, const platform::ads::ResponseInfo& info);
  void OnBannerLoaded();
  void OnBannerLoadFailed(const platform::ads::LoadAdError& error);
  void LogShowEvent();

  std::shared_ptr<platform::ads::BannerView> bannerView;
  std::shared_ptr<platform::ads::InterstitialAd> interstitialAd;
  std::shared_ptr<platform::ads::RewardedAd> rewardedAd;
  std::shared_ptr<platform::ads::AppOpenAd> appOpenAd;
  engine::Ref<AdManager> adManager;
  int32_t penaltyScore = 0;
  std::shared_ptr<platform::ads::RewardedInterstitialAd> rewardedInterstitialAd;
  std::shared_ptr<platform::ads::NativeOverlayAd> nativeOverlayAd;
  engine::RoutineHandle bannerRefreshRoutine;
  bool isBannerVisible = false;
  // The full-screen ad on screen now: the SDK keeps it until it closes, even when a newer ad of
  // the unit has loaded in the meantime.
  std::shared_ptr<platform::ads::FullScreenAd> onScreen;
};
