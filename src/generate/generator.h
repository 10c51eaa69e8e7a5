// The problem sets: V variants of N tasks each, every task built from a canonical equation placed
// by the level's rotation and shift (see construction.h), so its answers come out clean. Pure and
// deterministic: the seed alone decides the set.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "generate/construction.h"
#include "generate/kind.h"

namespace conic::generate {

struct Request {
  // Task i of every variant has kinds[i % kinds.size()]; an empty entry stands for any kind (the
  // three real curves first, then a spread in which they still come most often).
  std::vector<std::optional<Kind>> kinds = {std::nullopt};
  int count = 5;
  int variants = 1;
  Level level = Level::kMedium;
  std::uint64_t seed = 0;
};

struct Task {
  int variant = 1;  // 1 to V
  int number = 1;   // 1 to N within its variant
  Kind kind = Kind::Ellipse;
  solve::Coefficients equation;  // integer A, 2B, C, 2D, 2E and F (see Expand)
  Construction construction;
};

struct ProblemSet {
  Request request;
  std::vector<std::vector<Task>> variants;
};

// The largest absolute coefficient a level allows.
long CoefficientBound(Level level);

// The level did not give enough different tasks of one kind (coincident lines at the easy level
// are only a few dozen equations).
class TooFewTasks : public std::runtime_error {
 public:
  TooFewTasks(Kind kind, Level level)
      : std::runtime_error("too few different tasks of this kind at this level"),
        kind_(kind),
        level_(level) {}
  Kind kind() const { return kind_; }
  Level level() const { return level_; }

 private:
  Kind kind_;
  Level level_;
};

// The set's code for the students' sheets: six letters and digits (no 0, 1, I or O) made from
// the seed and every other option of the request by a hash, so a sheet names its set without the
// seed that would make the key again. The key prints both.
std::string SetCode(const Request& request);

// Throws TooFewTasks when a kind runs out. The request's count and variants must be positive.
ProblemSet Generate(const Request& request);

}  // namespace conic::generate
