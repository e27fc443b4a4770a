#!/usr/bin/env python3
"""Time to first paint and peak resident memory of solveur against a bare Qt
window (bench/startup/bare_window.cpp), alternating in one run; the same bare
window with one line of text shows the part that any text costs.

    bench/startup/startup_bench.py [BUILD_DIR] [--runs N]
    xvfb-run -a -s "-screen 0 1280x1024x24" bench/startup/startup_bench.py [BUILD_DIR]

Offscreen always; under X as well when DISPLAY is set. Each program is started
with SOLVEUR_STARTUP_PROBE=1: it prints the monotonic clock at its first
paint, then closes its window. Time counts from just before the spawn; the
peak resident set comes from wait4(). Medians over all runs, after warm-up.
"""
import argparse
import os
import statistics
import sys
import time


def run_once(program, platform):
    env = dict(os.environ, QT_QPA_PLATFORM=platform, SOLVEUR_STARTUP_PROBE="1")
    read_end, write_end = os.pipe()
    actions = [(os.POSIX_SPAWN_DUP2, write_end, 1), (os.POSIX_SPAWN_CLOSE, read_end)]
    devnull = os.open(os.devnull, os.O_WRONLY)
    actions.append((os.POSIX_SPAWN_DUP2, devnull, 2))
    start = time.monotonic_ns()
    pid = os.posix_spawn(program, [program], env, file_actions=actions)
    os.close(write_end)
    os.close(devnull)
    with os.fdopen(read_end) as out:
        output = out.read()
    _, status, usage = os.wait4(pid, 0)
    if os.waitstatus_to_exitcode(status) != 0 or not output.startswith("first-paint "):
        sys.exit(f"{program} on {platform}: exit status {status}, output {output!r}")
    painted = int(output.split()[1])
    return (painted - start) / 1e6, usage.ru_maxrss / 1024  # ms, MiB


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("build_dir", nargs="?", default="build")
    parser.add_argument("--runs", type=int, default=41)
    parser.add_argument("--warm-up", type=int, default=3)
    args = parser.parse_args()
    programs = {
        "solveur": os.path.join(args.build_dir, "app/solveur/solveur"),
        "bare window": os.path.join(args.build_dir, "bench/startup/bare_window"),
        "bare + text": os.path.join(args.build_dir, "bench/startup/bare_window_with_text"),
    }
    platforms = ["offscreen"] + (["xcb"] if os.environ.get("DISPLAY") else [])
    print(f"{args.runs} runs each, alternating, medians")
    print(f"{'platform':10} {'program':12} {'first paint ms':>15} {'peak RSS MiB':>13}")
    for platform in platforms:
        samples = {name: [] for name in programs}
        for i in range(args.warm_up + args.runs):
            order = list(programs.items())
            order = order[i % len(order):] + order[:i % len(order)]
            for name, program in order:
                sample = run_once(program, platform)
                if i >= args.warm_up:
                    samples[name].append(sample)
        medians = {}
        for name, values in samples.items():
            medians[name] = (statistics.median(v[0] for v in values), statistics.median(v[1] for v in values))
            print(f"{platform:10} {name:12} {medians[name][0]:15.1f} {medians[name][1]:13.1f}")
        for name in ("solveur", "bare + text"):
            time_ratio = medians[name][0] / medians["bare window"][0]
            memory_ratio = medians[name][1] / medians["bare window"][1]
            print(f"{platform:10} {name + ' / bare':18} {time_ratio:9.3f} {memory_ratio:13.3f}")


if __name__ == "__main__":
    main()
