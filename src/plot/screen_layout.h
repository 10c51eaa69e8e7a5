// Where the plot sits on the 640x480 screen. The canonical origin is the screen centre (the
// ellipse's one row higher); the axes run from edge to edge, one pixel past the last column and
// row, which the screen clips.
#pragma once

#include <cstdint>

#include "screen/screen.h"

namespace conic {

inline constexpr int64_t kScreenWidth = Screen::kWidth;     // 640
inline constexpr int64_t kScreenHeight = Screen::kHeight;   // 480
inline constexpr int64_t kCentreColumn = kScreenWidth / 2;  // 320
inline constexpr int64_t kCentreRow = kScreenHeight / 2;    // 240
// The ellipse is fitted into 478 rows, so its centre row is 239.
inline constexpr int64_t kEllipseHeight = kScreenHeight - 2;      // 478
inline constexpr int64_t kEllipseCentreRow = kEllipseHeight / 2;  // 239
// A tick mark reaches this far either side of its axis: 5 pixels across.
inline constexpr int64_t kTickReach = 2;
// "Nothing to draw": 15 characters of 8 pixels centred on the centre column, at the centre row.
inline constexpr int64_t kNoticeColumn = kCentreColumn - 15 * 8 / 2;  // 260
inline constexpr const char* kNothingToDraw = "Nothing to draw";

}  // namespace conic
