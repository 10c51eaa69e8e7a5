#!/usr/bin/env python3
"""`conic figure` of a surface end to end: the SVG of every kind read back with xml.etree, each
drawn point lifted back through the projection the SVG states onto the plane its curve names and
substituted into the entered equation; the dashed parts checked against the surface's normal;
the golden SVGs; the PNG; and the OBJ mesh, every vertex substituted into the entered equation.
The equation's coefficients come from `conic solve --format json`, read as exact fractions.

Usage: figure3d_e2e.py BINARY GOLDEN_DIR [unittest arguments]
Set CONIC_UPDATE_GOLDENS=1 to rewrite the golden SVGs from the binary (then review `git diff`).
"""

import json
import math
import os
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ET
from fractions import Fraction

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import e2e  # noqa: E402
from e2e import decode_png, png_size  # noqa: E402

BINARY = None
GOLDEN_DIR = None
SVG = "{http://www.w3.org/2000/svg}"

# One equation of each kind, most of them turned or shifted off the entered axes.
CASES = {
    "ellipsoid": "5x^2 + 6y^2 + 7z^2 - 4xy + 4yz - 10x + 8y + 14z - 6 = 0",
    "imaginary_ellipsoid": "x^2 + 2y^2 + 3z^2 + 1 = 0",
    "imaginary_cone": "x^2 + y^2 + z^2 - 2x + 1 = 0",
    "hyperboloid_one_sheet": "5x^2 + 5y^2 + 8xy - 9z^2 - 9 = 0",
    "hyperboloid_two_sheets": "2xy + 2xz + 2yz - 1 = 0",
    "cone": "x^2 - 2y^2 + z^2 + 4xy - 8xz - 4yz - 14x - 4y + 14z + 16 = 0",
    "elliptic_paraboloid": "x^2 + 4y^2 + 2x - 8y - 4z + 1 = 0",
    "hyperbolic_paraboloid": "2xy - 2z = 0",
    "elliptic_cylinder": "5x^2 + 5y^2 + 8xy - 9 + 0z = 0",
    "imaginary_elliptic_cylinder": "1 1 0 0 0 0 0 0 0 1",
    "hyperbolic_cylinder": "x^2 - z^2 - 2x - 3 = 0",
    "parabolic_cylinder": "x^2 + 2xy + y^2 + 2z = 0",
    "intersecting_planes": "(x + y - z)(x - y + 2z - 3) = 0",
    "imaginary_intersecting_planes": "x^2 + z^2 - 2z + 1 = 0",
    "parallel_planes": "(x + y + z)^2 = 9",
    "imaginary_parallel_planes": "z^2 + 4 = 0",
    "coincident_planes": "(x - y + 2z - 1)^2 = 0",
}
IMAGINARY = {"imaginary_ellipsoid", "imaginary_elliptic_cylinder", "imaginary_parallel_planes"}

run = e2e.runner("figure")


def output(args):
    r = run(args)
    if r.returncode != 0:
        raise AssertionError(f"exit {r.returncode}: {r.stderr.decode(errors='replace')}")
    return r.stdout


class Equation:
    """The entered equation a11x² + ... + a44 = 0, from conic solve's JSON, in exact fractions."""

    def __init__(self, text):
        r = subprocess.run([BINARY, "solve", "--format", "json", text], capture_output=True,
                           timeout=60)
        solution = json.loads(r.stdout.decode().splitlines()[0])
        self.kind = solution["kind"]
        (self.a11, self.a22, self.a33, self.a12, self.a13, self.a23, self.a14, self.a24, self.a34,
         self.a44) = [Fraction(c["exact"]) for c in solution["coefficients"]]
        self.size = max(abs(c) for c in self.coefficients())
        self.least_root = min(abs(l["value"]) for l in solution["eigenvalues"] if l["value"] != 0)

    def coefficients(self):
        return (self.a11, self.a22, self.a33, self.a12, self.a13, self.a23, self.a14, self.a24,
                self.a34, self.a44)

    def value(self, p):
        x, y, z = (Fraction(v) for v in p)
        return (self.a11 * x * x + self.a22 * y * y + self.a33 * z * z + 2 * self.a12 * x * y +
                2 * self.a13 * x * z + 2 * self.a23 * y * z + 2 * self.a14 * x + 2 * self.a24 * y +
                2 * self.a34 * z + self.a44)

    def gradient(self, p):
        x, y, z = (float(v) for v in p)
        a = [float(c) for c in self.coefficients()]
        return (2 * (a[0] * x + a[3] * y + a[4] * z + a[6]),
                2 * (a[3] * x + a[1] * y + a[5] * z + a[7]),
                2 * (a[4] * x + a[5] * y + a[2] * z + a[8]))

    def distance(self, p):
        """An upper bound, to first order, of the distance from p to the surface: |F|/|∇F|, or where
        the gradient vanishes on the surface (the coincident planes, the real line), where
        F = λ1·X² + λ2·Y², √(|F|/|λ|) with the least |λ|."""
        f = abs(float(self.value(p)))
        if self.kind in ("coincident_planes", "imaginary_intersecting_planes"):
            return math.sqrt(f / self.least_root)
        g = math.sqrt(sum(v * v for v in self.gradient(p)))
        return f / max(g, 1e-300)

    def residual(self, p):
        """|F(p)| relative to the coefficients' size and the point's."""
        r = max(1.0, *(abs(float(v)) for v in p))
        return abs(float(self.value(p))) / (float(self.size) * r * r)


def solve3(m, b):
    """The solution of the 3×3 system m·x = b (Cramer), and the determinant."""
    def det(a):
        return (a[0][0] * (a[1][1] * a[2][2] - a[1][2] * a[2][1]) -
                a[0][1] * (a[1][0] * a[2][2] - a[1][2] * a[2][0]) +
                a[0][2] * (a[1][0] * a[2][1] - a[1][1] * a[2][0]))
    d = det(m)
    if d == 0:
        return None, 0
    out = []
    for k in range(3):
        mk = [row[:k] + [b[i]] + row[k + 1:] for i, row in enumerate(m)]
        out.append(det(mk) / d)
    return out, d


class SurfaceFigure:
    def __init__(self, data):
        self.root = ET.fromstring(data)
        self.kind = self.root.get("data-kind")
        p = [float(v) for v in self.root.get("data-projection").split()]
        self.rows = [p[0:3], p[4:7]]
        self.shift = [p[3], p[7]]
        self.scale = math.hypot(*self.rows[0])
        self.view = [float(v) for v in self.root.get("data-view").split()]

    def elements(self, tag, cls=None):
        for e in self.root.iter(SVG + tag):
            if cls is None or cls in (e.get("class") or "").split():
                yield e

    def texts(self):
        return {e.text for e in self.elements("text")}

    def curves(self):
        """(classes, plane (a, b, c, d) of ax + by + cz = d, [pixel points]) of each path."""
        for e in self.elements("path"):
            if e.get("data-plane") is None:
                continue
            points = [tuple(float(v) for v in word.lstrip("ML").split(","))
                      for word in e.get("d").split()]
            yield (e.get("class").split(), [float(v) for v in e.get("data-plane").split()], points)

    def lift(self, pixel, plane):
        """The point of `plane` drawn at `pixel`, and how well the plane fixes it (the sine of the
        angle between the plane and the line of sight, in [0, 1])."""
        normal = plane[:3]
        m = [self.rows[0], self.rows[1], normal]
        b = [pixel[0] - self.shift[0], pixel[1] - self.shift[1], plane[3]]
        point, d = solve3(m, b)
        return point, abs(d) / (self.scale * self.scale * math.sqrt(sum(v * v for v in normal)))

    def project(self, p):
        return tuple(sum(r[i] * p[i] for i in range(3)) + s for r, s in zip(self.rows, self.shift))


class SurfaceSvg(unittest.TestCase):
    def test_every_kind(self):
        for kind, text in CASES.items():
            with self.subTest(kind):
                eq = Equation(text)
                self.assertEqual(eq.kind, kind)
                fig = SurfaceFigure(output(["--lang", "en", "--", text]))
                self.assertEqual(fig.kind, kind)
                self.assertEqual(len(list(fig.elements("line", "canonical-axis"))), 3)
                self.assertEqual(len(list(fig.elements("line", "entered-axis"))), 3)
                self.assertTrue({"X", "Y", "Z", "x", "y", "z", "O′"} <= fig.texts())
                curves = list(fig.curves())
                notes = [e.text for e in fig.elements("text", "note")]
                if kind in IMAGINARY:
                    self.assertEqual(curves, [])
                    self.assertEqual(notes, ["The surface has no real points"])
                    continue
                self.assertEqual(notes, [])
                if kind == "imaginary_cone":
                    (dot,) = fig.elements("circle", "point")
                    at = fig.project((1, 0, 0))  # the one real point
                    self.assertAlmostEqual(float(dot.get("cx")), at[0], delta=0.01)
                    self.assertAlmostEqual(float(dot.get("cy")), at[1], delta=0.01)
                    continue
                self.assertTrue(curves)
                lifted = 0
                for classes, plane, points in curves:
                    for pixel in points:
                        point, sharpness = fig.lift(pixel, plane)
                        if sharpness < 0.2:
                            continue  # a plane seen nearly edge on fixes no point
                        lifted += 1
                        distance = eq.distance(point)
                        # Pixels are written to 1/100: a few hundredths of a pixel off at most.
                        self.assertLess(distance * fig.scale * sharpness, 0.02,
                                        f"{classes} {pixel} lifts to {point}, off the surface")
                self.assertGreaterEqual(lifted, 20)

    def test_sections_of_every_family(self):
        sections = lambda f: [c for c in f.curves() if "section" in c[0]]
        for kind in ("ellipsoid", "hyperboloid_one_sheet", "cone", "hyperbolic_paraboloid",
                     "elliptic_cylinder", "parallel_planes"):
            with self.subTest(kind):
                fig = SurfaceFigure(output(["--", CASES[kind]]))
                self.assertGreaterEqual(len(sections(fig)), 3)
        fig = SurfaceFigure(output(["--", CASES["ellipsoid"]]))
        self.assertTrue(list(fig.elements("path", "outline")), "a closed surface has its outline")

    def test_hidden_parts_face_away(self):
        # On the ellipsoid (convex) a point is hidden exactly where its outward normal turns from
        # the viewer; the outward normal is the gradient times the sign F takes outside.
        eq = Equation(CASES["ellipsoid"])
        fig = SurfaceFigure(output(["--", CASES["ellipsoid"]]))
        hidden = visible = 0
        for classes, plane, points in fig.curves():
            inner = points if "hidden" in classes else points[1:-1]
            for pixel in inner:
                point, sharpness = fig.lift(pixel, plane)
                if sharpness < 0.2:
                    continue
                g = eq.gradient(point)
                facing = sum(a * b for a, b in zip(g, fig.view)) / math.sqrt(sum(v * v for v in g))
                outside = 1 if eq.a11 > 0 else -1  # F > 0 far away when the form is positive
                if "hidden" in classes:
                    hidden += 1
                    self.assertLess(outside * facing, 0.05, f"hidden point {point} faces the viewer")
                else:
                    visible += 1
                    self.assertGreater(outside * facing, -0.05, f"drawn point {point} faces away")
        self.assertGreater(hidden, 20)
        self.assertGreater(visible, 20)
        # A single plane hides nothing of itself.
        fig = SurfaceFigure(output(["--", CASES["coincident_planes"]]))
        self.assertFalse([c for c in fig.curves() if "hidden" in c[0]])

    def test_labels(self):
        for labels, expected in (("full", {"heading", "caption", "note", "letters"}),
                                 ("marks", {"letters"}), ("none", set())):
            with self.subTest(labels):
                for kind in ("cone", "imaginary_ellipsoid"):
                    fig = SurfaceFigure(output(["--labels", labels, "--", CASES[kind]]))
                    classes = {e.get("class") for e in fig.elements("text")}
                    found = {c for c in ("heading", "caption", "note") if c in classes}
                    if "O′" in fig.texts() and "X" in fig.texts():
                        found.add("letters")
                    want = expected - ({"note"} if kind == "cone" else set())
                    self.assertEqual(found, want)
                    self.assertEqual(len(list(fig.elements("line", "canonical-axis"))), 3)

    def test_the_view(self):
        # Isometric, the projection of z upright; the dimetric one where a canonical axis would
        # be seen end on (the two sheets turn about (1, 1, 1)).
        for kind, view in (("ellipsoid", (1, 1, 1)), ("hyperboloid_two_sheets", (1, math.sqrt(7), 1))):
            with self.subTest(kind):
                fig = SurfaceFigure(output(["--", CASES[kind]]))
                norm = math.sqrt(sum(v * v for v in view))
                for got, want in zip(fig.view, view):
                    self.assertAlmostEqual(got, want / norm, places=12)
                # The projection is orthographic along the view, z drawn straight up.
                for row in fig.rows:
                    self.assertAlmostEqual(sum(a * b for a, b in zip(row, fig.view)), 0, places=9)
                self.assertAlmostEqual(fig.rows[0][2], 0, places=9)
                self.assertLess(fig.rows[1][2], 0)

    def test_a_surface_far_from_the_origin_keeps_its_size(self):
        near = SurfaceFigure(output(["--", "x^2 + y^2/4 + z^2 = 1"]))
        far = SurfaceFigure(output(["--", "(x - 10^9)^2 + y^2/4 + z^2 = 1"]))
        self.assertAlmostEqual(far.scale, near.scale, delta=near.scale * 0.2)
        self.assertIn("O′", far.texts())
        self.assertNotIn("O", far.texts(), "the entered origin is off the picture")
        self.assertIn("O", near.texts())

    def test_the_same_bytes_each_run_and_the_size_asked(self):
        a = output(["--size", "640x480", "--", CASES["cone"]])
        self.assertEqual(a, output(["--size", "640x480", "--", CASES["cone"]]))
        root = ET.fromstring(a)
        self.assertEqual((root.get("width"), root.get("height")), ("640", "480"))


class SurfaceGolden(unittest.TestCase):
    def test_golden_svgs(self):
        for kind, text in CASES.items():
            with self.subTest(kind):
                actual = output(["--lang", "en", "--", text])
                e2e.assert_golden(self, actual, os.path.join(GOLDEN_DIR, "surface_" + kind + ".svg"))


class SurfaceRaster(unittest.TestCase):
    def test_png_renders(self):
        with tempfile.TemporaryDirectory() as tmp:
            for kind in ("ellipsoid", "hyperbolic_paraboloid"):
                with self.subTest(kind):
                    path = os.path.join(tmp, kind + ".png")
                    r = run(["-o", path, "--size", "400x300", "--", CASES[kind]])
                    if r.returncode != 0 and b"librsvg" in r.stderr:
                        self.skipTest(e2e.missing("librsvg", "librsvg2-dev"))
                    self.assertEqual(r.returncode, 0, r.stderr)
                    with open(path, "rb") as f:
                        data = f.read()
                    self.assertEqual(png_size(data), (400, 300))
                    width, height, rows = decode_png(data)
                    blue = sum(1 for row in rows for x in range(width)
                               if row[3 * x + 2] > row[3 * x] + 60)
                    self.assertGreater(blue, 500, "the surface's lines are drawn")


def read_obj(data):
    vertices, faces, lines, points = [], [], [], []
    for line in data.decode().splitlines():
        words = line.split()
        if not words or words[0] == "#":
            continue
        if words[0] == "v":
            vertices.append([Fraction(w) for w in words[1:]])
        elif words[0] == "f":
            faces.append([int(w) for w in words[1:]])
        elif words[0] == "l":
            lines.append([int(w) for w in words[1:]])
        elif words[0] == "p":
            points.append([int(w) for w in words[1:]])
        else:
            raise AssertionError(f"unexpected OBJ line {line!r}")
    return vertices, faces, lines, points


class SurfaceObj(unittest.TestCase):
    def test_every_vertex_on_the_surface(self):
        for kind, text in CASES.items():
            with self.subTest(kind):
                eq = Equation(text)
                vertices, faces, lines, points = read_obj(output(["--format", "obj", "--", text]))
                if kind in IMAGINARY:
                    self.assertEqual((vertices, faces, lines, points), ([], [], [], []))
                    continue
                self.assertTrue(vertices)
                worst = max(eq.residual(v) for v in vertices)
                self.assertLess(worst, 1e-9, f"a vertex off the surface by {worst}")
                used = [i for f in faces for i in f] + [i for l in lines for i in l]
                used += [i for p in points for i in p]
                self.assertTrue(all(1 <= i <= len(vertices) for i in used))
                if kind in ("imaginary_cone", "imaginary_intersecting_planes"):
                    self.assertEqual(faces, [])  # a point, a line
                    continue
                self.assertGreater(len(faces), 100)
                self.assertTrue(lines, "the sections come as polylines")
                for f in faces:
                    self.assertEqual(len(set(f)), 3, "no triangle without area")

    def test_obj_to_a_file(self):
        with tempfile.TemporaryDirectory() as tmp:
            path = os.path.join(tmp, "s.obj")
            r = run(["-o", path, "--", CASES["ellipsoid"]])
            self.assertEqual(r.returncode, 0, r.stderr)
            with open(path, "rb") as f:
                self.assertTrue(f.read().startswith(b"# ellipsoid: "))


class SurfaceFile(unittest.TestCase):
    def test_a_surface_read_from_a_file(self):
        with tempfile.TemporaryDirectory() as tmp:
            path = os.path.join(tmp, "zone.txt")  # a z in a file's name makes no surface
            with open(path, "w") as f:
                f.write("# a problem book's task\n\n" + CASES["cone"] + "\n")
            direct = output(["--lang", "en", "--", CASES["cone"]])
            self.assertEqual(output(["--lang", "en", path]), direct)
            vertices, faces, _, _ = read_obj(output(["--format", "obj", path]))
            self.assertTrue(vertices and faces)
            with open(path, "w") as f:
                f.write("x^2 + y^3 + z = 0\n")
            r = run(["--lang", "en", path], env=e2e.environment(LANG="en_US.UTF-8"))
            self.assertEqual(r.returncode, 1)
            self.assertIn(", line 1: ", r.stderr.decode())


class SurfaceFailures(unittest.TestCase):
    def test_messages(self):
        cases = [
            (["--format", "obj", "--lang", "en", "--", "x^2 + y^2 = 1"], 1,
             "conic figure: --format obj writes a surface's mesh; a curve has none (draw it as svg, "
             "png or pdf)\n"),
            (["--lang", "en", "--", "x^3 + z = 0"], 1, None),
            (["--format", "stl", "--lang", "en", "--", "x^2 + z^2 = 1"], 2,
             "conic figure: unknown format 'stl' (one of: svg, png, pdf, obj)\n"),
        ]
        for args, status, message in cases:
            with self.subTest(args):
                r = run(args, env=e2e.environment(LANG="en_US.UTF-8"))
                self.assertEqual(r.returncode, status, r.stderr)
                self.assertEqual(r.stdout, b"")
                if message is not None:
                    self.assertTrue(r.stderr.decode().startswith(message), r.stderr)
                else:
                    self.assertTrue(r.stderr.decode().startswith("conic figure: "), r.stderr)


if __name__ == "__main__":
    e2e.main("GOLDEN_DIR")
