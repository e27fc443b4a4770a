#!/usr/bin/python3
"""Assembles the web page's site from web/, the compiled solver and Debian's
files: the page, the fonts subset to what the style sheet declares, the icons
drawn from the window's picture, the manifest and the service worker; the
script minified by esbuild (web/node_modules, from `npm ci`), and gzip and
brotli copies beside the files that compress.

Run by scripts/web with Debian's python3, which has fontTools, Pillow and
brotli."""

import argparse
import base64
import gzip
import hashlib
import html
import json
import re
import shutil
import subprocess
from pathlib import Path

import brotli
from fontTools import subset
from fontTools.ttLib import TTFont
from PIL import Image

WEB = Path(__file__).resolve().parent
ROOT = WEB.parent
LIBERATION = Path("/usr/share/fonts/truetype/liberation2")
LIBERATION_COPYRIGHT = Path("/usr/share/doc/fonts-liberation2/copyright")
# The subsets are modified fonts: the licence keeps the name "Liberation" for
# the original, so they are named for the page.
FAMILY = "Solveur Sans"
ICON_SIZES = (32, 192, 512)
# A maskable icon's picture keeps to the circle of 80 % of its width, which
# the 32-pixel picture, drawn nine times larger, fits with its corners.
MASKABLE_SIZE, MASKABLE_SCALE = 512, 9
# The manifest's background colour, the window's.
BUTTON_FACE = (0xEF, 0xEF, 0xEF, 0xFF)

SCRIPTS = ("solveur.js", "solver_bridge.js", "practice.js", "worksheet_page.js")
# Inlined in the page, in this order; the first declares the fonts.
STYLESHEETS = ("solveur.css", "practice.css", "print.css")
COPIED = ("manifest.webmanifest",)
ESBUILD = WEB / "node_modules" / ".bin" / "esbuild"
# The files that gain from compression; fonts and pictures are compressed already.
COMPRESSED = (".html", ".js", ".css", ".wasm", ".webmanifest", ".txt")


def page_texts(settings_path, wasm):
    """What the page shows as the window does, by the placeholder it fills:
    the version and the author's texts that the module's configure wrote
    (site_settings.json), and the result labels from the module itself."""
    try:
        settings = json.loads(settings_path.read_text(encoding="utf-8"))
        texts = {f"@SOLVEUR_{name}@": str(settings[key]) for name, key in (
            ("VERSION", "version"), ("ABOUT_TEXT", "aboutText"), ("AUTHOR_LINE", "authorLine"))}
    except (OSError, ValueError, KeyError) as error:
        raise SystemExit(f"build_site: cannot read the settings {settings_path}: {error}")
    try:
        run = subprocess.run(["node", WEB / "module_texts.mjs", wasm], check=True, capture_output=True, text=True)
        labels = json.loads(run.stdout)["resultLabels"]
    except (OSError, subprocess.CalledProcessError, ValueError, KeyError) as error:
        detail = getattr(error, "stderr", "") or error
        raise SystemExit(f"build_site: cannot read the result labels from {wasm}: {detail}")
    texts.update({f"@SOLVEUR_RESULT_LABEL_{i + 1}@": label for i, label in enumerate(labels)})
    return texts


def unicodes(ranges):
    """The code points of a CSS unicode-range value."""
    points = set()
    for item in ranges.split(","):
        first, _, last = item.strip().removeprefix("U+").partition("-")
        points.update(range(int(first, 16), int(last or first, 16) + 1))
    return points


def font_faces(css):
    """(file, source font, code points) of every @font-face of the style sheet."""
    for block in re.findall(r"@font-face\s*{([^}]*)}", css):
        url = re.search(r'url\("([^"]+)"\)', block).group(1)
        bold = re.search(r"font-weight:\s*bold", block) is not None
        italic = re.search(r"font-style:\s*italic", block) is not None
        style = ("Bold" if bold else "") + ("Italic" if italic else "")
        source = LIBERATION / f"LiberationSans-{style or 'Regular'}.ttf"
        ranges = re.search(r"unicode-range:\s*([^;]+);", block).group(1)
        yield url, source, unicodes(ranges)


def write_font(source, points, out):
    options = subset.Options()
    options.flavor = "woff2"
    options.hinting = False  # browsers draw these sizes well unhinted
    options.layout_features = ["kern", "liga"]
    options.drop_tables += ["FFTM"]
    options.name_IDs = [0, 1, 2, 3, 4, 5, 6]
    font = TTFont(source)
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=points)
    subsetter.subset(font)
    names = font["name"]
    style = names.getDebugName(2) or "Regular"
    for record in list(names.names):
        if record.nameID in (1, 3, 4, 6, 16, 17):
            names.removeNames(nameID=record.nameID)
    compact = FAMILY.replace(" ", "")
    names.setName(FAMILY, 1, 3, 1, 0x409)
    names.setName(f"{FAMILY} {style}", 4, 3, 1, 0x409)
    names.setName(f"{compact}-{style.replace(' ', '')}", 6, 3, 1, 0x409)
    names.setName(f"{compact}-{style.replace(' ', '')}; subset of Liberation Sans", 3, 3, 1, 0x409)
    out.parent.mkdir(parents=True, exist_ok=True)
    # The options' flavour serves the subsetter's own writer only.
    font.flavor = options.flavor
    font.save(out)


def write_licence(out):
    """The fonts' copyright and the SIL Open Font License, from Debian's file."""
    lines = LIBERATION_COPYRIGHT.read_text(encoding="utf-8").splitlines()
    text = [f"{FAMILY} is a subset of Liberation Sans, renamed as the licence below asks of a",
            "modified version. It was made from Debian's fonts-liberation2.", ""]
    keep = False
    for line in lines:
        if line.startswith("Copyright:"):
            keep = True
            continue
        if keep and not line.startswith(" ") and not line.startswith("License:"):
            break
        if keep:
            line = line.removeprefix("License: ")
            text.append("" if line.strip() == "." else line.strip())
    out.write_text("\n".join(text) + "\n", encoding="utf-8")


def write_icons(out_dir):
    """The window's 32-pixel picture, every pixel repeated to keep it sharp."""
    picture = Image.open(ROOT / "ui" / "icons" / "solveur.xpm").convert("RGBA")
    out_dir.mkdir(parents=True, exist_ok=True)
    for size in ICON_SIZES:
        picture.resize((size, size), Image.NEAREST).save(out_dir / f"solveur-{size}.png", optimize=True)
    drawn = MASKABLE_SCALE * picture.width
    maskable = Image.new("RGBA", (MASKABLE_SIZE, MASKABLE_SIZE), BUTTON_FACE)
    at = (MASKABLE_SIZE - drawn) // 2
    maskable.alpha_composite(picture.resize((drawn, drawn), Image.NEAREST), (at, at))
    maskable.save(out_dir / f"solveur-maskable-{MASKABLE_SIZE}.png", optimize=True)


def write_script(source, out):
    """The module minified: the names it exports and its imports stay."""
    if not ESBUILD.exists():
        raise SystemExit(f"build_site: no {ESBUILD.relative_to(ROOT)}: run (cd web && npm ci)")
    subprocess.run([ESBUILD, source, "--minify", "--charset=utf8", "--log-level=warning", f"--outfile={out}"],
                   check=True)


def content_security_policy(page):
    """The page's policy with the hashes of the style sheets inlined in it."""
    styles = re.findall(r"<style>(.*?)</style>", page, re.S)
    if re.search(r"<script(?![^>]*\bsrc=)[^>]*>", page) or re.search(r"\sstyle=", page):
        raise SystemExit("build_site: index.html has an inline script or style attribute, which its policy refuses")
    hashes = " ".join(f"'sha256-{base64.b64encode(hashlib.sha256(style.encode()).digest()).decode()}'"
                      for style in styles)
    return page.replace("@STYLE_HASHES@", hashes or "'none'")


def write_compressed(out):
    """file.gz and file.br beside each file that they make smaller."""
    for path in sorted(out.rglob("*")):
        if not path.is_file() or path.suffix not in COMPRESSED:
            continue
        data = path.read_bytes()
        for suffix, packed in ((".gz", gzip.compress(data, 9, mtime=0)), (".br", brotli.compress(data, quality=11))):
            if len(packed) < len(data):
                path.with_name(path.name + suffix).write_bytes(packed)


def write_service_worker(out):
    """sw.js with the list of the site's files and a version drawn from them."""
    files = sorted(p.relative_to(out).as_posix() for p in out.rglob("*") if p.is_file())
    digest = hashlib.sha256()
    for name in files:
        digest.update(name.encode() + b"\0" + (out / name).read_bytes())
    worker = (WEB / "sw.js").read_text(encoding="utf-8")
    worker = worker.replace("@VERSION@", digest.hexdigest()[:16])
    worker = worker.replace("@FILES@", json.dumps(["./"] + files))
    (out / "sw.js").write_text(worker, encoding="utf-8")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--wasm", required=True, type=Path, help="the compiled solver, solveur.wasm")
    parser.add_argument("--settings", required=True, type=Path,
                        help="site_settings.json, written beside it by its configure")
    parser.add_argument("--out", required=True, type=Path, help="the site's folder, emptied first")
    args = parser.parse_args()

    texts = page_texts(args.settings, args.wasm)
    out = args.out
    if out.exists():
        shutil.rmtree(out)
    out.mkdir(parents=True)

    sheets = {name: (WEB / name).read_text(encoding="utf-8") for name in STYLESHEETS}
    css = sheets["solveur.css"]
    page = (WEB / "index.html").read_text(encoding="utf-8")
    for placeholder, text in texts.items():
        page = page.replace(placeholder, html.escape(text))
    if "@SOLVEUR_" in page:
        raise SystemExit("build_site: index.html has a placeholder that nothing fills")
    # In the page itself: a style sheet of its own would hold the first paint
    # back by one more request.
    for name, text in sheets.items():
        stylesheet = f'<link rel="stylesheet" href="{name}">'
        if stylesheet not in page:
            raise SystemExit(f"build_site: index.html has no {stylesheet}")
        page = page.replace(stylesheet, f"<style>\n{text}</style>")
    page = content_security_policy(page)
    (out / "index.html").write_text(page, encoding="utf-8")
    for name in SCRIPTS:
        write_script(WEB / name, out / name)
    for name in COPIED:
        shutil.copyfile(WEB / name, out / name)
    shutil.copyfile(args.wasm, out / "solveur.wasm")

    for url, source, points in font_faces(css):
        write_font(source, points, out / url)
    write_licence(out / "fonts" / "LICENSE.txt")
    write_icons(out / "icons")
    write_service_worker(out)
    write_compressed(out)


if __name__ == "__main__":
    main()
