#!/usr/bin/env python3
"""The study against SymPy: seeded random equations through
`solveur-cli --study --json` (JSON Lines), each value compared with SymPy's
exact answer for the same coefficient texts: the exact values, their
decimals, the values the text's lines give, the sign tables, and
window_agrees against this script's own account of what the window would
show had it computed exactly (SymPy's exact values to 60 digits, rounded to
the nearest double here, then shown by the solver's own rounding through
SHOW-DOUBLES).

usage: sympy_differential.py SOLVEUR-CLI SHOW-DOUBLES [COUNT [SEED]]
(SOLVEUR_STUDY_CASES and SOLVEUR_STUDY_SEED also give them.)
"""
import json
import math
import os
import re
import random
import subprocess
import sys
from fractions import Fraction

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
    if shape == 3 and rng.random() < 0.25:  # a long value, or one near either end of the double range
        digits = "".join(rng.choice("0123456789") for _ in range(rng.randint(16, 40)))
        point = rng.randint(1, len(digits))
        e = rng.choice([0, 0, 0, 0, 0, 0, rng.randint(-330, -250) - point, rng.randint(250, 300) - point])
        negative = rng.random() < 0.5
        text = ("-" if negative else "") + digits[:point] + mark + digits[point:] + f"E{e}"
        value = Rational(int(digits), 10 ** (len(digits) - point)) * Rational(10) ** e
        return text, -value if negative else value
    # a mark alone, leading blanks, a signed zero, an "e" with no digits
    text, value = rng.choice([(mark, 0), (" 3", 3), ("-0", 0), ("2e", 2), ("+" + mark + "5", Rational(1, 2))])
    return text, Rational(value)


def coefficient_text(value, mark):
    """A rational whose denominator divides a power of ten, as a coefficient text."""
    f = Fraction(int(value.p), int(value.q))
    places = 0
    while (f * 10 ** places).denominator != 1:
        places += 1
    digits = str(abs(f.numerator * 10 ** places // f.denominator)).rjust(places + 1, "0")
    text = digits[: len(digits) - places] + (mark + digits[len(digits) - places:] if places else "")
    return ("-" if f < 0 else "") + text


def tie_case(rng, mark):
    """Coefficients with a value halfway between two thousandths: Δ, the double
    root, the real part, or one of two rational roots."""
    a = Rational(rng.choice(["1", "-1", "2", "-2", "4", "5", "-5", "1/2", "-1/4", "25"]))
    tie = Rational(2 * rng.randint(-3000, 3000) + 1, 2000) * rng.choice([1, 1, 10 ** rng.randint(1, 4)])
    kind = rng.randrange(4)
    if kind == 0:  # Δ
        b = Rational(rng.randint(-9999, 9999), 100)
        c = (b * b - tie) / (4 * a)
    elif kind == 1:  # x₀
        b, c = -2 * a * tie, a * tie * tie
    elif kind == 2:  # Re of two complex roots
        b = -2 * a * tie
        c = a * tie * tie + a * Rational(rng.randint(1, 999), 100)
    else:  # two rational roots
        other = Rational(rng.randint(-9999, 9999), 1000)
        b, c = -a * (tie + other), a * tie * other
    return tuple((coefficient_text(v, mark), v) for v in (a, b, c))


# The cases, where the window agrees though a value is a tie or has
# more digits than it shows, and where it does not.
FIXED = [("8", "-15", "26"), ("-11", "-20,55", "-17"), ("-5,90e11", "-26,69", "4"),
         ("18", "-15,95", "-1,99e1"), ("1", "0,2", "0,01"), ("1E6", "0", "-3"), ("1E-300", "1", "1")]


def q(text):
    return Rational(text)


def exact_text(text):
    """A fixed case's coefficient text, in "," and with an exponent, as SymPy reads it."""
    mantissa, _, exponent = text.replace(",", ".").lower().partition("e")
    return str(Rational(mantissa) * Rational(10) ** int(exponent or 0))


# The window's verdicts.
A_IS_ZERO = "Le coefficient a = 0 !"
ALL_ZERO = "! Tous les coefficients sont nuls !"
TWO_REAL = "Il existe 2 racines réelles"
COMPLEX = "Il existe 2 racines complexes conjugées"
DOUBLE = "Il existe 1 racine double X0"


class Stop(Exception):
    """A failure that stops the window's solve, by its kind's name."""

    def __init__(self, kind):
        super().__init__(kind)
        self.kind = kind


def nearest_double(value):
    """The double nearest to an exact value, None beyond the double range."""
    if value.is_Rational:
        try:
            return float(Fraction(int(value.p), int(value.q)))  # correctly rounded
        except OverflowError:
            return None
    d = float(str(sympy.N(value, 60)))
    return None if math.isinf(d) else d


def root(a, b, delta, plus):
    """(−b ± √Δ)/(2a) exactly, written without the cancellation that would
    cost SymPy's evaluation its digits: 2c/(−b ∓ √Δ) where −b and ±√Δ differ
    in sign."""
    s = 1 if plus else -1
    if b != 0 and (b < 0) != plus:
        return 2 * ((b * b - delta) / (4 * a)) / (-b - s * sqrt(delta))
    return (-b + s * sqrt(delta)) / (2 * a)


def exact_window(a, b, c, show):
    """The window's four fields and its error's kind (None) had it computed
    exactly: the same steps in the same order, each value the double nearest
    to the exact one, each shown through `show`."""
    fields = ["", "", "", ""]

    def store(value):
        d = nearest_double(value)
        if d is None:
            raise Stop("EOverflow")
        return d

    try:
        if a == 0:
            fields[1] = ALL_ZERO if b == 0 and c == 0 else A_IS_ZERO
            return fields, None
        delta = b * b - 4 * a * c
        fields[0] = show(store(delta))
        if delta > 0:
            x1, x2 = store(root(a, b, delta, True)), store(root(a, b, delta, False))
            fields[1] = TWO_REAL
            fields[2] = show(x1)
            fields[3] = show(x2)
        elif delta < 0:
            re_, im_ = store(-b / (2 * a)), store(sqrt(-delta) / (2 * a))
            fields[1] = COMPLEX
            fields[2] = show(re_)
            fields[2] += "+i"
            fields[2] += show(im_)
            fields[3] = show(re_)
            fields[3] += "-i"
            fields[3] += show(im_)
        else:
            x0 = store(-b / (2 * a))
            fields[1] = DOUBLE
            fields[2] = show(x0)
            fields[3] = show(x0)
    except Stop as stop:
        return fields, stop.kind
    return fields, None


def shown_by_solver(show_doubles, mark, doubles):
    """Each double's text as the solver shows it, or Stop's kind."""
    hexes = sorted({d.hex() for d in doubles})  # by their bits: 0.0 == -0.0, yet both are asked
    run = subprocess.run([show_doubles, mark], input="".join(h + "\n" for h in hexes).encode(),
                         capture_output=True, check=True)
    texts = run.stdout.decode().splitlines()
    assert len(texts) == len(hexes), (len(texts), len(hexes))
    return dict(zip(hexes, texts))


def window_if_exact(cases, show_doubles, mark):
    """exact_window of every case: the doubles to show gathered first, so that
    one run of SHOW-DOUBLES shows them all."""
    wanted = []

    def gather(d):
        wanted.append(d)
        return ""

    for case in cases:
        exact_window(*(v for _, v in case), gather)
    texts = shown_by_solver(show_doubles, mark, wanted)

    def show(d):
        text = texts[d.hex()]
        if text.startswith("!"):
            raise Stop(text[1:])
        return text

    return [exact_window(*(v for _, v in case), show) for case in cases]


def thousandths(value):
    """The exact value to the nearest thousandth, ties to even, as a count."""
    if value.is_Rational:
        return round(Fraction(int(value.p), int(value.q)) * 1000)
    # Irrational, so never a tie: enough digits for every whole digit of
    # 1000·value and forty more, however much of it cancels out.
    scaled = 1000 * value
    whole_digits = len(str(abs(int(sympy.N(scaled, 20, maxn=5000)))))
    precise = sympy.N(scaled, whole_digits + 40, maxn=whole_digits + 5000)
    return int(sympy.floor(precise + sympy.Rational(1, 2)))


def layout(n, mark):
    """n thousandths as the window lays out a shown number."""
    if n == 0:
        return "0"
    sign_ = "-" if n < 0 else ""
    n = abs(n)
    if n < 10**18:
        whole, fraction = divmod(n, 1000)
        fraction = f"{fraction:03d}".rstrip("0")
        return sign_ + str(whole) + (mark + fraction if fraction else "")
    digits = len(str(n))
    kept, exponent = round(Fraction(n, 10 ** (digits - 15))), digits - 4
    if kept == 10**15:
        kept, exponent = kept // 10, exponent + 1
    kept = str(kept).rstrip("0")
    return sign_ + kept[0] + (mark + kept[1:] if len(kept) > 1 else "") + f"E{exponent}"


def text_value(text, mark):
    """A value as the study's text writes it ("−3 − √22", "(3 + √5)/2",
    "15/16 − i√607/16", "−0,5 + 0,866i", "1,2E17") as SymPy, exactly."""
    t = text.replace("−", "-").replace(" ", "").replace("\u202f", "").replace(mark, ".")
    t = re.sub(r"√(\d+)", r"sqrt(\1)", t).replace("√(", "sqrt(")
    t = re.sub(r"(?<=[0-9)])(?=[a-z(])", "*", t)
    t = re.sub(r"(?<=i)(?=[0-9s(])", "*", t)
    if not re.fullmatch(r"[-+*/().0-9Eisqrt]*", t):
        raise SyntaxError(text)
    # Every number read exactly; eval of that little grammar is much faster than sympify.
    t = re.sub(r"[0-9]+(?:\.[0-9]+)?(?:E[-+]?[0-9]+)?", lambda m: f'R("{m.group()}")', t)
    return eval(t, {"__builtins__": {}}, {"R": Rational, "sqrt": sqrt, "i": I})  # pylint: disable=eval-used


def n(obj):
    """An N of the JSON form as a SymPy expression."""
    value = q(obj["rational"])
    if "sqrt_factor" in obj:
        value += q(obj["sqrt_factor"]) * sqrt(int(obj["sqrt_of"]))
    return value


def square_free(obj):
    """Whether an N's √r has r ≥ 2 without a square factor: fully below 10^12;
    above, which the study does not factor, no square of a prime below 1000
    and not a square."""
    if "sqrt_factor" not in obj:
        return True
    r = int(obj["sqrt_of"])
    if r < 2 or q(obj["sqrt_factor"]) == 0:
        return False
    if r < 10**12:
        return sympy.ntheory.factor_.core(r) == r
    return math.isqrt(r) ** 2 != r and all(r % (p * p) for p in sympy.primerange(2, 1000))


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


def nearest(value, places):
    """value·10^places to the nearest whole number, a tie away from zero, as
    taught at school (only a rational can be a tie)."""
    scaled = value * 10**places
    if not scaled.is_Rational:
        whole_digits = len(str(abs(int(sympy.N(scaled, 20, maxn=5000)))))
        precise = sympy.N(scaled, whole_digits + 40, maxn=whole_digits + 5000)
        return int(sympy.floor(precise + sympy.Rational(1, 2)))
    x = Fraction(int(scaled.p), int(scaled.q))
    return int(math.floor(x + Fraction(1, 2))) if x >= 0 else -int(math.floor(-x + Fraction(1, 2)))


def exact_places(value):
    """The places of a rational whose decimal ends within ten, else None."""
    if not value.is_Rational:
        return None
    return next((p for p in range(11) if 10**p % int(value.q) == 0), None)


def written_decimal(value, mark):
    """What the text writes after "=" or "≈": the relation and the decimal
    (in full when it ends within ten places, three places when rounded, three
    significant digits where the thousandth would read 0, and a power of ten
    below 0,0001), or None beyond the fixed form."""
    t = thousandths(value)
    if abs(t) >= 10**18:
        return None
    places = exact_places(value)
    if places is not None:
        sign_ = "−" if value < 0 else ""
        digits = str(abs(int(value * 10**places))).rjust(places + 1, "0")
        whole, fraction = digits[: len(digits) - places], digits[len(digits) - places:]
        return "=", sign_ + whole + (mark + fraction if fraction else "")
    if t == 0 and value != 0:
        m = 4
        while abs(nearest(value, m)) < 100:
            m += 1
        n = nearest(value, m)
        sign_, digits = ("−" if n < 0 else ""), str(abs(n))
        exact = value.is_Rational and (value * 10**m).q == 1
        if m <= 6:
            return ("=" if exact else "≈"), sign_ + "0" + mark + "0" * (m - 3) + digits
        if exact:
            digits = digits.rstrip("0")
        mantissa = digits[0] + (mark + digits[1:] if len(digits) > 1 else "")
        return ("=" if exact else "≈"), sign_ + mantissa + f"E-{m - 2}"
    digits = str(abs(t)).rjust(4, "0")
    return "≈", ("−" if t < 0 else "") + digits[:-3] + mark + digits[-3:]


def line_end_problems(case, got, mark):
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
            values["2x₀ = "], values["x₀² = "] = -b / a, c / a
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
            expected = written_decimal(value, mark)
        if said is None or (expected is not None and said != expected):
            problems.append(f"text {prefix.strip()} {said} for {expected}")
    rounded = any(" ≈ " in line for line in lines)
    # A value too small for the thousandth keeps three significant digits,
    # 0,000333 or with a power of ten, which the note then says.
    m = re.escape(mark)
    small = any(re.search(r"(^|[ −])(0" + m + r"000[0-9]{3}(?![0-9])|[0-9](" + m + r"[0-9]+)?E-)", seg)
                for line in lines for seg in line.split(" ≈ ")[1:])
    plain = "Les valeurs précédées de ≈ sont arrondies au millième." in lines
    noted = ("Les valeurs précédées de ≈ sont arrondies au millième, ou à trois chiffres "
             "significatifs quand elles sont plus petites.") in lines
    if rounded != (plain or noted) or (noted and not small):
        problems.append("text: the rounding said where none is rounded, or not said as it is")
    return problems


def equal_values(x, y):
    """Whether two exact values are equal: at once for rationals and for a
    difference that 50 digits show is not zero."""
    if x.is_Rational and y.is_Rational:
        return x == y
    d = x - y
    if expand(d) == 0:
        return True
    return abs(sympy.N(d, 50, maxn=5000)) <= abs(sympy.N(x, 50, maxn=5000)) * sympy.Float("1e-45") and zero(d)


def decimal_problems(obj, mark):
    """Whether every N in the object has the decimal of its exact value."""
    problems = []
    if isinstance(obj, dict):
        if "rational" in obj and "decimal" in obj:
            value = n(obj)
            if obj["decimal"] != layout(thousandths(value), mark):
                problems.append(f"decimal {obj['decimal']} of {value}")
        for v in obj.values():
            problems += decimal_problems(v, mark)
    elif isinstance(obj, list):
        for v in obj:
            problems += decimal_problems(v, mark)
    return problems


def line_values(lines):
    """What the text's lines say each value is: (name, exact text, decimal
    text or None), from segments "name = … = value ≈ decimal"."""
    said = []
    names = {"Δ": "delta", "x₁": "root", "x₂": "root", "x₀": "root", "z₁": "root", "z₂": "root",
             "a": "a", "b": "b", "c": "c", "x": "linear"}
    for line in lines:
        for vertex in re.finditer(r"S\(([^;()]+) ; ([^;()]+)\)", line):
            said += [("alpha", vertex.group(1), None), ("beta", vertex.group(2), None)]
        for segment in line.split(" ; "):
            head, _, rest = segment.partition(" = ")
            head = head.rpartition(" : ")[2]
            if not rest or " : " in rest or head not in names and "b/a" not in rest and "c/a" not in rest:
                continue  # not a value: a sentence, or another formula
            name = names.get(head)
            if rest.startswith("−b/a = "):
                name = "sum"
            elif rest.startswith("c/a = "):
                name = "product"
            elif head == "x" and not rest.startswith("−c/b = "):
                continue  # the axis x = α, said again in the vertex
            value = rest.rpartition(" = ")[2]
            exact, _, decimal = value.partition(" ≈ ")
            said.append((name, exact, decimal or None))
    return said


def formula_value(text, mark, symbols):
    """A member of the text's chains of equalities as SymPy, with a, b, c and Δ
    given: "(−b − √Δ)/(2a)", "6² − 4 × 1 × (−13)", "(−6 − 2√22)/2"; None
    when it holds anything else (x, α, words)."""
    tokens = re.findall(r"[0-9]+(?:" + re.escape(mark) + r"[0-9]+)?|[abciΔ()²√+−×/]| ", text)
    if "".join(tokens) != text:
        return None
    out, ends, roots = [], False, 0
    for token in (t for t in tokens if t != " "):
        number = token[0] in "0123456789"  # "²" is a digit to str.isdigit
        starts = number or token in "abciΔ(√"
        if ends and starts:
            out.append("*")
        if number:
            out.append(f'R("{token.replace(mark, ".")}")')
        elif token in "abciΔ":
            out.append({"Δ": "D"}.get(token, token))
        else:
            out.append({"−": "-", "×": "*", "²": "**2", "√": "sqrt"}.get(token, token))
        if token == "√":
            roots += 1
            ends = False
            continue
        ends = number or token in "abciΔ)²"
    expression = "".join(out)
    # √ applies to the atom after it: a number or a letter gets its brackets.
    expression = re.sub(r"sqrt(R\(\"[^\"]*\"\)|[abcD])", r"sqrt(\1)", expression)
    try:
        return eval(expression, {"__builtins__": {}}, dict(symbols, R=Rational, sqrt=sqrt, i=I))  # pylint: disable=eval-used
    except (SyntaxError, TypeError, ZeroDivisionError):
        return None


def chain_problems(lines, mark, symbols):
    """Each chain of equalities in the text, "x₁ = (−b − √Δ)/(2a) = (−6 −
    2√22)/2 = −3 − √22": every member that formula_value reads equals the
    last, so that a formula and its substitution say the same."""
    problems = []
    for line in lines:
        for segment in line.split(" ; "):
            members = segment.rpartition(" : ")[2].split(" = ")
            if len(members) < 3:
                continue
            members[-1] = members[-1].partition(" ≈ ")[0]
            last = formula_value(members[-1], mark, symbols)
            if last is None:
                continue
            for member in members[:-1]:
                value = formula_value(member, mark, symbols)
                if value is not None and not equal_values(value, last):
                    problems.append(f"text: {member} ≠ {members[-1]}")
    return problems


def text_value_problems(lines, expected, mark):
    """The values the lines give against the exact ones: each name's values
    (the roots in any order) exactly, their decimals to the thousandth."""
    problems = []
    given = {}
    for name, exact, decimal in line_values(lines):
        if name is None:
            continue
        try:
            value = text_value(exact, mark)
        except (sympy.SympifyError, TypeError, SyntaxError):
            problems.append(f"text: unreadable {name} {exact!r}")
            continue
        given.setdefault(name, []).append(value)
        if decimal is not None:
            parts = [(sympy.re(value), sympy.re(text_value(decimal, mark))),
                     (sympy.im(value), sympy.im(text_value(decimal, mark)))]
            for part, shown in parts:
                written = written_decimal(part, mark)
                if written is None:
                    continue  # fifteen digits, which the JSON's decimals hold to the window's layout
                if shown != text_value(written[1], mark):
                    problems.append(f"text: {name} ≈ {decimal} for {value}")
    for name, values in expected.items():
        got = given.get(name, [])
        if len(got) != len(values) or not all(any(equal_values(g, v) for g in got) for v in values):
            problems.append(f"text: {name} {got} for {values}")
    return problems


NARROW_SPACE = "\u202f"


def grouping_problems(lines, mark):
    """Whole parts of five digits or more in groups of three, the places
    after the mark not; the window's own texts, quoted, are left as it
    writes them."""
    whole = re.compile(r"(?<![0-9" + re.escape(mark) + NARROW_SPACE + r"E-])[0-9][0-9" + NARROW_SPACE + r"]*")
    problems = []
    for line in lines:
        if "fenêtre" in line:
            continue
        for number in whole.findall(line):
            groups = number.split(NARROW_SPACE)
            digits = "".join(groups)
            if len(digits) >= 5 and not (len(groups[0]) in (1, 2, 3) and all(len(g) == 3 for g in groups[1:])) \
                    or len(digits) < 5 and len(groups) > 1:
                problems.append(f"text: digits {number!r} not grouped by three")
    return problems


def check(case, got, mark, window):
    (ta, a), (tb, b), (tc, c) = case
    x = sympy.Symbol("x")
    f = a * x**2 + b * x + c
    problems = schema_problems(got) + decimal_problems(got, mark)

    def expect(what, ok):
        if not ok:
            problems.append(what)

    fields, kind = window
    agrees = got["window"]["fields"] == fields and got["window"].get("error", {}).get("kind") == kind
    expect(f"window_agrees: {got['window_agrees']}, the exact window shows {fields} {kind or ''}",
           got["window_agrees"] == agrees)
    expected = {"a": [a], "b": [b], "c": [c]}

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
        expect("sign intervals", len(got["signs"]) == (3 if delta > 0 else 2 if delta == 0 else 1))
        expected.update(delta=[delta], sum=[-b / a], product=[c / a], alpha=[-b / (2 * a)],
                        beta=[-delta / (4 * a)],
                        root=[(-b - sqrt(delta)) / (2 * a), (-b + sqrt(delta)) / (2 * a)] if delta > 0 else
                        [-b / (2 * a)] if delta == 0 else
                        [(-b - I * sqrt(-delta)) / (2 * a), (-b + I * sqrt(-delta)) / (2 * a)])
    elif b != 0:
        expect("degree", got["degree"] == 1)
        expect("linear root", len(got["roots"]) == 1 and n(got["roots"][0]) == -c / b)
        expect("sign intervals", len(got["signs"]) == 2)
        expected["linear"] = [-c / b]
    else:
        expect("degree", got["degree"] == 0)
        expect("no or all roots", got["roots"] == ("all" if c == 0 else []))
        expect("sign intervals", len(got["signs"]) == 1)
    # The sign on each interval, read from the exact value at a point inside.
    for lo, hi, s in got["signs"]:
        lo = None if lo == "-inf" else n(lo)
        hi = None if hi == "+inf" else n(hi)
        if lo is None:
            point = 0 if hi is None else hi - 1
        else:
            point = lo + 1 if hi is None else (lo + hi) / 2
        expect("signs", s == {1: "+", -1: "-", 0: "0"}[int(sign(expand(f.subs(x, point))))])
    problems += grouping_problems(got["text"], mark)
    # The values read with their digits' groups taken out.
    ungrouped = dict(got, text=[line.replace(NARROW_SPACE, "") for line in got["text"]])
    problems += text_value_problems(ungrouped["text"], expected, mark)
    problems += chain_problems(ungrouped["text"], mark, {"a": a, "b": b, "c": c, "D": b * b - 4 * a * c})
    problems += line_end_problems(case, ungrouped, mark)
    problems += inequality_problems(f, x, got)
    return problems


def main():
    cli, show_doubles = sys.argv[1], sys.argv[2]
    count = int(sys.argv[3] if len(sys.argv) > 3 else os.environ.get("SOLVEUR_STUDY_CASES", "300"))
    seed = int(sys.argv[4] if len(sys.argv) > 4 else os.environ.get("SOLVEUR_STUDY_SEED", "20"))
    sys.set_int_max_str_digits(0)
    rng = random.Random(seed)
    failures = compared = warned = 0
    for mark in (",", "."):
        cases = [tie_case(rng, mark) if rng.random() < 0.15 else tuple(coefficient(rng, mark) for _ in range(3))
                 for _ in range(count // 2)]
        if mark == ",":
            cases += [tuple((t, q(exact_text(t))) for t in fixed) for fixed in FIXED]
        lines = "".join("\t".join(t for t, _ in case) + "\n" for case in cases)
        run = subprocess.run([cli, "--decimal-mark", mark, "--study", "--json"], input=lines.encode(),
                             capture_output=True, check=True)
        answers = run.stdout.decode().splitlines()
        assert len(answers) == len(cases), (len(answers), len(cases))
        for case, answer, window in zip(cases, answers, window_if_exact(cases, show_doubles, mark)):
            got = json.loads(answer)
            assert "error" not in got, (case, got)
            compared += 1
            warned += got["window_agrees"] is False
            problems = check(case, got, mark, window)
            if problems:
                failures += 1
                print(f"MISMATCH {' | '.join(t for t, _ in case)} (mark {mark}): {', '.join(problems)}\n  {answer}")
    print(f"{compared} studies compared with SymPy (seed {seed}), {failures} mismatches; "
          f"the window differs from its exact answer in {warned}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
