#!/usr/bin/env python3
"""The dialogue program's options end to end: --png=FILE beside --png FILE, a --png path that
cannot be written refused before the dialogue, --help in the locale's language, and a mistyped
command answered with the nearest one.

Usage: options_e2e.py BINARY
"""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest

from text_e2e import ELLIPSE_INPUT, c_environment

BINARY = None
NOBODY = 65534


def run(args, stdin=ELLIPSE_INPUT.encode(), env=None, **kwargs):
    return subprocess.run([BINARY] + args, input=stdin, capture_output=True, timeout=60,
                          env=env or c_environment(), **kwargs)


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
    BINARY = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2)
