// Did you mean: the known word a mistyped one most likely stands for, for the messages about an
// unknown command, option or field name.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

namespace conic::lang {

// The word of `known` that `typed` most likely misspells: the nearest by edits of letters (UTF-8
// characters: a letter left out, added, changed, or two neighbours swapped), at most two of them
// and fewer than the typed word has letters; nothing when none is that near, or two are equally
// near.
std::optional<std::string_view> NearestWord(std::string_view typed,
                                            std::span<const std::string_view> known);
// The same as an index into `known`, where words that mean one thing carry one number in `group`
// (the names of one field: "centre", "center", "центр"): a tie among them is none, and the first
// of them is given. `group` is as long as `known`; `max_edits` (two above) may be fewer, where
// the known words are short and many, so that a word of its own is not taken for a slip.
std::optional<std::size_t> NearestIndex(std::string_view typed,
                                        std::span<const std::string_view> known,
                                        std::span<const int> group, std::size_t max_edits = 2);

}  // namespace conic::lang
