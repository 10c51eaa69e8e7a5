#!/usr/bin/env python3
"""`conic solve` end to end through pipes: options and exit statuses, the batch with comments and
rejected lines, the messages in both languages, the JSON read back and checked against facts of
geometry that the program does not compute that way, and the LaTeX compiled with pdflatex.

Usage: solve_e2e.py BINARY [unittest arguments, e.g. SolveCliTest, SolveJsonTest, SolveLatexTest]
"""

import json
import math
import os
import random
import re
import shutil
import subprocess
import sys
import tempfile
import unittest
from fractions import Fraction

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import e2e  # noqa: E402
from e2e import environment  # noqa: E402

BINARY = None

ELLIPSE = "5x^2 + 4xy + 8y^2 - 32x - 56y + 80 = 0"

# One equation of every kind (and the circle), as problem books write them.
EQUATIONS = {
    "ellipse": ELLIPSE,
    "circle": "x^2 + y^2 - 2x - 3 = 0",
    "imaginary_ellipse": "x^2 + 2y^2 + 2x + 3 = 0",
    "point": "(x - 1)^2 + 2(y + 1)^2 = 0",
    "hyperbola": "xy = 2",
    "hyperbola_shifted": "9x^2 - 16y^2 - 18x - 64y - 199 = 0",
    "intersecting_lines": "x^2 - y^2 + 2x + 1 = 0",
    "parabola": "x^2 - 2xy + y^2 - 10x - 6y + 25 = 0",
    "parabola_plain": "y^2 = 6x",
    "parallel_lines": "x^2 + 2xy + y^2 - 1 = 0",
    "coincident_lines": "4x^2 - 4xy + y^2 = 0",
    "imaginary_parallel_lines": "x^2 + 1 = 0",
}


run = e2e.runner("solve", env=environment)


def libc_strerror(error, locale_name):
    """What the C library itself says for errno `error` under `locale_name`, or None when that
    locale cannot be loaded (LOCPATH as this process's environment has it)."""
    import ctypes
    libc = ctypes.CDLL(None, use_errno=True)
    libc.newlocale.restype = ctypes.c_void_p
    libc.newlocale.argtypes = [ctypes.c_int, ctypes.c_char_p, ctypes.c_void_p]
    libc.strerror_l.restype = ctypes.c_char_p
    libc.strerror_l.argtypes = [ctypes.c_int, ctypes.c_void_p]
    libc.freelocale.argtypes = [ctypes.c_void_p]
    lc_all_mask = 8127  # glibc's LC_ALL_MASK
    handle = libc.newlocale(lc_all_mask, locale_name.encode(), None)
    if not handle:
        return None
    text = libc.strerror_l(error, handle).decode()
    libc.freelocale(handle)
    return text


def russian_locale(folder):
    """A compiled ru_RU.UTF-8 locale in `folder`, for LOCPATH; None when localedef or the
    locale's source is missing."""
    if shutil.which("localedef") is None or not os.path.exists("/usr/share/i18n/locales/ru_RU"):
        return None
    made = subprocess.run(["localedef", "-i", "ru_RU", "-f", "UTF-8",
                           os.path.join(folder, "ru_RU.UTF-8")], capture_output=True, timeout=120)
    return folder if made.returncode in (0, 1) and os.path.isdir(
        os.path.join(folder, "ru_RU.UTF-8")) else None


class SolveCliTest(unittest.TestCase):
    def test_single_input_from_several_words(self):
        result = run(ELLIPSE.split())
        self.assertEqual(result.returncode, 0, result.stderr.decode())
        self.assertEqual(result.stderr, b"")
        self.assertIn("X²/9 + Y²/4 = 1", result.stdout.decode())

    def test_six_numbers_with_a_leading_minus(self):
        result = run(["-1", "0", "-1", "0", "0", "4"])
        self.assertEqual(result.returncode, 0, result.stderr.decode())
        self.assertIn("X² + Y² = 4", result.stdout.decode())

    def test_rejected_single_input(self):
        for lang, message in [("ru", "conic solve: не число: 'x y z'\n"),
                              ("en", "conic solve: not a number: 'x y z'\n")]:
            result = run(["--lang", lang, "x", "y", "z"])
            self.assertEqual(result.returncode, 1)
            self.assertEqual(result.stdout, b"")
            self.assertEqual(result.stderr.decode(), message)

    def test_batch_goes_on_after_bad_lines(self):
        lines = (
            "# a comment line\n"
            f"{ELLIPSE}  # the textbook task\n"
            "\n"
            "0 0 0 1 2 3\n"
            "x y z\n"
            "   # only a comment\n"
            "x^3 = y\n"
            "1 0 1 0 0 -1\n"
        )
        for lang, errors in [
            ("ru", ["строка 4: коэффициенты при x², xy и y² не могут быть все равны нулю",
                    "строка 5: не число: 'x y z'",
                    "строка 7: степень уравнения выше второй: член степени 3"]),
            ("en", ["line 4: the coefficients of x², xy and y² cannot all be zero",
                    "line 5: not a number: 'x y z'",
                    "line 7: the equation is of degree higher than two: a term of degree 3"]),
        ]:
            result = run(["--lang", lang], lines.encode())
            self.assertEqual(result.returncode, 1)
            self.assertEqual(result.stderr.decode().splitlines(), errors)
            out = result.stdout.decode()
            self.assertIn("X²/9 + Y²/4 = 1", out)
            self.assertIn("X² + Y² = 1", out)
            self.assertLess(out.index("X²/9"), out.index("X² + Y² = 1"))

    def test_all_good_batch_exits_zero(self):
        result = run(["--format", "json"], "1 0 1 0 0 -1\r\ny^2 = 2x\n".encode())
        self.assertEqual(result.returncode, 0, result.stderr.decode())
        self.assertEqual(len(result.stdout.decode().splitlines()), 2)

    def test_empty_input_is_no_error(self):
        result = run([], b"# nothing\n\n")
        self.assertEqual((result.returncode, result.stdout, result.stderr), (0, b"", b""))

    def test_bad_options_exit_two_in_the_chosen_language(self):
        cases = [
            (["--format", "xml"], "conic solve: неизвестный формат 'xml' (возможны: text|markdown|latex|json)"),
            (["--format=pdf", "--lang", "en"], "conic solve: unknown format 'pdf' (one of: text|markdown|latex|json)"),
            (["--lang", "de"], "conic solve: неизвестный язык 'de' (возможны: ru|en)"),
            (["--lang=en", "--colour"], "conic solve: unknown option '--colour'"),
            (["-q"], "conic solve: неизвестный параметр '-q'"),
            # A slip in an option's name is answered with the nearest option.
            (["--fromat", "json"], "conic solve: неизвестный параметр '--fromat'; может быть, '--format'?"),
            (["--lang=en", "--lnag=ru"], "conic solve: unknown option '--lnag=ru': did you mean '--lang'?"),
            (["--hlep"], "conic solve: неизвестный параметр '--hlep'; может быть, '--help'?"),
            (["--format"], "conic solve: у параметра '--format' нет значения"),
            (["--lang", "en", "--format", "json", "--format", "text"], "conic solve: option '--format' is given twice"),
        ]
        for args, message in cases:
            with self.subTest(args=args):
                result = run(args, ELLIPSE.encode())
                self.assertEqual(result.returncode, 2)
                self.assertEqual(result.stdout, b"")
                first, second = result.stderr.decode().splitlines()
                self.assertEqual(first, message)
                self.assertIn("conic solve --help", second)

    def test_double_dash_ends_the_options(self):
        result = run(["--", "--format"])
        self.assertEqual(result.returncode, 1)
        self.assertIn("conic solve: ", result.stderr.decode())

    def test_help_in_both_languages(self):
        ru = run(["--help"])
        en = run(["--lang", "en", "--help"])
        self.assertEqual((ru.returncode, en.returncode), (0, 0))
        self.assertTrue(ru.stdout.decode().startswith("Использование: conic solve [--format text|markdown|latex|json] [--lang ru|en]"))
        self.assertTrue(en.stdout.decode().startswith("Usage: conic solve [--format text|markdown|latex|json] [--lang ru|en]"))

    def test_main_help_lists_the_command(self):
        result = subprocess.run([BINARY, "--help"], capture_output=True, timeout=60)
        self.assertEqual(result.returncode, 0)
        self.assertIn("  solve ", result.stdout.decode())

    def test_closed_output_is_a_write_failure(self):
        with open("/dev/full", "wb") as full:
            result = subprocess.run([BINARY, "solve", "--format", "json"], input=(ELLIPSE + "\n").encode() * 2000,
                                    stdout=full, stderr=subprocess.PIPE, timeout=60)
        self.assertEqual(result.returncode, 101)
        self.assertIn("conic solve: ", result.stderr.decode())

    def test_batch_on_a_terminal_answers_each_line_as_it_comes(self):
        # Into a file or a pipe the batch writes in large blocks; on a terminal each answer must
        # show while the input is still open.
        import pty
        import select
        leader, follower = pty.openpty()
        process = subprocess.Popen([BINARY, "solve", "--format", "json"], stdin=follower,
                                   stdout=follower, stderr=subprocess.DEVNULL)
        os.close(follower)
        try:
            os.write(leader, b"x^2 + y^2 = 4\n")
            seen = b""
            while b'"kind": "ellipse"' not in seen:
                ready, _, _ = select.select([leader], [], [], 30)
                self.assertTrue(ready, "no answer while the input is open: " + repr(seen))
                seen += os.read(leader, 65536)
            self.assertIsNone(process.poll())
            os.write(leader, b"\x04")
            self.assertEqual(process.wait(timeout=30), 0)
        finally:
            if process.poll() is None:
                process.kill()
            os.close(leader)


class SolveShellTest(unittest.TestCase):
    """What a user at a shell meets: a file named on the command line, the language of the
    messages, the prompt on a terminal."""

    def setUp(self):
        self.tmp = tempfile.mkdtemp(prefix="conic_solve_shell_")
        os.chmod(self.tmp, 0o755)

    def tearDown(self):
        shutil.rmtree(self.tmp, ignore_errors=True)

    def file(self, name, text):
        path = os.path.join(self.tmp, name)
        with open(path, "w") as f:
            f.write(text)
        return path

    def test_a_file_named_alone_is_read_as_standard_input_would_be(self):
        path = self.file("tasks.txt", f"# two tasks\n{ELLIPSE}\nx y z\n\n1 0 1 0 0 -1\n")
        for args in ([], ["--format", "json"], ["--lang", "en"]):
            with self.subTest(args=args):
                with open(path, "rb") as f:
                    piped = subprocess.run([BINARY, "solve", *args], stdin=f, capture_output=True,
                                           timeout=60, env=environment())
                named = run(args + [path])
                self.assertEqual((named.returncode, named.stdout, named.stderr),
                                 (piped.returncode, piped.stdout, piped.stderr))
                self.assertEqual(named.returncode, 1)
                self.assertEqual(named.stderr.decode().count("\n"), 1)
                self.assertIn("/9 + Y", named.stdout.decode())  # X²/9 + Y²/4 = 1, text or JSON
        self.assertEqual(run(["--", path]).stdout, run([path]).stdout)

    def test_an_equation_wins_over_a_file_of_its_name(self):
        self.file("1,0,1,0,0,-4", "x^2 + 4y^2 = 4\n")
        result = run(["1,0,1,0,0,-4"], cwd=self.tmp)
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertIn("X² + Y² = 4", result.stdout.decode())

    def test_several_words_are_one_equation_even_if_one_names_a_file(self):
        self.file("tasks.txt", ELLIPSE + "\n")
        result = run(["--lang", "en", "tasks.txt", "tasks.txt"], cwd=self.tmp)
        self.assertEqual(result.returncode, 1)
        self.assertEqual(result.stderr.decode(), "conic solve: not a number: 'tasks.txt tasks.txt'\n")

    def test_a_missing_file_is_named_with_the_ways_to_read_one(self):
        for locale, expected in [
                ({"LANG": "C.UTF-8"},
                 "conic solve: not a number: 'tasks.txt'\n"
                 "there is no file 'tasks.txt' either; to solve the equations of a file: "
                 "conic solve FILE or conic solve < FILE\n"),
                ({"LANG": "ru_RU.UTF-8"},
                 "conic solve: не число: 'tasks.txt'\n"
                 "файла 'tasks.txt' тоже нет; уравнения из файла: conic solve ФАЙЛ или "
                 "conic solve < ФАЙЛ\n")]:
            with self.subTest(locale=locale):
                result = run(["tasks.txt"], env=environment(**locale), cwd=self.tmp)
                self.assertEqual((result.returncode, result.stdout), (1, b""))
                self.assertEqual(result.stderr.decode(), expected)
        # Input that was meant as an equation, or a word with neither a folder nor an extension,
        # gets no word about files.
        for word, message in (("x^2 + y^2 = 1,5", "a decimal comma in '1,5': write the decimal "
                                                  "with a point, 1.5"),
                              ("xyz", "not a number: 'xyz'"), ("1.5", "six numbers A B C D E F "
                                                                      "are needed, not 1")):
            result = run(["--lang", "en", word], cwd=self.tmp)
            self.assertEqual(result.stderr.decode(), f"conic solve: {message}\n")

    def test_a_file_that_cannot_be_read_ends_with_100_saying_why_in_the_message_language(self):
        locked = self.file("locked.txt", ELLIPSE + "\n")
        os.chmod(locked, 0o200)
        import errno
        # The program's own words, where this machine has no Russian locale for the C library's.
        cases = [(self.tmp, errno.EISDIR, "это каталог"),
                 (locked, errno.EACCES, "доступ запрещён")]
        for path, error, own in cases:
            english = os.strerror(error)
            russian = libc_strerror(error, "ru_RU.UTF-8") or own
            for language, reason in (("en", english), ("ru", russian)):
                with self.subTest(path=path, language=language):
                    # Root reads anything: the permission case runs as nobody.
                    user = 65534 if os.geteuid() == 0 else None
                    result = run(["--lang", language, path], user=user)
                    self.assertEqual((result.returncode, result.stdout), (100, b""))
                    start = {"en": "cannot read", "ru": "не удаётся прочитать"}[language]
                    self.assertEqual(result.stderr.decode(),
                                     f"conic solve: {start} '{path}': {reason}\n")

    def test_system_errors_come_in_the_c_librarys_own_russian_where_it_has_them(self):
        import errno
        locales = russian_locale(self.tmp)
        if locales is None:
            self.skipTest(e2e.missing("localedef or the ru_RU locale source", "locales"))
        os.environ["LOCPATH"] = locales
        try:
            expected = libc_strerror(errno.EISDIR, "ru_RU.UTF-8")
        finally:
            del os.environ["LOCPATH"]
        self.assertIsNotNone(expected)
        self.assertNotEqual(expected, os.strerror(errno.EISDIR))
        env = environment(LANG="C.UTF-8", LOCPATH=locales)
        result = run(["--lang", "ru", self.tmp], env=env)
        self.assertEqual(result.returncode, 100)
        self.assertEqual(result.stderr.decode(),
                         f"conic solve: не удаётся прочитать '{self.tmp}': {expected}\n")

    def test_help_and_messages_follow_the_locale_and_the_solution_keeps_its_default(self):
        cases = [
            ({"LANG": "ru_RU.UTF-8"}, [], "ru"),
            ({"LANG": "C.UTF-8"}, [], "en"),
            ({}, [], "en"),
            ({"LANG": "en_GB.UTF-8", "LC_MESSAGES": "ru_RU.UTF-8"}, [], "ru"),
            ({"LANG": "ru_RU.UTF-8", "LC_ALL": "C"}, [], "en"),
            ({"LANG": "ru_RU.UTF-8"}, ["--lang", "en"], "en"),
            ({"LANG": "C.UTF-8"}, ["--lang=ru"], "ru"),
        ]
        usage = {"ru": "Использование: conic solve ", "en": "Usage: conic solve "}
        bad_line = {"ru": "строка 2: не число: 'x y z'", "en": "line 2: not a number: 'x y z'"}
        bad_option = {"ru": "conic solve: неизвестный параметр '--colour'",
                      "en": "conic solve: unknown option '--colour'"}
        for locale, args, language in cases:
            with self.subTest(locale=locale, args=args):
                env = environment(**locale) if locale else environment(PATH=os.environ["PATH"])
                self.assertTrue(run(args + ["--help"], env=env).stdout.decode()
                                .startswith(usage[language]))
                self.assertEqual(run(args + ["--colour"], env=env).stderr.decode().splitlines()[0],
                                 bad_option[language])
                batch = run(args, f"{ELLIPSE}\nx y z\n".encode(), env=env)
                self.assertEqual(batch.stderr.decode(), bad_line[language] + "\n")
                # The solution is in Russian unless --lang says otherwise, whatever the locale.
                heading = "Equation: " if "--lang" in args[0:1] and args[1:2] == ["en"] else \
                    "Уравнение: "
                self.assertIn(heading, batch.stdout.decode())
        # The help in the terminal's own set, "?" for what it lacks.
        koi8 = run(["--help"], env=environment(LC_ALL="ru_RU.KOI8-R")).stdout
        self.assertEqual(koi8, run(["--help"]).stdout.decode().encode("koi8_r", errors="replace"))

    def run_on_terminal(self, typed_ahead=b"", typed_after=b""):
        """conic solve with standard input on a pseudo-terminal (standard output and error
        pipes): its exit status, output and error output."""
        import pty
        import select
        leader, follower = pty.openpty()
        if typed_ahead:
            os.write(leader, typed_ahead)
        process = subprocess.Popen([BINARY, "solve"], stdin=follower, stdout=subprocess.PIPE,
                                   stderr=subprocess.PIPE, env=environment())
        os.close(follower)
        try:
            if typed_after:
                # The prompt first, then the typing.
                ready, _, _ = select.select([process.stderr], [], [], 30)
                self.assertTrue(ready, "no prompt")
                prompt = os.read(process.stderr.fileno(), 4096)
                os.write(leader, typed_after)
            else:
                prompt = b""
            out, err = process.communicate(timeout=30)
            return process.returncode, out.decode(), (prompt + err).decode()
        finally:
            if process.poll() is None:
                process.kill()
            os.close(leader)

    def test_a_terminal_with_nothing_typed_is_told_what_to_type(self):
        status, out, err = self.run_on_terminal(typed_after=b"x^2 + y^2 = 4\n\x04")
        self.assertEqual(status, 0, err)
        self.assertEqual(err, "conic solve: введите уравнение, по одному в строке (x^2 + 4y^2 = 4 "
                              "или шесть чисел A B C D E F); Ctrl-D — конец\n")
        self.assertIn("X² + Y² = 4", out)

    def test_input_typed_ahead_a_pipe_or_a_file_get_no_prompt(self):
        status, out, err = self.run_on_terminal(typed_ahead=b"x^2 + y^2 = 4\n\x04")
        self.assertEqual((status, err), (0, ""))
        self.assertIn("X² + Y² = 4", out)
        self.assertEqual(run([], b"x^2 + y^2 = 4\n").stderr, b"")
        path = self.file("task.txt", "x^2 + y^2 = 4\n")
        with open(path, "rb") as f:
            result = subprocess.run([BINARY, "solve"], stdin=f, capture_output=True, timeout=60,
                                    env=environment())
        self.assertEqual((result.returncode, result.stderr), (0, b""))


def limited(megabytes):
    """A preexec_fn that bounds the address space of the program."""
    import resource
    def apply():
        size = int(megabytes * (1 << 20))
        resource.setrlimit(resource.RLIMIT_AS, (size, size))
    return apply


MAX_LINE = 1 << 20


class SolveHostileInputTest(unittest.TestCase):
    """Input no batch should meet, read in bounded memory and time, every answer kept."""

    def test_long_lines_are_refused_in_their_place_in_bounded_memory(self):
        padded = lambda n: "x^2 + y^2 = 1".ljust(n)
        lines = [
            "x^2 + y^2 = 1",
            "x" * (30 << 20),                      # 30 MB: skipped while it is read
            padded(MAX_LINE),                      # at the limit
            padded(MAX_LINE + 1),                  # one byte past it
            padded(MAX_LINE) + "# " + "z" * 100,  # the rest past the limit is a comment
            "x^2 = " + "0*x + " * 170000 + "1",    # 1 MB for the general parser
            "xy = 1",
        ]
        data = "\n".join(lines).encode()  # the last line without its newline
        # 64 MB: a line of the general parser used to cost 80 bytes a byte, and the 30 MB line
        # itself was held whole.
        limit = None if e2e.sanitized(BINARY) else limited(64)
        for lang, message in [("ru", "слишком длинная строка (больше 1048576 байт)"),
                              ("en", "the line is too long (more than 1048576 bytes)")]:
            with self.subTest(lang):
                result = subprocess.run([BINARY, "solve", "--format", "json", "--lang", lang],
                                        input=data, capture_output=True, timeout=120,
                                        preexec_fn=limit)
                self.assertEqual(result.returncode, 1, result.stderr.decode()[:500])
                prefix = "строка" if lang == "ru" else "line"
                self.assertEqual(result.stderr.decode().splitlines(),
                                 [f"{prefix} 2: {message}", f"{prefix} 4: {message}"])
                objects = [json.loads(l) for l in result.stdout.decode().splitlines()]
                self.assertEqual([o["line"] for o in objects], list(range(1, 8)))
                self.assertEqual([o.get("kind", o.get("error")) for o in objects],
                                 ["ellipse", message, "ellipse", message, "ellipse",
                                  "parallel_lines", "hyperbola"])
                self.assertEqual(objects[2]["input"], padded(MAX_LINE))

    def test_running_out_of_memory_loses_no_answer(self):
        if e2e.sanitized(BINARY):
            self.skipTest("AddressSanitizer reserves more address space than any limit")
        big = "x^2 + y^2 = " + "0*x + " * 170000 + "1"
        data = f"x^2 + y^2 = 1\n{big}\nxy = 1\n".encode()
        # The smallest address space the program starts in, then limits above it: at some the
        # big line runs out of memory while it is solved or printed, at others while it is read.
        small = b"x^2 + y^2 = 1\nxy = 1\n"
        base = next(mb for mb in (x / 4 for x in range(8, 400))
                    if subprocess.run([BINARY, "solve", "--format", "json"], input=small,
                                      capture_output=True, preexec_fn=limited(mb)).returncode == 0)
        outcomes = set()
        for step in range(48):
            mb = base + step / 4
            result = subprocess.run([BINARY, "solve", "--format", "json", "--lang", "en"],
                                    input=data, capture_output=True, timeout=60,
                                    preexec_fn=limited(mb))
            with self.subTest(megabytes=mb):
                # Never an abort: the answers solved before are written whatever happens.
                self.assertIn(result.returncode, (0, 70), result.stderr.decode()[:300])
                objects = [json.loads(l) for l in result.stdout.decode().splitlines()]
                self.assertGreaterEqual(len(objects), 1)
                self.assertEqual(objects[0]["kind"], "ellipse")
                errors = result.stderr.decode()
                if result.returncode == 0:
                    outcomes.add("solved")
                    self.assertEqual([o["line"] for o in objects], [1, 2, 3])
                elif errors.startswith("line 2: an internal error of the program: "):
                    # The line's own guard: the batch goes on with the next line.
                    outcomes.add("line")
                    self.assertEqual([o["line"] for o in objects], [1, 2, 3])
                    self.assertIn("error", objects[1])
                else:
                    outcomes.add("batch")
                    self.assertRegex(errors, r"^conic solve: an internal error of the program: ")
        self.assertIn("line", outcomes)
        self.assertIn("solved", outcomes)

    def endless(self):
        """A process writing equations for ever into a pipe, and that pipe's read end."""
        producer = subprocess.Popen(["yes", ELLIPSE], stdout=subprocess.PIPE)
        self.addCleanup(lambda: (producer.kill(), producer.wait(), producer.stdout.close()))
        return producer.stdout

    def test_endless_input_stops_at_the_first_failed_write(self):
        read_end, write_end = os.pipe()
        os.close(read_end)  # a reader that has gone
        with open("/dev/full", "wb") as full:
            for name, output in [("/dev/full", full.fileno()), ("a closed pipe", write_end),
                                 ("a closed descriptor", None)]:
                with self.subTest(name):
                    kwargs = {"stdout": output} if output is not None else {
                        "preexec_fn": lambda: os.close(1)}
                    result = subprocess.run([BINARY, "solve", "--format", "json"],
                                            stdin=self.endless(), stderr=subprocess.PIPE,
                                            timeout=60, env=environment(), **kwargs)
                    self.assertEqual(result.returncode, 101)
                    self.assertEqual(result.stderr.decode(),
                                     "conic solve: ошибка записи в стандартный вывод\n")
        os.close(write_end)

    def test_subcommands_end_with_101_on_a_closed_pipe(self):
        # Not killed by SIGPIPE (141 in a shell): the write fails and says so.
        for args, message in [
            (["solve", ELLIPSE], "conic solve: ошибка записи в стандартный вывод"),
            (["figure", "--", ELLIPSE], "conic figure: "),
            (["generate", "--seed", "1"], "conic generate: "),
        ]:
            with self.subTest(args[0]):
                read_end, write_end = os.pipe()
                os.close(read_end)
                result = subprocess.run([BINARY, *args], stdout=write_end, stdin=subprocess.DEVNULL,
                                        stderr=subprocess.PIPE, timeout=60, env=environment())
                os.close(write_end)
                self.assertEqual(result.returncode, 101)
                self.assertTrue(result.stderr.decode().startswith(message), result.stderr)

    def test_forms_copied_text_and_students_write(self):
        cases = [
            # The six numbers with non-breaking and thin spaces and en dashes.
            ("1\u00a00\u00a01\u00a00\u00a00\u00a0\u20134", "1 0 1 0 0 -4"),
            ("\u20131\u20090\u2009\u20131\u20090\u20090\u20094", "-1 0 -1 0 0 4"),
            # The degree is that of the expanded equation.
            ("(x+1)^64 - (x+1)^64 + x^2 + y^2 = 1", "1 0 1 0 0 -1"),
            ("(x + y)^3 - (x - y)^3 = 2y^3 + 6x^2 y + 5x^2 + 4", "-5 0 0 0 0 -4"),
        ]
        for equation, coefficients in cases:
            with self.subTest(equation):
                result = run(["--format", "json", "--", equation])
                self.assertEqual(result.returncode, 0, result.stderr.decode())
                self.assertEqual(" ".join(c["exact"] for c in json.loads(result.stdout)["coefficients"]),
                                 coefficients)

    def test_quoted_input_cannot_reorder_or_drive_the_terminal(self):
        cases = [
            ("x^2 + \u202ey^2 = 1", "\ufffd"),  # RIGHT-TO-LEFT OVERRIDE
            ("x^2 + \u2066y^2 = 1", "\ufffd"),  # LEFT-TO-RIGHT ISOLATE
            ("x^2 + \u200fy^2 = 1", "\ufffd"),  # RIGHT-TO-LEFT MARK
            ("x^2 + \x1b[2Jy^2 = 1", "\ufffd"),
        ]
        for line, shown in cases:
            with self.subTest(repr(line)):
                result = run(["--lang", "en"], (line + "\n").encode())
                self.assertEqual(result.returncode, 1)
                self.assertEqual(result.stderr.decode(), f"line 1: unexpected character '{shown}'\n")
                self.assertEqual(json.loads(run(["--format", "json", "--lang", "en"],
                                                (line + "\n").encode()).stdout)["error"],
                                 f"unexpected character '{shown}'")
        # A run of words that are not numbers is quoted the same way.
        result = run(["--lang", "en"], "1 2 3 4 a\u202eb 6\n".encode())
        self.assertEqual(result.stderr.decode(), "line 1: not a number: 'a\ufffdb'\n")


def value(number):
    """The value of a JSON number object, after checking it against its own exact string."""
    exact = number["exact"]
    assert "." not in exact and "e" not in exact.replace("sqrt", ""), exact
    approx = eval(exact.replace("^", "**"), {"__builtins__": {}, "sqrt": math.sqrt})
    v = number["value"]
    assert math.isclose(approx, v, rel_tol=1e-12, abs_tol=1e-12), (exact, v)
    return v


def point(p):
    return (value(p[0]), value(p[1]))


def line(l):
    return tuple(value(c) for c in l)


def form(k, x, y):
    a, b, c, d, e, f = k
    return a * x * x + 2 * b * x * y + c * y * y + 2 * d * x + 2 * e * y + f


def on_curve(k, p):
    scale = max(abs(c) for c in k) * (1 + abs(p[0]) + abs(p[1])) ** 2
    return abs(form(k, *p)) <= 1e-9 * scale


def distance_to_line(p, l):
    a, b, c = l
    return abs(a * p[0] + b * p[1] + c) / math.hypot(a, b)


class SolveJsonTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        lines = "\n".join(EQUATIONS.values()) + "\nx^2 + w = 0\n"
        result = run(["--format", "json"], lines.encode())
        assert result.returncode == 1, result.stderr
        objects = [json.loads(l) for l in result.stdout.decode().splitlines()]
        assert len(objects) == len(EQUATIONS) + 1
        cls.rejected = objects.pop()
        cls.solved = dict(zip(EQUATIONS.keys(), objects))

    def test_kinds_and_line_numbers(self):
        for number, (name, obj) in enumerate(self.solved.items(), start=1):
            self.assertEqual(obj["line"], number)
            self.assertEqual(obj["kind"], name.replace("_shifted", "").replace("_plain", "")
                             .replace("circle", "ellipse"), name)
        self.assertTrue(self.solved["circle"]["circle"])
        self.assertFalse(self.solved["ellipse"]["circle"])
        self.assertEqual(self.rejected, {"line": len(EQUATIONS) + 1,
                                         "error": "неизвестная переменная 'w' (переменные — x и y)"})

    def test_every_number_matches_its_exact_form(self):
        def walk(node):
            if isinstance(node, dict):
                if set(node) == {"exact", "value"}:
                    value(node)
                else:
                    for v in node.values():
                        walk(v)
            elif isinstance(node, list):
                for v in node:
                    walk(v)
        for obj in self.solved.values():
            walk(obj)

    def test_textbook_ellipse(self):
        obj = self.solved["ellipse"]
        self.assertEqual(obj["canonical"], "X^2/9 + Y^2/4 = 1")
        self.assertEqual([c["exact"] for c in obj["coefficients"]], ["5", "2", "8", "-16", "-28", "80"])
        self.assertEqual(point(obj["centre"]), (2, 3))
        self.assertEqual((obj["a"]["exact"], obj["b"]["exact"], obj["c"]["exact"]), ("3", "2", "sqrt(5)"))
        self.assertEqual(obj["eccentricity"]["exact"], "sqrt(5)/3")
        self.assertEqual([obj["invariants"][k]["exact"] for k in ("I1", "I2", "I3")], ["13", "36", "-1296"])

    def check_rotation_and_origin(self, obj):
        """x = x0 + X cos - Y sin, y = y0 + X sin + Y cos turns the entered equation into a multiple
        of the canonical one: checked at points of the canonical frame, numerically."""
        k = [value(c) for c in obj["coefficients"]]
        cos, sin = value(obj["rotation"]["cos"]), value(obj["rotation"]["sin"])
        self.assertAlmostEqual(cos * cos + sin * sin, 1, places=12)
        x0, y0 = point(obj["origin"])
        lhs, rhs = obj["canonical"].split(" = ")
        def canonical(X, Y):
            expr = f"({lhs}) - ({rhs})".replace("^", "**")
            return eval(expr, {"__builtins__": {}, "sqrt": math.sqrt, "X": X, "Y": Y})
        samples = [(0.3, -1.7), (2.5, 0.4), (-1.1, 1.9), (0.0, 0.0), (4.0, -3.0)]
        ratios = []
        for X, Y in samples:
            x, y = x0 + X * cos - Y * sin, y0 + X * sin + Y * cos
            entered, canon = form(k, x, y), canonical(X, Y)
            if abs(canon) > 1e-9:
                ratios.append(entered / canon)
            else:
                self.assertAlmostEqual(entered, 0, places=9)
        self.assertTrue(ratios)
        for r in ratios:
            self.assertTrue(math.isclose(r, ratios[0], rel_tol=1e-9), (obj["canonical"], ratios))

    def test_canonical_equation_transforms_back_into_the_entered_one(self):
        for name, obj in self.solved.items():
            with self.subTest(name):
                self.check_rotation_and_origin(obj)

    def test_focal_properties_of_ellipses_and_hyperbolas(self):
        for name in ("ellipse", "hyperbola", "hyperbola_shifted"):
            obj = self.solved[name]
            with self.subTest(name):
                k = [value(c) for c in obj["coefficients"]]
                a = value(obj["a"])
                foci = [point(f) for f in obj["foci"]]
                vertices = [point(v) for v in obj["vertices"]]
                self.assertEqual(len(vertices), 4 if name == "ellipse" else 2)
                for v in vertices:
                    self.assertTrue(on_curve(k, v), v)
                    d1, d2 = (math.dist(v, f) for f in foci)
                    total = d1 + d2 if name == "ellipse" else abs(d1 - d2)
                    self.assertAlmostEqual(total, 2 * a, places=9)
                    # The ratio of the distances to a focus and to its directrix is e.
                    e = value(obj["eccentricity"])
                    near = min(foci, key=lambda f: math.dist(v, f))
                    directrix = min((line(l) for l in obj["directrices"]),
                                    key=lambda l: distance_to_line(near, l))
                    self.assertAlmostEqual(math.dist(v, near) / distance_to_line(v, directrix), e, places=9)
                self.assertAlmostEqual(math.dist(*foci), 2 * value(obj["c"]), places=9)

    def test_circle_has_one_focus_and_no_directrix(self):
        obj = self.solved["circle"]
        self.assertEqual(point(obj["centre"]), (1, 0))
        self.assertEqual(obj["a"]["exact"], "2")
        self.assertEqual([point(f) for f in obj["foci"]], [(1, 0)])
        self.assertNotIn("directrices", obj)

    def test_asymptotes_are_null_directions_through_the_centre(self):
        for name in ("hyperbola", "hyperbola_shifted", "intersecting_lines"):
            obj = self.solved[name]
            k = [value(c) for c in obj["coefficients"]]
            lines = [line(l) for l in obj["asymptotes" if "hyperbola" in name else "lines"]]
            self.assertEqual(len(lines), 2)
            centre = point(obj["centre"])
            for a, b, c in lines:
                u, v = -b, a  # the direction of a x + b y + c = 0
                self.assertAlmostEqual(k[0] * u * u + 2 * k[1] * u * v + k[2] * v * v, 0, places=9)
                self.assertAlmostEqual(a * centre[0] + b * centre[1] + c, 0, places=9)

    def test_parabola_focus_and_directrix(self):
        for name in ("parabola", "parabola_plain"):
            obj = self.solved[name]
            k = [value(c) for c in obj["coefficients"]]
            focus = point(obj["foci"][0])
            directrix = line(obj["directrices"][0])
            vertex = point(obj["vertices"][0])
            p = value(obj["p"])
            self.assertTrue(on_curve(k, vertex))
            self.assertAlmostEqual(distance_to_line(focus, directrix), p, places=9)
            # Points of the curve: along the axis direction from the vertex, solved numerically.
            cos, sin = value(obj["rotation"]["cos"]), value(obj["rotation"]["sin"])
            for Y in (-3.0, -1.0, 0.5, 2.0):
                X = Y * Y / (2 * p)
                pt = (vertex[0] + X * cos - Y * sin, vertex[1] + X * sin + Y * cos)
                self.assertTrue(on_curve(k, pt), pt)
                self.assertAlmostEqual(math.dist(pt, focus), distance_to_line(pt, directrix), places=9)

    def test_degenerate_lines_lie_on_the_curve(self):
        for name, count in (("intersecting_lines", 2), ("parallel_lines", 2), ("coincident_lines", 1)):
            obj = self.solved[name]
            k = [value(c) for c in obj["coefficients"]]
            lines = [line(l) for l in obj["lines"]]
            self.assertEqual(len(lines), count, name)
            for a, b, c in lines:
                for t in (-2.0, 0.0, 3.0):
                    # A point of the line: the foot of the perpendicular from the origin, moved by t.
                    n = a * a + b * b
                    p = (-a * c / n - b * t, -b * c / n + a * t)
                    self.assertTrue(on_curve(k, p), (name, p))
        for name in ("imaginary_ellipse", "imaginary_parallel_lines"):
            self.assertNotIn("lines", self.solved[name])


def random_equations(count, seed, bound=9):
    """Random second-order equations with small coefficients, as problem books write them."""
    rng = random.Random(seed)
    equations = []
    while len(equations) < count:
        k = [rng.randint(-bound, bound) for _ in range(6)]
        if k[0] == k[1] == k[2] == 0:
            continue
        names = ["x^2", "xy", "y^2", "x", "y", ""]
        equations.append(" + ".join(f"{c}{n}" for c, n in zip(k, names)).replace("+ -", "- ") + " = 0")
    return equations


MINUS = "\u2212"


def rational(text):
    """A printed rational: 3, −25/17, (3/2)."""
    text = text.strip().strip("()").replace(MINUS, "-")
    return Fraction(text)


def evaluate(expression):
    """The value of printed rational arithmetic: numbers, fractions, brackets, ·, ², + and −."""
    tokens = re.findall(r"\d+|[()+·²/]|" + MINUS, expression.replace(" ", ""))
    position = 0

    def peek():
        return tokens[position] if position < len(tokens) else None

    def take():
        nonlocal position
        position += 1
        return tokens[position - 1]

    def atom():
        if peek() == "(":
            take()
            v = total()
            assert take() == ")", expression
        elif peek() == MINUS:
            take()
            v = -atom()
        else:
            v = Fraction(int(take()))
            if peek() == "/":
                take()
                v /= int(take())
        while peek() == "²":
            take()
            v = v * v
        return v

    def product():
        v = atom()
        while peek() == "·":
            take()
            v *= atom()
        return v

    def total():
        v = product() if peek() != MINUS else -(take() and product())
        while peek() in ("+", MINUS):
            v = v + product() if take() == "+" else v - product()
        return v

    v = total()
    assert position == len(tokens), (expression, tokens[position:])
    return v


def linear(text):
    """a·x + b·y + c of a printed line side with rational coefficients: x − y + 2, 2x + (1/2)y."""
    coefficients = {"x": Fraction(0), "y": Fraction(0), "": Fraction(0)}
    for sign, number, variable in re.findall(r"([+" + MINUS + r"]?)\s*(\(?[\d/]*\)?)([xy]?)",
                                             text.replace(" ", "")):
        if not number and not variable:
            continue
        c = rational(number) if number.strip("()") else Fraction(1)
        coefficients[variable] += -c if sign == MINUS else c
    return coefficients["x"], coefficients["y"], coefficients[""]


def exact_fraction(number):
    return Fraction(number["exact"].replace(" ", ""))


class SolveReasoningTest(unittest.TestCase):
    """The reasoning of the text output read back: the check line's arithmetic redone exactly,
    the factored form expanded back into the entered equation, the angle in degrees against the
    JSON's cos and sin, and ctg 2φ against the printed tangent. Every kind, then a random sweep."""

    @classmethod
    def setUpClass(cls):
        cls.equations = list(EQUATIONS.values()) + [
            "x^2 + 3xy - 2y^2 + 7x - y - 5 = 0", "x^2 + xy - 2y^2 + x + 5y - 2 = 0",
            "y^2 + 4x = 0", "-x^2 + 2y = 0", "x^2 - 5xy + 4y^2 + x + 2y - 2 = 0",
            "(2x + 3y - 1)(x - 4y + 5) = 0", "(x + y - 3)(x + y + 1) = 0", "3(x - 2y + 1)^2 = 0",
            "2(x - 1)(y + 2) = 0", "-(x + y)(x - 2y + 3) = 0", "x^2/4 - 9 = 0", "(x - 1)(x + 3)/6 = 0",
        ] + random_equations(400, 22)
        lines = "\n".join(cls.equations) + "\n"
        cls.solutions = {}
        for lang in ("ru", "en"):
            text = run(["--lang", lang], lines.encode()).stdout.decode()
            heading = "Уравнение: " if lang == "ru" else "Equation: "
            parts = text.split("\n" + heading)
            cls.solutions[lang] = [parts[0]] + [heading + p for p in parts[1:]]
        cls.json = [json.loads(l) for l in run(["--format", "json"], lines.encode()).stdout.decode().splitlines()]

    def test_one_solution_per_equation(self):
        for lang in ("ru", "en"):
            self.assertEqual(len(self.solutions[lang]), len(self.equations), lang)

    def test_the_check_line_substitutes_the_origin_back_to_zero(self):
        for lang, word in (("ru", "Проверка: точка O′ = ("), ("en", "Check: the point O′ = (")):
            for text, obj, eq in zip(self.solutions[lang], self.json, self.equations):
                with self.subTest(lang=lang, equation=eq):
                    at = text.index(word)
                    # (x; y) in Russian, whose decimal mark is the comma; (x, y) in English.
                    x, y = text[at + len(word):].split(")", 1)[0].split("; " if lang == "ru" else ", ")
                    x, y = rational(x), rational(y)
                    self.assertEqual((x, y), tuple(exact_fraction(c) for c in obj["origin"]))
                    checks = [l.strip() for l in text[at:].splitlines()[1:] if l.startswith("    ")]
                    a, b, c, d, e, f = (exact_fraction(v) for v in obj["coefficients"])
                    on_curve = obj["kind"] in ("parabola", "point", "coincident_lines")
                    self.assertEqual(len(checks), 1 if on_curve else 2, text[at:])
                    if on_curve:
                        self.assertEqual(a * x * x + 2 * b * x * y + c * y * y + 2 * d * x + 2 * e * y + f, 0)
                    else:
                        self.assertEqual((a * x + b * y + d, b * x + c * y + e), (0, 0))
                    for check in checks:
                        sides = check.split(" = ")
                        if not on_curve:
                            sides = sides[1:]  # "Ax₀ + By₀ + D" names the sum
                        self.assertEqual(sides[-1], "0", check)
                        for side in sides:
                            self.assertEqual(evaluate(side), 0, check)

    def test_rational_line_pairs_are_factored_into_the_entered_equation(self):
        factored = 0
        for text, obj, eq in zip(self.solutions["en"], self.json, self.equations):
            lines = obj.get("lines", [])
            rational_lines = lines and all("sqrt" not in c["exact"] for l in lines for c in l)
            with self.subTest(equation=eq):
                if not rational_lines:
                    self.assertNotIn("The left-hand side factors", text)
                    continue
                factored += 1
                display = text.split("The left-hand side factors:\n", 1)[1].splitlines()[0].strip()
                self.assertTrue(display.endswith(" = 0"), display)
                match = re.fullmatch(r"(−|−?\d+|\(−?\d+/\d+\))?\(([^()]*)\)(?:\(([^()]*)\)|²) = 0", display)
                self.assertIsNotNone(match, display)
                scale = (match.group(1) or "1").replace(MINUS, "-").strip("()")
                scale = Fraction(-1 if scale == "-" else scale)
                l1 = linear(match.group(2))
                l2 = linear(match.group(3)) if match.group(3) else l1
                (a1, b1, c1), (a2, b2, c2) = l1, l2
                product = [a1 * a2, a1 * b2 + a2 * b1, b1 * b2, a1 * c2 + a2 * c1, b1 * c2 + b2 * c1, c1 * c2]
                a, b, c, d, e, f = (exact_fraction(v) for v in obj["coefficients"])
                self.assertEqual([scale * t for t in product], [a, 2 * b, c, 2 * d, 2 * e, f], display)
        self.assertGreater(factored, 5)

    def test_every_step_of_the_squares_is_the_rotated_equation(self):
        """Each line of completing the squares, read back with sympy's parser, is the equation
        after the rotation; the back-substitution with the numbers is that of the JSON."""
        try:
            import sympy
            from sympy.parsing.sympy_parser import (implicit_multiplication, parse_expr,
                                                    standard_transformations)
        except ImportError:
            self.skipTest(e2e.missing("sympy", "python3-sympy"))
        u, v, X, Y = sympy.symbols("u v X Y")
        names = {"u": u, "v": v, "X": X, "Y": Y, "sqrt": sympy.sqrt}

        def read(text):
            text = text.replace(MINUS, "-").replace("x′", "u").replace("y′", "v").replace("²", "**2")
            text = re.sub(r"√(\d+)", r"sqrt(\1)", text.replace("√(", "sqrt(")).replace("·", "*")
            return parse_expr(text, local_dict=names,
                              transformations=standard_transformations + (implicit_multiplication,))

        def close(a, b, point):
            da, db = a.subs(point).evalf(30), b.subs(point).evalf(30)
            return abs(da - db) <= 1e-20 * (1 + abs(da) + abs(db))

        points = [{u: sympy.Rational(3, 7), v: sympy.Rational(-5, 3)}, {u: 2, v: sympy.Rational(1, 9)}]
        for text, obj, eq in list(zip(self.solutions["en"], self.json, self.equations))[:120]:
            with self.subTest(equation=eq):
                lines = text.splitlines()
                rotated_at = next(i for i, l in enumerate(lines) if l.startswith(("The equation after", "The equation in the axes")))
                rotated = read(lines[rotated_at + 1].strip().removesuffix(" = 0"))
                at = lines.index("Completing the squares:") + 1
                steps = []
                while lines[at].startswith("    "):
                    steps.append(lines[at].strip())
                    at += 1
                self.assertGreaterEqual(len(steps), 1)
                for step in steps:
                    self.assertTrue(step.endswith(" = 0"), step)
                    for p in points:
                        self.assertTrue(close(read(step.removesuffix(" = 0")), rotated, p), step)
                back = lines[lines.index("With the numbers found:") + 1] if "With the numbers found:" in lines else None
                x0, y0 = (value(c) for c in obj["origin"])
                cos, sin = value(obj["rotation"]["cos"]), value(obj["rotation"]["sin"])
                if back is None:
                    self.assertEqual((x0, y0, cos, sin), (0, 0, 1, 0), eq)
                    continue
                bx, by = (read(side.split("=")[1]) for side in back.strip().split(",   "))
                at_point = {X: sympy.Rational(2, 3), Y: sympy.Rational(-7, 5)}
                self.assertAlmostEqual(float(bx.subs(at_point)), x0 + cos * 2 / 3 + sin * 7 / 5, places=9)
                self.assertAlmostEqual(float(by.subs(at_point)), y0 + sin * 2 / 3 - cos * 7 / 5, places=9)

    def test_the_angle_and_the_cotangent_agree_with_the_rotation(self):
        for text, obj, eq in zip(self.solutions["en"], self.json, self.equations):
            with self.subTest(equation=eq):
                cos, sin = value(obj["rotation"]["cos"]), value(obj["rotation"]["sin"])
                match = re.search(r"from the x axis to the X axis: φ = (?:.*? [=≈] )?(−?[\d.]+)°\.", text)
                if cos == 1 and sin == 0:
                    self.assertIsNone(match, eq)
                    continue
                self.assertIsNotNone(match, eq)
                degrees = float(match.group(1).replace(MINUS, "-"))
                expected = math.degrees(math.atan2(sin, cos))
                self.assertLessEqual(abs(degrees - expected), 5e-5 * max(1, abs(expected)), eq)
                a, b, c = (exact_fraction(v) for v in obj["coefficients"][:3])
                cot = re.search(r"The same from cot\s2φ = \(A − C\)/\(2B\): .* = (\S+) = \(1", text)
                if b == 0:
                    self.assertIsNone(cot, eq)
                    continue
                self.assertEqual(rational(cot.group(1)), (a - c) / (2 * b), eq)
                t = value(obj["rotation"]["tan"])
                self.assertAlmostEqual((1 - t * t) / (2 * t), float((a - c) / (2 * b)), places=9)


class SolveLatexTest(unittest.TestCase):
    # Long exact values (nested radicals in every line of the hyperbola), a fraction under X²,
    # lines with two-term radicals, then seeded random samples: every kind and every layout.
    # (Coefficients of five digits give values of sixty digits, some wider than a line: those
    # only have to compile.)
    LONG = ["x^2 + 3xy - 2y^2 + 7x - y - 5 = 0", "6x^2 + 12xy + y^2 + 6x + 36y + 7 = 0",
            "x^2 + xy - 2y^2 + x + 5y - 2 = 0", "2x^2/5 - 3y^2 = 1"]
    HUGE = ["32767x^2 - 32767xy + 2y^2 - 32767x + 32767y - 32767 = 0"]
    WORDS = {"ru": ["Характеристическое уравнение", "Каноническое уравнение", "Проверка", "Поворот осей"],
             "en": ["The characteristic equation", "The canonical equation", "Check", "Rotating the axes"]}

    def test_document_compiles_in_both_languages(self):
        pdflatex = shutil.which("pdflatex")
        pdftotext = shutil.which("pdftotext")
        if pdflatex is None or pdftotext is None:
            if os.environ.get("CI") == "true":
                self.fail("pdflatex or pdftotext is missing (scripts/deps.sh test installs them)")
            self.skipTest(e2e.missing("pdflatex or pdftotext",
                                      "texlive-latex-base and poppler-utils"))
        fitting = list(EQUATIONS.values()) + self.LONG + random_equations(40, 7) + random_equations(40, 8, 99)
        for lang, equations in (("ru", fitting), ("en", fitting), ("en", self.HUGE)):
            lines = "\n".join(equations) + "\n"
            with self.subTest(lang=lang, count=len(equations)), tempfile.TemporaryDirectory() as tmp:
                result = run(["--format", "latex", "--lang", lang], lines.encode())
                self.assertEqual(result.returncode, 0, result.stderr.decode())
                tex = os.path.join(tmp, "solution.tex")
                with open(tex, "wb") as f:
                    f.write(result.stdout)
                compiled = subprocess.run(
                    [pdflatex, "-interaction=nonstopmode", "-halt-on-error", "-no-shell-escape", "solution.tex"],
                    cwd=tmp, capture_output=True, timeout=240)
                self.assertEqual(compiled.returncode, 0, compiled.stdout.decode(errors="replace")[-3000:])
                self.assertGreater(os.path.getsize(os.path.join(tmp, "solution.pdf")), 1000)
                with open(os.path.join(tmp, "solution.log"), errors="replace") as log:
                    text = log.read()
                self.assertNotIn("Missing character", text)
                # Nothing runs past the margin: TeX reports every such line in its log.
                overfull = [l for l in text.splitlines() if l.startswith("Overfull \\hbox")]
                if equations is fitting:
                    self.assertEqual(overfull, [], lang)
                # The fonts are vector fonts with their characters known, so the words come back.
                extracted = subprocess.run([pdftotext, "-enc", "UTF-8", "solution.pdf", "-"], cwd=tmp,
                                           capture_output=True, timeout=60).stdout.decode()
                for word in self.WORDS[lang]:
                    self.assertIn(word, extracted, lang)

    # Surfaces of every kind of root (rational, surds, none rational) beside a curve.
    SURFACES = ["x² − 2y² + z² + 4xy − 8xz − 4yz − 14x − 4y + 14z + 16 = 0",
                "x^2 + 2y^2 + 3z^2 + 2xy + 2yz = 1", "x^2 + y^2 - z^2 + 2xy + 2yz = 1",
                "(x - y + z)^2 = 2x + 2y", "(x + y - z)(x - y + 2z - 1) = 0", "4xy + 2x + 4y - 6z - 3 = 0",
                "(x + 2y - 2z)^2 = 9", ELLIPSE]

    def test_surfaces_compile_in_both_languages(self):
        pdflatex = shutil.which("pdflatex")
        if pdflatex is None:
            if os.environ.get("CI") == "true":
                self.fail("pdflatex is missing (scripts/deps.sh test installs it)")
            self.skipTest(e2e.missing("pdflatex", "texlive-latex-base"))
        # Every kind at the hardest level of the problem sets too, whose coefficients, O′ and
        # frames are the widest a sheet gives.
        kinds = ["ellipsoid", "imaginary_ellipsoid", "imaginary_cone", "hyperboloid_one_sheet",
                 "hyperboloid_two_sheets", "cone", "elliptic_paraboloid", "hyperbolic_paraboloid",
                 "elliptic_cylinder", "imaginary_elliptic_cylinder", "hyperbolic_cylinder",
                 "parabolic_cylinder", "intersecting_planes", "imaginary_intersecting_planes",
                 "parallel_planes", "imaginary_parallel_planes", "coincident_planes"]
        generated = subprocess.run([BINARY, "generate", "--kind", ",".join(kinds), "--count", "17",
                                    "--level", "hard", "--seed", "5", "--format", "json"],
                                   capture_output=True, timeout=60)
        self.assertEqual(generated.returncode, 0, generated.stderr.decode())
        equations = [json.loads(l)["equation"] for l in generated.stdout.decode().splitlines()]
        self.assertEqual(len(equations), 17)
        titles = {"ru": "\\section*{Приведение уравнений поверхностей второго порядка к каноническому виду}",
                  "en": "\\section*{Second-order surfaces reduced to canonical form}"}
        for lang in ("ru", "en"):
            with self.subTest(lang=lang), tempfile.TemporaryDirectory() as tmp:
                lines = "\n".join(self.SURFACES + equations) + "\n"
                result = run(["--format", "latex", "--lang", lang], lines.encode())
                self.assertEqual(result.returncode, 0, result.stderr.decode())
                self.assertIn(titles[lang], result.stdout.decode())
                with open(os.path.join(tmp, "surfaces.tex"), "wb") as f:
                    f.write(result.stdout)
                compiled = subprocess.run(
                    [pdflatex, "-interaction=nonstopmode", "-halt-on-error", "-no-shell-escape", "surfaces.tex"],
                    cwd=tmp, capture_output=True, timeout=240)
                self.assertEqual(compiled.returncode, 0, compiled.stdout.decode(errors="replace")[-3000:])
                with open(os.path.join(tmp, "surfaces.log"), errors="replace") as log:
                    text = log.read()
                self.assertNotIn("Missing character", text)
                overfull = [l for l in text.splitlines() if l.startswith("Overfull \\hbox")]
                self.assertEqual(overfull, [], lang)
        # A document that begins with a curve keeps the curves' title.
        result = run(["--format", "latex"], (ELLIPSE + "\n" + self.SURFACES[0] + "\n").encode())
        self.assertIn("\\section*{Приведение уравнений кривых второго порядка", result.stdout.decode())


if __name__ == "__main__":
    e2e.main()
