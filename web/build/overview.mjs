// The class overview's page, rekap.html, beside the main page: its template
// (web/rekap.html) with its stylesheet (web/overview.css) and its texts inside, and its
// code (web/src/overview_page.js, with the overview core's loader) and its core
// (rotasi-overview.wasm) as files of their own, named by their contents. Nothing of it is
// in the main page or its code: the main page's visit fetches none of it.
import { readFile } from 'node:fs/promises';
import path from 'node:path';
import { loadOverviewCore } from '../load_core.mjs';
import { SITE_LANGUAGE, TITLE_BAR_COLOUR, PAGE_COLOUR } from '../site_rules.mjs';
import { escape } from '../src/markup.js';
import { overviewCatalogue, word } from '../src/overview_texts.js';
import { Texts } from '../src/texts.js';
import { bundled, provided } from './module.mjs';
import { inlined, minifiedStyle, sha256Source } from './page.mjs';
import { WEB } from './paths.mjs';

export const OVERVIEW_PAGE = 'rekap.html';

// The policy names exactly what the page loads: its stylesheet by its hash, its code,
// core, icon and manifest from its own origin, the core compiled from its bytes. Nothing
// else, from anywhere, runs or loads; the page sends nothing anywhere.
function contentPolicy(style) {
    return [
        "default-src 'none'",
        "script-src 'self' 'wasm-unsafe-eval'",
        `style-src ${sha256Source(style)}`,
        "img-src 'self'",
        "connect-src 'self'",
        "manifest-src 'self'",
        "worker-src 'self'",
        "base-uri 'none'",
        "form-action 'none'",
    ].join('; ');
}

// The template with every {{slot}} filled: a named slot by `slots` (a string as text,
// { html } as it is), a text's key ("{{Overview|title}}") by its words in the build's
// language. A slot left unfilled stops the build.
function filled(template, slots, texts) {
    return template.replace(/\{\{([^}]+)\}\}/g, (whole, name) => {
        if (name in slots) {
            const value = slots[name];
            return typeof value === 'object' ? value.html : escape(value);
        }
        const text = word(texts, name);
        if (text) return escape(text);
        throw new Error(`nothing fills ${whole} in web/${OVERVIEW_PAGE}`);
    });
}

// Places the overview's core and code in `folder` (a SiteFolder of its own, whose names
// are the overview's files alone) and writes its page. `catalogue` is every text of the
// program (catalogueOf), `names` the main site's files by logical name (the icon and
// manifest). Resolves to the overview's files, the page first.
export async function buildOverview({ folder, coreFolder, catalogue, names }) {
    const core = await loadOverviewCore(coreFolder);
    await folder.place('rotasi-overview.wasm',
        await readFile(path.join(coreFolder, 'rotasi-overview.wasm')));
    const code = await bundled('overview_page.js', [
        provided('rotasi-overview-core', { file: path.join(coreFolder, 'rotasi-overview.mjs') }),
        provided('rotasi-overview-files', { contents:
            `export const files = ${JSON.stringify({ core: folder.names['rotasi-overview.wasm'] })};` }),
    ]);
    await folder.place('overview.js', Buffer.from(code));

    const kept = overviewCatalogue(catalogue, core.form().sentences);
    const texts = new Texts(kept, core.interfaceLanguage([SITE_LANGUAGE]));
    const colours = `:root{--title-bar-colour:${TITLE_BAR_COLOUR};--page-colour:${PAGE_COLOUR}}`;
    const style = inlined(`${colours}${await minifiedStyle(
        await readFile(path.join(WEB, 'overview.css'), 'utf8'))}`);
    const page = filled(await readFile(path.join(WEB, OVERVIEW_PAGE), 'utf8'), {
        lang: texts.language,
        policy: contentPolicy(style),
        'theme-colour': TITLE_BAR_COLOUR,
        favicon: names['favicon.png'],
        manifest: names['manifest.webmanifest'],
        style: { html: style },
        script: `./${folder.names['overview.js']}`,
        catalogue: { html: inlined(JSON.stringify(kept)) },
    }, texts);
    await folder.write(OVERVIEW_PAGE, page);
    return [OVERVIEW_PAGE, folder.names['overview.js'], folder.names['rotasi-overview.wasm']];
}
