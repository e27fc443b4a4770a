#!/usr/bin/env python3
"""Compiles what solveur-cli writes in LaTeX with pdflatex, once per document.

    latex_compile.py CLI textbook TABLE.tsv   the textbook trinomials: no error,
                                              no Overfull box wider than 1 pt, and
                                              the tkz-tab tables hold the study's
                                              signs and variations
    latex_compile.py CLI random MARK COUNT    COUNT seeded random studies in one
                                              document, decimals in MARK: no error
    latex_compile.py CLI worksheet COUNT      a worksheet: no error; seed 1's sheet of
                                              twelve, its statements on one page and
                                              the whole in at most seven
    latex_compile.py CLI fragment TABLE.tsv   the fragments of the table's studies in
                                              a bare document with the packages that
                                              their comment names: no error
    latex_compile.py CLI exercises LIST.txt   exercises as typed, one a line: no error,
                                              no Overfull box wider than 1 pt, one
                                              section each, and a table read off
                                              factors with one line per factor and
                                              the product's

Each document is compiled in a folder of its own, and pdflatex's time printed.
"""

import json
import random
import re
import shutil
import subprocess
import sys
import tempfile
import time
from pathlib import Path

import sympy


def run_cli(cli, args, stdin=""):
    return subprocess.run([cli, *args], input=stdin.encode(), capture_output=True, check=False)


def compile_latex(document, name):
    """pdflatex's log; fails the test on an error."""
    with tempfile.TemporaryDirectory() as folder:
        tex = Path(folder) / f"{name}.tex"
        tex.write_bytes(document)
        start = time.monotonic()
        run = subprocess.run(
            ["pdflatex", "-interaction=nonstopmode", "-halt-on-error", "-no-shell-escape", tex.name],
            cwd=folder, capture_output=True, check=False)
        elapsed = time.monotonic() - start
        log = (Path(folder) / f"{name}.log").read_text(encoding="latin-1")
        errors = [line for line in log.splitlines() if line.startswith("!")]
        if run.returncode != 0 or errors or not (Path(folder) / f"{name}.pdf").exists():
            context = log[log.find("\n!") :][:1500] if errors else log[-1500:]
            sys.exit(f"pdflatex failed on {name} ({run.returncode}):\n{context}")
        pages = re.search(r"Output written on .*\((\d+) pages?", log)
        print(f"{name}: pdflatex {elapsed:.2f} s, {pages.group(1) if pages else '?'} pages")
        return log


def overfull(log):
    """The widths of the Overfull \\hbox warnings, in points."""
    return [float(w) for w in re.findall(r"Overfull \\hbox \(([0-9.]+)pt too wide\)", log)]


# LaTeX cell values back to SymPy: \frac, \dfrac, \sqrt, \infty, juxtaposition.
def braced(text, at):
    """The text inside the braces opening at text[at], and the index after them."""
    assert text[at] == "{", text[at:]
    depth = 0
    for i in range(at, len(text)):
        depth += {"{": 1, "}": -1}.get(text[i], 0)
        if depth == 0:
            return text[at + 1 : i], i + 1
    raise ValueError(text)


def to_sympy(latex):
    out = ""
    i = 0
    while i < len(latex):
        for command in ("\\dfrac", "\\frac"):
            if latex.startswith(command, i):
                top, i = braced(latex, i + len(command))
                bottom, i = braced(latex, i)
                out += f"*(({to_sympy(top)})/({to_sympy(bottom)}))"
                break
        else:
            if latex.startswith("\\sqrt", i):
                radicand, i = braced(latex, i + len("\\sqrt"))
                out += f"*sqrt({to_sympy(radicand)})"
            elif latex.startswith("\\infty", i):
                out += "*oo"
                i += len("\\infty")
            elif latex[i] in "+-":
                out += latex[i]
                i += 1
            elif latex[i].isdigit():
                # Digits grouped by thin spaces, a decimal mark in braces: 1{\,}687{,}2025.
                number = re.match(r"\d+(?:\{\\,\}\d+)*(?:(?:\{,\}|\.)\d+)?", latex[i:]).group(0)
                digits = number.replace("{\\,}", "").replace("{,}", ".")
                out += f"*Rational('{digits}')"
                i += len(number)
            elif latex[i] == " ":
                i += 1
            else:
                raise ValueError(f"unexpected LaTeX in a cell: {latex!r}")
    # A product sign only between factors: not at the start nor after a sign.
    out = re.sub(r"(^|[+\-(])\*", r"\1", out)
    return sympy.sympify(out)


def json_value(value):
    if value == "-inf":
        return -sympy.oo
    if value == "+inf":
        return sympy.oo
    if isinstance(value, str):
        return sympy.Rational(value)
    x = sympy.Rational(value["rational"])
    if "sqrt_of" in value:
        x += sympy.Rational(value["sqrt_factor"]) * sympy.sqrt(sympy.Integer(value["sqrt_of"]))
    return x


def cells(argument):
    """tkz-tab's comma-separated cells, "$…$" stripped; a comma in braces,
    a decimal mark 1{,}5, is inside a cell."""
    parts, depth, start = [], 0, 0
    for i, c in enumerate(argument):
        depth += {"{": 1, "}": -1}.get(c, 0)
        if c == "," and depth == 0:
            parts.append(argument[start:i])
            start = i + 1
    parts.append(argument[start:])
    return [cell.strip().strip("$").strip() for cell in parts]


def check_tables(study_latex, data, where):
    """The study's tkzTabInit/Line/Var arguments against its JSON data."""
    inits = []
    for m in re.finditer(r"\\tkzTabInit\[[^\]]*\]", study_latex):
        _, after = braced(study_latex, m.end())
        values, _ = braced(study_latex, after)
        inits.append(cells(values))
    lines = [cells(braced(study_latex, m.end() - 1)[0]) for m in re.finditer(r"\\tkzTabLine\{", study_latex)]
    variations = [cells(braced(study_latex, m.end() - 1)[0]) for m in re.finditer(r"\\tkzTabVar\{", study_latex)]
    signs = data.get("signs", [])
    if data["degree"] == 0:  # a constant: the text has no table either
        assert not inits and not lines, f"{where}: tables for a constant"
        return
    # The sign table: the ends in order, 0 at each finite one, the signs between.
    ends = [json_value(signs[0][0])] + [json_value(interval[1]) for interval in signs]
    assert len(inits[0]) == len(ends), f"{where}: {inits[0]} for {ends}"
    for cell, end in zip(inits[0], ends):
        assert sympy.simplify(to_sympy(cell) - end) == 0 if end.is_finite else to_sympy(cell) == end, (
            f"{where}: sign table's {cell} for {end}")
    expected = [""]
    for interval in signs:
        expected += [{"+": "+", "-": "-"}[interval[2]], "z" if interval[1] != "+inf" else ""]
    assert lines == [expected], f"{where}: tkzTabLine {lines} for {expected}"
    if data["degree"] != 2:
        assert not variations, f"{where}: a variation table for degree {data['degree']}"
        return
    # The variation table: −∞, α, +∞, and β low (minimum) or high (maximum).
    alpha, beta = json_value(data["vertex"]["x"]), json_value(data["vertex"]["y"])
    assert [to_sympy(c) for c in inits[1]] == [-sympy.oo, alpha, sympy.oo], f"{where}: {inits[1]}"
    top, low = ("+", "-") if data["extremum"] == "minimum" else ("-", "+")
    assert [v.split("/")[0].strip() for v in variations[0]] == [top, low, top], f"{where}: {variations}"
    assert to_sympy(variations[0][1].split("/", 1)[1].strip().strip("$")) == beta, f"{where}: {variations}"


def textbook(cli, table):
    lines = Path(table).read_text(encoding="utf-8")
    run = run_cli(cli, ["--decimal-mark", ",", "--study", "--latex"], lines)
    assert run.returncode == 0, run.stderr.decode()
    document = run.stdout.decode()
    log = compile_latex(run.stdout, "textbook")
    wide = [w for w in overfull(log) if w > 1]
    assert not wide, f"Overfull boxes wider than 1 pt: {wide}"
    studies = document.split("\\subsection*{")[1:]
    equations = [line for line in lines.splitlines() if line]
    assert len(studies) == len(equations), (len(studies), len(equations))
    for study_latex, equation in zip(studies, equations):
        data = json.loads(run_cli(cli, ["--decimal-mark", ",", "--study", "--json", *equation.split("\t")]).stdout)
        check_tables(study_latex, data, equation.replace("\t", " "))


def random_coefficient(rng, mark):
    kind = rng.randrange(10)
    sign = rng.choice(["", "-"])
    if kind == 0:
        return "0"
    if kind == 1:  # a decimal in the run's mark
        return f"{sign}{rng.randrange(100)}{mark}{rng.randrange(1, 1000)}"
    if kind == 2:  # an exponent
        return f"{sign}{rng.randrange(1, 10)}{mark}{rng.randrange(10)}E{rng.randrange(-12, 13)}"
    if kind == 3:  # the longest value studied exactly, and beyond it
        return f"{sign}0{mark}{'0' * rng.randrange(900, 1001)}{rng.randrange(1, 10 ** 5)}"
    if kind == 4:
        return f"{sign}{rng.randrange(1, 10 ** 15)}{mark}{rng.randrange(10 ** 15)}E{rng.randrange(-300, 300)}"
    return f"{sign}{rng.randrange(1, 30)}"


def random_studies(cli, mark, count):
    rng = random.Random(f"latex {mark}")
    lines = "".join(
        "\t".join(random_coefficient(rng, mark) for _ in range(3)) + "\n" for _ in range(int(count)))
    run = run_cli(cli, ["--decimal-mark", mark, "--study", "--latex"], lines)
    # Lines the window refuses are named in the document (exit code 1), and
    # only they are on standard error.
    assert run.returncode in (0, 1), run.stderr.decode()
    for line in run.stderr.decode().splitlines():
        assert line.startswith("solveur-cli : ligne "), run.stderr.decode()[:2000]
    assert b"\\end{document}" in run.stdout
    compile_latex(run.stdout, "random")


def pages(log):
    found = re.search(r"Output written on .*\((\d+) pages?", log)
    return int(found.group(1)) if found else 0


def worksheet(cli, count):
    run = run_cli(cli, ["--decimal-mark", ",", "--worksheet", count, "--seed", "1"])
    assert run.returncode == 0, run.stderr.decode()
    compile_latex(run.stdout, "worksheet")
    # A sheet of twelve: handed out on one page, with its key in a few more
    # (a full study for each was twenty-two pages); statements and key alone
    # compile too, and nothing juts into the margin.
    sizes = {}
    for part in ["", "--statements", "--key"]:
        args = ["--decimal-mark", ",", "--worksheet", "12", "--seed", "1"] + ([part] if part else [])
        run = run_cli(cli, args)
        assert run.returncode == 0, run.stderr.decode()
        log = compile_latex(run.stdout, "worksheet12" + part.replace("-", "_"))
        wide = [w for w in overfull(log) if w > 1]
        assert not wide, f"{part or 'sheet'}: Overfull boxes wider than 1 pt: {wide}"
        sizes[part] = pages(log)
    assert sizes["--statements"] == 1, sizes
    assert sizes[""] <= 7 and sizes[""] == sizes["--statements"] + sizes["--key"], sizes


def exercises(cli, table):
    lines = Path(table).read_text(encoding="utf-8")
    run = run_cli(cli, ["--decimal-mark", ",", "--study", "--latex"], lines)
    assert run.returncode == 0, run.stderr.decode()
    log = compile_latex(run.stdout, "exercises")
    wide = [w for w in overfull(log) if w > 1]
    assert not wide, f"Overfull boxes wider than 1 pt: {wide}"
    studies = run.stdout.decode().split("\\subsection*{")[1:]
    typed = [line for line in lines.splitlines() if line]
    assert len(studies) == len(typed), (len(studies), len(typed))
    for study_latex, exercise in zip(studies, typed):
        for m in re.finditer(r"\\tkzTabInit\[[^\]]*\]", study_latex):
            names, _ = braced(study_latex, m.end())
            rows = len(cells(names)) - 1
            after = study_latex[m.end():study_latex.find("\\end{tikzpicture}", m.end())]
            tabs = after.count("\\tkzTabLine") + after.count("\\tkzTabVar")
            assert tabs == rows, f"{exercise}: {rows} rows named, {tabs} written"


def fragment(cli, table):
    lines = Path(table).read_text(encoding="utf-8")
    run = run_cli(cli, ["--decimal-mark", ",", "--study", "--latex-fragment"], lines)
    assert run.returncode == 0, run.stderr.decode()
    body = run.stdout.decode()
    packages = re.findall(r"^%   (\\usepackage.*)$", body, re.MULTILINE)
    assert packages, body[:300]
    document = "\\documentclass{article}\n" + "\n".join(packages) + "\n\\begin{document}\n" + body + "\\end{document}\n"
    compile_latex(document.encode(), "fragment")


if __name__ == "__main__":
    if shutil.which("pdflatex") is None:
        sys.exit("pdflatex is missing: scripts/setup-debian installs TeX Live")
    cli, mode, *rest = sys.argv[1:]
    {"textbook": textbook, "random": random_studies, "worksheet": worksheet, "fragment": fragment,
     "exercises": exercises}[mode](cli, *rest)
