// The words of a surface's solution in text and in LaTeX: the message table marks the
// mathematics of its sentences with $…$ (in Unicode: I₃, λ₁, X², ≠), which the text prints as
// it is and LaTeX sets as mathematics, the prose around it escaped. Internal to src/surface.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "lang/lang.h"

namespace conic::surface {

// Unicode mathematics as LaTeX mathematics: I₃ as I_3, X² as X^2, a12 as a_{12}, Ã, λ, θ, π, ·,
// ×, ′, −, ≠, ≈, ±, ≤, ≥ as their commands.
std::string MathLatex(std::string_view math);

// Prose for LaTeX: TeX's special characters escaped, the few Unicode signs of the words
// (—, ′, ≈) as TeX writes them.
std::string ProseLatex(std::string_view text);

// The sentence `id` with `args` in place, already in the syntax: in text its $ marks dropped,
// in LaTeX its marked mathematics converted and the rest escaped.
std::string Sentence(lang::Language language, std::string_view id,
                     const std::vector<std::string>& args, bool latex);

}  // namespace conic::surface
