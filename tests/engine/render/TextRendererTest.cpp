#include "engine/render/TextRenderer.h"

#include <gtest/gtest.h>

#include <SDL_ttf.h>

#include "engine/core/Log.h"
#include "engine/render/BidiText.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Utf8.h"

namespace engine {
namespace {

int CoveredPixels(const Texture& t, int x0 = 0, int x1 = -1) {
  if (x1 < 0) x1 = t.width();
  int n = 0;
  for (int y = 0; y < t.height(); ++y)
    for (int x = x0; x < x1; ++x) n += t.GetPixel32(x, y).a > 0;
  return n;
}

// Every script the game shows is drawn by a font that has its glyphs: no missing-glyph boxes.
TEST(TextRendererTest, EveryScriptIsDrawnByAFontThatHasItsGlyphs) {
  TextRenderer text;
  const char* samples[] = {"你好", "こんにちは", "안녕하세요", "שלום Salon 123", "Salon 你好 123"};
  for (const char* sample : samples) {
    SCOPED_TRACE(sample);
    const std::u32string visual = BidiText::ToVisual(Utf8::Decode(sample));
    const auto runs = text.SplitRuns(visual, 40);
    ASSERT_FALSE(runs.empty());
    std::u32string joined;
    for (const TextRun& run : runs) {
      ASSERT_NE(run.font, nullptr);
      for (char32_t cp : run.text)
        EXPECT_NE(TTF_GlyphIsProvided32(run.font->Native(), static_cast<Uint32>(cp)), 0)
            << "U+" << std::hex << static_cast<unsigned>(cp) << " not in " << run.font->path();
      joined += run.text;
    }
    EXPECT_EQ(joined, visual);

    auto tex = text.RenderText(sample, 40, Color::White());
    ASSERT_NE(tex, nullptr);
    EXPECT_GT(tex->width(), 40);
    EXPECT_GE(tex->height(), 40);
    EXPECT_GT(CoveredPixels(*tex), 50);
  }
  // Latin and Hebrew come from DejaVu, the ideographs from the CJK font.
  const auto mixed = text.SplitRuns(U"Salon 你好", 40);
  ASSERT_EQ(mixed.size(), 2u);
  EXPECT_EQ(mixed[0].font->path(), TextRenderer::kDejaVuSans);
  EXPECT_EQ(mixed[1].font->path(), TextRenderer::kWqyMicroHei);
}

TEST(TextRendererTest, WrapsWordsToTheWidthAndBreaksScriptsWithoutSpaces) {
  TextRenderer text;
  TextSettings unwrapped;
  unwrapped.pixelSize = 32;
  auto width = [&](const char* t) { return text.MeasureText(t, unwrapped).x; };
  TextSettings s = unwrapped;
  s.maxWidth = width("make over") + 4;
  EXPECT_EQ(text.WrapLines("make over the salon", s), (std::vector<std::u32string>{U"make over", U"the salon"}));
  EXPECT_EQ(text.WrapLines("make\nover", s), (std::vector<std::u32string>{U"make", U"over"}));

  s.maxWidth = width("你好你") + 2;
  EXPECT_EQ(text.WrapLines("你好你好你好", s), (std::vector<std::u32string>{U"你好你", U"好你好"}));

  // A word longer than the line breaks between letters rather than overflowing.
  s.maxWidth = width("abc") + 1;
  const auto lines = text.WrapLines("abcdefgh", s);
  ASSERT_GE(lines.size(), 3u);
  for (const auto& line : lines) EXPECT_LE(width(Utf8::Encode(line).c_str()), s.maxWidth);

  s.maxWidth = 0;
  EXPECT_EQ(text.WrapLines("make over the salon", s).size(), 1u);
  auto tall = text.RenderText("one\ntwo", 32, Color::White());
  auto flat = text.RenderText("one", 32, Color::White());
  EXPECT_GT(tall->height(), flat->height() + 20);
}

// Where a line may break, in each kind of script the game shows: the width of each case is
// just enough for the first line of the wrong break, so only the rule keeps it from happening.
TEST(TextRendererTest, LinesBreakWhereEachLanguageAllows) {
  TextRenderer text;
  TextSettings s;
  s.pixelSize = 32;
  auto width = [&](const std::u32string& t) {
    TextSettings one = s;
    one.maxWidth = 0;
    return text.MeasureText(Utf8::Encode(t), one).x;
  };
  struct Case {
    const char* what;
    std::u32string text;
    std::u32string wrongFirstLine;  // the width fits this line and no more
    std::vector<std::u32string> lines;
  };
  const Case cases[] = {
      {"between words", U"make over the salon", U"make over", {U"make over", U"the salon"}},
      {"no line begins with a closing mark after a space",
       U"Choisis ton amie !",
       U"Choisis ton amie",
       {U"Choisis ton", U"amie !"}},
      {"between Chinese characters", U"你好你好你好", U"你好你", {U"你好你", U"好你好"}},
      {"no Japanese line begins with 。", U"えらんでね。", U"えらんでね", {U"えらんで", U"ね。"}},
      {"no Japanese line begins with a small kana", U"あそぼうちょっと", U"あそぼうち", {U"あそぼう", U"ちょっと"}},
      {"no line ends with an opening bracket", U"あいう「えお」", U"あいう「", {U"あいう", U"「えお」"}},
      {"Japanese written with spaces between its phrases breaks at the spaces",
       U"ほしを 5つ ちょうだいね",
       U"ほしを 5つ ちょう",
       {U"ほしを 5つ", U"ちょうだいね"}},
      {"Korean between words", U"친구를 골라요", U"친구를 골", {U"친구를", U"골라요"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    s.maxWidth = width(c.wrongFirstLine) + 1;
    std::vector<std::u32string> lines;
    for (auto& line : text.WrapLines(Utf8::Encode(c.text), s)) lines.push_back(line);
    EXPECT_EQ(lines, c.lines);
    EXPECT_FALSE(text.Extent(Utf8::Encode(c.text), s).wordsBroken);
  }
}

// A Hebrew paragraph reads right to left on every line, also on a line that begins with a
// Latin word; its lines are measured as they are shown.
TEST(TextRendererTest, WrappedHebrewKeepsItsParagraphDirectionOnEveryLine) {
  TextRenderer text;
  TextSettings s;
  s.pixelSize = 32;
  s.maxWidth = text.MeasureText("Wi-Fi או", s).x + 2;
  EXPECT_EQ(text.ShownLines("הפעילו Wi-Fi או נתונים", s),
            (std::vector<std::u32string>{U"וליעפה", U"וא Wi-Fi", U"םינותנ"}));
  s.maxWidth = 0;
  EXPECT_EQ(text.ShownLines("Hello שלום", s), (std::vector<std::u32string>{U"Hello םולש"}));
}

// What a laid-out text takes: its lines' box inside the texture, and whether a word had to be
// broken between its letters to stay within the width.
TEST(TextRendererTest, ExtentTellsTheLinesBoxAndWhetherAWordWasBroken) {
  TextRenderer text;
  TextSettings s;
  s.pixelSize = 32;
  const Vector2 oneLine = text.MeasureText("Salon", s);
  s.maxWidth = 400;
  s.boxHeight = 300;
  TextExtent e = text.Extent("Salon\nSalon", s);
  EXPECT_EQ(e.size, Vector2(400, 300));
  EXPECT_EQ(e.textSize.x, oneLine.x);
  EXPECT_GT(e.textSize.y, oneLine.y * 1.5f);
  EXPECT_LT(e.textSize.y, 300);
  EXPECT_EQ(e.lines, 2);
  EXPECT_FALSE(e.wordsBroken);
  s.maxWidth = oneLine.x * 0.6f;
  e = text.Extent("Salon", s);
  EXPECT_TRUE(e.wordsBroken);
  EXPECT_EQ(e.lines, 2);
}

TEST(TextRendererTest, AlignmentPlacesLinesInTheBox) {
  TextRenderer text;
  struct Case {
    TextAnchor anchor;
    int column;  // which third of a 300-pixel-wide box holds the glyphs
  };
  for (Case c : {Case{TextAnchor::UpperLeft, 0}, Case{TextAnchor::MiddleCenter, 1}, Case{TextAnchor::LowerRight, 2}}) {
    SCOPED_TRACE(static_cast<int>(c.anchor));
    auto tex = text.RenderText("Hi", 32, Color::White(), 300, c.anchor);
    ASSERT_EQ(tex->width(), 300);
    for (int third = 0; third < 3; ++third) {
      const int covered = CoveredPixels(*tex, third * 100, third * 100 + 100);
      if (third == c.column)
        EXPECT_GT(covered, 20);
      else
        EXPECT_EQ(covered, 0);
    }
  }
}

TEST(TextRendererTest, GlyphsTakeTheColourAndCoverageIsAlpha) {
  TextRenderer text;
  auto tex = text.RenderText("H", 48, Color(1, 0, 0, 0.5f));
  bool sawGlyph = false;
  for (int y = 0; y < tex->height(); ++y)
    for (int x = 0; x < tex->width(); ++x) {
      const Color32 p = tex->GetPixel32(x, y);
      EXPECT_LE(p.a, 128);
      if (p.a > 0) {
        sawGlyph = true;
        EXPECT_EQ(p.r, 255);
        EXPECT_EQ(p.g, 0);
      }
    }
  EXPECT_TRUE(sawGlyph);
}

TEST(TextRendererTest, RenderedTextsAreCachedWithABound) {
  TextRenderer text;
  text.SetCacheCapacity(2);
  auto a = text.RenderText("alpha", 30, Color::White());
  EXPECT_EQ(text.RenderText("alpha", 30, Color::White()), a);
  EXPECT_NE(text.RenderText("alpha", 31, Color::White()), a);  // another size is another text
  text.RenderText("beta", 30, Color::White());                 // pushes "alpha" at 30 out
  EXPECT_EQ(text.cachedTexts(), 2u);
  EXPECT_NE(text.RenderText("alpha", 30, Color::White()), a);
}

// A text scaling in is drawn at a new size every frame, and a window's title at its size costs
// hundreds of kB: the cache holds the newest within its byte budget, however few they are.
TEST(TextRendererTest, TheCacheDropsItsOldestTextsBeyondItsByteBudget) {
  TextRenderer text;
  auto first = text.RenderText("Makeover", 120, Color::White());
  ASSERT_NE(first, nullptr);
  const std::size_t one = std::size_t(first->width()) * std::size_t(first->height()) * 4;
  text.SetCacheBytes(one * 5 / 2);
  std::vector<std::shared_ptr<Texture>> kept;
  for (const char* word : {"Salon", "Photo", "Album", "Shower"})
    kept.push_back(text.RenderText(word, 120, Color::White()));
  EXPECT_LE(text.cachedBytes(), one * 5 / 2);
  EXPECT_LT(text.cachedTexts(), 5u);
  EXPECT_EQ(text.RenderText("Shower", 120, Color::White()), kept.back()) << "the newest stays";
  EXPECT_NE(text.RenderText("Makeover", 120, Color::White()), first) << "the oldest went";
  // A budget smaller than one text still keeps the newest.
  text.SetCacheBytes(1);
  EXPECT_EQ(text.cachedTexts(), 1u);
  auto alone = text.RenderText("Comb", 120, Color::White());
  EXPECT_EQ(text.RenderText("Comb", 120, Color::White()), alone);
}

// A text on the renderer keeps no pixels of its own; read, it draws them again as they were. A
// text read after its renderer is gone is transparent, with a warning.
TEST(TextRendererTest, ADrawnTextLetsGoOfItsPixelsAndDrawsThemAgainWhenRead) {
  auto device = RenderDevice::CreateHeadless(16, 16);
  ASSERT_NE(device, nullptr);
  std::shared_ptr<Texture> late;
  {
    TextRenderer text;
    auto word = text.RenderText("Salon שלום", 30, Color(1, 0.5f, 0, 1));
    const std::vector<Color32> before = word->GetPixels32();
    ASSERT_GT(CoveredPixels(*word), 0);
    auto fresh = text.RenderText("Comb", 30, Color::White());
    ASSERT_NE(device->NativeTexture(*fresh), nullptr);
    EXPECT_FALSE(fresh->HoldsPixels()) << "a text only drawn holds no second copy";
    auto again = text.RenderText("Salon שלום", 30, Color(1, 0.5f, 0, 1));
    ASSERT_EQ(again, word);
    EXPECT_EQ(word->GetPixels32(), before) << "read before drawing: kept";
    EXPECT_TRUE(word->HoldsPixels());

    TextRenderer other;
    EXPECT_EQ(fresh->GetPixels32(), other.RenderText("Comb", 30, Color::White())->GetPixels32())
        << "drawn again as first drawn";
    late = text.RenderText("Photo", 30, Color::White());
    device->NativeTexture(*late);
    ASSERT_FALSE(late->HoldsPixels());
  }
  LogCapture logs;
  EXPECT_EQ(CoveredPixels(*late), 0);
  EXPECT_TRUE(logs.Contains(LogLevel::Warning, "could not be drawn again")) << logs.Dump();
}

TEST(TextRendererTest, MissingFontsWarnAndFallBackToAFontThatExists) {
  LogCapture logs;
  TextRenderer text({"/nonexistent/Font.ttf"}, {"/nonexistent/Bold.ttf"});
  EXPECT_TRUE(logs.Contains(LogLevel::Warning, "/nonexistent/Font.ttf"));
  EXPECT_TRUE(logs.Contains(LogLevel::Warning, "/nonexistent/Bold.ttf"));
  auto tex = text.RenderText("Salon", 32, Color::White());
  ASSERT_NE(tex, nullptr);
  EXPECT_GT(CoveredPixels(*tex), 50);
}

}  // namespace
}  // namespace engine
