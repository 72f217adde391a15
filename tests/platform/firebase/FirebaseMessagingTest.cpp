/*
 * Exercises topic subscriptions, the registration token and incoming messages through event
 * handlers. MessagingScript plays the server: it sets the subscription answer, sends messages and
 * keeps the record that the tests compare. Token and message handlers run during Settle, not
 * inside the call that causes them.
 */
#include "platform/firebase/FirebaseMessaging.h"

#include <gtest/gtest.h>

#include "platform/ads/StandInTest.h"
#include "platform/firebase/MessagingScript.h"

using namespace platform::firebase;

class FirebaseMessagingTest : public StandInTest {};

TEST_F(FirebaseMessagingTest, SubscriptionsAreRecordedAndTheTokenArrivesOnce) {
  std::vector<std::string> tokens;
  FirebaseMessaging::TokenReceived().Add([&](const std::string& t) { tokens.push_back(t); });
  auto all = FirebaseMessaging::SubscribeAsync("/topics/all");
  auto again = FirebaseMessaging::SubscribeAsync("news");
  auto bad = FirebaseMessaging::SubscribeAsync("/topics/has space");
  EXPECT_TRUE(tokens.empty()) << "raised inline";
  Settle();
  EXPECT_TRUE(all.IsCompletedSuccessfully());
  EXPECT_TRUE(again.IsCompletedSuccessfully());
  EXPECT_TRUE(bad.IsFaulted());
  // Three subscribe calls, one of them faulted, still raise a single token.
  EXPECT_EQ(tokens, std::vector<std::string>{"stand-in-registration-token"});
  EXPECT_EQ(MessagingScript::SubscribeCalls(), (std::vector<std::string>{"/topics/all", "news", "/topics/has space"}));
  // The topic is kept without its "/topics/" prefix, and the name with a space shows up among the
  // calls but not here.
  EXPECT_EQ(MessagingScript::Subscriptions(), (std::set<std::string>{"all", "news"}));
}

TEST_F(FirebaseMessagingTest, ScriptedSubscriptionFailureAndMessages) {
  MessagingScript::SetSubscribeAnswer({SubscribeAnswer::Kind::Failure});
  auto failed = FirebaseMessaging::SubscribeAsync("/topics/all");
  // The scripted failure is already on the returned task, with no Settle in between.
  EXPECT_TRUE(failed.IsFaulted());
  EXPECT_TRUE(MessagingScript::Subscriptions().empty());

  std::vector<FirebaseMessage> got;
  int token = FirebaseMessaging::MessageReceived().Add([&](const FirebaseMessage& m) { got.push_back(m); });
  MessagingScript::SendMessage({{{"promo", "1"}}, FirebaseNotification{"Hello", "New dresses"}, "sender", "m1"});
  MessagingScript::SendMessage({{{"silent", "yes"}}, std::nullopt, "", ""});
  EXPECT_TRUE(got.empty());
  Settle();
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[0].Notification->Title, "Hello");
  EXPECT_EQ(got[0].Data.at("promo"), "1");
  EXPECT_FALSE(got[1].Notification);
  FirebaseMessaging::MessageReceived().Remove(token);
  // This message has no handler left to reach, so the count stays at 2 even after Settle.
  MessagingScript::SendMessage({});
  Settle();
  EXPECT_EQ(got.size(), 2u);
}
