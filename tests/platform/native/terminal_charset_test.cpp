// The keys of the line editor, decoded from the terminal's character set.
#include "platform/native/terminal_charset.h"

#include <gtest/gtest.h>

#include <string>

namespace conic {
namespace {

// The characters `bytes` decode to, one key at a time.
std::wstring Keys(const std::string& charset, std::string_view bytes) {
  CharsetConverter converter(charset);
  std::wstring out;
  wchar_t key;
  for (char byte : bytes) {
    if (converter.DecodeKey(static_cast<unsigned char>(byte), key)) out.push_back(key);
  }
  return out;
}

TEST(CharsetConverterTest, DecodesKeysInTheTerminalsSet) {
  EXPECT_EQ(Keys("", "1\xD0\x96\n"), L"1\u0416\n");  // UTF-8
  EXPECT_EQ(Keys("", "\xE2\x94\x80"), L"\u2500");    // three bytes
  EXPECT_EQ(Keys("",
                 "\x96"
                 "5\xD0"
                 "6"),
            L"56");  // stray and cut sequences dropped
  EXPECT_EQ(Keys("KOI8-R", "1\xF6\n"), L"1\u0416\n");
  EXPECT_EQ(Keys("CP866", "\x86\x9F"), L"\u0416\u042F");
  EXPECT_EQ(Keys("CP1251", "\xC6"), L"\u0416");
}

TEST(CharsetConverterTest, WritesTheTerminalsSet) {
  EXPECT_EQ(CharsetConverter("KOI8-R").FromUtf8("Ж─"), "\xF6\x80");
  EXPECT_EQ(CharsetConverter("CP1251").FromUtf8("Ж─x"), "\xC6-x");  // no box line in the set
  EXPECT_EQ(CharsetConverter("").FromUtf8("Ж─"), "Ж─");
  EXPECT_FALSE(CharsetConverter("NO-SUCH-SET").converts());
}

}  // namespace
}  // namespace conic
