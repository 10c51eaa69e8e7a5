#include "exact/root.h"

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "exact/approx.h"
#include "exact/one_radical.h"
#include "exact/print_terms.h"
#include "exact/print_words.h"
#include "exact/square_split.h"

namespace conic::exact {

Root Root::FromNormal(Surd p, Surd q, const Surd& u) {
  if (q.IsZero()) return Root(std::move(p));
  Root x;
  if (u.IsRational()) {
    const Integer& k = u.num_a();  // u is the integer k
    const Integer& field = CommonField(p, q);
    // q√k inside Q(√k), or with p and q rational, is a surd.
    if (field == 1 || field == k) {
      Surd s = q * Surd(0, 1, k);
      return Root(p.IsZero() ? std::move(s) : p + s);
    }
    // √d√k = g√m, m = dk/g^2, g = gcd(d, k): with p rational and q = β√d the value is the surd
    // p + βg√m; otherwise √k and √m are the same radical over Q(√d), and the smaller one is kept.
    const Integer g = gcd(field, k);
    const Integer m = field / g * (k / g);
    if (!field.IsSmall() || !k.IsSmall()) {
      // Kernels below 2^64 are squarefree, so m is a square only when d = k. A larger kernel can
      // keep a square factor its split did not find, and then m = t^2 with √k = (gt/d)·√d.
      const Integer t = sqrt(m);
      if (t * t == m) return Root(p + q * Surd(0, Rational(g * t) / Rational(field), field));
    }
    if (p.IsRational() && q.num_a().IsZero()) return Root(Surd(p.a(), q.b() * Rational(g), m));
    if (m < k) {
      // √k = (g/d)·√d·√m
      // field may be p's own d: p is moved only after its last use.
      x.q_ = q * Surd(0, Rational(g) / Rational(field), field);
      x.u_ = Surd(Rational(m));
      x.p_ = std::move(p);
      return x;
    }
  }
  x.p_ = std::move(p);
  x.q_ = std::move(q);
  x.u_ = u;
  return x;
}

Integer Root::Field() const {
  if (!u_.IsRational()) return u_.d();
  return CommonField(p_, q_);
}

namespace {

bool IsOne(const Surd& s) { return s.IsRational() && s.den() == 1 && s.num_a() == 1; }

// q·f, skipping the product for the q = 1 of a plain square root.
Surd Times(const Surd& q, const Rational& f) { return IsOne(q) ? Surd(f) : q * Surd(f); }

// A square is 0, 1, 4 or 9 mod 16: most other numbers need no square root to be turned down.
bool MaybeSquare(const Integer& n) {
  return !n.IsSmall() || ((0x0213u >> (static_cast<uint64_t>(n.Small()) & 15)) & 1) != 0;
}

// √u = w√k for u = a + b√d > 0, when it denests.
struct Denested {
  Surd w;
  Integer kernel;
};

// √(a + b√d) = √x ± √y with x, y = (a ± r)/2 when a^2 - b^2 d = r^2 is a rational square; `norm`
// is the numerator of a^2 - b^2 d.
std::optional<Denested> Denest(const Surd& u, const Integer& norm) {
  const bool may_denest = norm.Sign() >= 0 && MaybeSquare(norm);
  const Integer root_of_norm = may_denest ? Integer(sqrt(norm)) : 0;
  if (!may_denest || root_of_norm * root_of_norm != norm) return std::nullopt;
  // x = (a + r)/2 > 0 (a > 0, since u > 0 and a^2 >= b^2 d), and √x√y = |b|√d/2 with the sign
  // of b: with √x = f√k, √u = √k·(f + b√d/(2fk)). Only the identities, not the split of x,
  // are used, so this holds however far the split got.
  const Rational r = Rational(root_of_norm) / Rational(u.den());
  const RationalRoot sx = SqrtOfRational((u.a() + r) / 2);
  const Rational& f = sx.factor;
  return Denested{Surd(f, u.b() / (Rational(2) * f * Rational(sx.kernel)), u.d()), sx.kernel};
}

}  // namespace

Root Root::Make(const Surd& p, const Surd& q, const Surd& u) {
  if (q.IsZero() || u.IsZero()) return Root(p);
  if (u.IsRational()) {
    if (u.num_a().Sign() < 0) throw std::logic_error("square root of a negative surd");
    // A rational surd is num_a/den in lowest terms.
    const RationalRoot root = SqrtOfQuotient(u.num_a(), u.den());
    Surd q2 = Times(q, root.factor);
    if (root.kernel == 1) return Root(p + q2);
    return FromNormal(p, std::move(q2), Surd(Rational(root.kernel)));
  }
  // The sign of a + b√d, b ≠ 0, as Surd::Sign decides it, from the norm needed below anyway.
  const Integer norm = u.NormNumerator();
  const int sa = u.num_a().Sign(), sb = u.num_b().Sign();
  if ((sa == 0 || sa == sb ? sb : norm.Sign() > 0 ? sa : sb) < 0) {
    throw std::logic_error("square root of a negative surd");
  }
  const Integer& d = u.d();
  CommonField(p, u);
  CommonField(q, u);
  if (const std::optional<Denested> denested = Denest(u, norm)) {
    return Make(p, q * denested->w, Surd(Rational(denested->kernel)));
  }
  // Integer parts with their square content taken out: √u = s√(k(a'' + b''√d)).
  const Integer& l = u.den();
  const Integer &ai = u.num_a(), &bi = u.num_b();
  // gcds are >= 0 whatever the signs
  const Integer g = gcd(ai, bi);
  const RationalRoot content = SqrtOfQuotient(g, l);  // gcd(g, l) = 1
  Root x;
  x.p_ = p;
  x.q_ = Times(q, content.factor);
  x.u_ = Surd::Integral(ai / g * content.kernel, bi / g * content.kernel, d);
  return x;
}

Root Root::Sqrt(const Surd& u) { return Make(0, 1, u); }

const Surd& Root::AsSurd() const {
  if (!IsSurd()) throw std::logic_error("a root taken for a surd");
  return p_;
}

int Root::Sign() const {
  const int sp = p_.Sign(), sq = q_.Sign();
  if (sq == 0) return sp;
  if (sp == 0 || sp == sq) return sq;
  return (p_ * p_ - q_ * q_ * u_).Sign() > 0 ? sp : sq;
}

Surd Root::Square() const {
  if (IsSurd()) return p_ * p_;
  if (p_.IsZero()) return q_ * q_ * u_;
  throw std::logic_error("the square of p + q√u is not a surd");
}

// Every fold of FromNormal depends on q being zero, on the fields and on u, none of which a sign
// changes: the negation of a normal root is normal as it stands.
Root Root::operator-() const {
  Root x = *this;
  x.p_.Negate();
  x.q_.Negate();
  return x;
}

namespace {

bool Fits(const Integer& field, const Surd& s) {
  return s.IsRational() || field == 1 || s.d() == field;
}

}  // namespace

namespace {

// p + s + q√u is normal as it stands when p + q√u is, for a rational s (which changes none of
// FromNormal's decisions: the fields of p and q stay what they are) and for any s of the field
// of an irrational u (which FromNormal leaves alone whatever p is).
bool KeepsNormal(const Root& x, const Surd& s) {
  return s.IsRational() || (!x.u().IsRational() && Fits(x.u().d(), s));
}

// Two radicals of kernels beyond 64 bits can be one in disguise: √e = (t/k)·√k when ek = t^2, a
// square the split of e or k did not find. Below 2^64 kernels are squarefree and e ≠ k never
// gives a square. t, when there is one.
bool DisguisedSquare(const Integer& e, const Integer& k, Integer* t) {
  if (e.IsSmall() && k.IsSmall()) return false;
  const Integer n = e * k;
  *t = sqrt(n);
  return *t * *t == n;
}

// a + b√e as a + b'√k, when √e and √k are one radical.
bool OverRadical(const Surd& s, const Integer& k, Surd* out) {
  Integer t;
  if (s.IsRational() || !DisguisedSquare(s.d(), k, &t)) return false;
  *out = Surd(s.a()) + Surd(0, s.b() * Rational(t) / Rational(k), k);
  return true;
}

// y = p + q√u2 over the radicand u1 of x, when √u2 is a rational multiple of √u1: kernels k1, k2
// with k1k2 = t^2, or nested radicands of one field whose contents differ by a square.
bool OverRadicandOf(const Root& x, const Root& y, Root* out) {
  if (x.u().IsRational() && y.u().IsRational()) {
    Integer t;
    if (!DisguisedSquare(y.u().num_a(), x.u().num_a(), &t)) return false;
    *out = Root::Make(y.p(), y.q() * Surd(Rational(t) / Rational(x.u().num_a())), x.u());
    return true;
  }
  if (x.u().IsRational() || y.u().IsRational() || x.u().d() != y.u().d()) return false;
  const Surd ratio = y.u() / x.u();
  Rational t;
  if (!ratio.IsRational() || !IsRationalSquare(ratio.a(), &t)) return false;
  *out = Root::Make(y.p(), y.q() * Surd(t), x.u());
  return true;
}

}  // namespace

Root operator+(const Root& x, const Root& y) {
  if (!x.IsSurd() && y.IsSurd() && KeepsNormal(x, y.p_)) {
    Root r = x;
    if (r.p_.IsZero()) {
      r.p_ = y.p_;
    } else {
      r.p_ += y.p_;
    }
    return r;
  }
  if (x.IsSurd() && y.IsSurd()) {
    if (Fits(x.p_.d(), y.p_)) return Root(x.p_ + y.p_);
    // Two fields: the second radical becomes the root's.
    return Root::FromNormal(x.p_ + Surd(y.p_.a()), Surd(y.p_.b()), Surd(Rational(y.p_.d())));
  }
  if (x.IsSurd()) return y + x;
  if (y.IsSurd()) {
    const Surd& s = y.p_;
    if (Fits(x.Field(), s)) return Root::FromNormal(x.p_ + s, x.q_, x.u_);
    if (x.u_.IsRational() && Rational(s.d()) == x.u_.a()) {
      return Root::FromNormal(x.p_ + Surd(s.a()), x.q_ + Surd(s.b()), x.u_);
    }
    Surd in_field;
    if (OverRadical(s, x.Field(), &in_field)) {
      return Root::FromNormal(x.p_ + in_field, x.q_, x.u_);
    }
    if (x.u_.IsRational() && OverRadical(s, x.u_.num_a(), &in_field)) {
      // in_field = a + b'√k: a joins p, b' joins q.
      return Root::FromNormal(x.p_ + Surd(in_field.a()), x.q_ + Surd(in_field.b()), x.u_);
    }
    throw std::logic_error("sum of a root and a surd of a third field");
  }
  if (x.u_ == y.u_) return Root::FromNormal(x.p_ + y.p_, x.q_ + y.q_, x.u_);
  if (Root z; OverRadicandOf(x, y, &z)) return x + z;
  throw std::logic_error("sum of roots of different radicands");
}

Root operator-(const Root& x, const Root& y) {
  if (!x.IsSurd() && y.IsSurd() && KeepsNormal(x, y.p_)) {
    Root r = x;
    r.p_ -= y.p_;
    return r;
  }
  if (x.IsSurd() && !y.IsSurd() && KeepsNormal(y, x.p_)) {
    Root r = -y;
    if (r.p_.IsZero()) {
      r.p_ = x.p_;
    } else {
      r.p_ += x.p_;
    }
    return r;
  }
  if (x.IsSurd() && y.IsSurd() && Fits(x.p_.d(), y.p_)) return Root(x.p_ - y.p_);
  return x + (-y);
}

Root operator*(const Root& x, const Root& y) {
  if (x.IsSurd() && y.IsSurd()) {
    if (Fits(x.p_.d(), y.p_)) return Root(x.p_ * y.p_);
    return Root::FromNormal(Surd(x.p_.a()) * y.p_, Surd(x.p_.b()) * y.p_, Surd(Rational(x.p_.d())));
  }
  if (x.IsSurd()) return y * x;
  if (y.IsSurd()) {
    const Surd& s = y.p_;
    if (!x.u_.IsRational() && !s.IsZero() && Fits(x.u_.d(), s)) {
      // Nothing folds under an irrational radicand: ps + qs√u is normal as it stands.
      Root r;
      if (!x.p_.IsZero()) r.p_ = x.p_ * s;
      r.q_ = x.q_ * s;
      r.u_ = x.u_;
      return r;
    }
    if (Fits(x.Field(), s)) return Root::FromNormal(x.p_ * s, x.q_ * s, x.u_);
    if (x.u_.IsRational() && Rational(s.d()) == x.u_.a()) {
      // (p + q√k)(c + e√k) = pc + qek + (pe + qc)√k
      const Surd c(s.a()), e(s.b());
      return Root::FromNormal(x.p_ * c + x.q_ * e * x.u_, x.p_ * e + x.q_ * c, x.u_);
    }
    if (x.p_.IsZero() && s.a().IsZero()) {
      // q√u · b√k = qb√(uk): one radical again.
      return Root::Make(0, x.q_ * Surd(s.b()), x.u_ * Surd(Rational(s.d())));
    }
    if (Surd in_field; OverRadical(s, x.Field(), &in_field) ||
                       (x.u_.IsRational() && OverRadical(s, x.u_.num_a(), &in_field))) {
      return x * Root(in_field);
    }
    throw std::logic_error("product of a root and a surd of a third field");
  }
  if (x.u_ == y.u_) {
    return Root::FromNormal(x.p_ * y.p_ + x.q_ * y.q_ * x.u_, x.p_ * y.q_ + x.q_ * y.p_, x.u_);
  }
  if (x.p_.IsZero() && y.p_.IsZero()) return Root::Make(0, x.q_ * y.q_, x.u_ * y.u_);
  if (Root z; OverRadicandOf(x, y, &z)) return x * z;
  throw std::logic_error("product of roots of different radicands");
}

Root operator/(const Root& x, const Root& y) {
  // s/(q√u) = (s/(qu))·√u: one division where the inverse and the product take two. With u
  // irrational and s of its field nothing folds, so the result is normal as it stands.
  if (x.IsSurd() && !x.IsZero() && !y.IsSurd() && y.p_.IsZero() && !y.u_.IsRational() &&
      Fits(y.u_.d(), x.p_)) {
    Root r;
    r.q_ = x.p_ / (y.q_ * y.u_);
    r.u_ = y.u_;
    return r;
  }
  return x * y.Inverse();
}

bool SameValue(const Root& x, const Root& y) {
  if (x == y) return true;
  if (x.IsSurd() || y.IsSurd() || x.u_ == y.u_) return (x - y).IsZero();
  // q1√u1 - q2√u2 = p2 - p1 =: P holds iff both sides have one sign and their squares agree:
  // A² + B² - 2AB = P² with A = q1√u1, B = q2√u2, i.e. AB = R := (A² + B² - P²)/2, i.e. R has
  // the sign of q1 q2 and R² = A²B².
  const Surd P = y.p_ - x.p_;
  const Surd a2 = x.q_ * x.q_ * x.u_, b2 = y.q_ * y.q_ * y.u_;
  const int sa = x.q_.Sign(), sb = y.q_.Sign();
  const int s_left = sa != sb ? sa : sa * (a2 - b2).Sign();
  if (s_left != P.Sign()) return false;
  const Surd r = (a2 + b2 - P * P) / Surd(2);
  if (r.Sign() != sa * sb) return false;
  return r * r == a2 * b2;
}

Root Root::Inverse() const {
  if (IsSurd()) return Root(Surd(1) / p_);
  if (p_.IsZero()) return FromNormal(0, Surd(1) / (q_ * u_), u_);  // 1/(q√u) = √u/(qu)
  const Surd norm = p_ * p_ - q_ * q_ * u_;
  return FromNormal(p_ / norm, -q_ / norm, u_);
}

namespace {

// The terms of p + q√u over their common denominator; a nested radical's text is printed into
// `radical`, which the terms point into.
Terms TermsOf(const Root& x, Syntax syntax, Integer* denominator, std::string* radical) {
  const Surd &p = x.p(), &q = x.q(), &u = x.u();
  const bool one_radical = !u.IsRational() && !q.num_b().IsZero();
  OneRadical single;
  if (one_radical) single = OneRadicalOf(q, u);
  const Integer& q_den = one_radical ? single.denominator : q.den();
  const Integer l = lcm(p.den(), q_den);
  *denominator = l;
  const Integer sp = l / p.den(), sq = l / q_den;
  Terms terms;
  // The radicals' texts stay where they are kept; integer radicands are printed in place.
  auto add = [&](Integer coef, std::string_view radical) {
    if (!coef.IsZero()) terms.push_back({std::move(coef), radical});
  };
  auto add_root_of = [&](Integer coef, Integer k) {
    if (!coef.IsZero()) terms.push_back({std::move(coef), {}, std::move(k)});
  };
  add(p.num_a() * sp, {});
  const Integer& d = !p.num_b().IsZero() ? p.d() : q.d();
  if (!p.num_b().IsZero()) add_root_of(p.num_b() * sp, d);
  if (q.IsZero()) return terms;
  if (u.IsRational()) {
    const Integer& k = u.num_a();
    add_root_of(q.num_a() * sq, k);
    if (!q.num_b().IsZero()) {
      // √d√k = g√m with m = dk/g^2 squarefree, g = gcd(d, k).
      const Integer g = gcd(d, k);
      add_root_of(q.num_b() * sq * g, d / g * (k / g));
    }
  } else if (one_radical) {
    Terms inner;
    if (!single.wa.IsZero()) inner.push_back({single.wa});
    inner.push_back({single.wb, {}, d});
    *radical = RadicalOpen(syntax);
    AppendTerms(*radical, inner, 1, syntax);
    *radical += RadicalClose(syntax);
    add(single.coef * sq, *radical);
  } else {
    *radical = RadicalOpen(syntax);
    AppendGeneral(*radical, u, syntax);
    *radical += RadicalClose(syntax);
    add(q.num_a() * sq, *radical);
  }
  return terms;
}

}  // namespace

std::string Root::Print(Syntax syntax) const {
  std::string out;
  Print(out, syntax);
  return out;
}

void Root::Print(std::string& out, Syntax syntax) const {
  if (!AppendSmallRoot(*this, out, syntax, false)) AppendGeneral(out, *this, syntax);
}

void AppendGeneral(std::string& out, const Root& x, Syntax syntax, bool grouped) {
  Integer denominator;
  std::string radical;
  const Terms terms = TermsOf(x, syntax, &denominator, &radical);
  if (grouped) {
    out += Grouped(PrintTerms(terms, denominator, syntax), IsOneFactor(terms, denominator));
  } else {
    AppendTerms(out, terms, denominator, syntax);
  }
}

std::string Root::PrintGrouped(Syntax syntax) const {
  std::string out;
  if (!AppendSmallRoot(*this, out, syntax, true)) AppendGeneral(out, *this, syntax, true);
  return out;
}

Approx ApproxOf(const Root& x) {
  if (x.IsSurd()) return ApproxOf(x.p());
  const Approx root = SquareRoot(ApproxOf(x.u()));
  if (x.p().Sign() * x.q().Sign() >= 0) return ApproxOf(x.p()) + ApproxOf(x.q()) * root;
  const Surd norm = x.p() * x.p() - x.q() * x.q() * x.u();
  return ApproxOf(norm) / (ApproxOf(x.p()) - ApproxOf(x.q()) * root);
}

}  // namespace conic::exact
