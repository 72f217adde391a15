#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

typedef struct _cairo_surface cairo_surface_t;

namespace assetgen {

// Rasterizes filled-in SVG text with librsvg into a premultiplied ARGB surface.
class SvgRenderer {
 public:
  struct SurfaceDeleter {
    void operator()(cairo_surface_t* s) const;
  };
  using Surface = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;

  // The drawing fills the w x h canvas (aspect kept, centred). Throws Error when librsvg
  // rejects the text or the result is fully transparent (a drawing that draws nothing is broken).
  static Surface Render(const std::string& svg, int width, int height, const std::string& origin);

  static Surface Blank(int width, int height);
  // Copies `src` into `dst` at a pixel position, exactly (no blending, no filtering).
  static void Blit(cairo_surface_t* dst, cairo_surface_t* src, int x, int y);
  // Writes through a temporary file so a failed build never leaves half a PNG behind.
  static void WritePng(cairo_surface_t* surface, const std::filesystem::path& path);
};

}  // namespace assetgen
