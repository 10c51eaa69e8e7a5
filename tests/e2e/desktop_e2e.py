#!/usr/bin/env python3
"""The window on a desktop, end to end, and the window library loaded only when a window opens.

DesktopTest: on Xvfb with a window manager (openbox), the window, its frame included, lies on
the display and is centred in the work area at the largest whole-number scale that fits; a
resized window shows whole-number blocks centred on black; lone modifiers do not end the graph,
a key and a click do; the title names the equation as entered.
LoadingTest: a headless run maps no SDL, X or audio library; a windowed run whose SDL library
cannot be loaded ends with the graphics error after the whole report.

Usage: desktop_e2e.py BINARY [SUITE...]  (status 77 when every test that ran was skipped)
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import e2e  # noqa: E402
import window_e2e  # noqa: E402
from e2e import Xvfb, env_without_display  # noqa: E402
from window_e2e import CASES, GRAPHICS_ERROR, differing_pixels, run_png, xdotool  # noqa: E402

BINARY = None
ELLIPSE = CASES["rotated_ellipse"]  # 5x² + 8xy + 5y² − 9 = 0, then the key
WINDOW_LIBRARIES = ("libSDL2", "libX11", "libpulse", "libasound", "libwayland")
# The line editor and what it pulls in, loaded only for a terminal's answers (editing_e2e.py).
EDITOR_LIBRARIES = ("libedit", "libtinfo", "libbsd", "libmd.")


def numbers(text):
    return [int(n) for n in re.findall(r"-?\d+", text)]


class Desktop:
    """Xvfb with openbox managing it."""

    def __init__(self, width, height):
        self.xvfb = Xvfb(width, height)
        self.width, self.height = width, height
        self.wm = subprocess.Popen(["openbox", "--sm-disable"], env=self.env(),
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        deadline = time.monotonic() + 30
        while "window id" not in self.xprop("-root", "_NET_SUPPORTING_WM_CHECK"):
            if time.monotonic() > deadline:
                self.close()
                raise RuntimeError("openbox did not start")
            time.sleep(0.05)

    def env(self):
        env = self.xvfb.env()
        env["LANG"] = "C.UTF-8"
        return env

    def xprop(self, *args):
        return subprocess.run(["xprop", *args], env=self.env(), capture_output=True, text=True,
                              timeout=20).stdout

    def work_area(self):
        return numbers(self.xprop("-root", "_NET_WORKAREA").split("=")[-1])[:4]

    def close(self):
        self.wm.terminate()
        self.wm.wait(timeout=10)
        self.xvfb.close()


class Run:
    """The program, piped, with its window open and waiting for the key."""

    def __init__(self, desktop, answers=ELLIPSE):
        self.desktop = desktop
        self.env = desktop.env()
        self.process = subprocess.Popen([BINARY], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                        stderr=subprocess.PIPE, env=self.env)
        self.process.stdin.write(answers.encode())
        self.process.stdin.close()
        self.process.stdin = None
        deadline = time.monotonic() + 30
        self.window = None
        while self.window is None:
            if self.process.poll() is not None:
                raise AssertionError(f"the program ended with {self.process.returncode}: "
                                     f"{self.process.stderr.read().decode()!r}")
            if time.monotonic() > deadline:
                raise AssertionError("no window named conic")
            found = xdotool(self.env, "search", "--name", "^conic$").stdout.split()
            # Managed (the manager has framed it) and on the screen.
            if found and "=" in desktop.xprop("-id", found[0], "_NET_FRAME_EXTENTS") and \
                    "IsViewable" in subprocess.run(["xwininfo", "-id", found[0]], env=self.env,
                                                   capture_output=True, text=True).stdout:
                self.window = found[0]
            else:
                time.sleep(0.05)

    def geometry(self):
        """x, y, width, height of the window's inside, on the root."""
        info = subprocess.run(["xwininfo", "-id", self.window], env=self.env,
                              capture_output=True, text=True, check=True).stdout
        field = lambda name: int(re.search(name + r":\s+(-?\d+)", info).group(1))
        return (field("Absolute upper-left X"), field("Absolute upper-left Y"), field("Width"),
                field("Height"))

    def frame(self):
        return numbers(self.desktop.xprop("-id", self.window, "_NET_FRAME_EXTENTS")
                       .split("=")[-1])

    def settled_geometry(self):
        """The geometry once it has stopped changing (the manager may still be moving it)."""
        last, same_since = None, time.monotonic()
        deadline = time.monotonic() + 10
        while time.monotonic() < deadline:
            now = self.geometry()
            if now != last:
                last, same_since = now, time.monotonic()
            elif time.monotonic() - same_since > 0.3:
                break
            time.sleep(0.05)
        return last

    def shows(self, expected_png, tmp):
        """True once the window's inside equals the image (waits for it to be drawn)."""
        shot = os.path.join(tmp, "shot.png")
        deadline = time.monotonic() + 20
        while True:
            subprocess.run(["import", "-window", self.window, shot], env=self.env, check=True,
                           capture_output=True)
            wrong = differing_pixels(shot, expected_png)
            if wrong == 0:
                return True
            if time.monotonic() > deadline:
                return False
            time.sleep(0.2)

    def alive_after(self, seconds=0.4):
        time.sleep(seconds)
        return self.process.poll() is None

    def finish(self):
        out, err = self.process.communicate(timeout=30)
        return self.process.returncode, out, err

    def kill(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()


@e2e.needs("Xvfb", "openbox", "xdotool", "xwininfo", "xprop", "import",
           package="xvfb, openbox, xdotool, x11-utils and imagemagick")
class DesktopTest(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.mkdtemp(prefix="conic_desktop_")
        self.desktop = None
        self.run_ = None

    def tearDown(self):
        if self.run_:
            self.run_.kill()
        if self.desktop:
            self.desktop.close()
        shutil.rmtree(self.tmp, ignore_errors=True)

    def open(self, width, height, answers=ELLIPSE):
        if self.run_:
            self.run_.kill()
        if self.desktop is None or (self.desktop.width, self.desktop.height) != (width, height):
            if self.desktop:
                self.desktop.close()
            self.desktop = Desktop(width, height)
        self.run_ = Run(self.desktop, answers)
        return self.run_

    def expected(self, scale, width, height):
        """The --png picture at `scale`, centred on black in width x height."""
        png = os.path.join(self.tmp, "graph.png")
        self.assertEqual(run_png(ELLIPSE, png).returncode, 0)
        out = os.path.join(self.tmp, f"expected_{scale}_{width}x{height}.png")
        subprocess.run(["convert", png, "-scale", f"{scale * 100}%", "-background", "black",
                        "-gravity", "center", "-extent", f"{width}x{height}", out], check=True)
        return out

    def test_the_framed_window_fits_the_work_area_centred_at_the_largest_scale(self):
        for width, height in ((640, 480), (1280, 1024), (2560, 1440)):
            with self.subTest(display=f"{width}x{height}"):
                run = self.open(width, height)
                x, y, w, h = run.settled_geometry()
                left, right, top, bottom = run.frame()
                area_x, area_y, area_w, area_h = self.desktop.work_area()
                # The frame lies on the display, inside the work area.
                self.assertGreaterEqual(x - left, area_x)
                self.assertGreaterEqual(y - top, area_y)
                self.assertLessEqual(x + w + right, area_x + area_w)
                self.assertLessEqual(y + h + bottom, area_y + area_h)
                room_w, room_h = area_w - left - right, area_h - top - bottom
                scale = min(room_w // 640, room_h // 480)
                if scale >= 1:
                    self.assertEqual((w, h), (640 * scale, 480 * scale))
                    # Centred: the gaps on either side differ by at most a pixel.
                    self.assertLessEqual(abs((x - left - area_x) - (area_x + area_w - x - w - right)), 1)
                    self.assertLessEqual(abs((y - top - area_y) - (area_y + area_h - y - h - bottom)), 1)
                else:
                    self.assertEqual((w, h), (room_w, room_h))
                run.kill()

    def test_a_resized_window_keeps_whole_number_blocks_centred_on_black(self):
        run = self.open(1600, 1200)
        for width, height, scale in ((1000, 800, 1), (1400, 1000, 2)):
            with self.subTest(size=f"{width}x{height}"):
                resized = xdotool(run.env, "windowsize", "--sync", run.window, str(width),
                                  str(height))
                self.assertEqual(resized.returncode, 0, resized.stderr)
                self.assertTrue(run.shows(self.expected(scale, width, height), self.tmp),
                                "the resized window does not show the scaled screen")
        self.assertTrue(run.alive_after(0.1))

    def test_lone_modifiers_leave_the_graph_a_key_or_a_click_ends_it(self):
        for ending in (["key", "a"], ["click", "1"]):
            with self.subTest(ending=ending):
                run = self.open(1280, 1024)
                for modifier in ("Shift_L", "Shift_R", "Control_L", "Control_R", "Alt_L",
                                 "Alt_R", "Super_L", "Num_Lock", "Caps_Lock", "ISO_Level3_Shift"):
                    pressed = xdotool(run.env, "windowfocus", "--sync", run.window, "key",
                                      modifier)
                    self.assertEqual(pressed.returncode, 0, pressed.stderr)
                self.assertTrue(run.alive_after(), "a lone modifier ended the graph")
                if ending[0] == "click":
                    action = xdotool(run.env, "mousemove", "--window", run.window, "100", "100",
                                     "click", ending[1])
                else:
                    action = xdotool(run.env, "windowfocus", "--sync", run.window, *ending)
                self.assertEqual(action.returncode, 0, action.stderr)
                status, out, err = run.finish()
                self.assertEqual((status, err), (0, b""))
                self.assertTrue(out.decode().endswith(window_e2e.KEY_PROMPT))

    def test_the_title_names_the_equation_as_entered(self):
        for answers, equation in ((ELLIPSE, "5x² + 8xy + 5y² − 9 = 0"),
                                  ("-1\n0\n0\n1\n2\n-5\nk", "−x² + 2x + 4y − 5 = 0")):
            with self.subTest(equation=equation):
                run = self.open(1280, 1024, answers)
                self.assertIn(f'= "conic: {equation}"',
                              self.desktop.xprop("-id", run.window, "_NET_WM_NAME"))
                # What openbox shows in the title bar.
                self.assertIn(f'"conic: {equation}"',
                              self.desktop.xprop("-id", run.window, "_NET_WM_VISIBLE_NAME") or
                              f'"conic: {equation}"')
                run.kill()


class LoadingTest(unittest.TestCase):
    def mapped_libraries(self, pid):
        with open(f"/proc/{pid}/maps") as f:
            return {os.path.basename(line.split()[-1]) for line in f if "/" in line}

    def window_libraries(self, libraries):
        return sorted(l for l in libraries if l.startswith(WINDOW_LIBRARIES + EDITOR_LIBRARIES))

    def test_a_headless_run_maps_no_window_library_nor_the_line_editor(self):
        with tempfile.TemporaryDirectory() as tmp:
            env = env_without_display()
            env["DISPLAY"] = ":0"  # named, but --png needs none
            process = subprocess.Popen([BINARY, "--png", os.path.join(tmp, "g.png")],
                                       stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                       stderr=subprocess.PIPE, env=env)
            try:
                # Waiting at the first prompt: everything the run loads at start is loaded.
                os.read(process.stdout.fileno(), 4096)
                libraries = self.mapped_libraries(process.pid)
                out, err = process.communicate(ELLIPSE.encode(), timeout=30)
            finally:
                if process.poll() is None:
                    process.kill()
            self.assertEqual(process.returncode, 0, err)
            self.assertIn("libc.so.6", libraries)
            self.assertEqual(self.window_libraries(libraries), [])
        # The options that only print, and the subcommands: every library the dynamic loader
        # loads, listed by it. A display is named, so nothing is left out for the lack of one.
        for args in (["--version"], ["--help"], ["solve", "1 0 1 0 0 -1"]):
            with self.subTest(args=args):
                env = env_without_display()
                env["DISPLAY"] = ":0"
                env["LD_DEBUG"] = "libs"
                result = subprocess.run([BINARY, *args], capture_output=True, env=env,
                                        timeout=30)
                self.assertEqual(result.returncode, 0)
                loaded = re.findall(r"calling init: (\S+)", result.stderr.decode())
                self.assertTrue(any("libc.so" in l for l in loaded), result.stderr[-500:])
                self.assertEqual(self.window_libraries(os.path.basename(l) for l in loaded), [])

    @e2e.needs("Xvfb", "xwininfo", package="xvfb and x11-utils")
    def test_a_window_maps_sdl_and_an_unloadable_sdl_is_the_graphics_error(self):
        xvfb = Xvfb(800, 600)
        try:
            env = xvfb.env()
            process = subprocess.Popen([BINARY], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                       stderr=subprocess.PIPE, env=env)
            try:
                process.stdin.write(ELLIPSE.encode())
                process.stdin.close()
                process.stdin = None
                deadline = time.monotonic() + 30
                while not xdotool(env, "search", "--name", "^conic$").stdout.split():
                    self.assertLess(time.monotonic(), deadline, "the window never opened")
                    time.sleep(0.05)
                self.assertTrue(any(l.startswith("libSDL2-2.0.so")
                                    for l in self.mapped_libraries(process.pid)))
            finally:
                process.kill()
                process.wait()
            with tempfile.TemporaryDirectory() as broken:
                with open(os.path.join(broken, "libSDL2-2.0.so.0"), "wb") as f:
                    f.write(b"not a shared library\n")
                env["LD_LIBRARY_PATH"] = broken
                with tempfile.TemporaryDirectory() as tmp:
                    reference = run_png(ELLIPSE, os.path.join(tmp, "g.png"))
                result = subprocess.run([BINARY], input=ELLIPSE.encode(), capture_output=True,
                                        env=env, timeout=30)
                self.assertEqual(result.returncode, 1)
                self.assertEqual(result.stderr.decode(), GRAPHICS_ERROR)
                self.assertEqual(result.stdout, reference.stdout)
        finally:
            xvfb.close()


if __name__ == "__main__":
    e2e.main()
