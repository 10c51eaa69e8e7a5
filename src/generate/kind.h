// The kinds of curve a task can ask for and the three levels of difficulty, with the names the
// command line and the JSON output use for them.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "solve/solution.h"

namespace conic::generate {

using Kind = solve::Kind;

// The order of the usage text and of a spread of kinds.
inline constexpr std::array<Kind, 9> kAllKinds = {
    Kind::Ellipse,         Kind::Hyperbola,         Kind::Parabola,
    Kind::Point,           Kind::IntersectingLines, Kind::ParallelLines,
    Kind::CoincidentLines, Kind::ImaginaryEllipse,  Kind::ImaginaryParallelLines,
};

// The names of `conic solve --format json`.
std::string_view KindName(Kind kind);
std::optional<Kind> KindFromName(std::string_view name);

enum class Level { kEasy, kMedium, kHard };

std::string_view LevelName(Level level);
std::optional<Level> LevelFromName(std::string_view name);

}  // namespace conic::generate
