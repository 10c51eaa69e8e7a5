// Did you mean: the known word a slip stands for, letters counted as characters, and no guess
// where two words are equally near or the slip is as long as its edits.
#include "lang/nearest_word.h"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>
#include <vector>

namespace conic::lang {
namespace {

TEST(NearestWord, TheSlipAndItsWord) {
  constexpr std::string_view kCommands[] = {"solve", "figure", "generate", "check"};
  constexpr std::string_view kRussian[] = {"директриса", "фокус", "вершина"};
  const struct {
    std::string_view typed;
    std::span<const std::string_view> known;
    std::optional<std::string_view> meant;
  } cases[] = {
      {"slove", kCommands, "solve"},        // two neighbours swapped
      {"chek", kCommands, "check"},         // a letter left out
      {"figures", kCommands, "figure"},     // one added
      {"genarate", kCommands, "generate"},  // one changed
      {"gnrate", kCommands, "generate"},    // two edits
      {"sve", kCommands, "solve"},
      {"sv", kCommands, std::nullopt},  // three edits
      {"xy", kCommands, std::nullopt},
      {"solve", kCommands, "solve"},
      // Two letters missing from ten Cyrillic ones: two edits, not the four bytes they are.
      {"дректрса", kRussian, "директриса"},
      {"фокуз", kRussian, "фокус"},
  };
  for (const auto& c : cases) EXPECT_EQ(NearestWord(c.typed, c.known), c.meant) << c.typed;
  constexpr std::string_view kSingle[] = {"a", "b", "c"};
  // No more edits than the slip has letters: "d" is no slip of "a".
  EXPECT_EQ(NearestWord("d", std::span(kSingle).first(1)), std::nullopt);
  EXPECT_EQ(NearestWord("ax", std::span(kSingle).first(1)), "a");
  EXPECT_EQ(NearestWord("ax", std::span(kSingle).first(0)), std::nullopt);
}

TEST(NearestWord, ATieIsNoGuessUnlessTheWordsMeanOneThing) {
  constexpr std::string_view kKnown[] = {"centre", "center", "vertex"};
  EXPECT_EQ(NearestWord("centr", kKnown), std::nullopt);
  const std::vector<int> apart = {0, 1, 2}, together = {0, 0, 1};
  EXPECT_EQ(NearestIndex("centr", kKnown, apart), std::nullopt);
  EXPECT_EQ(NearestIndex("centr", kKnown, together), 0u);
  EXPECT_EQ(NearestIndex("vertx", kKnown, together), 2u);
}

}  // namespace
}  // namespace conic::lang
