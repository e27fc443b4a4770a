#!/usr/bin/env python3
"""The solver benchmark on the x87 unit and on the software arithmetic, side by
side: two build trees configured alike but for SOLVEUR_ARITHMETIC, their
solver_bench run in turn, round after round, so that both meet the same
machine. The least CPU time per item over all rounds: on a shared machine
others' work only adds to a time.

    cmake -S . -B build-software -DSOLVEUR_ARITHMETIC=software
    cmake --build build-software --target solver_bench
    bench/solver/arithmetics.py [X87_BUILD] [SOFTWARE_BUILD] [--rounds N]

Prints each benchmark with both times and software / x87, then the software
build's parse and show against from_chars and to_chars of the same run.
"""
import argparse
import json
import os
import subprocess
import sys


def run_once(program):
    out = subprocess.run([program, "--benchmark_format=json", "--benchmark_min_time=0.1"],
                         check=True, capture_output=True, text=True).stdout
    times = {}
    for b in json.loads(out)["benchmarks"]:
        items = b.get("items_per_second")
        # Per item where the benchmark counts items, else per iteration.
        unit = {"ns": 1, "us": 1e3, "ms": 1e6, "s": 1e9}[b["time_unit"]]
        times[b["name"]] = 1e9 / items if items else b["cpu_time"] * unit
    return times


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("x87", nargs="?", default="build")
    parser.add_argument("software", nargs="?", default="build-software")
    parser.add_argument("--rounds", type=int, default=5)
    args = parser.parse_args()
    programs = {side: os.path.join(getattr(args, side), "bench", "solver", "solver_bench")
                for side in ("x87", "software")}
    for side, program in programs.items():
        if not os.access(program, os.X_OK):
            sys.exit(f"{program} not found: build the {side} tree's solver_bench first")

    samples = {side: {} for side in programs}
    for _ in range(args.rounds):
        for side, program in programs.items():
            for name, ns in run_once(program).items():
                samples[side].setdefault(name, []).append(ns)
    least = {side: {name: min(v) for name, v in s.items()} for side, s in samples.items()}

    print(f"{'benchmark (ns per item)':40} {'x87':>9} {'software':>9} {'ratio':>7}")
    for name, x87 in least["x87"].items():
        software = least["software"][name]
        print(f"{name:40} {x87:9.1f} {software:9.1f} {software / x87:7.2f}")
    software = least["software"]
    print()
    for mine, floor in (("BM_ParseCoefficient", "BM_FromChars"), ("BM_Show", "BM_ToCharsThreeDecimals")):
        print(f"software {mine} / {floor}: {software[mine] / software[floor]:.2f}")


if __name__ == "__main__":
    main()
