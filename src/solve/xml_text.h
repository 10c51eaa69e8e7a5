// The text of an XML or HTML document with the characters that would read as markup written as
// entities: the figure's SVG, the generator's HTML page and its Moodle quiz all escape it here.
#pragma once

#include <string>
#include <string_view>

namespace conic::solve {

// &, < and > become entities, as an element's content needs; with kEscaped, " does too, as a
// value between double quotes needs. Every other byte, UTF-8 included, is kept.
enum class Quotes { kKept, kEscaped };
void AppendXmlText(std::string& out, std::string_view text, Quotes quotes = Quotes::kKept);
std::string XmlText(std::string_view text, Quotes quotes = Quotes::kKept);

}  // namespace conic::solve
