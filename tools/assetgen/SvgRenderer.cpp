/*
 * Turns SVG text into cairo ARGB32 surfaces and surfaces into PNG files. Render parses the text,
 * draws it on a surface from Blank and rejects a result without a visible pixel. Blit can place
 * one surface inside another, and WritePng converts the premultiplied pixels to straight RGBA
 * before handing them to libpng.
 */
#include "SvgRenderer.h"

#include "Error.h"

#include <cstdint>
#include <vector>

#include <cairo.h>
#include <png.h>
#include <fmt/format.h>
#include <librsvg/rsvg.h>

namespace assetgen {

void SvgRenderer::SurfaceDeleter::operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }

SvgRenderer::Surface SvgRenderer::Blank(int width, int height) {
  Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
  // Cairo reports failure through an error surface rather than null, so the status has to be
  // checked.
  if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) {
    throw Error(fmt::format("cannot create a {}x{} image", width, height));
  }
  return surface;
}

SvgRenderer::Surface SvgRenderer::Render(const std::string& svg, int width, int height, const std::string& origin) {
  GError* error = nullptr;
  RsvgHandle* handle = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error);
  if (!handle) {
    std::string msg = error ? error->message : "unknown error";
    if (error) g_error_free(error);
    throw Error(fmt::format("{}: librsvg cannot read the drawing: {}", origin, msg));
  }
  Surface surface = Blank(width, height);
  cairo_t* cr = cairo_create(surface.get());
  RsvgRectangle viewport{0.0, 0.0, double(width), double(height)};
  gboolean ok = rsvg_handle_render_document(handle, cr, &viewport, &error);
  // Read before cairo_destroy, since the context can't be asked afterwards.
  cairo_status_t status = cairo_status(cr);
  cairo_destroy(cr);
  g_object_unref(handle);
  if (!ok || status != CAIRO_STATUS_SUCCESS) {
    // A cairo failure can leave `error` null; the text then comes from cairo's status.
    std::string msg = error ? error->message : cairo_status_to_string(status);
    if (error) g_error_free(error);
    throw Error(fmt::format("{}: librsvg cannot render the drawing: {}", origin, msg));
  }
  // Pending drawing must reach memory before the pixels are read directly.
  cairo_surface_flush(surface.get());
  const unsigned char* data = cairo_image_surface_get_data(surface.get());
  int stride = cairo_image_surface_get_stride(surface.get());
  bool anything = false;
  for (int y = 0; y < height && !anything; ++y) {
    // Rows are `stride` bytes apart, which may be more than width * 4.
    auto* row = reinterpret_cast<const uint32_t*>(data + y * stride);
    for (int x = 0; x < width; ++x) {
      // Alpha is the top byte of each native-endian word. One non-zero value is enough, and
      // `anything` stops the outer loop too.
      if (row[x] >> 24) {
        anything = true;
        break;
      }
    }
  }
  if (!anything) { throw Error(fmt::format("{}: the drawing renders fully transparent", origin)); }
  return surface;
}

void SvgRenderer::Blit(cairo_surface_t* dst, cairo_surface_t* src, int x, int y) {
  cairo_t* cr = cairo_create(dst);
  // SOURCE replaces the target's pixels, alpha included. The default OVER would let old content
  // show through the transparent parts of `src`.
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  cairo_set_source_surface(cr, src, x, y);
  cairo_rectangle(cr, x, y, cairo_image_surface_get_width(src), cairo_image_surface_get_height(src));
  cairo_fill(cr);
  cairo_destroy(cr);
  cairo_surface_flush(dst);
}

// Written with libpng's fast settings rather than cairo's writer (which has no level or filter
// settings): the game decodes these files at start-up, and the fast ones decode about a quarter
// quicker for twice the bytes. Cairo's pixels are premultiplied; PNG's are straight, unpremultiplied
// as cairo's own writer does it.
void SvgRenderer::WritePng(cairo_surface_t* surface, const std::filesystem::path& path) {
  std::filesystem::create_directories(path.parent_path());
  std::filesystem::path tmp = path;
  tmp += ".tmp";
  cairo_surface_flush(surface);
  const int width = cairo_image_surface_get_width(surface), height = cairo_image_surface_get_height(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width) * height * 4);
  for (int y = 0; y < height; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
    std::uint8_t* out = rgba.data() + static_cast<std::size_t>(y) * width * 4;
    for (int x = 0; x < width; ++x, out += 4) {
      const std::uint32_t p = row[x], a = p >> 24;
      // No colour can be recovered at zero alpha, and the divisions below would divide by zero.
      if (a == 0) {
        out[0] = out[1] = out[2] = out[3] = 0;
        continue;
      }
      // Undoes the premultiplication; adding a / 2 rounds to nearest. A stored 64 at alpha 128
      // gives (16320 + 64) / 128 = 128.
      out[0] = static_cast<std::uint8_t>((((p >> 16) & 0xff) * 255 + a / 2) / a);
      out[1] = static_cast<std::uint8_t>((((p >> 8) & 0xff) * 255 + a / 2) / a);
      out[2] = static_cast<std::uint8_t>(((p & 0xff) * 255 + a / 2) / a);
      out[3] = static_cast<std::uint8_t>(a);
    }
  }
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(width);
  image.height = static_cast<png_uint_32>(height);
  image.format = PNG_FORMAT_RGBA;
  image.flags = PNG_IMAGE_FLAG_FAST;
  // The second 0 is the row stride: it tells libpng that the rows are packed, as they are in
  // `rgba`.
  const bool ok = png_image_write_to_file(&image, tmp.c_str(), 0, rgba.data(), 0, nullptr) != 0;
  const std::string why = image.message;
  png_image_free(&image);
  if (!ok) {
    // A failed write may leave a partial temporary file; the target itself has not been touched
    // yet.
    std::filesystem::remove(tmp);
    throw Error(fmt::format("cannot write {}: {}", path.string(), why));
  }
  std::filesystem::rename(tmp, path);
}

}  // namespace assetgen
