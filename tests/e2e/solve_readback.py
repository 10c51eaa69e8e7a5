#!/usr/bin/env python3
"""Every point and line that `conic solve` prints for people, read back and held to the JSON.

The text, Markdown and LaTeX solutions of each equation are read with readers of this file's own
(Unicode mathematics for the text, LaTeX for the others), never with the program's code: each
paragraph gives the points and lines it prints, in order, and each point or line of the JSON (the
centre, the vertex, the foci, the vertices, O′ in both frames, the rotated basis, the directrices,
asymptotes, axes and lines, in the canonical frame and then in the entered one) must be printed by
some paragraph exactly, points equal and lines equal up to a factor, with every decimal beside a
point within half a unit of its last digit of the exact value. A printed line with a wrong sign,
or a point off by anything, leaves its field unmatched.

Usage: solve_readback.py BINARY [COUNT]
  the issue's cases and COUNT random equations (CONIC_READBACK_SEED, default 2212): small
  integer coefficients, and degenerate curves whose lines are irrational.
"""

import json
import os
import random
import re
import subprocess
import sys
from fractions import Fraction

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import e2e  # noqa: E402
sympy = e2e.require("sympy", "python3-sympy")
from sympy import Integer, Rational, sqrt  # noqa: E402


class Unreadable(Exception):
    pass


# ---------------------------------------------------------------------------------------------
# One reader for three syntaxes: a list of tokens (kind, text) and a descent over them. Products
# may be implicit (3√5, (√10 − 3)x, \frac{1}{2}X); a primed variable (x′) marks a formula that is
# no line of the entered or the canonical frame.

DIGITS = "0123456789"  # str.isdigit() takes ² for one
SUPERSCRIPTS = {"⁰": "0", "¹": "1", "²": "2", "³": "3", "⁴": "4", "⁵": "5", "⁶": "6", "⁷": "7",
                "⁸": "8", "⁹": "9"}


class Syntax:
    """What the characters of one syntax are: the blanks it skips, the single characters and the
    tokens they give, whether it writes powers as superscripts, and its backslash commands (the
    token of each, None for a spacing one) or None when it has none."""

    def __init__(self, blanks, chars, superscripts=False, commands=None):
        self.blanks, self.chars = blanks, chars
        self.superscripts, self.commands = superscripts, commands


def operators(chars, token=None):
    return {c: ("op", token or c) for c in chars}


VARIABLES = {c: ("var", c) for c in "xyXY"}
TEXT = Syntax(" \u00a0",
              {**VARIABLES, "√": ("sqrt", "√"), "′": ("prime", "′"), "'": ("prime", "'"),
               **operators("−-", "-"), **operators("·", "*"), **operators("+/()=")},
              superscripts=True)
SPACING = ("left", "right", ",", ";", " ", "quad", "qquad", "allowbreak", "!", "displaystyle")
LATEX = Syntax(" \u00a0~",
               {**VARIABLES, "'": ("prime", "'"), **operators("^+-/()={}")},
               commands={"frac": ("frac", "frac"), "dfrac": ("frac", "dfrac"),
                         "tfrac": ("frac", "tfrac"), "sqrt": ("sqrt", "sqrt"),
                         "cdot": ("op", "*"), **{name: None for name in SPACING}})
LATEX_COMMAND = re.compile(r"\\([A-Za-z]+|.)")


def tokens_of(s, syntax):
    out = []
    i = 0
    while i < len(s):
        c = s[i]
        if c in syntax.blanks:
            i += 1
        elif c in DIGITS:
            j = i
            while j < len(s) and s[j] in DIGITS:
                j += 1
            out.append(("int", s[i:j]))
            i = j
        elif syntax.superscripts and c in SUPERSCRIPTS:
            j = i
            while j < len(s) and s[j] in SUPERSCRIPTS:
                j += 1
            out.append(("pow", "".join(SUPERSCRIPTS[ch] for ch in s[i:j])))
            i = j
        elif c == "\\" and syntax.commands is not None:
            m = LATEX_COMMAND.match(s, i)
            name = m.group(1)
            i = m.end()
            if name not in syntax.commands:
                raise Unreadable(f"command \\{name} in {s!r}")
            if syntax.commands[name] is not None:
                out.append(syntax.commands[name])
        elif c in syntax.chars:
            out.append(syntax.chars[c])
            i += 1
        else:
            raise Unreadable(f"character {c!r} in {s!r}")
    return out


def text_tokens(s):
    return tokens_of(s, TEXT)


def latex_tokens(s):
    return tokens_of(s, LATEX)


class Reader:
    """sum := ['-'] product (('+' | '-') product)*; product := power ((['*'] | '/') power)*;
    power := atom [pow | '^' atom]; atom := int | var | (sum) | {sum} | √atom | \\frac{}{}."""

    def __init__(self, tokens):
        self.t = tokens
        self.i = 0
        self.primed = False

    def peek(self):
        return self.t[self.i] if self.i < len(self.t) else (None, None)

    def take(self, kind, text=None):
        k, v = self.peek()
        if k != kind or (text is not None and v != text):
            raise Unreadable(f"expected {text or kind} at {self.i} in {self.t}")
        self.i += 1
        return v

    def at_op(self, text):
        return self.peek() == ("op", text)

    def sum(self):
        negative = False
        if self.at_op("-"):
            self.i += 1
            negative = True
        value = self.product()
        if negative:
            value = -value
        while self.at_op("+") or self.at_op("-"):
            op = self.take("op")
            rhs = self.product()
            value = value + rhs if op == "+" else value - rhs
        return value

    def starts_atom(self):
        k, v = self.peek()
        return k in ("int", "var", "sqrt", "frac") or (k == "op" and v in "({")

    def product(self):
        value = self.power()
        while True:
            if self.at_op("*"):
                self.i += 1
                value = value * self.power()
            elif self.at_op("/"):
                self.i += 1
                value = value / self.power()
            elif self.starts_atom():
                value = value * self.power()
            else:
                return value

    def power(self):
        base = self.atom()
        k, v = self.peek()
        if k == "pow":
            self.i += 1
            return base ** int(v)
        if k == "op" and v == "^":
            self.i += 1
            exponent = self.atom()
            if not exponent.is_Integer:
                raise Unreadable("exponent")
            return base ** exponent
        return base

    def group(self, open_, close):
        self.take("op", open_)
        value = self.sum()
        self.take("op", close)
        return value

    def atom(self):
        k, v = self.peek()
        if k == "int":
            self.i += 1
            return Integer(v)
        if k == "var":
            self.i += 1
            if self.peek()[0] == "prime":
                self.i += 1
                self.primed = True
            return sympy.Symbol(v)
        if k == "sqrt":
            self.i += 1
            return sqrt(self.atom())
        if k == "frac":
            self.i += 1
            numerator = self.group("{", "}")
            return numerator / self.group("{", "}")
        if k == "op" and v == "(":
            return self.group("(", ")")
        if k == "op" and v == "{":
            return self.group("{", "}")
        raise Unreadable(f"unexpected {v!r} at {self.i} in {self.t}")


def read(tokens):
    r = Reader(tokens)
    value = r.sum()
    if r.i != len(tokens):
        raise Unreadable(f"left over {tokens[r.i:]}")
    if r.primed:
        raise Unreadable("primed variable")
    return value


# ---------------------------------------------------------------------------------------------
# The JSON's exact strings, in a syntax of their own: integers, + - * / ^, parentheses, sqrt().

def json_tokens(s):
    out = []
    for m in re.finditer(r"\s*(?:(\d+)|(sqrt)|(\S))", s):
        number, root, other = m.groups()
        if number:
            out.append(("int", number))
        elif root:
            out.append(("sqrt", root))
        elif other in "+-*/()^":
            out.append(("op", other))
        else:
            raise Unreadable(f"character {other!r} in JSON {s!r}")
    return out


def exact(node):
    return read(json_tokens(node["exact"]))


# ---------------------------------------------------------------------------------------------
# Exact comparison: a difference that sympy does not fold to zero is first measured at high
# precision (a real disagreement is far from zero) and then settled by its minimal polynomial.

def equal(a, b):
    d = sympy.expand(a - b)
    if d == 0:
        return True
    if abs(sympy.N(d, 60)) > sympy.Float("1e-40"):
        return False
    return sympy.minimal_polynomial(d, sympy.Symbol("t")) == sympy.Symbol("t")


# ---------------------------------------------------------------------------------------------
# What one paragraph prints: ("point", x, y, decimals or None) and ("line", frame, a, b, c).

def split_top(s, separators):
    """Pieces of s between separators at bracket depth 0."""
    pieces, depth, start = [], 0, 0
    for i, c in enumerate(s):
        if c in "({":
            depth += 1
        elif c in ")}":
            depth -= 1
        elif depth == 0 and c in separators:
            pieces.append(s[start:i])
            start = i + 1
    pieces.append(s[start:])
    return pieces


def decimal_value(text):
    t = text.replace("−", "-").replace("{,}", ".").replace(",", ".").strip()
    if not re.fullmatch(r"-?\d+(\.\d+)?", t):
        raise Unreadable(f"decimal {text!r}")
    digits = len(t.split(".")[1]) if "." in t else 0
    return Fraction(t), Fraction(1, 2 * 10 ** digits)


def tuple_parts(inner):
    """The two coordinates of (a, b) or (a; b): a ';' separates when there is one (the decimal
    comma), else the comma."""
    parts = split_top(inner, ";")
    if len(parts) != 2:
        parts = split_top(inner, ",")
    if len(parts) != 2:
        raise Unreadable(f"no pair in ({inner})")
    return [p.replace("\\allowbreak", "").strip() for p in parts]


def leading_bracket(s):
    """The inside of the bracket group s begins with (words may follow it), or None."""
    s = s.strip().replace("\\left(", "(").replace("\\right)", ")")
    if not s.startswith("("):
        return None
    depth = 0
    for i, c in enumerate(s):
        depth += c in "({"
        depth -= c in ")}"
        if depth == 0:
            return s[1:i]
    return None


def objects_of(formula, tokens):
    """The point or line a formula prints, or None when it prints neither."""
    formula = formula.strip().rstrip(".").strip()
    approx = None
    for mark in ("≈", "\\approx"):
        if mark in formula:
            formula, approx = formula.split(mark, 1)
    sides = split_top(formula, "=")
    inside = leading_bracket(sides[-1])
    if inside is not None and (len(split_top(inside, ";")) == 2 or len(split_top(inside, ",")) == 2):
        try:
            coordinates = [read(tokens(p)) for p in tuple_parts(inside)]
        except Unreadable:
            return None
        decimals = None
        if approx is not None:
            decimals = [decimal_value(p) for p in tuple_parts(leading_bracket(approx) or "")]
        return ("point", coordinates, decimals)
    if len(sides) != 2:
        return None
    try:
        lhs, rhs = read(tokens(sides[0])), read(tokens(sides[1]))
    except Unreadable:
        return None
    expression = sympy.expand(lhs - rhs)
    names = {s.name for s in expression.free_symbols}
    frame = "original" if names <= {"x", "y"} else "canonical" if names <= {"X", "Y"} else None
    if frame is None or not names:
        return None
    u, v = (sympy.Symbol("x"), sympy.Symbol("y")) if frame == "original" else \
        (sympy.Symbol("X"), sympy.Symbol("Y"))
    poly = sympy.Poly(expression, u, v)
    if poly.total_degree() != 1:
        return None
    return ("line", frame, [poly.coeff_monomial(u), poly.coeff_monomial(v), poly.coeff_monomial(1)])


def paragraphs(output, fmt):
    """Each paragraph as its list of formulas, with the reader of its syntax."""
    out = []
    if fmt == "text":
        for line in output.splitlines():
            out.append(split_top(line, ";:,"))
        return out, text_tokens
    for block in re.split(r"\n\s*\n", output):
        gathered = re.fullmatch(r"\s*\\\[\s*\\begin\{gathered\}(.*)\\end\{gathered\}\s*\\\]\s*", block, re.S)
        if gathered and out:
            # A list set displayed, an item a line, continues the sentence before it.
            out[-1] += [unbroken(item) for item in top_level_rows(gathered.group(1))]
            continue
        formulas = re.findall(r"\$\$(.+?)\$\$|\\\[(.+?)\\\]|\$(.+?)\$", block, re.S)
        out.append([next(g for g in groups if g) for groups in formulas])
    return out, latex_tokens


def top_level_rows(body):
    """The rows of an environment's body: split at \\\\ outside any nested environment."""
    rows, depth, start, i = [], 0, 0, 0
    while i < len(body):
        if body.startswith("\\begin{", i):
            depth += 1
        elif body.startswith("\\end{", i):
            depth -= 1
        elif body.startswith("\\\\", i) and depth == 0:
            rows.append(body[start:i])
            start = i + 2
            i += 2
            continue
        i += 1
    rows.append(body[start:])
    return [r for r in rows if r.strip()]


def unbroken(item):
    """An item that the layout broke into the lines of an aligned environment, in one line."""
    item = re.sub(r"\\(begin|end)\{aligned\}", " ", item)
    return re.sub(r"\\\\|&|\\qquad|\\quad|\{\}", " ", item)


# ---------------------------------------------------------------------------------------------

def expected_fields(obj):
    frame = obj.get("canonical_frame", {})
    fields = {}
    for name in ("centre", "vertex"):
        if name in obj:
            fields[name] = [("point", frame[name]), ("point", obj[name])]
    for name in ("foci", "vertices"):
        if obj.get(name):
            fields[name] = [("point", p) for p in frame[name] + obj[name]]
    for name in ("directrices", "asymptotes", "axes", "lines"):
        if obj.get(name):
            fields[name] = [("line", "canonical", l) for l in frame[name]] + \
                           [("line", "original", l) for l in obj[name]]
    fields["origin"] = [("point", obj["steps"]["origin_rotated"]), ("point", obj["origin"])]
    rotation = obj["rotation"]
    if not (rotation["cos"]["exact"] == "1" and rotation["sin"]["exact"] == "0"):
        cos, sin = rotation["cos"], rotation["sin"]
        minus_sin = {"exact": f"-({sin['exact']})"}
        fields["basis"] = [("point", [cos, sin]), ("point", [minus_sin, cos])]
    return fields


def matches(printed, expected):
    if len(printed) != len(expected):
        return False
    for got, want in zip(printed, expected):
        if got[0] != want[0]:
            return False
        if want[0] == "point":
            if not all(equal(g, exact(w)) for g, w in zip(got[1], want[1])):
                return False
        else:
            if got[1] != want[1]:
                return False
            g, w = got[2], [exact(v) for v in want[2]]
            if not all(equal(g[i] * w[j], g[j] * w[i]) for i in range(3) for j in range(i + 1, 3)):
                return False
    return True


def decimal_faults(printed):
    faults = []
    for item in printed:
        if item[0] != "point" or item[2] is None:
            continue
        for value, (decimal, half_unit) in zip(item[1], item[2]):
            error = abs(Fraction(str(sympy.N(value, 30))) - decimal)
            if error > half_unit * Fraction(1000001, 1000000):
                faults.append(f"decimal {float(decimal)} beside {value}")
    return faults


def check(binary, equation, obj, fmt, language):
    run = subprocess.run([binary, "solve", "--format", fmt, "--lang", language, "--", equation],
                         capture_output=True, text=True, timeout=60)
    if run.returncode != 0:
        return [f"{fmt}/{language}: exit {run.returncode}: {run.stderr[:300]}"]
    blocks, tokens = paragraphs(run.stdout, fmt)
    printed = []
    for formulas in blocks:
        items = []
        for f in formulas:
            try:
                item = objects_of(f, tokens)
            except Unreadable:
                item = None
            if item is not None:
                items.append(item)
        printed.append(items)
    faults = []
    for items in printed:
        faults += [f"{fmt}/{language}: {f}" for f in decimal_faults(items)]
    for name, expected in expected_fields(obj).items():
        if not any(matches(items, expected) for items in printed):
            faults.append(f"{fmt}/{language}: {name} is not printed as the JSON has it: "
                          f"{[[c['exact'] for c in e[-1]] for e in expected]}")
    return faults


# ---------------------------------------------------------------------------------------------
# The equations: as six half coefficients A B C D E F.

ISSUE = [
    "x^2 + 2xy + y^2 + 4x + 4y - 1 = 0",
    "6x^2 + 12xy + y^2 + 6x + 36y + 7 = 0",
    "x^2 + xy - 2y^2 + x + 5y - 2 = 0",
    "1 3/2 1 0 0 -1",
    "9x^2 - 24xy + 16y^2 - 20x + 110y - 50 = 0",
]


def text_of(q):
    q = Fraction(q)
    return str(q.numerator) if q.denominator == 1 else f"{q.numerator}/{q.denominator}"


def halves(a, bxy, c, dx, ey, f):
    """Six half coefficients from the full ones of a x² + bxy xy + c y² + dx x + ey y + f."""
    return " ".join(text_of(v) for v in (a, Fraction(bxy, 2), c, Fraction(dx, 2),
                                         Fraction(ey, 2), f))


def random_equation(rng, i):
    shape = i % 5
    small = lambda: rng.randint(-9, 9)  # noqa: E731
    if shape <= 1:
        c = [small() for _ in range(6)]
        if c[:3] == [0, 0, 0]:
            c[0] = 1
        return " ".join(map(str, c))
    if shape == 2:
        # (p x + q y)² + k (p x + q y) + f, or with a linear term off that direction: the
        # parallel kinds with irrational lines, and parabolas.
        p, q, k, f = small() or 1, small(), small(), small()
        if rng.random() < 0.5:
            dx, ey = k * p, k * q
        else:
            dx, ey = small(), small()
        return halves(p * p, 2 * p * q, q * q, dx, ey, f)
    # A quadratic form about a rational centre: intersecting lines or a point, with irrational
    # slopes whenever its discriminant is no square, or a central curve with a rational shift.
    a, b, c = small(), small(), small()
    if a == b == c == 0:
        a = 1
    x0, y0 = Fraction(small(), rng.choice([1, 2, 3])), Fraction(small(), rng.choice([1, 2]))
    f = 0 if shape == 3 else small()
    return halves(a, 2 * b, c, -2 * a * x0 - 2 * b * y0, -2 * c * y0 - 2 * b * x0,
                  a * x0 * x0 + 2 * b * x0 * y0 + c * y0 * y0 + f)


def main():
    binary = os.path.abspath(sys.argv[1])
    count = int(sys.argv[2]) if len(sys.argv) > 2 else 200
    rng = random.Random(int(os.environ.get("CONIC_READBACK_SEED", "2212")))
    equations = ISSUE + [random_equation(rng, i) for i in range(count)]
    run = subprocess.run([binary, "solve", "--format", "json"], input="\n".join(equations) + "\n",
                         capture_output=True, text=True, timeout=600)
    objects = [json.loads(l) for l in run.stdout.splitlines()]
    if len(objects) != len(equations):
        raise SystemExit(f"{len(equations)} equations gave {len(objects)} JSON lines")
    faults = []
    for n, (equation, obj) in enumerate(zip(equations, objects)):
        if "error" in obj:
            continue
        # Every syntax on every equation would triple the time for little: the formats take
        # turns, both languages each, and the issue's cases go through all of them.
        formats = ["text", "markdown", "latex"] if n < len(ISSUE) else [["text", "markdown",
                                                                           "latex"][n % 3]]
        for fmt in formats:
            for language in ("en", "ru"):
                faults += [f"{equation!r}: {f}" for f in check(binary, equation, obj, fmt,
                                                                 language)]
    e2e.report(faults, len(equations))


if __name__ == "__main__":
    main()
