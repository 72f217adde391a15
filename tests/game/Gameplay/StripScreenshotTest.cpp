#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "StripFixture.h"
#include "game/Screenshots.h"
#include "engine/render/Texture.h"

using namespace engine;

// The fixture strip drawn headless and saved as pictures: a tool page with a tool on, and the
// locked page on the home screen with its lock marks (in the salon they are hidden).

namespace {

class StripScreenshot : public StripFixture {
 protected:
  std::shared_ptr<Texture> Save(const std::string& name) { return SaveScreenshot(world, name); }
  // The sticker of a lock mark, left of its padlock.
  static bool RoseAt(const Texture& frame, const PremiumItem* lock) {
    const Vector2 p = CenterOf(lock->indicator.get()) + Vector2(-24, -4);
    const Color c = frame.GetPixel(static_cast<int>(p.x), static_cast<int>(p.y));
    return c.r > 0.85f && c.g < 0.6f && c.b > 0.45f && c.b < 0.75f;
  }
  static bool CoralAt(const Texture& frame, Vector2 p) {
    const Color c = frame.GetPixel(static_cast<int>(p.x), static_cast<int>(p.y));
    return c.r > 0.9f && c.g > 0.45f && c.g < 0.7f && c.b < 0.6f;
  }
};

TEST_F(StripScreenshot, AToolPageWithAToolOn) {
  StartStrip();
  world.Tap(CenterOf(tools[4]));
  world.StepSeconds(0.6);  // the comb up high
  auto frame = Save("strip-tools.png");
  ASSERT_TRUE(frame);
  EXPECT_TRUE(CoralAt(*frame, CenterOf(strip.snap->fullPoints[0].get()))) << "the first page's dot filled";
  EXPECT_FALSE(CoralAt(*frame, CenterOf(strip.snap->fullPoints[1].get())));
  EXPECT_GT(CenterOf(tools[4]->transform()->Find("item")).y, CenterOf(tools[4]).y + 100) << "the icon up";
}

TEST_F(StripScreenshot, TheLockedPageOnTheHomeScreenShowsItsMarks) {
  StartStrip(Options{.buildIndex = kHome, .startIndex = 3});
  world.Step(2);
  auto frame = Save("strip-locked-home.png");
  ASSERT_TRUE(frame);
  EXPECT_TRUE(RoseAt(*frame, items[6]->premiumItem.get()));
  EXPECT_TRUE(RoseAt(*frame, items[9]->premiumItem.get()));
  EXPECT_FALSE(RoseAt(*frame, items[11]->premiumItem.get())) << "a lock of no kind shows no mark";

  StartStrip(Options{.buildIndex = kSalon, .startIndex = 3});
  world.Step(2);
  frame = Save("strip-locked-salon.png");
  ASSERT_TRUE(frame);
  EXPECT_FALSE(RoseAt(*frame, items[6]->premiumItem.get())) << "no marks in the salon";
  EXPECT_FALSE(RoseAt(*frame, items[9]->premiumItem.get()));
}

TEST_F(StripScreenshot, TheCategoriesWindow) {
  StartStrip();
  WindowManager::instance->OpenWindow("Categories");
  world.Step(3);
  ASSERT_TRUE(Save("categories.png"));
}

}  // namespace
