/*
 * Finds which known word a mistyped one is closest to, and gives no answer when the choice would
 * be doubtful. Both words are first cut into UTF-8 letters, so that a slip in a Cyrillic letter
 * costs one edit, as it does in a Latin one, and not one for each byte. A table of edit distances
 * then compares the typed word with one known word at a time, and the search keeps the nearest so
 * far and whether a word of another group is just as near. The lookup that returns a word is a
 * thin layer over the one that returns an index, with a group of its own for each word. Nothing is
 * kept between calls, and what is returned is an index or a view into the caller's words, never a
 * copy.
 */
#include "lang/nearest_word.h"

#include <algorithm>
#include <vector>

namespace conic::lang {
namespace {

// The letters of a word, each a whole UTF-8 character, so that "фокус" has five; bytes that are
// no UTF-8 count one each.
std::vector<std::string_view> Letters(std::string_view word) {
  // These are views into the bytes behind `word`, not copies, so the result may be used only while
  // those bytes live. NearestIndex keeps to this: the text behind `typed` and `known` belongs to
  // its caller and outlasts the call.
  std::vector<std::string_view> letters;
  // There is no increment in the loop header because the step is the byte length of the letter
  // just found. An empty word skips the loop and gives an empty list.
  for (std::size_t i = 0; i < word.size();) {
    // The count starts at one, so each pass consumes at least one byte and the loop ends whatever
    // the bytes are. Continuation bytes have the form 10xxxxxx, which is what the mask 0xC0 and
    // the value 0x80 test; for "ф" (0xD1 0x84) the second byte matches and n becomes 2. The cast
    // to unsigned char keeps the test on the plain byte value where char is signed.
    std::size_t n = 1;
    while (i + n < word.size() && (static_cast<unsigned char>(word[i + n]) & 0xC0) == 0x80) ++n;
    // Letters are later compared byte for byte, so a capital and a small letter differ, and a
    // letter written with a separate combining mark counts as two.
    letters.push_back(word.substr(i, n));
    i += n;
  }
  return letters;
}

// The optimal string alignment distance, row by row.
std::size_t Distance(const std::vector<std::string_view>& a,
                     const std::vector<std::string_view>& b) {
  // Cell d[i][j] holds the fewest edits that turn the first i letters of `a` into the first j
  // letters of `b`. The extra row and column stand for the empty beginning of each word, so the
  // table is valid even when one or both words are empty.
  std::vector<std::vector<std::size_t>> d(a.size() + 1, std::vector<std::size_t>(b.size() + 1));
  // Turning i letters into nothing takes i deletions. The two border loops must run before the
  // main one, which reads row 0 and column 0 in its first steps.
  for (std::size_t i = 0; i <= a.size(); ++i) d[i][0] = i;
  // Making j letters out of nothing takes j insertions; for an empty `a` this row already holds
  // the answer.
  for (std::size_t j = 0; j <= b.size(); ++j) d[0][j] = j;
  // Rows go from top to bottom and cells from left to right, so the cells above, to the left,
  // diagonally above and two rows up are final when they are read.
  for (std::size_t i = 1; i <= a.size(); ++i) {
    for (std::size_t j = 1; j <= b.size(); ++j) {
      // The indices are shifted by one: row i and column j speak of the letters a[i - 1] and b[j -
      // 1]. Equal letters are carried over from the diagonal cell at no cost.
      const std::size_t change = a[i - 1] == b[j - 1] ? 0 : 1;
      // The three candidates are, in order: drop a letter of `a`, add a letter of `b`, keep or
      // change one. For "solv" against "solve" the cell d[4][4] is 0, and the second candidate
      // gives d[4][5] = 1.
      d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + change});
      // Two neighbours in swapped order cost one edit instead of two changes. For "centre" against
      // "center", at i = j = 6, the last two letters are "re" and "er", so d[4][4] + 1 = 1
      // replaces the 2 found above. The bounds on i and j come first because the test reads two
      // letters back in both words. A swapped pair is not edited again inside, which is why "ca"
      // to "abc" costs 3 here and not 2.
      if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
        d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
    }
  }
  // The last cell covers both words whole; for two empty words it is d[0][0], which is 0.
  return d[a.size()][b.size()];
}

}  // namespace

// One pass over `known` keeps the smallest distance, the first index that reached it, and a flag
// for an equally near word of another group; the doubtful cases are sorted out only at the end.
// `group` is indexed with the positions of `known`, so it must not be shorter. An exact match is
// not treated apart: it has distance 0 and is returned like any other nearest word, so a caller
// that wants only misspellings must look for exact matches first.
std::optional<std::size_t> NearestIndex(std::string_view typed,
                                        std::span<const std::string_view> known,
                                        std::span<const int> group, std::size_t max_edits) {
  // The typed word is split once here, outside the loop, and its letter count serves twice: for
  // the length limit below, which also bounds one side of each distance table, and for the final
  // test against the number of edits.
  const std::vector<std::string_view> letters = Letters(typed);
  // Longer words are typed words of their own, not slips.
  if (letters.size() > 40) return std::nullopt;
  // Empty until some word comes within `max_edits`; it is then only replaced, never emptied again.
  std::optional<std::size_t> best;
  // One more than the limit, so that the strict comparison below accepts a distance of exactly
  // `max_edits` and turns down anything larger. With the default of 2 this starts at 3: a word at
  // distance 2 passes, one at 3 does not.
  std::size_t best_distance = max_edits + 1;
  // Tells whether a word of another group is as near as `best`. It speaks only of the current
  // `best_distance`, so it has to be cleared whenever that distance falls.
  bool tie = false;
  // The whole list is read, with no early exit, since a nearer word or a tie may still come at the
  // end. An empty `known` leaves `best` empty and so gives nothing.
  for (std::size_t i = 0; i < known.size(); ++i) {
    const std::size_t d = Distance(letters, Letters(known[i]));
    // The comparison is strict so that among equally near words the first one stays; this is what
    // makes the result the first word of a group when several of its names are equally near.
    if (d < best_distance) {
      best = i;
      best_distance = d;
      // A nearer word makes earlier ties irrelevant. With distances 2, 2, 1 in three different
      // groups, the second word sets the flag, the third clears it, and index 2 is returned.
      tie = false;
    } else if (d == best_distance && best && group[i] != group[*best]) {
      // The test of `best` in the condition above is needed: before any word is accepted, a word
      // at distance `max_edits` + 1 equals the starting value, and `*best` would then read an
      // empty optional. Comparing with the first of the nearest words is enough, because as long
      // as no tie is set the other equally near ones share its group.
      tie = true;
    }
  }
  // Edits must be fewer than the letters typed, otherwise the whole word could have been replaced
  // and the likeness means nothing: "ab" against "cd" has distance 2 with 2 letters and is
  // refused. It follows that a single letter is matched only by itself, at distance 0, and that an
  // empty `typed` never gets an answer, even if `known` holds an empty word.
  if (!best || tie || best_distance >= letters.size()) return std::nullopt;
  return best;
}

// Leaves the search to NearestIndex with its default limit of edits and turns the index back into
// a word. The view returned is the element of `known` itself, so it stays valid as long as the
// characters that element points to, and does not depend on `typed`.
std::optional<std::string_view> NearestWord(std::string_view typed,
                                            std::span<const std::string_view> known) {
  // As long as `known`, as NearestIndex requires; when `known` is empty, both are empty and the
  // answer is nothing.
  std::vector<int> group(known.size());
  // A different number for each position means that no two words count as one thing, so two
  // equally near words are a tie. This holds for a word listed twice as well: its two copies tie
  // with each other and neither is suggested.
  for (std::size_t i = 0; i < group.size(); ++i) group[i] = static_cast<int>(i);
  const std::optional<std::size_t> i = NearestIndex(typed, known, group);
  // The check must come before the index is used, since `*i` may be read only when a word was
  // found.
  if (!i) return std::nullopt;
  return known[*i];
}

}  // namespace conic::lang
