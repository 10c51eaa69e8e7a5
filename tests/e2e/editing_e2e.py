#!/usr/bin/env python3
"""The answers on a terminal are read with a line editor: cursor keys edit the line, Up and Down
recall earlier answers, a pasted column of answers fills the prompts one by one, and after
Ctrl-Z and `fg` the prompt is drawn again with what was typed. Each run's report is compared
with a piped run of the answers the edits should give, so a value is checked by what the
program computed from it, not by what the screen showed.

Usage: editing_e2e.py BINARY [SUITE...]
"""

import os
import select
import sys
import tempfile
import time
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import e2e  # noqa: E402
from text_e2e import KEY_PROMPT, RULE, SHELL, Terminal, c_environment, prompt

BINARY = None
LEFT, RIGHT, UP, DOWN = "\x1b[D", "\x1b[C", "\x1b[A", "\x1b[B"
HOME, END, DELETE, BACKSPACE = "\x1b[H", "\x1b[F", "\x1b[3~", "\x7f"
CTRL_D, CTRL_Z = "\x04", "\x1a"
KEY_LINE = "Нажмите клавишу для построения графика."


def piped_report(answers):
    """The report a piped run gives for `answers` (a list of numbers): the text after the rule
    under the last answer."""
    import subprocess
    stdin = "".join(f"{a}\n" for a in answers).encode()
    with tempfile.TemporaryDirectory() as tmp:
        result = subprocess.run([BINARY, "--png", os.path.join(tmp, "g.png")], input=stdin,
                                capture_output=True, env=c_environment(), timeout=30)
    assert result.returncode == 0, result.stderr
    return result.stdout.decode().split(RULE + "\n")[-1]


class EditingCase(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.mkdtemp(prefix="conic_editing_")
        self.terminal = None

    def tearDown(self):
        if self.terminal:
            self.terminal.close()
        for name in os.listdir(self.tmp):
            os.unlink(os.path.join(self.tmp, name))
        os.rmdir(self.tmp)

    def start(self, shell=False, env=None):
        if self.terminal:
            self.terminal.close()
        args = [BINARY, "--png", os.path.join(self.tmp, "g.png")]
        if shell:
            args = [sys.executable, SHELL] + args
        self.terminal = Terminal(args, env=env)
        return self.terminal

    def answer_by_keys(self, t, answers):
        """Types each answer (a list of key strings) once its prompt is shown."""
        for letter, keys in zip("ABCDEF", answers):
            t.read_until(prompt(letter))
            for key in keys:
                t.type(key)
                time.sleep(0.02)  # one key at a time, as typed

    def finish(self, t):
        t.read_until(KEY_LINE)
        t.wait_for_key_mode()
        t.type("k")
        self.assertEqual(t.process.wait(timeout=30), 0)
        t.read_rest()
        self.assertEqual(t.mode(), t.initial_mode)
        return t.output.decode()

    def read_bytes_until(self, t, wanted, timeout=10):
        """As Terminal.read_until, for output that is not UTF-8."""
        deadline = time.monotonic() + timeout
        while wanted not in t.output:
            left = deadline - time.monotonic()
            self.assertGreater(left, 0, f"{wanted!r} did not appear in {t.output!r}")
            if select.select([t.master], [], [], left)[0]:
                t.output += os.read(t.master, 4096)

    def assertReportOf(self, screen, answers):
        body = screen.replace("\r\n", "\n").split(RULE + "\n")[-1]
        self.assertEqual(body, piped_report(answers))


class LineEditing(EditingCase):
    def test_the_editing_keys_change_the_answer(self):
        cases = (
            (["15", LEFT, "\n"], 15),  # moving the cursor changes nothing by itself
            (["15", LEFT, "0\n"], 105),
            (["15", "\x1bOD", "0\n"], 105),  # the application-mode arrow
            (["15", HOME, "-\n"], -15),
            (["15", "\x1b[1~", "-\n"], -15),
            (["15", LEFT, BACKSPACE, "\n"], 5),
            (["15", HOME, DELETE, "\n"], 5),
            (["15", HOME, RIGHT, "7\n"], 175),
            (["15", HOME, END, "0\n"], 150),
            (["123", LEFT, LEFT, CTRL_D, "\n"], 13),  # Ctrl-D deletes under the cursor
            (["12", CTRL_D, CTRL_D, "\n"], 12),  # and does nothing at the end of a line
        )
        for keys, value in cases:
            with self.subTest(keys=keys):
                t = self.start()
                self.answer_by_keys(t, [["1\n"], keys, ["0\n"], ["0\n"], ["0\n"], ["-1\n"]])
                screen = self.finish(t)
                self.assertReportOf(screen, [1, value, 0, 0, 0, -1])
                # Each answer keeps to its own line.
                self.assertIn(RULE + "\r\n", screen)
                self.assertNotIn(prompt("B") + prompt("C"), screen)

    def test_up_and_down_recall_the_answers_given_before(self):
        t = self.start()
        self.answer_by_keys(t, [["7\n"], ["2\n"], [UP, UP, "\n"], [UP, UP, UP, DOWN, "\n"],
                                ["0\n"], ["-1\n"]])
        self.assertReportOf(self.finish(t), [7, 2, 7, 2, 0, -1])

    def test_a_paste_of_all_answers_shows_the_same_screen_as_typing_them(self):
        answers = ["5", "4", "5", "0", "0", "-9"]
        t = self.start()
        self.answer_by_keys(t, [[a + "\n"] for a in answers])
        typed = self.finish(t)
        t = self.start()
        t.read_until(prompt("A"))
        t.type("".join(a + "\n" for a in answers))
        pasted = self.finish(t)
        self.assertEqual(pasted, typed)
        self.assertIn(prompt("A") + "5\r\n" + prompt("B") + "4\r\n", pasted)

    def test_ctrl_z_and_fg_draw_the_prompt_again_with_the_half_typed_answer(self):
        t = self.start(shell=True)
        self.answer_by_keys(t, [["5\n"], ["4\n"], ["1", "2"]])
        time.sleep(0.1)
        t.type(CTRL_Z)
        t.read_until("stopped same-mode\r\n")
        # The shell continues the program at once; the line comes back as it was.
        t.read_until("stopped same-mode\r\n" + prompt("C") + "12")
        t.type("\n0\n0\n-9\n")
        t.read_until(KEY_LINE)
        t.wait_for_key_mode()
        t.type("k")
        t.read_until("exit 0")
        self.assertReportOf(t.output.decode().split("exit 0")[0], [5, 4, 12, 0, 0, -9])
        self.assertEqual(t.mode(), t.initial_mode)

    def mapped_libraries(self, t):
        with open(f"/proc/{t.process.pid}/maps") as f:
            return {os.path.basename(line.split()[-1]) for line in f if "/" in line}

    def maps_libedit(self, t):
        return any(name.startswith("libedit.so") for name in self.mapped_libraries(t))

    def test_the_editor_is_loaded_for_a_terminal_and_without_it_lines_come_as_typed(self):
        # Loaded once the first prompt waits, and only then (a piped run never maps it:
        # desktop_e2e.py's LoadingTest).
        t = self.start()
        t.read_until(prompt("A"))
        self.assertTrue(self.maps_libedit(t))
        self.answer_by_keys(t, [["1\n"], ["15", LEFT, "0\n"], ["0\n"], ["0\n"], ["0\n"],
                                ["-1\n"]])
        self.assertReportOf(self.finish(t), [1, 105, 0, 0, 0, -1])
        # A libedit that cannot be loaded: the terminal's own line discipline reads the answers
        # (its erase key still works), and a cursor key is only the bytes it sends.
        with tempfile.TemporaryDirectory() as broken:
            with open(os.path.join(broken, "libedit.so.2"), "wb") as f:
                f.write(b"not a shared library\n")
            env = c_environment(TERM="dumb", LD_LIBRARY_PATH=broken)
            t = self.start(env=env)
            t.read_until(prompt("A"))
            self.assertFalse(self.maps_libedit(t))
            self.answer_by_keys(t, [["1\n"], ["15", BACKSPACE, "\n"], ["1\n"], ["0\n"], ["0\n"],
                                    ["-1\n"]])
            self.assertReportOf(self.finish(t), [1, 1, 1, 0, 0, -1])
            t = self.start(env=env)
            self.answer_by_keys(t, [["15", LEFT, "0\n"]])
            self.assertEqual(t.process.wait(timeout=30), 106)
            t.read_rest()
            self.assertIn("Runtime error 106 at ReadCoefficients (A).", t.output.decode())
            self.assertEqual(t.mode(), t.initial_mode)

    def test_a_cyrillic_single_byte_terminal_sees_its_own_set_both_ways(self):
        for locale, codec in (("ru_RU.KOI8-R", "koi8_r"), ("ru_RU.CP866", "cp866")):
            with self.subTest(locale=locale):
                env = c_environment(TERM="dumb")
                del env["LANG"]
                env["LC_ALL"] = locale
                t = self.start(env=env)
                wanted = prompt("A").encode(codec)
                self.read_bytes_until(t, wanted)
                # A letter typed in the terminal's set is echoed in it and is not a number.
                t.type("1")
                os.write(t.master, "Ж\n".encode(codec))
                self.assertEqual(t.process.wait(timeout=30), 106)
                self.read_bytes_until(t, b"(A).\r\n")
                self.assertTrue(t.output.endswith(
                    wanted + "1Ж\r\n".encode(codec)
                    + b"Runtime error 106 at ReadCoefficients (A).\r\n"), t.output)
                self.assertEqual(t.mode(), t.initial_mode)


if __name__ == "__main__":
    e2e.main()
