// The printed problem set: the task sheet of every variant and the answer key (the canonical
// equation, the frame and the properties of each curve, exact), as plain text, Markdown or a
// LaTeX document; or one line of JSON per task. A task sheet names its set by its code; the key
// (and a sheet with the answers under the tasks) also by the seed, which makes the set again.
#pragma once

#include <string>

#include "generate/generator.h"
#include "lang/lang.h"
#include "solve/print.h"

namespace conic::generate {

using solve::Format;

// Where the answers go: after each task, in a key after the tasks, or alone.
enum class Answers { kInline, kSeparate, kOnly };

struct SheetOptions {
  Format format = Format::kText;
  Answers answers = Answers::kSeparate;
  lang::Language language;
};

std::string RenderSheet(const ProblemSet& set, const SheetOptions& options);

}  // namespace conic::generate
