#!/usr/bin/env python3
"""The layer check (check_layers.py) on small trees in a temporary folder: a tree that keeps the
ranks passes, and each wrong include, unranked folder or wrong link is rejected with its line.
Usage: check_layers_test.py"""
import pathlib
import subprocess
import sys
import tempfile
import unittest

CHECK = pathlib.Path(__file__).with_name("check_layers.py")
README = pathlib.Path(__file__).parents[2] / "README.md"

# core/ (rank 0) below input/ (3) below app/ (6): each includes and links only what is below it.
GOOD_TREE = {
    "core/CMakeLists.txt": "add_library(conic_core STATIC real.cpp)\n",
    "core/real.h": "#pragma once\n#include <cstdint>\n",
    "core/real.cpp": '#include "core/real.h"\n',
    "input/CMakeLists.txt": ("add_library(conic_input STATIC read.cpp)\n"
                             "target_link_libraries(conic_input PUBLIC conic_core)\n"),
    "input/read.h": '#pragma once\n#include "core/real.h"\n',
    "input/read.cpp": '#include "input/read.h"\n#include "core/real.h"\n',
    "app/CMakeLists.txt": ("add_library(conic_app STATIC driver.cpp)\n"
                           "target_link_libraries(conic_app PUBLIC conic_core\n"
                           "                      conic_input)\n"
                           "add_executable(conic main.cpp)\n"
                           "target_link_libraries(conic PRIVATE conic_app)\n"),
    "app/driver.h": "#pragma once\n",
    "app/driver.cpp": '#include "app/driver.h"\n#include "input/read.h"\n#include <vector>\n',
    "app/main.cpp": '#include "app/driver.h"\n',
    "platform/CMakeLists.txt": "add_subdirectory(null)\n",
    "platform/null/CMakeLists.txt": ("add_library(conic_null STATIC console.cpp)\n"
                                     "target_link_libraries(conic_null PUBLIC conic_core)\n"),
    "platform/null/console.cpp": '#include "core/real.h"\n',
}


def run_check(changes: dict, readme: str | None = None) -> subprocess.CompletedProcess:
    with tempfile.TemporaryDirectory() as root:
        src = pathlib.Path(root) / "src"
        for name, text in {**GOOD_TREE, **changes}.items():
            (src / name).parent.mkdir(parents=True, exist_ok=True)
            (src / name).write_text(text, encoding="utf-8")
        command = [sys.executable, str(CHECK), str(src)]
        if readme is not None:
            (pathlib.Path(root) / "README.md").write_text(readme, encoding="utf-8")
            command += ["--readme", str(pathlib.Path(root) / "README.md")]
        return subprocess.run(command, capture_output=True, text=True, check=False)


class CheckLayersTest(unittest.TestCase):
    def test_a_tree_that_keeps_the_ranks_passes(self):
        result = run_check({})
        self.assertEqual((result.returncode, result.stdout), (0, ""))

    def test_each_hole_is_rejected_with_its_place(self):
        cases = [
            ("an include of a higher folder",
             {"core/real.cpp": '#include "core/real.h"\n#include "app/driver.h"\n'},
             "core/real.cpp:2: core/ includes app/driver.h from app/, which is not below it"),
            ("an include of a folder of the same rank",
             {"platform/null/console.cpp": '#include "platform/web/canvas.h"\n',
              "platform/web/CMakeLists.txt": "add_library(conic_web STATIC canvas.cpp)\n",
              "platform/web/canvas.h": "#pragma once\n"},
             "platform/null/console.cpp:1: platform/null/ includes platform/web/canvas.h from "
             "platform/web/, which is not below it"),
            ('".." to a higher folder',
             {"core/real.cpp": '#include "../app/driver.h"\n'},
             'core/real.cpp:1: core/ includes ../app/driver.h: name the header from src/, '
             'without ".."'),
            ('".." even to a lower folder, in angle brackets',
             {"app/main.cpp": "#include <input/../core/real.h>\n"},
             "app/main.cpp:1: app/ includes input/../core/real.h: name the header"),
            ("a new folder in no rank",
             {"solid/CMakeLists.txt": "add_library(conic_solid STATIC quadric.cpp)\n",
              "solid/quadric.cpp": '#include "app/driver.h"\n'},
             "solid/ holds sources but has no rank"),
            ("a header straight in platform/, outside the backends",
             {"platform/console.h": "#pragma once\n"},
             "platform/ holds sources but has no rank"),
            ("a library that links a higher folder",
             {"core/CMakeLists.txt": ("add_library(conic_core STATIC real.cpp)\n"
                                      "target_link_libraries(conic_core PUBLIC conic_app)\n")},
             "core/CMakeLists.txt: conic_core links conic_app of app/, which is not below it"),
            ("a folder that adds its sources to another's library",
             {"input/CMakeLists.txt": "target_sources(conic_core PRIVATE read.cpp)\n"},
             "input/CMakeLists.txt defines 0 conic libraries, not one"),
        ]
        for name, changes, message in cases:
            with self.subTest(name):
                result = run_check(changes)
                self.assertEqual(result.returncode, 1, result.stdout)
                self.assertIn(message, result.stdout)

    def test_the_readme_map_must_draw_every_rank(self):
        readme = README.read_text(encoding="utf-8")
        seams = next(line for line in readme.splitlines() if line.startswith(" seams/ "))
        inputs = next(line for line in readme.splitlines() if line.startswith(" input/ "))
        core = next(line for line in readme.splitlines() if line.startswith(" core/ "))
        self.assertEqual(run_check({}, readme).stdout, "")
        cases = [
            ("a folder left out", readme.replace(seams + "\n", ""),
             "README.md: the map does not show seams/"),
            ("a folder in another group", readme.replace(inputs + "\n", "").replace(
                core, core + "\n" + inputs),
             "README.md: the map draws input/ in group 0 from the bottom, its rank is 3"),
            ("a folder that has no rank", readme.replace(core, core + "\n solid/  quadrics"),
             "README.md: the map shows solid/, which has no rank"),
        ]
        for name, text, message in cases:
            with self.subTest(name):
                result = run_check({}, text)
                self.assertEqual(result.returncode, 1, result.stdout)
                self.assertIn(message, result.stdout)


if __name__ == "__main__":
    unittest.main()
