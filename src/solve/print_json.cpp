// The JSON printer: one line per solution, every number {"exact": ..., "value": ...}, points
// [x, y] and lines [a, b, c] in the original coordinates, the canonical frame's values apart.
#include <cstdint>
#include <cstring>
#include <optional>

#include "exact/digits.h"
#include "exact/print_words.h"
#include "solve/json_writer.h"
#include "solve/print_internal.h"

namespace conic::solve {

namespace {

using exact::AppendDecimal;

// n or n/d: digits, '-' and '/' only, so the JSON string needs no escaping.
void AppendRational(std::string& out, const Rational& r) {
  const exact::Integer& d = exact::Denominator(r);
  AppendDecimal(out, exact::Numerator(r));
  if (d == 1) return;
  out += '/';
  AppendDecimal(out, d);
}

}  // namespace

std::string JsonRational(const Rational& r) {
  std::string out;
  AppendRational(out, r);
  return out;
}

namespace {

// |v| < 2^53: a double holds v exactly.
bool ExactAsDouble(std::int64_t v) {
  constexpr std::int64_t kExact = std::int64_t{1} << 53;
  return -kExact < v && v < kExact;
}

double RatioDouble(const exact::Integer& n, const exact::Integer& d) {
  // Most values of a solution are small rationals: when numerator and denominator are exact as
  // doubles, one IEEE division gives the nearest double, the same on every platform.
  const std::optional<std::int64_t> a = exact::AsInt64(n), b = exact::AsInt64(d);
  if (a && b && ExactAsDouble(*a) && ExactAsDouble(*b)) {
    return static_cast<double>(*a) / static_cast<double>(*b);
  }
  return (Rational(n) / Rational(d)).ToDouble();
}

}  // namespace

double JsonDouble(const Rational& r) {
  return RatioDouble(exact::Numerator(r), exact::Denominator(r));
}

double JsonValue(const Surd& s) {
  return s.IsRational() ? RatioDouble(s.num_a(), s.den()) : s.ToDouble();
}

double JsonValue(const Root& r) {
  return r.IsRational() ? JsonValue(r.p()) : r.ToDouble();
}

namespace {

class Json : public JsonStructure<Json> {
 public:
  using JsonStructure::Close;
  using JsonStructure::JsonStructure;
  using JsonStructure::Open;

  void Value(const Rational& r) { Ratio(exact::Numerator(r), exact::Denominator(r)); }
  // A rational surd or root straight from its integers, without forming the rational.
  void Ratio(const exact::Integer& n, const exact::Integer& d) {
    const std::optional<std::int64_t> a = exact::AsInt64(n), b = exact::AsInt64(d);
    if (!a || !b) {
      OpenNumber();
      AppendDecimal(out_, n);
      if (d != 1) {
        out_ += '/';
        AppendDecimal(out_, d);
      }
      return CloseNumber(RatioDouble(n, d));
    }
    // Machine words, the usual case: the whole number in one append.
    char buffer[kOpenRoom + 2 * exact::kSmallIntegerRoom + 1 + kCloseRoom];
    char* p = Open(buffer);
    char* const digits = p;
    p = exact::WriteSmallInteger(p, *a);
    if (*b == 1 && ExactAsDouble(*a)) {
      // An integer that a double holds exactly: its value prints as the same digits.
      char copy[exact::kSmallIntegerRoom];
      std::memcpy(copy, digits, exact::kSmallIntegerRoom);
      const std::size_t length = static_cast<std::size_t>(p - digits);
      std::memcpy(p, "\", \"value\": ", 12);
      std::memcpy(p + 12, copy, exact::kSmallIntegerRoom);
      p += 12 + length;
      *p++ = '}';
      out_.append(buffer, static_cast<std::size_t>(p - buffer));
      return;
    }
    if (*b != 1) {
      *p++ = '/';
      p = exact::WriteSmallInteger(p, *b);
    }
    p = Close(p, RatioDouble(n, d));
    out_.append(buffer, static_cast<std::size_t>(p - buffer));
  }
  // The exact strings are in the JSON syntax: digits, + - * / ( ), spaces and sqrt, nothing to
  // escape.
  void Value(const Surd& s) {
    if (s.IsRational()) return Ratio(s.num_a(), s.den());
    OpenNumber();
    s.Print(out_, Syntax::Json);
    CloseNumber(JsonValue(s));
  }
  void Value(const Root& r) {
    if (r.IsRational()) return Ratio(r.p().num_a(), r.p().den());
    OpenNumber();
    r.Print(out_, Syntax::Json);
    CloseNumber(JsonValue(r));
  }
  void Value(const Point& p) {
    Open('[');
    Value(p.x);
    Value(p.y);
    Close(']');
  }
  void Value(const Line& l) {
    Open('[');
    Value(l.a);
    Value(l.b);
    Value(l.c);
    Close(']');
  }
  void Value(std::string_view s) { String(s); }
  void Value(bool b) { Bool(b); }
  void Value(int n) { Int(n); }

  template <class T>
  void List(const std::vector<T>& items) {
    Open('[');
    for (const T& item : items) Value(item);
    Close(']');
  }

 private:
  // A number's object is written in two pieces around its exact string, each one append: a
  // printer of many small values spends more on the appends than on the characters.
  static constexpr int kOpenRoom = 16;
  static constexpr int kCloseRoom = 16 + kJsonNumberRoom;
  char* Open(char* p) {
    if (!fresh_) {
      std::memcpy(p, ", ", 2);
      p += 2;
    }
    fresh_ = false;
    std::memcpy(p, "{\"exact\": \"", 11);
    return p + 11;
  }
  static char* Close(char* p, double value) {
    std::memcpy(p, "\", \"value\": ", 12);
    p = WriteJsonNumber(p + 12, value);
    *p = '}';
    return p + 1;
  }
  void OpenNumber() {
    char buffer[kOpenRoom];
    out_.append(buffer, static_cast<std::size_t>(Open(buffer) - buffer));
  }
  void CloseNumber(double value) {
    char buffer[kCloseRoom];
    out_.append(buffer, static_cast<std::size_t>(Close(buffer, value) - buffer));
  }
};

// The properties of one frame: `original` picks the entered coordinates, else the canonical.
void Properties(Json& json, const Solution& s, bool original) {
  const auto pick = [&](const auto& both) -> const auto& {
    return original ? both.original : both.canonical;
  };
  const auto list = [&](std::string_view key, const auto& items) {
    if (items.empty()) return;
    json.Key(key);
    json.Open('[');
    for (const auto& item : items) json.Value(pick(item));
    json.Close(']');
  };
  if (s.centre) json.Key("centre").Value(pick(*s.centre));
  if (s.vertex) json.Key("vertex").Value(pick(*s.vertex));
  list("foci", s.foci);
  list("vertices", s.vertices);
  list("directrices", s.directrices);
  list("asymptotes", s.asymptotes);
  list("axes", s.axes);
  list("lines", s.lines);
}

}  // namespace

void PrintJson(std::string& out, const Solution& s, const SolutionContext& context) {
  Json json(out);
  json.Open('{');
  json.Key("line").Value(context.line);
  json.Key("input").Value(context.input);
  const Coefficients& k = s.coefficients;
  json.Key("coefficients");
  json.Open('[');
  for (const Rational* r : {&k.A, &k.B, &k.C, &k.D, &k.E, &k.F}) json.Value(*r);
  json.Close(']');
  json.Key("kind").Value(std::string_view(JsonName(s.kind)));
  json.Key("circle").Value(s.is_circle);
  json.Key("invariants");
  json.Open('{');
  json.Key("I1").Value(s.I1);
  json.Key("I2").Value(s.I2);
  json.Key("I3").Value(s.I3);
  json.Key("K1").Value(s.K1);
  json.Close('}');
  json.Key("eigenvalues");
  json.Open('[');
  json.Value(s.lambda1);
  json.Value(s.lambda2);
  json.Close(']');
  json.Key("rotation");
  json.Open('{');
  json.Key("cos").Value(s.cos_phi);
  json.Key("sin").Value(s.sin_phi);
  json.Key("tan");
  if (s.tan_phi)
    json.Value(*s.tan_phi);
  else
    json.Null();
  json.Close('}');
  json.Key("origin").Value(s.origin);
  json.Key("canonical").Value(CanonicalEquation(s, Syntax::Json));
  if (s.a) json.Key("a").Value(*s.a);
  if (s.b) json.Key("b").Value(*s.b);
  if (s.c) json.Key("c").Value(*s.c);
  if (s.eccentricity) json.Key("eccentricity").Value(*s.eccentricity);
  if (s.p) json.Key("p").Value(*s.p);
  Properties(json, s, true);

  // The steps, for a program that shows them: the equation after the rotation (half
  // coefficients), O′ in the rotated frame, and what completing the squares leaves.
  json.Key("steps");
  json.Open('{');
  json.Key("lambda_X").Value(s.lambda_X);
  json.Key("lambda_Y").Value(s.lambda_Y);
  const RotatedEquation& r = s.after_rotation;
  json.Key("after_rotation");
  json.Open('[');
  for (const Root* c : {&r.A, &r.B, &r.C, &r.D, &r.E, &r.F}) json.Value(*c);
  json.Close(']');
  json.Key("origin_rotated").Value(s.origin_rotated);
  json.Key("reduced");
  json.Open('[');
  for (const Root* c : {&s.reduced_XX, &s.reduced_YY, &s.reduced_X, &s.reduced_F}) json.Value(*c);
  json.Close(']');
  json.Key("scale").Value(s.scale);
  json.Close('}');

  json.Key("canonical_frame");
  json.Open('{');
  Properties(json, s, false);
  json.Close('}');
  json.Close('}');
  out += '\n';
}

std::string PrintJsonRejected(int line, const std::string& message) {
  std::string out = "{\"line\": " + std::to_string(line) + ", \"error\": ";
  AppendJsonString(out, message);
  out += "}\n";
  return out;
}

}  // namespace conic::solve
