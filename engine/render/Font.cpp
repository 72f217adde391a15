/*
 * Opens fonts through SDL2_ttf, starting the library on first use, and answers measurements from
 * the handle each Font owns.
 */
#include "engine/render/Font.h"

#include <SDL_ttf.h>

#include "engine/core/Log.h"

namespace engine {

std::unique_ptr<Font> Font::Open(const std::string& path, int pixelSize) {
  if (!TTF_WasInit() && TTF_Init() != 0) {
    Log::Warningf("Font: text rendering unavailable: {}", TTF_GetError());
    return nullptr;
  }
  TTF_Font* f = TTF_OpenFont(path.c_str(), pixelSize);
  if (!f) return nullptr;
  return std::unique_ptr<Font>(new Font(f, path, pixelSize));
}

Font::~Font() {
  // Once the library has shut down, its fonts can no longer be closed, so a Font that outlives it
  // skips the call.
  if (TTF_WasInit()) TTF_CloseFont(font);
}

bool Font::Provides(char32_t cp) const { return TTF_GlyphIsProvided32(font, static_cast<Uint32>(cp)) != 0; }

int Font::MeasureWidth(std::string_view utf8) const {
  if (utf8.empty()) return 0;
  int w = 0, h = 0;
  // The copy supplies the terminating zero that a string_view need not have.
  const std::string s(utf8);
  if (TTF_SizeUTF8(font, s.c_str(), &w, &h) != 0) return 0;
  return w;
}

int Font::Ascent() const { return TTF_FontAscent(font); }
int Font::Descent() const { return TTF_FontDescent(font); }
int Font::LineSkip() const { return TTF_FontLineSkip(font); }

}  // namespace engine
