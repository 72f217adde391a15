#pragma once
// The in-house native-ad plugin behind the bridge, under both manager class names:
//   static getInstance() → manager
//   manager.getOrCreateAdInstance(placement, activity) → the placement's ad instance (always the
//     same one for a placement)
//   instance.loadAd(unitId, layoutName, aspect, scale, showCloseAfter, enableCloseAfter, int,
//     flags...) → later OnAdLoaded or OnAdFailedToLoad
//   instance.showAd(x, y, width, height) (pixels from the top-left) → OnAdShown, OnAdShowSuccess,
//     OnAdPaid, or OnAdShowFailed; a full-screen layout answers OnAdDestroyed once the player
//     closes it
//   manager.destroyAd(placement)
// Answers are messages with one text argument to the scene object named after the placement,
// posted on the main thread through the message sink. Load answers come from the ads script
// (queued answers, then the device profile's "ads.units"); show answers of a loaded ad from its
// queued show answers by unit id (`failToOpen` answers OnAdShowFailed and keeps the ad loaded).
// The profile's "nativeAds.setupFails" makes getInstance throw under both manager names, and
// nothing else of the bridge.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/RecentRecords.h"

namespace platform {

class NativeAdPlugin {
 public:
  static constexpr const char* HollinManagerClass = "com.hollin.plugins.TobrelAdManager";
  static constexpr const char* TavManagerClass = "com.tav.plugins.TobrelAdManager";

  using MessageSink =
      std::function<void(const std::string& objectName, const std::string& method, const std::string& arg)>;
  static void SetMessageSink(MessageSink sink);

  struct Message {
    std::string objectName;
    std::string method;
    std::string arg;
  };
  // Every answer delivered so far, in order.
  static const engine::RecentRecords<Message>& Messages();
  static std::vector<Message> MessagesTo(const std::string& objectName);

  // Script face.
  static void WithholdAnswers(bool withhold);       // answers wait until released
  static int ReleaseWithheld();                     // posts them in order; returns how many
  static void SetDuplicateAnswers(bool duplicate);  // every answer is sent twice
  static void SendStray(const std::string& objectName, const std::string& method, const std::string& arg);
  // The player taps the shown ad of the placement (under either manager).
  static bool Click(const std::string& placement);
  // Layouts drawn full screen (closed by the player); the profile's "nativeAds.fullScreenLayouts"
  // otherwise, ["ad_native_layout"] by default.
  static void SetFullScreenLayouts(std::vector<std::string> layouts);
  static bool IsShown(const std::string& placement);

  static void Install();
};

}  // namespace platform
