#!/usr/bin/env python3
"""Checks the layering of src/ (the README's Architecture section draws it):
- every folder that holds sources has a rank in RANKS;
- a file includes only from its own folder or from a folder of a lower rank, and names it from
  src/ ("plot/ellipse.h"), never with "..";
- every ranked folder is one library in its CMakeLists.txt, which links no conic library of its
  own rank or above (cmake/layers.cmake makes a library see only the headers of what it links);
- with --readme, the map in the README's Architecture section shows the same folders in the same
  groups, highest first.
Usage: check_layers.py SRC_DIR [--readme README.md]"""
import pathlib
import re
import sys

# Rank of each folder, lowest first. Folders of one rank may not include each other.
RANKS = {
    "core": 0,
    "exact": 0,
    "lang": 0,
    "screen": 1,
    "solve": 1,
    "surface": 2,
    "figure": 2,
    "check": 2,
    "seams": 2,
    "figure3d": 3,
    "generate": 3,
    "input": 3,
    "reduction": 3,
    "report": 4,
    "plot": 4,
    "platform/null": 5,
    "platform/native": 5,
    "platform/web": 5,
    "app": 6,
}

SOURCE_SUFFIXES = (".h", ".cpp")
INCLUDE = re.compile(r'\s*#\s*include\s*[<"]([^">]+)[">]')
ADD_LIBRARY = re.compile(r"add_library\(\s*(conic_\w+)")
LINK = re.compile(r"target_link_libraries\(\s*(conic_\w+)([^)]*)\)")


def folder_of(path: str) -> str:
    """The folder a path under src/ belongs to: its first part, two for the backends."""
    parts = path.split("/")
    if parts[0] == "platform" and len(parts) > 2:
        return "platform/" + parts[1]
    return parts[0] if len(parts) > 1 else "."


def check_includes(src: pathlib.Path, problems: list) -> None:
    unranked = set()
    for file in sorted(src.rglob("*")):
        if file.suffix not in SOURCE_SUFFIXES:
            continue
        name = file.relative_to(src).as_posix()
        own = folder_of(name)
        if own not in RANKS:
            unranked.add(own)
            continue
        for number, line in enumerate(file.read_text(encoding="utf-8").splitlines(), 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            included = match.group(1)
            where = f"{name}:{number}: {own}/ includes {included}"
            if ".." in included.split("/"):
                problems.append(f'{where}: name the header from src/, without ".."')
                continue
            other = folder_of(included)
            if other == own or other not in RANKS:
                continue  # its own folder, or a system or library header
            if RANKS[other] >= RANKS[own]:
                problems.append(f"{where} from {other}/, which is not below it")
    for folder in sorted(unranked):
        problems.append(f"{folder}/ holds sources but has no rank: add it to RANKS in "
                        f"{pathlib.Path(__file__).name} and to the README's Architecture map")


def check_libraries(src: pathlib.Path, problems: list) -> None:
    library_folder = {}
    links = {}
    for folder in RANKS:
        lists = src / folder / "CMakeLists.txt"
        if not (src / folder).is_dir():
            continue
        text = lists.read_text(encoding="utf-8") if lists.is_file() else ""
        libraries = ADD_LIBRARY.findall(text)
        if len(libraries) != 1:
            problems.append(f"{folder}/CMakeLists.txt defines {len(libraries)} conic libraries, "
                            "not one")
            continue
        library_folder[libraries[0]] = folder
        for target, arguments in LINK.findall(text):
            if target == libraries[0]:
                links.setdefault(target, []).extend(re.findall(r"\bconic_\w+", arguments))
    for library, linked in links.items():
        own = library_folder[library]
        for other_library in linked:
            other = library_folder.get(other_library)
            if other is None:
                problems.append(f"{own}/CMakeLists.txt: {library} links {other_library}, "
                                "which is no folder's library")
            elif RANKS[other] >= RANKS[own]:
                problems.append(f"{own}/CMakeLists.txt: {library} links {other_library} of "
                                f"{other}/, which is not below it")


def check_readme(readme: pathlib.Path, problems: list) -> None:
    """The map is the first code block of the Architecture section: a line per folder (" plot/ ...")
    and a "|" line between groups."""
    text = readme.read_text(encoding="utf-8")
    section = text.find("## Architecture")
    start = text.find("```\n", section)
    end = text.find("```", start + 4)
    if section < 0 or start < 0 or end < 0:
        problems.append(f"{readme.name}: no map in an Architecture section")
        return
    groups = [[]]
    for line in text[start + 4:end].splitlines():
        if line.strip() == "|":
            groups.append([])
        elif match := re.match(r" (\S+)/\s", line):
            groups[-1].append(match.group(1))
    drawn = {folder: rank for rank, group in enumerate(reversed(groups)) for folder in group}
    for folder in sorted(RANKS.keys() | drawn.keys()):
        if folder not in drawn:
            problems.append(f"{readme.name}: the map does not show {folder}/")
        elif folder not in RANKS:
            problems.append(f"{readme.name}: the map shows {folder}/, which has no rank")
        elif drawn[folder] != RANKS[folder]:
            problems.append(f"{readme.name}: the map draws {folder}/ in group {drawn[folder]} "
                            f"from the bottom, its rank is {RANKS[folder]}")


def main() -> int:
    arguments = sys.argv[1:]
    readme = None
    if len(arguments) == 3 and arguments[1] == "--readme":
        readme = pathlib.Path(arguments.pop())
        arguments.pop()
    if len(arguments) != 1:
        sys.exit(__doc__)
    src = pathlib.Path(arguments[0])
    problems = []
    check_includes(src, problems)
    check_libraries(src, problems)
    if readme:
        check_readme(readme, problems)
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
