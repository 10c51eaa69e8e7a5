#!/usr/bin/env python3
"""What a user of conic waits for, measured on the real binaries.

    bench/startup.py [--build DIR] [--conic BINARY] [--before BINARY] [--pairs N] [--rounds N]
                     [--no-window] [--no-web]

Headless: each `conic --png` run (one equation of each kind, the answers and a key from a file
on standard input) and `conic --version` against the floor, build/conic_floor_png, a bare C
program that only writes a 640x480 palette PNG with libpng's defaults. Runs go in alternating
pairs (floor first in one pair, conic first in the next); the figure is the median of the
per-pair ratios of wall-clock time, beside the medians of both times. `--before BINARY` times an
earlier build in the same rounds (the three runs of a round in turn forwards and backwards), so
that both columns of a before/after table come from one run under one load.

Window (needs Xvfb, on a 1280x1024 screen, so the window is drawn at scale 2): from the key that
ends the report (written to the program's standard input) until the window shows the graph
(polled through Xlib), and from a key pressed in the window (XTest) until the process has ended.

Web (needs node and a web build, web/build.sh): conic_pipeline_timing, built natively and to
WebAssembly, times the text side and the graph of each kind in-process; the figure is how many
times slower the wasm build is. Skipped with a message when the wasm build is missing.

A benchmark, not a test: the figures depend on the machine and its load; CTest never runs it.
"""

import argparse
import ctypes
import ctypes.util
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests",
                                "support"))
from e2e import Xvfb  # noqa: E402  (the tests' own server, which waits until it answers)

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

# One equation per kind: the six coefficients as typed.
KINDS = [
    ("ellipse", (1, 0, 1, 0, 0, -1)),
    ("hyperbola", (1, 0, -1, 0, 0, -1)),
    ("parabola", (1, 0, 0, 0, -2, 0)),
    ("parallel lines", (1, 0, 0, 0, 0, -4)),
    ("point", (1, 0, 1, 0, 0, 0)),
    ("imaginary ellipse", (1, 0, 1, 0, 0, 1)),
    ("intersecting lines", (1, 0, -4, 0, 0, 0)),
]


def answers(coefficients, key="k"):
    return "".join(f"{c}\n" for c in coefficients) + key


def headless_env():
    env = dict(os.environ)
    for name in ("DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"):
        env.pop(name, None)
    return env


def timed_run(argv, stdin_path, env):
    """(wall-clock, CPU) nanoseconds of one run, from spawn to reaped; output discarded. The CPU
    time (user + system) says less about waiting on a loaded machine."""
    stdin = os.open(stdin_path, os.O_RDONLY)
    null = os.open(os.devnull, os.O_WRONLY)
    try:
        start = time.perf_counter_ns()
        pid = os.posix_spawn(argv[0], argv, env, file_actions=[
            (os.POSIX_SPAWN_DUP2, stdin, 0), (os.POSIX_SPAWN_DUP2, null, 1),
            (os.POSIX_SPAWN_DUP2, null, 2)])
        _, status, usage = os.wait4(pid, 0)
        elapsed = time.perf_counter_ns() - start
    finally:
        os.close(stdin)
        os.close(null)
    if os.waitstatus_to_exitcode(status) != 0:
        raise RuntimeError(f"{' '.join(argv)} exited with {os.waitstatus_to_exitcode(status)}")
    return elapsed, (usage.ru_utime + usage.ru_stime) * 1e9


def paired(floor, candidates, pairs):
    """For each candidate: the median ratios candidate/floor (wall clock, CPU) over rounds of one
    floor run and one run of each candidate, in turn forwards and backwards, and the median
    wall-clock times in ms (floor, candidate)."""
    floors, runs = [], [[] for _ in candidates]
    for i in range(pairs):
        jobs = [(None, floor)] + list(enumerate(candidates))
        if i % 2 == 1:
            jobs.reverse()
        times = {}
        for index, job in jobs:
            times[index] = job()
        floors.append(times[None])
        for index in range(len(candidates)):
            runs[index].append(times[index])
    out = []
    for candidate_runs in runs:
        wall = [c[0] / f[0] for c, f in zip(candidate_runs, floors)]
        cpu = [c[1] / f[1] if f[1] > 0 else float("nan") for c, f in zip(candidate_runs, floors)]
        out.append((statistics.median(wall), statistics.median(cpu),
                    statistics.median(f[0] / 1e6 for f in floors),
                    statistics.median(c[0] / 1e6 for c in candidate_runs)))
    return out


def headless_table(conics, floor_binary, pairs, work):
    """conics: (label, binary), the build to time first, an earlier one after it."""
    env = headless_env()
    floor_png = os.path.join(work, "floor.png")
    conic_png = os.path.join(work, "conic.png")
    empty = os.path.join(work, "empty")
    open(empty, "w").close()
    floor = lambda: timed_run([floor_binary, floor_png], empty, env)

    def runs(arguments, stdin):
        return [lambda b=binary: timed_run([b] + arguments, stdin, env) for _, binary in conics]
    rows = []
    for name, coefficients in KINDS:
        stdin = os.path.join(work, name.replace(" ", "_"))
        with open(stdin, "w") as f:
            f.write(answers(coefficients))
        rows.append((f"--png {name}", paired(floor, runs(["--png", conic_png], stdin), pairs)))
    rows.append(("--version", paired(floor, runs(["--version"], empty), pairs)))
    print(f"Headless runs against the floor ({pairs} alternating rounds each, median):")
    for label, binary in conics:
        print(f"  {label}: {loading(binary)}")
    heading = f"  {'run':<28} {'floor ms':>9}"
    for label, _ in conics:
        heading += f" | {label + ' ratio':>12} {'CPU ratio':>9} {'ms':>6}"
    print(heading)
    for name, results in rows:
        line = f"  {name:<28} {results[0][2]:9.2f}"
        for ratio, cpu, _, c in results:
            line += f" | {ratio:12.2f} {cpu:9.2f} {c:6.2f}"
        print(line)


def loading(binary):
    """What the dynamic loader does before main: the shared libraries and the relocations."""
    try:
        libraries = subprocess.run(["ldd", binary], capture_output=True, text=True).stdout
        stats = subprocess.run([binary, "--version"], capture_output=True, text=True,
                               env=dict(headless_env(), LD_DEBUG="statistics")).stderr
    except OSError as error:
        return f"(no loader statistics: {error})"
    relocations = [line.split(":")[-1].strip() for line in stats.splitlines()
                   if "final number of relocations" in line]
    count = sum(1 for line in libraries.splitlines() if "=>" in line or "ld-linux" in line)
    return (f"{os.path.basename(binary)} maps {count} shared libraries; "
            f"{relocations[0] if relocations else '?'} relocations before main")


class Xlib:
    """The few Xlib and XTest calls the window timings need, through ctypes."""

    class XImage(ctypes.Structure):
        _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int),
                    ("xoffset", ctypes.c_int), ("format", ctypes.c_int),
                    ("data", ctypes.POINTER(ctypes.c_ubyte)), ("byte_order", ctypes.c_int),
                    ("bitmap_unit", ctypes.c_int), ("bitmap_bit_order", ctypes.c_int),
                    ("bitmap_pad", ctypes.c_int), ("depth", ctypes.c_int),
                    ("bytes_per_line", ctypes.c_int), ("bits_per_pixel", ctypes.c_int)]

    ERROR_HANDLER = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)

    def __init__(self, display):
        x11 = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
        xtst = ctypes.CDLL(ctypes.util.find_library("Xtst") or "libXtst.so.6")
        x11.XOpenDisplay.restype = ctypes.c_void_p
        x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        x11.XDefaultRootWindow.restype = ctypes.c_ulong
        x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        x11.XQueryTree.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong),
                                   ctypes.POINTER(ctypes.c_ulong),
                                   ctypes.POINTER(ctypes.POINTER(ctypes.c_ulong)),
                                   ctypes.POINTER(ctypes.c_uint)]
        x11.XFetchName.argtypes = [ctypes.c_void_p, ctypes.c_ulong,
                                   ctypes.POINTER(ctypes.c_char_p)]
        x11.XFree.argtypes = [ctypes.c_void_p]
        x11.XGetImage.restype = ctypes.POINTER(Xlib.XImage)
        x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                                  ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
        x11.XSetInputFocus.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int,
                                       ctypes.c_ulong]
        x11.XKeysymToKeycode.restype = ctypes.c_ubyte
        x11.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
        x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
        x11.XFlush.argtypes = [ctypes.c_void_p]
        x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
        x11.XSetErrorHandler.argtypes = [Xlib.ERROR_HANDLER]
        xtst.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int,
                                           ctypes.c_ulong]
        self.x11, self.xtst = x11, xtst
        # A window that is not mapped yet answers GetImage with BadMatch: ignored, looked again.
        self._ignore = Xlib.ERROR_HANDLER(lambda display, event: 0)
        x11.XSetErrorHandler(self._ignore)
        self.display = x11.XOpenDisplay(display.encode())
        if not self.display:
            raise RuntimeError(f"cannot open {display}")
        self.root = x11.XDefaultRootWindow(self.display)

    def find(self, title):
        root, parent = ctypes.c_ulong(), ctypes.c_ulong()
        children, count = ctypes.POINTER(ctypes.c_ulong)(), ctypes.c_uint()
        if not self.x11.XQueryTree(self.display, self.root, ctypes.byref(root),
                                   ctypes.byref(parent), ctypes.byref(children),
                                   ctypes.byref(count)):
            return None
        found = None
        for i in range(count.value):
            name = ctypes.c_char_p()
            if self.x11.XFetchName(self.display, children[i], ctypes.byref(name)) and name.value:
                if name.value.decode(errors="replace") == title:
                    found = children[i]
                self.x11.XFree(name)
        if children:
            self.x11.XFree(children)
        return found

    def row_lit(self, window, y, width):
        """True when the row y of the window has a pixel that is not black."""
        image = self.x11.XGetImage(self.display, window, 0, y, width, 1, 0xFFFFFFFF, 2)  # ZPixmap
        if not image:
            return False
        data = image.contents.data
        lit = any(data[i] for i in range(image.contents.bytes_per_line))
        self.x11.XFree(ctypes.cast(data, ctypes.c_void_p))
        self.x11.XFree(ctypes.cast(image, ctypes.c_void_p))
        return lit

    def press_key(self, window):
        self.x11.XSetInputFocus(self.display, window, 1, 0)  # RevertToPointerRoot, CurrentTime
        self.x11.XSync(self.display, 0)
        code = self.x11.XKeysymToKeycode(self.display, 0x20)  # space
        self.xtst.XTestFakeKeyEvent(self.display, code, 1, 0)
        self.xtst.XTestFakeKeyEvent(self.display, code, 0, 0)
        self.x11.XFlush(self.display)

    def close(self):
        self.x11.XCloseDisplay(self.display)


def read_until(stream, marker, timeout=30):
    data, deadline = b"", time.monotonic() + timeout
    while marker not in data:
        if time.monotonic() > deadline:
            raise RuntimeError(f"no {marker!r} in {data[-200:]!r}")
        chunk = os.read(stream.fileno(), 65536)
        if not chunk:
            raise RuntimeError(f"the program ended before {marker!r}: {data[-200:]!r}")
        data += chunk


def window_round(x, conic, env, scale):
    """One run in the window: (ms from the key after the report until the graph is visible, ms
    from a key in the window until the process has ended)."""
    prompt = "Нажмите клавишу для построения графика.".encode()
    process = subprocess.Popen([conic], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                               stderr=subprocess.DEVNULL, env=env)
    try:
        process.stdin.write(answers(KINDS[0][1], key="").encode())
        process.stdin.flush()
        read_until(process.stdout, prompt)
        time.sleep(0.05)  # the program is in its key wait
        start = time.perf_counter_ns()
        process.stdin.write(b"k")
        process.stdin.flush()
        window, deadline = None, time.monotonic() + 30
        # The unit circle's horizontal axis: row 240 of the screen, red once drawn.
        while True:
            window = window or x.find("conic")
            if window and x.row_lit(window, 240 * scale, 640 * scale):
                break
            if time.monotonic() > deadline or process.poll() is not None:
                raise RuntimeError("the window did not show the graph")
        shown = (time.perf_counter_ns() - start) / 1e6
        time.sleep(0.3)
        start = time.perf_counter_ns()
        x.press_key(window)
        process.wait(timeout=30)
        return shown, (time.perf_counter_ns() - start) / 1e6
    finally:
        if process.poll() is None:
            process.kill()
            process.wait()


def window_timings(conics, rounds):
    """conics: (label, binary); their rounds alternate, in turn forwards and backwards."""
    if not shutil.which("Xvfb") or not shutil.which("xwininfo"):
        print("Window timings skipped: Xvfb or xwininfo is not installed (scripts/deps.sh test).")
        return
    scale = 2
    xvfb = Xvfb(640 * scale + 100, 480 * scale + 100)
    timings = {label: ([], []) for label, _ in conics}
    try:
        x = Xlib(xvfb.display)
        env = headless_env()
        env["DISPLAY"] = xvfb.display
        for i in range(rounds):
            for label, binary in (conics if i % 2 == 0 else conics[::-1]):
                shown, ended = window_round(x, binary, env, scale)
                timings[label][0].append(shown)
                timings[label][1].append(ended)
        x.close()
    finally:
        xvfb.close()
    print(f"Window on Xvfb at scale {scale} ({rounds} runs each, median ms):")
    print(f"  {'':<38}" + "".join(f" {label:>8}" for label, _ in conics))
    print(f"  {'key after the report -> graph visible':<38}" +
          "".join(f" {statistics.median(timings[label][0]):8.1f}" for label, _ in conics))
    print(f"  {'key in the window -> process exit':<38}" +
          "".join(f" {statistics.median(timings[label][1]):8.1f}" for label, _ in conics))


def web_timings(native_timing, wasm_timing, rounds):
    if not shutil.which("node") or not os.path.exists(wasm_timing):
        print(f"Web timings skipped: needs node and {wasm_timing} (bench/startup.py --help).")
        return
    if not os.path.exists(native_timing):
        print(f"Web timings skipped: no {native_timing} (build the benchmarks).")
        return

    def parse(command):
        out = subprocess.run(command, capture_output=True, text=True, check=True).stdout
        return {(part, kind): float(ns) for part, kind, ns in
                (line.split() for line in out.splitlines())}

    native = parse([native_timing, str(rounds)])
    wasm = parse(["node", wasm_timing, str(rounds)])
    print("WebAssembly (node) against native, in-process, median ns and how many times slower:")
    print(f"  {'kind':<20} {'text native':>11} {'wasm':>9} {'x':>6}   {'plot native':>11} "
          f"{'wasm':>10} {'x':>6}")
    for name, _ in KINDS:
        kind = name.replace(" ", "_")
        t_n, t_w = native[("text", kind)], wasm[("text", kind)]
        p_n, p_w = native[("plot", kind)], wasm[("plot", kind)]
        print(f"  {name:<20} {t_n:11.0f} {t_w:9.0f} {t_w / t_n:6.1f}   {p_n:11.0f} {p_w:10.0f} "
              f"{p_w / p_n:6.1f}")


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--build", default=os.path.join(ROOT, "build"))
    parser.add_argument("--conic", help="the binary to time (default BUILD/conic)")
    parser.add_argument("--before", help="an earlier build to time beside it, in the same rounds")
    parser.add_argument("--wasm-build", help="emscripten build of the benchmarks "
                        "(default BUILD/bench-wasm; made with --make-wasm)")
    parser.add_argument("--make-wasm", action="store_true",
                        help="first build conic_pipeline_timing with emscripten")
    parser.add_argument("--pairs", type=int, default=101)
    parser.add_argument("--rounds", type=int, default=15)
    parser.add_argument("--no-window", action="store_true")
    parser.add_argument("--no-web", action="store_true")
    args = parser.parse_args()
    conic = os.path.abspath(args.conic or os.path.join(args.build, "conic"))
    floor = os.path.join(args.build, "conic_floor_png")
    conics = [("now", conic)]
    if args.before:
        conics.append(("before", os.path.abspath(args.before)))
    for binary in [floor] + [b for _, b in conics]:
        if not os.access(binary, os.X_OK):
            sys.exit(f"no {binary}: build first (cmake --build build)")
    wasm_build = args.wasm_build or os.path.join(args.build, "bench-wasm")
    if args.make_wasm:
        # Debian's emscripten runs its JavaScript tools with node and the packaged modules.
        env = dict(os.environ, NODE_PATH=os.environ.get("NODE_PATH", "/usr/share/nodejs"))
        subprocess.run(["emcmake", "cmake", "-S", ROOT, "-B", wasm_build,
                        "-DCMAKE_BUILD_TYPE=Release", "-DCONIC_NATIVE=OFF",
                        "-DCONIC_BUILD_TESTS=OFF", "-DCONIC_BUILD_BENCHMARKS=ON"],
                       check=True, stdout=subprocess.DEVNULL, env=env)
        subprocess.run(["cmake", "--build", wasm_build, "--target", "conic_pipeline_timing",
                        "-j6"], check=True, stdout=subprocess.DEVNULL, env=env)

    # The figures move with the machine's load: it is printed before and after, to judge them by.
    print(f"Load average {os.getloadavg()[0]:.1f} on {os.cpu_count()} CPUs at the start")
    with tempfile.TemporaryDirectory(prefix="conic_bench_") as work:
        headless_table(conics, floor, args.pairs, work)
    if not args.no_window:
        print()
        window_timings(conics, args.rounds)
    if not args.no_web:
        print()
        web_timings(os.path.join(args.build, "conic_pipeline_timing"),
                    os.path.join(wasm_build, "conic_pipeline_timing.js"), args.rounds)
    print(f"Load average {os.getloadavg()[0]:.1f} at the end")


if __name__ == "__main__":
    main()
