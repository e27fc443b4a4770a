#!/usr/bin/env python3
"""The study against SymPy: seeded random equations through
`solveur-cli --study --json` (JSON Lines), each value compared with SymPy's
exact answer for the same coefficient texts.

usage: sympy_differential.py SOLVEUR-CLI [COUNT [SEED]]
(SOLVEUR_STUDY_CASES and SOLVEUR_STUDY_SEED also give them.)
"""
import json
import math
import os
import re
import random
import subprocess
import sys

import sympy
from sympy import Rational, sqrt, I, expand, simplify, sign, oo
from sympy.solvers.inequalities import solve_poly_inequality


def coefficient(rng, mark):
    """A coefficient text and its exact value, in one of the shapes typed."""
    shape = rng.randrange(4)
    if shape == 0:  # a small whole number
        n = rng.randint(-12, 12)
        return str(n), Rational(n)
    if shape == 1:  # a decimal
        whole, digits = rng.randint(-20, 20), rng.randint(1, 3)
        frac = rng.randrange(10**digits)
        negative = whole < 0 or (whole == 0 and rng.random() < 0.5)
        text = ("-" if negative else "") + str(abs(whole)) + mark + str(frac).zfill(digits)
        value = Rational(abs(whole)) + Rational(frac, 10**digits)
        return text, -value if negative else value
    if shape == 2:  # an exponent
        m, e = rng.randint(-99, 99), rng.randint(-12, 12)
        return f"{m}E{e}", Rational(m) * Rational(10) ** e
    # a mark alone, leading blanks, a signed zero, an "e" with no digits
    text, value = rng.choice([(mark, 0), (" 3", 3), ("-0", 0), ("2e", 2), ("+" + mark + "5", Rational(1, 2))])
    return text, Rational(value)


def q(text):
    return Rational(text)


def n(obj):
    """An N of the JSON form as a SymPy expression."""
    value = q(obj["rational"])
    if "sqrt_factor" in obj:
        value += q(obj["sqrt_factor"]) * sqrt(int(obj["sqrt_of"]))
    return value


def square_free(obj):
    """Whether an N's √r has r ≥ 2 without a square factor (these r are small)."""
    if "sqrt_factor" not in obj:
        return True
    r = int(obj["sqrt_of"])
    return r >= 2 and q(obj["sqrt_factor"]) != 0 and sympy.ntheory.factor_.core(r) == r


def schema_problems(got):
    """What in a study object breaks the fixed JSON form."""
    problems = []

    def is_q(v):
        m = re.fullmatch(r"(-?)(0|[1-9][0-9]*)(?:/([1-9][0-9]*))?", v) if isinstance(v, str) else None
        if not m or (m.group(1) and m.group(2) == "0"):
            return False
        d = int(m.group(3) or 1)
        return m.group(3) is None or (d >= 2 and math.gcd(int(m.group(2)), d) == 1)

    def is_n(v):
        return (isinstance(v, dict) and is_q(v.get("rational")) and
                (("sqrt_factor" not in v and "sqrt_of" not in v) or
                 (is_q(v.get("sqrt_factor")) and re.fullmatch(r"[1-9][0-9]*", v.get("sqrt_of", "")))))

    def need(key, ok):
        if not ok:
            problems.append(f"schema: {key}")

    need("degree", got.get("degree") in (0, 1, 2))
    need("window_agrees", isinstance(got.get("window_agrees"), bool))
    need("text", isinstance(got.get("text"), list) and all(isinstance(t, str) for t in got["text"]))
    need("a, b, c", all(is_q(got.get(k)) for k in "abc"))
    roots = got.get("roots")
    if got.get("degree") == 2:
        for key in ("delta", "sum", "product"):
            need(key, is_q(got.get(key)))
        need("vertex", isinstance(got.get("vertex"), dict) and is_q(got["vertex"].get("x")) and is_q(got["vertex"].get("y")))
        need("extremum", got.get("extremum") in ("minimum", "maximum"))
        need("roots", isinstance(roots, list) and len(roots) in (1, 2) and all(
            is_n(r) or (isinstance(r, dict) and is_n(r.get("re")) and is_n(r.get("im"))) for r in roots))
        signs = got.get("signs")
        need("signs", isinstance(signs, list) and all(
            isinstance(t, list) and len(t) == 3 and t[2] in ("+", "-") and
            (t[0] == "-inf" or is_n(t[0])) and (t[1] == "+inf" or is_n(t[1])) for t in signs) and
            signs[0][0] == "-inf" and signs[-1][1] == "+inf")
    else:
        need("roots", roots == "all" or (isinstance(roots, list) and all(is_n(r) for r in roots)))
    return problems


def zero(expr):
    return expand(expr) == 0 or simplify(expr) == 0


INEQUALITIES = (">", ">=", "<", "<=")


def pieces(intervals):
    """SymPy's intervals (or a set made of them) as (from, to, from_closed,
    to_closed) in ascending order, a point as a closed interval."""
    out = []
    for s in intervals:
        parts = s.args if isinstance(s, sympy.Union) else (s,)
        for part in parts:
            if isinstance(part, sympy.FiniteSet):
                out += [(p, p, True, True) for p in part]
            elif part == sympy.S.Reals:
                out.append((-oo, oo, False, False))
            elif part != sympy.S.EmptySet:
                out.append((part.start, part.end, not part.left_open, not part.right_open))
    return sorted(out, key=lambda p: sympy.N(p[0], 60) if p[0] != -oo else -oo)


def inequality_problems(f, x, got):
    """The solution sets of f > 0, ≥ 0, < 0 and ≤ 0 against SymPy's solver of
    polynomial inequalities (the one solve_univariate_inequality calls for a
    polynomial, without its slow generic path)."""
    sets = got.get("inequalities")
    if not isinstance(sets, dict) or sorted(sets) != sorted(INEQUALITIES):
        return ["schema: inequalities"]

    def end(v, infinite):
        if v == infinite:
            return -oo if infinite == "-inf" else oo
        return n(v) if isinstance(v, dict) and "rational" in v else None

    problems = []
    for op in INEQUALITIES:
        ours = []
        for i in sets[op]:
            ok = (isinstance(i, dict) and sorted(i) == ["from", "from_closed", "to", "to_closed"] and
                  isinstance(i["from_closed"], bool) and isinstance(i["to_closed"], bool))
            lo, hi = (end(i["from"], "-inf"), end(i["to"], "+inf")) if ok else (None, None)
            if lo is None or hi is None:
                problems.append(f"schema: inequalities {op}")
                break
            ours.append((lo, hi, i["from_closed"], i["to_closed"]))
        expected = pieces(solve_poly_inequality(sympy.Poly(f, x), op))
        same = len(ours) == len(expected) and all(
            o[2:] == e[2:] and all(u == v if v in (-oo, oo) else u not in (-oo, oo) and zero(u - v)
                                   for u, v in zip(o[:2], e[:2]))
            for o, e in zip(ours, expected))
        if not same:
            problems.append(f"inequality f(x) {op} 0")
    return problems


def thousandths(value):
    """value to the nearest thousandth, ties to even, as a whole number."""
    if isinstance(value, Rational):
        t = value * 1000
        low = sympy.floor(t)
        twice = 2 * (t - low)
        return int(low + (1 if twice > 1 or (twice == 1 and low % 2 == 1) else 0))
    return int(sympy.floor(sympy.N(value * 1000, 80) + Rational(1, 2)))


def decimal_text(value, mark):
    """What the text writes after "=" or "≈": the relation and the decimal
    (three places when rounded), or None beyond the fixed form."""
    t = thousandths(value)
    if abs(t) >= 10**18:
        return None
    exact = isinstance(value, Rational) and (value * 1000).q == 1
    digits = str(abs(t)).rjust(4, "0")
    whole, places = digits[:-3], digits[-3:]
    if exact:
        places = places.rstrip("0")
    text = ("−" if t < 0 else "") + whole + (mark + places if places else "")
    return ("=" if exact else "≈"), text


def text_problems(case, got, mark):
    """The values that end the text's lines: a whole number after "=", else
    the decimal after "=" when exact, after "≈" with three places when
    rounded; x₁ is (−b − √Δ)/(2a) whatever the sign of a."""
    (_, a), (_, b), (_, c) = case
    lines = got["text"]

    def last(prefix):
        found = [line for line in lines if line.startswith(prefix)]
        if not found:
            return None
        members = re.split(r" (=|≈) ", found[0])
        return members[-2], members[-1]

    values = {}
    if a != 0:
        delta = b**2 - 4 * a * c
        values = {"Δ = b²": delta, "α = ": -b / (2 * a), "β = ": -delta / (4 * a)}
        if delta > 0:
            values["x₁ = "] = (-b - sqrt(delta)) / (2 * a)
            values["x₂ = "] = (-b + sqrt(delta)) / (2 * a)
            values["x₁ + x₂ = "], values["x₁ × x₂ = "] = -b / a, c / a
        elif delta == 0:
            values["x₀ = "] = -b / (2 * a)
            values["x₀ + x₀ = "], values["x₀ × x₀ = "] = -b / a, c / a
        else:
            values["z₁ + z₂ = "], values["z₁ × z₂ = "] = -b / a, c / a
    elif b != 0:
        values = {"x = −c/b": -c / b}
    problems = []
    for prefix, value in values.items():
        said = last(prefix)
        if value.is_integer:
            expected = ("=", str(value).replace("-", "−"))
        else:
            expected = decimal_text(value, mark)
        if said is None or (expected is not None and said != expected):
            problems.append(f"text {prefix.strip()} {said} for {expected}")
    rounded = any(" ≈ " in line for line in lines)
    if rounded != ("Les valeurs précédées de ≈ sont arrondies au millième." in lines):
        problems.append("text: the rounding said where none is rounded, or not said")
    return problems


def check(case, got, mark):
    (ta, a), (tb, b), (tc, c) = case
    x = sympy.Symbol("x")
    f = a * x**2 + b * x + c
    problems = schema_problems(got)

    def expect(what, ok):
        if not ok:
            problems.append(what)

    if a != 0:
        delta = b**2 - 4 * a * c
        expect("degree", got["degree"] == 2)
        expect("a, b, c", (q(got["a"]), q(got["b"]), q(got["c"])) == (a, b, c))
        expect("delta", q(got["delta"]) == delta)
        expect("sum", q(got["sum"]) == -b / a)
        expect("product", q(got["product"]) == c / a)
        expect("vertex", (q(got["vertex"]["x"]), q(got["vertex"]["y"])) == (-b / (2 * a), -delta / (4 * a)))
        expect("extremum", got["extremum"] == ("minimum" if a > 0 else "maximum"))
        roots = got["roots"]
        parts = [part for r in roots for part in ((r["re"], r["im"]) if "re" in r else (r,))]
        expect("square-free radicands", all(square_free(part) for part in parts))
        if delta > 0:
            exact = sorted([(-b - sqrt(delta)) / (2 * a), (-b + sqrt(delta)) / (2 * a)], key=lambda r: sympy.N(r, 60))
            expect("two roots", len(roots) == 2 and all(zero(n(r) - e) for r, e in zip(roots, exact)))
        elif delta == 0:
            expect("double root", len(roots) == 1 and zero(n(roots[0]) + b / (2 * a)))
        else:
            exact = [(-b - I * sqrt(-delta)) / (2 * a), (-b + I * sqrt(-delta)) / (2 * a)]
            exact.sort(key=lambda z: sympy.N(sympy.im(z), 60))
            expect("complex roots", len(roots) == 2 and all(
                zero(n(r["re"]) + I * n(r["im"]) - e) for r, e in zip(roots, exact)))
        signs = got["signs"]
        for lo, hi, s in signs:
            lo = None if lo == "-inf" else n(lo)
            hi = None if hi == "+inf" else n(hi)
            if lo is None:
                point = 0 if hi is None else hi - 1
            else:
                point = lo + 1 if hi is None else (lo + hi) / 2
            expect("signs", s == {1: "+", -1: "-", 0: "0"}[int(sign(expand(f.subs(x, point))))])
        expect("sign intervals", len(signs) == (3 if delta > 0 else 2 if delta == 0 else 1))
    elif b != 0:
        expect("degree", got["degree"] == 1)
        expect("linear root", len(got["roots"]) == 1 and n(got["roots"][0]) == -c / b)
    else:
        expect("degree", got["degree"] == 0)
        expect("no or all roots", got["roots"] == ("all" if c == 0 else []))
    problems += inequality_problems(f, x, got)
    problems += text_problems(case, got, mark)
    return problems


def main():
    cli = sys.argv[1]
    count = int(sys.argv[2] if len(sys.argv) > 2 else os.environ.get("SOLVEUR_STUDY_CASES", "300"))
    seed = int(sys.argv[3] if len(sys.argv) > 3 else os.environ.get("SOLVEUR_STUDY_SEED", "20"))
    rng = random.Random(seed)
    failures = compared = 0
    for mark in (",", "."):
        cases = [tuple(coefficient(rng, mark) for _ in range(3)) for _ in range(count // 2)]
        lines = "".join("\t".join(t for t, _ in case) + "\n" for case in cases)
        run = subprocess.run([cli, "--decimal-mark", mark, "--study", "--json"], input=lines.encode(),
                             capture_output=True, check=True)
        answers = run.stdout.decode().splitlines()
        assert len(answers) == len(cases), (len(answers), len(cases))
        for case, answer in zip(cases, answers):
            got = json.loads(answer)
            assert "error" not in got, (case, got)
            compared += 1
            problems = check(case, got, mark)
            if problems:
                failures += 1
                print(f"MISMATCH {' | '.join(t for t, _ in case)} (mark {mark}): {', '.join(problems)}\n  {answer}")
    print(f"{compared} studies compared with SymPy (seed {seed}), {failures} mismatches")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
