#pragma once
// Start-up and global settings of the mobile ads SDK.
#include <functional>
#include <memory>

#include "platform/PlayerFace.h"
#include "platform/ads/AdSize.h"
#include "platform/ads/InitializationStatus.h"
#include "platform/ads/RequestConfiguration.h"

namespace platform::ads {

class MobileAds {
 public:
  // The callback gets the adapters' states, or nullptr when the start failed.
  static void Initialize(std::function<void(std::shared_ptr<InitializationStatus>)> onComplete);
  static bool IsInitialized();

  static void SetRequestConfiguration(const RequestConfiguration& configuration);
  // Until the game sets one: the child-directed treatment of the audience settings asset.
  static RequestConfiguration GetRequestConfiguration();

  static void SetRaiseAdEventsOnMainThread(bool value);
  static bool RaiseAdEventsOnMainThread();
  static void SetiOSAppPauseOnBackground(bool value);
  static bool IOSAppPauseOnBackground();

  // Screen in pixels and pixels per density-independent point, for placing banners.
  static void SetScreen(int widthPx, int heightPx, double density);
  static int ScreenWidth();
  static int ScreenHeight();
  static double Density();
  // Where a view of this size goes, in pixels from the top-left.
  static ScreenRect Place(const AdSize& size, AdPosition position);
  static ScreenRect Place(const AdSize& size, int xDp, int yDp);
};

}  // namespace platform::ads
