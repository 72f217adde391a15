/*
 * Defines the settings with their defaults and registers a reset that assigns the same defaults
 * again. Each value stands twice, once in its definition and once in the reset, so a default
 * changed in one place must change in the other too, or a reset world would start from other
 * settings than a fresh process.
 */
#include "DromelSDK/GameConfig.h"

#include "engine/core/Statics.h"

int32_t GameConfig::GameTrialTime = 180;
bool GameConfig::InReview = false;
int32_t GameConfig::AdDuration = 30;
int32_t GameConfig::MaxRetryLoadAd = 3;
int32_t GameConfig::CountDownTime = 5;
bool GameConfig::UseBannerNative = false;
int32_t GameConfig::AdDurationNativeCollapse = 15;
bool GameConfig::IsRetryLoadAds = false;
bool GameConfig::IsRequireInternet = true;
bool GameConfig::ShowAdsDrag = false;
int32_t GameConfig::BannerRefreshTime = 30;
bool GameConfig::isFirstOpen = true;

namespace {
// A fresh process starts from the defaults; the test world's reset stands for one.
engine::StaticReset resetGameConfig{[] {
  GameConfig::GameTrialTime = 180;
  GameConfig::InReview = false;
  GameConfig::AdDuration = 30;
  GameConfig::MaxRetryLoadAd = 3;
  GameConfig::CountDownTime = 5;
  GameConfig::UseBannerNative = false;
  GameConfig::AdDurationNativeCollapse = 15;
  GameConfig::IsRetryLoadAds = false;
  GameConfig::IsRequireInternet = true;
  GameConfig::ShowAdsDrag = false;
  GameConfig::BannerRefreshTime = 30;
  GameConfig::isFirstOpen = true;
}};
}  // namespace
