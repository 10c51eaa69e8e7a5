#include "solve/latex_layout.h"

#include <algorithm>
#include <cctype>
#include <utility>
#include <vector>

namespace conic::solve {

namespace {

double TokenWidth(std::string_view s, std::size_t& i);

// Tokens up to `end` (consumed) or to the end of the text.
double ListWidth(std::string_view s, std::size_t& i, char end) {
  double w = 0;
  while (i < s.size()) {
    if (s[i] == end) {
      ++i;
      break;
    }
    w += TokenWidth(s, i);
  }
  return w;
}

double CommandWidth(std::string_view name, std::string_view s, std::size_t& i) {
  if (name == "frac" || name == "dfrac") {
    const double top = TokenWidth(s, i), bottom = TokenWidth(s, i);
    return std::max(top, bottom) + 0.4;
  }
  if (name == "sqrt") return TokenWidth(s, i) + 1.2;
  if (name == "operatorname" || name == "text" || name == "mathrm") return TokenWidth(s, i);
  if (name == "left" || name == "right") {
    if (i < s.size() && s[i] == '\\') ++i;  // \left\{
    if (i < s.size()) ++i;
    return 0.8;
  }
  if (name == "begin" || name == "end") {
    TokenWidth(s, i);
    return 0;
  }
  if (name == "allowbreak" || name == "\\" || name == "&") return 0;
  if (name == "," || name == ":") return 0.35;
  if (name == ";" || name == " ") return 0.55;
  if (name == "quad") return 2;
  if (name == "qquad") return 4;
  if (name == "cdot") return 1.5;
  if (name == "approx" || name == "neq" || name == "geq" || name == "leq") return 2.7;
  if (name == "cos" || name == "sin" || name == "det") return 3;
  return 1.15;
}

double TokenWidth(std::string_view s, std::size_t& i) {
  while (i < s.size() && s[i] == ' ') ++i;
  if (i >= s.size()) return 0;
  const char c = s[i++];
  switch (c) {
    case '{':
      return ListWidth(s, i, '}');
    case '}':
      return 0;
    case '\\': {
      const std::size_t start = i;
      while (i < s.size() && std::isalpha(static_cast<unsigned char>(s[i]))) ++i;
      if (i == start && i < s.size()) ++i;  // \, \; \\ and the like
      return CommandWidth(s.substr(start, i - start), s, i);
    }
    case '^':
    case '_':
      return 0.7 * TokenWidth(s, i);
    case '+':
    case '-':
    case '=':
    case '<':
    case '>':
      return 2.5;
    case ',':
    case ';':
      return 1;
    case '(':
    case ')':
    case '[':
    case ']':
    case '|':
    case '\'':
      return 0.8;
    case '&':
      return 0;
    default:
      if (std::isdigit(static_cast<unsigned char>(c))) return 1;
      if ((static_cast<unsigned char>(c) & 0xC0) == 0x80) return 0;  // inside a UTF-8 character
      return 1.15;
  }
}

// Where `math` may break at its top level (outside braces and \left … \right): before " + ",
// " - " and " \approx ", and after ", \quad " and a point's ",\allowbreak " (";\allowbreak "
// where the comma is the decimal mark). Each piece keeps its operator.
struct Piece {
  std::string text;
  bool new_equation;  // the piece follows ", \quad ": it starts a line of its own
};

std::vector<Piece> Pieces(const std::string& math) {
  std::vector<Piece> pieces;
  std::size_t start = 0;
  bool new_equation = false;
  int depth = 0;
  const auto at = [&](std::size_t i, std::string_view what) {
    return math.compare(i, what.size(), what) == 0;
  };
  for (std::size_t i = 0; i < math.size(); ++i) {
    const char c = math[i];
    if (c == '{') ++depth;
    if (c == '}') --depth;
    if (at(i, "\\left")) ++depth;
    if (at(i, "\\right")) --depth;
    if (depth != 0 || i == 0) continue;
    if (at(i, ", \\quad ")) {
      pieces.push_back({math.substr(start, i + 1 - start), new_equation});
      i += 7;
      start = i + 1;
      new_equation = true;
    } else if (at(i, ",\\allowbreak ") || at(i, ";\\allowbreak ")) {
      // Between the coordinates of a point: the second continues the line after a break.
      pieces.push_back({math.substr(start, i + 1 - start), new_equation});
      i += 12;
      start = i + 1;
      new_equation = false;
    } else if (c == ' ' && (at(i, " + ") || at(i, " - ") || at(i, " \\approx ")) && i > start) {
      pieces.push_back({math.substr(start, i - start), new_equation});
      start = i + 1;
      new_equation = false;
    }
  }
  pieces.push_back({math.substr(start), new_equation});
  return pieces;
}

// \left( … \right) as \biggl( … \biggr), brackets of a fixed size that a line may break
// between: for a term too long for a line as a whole.
std::string OpenBrackets(std::string math) {
  for (const auto& [from, to] :
       {std::pair<std::string_view, std::string_view>{"\\left(", "\\biggl("},
        {"\\right)", "\\biggr)"}}) {
    for (std::size_t at = math.find(from); at != std::string::npos; at = math.find(from, at))
      math.replace(at, from.size(), to);
  }
  return math;
}

}  // namespace

std::string Slashed(const std::string& latex) {
  const bool negative = latex.rfind("-\\frac{", 0) == 0;
  const std::size_t open = negative ? 6 : 5;
  if (latex.compare(open - 5, 6, "\\frac{") != 0) return latex;
  // The numerator's closing brace, and whether a + or − stands at its top level.
  int depth = 0;
  bool sum = false;
  std::size_t close = open;
  for (; close < latex.size(); ++close) {
    const char c = latex[close];
    if (c == '{') ++depth;
    if (c == '}' && --depth == 0) break;
    if (depth == 1 && (c == '+' || c == '-') && close > open + 1) sum = true;
  }
  if (close + 2 >= latex.size() || latex[close + 1] != '{' || latex.back() != '}') return latex;
  const std::string top = latex.substr(open + 1, close - open - 1);
  const std::string bottom = latex.substr(close + 2, latex.size() - close - 3);
  return (negative ? "-" : "") + (sum ? "(" + top + ")" : top) + "/\\allowbreak " + bottom;
}

double LatexWidth(std::string_view math) {
  std::size_t i = 0;
  return ListWidth(math, i, '\0');
}

std::string BreakDisplay(const std::string& given, double width) {
  if (LatexWidth(given) <= width) return given;
  std::vector<Piece> pieces = Pieces(given);
  std::string math = given;
  for (const Piece& piece : pieces) {
    if (LatexWidth(piece.text) > width) {
      math = OpenBrackets(given);
      pieces = Pieces(math);
      break;
    }
  }
  // Lines: the first of each equation at the margin, its continuations indented by a quad.
  std::vector<std::string> lines;
  double line_width = 0;
  const double indent = 2;
  for (const Piece& piece : pieces) {
    const double w = LatexWidth(piece.text);
    if (lines.empty() || piece.new_equation) {
      lines.push_back(piece.text);
      line_width = w;
    } else if (line_width + w <= width) {
      lines.back() += " " + piece.text;
      line_width += w;
    } else {
      // {} makes the leading + or − a binary operator, as it was in the whole formula.
      lines.push_back("\\quad {} " + piece.text);
      line_width = indent + w;
    }
  }
  if (lines.size() == 1) return math;
  std::string out = "\\begin{aligned}";
  for (std::size_t n = 0; n < lines.size(); ++n) out += (n ? " \\\\\n& " : " & ") + lines[n];
  return out + " \\end{aligned}";
}

}  // namespace conic::solve
