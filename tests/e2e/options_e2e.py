#!/usr/bin/env python3
"""The dialogue program's options end to end: --png=FILE beside --png FILE, a --png path that
cannot be written refused before the dialogue, a link written through, the user's words quoted
in the messages, --help in the locale's language, and a mistyped command answered with the
nearest one.

Usage: options_e2e.py BINARY [SUITE...]
"""

import os
import re
import shutil
import stat
import subprocess
import sys
import tempfile
import threading
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import e2e  # noqa: E402
import file_cases  # noqa: E402
from text_e2e import ELLIPSE_INPUT, c_environment  # noqa: E402

BINARY = None
NOBODY = 65534


run = e2e.runner(stdin=ELLIPSE_INPUT.encode(), env=c_environment)


class PngOption(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.mkdtemp(prefix="conic_options_")
        os.chmod(self.tmp, 0o755)

    def tearDown(self):
        shutil.rmtree(self.tmp, ignore_errors=True)

    def test_png_with_an_equals_sign_is_the_same_option(self):
        spaced, joined = os.path.join(self.tmp, "a.png"), os.path.join(self.tmp, "b.png")
        first = run(["--png", spaced])
        second = run([f"--png={joined}"])
        self.assertEqual(first.returncode, 0, first.stderr)
        self.assertEqual(second.returncode, 0, second.stderr)
        self.assertEqual(second.stdout, first.stdout)
        with open(spaced, "rb") as a, open(joined, "rb") as b:
            self.assertEqual(b.read(), a.read())
        for args in (["--png="], ["--png=x.png", "--png", "y.png"]):
            with self.subTest(args=args):
                self.assertEqual(run(args).returncode, 2)

    def test_an_unusable_path_is_refused_before_the_dialogue_with_3(self):
        folder = os.path.join(self.tmp, "folder")
        os.mkdir(folder)
        locked = os.path.join(self.tmp, "locked")
        os.mkdir(locked, 0o555)
        plain = os.path.join(self.tmp, "plain")
        open(plain, "w").close()
        cases = [
            (os.path.join(self.tmp, "missing", "g.png"), "No such file or directory", None),
            (folder, "Is a directory", None),
            (os.path.join(plain, "g.png"), "Not a directory", None),
            (os.path.join(locked, "g.png"), "Permission denied", NOBODY),
        ]
        for path, reason, user in cases:
            with self.subTest(path=path):
                # Root may write anywhere: the permission case runs as nobody.
                user = user if os.geteuid() == 0 else None
                for args in (["--png", path], [f"--png={path}"]):
                    result = run(args, user=user)
                    self.assertEqual(result.returncode, 3, result.stderr)
                    self.assertEqual(result.stdout, b"", "the dialogue started")
                    self.assertEqual(result.stderr.decode(),
                                     f"conic: cannot write PNG file '{path}': {reason}\n")
        self.assertEqual(os.listdir(locked), [])
        self.assertEqual(os.listdir(folder), [])
        self.assertFalse(os.path.exists(os.path.join(self.tmp, "missing")))

    def test_an_existing_file_that_may_not_be_written_is_refused_and_kept(self):
        kept = os.path.join(self.tmp, "kept.png")
        with open(kept, "wb") as f:
            f.write(b"old")
        os.chmod(kept, 0o444)
        result = run(["--png", kept], user=NOBODY if os.geteuid() == 0 else None)
        self.assertEqual(result.returncode, 3)
        self.assertEqual(result.stdout, b"")
        with open(kept, "rb") as f:
            self.assertEqual(f.read(), b"old")

    def test_files_the_user_may_not_replace_are_refused_before_the_dialogue(self):
        for path, reason in file_cases.unwritable_files(self.tmp):
            with self.subTest(path=path):
                result = run(["--png", path], **file_cases.ordinary_user())
                self.assertEqual(result.returncode, 3, result.stderr)
                self.assertEqual(result.stdout, b"", "the dialogue started")
                self.assertEqual(result.stderr.decode(),
                                 f"conic: cannot write PNG file '{path}': {reason}\n")
                file_cases.assert_kept(self, path)

    def test_a_link_is_written_through_and_a_replaced_file_keeps_its_permissions(self):
        link, made = file_cases.dangling_chain(self.tmp, "link.png")
        for mode in (None, 0o640):  # to a file not there yet, then over it
            with self.subTest(mode=mode):
                if mode is not None:
                    with open(made, "wb") as f:
                        f.write(file_cases.OLD)
                    os.chmod(made, mode)
                result = run(["--png", link])
                self.assertEqual(result.returncode, 0, result.stderr)
                self.assertTrue(os.path.islink(link), "the link was replaced")
                with open(made, "rb") as f:
                    self.assertEqual(f.read(8), b"\x89PNG\r\n\x1a\n")
                if mode is not None:
                    self.assertEqual(os.stat(made).st_mode & 0o7777, mode)
                self.assertEqual(sorted(os.listdir(self.tmp)), ["link.png", "made.png", "sub"])

    def test_a_named_pipe_is_written_in_place(self):
        fifo = os.path.join(self.tmp, "pipe.png")
        os.mkfifo(fifo)
        received = []
        reader = threading.Thread(target=lambda: received.append(open(fifo, "rb").read()))
        reader.start()
        result = run(["--png", fifo])
        reader.join(timeout=60)
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(received[0][:8], b"\x89PNG\r\n\x1a\n")
        self.assertTrue(stat.S_ISFIFO(os.lstat(fifo).st_mode), "the pipe was replaced")
        self.assertEqual(os.listdir(self.tmp), ["pipe.png"])


def quoted(stderr, before):
    """The text between the quotes that follow `before` in a message."""
    match = re.search(re.escape(before) + "'(.*)'", stderr.decode())
    return match and match.group(1)


class ArgumentQuoting(unittest.TestCase):
    """The user's own words in the program's messages reach the terminal as the subcommands
    quote them: no control character, no byte that is not UTF-8."""

    WORDS = (
        "\x1b]0;title\x07",  # sets the terminal's title
        "\x1b[2J",  # clears the screen
        "\u009b31m",  # the one-character CSI (C1)
        "\u202eevil",  # right-to-left override
        "\u2066x\u2069",  # left-to-right isolate
        "\u200f",  # right-to-left mark
    )

    def assertNoControls(self, text):
        controls = [c for c in text.decode()
                    if (ord(c) < 0x20 and c != "\n") or 0x7f <= ord(c) < 0xa0]
        self.assertEqual(controls, [], text)

    def test_an_unknown_option_is_quoted_as_the_subcommands_quote_it(self):
        for word in [("--" + w).encode() for w in self.WORDS] + [b"--\xff\xfe"]:
            with self.subTest(word=word):
                result = run([word])
                self.assertEqual(result.returncode, 2)
                self.assertNoControls(result.stderr)
                solve = subprocess.run([BINARY, "solve", "--lang", "en", word],
                                       capture_output=True, timeout=60)
                self.assertEqual(solve.returncode, 2)
                self.assertEqual(quoted(result.stderr, "conic: unknown or incomplete option "),
                                 quoted(solve.stderr, "conic solve: unknown option "))
        result = run(["--\x1b[2J"])
        self.assertTrue(result.stderr.decode().startswith(
            "conic: unknown or incomplete option '--\ufffd[2J'\nUsage: conic"), result.stderr)

    def test_a_png_path_is_quoted_as_conic_figure_quotes_it(self):
        for word in self.WORDS:
            with self.subTest(word=word):
                path = os.path.join(tempfile.gettempdir(), "conic missing" + word, "g.png")
                result = run(["--png", path])
                self.assertEqual(result.returncode, 3)
                self.assertNoControls(result.stderr)
                figure = subprocess.run([BINARY, "figure", "--lang", "en", "--format", "svg",
                                         "-o", path, "--", "1", "0", "1", "0", "0", "-1"],
                                        capture_output=True, timeout=60)
                self.assertEqual(figure.returncode, 3)
                self.assertEqual(quoted(result.stderr, "conic: cannot write PNG file "),
                                 quoted(figure.stderr, "conic figure: cannot write "))
        result = run(["--png", "/conic missing\x1b[2J/g.png"])
        self.assertEqual(result.stderr.decode(), "conic: cannot write PNG file "
                         "'/conic missing\ufffd[2J/g.png': No such file or directory\n")


class HelpOption(unittest.TestCase):
    def help_in(self, **locale):
        env = c_environment()
        del env["LANG"]
        env.update(locale)
        result = run(["--help"], stdin=b"", env=env)
        self.assertEqual(result.returncode, 0)
        self.assertEqual(result.stderr, b"")
        return result.stdout

    def test_help_follows_the_language_of_the_locale(self):
        cases = (
            ({"LANG": "ru_RU.UTF-8"}, "ru"),
            ({"LANG": "C.UTF-8"}, "en"),
            ({}, "en"),
            ({"LANG": "en_GB.UTF-8", "LC_MESSAGES": "ru_RU.UTF-8"}, "ru"),
            ({"LANG": "ru_RU.UTF-8", "LC_ALL": "C"}, "en"),
        )
        for locale, language in cases:
            with self.subTest(locale=locale):
                text = self.help_in(**locale).decode()
                first = "Использование: conic [--png ФАЙЛ]\n" if language == "ru" else \
                    "Usage: conic [--png FILE]\n"
                self.assertTrue(text.startswith(first), text)
                for option in ("--png", "--help", "--version"):
                    self.assertIn(option, text)
        # The same words in the terminal's own set.
        self.assertEqual(self.help_in(LC_ALL="ru_RU.KOI8-R"),
                         self.help_in(LANG="ru_RU.UTF-8").decode().encode("koi8_r"))

    def test_a_bad_option_is_named_in_the_locales_language(self):
        env = c_environment(LANG="ru_RU.UTF-8")
        result = run(["--bogus"], env=env)
        self.assertEqual(result.returncode, 2)
        self.assertEqual(result.stdout, b"")
        self.assertTrue(result.stderr.decode().startswith(
            "conic: неизвестный или неполный параметр '--bogus'\nИспользование: conic"))


class SubcommandCommandLines(unittest.TestCase):
    """solve, figure and generate read their options by one table: the same spellings, the same
    mistakes answered in the same words, in the same language."""
    COMMANDS = ("solve", "figure", "generate")
    # What each command needs besides its options to write its output.
    REST = {"solve": ["--", "1", "0", "1", "0", "0", "-1"],
            "figure": ["--", "1", "0", "1", "0", "0", "-1"],
            "generate": ["--seed", "7", "--count", "2"]}
    FORMAT = {"solve": "json", "figure": "svg", "generate": "json"}

    def test_a_value_is_the_next_word_or_follows_an_equals_sign(self):
        for command in self.COMMANDS:
            for option, value in (("--lang", "en"), ("--format", self.FORMAT[command])):
                with self.subTest(command=command, option=option):
                    spaced = run([command, option, value] + self.REST[command], stdin=b"")
                    joined = run([command, f"{option}={value}"] + self.REST[command], stdin=b"")
                    self.assertEqual(spaced.returncode, 0, spaced.stderr)
                    self.assertNotEqual(spaced.stdout, b"")
                    self.assertEqual((joined.returncode, joined.stdout, joined.stderr),
                                     (0, spaced.stdout, b""))

    def test_the_same_mistakes_get_the_same_words_in_the_same_language(self):
        locales = {"C": c_environment(), "ru": c_environment(LANG="ru_RU.UTF-8")}
        for command in self.COMMANDS:
            cases = (
                # args, environment, the first line of the message
                (["--bogus"], "C", f"conic {command}: unknown option '--bogus'"),
                (["--bogus"], "ru", f"conic {command}: неизвестный параметр '--bogus'"),
                # --lang decides wherever it stands, even after the mistake.
                (["--bogus", "--lang", "en"], "ru", f"conic {command}: unknown option '--bogus'"),
                (["--bogus", "--lang=ru"], "C", f"conic {command}: неизвестный параметр '--bogus'"),
                (["--lang=en", "--lang", "en"], "C", f"conic {command}: option '--lang' is given twice"),
                (["--format=x", "--format", "x"], "C",
                 f"conic {command}: unknown format 'x' (one of: "),
                (["--lang"], "C", f"conic {command}: option '--lang' needs a value"),
                (["--lagn=en"], "C",
                 f"conic {command}: unknown option '--lagn=en': did you mean '--lang'?"),
            )
            for args, locale, first in cases:
                with self.subTest(command=command, args=args, locale=locale):
                    r = run([command] + args, stdin=b"", env=locales[locale])
                    lines = r.stderr.decode().split("\n")
                    self.assertEqual((r.returncode, r.stdout), (2, b""))
                    self.assertTrue(lines[0].startswith(first), r.stderr.decode())
                    self.assertEqual(len(lines), 3, r.stderr.decode())
                    self.assertIn(f"conic {command} --help", lines[1])


class UnknownCommand(unittest.TestCase):
    def test_a_mistyped_command_is_answered_with_the_nearest(self):
        cases = [
            ("solv", "conic: unknown command 'solv': did you mean 'solve'?"),
            ("slove", "conic: unknown command 'slove': did you mean 'solve'?"),
            ("Solve", "conic: unknown command 'Solve': did you mean 'solve'?"),
            ("figur", "conic: unknown command 'figur': did you mean 'figure'?"),
            ("genrate", "conic: unknown command 'genrate': did you mean 'generate'?"),
            ("generates", "conic: unknown command 'generates': did you mean 'generate'?"),
            # Too far from every command, or too short to tell.
            ("plot", "conic: unknown command 'plot'"),
            ("gen", "conic: unknown command 'gen'"),
            ("s", "conic: unknown command 's'"),
            ("x^2+y^2=1", "conic: unknown command 'x^2+y^2=1'"),
        ]
        usage = run(["--help"], stdin=b"").stdout.decode()
        for word, message in cases:
            with self.subTest(word=word):
                result = run([word, "--help"])
                self.assertEqual((result.returncode, result.stdout), (2, b""), "the dialogue ran")
                # The usage follows, with the list of commands.
                self.assertEqual(result.stderr.decode(), message + "\n" + usage)
        result = run(["figur"], env=c_environment(LANG="ru_RU.UTF-8"))
        self.assertTrue(result.stderr.decode().startswith(
            "conic: неизвестная команда 'figur'; может быть, 'figure'?\nИспользование: conic"))
        # The words of the commands themselves still reach them.
        self.assertEqual(run(["solve", "x^2 + y^2 = 1"], stdin=b"").returncode, 0)


if __name__ == "__main__":
    e2e.main()
