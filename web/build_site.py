#!/usr/bin/env python3
"""Puts the browser page together in one folder that any static web host can serve.

    build_site.py SOURCE_ROOT CORE_DIR SITE_DIR [TRANSLATIONS_DIR]

CORE_DIR holds the core's build (rotasi-core.mjs, rotasi-core.wasm). The stylesheet
web/rotasi.css and the module (the core's loader, then web/rotasi.js) are put inside
index.html, and web/prerender.mjs (run by node) writes the window's first frame into
it; beside it go the core and the pictures. The page's texts
come from the program's Qt Linguist files, translations/*.ts: every message goes into a
catalogue {language: {key: {source, translation}}} inlined in index.html, keyed by
"context|disambiguation", or "context||source" for a message without one (Qt's own
strings). A missing or unreadable folder of translations gives an empty catalogue.
"""
import json
import pathlib
import re
import shutil
import subprocess
import sys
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


def main():
    root, core, site = (pathlib.Path(arg) for arg in sys.argv[1:4])
    translations = pathlib.Path(sys.argv[4]) if len(sys.argv) > 4 else root / "translations"
    web = root / "web"
    shutil.rmtree(site, ignore_errors=True)
    site.mkdir(parents=True)

    catalogue = json.dumps(catalogue_of(translations), ensure_ascii=False,
                           separators=(",", ":"), sort_keys=True)

    # One module: the core's loader, made local to the page's module, then the page.
    loader = (core / "rotasi-core.mjs").read_text(encoding="utf-8")
    loader = loader.replace("export default createCore;", "").strip()
    script = loader + "\n" + (web / "rotasi.js").read_text(encoding="utf-8")
    style = (web / "rotasi.css").read_text(encoding="utf-8")

    # The stylesheet, the module and the texts go inside the page: the core can be
    # fetched while the page is read, and nothing else waits for another round trip.
    def inline(text):
        return re.sub(r"</(script)", r"<\\/\1", text, flags=re.IGNORECASE)

    page = (web / "index.html").read_text(encoding="utf-8")
    page = page.replace('<link rel="stylesheet" href="rotasi.css">', f"<style>\n{style}</style>")
    page = page.replace('<script type="module" src="rotasi.js"></script>',
                        f'<script type="module">\n{inline(script)}\n</script>')
    page = page.replace("<!--catalogue-->",
                        f'<script type="application/json" id="catalogue">{inline(catalogue)}</script>')
    # The first frame shows as the page is read: nothing waits for the module or the core.
    page = subprocess.run([shutil.which("node") or "node", str(web / "prerender.mjs"), str(core)],
                          input=page, capture_output=True, check=True, encoding="utf-8").stdout
    (site / "index.html").write_text(page, encoding="utf-8")

    shutil.copyfile(core / "rotasi-core.wasm", site / "rotasi-core.wasm")
    for picture in ("background.jpg", "translasi.jpg"):
        shutil.copyfile(root / "pictures" / picture, site / picture)


if __name__ == "__main__":
    main()
