#include "generate/kind.h"

#include "solve/print.h"

namespace conic::generate {

namespace {

constexpr std::array<std::string_view, 3> kLevelNames = {"easy", "medium", "hard"};

}  // namespace

std::string_view KindName(Kind kind) { return solve::JsonName(kind); }

std::optional<Kind> KindFromName(std::string_view name) {
  for (Kind kind : kAllKinds)
    if (KindName(kind) == name) return kind;
  return std::nullopt;
}

std::string_view LevelName(Level level) { return kLevelNames[static_cast<int>(level)]; }

std::optional<Level> LevelFromName(std::string_view name) {
  for (int i = 0; i < 3; ++i)
    if (kLevelNames[i] == name) return static_cast<Level>(i);
  return std::nullopt;
}

}  // namespace conic::generate
