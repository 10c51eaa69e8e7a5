// The key's value of a field in the exact syntax of `conic solve --format json`: numbers
// "2*sqrt(5)/5", points "[-2, 1]", lines "[1, -2, 3]", lists of them "[[1, 2], [3, 4]]", the
// canonical equation "X^2/9 + Y^2/4 = 1", the steps' equations "4*x'^2 + 9*y'^2 - 36 = 0". Empty
// where the key has no such value (p of an ellipse). Internal to src/check.
#pragma once

#include <string>
#include <string_view>

#include "check/expression.h"
#include "check/report.h"

namespace conic::check {

std::string Expected(Field field, const solve::Solution& key);

// `p` = 0 with its variables named `u` and `v`.
std::string PrintEquation(const Poly& p, std::string_view u, std::string_view v);

}  // namespace conic::check
