#pragma once
// The push-messaging client. Its notifications are raised on the main thread. The registration
// token comes once per run, after the first topic subscription (or when a test sends one).
#include <string>

#include "engine/core/Event.h"
#include "platform/firebase/FirebaseMessage.h"
#include "platform/tasks/Task.h"

namespace platform::firebase {

class FirebaseMessaging {
 public:
  static engine::Event<const std::string&>& TokenReceived();
  static engine::Event<const FirebaseMessage&>& MessageReceived();
  // "/topics/NAME" or NAME; NAME is letters, digits and "-_.~%". A bad name faults the task.
  static Task<void> SubscribeAsync(const std::string& topic);
  static Task<void> UnsubscribeAsync(const std::string& topic);
};

}  // namespace platform::firebase
