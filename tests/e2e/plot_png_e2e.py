#!/usr/bin/env python3
"""The real binary draws the golden pictures: for each equation, `conic --png FILE` is fed the
six coefficients and a key through a pipe, must exit 0, and must write exactly the pixels of
tests/golden/<name>.png (compared decoded, as colour per pixel, not as file bytes).

Usage: plot_png_e2e.py BINARY GOLDEN_DIR
"""

import os
import struct
import subprocess
import sys
import tempfile
import unittest
import zlib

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


def paeth(a, b, c):
    p = a + b - c
    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    if pa <= pb and pa <= pc:
        return a
    return b if pb <= pc else c


def decode_png(path):
    """(width, height, rows) of an 8-bit RGB or palette PNG, non-interlaced; each row is the bytes
    r, g, b of its pixels."""
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError(f"{path}: not a PNG")
    pos, idat, palette = 8, b"", []
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        pos += 12 + length
        if kind == b"IHDR":
            width, height, depth, colour_type, _, _, interlace = struct.unpack(">IIBBBBB", body)
        elif kind == b"PLTE":
            palette = [body[i:i + 3] for i in range(0, len(body), 3)]
        elif kind == b"IDAT":
            idat += body
    palette_layout = colour_type == 3 and depth in (1, 2, 4, 8)
    if interlace != 0 or not (palette_layout or (colour_type == 2 and depth == 8)):
        raise ValueError(f"{path}: unsupported PNG layout (type {colour_type}, depth {depth})")
    bits_per_pixel = depth * (3 if colour_type == 2 else 1)
    stride = (width * bits_per_pixel + 7) // 8
    step = max(1, bits_per_pixel // 8)
    if colour_type == 3:
        # Each byte holds 8 / depth palette indices, most significant first.
        per_byte, mask = 8 // depth, (1 << depth) - 1
        palette += [b"\0\0\0"] * (256 - len(palette))
        to_rgb = [b"".join(palette[(byte >> (8 - depth * (k + 1))) & mask] for k in range(per_byte))
                  for byte in range(256)]
    raw = zlib.decompress(idat)
    rows, previous = [], bytearray(stride)
    for y in range(height):
        line = raw[y * (stride + 1):(y + 1) * (stride + 1)]
        filter_type, row = line[0], bytearray(line[1:])
        if filter_type != 0:
            for i in range(stride):
                a = row[i - step] if i >= step else 0
                b = previous[i]
                c = previous[i - step] if i >= step else 0
                row[i] = (row[i] + (0, a, b, (a + b) // 2, paeth(a, b, c))[filter_type]) & 0xFF
        previous = row
        rgb = bytes(row) if colour_type == 2 else b"".join(to_rgb[byte] for byte in row)
        rows.append(rgb[:3 * width])
    return width, height, rows


class PngGoldens(unittest.TestCase):
    def test_every_golden_picture(self):
        with tempfile.TemporaryDirectory() as tmp:
            for name, coefficients in CASES.items():
                with self.subTest(name):
                    out = os.path.join(tmp, name + ".png")
                    answers = "".join(f"{c}\n" for c in coefficients) + "k"
                    run = subprocess.run([BINARY, "--png", out], input=answers.encode(),
                                         capture_output=True, timeout=60)
                    self.assertEqual(run.returncode, 0, run.stderr.decode(errors="replace"))
                    width, height, actual = decode_png(out)
                    self.assertEqual((width, height), (640, 480))
                    _, _, golden = decode_png(os.path.join(GOLDEN_DIR, name + ".png"))
                    wrong = [(x, y) for y in range(height) if actual[y] != golden[y]
                             for x in range(width) if actual[y][3 * x:3 * x + 3] != golden[y][3 * x:3 * x + 3]]
                    self.assertEqual(wrong, [], f"{len(wrong)} pixels differ, first {wrong[:1]}")


if __name__ == "__main__":
    BINARY, GOLDEN_DIR = sys.argv[1], sys.argv[2]
    unittest.main(argv=sys.argv[:1], verbosity=2)
