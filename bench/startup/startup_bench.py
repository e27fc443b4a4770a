#!/usr/bin/env python3
"""Start-up time and peak resident memory of solveur against bare Qt windows of
ours and, under X, a lean peer calculator, alternating in one run:

  bare window   an empty QWidget of the same size (bench/startup/bare_window.cpp)
  bare + text   the same with one line of text, the floor for any window that
                draws text
  bare form     solveur's Unit1.ui set up and shown by a bare main, no behaviour
  galculator    GTK 3, when installed (Debian package galculator); X only

    bench/startup/startup_bench.py [BUILD_DIR] [--runs N] [--also NAME=PROGRAM]...
    xvfb-run -a -s "-screen 0 1280x1024x24" bench/startup/startup_bench.py [BUILD_DIR]

Offscreen always; under X as well when DISPLAY is set. Times count from just
before the spawn. Our programs (solveur as bench/startup/solveur_probed, its
build with the probe) are started with SOLVEUR_STARTUP_PROBE=1: each
prints the monotonic clock once its first paint is on the screen, then closes
its window. Under X the bench also watches the X server as a client of its
own: "map" is the first top-level window of the program being mapped, and
"paint (X)" the first drawing into it that the server reports (DAMAGE); a peer
has no probe and is stopped once it has drawn. Offscreen has no map. The peak
resident set comes from wait4(). Medians over all rounds after the warm-up,
with the spread between the first and third quartiles.
"""
import argparse
import ctypes
import ctypes.util
import os
import select
import shutil
import signal
import statistics
import sys
import tempfile
import time


class XWatcher:
    """Sees, through Xlib, top-level windows being created and mapped and the
    first drawing into each."""

    SUBSTRUCTURE_NOTIFY_MASK = 1 << 19
    CREATE_NOTIFY, MAP_NOTIFY = 16, 19
    DAMAGE_REPORT_NON_EMPTY = 3

    class Event(ctypes.Union):
        class Any(ctypes.Structure):
            _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong),
                        ("send_event", ctypes.c_int), ("display", ctypes.c_void_p),
                        ("event", ctypes.c_ulong), ("window", ctypes.c_ulong)]

        class Damage(ctypes.Structure):
            _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong),
                        ("send_event", ctypes.c_int), ("display", ctypes.c_void_p),
                        ("drawable", ctypes.c_ulong), ("damage", ctypes.c_ulong)]

        _fields_ = [("any", Any), ("damage", Damage), ("pad", ctypes.c_long * 24)]

    ERROR_HANDLER = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)

    def __init__(self):
        self.x = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
        self.xdamage = ctypes.CDLL(ctypes.util.find_library("Xdamage") or "libXdamage.so.1")
        self.x.XOpenDisplay.restype = ctypes.c_void_p
        self.x.XOpenDisplay.argtypes = [ctypes.c_char_p]
        for name in ("XDefaultRootWindow", "XConnectionNumber", "XPending", "XFlush"):
            getattr(self.x, name).argtypes = [ctypes.c_void_p]
        self.x.XDefaultRootWindow.restype = ctypes.c_ulong
        self.x.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
        self.x.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.c_void_p]
        self.x.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
        self.xdamage.XDamageQueryExtension.argtypes = [ctypes.c_void_p] + [ctypes.POINTER(ctypes.c_int)] * 2
        self.xdamage.XDamageCreate.restype = ctypes.c_ulong
        self.xdamage.XDamageCreate.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int]
        self.display = self.x.XOpenDisplay(None)
        if not self.display:
            sys.exit("cannot open the X display")
        # A window may be gone before its damage is asked for: no reason to stop.
        self._ignore_errors = self.ERROR_HANDLER(lambda display, error: 0)
        self.x.XSetErrorHandler(self._ignore_errors)
        event_base, error_base = ctypes.c_int(), ctypes.c_int()
        if not self.xdamage.XDamageQueryExtension(self.display, ctypes.byref(event_base), ctypes.byref(error_base)):
            sys.exit("the X server lacks the DAMAGE extension")
        self.damage_notify = event_base.value
        self.root = self.x.XDefaultRootWindow(self.display)
        self.x.XSelectInput(self.display, self.root, self.SUBSTRUCTURE_NOTIFY_MASK)
        self.x.XSync(self.display, 1)
        self.fd = self.x.XConnectionNumber(self.display)

    def start(self):
        self.x.XSync(self.display, 1)  # forget the windows of the run before
        self.mapped = None   # (window, ns)
        self.painted = None  # ns
        self.damages = {}    # damage → window

    def read(self):
        event = self.Event()
        while self.x.XPending(self.display):
            self.x.XNextEvent(self.display, ctypes.byref(event))
            now = time.monotonic_ns()
            kind = event.any.type
            if kind == self.CREATE_NOTIFY and event.any.event == self.root:
                # Asked for at creation, before the window can be drawn into.
                damage = self.xdamage.XDamageCreate(self.display, event.any.window, self.DAMAGE_REPORT_NON_EMPTY)
                self.damages[damage] = event.any.window
            elif kind == self.MAP_NOTIFY and event.any.event == self.root and self.mapped is None:
                self.mapped = (event.any.window, now)
            elif kind == self.damage_notify and self.painted is None and self.mapped is not None:
                if self.damages.get(event.damage.damage) == self.mapped[0]:
                    self.painted = now
        self.x.XFlush(self.display)

    def finish(self):
        self.x.XSync(self.display, 0)  # every event of the run has arrived
        self.read()


def run_once(program, platform, watcher, peer):
    env = dict(os.environ, QT_QPA_PLATFORM=platform, SOLVEUR_STARTUP_PROBE="1")
    read_end, write_end = os.pipe()
    devnull = os.open(os.devnull, os.O_WRONLY)
    actions = [(os.POSIX_SPAWN_DUP2, write_end, 1), (os.POSIX_SPAWN_CLOSE, read_end),
               (os.POSIX_SPAWN_DUP2, devnull, 2)]
    if watcher:
        watcher.start()
    start = time.monotonic_ns()
    pid = os.posix_spawn(program, [program], env, file_actions=actions)
    os.close(write_end)
    os.close(devnull)
    output = b""
    deadline = time.monotonic() + 20
    open_fds = [read_end] + ([watcher.fd] if watcher else [])
    while read_end in open_fds:
        if time.monotonic() > deadline:
            os.kill(pid, signal.SIGKILL)
            sys.exit(f"{program} on {platform}: no first paint within 20 s")
        ready, _, _ = select.select(open_fds, [], [], 0.5)
        if watcher:
            watcher.read()
        if read_end in ready:
            chunk = os.read(read_end, 4096)
            output += chunk
            if not chunk:
                open_fds.remove(read_end)
        if peer and watcher.painted is not None:
            os.kill(pid, signal.SIGTERM)
            break
    os.close(read_end)
    _, status, usage = os.wait4(pid, 0)
    if watcher:
        watcher.finish()
    text = output.decode()
    if peer:
        probe = None
    elif os.waitstatus_to_exitcode(status) != 0 or not text.startswith("first-paint "):
        sys.exit(f"{program} on {platform}: exit status {status}, output {text!r}")
    else:
        probe = (int(text.split()[1]) - start) / 1e6
    sample = {"paint": probe, "memory": usage.ru_maxrss / 1024}  # ms, MiB
    if watcher:
        sample["map"] = (watcher.mapped[1] - start) / 1e6 if watcher.mapped else None
        sample["paint (X)"] = (watcher.painted - start) / 1e6 if watcher.painted else None
    return sample


def summary(values):
    values = [v for v in values if v is not None]
    if not values:
        return None
    if len(values) < 4:
        return statistics.median(values), 0.0
    quartiles = statistics.quantiles(values, n=4)
    return statistics.median(values), quartiles[2] - quartiles[0]


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("build_dir", nargs="?", default="build")
    parser.add_argument("--runs", type=int, default=41, help="rounds, each running every program once")
    parser.add_argument("--warm-up", type=int, default=3)
    parser.add_argument("--also", action="append", default=[], metavar="NAME=PROGRAM",
                        help="one more program with the probe, e.g. an earlier build of solveur")
    args = parser.parse_args()
    ours = {
        "solveur": os.path.join(args.build_dir, "bench/startup/solveur_probed"),
        "bare window": os.path.join(args.build_dir, "bench/startup/bare_window"),
        "bare + text": os.path.join(args.build_dir, "bench/startup/bare_window_with_text"),
        "bare form": os.path.join(args.build_dir, "bench/startup/bare_form"),
    }
    ours.update(also.split("=", 1) for also in args.also)
    peers = {"galculator": shutil.which("galculator")}
    peers = {name: path for name, path in peers.items() if path}
    under_x = bool(os.environ.get("DISPLAY"))
    watcher = XWatcher() if under_x else None
    # A peer's settings go to a folder of the run, not the user's.
    config_home = tempfile.mkdtemp(prefix="startup-bench-")
    os.environ["XDG_CONFIG_HOME"] = config_home

    columns = ["map", "paint", "paint (X)", "memory"]
    print(f"{args.runs} rounds, alternating, medians (± interquartile range); ms from exec, peak RSS MiB")
    print(f"{'platform':10} {'program':24}" + "".join(f" {c:>15}" for c in columns))
    for platform in ["offscreen"] + (["xcb"] if under_x else []):
        programs = dict(ours, **(peers if platform == "xcb" else {}))
        platform_watcher = watcher if platform == "xcb" else None
        samples = {name: [] for name in programs}
        for i in range(args.warm_up + args.runs):
            order = list(programs.items())
            order = order[i % len(order):] + order[:i % len(order)]
            for name, program in order:
                sample = run_once(program, platform, platform_watcher, name in peers)
                if i >= args.warm_up:
                    samples[name].append(sample)
        medians = {}
        for name, runs in samples.items():
            cells = ""
            for column in columns:
                result = summary([run.get(column) for run in runs])
                medians[(name, column)] = result[0] if result else None
                cells += f" {result[0]:8.1f} ±{result[1]:5.1f}" if result else f" {'—':>15}"
            print(f"{platform:10} {name:24}{cells}")
        for name in programs:
            if name == "bare window":
                continue
            cells = ""
            for column in columns:
                mine, floor = medians[(name, column)], medians[("bare window", column)]
                cells += f" {mine / floor:15.3f}" if mine and floor else f" {'—':>15}"
            print(f"{platform:10} {name + ' / bare window':24}{cells}")
    shutil.rmtree(config_home, ignore_errors=True)


if __name__ == "__main__":
    main()
