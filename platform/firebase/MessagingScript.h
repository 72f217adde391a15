#pragma once
// The script face of push messaging: send a token or a message, decide how subscriptions answer,
// and read what was subscribed.
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/RecentRecords.h"
#include "platform/firebase/FirebaseMessage.h"

namespace platform::firebase {

struct SubscribeAnswer {
  enum class Kind { Success, Failure, Cancel, NoAnswer };
  Kind kind = Kind::Success;
  double latencySeconds = 0;
  std::string error = "The topic subscription failed.";
};

class MessagingScript {
 public:
  // Both are raised on the main thread (posted).
  static void SendToken(const std::string& token);
  static void SendMessage(FirebaseMessage message);

  // The test's answer wins over the profile's "analytics.subscribe" ("success", "failure", "none").
  static void SetSubscribeAnswer(SubscribeAnswer answer);
  static SubscribeAnswer CurrentSubscribeAnswer();

  // Every SubscribeAsync call's topic as given, in call order.
  static const engine::RecentRecords<std::string>& SubscribeCalls();
  // Topic names (without "/topics/") subscribed successfully and not unsubscribed.
  static const std::set<std::string>& Subscriptions();

  // The token sent after the first subscription: the profile's "analytics.messagingToken".
  static std::string ProfileToken();
  static void NoteSubscribeCall(const std::string& topic);
  static void NoteSubscribed(const std::string& name, bool subscribed);
  static bool TakeFirstToken();
};

}  // namespace platform::firebase
