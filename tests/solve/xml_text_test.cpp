#include "solve/xml_text.h"

#include <gtest/gtest.h>

namespace conic::solve {
namespace {

TEST(XmlText, WritesTheSpecialCharactersAsEntities) {
  EXPECT_EQ(XmlText("I2 < 0 & I3 > 0"), "I2 &lt; 0 &amp; I3 &gt; 0");
  EXPECT_EQ(XmlText("a \"b\""), "a \"b\"");
  EXPECT_EQ(XmlText("a<b & \"c\">", Quotes::kEscaped), "a&lt;b &amp; &quot;c&quot;&gt;");
  EXPECT_EQ(XmlText("Эллипс F₁ &amp;", Quotes::kEscaped), "Эллипс F₁ &amp;amp;");
  EXPECT_EQ(XmlText(""), "");
}

TEST(XmlText, AppendsToWhatIsThere) {
  std::string out = "<t>";
  AppendXmlText(out, "x<y");
  EXPECT_EQ(out, "<t>x&lt;y");
}

}  // namespace
}  // namespace conic::solve
