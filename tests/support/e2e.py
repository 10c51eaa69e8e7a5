"""What the end-to-end scripts of tests/e2e share: the command line and exit status of a script,
running the program, a locale-free environment, an Xvfb server, PNG pixels, and the goldens.

A script imports this file through its folder:

    sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
    import e2e

and ends with `e2e.main()`. Goldens follow the rule of tests/support/golden.cpp: the same
environment variable, the same message, and the actual output and its diff written alike.
"""

import difflib
import importlib
import os
import struct
import shutil
import subprocess
import sys
import time
import unittest
import zlib

BINARY = None  # the program under test, absolute, set by main()
IN_CI = os.environ.get("CI") == "true"
SKIPPED = 77  # CTest's SKIP_RETURN_CODE in tests/e2e/*.cmake


def main(*names):
    """Runs the calling script's tests: SCRIPT BINARY [NAME...] [unittest arguments].

    Sets the script's BINARY (and this module's) to the program, and its globals `names` to the
    arguments that follow, in order; the rest goes to unittest (suites or tests, none for all),
    whose verbose runner prints a line for every case and every skip. Exits 1 on a failure,
    SKIPPED when every test that ran was skipped, 0 otherwise."""
    global BINARY
    if len(sys.argv) < 2 + len(names):
        sys.exit(f"usage: {sys.argv[0]} {' '.join(('BINARY',) + names)} [unittest arguments]")
    script = vars(sys.modules["__main__"])
    BINARY = script["BINARY"] = os.path.abspath(sys.argv[1])
    for n, name in enumerate(names):
        script[name] = sys.argv[2 + n]
    argv = sys.argv[:1] + sys.argv[2 + len(names):]
    finish(unittest.main(module="__main__", argv=argv, verbosity=2, exit=False).result)


# The reasons given by missing(): a skip for one of them fails under CI=true.
_MISSING_TOOLS = set()


def missing(what, package):
    """The reason of a skip for want of `what` (a program, a module, a file), which the Debian
    `package` of a scripts/deps.sh group installs. finish() fails a test skipped for it under
    CI=true, where deps.sh has installed everything."""
    reason = f"{what} is not installed (scripts/deps.sh installs {package})"
    _MISSING_TOOLS.add(reason)
    return reason


def needs(*programs, package):
    """unittest.skipUnless for a test or a class that runs `programs`: skipped when one of them is
    not on PATH, with the reason from missing()."""
    absent = [p for p in programs if shutil.which(p) is None]
    if not absent:
        return unittest.skipUnless(True, "")
    return unittest.skip(missing(", ".join(absent), package))


def finish(result):
    """Ends the process with the status of a unittest result, as main() does. Under CI=true a test
    skipped for a missing tool (missing()) is a failure."""
    lacking = [(test, reason) for test, reason in result.skipped if reason in _MISSING_TOOLS]
    if IN_CI and lacking:
        for test, reason in lacking:
            print(f"CI=true, but {test.id()} skipped: {reason}")
        sys.exit(1)
    if not result.wasSuccessful():
        sys.exit(1)
    if result.testsRun > 0 and len(result.skipped) == result.testsRun:
        sys.exit(SKIPPED)
    sys.exit(0)


def report(faults, equations):
    """Ends a checker that is no unittest script: its faults, one a line, the count, and status
    1 when there are any."""
    for f in faults:
        print(f)
    print(f"{equations} equations, {len(faults)} faults")
    sys.exit(1 if faults else 0)


def require(module, package):
    """The Python module `module`, or the end of a script that needs it: skipped without it,
    failed under CI=true (where scripts/deps.sh has installed the Debian `package`)."""
    try:
        return importlib.import_module(module)
    except ImportError:
        if IN_CI:
            print(f"{module} is missing (scripts/deps.sh test installs {package})")
            sys.exit(1)
        print(f"{module} is not installed: skipped")
        sys.exit(SKIPPED)


def run(command, stdin=b"", timeout=60, **kwargs):
    """`command` run to its end (numbers among its words are written out). `stdin` is the bytes of
    its input, or a file or subprocess.DEVNULL; its output is captured unless `stdout` or
    `stderr` say otherwise; other arguments go to subprocess.run."""
    if isinstance(stdin, bytes):
        kwargs["input"] = stdin
    else:
        kwargs["stdin"] = stdin
    kwargs.setdefault("stdout", subprocess.PIPE)
    kwargs.setdefault("stderr", subprocess.PIPE)
    words = [w if isinstance(w, (str, bytes, os.PathLike)) else str(w) for w in command]
    return subprocess.run(words, timeout=timeout, **kwargs)


def runner(*words, stdin=b"", env=None, timeout=60):
    """A script's run(args, stdin=..., env=..., **kwargs): the program, `words` (a subcommand),
    then the call's own arguments. `stdin` is the input a call gives by default, `env` a function
    that makes the environment of a call that names none (None: this process's)."""
    default_stdin, default_env, default_timeout = stdin, env, timeout

    def run_program(args=(), stdin=default_stdin, env=None, timeout=default_timeout, **kwargs):
        if env is None and default_env is not None:
            env = default_env()
        return run([BINARY, *words, *args], stdin, timeout, env=env, **kwargs)
    return run_program


def environment(**variables):
    """This process's environment without its locale (LANG, LANGUAGE, LC_*, LOCPATH), and
    `variables` added: LANG=ru_RU.UTF-8, the program's first language, when there are none."""
    env = {k: v for k, v in os.environ.items()
           if not k.startswith("LC_") and k not in ("LANG", "LANGUAGE", "LOCPATH")}
    env.update(variables or {"LANG": "ru_RU.UTF-8"})
    return env


def sanitized(binary=None):
    """Whether the program runs under AddressSanitizer, whose shadow memory no RLIMIT_AS admits:
    a test that bounds the address space runs without the bound there."""
    with open(binary or BINARY, "rb") as f:
        return b"__asan_init" in f.read()


def env_without_display(env=None):
    """`env` (this process's environment by default) with no display to open a window on."""
    env = dict(os.environ if env is None else env)
    for name in ("DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"):
        env.pop(name, None)
    return env


class Xvfb:
    """An Xvfb server on a display number it chooses itself; needs xwininfo (x11-utils)."""

    def __init__(self, width, height):
        read_fd, write_fd = os.pipe()
        self.process = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_fd), "-screen", "0", f"{width}x{height}x24",
             "-nolisten", "tcp", "-noreset"],
            pass_fds=(write_fd,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_fd)
        with os.fdopen(read_fd) as r:
            number = r.readline().strip()
        if not number:
            self.process.kill()
            raise RuntimeError("Xvfb did not start")
        self.display = ":" + number
        # Wait until the server answers a client, so that the program's first connection is
        # not the one that finds it still starting.
        deadline = time.monotonic() + 30
        while subprocess.run(["xwininfo", "-root"], env=self.env(), capture_output=True,
                             timeout=20).returncode != 0:
            if time.monotonic() > deadline:
                self.close()
                raise RuntimeError(f"Xvfb on {self.display} does not answer")
            time.sleep(0.05)

    def env(self):
        env = env_without_display()
        env["DISPLAY"] = self.display
        return env

    def close(self):
        self.process.terminate()
        self.process.wait(timeout=10)


# ---------------------------------------------------------------------------------------------
# PNG pixels

PNG_SIGNATURE = b"\x89PNG\r\n\x1a\n"


def png_size(data):
    """(width, height) of a PNG file's bytes."""
    assert data[:8] == PNG_SIGNATURE, "PNG signature"
    return struct.unpack(">II", data[16:24])


def _paeth(a, b, c):
    p = a + b - c
    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    if pa <= pb and pa <= pc:
        return a
    return b if pb <= pc else c


def decode_png(data):
    """(width, height, rows) of the bytes of a non-interlaced PNG, 8-bit RGB or RGBA or a palette
    of 1 to 8 bits; each row is the bytes r, g, b of its pixels (alpha dropped)."""
    if data[:8] != PNG_SIGNATURE:
        raise ValueError("not a PNG")
    pos, idat, palette = 8, b"", []
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        pos += 12 + length
        if kind == b"IHDR":
            width, height, depth, colour_type, _, _, interlace = struct.unpack(">IIBBBBB", body)
        elif kind == b"PLTE":
            palette = [body[i:i + 3] for i in range(0, len(body), 3)]
        elif kind == b"IDAT":
            idat += body
    channels = {2: 3, 6: 4}.get(colour_type)
    palette_layout = colour_type == 3 and depth in (1, 2, 4, 8)
    if interlace != 0 or not (palette_layout or (channels and depth == 8)):
        raise ValueError(f"unsupported PNG layout (type {colour_type}, depth {depth})")
    bits_per_pixel = depth * (channels or 1)
    stride = (width * bits_per_pixel + 7) // 8
    step = max(1, bits_per_pixel // 8)
    if colour_type == 3:
        # Each byte holds 8 / depth palette indices, most significant first.
        per_byte, mask = 8 // depth, (1 << depth) - 1
        palette += [b"\0\0\0"] * (256 - len(palette))
        to_rgb = [b"".join(palette[(byte >> (8 - depth * (k + 1))) & mask] for k in range(per_byte))
                  for byte in range(256)]
    raw = zlib.decompress(idat)
    rows, previous = [], bytearray(stride)
    for y in range(height):
        line = raw[y * (stride + 1):(y + 1) * (stride + 1)]
        filter_type, row = line[0], bytearray(line[1:])
        if filter_type != 0:
            for i in range(stride):
                a = row[i - step] if i >= step else 0
                b = previous[i]
                c = previous[i - step] if i >= step else 0
                row[i] = (row[i] + (0, a, b, (a + b) // 2, _paeth(a, b, c))[filter_type]) & 0xFF
        previous = row
        if colour_type == 3:
            rgb = b"".join(to_rgb[byte] for byte in row)
        elif channels == 4:
            rgb = bytes(v for k, v in enumerate(row) if k % 4 < 3)
        else:
            rgb = bytes(row)
        rows.append(rgb[:3 * width])
    return width, height, rows


def encode_png(width, height, rows):
    """The bytes of an 8-bit RGB PNG of `rows` (as decode_png gives them)."""
    def chunk(kind, body):
        crc = zlib.crc32(kind + body)
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", crc)
    raw = b"".join(b"\0" + bytes(row) for row in rows)
    return (PNG_SIGNATURE + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(raw)) + chunk(b"IEND", b""))


# ---------------------------------------------------------------------------------------------
# Goldens: the rule of tests/support/golden.cpp, for the scripts.

UPDATE_VARIABLE = "CONIC_UPDATE_GOLDENS"
DIMMED = b"\x55\x55\x55"  # dark grey: a pixel that matches and is not black
WRONG = b"\xff\xff\x55"   # yellow, a colour no picture of the program uses


def assert_golden(test, actual, path):
    """Fails `test` unless the bytes `actual` are those of the golden file `path`. The diff
    <name>_diff.<ext>.diff is a unified diff of the lines."""
    def compare(golden):
        if golden == actual:
            return None
        old = golden.decode(errors="replace").splitlines(True)
        new = actual.decode(errors="replace").splitlines(True)
        lines = difflib.unified_diff(old, new, path, _output_name(path, "_actual"), n=1)
        diff = "".join(l if l.endswith("\n") else l + "\n" for l in lines)
        removed = sum(1 for l in diff.splitlines()[2:] if l.startswith("-"))
        added = sum(1 for l in diff.splitlines()[2:] if l.startswith("+"))
        first = next((n for n, (a, b) in enumerate(zip(old + [""], new + [""]), 1) if a != b), 1)
        detail = f"differs from line {first} on: {removed} lines out, {added} in"
        return detail, diff.encode(), "\n" + diff[:6000]
    _check(test, path, actual, compare, _output_name(path, "_diff") + ".diff")


def assert_golden_screen(test, actual, path):
    """Fails `test` unless the PNG bytes `actual` show the pixels of the golden PNG `path` (any
    encoding of them). The diff <name>_diff.png shows the wrong pixels in yellow over a dimmed
    picture."""
    width, height, pixels = decode_png(actual)

    def compare(golden):
        try:
            golden_width, golden_height, expected = decode_png(golden)
        except ValueError as error:
            return f"is unreadable ({error})", None, ""
        if (golden_width, golden_height) != (width, height):
            return (f"differs: the size is {width}x{height}, the golden's "
                    f"{golden_width}x{golden_height}", None, "")
        if expected == pixels:
            return None
        diff, wrong = [], []
        for y in range(height):
            row = bytearray()
            for x in range(width):
                now, then = pixels[y][3 * x:3 * x + 3], expected[y][3 * x:3 * x + 3]
                if now != then:
                    wrong.append((x, y, then, now))
                row += WRONG if now != then else DIMMED if now != b"\0\0\0" else now
            diff.append(row)
        x, y, then, now = wrong[0]
        detail = (f"differs in {len(wrong)} pixels, the first at ({x}, {y}): "
                  f"golden colour #{then.hex()}, actual #{now.hex()}")
        return detail, encode_png(width, height, diff), ""
    _check(test, path, actual, compare, _output_name(path, "_diff"))


def _output_name(golden_path, suffix):
    """<name><suffix>.<ext> in the working directory, for the golden <name>.<ext>."""
    name, ext = os.path.splitext(os.path.basename(golden_path))
    return os.path.abspath(name + suffix + ext)


def _check(test, path, actual, compare, diff_path):
    """The rule of every golden. `compare(golden bytes)` gives None for a match, else how the
    output differs ("differs: ..." or "is unreadable (...)"), the diff's bytes (None: no diff)
    and the text to show after the message."""
    try:
        with open(path, "rb") as f:
            golden = f.read()
        outcome = compare(golden)
    except OSError as error:
        outcome = (f"is unreadable ({error.strerror})", None, "")
    if outcome is None:
        return
    if os.environ.get(UPDATE_VARIABLE) == "1":
        try:
            with open(path, "wb") as f:
                f.write(actual)
        except OSError as error:
            test.fail(f"cannot update golden {path}: {error.strerror}")
        print(f"updated golden {path}")
        return
    detail, diff, shown = outcome
    actual_path = _output_name(path, "_actual")
    with open(actual_path, "wb") as f:
        f.write(actual)
    where = f"\n  actual: {actual_path}"
    if diff is not None:
        with open(diff_path, "wb") as f:
            f.write(diff)
        where += f"\n  diff:   {diff_path}"
    test.fail(f"golden {path} {detail}.{where}\n" + how_to_update() + shown)


def how_to_update():
    return (f"If the new output is the intended one, rerun with {UPDATE_VARIABLE}=1 to rewrite the "
            "golden, look at it, and commit it.")
