#pragma once
// An RGBA8 image kept in memory, readable pixel by pixel, with a renderer copy made on demand.
// Pixel (0, 0) is the bottom-left one, as game code reads textures; rows are stored top-down
// internally because that is what SDL and PNG use.
// A texture loaded (or opened) from a file lets go of its pixels once they are on a renderer, and
// decodes the file again when they are needed (a read, another renderer); a texture whose pixels were read or
// written keeps them from then on. So only the textures that are read back hold a second copy. A
// texture made in memory does the same when it is given a way to draw its pixels again (a text).
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/render/Types.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;

namespace engine {

enum class FilterMode { Point, Bilinear };

class Texture {
 public:
  // zlib's levels: 1 is fast (screenshots: a writer of its own, see FastPng.h), 6 the usual
  // balance, 9 the smallest.
  static constexpr int kDefaultPngLevel = 6;
  static constexpr int kFastPngLevel = 1;
  // The largest side of a texture, as on the phones the game targets: a PNG with a longer side is
  // refused from its header, before anything is decoded.
  static constexpr int kMaxSize = 8192;

  // A width x height texture of transparent black. Negative sizes read as 0.
  Texture(int width, int height);
  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  // Null and a warning when the file is missing or is not a readable PNG.
  static std::shared_ptr<Texture> LoadPNG(const std::string& path);
  // The texture of a PNG file known from its header alone: its pixels are decoded when first
  // needed (drawn, read or written), so a picture that is never shown costs no decoding. Null and
  // a warning when the header cannot be read or names a size too large; a file whose pixels then
  // cannot be decoded gives a transparent texture and a warning.
  static std::shared_ptr<Texture> OpenPNG(const std::string& path);
  static std::shared_ptr<Texture> LoadPNGFromMemory(std::span<const std::uint8_t> bytes);
  // False and a warning when the file cannot be written.
  bool SavePNG(const std::string& path, int level = kDefaultPngLevel) const;
  // Empty and a warning on failure.
  std::vector<std::uint8_t> EncodePNG(int level = kDefaultPngLevel) const;

  // A width x height texture whose pixels the caller writes at once (through TopDownData), so they
  // are not cleared first.
  static std::shared_ptr<Texture> ForOverwrite(int width, int height);
  // Copies any SDL surface (converted to RGBA8).
  static std::shared_ptr<Texture> FromSurface(SDL_Surface* surface);

  int width() const { return w; }
  int height() const { return h; }

  // y counts rows from the bottom. Outside the texture: clamped to the edge, like a clamped sampler.
  Color GetPixel(int x, int y) const;
  Color32 GetPixel32(int x, int y) const;
  void SetPixel(int x, int y, const Color& color);
  // Row by row from the bottom row upward; width * height entries, or the call is ignored with a warning.
  std::vector<Color32> GetPixels32() const;
  void SetPixels32(std::span<const Color32> pixels);
  void SetPixels(std::span<const Color> pixels);
  void Fill(const Color& color);

  // Has a texture made in memory let go of its pixels once they are on a renderer, as a loaded
  // one does; `draw` writes them again (RGBA8 rows, top row first) when they are needed.
  void SetRedraw(std::function<void(std::uint8_t* topDownRows)> draw);

  // Raw RGBA8 rows, top row first (SDL's order). Call MarkDirty after writing through it.
  std::uint8_t* TopDownData();
  const std::uint8_t* TopDownData() const;
  int Pitch() const { return w * 4; }
  void MarkDirty() { ++version; }
  // Whether the pixels are in memory now (false for a loaded texture that is on a renderer and
  // was never read).
  bool HoldsPixels() const { return pixels != nullptr || w == 0 || h == 0; }

  // Whether every texel of the part (texels, rows counted from the top) is fully opaque; answered
  // without the pixels too, from what the upload noted.
  bool Opaque(int x, int y, int width, int height) const;

  FilterMode filterMode() const { return filter; }
  void SetFilterMode(FilterMode mode);

  // The copy of this texture on a renderer, created or refreshed if the pixels changed since. On
  // SDL's software renderer it samples the nearest texel whatever the filter mode: its triangles
  // do so anyway, and a linear copy there goes through a temporary surface on every call.
  // `alive` expires when the renderer is destroyed (SDL frees its textures then).
  SDL_Texture* NativeFor(SDL_Renderer* renderer, const std::shared_ptr<const void>& alive) const;

 private:
  struct NativeCopy {
    SDL_Renderer* renderer;
    std::weak_ptr<const void> alive;
    SDL_Texture* texture;
    std::uint64_t version;
    FilterMode filter;
    bool software;  // SDL's software renderer: always the nearest texel
  };
  struct Uninitialized {};
  Texture(int width, int height, Uninitialized);

  std::size_t Offset(int x, int y) const;
  std::size_t Bytes() const { return static_cast<std::size_t>(w) * h * 4; }
  // The pixels, decoded again from the file when they were let go; `keep` holds them from now on.
  std::uint8_t* Pixels(bool keep) const;
  void NoteOpacity() const;
  void NoteOpacity(const std::uint8_t* rows, int pitch) const;
  // Decodes the file into rows `pitch` bytes apart; transparent, with a warning, when it cannot.
  void DecodeFileInto(std::uint8_t* rows, int pitch) const;
  // Whether this texture's copy on a renderer of that kind is decoded from the file in place.
  bool DecodesInPlace(bool software) const;
  // Decodes the file straight into a locked renderer copy; false when the copy cannot be locked.
  bool DecodeInto(SDL_Texture* native) const;

  int w = 0, h = 0;
  struct FreePixels {
    void operator()(std::uint8_t* p) const;
  };
  using PixelBuffer = std::unique_ptr<std::uint8_t[], FreePixels>;
  static PixelBuffer Allocate(std::size_t bytes);  // uninitialized
  mutable PixelBuffer pixels;
  std::string file;                           // where a loaded texture's pixels come from again
  std::function<void(std::uint8_t*)> redraw;  // or what draws a made texture's again
  mutable bool keep = true;                   // a loaded texture keeps its pixels once they were read or written
  std::uint64_t version = 1;
  FilterMode filter = FilterMode::Bilinear;
  mutable std::vector<NativeCopy> natives;
  // Texels that are not fully opaque, one bit each, row by row (empty when none is), for `version`.
  mutable std::vector<std::uint64_t> seeThrough;
  mutable std::uint64_t seeThroughVersion = 0;
  mutable bool anySeeThrough = true;
  struct OpaquePart {
    int x, y, w, h;
    bool opaque;
  };
  mutable std::vector<OpaquePart> opaqueParts;  // answers for the pixels of `seeThroughVersion`
};

}  // namespace engine
