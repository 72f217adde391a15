// The spray data and the locked pages as "model/GameData" writes them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Scripts/Gameplay/GameData.h"
#include "engine/device/Json.h"
#include "engine/resources/Resources.h"
#include "engine/testing/TestWorld.h"
#include "game/GameWorld.h"

using namespace engine;

namespace {

// Reads spray colours and locked page numbers out of text, first from records made by hand and
// then from the data loaded through Resources. Each test builds its own TestWorld, whose log the
// first and last tests read. The hand-made cases fix what malformed text gives.
TEST(GameData, ColoursAreThreeNumbersOverTwoHundredFiftyFiveAndOpaque) {
  TestWorld world{GameWorldOptions()};
  PanelData entry;
  entry.filename = "x.png";
  entry.colors = {"255 0 0", "0 51 255", "255 x 0", "12"};
  const std::vector<Color> colors = entry.Colors();
  ASSERT_EQ(colors.size(), 4u);
  EXPECT_EQ(colors[0], Color(1, 0, 0, 1));
  // 51 / 255 is 0.2, so this entry shows the division, which 0 and 255 alone could not.
  EXPECT_EQ(colors[1], Color(0, 0.2f, 1, 1));
  EXPECT_EQ(colors[2], Color(1, 0, 0, 1)) << "a part that is no number reads as 0";
  // A single number fills red; the absent green and blue stay 0 and alpha is still 1.
  EXPECT_EQ(colors[3], Color(12 / 255.0f, 0, 0, 1));
  EXPECT_TRUE(world.Logs().Contains(LogLevel::Warning, "Spray colour \"255 x 0\" of x.png"));
}

TEST(GameData, LockedPagesAreTheNumbersBetweenTheCommas) {
  TestWorld world{GameWorldOptions()};
  // A part that is no number is dropped here, where a colour would read it as 0: "4, x,6" gives
  // two pages, not three.
  const struct {
    const char* text;
    std::vector<int> pages;
  } cases[] = {{"", {}}, {"5", {5}}, {"3,5,7", {3, 5, 7}}, {"4, x,6", {4, 6}}};
  for (const auto& c : cases) {
    GeneralData general;
    general.locked_panels = c.text;
    EXPECT_EQ(general.LockedPanels(), c.pages) << c.text;
  }
}

TEST(GameData, TheBuildsDataHasThreeSprayPagesAndALockedOne) {
  TestWorld world{GameWorldOptions()};
  auto data = Resources::Load<GameData>("model/GameData");
  ASSERT_TRUE(data);
  for (const auto* page : {&data->panels.panel_3, &data->panels.panel_4, &data->panels.panel_5}) {
    // An empty page would let the loop below pass without checking an entry.
    ASSERT_FALSE(page->empty());
    for (const PanelData& entry : *page)
      EXPECT_TRUE(entry.colorIndex != 0 || entry.Colors().size() >= 2) << entry.filename << ": a sprite or colours";
  }
  EXPECT_FALSE(data->general.LockedPanels().empty());
  EXPECT_FALSE(world.Logs().Contains(LogLevel::Warning, "[Salon]"));
}

}  // namespace
