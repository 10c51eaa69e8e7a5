/*
 * Rewrites a typed equation for display in one pass over its tokens, without checking the grammar.
 * Tokens folds typed aliases to ASCII and splits the line, giving nothing at the first character
 * it does not know; EnteredEquation then walks the list and writes each token in the chosen
 * syntax. Two flags carried from token to token decide the spacing: whether an operand has just
 * ended, and whether the current product holds a division.
 */
#include "solve/entered_equation.h"

#include <utility>
#include <vector>

#include "solve/typed_aliases.h"

namespace conic::solve {

namespace {

using exact::Syntax;


// A superscript digit becomes one kPower token, while a typed ^2 arrives as kOperator and kNumber,
// which EnteredEquation joins.
enum class Kind { kNumber, kVariable, kOperator, kPower, kOpen, kClose };

struct Token {
  Kind kind;
  std::string text;  // the digits of a number or a power, the variable, the operator
  bool blank_before = false;
};

bool IsDigit(char c) { return (c >= '0' && c <= '9') || c == '.'; }

// The tokens of the input, or nothing at a character no equation holds.
std::optional<std::vector<Token>> Tokens(std::string_view s) {
  std::vector<Token> out;
  std::size_t i = 0;
  bool blank = false;
  while (i < s.size()) {
    char c = s[i];
    std::size_t length = 1;
    // The alias's ASCII character replaces c, so the branches below serve both spellings, while
    // length keeps the UTF-8 size that i must skip. If c is still zero after the loop, no alias
    // matched.
    if (static_cast<unsigned char>(c) >= 0x80) {
      c = 0;
      for (const auto& [utf8, ascii] : kAliases)
        if (s.substr(i, utf8.size()) == utf8) {
          c = ascii;
          length = utf8.size();
          // A superscript digit is a power, not a number.
          if (ascii == '2' || ascii == '3') c = ascii == '2' ? '\x02' : '\x03';
          break;
        }
      if (c == 0) return std::nullopt;
    }
    if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
      i += length;
      blank = true;
      continue;
    }
    const std::size_t count = out.size();
    if (c == '\x02' || c == '\x03') {
      out.push_back({Kind::kPower, c == '\x02' ? "2" : "3"});
    } else if (IsDigit(c)) {
      std::size_t j = i;
      while (j < s.size() && IsDigit(s[j])) ++j;
      out.push_back({Kind::kNumber, std::string(s.substr(i, j - i))});
      length = j - i;
    } else if (c == 'x' || c == 'y') {
      out.push_back({Kind::kVariable, std::string(1, c)});
    } else if (c == '(' || c == ')') {
      out.push_back({c == '(' ? Kind::kOpen : Kind::kClose, std::string(1, c)});
    } else if (c == '+' || c == '-' || c == '*' || c == '/' || c == '^' || c == '=') {
      out.push_back({Kind::kOperator, std::string(1, c)});
    } else {
      return std::nullopt;
    }
    // Blanks bypass this line through the continue above, so the flag outlasts a run of them and
    // marks the next token only.
    if (out.size() > count) out.back().blank_before = blank;
    blank = false;
    i += length;
  }
  return out;
}

std::string Superscript(const std::string& digits) {
  static const char* const kDigits[] = {"\u2070", "\u00b9", "\u00b2", "\u00b3", "\u2074",
                                        "\u2075", "\u2076", "\u2077", "\u2078", "\u2079"};
  std::string out;
  for (char d : digits) {
    if (d < '0' || d > '9') return "^" + digits;
    out += kDigits[d - '0'];
  }
  return out;
}

}  // namespace

std::optional<std::string> EnteredEquation(std::string_view input, Syntax syntax) {
  const std::optional<std::vector<Token>> tokens = Tokens(input);
  if (!tokens) return std::nullopt;
  const bool latex = syntax == Syntax::Latex;
  // LaTeX raises only the one character after ^, so longer exponents need braces: x^{12}.
  const auto power = [&](const std::string& digits) {
    if (!latex) return Superscript(digits);
    return digits.size() == 1 ? "^" + digits : "^{" + digits + "}";
  };
  std::string out;
  bool variable = false, equals = false;
  // Whether the last token ends an operand, so that a sign after it is binary, and whether the
  // product so far has divided: 1/2 y keeps its blank, which 1/2y would lose the sense of.
  bool after_operand = false, divided = false;
  for (std::size_t n = 0; n < tokens->size(); ++n) {
    const Token& t = (*tokens)[n];
    const bool starts_operand =
        t.kind == Kind::kNumber || t.kind == Kind::kVariable || t.kind == Kind::kOpen;
    if (after_operand && starts_operand && t.blank_before && divided) out += ' ';
    if (t.kind == Kind::kOperator && t.text == "/") divided = true;
    // This follows the blank test, so 1/2 (x + 1) keeps its blank before the parenthesis, which
    // then clears the flag for what is inside.
    if (t.kind == Kind::kOpen || (t.kind == Kind::kOperator && t.text != "/" && t.text != "^" &&
                                  t.text != "*"))
      divided = false;
    switch (t.kind) {
      case Kind::kNumber:
        out += t.text;
        break;
      case Kind::kVariable:
        variable = true;
        out += t.text;
        break;
      case Kind::kPower:
        out += power(t.text);
        break;
      case Kind::kOpen:
      case Kind::kClose:
        out += t.text;
        break;
      case Kind::kOperator: {
        const char op = t.text[0];
        // Takes the number along with the caret by advancing n; a caret before anything else is
        // written as it stands.
        if (op == '^' && n + 1 < tokens->size() && (*tokens)[n + 1].kind == Kind::kNumber) {
          out += power((*tokens)[++n].text);
          break;
        }
        if (op == '+' || op == '-') {
          const char* sign = op == '+' ? "+" : latex ? "-" : "\u2212";
          if (after_operand) {
            out += ' ';
            out += sign;
            out += ' ';
          } else if (op == '-') {
            out += sign;  // a unary plus says nothing
          }
        } else if (op == '=') {
          equals = true;
          out += " = ";
        } else if (op == '*') {
          out += latex ? " \\cdot " : "\u00b7";
        } else {
          out += op;
        }
        break;
      }
    }
    // After the caret case t is still the caret, though its number is already written, so ^ counts
    // as ending an operand: in x^2 - 1 the minus comes out binary.
    after_operand = t.kind == Kind::kNumber || t.kind == Kind::kVariable ||
                    t.kind == Kind::kPower || t.kind == Kind::kClose ||
                    (t.kind == Kind::kOperator && t.text == "^");
  }
  if (!variable) return std::nullopt;
  if (!equals) out += " = 0";
  return out;
}

}  // namespace conic::solve
