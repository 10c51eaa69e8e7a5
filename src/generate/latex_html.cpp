#include "generate/latex_html.h"

#include <algorithm>
#include <cassert>

#include "solve/xml_text.h"

namespace conic::generate {

namespace {

// A formula's TeX, HTML-escaped (a matrix's & stays & once the page reads it). \allowbreak, a
// hint for pdflatex, goes: not every version of MathJax knows it. The runs between the
// characters that change go out in one piece.
void AppendMath(std::string& out, std::string_view tex) {
  constexpr std::string_view kBreak = "\\allowbreak";
  std::size_t i = 0;
  while (i < tex.size()) {
    const std::size_t special = std::min(tex.find_first_of("&<>\\", i), tex.size());
    out.append(tex.data() + i, special - i);
    if (special == tex.size()) break;
    i = special;
    if (tex.substr(i, kBreak.size()) == kBreak) {
      i += kBreak.size();
      if (i < tex.size() && tex[i] == ' ') ++i;
      continue;
    }
    solve::AppendXmlText(out, tex.substr(i++, 1));
  }
}

// Text between formulas: \\ a line break, ~ a no-break space, \% and its kind the character.
void AppendText(std::string& out, std::string_view text) {
  std::size_t i = 0;
  while (i < text.size()) {
    const std::size_t special = std::min(text.find_first_of("~\\&<>", i), text.size());
    out.append(text.data() + i, special - i);
    if (special == text.size()) break;
    i = special;
    const char c = text[i];
    const char next = i + 1 < text.size() ? text[i + 1] : '\0';
    if (c == '~') {
      out += "&nbsp;";
    } else if (c == '\\' && next == '\\') {
      out += "<br>";
      ++i;
    } else if (c == '\\' && next != '\0' &&
               std::string_view("%&#_").find(next) != std::string_view::npos) {
      solve::AppendXmlText(out, text.substr(i + 1, 1));
      ++i;
    } else {
      solve::AppendXmlText(out, text.substr(i, 1));
    }
    ++i;
  }
}

void AppendInline(std::string& out, std::string_view latex) {
  std::size_t i = 0;
  while (i < latex.size()) {
    const std::size_t open = latex.find('$', i);
    if (open == std::string_view::npos) {
      AppendText(out, latex.substr(i));
      return;
    }
    const std::size_t close = latex.find('$', open + 1);
    assert(close != std::string_view::npos && "a formula the printer did not close with $");
    AppendText(out, latex.substr(i, open - i));
    out += "\\(";
    AppendMath(out, latex.substr(open + 1, close - open - 1));
    out += "\\)";
    i = close + 1;
  }
}

// The argument of "\name{…}" that opens `paragraph` and takes all of it, braces balanced; empty
// when the paragraph is something else.
std::string_view Argument(std::string_view paragraph, std::string_view name) {
  if (paragraph.substr(0, name.size()) != name || paragraph.back() != '}') return {};
  int depth = 0;
  for (std::size_t i = name.size(); i < paragraph.size(); ++i) {
    if (paragraph[i] == '{') ++depth;
    if (paragraph[i] == '}' && --depth == 0)
      return i + 1 == paragraph.size() ? paragraph.substr(name.size() + 1, i - name.size() - 1)
                                       : std::string_view();
  }
  return {};
}

void AppendParagraph(std::string& out, std::string_view paragraph) {
  while (!paragraph.empty() && paragraph.front() == '\n') paragraph.remove_prefix(1);
  while (!paragraph.empty() && paragraph.back() == '\n') paragraph.remove_suffix(1);
  if (paragraph.empty()) return;
  if (std::string_view title = Argument(paragraph, "\\section*"); !title.empty()) {
    out += "<h3>";
    AppendInline(out, title);
    out += "</h3>\n";
  } else if (std::string_view title = Argument(paragraph, "\\subsection*"); !title.empty()) {
    out += "<h4>";
    AppendInline(out, title);
    out += "</h4>\n";
  } else if (paragraph.substr(0, 2) == "\\[") {
    assert(paragraph.substr(paragraph.size() - 2) == "\\]" && "a display the printer left open");
    out += "<div>\\[";
    AppendMath(out, paragraph.substr(2, paragraph.size() - 4));
    out += "\\]</div>\n";
  } else {
    out += "<p>";
    AppendInline(out, paragraph);
    out += "</p>\n";
  }
}

}  // namespace

std::string LatexToHtml(std::string_view latex) {
  std::string out;
  std::size_t start = 0;
  while (start < latex.size()) {
    std::size_t end = latex.find("\n\n", start);
    if (end == std::string_view::npos) end = latex.size();
    AppendParagraph(out, latex.substr(start, end - start));
    start = end + 2;
  }
  return out;
}

std::string InlineLatexToHtml(std::string_view latex) {
  std::string out;
  AppendInline(out, latex);
  return out;
}

}  // namespace conic::generate
