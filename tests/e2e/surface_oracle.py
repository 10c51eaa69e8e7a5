#!/usr/bin/env python3
"""`conic solve --format json` on surfaces against a computer algebra system (sympy).

Each surface goes through the real binary in one batch; its exact strings are read back with a
reader of this script's own (never evaluated as Python) and held to facts that the program does
not compute that way:
- the kind by the ranks and signatures of the quadratic form and of the extended matrix (their
  characteristic polynomials' sign changes), a route apart from the program's invariants, and by
  the textbook's table of I3, I4, I2, K3, K2 computed here;
- every eigenvalue a root of the characteristic polynomial, in order, with the right multiset;
- the rotation orthogonal with determinant 1, exactly;
- the canonical equation pulled back through x = O' + R(X, Y, Z) equal to the entered left-hand
  side divided by steps.scale, term by term, exactly;
- the textbook form: a >= b >= c, p >= q where the kind orders them, every denominator > 0;
- the centre a zero of the gradient, the vertex on the surface, the planes multiplying back to
  the equation.
Cases whose roots are not exact are held to the kind and to the roots' decimals.

Usage: surface_oracle.py BINARY book|sweep|generate
  book:  problem-book surfaces with their published answers, and one of each of the seventeen
         kinds turned by a rational rotation;
  sweep: random small-integer surfaces from a fixed seed;
  generate: every kind of surface that `conic generate` makes, at every level.
"""

import itertools
import json
import os
import random
import re
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import e2e  # noqa: E402
sympy = e2e.require("sympy", "python3-sympy")
from sympy import Integer, Matrix, Rational, expand, sqrt, symbols  # noqa: E402

x, y, z, X, Y, Z, t = symbols("x y z X Y Z t")
VARIABLES = {"X": X, "Y": Y, "Z": Z}

TOKEN = re.compile(r"\s*(?:(\d+)|(sqrt)|([XYZ])|(\S))")


def read(text):
    """An exact string of the JSON (integers, + - * / ^, parentheses, sqrt, X, Y, Z)."""
    tokens = []
    pos = 0
    while pos < len(text):
        m = TOKEN.match(text, pos)
        if not m or m.end() == pos:
            break
        pos = m.end()
        number, root, var, other = m.groups()
        if number is not None:
            tokens.append(("int", number))
        elif root is not None:
            tokens.append(("sqrt", root))
        elif var is not None:
            tokens.append(("var", var))
        elif other in "+-*/()^=":
            tokens.append(("op", other))
        else:
            raise ValueError(f"character {other!r} in {text!r}")
    i = 0

    def peek():
        return tokens[i] if i < len(tokens) else (None, None)

    def take(expected=None):
        nonlocal i
        tok = peek()
        if tok[0] is None or (expected and tok[1] != expected):
            raise ValueError(f"expected {expected} at {i} of {text!r}")
        i += 1
        return tok

    def total():
        v = product()
        while peek() in (("op", "+"), ("op", "-")):
            op = take()[1]
            r = product()
            v = v + r if op == "+" else v - r
        return v

    def product():
        v = unary()
        while peek() in (("op", "*"), ("op", "/")) or peek()[0] == "var":
            if peek()[0] == "var":  # 2Z
                v = v * unary()
                continue
            op = take()[1]
            r = unary()
            v = v * r if op == "*" else v / r
        return v

    def unary():
        if peek() == ("op", "-"):
            take()
            return -unary()
        v = atom()
        if peek() == ("op", "^"):
            take()
            v = v ** int(take()[1])
        return v

    def atom():
        kind, s = peek()
        if kind == "int":
            take()
            return Integer(int(s))
        if kind == "var":
            take()
            return VARIABLES[s]
        if kind == "sqrt":
            take()
            take("(")
            v = total()
            take(")")
            return sqrt(v)
        if (kind, s) == ("op", "("):
            take()
            v = total()
            take(")")
            return v
        raise ValueError(f"unexpected {s!r} in {text!r}")

    value = total()
    if peek() == ("op", "="):
        take()
        value = value - total()
    if i != len(tokens):
        raise ValueError(f"trailing input in {text!r}")
    return value


def exact(number):
    return read(number["exact"])


def is_zero(e):
    e = sympy.nsimplify(expand(e)) if False else expand(e)
    if e == 0:
        return True
    if abs(sympy.N(e, 50)) > 1e-30:
        return False
    return sympy.minimal_polynomial(e, t) == t


def positive(e):
    return not is_zero(e) and sympy.N(e, 50) > 0


def signature(m):
    """(positive, negative, zero) eigenvalues of a symmetric rational matrix, by Descartes'
    rule on its characteristic polynomial (all roots real)."""
    p = sympy.Poly(m.charpoly(t).as_expr(), t)
    coefficients = p.all_coeffs()
    n = len(coefficients) - 1
    zero = 0
    while coefficients and coefficients[-1] == 0:
        coefficients.pop()
        zero += 1
    signs = [sympy.sign(c) for c in coefficients if c != 0]
    pos = sum(1 for a, b in zip(signs, signs[1:]) if a != b)
    return pos, n - pos - zero, zero


def kind_by_signatures(A, B):
    pa, na, za = signature(A)
    pb, nb, zb = signature(B)
    ra, rb = 3 - za, 4 - zb
    definite_a = pa == ra or na == ra
    definite_b = pb == rb or nb == rb
    if ra == 3:
        if rb == 4:
            if definite_b:
                return "imaginary_ellipsoid"
            if definite_a:
                return "ellipsoid"
            return "hyperboloid_one_sheet" if pb == 2 else "hyperboloid_two_sheets"
        return "imaginary_cone" if definite_a else "cone"
    if ra == 2:
        if rb == 4:
            return "elliptic_paraboloid" if definite_a else "hyperbolic_paraboloid"
        if rb == 3:
            if not definite_a:
                return "hyperbolic_cylinder"
            return "imaginary_elliptic_cylinder" if definite_b else "elliptic_cylinder"
        return "imaginary_intersecting_planes" if definite_a else "intersecting_planes"
    if rb == 3:
        return "parabolic_cylinder"
    if rb == 2:
        return "imaginary_parallel_planes" if definite_b else "parallel_planes"
    return "coincident_planes"


def kind_by_invariants(I1, I2, I3, I4, K2, K3):
    if I3 != 0:
        definite = I2 > 0 and I1 * I3 > 0
        if definite:
            return "ellipsoid" if I4 < 0 else "imaginary_ellipsoid" if I4 > 0 else "imaginary_cone"
        return "hyperboloid_one_sheet" if I4 > 0 else "hyperboloid_two_sheets" if I4 < 0 else "cone"
    if I4 != 0:
        return "elliptic_paraboloid" if I2 > 0 else "hyperbolic_paraboloid"
    if I2 > 0:
        return ("elliptic_cylinder" if I1 * K3 < 0 else "imaginary_elliptic_cylinder" if I1 * K3 > 0
                else "imaginary_intersecting_planes")
    if I2 < 0:
        return "hyperbolic_cylinder" if K3 != 0 else "intersecting_planes"
    if K3 != 0:
        return "parabolic_cylinder"
    return "parallel_planes" if K2 < 0 else "imaginary_parallel_planes" if K2 > 0 else "coincident_planes"


def matrices(k):
    a11, a22, a33, a12, a13, a23, a14, a24, a34, a44 = k
    A = Matrix([[a11, a12, a13], [a12, a22, a23], [a13, a23, a33]])
    B = Matrix([[a11, a12, a13, a14], [a12, a22, a23, a24], [a13, a23, a33, a34],
                [a14, a24, a34, a44]])
    return A, B


def polynomial(k, u=x, v=y, w=z):
    A, B = matrices(k)
    vec = Matrix([u, v, w])
    lin = Matrix([B[0, 3], B[1, 3], B[2, 3]])
    return expand((vec.T * A * vec)[0] + 2 * (lin.T * vec)[0] + B[3, 3])


def invariants(k):
    A, B = matrices(k)
    I1 = A.trace()
    I2 = sum(A.extract([i, j], [i, j]).det() for i, j in itertools.combinations(range(3), 2))
    I3 = A.det()
    I4 = B.det()
    K3 = sum(B.extract([i, j, 3], [i, j, 3]).det() for i, j in itertools.combinations(range(3), 2))
    K2 = sum(B.extract([i, 3], [i, 3]).det() for i in range(3))
    return dict(I1=I1, I2=I2, I3=I3, I4=I4, K2=K2, K3=K3)


ORDERED = {  # kinds whose canonical denominators are ordered: the axes compared
    "ellipsoid": (0, 1, 2), "imaginary_ellipsoid": (0, 1, 2), "imaginary_cone": (0, 1, 2),
    "hyperboloid_one_sheet": (0, 1), "hyperboloid_two_sheets": (0, 1), "cone": (0, 1),
    "elliptic_paraboloid": (0, 1), "elliptic_cylinder": (0, 1),
    "imaginary_elliptic_cylinder": (0, 1), "imaginary_intersecting_planes": (0, 1),
}


def denominators(canonical):
    """The denominators under X², Y², Z² (or X, Y for the paraboloids) of the canonical left
    side, read off its terms."""
    lhs = expand(read(canonical.split("=")[0]))
    dens = []
    for v in (X, Y, Z):
        c = lhs.coeff(v, 2)
        dens.append(None if c == 0 else 1 / c)
    return dens


SQRT_OF_INTEGER = re.compile(r"sqrt\((\d+)\)")
FRACTION = re.compile(r"(?<![\w).^])(\d+)/(\d+)(?![\w(])")


def unsimplified(text):
    """What is not in the textbook form in an exact string: a square factor left under a root
    of an integer, a fraction of integers not in lowest terms, a root of a perfect square."""
    for m in SQRT_OF_INTEGER.finditer(text):
        n = int(m.group(1))
        if n < 2 or any(e > 1 for e in sympy.factorint(n).values()):
            return f"sqrt({n})"
    for m in FRACTION.finditer(text):
        if sympy.gcd(int(m.group(1)), int(m.group(2))) != 1 or int(m.group(2)) == 1:
            return m.group(0)
    return None


def exact_strings(d):
    """Every exact string of an answer, but the input's own numbers."""
    def walk(v):
        if isinstance(v, dict):
            if "exact" in v and isinstance(v.get("exact"), str) and "value" in v:
                yield v["exact"]
            else:
                for w in v.values():
                    yield from walk(w)
        elif isinstance(v, list):
            for w in v:
                yield from walk(w)
    for key, value in d.items():
        if key not in ("coefficients", "input", "eigenvalues") or (key == "eigenvalues" and d["exact"]):
            yield from walk(value)
    if "canonical" in d:
        yield d["canonical"]


def check(line, k, d):
    faults = []

    def fault(what):
        faults.append(f"{line}: {what}")

    if "error" in d:
        return [f"{line}: refused: {d['error']}"]
    if d.get("dimension") != 3:
        fault("not a surface's answer")
    for text in exact_strings(d):
        if (bad := unsimplified(text)) is not None:
            fault(f"{bad} in {text!r} is not fully simplified")
    got = [exact(c) for c in d["coefficients"]]
    if got != [Rational(c) for c in k]:
        fault(f"coefficients {got}")
    A, B = matrices(k)
    inv = invariants(k)
    for name, value in inv.items():
        if exact(d["invariants"][name]) != value:
            fault(f"{name} = {d['invariants'][name]['exact']}, not {value}")
    by_signatures = kind_by_signatures(A, B)
    by_invariants = kind_by_invariants(**inv)
    if not d["kind"] == by_signatures == by_invariants:
        fault(f"kind {d['kind']}, by signatures {by_signatures}, by invariants {by_invariants}")
    charpoly = A.charpoly(t).as_expr()
    if not d["exact"]:
        roots = sorted((sympy.N(r, 30) for r in sympy.Poly(charpoly, t).real_roots()), reverse=True)
        for r, e in zip(roots, d["eigenvalues"]):
            if abs(r - e["value"]) > 1e-9 * (1 + abs(r)):
                fault(f"root {e['value']}, not {r}")
        if any(sympy.Poly(charpoly, t).ground_roots()):
            fault("a rational root was missed")
        faults += check_approximate_frame(line, k, d)
        return faults
    lambdas = [exact(e) for e in d["eigenvalues"]]
    for l in lambdas:
        if not is_zero(charpoly.subs(t, l)):
            fault(f"eigenvalue {l} is no root")
    if not is_zero(sum(lambdas) - inv["I1"]) or not is_zero(lambdas[0] * lambdas[1] * lambdas[2] - inv["I3"]) \
            or not is_zero(lambdas[0] * lambdas[1] + lambdas[0] * lambdas[2] + lambdas[1] * lambdas[2] - inv["I2"]):
        fault("the eigenvalues are not the roots with their multiplicities")
    if any(sympy.N(a - b, 40) < -1e-30 for a, b in zip(lambdas, lambdas[1:])):
        fault("eigenvalues out of order")
    R = Matrix([[exact(e) for e in row] for row in d["rotation"]["matrix"]])
    if any(not is_zero(e) for e in (R.T * R - sympy.eye(3))):
        fault("the rotation is not orthogonal")
    if not is_zero(R.det() - 1):
        fault("the rotation's determinant is not 1")
    o = Matrix([exact(e) for e in d["origin"]])
    scale = exact(d["steps"]["scale"])
    new = o + R * Matrix([X, Y, Z])
    pulled = polynomial(k, new[0], new[1], new[2])
    canonical = read(d["canonical"])
    difference = expand(pulled - scale * canonical)
    for term in sympy.Poly(difference, X, Y, Z).coeffs():
        if not is_zero(term):
            fault(f"the canonical equation {d['canonical']} times {scale} is not the entered one "
                  f"in the canonical frame")
            break
    dens = denominators(d["canonical"])
    for v in dens:
        if v is not None and d["kind"] not in ("hyperbolic_paraboloid",) and not positive(abs(v)):
            fault("a zero denominator")
    lhs = expand(read(d["canonical"].split("=")[0]))
    for axis, v in enumerate((X, Y, Z)):
        c = lhs.coeff(v, 2)
        expected_sign = -1 if (d["kind"] in ("hyperboloid_one_sheet", "hyperboloid_two_sheets", "cone")
                               and axis == 2) or \
            (d["kind"] in ("hyperbolic_paraboloid", "hyperbolic_cylinder", "intersecting_planes")
             and axis == 1) else 1
        if c != 0 and (positive(c) != (expected_sign > 0)):
            fault(f"the sign of the {v}² term of {d['canonical']}")
    order = ORDERED.get(d["kind"], ())
    for i, j in zip(order, order[1:]):
        if dens[i] is None or dens[j] is None or sympy.N(abs(dens[i]) - abs(dens[j]), 40) < -1e-30:
            fault(f"the denominators of {d['canonical']} are not in the textbook order")
    gradient = A * o + Matrix([B[0, 3], B[1, 3], B[2, 3]])
    if "centre" in d and any(not is_zero(g) for g in gradient):
        fault("the centre is no zero of the gradient")
    if "vertex" in d:
        if polynomial(k).subs({x: o[0], y: o[1], z: o[2]}) != 0:
            fault("the vertex is not on the surface")
    if "planes" in d:
        product = 1
        for p in d["planes"]:
            a, b, c, e = (exact(v) for v in p)
            product *= a * x + b * y + c * z + e
        if d["kind"] == "coincident_planes":
            product = product ** 2
        ratio = None
        f = sympy.Poly(polynomial(k), x, y, z)
        g = sympy.Poly(expand(product), x, y, z)
        for monomial, c in f.terms():
            gc = g.coeff_monomial(monomial)
            if gc == 0:
                ratio = False
                break
            r = c / gc
            if ratio is None:
                ratio = r
            elif not is_zero(r - ratio):
                ratio = False
                break
        if ratio is False or len(f.terms()) != len(g.terms()):
            fault("the planes do not multiply back to the equation")
    if d["kind"] == "intersecting_planes":
        # The canonical frame's planes Y = ±X/a: the canonical left side is their product, and
        # each, in x, y, z through R and O′, is one of the entered planes.
        if "a" not in d:
            fault("intersecting planes without a")
        else:
            a = exact(d["a"])
            product = sympy.Poly(expand(lhs - (X / a - Y) * (X / a + Y)), X, Y, Z)
            if any(not is_zero(c) for c in product.coeffs()):
                fault(f"{d['canonical']} is not (X/a − Y)(X/a + Y) with a = {d['a']['exact']}")
            local = R.T * (Matrix([x, y, z]) - o)
            given = [[exact(v) for v in p] for p in d.get("planes", [])]
            for sign in (1, -1):
                plane = sympy.Poly(expand(local[0] / a - sign * local[1]), x, y, z)
                coefficients = [plane.coeff_monomial(m) for m in (x, y, z, 1)]
                if not any(all(is_zero(coefficients[i] * q[j] - coefficients[j] * q[i])
                               for i in range(4) for j in range(4)) for q in given):
                    fault(f"the plane X/a {'−' if sign > 0 else '+'} Y = 0 is none of the planes")
    return faults


def check_approximate_frame(line, k, d):
    """The decimal frame of roots that are no surds: orthonormal and right-handed to 1e-12, the
    exact centre a zero of the gradient, and the entered equation equal to scale times the
    canonical one at random points of the canonical frame, to a relative 1e-9."""
    faults = []
    R = sympy.Matrix([[e["value"] for e in row] for row in d["rotation"]["matrix"]])
    if max(abs(v) for v in (R.T * R - sympy.eye(3))) > 1e-12 or abs(R.det() - 1) > 1e-12:
        faults.append(f"{line}: the approximate rotation is not orthonormal and right-handed")
    o = [exact(e) for e in d["origin"]]
    A, B = matrices(k)
    gradient = A * Matrix(o) + Matrix([B[0, 3], B[1, 3], B[2, 3]])
    if any(g != 0 for g in gradient):
        faults.append(f"{line}: the centre is no zero of the gradient")
    lambdas = [e["value"] for e in d["steps"]["lambda"]]
    constant = float(exact(d["steps"]["constant"]))
    rng = random.Random(7)
    f = polynomial(k)
    for _ in range(4):
        point = [rng.uniform(-2, 2) for _ in range(3)]
        xyz = [float(o[i]) + sum(float(R[i, j]) * point[j] for j in range(3)) for i in range(3)]
        entered = float(f.subs({x: xyz[0], y: xyz[1], z: xyz[2]}))
        expected = sum(l * p * p for l, p in zip(lambdas, point)) + constant
        if abs(entered - expected) > 1e-9 * (1 + abs(entered)):
            faults.append(f"{line}: the equation in X, Y, Z is not the entered one "
                          f"({entered} against {expected})")
            break
    # The canonical equation, to its printed six digits: that equation divided by the scale.
    canonical = expand(read_decimal(d["canonical"]))
    scale = d["steps"]["scale"]["value"]
    for l, v in zip(lambdas, (X, Y, Z)):
        printed = float(canonical.coeff(v, 2))
        if abs(printed - l / scale) > 1e-5 * abs(l / scale):
            faults.append(f"{line}: {d['canonical']} is not the equation in X, Y, Z over {scale}")
            break
    if abs(float(canonical.subs({X: 0, Y: 0, Z: 0})) - constant / scale) > 1e-12 * (1 + abs(constant)):
        faults.append(f"{line}: the right-hand side of {d['canonical']}")
    return faults


def read_decimal(canonical):
    """The canonical equation with decimal denominators, as sympy reads it (outside input made
    of digits, dots, X, Y, Z, ^, /, +, - and = only)."""
    if not re.fullmatch(r"[0-9.XYZ^/+\- =()*]+", canonical):
        raise ValueError(f"unexpected characters in {canonical!r}")
    left, right = canonical.replace("^", "**").split("=")
    local = {"X": X, "Y": Y, "Z": Z}
    return sympy.sympify(left, locals=local) - sympy.sympify(right, locals=local)


def solve(binary, lines):
    result = subprocess.run([binary, "solve", "--format", "json"], input="\n".join(lines).encode() + b"\n",
                            capture_output=True, timeout=600)
    answers = [json.loads(l) for l in result.stdout.decode().splitlines()]
    if len(answers) != len(lines):
        raise SystemExit(f"{len(answers)} answers to {len(lines)} lines: {result.stderr.decode()}")
    return answers


def numbers_line(k):
    return " ".join(str(c) for c in k)


# Problem-book surfaces with their published kind and canonical equation (any order and sign of
# the axes, up to a factor): the program's answer must be the same surface in the same form.
BOOK = [
    ("x² − 2y² + z² + 4xy − 8xz − 4yz − 14x − 4y + 14z + 16 = 0", "cone", "X^2 + Y^2 - 2*Z^2"),
    ("7x^2 + 6y^2 + 5z^2 - 4xy - 4yz - 6x - 24y + 18z + 30 = 0", "ellipsoid",
     "X^2/2 + Y^2 + 3*Z^2/2 - 1"),
    ("5x^2 + 6y^2 + 7z^2 - 4xy + 4yz - 10x + 8y + 14z - 6 = 0", "ellipsoid",
     "X^2/6 + Y^2/3 + Z^2/2 - 1"),
    ("2x^2 + 5y^2 + 2z^2 - 2xy - 4xz + 2yz + 2x - 10y - 2z - 1 = 0", "elliptic_cylinder",
     "X^2/2 + Y^2 - 1"),
    ("x^2 + y^2 + z^2 - 2x + 4y - 6z - 11 = 0", "ellipsoid", "X^2 + Y^2 + Z^2 - 25"),
    ("4xy + 2x + 4y - 6z - 3 = 0", "hyperbolic_paraboloid", "2*X^2/3 - 2*Y^2/3 - 2*Z"),
]

# The ten halved coefficients of a canonical surface of each kind (in x, y, z), turned and moved
# below by a rational rotation.
CANONICAL = [
    (Rational(1, 9) * x**2 + Rational(1, 4) * y**2 + z**2 - 1, "ellipsoid"),
    (x**2 / 4 + y**2 + z**2 + 1, "imaginary_ellipsoid"),
    (x**2 + 2 * y**2 + 3 * z**2, "imaginary_cone"),
    (x**2 / 4 + y**2 / 4 - z**2 - 1, "hyperboloid_one_sheet"),
    (x**2 + y**2 / 4 - z**2 / 9 + 1, "hyperboloid_two_sheets"),
    (x**2 + y**2 - z**2 / 4, "cone"),
    (x**2 / 2 + y**2 - 2 * z, "elliptic_paraboloid"),
    (x**2 / 3 - y**2 - 2 * z, "hyperbolic_paraboloid"),
    (x**2 / 4 + y**2 - 1, "elliptic_cylinder"),
    (x**2 + y**2 + 1, "imaginary_elliptic_cylinder"),
    (x**2 - y**2 / 4 - 1, "hyperbolic_cylinder"),
    (y**2 - 6 * x, "parabolic_cylinder"),
    (x**2 / 9 - y**2, "intersecting_planes"),
    (x**2 + 2 * y**2, "imaginary_intersecting_planes"),
    (y**2 - 4, "parallel_planes"),
    (y**2 + 1, "imaginary_parallel_planes"),
    (y**2, "coincident_planes"),
]


def halves(f):
    p = sympy.Poly(expand(f), x, y, z)
    c = p.coeff_monomial
    k = [c(x**2), c(y**2), c(z**2), c(x * y) / 2, c(x * z) / 2, c(y * z) / 2, c(x) / 2, c(y) / 2,
         c(z) / 2, c(1)]
    den = sympy.ilcm(*[sympy.fraction(v)[1] for v in k])
    return [v * den for v in k]


def quaternion_rotation(a, b, c, d):
    n = a * a + b * b + c * c + d * d
    return Matrix([[a*a + b*b - c*c - d*d, 2*(b*c - a*d), 2*(b*d + a*c)],
                   [2*(b*c + a*d), a*a - b*b + c*c - d*d, 2*(c*d - a*b)],
                   [2*(b*d - a*c), 2*(c*d + a*b), a*a - b*b - c*c + d*d]]) / n


def turned(f, rotation, shift):
    # x_canonical = Rᵀ(x − shift)
    v = rotation.T * (Matrix([x, y, z]) - Matrix(shift))
    return expand(f.subs({x: v[0], y: v[1], z: v[2]}, simultaneous=True))


def same_surface(canonical, published):
    """Whether two canonical left sides differ only by a factor, an order and signs of axes."""
    f = expand(read(canonical))
    g = expand(read(published))
    for perm in itertools.permutations((X, Y, Z)):
        for signs in itertools.product((1, -1), repeat=3):
            h = expand(g.subs({X: signs[0] * perm[0], Y: signs[1] * perm[1], Z: signs[2] * perm[2]},
                              simultaneous=True))
            ratio = sympy.simplify(f / h) if h != 0 else None
            if ratio is not None and ratio.free_symbols == set() and ratio != 0:
                return True
    return False


def check_book(binary):
    lines = [line for line, _, _ in BOOK]
    faults = []
    for (line, kind, published), d in zip(BOOK, solve(binary, lines)):
        k = halves(parse_problem_line(line))
        faults += check(line, k, d)
        if d.get("kind") != kind:
            faults.append(f"{line}: {d.get('kind')}, the book says {kind}")
        elif not same_surface(d["canonical"].replace("=", "-(") + ")", published):
            faults.append(f"{line}: {d['canonical']}, the book says {published} = 0")
    rng = random.Random(27)
    cases = []
    for f, kind in CANONICAL:
        rotation = quaternion_rotation(*[rng.randint(-3, 3) or 1 for _ in range(4)])
        shift = [rng.randint(-3, 3) for _ in range(3)]
        k = halves(turned(f, rotation, shift))
        cases.append((k, kind))
    answers = solve(binary, [numbers_line(k) for k, _ in cases])
    for (k, kind), d in zip(cases, answers):
        faults += check(numbers_line(k), k, d)
        if d.get("kind") != kind:
            faults.append(f"{numbers_line(k)}: {d.get('kind')}, built as {kind}")
    return faults, len(lines) + len(cases)


def parse_problem_line(line):
    """The problem book's equation as sympy reads it: an independent reading of the text."""
    s = line.replace("−", "-").replace("²", "^2").replace("^", "**")
    s = re.sub(r"(\d)([xyz])", r"\1*\2", s)
    s = re.sub(r"([xyz])([xyz])", r"\1*\2", s)
    left, right = s.split("=")
    local = {"x": x, "y": y, "z": z}
    return expand(sympy.sympify(left, locals=local) - sympy.sympify(right, locals=local))


def random_rotation(rng):
    return quaternion_rotation(*[rng.randint(-2, 2) or 1 for _ in range(4)])


def built_case(rng):
    """A surface of a random kind with random parameters, or a form with one rational root and
    two conjugate quadratic surds, turned by a rational rotation and moved."""
    rotation = random_rotation(rng)
    shift = [rng.randint(-3, 3) for _ in range(3)]
    if rng.random() < 0.5:
        f, _ = rng.choice(CANONICAL)
        f = f.subs({x: x * rng.choice([1, 2, 3]), y: y * rng.choice([1, 2]), z: z * rng.choice([1, 2])},
                   simultaneous=True)
    else:
        a, b, c, e = (rng.randint(-4, 4) for _ in range(4))
        linear = [rng.randint(-3, 3) for _ in range(3)]
        f = (a * x**2 + 2 * b * x * y + c * y**2 + e * z**2 + 2 * linear[0] * x + 2 * linear[1] * y
             + 2 * linear[2] * z + rng.randint(-5, 5))
        if expand(f).as_poly(x, y, z).total_degree() < 2:
            f += x**2
    return halves(turned(f, rotation, shift))


def check_sweep(binary):
    rng = random.Random(int(os.environ.get("CONIC_ORACLE_SEED", "2027")))
    count = int(os.environ.get("CONIC_ORACLE_COUNT", "150"))
    cases = []
    while len(cases) < count // 3:
        # Small entries, often zero: the roots are seldom rational.
        k = [rng.choice([0, 0, 1, -1, 2, -2, 3]) if i < 6 else rng.randint(-5, 5) for i in range(10)]
        if any(k[:6]):
            cases.append(k)
    while len(cases) < count:
        cases.append(built_case(rng))
    faults = []
    for k, d in zip(cases, solve(binary, [numbers_line(k) for k in cases])):
        faults += check(numbers_line(k), k, d)
    return faults, len(cases)


KINDS = ["ellipsoid", "imaginary_ellipsoid", "imaginary_cone", "hyperboloid_one_sheet",
         "hyperboloid_two_sheets", "cone", "elliptic_paraboloid", "hyperbolic_paraboloid",
         "elliptic_cylinder", "imaginary_elliptic_cylinder", "hyperbolic_cylinder",
         "parabolic_cylinder", "intersecting_planes", "imaginary_intersecting_planes",
         "parallel_planes", "imaginary_parallel_planes", "coincident_planes"]


def generated(binary, options):
    result = subprocess.run([binary, "generate", "--format", "json"] + options, capture_output=True,
                            timeout=600)
    if result.returncode != 0:
        raise SystemExit(f"conic generate {options} exited {result.returncode}: {result.stderr.decode()}")
    return result.stdout


def check_generated(binary):
    """Every kind of surface of `conic generate` at every level, and the spread of --surfaces:
    the task's solution held to the checks above, the printed equation read back to the same
    integer coefficients with no common factor, the kind the one asked for, a rational frame, and
    `conic solve` on the printed equation giving the key's answer; the same seed the same bytes."""
    faults, tasks = [], []
    runs = [["--kind", ",".join(KINDS), "--count", "17", "--variants", "4"],
            ["--surfaces", "--count", "12", "--variants", "3"]]
    for level in ("easy", "medium", "hard"):
        for options in runs:
            options = options + ["--level", level, "--seed", "2026"]
            out = generated(binary, options)
            if generated(binary, options) != out:
                faults.append(f"{options}: the same seed gave other bytes")
            if generated(binary, options[:-1] + ["2027"]) == out:
                faults.append(f"{options}: seeds 2026 and 2027 gave the same set")
            tasks += [(level, options[0], json.loads(line)) for line in out.decode().splitlines()]
    seen = set()
    for (level, run, task), d in zip(tasks, solve(binary, [t["equation"] for _, _, t in tasks])):
        line = f"{level} {task['equation']}"
        c = sympy.Poly(parse_problem_line(task["equation"]), x, y, z).coeff_monomial
        k = [c(x**2), c(y**2), c(z**2), c(x * y) / 2, c(x * z) / 2, c(y * z) / 2, c(x) / 2, c(y) / 2,
             c(z) / 2, c(1)]
        if [exact(c) for c in task["coefficients"]] != k:
            faults.append(f"{line}: the coefficients are not those of the printed equation")
        terms = [k[0], k[1], k[2], 2 * k[3], 2 * k[4], 2 * k[5], 2 * k[6], 2 * k[7], 2 * k[8], k[9]]
        if any(not t.is_integer for t in terms) or sympy.igcd(*[int(t) for t in terms]) != 1 \
                or next(t for t in terms if t != 0) < 0:
            faults.append(f"{line}: the terms are not coprime integers with the first one positive")
        key = task["solution"]
        faults += check(line, k, key)
        if run == "--kind" and key["kind"] != KINDS[task["number"] - 1]:
            faults.append(f"{line}: {key['kind']}, asked for {KINDS[task['number'] - 1]}")
        if run == "--surfaces" and key["kind"].startswith("imaginary"):
            faults.append(f"{line}: --surfaces gave an imaginary surface")
        if task["kind"] != key["kind"]:
            faults.append(f"{line}: the line names {task['kind']}, the key {key['kind']}")
        # The plane pairs too: their zero root is double, and its plane has a rational pair.
        frame = [key["rotation"]["matrix"][i][j] for i in range(3) for j in range(3)] + key["origin"]
        if any("sqrt" in v["exact"] for v in frame) or any("sqrt" in v["exact"] for v in key["eigenvalues"]):
            faults.append(f"{line}: the key's frame or eigenvalues are not rational")
        for field in ("kind", "canonical", "rotation", "origin", "eigenvalues"):
            if d.get(field) != key.get(field):
                faults.append(f"{line}: conic solve gives {field} {d.get(field)}, the key {key.get(field)}")
        if (level, run, task["variant"], tuple(terms)) in seen:
            faults.append(f"{line}: repeated within its set")
        seen.add((level, run, task["variant"], tuple(terms)))
    return faults, len(tasks)


def main():
    binary, part = os.path.abspath(sys.argv[1]), sys.argv[2]
    if part == "book":
        faults, count = check_book(binary)
    elif part == "sweep":
        faults, count = check_sweep(binary)
    elif part == "generate":
        faults, count = check_generated(binary)
    else:
        raise SystemExit(f"unknown part {part!r}")
    e2e.report(faults, count)


if __name__ == "__main__":
    main()
