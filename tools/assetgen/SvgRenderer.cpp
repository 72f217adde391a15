#include "SvgRenderer.h"

#include "Error.h"

#include <cairo.h>
#include <fmt/format.h>
#include <librsvg/rsvg.h>

namespace assetgen {

void SvgRenderer::SurfaceDeleter::operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }

SvgRenderer::Surface SvgRenderer::Blank(int width, int height) {
  Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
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
  cairo_status_t status = cairo_status(cr);
  cairo_destroy(cr);
  g_object_unref(handle);
  if (!ok || status != CAIRO_STATUS_SUCCESS) {
    std::string msg = error ? error->message : cairo_status_to_string(status);
    if (error) g_error_free(error);
    throw Error(fmt::format("{}: librsvg cannot render the drawing: {}", origin, msg));
  }
  cairo_surface_flush(surface.get());
  const unsigned char* data = cairo_image_surface_get_data(surface.get());
  int stride = cairo_image_surface_get_stride(surface.get());
  bool anything = false;
  for (int y = 0; y < height && !anything; ++y) {
    auto* row = reinterpret_cast<const uint32_t*>(data + y * stride);
    for (int x = 0; x < width; ++x) {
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
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  cairo_set_source_surface(cr, src, x, y);
  cairo_rectangle(cr, x, y, cairo_image_surface_get_width(src), cairo_image_surface_get_height(src));
  cairo_fill(cr);
  cairo_destroy(cr);
  cairo_surface_flush(dst);
}

void SvgRenderer::WritePng(cairo_surface_t* surface, const std::filesystem::path& path) {
  std::filesystem::create_directories(path.parent_path());
  std::filesystem::path tmp = path;
  tmp += ".tmp";
  cairo_status_t status = cairo_surface_write_to_png(surface, tmp.c_str());
  if (status != CAIRO_STATUS_SUCCESS) {
    std::filesystem::remove(tmp);
    throw Error(fmt::format("cannot write {}: {}", path.string(), cairo_status_to_string(status)));
  }
  std::filesystem::rename(tmp, path);
}

}  // namespace assetgen
