// The kinds of curve a task can ask for and the three levels of difficulty, with the names the
// command line and the JSON output use for them.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace conic::generate {

enum class Kind {
  kEllipse,
  kHyperbola,
  kParabola,
  kPoint,
  kIntersectingLines,
  kParallelLines,
  kCoincidentLines,
  kImaginaryEllipse,
  kImaginaryParallelLines,
};

inline constexpr std::array<Kind, 9> kAllKinds = {
    Kind::kEllipse,         Kind::kHyperbola,         Kind::kParabola,
    Kind::kPoint,           Kind::kIntersectingLines, Kind::kParallelLines,
    Kind::kCoincidentLines, Kind::kImaginaryEllipse,  Kind::kImaginaryParallelLines,
};

// The names of `conic solve --format json`.
std::string_view KindName(Kind kind);
std::optional<Kind> KindFromName(std::string_view name);

enum class Level { kEasy, kMedium, kHard };

std::string_view LevelName(Level level);
std::optional<Level> LevelFromName(std::string_view name);

}  // namespace conic::generate
