/*
 * Turns topic calls into tasks that finish as MessagingScript's current answer says. Change
 * records the call, checks the name, and then finishes the task at once or through ScriptClock.
 * The first subscribing call that gets past the name check and the NoAnswer case also sends the
 * registration token, even if its own answer is a failure or still waits.
 */
#include "platform/firebase/FirebaseMessaging.h"

#include <cctype>
#include <string_view>

#include "platform/ScriptClock.h"
#include "platform/firebase/MessagingScript.h"
#include "platform/tasks/TaskCompletionSource.h"

namespace platform::firebase {
namespace {
// The topic's name, or empty when it is not a valid topic.
std::string TopicName(const std::string& topic) {
  const std::string prefix = "/topics/";
  // "/topics/news" and "news" both become "news"; a bare "/topics/" leaves nothing and is refused
  // below.
  std::string name = topic.rfind(prefix, 0) == 0 ? topic.substr(prefix.size()) : topic;
  if (name.empty() || name.size() > 900) return {};
  for (unsigned char c : name)
    if (!std::isalnum(c) && std::string_view("-_.~%").find(static_cast<char>(c)) == std::string_view::npos) return {};
  return name;
}

Task<void> Change(const std::string& topic, bool subscribe) {
  // Recorded before the name check, so refused topics show up too; an unsubscribe of "news" is
  // recorded as "-news".
  MessagingScript::NoteSubscribeCall(subscribe ? topic : "-" + topic);
  TaskCompletionSource<void> source;
  std::string name = TopicName(topic);
  if (name.empty()) {
    source.SetException("Invalid topic name: " + topic);
    return source.GetTask();
  }
  SubscribeAnswer answer = MessagingScript::CurrentSubscribeAnswer();
  if (answer.kind == SubscribeAnswer::Kind::NoAnswer) return source.GetTask();
  // Captured by copy because a delayed answer runs after this call has returned. The subscription
  // set changes only on success, before the task finishes, so code waiting on the task finds it up
  // to date.
  auto finish = [source, answer, name, subscribe]() mutable {
    switch (answer.kind) {
      case SubscribeAnswer::Kind::Failure: source.SetException(answer.error); return;
      case SubscribeAnswer::Kind::Cancel: source.SetCanceled(); return;
      default: break;
    }
    MessagingScript::NoteSubscribed(name, subscribe);
    source.SetResult();
  };
  if (answer.latencySeconds > 0)
    ScriptClock::After(answer.latencySeconds, std::move(finish));
  else
    finish();
  // The device registers with the messaging service once it first talks to it.
  if (subscribe && MessagingScript::TakeFirstToken()) MessagingScript::SendToken(MessagingScript::ProfileToken());
  return source.GetTask();
}
}  // namespace

engine::Event<const std::string&>& FirebaseMessaging::TokenReceived() {
  static engine::Event<const std::string&> e;
  return e;
}

engine::Event<const FirebaseMessage&>& FirebaseMessaging::MessageReceived() {
  static engine::Event<const FirebaseMessage&> e;
  return e;
}

Task<void> FirebaseMessaging::SubscribeAsync(const std::string& topic) { return Change(topic, true); }
Task<void> FirebaseMessaging::UnsubscribeAsync(const std::string& topic) { return Change(topic, false); }

}  // namespace platform::firebase
