#!/usr/bin/env python3
"""The study's benchmark and the same cases through SymPy, side by side.

usage: bench/study/against_sympy.py [BUILD]      (default: build)

Runs BUILD/bench/study/study_bench, then times SymPy on each case: the
coefficients read exactly from their texts, Δ, the roots with their square
roots simplified, S, P and the vertex, what the study computes.

SymPy keeps what it computed in a cache, which answers a repeat of the same
equation after the first call: a study is asked once per equation, so each
timed call starts from a cleared cache (sympy.core.cache.clear_cache(), not
timed), as the first call of a new equation does, the cache still on as
SymPy runs by default (SYMPY_USE_CACHE=no would also slow what the cache
does within one call). The cached repeat is printed beside it, and the
ratio is SymPy's first call over the study.
"""
import json
import statistics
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


def seconds(case, fresh, budget=2.0):
    """Median time of one SymPy study, repeated within about `budget` seconds
    (at least three times), each from a cleared cache when `fresh`."""
    times = []
    started = time.perf_counter()
    while len(times) < 3 or (time.perf_counter() - started < budget and len(times) < 10000):
        if fresh:
            sympy.core.cache.clear_cache()
        start = time.perf_counter()
        study(*case)
        times.append(time.perf_counter() - start)
    return statistics.median(times)


def bounded(name, fresh, limit):
    """seconds() for one case in a child process, or None past `limit` seconds."""
    try:
        child = subprocess.run([sys.executable, __file__, "--sympy-case", name, "fresh" if fresh else "cached"],
                               capture_output=True, text=True, timeout=limit, check=True)
    except subprocess.TimeoutExpired:
        return None
    return float(child.stdout)


def main():
    sys.set_int_max_str_digits(0)
    if len(sys.argv) == 4 and sys.argv[1] == "--sympy-case":
        # One study first, so that SymPy's imports and the first-use set-up
        # of its modules are not what the first timed call measures.
        study("1", "2", "-3")
        print(seconds(CASES[sys.argv[2]], sys.argv[3] == "fresh"))
        return
    build = sys.argv[1] if len(sys.argv) > 1 else "build"
    run = subprocess.run([f"{build}/bench/study/study_bench", "--benchmark_format=json"],
                         capture_output=True, check=True, text=True)
    ours = {b["name"]: b["real_time"] * {"us": 1e-6, "ms": 1e-3, "ns": 1e-9}[b["time_unit"]]
            for b in json.loads(run.stdout)["benchmarks"]}
    print(f"{'case':34} {'study/':>12} {'SymPy, first':>14} {'ratio':>8} {'SymPy, cached':>14}")
    for name in CASES:
        # SymPy may take minutes where a value runs to a megabyte.
        mine = ours[name]
        first = bounded(name, True, 60)
        if first is None:
            print(f"{name:34} {mine * 1e6:10.1f}µs {'> 60 s':>14}")
            continue
        cached = bounded(name, False, 60)
        cached_text = "> 60 s" if cached is None else f"{cached * 1e6:.1f}µs"
        print(f"{name:34} {mine * 1e6:10.1f}µs {first * 1e6:12.1f}µs {first / mine:8.1f} {cached_text:>14}")
    for name in ours:
        if name not in CASES:
            print(f"{name:34} {ours[name] * 1e6:10.1f}µs")


if __name__ == "__main__":
    main()
