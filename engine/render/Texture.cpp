/*
 * Keeps a picture as RGBA8 rows, top row first, and turns it into SDL textures on demand, one per
 * renderer. Pixels come from a PNG file, a memory block, a surface or a redraw callback; the ones
 * a file or callback can supply again are created when first needed and may be dropped after
 * upload. A version counter ties the parts together: pixel edits raise it, and both the renderer
 * copies and the opacity bitmap are rebuilt when their recorded version differs. Direct access
 * through the pixel getters turns dropping off, so edited pixels are not replaced by the file's.
 */
#include "engine/render/Texture.h"

#include <SDL.h>
#include <png.h>

#include <algorithm>
#include <bit>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

#include "engine/core/Log.h"
#include "engine/render/FastPng.h"
#include "engine/render/PixelMemory.h"

namespace engine {
namespace {
// Larger than any screen or atlas the game draws; a header naming more is taken for a bad file
// rather than an allocation of gigabytes.
constexpr std::uint64_t kMaxTexels = 1ull << 26;

// Decodes a PNG whose reading has begun straight into `out` (RGBA8, top row first, rows `pitch`
// bytes apart; 0 for packed rows), or says why not.
bool FinishDecode(png_image& image, std::uint8_t* out, int pitch = 0) {
  // Asking for RGBA makes libpng convert palette, grey and 16-bit files itself, so the rest of the
  // code sees four bytes per pixel whatever the file holds.
  image.format = PNG_FORMAT_RGBA;
  const bool ok = png_image_finish_read(&image, nullptr, out, pitch, nullptr) != 0;
  // Freed on success and failure alike, so callers must not free again. They can still print
  // image.message afterwards, as it is an array inside the struct.
  png_image_free(&image);
  return ok;
}

// Checks each side and then the total, multiplied in 64 bits so it cannot wrap. For the total,
// 8192x8192 is exactly 2^26 and still passes.
bool SizeAllowed(const png_image& image) {
  return image.width > 0 && image.height > 0 && image.width <= static_cast<png_uint_32>(Texture::kMaxSize) &&
         image.height <= static_cast<png_uint_32>(Texture::kMaxSize) &&
         static_cast<std::uint64_t>(image.width) * image.height <= kMaxTexels;
}

// Reads a PNG file's header, refusing a size larger than a texture may be; false (with a warning,
// the image freed) when it cannot be read.
bool BeginRead(png_image& image, const std::string& path) {
  image = png_image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) {
    Log::Warningf("Texture: cannot read PNG '{}': {}", path, image.message);
    png_image_free(&image);
    return false;
  }
  if (!SizeAllowed(image)) {
    Log::Warningf("Texture: cannot read PNG '{}': {}x{} is too large", path, image.width, image.height);
    png_image_free(&image);
    return false;
  }
  // On success the image stays open: the caller must either finish the decode or free it.
  return true;
}

// Encodes RGBA8 rows (top first) with the given zlib level, through libpng's own writer.
bool Encode(const std::uint8_t* rgba, int w, int h, int level, std::vector<std::uint8_t>& out, std::string& why) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    why = "out of memory";
    return false;
  }
  // Built before setjmp on purpose: a libpng error jumps back there, and a vector created after
  // that point would not be destroyed properly.
  std::vector<png_bytep> rows(static_cast<std::size_t>(h));
  for (int y = 0; y < h; ++y) rows[y] = const_cast<png_bytep>(rgba + static_cast<std::size_t>(y) * w * 4);
  // libpng reports errors by jumping back here with a nonzero result. `out` may then hold part of
  // a PNG, which EncodePNG clears.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    why = "libpng failed";
    return false;
  }
  // libpng hands over the compressed data in pieces; each is appended to `out`, reached through
  // the io pointer. No flush callback is needed for a vector.
  png_set_write_fn(
      png, &out,
      [](png_structp p, png_bytep data, png_size_t n) {
        auto* v = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(p));
        v->insert(v->end(), data, data + n);
      },
      nullptr);
  png_set_IHDR(png, info, static_cast<png_uint_32>(w), static_cast<png_uint_32>(h), 8, PNG_COLOR_TYPE_RGBA,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_set_compression_level(png, std::clamp(level, 0, 9));
  // At the fast levels the row filters cost more time than they save bytes (on the game's flat
  // colours they even grow the file): none is used.
  if (level <= Texture::kFastPngLevel) png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
  png_set_rows(png, info, rows.data());
  png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}
}  // namespace

Texture::Texture(int width, int height) : Texture(width, height, Uninitialized{}) {
  if (pixels) std::memset(pixels.get(), 0, Bytes());
}

// Negative sizes become 0, and an empty texture has a null pixel pointer. Bytes() reads the size,
// so w and h must be initialised before pixels. The contents are undefined until the caller writes
// every row.
Texture::Texture(int width, int height, Uninitialized)
    : w(std::max(width, 0)), h(std::max(height, 0)), pixels(w > 0 && h > 0 ? Allocate(Bytes()) : nullptr) {}

void Texture::FreePixels::operator()(std::uint8_t* p) const { std::free(p); }

// The buffer's deleter calls std::free, so the memory obtained here has to be of a kind that
// std::free accepts.
Texture::PixelBuffer Texture::Allocate(std::size_t bytes) {
  void* p = AllocatePixelMemory(bytes);
  if (!p) throw std::bad_alloc();
  return PixelBuffer(static_cast<std::uint8_t*>(p));
}

Texture::~Texture() {
  // Destroying a renderer frees its textures too, so a copy whose token has expired must not be
  // destroyed a second time.
  for (auto& n : natives)
    if (!n.alive.expired()) SDL_DestroyTexture(n.texture);
}

std::shared_ptr<Texture> Texture::LoadPNG(const std::string& path) {
  png_image image{};
  if (!BeginRead(image, path)) return nullptr;
  std::shared_ptr<Texture> tex(
      new Texture(static_cast<int>(image.width), static_cast<int>(image.height), Uninitialized{}));
  if (!FinishDecode(image, tex->pixels.get())) {
    Log::Warningf("Texture: cannot read PNG '{}': {}", path, image.message);
    return nullptr;
  }
  tex->file = path;
  // The file can supply the pixels again, so NativeFor may drop them after an upload.
  tex->keep = false;
  return tex;
}

std::shared_ptr<Texture> Texture::OpenPNG(const std::string& path) {
  png_image image{};
  if (!BeginRead(image, path)) return nullptr;
  // Made as 0x0 so that no pixel memory is allocated; the real size is filled in from the header,
  // and Pixels or DecodeInto decodes the file when the picture is first needed.
  std::shared_ptr<Texture> tex(new Texture(0, 0, Uninitialized{}));
  tex->w = static_cast<int>(image.width);
  tex->h = static_cast<int>(image.height);
  png_image_free(&image);
  tex->file = path;
  tex->keep = false;
  return tex;
}

std::shared_ptr<Texture> Texture::LoadPNGFromMemory(std::span<const std::uint8_t> bytes) {
  if (bytes.empty()) {
    Log::Warning("Texture: cannot read PNG from memory: no data");
    return nullptr;
  }
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()) || !SizeAllowed(image)) {
    // A file refused by SizeAllowed leaves libpng's message empty, which is how the two causes are
    // told apart.
    Log::Warningf("Texture: cannot read PNG from memory: {}", image.message[0] ? image.message : "too large");
    png_image_free(&image);
    return nullptr;
  }
  std::shared_ptr<Texture> tex(
      new Texture(static_cast<int>(image.width), static_cast<int>(image.height), Uninitialized{}));
  if (!FinishDecode(image, tex->pixels.get())) {
    Log::Warningf("Texture: cannot read PNG from memory: {}", image.message);
    return nullptr;
  }
  // With no file name and no redraw set, NativeFor does not drop these pixels: there is nothing to
  // restore them from.
  return tex;
}

std::shared_ptr<Texture> Texture::ForOverwrite(int width, int height) {
  return std::shared_ptr<Texture>(new Texture(width, height, Uninitialized{}));
}

// Works on a converted copy and frees just that; the surface passed in still belongs to the
// caller. Returns null for a null surface or a failed conversion.
std::shared_ptr<Texture> Texture::FromSurface(SDL_Surface* surface) {
  if (!surface) return nullptr;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
  if (!rgba) return nullptr;
  std::shared_ptr<Texture> tex(new Texture(rgba->w, rgba->h, Uninitialized{}));
  SDL_LockSurface(rgba);
  // Copied row by row because a surface's pitch may include padding, while the texture's rows are
  // packed at w * 4 bytes.
  for (int row = 0; row < rgba->h && tex->pixels; ++row)
    std::memcpy(tex->pixels.get() + static_cast<std::size_t>(row) * tex->Pitch(),
                static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::size_t>(row) * rgba->pitch,
                static_cast<std::size_t>(tex->Pitch()));
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return tex;
}

bool Texture::SavePNG(const std::string& path, int level) const {
  if (w == 0 || h == 0) {
    Log::Warningf("Texture: cannot save an empty texture to '{}'", path);
    return false;
  }
  // Encoded completely in memory before the file is opened, so a failed encode leaves an existing
  // file untouched.
  const std::vector<std::uint8_t> bytes = EncodePNG(level);
  if (bytes.empty()) return false;
  std::FILE* f = std::fopen(path.c_str(), "wb");
  const bool ok = f && std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  // The close is checked as well, since buffered bytes may reach the disk only then and a full
  // disk can show up this late.
  const bool closed = f && std::fclose(f) == 0;
  if (!ok || !closed) {
    Log::Warningf("Texture: cannot save PNG '{}': {}", path, std::strerror(errno));
    return false;
  }
  return true;
}

std::vector<std::uint8_t> Texture::EncodePNG(int level) const {
  std::vector<std::uint8_t> out;
  if (w == 0 || h == 0) {
    Log::Warning("Texture: cannot encode an empty texture");
    return out;
  }
  // At the fast level a writer of its own (several times quicker on the game's pictures than
  // zlib's fastest) unless the picture is too wide for it.
  if (level <= kFastPngLevel && w <= kFastPngMaxWidth) {
    out = EncodeFastPng(Pixels(true), w, h);
    if (out.empty()) Log::Warning("Texture: cannot encode PNG: out of memory");
    return out;
  }
  std::string why;
  if (!Encode(Pixels(true), w, h, level, out, why)) {
    Log::Warningf("Texture: cannot encode PNG: {}", why);
    out.clear();
  }
  return out;
}

// With a callback set, the pixels count as replaceable and may be dropped after an upload; the
// callback must therefore be able to produce the whole picture again at any later time. An empty
// function makes the texture keep its pixels.
void Texture::SetRedraw(std::function<void(std::uint8_t* topDownRows)> draw) {
  redraw = std::move(draw);
  keep = !redraw;
}

// Returns null for an empty texture. Passing true is lasting: `keep` stays set after the call,
// because the caller may edit the pixels or hold the pointer. The upload and the opacity scan pass
// false, so they do not pin the memory.
std::uint8_t* Texture::Pixels(bool keepThem) const {
  if (!pixels && w > 0 && h > 0) {
    // Not decoded or drawn yet, or let go after an upload: the file (or the redraw) has them.
    pixels = Allocate(Bytes());
    if (redraw)
      redraw(pixels.get());
    else
      DecodeFileInto(pixels.get(), Pitch());
  }
  if (keepThem) keep = true;
  return pixels.get();
}

std::uint8_t* Texture::TopDownData() { return Pixels(true); }
const std::uint8_t* Texture::TopDownData() const { return Pixels(true); }

// Callers count y from the bottom while rows are stored from the top, hence the flip. In a 4x3
// texture, (1, 0) lies in stored row 2, at (2 * 4 + 1) * 4 = 36. Coordinates outside are clamped
// to the edge, which needs w and h to be at least 1, so callers rule out empty textures first.
std::size_t Texture::Offset(int x, int y) const {
  x = std::clamp(x, 0, w - 1);
  y = std::clamp(y, 0, h - 1);
  return (static_cast<std::size_t>(h - 1 - y) * w + x) * 4;
}

Color32 Texture::GetPixel32(int x, int y) const {
  if (w == 0 || h == 0) return {};
  const std::uint8_t* p = Pixels(true) + Offset(x, y);
  return {p[0], p[1], p[2], p[3]};
}

Color Texture::GetPixel(int x, int y) const { return Color(GetPixel32(x, y)); }

void Texture::SetPixel(int x, int y, const Color& color) {
  // Writes outside the texture are ignored, unlike reads, which take the nearest edge pixel.
  if (x < 0 || y < 0 || x >= w || y >= h) return;
  const Color32 c = color.ToColor32();
  std::uint8_t* p = Pixels(true) + Offset(x, y);
  p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
  // Without this step NativeFor would go on showing the old upload and Opaque would answer from
  // the old scan.
  ++version;
}

std::vector<Color32> Texture::GetPixels32() const {
  std::vector<Color32> out;
  out.reserve(static_cast<std::size_t>(w) * h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) out.push_back(GetPixel32(x, y));
  return out;
}

// Takes exactly w * h colours, bottom row first, the same order GetPixels32 returns; any other
// count changes nothing.
void Texture::SetPixels32(std::span<const Color32> src) {
  if (src.size() != static_cast<std::size_t>(w) * h) {
    Log::Warningf("Texture: SetPixels got {} pixels for a {}x{} texture; ignored", src.size(), w, h);
    return;
  }
  std::uint8_t* px = Pixels(true);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const Color32& c = src[static_cast<std::size_t>(y) * w + x];
      std::uint8_t* p = px + Offset(x, y);
      p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
    }
  ++version;
}

void Texture::SetPixels(std::span<const Color> src) {
  std::vector<Color32> bytes(src.size());
  std::transform(src.begin(), src.end(), bytes.begin(), [](const Color& c) { return c.ToColor32(); });
  SetPixels32(bytes);
}

void Texture::Fill(const Color& color) {
  const Color32 c = color.ToColor32();
  std::uint8_t* px = Pixels(true);
  for (std::size_t i = 0; i < Bytes(); i += 4) px[i] = c.r, px[i + 1] = c.g, px[i + 2] = c.b, px[i + 3] = c.a;
  ++version;
}

void Texture::NoteOpacity() const {
  // One scan serves each version. Its result outlives the pixels, so Opaque can answer after they
  // were dropped without decoding the file again.
  if (seeThroughVersion == version) return;
  NoteOpacity(Pixels(false), Pitch());
}

// Marks each pixel whose alpha is below 255 with one bit, every row starting on a fresh 64-bit
// word. At width 70 a row takes (70 + 63) / 64 = 2 words, and pixel 65 is bit 1 of the second. The
// pitch is a parameter because rows in a locked SDL texture may be padded.
void Texture::NoteOpacity(const std::uint8_t* px, int pitch) const {
  seeThroughVersion = version;
  opaqueParts.clear();
  seeThrough.clear();
  anySeeThrough = false;
  const std::size_t words = (static_cast<std::size_t>(w) + 63) / 64;
  for (int y = 0; y < h; ++y) {
    const std::uint8_t* a = px + static_cast<std::size_t>(y) * pitch + 3;
    for (int x = 0; x < w; ++x, a += 4) {
      if (*a == 255) continue;
      // The bitmap is allocated at the first see-through pixel, so a fully opaque picture costs no
      // memory for it.
      if (!anySeeThrough) seeThrough.assign(words * h, 0);
      anySeeThrough = true;
      seeThrough[static_cast<std::size_t>(y) * words + x / 64] |= 1ull << (x % 64);
    }
  }
}

// Tells whether a rectangle holds no see-through pixel. Here y counts from the top row, unlike in
// GetPixel. Parts outside the texture are ignored, and a rectangle with nothing inside counts as
// opaque. Answers are remembered per exact rectangle until the next scan.
bool Texture::Opaque(int x, int y, int width, int height) const {
  NoteOpacity();
  if (!anySeeThrough) return true;
  for (const OpaquePart& p : opaqueParts)
    if (p.x == x && p.y == y && p.w == width && p.h == height) return p.opaque;
  const int x0 = std::clamp(x, 0, w), x1 = std::clamp(x + width, 0, w);
  const int y0 = std::clamp(y, 0, h), y1 = std::clamp(y + height, 0, h);
  const std::size_t words = (static_cast<std::size_t>(w) + 63) / 64;
  bool opaque = true;
  for (int row = y0; row < y1 && opaque && x0 < x1; ++row) {
    const std::uint64_t* bits = seeThrough.data() + static_cast<std::size_t>(row) * words;
    // Tests up to 64 pixels at once, masking the ends. For x0 = 60 and x1 = 70, word 0 keeps bits
    // 60 to 63 and word 1 keeps bits 0 to 5. When x1 is a multiple of 64 the last word needs no
    // trimming, and a shift by 64 would be undefined.
    for (int word = x0 / 64; word <= (x1 - 1) / 64; ++word) {
      std::uint64_t mask = ~0ull;
      if (word == x0 / 64) mask &= ~0ull << (x0 % 64);
      if (word == (x1 - 1) / 64 && (x1 % 64) != 0) mask &= ~0ull >> (64 - x1 % 64);
      if (bits[word] & mask) {
        opaque = false;
        break;
      }
    }
  }
  // Atlases ask for a few parts each; a texture drawn in ever-new parts keeps only the latest.
  if (opaqueParts.size() >= 64) opaqueParts.erase(opaqueParts.begin());
  opaqueParts.push_back({x, y, width, height, opaque});
  return opaque;
}

void Texture::DecodeFileInto(std::uint8_t* rows, int pitch) const {
  png_image image{};
  bool ok = BeginRead(image, file);
  // The file is read anew each time and may have changed since its size was recorded; a picture of
  // another size would not fit the rows the caller provided.
  if (ok && (static_cast<int>(image.width) != w || static_cast<int>(image.height) != h)) {
    png_image_free(&image);
    ok = false;
  }
  if (ok) ok = FinishDecode(image, rows, pitch);
  if (!ok) {
    Log::Warningf("Texture: '{}' could not be read; its pixels are transparent", file);
    // Also wipes rows a broken file had partly filled. It goes row by row and clears just the
    // picture's own bytes, leaving any padding between rows alone.
    for (int y = 0; y < h; ++y) std::memset(rows + static_cast<std::size_t>(y) * pitch, 0, Pitch());
  }
}

// Requires that no pixels are held or meant to be kept, since those could carry edits that the
// file lacks.
bool Texture::DecodesInPlace(bool software) const { return software && !pixels && !keep && !file.empty(); }

bool Texture::DecodeInto(SDL_Texture* native) const {
  void* out = nullptr;
  int pitch = 0;
  // Only a streaming texture can be locked; a static one is filled from decoded pixels instead.
  if (SDL_LockTexture(native, nullptr, &out, &pitch) != 0) return false;
  auto* rows = static_cast<std::uint8_t*>(out);
  // A failed decode still counts as success for the caller: the rows are then transparent, and the
  // warning has been logged.
  DecodeFileInto(rows, pitch);
  // Has to happen before the unlock, as the row pointer is valid only while the texture is locked,
  // and no other copy of the pixels exists to scan later.
  NoteOpacity(rows, pitch);
  SDL_UnlockTexture(native);
  return true;
}

void Texture::SetFilterMode(FilterMode mode) { filter = mode; }

SDL_Texture* Texture::NativeFor(SDL_Renderer* renderer, const std::shared_ptr<const void>& alive) const {
  if (w == 0 || h == 0 || !renderer) return nullptr;
  // Forget copies on renderers that are gone (SDL already freed them).
  std::erase_if(natives, [](const NativeCopy& n) { return n.alive.expired(); });
  // The address alone is not enough: a new renderer may be created where a destroyed one was, so
  // the lifetime token must match too.
  auto it = std::find_if(natives.begin(), natives.end(),
                         [&](const NativeCopy& n) { return n.renderer == renderer && n.alive.lock() == alive; });
  if (it == natives.end()) {
    SDL_RendererInfo info{};
    const bool software = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    // On the software renderer a loaded picture nobody reads is decoded straight into the
    // renderer's copy, which a streaming texture there lets us write in place: the picture is
    // never in memory twice, not even while it is put on the renderer.
    SDL_Texture* t =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32,
                          DecodesInPlace(software) ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC, w, h);
    if (!t) {
      Log::Warningf("Texture: cannot create a {}x{} renderer texture: {}", w, h, SDL_GetError());
      return nullptr;
    }
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    if (software) SDL_SetTextureScaleMode(t, SDL_ScaleModeNearest);
    natives.push_back({renderer, alive, t, 0, filter, software});
    it = natives.end() - 1;
    it->filter = filter == FilterMode::Point ? FilterMode::Bilinear : FilterMode::Point;  // force the mode below
  }
  if (it->version != version) {
    // If writing in place does not apply or the lock fails, the pixels are produced in memory and
    // uploaded the ordinary way.
    if (!(DecodesInPlace(it->software) && DecodeInto(it->texture))) {
      SDL_UpdateTexture(it->texture, nullptr, Pixels(false), Pitch());
      // Scanned now, while the pixels are still in memory; after they are dropped below, a first
      // call to Opaque would have to decode them again.
      NoteOpacity();
    }
    it->version = version;
    // A loaded texture nobody reads needs no second copy: the file has its pixels (or its redraw).
    if (!keep && (!file.empty() || redraw)) pixels.reset();
  }
  // Software copies keep the nearest scaling they were given at creation, whatever filter is set;
  // on other renderers a changed filter is applied without a new upload.
  if (it->filter != filter && !it->software) {
    SDL_SetTextureScaleMode(it->texture, filter == FilterMode::Point ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    it->filter = filter;
  }
  return it->texture;
}

}  // namespace engine
