#!/usr/bin/env python3
"""Drives solveur.exe under Wine on a virtual display as a user would, and
holds what it shows to the Linux solveur-cli on the same input.

    check_window.py FOLDER LINUX_SOLVEUR_CLI OUT_FOLDER [--label NAME] [--renamed-copy]

FOLDER holds solveur.exe (unzipped or installed); --renamed-copy also runs a
copy of it named ÉQUATION.Final.EXE beside it, whose caption comes from that
name; NAME prefixes the screenshots.

Keys are real key presses (xdotool through XTEST). A field is read back by
clicking it, Ctrl+A, Ctrl+C and reading the clipboard, which Wine shares with
X (xclip); an error box is read the same way, Ctrl+C copying its caption and
text. The user's decimal separator is set to "," in the regional settings
of a Wine prefix of its own, so the window must read it from there. Each state
is saved as a screenshot in OUT_FOLDER.
"""
import argparse
import os
import shutil
import subprocess
import sys
import time

# Where the fields lie in the window's client area (from its layout): centres.
FIELDS = {
    "Coeff_a": (36, 136), "Coeff_b": (140, 136), "Coeff_c": (252, 136),
    "Afficheur1": (532, 164), "Afficheur2": (444, 224),
    "Afficheur3": (356, 288), "Afficheur4": (532, 288),
}
RESULTS = ["Afficheur1", "Afficheur2", "Afficheur3", "Afficheur4"]

# One equation of each verdict, then failures; the fields carry over from one
# solve to the next as they do in the CLI's batch mode.
CASES = [
    ("two-real-roots", "1", "-3", "2"),
    ("double-root", "1", "2", "1"),
    ("complex-roots", "1", "1", "1"),
    ("decimal-comma", "0,5", "0", "-0,125"),
    ("a-is-zero", "0", "2", "1"),
    ("all-zero", "0", "0", "0"),
    ("not-a-number", "1", "abc", "1"),
    ("overflow", "1E400", "0", "0"),
]
BOX_SEPARATOR = "---------------------------"
TITLE = "Résolution des équations"
# A 64-bit program started by Wine's 64-bit loader itself, so that the process
# started here is the program's own, whose windows carry its pid: with the
# 32-bit half installed, `wine` would hand it to another process.
WINE64 = shutil.which("wine64") or "/usr/lib/wine/wine64"


class Failure(Exception):
    pass


def run(*args, **kwargs):
    return subprocess.run(args, check=True, capture_output=True, text=True, **kwargs).stdout


class Session:
    def __init__(self, out, env, prefix):
        self.out = out
        self.prefix = prefix
        self.env = env
        self.shots = 0

    def x(self, *args):
        return run(*args, env=self.env)

    def windows(self, *criteria):
        return subprocess.run(["xdotool", "search", "--all", "--onlyvisible", *criteria],
                              capture_output=True, text=True, env=self.env).stdout.split()

    def wait_for_window(self, pid, seconds=60):
        """The program's own window, found by its process, once it can be
        measured."""
        deadline = time.time() + seconds
        while time.time() < deadline:
            found = self.windows("--pid", str(pid), "--name", TITLE)
            if len(found) == 1 and subprocess.run(
                    ["xdotool", "getwindowgeometry", found[0]], capture_output=True,
                    env=self.env).returncode == 0:
                return found[0]
            time.sleep(0.3)
        raise Failure(f"no window of process {pid} named {TITLE!r} after {seconds} s")

    def wait_until_gone(self, seconds=30):
        """No window of the program left on the display, from this run or an
        earlier one: Wine hands the next one the same X window id."""
        deadline = time.time() + seconds
        while self.windows("--name", TITLE):
            if time.time() > deadline:
                raise Failure(f"a window named {TITLE!r} is still open after {seconds} s")
            time.sleep(0.2)

    def window_origin(self, window):
        geometry = dict(line.strip().split("=", 1)
                        for line in self.x("xdotool", "getwindowgeometry", "--shell", window).split())
        return int(geometry["X"]), int(geometry["Y"])

    def click(self, window, field):
        x0, y0 = self.window_origin(window)
        fx, fy = FIELDS[field]
        self.x("xdotool", "mousemove", str(x0 + fx), str(y0 + fy), "click", "1")
        time.sleep(0.2)

    def key(self, *keys):
        self.x("xdotool", "key", "--delay", "60", *keys)
        time.sleep(0.2)

    def type(self, text):
        if text:
            self.x("xdotool", "type", "--delay", "60", "--", text)
        time.sleep(0.2)

    def clipboard(self):
        # Emptied first, so that a copy that did not happen cannot pass.
        # xclip stays behind to serve what it set, until the display goes.
        subprocess.run(["xclip", "-selection", "clipboard"], input="<nothing copied>", text=True,
                       env=self.env, check=True, stderr=subprocess.DEVNULL)
        self.key("ctrl+c")
        for _ in range(20):
            got = subprocess.run(["xclip", "-o", "-selection", "clipboard"], capture_output=True,
                                 env=self.env).stdout.decode("utf-8", "replace")
            if got != "<nothing copied>":
                return got
            time.sleep(0.2)
        return got

    def read_field(self, window, field):
        self.click(window, field)
        self.key("ctrl+a")
        text = self.clipboard()
        return "" if text == "<nothing copied>" else text

    def screenshot(self, name):
        self.shots += 1
        path = os.path.join(self.out, f"{self.prefix}-{self.shots:02d}-{name}.png")
        self.x("import", "-window", "root", path)
        return path


def expected_lines(cli, cases):
    lines = "".join(f"{a}\t{b}\t{c}\n" for _, a, b, c in cases)
    out = run(cli, "--decimal-mark", ",", input=lines)
    rows = []
    for line in out.splitlines():
        columns = line.split("\t")
        error = columns[4]
        rows.append((columns[:4], error.split(": ", 1)[1] if error else None))
    return rows


def read_box(session):
    text = session.clipboard()
    parts = [p.strip("\n") for p in text.split(BOX_SEPARATOR)]
    if len(parts) < 3:
        raise Failure(f"the error box could not be copied: {text!r}")
    return parts[1], parts[2]


def close(session, window, process):
    """Closed as a user does, with Alt+F4; waited for until the process has
    exited and its window is gone."""
    try:
        session.x("xdotool", "windowfocus", "--sync", window, "key", "alt+F4")
    except subprocess.CalledProcessError:
        pass
    try:
        process.wait(15)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()
        raise Failure("the window did not close on Alt+F4 within 15 s")
    session.wait_until_gone()


def check(folder, cli, out, label, exe="solveur.exe", expected_title="solveur", cases=CASES):
    env = dict(os.environ)
    session = Session(out, env, label)
    session.wait_until_gone()
    process = subprocess.Popen([WINE64, os.path.join(folder, exe)], env=env,
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    failures = []
    window = None
    try:
        window = session.wait_for_window(process.pid)
        time.sleep(1.5)
        session.screenshot("started")
        for (name, *coefficients), (fields, error) in zip(cases, expected_lines(cli, cases)):
            for field, text in zip(["Coeff_a", "Coeff_b", "Coeff_c"], coefficients):
                session.click(window, field)
                session.key("ctrl+a")
                session.type(text)
            # From Coeff_c, Enter steps to Résolution and Enter there clicks it.
            session.key("Return", "Return")
            time.sleep(0.8)
            if error is not None:
                session.screenshot(f"{name}-box")
                caption, text = read_box(session)
                if (caption, text) != (expected_title, error):
                    failures.append(f"{exe}, {name}: the box shows {caption!r} / {text!r}, "
                                    f"expected {expected_title!r} / {error!r}")
                session.key("Return")
                time.sleep(0.5)
            shown = [session.read_field(window, field) for field in RESULTS]
            session.screenshot(name)
            if shown != fields:
                failures.append(f"{exe}, {name}: the window shows {shown}, solveur-cli {fields}")
            else:
                print(f"   {name}: {' | '.join(shown)}" + (f"  [box: {error}]" if error else ""))
        close(session, window, process)
    except Failure as failure:
        failures.append(f"{exe}: {failure}")
    finally:
        if process.poll() is None:
            process.kill()
            process.wait()
    return failures


def main():
    parser = argparse.ArgumentParser(description="Types into solveur.exe under Wine.")
    parser.add_argument("folder")
    parser.add_argument("cli")
    parser.add_argument("out")
    parser.add_argument("--label", default="window")
    parser.add_argument("--renamed-copy", action="store_true")
    args = parser.parse_args()
    failures = check(args.folder, args.cli, args.out, args.label)
    count = len(CASES)
    if args.renamed_copy:
        # The caption comes from the executable's name, its case folded past
        # the first letter.
        renamed = "ÉQUATION.Final.EXE"
        shutil.copy(os.path.join(args.folder, "solveur.exe"), os.path.join(args.folder, renamed))
        try:
            failures += check(args.folder, args.cli, args.out, args.label + "-renamed", renamed,
                              "Équation", [CASES[6]])
        finally:
            os.remove(os.path.join(args.folder, renamed))
        count += 1
    for failure in failures:
        print("FAILED: " + failure)
    print(f"   {count - len(failures)} passed, {len(failures)} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
