// Words as a student types them, folded for comparison: Latin and Cyrillic capitals made small
// (ё read as е), so that "Фокусы", "фокусы" and "FOCI"/"foci" compare by letters alone.
#pragma once

#include <string>
#include <string_view>

namespace conic::check {

// `text` with its capitals made small; every other byte as it is.
std::string Lowered(std::string_view text);
// Lowered, then without spaces, tabs, underscores, hyphens and the primes ′ ' ″: the key a field
// name is looked up by ("O′" and "o" are one name, "собственные значения" is one word).
std::string NameKey(std::string_view text);
// Lowered, with runs of spaces, underscores and hyphens made one space and the ends trimmed: the
// key a kind's name is looked up by ("пара  пересекающихся прямых", "intersecting_lines").
std::string PhraseKey(std::string_view text);
// `text` without the spaces and tabs at its ends.
std::string_view Trimmed(std::string_view text);

}  // namespace conic::check
