#!/usr/bin/env python3
"""Drives solveur.exe under Wine on a virtual display as a user would, and
holds what it shows to the Linux solveur-cli on the same input.

    check_window.py DEPLOYED_FOLDER LINUX_SOLVEUR_CLI OUT_FOLDER

Keys are real key presses (xdotool through XTEST). A field is read back by
clicking it, Ctrl+A, Ctrl+C and reading the clipboard, which Wine shares with
X (xclip); an error box is read the same way, Ctrl+C copying its caption and
text. The user's decimal separator is set to "," in the regional settings
of a Wine prefix of its own, so the window must read it from there. Each state
is saved as a screenshot in OUT_FOLDER.
"""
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

    def wait_for_window(self, name, seconds=60):
        deadline = time.time() + seconds
        while time.time() < deadline:
            found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", name],
                                   capture_output=True, text=True, env=self.env).stdout.split()
            if found:
                return found[0]
            time.sleep(0.3)
        raise Failure(f"no window named {name!r} after {seconds} s")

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
        subprocess.run(["xclip", "-selection", "clipboard"], input="<nothing copied>", text=True,
                       env=self.env, check=True)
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


def check(dist, cli, out, title_exe="solveur.exe", expected_title="solveur", cases=CASES):
    env = dict(os.environ)
    session = Session(out, env, expected_title)
    program = os.path.join(dist, title_exe)
    window_process = subprocess.Popen(["wine", program], env=env, stdout=subprocess.DEVNULL,
                                      stderr=subprocess.DEVNULL)
    failures = []
    try:
        window = session.wait_for_window("Résolution des équations")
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
                    failures.append(f"{name}: the box shows {caption!r} / {text!r}, "
                                    f"expected {expected_title!r} / {error!r}")
                session.key("Return")
                time.sleep(0.5)
            shown = [session.read_field(window, field) for field in RESULTS]
            session.screenshot(name)
            if shown != fields:
                failures.append(f"{name}: the window shows {shown}, solveur-cli {fields}")
            else:
                print(f"   {name}: {' | '.join(shown)}" + (f"  [box: {error}]" if error else ""))
    finally:
        window_process.terminate()
        try:
            window_process.wait(10)
        except subprocess.TimeoutExpired:
            window_process.kill()
    return failures


def main():
    dist, cli, out = sys.argv[1:4]
    failures = check(dist, cli, out)
    # A copy under a name and in a folder outside ASCII: the caption comes
    # from the executable's name, its case folded past the first letter.
    elsewhere = os.path.join(os.path.dirname(dist), "Équations à résoudre")
    shutil.rmtree(elsewhere, ignore_errors=True)
    shutil.copytree(dist, elsewhere)
    shutil.copy(os.path.join(elsewhere, "solveur.exe"), os.path.join(elsewhere, "ÉQUATION.Final.EXE"))
    failures += check(elsewhere, cli, out, "ÉQUATION.Final.EXE", "Équation", [CASES[6]])
    shutil.rmtree(elsewhere, ignore_errors=True)
    for failure in failures:
        print("FAILED: " + failure)
    print(f"{len(CASES) + 1 - len(failures)} passed, {len(failures)} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
