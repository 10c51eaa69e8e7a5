#!/usr/bin/env python3
"""`conic generate --format moodle` end to end through pipes: the quiz is well-formed XML (Python's
parser, and xmllint where it is installed), its questions pass the grammar of embedded answers as
read by a small reader of that syntax written here, and each blank, graded the way the learning
system grades it, takes the answer that `conic generate --format json` gives for the same seed:
for every kind at every level, in both languages. The same seed gives the same bytes.

Usage: moodle_e2e.py BINARY [unittest arguments]
"""

import html.parser
import json
import os
import re
import shutil
import subprocess
import sys
import unittest
import xml.etree.ElementTree as ET
from fractions import Fraction

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import e2e  # noqa: E402
from e2e import environment  # noqa: E402

BINARY = None

KINDS = ["ellipse", "hyperbola", "parabola", "point", "intersecting_lines", "parallel_lines",
         "coincident_lines", "imaginary_ellipse", "imaginary_parallel_lines"]
LEVELS = ["easy", "medium", "hard"]

# The kinds as a student reads them in the choice, in each language.
NAMES = {
    "en": {"ellipse": "Ellipse", "hyperbola": "Hyperbola", "parabola": "Parabola",
           "point": "A point (a pair of imaginary intersecting lines)",
           "intersecting_lines": "A pair of intersecting lines",
           "parallel_lines": "A pair of parallel lines",
           "coincident_lines": "A pair of coincident lines",
           "imaginary_ellipse": "An imaginary ellipse",
           "imaginary_parallel_lines": "A pair of imaginary parallel lines"},
    "ru": {"ellipse": "Эллипс", "hyperbola": "Гипербола", "parabola": "Парабола",
           "point": "Точка (пара мнимых пересекающихся прямых)",
           "intersecting_lines": "Пара пересекающихся прямых",
           "parallel_lines": "Пара параллельных прямых",
           "coincident_lines": "Пара совпадающих прямых",
           "imaginary_ellipse": "Мнимый эллипс",
           "imaginary_parallel_lines": "Пара мнимых параллельных прямых"},
}

run = e2e.runner("generate", env=environment, timeout=120)


# ---- a reader of the embedded-answers (Cloze) syntax

NUMBER = r"-?(?:\d+(?:[.,]\d*)?|[.,]\d+)(?:[eE][-+]?\d+)?"
TYPES = {"MULTICHOICE", "NUMERICAL", "SHORTANSWER"}


class Blank:
    def __init__(self, weight, kind, answers):
        self.weight = weight
        self.kind = kind
        self.answers = answers  # [(right, text, feedback)]

    def right(self):
        return [text for right, text, _ in self.answers if right]

    def grade(self, answer):
        """Whether the learning system marks `answer` (a number, or a choice's text) right."""
        if self.kind == "NUMERICAL":
            for value, tolerance in (numeric(text) for text in self.right()):
                if abs(answer - value) <= tolerance:
                    return True
            return False
        return answer in self.right()


def numeric(text):
    """(value, tolerance) of a NUMERICAL answer "VALUE:TOLERANCE"."""
    m = re.fullmatch(f"({NUMBER})(?::({NUMBER}))?", text)
    if not m:
        raise ValueError(f"not a numerical answer: {text!r}")
    return float(m.group(1).replace(",", ".")), float((m.group(2) or "0").replace(",", "."))


def split_unescaped(text, separator):
    """`text` cut at each `separator` not after a backslash, the escapes kept."""
    pieces, piece, i = [], "", 0
    while i < len(text):
        if text[i] == "\\" and i + 1 < len(text):
            piece += text[i:i + 2]
            i += 2
            continue
        if text[i] == separator:
            pieces.append(piece)
            piece = ""
        else:
            piece += text[i]
        i += 1
    return pieces + [piece]


def unescape(text):
    return re.sub(r"\\(.)", r"\1", text)


def cloze_blanks(question):
    """The blanks of a question's text in order; ValueError where the text breaks the grammar."""
    blanks = []
    for m in re.finditer(r"\{(\d*):([A-Z_]*):", question):
        weight, kind = m.group(1), m.group(2)
        if not weight:
            raise ValueError(f"a blank without its weight at {m.start()}")
        if kind not in TYPES:
            raise ValueError(f"a blank of the unknown type {kind!r}")
        # The body runs to the first } that no backslash escapes.
        i, body = m.end(), ""
        while True:
            if i >= len(question):
                raise ValueError("a blank left open")
            if question[i] == "\\":
                body += question[i:i + 2]
                i += 2
                continue
            if question[i] == "}":
                break
            body += question[i]
            i += 1
        answers = []
        for alternative in split_unescaped(body, "~"):
            weight_mark = re.match(r"=|%-?\d+(?:\.\d*)?%", alternative)
            right = bool(weight_mark) and weight_mark.group() in ("=", "%100%")
            rest = alternative[weight_mark.end():] if weight_mark else alternative
            parts = split_unescaped(rest, "#")
            if len(parts) > 2:
                raise ValueError(f"an unescaped # in {alternative!r}")
            text = unescape(parts[0])
            if not text:
                raise ValueError(f"an empty answer in {body!r}")
            if kind == "NUMERICAL":
                numeric(text)
            answers.append((right, text, unescape(parts[1]) if len(parts) == 2 else ""))
        if not any(right for right, _, _ in answers):
            raise ValueError(f"a blank with no right answer: {body!r}")
        blanks.append(Blank(int(weight), kind, answers))
    return blanks


class Tags(html.parser.HTMLParser):
    """The tags of an HTML fragment, checked for balance."""

    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.open, self.faults, self.text = [], [], ""

    def handle_starttag(self, tag, attrs):
        if tag != "br":
            self.open.append(tag)

    def handle_endtag(self, tag):
        if not self.open or self.open.pop() != tag:
            self.faults.append(f"</{tag}> closes nothing open")

    def handle_data(self, data):
        self.text += data


def check_html(case, fragment):
    """A fragment of the quiz's HTML: its tags balanced, &, < and > escaped in its text, every
    formula closed. Returns its text."""
    case.assertEqual(re.findall(r"<(?!/?(?:p|h3|h4|div|code|br)>)", fragment), [], "a bare <")
    case.assertEqual(re.findall(r"&(?!amp;|lt;|gt;|nbsp;)", fragment), [], "a bare &")
    tags = Tags()
    tags.feed(fragment)
    tags.close()
    case.assertEqual(tags.faults + tags.open, [])
    case.assertEqual(fragment.count("\\("), fragment.count("\\)"))
    # A display is a <div> of its own (a matrix's \\[1ex] is a row's spacing, not a display).
    case.assertEqual(fragment.count("<div>"), fragment.count("<div>\\["))
    case.assertEqual(fragment.count("<div>"), fragment.count("\\]</div>"))
    case.assertNotIn("$", tags.text)
    return tags.text


# ---- the key, from the JSON of the same set

def rational(text):
    return Fraction(text.strip("()"))


def squares(canonical):
    """a² and b² (or the a² of Y² = ±a²) read off the canonical equation of the JSON."""
    m = re.fullmatch(r"X\^2(?:/(\S+))? [+-] Y\^2(?:/(\S+))? = -?1", canonical)
    if m:
        return [rational(m.group(1) or "1"), rational(m.group(2) or "1")]
    m = re.fullmatch(r"Y\^2 = (-?)(\S+)", canonical)
    return [rational(m.group(2))]


def key(task):
    """The blanks a task's question has, in order, and what each takes: ("kind", name),
    ("axis", "x" or "y") or a number's label and its value."""
    s = task["solution"]
    kind = s["kind"]
    value = lambda number: number["value"]  # noqa: E731
    blanks = [("kind", kind)]
    if kind != "intersecting_lines":
        if s["coefficients"][1]["exact"] == "0":
            blanks.append(("axis", "x" if s["rotation"]["tan"] is not None else "y"))
        else:
            blanks.append(("tan", value(s["rotation"]["tan"])))
    if kind not in ("parallel_lines", "coincident_lines", "imaginary_parallel_lines"):
        blanks += [("x0", value(s["origin"][0])), ("y0", value(s["origin"][1]))]
    if kind in ("ellipse", "hyperbola", "imaginary_ellipse"):
        a2, b2 = squares(s["canonical"])
        # The canonical equation and the semi-axes are two records of a² and b².
        if "a" in s:
            assert abs(value(s["a"]) ** 2 - float(a2)) <= 1e-9 * float(a2), s["canonical"]
            assert abs(value(s["b"]) ** 2 - float(b2)) <= 1e-9 * float(b2), s["canonical"]
        blanks += [("a2", float(a2)), ("b2", float(b2))]
    if kind == "parabola":
        blanks.append(("p", value(s["p"])))
    if kind in ("parallel_lines", "imaginary_parallel_lines"):
        blanks.append(("a2", float(squares(s["canonical"])[0])))
    if kind in ("ellipse", "hyperbola"):
        blanks += [("c", value(s["c"])), ("e", value(s["eccentricity"]))]
    foci = sorted(([value(x), value(y)] for x, y in s.get("foci", [])),
                  key=lambda f: (-f[0], -f[1]))
    for n, (x, y) in enumerate(foci, 1):
        blanks += [(f"F{n}x", x), (f"F{n}y", y)]
    return blanks


def significant(value, digits):
    return float(f"{value:.{digits - 1}e}")


def generate(options):
    result = run(options)
    assert result.returncode == 0, result.stderr.decode()
    return result.stdout


class MoodleQuizTest(unittest.TestCase):
    def quiz(self, level, language, seed, variants=6):
        options = ["--kind", ",".join(KINDS), "--count", len(KINDS), "--variants", variants,
                   "--level", level, "--seed", seed, "--lang", language]
        xml = generate(options + ["--format", "moodle"])
        tasks = [json.loads(line) for line in generate(options + ["--format", "json"]).splitlines()]
        return xml, tasks

    def check_quiz(self, level, language, seed):
        xml, tasks = self.quiz(level, language, seed)
        self.assertTrue(xml.startswith(b'<?xml version="1.0" encoding="UTF-8"?>\n<quiz>\n'))
        if shutil.which("xmllint"):
            lint = subprocess.run(["xmllint", "--noout", "-"], input=xml, capture_output=True)
            self.assertEqual(lint.returncode, 0, lint.stderr.decode())
        elif e2e.IN_CI:
            self.fail("xmllint is missing (Debian's libxml2-utils: scripts/deps.sh test)")
        root = ET.fromstring(xml)
        self.assertEqual(root.tag, "quiz")
        questions = root.findall("question")
        self.assertEqual(questions[0].get("type"), "category")
        self.assertEqual(questions[0].findtext("category/text"), f"$course$/conic/{level}/seed {seed}")
        questions = questions[1:]
        self.assertEqual(len(questions), len(tasks))

        names = [q.findtext("name/text") for q in questions]
        self.assertEqual(len(set(names)), len(names), "question names repeat")
        asked = []
        for question, task, name in zip(questions, tasks, names):
            with self.subTest(level=level, language=language, name=name):
                self.assertEqual(question.get("type"), "cloze")
                for part in (str(task["variant"]), str(task["number"]), str(seed),
                             NAMES[language][task["kind"]]):
                    self.assertIn(part, name)
                asked += self.check_question(question, task, language)
        return asked

    def check_question(self, question, task, language):
        self.assertEqual(question.find("questiontext").get("format"), "html")
        text = question.findtext("questiontext/text")
        check_html(self, text)
        # The equation as TeX: the printed one, with - for −, the ² as ^2.
        tex = task["equation"].replace("−", "-").replace("²", "^2")
        self.assertIn(f"\\({tex}\\)", text)

        blanks = cloze_blanks(text)
        expected = key(task)
        self.assertEqual(len(blanks), len(expected), [label for label, _ in expected])
        self.assertEqual(int(question.findtext("defaultgrade")), len(blanks))
        self.assertEqual(float(question.findtext("penalty")), 0)
        for blank, (label, answer) in zip(blanks, expected):
            self.assertEqual(blank.weight, 1)
            if label == "kind":
                self.assertEqual(blank.kind, "MULTICHOICE")
                self.assertEqual([t for _, t, _ in blank.answers],
                                 [NAMES[language][k] for k in KINDS])
                self.assertEqual(blank.right(), [NAMES[language][answer]])
            elif label == "axis":
                self.assertEqual(blank.kind, "MULTICHOICE")
                self.assertEqual(len(blank.answers), 2)
                [right] = blank.right()
                # "along Ox (tan φ = 0)" or "along Oy (φ = ±90°)", in either language.
                self.assertIn("Oy" if answer == "y" else "Ox", right)
            else:
                self.check_number(blank, label, answer)
        self.check_foci_order(blanks, expected)

        feedback = question.find("generalfeedback")
        self.assertEqual(feedback.get("format"), "html")
        words = check_html(self, feedback.findtext("text"))
        self.assertIn("conic check", words)
        # The whole solution of this equation follows the key, its canonical equation among
        # its steps.
        self.assertIn(f"\\({tex}\\)</h3>", feedback.findtext("text"))
        return expected

    def check_number(self, blank, label, answer):
        self.assertEqual(blank.kind, "NUMERICAL", label)
        [right] = blank.right()
        value, tolerance = numeric(right)
        # The JSON's very double, and a tolerance of 0.5% (never below 0.001) rounded up to two
        # digits.
        self.assertEqual(value, answer, label)
        floor = max(0.005 * abs(answer), 0.001)
        self.assertGreaterEqual(tolerance, floor * (1 - 1e-12), label)
        self.assertLessEqual(tolerance, floor * 1.1 * (1 + 1e-12), label)
        # What the question promises: three significant figures are right, a slip in the second
        # is not.
        self.assertTrue(blank.grade(significant(answer, 3)), (label, answer))
        self.assertFalse(blank.grade(answer + max(0.02 * abs(answer), 0.01)), (label, answer))

    def check_foci_order(self, blanks, expected):
        """Each blank alone has one right value: the foci the other way round are wrong where
        they differ."""
        labels = [label for label, _ in expected]
        if "F2x" not in labels:
            return
        i = labels.index("F1x")
        for a, b in ((i, i + 2), (i + 1, i + 3)):
            other = expected[b][1]
            if abs(other - expected[a][1]) > 0.02 * max(abs(other), 0.05):
                self.assertFalse(blanks[a].grade(other), labels[a])

    def test_every_kind_at_every_level_grades_the_key(self):
        asked = []
        for n, level in enumerate(LEVELS):
            asked += self.check_quiz(level, "en", 2026 + n)
        # Both answers of the choice the easy level's upright frames bring.
        self.assertIn(("axis", "x"), asked)
        self.assertIn(("axis", "y"), asked)

    def test_the_russian_quiz(self):
        self.check_quiz("medium", "ru", 11)
        # The bank lists the questions by name: the numbers are padded to sort in order.
        xml = generate(["--format", "moodle", "--seed", 11, "--count", 12, "--lang", "ru"])
        names = [q.findtext("name/text") for q in ET.fromstring(xml).findall("question")[1:]]
        self.assertEqual(names[0][:20], "Вариант 1, задача 01")
        self.assertEqual(names, sorted(names))
        self.assertTrue(b"\\operatorname{tg}\\varphi" in xml)

    def test_the_same_seed_gives_the_same_bytes(self):
        options = ["--format", "moodle", "--variants", 3, "--level", "hard"]
        first = generate(options + ["--seed", 7])
        self.assertEqual(generate(options + ["--seed", 7]), first)
        self.assertNotEqual(generate(options + ["--seed", 8]), first)


class ClozeReaderTest(unittest.TestCase):
    """The reader above, on the faults it exists to catch."""

    def test_faults(self):
        for text in ["{:NUMERICAL:=1:0.1}", "{1:NUMERIC:=1:0.1}", "{1:NUMERICAL:1:0.1}",
                     "{1:MULTICHOICE:a~b}", "{1:MULTICHOICE:=a~b#c#d}", "{1:NUMERICAL:=x:1}",
                     "{1:SHORTANSWER:=a"]:
            with self.subTest(text=text), self.assertRaises(ValueError):
                cloze_blanks(text)

    def test_escapes(self):
        [blank] = cloze_blanks(r"see \(\frac{1}{2}\): {2:MULTICHOICE:=a\}b\~c\#d\/e~f#no}")
        self.assertEqual(blank.weight, 2)
        self.assertEqual(blank.answers, [(True, "a}b~c#d/e", ""), (False, "f", "no")])


if __name__ == "__main__":
    e2e.main()
