// The grammar of an equation's text, one for the curves (solve/equation_parser.h) and the
// surfaces (surface/equation.h): the tokens, a recursive-descent parser over an algebra of
// polynomials that the caller chooses (its constants, variables, sums and products, and the
// limits of solve/expansion.h), and the words of the number form. Internal to the parsers.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "exact/number.h"
#include "lang/lang.h"
#include "solve/expansion.h"

namespace conic::solve::grammar {

using Rational = exact::Rational;
using expansion::Fail;
using expansion::Work;

// Values are capped well above anything 18-digit input needs: an exponent, and the depth of
// parentheses (the recursion of the parser).
inline constexpr int kMaxExponent = 64;
inline constexpr int kMaxNesting = 64;

enum class Tok {
  kNumber,
  kX,
  kY,
  kZ,  // a variable only where the lexer is told so
  kPlus,
  kMinus,
  kTimes,
  kDivide,
  kCaret,
  kPower,
  kOpen,
  kClose,
  kEquals,
  kEnd
};

struct Token {
  Tok kind = Tok::kEnd;
  std::string_view text;  // as written, in the line: for messages
  Rational value;         // kNumber
  int power = 0;          // kPower: a superscript digit
};

// The tokens of a part of the line, one at a time: the parser holds two of them, never a list,
// so reading a line takes no memory in proportion to it.
class Lexer {
 public:
  // `z`: z is a variable too (a surface's equation); else it is an unknown letter.
  Lexer(std::string_view s, std::size_t begin, std::size_t end, bool z = false)
      : s_(s.substr(0, end)), i_(begin), z_(z) {}

  Token Next();

 private:
  Token Single(Tok kind) { return {kind, s_.substr(i_++, 1), {}}; }

  std::string_view s_;
  std::size_t i_;
  bool z_;
};

// An Algebra gives the parser its polynomials: a type Poly with Degree(), and the static
// functions Constant(r), Variable(Tok::kX / kY / kZ), ConstantTerm(p), AddTo(r, b, sign, work),
// Scale(p, k, work), Multiply(a, b, work) and Negate(p).
template <class Algebra>
class Parser {
  using Poly = typename Algebra::Poly;

 public:
  // Parses s[begin, end) as one side of the equation; `work` counts for the whole line.
  Parser(std::string_view s, std::size_t begin, std::size_t end, Work& work, bool z = false)
      : lexer_(s, begin, end, z), work_(work) {
    current_ = lexer_.Next();
  }

  Poly Side() {
    Poly p = Sum();
    if (!AtEnd()) {
      if (current_.kind == Tok::kClose) Fail("solve.error.extra_paren");
      Fail("solve.error.unexpected", {lang::QuoteInput(current_.text)});
    }
    return p;
  }

 private:
  bool AtEnd() const { return current_.kind == Tok::kEnd; }
  bool At(Tok kind) const { return current_.kind == kind; }
  void Advance() {
    previous_ = std::move(current_);
    current_ = lexer_.Next();
  }

  [[noreturn]] void FailOperand() const {
    if (!AtEnd()) {
      if (current_.kind == Tok::kClose) Fail("solve.error.extra_paren");
      Fail("solve.error.expected_operand", {lang::QuoteInput(current_.text)});
    }
    Fail("solve.error.ends_early", {lang::QuoteInput(previous_.text)});
  }

  Poly Sum() {
    Poly p = Product();
    while (At(Tok::kPlus) || At(Tok::kMinus)) {
      const int sign = current_.kind == Tok::kPlus ? 1 : -1;
      Advance();
      Algebra::AddTo(p, Product(), sign, work_);
    }
    return p;
  }

  Poly Product() {
    Poly p = Signed();
    for (;;) {
      if (At(Tok::kTimes)) {
        Advance();
        p = Algebra::Multiply(std::move(p), Signed(), work_);
      } else if (At(Tok::kDivide)) {
        Advance();
        const Poly d = Signed();
        if (d.Degree() > 0) Fail("solve.error.division_by_variable");
        if (Algebra::ConstantTerm(d).IsZero()) Fail("solve.error.division_by_zero");
        p = Algebra::Scale(std::move(p), Rational(1) / Algebra::ConstantTerm(d), work_);
      } else if (At(Tok::kX) || At(Tok::kY) || At(Tok::kZ) || At(Tok::kOpen)) {
        p = Algebra::Multiply(std::move(p), Power(),
                              work_);  // implicit: 4xy, 2(x - 1), (x + 1)(y - 2)
      } else if (At(Tok::kNumber)) {
        if (previous_.kind == Tok::kNumber)
          Fail("solve.error.two_numbers",
               {lang::QuoteInput(std::string(previous_.text) + " " + std::string(current_.text))});
        // "x2" or "(x+1)3": a number after a factor is more likely a typing error than a product.
        Fail("solve.error.unexpected", {lang::QuoteInput(current_.text)});
      } else {
        return p;
      }
    }
  }

  Poly Signed() {
    int sign = 1;
    while (At(Tok::kPlus) || At(Tok::kMinus)) {
      if (current_.kind == Tok::kMinus) sign = -sign;
      Advance();
    }
    Poly p = Power();
    if (sign < 0) Algebra::Negate(p);
    return p;
  }

  Poly Power() {
    Poly base = Primary();
    for (;;) {
      int n;
      if (At(Tok::kPower)) {
        n = current_.power;
        Advance();
      } else if (At(Tok::kCaret)) {
        Advance();
        if (!At(Tok::kNumber)) {
          if (AtEnd()) FailOperand();
          Fail("solve.error.bad_exponent",
               {std::to_string(kMaxExponent), lang::QuoteInput(current_.text)});
        }
        const Rational& e = current_.value;
        if (e > kMaxExponent || exact::Denominator(e) != 1)
          Fail("solve.error.bad_exponent",
               {std::to_string(kMaxExponent), lang::QuoteInput(current_.text)});
        n = static_cast<int>(exact::Numerator(e));
        Advance();
      } else {
        return base;
      }
      const int d = base.Degree();
      if (d > 0 && d * n > expansion::kMaxDegree)
        Fail("solve.error.degree", {std::to_string(d * n)});
      Poly r = Algebra::Constant(1);
      for (int k = 0; k < n; ++k) r = Algebra::Multiply(std::move(r), base, work_);
      base = std::move(r);
    }
  }

  Poly Primary() {
    if (AtEnd()) FailOperand();
    switch (current_.kind) {
      case Tok::kNumber: {
        Poly p = Algebra::Constant(current_.value);
        Advance();
        return p;
      }
      case Tok::kX:
      case Tok::kY:
      case Tok::kZ: {
        Poly p = Algebra::Variable(current_.kind);
        Advance();
        return p;
      }
      case Tok::kOpen: {
        if (++depth_ > kMaxNesting) Fail("solve.error.too_deep");
        Advance();
        Poly p = Sum();
        if (!At(Tok::kClose)) {
          if (AtEnd()) Fail("solve.error.unclosed_paren");
          Fail("solve.error.unexpected", {lang::QuoteInput(current_.text)});
        }
        Advance();
        --depth_;
        return p;
      }
      default:
        FailOperand();
    }
  }

  Lexer lexer_;
  Token current_;   // kEnd past the end of the side
  Token previous_;  // the one before, for messages
  Work& work_;
  int depth_ = 0;
};

// The line as one polynomial, its left side minus its right: Fail unless it has one '=' with
// terms on either side, or when a term of degree above two is left.
template <class Algebra>
typename Algebra::Poly EquationPolynomial(std::string_view s, bool z = false) {
  // A first pass over the tokens finds the '=' and any character or number that is wrong, which
  // the message names before anything wrong in the order of the tokens.
  constexpr std::size_t kNone = std::string_view::npos;
  std::size_t equals = kNone;
  bool two_equals = false, before = false, after = false;
  Lexer lexer(s, 0, s.size(), z);
  for (Token t = lexer.Next(); t.kind != Tok::kEnd; t = lexer.Next()) {
    if (t.kind != Tok::kEquals) {
      (equals == kNone ? before : after) = true;
    } else if (equals == kNone) {
      equals = static_cast<std::size_t>(t.text.data() - s.data());
    } else {
      two_equals = true;
    }
  }
  if (two_equals) Fail("solve.error.two_equals");
  if (equals == kNone) Fail("solve.error.no_equals");
  if (!before) Fail("solve.error.empty_left");
  if (!after) Fail("solve.error.empty_right");
  Work work;
  typename Algebra::Poly left = Parser<Algebra>(s, 0, equals, work, z).Side();
  const typename Algebra::Poly right = Parser<Algebra>(s, equals + 1, s.size(), work, z).Side();
  Algebra::AddTo(left, right, -1, work);
  if (!left.high.empty()) Fail("solve.error.degree", {std::to_string(left.Degree())});
  return left;
}

// A number as written: digits with at most one decimal point, exact, at most kMaxDigits digits.
// Nothing when it is not a number at all.
std::optional<Rational> DecimalValue(std::string_view s);
// One word of the number form: [sign] decimal [/ integer]; nothing when it is no number, Fail
// when it is a badly written one.
std::optional<Rational> NumberWord(std::string_view w);
// Whether a line without '=' still reads as an equation rather than as numbers; `z`: z is a
// variable too.
bool LooksLikeEquation(std::string_view s, bool z = false);
// The length of the separator at s[i] between the numbers of the number form, 0 if none.
std::size_t SeparatorAt(std::string_view s, std::size_t i);
// The `count` numbers of the number form into out[0, count); Fail when the line holds another
// number of words (`count_message` says how many it needs) or a word that is no number.
void Numbers(std::string_view s, Rational* out, std::size_t count, const char* count_message);
// The line without the byte order mark some editors put at the start of a file.
std::string_view WithoutByteOrderMark(std::string_view line);

}  // namespace conic::solve::grammar
