#include "lang/lang.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "lang/catalogue.h"

namespace conic::lang {
namespace {

// The placeholders {1}..{9} a text uses.
std::set<char> Placeholders(std::string_view text) {
  std::set<char> found;
  for (std::size_t i = 0; i + 2 < text.size(); ++i) {
    if (text[i] == '{' && text[i + 1] >= '1' && text[i + 1] <= '9' && text[i + 2] == '}')
      found.insert(text[i + 1]);
  }
  return found;
}

TEST(LangCatalogues, EveryLanguageHasEveryMessageOnceWithTheSameArguments) {
  const Catalogue* reference = Catalogues().front();
  std::map<std::string_view, std::set<char>> expected;
  for (const Entry& e : reference->entries) {
    EXPECT_TRUE(expected.emplace(e.id, Placeholders(e.text)).second)
        << reference->code << " has " << e.id << " twice";
  }
  for (const Catalogue* c : Catalogues()) {
    std::set<std::string_view> seen;
    for (const Entry& e : c->entries) {
      EXPECT_TRUE(seen.insert(e.id).second) << c->code << " has " << e.id << " twice";
      auto it = expected.find(e.id);
      if (it == expected.end()) {
        ADD_FAILURE() << c->code << " has " << e.id << ", which " << reference->code << " lacks";
        continue;
      }
      EXPECT_EQ(Placeholders(e.text), it->second) << c->code << " " << e.id;
      EXPECT_FALSE(e.text.empty()) << c->code << " " << e.id;
    }
    EXPECT_EQ(seen.size(), expected.size()) << c->code << " lacks messages";
  }
}

TEST(LangLanguage, CodesAndDefault) {
  EXPECT_EQ(Language().code(), "ru");
  ASSERT_TRUE(Language::FromCode("en"));
  EXPECT_EQ(Language::FromCode("en")->code(), "en");
  EXPECT_EQ(*Language::FromCode("ru"), Language());
  EXPECT_FALSE(Language::FromCode("RU"));
  EXPECT_FALSE(Language::FromCode(""));
  EXPECT_EQ(Language::Codes(), "ru|en");
  EXPECT_EQ(Language::Codes(", "), "ru, en");
}

TEST(LangText, SubstitutesArgumentsInTheChosenLanguage) {
  const Language en = *Language::FromCode("en");
  EXPECT_EQ(Text(Language(), "solve.line_error", {"3", "не число: 'x'"}),
            "строка 3: не число: 'x'");
  EXPECT_EQ(Text(en, "solve.line_error", {"3", "oops"}), "line 3: oops");
  EXPECT_EQ(Text(en, Message{"solve.error.not_a_number", {"x y z"}}), "not a number: 'x y z'");
  // An id that no table has comes back as itself, so a missing message shows which one it is.
  EXPECT_EQ(Text(en, "no.such.id"), "no.such.id");
}

TEST(LangText, SubstituteTouchesOnlyNumberedPlaceholders) {
  struct Case {
    std::string_view pattern;
    std::vector<std::string> args;
    std::string expected;
  };
  const Case cases[] = {
      {"{1} and {2}", {"a", "b"}, "a and b"},
      {"{2}{1}{2}", {"a", "b"}, "bab"},
      {"\\frac{a}{b} {x} {0} {10}", {"A"}, "\\frac{a}{b} {x} {0} {10}"},
      {"{3} missing", {"a"}, " missing"},
      {"trailing {", {}, "trailing {"},
      {"{1", {"a"}, "{1"},
  };
  for (const Case& c : cases) EXPECT_EQ(Substitute(c.pattern, c.args), c.expected) << c.pattern;
}

TEST(LangQuoteInput, KeepsTextAndDefusesControlsAndBadBytes) {
  EXPECT_EQ(QuoteInput("x y z"), "x y z");
  EXPECT_EQ(QuoteInput("5x² − 3"), "5x² − 3");
  EXPECT_EQ(QuoteInput("a\x1b[31mb"), "a\xEF\xBF\xBD[31mb");
  EXPECT_EQ(QuoteInput("\xC2\x9B"
                       "1"),
            "\xEF\xBF\xBD"
            "1");                                                 // C1 control
  EXPECT_EQ(QuoteInput("\xFF\xC3"), "\xEF\xBF\xBD\xEF\xBF\xBD");  // not UTF-8, cut sequence
  EXPECT_EQ(QuoteInput("\xC0\xAF"), "\xEF\xBF\xBD\xEF\xBF\xBD");  // overlong '/'
  EXPECT_EQ(QuoteInput("\xED\xA0\x80"), "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD");  // surrogate
  // The controls of bidirectional text, which would reorder the message around them.
  for (const std::string_view bidi : {"\u061C", "\u200E", "\u200F", "\u202A", "\u202B", "\u202C",
                                      "\u202D", "\u202E", "\u2066", "\u2067", "\u2068", "\u2069"})
    EXPECT_EQ(QuoteInput("a" + std::string(bidi) + "b"),
              "a\xEF\xBF\xBD"
              "b")
        << bidi;
  // Their neighbours are ordinary text.
  EXPECT_EQ(QuoteInput("\u061B\u200D\u2029\u202F\u2065\u206A"),
            "\u061B\u200D\u2029\u202F\u2065\u206A");
  EXPECT_EQ(QuoteInput("абвгд", 3), "абв…");
  EXPECT_EQ(QuoteInput("абв", 3), "абв");
}

}  // namespace
}  // namespace conic::lang
