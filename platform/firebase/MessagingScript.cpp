/*
 * Keeps the messaging script's state and raises the client's events. FirebaseMessaging notes its
 * calls and successful changes here and asks here how to answer, while tokens and messages go the
 * other way, posted to the main thread and raised on FirebaseMessaging's events. The subscribe
 * answer is the test's, or else is built from the profile.
 */
#include "platform/firebase/MessagingScript.h"

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/Statics.h"
#include "platform/DeviceProfile.h"
#include "platform/ScriptedAnswer.h"
#include "platform/firebase/FirebaseMessaging.h"

namespace platform::firebase {
namespace {
struct State {
  ScriptedAnswer<SubscribeAnswer> answer;
  engine::RecentRecords<std::string> calls;
  std::set<std::string> subscribed;
  bool tokenSent = false;
};
State& S() {
  static State s;
  return s;
}
// State and event handlers are cleared together; otherwise handlers from before the reset would
// still be called. Afterwards tokenSent is false again, so the next first subscription sends a
// token once more.
engine::StaticReset resetMessaging{[] {
  S() = State{};
  FirebaseMessaging::TokenReceived().Clear();
  FirebaseMessaging::MessageReceived().Clear();
}};

// A missing entry means success without a warning, while an unknown one succeeds with a warning.
// Cancel has no profile text and can come only from SetSubscribeAnswer.
SubscribeAnswer SubscribeFromProfile() {
  SubscribeAnswer a;
  const auto& section = DeviceProfile::Section("analytics");
  if (!section.contains("subscribe")) return a;
  std::string kind = section["subscribe"].is_string() ? section["subscribe"].get<std::string>() : "";
  if (kind == "failure")
    a.kind = SubscribeAnswer::Kind::Failure;
  else if (kind == "none")
    a.kind = SubscribeAnswer::Kind::NoAnswer;
  else if (kind != "success")
    engine::Log::Warningf("Device profile: analytics.subscribe {} is not success, failure or none; succeeding",
                          section["subscribe"].dump());
  return a;
}
}  // namespace

void MessagingScript::SendToken(const std::string& token) {
  // The token is captured by copy because the caller's string may be gone by the time the posted
  // call runs.
  engine::MainThread::Post([token] { FirebaseMessaging::TokenReceived().Raise(token); });
}

void MessagingScript::SendMessage(FirebaseMessage message) {
  engine::MainThread::Post([message = std::move(message)] { FirebaseMessaging::MessageReceived().Raise(message); });
}

void MessagingScript::SetSubscribeAnswer(SubscribeAnswer answer) { S().answer.Set(std::move(answer)); }

SubscribeAnswer MessagingScript::CurrentSubscribeAnswer() { return S().answer.Next(SubscribeFromProfile); }

const engine::RecentRecords<std::string>& MessagingScript::SubscribeCalls() { return S().calls; }
const std::set<std::string>& MessagingScript::Subscriptions() { return S().subscribed; }

// A missing or non-text entry gives a fixed token, so the first subscription has one to send
// without any profile entry.
std::string MessagingScript::ProfileToken() {
  const auto& section = DeviceProfile::Section("analytics");
  if (section.contains("messagingToken") && section["messagingToken"].is_string())
    return section["messagingToken"].get<std::string>();
  return "stand-in-registration-token";
}

void MessagingScript::NoteSubscribeCall(const std::string& topic) { S().calls.push_back(topic); }

// A set keeps one entry however often a topic is subscribed, and erasing a name that is not there
// does nothing.
void MessagingScript::NoteSubscribed(const std::string& name, bool subscribed) {
  if (subscribed)
    S().subscribed.insert(name);
  else
    S().subscribed.erase(name);
}

// Tests and sets in one call: the first call after a reset returns true, later ones false. Call it
// only when a token will really be sent.
bool MessagingScript::TakeFirstToken() {
  if (S().tokenSent) return false;
  S().tokenSent = true;
  return true;
}

}  // namespace platform::firebase
