// The polynomials in x and y that a line of equation text expands to, exact, and the limits that
// keep the expansion of one line small: the size of its numbers, the degree of its terms, and the
// work and the memory that working it out takes. Terms up to degree two are six fixed
// coefficients; those of higher degree, which must cancel by the end of the line, as in
// (x + 1)^64 - (x + 1)^64 + x^2 = 1, are a list beside them, empty for nearly every line.
#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "exact/number.h"
#include "lang/lang.h"

namespace conic::solve::expansion {

using Rational = exact::Rational;

// What a limit passed, or anything else wrong with the line, throws: the line's message.
struct ParseError {
  lang::Message message;
};
[[noreturn]] void Fail(std::string id, std::vector<std::string> args = {});

// Fail when a coefficient has grown past the bound on the size of numbers.
void CheckNumberSize(const Rational& r);

// No term of the expansion, on the way either, has a higher degree.
inline constexpr int kMaxDegree = 64;

// The monomials x^i y^j by degree, then by the power of y: 1, x, y, x^2, xy, y^2, x^3, x^2y, ...
enum Monomial { kOne, kX, kY, kXX, kXY, kYY, kMonomials };  // those of degree two at most
constexpr int MonomialIndex(int px, int py) { return (px + py) * (px + py + 1) / 2 + py; }

// The memory that terms of degree above two hold at once in the line being parsed, taken and
// given back here: past a bound, Fail. A parse gives back all it took, whatever it throws.
void* TakeMemory(std::size_t bytes);
void GiveBackMemory(void* p, std::size_t bytes);

template <class T>
struct Allocator {
  using value_type = T;
  Allocator() = default;
  template <class U>
  Allocator(const Allocator<U>&) {}  // NOLINT: rebinding
  T* allocate(std::size_t n) { return static_cast<T*>(TakeMemory(n * sizeof(T))); }
  void deallocate(T* p, std::size_t n) { GiveBackMemory(p, n * sizeof(T)); }
  bool operator==(const Allocator&) const = default;
};
template <class T>
using Vector = std::vector<T, Allocator<T>>;

// A term of degree three or more.
struct HighTerm {
  int index;   // the monomial, past those of degree two
  Rational c;  // never 0
};

// The products and sums of terms worked out for one line; past a bound, Fail.
class Work {
 public:
  void Spend(std::size_t terms);

 private:
  std::size_t done_ = 0;
};

// The terms of degree three or more of r += sign * b, merged by index (those that cancel go), and
// of p * k; the polynomials of surface/ keep theirs in the same list.
void AddHighTerms(Vector<HighTerm>& r, const Vector<HighTerm>& b, int sign, Work& work);
void ScaleHighTerms(Vector<HighTerm>& terms, const Rational& k, Work& work);

// The polynomials whose monomials `Numbering` numbers, and the parser's algebra of them (see
// equation_grammar.h). A Numbering gives kFixed, how many monomials have degree two at most: they
// come first, 1 the first of them; Degree(m); Product(i, j), the monomial that is the product of
// monomials i and j; and Count(d), how many monomials have degree d at most. The members are in
// solve/polynomials.h, for the one file that instantiates them for a numbering.
template <class Numbering>
struct Polynomials {
  struct Poly {
    std::array<Rational, Numbering::kFixed> c{};
    Vector<HighTerm> high;  // by index, so the last has the highest degree

    int Degree() const;  // -1 for 0
  };

  static Poly Constant(const Rational& r);
  static const Rational& ConstantTerm(const Poly& p) { return p.c[0]; }
  // r += sign * b, in place: a sum of many terms copies no polynomial.
  static void AddTo(Poly& r, const Poly& b, int sign, Work& work);
  // p * k for a number k.
  static Poly Scale(Poly p, const Rational& k, Work& work);
  static Poly Multiply(Poly a, Poly b, Work& work);
  static void Negate(Poly& p);

 private:
  // The product term by term, for factors with terms of degree three or more or whose product has.
  static Poly MultiplyTerms(const Poly& a, const Poly& b, int degree, Work& work);
};

// The numbering of Monomial and MonomialIndex.
struct PlaneMonomials {
  static constexpr int kFixed = kMonomials;
  static int Degree(int m);
  static int Product(int i, int j);
  static constexpr int Count(int degree) { return MonomialIndex(0, degree) + 1; }
};
extern template struct Polynomials<PlaneMonomials>;
using Poly = Polynomials<PlaneMonomials>::Poly;

}  // namespace conic::solve::expansion
