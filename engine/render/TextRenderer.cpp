#include "engine/render/TextRenderer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/render/BidiText.h"
#include "engine/render/Utf8.h"

namespace engine {
namespace {
constexpr std::size_t kMaxFonts = 48;

bool FileExists(const std::string& path) {
  std::error_code ec;
  return std::filesystem::is_regular_file(path, ec);
}

// Characters that may stay in the current run's font (spaces, combining marks, joiners), so
// that a line does not split at every space between words of another script.
bool JoinsCurrentRun(char32_t c) {
  return c == U' ' || c == U'\u00A0' || c == U'\t' || (c >= 0x0300 && c <= 0x036F) || (c >= 0x0591 && c <= 0x05C7) ||
         (c >= 0x200B && c <= 0x200F) || (c >= 0xFE00 && c <= 0xFE0F);
}

// Scripts written without spaces between words: a line may break before or after any of them.
bool BreaksAnywhere(char32_t c) {
  return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF) ||
         (c >= 0x20000 && c <= 0x2FFFF);
}

bool IsSpace(char32_t c) { return c == U' ' || c == U'\t' || c == U'\u3000'; }

// Marks that never begin a line: closing punctuation, and in Japanese the small kana and the
// long-vowel mark, which belong to the character before them.
bool NoBreakBefore(char32_t c) {
  static constexpr std::u32string_view kMarks =
      U")]}»›!?,.:;%…‼⁇⁈⁉、。，．！？：；」』）】〕〉》〙〗〟ー々ゝゞヽヾ・～"
      U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶㇰㇱㇲㇳㇴㇵㇶㇷㇸㇹㇺㇻㇼㇽㇾㇿ"
      U"）］｝｣､。・ｰ";
  return kMarks.find(c) != std::u32string_view::npos;
}

// Marks that never end a line: opening brackets and quotes.
bool NoBreakAfter(char32_t c) {
  static constexpr std::u32string_view kMarks = U"([{«‹「『（【〔〈《〘〖〝（［｛｢";
  return kMarks.find(c) != std::u32string_view::npos;
}

// Whether a line may break between text[i] and text[i + 1].
bool BreakAfter(std::u32string_view text, std::size_t i) {
  if (i + 1 >= text.size()) return true;
  const char32_t c = text[i], next = text[i + 1];
  if (IsSpace(next)) return false;  // spaces stay at the end of the line they follow
  if (NoBreakBefore(next)) return false;
  if (IsSpace(c)) return true;
  if (NoBreakAfter(c)) return false;
  return BreaksAnywhere(c) || BreaksAnywhere(next);
}

std::u32string_view TrimRight(std::u32string_view s) {
  while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
  return s;
}

// Whatever font the machine has, for chains whose files are all missing.
std::vector<std::string> AnyFonts() {
  std::vector<std::string> found;
  for (const char* p : {TextRenderer::kDejaVuSans, TextRenderer::kDejaVuSansBold, TextRenderer::kWqyMicroHei})
    if (FileExists(p)) found.emplace_back(p);
  if (!found.empty()) return found;
  std::error_code ec;
  for (std::filesystem::recursive_directory_iterator it("/usr/share/fonts", ec), end; !ec && it != end;
       it.increment(ec)) {
    const auto ext = it->path().extension().string();
    if (ext == ".ttf" || ext == ".ttc" || ext == ".otf") {
      found.push_back(it->path().string());
      break;
    }
  }
  return found;
}

std::vector<std::string> Resolve(std::vector<std::string> chain, const char* which) {
  std::vector<std::string> kept;
  for (auto& p : chain) {
    if (FileExists(p))
      kept.push_back(std::move(p));
    else
      Log::Warningf("TextRenderer: font '{}' not found", p);
  }
  if (kept.empty()) {
    kept = AnyFonts();
    if (kept.empty())
      Log::Warningf("TextRenderer: no font found for {} text; text will not be drawn", which);
    else
      Log::Warningf("TextRenderer: using '{}' for {} text", kept.front(), which);
  }
  return kept;
}

std::unique_ptr<TextRenderer>& SharedSlot() {
  static std::unique_ptr<TextRenderer> slot;
  static StaticReset reset{[] { slot.reset(); }};
  return slot;
}
}  // namespace

struct TextRenderer::Layout {
  struct Line {
    std::vector<TextRun> runs;  // visual order
    std::vector<int> runWidths;
    int width = 0;
  };
  std::vector<Line> lines;
  int ascent = 0, lineHeight = 0, step = 0;
  int width = 1, height = 1;
  int textTop = 0;  // first line's top, from the texture's top
  int textWidth = 0, textHeight = 0;
  bool wordsBroken = false;
};

TextRenderer::TextRenderer()
    : TextRenderer({kDejaVuSans, kWqyMicroHei}, {kDejaVuSansBold, kDejaVuSans, kWqyMicroHei}) {}

TextRenderer::TextRenderer(std::vector<std::string> regularChain, std::vector<std::string> boldChain)
    : regular(Resolve(std::move(regularChain), "regular")), bold(Resolve(std::move(boldChain), "bold")) {
  if (!TTF_WasInit() && TTF_Init() != 0) Log::Warningf("TextRenderer: SDL_ttf unavailable: {}", TTF_GetError());
}

TextRenderer::~TextRenderer() = default;

TextRenderer& TextRenderer::Shared() {
  auto& slot = SharedSlot();
  if (!slot) slot = std::make_unique<TextRenderer>();
  return *slot;
}

const Font* TextRenderer::FontAt(const std::string& path, int pixelSize) {
  const auto key = std::make_pair(path, pixelSize);
  auto it = fonts.find(key);
  if (it == fonts.end()) {
    auto font = Font::Open(path, pixelSize);
    if (!font && warnedPaths.insert(path).second)
      Log::Warningf("TextRenderer: cannot open font '{}': {}", path, TTF_GetError());
    it = fonts.emplace(key, std::move(font)).first;
  }
  return it->second.get();
}

std::vector<const Font*> TextRenderer::FontsFor(FontStyle style, int pixelSize) {
  std::vector<const Font*> out;
  for (const auto& p : ChainFor(style))
    if (const Font* f = FontAt(p, pixelSize)) out.push_back(f);
  return out;
}

void TextRenderer::TrimFontCache() {
  // Sizes come and go with animated text; reopening beats holding every size forever.
  if (fonts.size() > kMaxFonts) fonts.clear();
}

std::vector<TextRun> TextRenderer::SplitRuns(std::u32string_view line, int pixelSize, FontStyle style) {
  std::vector<TextRun> runs;
  const auto chain = FontsFor(style, std::max(1, pixelSize));
  if (chain.empty()) return runs;
  for (char32_t c : line) {
    const Font* pick = nullptr;
    if (!runs.empty() && JoinsCurrentRun(c) && runs.back().font->Provides(c)) {
      pick = runs.back().font;
    } else {
      for (const Font* f : chain)
        if (f->Provides(c)) {
          pick = f;
          break;
        }
      // No font has it: keep it with its neighbours, where it shows as that font's box.
      if (!pick) pick = runs.empty() ? chain.front() : runs.back().font;
    }
    if (runs.empty() || runs.back().font != pick) runs.push_back({{}, pick});
    runs.back().text.push_back(c);
  }
  return runs;
}

int TextRenderer::LineWidth(std::u32string_view line, int pixelSize, FontStyle style) {
  int w = 0;
  for (const auto& run : SplitRuns(line, pixelSize, style)) w += run.font->MeasureWidth(Utf8::Encode(run.text));
  return w;
}

struct TextRenderer::Line {
  std::u32string text;       // logical order
  bool rightToLeft = false;  // the direction of its paragraph
};

int TextRenderer::ShownWidth(std::u32string_view logicalLine, bool rightToLeft, int pixelSize, FontStyle style) {
  // Measured as shown: the runs (and the kerning inside them) follow the visual order.
  return LineWidth(BidiText::ToVisual(TrimRight(logicalLine), rightToLeft), pixelSize, style);
}

std::vector<TextRenderer::Line> TextRenderer::Wrap(std::string_view utf8, const TextSettings& s, bool* wordsBroken) {
  std::vector<Line> out;
  std::u32string text = Utf8::Decode(utf8);
  std::erase(text, U'\r');
  std::size_t start = 0;
  while (true) {
    const std::size_t nl = text.find(U'\n', start);
    const std::u32string_view para(text.data() + start, (nl == std::u32string::npos ? text.size() : nl) - start);
    const bool rtl = BidiText::IsRightToLeft(para);
    if (s.maxWidth <= 0 || para.empty()) {
      out.push_back({std::u32string(para), rtl});
    } else {
      // Greedy over the words (what lies between spaces), each kept whole where a line holds it,
      // so Japanese written with spaces between its phrases breaks at the spaces. A word wider
      // than the line breaks at the opportunities inside it (between Chinese or Japanese
      // characters), and a piece of it wider than the line on its own between characters.
      std::vector<std::vector<std::u32string_view>> words(1);  // each word's pieces
      std::size_t p0 = 0;
      for (std::size_t i = 0; i < para.size(); ++i)
        if (BreakAfter(para, i)) {
          words.back().push_back(para.substr(p0, i + 1 - p0));
          p0 = i + 1;
          if (IsSpace(para[i]) && i + 1 < para.size()) words.emplace_back();
        }
      const int maxW = static_cast<int>(std::floor(s.maxWidth));
      auto fits = [&](std::u32string_view line) { return ShownWidth(line, rtl, s.pixelSize, s.style) <= maxW; };
      std::u32string line;
      auto endLine = [&] {
        out.push_back({std::u32string(TrimRight(line)), rtl});
        line.clear();
      };
      // Puts a stretch on the line, or on a new line when this one cannot take it; false when
      // not even a line of its own holds it (the new line is then begun, empty).
      auto place = [&](std::u32string_view stretch) {
        if (fits(line + std::u32string(stretch))) {
          line += stretch;
          return true;
        }
        if (line.empty()) return false;
        endLine();
        if (!fits(stretch)) return false;
        line = std::u32string(stretch);
        return true;
      };
      for (const auto& pieces : words) {
        std::u32string word;
        for (auto piece : pieces) word += piece;
        if (place(word)) continue;
        for (auto piece : pieces) {
          if (place(piece)) continue;
          for (char32_t c : piece) {
            std::u32string next = line + c;
            if (!line.empty() && !fits(next)) {
              if (wordsBroken && !IsSpace(c)) *wordsBroken = true;
              endLine();
              line.assign(1, c);
            } else {
              line = std::move(next);
            }
          }
        }
      }
      out.push_back({std::u32string(TrimRight(line)), rtl});
    }
    if (nl == std::u32string::npos) break;
    start = nl + 1;
  }
  return out;
}

std::vector<std::u32string> TextRenderer::WrapLines(std::string_view utf8, const TextSettings& s) {
  std::vector<std::u32string> lines;
  for (auto& line : Wrap(utf8, s, nullptr)) lines.push_back(std::move(line.text));
  return lines;
}

std::vector<std::u32string> TextRenderer::ShownLines(std::string_view utf8, const TextSettings& s) {
  std::vector<std::u32string> lines;
  for (const auto& line : Wrap(utf8, s, nullptr)) lines.push_back(BidiText::ToVisual(line.text, line.rightToLeft));
  return lines;
}

TextRenderer::Layout TextRenderer::MakeLayout(std::string_view utf8, const TextSettings& s) {
  TrimFontCache();
  Layout L;
  const int size = std::max(1, s.pixelSize);
  const auto chain = FontsFor(s.style, size);
  if (chain.empty()) return L;
  // Shared metrics over the chain keep baselines aligned across runs and lines evenly spaced.
  int descent = 0;
  for (const Font* f : chain) {
    L.ascent = std::max(L.ascent, f->Ascent());
    descent = std::min(descent, f->Descent());
  }
  L.lineHeight = L.ascent - descent;
  L.step = static_cast<int>(std::lround(L.lineHeight * std::max(0.0f, s.lineSpacing)));

  int widest = 0;
  for (const auto& logical : Wrap(utf8, s, &L.wordsBroken)) {
    Layout::Line line;
    line.runs = SplitRuns(BidiText::ToVisual(logical.text, logical.rightToLeft), size, s.style);
    for (const auto& run : line.runs) {
      line.runWidths.push_back(run.font->MeasureWidth(Utf8::Encode(run.text)));
      line.width += line.runWidths.back();
    }
    widest = std::max(widest, line.width);
    L.lines.push_back(std::move(line));
  }
  const int textHeight = L.lines.empty() ? 0 : L.lineHeight + static_cast<int>(L.lines.size() - 1) * L.step;
  L.textWidth = widest;
  L.textHeight = textHeight;
  L.width = std::max(1, s.maxWidth > 0 ? static_cast<int>(std::ceil(s.maxWidth)) : widest);
  L.height = std::max(1, s.boxHeight > 0 ? static_cast<int>(std::ceil(s.boxHeight)) : textHeight);
  const int row = static_cast<int>(s.alignment) / 3;  // 0 upper, 1 middle, 2 lower
  L.textTop = row == 0 ? 0 : row == 1 ? (L.height - textHeight) / 2 : L.height - textHeight;
  return L;
}

Vector2 TextRenderer::MeasureText(std::string_view utf8, const TextSettings& s) { return Extent(utf8, s).size; }

TextExtent TextRenderer::Extent(std::string_view utf8, const TextSettings& s) {
  const Layout L = MakeLayout(utf8, s);
  TextExtent e;
  e.size = {static_cast<float>(L.width), static_cast<float>(L.height)};
  e.textSize = {static_cast<float>(L.textWidth), static_cast<float>(L.textHeight)};
  e.lines = static_cast<int>(L.lines.size());
  e.wordsBroken = L.wordsBroken;
  return e;
}

namespace {
std::size_t TextureBytes(const Texture& t) {
  return static_cast<std::size_t>(t.width()) * static_cast<std::size_t>(t.height()) * 4;
}
}  // namespace

std::shared_ptr<Texture> TextRenderer::RenderText(std::string_view utf8, int pixelSize, const Color& color,
                                                  float maxWidth, TextAnchor alignment, float lineSpacing) {
  TextSettings s;
  s.pixelSize = pixelSize;
  s.color = color;
  s.maxWidth = maxWidth;
  s.alignment = alignment;
  s.lineSpacing = lineSpacing;
  return RenderText(utf8, s);
}

void TextRenderer::Draw(const Layout& L, const TextSettings& s, std::uint8_t* px) {
  const Color32 c = s.color.ToColor32();
  // Coverage first, colour at the end: runs are composed with "over" where they touch.
  std::vector<float> cover(static_cast<std::size_t>(L.width) * L.height, 0.0f);
  const int col = static_cast<int>(s.alignment) % 3;  // 0 left, 1 centre, 2 right
  for (std::size_t li = 0; li < L.lines.size(); ++li) {
    const auto& line = L.lines[li];
    int x = col == 0 ? 0 : col == 1 ? (L.width - line.width) / 2 : L.width - line.width;
    const int top = L.textTop + static_cast<int>(li) * L.step;
    for (std::size_t ri = 0; ri < line.runs.size(); ++ri) {
      const TextRun& run = line.runs[ri];
      const std::string text = Utf8::Encode(run.text);
      SDL_Surface* glyphs = TTF_RenderUTF8_Blended(run.font->Native(), text.c_str(), SDL_Color{255, 255, 255, 255});
      SDL_Surface* argb = glyphs ? SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
      if (argb) {
        const int y0 = top + L.ascent - run.font->Ascent();
        SDL_LockSurface(argb);
        for (int gy = 0; gy < argb->h; ++gy) {
          const int ty = y0 + gy;
          if (ty < 0 || ty >= L.height) continue;
          const auto* src = static_cast<const std::uint8_t*>(argb->pixels) + static_cast<std::size_t>(gy) * argb->pitch;
          for (int gx = 0; gx < argb->w; ++gx) {
            const int tx = x + gx;
            if (tx < 0 || tx >= L.width) continue;
            const float a = src[gx * 4 + 3] / 255.0f;
            float& d = cover[static_cast<std::size_t>(ty) * L.width + tx];
            d = a + d * (1.0f - a);
          }
        }
        SDL_UnlockSurface(argb);
      }
      SDL_FreeSurface(argb);
      SDL_FreeSurface(glyphs);
      x += line.runWidths[ri];
    }
  }
  for (std::size_t i = 0; i < cover.size(); ++i) {
    px[i * 4 + 0] = c.r;
    px[i * 4 + 1] = c.g;
    px[i * 4 + 2] = c.b;
    px[i * 4 + 3] = static_cast<std::uint8_t>(std::lround(cover[i] * c.a));
  }
}

std::shared_ptr<Texture> TextRenderer::RenderText(std::string_view utf8, const TextSettings& s) {
  const Color32 c = s.color.ToColor32();
  const std::string key =
      fmt::format("{}|{}|{},{},{},{}|{}|{}|{}|{}|{}", utf8, s.pixelSize, c.r, c.g, c.b, c.a, s.maxWidth,
                  static_cast<int>(s.alignment), s.lineSpacing, static_cast<int>(s.style), s.boxHeight);
  if (auto it = byKey.find(key); it != byKey.end()) {
    lru.splice(lru.begin(), lru, it->second);
    return it->second->second;
  }

  const Layout L = MakeLayout(utf8, s);
  auto tex = std::make_shared<Texture>(L.width, L.height);
  Draw(L, s, tex->TopDownData());
  // Once on the renderer the text lets go of its pixels; a read draws them again from the same
  // layout (while this renderer lives; a text outliving it reads as transparent).
  tex->SetRedraw([alive = std::weak_ptr<const void>(alive), self = this, text = std::string(utf8), s, w = L.width,
                  h = L.height](std::uint8_t* px) {
    if (!alive.expired()) {
      const Layout again = self->MakeLayout(text, s);
      if (again.width == w && again.height == h) {
        self->Draw(again, s, px);
        return;
      }
    }
    std::memset(px, 0, static_cast<std::size_t>(w) * h * 4);
    Log::Warning("TextRenderer: a text's pixels could not be drawn again; it reads as transparent");
  });
  tex->MarkDirty();

  lru.emplace_front(key, tex);
  byKey[key] = lru.begin();
  cacheBytes += TextureBytes(*tex);
  Evict();
  return tex;
}

void TextRenderer::Evict() {
  while (lru.size() > capacity || (lru.size() > 1 && cacheBytes > byteBudget)) {
    cacheBytes -= TextureBytes(*lru.back().second);
    byKey.erase(lru.back().first);
    lru.pop_back();
  }
}

void TextRenderer::SetCacheCapacity(std::size_t texts) {
  capacity = std::max<std::size_t>(1, texts);
  Evict();
}

void TextRenderer::SetCacheBytes(std::size_t bytes) {
  byteBudget = bytes;
  Evict();
}

void TextRenderer::ClearCache() {
  lru.clear();
  byKey.clear();
  cacheBytes = 0;
  fonts.clear();
}

}  // namespace engine
