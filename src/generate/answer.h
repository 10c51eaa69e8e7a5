// One task's answer for the key: the kind and canonical equation, the frame (cos φ, sin φ and
// O′ in the entered coordinates) and the properties a student is asked for, all exact.
#pragma once

#include <string>
#include <vector>

#include "lang/lang.h"
#include "solve/solution.h"

namespace conic::generate {

// Plain text with Unicode; Markdown and LaTeX with the mathematics in $...$.
enum class AnswerStyle { kText, kMarkdown, kLatex };

std::vector<std::string> AnswerLines(const solve::Solution& solution, AnswerStyle style,
                                     lang::Language language);

}  // namespace conic::generate
