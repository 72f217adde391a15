// Best fit of UI texts: the size chosen for a rectangle, and what is drawn with it.
#include <gtest/gtest.h>

#include "engine/testing/TestWorld.h"
#include "engine/ui/ScreenCapture.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestScene.h"

namespace engine {
namespace {
using uitest::MakeCanvas;
using uitest::Rt;

Text* MakeText(Transform* parent, const std::string& content, Vector2 size, int fontSize, int minSize) {
  GameObject* go = ui::CreateUIObject("Label", parent);
  Rt(go->transform())->SetSizeDelta(size);
  auto* text = go->AddComponent<Text>();
  text->text = content;
  text->fontSize = fontSize;
  text->alignment = TextAnchor::MiddleCenter;
  text->resizeTextForBestFit = true;
  text->resizeTextMinSize = minSize;
  return text;
}

// The size best fit chooses is the largest that fits: one more does not, and a text that fits
// at its own size keeps it. A text that fits at no size down to the minimum takes the minimum
// and says it does not fit. Words are never broken to make a text fit.
TEST(TextTest, BestFitTakesTheLargestSizeThatFitsDownToTheMinimum) {
  struct Case {
    const char* what;
    const char* text;
    Vector2 size;
    int fontSize, minSize;
    enum { Keeps, Shrinks, DoesNotFit } outcome;
  };
  const Case cases[] = {
      {"fits as it is", "Play", {400, 120}, 60, 20, Case::Keeps},
      {"one long word shrinks rather than break", "Einstellungen", {260, 120}, 60, 20, Case::Shrinks},
      {"words wrap, then shrink to fit the height", "Such dir eine Freundin aus!", {500, 120}, 70, 20, Case::Shrinks},
      {"Chinese breaks between characters before it shrinks",
       "这款游戏专为小朋友设计",
       {220, 200},
       40,
       20,
       Case::Keeps},
      {"too long for the minimum", "Dieses Spiel ist für kleine Kinder gemacht", {200, 40}, 60, 30, Case::DoesNotFit},
      {"too tall for the minimum", "Play", {300, 20}, 60, 30, Case::DoesNotFit},
  };
  TestWorld world;
  std::vector<Text*> texts;
  world.StartWithScene("Main", [&] {
    Canvas* canvas = MakeCanvas("Canvas");
    for (const Case& c : cases) texts.push_back(MakeText(canvas->transform(), c.text, c.size, c.fontSize, c.minSize));
  });
  for (size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(c.what);
    Text* text = texts[i];
    const int used = text->fontSizeUsedForBestFit();
    switch (c.outcome) {
      case Case::Keeps:
        EXPECT_EQ(used, c.fontSize);
        EXPECT_TRUE(text->FitsRect());
        break;
      case Case::Shrinks: {
        EXPECT_LT(used, c.fontSize);
        EXPECT_GT(used, c.minSize);
        EXPECT_TRUE(text->FitsRect());
        // Drawn without best fit at that size it fits, at one more it does not.
        text->resizeTextForBestFit = false;
        text->fontSize = used;
        EXPECT_TRUE(text->FitsRect());
        text->fontSize = used + 1;
        EXPECT_FALSE(text->FitsRect());
        break;
      }
      case Case::DoesNotFit:
        EXPECT_EQ(used, c.minSize);
        EXPECT_FALSE(text->FitsRect());
        break;
    }
  }
}

// What is drawn is the text at the chosen size, inside the rectangle, where TextBounds says the
// lines are; the choice follows the rectangle when it changes.
TEST(TextTest, ABestFitTextIsDrawnAtItsChosenSizeInsideItsRectangle) {
  TestWorld world;
  Text* text = nullptr;
  Text* twin = nullptr;  // the same text at a fixed size, 400 units higher
  world.StartWithScene("Main", [&] {
    Canvas* canvas = MakeCanvas("Canvas");
    text = MakeText(canvas->transform(), "Tippe auf die richtige Antwort", {400, 130}, 90, 20);
    twin = MakeText(canvas->transform(), text->text, {400, 130}, 90, 20);
    Rt(twin)->SetAnchoredPosition({0, 400});
  });
  const int shrunk = text->fontSizeUsedForBestFit();
  EXPECT_LT(shrunk, 90);
  twin->resizeTextForBestFit = false;
  twin->fontSize = shrunk;
  // The rect spans x 340..740, y 895..1025 on the 1080 x 1920 screen.
  const Rect bounds = text->TextBounds();
  EXPECT_GE(bounds.xMin(), -200);
  EXPECT_LE(bounds.xMax(), 200);
  EXPECT_GE(bounds.yMin(), -65);
  EXPECT_LE(bounds.yMax(), 65);
  EXPECT_GT(bounds.width, 200);
  auto frame = ScreenCapture::CaptureScreenshotAsTexture();
  int inside = 0, outside = 0, beyondBounds = 0;
  for (int y = 850; y < 1070; ++y)
    for (int x = 300; x < 780; ++x) {
      if (frame->GetPixel(x, y).r < 0.5f) continue;
      const bool inRect = x >= 340 && x < 740 && y >= 895 && y < 1025;
      (inRect ? inside : outside)++;
      const Vector2 local(static_cast<float>(x) + 0.5f - 540, static_cast<float>(y) + 0.5f - 960);
      if (local.x < bounds.xMin() - 1 || local.x > bounds.xMax() + 1 || local.y < bounds.yMin() - 1 ||
          local.y > bounds.yMax() + 1)
        ++beyondBounds;
    }
  EXPECT_GT(inside, 500);
  EXPECT_EQ(outside, 0);
  EXPECT_EQ(beyondBounds, 0);
  int differ = 0;
  for (int y = 895; y < 1025; ++y)
    for (int x = 340; x < 740; ++x) differ += !frame->GetPixel(x, y).Approximately(frame->GetPixel(x, y + 400), 0.01f);
  EXPECT_EQ(differ, 0) << "drawn at the size it chose";

  Rt(text)->SetSizeDelta({1000, 300});
  EXPECT_EQ(text->fontSizeUsedForBestFit(), 90);
}

}  // namespace
}  // namespace engine
