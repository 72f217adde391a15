// Cost of one analytics event in the stand-in, kept in memory only and also written to the
// events file (the game logs an event on every scene change and ad step).
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "platform/firebase/AnalyticsScript.h"
#include "platform/firebase/FirebaseAnalytics.h"

namespace {
using platform::firebase::AnalyticsScript;
using platform::firebase::FirebaseAnalytics;

void LogEvent(benchmark::State& state, bool toFile) {
  engine::Log::SetTerminalEnabled(false);
  engine::Statics::ResetAll();
  auto dir = std::filesystem::temp_directory_path() / "salon-analytics-bench";
  std::filesystem::remove_all(dir);
  if (toFile) engine::Application::SetAppInfo(engine::AppInfo{.dataFolder = dir.string()});
  int n = 0;
  for (auto _ : state) {
    FirebaseAnalytics::LogEvent("level_ended", {{"ad_total_count", "2"},
                                                {"play_seconds_gross", "00:01:05"},
                                                {"play_seconds_net", "00:00:50"},
                                                {"level_id", "salon"}});
    // Keep the in-memory record from growing without bound across iterations.
    if (++n == 4096) {
      state.PauseTiming();
      AnalyticsScript::Clear();
      n = 0;
      state.ResumeTiming();
    }
  }
  engine::Statics::ResetAll();
  std::filesystem::remove_all(dir);
}

void BM_LogEventInMemory(benchmark::State& state) { LogEvent(state, false); }
void BM_LogEventToFile(benchmark::State& state) { LogEvent(state, true); }
BENCHMARK(BM_LogEventInMemory);
BENCHMARK(BM_LogEventToFile);
}  // namespace

BENCHMARK_MAIN();
