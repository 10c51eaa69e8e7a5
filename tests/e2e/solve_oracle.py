#!/usr/bin/env python3
"""`conic solve --format json` against a computer algebra system.

Every equation goes through the real binary in one batch; sympy reads back each exact string with
a parser of its own (the strings are outside input, so they are never evaluated as Python) and
checks facts that the program does not compute that way, exactly: the kind from the invariants,
the canonical equation transformed back into the entered one, the focal and directrix properties
at the vertices, points on the curve, asymptotes as null directions through the centre, the lines
of a degenerate curve multiplying back to the equation, e = c/a, each decimal the nearest double of
its exact value, and the textbook form of the strings (reduced fractions, square factors out of
roots and out of the integer content of nested radicands, one radical for q*sqrt(u), no root left
nested that denests, a >= b, p > 0).

Usage: solve_oracle.py BINARY plain|sweep|book|generate|large
  plain: a few dozen chosen equations of every kind and sub-kind, and a few random ones;
  sweep: a few hundred random ones from a fixed seed (labelled `sweep` in CTest), and the printed
         form alone of ten times as many random 16-bit ones;
  book:  published problem-book answers;
  generate: the JSON solution of every task of `conic generate` at every level, every kind.
  large: lines with coefficients up to the parser's 256 bits, a few checked in full and
         thousands only for an answer without an internal error.
"""

import functools
import json
import math
import os
import random
import re
import subprocess
import sys
from fractions import Fraction

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import e2e  # noqa: E402
sympy = e2e.require("sympy", "python3-sympy")
from sympy import Integer, Rational, sqrt, expand, Poly, symbols, minimal_polynomial  # noqa: E402
from sympy.core.evalf import PrecisionExhausted  # noqa: E402

x, y, X, Y, t = symbols("x y X Y t")

# Newer sympy keeps the factors that factorint finds in a cache, and its bounded search can hand
# the cache a composite cofactor of a large number, which the cache refuses with a ValueError out
# of factorint (and of sqrt, which factors its radicand). The cache only saves time: what it
# refuses is left out.
_factor_cache = getattr(sympy.ntheory.factor_, "factor_cache", None)
if _factor_cache is not None:
    _cache_add = _factor_cache.add

    def _add_what_the_cache_takes(n, factors):
        try:
            _cache_add(n, factors)
        except ValueError:
            pass

    _factor_cache.add = _add_what_the_cache_takes


# ---------------------------------------------------------------------------------------------
# Reading the exact strings: integers, + - * /, parentheses, ^ integer, sqrt(...), and X, Y in
# the canonical equation. The parser notes every root and every division it meets, so that the
# textbook form can be checked on what was printed, not on what sympy makes of it.

class Syntax(Exception):
    pass


TOKEN = re.compile(r"\s*(?:(\d+)|(sqrt)|([XY])|(\S))")


class Exact:
    def __init__(self, text, variables=False):
        self.text = text
        self.tokens = []
        pos = 0
        while pos < len(text):
            m = TOKEN.match(text, pos)
            if not m or m.end() == pos:
                break
            pos = m.end()
            number, root, var, other = m.groups()
            if number is not None:
                self.tokens.append(("int", number))
            elif root is not None:
                self.tokens.append(("sqrt", root))
            elif var is not None:
                if not variables:
                    raise Syntax(f"variable in a number: {text!r}")
                self.tokens.append(("var", var))
            elif other in "+-*/()^":
                self.tokens.append(("op", other))
            else:
                raise Syntax(f"character {other!r} in {text!r}")
        self.i = 0
        self.roots = []      # radicands as printed, with a flag: nested
        self.divisions = []  # (numerator, denominator) as printed
        self.value, _ = self.sum()
        if self.i != len(self.tokens):
            raise Syntax(f"trailing input in {text!r}")

    def peek(self):
        return self.tokens[self.i] if self.i < len(self.tokens) else (None, None)

    def take(self, kind=None, text=None):
        tok = self.peek()
        if tok[0] is None or (kind and tok[0] != kind) or (text and tok[1] != text):
            raise Syntax(f"expected {text or kind} at token {self.i} of {self.text!r}")
        self.i += 1
        return tok

    # Each method returns the value and the integer coefficients of its printed top-level terms
    # (so that a fraction is judged as printed, before sympy moves factors out of the roots).

    def sum(self):
        value, g = self.product()
        coefficients = [g]
        while self.peek() in (("op", "+"), ("op", "-")):
            op = self.take()[1]
            rhs, g = self.product()
            coefficients.append(g)
            value = value + rhs if op == "+" else value - rhs
        return value, coefficients

    def product(self):
        value, coefficients = self.unary()
        g = math.gcd(*coefficients)
        while self.peek() in (("op", "*"), ("op", "/")):
            op = self.take()[1]
            rhs, right = self.unary()
            if op == "*":
                value, g = value * rhs, g * math.gcd(*right)
            else:
                if rhs == 0:
                    raise Syntax(f"division by zero in {self.text!r}")
                self.divisions.append((g, rhs))
                value, g = value / rhs, 1
        return value, g

    def unary(self):
        if self.peek() == ("op", "-"):
            self.take()
            value, coefficients = self.unary()
            return -value, coefficients
        return self.power()

    def power(self):
        base, coefficients = self.atom()
        if self.peek() == ("op", "^"):
            self.take()
            sign = 1
            if self.peek() == ("op", "-"):
                self.take()
                sign = -1
            exponent = sign * int(self.take("int")[1])
            return base ** exponent, [1]
        return base, coefficients

    def atom(self):
        kind, text = self.peek()
        if kind == "int":
            self.take()
            return Integer(int(text)), [int(text)]
        if kind == "var":
            self.take()
            return (X if text == "X" else Y), [1]
        if kind == "sqrt":
            self.take()
            self.take("op", "(")
            nested_before = self.i
            radicand, _ = self.sum()
            nested = any(k == "sqrt" for k, _ in self.tokens[nested_before:self.i])
            self.take("op", ")")
            self.roots.append((radicand, nested))
            return sqrt(radicand), [1]
        if (kind, text) == ("op", "("):
            self.take()
            value, coefficients = self.sum()
            self.take("op", ")")
            return value, coefficients
        raise Syntax(f"unexpected {text!r} in {self.text!r}")


# ---------------------------------------------------------------------------------------------
# Exact arithmetic helpers.

def numeric(e):
    """e to 60 correct digits, or 0 when evalf cannot tell it from zero. Strictly: a sum of terms
    far larger than itself (large coefficients) otherwise comes back as a residue of any size."""
    try:
        return sympy.N(e, 60, strict=True, maxn=2000)
    except PrecisionExhausted:
        return sympy.Float(0)


def is_zero(e):
    """Exactly: an algebraic number is zero when its minimal polynomial is t."""
    e = expand(e)
    if e == 0:
        return True
    if abs(numeric(e)) > sympy.Float("1e-40"):
        return False  # a non-zero value shows at 60 digits long before this bound
    return minimal_polynomial(e, t) == t


def sign(e):
    """The sign of an algebraic number, exactly (zero by its minimal polynomial)."""
    if is_zero(e):
        return 0
    return 1 if numeric(e) > 0 else -1


def equal(a, b):
    return is_zero(a - b)


TRIAL_LIMIT = 10**6   # trial division and rho steps of sympy's bounded search
FULL_LIMIT = 10**30   # a cofactor below this is factored completely, which takes sympy moments


@functools.lru_cache(maxsize=None)
def square_factor(n, seeds=()):
    """A number q > 1 whose square divides the integer n, or None when n has no square factor.
    Complete whenever what sympy's bounded search leaves is prime or below FULL_LIMIT; beyond,
    the cofactor is tested for a perfect square and split against the prime factors of `seeds`:
    numbers this script computes itself from the entered equation (its coefficients, invariants
    and discriminant), of which the radicands are products and quotients."""
    n = abs(int(n))
    if n < 4:
        return None
    rest = 1
    for p, k in sympy.factorint(n, limit=TRIAL_LIMIT).items():
        if k >= 2:
            return p
        if p > TRIAL_LIMIT and not sympy.isprime(p):
            rest *= p
    if rest == 1:
        return None
    if rest < FULL_LIMIT:
        return next((p for p, k in sympy.factorint(rest).items() if k >= 2), None)
    root, exact = sympy.integer_nthroot(rest, 2)
    if exact:
        return root
    for seed in seeds:
        g = math.gcd(rest, seed)
        if 1 < g < FULL_LIMIT:
            for p in sympy.factorint(g):
                if rest % (p * p) == 0:
                    return p
    return None


def quadratic_coefficients(p, variables):
    """The coefficients of a polynomial of degree at most two in two variables, as derivatives
    at 0: exact, with no zero test of their own (Poly's, over algebraic coefficients, can take
    a large cancellation for zero)."""
    u, v = variables
    at0 = {u: 0, v: 0}
    return {(0, 0): p.subs(at0), (1, 0): sympy.diff(p, u).subs(at0), (0, 1): sympy.diff(p, v).subs(at0),
            (2, 0): sympy.diff(p, u, 2).subs(at0) / 2, (1, 1): sympy.diff(p, u, v).subs(at0),
            (0, 2): sympy.diff(p, v, 2).subs(at0) / 2}


def proportional(p, q, variables):
    """Whether polynomials p and q (in `variables`, of degree at most two) are non-zero constant
    multiples of each other, exactly; returns the factor p/q or None."""
    P, Q = quadratic_coefficients(expand(p), variables), quadratic_coefficients(expand(q), variables)
    lead = next((m for m in sorted(Q) if not is_zero(Q[m])), None)
    if lead is None:
        return None
    k = P[lead] / Q[lead]
    if is_zero(k):
        return None
    for m in P:
        if not is_zero(P[m] - k * Q[m]):
            return None
    return k


# ---------------------------------------------------------------------------------------------
# The checks of one solved equation. `coefficients` are the six entered numbers (halves), exact.

KINDS = ("ellipse", "imaginary_ellipse", "point", "hyperbola", "intersecting_lines", "parabola",
         "parallel_lines", "coincident_lines", "imaginary_parallel_lines")


def classify(A, B, C, D, E, F):
    I1 = A + C
    I2 = A * C - B * B
    I3 = sympy.Matrix([[A, B, D], [B, C, E], [D, E, F]]).det()
    K1 = (A * F - D * D) + (C * F - E * E)
    if I2 > 0:
        kind = "ellipse" if I1 * I3 < 0 else "imaginary_ellipse" if I1 * I3 > 0 else "point"
    elif I2 < 0:
        kind = "hyperbola" if I3 != 0 else "intersecting_lines"
    elif I3 != 0:
        kind = "parabola"
    else:
        kind = "parallel_lines" if K1 < 0 else "coincident_lines" if K1 == 0 else "imaginary_parallel_lines"
    return kind, {"I1": I1, "I2": I2, "I3": I3, "K1": K1}


class Checker:
    def __init__(self, coefficients, obj, small):
        self.k = [Rational(c) for c in coefficients]
        self.obj = obj
        self.small = small  # coefficients within 16 bits: every root fully simplified
        self.faults = []
        A, B, C, D, E, F = self.k
        self.form = A * x**2 + 2 * B * x * y + C * y**2 + 2 * D * x + 2 * E * y + F
        _, invariants = classify(*self.k)
        numbers = list(self.k) + list(invariants.values()) + [A - C, (A - C)**2 + 4 * B * B]
        self.seeds = tuple(sorted({abs(int(part)) for r in numbers for part in (r.p, r.q) if abs(int(part)) > 1}))

    def fault(self, field, expected, got):
        self.faults.append((field, str(expected), str(got)))

    # --- numbers -----------------------------------------------------------------------------

    def number(self, node, field):
        """The exact value of a number object, its decimal and textbook form checked."""
        if not (isinstance(node, dict) and set(node) == {"exact", "value"}):
            raise Syntax(f"{field}: not a number object: {node!r}")
        parsed = Exact(node["exact"])
        self.check_double(parsed.value, node["value"], field, node["exact"])
        self.check_form(parsed, field)
        return parsed.value

    def check_double(self, exact, value, field, text):
        if not isinstance(value, (int, float)) or isinstance(value, bool):
            self.fault(f"{field}.value", f"a number near {sympy.N(exact, 17)}", value)
            return
        v = float(value)
        precise = sympy.N(exact, 50)
        nearest = float(precise)  # mpmath rounds to the nearest double
        if v != nearest:
            # Within 1 ulp is tolerated only where the exact value lies almost halfway.
            error = abs(sympy.Float(v, 50) - precise)
            if error > sympy.Float(math.ulp(nearest), 50) * sympy.Rational(1, 2) * (1 + sympy.Float("1e-12")):
                self.fault(f"{field}.value", f"{nearest!r} (the double nearest {text})", repr(v))

    def check_form(self, parsed, field):
        text = parsed.text
        for numerator, denominator in parsed.divisions:
            if denominator.is_Integer:
                if denominator <= 1:
                    self.fault(f"{field}.exact", "no division by 1 or by a negative number", text)
                if math.gcd(numerator, int(denominator)) != 1:
                    self.fault(f"{field}.exact", "a reduced fraction", text)
            elif not denominator.free_symbols and not denominator.is_Rational and "X" not in text and "Y" not in text:
                self.fault(f"{field}.exact", "a rational denominator", text)
        for radicand, nested in parsed.roots:
            if radicand.is_Rational:
                if radicand <= 0 or radicand.q != 1:
                    self.fault(f"{field}.exact", "the root of a positive integer", text)
                elif radicand == 1 or sympy.sqrt(radicand).is_Rational:
                    self.fault(f"{field}.exact", "no root of a perfect square", text)
                else:
                    self.check_square_free(int(radicand), field, text)
                continue
            if not nested:
                continue
            # Nested: a + b sqrt(d) with rational a, b. It denests exactly when a^2 - b^2 d is the
            # square of a rational (a > 0); its integer content must have no square factor.
            r = expand(radicand)
            roots = [s for s in r.atoms(sympy.Pow) if s.exp == Rational(1, 2)]
            if len(roots) != 1:
                continue  # a root of a sum of two roots: nothing to denest in this way
            d = roots[0].base
            b = r.coeff(roots[0])
            a = expand(r - b * roots[0])
            if not (a.is_Rational and b.is_Rational and d.is_Rational):
                continue
            n = a * a - b * b * d
            if a > 0 and n > 0 and sympy.sqrt(n).is_Rational:
                self.fault(f"{field}.exact", f"sqrt({radicand}) denested", text)
            if a.q != 1 or b.q != 1:
                self.fault(f"{field}.exact", "a radicand with integer parts", text)
            else:
                self.check_square_free(math.gcd(int(a), int(b)), field, text)
        # q*sqrt(u) with an irrational q is one radical, not a sum of two.
        nested = {str(r) for r, n in parsed.roots if n}
        if len(nested) > 1:
            self.fault(f"{field}.exact", "a single nested radical", text)

    def check_square_free(self, n, field, text):
        """No square factor in a radicand or a radicand's integer content: none at all for 16-bit
        input, none that trial division to 10^6 finds otherwise (or any, below 2^64)."""
        q = square_factor(n, self.seeds if self.small else ())
        if q and (self.small or q <= TRIAL_LIMIT or n < 2**64):
            self.fault(f"{field}.exact", f"no square factor {q}^2 under a root", text)

    def point(self, node, field):
        return (self.number(node[0], field + "[0]"), self.number(node[1], field + "[1]"))

    def line(self, node, field):
        a, b, c = (self.number(n, f"{field}[{i}]") for i, n in enumerate(node))
        if is_zero(a) and is_zero(b):
            self.fault(field, "a line", "0x + 0y + c")
        return (a, b, c)

    def at(self, p):
        return self.form.subs({x: p[0], y: p[1]})

    # --- the solution ------------------------------------------------------------------------

    def run(self):
        obj = self.obj
        A, B, C, D, E, F = self.k
        kind, invariants = classify(*self.k)
        if obj.get("kind") != kind:
            self.fault("kind", kind, obj.get("kind"))
            return self.faults
        got = [self.number(c, f"coefficients[{i}]") for i, c in enumerate(obj["coefficients"])]
        if got != self.k:
            self.fault("coefficients", self.k, got)
        for name, value in invariants.items():
            if not equal(self.number(obj["invariants"][name], f"invariants.{name}"), value):
                self.fault(f"invariants.{name}", value, obj["invariants"][name]["exact"])
        l1, l2 = (self.number(e, f"eigenvalues[{i}]") for i, e in enumerate(obj["eigenvalues"]))
        for lam in (l1, l2):
            if not is_zero(lam**2 - invariants["I1"] * lam + invariants["I2"]):
                self.fault("eigenvalues", "roots of the characteristic equation", lam)
        if sign(l1 - l2) < 0 or (sign(l1 - l2) == 0 and sign((invariants["I1"])**2 - 4 * invariants["I2"]) != 0):
            self.fault("eigenvalues", "l1 >= l2, both roots", (l1, l2))
        if obj.get("circle") != (kind == "ellipse" and A == C and B == 0):
            self.fault("circle", kind == "ellipse" and A == C and B == 0, obj.get("circle"))
        self.check_frame(kind)
        if kind in ("ellipse", "hyperbola"):
            self.check_central_curve(kind)
        if kind in ("ellipse", "imaginary_ellipse", "point", "hyperbola", "intersecting_lines"):
            centre = self.point(obj["centre"], "centre")
            if not (is_zero(A * centre[0] + B * centre[1] + D) and is_zero(B * centre[0] + C * centre[1] + E)):
                self.fault("centre", "the solution of the centre equations", centre)
        if kind == "point" and not is_zero(self.at(self.point(obj["centre"], "centre"))):
            self.fault("centre", "the point of the curve", obj["centre"])
        if kind in ("hyperbola",):
            self.check_asymptotes(obj["asymptotes"], "asymptotes")
        if kind == "parabola":
            self.check_parabola()
        if kind in ("intersecting_lines", "parallel_lines", "coincident_lines"):
            self.check_lines(kind)
        if kind in ("imaginary_ellipse", "imaginary_parallel_lines", "point"):
            for field in ("lines", "foci", "vertices", "asymptotes"):
                if field in obj:
                    self.fault(field, "absent for a curve with no real points but one", obj[field])
        if "axes" in obj:
            self.check_axes(kind)
        self.walk(obj, "")
        unique = []
        for f in self.faults:
            if f not in unique:
                unique.append(f)
        self.faults = unique
        return self.faults

    def walk(self, node, field):
        """Every number object, the steps and the canonical frame included: its decimal and form."""
        if isinstance(node, dict):
            if set(node) == {"exact", "value"}:
                self.number(node, field)
            else:
                for k, v in node.items():
                    self.walk(v, f"{field}.{k}" if field else k)
        elif isinstance(node, list):
            for i, v in enumerate(node):
                self.walk(v, f"{field}[{i}]")

    def walk_forms(self, node, field):
        """The printed form alone of every number object (no values), cheap enough for thousands."""
        if isinstance(node, dict):
            if set(node) == {"exact", "value"}:
                self.check_form(Exact(node["exact"]), field)
            else:
                for k, v in node.items():
                    self.walk_forms(v, f"{field}.{k}" if field else k)
        elif isinstance(node, list):
            for i, v in enumerate(node):
                self.walk_forms(v, f"{field}[{i}]")

    def check_frame(self, kind):
        """cos^2 + sin^2 = 1, and the entered equation in the canonical frame is a constant
        multiple of the canonical equation, which has the textbook form of its kind."""
        obj = self.obj
        cos = self.number(obj["rotation"]["cos"], "rotation.cos")
        sin = self.number(obj["rotation"]["sin"], "rotation.sin")
        if not is_zero(cos**2 + sin**2 - 1):
            self.fault("rotation", "cos^2 + sin^2 = 1", (cos, sin))
            return
        x0, y0 = self.point(obj["origin"], "origin")
        text = obj["canonical"]
        if text.count("=") != 1:
            self.fault("canonical", "one '='", text)
            return
        lhs, rhs = (Exact(side, variables=True) for side in text.split("="))
        for side in (lhs, rhs):
            self.check_form(side, "canonical")
        canonical = expand(lhs.value - rhs.value)
        moved = expand(self.form.subs({x: x0 + X * cos - Y * sin, y: y0 + X * sin + Y * cos},
                                      simultaneous=True))
        if proportional(moved, canonical, (X, Y)) is None:
            self.fault("canonical", "a constant multiple of the entered equation in the frame", text)
        self.check_textbook_canonical(kind, canonical, text)

    def check_textbook_canonical(self, kind, canonical, text):
        obj = self.obj
        P = Poly(canonical, X, Y).as_dict()
        got = {m: c for m, c in P.items() if not is_zero(c)}
        cx, cy, c0 = got.pop((2, 0), 0), got.pop((0, 2), 0), got.pop((0, 0), 0)
        linear = got.pop((1, 0), 0)
        if got:
            self.fault("canonical", "no other terms", text)
        if kind == "parabola":
            p = self.number(obj["p"], "p")
            if sign(p) <= 0:
                self.fault("p", "p > 0", p)
            if not (cx == 0 and cy == 1 and c0 == 0 and equal(linear, -2 * p)):
                self.fault("canonical", f"Y^2 = 2*p*X with p = {obj['p']['exact']}", text)
            return
        if linear:
            self.fault("canonical", "no linear term", text)
        if kind in ("parallel_lines", "coincident_lines", "imaginary_parallel_lines"):
            expected = {"parallel_lines": -1, "coincident_lines": 0, "imaginary_parallel_lines": 1}[kind]
            if not (cx == 0 and cy == 1 and sign(c0) == expected):
                self.fault("canonical", f"Y^2 = {'a^2' if expected < 0 else '0' if expected == 0 else '-a^2'}", text)
            if kind == "parallel_lines":
                a = self.number(obj["a"], "a")
                if sign(a) <= 0 or not equal(a * a, -c0):
                    self.fault("a", f"sqrt({-c0})", obj["a"]["exact"])
            return
        # Central: X^2/a^2 +- Y^2/b^2 = 1, -1 or 0.
        expected_sign = {"ellipse": (1, 1, -1), "imaginary_ellipse": (1, 1, 1), "point": (1, 1, 0),
                         "hyperbola": (1, -1, -1), "intersecting_lines": (1, -1, 0)}[kind]
        if (sign(cx), sign(cy), sign(c0)) != expected_sign:
            self.fault("canonical", f"the signs {expected_sign} of X^2, Y^2 and the constant", text)
            return
        if c0 != 0 and c0 not in (1, -1):
            self.fault("canonical", "the constant 1 or -1", text)
        if kind in ("ellipse", "imaginary_ellipse", "point") and sign(cy - cx) < 0:
            self.fault("canonical", "a >= b (the X axis the major one)", text)
        if kind in ("ellipse", "hyperbola"):
            a = self.number(obj["a"], "a")
            b = self.number(obj["b"], "b")
            if sign(a) <= 0 or sign(b) <= 0 or not equal(1 / (a * a), cx) or not equal(1 / (b * b), -cy if kind == "hyperbola" else cy):
                self.fault("a, b", f"the semi-axes of {text}", (obj["a"]["exact"], obj["b"]["exact"]))

    def check_central_curve(self, kind):
        obj = self.obj
        a, b, c = (self.number(obj[f], f) for f in ("a", "b", "c"))
        e = self.number(obj["eccentricity"], "eccentricity")
        if not equal(e * a, c):
            self.fault("eccentricity", f"c/a = {sympy.nsimplify(c / a)}", obj["eccentricity"]["exact"])
        if not equal(c * c, a * a - b * b if kind == "ellipse" else a * a + b * b):
            self.fault("c", "c^2 = a^2 -+ b^2", obj["c"]["exact"])
        centre = self.point(obj["centre"], "centre")
        foci = [self.point(f, f"foci[{i}]") for i, f in enumerate(obj["foci"])]
        vertices = [self.point(v, f"vertices[{i}]") for i, v in enumerate(obj["vertices"])]
        if len(vertices) != (4 if kind == "ellipse" else 2):
            self.fault("vertices", "4 for an ellipse, 2 for a hyperbola", len(vertices))
        for i, v in enumerate(vertices):
            if not is_zero(self.at(v)):
                self.fault(f"vertices[{i}]", "a point of the curve", v)
        if obj.get("circle"):
            if len(foci) != 1 or not (equal(foci[0][0], centre[0]) and equal(foci[0][1], centre[1])):
                self.fault("foci", "the centre alone", foci)
            if "directrices" in obj:
                self.fault("directrices", "none for a circle", obj["directrices"])
            return
        if len(foci) != 2:
            self.fault("foci", "two foci", len(foci))
            return
        (f1, f2) = foci
        if not (equal(f1[0] + f2[0], 2 * centre[0]) and equal(f1[1] + f2[1], 2 * centre[1])):
            self.fault("foci", "symmetric about the centre", foci)
        if not equal((f1[0] - f2[0])**2 + (f1[1] - f2[1])**2, 4 * c * c):
            self.fault("foci", "|F1F2| = 2c", foci)
        directrices = [self.line(l, f"directrices[{i}]") for i, l in enumerate(obj["directrices"])]
        if len(directrices) != 2:
            self.fault("directrices", "two", len(directrices))
            return

        def distance2(p, q):
            return (p[0] - q[0])**2 + (p[1] - q[1])**2

        def along(l, p):
            return l[0] * p[0] + l[1] * p[1] + l[2]

        # Each focus goes with its nearer directrix.
        pairs = []
        for f in foci:
            pairs.append(min(directrices, key=lambda l: abs(sympy.N(along(l, f)**2 / (l[0]**2 + l[1]**2), 30))))
        if pairs[0] is pairs[1]:
            self.fault("directrices", "one directrix near each focus", directrices)
        four_a2 = 4 * a * a
        for i, v in enumerate(vertices):
            d1, d2 = distance2(v, f1), distance2(v, f2)
            # d1 + d2 = 2a (ellipse) or |d1 - d2| = 2a (hyperbola), squared so as to stay polynomial:
            if kind == "ellipse":
                ok = is_zero((four_a2 + d1 - d2)**2 - 4 * four_a2 * d1) and sign(four_a2 + d1 - d2) >= 0 \
                    and sign(four_a2 - d1) >= 0
            else:
                ok = is_zero((d2 - d1 - four_a2)**2 - 4 * four_a2 * d1)
            if not ok:
                self.fault(f"foci at vertices[{i}]", "|PF1| +- |PF2| = 2a", (v, foci))
            for f, l in zip(foci, pairs):
                if not is_zero(distance2(v, f) * (l[0]**2 + l[1]**2) - e * e * along(l, v)**2):
                    self.fault(f"directrices at vertices[{i}]", "|PF| = e * distance to the directrix", (v, f, l))

    def check_asymptotes(self, node, field):
        A, B, C = self.k[:3]
        lines = [self.line(l, f"{field}[{i}]") for i, l in enumerate(node)]
        if len(lines) != 2:
            self.fault(field, "two lines", len(lines))
            return
        centre = self.point(self.obj["centre"], "centre")
        for i, (a, b, c) in enumerate(lines):
            if not is_zero(a * centre[0] + b * centre[1] + c):
                self.fault(f"{field}[{i}]", "through the centre", (a, b, c))
            if not is_zero(A * b * b - 2 * B * a * b + C * a * a):
                self.fault(f"{field}[{i}]", "a null direction of the quadratic form", (a, b, c))
        (a1, b1, _), (a2, b2, _) = lines
        if is_zero(a1 * b2 - a2 * b1):
            self.fault(field, "two different directions", lines)

    def check_parabola(self):
        obj = self.obj
        p = self.number(obj["p"], "p")
        if not equal(self.number(obj["eccentricity"], "eccentricity"), 1):
            self.fault("eccentricity", 1, obj["eccentricity"]["exact"])
        vertex = self.point(obj["vertex"], "vertex")
        vertices = [self.point(v, f"vertices[{i}]") for i, v in enumerate(obj["vertices"])]
        focus = [self.point(f, f"foci[{i}]") for i, f in enumerate(obj["foci"])]
        directrix = [self.line(l, f"directrices[{i}]") for i, l in enumerate(obj["directrices"])]
        if len(focus) != 1 or len(directrix) != 1 or len(vertices) != 1:
            self.fault("foci, directrices, vertices", "one each", (len(focus), len(directrix), len(vertices)))
            return
        focus, (a, b, c) = focus[0], directrix[0]
        if not (equal(vertices[0][0], vertex[0]) and equal(vertices[0][1], vertex[1])):
            self.fault("vertices", "the vertex", vertices)
        if not is_zero(self.at(vertex)):
            self.fault("vertex", "a point of the curve", vertex)
        n2 = a * a + b * b

        def focal(pt):
            return (pt[0] - focus[0])**2 + (pt[1] - focus[1])**2 - (a * pt[0] + b * pt[1] + c)**2 / n2

        if not is_zero((a * focus[0] + b * focus[1] + c)**2 - p * p * n2):
            self.fault("p", "the distance from the focus to the directrix", obj["p"]["exact"])
        if not is_zero(focal(vertex)):
            self.fault("vertex", "|VF| = distance to the directrix", vertex)
        # The ends of the latus rectum: the focus moved by p along the directrix.
        norm = sqrt(n2)
        for s in (1, -1):
            pt = (focus[0] - s * b * p / norm, focus[1] + s * a * p / norm)
            if not is_zero(self.at(pt)):
                self.fault("foci", "the ends of the latus rectum F +- p*u on the curve", pt)
            if not is_zero(focal(pt)):
                self.fault("directrices", "|PF| = distance to the directrix on the curve", pt)

    def check_lines(self, kind):
        lines = [self.line(l, f"lines[{i}]") for i, l in enumerate(self.obj["lines"])]
        count = 1 if kind == "coincident_lines" else 2
        if len(lines) != count:
            self.fault("lines", f"{count} lines", len(lines))
            return
        factors = [a * x + b * y + c for a, b, c in lines]
        product = factors[0]**2 if count == 1 else factors[0] * factors[1]
        if proportional(self.form, product, (x, y)) is None:
            self.fault("lines", "their product a constant multiple of the entered equation", lines)
        if kind == "intersecting_lines":
            self.check_asymptotes(self.obj["lines"], "lines")

    def check_axes(self, kind):
        A, B, C = self.k[:3]
        axes = [self.line(l, f"axes[{i}]") for i, l in enumerate(self.obj["axes"])]
        through = self.obj.get("centre") or self.obj.get("vertex")
        for i, (a, b, c) in enumerate(axes):
            u, v = -b, a
            if not is_zero((A * u + B * v) * v - (B * u + C * v) * u):
                self.fault(f"axes[{i}]", "an eigenvector direction", (a, b, c))
            if through is not None:
                p = self.point(through, "centre/vertex")
                if not is_zero(a * p[0] + b * p[1] + c):
                    self.fault(f"axes[{i}]", "through the centre or vertex", (a, b, c))
        if kind == "parabola" and axes:
            f = self.point(self.obj["foci"][0], "foci[0]")
            a, b, c = axes[0]
            if not is_zero(a * f[0] + b * f[1] + c):
                self.fault("axes[0]", "through the focus", axes[0])


# ---------------------------------------------------------------------------------------------
# Equations. Each is six exact numbers (halves B, D, E) and the text given to the program.

def text_of(q):
    q = Fraction(q)
    return str(q.numerator) if q.denominator == 1 else f"{q.numerator}/{q.denominator}"


def from_frame(lx, ly, r1, r3, r4, cos, sin, x0, y0):
    """The six halves of lx X^2 + ly Y^2 + 2 r1 X + ... placed by a rotation and a shift:
    the form lx X^2 + ly Y^2 + 2 r3 X + r4 with X, Y the canonical coordinates of (x, y)."""
    Xe = (x - x0) * cos + (y - y0) * sin
    Ye = -(x - x0) * sin + (y - y0) * cos
    poly = Poly(expand(lx * Xe**2 + ly * Ye**2 + 2 * r3 * Xe + r1 * Ye + r4), x, y).as_dict()
    g = lambda m: Rational(poly.get(m, 0))
    return [g((2, 0)), g((1, 1)) / 2, g((0, 2)), g((1, 0)) / 2, g((0, 1)) / 2, g((0, 0))]


def lines_product(l1, l2):
    poly = Poly(expand((l1[0] * x + l1[1] * y + l1[2]) * (l2[0] * x + l2[1] * y + l2[2])), x, y).as_dict()
    g = lambda m: Rational(poly.get(m, 0))
    return [g((2, 0)), g((1, 1)) / 2, g((0, 2)), g((1, 0)) / 2, g((0, 1)) / 2, g((0, 0))]


PYTHAGOREAN = [(3, 4, 5), (5, 12, 13), (8, 15, 17), (7, 24, 25), (20, 21, 29), (1, 0, 1), (0, 1, 1)]

# Chosen cases: every kind and sub-kind, orientations, number forms and extremes.
CHOSEN = [
    "5 2 8 -16 -28 80",            # rotated shifted ellipse with a perfect-square discriminant
    "1 0 1 -1 2 -4",               # circle, shifted
    "3 0 3 0 0 -1",                # circle of radius 1/sqrt(3)
    "1 1 3 1 1 -7",                # rotation with a non-square discriminant (nested roots)
    "2 0 1 0 0 -8",                # ellipse with its major axis along y
    "1 0 2 1 0 3",                 # imaginary ellipse
    "5 2 8 -16 -28 81",            # imaginary ellipse, rotated
    "1 0 2 -1 2 3",                # point (1, -1)
    "5 -2 2 0 0 0",                # point, rotated
    "0 1/2 0 0 0 -2",              # xy = 2
    "0 -1/2 0 0 0 -2",             # xy = -2
    "9 0 -16 -9 -32 -199",         # shifted hyperbola
    "-4 0 1 0 0 -4",               # hyperbola with its real axis along y
    "5 6 0 -11 -6 -19",            # rotated hyperbola
    "32 26 -7 0 0 180",            # rotated hyperbola, real axis the other way
    "1 0 -1 1 0 1",                # intersecting lines
    "7 3 -1 14 6 28",              # intersecting lines, rotated
    "1 -1 1 -5 -3 25",             # parabola at 45 degrees
    "0 0 1 -3 0 0",                # y^2 = 6x
    "0 0 1 3 0 0",                 # y^2 = -6x
    "1 0 0 0 -2 0",                # x^2 = 4y
    "1 0 0 0 2 0",                 # x^2 = -4y
    "9 -12 16 -10 55 -50",         # rotated shifted parabola
    "1 2 4 4 -3/2 -7",             # parabola with a 2:1 slope
    "1 1 1 0 0 -1",                # parallel lines
    "0 0 4 0 4 -3",                # parallel lines y = 1/2, y = -3/2
    "4 -2 1 2 -1 1",               # coincident lines (2x - y + 1)^2
    "1 0 0 0 0 0",                 # coincident lines x^2 = 0
    "1 1 1 1 1 2",                 # imaginary parallel lines
    "0 0 1 0 0 1",                 # y^2 = -1
    "0.25 0 -1/3 1.5 -2/3 -1",     # decimals and fractions, no rotation
    "1.5 -0.75 2.25 0.5 -0.125 -3.5",
    "32767 0 32767 -32767 32767 -32767",
    "32767 -32768 32767 1 -1 -32768",          # nearly degenerate: I2 small
    "1 0 1 0 0 -32767",            # a root of a 16-bit prime
    "1 0 1 0 0 -32761",            # 181^2: a rational radius
    "12 0 3 0 0 -36",              # square factors under the roots: a = 2 sqrt 3
    "10000 9999 10000 0 0 -1",     # thin ellipse
    "1 0 1 0 0 -1/1000000",        # tiny circle
    "1 1 1 1 1 1",                 # coincident? no: x^2 + 2xy + y^2 + 2x + 2y + 1 = (x + y + 1)^2
    "2 1 2 -3 -3 3",               # ellipse, eigenvalues 3 and 1 at 45 degrees
    "0 1 0 1 1 1",                 # 2xy + 2x + 2y + 1: hyperbola with a shifted centre
    "1 0 -1 0 0 0",                # x^2 = y^2
    "-8 13 -6 7 1 4",              # intersecting lines, D = 4*2*5*17: sin = sqrt(14450 + 85 sqrt 170)/170
]


# Slow for sympy (nested roots of 16-bit numbers): checked in the sweep only.
HEAVY = [
    "-32768 32767 32767 -32768 32767 32767",
    "-5/2 -17 15/2 -5 3 -30",
    "0.25 1/3 -7 2 3 1",           # decimals and fractions, non-square discriminant
    # Square factors of big primes in nested contents: 53^2 in the directrices; D = 4*1777*21589
    # and I2 = 9*30131687 give 1777^2 21589^2 30131687^2 in a 45-digit content of the vertices.
    "28477 24477 -16722 25875 14565 -11039",
    "23787 102 11401 -671 30233 24424",
]


def random_cases(rng, count, large=True):
    out = []
    kinds = list(KINDS) + (["random16", "random"] if large else []) + ["lines", "circle"]
    for i in range(count):
        kind = kinds[i % len(kinds)]
        p, q, r = rng.choice(PYTHAGOREAN)
        if rng.random() < 0.5:
            p, q = -p, q
        if rng.random() < 0.5:
            p, q = q, p
        cos, sin = Rational(p, r), Rational(q, r)
        x0, y0 = Rational(rng.randint(-20, 20), rng.choice([1, 1, 2, 3, 7])), Rational(rng.randint(-20, 20), rng.choice([1, 1, 2, 5]))
        u, v = rng.randint(1, 30), rng.randint(1, 30)
        if kind == "random16":
            c = [rng.randint(-32768, 32767) for _ in range(6)]
            if c[0] == c[1] == c[2] == 0:
                c[0] = 1
            out.append(" ".join(map(str, c)))
            continue
        if kind == "random":
            c = [Rational(rng.randint(-60, 60), rng.choice([1, 1, 2, 4, 3])) for _ in range(6)]
            if c[0] == c[1] == c[2] == 0:
                c[0] = Integer(1)
            out.append(" ".join(text_of(v) for v in c))
            continue
        if kind == "lines":
            l1 = [rng.randint(-9, 9) for _ in range(3)]
            l2 = [rng.randint(-9, 9) for _ in range(3)]
            if l1[:2] == [0, 0]:
                l1[0] = 1
            if l2[:2] == [0, 0]:
                l2[1] = 1
            c = lines_product(l1, l2)
        elif kind == "circle":
            c = from_frame(u, u, 0, 0, -u * v, 1, 0, x0, y0)
        else:
            table = {
                "ellipse": (u, v, 0, 0, -u * v),
                "imaginary_ellipse": (u, v, 0, 0, u * v),
                "point": (u, v, 0, 0, 0),
                "hyperbola": (u, -v, 0, 0, rng.choice([-1, 1]) * u * v),
                "intersecting_lines": (u, -v, 0, 0, 0),
                "parabola": (0, u, 2 * v * rng.choice([-1, 1]), 0, 0),
                "parallel_lines": (0, u, 0, 0, -v),
                "coincident_lines": (0, u, 0, 0, 0),
                "imaginary_parallel_lines": (0, u, 0, 0, v),
            }
            lx, ly, r1, r3, r4 = table[kind]
            if kind == "parabola":
                r1, r3 = 0, r1  # the linear term along X
            c = from_frame(lx, ly, r1, r3, r4, cos, sin, x0, y0)
            scale = Rational(rng.choice([1, 1, 2, -1, -3]), rng.choice([1, 1, 2, 5]))
            c = [scale * v for v in c]
        out.append(" ".join(text_of(v) for v in c))
    return out


def solve(binary, lines):
    result = subprocess.run([binary, "solve", "--format", "json"], input="\n".join(lines).encode() + b"\n",
                            capture_output=True, timeout=600)
    if result.returncode != 0:
        raise SystemExit(f"conic solve exited {result.returncode}: {result.stderr.decode()[:2000]}")
    objects = [json.loads(l) for l in result.stdout.decode().splitlines()]
    if len(objects) != len(lines):
        raise SystemExit(f"{len(lines)} equations gave {len(objects)} JSON lines")
    return objects


def parse_input(line):
    return [Rational(Fraction(w)) for w in line.split()]


def in_16_bits(values):
    return all(v.q == 1 and -32768 <= v <= 32767 for v in values)


def spell(n):
    """A whole number as the equation form builds it from numbers of at most 18 digits: groups of
    nine digits, ((a*10^9 + b)*10^9 + c)."""
    digits = str(abs(n))
    head = len(digits) % 9 or 9
    text = digits[:head]
    for i in range(head, len(digits), 9):
        text = f"({text})*10^9 + {int(digits[i:i + 9])}"
    return ("-" if n < 0 else "") + (f"({text})" if len(digits) > 9 else text)


def spell_equation(halves):
    """The six halves as an equation A x^2 + 2B xy + C y^2 + 2D x + 2E y + F = 0 of spelled
    numbers, each term (p) m/(q)."""
    terms = []
    for value, monomial in zip((halves[0], 2 * halves[1], halves[2], 2 * halves[3], 2 * halves[4], halves[5]),
                               ("x^2", "xy", "y^2", "x", "y", "")):
        if value != 0:
            term = f"({spell(int(value.p))}) {monomial}".rstrip()
            terms.append(term if value.q == 1 else f"{term}/({spell(int(value.q))})")
    return " + ".join(terms) + " = 0"


def check_all(binary, lines, spelled=False):
    """Each line's solution checked; with `spelled` the six numbers, of any size, go to the program
    as an equation of numbers it reads (spell_equation)."""
    failures = []
    sent = [spell_equation(parse_input(line)) for line in lines] if spelled else lines
    for line, obj in zip(lines, solve(binary, sent)):
        coefficients = parse_input(line)
        checker = Checker(coefficients, obj, in_16_bits(coefficients))
        try:
            faults = checker.run()
        except (Syntax, KeyError, TypeError, IndexError) as error:
            faults = [("json", "well-formed fields", f"{type(error).__name__}: {error}")]
        for field, expected, got in faults:
            failures.append(f"input {line!r}: {field}: expected {expected}, got {got}")
    return failures


# ---------------------------------------------------------------------------------------------
# Large coefficients, up to the parser's 256 bits, sent as equations of numbers it reads
# (spell_equation). LARGE once ended in an internal error: a factor beyond 64 bits common to the
# coefficients (P = 66632546484907756433 in the first, 2^64 + 13 in the second) left its square in
# the kernel of the discriminant, which the denesting of a radicand then met.

LARGE = [
    "-172948513379888524029343391952389234871 199897639454723269299 0 0 1/2 0",
    "340282366920938463942989953348216553641 55340232221128654887/2 0 0 1/2 0",
    # Random ones; in the last three the checks meet sums of terms near 10^60 that cancel down
    # to far less, which a fixed-precision zero test takes for zero or not.
    "0 -1272869223281673489445155440100046891700/88781934929996277624563 "
    "5260255745855747269646934875194987516429323040/621473544509973943371941 0 "
    "-296548784535200406268439075718472138520/621473544509973943371941 "
    "-9220392681879615451782338253817348132080/621473544509973943371941",
    "323548176117031811638228308378238609239/997269511321 -10030114658295051419851362322953854556015/997269511321 "
    "-55690003777094827458297663012129601362/997269511321 -413941840010446689433656970644/997269511321 "
    "-7/997269511321 0",
    "-76627493913142736391485775 34382352475280950 0 -3090379202872258320875 "
    "127719128740200663541885043208783844160585736641825 3634356203093489332543226669050",
    "71522235678141787507843850995105179742968 84305682712964287601613092088 "
    "-46827783483132209087869103510040841323272754006 349229186278952637121126300700113165686 -8 5",
    "261065068004884243833042018032067570367789160398842/307084130116442156882784833 "
    "1764009752248572317622151751641696/307084130116442156882784833 0 "
    "3991804356333715770412489157543432/307084130116442156882784833 "
    "-18569294541428467450540935090390584/307084130116442156882784833 0",
]


def large_cases(rng, count):
    """Random halves of up to 250 bits: the large ones often multiplied by a common factor beyond
    64 bits, the quadratic part now and then a square (a parabola or a pair of lines), the whole
    now and then over a large denominator."""
    out = []
    for _ in range(count):
        common = rng.choice([1, 1, rng.getrandbits(rng.choice([40, 66, 70, 100])) | 1])
        c = []
        for _ in range(6):
            r = rng.random()
            if r < 0.15:
                c.append(0)
            elif r < 0.3:
                c.append(rng.randint(-9, 9))
            else:
                bits = rng.choice([16, 32, 60, 64, 66, 90, 128, 180])
                c.append(rng.choice([-1, 1]) * rng.getrandbits(bits) * common)
        if rng.random() < 0.3:
            p, q = rng.getrandbits(rng.choice([30, 60, 90])), rng.choice([-1, 1]) * rng.getrandbits(60)
            c[:3] = [p * p, p * q, q * q]
        if not any(c[:3]):
            c[0] = 1
        c = [max(-2**250, min(2**250, v)) for v in c]
        denominator = rng.choice([1, 1, 1, 3, rng.getrandbits(40) | 1, rng.getrandbits(90) | 1])
        out.append(" ".join(text_of(Fraction(v, denominator)) for v in c))
    return out


def check_accepted(binary, lines):
    """Many large lines through the program at once, values unchecked: each must be solved, none
    may end in an internal error."""
    sent = "\n".join(spell_equation(parse_input(line)) for line in lines).encode() + b"\n"
    result = subprocess.run([binary, "solve", "--format", "json"], input=sent, capture_output=True, timeout=600)
    failures = [f"conic solve exited {result.returncode}: {result.stderr.decode()[-2000:]}"] if result.returncode else []
    for line, text in zip(lines, result.stdout.decode().splitlines()):
        obj = json.loads(text)
        if "error" in obj:
            failures.append(f"input {line!r}: {obj['error']}")
    return failures


# ---------------------------------------------------------------------------------------------
# Published answers: classic tasks on reducing the general equation of a second-order curve as
# problem books set them (D. V. Kletenik's «Сборник задач по аналитической геометрии» among them),
# with the answers they print, each also worked through by hand: the equation as printed, the
# kind, the canonical equation in this program's convention (the book's semi-axes, with X and Y
# exchanged where needed so that a >= b and the real axis of a hyperbola is X), the centre or
# vertex, exact values, and the lines of a degenerate curve (each up to a factor).

BOOK = [
    # Ellipse x'²/9 + y'²/4 = 1, centre (2, 3), c = √5, e = √5/3.
    ("5x^2 + 4xy + 8y^2 - 32x - 56y + 80 = 0", "ellipse", "X^2/9 + Y^2/4 = 1", ("2", "3"),
     {"a": "3", "b": "2", "c": "sqrt(5)", "eccentricity": "sqrt(5)/3"}, None),
    # Hyperbola x'²/4 − y'²/9 = 1, centre (1, 1).
    ("5x^2 + 12xy - 22x - 12y - 19 = 0", "hyperbola", "X^2/4 - Y^2/9 = 1", ("1", "1"),
     {"a": "2", "b": "3", "c": "sqrt(13)", "eccentricity": "sqrt(13)/2"}, None),
    # Ellipse with semi-axes √30 and √5, centre (1, −1).
    ("14x^2 + 24xy + 21y^2 - 4x + 18y - 139 = 0", "ellipse", "X^2/30 + Y^2/5 = 1", ("1", "-1"),
     {"a": "sqrt(30)", "b": "sqrt(5)", "c": "5", "eccentricity": "sqrt(30)/6"}, None),
    # Hyperbola x'²/4 − y'²/9 = −1 in the book's frame, centre (0, 0).
    ("32x^2 + 52xy - 7y^2 + 180 = 0", "hyperbola", "X^2/9 - Y^2/4 = 1", ("0", "0"),
     {"a": "3", "b": "2", "c": "sqrt(13)"}, None),
    # Parabola y'² = 2x'.
    ("9x^2 - 24xy + 16y^2 - 20x + 110y - 50 = 0", "parabola", "Y^2 = 2*X", None, {"p": "1"}, None),
    # Parabola y'² = 4√2·x', vertex (2, 1).
    ("x^2 - 2xy + y^2 - 10x - 6y + 25 = 0", "parabola", "Y^2 = 4*sqrt(2)*X", ("2", "1"),
     {"p": "2*sqrt(2)"}, None),
    # Two intersecting lines 7x − y + 14 = 0 and x + y + 2 = 0, meeting at (−2, 0).
    ("7x^2 + 6xy - y^2 + 28x + 12y + 28 = 0", "intersecting_lines", None, ("-2", "0"), {},
     [(7, -1, 14), (1, 1, 2)]),
    # Two parallel lines 2x − 3y − 5 = 0 and 2x − 3y + 1 = 0.
    ("4x^2 - 12xy + 9y^2 - 8x + 12y - 5 = 0", "parallel_lines", None, None, {},
     [(2, -3, -5), (2, -3, 1)]),
    # The line 2x − y + 1 = 0 counted twice.
    ("4x^2 - 4xy + y^2 + 4x - 2y + 1 = 0", "coincident_lines", "Y^2 = 0", None, {}, [(2, -1, 1)]),
]


def check_book(binary):
    failures = []
    lines = [entry[0] for entry in BOOK]
    for entry, obj in zip(BOOK, solve(binary, lines)):
        text, kind, canonical, centre, values, published_lines = entry
        where = f"input {text!r}"
        if obj["kind"] != kind:
            failures.append(f"{where}: kind: expected {kind}, got {obj['kind']}")
            continue
        if canonical is not None and obj["canonical"] != canonical:
            failures.append(f"{where}: canonical: expected {canonical}, got {obj['canonical']}")
        if centre is not None:
            got = obj.get("centre") or obj.get("vertex")
            got = got and [c["exact"] for c in got]
            if got != list(centre):
                failures.append(f"{where}: centre: expected {list(centre)}, got {got}")
        for field, expected in values.items():
            got = obj.get(field, {}).get("exact")
            if got != expected:
                failures.append(f"{where}: {field}: expected {expected}, got {got}")
        if published_lines is not None:
            got = [tuple(Rational(c["exact"]) for c in l) for l in obj.get("lines", [])]
            matched = sorted(next((i for i, p in enumerate(published_lines)
                                   if all(g[j] * p[k] == g[k] * p[j] for j in range(3) for k in range(3))), -1)
                             for g in got)
            if matched != list(range(len(published_lines))):
                failures.append(f"{where}: lines: expected {published_lines} up to a factor, got {got}")
        coefficients = [Rational(c["exact"]) for c in obj["coefficients"]]
        for field, expected, got in Checker(coefficients, obj, True).run():
            failures.append(f"{where}: {field}: expected {expected}, got {got}")
    return failures


KINDS = ["ellipse", "hyperbola", "parabola", "point", "intersecting_lines", "parallel_lines",
         "coincident_lines", "imaginary_ellipse", "imaginary_parallel_lines"]


def check_generated(binary):
    """Every kind of `conic generate` at every level: the solution in each task's JSON line, the
    object the key is printed from, checked like any other."""
    failures, count = [], 0
    for level in ("easy", "medium", "hard"):
        result = subprocess.run([binary, "generate", "--seed", "2026", "--level", level, "--kind", ",".join(KINDS),
                                 "--count", "9", "--variants", "6", "--format", "json"],
                                capture_output=True, timeout=600)
        if result.returncode != 0:
            raise SystemExit(f"conic generate exited {result.returncode}: {result.stderr.decode()[:2000]}")
        for line in result.stdout.decode().splitlines():
            task = json.loads(line)
            count += 1
            coefficients = [Rational(c["exact"]) for c in task["coefficients"]]
            for field, expected, got in Checker(coefficients, task["solution"], True).run():
                failures.append(f"{level} {task['equation']!r}: {field}: expected {expected}, got {got}")
    return count, failures


def sixteen_bit_cases(rng, count):
    out = []
    for _ in range(count):
        c = [rng.randint(-32768, 32767) for _ in range(6)]
        if c[0] == c[1] == c[2] == 0:
            c[0] = 1
        out.append(" ".join(map(str, c)))
    return out


def check_forms(binary, lines):
    """The textbook form of every printed number, over many random 16-bit equations: nested
    radicands are mostly there, and each must come out fully simplified."""
    failures = []
    for line, obj in zip(lines, solve(binary, lines)):
        checker = Checker(parse_input(line), obj, in_16_bits(parse_input(line)))
        try:
            checker.walk_forms(obj, "")
        except Syntax as error:
            checker.fault("json", "well-formed numbers", error)
        for field, expected, got in checker.faults:
            failures.append(f"input {line!r}: {field}: expected {expected}, got {got}")
    return failures


def main():
    binary, part = os.path.abspath(sys.argv[1]), sys.argv[2]
    if part == "plain":
        lines = CHOSEN + random_cases(random.Random(20261220), 13, large=False)
        failures = check_all(binary, lines)
    elif part == "sweep":
        rng = random.Random(int(os.environ.get("CONIC_ORACLE_SEED", "1729")))
        lines = HEAVY + random_cases(rng, int(os.environ.get("CONIC_ORACLE_COUNT", "200")))
        failures = check_all(binary, lines)
        forms = sixteen_bit_cases(rng, 10 * int(os.environ.get("CONIC_ORACLE_COUNT", "200")))
        failures += check_forms(binary, forms)
        lines += forms
    elif part == "large":
        rng = random.Random(int(os.environ.get("CONIC_ORACLE_SEED", "1729")))
        lines = LARGE + large_cases(rng, int(os.environ.get("CONIC_ORACLE_LARGE_CHECKED", "2")))
        failures = check_all(binary, lines, spelled=True)
        bulk = large_cases(rng, int(os.environ.get("CONIC_ORACLE_LARGE_COUNT", "600")))
        failures += check_accepted(binary, bulk)
        lines += bulk
    elif part == "book":
        lines = BOOK
        failures = check_book(binary)
    elif part == "generate":
        count, failures = check_generated(binary)
        lines = [None] * count
    else:
        raise SystemExit(f"unknown part {part!r}")
    e2e.report(failures, len(lines))


if __name__ == "__main__":
    main()
