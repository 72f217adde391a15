#include "platform/ScriptedAnswer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using platform::ScriptedAnswer;

// Queued answers go first, each once; then the set one, every time; the profile is read (and
// may warn) only when the test scripted nothing.
TEST(ScriptedAnswer, QueuedThenSetThenTheProfilesAnswer) {
  ScriptedAnswer<std::string> answer;
  int profileReads = 0;
  auto profile = [&] {
    ++profileReads;
    return std::string("profile");
  };
  EXPECT_EQ(answer.Next(profile), "profile");
  answer.Set("set");
  answer.Queue("first");
  answer.Queue("second");
  std::vector<std::string> got;
  for (int i = 0; i < 4; ++i) got.push_back(answer.Next(profile));
  EXPECT_EQ(got, (std::vector<std::string>{"first", "second", "set", "set"}));
  EXPECT_EQ(profileReads, 1);

  answer.Queue("dropped");
  answer.Clear();
  // Against a std::string: against the literal, g++ 12 at -O2 reports a false maybe-uninitialized
  // inside the cleared optional's string.
  EXPECT_EQ(answer.Next(profile), std::string("profile"));
  EXPECT_EQ(profileReads, 2);
}
