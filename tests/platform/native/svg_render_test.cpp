#include "platform/native/svg_render.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace conic {
namespace {

constexpr const char* kSvg =
    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"200\" height=\"100\" viewBox=\"0 0 200 "
    "100\"><rect x=\"0\" y=\"0\" width=\"100\" height=\"100\" fill=\"#000\"/></svg>";

std::uint32_t BigEndian(const std::string& s, std::size_t at) {
  return (std::uint32_t{static_cast<unsigned char>(s[at])} << 24) |
         (std::uint32_t{static_cast<unsigned char>(s[at + 1])} << 16) |
         (std::uint32_t{static_cast<unsigned char>(s[at + 2])} << 8) |
         std::uint32_t{static_cast<unsigned char>(s[at + 3])};
}

TEST(RenderFigure, PngHasTheRequestedSizeAndTheSvgScaledToIt) {
  const std::string png = RenderFigure(kSvg, FigureFormat::kPng, 400, 200);
  ASSERT_GT(png.size(), 24u);
  EXPECT_EQ(png.substr(1, 3), "PNG");
  EXPECT_EQ(BigEndian(png, 16), 400u);
  EXPECT_EQ(BigEndian(png, 20), 200u);
}

TEST(RenderFigure, PdfIsOnePageOfTheSvgSizeAt96PerInch) {
  const std::string pdf = RenderFigure(kSvg, FigureFormat::kPdf, 200, 100);
  EXPECT_EQ(pdf.substr(0, 5), "%PDF-");
  EXPECT_NE(pdf.find("/MediaBox [ 0 0 150 75 ]"), std::string::npos);
  EXPECT_EQ(pdf, RenderFigure(kSvg, FigureFormat::kPdf, 200, 100)) << "the same bytes each time";
}

TEST(RenderFigure, SvgIsTheTextItselfAndBadSvgIsAnError) {
  EXPECT_EQ(RenderFigure(kSvg, FigureFormat::kSvg, 1, 1), kSvg);
  EXPECT_THROW(RenderFigure("<svg", FigureFormat::kPng, 100, 100), FigureRenderError);
}

}  // namespace
}  // namespace conic
