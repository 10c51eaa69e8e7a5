/*
 * Reads what a student typed as a formula or an equation and yields an exact polynomial of degree
 * two at most, or a message saying why it cannot be read. A recursive-descent reader works through
 * the text one precedence level at a time and computes as it goes, with sums of radicals as
 * coefficients. These become single roots only at the end, so the order of the terms does not
 * matter. Failures inside travel as exceptions and are turned into the result's error at one entry
 * point. The two comparisons at the top decide equality exactly, even across different radicals.
 */
#include "check/expression.h"

#include <stdexcept>
#include <string>

#include "check/radicals.h"
#include "check/words.h"

namespace conic::check {

// Tries a direct comparison first and falls back on squares when the two forms do not combine.
// Both numbers in the example below square to (2 − √3)/4. The signs are compared as well, because
// squaring would make 2 and -2 equal.
bool Same(const Root& x, const Root& y) {
  try {
    return SameValue(x, y);
  } catch (const std::exception&) {
  }
  // One value written over another field ((√6 − √2)/4 for √(2 − √3)/2): equal exactly when
  // their signs and their squares are.
  try {
    return x.Sign() == y.Sign() && SameValue(x * x, y * y);
  } catch (const std::exception&) {
    // Not even the squares can be compared, so equality is not shown and the answer is no.
    return false;
  }
}

bool Proportional(const Poly& x, const Poly& y) {
  try {
    // The first nonzero coefficient of x fixes the factor. For 4X² + 9Y² − 36 and X²/9 + Y²/4 − 1
    // it is the constant, and the X² slot then gives 1/9 · (−36) = −4 = (−1) · 4.
    std::size_t lead = 0;
    while (lead < 6 && x.c[lead].IsZero()) ++lead;
    // The zero polynomial is proportional to nothing here, not even to itself. A zero opposite the
    // leading coefficient would mean a factor of 0 and is refused too.
    if (lead == 6) return false;
    if (y.c[lead].IsZero()) return false;
    // y = k x with k = y[lead]/x[lead]: y[i]·x[lead] = y[lead]·x[i] for every i.
    for (std::size_t i = 0; i < 6; ++i) {
      if (!Same(y.c[i] * x.c[lead], y.c[lead] * x.c[i])) return false;
    }
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

namespace {

// These limits bound recursion, the size of the numbers and the number of multiplications,
// whatever text is typed.
constexpr int kMaxDepth = 40;
constexpr int kMaxDigits = 30;
constexpr int kMaxExponent = 16;
constexpr std::size_t kMaxLength = 2000;

// What the reader computes with: a sum of radicals in any order is one value here, and becomes a
// Root only once it is whole.
using Terms = PolyOf<Radicals>;

// The reader's failure: the message it ends with. Thrown inside the reader only and caught at
// its entry.
struct Unreadable {
  lang::Message message;
};

[[noreturn]] void Fail(std::string id, std::string_view what = {}) {
  Unreadable u{{"check.unreadable." + std::move(id), {}}};
  if (!what.empty()) u.message.args.push_back(lang::QuoteInput(what));
  throw u;
}

// Precedence rises from Sum through Product and Power to Primary, and a parenthesis starts again
// at Sum. Each method leaves the position just after what it read. A Reader serves for one text:
// after a failure its state is not restored.
class Reader {
 public:
  Reader(std::string_view text, const ReadOptions& options) : text_(text), options_(options) {}

  // Sum stops quietly at the first thing it cannot use, so the check for the end is what rejects
  // "2)" or "1 = 1" here.
  Terms Whole() {
    Terms p = Sum();
    Space();
    if (!AtEnd()) Fail("unexpected", Next());
    return p;
  }
  Terms Side() { return Sum(); }
  // Blanks are skipped even when `s` does not follow; the position is otherwise unchanged, so
  // callers can try one token after another.
  bool Take(std::string_view s) {
    Space();
    if (!rest().starts_with(s)) return false;
    pos_ += s.size();
    return true;
  }
  bool AtEnd() {
    Space();
    return pos_ >= text_.size();
  }
  std::string_view Next() const {
    // The character at the position, whole when it is UTF-8.
    std::size_t n = 1;
    // Continuation bytes have the form 10xxxxxx; taking them along keeps a message from quoting
    // half a character.
    while (pos_ + n < text_.size() && (static_cast<unsigned char>(text_[pos_ + n]) & 0xC0) == 0x80)
      ++n;
    return text_.substr(pos_, n);
  }

  int literals = 0;  // numbers read
  Decimal last_decimal;
  bool last_has_fraction = false;

 private:
  std::string_view rest() const { return text_.substr(pos_); }
  void Space() {
    while (pos_ < text_.size()) {
      if (text_[pos_] == ' ' || text_[pos_] == '\t') {
        ++pos_;
      } else if (rest().starts_with("\u00A0")) {
        // A no-break space takes two bytes in UTF-8.
        pos_ += 2;
      } else {
        break;
      }
    }
  }
  bool TakeMinus() { return Take("-") || Take("−") || Take("–"); }
  bool TakeTimes() { return Take("*") || Take("·") || Take("×") || Take("∙") || Take("⋅"); }

  Terms Sum() {
    Terms total;
    bool first = true;
    // Only the first term may come without a sign. After that, a missing sign ends the sum and
    // leaves the rest to the caller.
    while (true) {
      int sign = 1;
      if (TakeMinus()) {
        sign = -1;
      } else if (!Take("+") && !first) {
        return total;
      }
      Terms term = Product();
      total = sign > 0 ? total + term : total - term;
      first = false;
    }
  }

  // Division and the unwritten product rank equally and go from left to right, so "1/2x" is
  // (1/2)·x and not 1/(2x).
  Terms Product() {
    Terms p = Power();
    while (true) {
      if (TakeTimes()) {
        p = Times(p, Power());
      } else if (Take("/") || Take("÷") || Take(":")) {
        const Terms d = Power();
        if (!d.IsConstant()) Fail("division_by_variable");
        if (d.c[0].IsZero()) Fail("division_by_zero");
        p = d.c[0].Inverse() * p;
      } else if (StartsFactor()) {
        p = Times(p, Power());
      } else {
        return p;
      }
    }
  }

  // The product must fit the six coefficients, so x²·x is refused as being of too high a degree.
  static Terms Times(const Terms& x, const Terms& y) {
    std::optional<Terms> r = Multiply(x, y);
    if (!r) Fail("degree");
    return *r;
  }

  // A minus does not start a factor, so "2 -3" is a subtraction and not a product.
  bool StartsFactor() {
    Space();
    if (AtEnd()) return false;
    const char c = text_[pos_];
    if ((c >= '0' && c <= '9') || c == '(' || c == '.') return true;
    if (rest().starts_with("√") || rest().starts_with("sqrt")) return true;
    // An unknown letter is read as a factor too, so that it is named as a variable.
    return VariableHere() != nullptr || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
  }

  Terms Power() {
    Space();
    // The sign is applied after the exponents, so "2*-3^2" is 2·(−9) = −18.
    bool negative = false;  // "2*-3", "x^2 * -1"
    while (TakeMinus()) negative = !negative;
    Terms base = Primary();
    while (true) {
      int exponent;
      if (Take("²")) {
        exponent = 2;
      } else if (Take("³")) {
        exponent = 3;
      } else if (Take("^")) {
        const bool paren = Take("(");
        Space();
        std::size_t start = pos_;
        while (pos_ < text_.size() && text_[pos_] >= '0' && text_[pos_] <= '9') ++pos_;
        // At most two digits get through, so the conversion below cannot overflow.
        if (pos_ == start || pos_ - start > 2) Fail("exponent", text_.substr(start, 3));
        exponent = std::stoi(std::string(text_.substr(start, pos_ - start)));
        if (paren && !Take(")")) Fail("parenthesis");
      } else {
        return negative ? -base : base;
      }
      if (exponent > kMaxExponent) Fail("exponent", std::to_string(exponent));
      Terms result = Terms::Constant(1);
      // Plain repeated multiplication: exponent 0 gives 1, and x³ fails by its degree. Chained
      // exponents group from the left, so 2^3^2 is 8² = 64.
      for (int i = 0; i < exponent; ++i) result = Times(result, base);
      base = result;
    }
  }

  Terms Primary() {
    Space();
    // Counts nested parentheses and roots, which recurse through here, so that a long run of "("
    // cannot exhaust the stack.
    if (++depth_ > kMaxDepth) Fail("too_deep");
    Terms p = PrimaryInner();
    --depth_;
    return p;
  }

  Terms PrimaryInner() {
    if (AtEnd()) Fail("ends_early");
    const char c = text_[pos_];
    if ((c >= '0' && c <= '9') || c == '.') return Number();
    if (Take("(")) {
      Terms inner = Sum();
      if (!Take(")")) Fail("parenthesis");
      return inner;
    }
    if (Take("√")) {
      // The sign takes one power and no more: "√2x" is (√2)·x, while "√2^2" is √4 = 2.
      return SquareRoot(Power());
    }
    if (Take("sqrt")) {
      if (!Take("(")) Fail("unexpected", rest().substr(0, 1));
      Terms inner = Sum();
      if (!Take(")")) Fail("parenthesis");
      return SquareRoot(inner);
    }
    if (const VariableName* v = VariableHere()) {
      pos_ += v->name.size();
      return Terms::Variable(v->index);
    }
    if (c == ')') Fail("parenthesis");
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) Fail("variable", Next());
    Fail("unexpected", Next());
  }

  // The longest name wins, so where both x and x' are allowed, "x'" is not read as x followed by a
  // stray quote.
  const VariableName* VariableHere() const {
    const VariableName* best = nullptr;
    for (const VariableName& v : options_.variables) {
      if (rest().starts_with(v.name) && (!best || v.name.size() > best->name.size())) best = &v;
    }
    return best;
  }

  static Terms SquareRoot(const Terms& of) {
    if (!of.IsConstant()) Fail("root_of_variable");
    const std::optional<Root> r = of.c[0].ToRoot();
    // These two errors are not Unreadable: the text is well formed but its value has no supported
    // form, and Read reports that with a message of its own.
    if (!r) throw std::logic_error("a root of radicals no root holds");
    if (r->Sign() < 0) Fail("negative_root");
    if (!r->IsSurd()) throw std::logic_error("a root of a root with two radicals");
    return Terms::Constant(Radicals::Of(Root::Sqrt(r->AsSurd())));
  }

  // Collects all digits into one integer and counts those after the point: "2.236" becomes
  // 2236/1000 with 4 significant digits and 3 of fraction, "0.050" has 2 and 3.
  Terms Number() {
    ++literals;
    exact::Integer digits = 0;
    int count = 0, fraction = 0, significant = 0;
    bool point = false, any = false;
    while (pos_ < text_.size()) {
      const char c = text_[pos_];
      if (c >= '0' && c <= '9') {
        any = true;
        if (++count > kMaxDigits) Fail("too_many_digits");
        digits = digits * 10 + (c - '0');
        if (point) ++fraction;
        if (significant > 0 || c != '0') ++significant;
        ++pos_;
        continue;
      }
      const bool separator = c == '.' || (c == ',' && options_.decimal_comma);
      // The separator belongs to the number only if a digit follows, so in "3, 4" the comma is
      // left unread even when decimal commas are allowed.
      if (separator && !point && pos_ + 1 < text_.size() && text_[pos_ + 1] >= '0' &&
          text_[pos_ + 1] <= '9') {
        point = true;
        ++pos_;
        continue;
      }
      break;
    }
    if (!any) Fail("number", Next());
    Space();
    // Without this, "2 3" would pass as an unwritten product and give 6.
    if (pos_ < text_.size() && text_[pos_] >= '0' && text_[pos_] <= '9') Fail("two_numbers");
    last_decimal = {significant, fraction};
    last_has_fraction = point;
    exact::Integer scale = 1;
    for (int i = 0; i < fraction; ++i) scale = scale * 10;
    return Terms::Constant(Rational(digits, scale));
  }

  std::string_view text_;
  const ReadOptions& options_;
  std::size_t pos_ = 0;
  int depth_ = 0;
};

// A sign and digits with one point or comma, nothing else: "-2.236", "0,447".
bool PlainNumber(std::string_view text) {
  // Looks only at which characters occur, not at how many points there are; Read calls it after
  // the text has parsed as a number.
  if (text.starts_with("-") || text.starts_with("+")) {
    text.remove_prefix(1);
  } else if (text.starts_with("−")) {
    text.remove_prefix(std::string_view("−").size());
  }
  text = Trimmed(text);
  if (text.empty()) return false;
  for (const char c : text)
    if (!((c >= '0' && c <= '9') || c == '.' || c == ',')) return false;
  return true;
}

// The value read, each coefficient as one Root; std::logic_error where none holds it.
Poly AsPoly(const Terms& terms) {
  Poly p;
  for (std::size_t i = 0; i < 6; ++i) {
    std::optional<Root> c = terms.c[i].ToRoot();
    if (!c) throw std::logic_error("radicals no root holds");
    p.c[i] = std::move(*c);
  }
  return p;
}

// Returns either a polynomial or an error. An equation is stored as left minus right, so "x^2 = 4"
// becomes x² − 4.
ReadExpression Read(std::string_view text, const ReadOptions& options, bool equation) {
  ReadExpression read;
  text = Trimmed(text);
  if (text.empty()) {
    read.error = {"check.unreadable.empty", {}};
    return read;
  }
  if (text.size() > kMaxLength) {
    read.error = {"check.unreadable.too_long", {}};
    return read;
  }
  try {
    Reader reader(text, options);
    if (equation) {
      Terms left = reader.Side();
      if (!reader.Take("=")) {
        if (reader.AtEnd()) Fail("no_equals");
        Fail("unexpected", reader.Next());
      }
      Terms right = reader.Side();
      if (!reader.AtEnd()) Fail(reader.Take("=") ? "two_equals" : "unexpected", reader.Next());
      read.poly = AsPoly(left - right);
    } else {
      read.poly = AsPoly(reader.Whole());
      // The digit counts are passed on only for a bare decimal. "√2.25" or "1.5/2" is an exact
      // expression and must not be judged as an approximation.
      if (reader.literals == 1 && reader.last_has_fraction && PlainNumber(text))
        read.decimal = reader.last_decimal;
    }
  } catch (const Unreadable& u) {
    read.poly.reset();
    read.error = u.message;
  } catch (const std::exception&) {
    // A value no exact::Root holds (√2 + √3 + √5, √(1 + √2 + √3), a nested radical beside a
    // radical of another field): exact, but not a number the key can be compared with.
    read.poly.reset();
    read.error = {"check.unreadable.radical", {lang::QuoteInput(text)}};
  }
  return read;
}

}  // namespace

ReadExpression ReadPolynomial(std::string_view text, const ReadOptions& options) {
  return Read(text, options, false);
}

ReadExpression ReadEquation(std::string_view text, const ReadOptions& options) {
  return Read(text, options, true);
}

}  // namespace conic::check
