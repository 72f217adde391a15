// libFuzzer target: any bytes as text the game shows (a language table's texts reach the screen
// as they are). The first three bytes choose the pixel size, the wrap width and the style.
// Decoding gives valid code points, a replacement for each malformed piece and the same bytes
// back for valid text; right-to-left reordering keeps every character; wrapping loses nothing
// but spaces at the breaks and keeps lines within the width unless one character is wider; the
// texture drawn is the size measured.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzCheck.h"
#include "engine/render/BidiText.h"
#include "engine/render/TextRenderer.h"
#include "engine/render/Utf8.h"

using engine::Utf8;

namespace {

engine::TextRenderer& Renderer() {
  static engine::TextRenderer* renderer = [] {
    FuzzCheck::Logs();                   // quiet before the fonts load
    auto* r = new engine::TextRenderer;  // lives for the whole run
    r->SetCacheCapacity(1);
    return r;
  }();
  return *renderer;
}

bool IsBreakSpace(char32_t c) { return c == U' ' || c == U'\t' || c == U'\u3000'; }

// The text without line breaks and the spaces a wrap may drop.
std::u32string Visible(std::u32string_view text) {
  std::u32string out;
  for (char32_t c : text)
    if (c != U'\n' && c != U'\r' && !IsBreakSpace(c)) out.push_back(c);
  return out;
}

int Width(std::u32string_view line, const engine::TextSettings& s) {
  int w = 0;
  for (const auto& run : Renderer().SplitRuns(line, s.pixelSize, s.style))
    w += run.font->MeasureWidth(Utf8::Encode(run.text));
  return w;
}

void CheckDecoding(std::string_view text, const std::u32string& decoded) {
  for (char32_t c : decoded)
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) FuzzCheck::Fail("decoded to an invalid code point", text);
  const std::string encoded = Utf8::Encode(decoded);
  if (!FuzzCheck::IsStrictUtf8(encoded)) FuzzCheck::Fail("encoded text is not UTF-8", text);
  if (Utf8::Decode(encoded) != decoded) FuzzCheck::Fail("encoded text decodes differently", text);
  if (FuzzCheck::IsStrictUtf8(text)) {
    if (encoded != text) FuzzCheck::Fail("valid text did not come back byte for byte", text);
  } else if (decoded.find(U'\uFFFD') == std::u32string::npos) {
    FuzzCheck::Fail("malformed text decoded without a replacement character", text);
  }
}

void CheckLayout(std::string_view text, const std::u32string& decoded, const engine::TextSettings& s) {
  const auto lines = Renderer().WrapLines(text, s);
  std::u32string joined;
  size_t breaks = 0;
  for (char32_t c : decoded) breaks += c == U'\n';
  if (lines.size() < breaks + 1 || (s.maxWidth <= 0 && lines.size() != breaks + 1))
    FuzzCheck::Fail("wrapping gave the wrong number of lines", text);
  // Widths are those of the lines as shown: in display order, in their paragraph's direction.
  const auto shown = Renderer().ShownLines(text, s);
  if (shown.size() != lines.size()) FuzzCheck::Fail("shown and logical lines differ in number", text);
  for (size_t i = 0; i < lines.size(); ++i) {
    const auto& line = lines[i];
    if (line.find_first_of(U"\r\n") != std::u32string::npos) FuzzCheck::Fail("a line holds a line break", text);
    if (s.maxWidth > 0 && line.size() > 1 && Width(shown[i], s) > static_cast<int>(s.maxWidth))
      FuzzCheck::Fail("a line of several characters is wider than the width", text);
    if (engine::BidiText::ToVisual(line).size() != line.size()) FuzzCheck::Fail("reordering changed the length", text);
    joined += line;
  }
  if (Visible(joined) != Visible(decoded)) FuzzCheck::Fail("wrapping lost or added characters", text);

  if (text.size() > 256) return;  // drawing is the slow part
  const engine::Vector2 size = Renderer().MeasureText(text, s);
  const auto texture = Renderer().RenderText(text, s);
  if (!texture) FuzzCheck::Fail("no texture", text);
  if (texture->width() != static_cast<int>(size.x) || texture->height() != static_cast<int>(size.y))
    FuzzCheck::Fail("the texture drawn is not the size measured", text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 3) return 0;
  engine::TextSettings s;
  s.pixelSize = 6 + data[0] % 40;
  s.maxWidth = data[1] < 64 ? 0.0f : static_cast<float>(data[1] - 60) * 2;
  s.style = data[2] & 1 ? engine::FontStyle::Bold : engine::FontStyle::Normal;
  s.alignment = static_cast<engine::TextAnchor>((data[2] >> 1) % 9);
  const std::string_view text(reinterpret_cast<const char*>(data + 3), size - 3);

  FuzzCheck::Logs().Clear();
  const std::u32string decoded = Utf8::Decode(text);
  CheckDecoding(text, decoded);
  if (text.size() <= 2048) CheckLayout(text, decoded, s);
  return 0;
}
