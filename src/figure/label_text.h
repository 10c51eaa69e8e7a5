// The words of the figure's labels: a point's name with its exact coordinates as a textbook
// writes them, F₁(1/5; −2/5), or with decimals where the exact form would be too long to read
// beside a mark.
#pragma once

#include <string>
#include <string_view>

namespace conic::figure {

// Code points in UTF-8 text.
std::size_t CodePoints(std::string_view text);

// The exact form with its ASCII minus signs written as U+2212.
std::string TypographicMinus(std::string_view text);

// Whether the exact coordinates are short enough for a label: together at most `max_exact` code
// points.
bool FitsExact(std::string_view x_exact, std::string_view y_exact, std::size_t max_exact = 24);

// "NAME(x; y)" from the exact texts.
std::string PointLabel(std::string_view name, std::string_view x_exact, std::string_view y_exact);
// "NAME ≈ (x; y)" from the decimals.
std::string PointLabelApprox(std::string_view name, std::string_view x_decimal,
                             std::string_view y_decimal);

}  // namespace conic::figure
