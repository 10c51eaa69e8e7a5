#!/usr/bin/env python3
"""The graphics screen of the real binary, end to end.

WindowTest: on Xvfb, the window shows exactly the pixels that --png writes for the same answers
(at scale 1 and at scale 2), stays open on a piped run until a key is pressed in it or it is
closed, and the program then exits 0. Skipped (status 77) when Xvfb is not installed.
NoDisplayTest: without a display the whole report comes out, then the graphics error, exit 1.
PngTest: --png writes the screen; an unwritable path fails with status 3 after the report.
OptionsTest: --help and --version exit 0; a wrong option prints the usage on stderr, exit 2.

Usage: window_e2e.py BINARY [SUITE...]
"""

import ctypes
import ctypes.util
import os
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import e2e  # noqa: E402

BINARY = None
GRAPHICS_ERROR = "BGI Error: Graphics not initialized (use InitGraph)\n"
KEY_PROMPT = "\nНажмите клавишу для построения графика.\n"

# Answers for one run: the six coefficients, then the key that starts the graph.
CASES = {
    "rotated_ellipse": "5\n4\n5\n0\n0\n-9\nk",
    "nothing_to_draw": "1\n0\n1\n0\n0\n1\nk",
    "hyperbola": "1\n0\n-4\n0\n0\n-4\nk",
    "imaginary_lines": "1\n0\n0\n0\n0\n1\nk",
}


def run_png(answers, path):
    return e2e.run([e2e.BINARY, "--png", path], answers.encode(), timeout=30,
                   env=e2e.env_without_display())


def differing_pixels(a, b):
    """ImageMagick's count of differing pixels, or None when the images cannot be compared."""
    result = subprocess.run(["compare", "-metric", "AE", a, b, "null:"], capture_output=True,
                            text=True)
    try:
        return int(float(result.stderr.split()[0]))
    except (IndexError, ValueError):
        return None


def xdotool(display_env, *args):
    return subprocess.run(["xdotool", *args], env=display_env, capture_output=True, text=True,
                          timeout=20)


def close_window(display, window):
    """Asks the window to close, as a window manager's close button does (WM_DELETE_WINDOW)."""
    x11 = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XInternAtom.restype = ctypes.c_ulong
    x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                               ctypes.c_void_p]
    x11.XFlush.argtypes = [ctypes.c_void_p]
    x11.XCloseDisplay.argtypes = [ctypes.c_void_p]

    class ClientMessage(ctypes.Structure):
        _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong),
                    ("send_event", ctypes.c_int), ("display", ctypes.c_void_p),
                    ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                    ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]

    class Event(ctypes.Union):
        _fields_ = [("xclient", ClientMessage), ("pad", ctypes.c_long * 24)]

    connection = x11.XOpenDisplay(display.encode())
    if not connection:
        raise RuntimeError(f"cannot connect to {display}")
    try:
        event = Event()
        event.xclient.type = 33  # ClientMessage
        event.xclient.display = connection
        event.xclient.window = int(window)
        event.xclient.message_type = x11.XInternAtom(connection, b"WM_PROTOCOLS", 0)
        event.xclient.format = 32
        event.xclient.data[0] = x11.XInternAtom(connection, b"WM_DELETE_WINDOW", 0)
        if x11.XSendEvent(connection, int(window), 0, 0, ctypes.byref(event)) == 0:
            raise RuntimeError("XSendEvent failed")
        x11.XFlush(connection)
    finally:
        x11.XCloseDisplay(connection)


@e2e.needs("Xvfb", package="xvfb")
class WindowTest(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.mkdtemp(prefix="conic_window_")

    def tearDown(self):
        shutil.rmtree(self.tmp, ignore_errors=True)

    def find_window(self, env, process):
        deadline = time.monotonic() + 30
        while time.monotonic() < deadline:
            if process.poll() is not None:
                self.fail("the program ended before its window showed: status "
                          f"{process.returncode}, {process.stderr.read().decode()!r}")
            found = xdotool(env, "search", "--name", "^conic$").stdout.split()
            if found:
                return found[0]
            time.sleep(0.1)
        self.fail("no window titled conic")

    def check_window(self, xvfb, scale, name, answers, end="key"):
        expected_png = os.path.join(self.tmp, f"{name}.png")
        reference = run_png(answers, expected_png)
        self.assertEqual(reference.returncode, 0, reference.stderr)
        if scale != 1:
            scaled = os.path.join(self.tmp, f"{name}_x{scale}.png")
            subprocess.run(["convert", expected_png, "-scale", f"{scale * 100}%", scaled],
                           check=True)
            expected_png = scaled

        env = xvfb.env()
        process = subprocess.Popen([BINARY], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                   stderr=subprocess.PIPE, env=env)
        try:
            # The answers and then end of input: a piped run must keep its window regardless.
            process.stdin.write(answers.encode())
            process.stdin.close()
            process.stdin = None
            window = self.find_window(env, process)
            geometry = subprocess.run(["xwininfo", "-id", window], env=env, capture_output=True,
                                      text=True, check=True).stdout
            self.assertIn(f"Width: {640 * scale}\n", geometry)
            self.assertIn(f"Height: {480 * scale}\n", geometry)

            # The window is drawn once its key wait starts; look until it shows the picture.
            shot = os.path.join(self.tmp, f"{name}_window.png")
            deadline = time.monotonic() + 30
            while True:
                subprocess.run(["import", "-window", window, shot], env=env, check=True,
                               capture_output=True)
                wrong = differing_pixels(shot, expected_png)
                if wrong == 0 or time.monotonic() > deadline:
                    break
                time.sleep(0.2)
            self.assertEqual(wrong, 0, f"the window differs from --png in {wrong} pixels")

            time.sleep(0.3)
            self.assertIsNone(process.poll(), "the window closed without a key")
            if end == "key":
                pressed = xdotool(env, "windowfocus", "--sync", window, "key", "space")
                self.assertEqual(pressed.returncode, 0, pressed.stderr)
            else:
                close_window(xvfb.display, window)
            out, err = process.communicate(timeout=15)
        finally:
            if process.poll() is None:
                process.kill()
                process.wait()
        self.assertEqual(process.returncode, 0, err)
        self.assertEqual(err, b"")
        self.assertEqual(out, reference.stdout)

    def test_window_shows_the_png_pixels_at_scale_1(self):
        xvfb = e2e.Xvfb(800, 600)
        try:
            for name, answers in CASES.items():
                with self.subTest(name):
                    self.check_window(xvfb, 1, name, answers)
        finally:
            xvfb.close()

    def test_window_shows_the_png_pixels_at_scale_2(self):
        xvfb = e2e.Xvfb(1400, 1000)
        try:
            self.check_window(xvfb, 2, "rotated_ellipse", CASES["rotated_ellipse"])
        finally:
            xvfb.close()

    def test_closing_the_window_ends_the_graph(self):
        xvfb = e2e.Xvfb(800, 600)
        try:
            for name in ("rotated_ellipse", "imaginary_lines"):
                with self.subTest(name):
                    self.check_window(xvfb, 1, name, CASES[name], end="close")
        finally:
            xvfb.close()

    @e2e.needs("strace", "xdotool", package="strace and xdotool")
    def test_without_a_session_bus_none_is_launched(self):
        # SDL asks for the session bus at its start. Where none is named or listens, libdbus
        # would fork and look for dbus-launch along PATH (which starts a bus daemon where dbus-x11
        # is installed): the window's run must execute no other program than itself.
        import file_cases
        if not file_cases.strace_usable():
            self.skipTest("strace cannot trace a program here")  # ptrace refused, as in a container
        xvfb = e2e.Xvfb(800, 600)
        log = os.path.join(self.tmp, "execve.log")
        try:
            env = xvfb.env()
            env.pop("DBUS_SESSION_BUS_ADDRESS", None)
            env["XDG_RUNTIME_DIR"] = self.tmp  # no bus socket in it
            # LeakSanitizer cannot run under ptrace: in a sanitizer build its check at exit is
            # left to the window tests that run without strace.
            env["ASAN_OPTIONS"] = ":".join(filter(None, [env.get("ASAN_OPTIONS"), "detect_leaks=0"]))
            process = subprocess.Popen(["strace", "-f", "-qq", "-e", "trace=execve", "-o", log,
                                        BINARY], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                       stderr=subprocess.PIPE, env=env)
            try:
                process.stdin.write(CASES["rotated_ellipse"].encode())
                process.stdin.close()
                process.stdin = None
                window = self.find_window(env, process)
                pressed = xdotool(env, "windowfocus", "--sync", window, "key", "space")
                self.assertEqual(pressed.returncode, 0, pressed.stderr)
                _, err = process.communicate(timeout=30)
            finally:
                if process.poll() is None:
                    process.kill()
                    process.wait()
        finally:
            xvfb.close()
        self.assertEqual(process.returncode, 0, err)
        with open(log) as f:
            executed = [line.strip() for line in f if "execve(" in line]
        self.assertEqual(len(executed), 1, executed)
        self.assertIn(BINARY, executed[0])

    def test_a_dead_display_is_the_graphics_error(self):
        # A display that names no server: SDL cannot open a window.
        env = e2e.env_without_display()
        env["DISPLAY"] = ":4095"
        result = subprocess.run([BINARY], input=CASES["rotated_ellipse"].encode(),
                                capture_output=True, env=env, timeout=30)
        self.assertEqual(result.returncode, 1)
        self.assertEqual(result.stderr.decode(), GRAPHICS_ERROR)


class NoDisplayTest(unittest.TestCase):
    def test_the_report_comes_out_whole_then_the_graphics_error(self):
        tmp = tempfile.mkdtemp(prefix="conic_nodisplay_")
        try:
            for name, answers in CASES.items():
                with self.subTest(name):
                    reference = run_png(answers, os.path.join(tmp, "graph.png"))
                    self.assertEqual(reference.returncode, 0)
                    self.assertTrue(reference.stdout.decode().endswith(KEY_PROMPT))
                    result = subprocess.run([BINARY], input=answers.encode(), capture_output=True,
                                            env=e2e.env_without_display(), timeout=30)
                    self.assertEqual(result.returncode, 1)
                    self.assertEqual(result.stderr.decode(), GRAPHICS_ERROR)
                    self.assertEqual(result.stdout, reference.stdout)
        finally:
            shutil.rmtree(tmp, ignore_errors=True)


class PngTest(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.mkdtemp(prefix="conic_png_")

    def tearDown(self):
        shutil.rmtree(self.tmp, ignore_errors=True)

    def test_png_is_a_640_by_480_image_written_after_a_complete_run(self):
        path = os.path.join(self.tmp, "graph.png")
        result = run_png(CASES["rotated_ellipse"], path)
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(result.stderr, b"")
        self.assertTrue(result.stdout.decode().endswith(KEY_PROMPT))
        identify = subprocess.run(["identify", "-format", "%w %h", path], capture_output=True,
                                  text=True, check=True)
        self.assertEqual(identify.stdout, "640 480")
        # The overlay's magenta and the axes' red are on it, over a black background.
        histogram = subprocess.run(["convert", path, "-format", "%c", "histogram:info:-"],
                                   capture_output=True, text=True, check=True).stdout
        for colour in ("#000000", "#AA0000", "#AA00AA", "#FFFFFF"):
            self.assertIn(colour, histogram.upper())

    def test_an_unwritable_path_fails_with_status_3_before_the_dialogue(self):
        for path in (os.path.join(self.tmp, "no", "such", "dir.png"), self.tmp):
            with self.subTest(path):
                result = run_png(CASES["hyperbola"], path)
                self.assertEqual(result.returncode, 3)
                self.assertEqual(result.stdout, b"")
                lines = result.stderr.decode().splitlines()
                self.assertEqual(len(lines), 1, lines)
                self.assertTrue(lines[0].startswith(f"conic: cannot write PNG file '{path}': "),
                                lines[0])
        self.assertFalse(os.path.exists(os.path.join(self.tmp, "no")))


class OptionsTest(unittest.TestCase):
    def run_conic(self, *args):
        return subprocess.run([BINARY, *args], input=b"", capture_output=True,
                              env=e2e.env_without_display(), timeout=30)

    def test_help_and_version_exit_0(self):
        help_run = self.run_conic("--help")
        self.assertEqual(help_run.returncode, 0)
        self.assertTrue(help_run.stdout.decode().startswith("Usage: conic [--png FILE]\n"))
        self.assertIn("--png FILE", help_run.stdout.decode())
        self.assertEqual(help_run.stderr, b"")
        version = self.run_conic("--version")
        self.assertEqual(version.returncode, 0)
        self.assertRegex(version.stdout.decode(), r"^conic \d+\.\d+\.\d+\n$")

    def test_a_wrong_option_prints_the_usage_on_stderr_and_exits_2(self):
        for args in (["--bogus"], ["--png"], ["--png", "a.png", "--png", "b.png"], ["x"]):
            with self.subTest(args):
                result = self.run_conic(*args)
                self.assertEqual(result.returncode, 2)
                self.assertEqual(result.stdout, b"")
                self.assertIn("Usage: conic [--png FILE]", result.stderr.decode())


if __name__ == "__main__":
    e2e.main()
