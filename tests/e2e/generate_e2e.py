#!/usr/bin/env python3
"""`conic generate` end to end through pipes: bad options and their messages in both languages,
the same bytes from the same seed in every format, the seed printed when none is given, the JSON
Lines read back and checked against the printed equations and against `conic solve`, and the
LaTeX document compiled with pdflatex.

Usage: generate_e2e.py BINARY [unittest arguments: GenerateCliTest, GenerateJsonTest, GenerateLatexTest]
"""

import json
import os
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

KINDS = ["ellipse", "hyperbola", "parabola", "point", "intersecting_lines", "parallel_lines",
         "coincident_lines", "imaginary_ellipse", "imaginary_parallel_lines"]
SURFACE_KINDS = ["ellipsoid", "imaginary_ellipsoid", "imaginary_cone", "hyperboloid_one_sheet",
                 "hyperboloid_two_sheets", "cone", "elliptic_paraboloid", "hyperbolic_paraboloid",
                 "elliptic_cylinder", "imaginary_elliptic_cylinder", "hyperbolic_cylinder",
                 "parabolic_cylinder", "intersecting_planes", "imaginary_intersecting_planes",
                 "parallel_planes", "imaginary_parallel_planes", "coincident_planes"]
BOUNDS = {"easy": 50, "medium": 200, "hard": 1000}


run = e2e.runner("generate", env=environment, timeout=120)


def printed_coefficients(equation):
    """The integer coefficients of x², xy, y², x, y, 1 read off the equation as printed."""
    left, right = equation.split(" = ")
    assert right == "0", equation
    monomials = ["x²", "xy", "y²", "x", "y", ""]
    coefficients = [0] * 6
    for sign, digits, monomial in re.findall(r"(^|[+−] )?(−?\d*)(x²|xy|y²|x|y|)(?: |$)", left + " "):
        if not digits and not monomial:
            continue
        negative = sign.startswith("−") or digits.startswith("−")
        digits = digits.lstrip("−")
        value = int(digits) if digits else 1
        coefficients[monomials.index(monomial)] = -value if negative else value
    return coefficients


class GenerateCliTest(unittest.TestCase):
    def test_bad_options_exit_two_in_the_chosen_language(self):
        kinds = "|".join(KINDS) + "|any"
        surfaces = "|".join(SURFACE_KINDS)
        cases = [
            (["--kind", "circle"],
             f"conic generate: неизвестный вид 'circle' (кривые: {kinds}; поверхности: {surfaces})"),
            (["--kind", "ellipse,", "--lang", "en"],
             f"conic generate: unknown kind '' (curves: {kinds}; surfaces: {surfaces})"),
            (["--kind", "hyperboloid", "--lang", "en"],
             f"conic generate: unknown kind 'hyperboloid' (curves: {kinds}; surfaces: {surfaces})"),
            (["--kind", "elipse"], "conic generate: неизвестный вид 'elipse'; может быть, 'ellipse'?"),
            (["--kind", "ellipsoid,elipsoid", "--lang", "en"],
             "conic generate: unknown kind 'elipsoid': did you mean 'ellipsoid'?"),
            (["--kind", "hyperbolic_paraboloyd", "--lang", "en"],
             "conic generate: unknown kind 'hyperbolic_paraboloyd': did you mean 'hyperbolic_paraboloid'?"),
            (["--count", "0"], "conic generate: число задач должно быть целым от 1 до 1000, а не '0'"),
            (["--lang=en", "--count", "1001"],
             "conic generate: the number of tasks must be a whole number from 1 to 1000, not '1001'"),
            (["--count", "-3", "--lang", "en"],
             "conic generate: the number of tasks must be a whole number from 1 to 1000, not '-3'"),
            (["--variants", "x"], "conic generate: число вариантов должно быть целым от 1 до 1000, а не 'x'"),
            (["--seed", "18446744073709551616", "--lang", "en"],
             "conic generate: the seed must be a whole number from 0 to 18446744073709551615, not "
             "'18446744073709551616'"),
            (["--level", "expert"], "conic generate: неизвестный уровень 'expert' (возможны: easy|medium|hard)"),
            (["--format", "pdf", "--lang", "en"],
             "conic generate: unknown format 'pdf' (one of: text|markdown|latex|json|moodle)"),
            (["--lang", "de"], "conic generate: неизвестный язык 'de' (возможны: ru|en)"),
            (["--answers", "none", "--lang", "en"],
             "conic generate: unknown value of --answers 'none' (one of: only|separate|inline)"),
            (["--colour"], "conic generate: неизвестный параметр '--colour'"),
            (["--seeds", "3"], "conic generate: неизвестный параметр '--seeds'; может быть, '--seed'?"),
            (["--lang", "en", "--variant=2"],
             "conic generate: unknown option '--variant=2': did you mean '--variants'?"),
            (["--lang", "en", "5"], "conic generate: unknown option '5'"),
            (["--count"], "conic generate: у параметра '--count' нет значения"),
            (["--lang", "en", "--seed", "1", "--seed=2"], "conic generate: option '--seed' is given twice"),
            (["--count", "1000", "--variants", "11", "--lang", "en"],
             "conic generate: at most 10000 tasks in a set (--count times --variants)"),
            (["--kind", "coincident_lines", "--count", "100", "--level", "easy", "--lang", "en"],
             "conic generate: the easy level has not that many different tasks of the kind "
             "coincident_lines; lower --count or --variants"),
            (["--kind", "ellipse,cone", "--lang", "en"],
             "conic generate: a set is of curves or of surfaces, not both ('ellipse,cone')"),
            (["--surfaces", "--kind", "parabola"],
             "conic generate: набор составляется из кривых или из поверхностей, не из тех и других сразу "
             "('--surfaces')"),
            (["--surfaces", "--format", "moodle", "--lang", "en"],
             "conic generate: --format moodle makes quizzes of curves only; for surfaces use text, "
             "markdown, latex or json"),
            (["--kind", "coincident_planes", "--count", "1000", "--variants", "10", "--level", "easy",
              "--lang", "en"],
             "conic generate: the easy level has not that many different tasks of the kind "
             "coincident_planes; lower --count or --variants"),
        ]
        for args, message in cases:
            with self.subTest(args=args):
                result = run(args)
                self.assertEqual(result.returncode, 2)
                self.assertEqual(result.stdout, b"")
                first, second = result.stderr.decode().splitlines()
                self.assertEqual(first, message)
                self.assertIn("conic generate --help", second)

    def test_help_in_both_languages(self):
        ru = run(["--help"])
        en = run(["--lang", "en", "--help"])
        self.assertEqual((ru.returncode, en.returncode), (0, 0))
        self.assertTrue(ru.stdout.decode().startswith("Использование: conic generate [--kind ВИД[,ВИД...]]"))
        self.assertTrue(en.stdout.decode().startswith("Usage: conic generate [--kind KIND[,KIND...]]"))
        main = subprocess.run([BINARY, "--help"], capture_output=True, timeout=60)
        self.assertIn("  generate ", main.stdout.decode())

    def test_help_and_messages_follow_the_locale_and_the_sheet_keeps_its_default(self):
        for locale, language in (({"LANG": "C.UTF-8"}, "en"), ({"LANG": "ru_RU.UTF-8"}, "ru"),
                                 ({"LANG": "ru_RU.UTF-8", "LC_MESSAGES": "en_US.UTF-8"}, "en")):
            with self.subTest(locale=locale):
                env = environment(**locale)
                self.assertTrue(run(["--help"], env=env).stdout.decode().startswith(
                    {"en": "Usage: conic generate ", "ru": "Использование: conic generate "}[language]))
                self.assertEqual(run(["--count", "0"], env=env).stderr.decode().splitlines(), {
                    "en": ["conic generate: the number of tasks must be a whole number from 1 to "
                           "1000, not '0'", "See conic generate --help"],
                    "ru": ["conic generate: число задач должно быть целым от 1 до 1000, а не '0'",
                           "Справка: conic generate --help"]}[language])
                sheet = run(["--seed", "7", "--count", "1"], env=env).stdout
                self.assertEqual(sheet, run(["--seed", "7", "--count", "1", "--lang", "ru"]).stdout)
                self.assertIn("Кривые второго порядка", sheet.decode())
        # --lang governs both, whatever the locale.
        env = environment(LANG="ru_RU.UTF-8")
        self.assertTrue(run(["--lang", "en", "--help"], env=env).stdout.startswith(b"Usage: "))
        self.assertIn(b"Second-order curves", run(["--lang", "en", "--seed", "7"], env=env).stdout)

    def test_the_same_seed_gives_the_same_bytes(self):
        for fmt in ("text", "markdown", "latex", "json"):
            with self.subTest(fmt):
                args = ["--seed", "20261220", "--variants", "3", "--format", fmt]
                first, second = run(args), run(args)
                self.assertEqual(first.returncode, 0, first.stderr.decode())
                self.assertEqual(first.stdout, second.stdout)
                other = run(["--seed", "20261221", "--variants", "3", "--format", fmt])
                self.assertNotEqual(first.stdout, other.stdout)

    def test_without_a_seed_the_printed_seed_makes_the_set_again(self):
        first = run(["--lang", "en", "--level", "hard"])
        self.assertEqual(first.returncode, 0, first.stderr.decode())
        text = first.stdout.decode()
        code, seed = re.search(r"^Level: hard\. Set code: (\w{6})\. Seed: (\d+)$", text, re.M).groups()
        again = run(["--lang", "en", "--level", "hard", "--seed", seed])
        self.assertEqual(first.stdout, again.stdout)
        # The students' sheet names the set by its code; only the key has the seed.
        sheet = text[:text.index("Second-order curves. Answers")]
        self.assertIn(f"Level: hard. Set code: {code}\n", sheet)
        self.assertNotIn(seed, sheet)

    def test_where_the_answers_go(self):
        def sections(answers):
            result = run(["--seed", "5", "--variants", "2", "--count", "2", "--lang", "en", "--answers", answers])
            self.assertEqual(result.returncode, 0, result.stderr.decode())
            return [line for line in result.stdout.decode().splitlines()
                    if line.startswith("Second-order curves.") or line.startswith("   ")]

        def titles(lines):
            return [line for line in lines if not line.startswith("   ")]

        separate, inline, only = sections("separate"), sections("inline"), sections("only")
        variants = ["Second-order curves. Variant 1", "Second-order curves. Variant 2"]
        key = ["Second-order curves. Answers"]
        self.assertEqual(titles(separate), variants + key)
        self.assertEqual(titles(inline), variants)
        self.assertEqual(titles(only), key)
        # The same answer lines, after each task or in the key.
        answers = [line for line in separate if line.startswith("   ")]
        self.assertTrue(answers)
        self.assertEqual([line for line in inline if line.startswith("   ")], answers)
        self.assertEqual([line for line in only if line.startswith("   ")], answers)

    def test_closed_output_is_a_write_failure(self):
        with open("/dev/full", "wb") as full:
            result = subprocess.run([BINARY, "generate", "--seed", "1", "--variants", "20"],
                                    stdout=full, stderr=subprocess.PIPE, timeout=60)
        self.assertEqual(result.returncode, 101)
        self.assertIn("conic generate: ", result.stderr.decode())


    def test_a_surface_sheet_asks_for_the_frame_and_the_key_gives_it(self):
        result = run(["--surfaces", "--count", "4", "--seed", "3", "--lang", "en", "--answers", "inline"])
        self.assertEqual(result.returncode, 0, result.stderr.decode())
        lines = result.stdout.decode().splitlines()
        self.assertEqual(lines[0], "Second-order surfaces. Variant 1")
        self.assertIn("find the canonical frame", lines[2])
        tasks = [l for l in lines if re.match(r"\d+\. ", l)]
        self.assertEqual(len(tasks), 4)
        for task in tasks:
            self.assertRegex(task, r"z.* = 0$")
        frames = [l.strip() for l in lines if l.strip().startswith("O′(")]
        self.assertEqual(len(frames), 4)
        for frame in frames:
            self.assertRegex(frame, r"^O′\(.*\), eX = \(.*\), eY = \(.*\), eZ = \(.*\)$")
        self.assertEqual(run(["--surfaces", "--count", "4", "--seed", "3", "--lang", "en", "--answers",
                              "inline"]).stdout, result.stdout)
        curves = run(["--count", "4", "--seed", "3", "--lang", "en", "--answers", "inline"])
        self.assertNotEqual(curves.stdout, result.stdout)


class GenerateJsonTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.sets = {}
        for level in BOUNDS:
            result = run(["--seed", "77", "--level", level, "--kind", ",".join(KINDS), "--count", "9",
                          "--variants", "4", "--format", "json"])
            assert result.returncode == 0, result.stderr.decode()
            cls.sets[level] = [json.loads(line) for line in result.stdout.decode().splitlines()]

    def test_one_line_per_task_with_its_variant_and_kind(self):
        for level, tasks in self.sets.items():
            with self.subTest(level):
                self.assertEqual(len(tasks), 36)
                self.assertEqual([(t["variant"], t["number"]) for t in tasks],
                                 [(v, n) for v in range(1, 5) for n in range(1, 10)])
                self.assertEqual([t["kind"] for t in tasks], KINDS * 4)
                self.assertTrue(all(t["seed"] == 77 and t["level"] == level for t in tasks))
                self.assertEqual(len({t["code"] for t in tasks}), 1)
                self.assertRegex(tasks[0]["code"], r"^[2-9A-HJ-NP-Z]{6}$")
                self.assertEqual([t["solution"]["kind"] for t in tasks], KINDS * 4)
                equations = [t["equation"] for t in tasks]
                self.assertEqual(len(set(equations)), len(equations))

    def test_coefficients_are_the_printed_equation_halved(self):
        for level, tasks in self.sets.items():
            for t in tasks:
                with self.subTest(t["equation"]):
                    printed = printed_coefficients(t["equation"])
                    self.assertLessEqual(max(abs(c) for c in printed), BOUNDS[level])
                    halves = [Fraction(c, 2 if i in (1, 3, 4) else 1) for i, c in enumerate(printed)]
                    self.assertEqual([Fraction(c["exact"]) for c in t["coefficients"]], halves)
                    self.assertEqual([c["value"] for c in t["coefficients"]], [float(h) for h in halves])

    def test_the_solution_is_that_of_conic_solve(self):
        tasks = self.sets["medium"]
        equations = "".join(t["equation"] + "\n" for t in tasks)
        solved = subprocess.run([BINARY, "solve", "--format", "json"], input=equations.encode(),
                                capture_output=True, timeout=120)
        self.assertEqual(solved.returncode, 0, solved.stderr.decode())
        for number, (t, line) in enumerate(zip(tasks, solved.stdout.decode().splitlines()), 1):
            expected = json.loads(line)
            self.assertEqual(t["solution"]["line"], number)
            self.assertEqual(t["solution"]["input"], t["equation"])
            for key in ("line", "input"):
                del expected[key], t["solution"][key]
            self.assertEqual(t["solution"], expected)


class GenerateLatexTest(unittest.TestCase):
    def test_document_compiles_in_both_languages(self):
        pdflatex = shutil.which("pdflatex")
        if pdflatex is None:
            if os.environ.get("CI") == "true":
                self.fail("pdflatex is missing (scripts/deps.sh test installs it)")
            self.skipTest(e2e.missing("pdflatex", "texlive-latex-base"))
        for lang, level, answers in (("ru", "hard", "separate"), ("en", "easy", "inline")):
            with self.subTest(lang), tempfile.TemporaryDirectory() as tmp:
                result = run(["--format", "latex", "--lang", lang, "--level", level, "--answers", answers,
                              "--seed", "9", "--variants", "3", "--kind", ",".join(KINDS), "--count", "9"])
                self.assertEqual(result.returncode, 0, result.stderr.decode())
                with open(os.path.join(tmp, "set.tex"), "wb") as f:
                    f.write(result.stdout)
                compiled = subprocess.run(
                    [pdflatex, "-interaction=nonstopmode", "-halt-on-error", "-no-shell-escape", "set.tex"],
                    cwd=tmp, capture_output=True, timeout=240)
                self.assertEqual(compiled.returncode, 0, compiled.stdout.decode(errors="replace")[-3000:])
                with open(os.path.join(tmp, "set.log"), errors="replace") as log:
                    text = log.read()
                self.assertNotIn("Missing character", text)
                # One page per variant, and the key after them when it is separate.
                pages = int(re.search(r"Output written on set\.pdf \((\d+) pages?", text).group(1))
                self.assertGreaterEqual(pages, 3 if answers == "inline" else 4)

    def test_surface_document_compiles(self):
        pdflatex = shutil.which("pdflatex")
        if pdflatex is None:
            self.skipTest(e2e.missing("pdflatex", "texlive-latex-base"))
        with tempfile.TemporaryDirectory() as tmp:
            result = run(["--format", "latex", "--level", "hard", "--seed", "9", "--variants", "2",
                          "--surfaces", "--count", "12"])
            self.assertEqual(result.returncode, 0, result.stderr.decode())
            with open(os.path.join(tmp, "set.tex"), "wb") as f:
                f.write(result.stdout)
            compiled = subprocess.run(
                [pdflatex, "-interaction=nonstopmode", "-halt-on-error", "-no-shell-escape", "set.tex"],
                cwd=tmp, capture_output=True, timeout=240)
            self.assertEqual(compiled.returncode, 0, compiled.stdout.decode(errors="replace")[-3000:])
            with open(os.path.join(tmp, "set.log"), errors="replace") as log:
                self.assertNotIn("Missing character", log.read())


if __name__ == "__main__":
    e2e.main()
