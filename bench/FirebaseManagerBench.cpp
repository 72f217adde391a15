// Cost of one LogEvent of the analytics facade: offline (a queue append and a warning line) and
// online (handed to the analytics client at once).
#include <benchmark/benchmark.h>

#include "DromelSDK/FirebaseManager.h"
#include "engine/core/Application.h"
#include "engine/testing/TestWorld.h"
#include "platform/firebase/AnalyticsScript.h"

namespace {

void SetReachable(bool online) {
  engine::Application::SetInternetReachability(online ? engine::NetworkReachability::ReachableViaLocalAreaNetwork
                                                      : engine::NetworkReachability::NotReachable);
}

void LogEvent(benchmark::State& state, bool online) {
  engine::TestWorld world;
  world.StartWithScene("Main", [] {});
  FirebaseManager* fm = FirebaseManager::Instance();
  world.Step();  // the start-up check answers
  SetReachable(online);
  const FirebaseManager::Parameters params{
      {"scene_id", "#2"}, {"load_seconds", "00:00:01"}, {"activation_delay", "00:00:00"}, {"mode", "Single"}};
  int n = 0;
  for (auto _ : state) {
    fm->LogEvent("scene_load", params);
    // Keep the queue, the client's record and the captured log from growing without bound.
    if (++n == 4096) {
      state.PauseTiming();
      SetReachable(true);
      fm->CheckInternetAndProcessEvents();
      SetReachable(online);
      platform::firebase::AnalyticsScript::Clear();
      world.Logs().Clear();
      n = 0;
      state.ResumeTiming();
    }
  }
}

BENCHMARK_CAPTURE(LogEvent, offline_queued, false);
BENCHMARK_CAPTURE(LogEvent, online_sent, true);

}  // namespace

BENCHMARK_MAIN();
