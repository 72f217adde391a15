/*
 * Loads the ad unit list from the game's resources and checks the data itself: unique names,
 * filled ids, a unit for each listed format and interstitials that differ in priority.
 */
#include "DromelSDK/AdConfigList.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "engine/resources/Resources.h"
#include "engine/testing/TestWorld.h"
#include "game/GameWorld.h"

namespace {

using AdType = AdUnitConfig::AdType;

// The build's units: every format the game uses, names that key one unit each, and two
// interstitials whose priorities decide between them.
TEST(AdConfigListTest, TheBuildListsAUnitOfEveryFormatItUsesAndTwoInterstitialsOfDifferentPriority) {
  engine::TestWorld world{GameWorldOptions()};
  auto list = engine::Resources::Load<AdConfigList>(AdConfigList::ResourcePath);
  ASSERT_TRUE(list) << world.Logs().Dump();
  std::map<AdType, std::vector<int32_t>> priorities;
  std::set<std::string> names;
  for (const AdUnitConfig& unit : list->adUnits) {
    // insert reports false in second when the name is already in the set.
    EXPECT_TRUE(names.insert(unit.adName).second) << "repeated name " << unit.adName;
    EXPECT_FALSE(unit.adUnitId.empty()) << unit.adName;
    priorities[unit.adType].push_back(unit.priority);
  }
  // Uses count, which adds nothing; indexing with [] would create the missing format it looks for.
  for (AdType type : {AdType::Banner, AdType::MREC, AdType::Interstitial, AdType::InterstitialOpen, AdType::Rewarded,
                      AdType::RewardedInter, AdType::AppOpen, AdType::NativeOverlay})
    EXPECT_EQ(priorities.count(type), 1u) << AdUnitConfig::AdTypeName(type);
  const auto& inter = priorities[AdType::Interstitial];
  // Stops the test here if there are too few, as the next line dereferences both results.
  ASSERT_GE(inter.size(), 2u);
  EXPECT_NE(*std::min_element(inter.begin(), inter.end()), *std::max_element(inter.begin(), inter.end()));
}

}  // namespace
