#!/usr/bin/env python3
"""Puts the browser page together in one folder that any static web host can serve.

    build_site.py SOURCE_ROOT CORE_DIR SITE_DIR [TRANSLATIONS_DIR]

CORE_DIR holds the core's build (rotasi-core.mjs, rotasi-core.wasm). The stylesheet
web/rotasi.css and the module (the core's loader, then web/rotasi.js), both minified by
esbuild from the project's node_modules, are put inside index.html, and web/prerender.mjs
(run by node) writes the window's first frame into it. The page's texts
come from the program's Qt Linguist files, translations/*.ts: every message goes into a
catalogue {language: {key: {source, translation}}} inlined in index.html, keyed by
"context|disambiguation", or "context||source" for a message without one (Qt's own
strings). A missing or unreadable folder of translations gives an empty catalogue.

Beside index.html go the core, the pictures as WebP at the sizes the page shows them
(cwebp), the icons (rsvg-convert) and the web app manifest, each named by a hash of its
contents so a host may keep it forever, and the service worker (service-worker.js),
which keeps one whole build for offline use under a name made from the build's contents.
Text and WebAssembly files get precompressed .br and .gz copies beside them.
"""
import base64
import gzip
import hashlib
import html
import json
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

def catalogue_of(translations):
    catalogue = {}
    for ts in sorted(translations.glob("rotasi_*.ts")):
        language = ts.stem.split("_", 1)[1]
        messages = catalogue.setdefault(language, {})
        for context in ElementTree.parse(ts).getroot().iter("context"):
            context_name = context.findtext("name", "")
            for message in context.iter("message"):
                source = message.findtext("source", "")
                comment = message.findtext("comment")
                key = f"{context_name}|{comment}" if comment else f"{context_name}||{source}"
                translation = message.find("translation")
                text = ""
                # As lrelease does: obsolete and vanished messages are left out.
                if translation is not None and translation.get("type") not in ("obsolete", "vanished"):
                    forms = translation.findall("numerusform")
                    text = forms[0].text or "" if forms else translation.text or ""
                messages[key] = {"source": source, "translation": text}
    return catalogue


# The background: the window stretches the stored 1600 x 1200 picture to 785 x 533, its
# aspect not kept. The page shows the same stretch, and twice as many pixels where a
# screen has two device pixels to a CSS pixel.
BACKGROUND_SHOWN = (785, 533)
# The button picture (335 x 800) is shown unscaled, centred on the 65 x 25 button and cut
# off by its two-pixel frame: only this part of it is ever seen (left, top, width, height).
BUTTON_PICTURE_SEEN = (137, 390, 61, 21)
# Lossy WebP at this quality keeps the graph paper within a few grey levels of the
# window's own decode (tests/web_picture_test.cpp) at a twentieth of the JPEG's bytes.
WEBP_QUALITY = "80"

THEME_COLOUR = "#3b5b8f"   # the title bar
BACKGROUND_COLOUR = "#5a6270"   # around the window

COMPRESSED = (".html", ".js", ".mjs", ".css", ".wasm", ".webmanifest", ".json", ".svg")


def run(*command):
    try:
        subprocess.run(command, check=True, stdout=subprocess.DEVNULL)
    except FileNotFoundError:
        sys.exit(f"build_site.py: {command[0]} is missing; scripts/install-deps installs it")


def content_name(logical, data):
    """background-785.webp -> background-785.<first 10 hex digits of SHA-256>.webp"""
    stem, dot, extension = logical.rpartition(".")
    return f"{stem}.{hashlib.sha256(data).hexdigest()[:10]}.{extension}"


def desktop_entry(root):
    entry = {}
    for line in (root / "packaging" / "rotasi.desktop").read_text(encoding="utf-8").splitlines():
        key, equals, value = line.partition("=")
        if equals:
            entry.setdefault(key.strip(), value.strip())
    return entry


def pictures(root, scratch):
    """The pictures at the sizes shown: {logical name: bytes}."""
    made = {}
    background = root / "pictures" / "background.jpg"
    stored = (1600, 1200)
    width, height = BACKGROUND_SHOWN
    for ratio in (1, 2):
        shown = (width * ratio, height * ratio)
        # As the window reads it: the JPEG decoded at the largest of 1/1, 1/2, 1/4, 1/8 of
        # its size that still covers the shown size, then shrunk smoothly to it.
        shrink = min(stored[0] // shown[0], stored[1] // shown[1])
        denominator = max(d for d in (1, 2, 4, 8) if d <= max(shrink, 1))
        decoded = scratch / f"background-{denominator}.ppm"
        run("djpeg", "-dct", "int", "-scale", f"1/{denominator}", "-outfile", str(decoded),
            str(background))
        name = f"background-{shown[0]}.webp"
        run("cwebp", "-quiet", "-q", WEBP_QUALITY, "-m", "6", "-resize", str(shown[0]),
            str(shown[1]), str(decoded), "-o", str(scratch / name))
        made[name] = (scratch / name).read_bytes()
    # The seen part holds one stored pixel per CSS pixel: at two device pixels to one the
    # page shows it pixel-doubled (image-rendering: pixelated), as the window draws it.
    left, top, width, height = BUTTON_PICTURE_SEEN
    run("cwebp", "-quiet", "-q", WEBP_QUALITY, "-m", "6", "-crop", str(left), str(top),
        str(width), str(height), str(root / "pictures" / "translasi.jpg"),
        "-o", str(scratch / "translasi.webp"))
    made["translasi.webp"] = (scratch / "translasi.webp").read_bytes()
    return made


def icons(root, scratch):
    """The app's icon as PNGs for the manifest and the tab, from its drawing: {name: bytes}."""
    svg = root / "packaging" / "rotasi.svg"
    made = {}
    for size in (192, 512):
        name = f"icon-{size}.png"
        run("rsvg-convert", "-w", str(size), "-h", str(size), "-o", str(scratch / name), str(svg))
        made[name] = (scratch / name).read_bytes()
    # A maskable icon keeps its drawing inside the middle 80 %, which every mask shape
    # leaves whole, on the theme's colour up to the edges.
    ElementTree.register_namespace("", "http://www.w3.org/2000/svg")
    drawing = ElementTree.parse(svg).getroot()
    drawing.set("x", "56")
    drawing.set("y", "56")
    drawing.set("width", "400")
    drawing.set("height", "400")
    padded = ElementTree.Element("{http://www.w3.org/2000/svg}svg",
                                 {"width": "512", "height": "512", "viewBox": "0 0 512 512"})
    ElementTree.SubElement(padded, "{http://www.w3.org/2000/svg}rect",
                           {"width": "512", "height": "512", "fill": THEME_COLOUR})
    padded.append(drawing)
    (scratch / "maskable.svg").write_bytes(ElementTree.tostring(padded))
    run("rsvg-convert", "-w", "512", "-h", "512", "-o", str(scratch / "icon-maskable-512.png"),
        str(scratch / "maskable.svg"))
    made["icon-maskable-512.png"] = (scratch / "icon-maskable-512.png").read_bytes()
    # The tab's icon is a small PNG: Chromium draws an SVG icon as a document of its own,
    # on the page's thread while the page starts (a 22 ms task on the build machine).
    run("rsvg-convert", "-w", "32", "-h", "32", "-o", str(scratch / "favicon.png"), str(svg))
    made["favicon.png"] = (scratch / "favicon.png").read_bytes()
    return made


def minified(root, text, loader):
    """The text minified by the project's esbuild (npm ci installs it)."""
    esbuild = root / "node_modules" / ".bin" / "esbuild"
    if not esbuild.exists():
        sys.exit(f"build_site.py: {esbuild} is missing; run npm ci first (./run-web does)")
    options = ["--format=esm", "--target=es2022"] if loader == "js" else []
    result = subprocess.run([str(esbuild), f"--loader={loader}", "--minify", *options,
                             "--legal-comments=none", "--log-level=warning"],
                            input=text, capture_output=True, text=True, encoding="utf-8")
    if result.returncode != 0:
        sys.exit(f"build_site.py: esbuild failed:\n{result.stderr}")
    return result.stdout


def renamed(text, names):
    """Every logical file name in the text replaced by its content-hashed one."""
    for logical, hashed in names.items():
        text = re.sub(rf"(?<![\w.-]){re.escape(logical)}(?![\w-])", hashed, text)
    return text


def sha256_source(text):
    return "'sha256-" + base64.b64encode(hashlib.sha256(text.encode("utf-8")).digest()).decode() + "'"


def precompress(site):
    """A .br and a .gz copy beside each text or WebAssembly file, kept where smaller."""
    for file in sorted(site.iterdir()):
        if file.suffix not in COMPRESSED:
            continue
        data = file.read_bytes()
        brotli = file.with_name(file.name + ".br")
        run("brotli", "-q", "11", "-f", "-o", str(brotli), str(file))
        with open(file.with_name(file.name + ".gz"), "wb") as out:
            with gzip.GzipFile(filename="", mode="wb", compresslevel=9, fileobj=out, mtime=0) as packed:
                packed.write(data)
        for copy in (brotli, file.with_name(file.name + ".gz")):
            if copy.stat().st_size >= len(data):
                copy.unlink()


def main():
    root, core, site = (pathlib.Path(arg) for arg in sys.argv[1:4])
    translations = pathlib.Path(sys.argv[4]) if len(sys.argv) > 4 else root / "translations"
    web = root / "web"
    shutil.rmtree(site, ignore_errors=True)
    site.mkdir(parents=True)
    entry = desktop_entry(root)

    # Everything but index.html and the service worker is named by its contents.
    names = {}

    def place(logical, data):
        names[logical] = content_name(logical, data)
        (site / names[logical]).write_bytes(data)

    with tempfile.TemporaryDirectory() as scratch:
        for logical, data in {**pictures(root, pathlib.Path(scratch)),
                              **icons(root, pathlib.Path(scratch))}.items():
            place(logical, data)
    place("rotasi-core.wasm", (core / "rotasi-core.wasm").read_bytes())

    manifest = {
        "name": entry.get("Name", "Rotasi"),
        "short_name": entry.get("Name", "Rotasi"),
        "description": entry.get("Comment[id]", ""),
        "lang": "id",
        "id": "./",
        "start_url": "./",
        "scope": "./",
        "display": "standalone",
        "theme_color": THEME_COLOUR,
        "background_color": BACKGROUND_COLOUR,
        "icons": [
            {"src": names["icon-192.png"], "sizes": "192x192", "type": "image/png"},
            {"src": names["icon-512.png"], "sizes": "512x512", "type": "image/png"},
            {"src": names["icon-maskable-512.png"], "sizes": "512x512", "type": "image/png",
             "purpose": "maskable"},
        ],
    }
    place("manifest.webmanifest", json.dumps(manifest, ensure_ascii=False, indent=1).encode("utf-8"))

    catalogue = json.dumps(catalogue_of(translations), ensure_ascii=False,
                           separators=(",", ":"), sort_keys=True)

    # One module: the core's loader, made local to the page's module, then the page.
    loader = (core / "rotasi-core.mjs").read_text(encoding="utf-8")
    loader = loader.replace("export default createCore;", "").strip()
    script = loader + "\n" + (web / "rotasi.js").read_text(encoding="utf-8")
    script = minified(root, renamed(script, names), "js").strip()
    style = minified(root, renamed((web / "rotasi.css").read_text(encoding="utf-8"), names), "css").strip()

    # The stylesheet, the module and the texts go inside the page: the core can be
    # fetched while the page is read, and nothing else waits for another round trip.
    # The module is async: it runs in a task of its own as soon as it is read, not in the
    # one that ends the reading of the page, which has the browser's own work to do.
    def inline(text):
        return re.sub(r"</(script|style)", r"<\\/\1", text, flags=re.IGNORECASE)

    script = inline(script)
    page = renamed((web / "index.html").read_text(encoding="utf-8"), names)
    replacements = {
        "<!--description-->":
            f'<meta name="description" lang="id" content="{html.escape(entry.get("Comment[id]", ""))}">',
        '<link rel="stylesheet" href="rotasi.css">': f"<style>{style}</style>",
        '<script type="module" src="rotasi.js"></script>': f'<script type="module" async>{script}</script>',
        "<!--catalogue-->": f'<script type="application/json" id="catalogue">{inline(catalogue)}</script>',
    }
    for placeholder, text in replacements.items():
        if placeholder not in page:
            sys.exit(f"build_site.py: web/index.html lacks {placeholder}")
        page = page.replace(placeholder, text)
    # The first frame shows as the page is read: nothing waits for the module or the core.
    # Its controls' places go into the inline stylesheet, which is hashed after.
    try:
        page = subprocess.run([shutil.which("node") or "node", str(web / "prerender.mjs"), str(core)],
                              input=page, capture_output=True, check=True, encoding="utf-8").stdout
    except subprocess.CalledProcessError as failure:
        sys.exit(f"build_site.py: web/prerender.mjs failed:\n{failure.stderr}")
    style = re.search(r"<style>(.*?)</style>", page, flags=re.DOTALL).group(1)
    # The policy names exactly what the page loads: its own module and stylesheet by their
    # hashes, the core compiled from its bytes, and the pictures, core, manifest and service
    # worker from its own origin. Nothing else, from anywhere, runs or loads.
    policy = "; ".join([
        "default-src 'none'",
        f"script-src {sha256_source(script)} 'wasm-unsafe-eval'",
        f"style-src {sha256_source(style)}",
        "img-src 'self'",
        "connect-src 'self'",
        "manifest-src 'self'",
        "worker-src 'self'",
        "base-uri 'none'",
    ])
    placeholder = "<!--content-security-policy-->"
    if placeholder not in page:
        sys.exit(f"build_site.py: web/index.html lacks {placeholder}")
    page = page.replace(placeholder, f'<meta http-equiv="Content-Security-Policy" content="{policy}">')
    # Every file but the icons (the manifest's) is asked for by its new name.
    for logical, hashed in names.items():
        if not logical.startswith("icon-") and hashed not in page:
            sys.exit(f"build_site.py: nothing in the page asks for {logical} by that name")
    (site / "index.html").write_text(page, encoding="utf-8")

    # The service worker keeps these files, under a name made from the whole build's
    # contents, so a new build replaces the old one whole. The icons are left to the
    # browser, which fetches and keeps them itself when the page is installed as an app.
    every = ["index.html"] + sorted(names.values())
    build = hashlib.sha256()
    for file in every:
        build.update(file.encode("utf-8") + b"\0" + (site / file).read_bytes())
    files = [file for file in every if not file.startswith("icon-")]
    # One picture at the sizes for each pixel ratio, smallest first: the one the browser
    # already holds is kept, the smallest where it holds none.
    alternatives = [[names["background-785.webp"], names["background-1570.webp"]]]
    worker = (web / "service-worker.js").read_text(encoding="utf-8")
    worker = (worker.replace("'@BUILD@'", json.dumps(build.hexdigest()[:16]))
              .replace("'@FILES@'", json.dumps(files))
              .replace("'@ALTERNATIVES@'", json.dumps(alternatives))
              .replace("'@CORE@'", json.dumps(names["rotasi-core.wasm"])))
    (site / "service-worker.js").write_text(worker, encoding="utf-8")

    precompress(site)


if __name__ == "__main__":
    main()
