#!/usr/bin/env python3
"""The study's benchmark and the same cases through SymPy, side by side.

usage: bench/study/against_sympy.py [BUILD]      (default: build)

Runs BUILD/bench/study/study_bench, then times SymPy on each case: the
coefficients read exactly from their texts, Δ, the roots with their square
roots simplified, S, P and the vertex, what the study computes.
"""
import json
import subprocess
import sys
import time

import sympy


def fraction(digits, seed):
    text = "0," + "".join(str((i * i + seed) % 10) for i in range(digits))
    return text[:-1] + "7"


MEGA = "0" * 1_000_000
CASES = {
    "Study/typical_irrational": ("1", "6", "-13"),
    "Study/typical_rational": ("2", "-1", "-6"),
    "Study/typical_complex": ("1", "1", "1"),
    "Study/typical_decimals": ("0,5", "-1,5", "1"),
    "Study/longest_values": (fraction(499, 1), fraction(499, 2), "-" + fraction(499, 3)),
    "Study/exponents_1e_999": ("1E-999", "1", "1E-999"),
    "Study/megabyte_of_blanks": (" " * 1_000_000 + "1", "6", "-13"),
    "Study/megabyte_of_zeros": (MEGA + "1", "6", "-13"),
    "Study/megabyte_too_long": ("1", "6", "0," + MEGA + "1"),
}


def exact(text):
    """The text's value, read as the window's grammar reads it."""
    text = text.strip(" ").replace(",", ".")
    mantissa, _, exponent = text.lower().partition("e")
    sign = -1 if mantissa.startswith("-") else 1
    mantissa = mantissa.lstrip("+-")
    whole, _, frac = mantissa.partition(".")
    digits = (whole + frac).lstrip("0") or "0"
    power = int(exponent or "0") - len(frac)
    return sign * sympy.Integer(digits) * sympy.Rational(10) ** power


def study(a, b, c):
    a, b, c = exact(a), exact(b), exact(c)
    delta = b * b - 4 * a * c
    root = sympy.sqrt(delta)
    roots = [sympy.radsimp((-b - root) / (2 * a)), sympy.radsimp((-b + root) / (2 * a))]
    return delta, roots, -b / a, c / a, -b / (2 * a), -delta / (4 * a)


def seconds(case, budget=2.0):
    """Mean time of one SymPy study, repeated within about `budget` seconds."""
    runs, start = 0, time.perf_counter()
    while True:
        study(*case)
        runs += 1
        elapsed = time.perf_counter() - start
        if elapsed > budget or runs >= 10000:
            return elapsed / runs


def bounded(name, limit):
    """seconds() for one case in a child process, or None past `limit` seconds."""
    try:
        child = subprocess.run([sys.executable, __file__, "--sympy-case", name], capture_output=True,
                               text=True, timeout=limit, check=True)
    except subprocess.TimeoutExpired:
        return None
    return float(child.stdout)


def main():
    sys.set_int_max_str_digits(0)
    if len(sys.argv) == 3 and sys.argv[1] == "--sympy-case":
        print(seconds(CASES[sys.argv[2]]))
        return
    build = sys.argv[1] if len(sys.argv) > 1 else "build"
    run = subprocess.run([f"{build}/bench/study/study_bench", "--benchmark_format=json"],
                         capture_output=True, check=True, text=True)
    ours = {b["name"]: b["real_time"] * {"us": 1e-6, "ms": 1e-3, "ns": 1e-9}[b["time_unit"]]
            for b in json.loads(run.stdout)["benchmarks"]}
    print(f"{'case':34} {'study/':>12} {'SymPy':>12} {'ratio':>8}")
    for name in CASES:
        # SymPy may take minutes where a value runs to a megabyte.
        theirs, mine = bounded(name, 60), ours[name]
        if theirs is None:
            print(f"{name:34} {mine * 1e6:10.1f}µs {'> 60 s':>12}")
        else:
            print(f"{name:34} {mine * 1e6:10.1f}µs {theirs * 1e6:10.1f}µs {theirs / mine:8.1f}")
    for name in ours:
        if name not in CASES:
            print(f"{name:34} {ours[name] * 1e6:10.1f}µs")


if __name__ == "__main__":
    main()
