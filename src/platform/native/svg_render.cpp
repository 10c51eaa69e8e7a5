#include "platform/native/svg_render.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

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

[[noreturn]] void WriteFailed(const std::string& path, int error) {
  throw FileWriteError(path, error, std::strerror(error));
}

bool WriteAll(int fd, const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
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

void WriteFileAtomically(const std::string& path, const std::string& bytes) {
  struct stat info;
  const bool exists = ::stat(path.c_str(), &info) == 0;
  if (exists && S_ISDIR(info.st_mode)) WriteFailed(path, EISDIR);
  if (exists && !S_ISREG(info.st_mode)) {
    // A device or a pipe cannot be replaced by a rename (nor should it be): write to it.
    const int fd = ::open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    if (fd < 0) WriteFailed(path, errno);
    const bool ok = WriteAll(fd, bytes);
    const int write_errno = errno;
    const bool closed = ::close(fd) == 0;
    if (!ok) WriteFailed(path, write_errno);
    if (!closed) WriteFailed(path, errno);
    return;
  }
  // The temporary file goes beside the target (a link is followed to where it points), so
  // that the rename stays within one file system.
  std::string target = path;
  if (char* resolved = ::realpath(path.c_str(), nullptr)) {
    target = resolved;
    std::free(resolved);
  }
  const std::size_t slash = target.rfind('/');
  const std::string dir = slash == std::string::npos ? "." : target.substr(0, slash + 1);
  const std::string base = slash == std::string::npos ? target : target.substr(slash + 1);
  std::string temp = (slash == std::string::npos ? std::string() : dir) + "." + base + ".XXXXXX";
  std::vector<char> name(temp.begin(), temp.end());
  name.push_back('\0');
  const int fd = ::mkstemp(name.data());
  if (fd < 0) WriteFailed(path, errno);
  temp = name.data();
  // Permissions as a newly created file would get: 0666 less the umask, or the old file's.
  mode_t mode = 0666;
  if (exists) {
    mode = info.st_mode & 07777;
  } else {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    mode &= ~mask;
  }
  int error = 0;
  if (::fchmod(fd, mode) != 0 || !WriteAll(fd, bytes) || ::fsync(fd) != 0) error = errno;
  if (::close(fd) != 0 && error == 0) error = errno;
  if (error == 0 && ::rename(temp.c_str(), target.c_str()) != 0) error = errno;
  if (error != 0) {
    ::unlink(temp.c_str());
    WriteFailed(path, error);
  }
}

}  // namespace conic
