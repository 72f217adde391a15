#include "Scripts/Gameplay/ToggleItem.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "StripFixture.h"
#include "Scripts/Gameplay/HairSpray.h"
#include "engine/ui/Toggle.h"

using namespace engine;

namespace {

class ToggleItemTest : public StripFixture {
 protected:
  // What the salon hears, in order: "tool <kind>" and "spray <file name>".
  std::vector<std::string> heard;
  void SetUp() override {
    StripFixture::SetUp();
    ToggleItem::ToggleSwitchToOnHandler.Add(
        [this](ToggleItemKind kind) { heard.push_back("tool " + std::to_string(static_cast<int>(kind))); });
    HairSpray::ToggleSpaySwitchToOnHandler.Add([this](const std::string& name) { heard.push_back("spray " + name); });
  }
  static bool IsOn(const ToggleItem* t) { return t->GetComponent<Toggle>()->isOn(); }
  static std::string Background(const ToggleItem* t) { return t->GetComponent<Image>()->sprite->name; }
  static Transform* Icon(const ToggleItem* t) { return t->transform()->Find("item"); }
  int BreakPanels() { return world.Logs().Count("ShowPanel Load Ads"); }
};

TEST_F(ToggleItemTest, SwitchingAToolOnTellsTheSalonAndAsksForTheBreakPanel) {
  StartStrip();
  world.Tap(CenterOf(tools[2]));
  EXPECT_EQ(heard, std::vector<std::string>{"tool 2"});
  EXPECT_TRUE(tools[2]->isItemNeedToSwitchOn);
  EXPECT_TRUE(tools[2]->animator->GetBool("Value"));
  world.Step();
  EXPECT_EQ(Background(tools[2]), "toggleOn");
  EXPECT_EQ(world.Logs().Count("Object select :Tool2"), 1);
  EXPECT_EQ(BreakPanels(), 1);

  world.Tap(CenterOf(tools[4]));  // the page's other tool goes off, silently
  world.Step();
  EXPECT_EQ(heard, (std::vector<std::string>{"tool 2", "tool 4"}));
  EXPECT_FALSE(IsOn(tools[2]));
  EXPECT_FALSE(tools[2]->isItemNeedToSwitchOn);
  EXPECT_FALSE(tools[2]->animator->GetBool("Value"));
  EXPECT_EQ(Background(tools[2]), "toggleOff");
  EXPECT_EQ(world.Logs().CountContaining("Object select :"), 2);
  EXPECT_EQ(BreakPanels(), 2) << "one per switch-on";
}

TEST_F(ToggleItemTest, WithoutABreakPanelAToolStillSwitchesOn) {
  StartStrip(Options{.breakPanel = false});
  world.Tap(CenterOf(tools[0]));
  EXPECT_EQ(heard, std::vector<std::string>{"tool 0"});
  EXPECT_EQ(world.Logs().Count("Object select :Tool0"), 1);
  EXPECT_EQ(BreakPanels(), 0);
}

// A locked tool never stays on: its page goes all off and its unlock opens (at once in the salon,
// the toast on the home screen without an ad ready); the break panel is still asked for.
TEST_F(ToggleItemTest, ALockedToolSwitchedOnTurnsItsPageOffAndOpensItsUnlock) {
  for (int scene : {kSalon, kHome}) {
    SCOPED_TRACE(scene);
    StartStrip(Options{.buildIndex = scene, .startIndex = 1});
    heard.clear();
    world.Logs().Clear();
    std::vector<std::pair<std::string, int>> opened;
    const int token =
        PremiumItem::OnPremiumAction.Add([&](const std::string& key, int id) { opened.emplace_back(key, id); });
    ASSERT_TRUE(lockedTool->isLocked);
    world.Tap(CenterOf(sprays[0]));
    ASSERT_TRUE(IsOn(sprays[0]));
    heard.clear();

    world.Tap(CenterOf(lockedTool));
    for (ToggleItem* t : {static_cast<ToggleItem*>(sprays[0]), static_cast<ToggleItem*>(sprays[1]),
                          static_cast<ToggleItem*>(sprays[2]), lockedTool}) {
      EXPECT_FALSE(IsOn(t)) << t->gameObject()->name;
      EXPECT_FALSE(t->isItemNeedToSwitchOn) << t->gameObject()->name;
    }
    EXPECT_TRUE(heard.empty()) << "no tool for the salon";
    if (scene == kSalon) {
      EXPECT_EQ(opened, (std::vector<std::pair<std::string, int>>{{"category", 1}}));
      EXPECT_EQ(ToastText(), "");
    } else {
      EXPECT_TRUE(opened.empty());
      EXPECT_EQ(ToastText(), "Reward not available. Please try again!");
    }
    EXPECT_EQ(world.Logs().Count("Object select :LockedScissors"), 1);
    EXPECT_EQ(BreakPanels(), 2) << "the spray's and the locked tool's";
    world.Step();
    EXPECT_EQ(Background(lockedTool), "toggleOff");
    EXPECT_EQ(Icon(lockedTool)->localPosition(), Vector3(0, 0, 0)) << "no bob";
    PremiumItem::OnPremiumAction.Remove(token);
  }
}

// While on, the icon eases up towards 150, turns above 146 and eases down towards 100, turns below
// 104 and goes up again; off, it rests at its place.
TEST_F(ToggleItemTest, TheIconOfAToolOnBobsBetweenItsMarks) {
  StartStrip();
  Transform* icon = Icon(tools[1]);
  world.Tap(CenterOf(tools[1]));
  // The frame it went on: a sixteenth of the way up (speed 4 over a 1/64 s frame).
  EXPECT_FLOAT_EQ(icon->localPosition().y, 150.f / 16);
  std::vector<float> ys{icon->localPosition().y};
  for (int i = 0; i < 400; ++i) {
    world.Step();
    ys.push_back(icon->localPosition().y);
    EXPECT_EQ(icon->localPosition().x, 0);
  }
  size_t top = 0;
  while (top + 1 < ys.size() && ys[top + 1] > ys[top]) ++top;
  EXPECT_GT(ys[top], 146);
  EXPECT_LE(ys[top], 150);
  EXPECT_LE(ys[top - 1], 146) << "it turns at the first frame past 146";
  size_t bottom = top;
  while (bottom + 1 < ys.size() && ys[bottom + 1] < ys[bottom]) ++bottom;
  EXPECT_LT(ys[bottom], 104);
  EXPECT_GE(ys[bottom], 100);
  EXPECT_GE(ys[bottom - 1], 104);
  ASSERT_LT(bottom + 1, ys.size());
  EXPECT_GT(ys[bottom + 1], ys[bottom]) << "and up again";

  world.Tap(CenterOf(tools[3]));
  EXPECT_EQ(icon->localPosition(), Vector3(0, 0, 0));
}

TEST_F(ToggleItemTest, ASprayTellsItsToolThenItsSwatch) {
  StartStrip(Options{.startIndex = 1});
  const std::string swatch = sprays[1]->transform()->GetChild(1)->gameObject()->GetComponent<Image>()->sprite->name;
  EXPECT_EQ(swatch, "full");
  EXPECT_EQ(sprays[1]->thumbFileName, swatch);
  world.Tap(CenterOf(sprays[1]));
  EXPECT_EQ(heard, (std::vector<std::string>{"tool 12", "spray full"}));

  heard.clear();
  sprays[2]->isLocked = true;  // as a locked spray: it tells nothing
  world.Tap(CenterOf(sprays[2]));
  EXPECT_TRUE(heard.empty());
  EXPECT_FALSE(IsOn(sprays[1]));
  EXPECT_FALSE(IsOn(sprays[2]));
}

}  // namespace
