/*
 * Drives a paged slider with simulated touches and checks its page, position, dots and change
 * events. Build starts a scene with a canvas, a slider and coloured pages; the tests then drag, or
 * press, move and release by hand, and step the world. The current page and the dots change as
 * soon as a swipe is decided, while the position catches up during a short snap. Position is
 * measured in pages, so page 1 has its content at -1080 units.
 */
#include <gmock/gmock.h>

#include "engine/core/Objects.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UI.h"
#include "platform/StandInArt.h"
#include "platform/ui/PagedSlider.h"

using platform::PagedSlider;

namespace {

class PagedSliderTest : public ::testing::Test {
 protected:
  void SetUp() override { UseStandInArt(world); }
  // A full-screen slider (1080 units wide at scale 1) with `count` coloured pages.
  void Build(int count, bool startInactive = false) {
    world.StartWithScene("Main", [&] {
      engine::GameObject* canvas = engine::ui::CreateUIObject("Canvas");
      canvas->AddComponent<engine::Canvas>();
      slider = PagedSlider::Create("Slider", canvas->transform());
      // Switching off comes before the slides are added, so that the slider receives them while
      // inactive.
      if (startInactive) slider->gameObject()->SetActive(false);
      for (int i = 0; i < count; ++i) slider->AddSlide(MakePage(i));
    });
  }
  static engine::GameObject* MakePage(int i) {
    engine::GameObject* page = engine::ui::CreateUIObject("Page" + std::to_string(i));
    page->AddComponent<engine::Image>()->color = engine::Color(0.2f * static_cast<float>(i + 1), 0.5f, 0.7f, 1);
    return page;
  }
  // Which dots are on, in order.
  std::vector<bool> DotsOn() const {
    std::vector<bool> on;
    // A dot counts as on when its image shows the slider's dotOn sprite, so the result follows
    // what is drawn and not the page number.
    engine::Transform* row = slider->dots.get();
    for (int i = 0; i < row->childCount(); ++i)
      on.push_back(row->GetChild(i)->gameObject()->GetComponent<engine::Image>()->sprite == slider->dotOn);
    return on;
  }
  std::vector<int> changes;
  engine::TestWorld world;
  PagedSlider* slider = nullptr;
};

TEST_F(PagedSliderTest, SwipesTurnOnePageWithASnapAndTheDotsFollow) {
  struct Case {
    const char* name;
    float fromX, toX;
    int frames;
    int startPage;
    int page;
  };
  // Distance or speed can turn a page: 500 units in 10 frames does, 80 units in 10 frames does
  // not, and 150 units in 2 frames does. The direction comes from where the finger ends, so a
  // flick back to its start stays. However long the swipe, the page moves by at most one and stays
  // between 0 and 2.
  const Case cases[] = {
      {"a long left swipe turns to the next page", 800, 300, 10, 0, 1},
      {"a long right swipe turns back", 300, 800, 10, 1, 0},
      {"a short slow drag snaps back", 600, 520, 10, 0, 0},
      {"a short fast flick turns the page", 600, 450, 2, 0, 1},
      {"a fast flick that ends back where it began stays", 600, 600, 2, 1, 1},
      {"a swipe past the last page stays on it", 800, 100, 10, 2, 2},
      {"a swipe before the first page stays on it", 100, 800, 10, 0, 0},
      {"a swipe across two page widths still turns one page", 1000, 50, 30, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Build(3);
    slider->GoToPage(c.startPage, false);
    slider->onPageChanged.AddListener([this](int page) { changes.push_back(page); });
    // The list belongs to the fixture and outlives the rebuilt slider, so the events of the
    // previous case are dropped here.
    changes.clear();
    world.Drag({c.fromX, 960}, {c.toX, 960}, c.frames);
    EXPECT_EQ(slider->CurrentPage(), c.page);
    std::vector<bool> dots(3, false);
    dots[static_cast<size_t>(c.page)] = true;
    EXPECT_EQ(DotsOn(), dots);
    // The listener was added after the jump to the start page, so one event is expected for a
    // turned page and none when the page stays.
    EXPECT_EQ(changes, c.page == c.startPage ? std::vector<int>{} : std::vector<int>{c.page});
    // The checks above hold right after the release; the position is compared once the snap has
    // had time to finish.
    world.StepSeconds(0.4);
    EXPECT_FALSE(slider->isSnapping());
    EXPECT_FLOAT_EQ(slider->position(), static_cast<float>(c.page));
    EXPECT_FLOAT_EQ(slider->content->anchoredPosition().x, -1080.f * static_cast<float>(c.page));
  }
}

TEST_F(PagedSliderTest, ContentFollowsTheFingerThenSnapsOverAShortTime) {
  Build(3);
  world.Press({800, 960});
  world.Step();
  // The finger goes 780, 730 and so on down to 530, which is 270 units left of the press and a
  // quarter of a page.
  for (float x = 780; x >= 530; x -= 50) {
    world.Move({x, 960});
    world.Step();
  }
  EXPECT_TRUE(slider->isDragging());
  EXPECT_NEAR(slider->position(), 270.f / 1080.f, 0.01f);
  world.Release({530, 960});
  // One step after the release the page is already 1, but the position is still between the
  // quarter page and the target.
  world.Step();
  EXPECT_EQ(slider->CurrentPage(), 1);
  EXPECT_TRUE(slider->isSnapping());
  EXPECT_GT(slider->position(), 0.25f);
  EXPECT_LT(slider->position(), 1.f);
  world.StepSeconds(slider->snapSeconds + 0.05);
  EXPECT_FLOAT_EQ(slider->position(), 1.f);
}

TEST_F(PagedSliderTest, SlidesAddedWhileOffAreSizedAndShownWhenSwitchedOn) {
  Build(0, /*startInactive=*/true);
  slider->AddSlide(MakePage(0));
  slider->AddSlide(MakePage(1));
  world.Step();
  // Pages are taken in and get their dots even while the slider is off; their size is checked
  // after it is switched on.
  ASSERT_EQ(slider->PageCount(), 2);
  EXPECT_EQ(slider->Page(1)->transform()->parent(), slider->content.get());
  EXPECT_EQ(DotsOn(), (std::vector<bool>{true, false}));

  slider->gameObject()->SetActive(true);
  world.Step();
  auto* sliderRect = static_cast<engine::RectTransform*>(slider->gameObject()->transform());
  for (int i = 0; i < 2; ++i) {
    auto* page = static_cast<engine::RectTransform*>(slider->Page(i)->transform());
    EXPECT_EQ(page->rect().size(), sliderRect->rect().size());
    // The left edges are expected at 0 and 1080, one slider width apart.
    EXPECT_FLOAT_EQ(page->GetWorldCorners()[0].x, 1080.f * static_cast<float>(i)) << "pages sit side by side";
  }
  world.Drag({800, 960}, {300, 960});
  EXPECT_EQ(slider->CurrentPage(), 1);
  EXPECT_EQ(DotsOn(), (std::vector<bool>{false, true}));
}

TEST_F(PagedSliderTest, SwitchingOffStopsTheSnapAndKeepsThePage) {
  Build(3);
  world.Drag({800, 960}, {300, 960});
  // The drag returns with the snap still running, which the rest of this part depends on.
  ASSERT_TRUE(slider->isSnapping());
  slider->gameObject()->SetActive(false);
  EXPECT_FALSE(slider->isSnapping());
  // Switching off puts the slider straight on the target page instead of leaving it between two
  // pages.
  EXPECT_FLOAT_EQ(slider->position(), 1.f);
  world.StepSeconds(0.5);
  slider->gameObject()->SetActive(true);
  world.Step();
  EXPECT_EQ(slider->CurrentPage(), 1);
  EXPECT_FLOAT_EQ(slider->position(), 1.f);

  // A drag under way when the slider goes off is dropped, not finished later.
  world.Press({800, 960});
  world.Step();
  world.Move({700, 960});
  world.Step();
  // The moves go on until the slider reports a drag, since a press alone would not test the
  // dropped drag.
  world.Move({600, 960});
  world.Step();
  ASSERT_TRUE(slider->isDragging());
  slider->gameObject()->SetActive(false);
  // The finger ends 700 units left of the press, and page 2 exists, so a drag that was still alive
  // would turn the page.
  world.Release({100, 960});
  world.Step();
  slider->gameObject()->SetActive(true);
  world.Step();
  EXPECT_EQ(slider->CurrentPage(), 1);
  EXPECT_FLOAT_EQ(slider->position(), 1.f);
}

TEST_F(PagedSliderTest, GoToPageClampsAndDestroyedPagesLeave) {
  Build(3);
  slider->onPageChanged.AddListener([this](int page) { changes.push_back(page); });
  // Three pages end at index 2, so 7 is brought down to 2 and raises one event with that number.
  slider->GoToPage(7, false);
  EXPECT_EQ(slider->CurrentPage(), 2);
  slider->GoToPage(2, false);
  EXPECT_EQ(changes, std::vector<int>{2}) << "no change, no event";
  slider->AddSlide(nullptr);
  EXPECT_TRUE(world.Logs().Contains("PagedSlider.AddSlide: no page"));
  // Page 1 is destroyed while page 2 is showing. The count falls from 3 to 2, the last index
  // becomes 1, and the current page, the dots and the content offset must follow.
  engine::Destroy(slider->Page(1));
  world.Step(2);
  EXPECT_EQ(slider->PageCount(), 2);
  EXPECT_EQ(slider->CurrentPage(), 1);
  EXPECT_EQ(DotsOn(), (std::vector<bool>{false, true}));
  EXPECT_FLOAT_EQ(slider->content->anchoredPosition().x, -1080.f);
}

}  // namespace
