#!/usr/bin/env python3
"""The exercise reader against SymPy: seeded random exercise texts (sums of
products, squares and fractions on both sides, decimals in both marks, the
five relations, terms of degree 3 that cancel) through
`solveur-cli --study --json` (JSON Lines), each held to SymPy's expansion of
P - Q and to the set that SymPy solves for the same relation; a text whose
P - Q is of degree 3 or more must be refused with its degree.

usage: exercise_sympy_differential.py SOLVEUR-CLI [COUNT [SEED]]
(SOLVEUR_EXERCISE_CASES and SOLVEUR_EXERCISE_SEED also give them.)
"""
import json
import os
import random
import subprocess
import sys

from sympy import Poly, Rational, S, Symbol, Union, Interval, expand, solveset, sqrt
from sympy.solvers.inequalities import solve_poly_inequality

X = Symbol("x", real=True)
RELATIONS = {"=": "==", "<": "<", ">": ">", "<=": "<=", ">=": ">="}
TYPED = {"=": ["="], "<": ["<"], ">": [">"], "<=": ["<=", "≤", "⩽"], ">=": [">=", "≥", "⩾"]}


def number(rng, mark):
    """A positive number's text and value: whole, decimal in either mark, or a fraction."""
    shape = rng.randrange(4)
    if shape == 0:
        n = rng.randint(1, 12)
        return str(n), Rational(n)
    if shape == 1:
        whole, digits = rng.randint(0, 9), rng.randint(1, 2)
        frac = rng.randrange(1, 10**digits)
        # The run's mark, or "." which is read whatever the mark.
        point = mark if rng.random() < 0.7 else "."
        return f"{whole}{point}{str(frac).zfill(digits)}", whole + Rational(frac, 10**digits)
    if shape == 2:
        p, q = rng.randint(1, 9), rng.randint(2, 9)
        return f"({p}/{q})", Rational(p, q)
    return "1", Rational(1)


def affine(rng, mark):
    """A first-degree factor in parentheses: (kx ± m)."""
    ktext, k = number(rng, mark)
    mtext, m = number(rng, mark)
    k = k if ktext != "1" else 1
    sign = rng.choice(["+", "-", "−"])
    head = "" if ktext == "1" else ktext
    value = k * X + (m if sign == "+" else -m)
    return f"({head}x {sign} {mtext})", value


def term(rng, mark, linear=False):
    """One term, unsigned: its text and value; of degree 1 at most if `linear`."""
    shape = rng.randrange(2) if linear else rng.randrange(8)
    ktext, k = number(rng, mark)
    if shape == 0:
        return ktext, k
    if shape == 1:
        return f"{ktext}x", k * X
    if shape == 2:
        return rng.choice([f"{ktext}x²", f"{ktext}x^2", f"{ktext}*x*x"]), k * X**2
    if shape == 3:
        (f, fv), (g, gv) = affine(rng, mark), affine(rng, mark)
        return f"{ktext}{f}{g}", k * fv * gv
    if shape == 4:
        f, fv = affine(rng, mark)
        return rng.choice([f"{f}²", f"{f}^2"]), fv**2
    if shape == 5:
        p = rng.randint(2, 9)
        return f"x²/{p}", X**2 / p
    if shape == 6:
        f, fv = affine(rng, mark)
        return f"x{f}", X * fv
    if rng.random() < 0.8:
        return f"{ktext}x", k * X
    # degree 3, refused unless the other side holds the same
    return "x³", X**3


def side(rng, mark, common=None, linear=False):
    texts, value = [], 0
    for i in range(rng.randint(1, 3)):
        text, v = term(rng, mark, linear)
        negative = rng.random() < 0.35
        sign = rng.choice(["-", "−"]) if negative else "+"
        texts.append((sign + " " if negative or i else "") + text)
        value += -v if negative else v
    if common is not None:
        texts.append(f"+ {common[0]}")
        value += common[1]
    return " ".join(texts), value


def case(rng):
    mark = rng.choice([",", "."])
    relation = rng.choice(list(RELATIONS))
    typed = rng.choice(TYPED[relation])
    kind = rng.random()
    if kind < 0.1:  # a bare expression: its equation
        left, lv = side(rng, mark)
        return mark, left, lv, None, "="
    if kind < 0.2:  # the same side twice: true or false for every x
        left, lv = side(rng, mark)
        extra, ev = number(rng, mark) if rng.random() < 0.5 else ("0", 0)
        return mark, f"{left} {typed} {left} + {extra}", lv, lv + ev, relation
    if kind < 0.45:  # a square or a cube on both sides that cancels: first degree
        common = rng.choice([("(x + 1)³", (X + 1) ** 3), ("(2x − 3)²", (2 * X - 3) ** 2),
                             ("x^3", X**3), ("5x²", 5 * X**2)])
        left, lv = side(rng, mark, common, linear=rng.random() < 0.6)
        right, rv = side(rng, mark, common, linear=True)
        return mark, f"{left} {typed} {right}", lv, rv, relation
    left, lv = side(rng, mark)
    right, rv = side(rng, mark)
    return mark, f"{left} {typed} {right}", lv, rv, relation


def rational(text):
    return Rational(text)


def bound(b):
    if b == "-inf":
        return S.NegativeInfinity
    if b == "+inf":
        return S.Infinity
    value = rational(b["rational"])
    if "sqrt_of" in b:
        value += rational(b["sqrt_factor"]) * sqrt(int(b["sqrt_of"]))
    return value


def solution_set(intervals):
    return Union(*[Interval(bound(i["from"]), bound(i["to"]), not i["from_closed"], not i["to_closed"])
                   for i in intervals])


def expected_set(reduced, relation):
    if relation == "=":
        return solveset(reduced, X, S.Reals)
    poly = Poly(reduced, X)
    if poly.degree() <= 0:
        holds = {"<": reduced < 0, ">": reduced > 0, "<=": reduced <= 0, ">=": reduced >= 0}[relation]
        return S.Reals if holds else S.EmptySet
    return Union(*solve_poly_inequality(poly, RELATIONS[relation]))


def main():
    cli = sys.argv[1]
    count = int(sys.argv[2] if len(sys.argv) > 2 else os.environ.get("SOLVEUR_EXERCISE_CASES", 300))
    seed = int(sys.argv[3] if len(sys.argv) > 3 else os.environ.get("SOLVEUR_EXERCISE_SEED", 1))
    rng = random.Random(seed)
    cases = [case(rng) for _ in range(count)]
    failures = 0
    # One run per mark, each a batch of its cases.
    for mark in [",", "."]:
        mine = [c for c in cases if c[0] == mark]
        run = subprocess.run([cli, "--decimal-mark", mark, "--study", "--json"],
                             input="".join(c[1] + "\n" for c in mine), capture_output=True,
                             text=True, check=False)
        lines = run.stdout.splitlines()
        if len(lines) != len(mine):
            print(f"{len(lines)} lines for {len(mine)} exercises: {run.stderr}")
            return 1
        for (_, text, lv, rv, relation), line in zip(mine, lines):
            answer = json.loads(line)
            reduced = expand(lv - (rv if rv is not None else 0))
            poly = Poly(reduced, X)
            problem = None
            if poly.degree() > 2:
                message = answer.get("error", {}).get("message", "")
                if f"de degré {poly.degree()}" not in message:
                    problem = f"degree {poly.degree()} not refused: {line[:200]}"
            elif "error" in answer:
                problem = f"refused: {answer['error']['message']}"
            else:
                e = answer["exercise"]
                got = [rational(e["reduced"][k]) for k in "abc"]
                want = [poly.coeff_monomial(X**2), poly.coeff_monomial(X), poly.coeff_monomial(1)]
                if e["text"] != text:
                    problem = f"text {e['text']!r}"
                elif got != want:
                    problem = f"reduced {got}, SymPy {want}"
                elif e["relation"] != relation:
                    problem = f"relation {e['relation']}, typed {relation}"
                else:
                    have, should = solution_set(e["solution_set"]), expected_set(reduced, relation)
                    if have.symmetric_difference(should) != S.EmptySet:
                        problem = f"set {have}, SymPy {should}"
            if problem:
                failures += 1
                if failures <= 10:
                    print(f"{text!r} (mark {mark!r}): {problem}")
    print(f"{count} exercises, seed {seed}: {failures} wrong")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
