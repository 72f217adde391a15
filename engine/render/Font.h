#pragma once
// One font file opened at one pixel size (SDL2_ttf at 72 dpi, so points are pixels).
#include <memory>
#include <string>
#include <string_view>

typedef struct _TTF_Font TTF_Font;

namespace engine {

class Font {
 public:
  // Null when the file is missing or unreadable; the caller decides how loudly to say so.
  static std::unique_ptr<Font> Open(const std::string& path, int pixelSize);
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  bool Provides(char32_t codepoint) const;
  // Width in pixels of a UTF-8 run laid out by SDL2_ttf (kerning and shaping included).
  int MeasureWidth(std::string_view utf8) const;
  int Ascent() const;
  int Descent() const;  // negative, below the baseline
  int LineSkip() const;

  const std::string& path() const { return filePath; }
  int pixelSize() const { return size; }
  TTF_Font* Native() const { return font; }

 private:
  Font(TTF_Font* font, std::string path, int size) : font(font), filePath(std::move(path)), size(size) {}
  TTF_Font* font;
  std::string filePath;
  int size;
};

}  // namespace engine
