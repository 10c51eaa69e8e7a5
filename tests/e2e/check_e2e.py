#!/usr/bin/env python3
"""`conic check` end to end through pipes: the messages and exit statuses, a student's answer on
standard input, batches of answers as JSON Lines and as CSV, a class graded by the key of
`conic generate` (every answer built from the key's own solution, some of them spoilt), and for
random tasks the answer read off `conic solve --format json` always right and a spoilt one never.

Usage: check_e2e.py BINARY [unittest arguments: CheckCliTest, CheckAnswerTest, ...]
The property check draws CONIC_CHECK_TASKS random tasks (150) from CONIC_CHECK_SEED (24).
"""

import csv
import io
import json
import os
import random
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import e2e  # noqa: E402
from e2e import environment  # noqa: E402

BINARY = None

run = e2e.runner("check", env=environment, timeout=120)
solve = e2e.runner("solve", env=environment)
generate = e2e.runner("generate", env=environment)

# A problem-book ellipse: X²/9 + Y²/4 = 1, centre (2, 3), tg φ = −1/2.
ELLIPSE = "5x^2 + 4xy + 8y^2 - 32x - 56y + 80 = 0"

KIND_WORDS = {
    "ellipse": "ellipse", "imaginary_ellipse": "imaginary ellipse", "point": "point",
    "hyperbola": "hyperbola", "intersecting_lines": "intersecting lines", "parabola": "parabola",
    "parallel_lines": "parallel lines", "coincident_lines": "coincident lines",
    "imaginary_parallel_lines": "imaginary parallel lines",
}


def point(p):
    return f"({p[0]['exact']}; {p[1]['exact']})"


def line(l):
    a, b, c = (n["exact"] for n in l)
    return f"({a})*x + ({b})*y + ({c}) = 0"


def answer_of(solution):
    """The fields of a full answer, written from `conic solve`'s JSON of the task: each value as
    the key prints it, lists as lists."""
    answer = {"kind": "circle" if solution["circle"] else KIND_WORDS[solution["kind"]],
              "canonical": solution["canonical"]}
    if "rotation" in solution:
        answer["cos"] = solution["rotation"]["cos"]["exact"]
        answer["sin"] = solution["rotation"]["sin"]["exact"]
    if "origin" in solution:
        answer["origin"] = point(solution["origin"])
    for name in ("centre", "vertex"):
        if name in solution:
            answer[name] = point(solution[name])
    for name in ("a", "b", "c", "eccentricity", "p"):
        if name in solution:
            answer[name] = solution[name]["exact"]
    for name in ("foci", "vertices"):
        if solution.get(name):
            answer[name] = [point(p) for p in solution[name]]
    for name in ("directrices", "asymptotes", "axes", "lines"):
        if solution.get(name):
            answer[name] = [line(l) for l in solution[name]]
    return answer


def answer_with_steps(solution):
    """The full answer and the steps that lead to it: the invariants, the characteristic equation
    and its roots, the equation after the rotation and after the translation."""
    answer = answer_of(solution)
    i = {name: value["exact"] for name, value in solution["invariants"].items()}
    answer["invariants"] = f"I1 = {i['I1']}; I2 = {i['I2']}; I3 = {i['I3']}"
    answer["eigenvalues"] = [value["exact"] for value in solution["eigenvalues"]]
    answer["characteristic"] = f"λ^2 - ({i['I1']})λ + ({i['I2']}) = 0"
    steps = solution["steps"]
    a, b, c, d, e, f = (n["exact"] for n in steps["after_rotation"])
    answer["rotated"] = (f"({a})x'^2 + 2({b})x'y' + ({c})y'^2 + 2({d})x' + 2({e})y' + ({f}) = 0")
    if "reduced" in steps:
        xx, yy, x, f = (n["exact"] for n in steps["reduced"])
        answer["reduced"] = f"({xx})X^2 + ({yy})Y^2 + 2({x})X + ({f}) = 0"
    return answer


# The fields the score counts beside the kind, the canonical equation and the frame.
SCORED = {"ellipse": ["a", "b", "c", "eccentricity", "foci", "directrices"],
          "hyperbola": ["a", "b", "c", "eccentricity", "foci", "directrices", "asymptotes"],
          "parabola": ["p", "foci", "directrices"], "point": ["centre"],
          "intersecting_lines": ["lines"], "parallel_lines": ["lines"],
          "coincident_lines": ["lines"]}


def spoilt(answer, solution, rng):
    """`answer` with one field the score counts made wrong, and that field's name."""
    # cos and sin count only when the key turns the axes.
    turned = (answer.get("cos"), answer.get("sin")) not in ((None, None), ("1", "0"))
    fields = ["kind", "canonical"] + [f for f in ["cos"] * turned + SCORED.get(solution["kind"], [])
                                      if f in answer]
    # The origin of parallel lines is any point of their middle line: a shifted one may be right.
    if "origin" in answer and "lines" not in solution["kind"]:
        fields.append("origin")
    field = rng.choice(fields)
    wrong = dict(answer)
    value = answer[field]
    if field == "kind":
        wrong[field] = "parabola" if solution["kind"] != "parabola" else "hyperbola"
    elif field == "canonical":
        left, right = value.split(" = ")
        wrong[field] = f"{left} + 1 = {right}"
    elif field == "origin":
        x, y = value[1:-1].split("; ")
        wrong[field] = f"({x} + 1; {y})"
    elif isinstance(value, list):
        items = list(value)
        if len(items) > 1 and rng.random() < 0.5:
            items.pop(rng.randrange(len(items)))
        elif field in ("foci",):
            x, y = items[0][1:-1].split("; ")
            items[0] = f"({x} + 1; {y})"
        else:
            items[0] = items[0].replace(" = 0", " + 1 = 0")
        wrong[field] = items
    else:
        wrong[field] = f"({value}) + 1"
    return wrong, field


def stdin_lines(answer):
    """The answer as a student types it: a line a field, a line an item of a list."""
    lines = []
    for field, value in answer.items():
        for item in value if isinstance(value, list) else [value]:
            lines.append(f"{field}: {item}")
    return ("\n".join(lines) + "\n").encode()


def solution_of(task):
    result = solve(["--format", "json", task])
    assert result.returncode == 0, result.stderr.decode()
    return json.loads(result.stdout)


def check_json(task, answer, *options):
    result = run(["--format", "json", *options, "--", task], stdin=stdin_lines(answer))
    lines = result.stdout.decode().splitlines()
    return result, json.loads(lines[0]) if lines else None


class TempDir:
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.dir = self.tmp.name

    def tearDown(self):
        self.tmp.cleanup()

    def write(self, name, text):
        path = os.path.join(self.dir, name)
        with open(path, "w", encoding="utf-8", newline="") as f:
            f.write(text)
        return path


class CheckCliTest(TempDir, unittest.TestCase):
    def test_bad_command_lines_exit_two_in_the_chosen_language(self):
        cases = [
            (["--formt", "json", ELLIPSE],
             "conic check: неизвестный параметр '--formt'; может быть, '--format'?"),
            (["--lang", "en", "--format", "xml", ELLIPSE],
             "conic check: unknown format 'xml' (one of: text|json|csv)"),
            (["--lang", "de", ELLIPSE], "conic check: неизвестный язык 'de' (возможны: ru|en)"),
            (["--lang", "en"], "conic check: no TASK: give the equation, or --answers FILE"),
            (["--lang", "en", "--key", "key.jsonl", ELLIPSE],
             "conic check: --key needs --answers FILE to grade"),
            (["--lang", "en", "--format", "csv", "--answers", "a.csv"],
             "conic check: --format csv is the grade table of a --key"),
            (["--lang", "en", "--answers", "a.jsonl", "x^2", "=", "1"],
             "conic check: a TASK ('x^2 = 1') and --answers together: the answers file names "
             "its tasks"),
            (["--exact", "--lang=en", "--exact", ELLIPSE],
             "conic check: option '--exact' is given twice"),
            (["--lang", "en", "--answers"], "conic check: option '--answers' needs a value"),
            (["--show-answers", "--lang", "en", ELLIPSE],
             "conic check: unknown option '--show-answers': did you mean '--show-answer'?"),
        ]
        for args, message in cases:
            with self.subTest(args=args):
                result = run(args)
                self.assertEqual(result.returncode, 2)
                self.assertEqual(result.stdout, b"")
                first, second = result.stderr.decode().splitlines()
                self.assertEqual(first, message)
                self.assertIn(second, ("See conic check --help", "Подробнее: conic check --help"))

    def test_messages_and_help_follow_the_locale(self):
        result = run(["--colour", ELLIPSE], env=environment(LANG="en_GB.UTF-8"))
        self.assertEqual(result.stderr.decode().splitlines()[0],
                         "conic check: unknown option '--colour'")
        for env, words in ((environment(), "Использование: conic check"),
                           (environment(LANG="C"), "Usage: conic check")):
            result = run(["--help"], env=env)
            self.assertEqual(result.returncode, 0)
            self.assertTrue(result.stdout.decode().startswith(words))
            self.assertIn("--show-answer", result.stdout.decode())

    def test_a_task_that_is_no_equation(self):
        for task in ("x^3 = 1", "2x + y = 1"):
            with self.subTest(task=task):
                result = run(["--lang", "en", task], stdin=b"kind: ellipse\n")
                self.assertEqual(result.returncode, 2)
                self.assertEqual(result.stdout, b"")
                self.assertTrue(result.stderr.decode().startswith(
                    "conic check: the task is no second-order equation: "), result.stderr)

    def test_a_surface_is_not_checked_yet(self):
        # A line naming z, or ten numbers: the checker knows no surface's answer, and says so
        # rather than reading z as an unknown variable of a curve.
        for task, lang, message in (
                ("x^2 + 2y^2 + 3z^2 = 1", "en",
                 "conic check: the task is a surface (an equation in x, y and z): answers for "
                 "surfaces are not checked yet; conic solve prints its solution\n"),
                ("1 2 3 0 0 0 0 0 0 -1", "ru",
                 "conic check: задача — поверхность (уравнение с x, y и z): ответы для "
                 "поверхностей пока не проверяются; её решение печатает conic solve\n"),
                ("xz = 1", "en", None)):
            with self.subTest(task=task):
                result = run(["--lang", lang, task], stdin=b"kind: ellipsoid\n")
                self.assertEqual(result.returncode, 2)
                self.assertEqual(result.stdout, b"")
                if message:
                    self.assertEqual(result.stderr.decode(), message)
                else:
                    self.assertIn("surface", result.stderr.decode())
        # In a file of answers the surface's line is named and the curve's answer still checked.
        answers = self.write("a.jsonl", json.dumps({"task": "x^2 + y^2 + z^2 = 1",
                                                    "answer": {"kind": "ellipsoid"}}) + "\n" +
                             json.dumps({"task": ELLIPSE, "answer": {"kind": "ellipse"}}) + "\n")
        result = run(["--lang", "en", "--format", "json", "--answers", answers])
        self.assertEqual(result.returncode, 2)
        self.assertEqual(result.stderr.decode(),
                         f"conic check: {answers}: line 1: the task is a surface: answers for "
                         "surfaces are not checked yet\n")
        self.assertEqual([json.loads(l)["line"] for l in result.stdout.decode().splitlines()], [2])
        # A key of surfaces, from conic generate itself.
        key = self.write("key.jsonl", generate(["--surfaces", "--count", "1", "--seed", "4",
                                                "--format", "json"]).stdout.decode())
        answers = self.write("class.csv", "student,variant,number,kind\nAnn,1,1,эллипсоид\n")
        result = run(["--lang", "ru", "--key", key, "--answers", answers])
        self.assertEqual(result.returncode, 2)
        self.assertEqual(result.stdout, b"")
        self.assertEqual(result.stderr.decode(),
                         f"conic check: {key}: строка 1: задача — поверхность: ответы для "
                         "поверхностей пока не проверяются\n")

    def test_an_unknown_field_is_named_and_the_rest_checked(self):
        result = run(["--lang", "en", ELLIPSE], stdin=b"colour: red\nkind: ellipse\n")
        self.assertEqual(result.returncode, 2)
        self.assertIn("colour", result.stderr.decode())
        self.assertIn("✓ kind: ellipse", result.stdout.decode())
        result = run(["--lang", "en", ELLIPSE], stdin=b"focii: (1; 2)\nkind: ellipse\n")
        self.assertEqual(result.returncode, 2)
        self.assertEqual(result.stderr.decode(),
                         "conic check: line 1 of the answer: unknown field 'focii': "
                         "did you mean 'foci'?\n")

    def test_input_and_output_failures(self):
        missing = os.path.join(self.dir, "no such.jsonl")
        result = run(["--lang", "en", "--answers", missing], env=environment(LANG="C"))
        self.assertEqual(result.returncode, 100)
        self.assertEqual(result.stderr.decode(),
                         f"conic check: cannot read '{missing}': No such file or directory\n")
        result = run(["--answers", self.dir], env=environment(LANG="C"))
        self.assertEqual(result.returncode, 100)
        answers = self.write("a.jsonl", json.dumps({"task": ELLIPSE, "answer": {"a": "3"}}) + "\n")
        with open("/dev/full", "wb") as full:
            result = run(["--lang", "en", "--answers", answers], stdout=full)
        self.assertEqual(result.returncode, 101)
        self.assertEqual(result.stderr.decode(),
                         "conic check: standard output could not be written\n")

    def test_a_key_that_is_none_and_a_task_it_has_not(self):
        answers = self.write("class.csv", "student,variant,number,kind\nAnn,1,1,эллипс\n")
        not_a_key = self.write("key.jsonl", json.dumps({"task": ELLIPSE, "answer": {}}) + "\n")
        result = run(["--lang", "en", "--key", not_a_key, "--answers", answers])
        self.assertEqual(result.returncode, 2)
        self.assertEqual(result.stdout, b"")
        self.assertEqual(result.stderr.decode(),
                         f"conic check: {not_a_key}: line 1 is no task of conic generate "
                         "--format json (variant, number, equation)\n")

        key = generate(["--count", "2", "--seed", "5", "--format", "json"]).stdout
        key_path = self.write("key.jsonl", key.decode())
        answers = self.write("class.csv", "student,variant,number,kind\n"
                                          "Ann,1,1,эллипс\nBob,2,1,эллипс\nCy,1,2,парабола\n")
        result = run(["--lang", "en", "--format", "csv", "--key", key_path, "--answers", answers])
        self.assertEqual(result.returncode, 2)
        self.assertEqual(result.stderr.decode(),
                         f"conic check: {answers}: line 3: the key has no task 1 in variant 2\n")
        rows = result.stdout.decode().split("\n\n")[0].splitlines()
        self.assertEqual([r.split(",")[:3] for r in rows[1:]], [["Ann", "1", "1"], ["Cy", "1", "2"]])


class CheckAnswerTest(unittest.TestCase):
    """A student's answer to the problem-book ellipse, typed on standard input."""

    RIGHT = ("тип: эллипс\n"
             "каноническое: 4X² + 9Y² − 36 = 0\n"
             "cos: 2/√5\n"
             "sin: -sqrt(5)/5\n"
             "O′: (2; 3)\n"
             "a: 3\nb: 2\nc: √5\n"
             "e: 0,745356\n"
             "фокусы: (0, 4); (4, 2)\n"
             "директрисы: 2x - y - 10 = 0\n"
             "directrix: -4x + 2y - 16 = 0\n")

    def test_a_right_answer_in_other_faces(self):
        result = run(["--lang", "en", ELLIPSE], stdin=self.RIGHT.encode())
        text = result.stdout.decode()
        self.assertEqual(result.returncode, 0, text)
        lines = text.splitlines()
        # The directrix on a line of its own is the second item of the directrices.
        self.assertEqual([l[0] for l in lines[:-1] if not l.startswith("    ")],
                         ["✓"] * 8 + ["≈", "✓", "✓"], text)
        self.assertIn("≈ eccentricity: 0,745356", text)
        self.assertTrue(lines[-1].startswith("Score: ") and lines[-1].endswith("all right."), text)

    def test_an_exact_check_refuses_the_decimal(self):
        result = run(["--lang", "en", "--exact", ELLIPSE], stdin=b"e: 0,745356\n")
        self.assertEqual(result.returncode, 1)
        self.assertIn("✗ eccentricity: 0,745356\n    A decimal.", result.stdout.decode())

    def test_a_wrong_kind_is_named_with_a_hint_and_the_missing_listed(self):
        result = run([ELLIPSE], stdin=b"kind: hyperbola\na: 3\n")
        text = result.stdout.decode()
        self.assertEqual(result.returncode, 1)
        self.assertIn("✗ тип: hyperbola\n    Другой тип кривой. Тип определяется знаками", text)
        self.assertIn("✓ a: 3\n", text)
        missing = [l for l in text.splitlines() if l.startswith("Не указано: ")]
        self.assertEqual(len(missing), 1)
        for field in ("каноническое уравнение", "b", "c", "эксцентриситет", "фокусы", "директрисы"):
            self.assertIn(field, missing[0])
        self.assertTrue(text.splitlines()[-1].endswith("верно отчасти."), text)
        # The key's value is shown only when asked for.
        self.assertNotIn("в ключе", text)
        shown = run(["--show-answer", ELLIPSE], stdin=b"kind: hyperbola\na: 3\n").stdout.decode()
        self.assertIn("    в ключе: ellipse", shown)

    def test_typed_on_a_terminal(self):
        # The student is told what to type and how to end; the verdict comes after Ctrl-D.
        import pty
        import select
        import subprocess
        leader, follower = pty.openpty()
        process = subprocess.Popen([BINARY, "check", "--lang", "en", ELLIPSE], stdin=follower,
                                   stdout=subprocess.PIPE, stderr=follower,
                                   env=environment(LANG="C"))
        os.close(follower)
        try:
            seen = b""
            while b"Ctrl-D" not in seen:
                ready, _, _ = select.select([leader], [], [], 30)
                self.assertTrue(ready, "no prompt: " + repr(seen))
                seen += os.read(leader, 65536)
            self.assertTrue(seen.startswith(b"Type the answer"), seen)
            os.write(leader, b"kind: ellipse\na: 3\n")
            os.write(leader, b"\x04")
            out, _ = process.communicate(timeout=30)
            self.assertEqual(process.returncode, 1)
            self.assertTrue(out.decode().startswith("✓ kind: ellipse\n✓ a: 3\n"), out)
        finally:
            if process.poll() is None:
                process.kill()
            os.close(leader)

    def test_json_of_the_answer(self):
        result, report = check_json(ELLIPSE, {"kind": "эллипс", "b": "3"}, "--show-answer")
        self.assertEqual(result.returncode, 1)
        self.assertEqual(report["line"], 1)
        self.assertEqual(report["task"], ELLIPSE)
        self.assertEqual(report["kind"], "ellipse")
        self.assertEqual(report["verdict"], "partly")
        self.assertEqual([(i["field"], i["given"], i["verdict"], i["expected"])
                          for i in report["items"]],
                         [("kind", "эллипс", "correct", "ellipse"), ("b", "3", "incorrect", "2")])
        self.assertIn("foci", report["missing"])
        self.assertGreater(report["score"], 0)
        self.assertLess(report["score"], 1)


class CheckBatchTest(TempDir, unittest.TestCase):
    """Many answers to tasks named in the file."""

    PARABOLA = "y^2 - 8x - 4y + 28 = 0"  # Y² = 8X at the vertex (3, 2): p = 4

    def test_json_lines(self):
        answers = self.write("a.jsonl", "\n".join([
            json.dumps({"task": ELLIPSE, "answer": {"a": "3", "foci": ["(4; 2)", "(0; 4)"]}}),
            "",
            json.dumps({"task": self.PARABOLA, "answer": {"p": "8", "kind": "парабола"}}),
            json.dumps({"task": "x^3 = 1", "answer": {"p": "8"}}),
            json.dumps({"task": self.PARABOLA, "answer": {"p": 4}}),
        ]) + "\n")
        result = run(["--lang", "en", "--format", "json", "--answers", answers])
        self.assertEqual(result.returncode, 2)
        self.assertTrue(result.stderr.decode().startswith(
            f"conic check: {answers}: line 4: the task is no second-order equation: "),
            result.stderr)
        reports = [json.loads(l) for l in result.stdout.decode().splitlines()]
        self.assertEqual([r["line"] for r in reports], [1, 3, 5])
        self.assertEqual([r["kind"] for r in reports], ["ellipse", "parabola", "parabola"])
        self.assertEqual([[i["verdict"] for i in r["items"]] for r in reports],
                         [["correct", "correct"], ["incorrect", "correct"], ["correct"]])
        # 8 is 2p, and also p of the task with the x coefficient taken whole as D.
        self.assertEqual(reports[1]["items"][0]["notes"], ["DE_not_halved", "p_doubled"])
        self.assertEqual(reports[1]["notes"], ["DE_not_halved", "p_doubled"])

    def test_csv_with_quotes_and_lines_inside_cells(self):
        answers = self.write("a.csv", "\ufeff" + "task,a,foci,p\r\n"
                             f"\"{ELLIPSE}\",3,\"(4, 2);\n(0, 4)\",\r\n"
                             f"{self.PARABOLA},,,\"2\"\r\n")
        result = run(["--lang", "en", "--answers", answers])
        text = result.stdout.decode()
        self.assertEqual(result.returncode, 1, result.stderr)
        self.assertEqual(result.stderr, b"")
        blocks = text.split("\n\n")
        self.assertEqual(len(blocks), 2)
        self.assertTrue(blocks[0].startswith(f"Line 2: {ELLIPSE}\n✓ a: 3\n✓ foci: "), blocks[0])
        self.assertTrue(blocks[1].startswith(f"Line 4: {self.PARABOLA}\n✗ p: 2\n"), blocks[1])
        self.assertIn("This seems to be p/2", blocks[1])


class CheckClassTest(TempDir, unittest.TestCase):
    """A class's answers to a generated set, graded by its key: every student answers every
    task of their variant from the key's own solution; some answers are spoilt."""

    def test_the_grade_table_of_a_class(self):
        key = generate(["--variants", "3", "--count", "4", "--seed", "2027", "--format", "json",
                        "--level", "hard"])
        self.assertEqual(key.returncode, 0)
        key_path = self.write("key.jsonl", key.stdout.decode())
        tasks = [json.loads(l) for l in key.stdout.decode().splitlines()]
        rng = random.Random(7)
        fields = ["kind", "canonical", "cos", "sin", "origin", "centre", "vertex", "a", "b", "c",
                  "eccentricity", "p", "foci", "vertices", "directrices", "asymptotes", "axes",
                  "lines"]
        rows, expected = [], []
        students = [f"Student {n}, group 1" if n % 2 else f"Ученик {n}" for n in range(1, 7)]
        for n, student in enumerate(students):
            variant = n % 3 + 1
            for task in (t for t in tasks if t["variant"] == variant):
                answer = answer_of(task["solution"])
                right = not (n >= 3 and task["number"] % 2 == 0)
                if not right:
                    answer, _ = spoilt(answer, task["solution"], rng)
                row = {"student": student, "variant": variant, "number": task["number"]}
                row.update({f: "; ".join(v) if isinstance(v, list) else v
                            for f, v in answer.items()})
                rows.append(row)
                expected.append((student, str(variant), str(task["number"]), right))
        out = io.StringIO()
        writer = csv.DictWriter(out, ["student", "variant", "number"] + fields, lineterminator="\r\n")
        writer.writeheader()
        writer.writerows(rows)
        answers = self.write("class.csv", out.getvalue())

        result = run(["--format", "csv", "--key", key_path, "--answers", answers])
        self.assertEqual(result.returncode, 1, result.stderr.decode())
        self.assertEqual(result.stderr, b"")
        grades, totals, notes = result.stdout.decode().split("\n\n")
        graded = list(csv.reader(io.StringIO(grades)))
        self.assertEqual(graded[0], ["student", "variant", "number", "score", "verdict", "notes"])
        self.assertEqual(len(graded) - 1, len(expected))
        for row, (student, variant, number, right) in zip(graded[1:], expected):
            with self.subTest(student=student, number=number):
                self.assertEqual(row[:3], [student, variant, number])
                if right:
                    self.assertEqual(row[3:5], ["1", "correct"], row)
                    self.assertEqual(row[5], "")
                else:
                    self.assertNotEqual(row[4], "correct", row)
                    self.assertLess(float(row[3]), 1)
        summed = list(csv.reader(io.StringIO(totals)))
        self.assertEqual(summed[0], ["student", "answers", "total"])
        self.assertEqual([r[0] for r in summed[1:]], students)
        for student, count, total in summed[1:]:
            own = [float(r[3]) for r in graded[1:] if r[0] == student]
            self.assertEqual(int(count), len(own))
            self.assertAlmostEqual(float(total), sum(own), delta=0.0015 * len(own))
        self.assertEqual(float(summed[1][2]), 4)  # the first students are all right
        counted = list(csv.reader(io.StringIO(notes)))
        self.assertEqual(counted[0], ["note", "answers"])
        for note, count in counted[1:]:
            self.assertEqual(int(count), sum(note in r[5].split() for r in graded[1:]), note)

        # The same class as JSON Lines: each line carries its student, variant and number.
        lines = [json.dumps({"student": r["student"], "variant": r["variant"],
                             "number": r["number"],
                             "answer": {f: v for f, v in r.items()
                                        if f not in ("student", "variant", "number")}})
                 for r in rows]
        as_json = self.write("class.jsonl", "\n".join(lines) + "\n")
        result = run(["--format", "json", "--key", key_path, "--answers", as_json])
        self.assertEqual(result.returncode, 1)
        reports = [json.loads(l) for l in result.stdout.decode().splitlines()]
        self.assertEqual([(r["student"], str(r["variant"]), str(r["number"]),
                           r["verdict"] == "correct") for r in reports], expected)


class CheckPropertyTest(unittest.TestCase):
    """For random tasks the answer read off `conic solve --format json`, its steps too, is fully
    right, every field of it, and the same answer with one asked field spoilt is never."""

    def test_the_keys_answer_is_right_and_a_spoilt_one_is_not(self):
        rng = random.Random(int(os.environ.get("CONIC_CHECK_SEED", "24")))
        tasks = int(os.environ.get("CONIC_CHECK_TASKS", "150"))
        tried = 0
        while tried < tasks:
            coefficients = [rng.randint(-6, 6) for _ in range(6)]
            if not any(coefficients[:3]):
                continue
            a, b, c, d, e, f = coefficients
            task = f"{a}x^2 + {b}xy + {c}y^2 + {d}x + {e}y + {f} = 0"
            solution = solution_of(task)
            tried += 1
            answer = answer_with_steps(solution)
            with self.subTest(task=task):
                result, report = check_json(task, answer)
                self.assertEqual(result.returncode, 0, (answer, report, result.stderr))
                self.assertEqual(report["verdict"], "correct")
                self.assertEqual(report["missing"], [])
                self.assertEqual([i["field"] for i in report["items"]
                                  if i["verdict"] != "correct"], [], report)
                wrong, field = spoilt(answer, solution, rng)
                result, report = check_json(task, wrong)
                self.assertEqual(result.returncode, 1, (field, wrong[field], report))
                self.assertNotEqual(report["verdict"], "correct", (field, wrong[field]))
                verdicts = {i["verdict"] for i in report["items"] if i["field"] == field}
                self.assertNotIn("correct", verdicts, (field, wrong[field], report))


if __name__ == "__main__":
    e2e.main()
