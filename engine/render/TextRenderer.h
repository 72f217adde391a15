#pragma once
// Text to textures: SDL2_ttf rasterizes, a chain of fonts stands in for the font fallback it
// lacks (each line is split into runs by the first font that has the glyph), fribidi puts
// Hebrew lines into visual order, and lines break to a width: between words, and between the
// characters of Chinese and Japanese, measured as the line is shown. Rendered texts are cached (LRU).
#include <list>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/render/Font.h"
#include "engine/render/Texture.h"

namespace engine {

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

enum class FontStyle { Normal, Bold };

struct TextSettings {
  int pixelSize = 32;
  // The texture holds the glyphs in this colour with coverage as alpha; pass white to tint
  // later through vertex colours.
  Color color = Color::White();
  float maxWidth = 0;  // 0: no wrapping; otherwise the texture is this wide and lines wrap
  TextAnchor alignment = TextAnchor::UpperLeft;
  float lineSpacing = 1;  // multiple of the line height
  FontStyle style = FontStyle::Normal;
  float boxHeight = 0;  // 0: as tall as the text; otherwise this tall, text placed by alignment
};

// What a text laid out with some settings takes.
struct TextExtent {
  Vector2 size;      // the texture RenderText makes
  Vector2 textSize;  // the lines themselves: the widest line by the height of all lines
  int lines = 0;
  // A word wider than the line had to be broken between its letters.
  bool wordsBroken = false;
};

struct TextRun {
  std::u32string text;
  const Font* font = nullptr;
};

class TextRenderer {
 public:
  static constexpr const char* kDejaVuSans = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  static constexpr const char* kDejaVuSansBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
  static constexpr const char* kWqyMicroHei = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

  // Latin and Hebrew from DejaVu, Chinese, Japanese and Korean from WenQuanYi Micro Hei.
  TextRenderer();
  // Font files in fallback order. Missing files are skipped with a warning; an empty chain
  // falls back to whatever font exists.
  TextRenderer(std::vector<std::string> regularChain, std::vector<std::string> boldChain);
  ~TextRenderer();
  TextRenderer(const TextRenderer&) = delete;
  TextRenderer& operator=(const TextRenderer&) = delete;

  // The process-wide renderer (reset between tests).
  static TextRenderer& Shared();

  std::shared_ptr<Texture> RenderText(std::string_view utf8, int pixelSize, const Color& color, float maxWidth = 0,
                                      TextAnchor alignment = TextAnchor::UpperLeft, float lineSpacing = 1);
  // Never null: a 1x1 transparent texture when there is nothing to draw or no font at all.
  std::shared_ptr<Texture> RenderText(std::string_view utf8, const TextSettings& settings);
  // The size of the texture RenderText makes for the same arguments.
  Vector2 MeasureText(std::string_view utf8, const TextSettings& settings);
  TextExtent Extent(std::string_view utf8, const TextSettings& settings);

  // Logical lines after splitting at line breaks and wrapping to settings.maxWidth. A line may
  // break after spaces (not before closing punctuation such as "!"), and between characters of
  // scripts written without spaces, except before closing marks (。」！ small kana) or after
  // opening ones (「（); a word wider than the line breaks between its letters. Lines are
  // measured in display order, right-to-left paragraphs reordered first.
  std::vector<std::u32string> WrapLines(std::string_view utf8, const TextSettings& settings);
  // The same lines as they are drawn, each in display order (left to right on the screen).
  std::vector<std::u32string> ShownLines(std::string_view utf8, const TextSettings& settings);
  // Runs of one line, each with the font that draws it. Pointers stay valid until the next
  // RenderText, MeasureText or ClearCache call.
  std::vector<TextRun> SplitRuns(std::u32string_view line, int pixelSize, FontStyle style = FontStyle::Normal);

  // The cache keeps at most this many texts, and drops its oldest while their pixels come to more
  // than its byte budget (the newest always stays). Texts drawn as they scale in and out come at
  // ever-new sizes: counted alone, the cache would fill with hundreds of large ones.
  static constexpr std::size_t kDefaultCacheBytes = 8u << 20;
  void SetCacheCapacity(std::size_t texts);
  void SetCacheBytes(std::size_t bytes);
  std::size_t cachedTexts() const { return lru.size(); }
  std::size_t cachedBytes() const { return cacheBytes; }
  void ClearCache();

 private:
  struct Layout;
  struct Line;
  using Chain = std::vector<std::string>;

  const Chain& ChainFor(FontStyle style) const { return style == FontStyle::Bold ? bold : regular; }
  std::vector<const Font*> FontsFor(FontStyle style, int pixelSize);
  const Font* FontAt(const std::string& path, int pixelSize);
  int LineWidth(std::u32string_view line, int pixelSize, FontStyle style);
  int ShownWidth(std::u32string_view logicalLine, bool rightToLeft, int pixelSize, FontStyle style);
  std::vector<Line> Wrap(std::string_view utf8, const TextSettings& settings, bool* wordsBroken);
  Layout MakeLayout(std::string_view utf8, const TextSettings& settings);
  // The layout's pixels, RGBA8 rows top first, into `px` (width x height of the layout).
  void Draw(const Layout& layout, const TextSettings& settings, std::uint8_t* px);
  std::shared_ptr<const void> alive = std::make_shared<int>(0);  // texts' redraws check it
  void TrimFontCache();

  Chain regular, bold;
  std::map<std::pair<std::string, int>, std::unique_ptr<Font>> fonts;  // null entries: failed to open
  std::set<std::string> warnedPaths;

  void Evict();

  std::size_t capacity = 256;
  std::size_t byteBudget = kDefaultCacheBytes;
  std::size_t cacheBytes = 0;
  std::list<std::pair<std::string, std::shared_ptr<Texture>>> lru;  // most recent first
  std::unordered_map<std::string, decltype(lru)::iterator> byKey;
};

}  // namespace engine
