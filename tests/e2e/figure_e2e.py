#!/usr/bin/env python3
"""`conic figure` end to end: the SVG of every kind of curve read back with xml.etree and checked
against facts of the entered equation, the golden SVGs, the PNG and PDF renderings, and the
failures (bad input, bad options, unwritable files).

Usage: figure_e2e.py BINARY GOLDEN_DIR [unittest arguments]
Set CONIC_UPDATE_GOLDENS=1 to rewrite the golden SVGs from the binary (then review `git diff`).
"""

import decimal
import json
import math
import os
import re
import resource
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ET

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import e2e  # noqa: E402
import file_cases  # noqa: E402
from e2e import decode_png, png_size  # noqa: E402

BINARY = None
GOLDEN_DIR = None
SVG_NS = "{http://www.w3.org/2000/svg}"

# name -> (A, B, C, D, E, F) of Ax^2 + 2Bxy + Cy^2 + 2Dx + 2Ey + F = 0, and the kind's family.
CASES = {
    "circle": ((1, 0, 1, 0, 0, -1), "ellipse"),
    "circle_shifted": ((1, 0, 1, -2, 4, 11), "ellipse"),
    "ellipse": ((1, 0, 4, 0, 0, -4), "ellipse"),
    "ellipse_rotated_shifted": ((2, 1, 2, -3, -3, 0), "ellipse"),
    "ellipse_swapped_axes": ((5, 2, 8, -16, -28, 80), "ellipse"),
    "ellipse_far_off": ((1, 0, 1, -100, -100, 19999), "ellipse"),
    "circle_tiny": ((10 ** 17, 0, 10 ** 17, 0, 0, -1), "ellipse"),
    "circle_huge": ((1, 0, 1, -10 ** 8, 0, 0), "ellipse"),
    "hyperbola": ((1, 0, -1, 0, 0, -1), "hyperbola"),
    "hyperbola_conjugate": ((1, 0, -1, 0, 0, 1), "hyperbola"),
    "hyperbola_xy": ((0, 1, 0, 0, 0, -1), "hyperbola"),
    "hyperbola_rotated_shifted": ((1, 2, -2, 1, 3, -5), "hyperbola"),
    "hyperbola_steep": ((10 ** 6, 0, -1, 0, 0, -1), "hyperbola"),
    "hyperbola_flat": ((1, 0, -10 ** 6, 0, 0, -1), "hyperbola"),
    "ellipse_elongated": ((1, 0, 10000, 0, 0, -10000), "ellipse"),
    "ellipse_elongated_tall_shifted": ((10000, 0, 1, 0, -30, -9775), "ellipse"),
    "parabola": ((1, 0, 0, 0, -2, 0), "parabola"),
    "parabola_y2": ((0, 0, 1, -2, 0, 0), "parabola"),
    "parabola_rotated": ((9, -12, 16, -10, -70, 5), "parabola"),
    "imaginary_ellipse": ((1, 0, 1, 0, 0, 1), "none"),
    "point": ((2, 1, 2, 0, 0, 0), "point"),
    "point_shifted": ((1, 0, 1, -1, -1, 2), "point"),
    "lines_intersecting": ((1, 0, -4, 0, 0, 0), "lines"),
    "lines_xy": ((0, 1, 0, 0, 0, 0), "lines"),
    "lines_parallel": ((1, 0, 0, 0, 0, -4), "lines"),
    "lines_parallel_rotated": ((1, 1, 1, 0, 0, -2), "lines"),
    "lines_coincident": ((1, 0, 0, -1, 0, 1), "lines"),
    "lines_imaginary": ((1, 0, 0, 0, 0, 4), "none"),
}

GOLDEN = ["ellipse_rotated_shifted", "hyperbola_xy", "parabola_rotated", "lines_intersecting",
          "imaginary_ellipse"]


run = e2e.runner("figure")


def figure_svg(coefficients, *extra):
    r = run(list(extra) + ["--"] + list(coefficients))
    if r.returncode != 0:
        raise AssertionError(f"exit {r.returncode}: {r.stderr.decode(errors='replace')}")
    return r.stdout


class Figure:
    """An SVG from `conic figure`, parsed: the world transform and the elements by class."""

    def __init__(self, data):
        self.data = data
        self.root = ET.fromstring(data)
        self.width = float(self.root.get("width"))
        self.height = float(self.root.get("height"))
        worlds = [g for g in self.root.iter(SVG_NS + "g") if g.get("class") == "world"]
        assert len(worlds) == 1, "one world group"
        self.world = worlds[0]
        m = re.fullmatch(r"matrix\(([-\d.e]+) 0 0 ([-\d.e]+) ([-\d.]+) ([-\d.]+)\)",
                         self.world.get("transform"))
        assert m, self.world.get("transform")
        # Pixels per unit along x and along y, equal unless the picture says they differ; s, the
        # larger, makes 1/s a pixel or less either way.
        self.sx, neg_sy, self.tx, self.ty = map(float, m.groups())
        self.sy = -neg_sy
        assert self.sx > 0 and self.sy > 0
        self.s = max(self.sx, self.sy)
        clip = self.root.find(f"{SVG_NS}defs/{SVG_NS}clipPath/{SVG_NS}rect")
        # The plot lies between the heading above it and the caption under it.
        self.plot_top = float(clip.get("y"))
        self.plot_height = self.plot_top + float(clip.get("height"))  # its bottom edge

    def in_world(self, cls, tag=None):
        return [e for e in self.world.iter() if e.get("class") == cls and
                (tag is None or e.tag == SVG_NS + tag)]

    def texts(self):
        return [e for e in self.root.iter(SVG_NS + "text")]

    def to_world(self, px, py):
        return (px - self.tx) / self.sx, (self.ty - py) / self.sy

    def to_px(self, p):
        return self.sx * p[0] + self.tx, self.ty - self.sy * p[1]

    def view(self):
        x0, y1 = self.to_world(0, self.plot_top)
        x1, y0 = self.to_world(self.width, self.plot_height)
        return x0, y0, x1, y1

    def points(self, cls):
        """The marks of a class: circles, or ellipses round on the screen where the scales differ."""
        out = [(float(c.get("cx")), float(c.get("cy"))) for c in self.in_world(cls, "circle")]
        for e in self.in_world(cls, "ellipse"):
            assert self.sx != self.sy, "an ellipse for a mark only where the scales differ"
            rx, ry = float(e.get("rx")), float(e.get("ry"))
            assert abs(rx * self.sx - ry * self.sy) < 1e-3 * rx * self.sx, "a round mark"
            out.append((float(e.get("cx")), float(e.get("cy"))))
        return out

    def lines(self, cls):
        return [((float(l.get("x1")), float(l.get("y1"))), (float(l.get("x2")), float(l.get("y2"))))
                for l in self.in_world(cls, "line")]

    def curves(self):
        """Per curve path: (segment ends, every point including control points)."""
        out = []
        for p in self.in_world("curve", "path"):
            tokens = re.findall(r"[A-Za-z]|-?\d+(?:\.\d+)?", p.get("d"))
            ends, allpts, i = [], [], 0
            while i < len(tokens):
                cmd = tokens[i]
                assert cmd in "MLC", f"only absolute M, L, C: {cmd}"
                n = {"M": 1, "L": 1, "C": 3}[cmd]
                pts = [(float(tokens[i + 1 + 2 * k]), float(tokens[i + 2 + 2 * k])) for k in range(n)]
                ends.append(pts[-1])
                allpts += pts
                i += 1 + 2 * n
            out.append((ends, allpts, p.get("d")))
        return out


def conic_value(c, x, y):
    A, B, C, D, E, F = c
    return A * x * x + 2 * B * x * y + C * y * y + 2 * D * x + 2 * E * y + F


def distance_to_conic(c, x, y):
    """The distance d from (x, y) to the curve c = 0 for which |value| = |grad| d + l d^2, l the
    largest |eigenvalue| of the quadratic part: |value|/|grad| on a smooth part, exact on a double
    line where the gradient vanishes."""
    A, B, C, D, E, F = c
    g = math.hypot(2 * (A * x + B * y + D), 2 * (B * x + C * y + E))
    l = abs((A + C) / 2) + math.hypot((A - C) / 2, B)
    v = abs(conic_value(c, x, y))
    if l == 0:
        return v / g
    return (-g + math.sqrt(g * g + 4 * l * v)) / (2 * l)


def dist(p, q):
    return math.hypot(p[0] - q[0], p[1] - q[1])


def line_distance(line, p):
    (x1, y1), (x2, y2) = line
    return abs((x2 - x1) * (y1 - p[1]) - (x1 - p[0]) * (y2 - y1)) / math.hypot(x2 - x1, y2 - y1)


def solve_json(coefficients):
    r = subprocess.run([BINARY, "solve", "--format", "json", "--"] + [str(v) for v in coefficients],
                       capture_output=True, timeout=60)
    if r.returncode != 0:
        raise AssertionError(f"conic solve: exit {r.returncode}: {r.stderr.decode(errors='replace')}")
    return json.loads(r.stdout.decode().splitlines()[0])


def value(n):
    return float(n["value"])


def json_points(solution, field):
    p = solution.get(field)
    if p is None:
        return []
    if p and isinstance(p[0], dict):  # a single point [x, y]
        p = [p]
    return [(value(x), value(y)) for x, y in p]


def json_lines(solution, field):
    return [tuple(value(v) for v in l) for l in solution.get(field, [])]


def check_paths_stay_near(test, fig):
    """No point of a curve's path (control points too) lies more than two view diagonals from the
    view's centre: a renderer's fixed point overflows on paths that run far off (cairo's does)."""
    x0, y0, x1, y1 = fig.view()
    centre, diagonal = ((x0 + x1) / 2, (y0 + y1) / 2), math.hypot(x1 - x0, y1 - y0)
    for _, points, _ in fig.curves():
        far = max(dist(p, centre) for p in points)
        test.assertLess(far, 2 * diagonal, "a path runs far past the view")


class FigureGeometry(unittest.TestCase):
    """Every kind, checked by facts of the entered equation rather than by the code's formulas."""

    def check_case(self, name, c, family):
        fig = Figure(figure_svg(c))
        half_pixel = 0.5 / fig.s
        x0, y0, x1, y1 = fig.view()
        inside = lambda p: x0 <= p[0] <= x1 and y0 <= p[1] <= y1
        curves = fig.curves()
        foci, centres, vertices = fig.points("focus"), fig.points("centre"), fig.points("vertex")
        ends = [e for path in curves for e in path[0]]
        for e in ends:
            self.assertLess(distance_to_conic(c, *e), half_pixel, f"segment end {e} off the curve")
        check_paths_stay_near(self, fig)
        for p in foci + centres + vertices:
            self.assertTrue(inside(p), f"mark {p} outside the view {fig.view()}")
        A, B, C, D, E, F = c
        grad = lambda p: (A * p[0] + B * p[1] + D, B * p[0] + C * p[1] + E)
        quad = lambda d: A * d[0] ** 2 + 2 * B * d[0] * d[1] + C * d[1] ** 2
        unit = lambda l: ((l[1][0] - l[0][0]) / dist(*l), (l[1][1] - l[0][1]) / dist(*l))
        # The ends of a drawn line are printed to 1/100 pixel: its direction is known to about
        # twice that over its length, and a form of largest eigenvalue l turns that into
        # at most 2 l times as much.
        l_max = abs((A + C) / 2) + math.hypot((A - C) / 2, B)
        direction_tol = lambda l: 4 * l_max * 2 * (0.01 / fig.s) / dist(*l)
        scale = max(1.0, max(abs(v) for v in c))
        printed = 0.01 / fig.s  # coordinates are printed to within this (1/100 pixel)
        grad_tol = 2 * l_max * printed  # how far the gradient moves over that

        if family == "ellipse":
            self.assertEqual(len(curves), 1)
            self.assertEqual(curves[0][0][0], curves[0][0][-1], "closed with no gap")
            circle = A == C and B == 0
            self.assertEqual(len(foci), 1 if circle else 2)
            sums = [dist(e, foci[0]) + dist(e, foci[-1]) for e in ends]
            self.assertLess(max(sums) - min(sums), 2 * half_pixel, "focal sum constant")
            self.assertEqual(len(vertices), 4)
            for v in vertices:
                self.assertLess(distance_to_conic(c, *v), printed)
            self.assertTrue(all(inside(e) for e in ends), "the whole closed curve in view")
        if family == "hyperbola":
            self.assertEqual(len(curves), 2, "each branch its own path")
            self.assertEqual(len(foci), 2)
            diffs = [abs(dist(e, foci[0]) - dist(e, foci[1])) for e in ends]
            self.assertLess(max(diffs) - min(diffs), 2 * half_pixel, "focal difference constant")
            self.assertEqual(len(vertices), 2)
            asymptotes = fig.lines("asymptote")
            self.assertEqual(len(asymptotes), 2)
            for l in asymptotes:
                self.assertLess(abs(quad(unit(l))), direction_tol(l), "asymptote direction")
                self.assertLess(line_distance(l, centres[0]), half_pixel, "asymptote through O'")
            # Each branch runs out of the view at both ends.
            for ends_of_branch, _, _ in curves:
                self.assertFalse(inside(ends_of_branch[0]))
                self.assertFalse(inside(ends_of_branch[-1]))
        if family == "parabola":
            self.assertEqual(len(curves), 1)
            self.assertEqual(len(foci), 1)
            self.assertEqual(len(vertices), 1)
            self.assertLess(distance_to_conic(c, *vertices[0]), printed)
            d = fig.lines("directrix")
            self.assertEqual(len(d), 1)
            for e in ends:
                if inside(e):
                    self.assertLess(abs(dist(e, foci[0]) - line_distance(d[0], e)), 2 * half_pixel,
                                    "focus and directrix equally far")
        if family in ("ellipse", "hyperbola"):
            self.assertEqual(len(centres), 1)
            g = grad(centres[0])
            self.assertLess(math.hypot(*g), grad_tol, "the centre is where the gradient vanishes")
            self.assertTrue(all(abs(dist(f, centres[0]) - dist(foci[0], centres[0])) < 2 * printed
                                for f in foci), "the foci symmetric about the centre")
            directrices = fig.lines("directrix")
            self.assertEqual(len(directrices), 0 if len(set(foci)) == 1 else 2)
            # |PF| = e |Pd| with the focus and directrix on the same side, for every end, where
            # e = c/a from the marks themselves: c to a focus, a to the nearest vertex.
            for f in foci:
                if not directrices:
                    break
                d = min(directrices, key=lambda l: line_distance(l, f))
                a = min(dist(v, centres[0]) for v in vertices if dist(v, f) == min(dist(w, f) for w in vertices))
                e = dist(f, centres[0]) / a
                for p in ends:
                    if inside(p):
                        self.assertLess(abs(dist(p, f) - e * line_distance(d, p)), (1 + e) * half_pixel,
                                        f"focus {f} and directrix at {p}")
        if family in ("ellipse", "hyperbola", "parabola"):
            for l in fig.lines("axis"):
                u = unit(l)
                # An axis of symmetry runs along an eigenvector of the quadratic part.
                Mu = (A * u[0] + B * u[1], B * u[0] + C * u[1])
                self.assertLess(abs(Mu[0] * u[1] - Mu[1] * u[0]), direction_tol(l), "axis direction")
                for e in l:  # across the whole view
                    self.assertTrue(min(abs(e[0] - x0), abs(e[0] - x1), abs(e[1] - y0),
                                        abs(e[1] - y1)) < half_pixel, f"axis end {e}")
            # A circle has every diameter for an axis and the solution names none.
            self.assertGreaterEqual(len(fig.lines("axis")), 0 if A == C and B == 0 else 1)
        if family == "point":
            self.assertEqual(curves, [])
            self.assertEqual(len(centres), 1)
            self.assertLess(distance_to_conic(c, *centres[0]), printed)
            self.assertLess(math.hypot(*grad(centres[0])), grad_tol)
        if family == "lines":
            self.assertEqual(curves, [])
            lines = fig.lines("line")
            self.assertIn(len(lines), (1, 2))
            for l in lines:
                for p in l:
                    self.assertLess(distance_to_conic(c, *p), half_pixel, f"line end {p} off")
                mid = ((l[0][0] + l[1][0]) / 2, (l[0][1] + l[1][1]) / 2)
                self.assertLess(distance_to_conic(c, *mid), half_pixel)
        if family == "none":
            self.assertEqual(curves, [])
            self.assertEqual(fig.lines("line"), [])
            self.assertTrue(any(t.get("class") == "note" for t in fig.texts()), "a note says why")
        # The frames are always there; the entered origin is in view when near.
        self.assertTrue(fig.in_world("frame"), "canonical frame")
        self.assertTrue(fig.in_world("grid"))
        # The entered origin is in view unless it is far off (only this case puts the curve
        # far from it).
        self.assertEqual(inside((0, 0)), name != "ellipse_far_off", "the entered origin")
        # Labels: inside the picture, with a width of at least half an em per character,
        # and not mirrored (outside the world group).
        default_size = float(re.search(r"text\{[^}]*font-size:([\d.]+)px", fig.data.decode()).group(1))
        for t in fig.texts():
            x, y = float(t.get("x")), float(t.get("y"))
            width = 0.5 * default_size * len(t.text)
            left = {"start": x, "middle": x - width / 2, "end": x - width}[t.get("text-anchor", "start")]
            self.assertTrue(0 <= left and left + width <= fig.width and default_size / 2 <= y <= fig.height,
                            f"label {t.text} at {x},{y}")
        self.assertEqual([e for e in fig.world.iter(SVG_NS + "text")], [])

    def check_against_solution(self, c, family, sol):
        """The marks and lines are those of the exact solution of `conic solve`."""
        fig = Figure(figure_svg(c))
        half_pixel = 0.5 / fig.s
        x0, y0, x1, y1 = fig.view()
        near = 0.02 / fig.s
        expected = {"focus": json_points(sol, "foci"), "vertex": json_points(sol, "vertices")}
        if family in ("ellipse", "hyperbola", "point"):
            expected["centre"] = json_points(sol, "centre") or json_points(sol, "origin")
        for cls, points in expected.items():
            drawn = fig.points(cls)
            self.assertEqual(len(drawn), len(points), f"{cls}: {drawn} vs {points}")
            for p in points:
                self.assertTrue(any(dist(p, q) < near for q in drawn), f"{cls} {p} not drawn: {drawn}")
        for cls, field in (("directrix", "directrices"), ("asymptote", "asymptotes"), ("line", "lines")):
            lines, drawn = json_lines(sol, field), fig.lines(cls)
            on = lambda l, p: abs(l[0] * p[0] + l[1] * p[1] + l[2]) / math.hypot(l[0], l[1]) < half_pixel
            for d in drawn:
                self.assertTrue(any(on(l, d[0]) and on(l, d[1]) for l in lines), f"{cls} {d} on none of {lines}")
            # Every line of the solution that crosses the view is drawn.
            corners = [(x0, y0), (x0, y1), (x1, y0), (x1, y1)]
            crossing = [l for l in lines if len({l[0] * x + l[1] * y + l[2] > 0 for x, y in corners}) == 2]
            self.assertEqual(len(drawn), len(crossing), f"{cls}: drawn {drawn}, solution {lines}")

    def test_every_kind(self):
        for name, (c, family) in CASES.items():
            with self.subTest(name):
                self.check_case(name, c, family)

    def test_marks_and_lines_are_those_of_conic_solve(self):
        for name, (c, family) in CASES.items():
            with self.subTest(name):
                self.check_against_solution(c, family, solve_json(c))

    def test_same_input_same_bytes(self):
        c = CASES["hyperbola_rotated_shifted"][0]
        self.assertEqual(figure_svg(c), figure_svg(c))

    def test_sizes_and_languages(self):
        c = CASES["ellipse_rotated_shifted"][0]
        # W alone gives 3W/4, but never below 100 (the README says so).
        for size, (w, h) in (("300", (300, 225)), ("1600x900", (1600, 900)), ("400x1000", (400, 1000)),
                             ("120", (120, 100)), ("134", (134, 101))):
            fig = Figure(figure_svg(c, "--size", size))
            self.assertEqual((fig.width, fig.height), (w, h))
        ru = Figure(figure_svg(CASES["imaginary_ellipse"][0], "--lang", "ru"))
        en = Figure(figure_svg(CASES["imaginary_ellipse"][0], "--lang", "en"))
        note = lambda f: [t.text for t in f.texts() if t.get("class") == "note"][0]
        self.assertRegex(note(ru), "[а-я]")
        self.assertRegex(note(en), "^[ -~]+$")


class FigureGolden(unittest.TestCase):
    def test_golden_svgs(self):
        for name in GOLDEN:
            with self.subTest(name):
                actual = figure_svg(CASES[name][0], "--lang", "en")
                e2e.assert_golden(self, actual, os.path.join(GOLDEN_DIR, name + ".svg"))


def decode_ppm(data):
    m = re.match(rb"P6\s+(\d+)\s+(\d+)\s+255\s", data)
    w, h = int(m.group(1)), int(m.group(2))
    pix = data[m.end():]
    return w, h, [pix[y * 3 * w:(y + 1) * 3 * w] for y in range(h)]


def dark_blocks(width, height, rows, block=8):
    """Per block of pixels, whether it holds a clearly dark or coloured pixel."""
    out = set()
    for y in range(height):
        r = rows[y]
        for x in range(width):
            if min(r[3 * x], r[3 * x + 1], r[3 * x + 2]) < 128:
                out.add((x // block, y // block))
    return out


class FigureRaster(unittest.TestCase):
    def test_png_and_pdf_show_the_same_picture(self):
        c = CASES["hyperbola_rotated_shifted"][0]
        with tempfile.TemporaryDirectory() as tmp:
            png, pdf = os.path.join(tmp, "f.png"), os.path.join(tmp, "f.pdf")
            for path in (png, pdf):
                r = run(["-o", path, "--size", "640x480", "--"] + list(c))
                self.assertEqual(r.returncode, 0, r.stderr)
                self.assertEqual(r.stdout, b"")
            self.assertEqual(sorted(os.listdir(tmp)), ["f.pdf", "f.png"], "no temporary left")
            with open(png, "rb") as f:
                png_data = f.read()
            self.assertEqual(png_size(png_data), (640, 480))
            info = subprocess.run(["pdfinfo", pdf], capture_output=True, text=True, check=True).stdout
            self.assertRegex(info, r"Pages:\s+1\n")
            self.assertRegex(info, r"Page size:\s+480 x 360 pts")
            ppm = subprocess.run(["pdftoppm", "-r", "96", "-singlefile", pdf], capture_output=True,
                                 check=True).stdout
            w, h, pdf_rows = decode_ppm(ppm)
            self.assertEqual((w, h), (640, 480))
            png_blocks = dark_blocks(*decode_png(png_data))
            pdf_blocks = dark_blocks(w, h, pdf_rows)
            self.assertGreater(len(png_blocks), 300, "the picture is not blank")
            common = len(png_blocks & pdf_blocks) / len(png_blocks | pdf_blocks)
            self.assertGreater(common, 0.9, "PNG and PDF agree on where the ink is")

    def test_format_option_and_standard_output(self):
        c = CASES["circle"][0]
        r = run(["--format", "png", "--size", "200", "--"] + list(c))
        self.assertEqual(r.returncode, 0, r.stderr)
        self.assertEqual(png_size(r.stdout), (200, 150))
        r = run(["--format", "pdf", "--"] + list(c))
        self.assertEqual(r.returncode, 0, r.stderr)
        self.assertTrue(r.stdout.startswith(b"%PDF-"))
        with tempfile.TemporaryDirectory() as tmp:
            # --format wins over the extension.
            path = os.path.join(tmp, "picture.svg")
            r = run(["-o", path, "--format", "png", "--"] + list(c))
            self.assertEqual(r.returncode, 0, r.stderr)
            with open(path, "rb") as f:
                self.assertEqual(png_size(f.read()), (800, 600))


class FigureFailures(unittest.TestCase):
    def test_bad_options_exit_2(self):
        for args in (["--format", "gif", "1", "0", "1", "0", "0", "-1"], ["--size", "10", "1"],
                     ["--size", "800x", "1"], ["--lang", "de", "1"], ["--bogus", "1"],
                     ["-o", "out.jpg", "1", "0", "1", "0", "0", "-1"], ["-o"], []):
            with self.subTest(args):
                r = run(args)
                self.assertEqual(r.returncode, 2, r.stderr)
                self.assertIn(b"conic figure: ", r.stderr)
                self.assertIn(b"conic figure --help", r.stderr)
                self.assertEqual(r.stdout, b"")
        # In the language asked for, wherever --lang stands.
        r = run(["--bogus", "--lang", "en", "1"])
        self.assertEqual(r.stderr, b"conic figure: unknown option '--bogus'\nSee conic figure --help\n")
        # A slip in an option's name is answered with the nearest option.
        for slip, meant in (("--szie", "--size"), ("-output", "--output"), ("--formt", "--format")):
            r = run([slip, "100", "--lang", "en", "1"])
            self.assertEqual((r.returncode, r.stderr.decode()),
                             (2, f"conic figure: unknown option '{slip}': did you mean '{meant}'?\n"
                                 "See conic figure --help\n"))

    def test_help(self):
        r = run(["--help", "--lang", "en"])
        self.assertEqual(r.returncode, 0)
        self.assertTrue(r.stdout.startswith(b"Usage: conic figure [-o FILE]"))

    def test_bad_input_exit_1_with_the_message_of_conic_solve(self):
        for args in (["1", "2", "3"], ["1", "0", "1", "0", "0", "x"], ["0", "0", "0", "1", "1", "1"],
                     ["x^3 + y = 0"], ["x^2 + w = 1"]):
            for language in ("ru", "en"):
                with self.subTest(args=args, language=language):
                    r = run(["--lang", language, "--"] + args)
                    self.assertEqual(r.returncode, 1, r.stderr)
                    self.assertEqual(r.stdout, b"")
                    solve = subprocess.run([BINARY, "solve", "--lang", language, "--"] + args,
                                           capture_output=True, timeout=60)
                    self.assertEqual(solve.returncode, 1)
                    self.assertTrue(r.stderr.startswith(b"conic figure: "), r.stderr)
                    self.assertEqual(r.stderr.replace(b"conic figure: ", b"conic solve: ", 1),
                                     solve.stderr)

    def test_standard_output(self):
        c = [str(v) for v in CASES["circle"][0]]
        with open("/dev/full", "wb") as full:
            r = subprocess.run([BINARY, "figure", "--lang", "en", "--"] + c, stdout=full,
                               stderr=subprocess.PIPE, timeout=60)
        self.assertEqual(r.returncode, 101)
        self.assertEqual(r.stderr, b"conic figure: standard output could not be written\n")
        # A PNG is not sent to a terminal; an SVG is (read as it comes, so the terminal never
        # fills up).
        import pty
        import select
        for fmt, status in (("png", 2), ("pdf", 2), ("svg", 0)):
            leader, follower = pty.openpty()
            p = subprocess.Popen([BINARY, "figure", "--format", fmt, "--"] + c, stdout=follower,
                                 stderr=subprocess.PIPE)
            os.close(follower)
            shown = b""
            while True:
                ready, _, _ = select.select([leader], [], [], 60)
                if not ready:
                    break
                try:
                    chunk = os.read(leader, 65536)
                except OSError:  # the program ended and closed its side
                    break
                if not chunk:
                    break
                shown += chunk
            os.close(leader)
            self.assertEqual(p.wait(timeout=60), status, (fmt, p.stderr.read()))
            p.stderr.close()
            self.assertEqual(shown.startswith(b"<?xml"), fmt == "svg")

    def test_unwritable_files_exit_3_and_leave_nothing(self):
        c = [str(v) for v in CASES["circle"][0]]
        with tempfile.TemporaryDirectory() as tmp:
            for path in (os.path.join(tmp, "missing", "f.svg"), tmp + "/", "/dev/full"):
                for fmt in ("svg", "png"):
                    with self.subTest(path=path, fmt=fmt):
                        r = run(["-o", path, "--format", fmt, "--"] + c)
                        self.assertEqual(r.returncode, 3, r.stderr)
                        self.assertIn(f"'{path}'".encode(), r.stderr)
            self.assertEqual(os.listdir(tmp), [], "nothing half-written")
            # An existing file is replaced whole, keeping its permissions.
            path = os.path.join(tmp, "f.svg")
            with open(path, "w") as f:
                f.write("old")
            os.chmod(path, 0o640)
            self.assertEqual(run(["-o", path, "--"] + c).returncode, 0)
            with open(path, "rb") as f:
                self.assertTrue(f.read().startswith(b"<?xml"))
            self.assertEqual(os.stat(path).st_mode & 0o777, 0o640)
            self.assertEqual(os.listdir(tmp), ["f.svg"])

    def test_files_the_user_may_not_replace_exit_3_and_are_kept(self):
        c = [str(v) for v in CASES["circle"][0]]
        with tempfile.TemporaryDirectory() as tmp:
            for path, reason in file_cases.unwritable_files(tmp):
                with self.subTest(path=path):
                    r = run(["-o", path, "--lang", "en", "--"] + c, **file_cases.ordinary_user())
                    self.assertEqual(r.returncode, 3, r.stderr)
                    self.assertEqual(r.stderr.decode(),
                                     f"conic figure: cannot write '{path}': {reason}\n")
                    file_cases.assert_kept(self, path)

    def test_a_link_is_written_through_even_to_a_file_not_there_yet(self):
        c = [str(v) for v in CASES["circle"][0]]
        with tempfile.TemporaryDirectory() as tmp:
            link, made = file_cases.dangling_chain(tmp, "link.svg")
            self.assertEqual(run(["-o", link, "--"] + c).returncode, 0)
            self.assertTrue(os.path.islink(link), "the link was replaced")
            with open(made, "rb") as f:
                self.assertTrue(f.read().startswith(b"<?xml"))
            os.symlink("loop.svg", os.path.join(tmp, "loop.svg"))
            r = run(["-o", os.path.join(tmp, "loop.svg"), "--lang", "en", "--"] + c)
            self.assertEqual(r.returncode, 3, r.stderr)
            self.assertTrue(r.stderr.endswith(b": Too many levels of symbolic links\n"), r.stderr)
            self.assertEqual(sorted(os.listdir(tmp)), ["link.svg", "loop.svg", "made.svg", "sub"])


def environment(**locale):
    """The environment of a run with no locale of the caller's, and `locale` instead."""
    env = {k: v for k, v in os.environ.items()
           if not k.startswith("LC_") and k not in ("LANG", "LANGUAGE", "LOCPATH")}
    env.update(locale)
    return env


class FigureShell(unittest.TestCase):
    """An equation from a file named alone, and the messages in the locale's language."""

    def test_a_file_named_alone_gives_the_figure_of_its_one_equation(self):
        with tempfile.TemporaryDirectory() as tmp:
            path = os.path.join(tmp, "task.txt")
            with open(path, "w") as f:
                f.write("# task 3\n\n  x^2 + 4y^2 - 2x = 3   # an ellipse\n\n")
            direct = run(["--lang", "en", "--", "x^2 + 4y^2 - 2x = 3"])
            self.assertEqual(direct.returncode, 0, direct.stderr)
            for args in ([path], ["--", path], ["task.txt"]):
                with self.subTest(args=args):
                    r = run(["--lang", "en"] + args, cwd=tmp)
                    self.assertEqual((r.returncode, r.stderr), (0, b""))
                    self.assertEqual(r.stdout, direct.stdout)

    def test_a_file_that_is_no_single_equation_is_refused_saying_so(self):
        with tempfile.TemporaryDirectory() as tmp:
            def file(name, text):
                with open(os.path.join(tmp, name), "w") as f:
                    f.write(text)
                return name
            cases = [
                (file("two.txt", "x^2 + y^2 = 1\n# and\nxy = 1\n"), 1,
                 "conic figure: 'two.txt' holds 2 equations, and a figure shows one: keep one "
                 "line, or use conic solve for a batch"),
                (file("none.txt", "# nothing yet\n\n"), 1,
                 "conic figure: there is no equation in 'none.txt'"),
                (file("bad.txt", "\n1,5x^2 + y^2 = 1\n"), 1,
                 "conic figure: 'bad.txt', line 2: a decimal comma in '1,5': write the decimal "
                 "with a point, 1.5"),
                (file("long.txt", "x^2 + y^2 = 1" + " " * 70000 + "\n"), 1,
                 "conic figure: 'long.txt' is too long for one equation"),
                ("missing.txt", 1, "conic figure: not a number: 'missing.txt'\n"
                                   "there is no file 'missing.txt' either"),
                (".", 100, "conic figure: cannot read '.': Is a directory"),
            ]
            for name, status, message in cases:
                with self.subTest(name=name):
                    r = run(["--lang", "en", name], cwd=tmp)
                    self.assertEqual((r.returncode, r.stdout), (status, b""))
                    self.assertEqual(r.stderr.decode(), message + "\n")

    def test_messages_and_help_follow_the_locale_and_the_picture_keeps_its_default(self):
        c = [str(v) for v in CASES["circle"][0]]
        for locale, language in (({"LANG": "C.UTF-8"}, "en"), ({"LANG": "ru_RU.UTF-8"}, "ru"),
                                 ({"LC_ALL": "ru_RU.UTF-8", "LANG": "C"}, "ru")):
            with self.subTest(locale=locale):
                env = environment(**locale)
                usage = run(["--help"], env=env).stdout.decode()
                self.assertTrue(usage.startswith({"en": "Usage: conic figure ",
                                                  "ru": "Использование: conic figure "}[language]))
                bad = run(["--bogus", "1"], env=env).stderr.decode()
                self.assertEqual(bad, {"en": "conic figure: unknown option '--bogus'\n"
                                             "See conic figure --help\n",
                                       "ru": "conic figure: неизвестный параметр '--bogus'\n"
                                             "См. conic figure --help\n"}[language])
                # The words of the picture stay Russian without --lang.
                svg = run(["--"] + c, env=env).stdout
                self.assertEqual(svg, run(["--lang", "ru", "--"] + c).stdout)
        # A system error inside a message is in the message's language.
        r = run(["--lang", "ru", "-o", "/nonexistent/f.svg", "--"] + c, env=environment(LANG="C"))
        self.assertEqual(r.returncode, 3)
        reason = r.stderr.decode().rsplit(": ", 1)[1]
        self.assertTrue(r.stderr.decode().startswith("conic figure: не удаётся записать "
                                                     "'/nonexistent/f.svg': "), r.stderr)
        self.assertRegex(reason, "[а-яА-Я]", "the reason is not in Russian")
        r = run(["-o", "/nonexistent/f.svg", "--"] + c, env=environment(LANG="C"))
        self.assertEqual(r.stderr, b"conic figure: cannot write '/nonexistent/f.svg': "
                                   b"No such file or directory\n")


def run_bounded(args, seconds=30, memory=2 << 30, **kw):
    """The binary through pipes under a time limit and an address-space limit (RLIMIT_AS), as a
    hostile input would meet it on a shared machine: a hang or a runaway allocation fails here."""
    def limit():
        resource.setrlimit(resource.RLIMIT_AS, (memory, memory))
    return subprocess.run([BINARY, "figure"] + [str(a) for a in args], capture_output=True,
                          timeout=seconds, preexec_fn=None if e2e.sanitized(BINARY) else limit,
                          **kw)


def decimal_places(value, places):
    """A decimal.Decimal rounded to `places`, halves away from zero, as the figure writes it."""
    q = value.quantize(decimal.Decimal(1).scaleb(-places), rounding=decimal.ROUND_HALF_UP)
    return format(q.normalize(), "f").replace("-", "\u2212")


class FigureHostile(unittest.TestCase):
    """Input chosen to hurt: coordinates past what a double places to a pixel, curves of wildly
    different proportions, and output to a terminal."""

    def test_bounded_time_memory_and_size(self):
        # Each once ran for ever in gigabytes, or wrote tens of megabytes.
        cases = [
            ("999999999999999999 999999999999999998 999999999999999997 1 -1 1", "hyperbola"),
            ("y^2 = 2*1000000000^2 x", "parabola"),
            ("999999999999999999 999999999999999998 999999999999999997 0 0 -1", "hyperbola"),
            ("x^2*10^12 - y^2/10^12 = 1", "hyperbola"),
        ]
        for line, family in cases:
            with self.subTest(line):
                r = run_bounded(["--"] + line.split(" "))
                self.assertEqual(r.returncode, 0, r.stderr)
                self.assertLess(len(r.stdout), 200_000)
                fig = Figure(r.stdout)
                curves = fig.curves()
                self.assertEqual(len(curves), 2 if family == "hyperbola" else 1)
                for ends, _, _ in curves:
                    # No piece need be finer than a pixel: a branch is a few view-widths of
                    # pixels at most.
                    self.assertLess(len(ends), 3 * (fig.width + fig.height), line)
                check_paths_stay_near(self, fig)
                self.assertTrue(fig.in_world("grid"), "the grid is drawn")
                ticks = [t for t in fig.texts() if t.get("class") == "tick"]
                self.assertTrue(ticks, "numbered ticks")
                self.assertLessEqual(len(ticks), 60)
        # The thin hyperbola's PNG renders (it was an XML error at 49 MB).
        r = run_bounded(["--format", "png", "--",
                         "999999999999999999 999999999999999998 999999999999999997 0 0 -1"])
        self.assertEqual(r.returncode, 0, r.stderr)
        self.assertEqual(png_size(r.stdout), (800, 600))

    def test_a_curve_too_small_for_its_distance_is_refused(self):
        messages = {"en": "too small for its distance from the origin",
                    "ru": "слишком мала для своего удаления от начала координат"}
        for line in ("(x - 5000000000000000)^2 + y^2 = 1", "(x - 10^14)^2 + (y + 10^14)^2 = 1"):
            for language, words in messages.items():
                for fmt in ("svg", "png"):
                    with self.subTest(line=line, language=language, fmt=fmt):
                        r = run_bounded(["--lang", language, "--format", fmt, "--", line])
                        self.assertEqual(r.returncode, 1, r.stderr)
                        self.assertEqual(r.stdout, b"")
                        text = r.stderr.decode()
                        self.assertTrue(text.startswith("conic figure: ") and text.count("\n") == 1,
                                        text)
                        self.assertIn(words, text)
        # Too small to draw anywhere: not a dot that looks like a point.
        for language in ("en", "ru"):
            r = run_bounded(["--lang", language, "--", "(x^2 + y^2)*10^40 = 1"])
            self.assertEqual(r.returncode, 1, r.stderr)
            self.assertIn("10^-13", r.stderr.decode())
        # The same curve nearer, and a large one as far off, are drawn.
        for line in ("(x - 10^10)^2 + y^2 = 1", "(x - 5000000000000000)^2 + y^2 = 10^24"):
            with self.subTest(line):
                self.assertEqual(run_bounded(["--", line]).returncode, 0)

    def test_the_png_draws_the_curve_where_the_svg_puts_it(self):
        # librsvg reads transforms and coordinates in single precision: handed this SVG as it is,
        # it drew the circle 325 pixels from its own centre mark.
        for line in ("1 0 1 -100000000 0 9999999999999999", "(x - 3*10^10)^2 + (y + 10^9)^2 = 4",
                     "2 1 2 -3 -3 0"):
            with self.subTest(line):
                fig = Figure(run_bounded(["--", line]).stdout)
                r = run_bounded(["--format", "png", "--", line])
                self.assertEqual(r.returncode, 0, r.stderr)
                width, height, rows = e2e.decode_png(r.stdout)
                red = lambda x, y: rows[y][3 * x] > 150 and rows[y][3 * x + 1] < 110 and \
                    rows[y][3 * x + 2] < 110
                # The middle of each piece (its ends are at the marks of the vertices).
                middles = []
                for _, p, _ in fig.curves():
                    for i in range(0, len(p) - 3, 3):
                        middles.append(tuple(0.125 * (p[i][k] + p[i + 3][k]) +
                                             0.375 * (p[i + 1][k] + p[i + 2][k]) for k in (0, 1)))
                self.assertGreater(len(middles), 8)
                for x, y in middles:
                    px, py = fig.to_px((x, y))
                    if not (3 <= px < width - 3 and 3 <= py < fig.plot_height - 3):
                        continue
                    near = any(red(int(px) + dx, int(py) + dy) for dx in range(-3, 4)
                               for dy in range(-3, 4))
                    self.assertTrue(near, f"no curve in the PNG at ({px:.1f}, {py:.1f}) for {x, y}")
                # And the centre mark is where the SVG has it: a dark ring round a white middle.
                (cx, cy), = fig.points("centre")
                px, py = map(round, fig.to_px((cx, cy)))
                dark = any(max(rows[py + dy][3 * (px + dx):3 * (px + dx) + 3]) < 100
                           for dx in range(-5, 6) for dy in range(-5, 6))
                self.assertTrue(dark, "the centre mark in the PNG")

    def test_large_coordinates_are_written_as_the_double_holds_them(self):
        # The fixed-decimal writer once clamped at 9e18 / 10^decimals, here the translation.
        fig = Figure(run_bounded(["--", "(x - 7*10^13)^2 + y^2 = 10^6"]).stdout)
        (cx, cy), = fig.points("centre")
        self.assertEqual((cx, cy), (7e13, 0))
        px = fig.to_px((cx, cy))[0]
        self.assertTrue(0 < px < fig.width, px)
        # A label's decimals come from the exact value, not from its double (whose ulp here is
        # 1/256): A₁ = (x₀ + 1000√2; 0) with x₀ = 30000000000000 + 1/3.
        r = run_bounded(["--lang", "en", "--", "(x - 30000000000000 - 1/3)^2/2000000 + y^2/1000000 = 1"])
        self.assertEqual(r.returncode, 0, r.stderr)
        labels = {t.text.split(" ")[0]: t.text for t in Figure(r.stdout).texts()
                  if t.get("class") == "label"}
        decimal.getcontext().prec = 60
        x0 = decimal.Decimal(30000000000000) + decimal.Decimal(1) / 3
        root = decimal.Decimal(2).sqrt() * 1000
        for name, x in (("A\u2081", x0 + root), ("A\u2082", x0 - root), ("B\u2081", x0)):
            if name in labels:
                self.assertIn(f"({decimal_places(x, 3)}; ", labels[name])
        self.assertEqual(labels["A\u2081"], f"A\u2081 \u2248 ({decimal_places(x0 + root, 3)}; 0)")

    def test_no_png_through_a_path_to_the_terminal(self):
        import pty
        c = [str(v) for v in CASES["circle"][0]]
        for target in ("/dev/stdout", "/dev/stderr"):
            leader, follower = pty.openpty()
            p = subprocess.run([BINARY, "figure", "-o", target, "--format", "png", "--"] + c,
                               stdout=follower, stderr=follower, timeout=60)
            os.close(follower)
            shown = b""
            while True:
                try:
                    chunk = os.read(leader, 65536)
                except OSError:
                    break
                if not chunk:
                    break
                shown += chunk
            os.close(leader)
            self.assertEqual(p.returncode, 2, shown)
            self.assertNotIn(b"PNG", shown.split(b"\n")[0][:8], "no picture bytes on the terminal")
            self.assertIn(b"conic figure:", shown)
        # Through a pipe the same path is fine.
        r = run(["-o", "/dev/stdout", "--format", "png", "--"] + c)
        self.assertEqual(r.returncode, 0, r.stderr)
        self.assertEqual(png_size(r.stdout), (800, 600))


def heavy_ink(fig):
    """Points every pixel or so along the curve's paths and the entered axes, in pixels."""
    to_px = fig.to_px
    out = []
    for _, p, _ in fig.curves():
        for i in range(0, len(p) - 3, 3):
            for k in range(21):
                u = k / 20
                w = ((1 - u) ** 3, 3 * u * (1 - u) ** 2, 3 * u * u * (1 - u), u ** 3)
                out.append(to_px((sum(c * q[0] for c, q in zip(w, p[i:i + 4])),
                                  sum(c * q[1] for c, q in zip(w, p[i:i + 4])))))
    x0, y0, x1, y1 = fig.view()
    if y0 < 0 < y1:
        out += [to_px((x0 + (x1 - x0) * k / 800, 0)) for k in range(801)]
    if x0 < 0 < x1:
        out += [to_px((0, y0 + (y1 - y0) * k / 800)) for k in range(801)]
    return out


def label_point(text):
    """The point a label names, from its exact or decimal coordinates, or None for a label that
    names none (X, Y, x, y)."""
    m = re.search(r"\((.*); (.*)\)$", text)
    if not m:
        return None
    def value(s):
        s = s.replace("\u2212", "-").replace("\u2248", "")
        s = re.sub(r"√\(", "sqrt(", s)
        s = re.sub(r"√(\d+)", r"sqrt(\1)", s)
        s = re.sub(r"(\d|\))(sqrt|\()", r"\1*\2", s)
        return eval(s, {"sqrt": math.sqrt, "__builtins__": {}})
    return value(m.group(1)), value(m.group(2))


def segment_distance(p, a, b):
    d = (b[0] - a[0], b[1] - a[1])
    l2 = d[0] ** 2 + d[1] ** 2
    t = 0 if l2 == 0 else max(0, min(1, ((p[0] - a[0]) * d[0] + (p[1] - a[1]) * d[1]) / l2))
    return dist(p, (a[0] + t * d[0], a[1] + t * d[1]))


class Label:
    """A label's text as drawn: its class, its words, the four corners of its box in pixels (turned
    with the text), the leader line that joins it to its mark, if any, and its font size."""

    def __init__(self, cls, text, corners, leader, size):
        self.cls, self.text, self.corners, self.leader, self.size = cls, text, corners, leader, size
        c0, c1, _, c3 = corners
        self.u = ((c1[0] - c0[0]), (c1[1] - c0[1]))
        self.v = ((c3[0] - c0[0]), (c3[1] - c0[1]))
        self.lu, self.lv = math.hypot(*self.u), math.hypot(*self.v)

    def local(self, p):
        c0 = self.corners[0]
        d = (p[0] - c0[0], p[1] - c0[1])
        return ((d[0] * self.u[0] + d[1] * self.u[1]) / self.lu,
                (d[0] * self.v[0] + d[1] * self.v[1]) / self.lv)

    def contains(self, p, inset):
        s, t = self.local(p)
        return inset < s < self.lu - inset and inset < t < self.lv - inset

    def distance(self, p):
        s, t = self.local(p)
        return math.hypot(max(-s, 0, s - self.lu), max(-t, 0, t - self.lv))

    def centre(self):
        c0, _, c2, _ = self.corners
        return ((c0[0] + c2[0]) / 2, (c0[1] + c2[1]) / 2)

    def parallel(self, line):
        (x1, y1), (x2, y2) = line
        cross = (x2 - x1) * self.u[1] - (y2 - y1) * self.u[0]
        return abs(cross) < math.sin(math.radians(1)) * math.hypot(x2 - x1, y2 - y1) * self.lu

    def overlaps(self, other):
        """More than half a pixel deep on every separating axis of the two boxes."""
        for axis in (self.u, self.v, other.u, other.v):
            pa = [c[0] * axis[0] + c[1] * axis[1] for c in self.corners]
            pb = [c[0] * axis[0] + c[1] * axis[1] for c in other.corners]
            if min(max(pa), max(pb)) - max(min(pa), min(pb)) <= 0.5 * math.hypot(*axis):
                return False
        return True


def text_sizes(fig):
    """Every text element of the picture and its font size in pixels: its own (a style attribute),
    else its class's, else the sheet's for all text."""
    sheet = fig.data.decode()
    default = float(re.search(r"text\{[^}]*font-size:([\d.]+)px", sheet).group(1))
    by_class = {m.group(1): float(m.group(2))
                for m in re.finditer(r"\.([\w-]+)\{font-size:([\d.]+)px", sheet)}
    out = []
    for t in fig.texts():
        own = re.search(r"font-size:([\d.]+)px", t.get("style", ""))
        out.append((t, float(own.group(1)) if own else by_class.get(t.get("class"), default)))
    return out


class FigureHandout(unittest.TestCase):
    """What a printed figure needs whatever the curve's size: dashes and arrows in the
    picture's measure, the caption inside the picture."""

    def test_dashed_lines_stay_dashed_in_the_png(self):
        # librsvg drew a dash pattern a few thousandths of a unit long as a solid line.
        for line in ("x^2 + 4y^2 = 0.01", "x^2 + 4y^2 = 4", "x^2 + 4y^2 = 10^6"):
            with self.subTest(line):
                fig = Figure(run_bounded(["--", line]).stdout)
                r = run_bounded(["--format", "png", "--", line])
                self.assertEqual(r.returncode, 0, r.stderr)
                width, height, rows = e2e.decode_png(r.stdout)
                directrices = fig.lines("directrix")
                self.assertEqual(len(directrices), 2)
                for (x1, y1), (x2, _) in directrices:
                    self.assertEqual(x1, x2, "a vertical directrix")
                    px = round(fig.to_px((x1, 0))[0])
                    dark = [min(min(rows[y][3 * x:3 * x + 3]) for x in (px - 1, px, px + 1)) < 100
                            for y in range(5, int(fig.plot_height) - 5)]
                    runs = sum(1 for a, b in zip(dark, dark[1:]) if b and not a)
                    self.assertGreater(runs, 10, f"the directrix at x = {x1} is not dashed")

    def label_boxes(self, fig):
        """The text in g.labels as Label: boxes in pixels estimated at 0.62 em a character (what
        DejaVu Sans's letters average, digits a little wider) and 1.05 em high, turned with the
        text where it is turned, and the leader line drawn just before it."""
        default = float(re.search(r"text\{[^}]*font-size:([\d.]+)px", fig.data.decode()).group(1))
        tick = float(re.search(r"\.tick\{font-size:([\d.]+)px", fig.data.decode()).group(1))
        out = []
        labels = [g for g in fig.root.iter(SVG_NS + "g") if g.get("class") == "labels"][0]
        leader = None
        for e in labels:
            if e.get("display") == "none":  # no free place at the floor: not drawn
                continue
            if e.tag == SVG_NS + "line":
                self.assertEqual(e.get("class"), "leader")
                leader = tuple((float(e.get("x" + k)), float(e.get("y" + k))) for k in "12")
                continue
            size = tick if e.get("class") == "tick" else default
            own = re.fullmatch(r"font-size:([\d.]+)px", e.get("style", ""))
            if own:  # a label set smaller to find a free place
                size = float(own.group(1))
            width = 0.62 * size * len(e.text)
            x, y = float(e.get("x")), float(e.get("y"))
            left = {"start": 0, "middle": -width / 2, "end": -width}[e.get("text-anchor", "start")]
            u = (1.0, 0.0)
            if e.get("transform"):
                # Turned about (x, y): a rotation matrix that keeps that point where it is.
                m = re.fullmatch(r"matrix\(" + " ".join([r"([-\d.]+)"] * 6) + r"\)",
                                 e.get("transform"))
                self.assertTrue(m, e.get("transform"))
                a, b, c, d, tx, ty = map(float, m.groups())
                self.assertTrue(c == -b and d == a and abs(math.hypot(a, b) - 1) < 1e-5,
                                e.get("transform"))
                self.assertLess(math.hypot(a * x + c * y + tx - x, b * x + d * y + ty - y), 0.02)
                u = (a, b)
            down = (-u[1], u[0])
            corners = [(x + a * u[0] + c * down[0], y + a * u[1] + c * down[1])
                       for a, c in ((left, -0.8 * size), (left + width, -0.8 * size),
                                    (left + width, 0.25 * size), (left, 0.25 * size))]
            out.append(Label(e.get("class"), e.text, corners, leader, size))
            leader = None
        return out

    def check_labels(self, name, args):
        # `args` are the equation's words, or options, "--" and the words.
        fig = Figure(run_bounded(["--lang", "en"] + (args if "--" in args else ["--"] + args)).stdout)
        labels = self.label_boxes(fig)
        for i, a in enumerate(labels):
            self.assertTrue(all(-0.5 <= x <= fig.width + 0.5 and -0.5 <= y <= fig.height + 0.5
                                for x, y in a.corners), f"{name}: {a.text} outside the picture")
            for b in labels[i + 1:]:
                self.assertFalse(a.overlaps(b), f"{name}: {a.text!r} on {b.text!r}")
        to_px = fig.to_px
        marks = [to_px(p) for cls in ("focus", "centre", "vertex") for p in fig.points(cls)]
        radius = max([float(c.get("r")) * fig.sx for c in fig.world.iter(SVG_NS + "circle")] +
                     [float(c.get("rx")) * fig.sx for c in fig.world.iter(SVG_NS + "ellipse")] + [0])
        for label in labels:
            if label.leader:
                # A callout: the leader runs from beside a mark to the label, through no other
                # label or mark; a label nearer another mark than its own keeps a line's height
                # off that one.
                start, end = label.leader
                self.assertLess(label.distance(end), 1, f"{name}: {label.text}'s leader ends off it")
                nearest = min(marks, key=lambda m: dist(m, start), default=None)
                if nearest is not None and label.cls == "label":
                    self.assertLess(dist(nearest, start), 2 * label.size,
                                    f"{name}: {label.text}'s leader starts at no mark")
                    for m in marks:
                        if dist(m, nearest) > 1:
                            self.assertGreater(segment_distance(m, start, end), radius,
                                               f"{name}: {label.text}'s leader runs through a mark")
                            if label.distance(m) < label.distance(nearest) + 0.5:
                                self.assertGreater(label.distance(m), label.size,
                                                   f"{name}: {label.text} beside another mark")
                steps = int(dist(start, end)) + 1
                for other in labels:
                    if other is not label:
                        self.assertFalse(any(other.contains(
                            (start[0] + (end[0] - start[0]) * k / steps,
                             start[1] + (end[1] - start[1]) * k / steps), 0.5)
                            for k in range(steps + 1)),
                            f"{name}: {label.text}'s leader runs through {other.text!r}")
            if label.cls == "line-label":
                # Along its line: parallel to a drawn line, and its middle within an em of it;
                # no drawn line crosses it.
                drawn = [l for cls in ("axis", "frame-axis", "directrix", "asymptote", "line")
                         for l in fig.lines(cls)]
                drawn = [(to_px(p), to_px(q)) for p, q in drawn]
                mid = label.centre()
                along = [l for l in drawn if label.parallel(l) and line_distance(l, mid) < 1.2 * label.size]
                self.assertTrue(along, f"{name}: {label.text} is not along its line")
                for p, q in drawn:
                    self.assertFalse(any(label.contains((p[0] + (q[0] - p[0]) * k / 400,
                                                         p[1] + (q[1] - p[1]) * k / 400), 1)
                                         for k in range(401)), f"{name}: a line crosses {label.text}")
            if label.cls != "label":
                continue
            own = label_point(label.text)
            if own is None:
                continue
            own_px = to_px(own)
            # The label names a drawn mark: its coordinates, exact or to the decimals the
            # curve's size asks for, fall within a pixel of one.
            if marks or not label.text.startswith("O\u2032"):
                self.assertLess(min(dist(m, own_px) for m in marks), 1.0,
                                f"{name}: {label.text} names no mark")
            # Each point's label is nearer its own mark than any other mark, or it is a callout
            # whose leader starts at that mark.
            if label.leader:
                self.assertLess(dist(label.leader[0], own_px), 2 * label.size,
                                f"{name}: {label.text}'s leader starts off its mark")
                continue
            mine = label.distance(own_px)
            for m in marks:
                if dist(m, own_px) > 1:
                    self.assertLess(mine, label.distance(m) + 0.5,
                                    f"{name}: {label.text} nearer another mark")
        return fig, labels

    def test_labels_keep_off_each_other_and_name_their_own_mark(self):
        import random
        rng = random.Random(2026)
        cases = [(name, [str(v) for v in c]) for name, (c, _) in CASES.items()]
        # Curves of a thousandth and a millionth of a unit, their labels in decimals.
        cases += [("small", ["123456789", "98765432", "-123456787", "12345", "-54321", "1"]),
                  ("tiny", ["(x - 1/3)^2*10^12 + 2*10^12*(y + 2/7)^2 = 1"])]
        cases += [("elongated", ["x^2 + 10000y^2 = 10000"]), ("flat", ["x^2 - 10^6 y^2 = 1"])]
        random_cases = []
        for k in range(100):
            c = [rng.randint(-9, 9) for _ in range(6)]
            if c[0] == c[1] == c[2] == 0:
                continue
            random_cases.append((f"random {c}", [str(v) for v in c]))
        # Crowded pictures: larger coefficients (a long thin slanting ellipse, its marks in a
        # row), and a smaller picture, where places are fewer.
        crowded = []
        for k in range(60):
            c = [rng.randint(-99, 99) for _ in range(6)]
            if c[0] == c[1] == c[2] == 0:
                continue
            crowded.append((f"random {c}", [str(v) for v in c]))
        for k in range(40):
            c = [rng.randint(-9, 9) for _ in range(6)]
            if c[0] == c[1] == c[2] == 0:
                continue
            crowded.append((f"random {c} at 400x300",
                            ["--size", "400x300", "--"] + [str(v) for v in c]))
        # Off the curve and the axes, every one: a label with no free place near its mark is
        # set smaller, or in decimals, or further off with a leader line (a callout).
        crossing = []
        for name, args in cases + random_cases + crowded:
            with self.subTest(name):
                fig, labels = self.check_labels(name, args)
                heavy = heavy_ink(fig)
                for label in labels:
                    if label.cls in ("label", "frame-label", "line-label", "axis-label",
                                     "scale-note") and any(label.contains(p, 1) for p in heavy):
                        crossing.append(f"{name}: {label.text}")
        self.assertEqual(crossing, [], "\n".join(crossing))

    def test_min_font_holds_for_every_text_of_a_crowded_small_picture(self):
        # The page's figure on a phone: a small picture shown at its own size, asking 12 px. The
        # same pictures without the floor set some text smaller (a crowded label at seven tenths,
        # the ticks at eight), so the sweep reaches the steps the floor has to hold.
        import random
        rng = random.Random(390)
        cases = [(name, [str(v) for v in c]) for name, (c, _) in CASES.items()]
        cases += [("long caption", ["123456789", "98765432", "-123456787", "12345", "-54321", "1"])]
        for k in range(60):
            bound = 9 if k % 2 else 99
            c = [rng.randint(-bound, bound) for _ in range(6)]
            if c[0] == c[1] == c[2] == 0:
                continue
            cases.append((f"random {c}", [str(v) for v in c]))
        below_without = []
        crossing = []
        for i, (name, words) in enumerate(cases):
            size = ("350x262", "320x240", "300x225")[i % 3]
            with self.subTest(name, size=size):
                plain = Figure(run_bounded(["--size", size, "--"] + words).stdout)
                below_without += [t for t, f in text_sizes(plain) if f < 12]
                args = ["--size", size, "--min-font", "12", "--"] + words
                fig, labels = self.check_labels(f"{name} at {size}", args)
                for t, font in text_sizes(fig):
                    self.assertGreaterEqual(font, 12, f"{name} at {size}: {t.get('class')} {t.text!r}")
                # The note of unequal scales is left out: in a picture this small no corner is
                # free of the curve with or without the floor.
                heavy = heavy_ink(fig)
                for label in labels:
                    if label.cls in ("label", "frame-label", "line-label", "axis-label") and \
                            any(label.contains(p, 1) for p in heavy):
                        crossing.append(f"{name} at {size}: {label.text}")
        self.assertEqual(crossing, [], "\n".join(crossing))
        self.assertTrue(any(t.get("class") == "label" for t in below_without),
                        "no crowded label was set smaller without the floor")
        self.assertTrue(any(t.get("class") == "tick" for t in below_without))

    def test_min_font_bad_values_exit_2(self):
        for value in ("5", "41", "12.5", "", "x"):
            with self.subTest(value):
                r = run_bounded(["--min-font", value, "--", "x^2 + y^2 = 1"])
                self.assertEqual(r.returncode, 2, r.stderr)
                self.assertIn(b"--min-font", r.stderr)

    def test_the_caption_stays_inside_the_picture(self):
        long_ones = ["999999999999999999 999999999999999998 999999999999999997 1 -1 1",
                     "123456789 98765432 -123456787 12345 -54321 1", "y^2 = 2*1000000000^2 x",
                     "7 3 -5 11 -13 17"]
        for line in long_ones:
            args = line.split(" ") if line[0].isdigit() else [line]
            whole = [t.text for t in Figure(run_bounded(["--size", "8000x1000", "--"] + args).stdout)
                     .texts() if t.get("class") == "caption"]
            self.assertEqual(len(whole), 1, "one line where there is room")
            for size in ("800x600", "300", "100"):
                with self.subTest(line=line, size=size):
                    fig = Figure(run_bounded(["--size", size, "--"] + args).stdout)
                    captions = [t for t in fig.texts() if t.get("class") == "caption"]
                    text = " ".join(t.text for t in captions)
                    if "\u2248" in text:
                        # Too long for the picture: the same equation with its parameters as
                        # decimals.
                        self.assertTrue(size == "100" or len(whole[0]) > 150, text)
                        self.assertRegex(text, r"^(X²/a²|Y²) ")
                    else:
                        self.assertEqual(text, whole[0], "broken at blanks, nothing lost")
                    for t in captions:
                        self.assertGreater(float(t.get("y")), fig.plot_height)
                        self.assertLessEqual(float(t.get("y")), fig.height)
                    r = run_bounded(["--size", size, "--format", "png", "--"] + args)
                    width, height, rows = e2e.decode_png(r.stdout)
                    band = rows[int(fig.plot_height) + 1:]
                    ink = [x for row in band for x in range(width) if min(row[3 * x:3 * x + 3]) < 160]
                    self.assertTrue(ink, "the caption is drawn")
                    self.assertGreater(min(ink), 1, "the caption runs off the left edge")
                    self.assertLess(max(ink), width - 2, "the caption runs off the right edge")
                    # The last line ends inside the picture: no ink in the bottom row.
                    self.assertTrue(all(min(rows[height - 1][3 * x:3 * x + 3]) >= 160
                                        for x in range(width)))

    def test_an_elongated_curve_gets_unequal_scales_and_says_so(self):
        for line, unequal in (("x^2 + 10000y^2 = 10000", True), ("10000x^2 + (y - 30)^2 = 10675", True),
                              ("x^2 - 10^6 y^2 = 1", True), ("x^2 + 100y^2 = 100", False),
                              ("x^2 + 4y^2 = 4", False)):
            with self.subTest(line):
                r = run_bounded(["--lang", "en", "--", line])
                fig = Figure(r.stdout)
                notes = [t.text for t in fig.texts() if t.get("class") == "scale-note"]
                self.assertEqual(notes, ["the axes have different scales"] if unequal else [])
                self.assertEqual(fig.sx != fig.sy, unequal)
                ends = [fig.to_px(e) for path in fig.curves() for e in path[0]]
                xs, ys = [p[0] for p in ends], [p[1] for p in ends]
                inside = lambda v, hi: [min(max(u, 0), hi) for u in v]
                span_x = max(inside(xs, fig.width)) - min(inside(xs, fig.width))
                span_y = max(inside(ys, fig.plot_height)) - min(inside(ys, fig.plot_height))
                self.assertGreater(min(span_x / fig.width, span_y / fig.plot_height), 0.1,
                                   "the curve thinner than a tenth of the view")
                if not unequal:
                    continue
                # Strokes in pixels, not stretched with the world; the marks round (points()).
                self.assertIn("vector-effect:non-scaling-stroke", fig.data.decode())
                self.assertFalse(fig.in_world("focus", "circle"))
                self.assertTrue(fig.points("focus"))
                # In the PNG (librsvg knows no vector-effect) the curve's stroke is a few pixels
                # wide whichever way it runs: about a third of a window of 11 by 11 round a point
                # of the curve is red, not all of it.
                png = run_bounded(["--format", "png", "--", line]).stdout
                width, height, rows = e2e.decode_png(png)
                red = lambda x, y: rows[y][3 * x] > 150 and rows[y][3 * x + 1] < 110 and \
                    rows[y][3 * x + 2] < 110
                counts = []
                for _, p, _ in fig.curves():
                    for i in range(0, len(p) - 3, 3):
                        mid = tuple(0.125 * (p[i][k] + p[i + 3][k]) + 0.375 * (p[i + 1][k] + p[i + 2][k])
                                    for k in (0, 1))
                        px, py = map(round, fig.to_px(mid))
                        if 10 <= px < width - 10 and 10 <= py < fig.plot_height - 10:
                            counts.append(sum(red(px + dx, py + dy) for dx in range(-5, 6)
                                              for dy in range(-5, 6)))
                self.assertGreater(len(counts), 8)
                self.assertGreater(sorted(counts)[len(counts) // 2], 5, "the curve is drawn")
                self.assertLess(max(counts), 60, "a stroke stretched with the world")

    def test_the_heading_and_the_labels_option(self):
        texts = lambda fig, cls: [t.text for t in fig.texts() if t.get("class") == cls]
        cases = [(["x^2 - 4y^2 = 4"], "Hyperbola: x² − 4y² = 4",
                  sorted(["x − 2y = 0", "x + 2y = 0", "x = −4√5/5", "x = 4√5/5"])),
                 (["--", "2", "1", "2", "-3", "-3", "0"],
                  "Ellipse: 2x² + 2xy + 2y² − 6x − 6y = 0", None)]
        for args, heading, line_labels in cases:
            with self.subTest(args=args):
                default = run_bounded(["--lang", "en"] + args).stdout
                self.assertEqual(default, run_bounded(["--lang", "en", "--labels", "full"] + args).stdout)
                full = Figure(default)
                self.assertEqual(texts(full, "heading"), [heading])
                self.assertGreater(float(full.root.find(f"{SVG_NS}defs/{SVG_NS}clipPath/{SVG_NS}rect")
                                         .get("y")), 0, "the plot starts under the heading")
                if line_labels:
                    self.assertEqual(sorted(texts(full, "line-label")), line_labels)
                marks = Figure(run_bounded(["--lang", "en", "--labels", "marks"] + args).stdout)
                none = Figure(run_bounded(["--lang", "en", "--labels", "none"] + args).stdout)
                self.assertEqual(sorted(texts(marks, "label")), sorted(texts(full, "label")))
                for cls in ("heading", "caption", "line-label"):
                    self.assertEqual(texts(marks, cls), [], cls)
                self.assertEqual({t.get("class") for t in none.texts()}, {"tick"})
                # The drawing is the same whatever the words.
                self.assertEqual(len(none.curves()), len(full.curves()))
                self.assertEqual(sorted(none.points("focus")), sorted(full.points("focus")))
        r = run(["--labels", "some", "--lang", "en", "--", "1", "0", "1", "0", "0", "-1"])
        self.assertEqual((r.returncode, r.stderr.decode()),
                         (2, "conic figure: unknown --labels value 'some' (one of: full, marks, "
                             "none)\nSee conic figure --help\n"))
        r = run(["--labels", "full", "--labels", "none", "1"])
        self.assertEqual(r.returncode, 2)
        # An equation read from a file heads its figure as typed there.
        with tempfile.TemporaryDirectory() as tmp:
            path = os.path.join(tmp, "task.txt")
            with open(path, "w") as f:
                f.write("# task\nx^2/4 + y^2 = 1\n")
            self.assertEqual(texts(Figure(run_bounded(["--lang", "en", path]).stdout), "heading"),
                             ["Ellipse: x²/4 + y² = 1"])

    def test_the_frame_vectors_are_a_unit_or_held_to_the_view(self):
        for line, unit in (("x^2 + 4y^2 = 0.01", False), ("2 1 2 -3 -3 0", True),
                           ("x^2 + 4y^2 = 10^6", False), ("x^2 - y^2 = 1/10^6", False)):
            with self.subTest(line):
                fig = Figure(run_bounded(["--"] + line.split(" ") if line[0].isdigit() else
                                         ["--", line]).stdout)
                x0, y0, x1, y1 = fig.view()
                third = min(x1 - x0, y1 - y0) / 3 * fig.s  # pixels
                units = fig.in_world("unit", "line")
                self.assertEqual(len(units), 2)
                heads = [e for e in fig.in_world("frame-arrow", "path")]
                self.assertEqual(len(heads), 1, "both arrowheads drawn")
                # Each head is "M side L tip L side".
                tips = [tuple(map(float, m)) for m in
                        re.findall(r"L(-?[\d.]+) (-?[\d.]+)", heads[0].get("d"))][0::2]
                self.assertEqual(len(tips), 2)
                for tip in tips:
                    length = dist(tip, fig.points("centre")[0]) * fig.s
                    self.assertLessEqual(length, third + 0.5)
                    self.assertGreaterEqual(length, min(40, third) - 0.5)
                    if unit:
                        self.assertAlmostEqual(length / fig.s, 1, delta=0.02 / fig.s)


# What a PNG or PDF figure loads, and a window: none of it belongs in any other run.
RENDER_LIBRARIES = ("librsvg", "libcairo", "libgobject", "libglib", "libpango")
WINDOW_LIBRARIES = ("libSDL2", "libX11", "libxcb", "libpulse", "libasound", "libwayland")
ELLIPSE_ANSWERS = b"1\n0\n1\n0\n0\n-1\nk"
NO_RENDERER = {
    "en": "conic figure: PNG and PDF pictures need librsvg, and librsvg-2.so.2 cannot be loaded: "
          "install librsvg2-2, or write an SVG picture\n",
    "ru": "conic figure: для рисунков PNG и PDF нужна библиотека librsvg, а librsvg-2.so.2 не "
          "загружается: установите пакет librsvg2-2 или запишите рисунок в SVG\n",
}


class FigureLoading(unittest.TestCase):
    """librsvg is loaded by the runs that render a PNG or PDF figure, and by no other."""

    def run_listing_libraries(self, args, tmp, stdin=b"", env=None):
        """The run's result and the base name of every object the dynamic loader loaded in it,
        at start or later through dlopen, as its own debugging output lists them."""
        env = dict(env or os.environ)
        for name in ("DISPLAY", "WAYLAND_DISPLAY"):
            env.pop(name, None)
        log = os.path.join(tmp, "ld")
        env["LD_DEBUG"] = "files"
        env["LD_DEBUG_OUTPUT"] = log
        r = subprocess.run([BINARY] + args, input=stdin, capture_output=True, env=env, cwd=tmp,
                           timeout=60)
        loaded = set()
        for name in os.listdir(tmp):
            if name.startswith("ld."):
                with open(os.path.join(tmp, name)) as f:
                    loaded |= {os.path.basename(m) for m in
                               re.findall(r"file=(\S+) \[\d+\];\s+generating link map", f.read())}
                os.remove(os.path.join(tmp, name))
        return r, loaded

    def test_only_png_and_pdf_figures_load_the_renderer(self):
        c = [str(v) for v in CASES["circle"][0]]
        forbidden = RENDER_LIBRARIES + WINDOW_LIBRARIES
        for args, stdin in ((["--png", "g.png"], ELLIPSE_ANSWERS), (["--version"], b""),
                            (["solve", "--"] + c, b""), (["figure", "-o", "f.svg", "--"] + c, b""),
                            (["figure", "--"] + c, b"")):
            with self.subTest(args=args), tempfile.TemporaryDirectory() as tmp:
                r, loaded = self.run_listing_libraries(args, tmp, stdin)
                self.assertEqual(r.returncode, 0, r.stderr)
                self.assertIn("libc.so.6", loaded)
                self.assertEqual(sorted(l for l in loaded if l.startswith(forbidden)), [])
        for fmt in ("png", "pdf"):
            with self.subTest(fmt=fmt), tempfile.TemporaryDirectory() as tmp:
                r, loaded = self.run_listing_libraries(["figure", "-o", "f." + fmt, "--"] + c, tmp)
                self.assertEqual(r.returncode, 0, r.stderr)
                self.assertIn("librsvg-2.so.2", loaded)
                self.assertTrue(any(l.startswith("libcairo.so") for l in loaded), sorted(loaded))

    def test_an_unloadable_librsvg_is_a_message_and_no_file(self):
        c = [str(v) for v in CASES["circle"][0]]
        with tempfile.TemporaryDirectory() as broken, tempfile.TemporaryDirectory() as tmp:
            # The loader takes the first file of the name it finds, and this one is no library.
            with open(os.path.join(broken, "librsvg-2.so.2"), "wb") as f:
                f.write(b"not a shared library\n")
            env = dict(os.environ, LD_LIBRARY_PATH=broken)
            for language, message in NO_RENDERER.items():
                for target in (["-o", os.path.join(tmp, "f.png")], ["-o", os.path.join(tmp, "f.pdf")],
                               ["--format", "png"]):
                    with self.subTest(language=language, target=target):
                        r = subprocess.run([BINARY, "figure", "--lang", language] + target +
                                           ["--"] + c, capture_output=True, env=env, timeout=60)
                        self.assertEqual(r.returncode, 4)
                        self.assertEqual(r.stderr.decode(), message)
                        self.assertEqual(r.stdout, b"")
                        self.assertEqual(os.listdir(tmp), [], "nothing written")
            # An SVG needs no library.
            r = subprocess.run([BINARY, "figure", "-o", os.path.join(tmp, "f.svg"), "--"] + c,
                               capture_output=True, env=env, timeout=60)
            self.assertEqual(r.returncode, 0, r.stderr)
            self.assertEqual(os.listdir(tmp), ["f.svg"])


if __name__ == "__main__":
    e2e.main("GOLDEN_DIR")
