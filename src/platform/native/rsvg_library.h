// librsvg and cairo, loaded at run time only when a figure is rendered as PNG or PDF: linked,
// they (with the X, font and image libraries they need) would be mapped and bound at the start
// of every run of the program, the dialogue's and --png's included. The table holds the
// functions the renderer uses, with their declared types; cairo, GLib and GObject come in as
// librsvg's own dependencies.
#pragma once

#include <cairo-pdf.h>
#include <cairo.h>
#include <librsvg/rsvg.h>

#include "platform/native/runtime_library.h"

namespace conic {

// The name the librsvg runtime package installs, stable across its 2.x releases, and the
// Debian package that installs it.
inline constexpr const char* kRsvgLibraryName = "librsvg-2.so.2";
inline constexpr const char* kRsvgPackage = "librsvg2-2";

#define CONIC_RSVG_FUNCTIONS(X)          \
  X(cairo_create)                        \
  X(cairo_destroy)                       \
  X(cairo_image_surface_create)          \
  X(cairo_paint)                         \
  X(cairo_pdf_surface_create_for_stream) \
  X(cairo_pdf_surface_set_metadata)      \
  X(cairo_scale)                         \
  X(cairo_set_source_rgb)                \
  X(cairo_show_page)                     \
  X(cairo_status)                        \
  X(cairo_status_to_string)              \
  X(cairo_surface_destroy)               \
  X(cairo_surface_finish)                \
  X(cairo_surface_status)                \
  X(cairo_surface_write_to_png_stream)   \
  X(g_clear_error)                       \
  X(g_object_unref)                      \
  X(rsvg_handle_new_from_data)           \
  X(rsvg_handle_render_document)         \
  X(rsvg_handle_set_dpi)

struct RsvgLibrary {
  CONIC_RSVG_FUNCTIONS(CONIC_TABLE_MEMBER)
};

// The library with every function of the table, loaded on the first call and kept for the
// rest of the process; null when librsvg-2.so.2 cannot be loaded or lacks one of them.
const RsvgLibrary* LoadRsvgLibrary();

}  // namespace conic
