#!/usr/bin/env python3
"""The Debian package, end to end, and the option lists that must follow --help.

Usage:
  package_e2e.py build SOURCE OUT
      Empties OUT, copies the files of the checkout (tracked and not ignored: no build folder, no
      node_modules) to OUT/source and runs its scripts/package.sh OUT there, so the package is
      proved to build from a clean checkout. The package is OUT/conic_VERSION_ARCH.deb.
  package_e2e.py check OUT BINARY WEB_SITE [unittest arguments]
      lintian, the contents and the control fields, the unpacked program, and (as root) a real
      dpkg -i / dpkg -P round trip. BINARY is the program of the test build and WEB_SITE its web
      page (web_build's), to compare with.
  package_e2e.py options BINARY SOURCE
      Every option of `conic --help` and of each subcommand it lists is offered by the bash
      completion (packaging/conic.bash-completion) and described in both manual pages, and the
      completion and the pages name no option that --help does not know.

Exits 77 (skipped) when every test was skipped for want of a tool or of root; under CI=true a
missing tool is a failure instead, so the package cannot go unchecked there.
"""

import fcntl
import gzip
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import e2e  # noqa: E402

IN_CI = e2e.IN_CI
HERE = os.path.dirname(os.path.abspath(__file__))

# Every file the package installs, with its mode. Directories are checked apart: each is 0755.
EXPECTED_FILES = {
    "usr/bin/conic": 0o755,
    "usr/share/applications/conic.desktop": 0o644,
    "usr/share/bash-completion/completions/conic": 0o644,
    "usr/share/doc/conic/changelog.gz": 0o644,
    "usr/share/doc/conic/copyright": 0o644,
    "usr/share/icons/hicolor/scalable/apps/conic.svg": 0o644,
    "usr/share/lintian/overrides/conic": 0o644,
    "usr/share/man/man1/conic.1.gz": 0o644,
    "usr/share/man/ru/man1/conic.1.gz": 0o644,
}

# The libraries the program opens itself (dlopen) when it needs them, with the package that holds
# each: invisible to dpkg-shlibdeps, they are declared by hand (cmake/packaging.cmake).
RUNTIME_LOADED = {"libSDL2-2.0.so.0": "libsdl2-2.0-0", "librsvg-2.so.2": "librsvg2-2",
                  "libedit.so.2": "libedit2"}
# Names in the binary that are no dependency of the package, and why.
NOT_DEPENDENCIES = {
    "libX11.so.6": "only looked up (RTLD_NOLOAD) once the window library has loaded it",
}

# The web page: every file web/build.sh puts in its site folder, these at least (terminal.js
# carries the classic program's conic.js).
WEB = "usr/share/conic/web"
WEB_ESSENTIALS = {"index.html", "terminal.js", "conic.wasm"}

# x^2 + 4y^2 - 4 = 0 with a rotation: 5x^2 + 8xy + 5y^2 - 9 = 0, and a parabola.
PNG_RUNS = ["5\n4\n5\n0\n0\n-9\n", "1\n0\n0\n-1\n-2\n5\n"]


def c_environment(**extra):
    return e2e.env_without_display(e2e.environment(**{"LANG": "C.UTF-8", "LC_ALL": "C.UTF-8",
                                                      **extra}))


def run(command, stdin=subprocess.DEVNULL, timeout=120, **kwargs):
    kwargs.setdefault("env", c_environment())
    return e2e.run(command, stdin, timeout, **kwargs)


def missing(*tools):
    """The tools of the list that are not on PATH; under CI that is a failure, not a skip."""
    absent = [t for t in tools if shutil.which(t) is None]
    if absent and IN_CI:
        raise AssertionError(f"CI=true but {', '.join(absent)} missing: scripts/deps.sh package")
    return absent


def skip_unless_tools(*tools):
    absent = missing(*tools)
    if absent:
        raise unittest.SkipTest(f"not installed: {', '.join(absent)} (scripts/deps.sh package)")


# ----------------------------------------------------------------------------------------------
# build

def build(source, out):
    absent = missing("cmake", "cpack", "dpkg-shlibdeps", "file", "emcmake", "node", "npm")
    if absent:
        print(f"package build skipped: not installed: {', '.join(absent)}")
        return 77
    # From nothing, every time: a build folder left by an earlier run could hide a fault.
    shutil.rmtree(out, ignore_errors=True)
    copy = os.path.join(out, "source")
    listing = subprocess.run(
        ["git", "-C", source, "ls-files", "-z", "--cached", "--others", "--exclude-standard"],
        capture_output=True)
    if listing.returncode != 0:
        # Not a git checkout (an unpacked source archive): it is clean by construction.
        shutil.copytree(source, copy, ignore=shutil.ignore_patterns("build*", "node_modules"))
    else:
        for name in listing.stdout.decode().split("\0"):
            path = os.path.join(source, name)
            if name and os.path.isfile(path):  # a deleted, not yet committed file is listed too
                os.makedirs(os.path.dirname(os.path.join(copy, name)), exist_ok=True)
                shutil.copy2(path, os.path.join(copy, name))
    status = subprocess.run(["bash", os.path.join(copy, "scripts", "package.sh"), out],
                            stdin=subprocess.DEVNULL).returncode
    if status != 0:
        print(f"scripts/package.sh failed with status {status}", file=sys.stderr)
        return 1
    debs = [f for f in os.listdir(out) if f.endswith(".deb")]
    if len(debs) != 1:
        print(f"expected one package in {out}, found {debs}", file=sys.stderr)
        return 1
    return 0


# ----------------------------------------------------------------------------------------------
# check

OUT = None
BINARY = None
WEB_SITE = None  # the site of the test build's web_build, which the browser tests check


def expected_files():
    """EXPECTED_FILES and the page as the package build's web/build.sh made it."""
    site = os.path.join(OUT, "web", "site")
    names = site_files(site) if os.path.isdir(site) else set()
    assert WEB_ESSENTIALS <= names, f"{site} lacks {WEB_ESSENTIALS - names}"
    return {**EXPECTED_FILES, **{f"{WEB}/{n}": 0o644 for n in names}}


def site_files(site):
    """The files of a built site, with their paths below it (the page's fonts sit in a folder)."""
    return {os.path.relpath(os.path.join(folder, name), site)
            for folder, _, names in os.walk(site) for name in names}


def deb_path():
    debs = sorted(f for f in os.listdir(OUT) if f.endswith(".deb")) if os.path.isdir(OUT) else []
    if not debs:
        raise unittest.SkipTest(f"no package in {OUT}: the package build was skipped")
    return os.path.join(OUT, debs[-1])


def version():
    text = run([BINARY, "--version"]).stdout.decode()
    match = re.fullmatch(r"conic (\S+)\n", text)
    assert match, f"unexpected --version output {text!r}"
    return match.group(1)


def linked_libraries(binary):
    """The libraries the binary names (NEEDED), each with the path the loader finds it at."""
    dynamic = run(["readelf", "-d", binary]).stdout.decode()
    needed = re.findall(r"\(NEEDED\)\s+Shared library: \[(.*?)\]", dynamic)
    assert needed, f"readelf -d {binary} shows no NEEDED entry:\n{dynamic}"
    found = dict(re.findall(r"^\s*(\S+) => (/\S+)", run(["ldd", binary]).stdout.decode(), re.M))
    return {lib: found.get(lib, lib) for lib in needed}


def package_of(path):
    """dpkg's owner line of a library, under whichever of /lib and /usr/lib (merged /usr) the
    package registered it."""
    candidates = [path, os.path.realpath(path)]
    candidates += [c.removeprefix("/usr") if c.startswith("/usr/") else "/usr" + c
                   for c in list(candidates)]
    for candidate in candidates:
        owner = run(["dpkg-query", "-S", candidate]).stdout.decode()
        if owner:
            return owner
    return ""


class LintianTest(unittest.TestCase):
    def test_no_error_or_warning(self):
        skip_unless_tools("lintian")
        deb = deb_path()
        result = run(["lintian", "--fail-on", "error,warning", "--no-tag-display-limit", deb],
                     timeout=600)
        tags = result.stdout.decode()
        self.assertEqual(result.returncode, 0, f"lintian on {deb}:\n{tags}{result.stderr.decode()}")
        self.assertNotRegex(tags, r"(?m)^[EW]: ")


class ContentsTest(unittest.TestCase):
    def test_files_modes_and_owner(self):
        skip_unless_tools("dpkg-deb")
        listing = run(["dpkg-deb", "-c", deb_path()]).stdout.decode().splitlines()
        files, dirs = {}, set()
        for line in listing:
            mode, owner, _size, _date, _time, name = line.split(None, 5)
            self.assertEqual(owner, "root/root", line)
            name = name.removeprefix("./").rstrip("/")
            if mode.startswith("d"):
                self.assertEqual(mode, "drwxr-xr-x", line)
                dirs.add(name)
            else:
                self.assertEqual(mode[0], "-", f"only plain files are expected: {line}")
                files[name] = sum(1 << (8 - i) for i, c in enumerate(mode[1:]) if c != "-")
        expected = expected_files()
        self.assertEqual(files, expected)
        # Every folder on the way to a file is in the package, and no other one.
        wanted = {os.path.dirname(f) for f in expected}
        for d in list(wanted):
            while d:
                wanted.add(d)
                d = os.path.dirname(d)
        self.assertEqual(dirs - {""}, wanted)

    def test_control_fields(self):
        skip_unless_tools("dpkg-deb")
        deb = deb_path()
        field = lambda name: run(["dpkg-deb", "-f", deb, name]).stdout.decode().strip()
        self.assertEqual(field("Package"), "conic")
        self.assertEqual(field("Version"), version())
        self.assertIn(field("Section"), ("math", "education"))
        self.assertEqual(field("Priority"), "optional")
        self.assertRegex(field("Maintainer"), r"^[^<>]+ <[^@<>\s]+@[^@<>\s]+>$")
        depends = [d.strip() for d in field("Depends").split(",")]
        names = {re.match(r"[\w.+-]+", d).group(0) for d in depends}
        # dpkg-shlibdeps found the package of every library the binary links, and the window
        # library is there even though it is opened only at run time.
        with tempfile.TemporaryDirectory() as root:
            run(["dpkg-deb", "-x", deb, root], check=True)
            binary = os.path.join(root, "usr/bin/conic")
            linked = linked_libraries(binary)
            with open(binary, "rb") as f:
                named = {m.decode() for m in re.findall(
                    rb"lib[A-Za-z0-9_+-]+(?:-[0-9.]+)?\.so(?:\.[0-9]+)+", f.read())}
            for library in sorted(named - set(linked) - set(NOT_DEPENDENCIES)):
                self.assertIn(library, RUNTIME_LOADED,
                              f"the program opens {library} itself: declare its package in "
                              "CPACK_DEBIAN_PACKAGE_DEPENDS and in RUNTIME_LOADED")
            for library, package in RUNTIME_LOADED.items():
                self.assertIn(package, names, f"{library} is opened at run time")
            for library, path in linked.items():
                owner = package_of(path)
                packages = {p.split(":")[0] for p in owner.split(": ")[0].split(", ") if p}
                self.assertTrue(packages & names, f"{library} ({path}, {owner.strip()}) "
                                                  f"is in no package of Depends: {depends}")
        self.assertGreaterEqual(len(field("Description").splitlines()), 4)

    def test_documents_are_the_sources(self):
        skip_unless_tools("dpkg-deb")
        with tempfile.TemporaryDirectory() as root:
            run(["dpkg-deb", "-x", deb_path(), root], check=True)
            source = os.path.join(OUT, "source", "packaging")
            for packaged, original in [("usr/share/man/man1/conic.1.gz", "conic.1"),
                                       ("usr/share/man/ru/man1/conic.1.gz", "conic.ru.1"),
                                       ("usr/share/doc/conic/changelog.gz", "changelog")]:
                with gzip.open(os.path.join(root, packaged)) as f, \
                        open(os.path.join(source, original), "rb") as g:
                    self.assertEqual(f.read(), g.read(), packaged)
                with open(os.path.join(root, packaged), "rb") as f:
                    header = f.read(10)
                # No time stamp in the gzip header (bytes 4..7), so the package is reproducible.
                self.assertEqual(header[4:8], b"\0\0\0\0", packaged)
            with gzip.open(os.path.join(root, "usr/share/doc/conic/changelog.gz"), "rt") as f:
                top = f.readline()
            self.assertRegex(top, rf"^conic \({re.escape(version())}\) \w+; urgency=\w+$")
            # The page is the one the browser tests drive (web_build's), byte for byte.
            if WEB_SITE and os.path.isdir(WEB_SITE):
                for name in sorted(site_files(os.path.join(root, WEB))):
                    with open(os.path.join(root, WEB, name), "rb") as f, \
                            open(os.path.join(WEB_SITE, name), "rb") as g:
                        self.assertEqual(f.read(), g.read(), f"{WEB}/{name}")
            elif IN_CI:
                self.fail(f"no web page in {WEB_SITE} to compare with")
            with open(os.path.join(root, "usr/share/doc/conic/copyright")) as f:
                self.assertTrue(f.readline().startswith(
                    "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/"))


class UnpackedTest(unittest.TestCase):
    """The package's own program, unpacked into a temporary root, against the test build's."""

    @classmethod
    def setUpClass(cls):
        skip_unless_tools("dpkg-deb")
        cls.root = tempfile.mkdtemp(prefix="conic-deb-")
        run(["dpkg-deb", "-x", deb_path(), cls.root], check=True)
        cls.conic = os.path.join(cls.root, "usr/bin/conic")

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.root, ignore_errors=True)

    def test_version(self):
        result = run([self.conic, "--version"])
        self.assertEqual((result.returncode, result.stdout.decode()), (0, f"conic {version()}\n"))

    def test_piped_png_run_matches_the_test_build(self):
        for answers in PNG_RUNS:
            with self.subTest(answers=answers), tempfile.TemporaryDirectory() as tmp:
                outputs = []
                for n, program in enumerate((self.conic, BINARY)):
                    png = os.path.join(tmp, f"{n}.png")
                    result = run([program, "--png", png], answers.encode())
                    self.assertEqual(result.returncode, 0, result.stderr.decode())
                    with open(png, "rb") as f:
                        image = f.read()
                    self.assertTrue(image.startswith(b"\x89PNG\r\n\x1a\n"))
                    outputs.append((result.stdout, image))
                self.assertEqual(outputs[0], outputs[1])

    def test_opened_libraries_are_not_linked(self):
        # A run without a window or a figure must not load them: neither the binary nor any
        # library it links names them.
        self.assertEqual(set(RUNTIME_LOADED) & set(linked_libraries(self.conic)), set())
        loaded = run(["ldd", self.conic]).stdout.decode()
        for library in RUNTIME_LOADED:
            self.assertNotIn(library, loaded)

    def test_subcommands_run(self):
        for sub in subcommands(self.conic):
            with self.subTest(subcommand=sub):
                result = run([self.conic, sub, "--help"])
                self.assertEqual(result.returncode, 0, result.stderr.decode())
                self.assertIn("--", result.stdout.decode())

    def test_solve(self):
        if "solve" not in subcommands(self.conic):
            self.skipTest("this build has no `conic solve`")
        # x^2 + 4y^2 = 4, as the equation text on standard input: the ellipse with a = 2.
        result = run([self.conic, "solve", "--format", "json"], b"x^2 + 4y^2 = 4\n")
        self.assertEqual(result.returncode, 0, result.stderr.decode())
        solution = json.loads(result.stdout)
        self.assertEqual((solution["kind"], solution["canonical"], solution["a"]["exact"]),
                         ("ellipse", "X^2/4 + Y^2 = 1", "2"))


# The install round trip changes the machine: one at a time, whichever build folder runs it.
INSTALL_LOCK = "/run/lock/conic-package-e2e.lock"


def snapshot(directories):
    """The names in each of the folders (recursively for those the package owns alone) and the
    packages dpkg knows about, to compare before and after an install and removal."""
    state = {}
    for d in sorted(directories):
        path = "/" + d
        state[path] = sorted(os.listdir(path)) if os.path.isdir(path) else None
    for own in ("/usr/share/conic", "/usr/share/doc/conic"):
        state[own + " (tree)"] = sorted(
            os.path.join(p, n) for p, ds, fs in os.walk(own) for n in ds + fs)
    state["dpkg"] = run(["dpkg-query", "-W", "-f", "${Package} ${Version} ${Status}\n"]).stdout
    state["dpkg info"] = sorted(n for n in os.listdir("/var/lib/dpkg/info")
                                if n.startswith("conic."))
    return state


@unittest.skipUnless(os.geteuid() == 0, "not root: the dpkg -i / dpkg -P round trip is skipped")
class InstallTest(unittest.TestCase):
    def test_install_use_remove(self):
        skip_unless_tools("dpkg", "man", "desktop-file-validate", "bash")
        deb = deb_path()
        os.makedirs(os.path.dirname(INSTALL_LOCK), exist_ok=True)
        with open(INSTALL_LOCK, "w") as lock:
            fcntl.flock(lock, fcntl.LOCK_EX)
            already = run(["dpkg-query", "-W", "-f", "${Status}", "conic"]).stdout.decode()
            files = expected_files()
            present = [f for f in files if os.path.lexists("/" + f)]
            if "installed" in already.split() or present:
                # dpkg would overwrite the files of a conic installed by hand, and removing the
                # package would then take them away: leave such a machine alone.
                message = (f"conic is already on this machine ({already or ', '.join(present)}): "
                           "not installing over it")
                if IN_CI:
                    self.fail(message)
                self.skipTest(message)
            folders = {os.path.dirname(f) for f in files}
            for d in list(folders):
                while d:
                    folders.add(d)
                    d = os.path.dirname(d)
            before = snapshot(folders)
            try:
                self.check_installed(deb)
            finally:
                removed = run(["dpkg", "--purge", "conic"], timeout=300)
            self.assertEqual(removed.returncode, 0, removed.stderr.decode())
            for f in files:
                self.assertFalse(os.path.lexists("/" + f), f"/{f} left behind")
            after = snapshot(folders)
            for key in before:
                self.assertEqual(after[key], before[key], f"{key} differs after removal")

    def check_installed(self, deb):
        result = run(["dpkg", "-i", deb], timeout=300)
        self.assertEqual(result.returncode, 0, result.stdout.decode() + result.stderr.decode())
        result = run(["/usr/bin/conic", "--version"])
        self.assertEqual((result.returncode, result.stdout.decode()), (0, f"conic {version()}\n"))
        result = run(["/usr/bin/conic", "--png", "/dev/null"], PNG_RUNS[0].encode())
        self.assertEqual(result.returncode, 0, result.stderr.decode())
        loaded = run(["ldd", "/usr/bin/conic"]).stdout.decode()
        for library in RUNTIME_LOADED:
            self.assertNotIn(library, loaded)
        for language, page in [("en", "/usr/share/man/man1/conic.1.gz"),
                               ("ru", "/usr/share/man/ru/man1/conic.1.gz")]:
            found = run(["man", "-w", "-L", language, "conic"])
            self.assertEqual(found.stdout.decode().strip(), page, found.stderr.decode())
        result = run(["desktop-file-validate", "/usr/share/applications/conic.desktop"])
        self.assertEqual((result.returncode, result.stdout + result.stderr), (0, b""))
        # The completion as bash-completion loads it: from its folder, by the command's name.
        offered = complete("/usr/share/bash-completion/completions/conic", ["--v"])
        self.assertEqual(offered, ["--version"])


# ----------------------------------------------------------------------------------------------
# options

OPTION = re.compile(r"(?<![\w-])(--?[A-Za-z][\w-]*)")
# A subcommand in the main --help: an indented word and a gap before its description, as in
# "  solve       the exact textbook solution ..." (option lines start with a dash).
SUBCOMMAND_LINE = re.compile(r"^\s+([a-z]+)\s{2,}\S", re.M)


def help_text(binary, *args):
    result = run([binary, *args, "--help"])
    assert result.returncode == 0, f"conic {' '.join(args)} --help: status {result.returncode}"
    return result.stdout.decode()


def subcommands(binary):
    return sorted(set(SUBCOMMAND_LINE.findall(help_text(binary))))


def options_of(text):
    return set(OPTION.findall(text)) - {"--"}


def complete(script, words):
    """What the completion in `script` offers for the last of `words` (after `conic`)."""
    words = ["conic", *words]
    quoted = " ".join("'" + w.replace("'", "'\\''") + "'" for w in words)
    code = (f"source '{script}'; COMP_WORDS=({quoted}); COMP_CWORD={len(words) - 1}; "
            "COMP_LINE=\"${COMP_WORDS[*]}\"; COMP_POINT=${#COMP_LINE}; _conic conic; "
            "printf '%s\\n' \"${COMPREPLY[@]}\"")
    result = run(["bash", "--norc", "--noprofile", "-c", code])
    assert result.returncode == 0, result.stderr.decode()
    return sorted(filter(None, result.stdout.decode().split("\n")))


def man_sections(path):
    """The options a manual page names, by subcommand ('' for the dialogue): a subcommand's part
    of the page starts at a subsection heading `.SS conic NAME ...` and ends at the next heading."""
    with open(path, encoding="utf-8") as f:
        source = f.read()
    text = re.sub(r"\\f(\[[^]]*\]|.)", "", source.replace("\\-", "-").replace("\\(em", " "))
    sections, current = {"": set()}, ""
    for line in text.splitlines():
        if line.startswith(".\\\""):
            continue
        heading = re.match(r"\.S[SH]\s+\"?(.*?)\"?\s*$", line)
        if heading:
            named = re.match(r"conic ([a-z]+)\b", heading.group(1))
            current = named.group(1) if named else ""
            sections.setdefault(current, set())
        sections[current] |= options_of(line)
    return sections


class OptionsTest(unittest.TestCase):
    SOURCE = None

    @classmethod
    def setUpClass(cls):
        cls.completion = os.path.join(cls.SOURCE, "packaging", "conic.bash-completion")
        cls.pages = [os.path.join(cls.SOURCE, "packaging", p) for p in ("conic.1", "conic.ru.1")]
        cls.subs = subcommands(BINARY)
        cls.help = {"": options_of(help_text(BINARY))}
        for sub in cls.subs:
            cls.help[sub] = options_of(help_text(BINARY, sub))

    def test_help_lists_options(self):
        self.assertIn("--help", self.help[""])
        self.assertIn("--png", self.help[""])
        for sub in self.subs:
            self.assertIn("--help", self.help[sub], sub)

    def test_completion_offers_exactly_the_options(self):
        skip_unless_tools("bash")
        for sub, options in self.help.items():
            with self.subTest(subcommand=sub or "(dialogue)"):
                words = [sub, "-"] if sub else ["-"]
                self.assertEqual(set(complete(self.completion, words)), options)
        offered = complete(self.completion, [""])
        self.assertEqual(sorted(w for w in offered if not w.startswith("-")), self.subs)

    def test_completion_completes_values(self):
        skip_unless_tools("bash")
        with tempfile.TemporaryDirectory() as tmp:
            open(os.path.join(tmp, "graph.png"), "w").close()
            prefix = os.path.join(tmp, "gr")
            self.assertEqual(complete(self.completion, ["--png", prefix]), [prefix + "aph.png"])
            self.assertEqual(complete(self.completion, ["--png=" + prefix]),
                             ["--png=" + prefix + "aph.png"])
            self.assertEqual(complete(self.completion, ["--png", "=", prefix]),
                             [prefix + "aph.png"])
            # The FILE that solve and figure read in place of an equation.
            for sub in {"solve", "figure"} & set(self.subs):
                self.assertEqual(complete(self.completion, [sub, "--lang", "en", prefix]),
                                 [prefix + "aph.png"])
        if "generate" in self.subs:
            # --kind takes a comma-separated list: the part after the last comma is completed.
            self.assertEqual(complete(self.completion, ["generate", "--kind", "ellipse,hy"]),
                             ["ellipse,hyperbola"])
        # A value list printed in --help as {a,b,c} or a|b|c is offered as such.
        for sub in self.subs:
            for line in help_text(BINARY, sub).splitlines():
                for option, values in re.findall(
                        r"(--[\w-]+)[ =:]+(?:[A-Z]+:)?\{?([a-z]+(?:[|,][a-z]+)+)\}?", line):
                    with self.subTest(subcommand=sub, option=option):
                        self.assertEqual(complete(self.completion, [sub, option, ""]),
                                         sorted(re.split(r"[|,]", values)))

    def test_manual_pages_describe_exactly_the_options(self):
        for page in self.pages:
            sections = man_sections(page)
            for sub, options in self.help.items():
                with self.subTest(page=os.path.basename(page), subcommand=sub or "(dialogue)"):
                    self.assertIn(sub, sections, f"no `.SS conic {sub}` part in {page}")
                    self.assertEqual(options - sections[sub], set(), "not described")
            known = set().union(*self.help.values())
            named = set().union(*sections.values())
            self.assertEqual(named - known, set(), f"{page} names options --help does not know")
            self.assertEqual(set(sections) - set(self.help), set(),
                             f"{page} describes subcommands --help does not list")


def main():
    global OUT, BINARY, WEB_SITE
    if len(sys.argv) >= 4 and sys.argv[1] == "build":
        sys.exit(build(sys.argv[2], sys.argv[3]))
    if len(sys.argv) >= 5 and sys.argv[1] == "check":
        OUT, BINARY, WEB_SITE = sys.argv[2], sys.argv[3], sys.argv[4]
        names = sys.argv[5:] or ["LintianTest", "ContentsTest", "UnpackedTest", "InstallTest"]
        suite = unittest.defaultTestLoader.loadTestsFromNames(names, sys.modules[__name__])
    elif len(sys.argv) == 4 and sys.argv[1] == "options":
        BINARY, OptionsTest.SOURCE = sys.argv[2], sys.argv[3]
        suite = unittest.defaultTestLoader.loadTestsFromTestCase(OptionsTest)
    else:
        print(__doc__, file=sys.stderr)
        sys.exit(2)
    e2e.finish(unittest.TextTestRunner(verbosity=2).run(suite))


if __name__ == "__main__":
    main()
