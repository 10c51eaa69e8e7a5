// The figure as PNG or PDF: librsvg renders the SVG text onto a cairo surface, so all three
// formats show one picture.
#pragma once

#include <string>

#include "core/failure.h"

namespace conic {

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

// kObj is a surface's mesh, which conic figure writes itself; it is never rendered from an SVG.
enum class FigureFormat { kSvg, kPng, kPdf, kObj };

// The SVG rendered as a PNG of width x height pixels (the SVG scaled to fit, on white), or as a
// one-page PDF whose page has the SVG's size at 96 pixels per inch. SVG returns the text itself.
// Throws FigureRenderError when librsvg rejects the text, RendererMissingError (for PNG and PDF
// only) when librsvg cannot be loaded.
std::string RenderFigure(const std::string& svg, FigureFormat format, int width, int height);

}  // namespace conic
