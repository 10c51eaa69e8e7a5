// The figure as PNG or PDF: librsvg renders the SVG text onto a cairo surface, so all three
// formats show one picture. Also the file writer the figure command uses for any format.
#pragma once

#include <string>

#include "core/failure.h"

namespace conic {

// The file could not be written; the caller words the message. `error` is the errno, `reason`
// the C library's words for it in the process's locale.
class FileWriteError : public Failure {
 public:
  FileWriteError(std::string path, int error, std::string reason)
      : Failure(kFigureWriteFailed, "conic: cannot write '" + path + "': " + reason),
        path_(std::move(path)),
        error_(error),
        reason_(std::move(reason)) {}
  const std::string& path() const { return path_; }
  int error() const { return error_; }
  const std::string& reason() const { return reason_; }

 private:
  std::string path_;
  int error_;
  std::string reason_;
};

// librsvg or cairo refused; not expected for the SVG the figure writes.
class FigureRenderError : public Failure {
 public:
  explicit FigureRenderError(std::string reason)
      : Failure(kFigureRenderFailed, "conic: cannot render the figure: " + reason),
        reason_(std::move(reason)) {}
  const std::string& reason() const { return reason_; }

 private:
  std::string reason_;
};

// librsvg (with cairo) could not be loaded, so PNG and PDF cannot be made; SVG needs neither.
class RendererMissingError : public FigureRenderError {
 public:
  RendererMissingError(std::string library, std::string package)
      : FigureRenderError(library + " cannot be loaded (install " + package + ")"),
        library_(std::move(library)),
        package_(std::move(package)) {}
  const std::string& library() const { return library_; }
  const std::string& package() const { return package_; }

 private:
  std::string library_;
  std::string package_;
};

enum class FigureFormat { kSvg, kPng, kPdf };

// The SVG rendered as a PNG of width x height pixels (the SVG scaled to fit, on white), or as a
// one-page PDF whose page has the SVG's size at 96 pixels per inch. SVG returns the text itself.
// Throws FigureRenderError when librsvg rejects the text, RendererMissingError (for PNG and PDF
// only) when librsvg cannot be loaded.
std::string RenderFigure(const std::string& svg, FigureFormat format, int width, int height);

// Writes `bytes` to `path` through a temporary file in the same directory and a rename, so that
// no half-written file is ever seen under `path`. A path that names something other than a
// regular file (a device such as /dev/full, a pipe) is written in place. Throws FileWriteError.
void WriteFileAtomically(const std::string& path, const std::string& bytes);

}  // namespace conic
