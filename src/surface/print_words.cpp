/*
 * Turns a sentence of the message table into text or LaTeX. Sentence fetches the pattern with
 * marks in place of its arguments, cuts it at the $ signs and, for LaTeX, sends the pieces in turn
 * through ProseLatex and MathLatex. The arguments replace their marks last, so what is already
 * LaTeX is not converted again. Both converters scan from left to right and try their table of
 * signs before looking at single characters.
 */
#include "surface/print_words.h"

#include <cctype>
#include <utility>

namespace conic::surface {
namespace {

// compare stops at the end of s, so a prefix longer than what remains is simply unequal. at must
// not exceed s.size().
bool StartsWith(std::string_view s, std::size_t at, std::string_view prefix) {
  return s.compare(at, prefix.size(), prefix) == 0;
}

// The argument marks in a pattern: letters TeX leaves alone, so that escaping cannot touch them.
std::string Mark(std::size_t i) { return "@" + std::to_string(i + 1) + "@"; }

}  // namespace

// The first sign that matches at a position wins, and its replacement is not scanned again. a12·X²
// becomes a_{12} \cdot X^2.
std::string MathLatex(std::string_view math) {
  static constexpr std::pair<std::string_view, std::string_view> kSigns[] = {
      {"\u2080", "_0"},
      {"\u2081", "_1"},
      {"\u2082", "_2"},
      {"\u2083", "_3"},
      {"\u2084", "_4"},
      {"\u00b2", "^2"},
      {"\u00b3", "^3"},
      {"\u00c3", "\\tilde{A}"},
      {"\u03bb", "\\lambda "},
      {"\u03b8", "\\theta "},
      {"\u03c0", "\\pi "},
      {"\u00b7", " \\cdot "},
      {"\u00d7", " \\times "},
      {"\u2032", "'"},
      {"\u2212", "-"},
      {"\u2260", " \\neq "},
      {"\u2248", " \\approx "},
      {"\u00b1", " \\pm "},
      {"\u2264", " \\leq "},
      {"\u2265", " \\geq "},
      {"det", "\\det "},
      // The columns of the rotation side by side: TeX would close up the spaces of the text.
      {"e_X e_Y e_Z", "e_X\\;e_Y\\;e_Z"},
  };
  std::string out;
  for (std::size_t i = 0; i < math.size();) {
    bool replaced = false;
    for (const auto& [from, to] : kSigns) {
      if (StartsWith(math, i, from)) {
        out += to;
        i += from.size();
        replaced = true;
        break;
      }
    }
    if (replaced) continue;
    // a12 is a₁₂: the two digits of a matrix entry's name as its subscript.
    if (math[i] == 'a' && i + 2 < math.size() &&
        std::isdigit(static_cast<unsigned char>(math[i + 1])) &&
        std::isdigit(static_cast<unsigned char>(math[i + 2])) &&
        (i == 0 || !std::isalnum(static_cast<unsigned char>(math[i - 1])))) {
      out += "a_{" + std::string(math.substr(i + 1, 2)) + "}";
      i += 3;
      continue;
    }
    out += math[i++];
  }
  // The commands' spaces tidied: one between words, none before a sub- or superscript.
  std::string tidy;
  // λ² first gives \lambda ^2 and loses its space here; λx keeps the space, without which TeX
  // would read a single command \lambdax.
  for (std::size_t i = 0; i < out.size(); ++i) {
    if (out[i] == ' ' && (tidy.empty() || tidy.back() == ' ' || i + 1 == out.size() ||
                          out[i + 1] == '_' || out[i + 1] == '^'))
      continue;
    tidy += out[i];
  }
  return tidy;
}

std::string ProseLatex(std::string_view text) {
  static constexpr std::pair<std::string_view, std::string_view> kSigns[] = {
      {"\u2014", "---"},        {"\u2032", "$'$"},       {"\u2212", "$-$"},
      {"\u2248", "$\\approx$"}, {"\u00d7", "$\\times$"},
  };
  std::string out;
  for (std::size_t i = 0; i < text.size();) {
    bool replaced = false;
    for (const auto& [from, to] : kSigns) {
      if (StartsWith(text, i, from)) {
        out += to;
        i += from.size();
        replaced = true;
        break;
      }
    }
    if (replaced) continue;
    // Other multi-byte characters are copied byte by byte and stay whole.
    const char c = text[i++];
    switch (c) {
      case '_':
      case '#':
      case '%':
      case '&':
      case '$':
      case '{':
      case '}':
        out += '\\';
        out += c;
        break;
      case '^':
        // \^ and \~ are accent commands in LaTeX; the empty group gives them a base, so the sign
        // stands alone and the next letter is left as it is.
        out += "\\^{}";
        break;
      case '~':
        out += "\\~{}";
        break;
      case '\\':
        // A doubled backslash would be a line break, hence the named command.
        out += "\\textbackslash{}";
        break;
      case '<':
      case '>':
        out += std::string("$") + c + "$";
        break;
      default:
        out += c;
    }
  }
  return out;
}

std::string Sentence(lang::Language language, std::string_view id,
                     const std::vector<std::string>& args, bool latex) {
  std::vector<std::string> marks;
  for (std::size_t i = 0; i < args.size(); ++i) marks.push_back(Mark(i));
  const std::string pattern = lang::Text(language, id, marks);
  std::string out;
  bool math = false;
  std::size_t start = 0;
  // Runs one past the end so that the last piece is written too. Prose and mathematics alternate;
  // a pattern that opens with $ yields an empty prose piece first, which keeps the alternation
  // right.
  for (std::size_t i = 0; i <= pattern.size(); ++i) {
    if (i < pattern.size() && pattern[i] != '$') continue;
    const std::string_view piece = std::string_view(pattern).substr(start, i - start);
    if (!latex)
      out += piece;
    else if (math)
      out += "$" + MathLatex(piece) + "$";
    else
      out += ProseLatex(piece);
    math = !math;
    start = i + 1;
  }
  // The search resumes behind the inserted text, so an argument that holds its own mark cannot
  // make the loop run forever. A mark that occurs twice is replaced in both places.
  for (std::size_t i = args.size(); i-- > 0;) {
    const std::string mark = Mark(i);
    for (std::size_t at = out.find(mark); at != std::string::npos;
         at = out.find(mark, at + args[i].size()))
      out.replace(at, mark.size(), args[i]);
  }
  return out;
}

}  // namespace conic::surface
