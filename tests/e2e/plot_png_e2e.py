#!/usr/bin/env python3
"""The real binary draws the golden pictures: for each equation, `conic --png FILE` is fed the
six coefficients and a key through a pipe, must exit 0, and must write exactly the pixels of
tests/golden/<name>.png (compared decoded, as colour per pixel, not as file bytes).

Usage: plot_png_e2e.py BINARY GOLDEN_DIR [SUITE...]
"""

import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import e2e  # noqa: E402

BINARY = None
GOLDEN_DIR = None

# Golden name -> coefficients A, B, C, D, E, F as typed.
CASES = {
    "ellipse_unit_circle": (1, 0, 1, 0, 0, -1),
    "ellipse_x2_4y2_4": (1, 0, 4, 0, 0, -4),
    "ellipse_negative_eigenvalues": (-1, 0, -4, 0, 0, 4),
    "ellipse_rotated_shifted": (2, 1, 2, -3, -3, 0),
    "ellipse_swapped_axes": (5, 2, 8, -16, -28, 80),
    "parabola_quarter_square": (1, 0, 0, 0, -2, 0),
    "parabola_rotated": (9, -12, 16, -10, -70, 5),
    "hyperbola_x": (1, 0, -1, 0, 0, -1),
    "hyperbola_y": (1, 0, -1, 0, 0, 1),
    "hyperbola_2xy": (0, 1, 0, 0, 0, -1),
    "lines_intersecting": (1, 0, -4, 0, 0, 0),
    "lines_parallel": (1, 0, 0, 0, 0, -4),
    "lines_double": (1, 0, 0, -1, 0, 1),
    "lines_imaginary": (1, 0, 0, 0, 0, 4),
    "point_with_overlay": (2, 1, 2, 0, 0, 0),
}


class PngGoldens(unittest.TestCase):
    def test_every_golden_picture(self):
        with tempfile.TemporaryDirectory() as tmp:
            for name, coefficients in CASES.items():
                with self.subTest(name):
                    out = os.path.join(tmp, name + ".png")
                    answers = "".join(f"{c}\n" for c in coefficients) + "k"
                    run = e2e.run([BINARY, "--png", out], answers.encode())
                    self.assertEqual(run.returncode, 0, run.stderr.decode(errors="replace"))
                    with open(out, "rb") as f:
                        actual = f.read()
                    self.assertEqual(e2e.png_size(actual), (640, 480))
                    e2e.assert_golden_screen(self, actual, os.path.join(GOLDEN_DIR, name + ".png"))


if __name__ == "__main__":
    e2e.main("GOLDEN_DIR")
