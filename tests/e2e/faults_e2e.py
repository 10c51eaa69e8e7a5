#!/usr/bin/env python3
"""Faults on the real binary, end to end. Each ends with its documented exit status and one clear
line on standard error (or the signal it was sent), never a core dump, and a terminal gets its
mode back. The ordinary runs, the first pipe and pty faults and the basic window tests are in
text_e2e.py and window_e2e.py; these are the rest.

PipeFaults: input ending at any prompt, closed or odd standard streams, absurd answers.
PngFaults: a --png path that takes the open but not the data (a full device, a link to one),
           and a signal while a picture is written (--png, conic figure -o).
PtyFaults: signals and end of input on a terminal while a number is being typed.
WindowFaults: on Xvfb, signals, closing the window and losing the display during the graph.

Usage: faults_e2e.py BINARY [SUITE...]  (status 77 when every test that ran was skipped)
"""

import os
import shutil
import signal
import stat
import subprocess
import sys
import tempfile
import time
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import e2e  # noqa: E402
import file_cases  # noqa: E402
from text_e2e import (ELLIPSE_INPUT, ELLIPSE_REPORT, KEY_PROMPT, RANGE_MESSAGE, RULE,  # noqa: E402
                      TITLE, Terminal, c_environment, piped_transcript, prompt)

BINARY = None
NOT_SECOND_ORDER = ("Коэффициенты A, B и C не могут быть все равны нулю: это не уравнение "
                    "второго порядка.\n")
# Signals that mean the program crashed rather than ended.
CRASHES = {-signal.SIGSEGV, -signal.SIGABRT, -signal.SIGBUS, -signal.SIGFPE, -signal.SIGILL,
           -signal.SIGPIPE}


run = e2e.runner(env=c_environment)


class FaultCase(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.mkdtemp(prefix="conic_faults_")
        self.png = os.path.join(self.tmp, "graph.png")

    def tearDown(self):
        shutil.rmtree(self.tmp, ignore_errors=True)

    def assertEnded(self, result, status, line):
        """The exit status and the one line on standard error."""
        self.assertNotIn(result.returncode, CRASHES)
        self.assertEqual(result.returncode, status, result.stderr)
        self.assertEqual(result.stderr.decode(), line + "\n")


class PipeFaults(FaultCase):
    def test_input_ending_at_any_prompt_gives_100_naming_it(self):
        answers = ELLIPSE_INPUT.splitlines(keepends=True)
        for asked in range(6):
            letter = "ABCDEF"[asked]
            with self.subTest(letter):
                result = run(["--png", self.png], "".join(answers[:asked]).encode())
                self.assertEnded(result, 100, f"Runtime error 100 at ReadCoefficients ({letter}).")
                self.assertEqual(result.stdout.decode(),
                                 TITLE + "".join(prompt(p) for p in "ABCDEF"[:asked + 1]))
        self.assertFalse(os.path.exists(self.png), "a PNG was written for an unfinished run")

    def test_input_ending_after_a_question_is_asked_again_gives_100(self):
        cases = (
            # A number out of range: the same prompt again.
            ("5\n40000\n", prompt("A") + prompt("B") + RANGE_MESSAGE + prompt("B"), "B"),
            # No second-order term: all six again.
            ("0\n0\n0\n1\n2\n3\n", "".join(prompt(p) for p in "ABCDEF") + RULE + "\n"
             + NOT_SECOND_ORDER + "\n" + prompt("A"), "A"),
        )
        for stdin, dialogue, letter in cases:
            with self.subTest(stdin=stdin):
                result = run(["--png", self.png], stdin.encode())
                self.assertEnded(result, 100, f"Runtime error 100 at ReadCoefficients ({letter}).")
                self.assertEqual(result.stdout.decode(), TITLE + dialogue)

    def test_standard_streams_that_are_closed_or_cannot_be_read(self):
        # Standard output closed outright: the first write fails with EBADF.
        result = run(["--png", self.png], ELLIPSE_INPUT.encode(), stdout=subprocess.DEVNULL,
                     preexec_fn=lambda: os.close(1))
        self.assertEnded(result, 101, "Runtime error 101 at ReadCoefficients.")
        # Standard input closed, or a directory: reading fails as the end of input does.
        for name, prepare in (("closed", lambda: os.close(0)),
                              ("a directory", lambda: os.dup2(os.open("/", os.O_RDONLY), 0))):
            with self.subTest(stdin=name):
                process = subprocess.run([BINARY, "--png", self.png], stdin=subprocess.DEVNULL,
                                         capture_output=True, preexec_fn=prepare,
                                         env=c_environment(), timeout=60)
                self.assertEnded(process, 100, "Runtime error 100 at ReadCoefficients (A).")
                self.assertEqual(process.stdout.decode(), TITLE + prompt("A"))

    def test_both_output_streams_full_still_give_101(self):
        with open("/dev/full", "wb") as full:
            result = run(["--png", self.png], ELLIPSE_INPUT.encode(), stdout=full, stderr=full)
        self.assertNotIn(result.returncode, CRASHES)
        self.assertEqual(result.returncode, 101)

    def test_absurd_answers_end_with_106_or_100_in_bounded_memory(self):
        huge = 50_000_000
        cases = (
            (b"1" * huge + b"\n", 106),   # one endless number
            (b"12\x0034\n", 106),         # a NUL inside a number
            (b"\xd0\xa2\xff\xfe\n", 106),  # a Cyrillic letter and bytes that are no UTF-8
            (b" \t\r\n" * (huge // 4), 100),  # nothing but blanks, then the end
        )
        for stdin, status in cases:
            with self.subTest(stdin=stdin[:8]):
                started = time.monotonic()
                result = run(["--png", self.png], stdin)
                self.assertEnded(result, status,
                                 f"Runtime error {status} at ReadCoefficients (A).")
                self.assertLess(time.monotonic() - started, 30)

    def test_a_number_with_a_million_leading_zeros_is_still_that_number(self):
        stdin = "0" * 1_000_000 + "1\n0\n$0000000000000000000000000000000000000000000000000000000" \
            "00000000000001\n0\n0\n-1\n"
        result = run(["--png", self.png], stdin.encode())
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertIn("Эллипс\nx^2 / 1.00 + y^2 / 1.00 = 1\n", result.stdout.decode())


class PngFaults(FaultCase):
    def full_device(self):
        """A device that opens but takes no data. As root a private node of /dev/full, so that a
        program deleting its failed output could not take the system's away."""
        if os.geteuid() != 0:
            return "/dev/full"
        path = os.path.join(self.tmp, "full")
        os.mknod(path, 0o666 | stat.S_IFCHR, os.makedev(1, 7))
        return path

    def test_a_png_path_that_takes_no_data_fails_with_3_and_is_left_alone(self):
        device = self.full_device()
        link = os.path.join(self.tmp, "link.png")
        os.symlink(device, link)
        reference = run(["--png", self.png], ELLIPSE_INPUT.encode())
        self.assertEqual(reference.returncode, 0, reference.stderr)
        for path in (device, link):
            with self.subTest(path):
                result = run(["--png", path], ELLIPSE_INPUT.encode())
                self.assertEnded(result, 3, f"conic: cannot write PNG file '{path}': "
                                 "No space left on device")
                self.assertEqual(result.stdout, reference.stdout)
                self.assertTrue(stat.S_ISCHR(os.stat(device).st_mode), "the device was removed")
        self.assertTrue(os.path.islink(link), "the link was removed")

    def test_a_signal_during_the_write_keeps_the_old_file_and_leaves_no_temporary(self):
        if shutil.which("strace") is None:
            self.skipTest(e2e.missing("strace", "strace"))
        if not file_cases.strace_usable():
            self.skipTest("strace cannot trace a program here")  # ptrace refused, as in a container
        folder = os.path.join(self.tmp, "pictures")
        os.mkdir(folder)
        path = os.path.join(folder, "graph.png")
        png = ([BINARY, "--png", path], ELLIPSE_INPUT.encode())
        figure = ([BINARY, "figure", "--format", "svg", "-o", path, "--", "1", "0", "1", "0", "0",
                   "-1"], b"")
        # Just after the temporary file is made, and as its bytes are written (in one call, and
        # the signal comes as the call returns); the figure is then synced, the picture of --png
        # is not.
        points = (("fchmod", None, (png, figure)), ("write", "/.graph.png.", (png, figure)),
                  ("fsync", None, (figure,)))
        for call, on, commands in points:
            for command, stdin in commands:
                when = on and file_cases.call_number(call, on, command, input=stdin,
                                                     env=c_environment())
                for number in (signal.SIGINT, signal.SIGTERM, signal.SIGHUP, signal.SIGQUIT):
                    with self.subTest(call=call, signal=number.name, command=command[1]):
                        with open(path, "wb") as f:
                            f.write(file_cases.OLD)
                        result = file_cases.killed_at(call, number, command, when=when,
                                                      input=stdin, env=c_environment())
                        self.assertEqual(result.returncode, -number, result.stderr)
                        file_cases.assert_kept(self, path)

    def test_a_failing_report_comes_before_the_png(self):
        # Output fails first, so its status wins and no picture is written.
        with open("/dev/full", "wb") as full:
            result = run(["--png", self.png], ELLIPSE_INPUT.encode(), stdout=full)
        self.assertEnded(result, 101, "Runtime error 101 at ReadCoefficients.")
        self.assertFalse(os.path.exists(self.png))


class TerminalFaultCase(FaultCase):
    """A fault case that may run the program on a pseudo-terminal; closes it afterwards."""

    def setUp(self):
        super().setUp()
        self.terminal = None

    def tearDown(self):
        if self.terminal:
            self.terminal.close()
        super().tearDown()


class PtyFaults(TerminalFaultCase):
    def start(self):
        if self.terminal:
            self.terminal.close()
        self.terminal = Terminal([BINARY, "--png", self.png])
        return self.terminal

    def test_a_signal_while_a_number_is_typed_ends_the_run_in_the_same_mode(self):
        for how in ("ctrl-c", signal.SIGTERM):
            with self.subTest(how=how):
                t = self.start()
                t.read_until(prompt("A"))
                t.type("5\n4\n")
                t.read_until(prompt("C"))
                t.type("12")  # half an answer on the line
                time.sleep(0.1)
                if how == "ctrl-c":
                    t.type("\x03")
                    expected = signal.SIGINT
                else:
                    os.kill(t.process.pid, how)
                    expected = how
                self.assertEqual(t.process.wait(timeout=30), -expected)
                self.assertEqual(t.mode(), t.initial_mode)

    def test_end_of_input_typed_on_a_terminal(self):
        # Ctrl-D on an empty line while a number is awaited: the input has ended.
        t = self.start()
        t.read_until(prompt("A"))
        t.type("1\n")
        t.read_until(prompt("B"))
        t.type("\x04")
        self.assertEqual(t.process.wait(timeout=30), 100)
        self.assertTrue(t.read_rest().endswith(
            prompt("B") + "Runtime error 100 at ReadCoefficients (B).\r\n"))
        self.assertEqual(t.mode(), t.initial_mode)
        # Ctrl-D at the key prompt is a key like any other.
        t = self.start()
        t.read_until(prompt("A"))
        t.type(ELLIPSE_INPUT)
        t.read_until("Нажмите клавишу для построения графика.\r\n")
        t.wait_for_key_mode()
        t.type("\x04")
        self.assertEqual(t.process.wait(timeout=30), 0)
        self.assertEqual(t.mode(), t.initial_mode)
        self.assertTrue(os.path.exists(self.png))


@e2e.needs("Xvfb", "xdotool", "xwininfo", package="xvfb, xdotool and x11-utils")
class WindowFaults(TerminalFaultCase):
    @classmethod
    def setUpClass(cls):
        import window_e2e  # only here: it needs the X tools this class is skipped without
        cls.window_e2e = window_e2e
        cls.xvfb = e2e.Xvfb(800, 600)

    @classmethod
    def tearDownClass(cls):
        cls.xvfb.close()

    def find_window(self, process, terminal=None):
        deadline = time.monotonic() + 30
        while time.monotonic() < deadline:
            if process.poll() is not None:
                said = terminal.read_rest()[-600:] if terminal else process.stderr.read().decode()
                self.fail(f"the program ended with {process.returncode} before its window "
                          f"showed: {said!r}")
            found = self.window_e2e.xdotool(self.xvfb.env(), "search", "--name",
                                            "^conic$").stdout.split()
            if found:
                return found[0]
            time.sleep(0.05)
        self.fail("no window titled conic")

    def reach_the_graph_on_a_terminal(self):
        """The program on a terminal, in the graph's key wait with its window shown."""
        if self.terminal:
            self.terminal.close()
        self.terminal = t = Terminal([BINARY], env=c_environment(TERM="dumb",
                                                                 DISPLAY=self.xvfb.display))
        t.read_until(prompt("A"))
        t.type(ELLIPSE_INPUT)
        t.read_until("Нажмите клавишу для построения графика.\r\n")
        t.wait_for_key_mode()
        t.type("g")
        window = self.find_window(t.process, t)
        t.wait_for_key_mode()
        return t, window

    def test_a_signal_in_the_window_wait_gives_the_terminal_its_mode(self):
        for sent in (signal.SIGTERM, signal.SIGHUP, signal.SIGQUIT):
            with self.subTest(signal=sent.name):
                t, _ = self.reach_the_graph_on_a_terminal()
                os.kill(t.process.pid, sent)
                self.assertEqual(t.process.wait(timeout=30), -sent)
                self.assertEqual(t.mode(), t.initial_mode)

    def test_closing_the_window_from_a_terminal_run_ends_it_with_0(self):
        t, window = self.reach_the_graph_on_a_terminal()
        self.window_e2e.close_window(self.xvfb.display, window)
        self.assertEqual(t.process.wait(timeout=30), 0)
        self.assertTrue(t.read_rest().endswith(KEY_PROMPT.replace("\n", "\r\n")))
        self.assertEqual(t.mode(), t.initial_mode)

    def test_losing_the_display_during_the_graph_gives_1_and_the_terminal_back(self):
        # windowkill cuts the program's connection to the server; windowclose destroys the
        # window under it. The display library then ends the process itself.
        for action in ("windowkill", "windowclose"):
            with self.subTest(action):
                t, window = self.reach_the_graph_on_a_terminal()
                self.window_e2e.xdotool(self.xvfb.env(), action, window)
                status = t.process.wait(timeout=30)
                self.assertEqual(status, 1)
                self.assertEqual(t.mode(), t.initial_mode)

    def test_piped_input_ending_at_the_window_wait_neither_ends_nor_spins(self):
        env = self.xvfb.env()
        process = subprocess.Popen([BINARY], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                   stderr=subprocess.PIPE, env=env)
        try:
            process.stdin.write((ELLIPSE_INPUT + "k").encode())
            process.stdin.close()
            process.stdin = None
            window = self.find_window(process)
            time.sleep(0.5)  # the window drawn and waiting

            def cpu_seconds():
                with open(f"/proc/{process.pid}/stat") as f:
                    fields = f.read().rsplit(")", 1)[1].split()
                return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")

            before = cpu_seconds()
            time.sleep(2)
            self.assertIsNone(process.poll(), "the end of input ended the graph's key wait")
            self.assertLess(cpu_seconds() - before, 1.0, "the key wait spins")
            pressed = self.window_e2e.xdotool(env, "windowfocus", "--sync", window, "key", "space")
            self.assertEqual(pressed.returncode, 0, pressed.stderr)
            out, err = process.communicate(timeout=30)
        finally:
            if process.poll() is None:
                process.kill()
                process.wait()
        self.assertEqual(process.returncode, 0, err)
        self.assertEqual(err, b"")
        self.assertEqual(out.decode(), piped_transcript(ELLIPSE_REPORT))


if __name__ == "__main__":
    e2e.main()
