#pragma once
// The analytics client. Collection is on from process start, so events are accepted at any time,
// also before the start-up check has finished. Parameters keep their order and the case of their
// names. Names the real client refuses (empty, over 40 characters, not a letter first, characters
// other than letters, digits and '_', the reserved prefixes "firebase_", "google_" and "ga_") are
// refused here too with a warning: the event, or for a parameter only that parameter; a value over
// 100 characters drops its parameter.
#include <string>
#include <vector>

#include "platform/firebase/Parameter.h"

namespace platform::firebase {

class FirebaseAnalytics {
 public:
  static constexpr const char* EventSelectContent = "select_content";
  static constexpr const char* ParameterContent = "content";
  static constexpr const char* ParameterContentType = "content_type";
  static constexpr const char* ParameterItemId = "item_id";

  static void SetAnalyticsCollectionEnabled(bool enabled);
  static void LogEvent(const std::string& name);
  static void LogEvent(const std::string& name, const std::vector<Parameter>& parameters);
};

}  // namespace platform::firebase
