#!/usr/bin/env python3
"""The text side of the real binary, end to end: through pipes and through a pseudo-terminal.

Usage: text_e2e.py BINARY [unittest arguments, e.g. PipeTest or PtyTest]
"""

import fcntl
import os
import pty
import select
import signal
import subprocess
import sys
import tempfile
import termios
import time
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import e2e  # noqa: E402

BINARY = None
SHELL = os.path.join(os.path.dirname(os.path.abspath(__file__)), "job_control_shell.py")

RULE = "─" * 38
SEPARATOR = "─" * 24
TITLE = (
    "Приведение к каноническому виду\n"
    "общего уравнения линии второго порядка\n"
    f"{RULE}\n"
    "\n"
    "Задайте уравнение линии Ax^2 + 2Bxy + Cy^2 + 2Dx + 2Ey + F\n"
    "коэффициентами A, B, C, D, E, F:\n"
    "\n"
)
KEY_PROMPT = "\nНажмите клавишу для построения графика.\n"
RANGE_MESSAGE = "Коэффициент должен быть целым числом от -32767 до 32767.\n"


def prompt(letter):
    return f"Введите {letter}:"


def report(lambda1, lambda2, phi, rotated, x0, y0, name, canonical):
    return (
        "Собственные значения матрицы квадратичной формы:\n"
        f"Lambda1 = {lambda1}\n"
        f"Lambda2 = {lambda2}\n"
        f"{SEPARATOR}\n"
        "Преобразования базиса:\n"
        f"Поворот на {phi} рад\n"
        f"{SEPARATOR}\n"
        "Уравнение после поворота базиса без переноса:\n"
        f"{rotated}\n"
        f"{SEPARATOR}\n"
        "Параллельный перенос осей:\n"
        f"    * в направлении oX на {x0}\n"
        f"    * в направлении oY на {y0}\n"
        f"{SEPARATOR}\n"
        "Тип линии и канонический вид уравнения после переноса:\n"
        f"{name}\n"
        f"{canonical}\n"
    )


# 5x^2 + 8xy + 5y^2 - 9 = 0: a rotated ellipse.
ELLIPSE_INPUT = "5\n4\n5\n0\n0\n-9\n"
ELLIPSE_REPORT = report("9.00", "1.00", "0.79", "9.00 x^2 + 1.00 y^2 + -9.00 = 0", "0.00",
                        "0.00", "Эллипс", "x^2 / 1.00 + y^2 / 9.00 = 1")
# x^2 - 2x - 4y + 5 = 0: a parabola with its vertex at (1, 1).
PARABOLA_INPUT = "1\n0\n0\n-1\n-2\n5\n"
PARABOLA_REPORT = report("1.00", "0.00", "0.00", "1.00 x^2 + -2.00 x + -4.00 y + 5.00 = 0",
                         "1.00", "1.00", "Парабола", "1.00 x^2 + -4.00 y = 0")


def piped_transcript(body, prompts="ABCDEF"):
    """What a piped run writes: no clear, and no echo, so each prompt runs into the next."""
    return TITLE + "".join(prompt(p) for p in prompts) + RULE + "\n" + body + KEY_PROMPT


def c_environment(**extra):
    return e2e.environment(**{"LANG": "C.UTF-8", **extra})


class PipeTest(unittest.TestCase):
    def setUp(self):
        handle, self.png = tempfile.mkstemp(suffix=".png")
        os.close(handle)

    def tearDown(self):
        os.unlink(self.png)

    def run_piped(self, stdin, png=True, env=None, **kwargs):
        args = [BINARY] + (["--png", self.png] if png else [])
        return subprocess.run(args, input=stdin.encode(), capture_output=True, timeout=30,
                              env=env or c_environment(), **kwargs)

    def test_whole_runs_are_written_byte_for_byte(self):
        for stdin, body in ((ELLIPSE_INPUT, ELLIPSE_REPORT), (PARABOLA_INPUT, PARABOLA_REPORT)):
            with self.subTest(stdin=stdin):
                result = self.run_piped(stdin)
                self.assertEqual(result.stdout.decode(), piped_transcript(body))
                self.assertEqual(result.stderr, b"")
                self.assertEqual(result.returncode, 0)
                with open(self.png, "rb") as f:
                    self.assertEqual(f.read(8), b"\x89PNG\r\n\x1a\n")

    def test_the_locale_character_set_is_written(self):
        expected = piped_transcript(ELLIPSE_REPORT)
        # The locales need not be installed: the name alone says what the terminal shows.
        for locale, codec in (("ru_RU.KOI8-R", "koi8_r"), ("ru_RU.koi8r", "koi8_r"),
                              ("ru_RU.CP866", "cp866"), ("ru_RU.CP1251", "cp1251"),
                              ("ru_RU.ISO-8859-5", "iso8859_5"), ("C.UTF-8", "utf-8")):
            with self.subTest(locale=locale):
                env = c_environment()
                del env["LANG"]
                env["LC_ALL"] = locale
                result = self.run_piped(ELLIPSE_INPUT, env=env)
                self.assertEqual(result.returncode, 0, result.stderr)
                if codec in ("cp1251", "iso8859_5"):  # no box drawing: the rules are of "-"
                    self.assertEqual(result.stdout,
                                     expected.replace("─", "-").encode(codec))
                else:
                    self.assertEqual(result.stdout, expected.encode(codec))
        cp866 = self.run_piped(ELLIPSE_INPUT, env=c_environment(LANG="ru_RU.CP866")).stdout
        self.assertIn(b"\xc4" * 38 + b"\n", cp866)

    def test_letters_end_the_run_with_106(self):
        result = self.run_piped("12\nabc\n5\n5\n5\n5\n")
        self.assertEqual(result.returncode, 106)
        self.assertEqual(result.stderr.decode(), "Runtime error 106 at ReadCoefficients (B).\n")
        self.assertEqual(result.stdout.decode(), TITLE + prompt("A") + prompt("B"))

    def test_input_that_ends_mid_dialogue_gives_100(self):
        for stdin, letter, shown in (("", "A", "A"), ("1\n2\n", "C", "ABC"), ("1\n2\n   \n\n", "C", "ABC")):
            with self.subTest(stdin=stdin):
                result = self.run_piped(stdin)
                self.assertEqual(result.returncode, 100)
                self.assertEqual(result.stderr.decode(),
                                 f"Runtime error 100 at ReadCoefficients ({letter}).\n")
                self.assertEqual(result.stdout.decode(),
                                 TITLE + "".join(prompt(p) for p in shown))

    def test_the_end_of_input_counts_as_the_key(self):
        # No byte is left for the key prompt: the run must still finish.
        result = self.run_piped(ELLIPSE_INPUT.rstrip("\n"))
        self.assertEqual(result.returncode, 0)
        self.assertTrue(result.stdout.decode().endswith(KEY_PROMPT))

    def test_a_full_disk_gives_101(self):
        with open("/dev/full", "wb") as full:
            result = subprocess.run([BINARY, "--png", self.png], input=ELLIPSE_INPUT.encode(),
                                    stdout=full, stderr=subprocess.PIPE, timeout=30,
                                    env=c_environment())
        self.assertEqual(result.returncode, 101)
        self.assertEqual(result.stderr.decode(), "Runtime error 101 at ReadCoefficients.\n")

    def test_a_closed_pipe_gives_101_not_a_signal(self):
        for stdin in (ELLIPSE_INPUT, ""):
            with self.subTest(stdin=stdin):
                read_end, write_end = os.pipe()
                os.close(read_end)  # nobody reads: the first write fails with EPIPE
                try:
                    result = subprocess.run([BINARY, "--png", self.png], input=stdin.encode(),
                                            stdout=write_end, stderr=subprocess.PIPE,
                                            timeout=30, env=c_environment())
                finally:
                    os.close(write_end)
                self.assertEqual(result.returncode, 101)
                self.assertEqual(result.stderr.decode(),
                                 "Runtime error 101 at ReadCoefficients.\n")

    def test_a_pipe_closed_mid_run_gives_101(self):
        # The reader goes away after the first prompt; the next prompt fails.
        process = subprocess.Popen([BINARY, "--png", self.png], stdin=subprocess.PIPE,
                                   stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                                   env=c_environment())
        title = b""
        while not title.endswith(prompt("A").encode()):
            chunk = os.read(process.stdout.fileno(), 4096)
            self.assertTrue(chunk, "the program ended before the first prompt")
            title += chunk
        process.stdout.close()
        _, stderr = process.communicate(ELLIPSE_INPUT.encode(), timeout=30)
        self.assertEqual(process.returncode, 101)
        self.assertEqual(stderr.decode(), "Runtime error 101 at ReadCoefficients (B).\n")

    def test_numbers_out_of_range_are_asked_again(self):
        stdin = "40000\n-32768\n32767\n0\n$7FFF\n0\n0\n-32767\n"
        result = self.run_piped(stdin)
        self.assertEqual(result.returncode, 0, result.stderr)
        dialogue = (prompt("A") + RANGE_MESSAGE + prompt("A") + RANGE_MESSAGE + prompt("A")
                    + "".join(prompt(p) for p in "BCDEF") + RULE + "\n")
        self.assertTrue(result.stdout.decode().startswith(TITLE + dialogue),
                        result.stdout.decode())

    def test_no_display_ends_with_the_graphics_error_after_the_report(self):
        env = c_environment()
        for name in ("DISPLAY", "WAYLAND_DISPLAY"):
            env.pop(name, None)
        result = self.run_piped(ELLIPSE_INPUT, png=False, env=env)
        self.assertEqual(result.stdout.decode(), piped_transcript(ELLIPSE_REPORT))
        self.assertEqual(result.stderr.decode(),
                         "BGI Error: Graphics not initialized (use InitGraph)\n")
        self.assertEqual(result.returncode, 1)


class Terminal:
    """The program on a pseudo-terminal that is its controlling terminal."""

    def __init__(self, args, env=None):
        self.master, self.slave = pty.openpty()
        self.initial_mode = termios.tcgetattr(self.slave)

        def become_session_leader():
            os.setsid()
            fcntl.ioctl(0, termios.TIOCSCTTY, 0)

        self.process = subprocess.Popen(args, stdin=self.slave, stdout=self.slave,
                                        stderr=self.slave, preexec_fn=become_session_leader,
                                        env=env or c_environment(TERM="dumb"))
        self.output = b""

    def close(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()
        os.close(self.master)
        os.close(self.slave)

    def type(self, text):
        os.write(self.master, text.encode())

    def read_until(self, text, timeout=10):
        """Everything written so far, once `text` has appeared."""
        wanted = text.encode()
        deadline = time.monotonic() + timeout
        while wanted not in self.output:
            left = deadline - time.monotonic()
            if left <= 0 or not select.select([self.master], [], [], left)[0]:
                raise AssertionError(f"{text!r} did not appear in {self.output.decode()!r}")
            try:
                self.output += os.read(self.master, 4096)
            except OSError:  # the slave side closed
                raise AssertionError(f"{text!r} did not appear in {self.output.decode()!r}")
        return self.output.decode()

    def read_rest(self, quiet=0.2):
        while select.select([self.master], [], [], quiet)[0]:
            try:
                chunk = os.read(self.master, 4096)
            except OSError:
                break
            if not chunk:
                break
            self.output += chunk
        return self.output.decode()

    def mode(self):
        return termios.tcgetattr(self.slave)

    def wait_for_key_mode(self, timeout=10):
        deadline = time.monotonic() + timeout
        while self.mode()[3] & termios.ICANON:
            if time.monotonic() > deadline:
                raise AssertionError("the terminal never left canonical mode")
            time.sleep(0.005)
        return self.mode()


class PtyTest(unittest.TestCase):
    def setUp(self):
        handle, self.png = tempfile.mkstemp(suffix=".png")
        os.close(handle)
        self.terminal = Terminal([BINARY, "--png", self.png])

    def tearDown(self):
        self.terminal.close()
        os.unlink(self.png)

    def answer(self, letter, typed):
        self.terminal.read_until(prompt(letter))
        self.terminal.type(typed)

    def test_dialogue_with_the_terminals_echo(self):
        t = self.terminal
        self.answer("A", "5\n")
        self.answer("B", "\n")  # an empty line: the same prompt goes on waiting
        time.sleep(0.1)
        t.type("  +4\n")
        self.answer("C", "5 7\n")  # the 7 is lost with the rest of the line
        self.answer("D", "0\n")
        self.answer("E", "$0\n")
        self.answer("F", "-9\n")
        t.read_until("Нажмите клавишу для построения графика.\r\n")
        t.wait_for_key_mode()
        t.type("x")
        self.assertEqual(t.process.wait(timeout=30), 0)
        typed = ("\x1b[2J\x1b[H" + TITLE + prompt("A") + "5\n" + prompt("B") + "\n  +4\n"
                 + prompt("C") + "5 7\n" + prompt("D") + "0\n" + prompt("E") + "$0\n"
                 + prompt("F") + "-9\n" + RULE + "\n" + ELLIPSE_REPORT + KEY_PROMPT)
        # Every line end reaches the terminal as "\n", which the terminal shows as "\r\n"; the
        # key "x" is not echoed.
        self.assertEqual(t.read_rest(), typed.replace("\n", "\r\n"))

    def test_the_key_is_read_without_echo_and_the_mode_restored(self):
        t = self.terminal
        t.read_until(prompt("A"))
        t.type(ELLIPSE_INPUT)
        t.read_until("Нажмите клавишу для построения графика.\r\n")
        during = t.wait_for_key_mode()
        self.assertFalse(during[3] & termios.ECHO)
        self.assertTrue(during[3] & termios.ISIG)
        self.assertEqual(during[6][termios.VMIN], 1)
        before_key = len(t.output)
        t.type("q")
        self.assertEqual(t.process.wait(timeout=30), 0)
        self.assertEqual(t.read_rest()[before_key:], "")
        self.assertEqual(t.mode(), t.initial_mode)

    def test_letters_on_a_terminal_end_the_run_once_the_line_is_entered(self):
        t = self.terminal
        self.answer("A", "1x")
        time.sleep(0.2)
        self.assertIsNone(t.process.poll())  # the line is still being typed
        t.type("\n")
        self.assertEqual(t.process.wait(timeout=30), 106)
        self.assertTrue(t.read_rest().endswith(
            prompt("A") + "1x\r\nRuntime error 106 at ReadCoefficients (A).\r\n"))
        self.assertEqual(t.mode(), t.initial_mode)

    def test_a_signal_during_the_key_wait_restores_the_mode(self):
        for how in ("ctrl-c", signal.SIGTERM, signal.SIGHUP):
            with self.subTest(how=how):
                if how != "ctrl-c":
                    self.terminal.close()
                    self.terminal = Terminal([BINARY, "--png", self.png])
                t = self.terminal
                t.read_until(prompt("A"))
                t.type(ELLIPSE_INPUT)
                t.read_until("Нажмите клавишу для построения графика.\r\n")
                t.wait_for_key_mode()
                if how == "ctrl-c":
                    t.type("\x03")  # the terminal turns it into SIGINT for the program
                    expected = signal.SIGINT
                else:
                    os.kill(t.process.pid, how)
                    expected = how
                self.assertEqual(t.process.wait(timeout=30), -expected)
                self.assertEqual(t.mode(), t.initial_mode)

    def test_ctrl_z_during_the_key_wait_gives_the_shell_its_mode(self):
        self.terminal.close()
        self.terminal = Terminal([sys.executable, SHELL, BINARY, "--png", self.png])
        t = self.terminal
        t.read_until(prompt("A"))
        t.type(ELLIPSE_INPUT)
        t.read_until("Нажмите клавишу для построения графика.\r\n")
        t.wait_for_key_mode()
        t.type("\x1a")  # Ctrl-Z: the program stops, the shell must find its own mode
        t.read_until("stopped same-mode")
        t.wait_for_key_mode()  # continued, and waiting for the key again without echo
        t.type("k")
        t.read_until("exit 0")
        # Nothing between the stop and the end: the key was not echoed.
        self.assertTrue(t.read_rest().endswith("stopped same-mode\r\nexit 0\r\n"))
        self.assertEqual(t.mode(), t.initial_mode)


@e2e.needs("Xvfb", "xwininfo", package="xvfb and x11-utils")
class WindowTest(unittest.TestCase):
    """The graph's key wait in a real window also takes a key from the terminal."""

    @classmethod
    def setUpClass(cls):
        cls.server = e2e.Xvfb(800, 600)
        cls.display = cls.server.display

    @classmethod
    def tearDownClass(cls):
        cls.server.close()

    def setUp(self):
        self.terminal = Terminal([BINARY], env=c_environment(TERM="dumb", DISPLAY=self.display))

    def tearDown(self):
        self.terminal.close()

    def reach_the_graph(self):
        t = self.terminal
        t.read_until(prompt("A"))
        t.type(ELLIPSE_INPUT)
        t.read_until("Нажмите клавишу для построения графика.\r\n")
        t.wait_for_key_mode()
        t.type("g")
        # The window opens after the first key wait has given the mode back, so key mode from
        # then on is the graph's key wait.
        deadline = time.monotonic() + 10
        while b'"conic"' not in subprocess.run(
                ["xwininfo", "-root", "-tree"], capture_output=True,
                env=c_environment(DISPLAY=self.display)).stdout:
            self.assertLess(time.monotonic(), deadline, "the window never opened")
            time.sleep(0.02)
        t.wait_for_key_mode()

    def test_a_terminal_key_closes_the_window(self):
        t = self.terminal
        self.reach_the_graph()
        t.type("k")
        self.assertEqual(t.process.wait(timeout=30), 0)
        self.assertTrue(t.read_rest().endswith(KEY_PROMPT.replace("\n", "\r\n")))
        self.assertEqual(t.mode(), t.initial_mode)

    def test_ctrl_c_in_the_window_wait_restores_the_mode(self):
        t = self.terminal
        self.reach_the_graph()
        t.type("\x03")
        self.assertEqual(t.process.wait(timeout=30), -signal.SIGINT)
        self.assertEqual(t.mode(), t.initial_mode)


if __name__ == "__main__":
    e2e.main()
