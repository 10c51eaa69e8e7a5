#include "plot/screen_mapping.h"

#include <limits>

#include "plot/screen_layout.h"

namespace conic {
namespace {

constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
constexpr int64_t kMin = std::numeric_limits<int64_t>::min();

}  // namespace

int64_t SaturatingAdd(int64_t a, int64_t b) {
  int64_t sum = 0;
  if (__builtin_add_overflow(a, b, &sum)) return b > 0 ? kMax : kMin;
  return sum;
}

int64_t SaturatingSub(int64_t a, int64_t b) {
  int64_t difference = 0;
  if (__builtin_sub_overflow(a, b, &difference)) return b < 0 ? kMax : kMin;
  return difference;
}

void PlaceShiftPoint(const CurveState& state, PlotState& plot) {
  plot.ShiftPointX = SaturatingAdd(Round(state.X0 * plot.ScaleX), kCentreColumn);
  plot.ShiftPointY = SaturatingSub(kCentreRow, Round(state.Y0 * plot.ScaleY));
  plot.ShiftOffsetX = static_cast<long double>(SaturatingSub(kCentreColumn, plot.ShiftPointX));
  plot.ShiftOffsetY = static_cast<long double>(SaturatingSub(kCentreRow, plot.ShiftPointY));
}

bool XSideTest(const CurveState& state, PlotState& plot) {
  PlaceShiftPoint(state, plot);
  const long double offset = plot.ShiftOffsetX;
  const long double x0 = state.X0;
  const bool same_sign = (offset < 0 && x0 < 0) || (offset > 0 && x0 > 0);
  return !(state.Phi > 0 && same_sign);
}

bool YSideTest(const CurveState& state, PlotState& plot) {
  PlaceShiftPoint(state, plot);
  const long double offset = plot.ShiftOffsetY;
  const long double y0 = state.Y0;
  const bool opposite_sign = (offset < 0 && y0 > 0) || (offset > 0 && y0 < 0);
  return !(state.Phi > 0 && opposite_sign);
}

}  // namespace conic
