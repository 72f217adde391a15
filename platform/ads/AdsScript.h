#pragma once
// The script face of the ads SDK: what each unit id answers (queued answers first, then the
// device profile's "ads.units[unitId]", then its defaults), how the start answers, and a record of
// the recent calls and requests for assertions.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/RecentRecords.h"
#include "platform/ads/AdValue.h"
#include "platform/ads/InitializationStatus.h"
#include "platform/ads/ResponseInfo.h"

namespace platform::ads {

struct LoadAnswer {
  enum class Kind { Fill, NoFill, NoAnswer };
  Kind kind = Kind::Fill;
  double latencySeconds = 0;
  int errorCode = 3;
  std::string errorMessage = "No fill.";
  // The serving adapter; empty ids and instance names are derived from the source name.
  std::string adSourceName = "AdMob Network";
  std::string adSourceId;
  std::string adSourceInstanceName;
  // What a paid event of this ad carries.
  AdValue value{1500, AdValue::PrecisionType::Precise, "USD"};

  static LoadAnswer Filled(double latencySeconds = 0, std::string adSourceName = "AdMob Network");
  static LoadAnswer Failed(double latencySeconds = 0, int code = 3, std::string message = "No fill.");
  static LoadAnswer Silent();
};

struct ShowAnswer {
  bool failToOpen = false;
  int errorCode = 0;
  std::string errorMessage = "The ad failed to show.";
  bool click = false;
  bool earnReward = true;
  std::optional<AdValue> value;  // none: the load answer's value
};

struct InitAnswer {
  enum class Kind { Success, Failure, NoAnswer };
  Kind kind = Kind::Success;
  double latencySeconds = 0;
  std::map<std::string, AdapterState> adapters{{"com.google.android.gms.ads.MobileAds", AdapterState::Ready}};
};

// What one load request carried.
struct RequestRecord {
  std::string format;
  std::string unitId;
  std::string tagForChildDirectedTreatment;  // "unspecified", "true", "false"
  std::string tagForUnderAgeOfConsent;
};

class AdsScript {
 public:
  static void QueueLoad(const std::string& unitId, LoadAnswer answer);
  static void QueueShow(const std::string& unitId, ShowAnswer answer);
  static void SetInitAnswer(InitAnswer answer);

  // The player taps the ad of this unit that is on screen now (full-screen, banner or overlay).
  static bool Click(const std::string& unitId);

  static const engine::RecentRecords<std::string>& Calls();
  static int CountCalls(std::string_view prefix);
  static const engine::RecentRecords<RequestRecord>& Requests();

  // Used by the formats.
  static LoadAnswer NextLoad(const std::string& unitId);
  static ShowAnswer NextShow(const std::string& unitId);
  static InitAnswer Init();
  static void Record(std::string call);
  static void RecordRequest(const std::string& format, const std::string& unitId);
  static int RegisterClickable(const std::string& unitId, std::function<void()> click);
  static void UnregisterClickable(int token);
  static int NextSerial();
};

}  // namespace platform::ads
