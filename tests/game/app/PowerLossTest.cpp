// The game killed with SIGKILL at random moments of runs that save, again and again on one data
// folder (PowerLoss.h). Twenty kills here; scripts/powerloss runs the long form (1,000 kills) and
// prints the figures.
#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <string>

#include "PowerLoss.h"

namespace {
int FromEnvironment(const char* name, int fallback) {
  const char* text = std::getenv(name);
  return text && *text ? std::atoi(text) : fallback;
}
}  // namespace

TEST(PowerLoss, EveryStartAfterAKillReadsItsFilesAndNothingSavedBeforeIsLost) {
  powerloss::Options options;
  options.kills = FromEnvironment("SALON_POWER_LOSS_KILLS", 20);
  options.seed = static_cast<uint32_t>(FromEnvironment("SALON_POWER_LOSS_SEED", 1));
  options.work = SalonTempDir("power-loss");
  const powerloss::Figures figures = powerloss::Run(options);
  const std::string report = powerloss::Report(figures);
  std::cout << report << std::endl;
  EXPECT_EQ(figures.killed, options.kills) << report;
  EXPECT_EQ(figures.problems, 0) << report;
}
