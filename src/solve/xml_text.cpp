/*
 * Escapes text for XML and HTML in one pass over its bytes, so the & of an entity just written is
 * not escaped again; XmlText wraps the appending form for a new string.
 */
#include "solve/xml_text.h"

namespace conic::solve {

void AppendXmlText(std::string& out, std::string_view text, Quotes quotes) {
  for (const char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += quotes == Quotes::kEscaped ? "&quot;" : "\"";
        break;
      default:
        out += c;
    }
  }
}

std::string XmlText(std::string_view text, Quotes quotes) {
  std::string out;
  out.reserve(text.size());
  AppendXmlText(out, text, quotes);
  return out;
}

}  // namespace conic::solve
