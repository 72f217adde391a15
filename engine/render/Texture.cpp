#include "engine/render/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>

#include "engine/core/Log.h"

namespace engine {
namespace {
void EnsureImageInit() {
  static const bool done = [] {
    if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0)
      Log::Warningf("Texture: PNG support unavailable: {}", IMG_GetError());
    return true;
  }();
  (void)done;
}

// A growable memory stream for IMG_SavePNG_RW; SDL2 only has fixed-size memory streams.
struct VectorStream {
  std::vector<std::uint8_t>* out;
  Sint64 pos = 0;
};

Sint64 VsSize(SDL_RWops* rw) {
  return static_cast<Sint64>(static_cast<VectorStream*>(rw->hidden.unknown.data1)->out->size());
}
Sint64 VsSeek(SDL_RWops* rw, Sint64 offset, int whence) {
  auto* s = static_cast<VectorStream*>(rw->hidden.unknown.data1);
  Sint64 base = whence == RW_SEEK_SET ? 0 : whence == RW_SEEK_CUR ? s->pos : static_cast<Sint64>(s->out->size());
  if (base + offset < 0) return SDL_SetError("seek before start");
  s->pos = base + offset;
  return s->pos;
}
size_t VsRead(SDL_RWops* rw, void* ptr, size_t size, size_t n) {
  auto* s = static_cast<VectorStream*>(rw->hidden.unknown.data1);
  const auto avail = static_cast<Sint64>(s->out->size()) - s->pos;
  if (size == 0 || avail <= 0) return 0;
  const size_t count = std::min(n, static_cast<size_t>(avail) / size);
  std::memcpy(ptr, s->out->data() + s->pos, count * size);
  s->pos += static_cast<Sint64>(count * size);
  return count;
}
size_t VsWrite(SDL_RWops* rw, const void* ptr, size_t size, size_t n) {
  auto* s = static_cast<VectorStream*>(rw->hidden.unknown.data1);
  const size_t bytes = size * n;
  if (s->out->size() < static_cast<size_t>(s->pos) + bytes) s->out->resize(static_cast<size_t>(s->pos) + bytes);
  std::memcpy(s->out->data() + s->pos, ptr, bytes);
  s->pos += static_cast<Sint64>(bytes);
  return n;
}
int VsClose(SDL_RWops* rw) {
  delete static_cast<VectorStream*>(rw->hidden.unknown.data1);
  SDL_FreeRW(rw);
  return 0;
}
SDL_RWops* OpenVectorStream(std::vector<std::uint8_t>& out) {
  SDL_RWops* rw = SDL_AllocRW();
  if (!rw) return nullptr;
  rw->type = SDL_RWOPS_UNKNOWN;
  rw->size = VsSize;
  rw->seek = VsSeek;
  rw->read = VsRead;
  rw->write = VsWrite;
  rw->close = VsClose;
  rw->hidden.unknown.data1 = new VectorStream{&out};
  return rw;
}

// A surface that shares the texture's pixels (no copy); free with SDL_FreeSurface.
SDL_Surface* WrapPixels(const Texture& t) {
  return SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(t.TopDownData()), t.width(), t.height(), 32,
                                            t.Pitch(), SDL_PIXELFORMAT_RGBA32);
}

std::shared_ptr<Texture> LoadFrom(SDL_RWops* rw, const std::string& what) {
  EnsureImageInit();
  if (!rw) {
    Log::Warningf("Texture: cannot open {}: {}", what, SDL_GetError());
    return nullptr;
  }
  SDL_Surface* surface = IMG_LoadTyped_RW(rw, 1, "PNG");
  if (!surface) {
    Log::Warningf("Texture: cannot read PNG {}: {}", what, IMG_GetError());
    return nullptr;
  }
  auto tex = Texture::FromSurface(surface);
  SDL_FreeSurface(surface);
  if (!tex) Log::Warningf("Texture: cannot convert PNG {}: {}", what, SDL_GetError());
  return tex;
}
}  // namespace

Texture::Texture(int width, int height)
    : w(std::max(width, 0)), h(std::max(height, 0)), pixels(static_cast<std::size_t>(w) * h * 4, 0) {}

Texture::~Texture() {
  for (auto& n : natives)
    if (!n.alive.expired()) SDL_DestroyTexture(n.texture);
}

std::shared_ptr<Texture> Texture::LoadPNG(const std::string& path) {
  return LoadFrom(SDL_RWFromFile(path.c_str(), "rb"), "'" + path + "'");
}

std::shared_ptr<Texture> Texture::LoadPNGFromMemory(std::span<const std::uint8_t> bytes) {
  if (bytes.empty()) {
    Log::Warning("Texture: cannot read PNG from memory: no data");
    return nullptr;
  }
  return LoadFrom(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), "from memory");
}

std::shared_ptr<Texture> Texture::FromSurface(SDL_Surface* surface) {
  if (!surface) return nullptr;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
  if (!rgba) return nullptr;
  auto tex = std::make_shared<Texture>(rgba->w, rgba->h);
  SDL_LockSurface(rgba);
  for (int row = 0; row < rgba->h; ++row)
    std::memcpy(tex->pixels.data() + static_cast<std::size_t>(row) * tex->Pitch(),
                static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::size_t>(row) * rgba->pitch,
                static_cast<std::size_t>(tex->Pitch()));
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return tex;
}

bool Texture::SavePNG(const std::string& path) const {
  EnsureImageInit();
  if (w == 0 || h == 0) {
    Log::Warningf("Texture: cannot save an empty texture to '{}'", path);
    return false;
  }
  SDL_Surface* surface = WrapPixels(*this);
  SDL_RWops* rw = surface ? SDL_RWFromFile(path.c_str(), "wb") : nullptr;
  const bool ok = rw && IMG_SavePNG_RW(surface, rw, 1) == 0;
  if (!ok) Log::Warningf("Texture: cannot save PNG '{}': {}", path, SDL_GetError());
  SDL_FreeSurface(surface);
  return ok;
}

std::vector<std::uint8_t> Texture::EncodePNG() const {
  EnsureImageInit();
  std::vector<std::uint8_t> out;
  if (w == 0 || h == 0) {
    Log::Warning("Texture: cannot encode an empty texture");
    return out;
  }
  SDL_Surface* surface = WrapPixels(*this);
  SDL_RWops* rw = surface ? OpenVectorStream(out) : nullptr;
  if (!rw || IMG_SavePNG_RW(surface, rw, 1) != 0) {
    Log::Warningf("Texture: cannot encode PNG: {}", SDL_GetError());
    out.clear();
  }
  SDL_FreeSurface(surface);
  return out;
}

std::size_t Texture::Offset(int x, int y) const {
  x = std::clamp(x, 0, w - 1);
  y = std::clamp(y, 0, h - 1);
  return (static_cast<std::size_t>(h - 1 - y) * w + x) * 4;
}

Color32 Texture::GetPixel32(int x, int y) const {
  if (w == 0 || h == 0) return {};
  const std::uint8_t* p = pixels.data() + Offset(x, y);
  return {p[0], p[1], p[2], p[3]};
}

Color Texture::GetPixel(int x, int y) const { return Color(GetPixel32(x, y)); }

void Texture::SetPixel(int x, int y, const Color& color) {
  if (x < 0 || y < 0 || x >= w || y >= h) return;
  const Color32 c = color.ToColor32();
  std::uint8_t* p = pixels.data() + Offset(x, y);
  p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
  ++version;
}

std::vector<Color32> Texture::GetPixels32() const {
  std::vector<Color32> out;
  out.reserve(static_cast<std::size_t>(w) * h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) out.push_back(GetPixel32(x, y));
  return out;
}

void Texture::SetPixels32(std::span<const Color32> src) {
  if (src.size() != static_cast<std::size_t>(w) * h) {
    Log::Warningf("Texture: SetPixels got {} pixels for a {}x{} texture; ignored", src.size(), w, h);
    return;
  }
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const Color32& c = src[static_cast<std::size_t>(y) * w + x];
      std::uint8_t* p = pixels.data() + Offset(x, y);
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
  for (std::size_t i = 0; i < pixels.size(); i += 4)
    pixels[i] = c.r, pixels[i + 1] = c.g, pixels[i + 2] = c.b, pixels[i + 3] = c.a;
  ++version;
}

bool Texture::Opaque(int x, int y, int width, int height) const {
  if (opaqueVersion != version) {
    opaqueParts.clear();
    opaqueVersion = version;
  }
  for (const OpaquePart& p : opaqueParts)
    if (p.x == x && p.y == y && p.w == width && p.h == height) return p.opaque;
  const int x0 = std::clamp(x, 0, w), x1 = std::clamp(x + width, 0, w);
  const int y0 = std::clamp(y, 0, h), y1 = std::clamp(y + height, 0, h);
  bool opaque = true;
  for (int row = y0; row < y1 && opaque; ++row) {
    const std::uint8_t* p = pixels.data() + (static_cast<std::size_t>(row) * w + x0) * 4 + 3;
    for (int col = x0; col < x1; ++col, p += 4)
      if (*p != 255) {
        opaque = false;
        break;
      }
  }
  // Atlases ask for a few parts each; a texture drawn in ever-new parts keeps only the latest.
  if (opaqueParts.size() >= 64) opaqueParts.erase(opaqueParts.begin());
  opaqueParts.push_back({x, y, width, height, opaque});
  return opaque;
}

void Texture::SetFilterMode(FilterMode mode) { filter = mode; }

SDL_Texture* Texture::NativeFor(SDL_Renderer* renderer, const std::shared_ptr<const void>& alive) const {
  if (w == 0 || h == 0 || !renderer) return nullptr;
  // Forget copies on renderers that are gone (SDL already freed them).
  std::erase_if(natives, [](const NativeCopy& n) { return n.alive.expired(); });
  auto it = std::find_if(natives.begin(), natives.end(),
                         [&](const NativeCopy& n) { return n.renderer == renderer && n.alive.lock() == alive; });
  if (it == natives.end()) {
    SDL_Texture* t = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h);
    if (!t) {
      Log::Warningf("Texture: cannot create a {}x{} renderer texture: {}", w, h, SDL_GetError());
      return nullptr;
    }
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_RendererInfo info{};
    const bool software = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    if (software) SDL_SetTextureScaleMode(t, SDL_ScaleModeNearest);
    natives.push_back({renderer, alive, t, 0, filter, software});
    it = natives.end() - 1;
    it->filter = filter == FilterMode::Point ? FilterMode::Bilinear : FilterMode::Point;  // force the mode below
  }
  if (it->version != version) {
    SDL_UpdateTexture(it->texture, nullptr, pixels.data(), Pitch());
    it->version = version;
  }
  if (it->filter != filter && !it->software) {
    SDL_SetTextureScaleMode(it->texture, filter == FilterMode::Point ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    it->filter = filter;
  }
  return it->texture;
}

}  // namespace engine
