#pragma once
// The script face of the analytics client: every accepted event, written as one JSON line
// {"time", "name", "params": [[name, value], ...]} to analytics-events.jsonl in the application's
// data folder, and the most recent ones kept in memory. While the device is offline
// (FirebaseScript::IsOnline) accepted events are buffered and delivered in order once it is online
// again.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/RecentRecords.h"
#include "platform/firebase/Parameter.h"

namespace platform::firebase {

struct AnalyticsEventRecord {
  double Time = 0;  // wall clock, seconds since the Unix epoch, as written to the file
  std::string Name;
  std::vector<Parameter> Parameters;
  bool Delivered = false;
  bool WaitedOffline = false;  // accepted while offline
  double AcceptedAt = 0;       // script clock
  std::optional<double> DeliveredAt;

  // The value of a parameter, or none.
  std::optional<std::string> Param(const std::string& name) const;
};

class AnalyticsScript {
 public:
  static const engine::RecentRecords<AnalyticsEventRecord>& Events();
  static std::vector<AnalyticsEventRecord> EventsNamed(const std::string& name);
  static std::vector<std::string> EventNames();
  static int BufferedCount();
  static int DeliveredCount();
  // Delivers the buffered events, oldest first, when online. Returns how many left.
  static int DeliverBuffered();
  static bool CollectionEnabled();
  // Events not accepted: collection off, or a refused name.
  static int Dropped();
  // The file events are written to; empty without a data folder (events are then kept in memory only).
  static std::string EventsFile();
  static void Clear();

  // Used by FirebaseAnalytics.
  static void SetCollectionEnabled(bool enabled);
  static void Accept(const std::string& name, std::vector<Parameter> parameters);
  static void NoteDropped();
};

}  // namespace platform::firebase
