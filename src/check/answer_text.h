// A student's answer typed as lines "field: value" (on standard input, or pasted into the page):
// the first ':' of a line ends the field's name; blank lines are skipped; a list field given on
// several lines gathers its items; "I2: 36" and "λ1: 9" are items of the invariants and the
// eigenvalues. The values are read later, by the checker, so that one
// unreadable value does not stop the rest.
#pragma once

#include <string_view>
#include <vector>

#include "check/report.h"
#include "lang/lang.h"

namespace conic::check {

struct ReadAnswer {
  Answer answer;
  // A line with no ':' or an unknown field name: "check.error.no_colon" {line number, line},
  // "check.error.unknown_field" {line number, name}.
  std::vector<lang::Message> errors;
};

ReadAnswer ReadAnswerLines(std::string_view text);

}  // namespace conic::check
