#!/usr/bin/env python3
"""Checks the layering of src/: a file includes only from its own folder's layer or from a lower
one (see the README's Architecture section). Folders not in the table are not checked.
Usage: check_layers.py SRC_DIR"""
import pathlib
import re
import sys

# Layer of each folder, lowest first. Folders of one rank may not include each other.
RANKS = {
    "core": 0,
    "exact": 0,
    "lang": 0,
    "screen": 1,
    "solve": 1,
    "figure": 2,
    "generate": 2,
    "seams": 2,
    "input": 3,
    "reduction": 3,
    "report": 4,
    "plot": 4,
    "platform/null": 5,
    "platform/native": 5,
    "platform/web": 5,
    "app": 6,
}


def layer(path: str) -> str:
    parts = path.split("/")
    if parts[0] == "platform" and len(parts) > 2:
        return "platform/" + parts[1]
    return parts[0]


def main() -> int:
    src = pathlib.Path(sys.argv[1])
    problems = []
    for file in sorted(src.rglob("*")):
        if file.suffix not in (".h", ".cpp"):
            continue
        own = layer(file.relative_to(src).as_posix())
        if own not in RANKS:
            continue
        for number, line in enumerate(file.read_text(encoding="utf-8").splitlines(), 1):
            match = re.match(r'\s*#\s*include\s+"([^"]+)"', line)
            if not match:
                continue
            included = layer(match.group(1))
            if included not in RANKS or included == own:
                continue
            if RANKS[included] >= RANKS[own]:
                problems.append(f"{file.relative_to(src)}:{number}: {own}/ includes "
                                f"{match.group(1)} from {included}/, which is not below it")
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
