/*
 * Drives the start-up dependency check and watches how its task ends and when. An answer comes
 * from FirebaseScript or from the device profile and is put in place before the check starts.
 * Settle or Pass then lets time run, and the test reads the task or what a continuation saw.
 */
#include "platform/firebase/FirebaseApp.h"

#include <gtest/gtest.h>

#include "platform/ads/StandInTest.h"
#include "platform/firebase/FirebaseScript.h"

using namespace platform::firebase;
using platform::Task;
using platform::TaskStatus;

class FirebaseAppTest : public StandInTest {};

TEST_F(FirebaseAppTest, StartUpCheckAnswersAsScriptedOrProfiled) {
  struct Case {
    const char* name;
    std::function<void()> script;
    TaskStatus status;
    DependencyStatus result;
  };
  std::vector<Case> cases = {
      {"default", [] {}, TaskStatus::Completed, DependencyStatus::Available},
      {"script status",
       [] { FirebaseScript::SetDependencyAnswer(DependencyAnswer::With(DependencyStatus::UnavailableUpdateRequired)); },
       TaskStatus::Completed, DependencyStatus::UnavailableUpdateRequired},
      {"script fault", [] { FirebaseScript::SetDependencyAnswer(DependencyAnswer::Faulted()); }, TaskStatus::Faulted,
       DependencyStatus::Available},
      {"profile status",
       [] {
         platform::DeviceProfile::Set({{"analytics", {{"dependencyStatus", "UnavailableMissing"}}}});
       },
       TaskStatus::Completed, DependencyStatus::UnavailableMissing},
      {"profile fault",
       [] {
         platform::DeviceProfile::Set({{"analytics", {{"dependencyStatus", "fault"}}}});
       },
       TaskStatus::Faulted, DependencyStatus::Available},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Scripted answers and the profile are process-wide, so a case that skipped this reset could
    // read the answer left by the one before.
    engine::Statics::ResetAll();
    c.script();
    std::optional<TaskStatus> seen;
    auto task = FirebaseApp::CheckAndFixDependenciesAsync();
    task.ContinueWithOnMainThread([&](const Task<DependencyStatus>& t) { seen = t.Status(); });
    EXPECT_FALSE(seen) << "continued inline";
    Settle();
    ASSERT_TRUE(seen);
    EXPECT_EQ(*seen, c.status);
    // The result column matters for completed tasks alone; in the faulted rows it is a filler that
    // is not compared.
    if (c.status == TaskStatus::Completed) { EXPECT_EQ(task.Result(), c.result); }
  }
}

TEST_F(FirebaseAppTest, LatencyAndOnDemandChecks) {
  FirebaseScript::SetDependencyAnswer(DependencyAnswer::With(DependencyStatus::Available, 2.0));
  auto late = FirebaseApp::CheckAndFixDependenciesAsync();
  // The answer has a latency of 2.0, so 1.5 leaves the task pending and the further 0.5 reaches
  // the limit exactly.
  Pass(1.5);
  EXPECT_FALSE(late.IsCompleted());
  Pass(0.5);
  EXPECT_TRUE(late.IsCompletedSuccessfully());

  FirebaseScript::SetDependencyAnswer(DependencyAnswer::OnDemand());
  auto held = FirebaseApp::CheckAndFixDependenciesAsync();
  Pass(100);
  EXPECT_FALSE(held.IsCompleted());
  EXPECT_EQ(FirebaseScript::PendingDependencyChecks(), 1);
  FirebaseScript::CompleteDependencyChecks(DependencyAnswer::Faulted("Google Play services missing"));
  EXPECT_TRUE(held.IsFaulted());
  EXPECT_EQ(held.Error(), "Google Play services missing");
  // Both calls count, the late one and the held one; completing the held check adds nothing.
  EXPECT_EQ(FirebaseScript::DependencyChecks(), 2);
}
