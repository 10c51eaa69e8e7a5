#include "platform/native/svg_render.h"

#include <memory>
#include <string>

#include "core/failure.h"
#include "platform/native/rsvg_library.h"

namespace conic {
namespace {

[[noreturn]] void RenderFailed(const std::string& why) { throw FigureRenderError(why); }

// The renderer's library, loaded on first use.
const RsvgLibrary& Rsvg() {
  const RsvgLibrary* library = LoadRsvgLibrary();
  if (library == nullptr) throw RendererMissingError(kRsvgLibraryName, kRsvgPackage);
  return *library;
}

cairo_status_t AppendToString(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

struct HandleDeleter {
  void operator()(RsvgHandle* h) const { Rsvg().g_object_unref(h); }
};
struct SurfaceDeleter {
  void operator()(cairo_surface_t* s) const { Rsvg().cairo_surface_destroy(s); }
};
struct ContextDeleter {
  void operator()(cairo_t* c) const { Rsvg().cairo_destroy(c); }
};

// Paints white and then the SVG scaled to width x height of the context's user space.
void Render(RsvgHandle* handle, cairo_t* cr, double width, double height) {
  Rsvg().cairo_set_source_rgb(cr, 1, 1, 1);
  Rsvg().cairo_paint(cr);
  const RsvgRectangle viewport{0, 0, width, height};
  GError* error = nullptr;
  if (!Rsvg().rsvg_handle_render_document(handle, cr, &viewport, &error)) {
    const std::string why = error != nullptr ? error->message : "librsvg failed";
    Rsvg().g_clear_error(&error);
    RenderFailed(why);
  }
  if (Rsvg().cairo_status(cr) != CAIRO_STATUS_SUCCESS)
    RenderFailed(Rsvg().cairo_status_to_string(Rsvg().cairo_status(cr)));
}

}  // namespace

std::string RenderFigure(const std::string& svg, FigureFormat format, int width, int height) {
  if (format == FigureFormat::kSvg) return svg;
  GError* error = nullptr;
  std::unique_ptr<RsvgHandle, HandleDeleter> handle(Rsvg().rsvg_handle_new_from_data(
      reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error));
  if (!handle) {
    const std::string why = error != nullptr ? error->message : "librsvg failed";
    Rsvg().g_clear_error(&error);
    RenderFailed(why);
  }
  Rsvg().rsvg_handle_set_dpi(handle.get(), 96);
  std::string out;
  if (format == FigureFormat::kPng) {
    std::unique_ptr<cairo_surface_t, SurfaceDeleter> surface(
        Rsvg().cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height));
    {
      std::unique_ptr<cairo_t, ContextDeleter> cr(Rsvg().cairo_create(surface.get()));
      Render(handle.get(), cr.get(), width, height);
    }
    if (Rsvg().cairo_surface_write_to_png_stream(surface.get(), AppendToString, &out) !=
        CAIRO_STATUS_SUCCESS) {
      RenderFailed("the PNG could not be encoded");
    }
    return out;
  }
  // The page has the picture's size at 96 pixels to the inch (72 points to the inch).
  std::unique_ptr<cairo_surface_t, SurfaceDeleter> surface(
      Rsvg().cairo_pdf_surface_create_for_stream(AppendToString, &out, width * 0.75,
                                                 height * 0.75));
  // A fixed creation date keeps the same figure the same bytes.
  Rsvg().cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_CREATE_DATE,
                                        "2000-01-01T00:00:00Z");
  {
    std::unique_ptr<cairo_t, ContextDeleter> cr(Rsvg().cairo_create(surface.get()));
    Rsvg().cairo_scale(cr.get(), 0.75, 0.75);
    Render(handle.get(), cr.get(), width, height);
    Rsvg().cairo_show_page(cr.get());
  }
  Rsvg().cairo_surface_finish(surface.get());
  if (Rsvg().cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) {
    RenderFailed(Rsvg().cairo_status_to_string(Rsvg().cairo_surface_status(surface.get())));
  }
  return out;
}

}  // namespace conic
