// index.html from its template (web/index.html, whose {{slots}} are filled here): the
// stylesheet, the page's start-up and the texts' catalogue inside it, the first frame
// written in, and a content security policy holding the hashes of the very texts inlined
// and of the styles the rest of the page's code adds (the log's, the second panel's).
import { createHash } from 'node:crypto';
import { readFile } from 'node:fs/promises';
import path from 'node:path';
import * as esbuild from 'esbuild';
import { PAGE_COLOUR, SITE_LANGUAGE, TITLE_BAR_COLOUR, backgroundFiles } from '../site_rules.mjs';
import { styleRules } from '../src/design_style.js';
import { escape } from '../src/markup.js';
import { siteDescription } from './manifest.mjs';
import { WEB } from './paths.mjs';

export async function minifiedStyle(css) {
    const result = await esbuild.transform(css, {
        loader: 'css', minify: true, legalComments: 'none', logLevel: 'warning',
    });
    return result.code.trim();
}

// A text as it goes inside <script> or <style>: nothing in it may end the element early.
export function inlined(text) {
    return text.replace(/<\/(script|style)/gi, '<\\/$1');
}

export function sha256Source(text) {
    return `'sha256-${createHash('sha256').update(text, 'utf8').digest('base64')}'`;
}

// A stylesheet of web/, minified, whose stacked layout starts at the width the design
// gives (its @media (--stacked); `frame` from firstFrame).
async function stackedStyle(file, frame) {
    const stylesheet = await readFile(path.join(WEB, file), 'utf8');
    if (stylesheet.split('@media (--stacked)').length !== 2)
        throw new Error(`web/${file} must hold one @media (--stacked)`);
    return minifiedStyle(stylesheet.replace('@media (--stacked)', () => `@media ${frame.stacked}`));
}

// The page's stylesheet: web/rotasi.css, then the page's colours and the button's picture
// as custom properties, then the design's rules.
export async function pageStyle(frame, names) {
    const siteRules = styleRules([[':root', [['--page-colour', PAGE_COLOUR],
        ['--title-bar-colour', TITLE_BAR_COLOUR],
        ['--button-picture', `url("${names['translasi.webp']}")`]]]]);
    return `${await stackedStyle('rotasi.css', frame)}${siteRules}\n${frame.rules}`;
}

// The log of steps' styles (web/steps.css), which come with the rest of the page's code.
export function logStyle(frame) {
    return stackedStyle('steps.css', frame);
}

// The second panel's styles (web/more.css), which come with its code.
export function morePanelStyle(frame) {
    return stackedStyle('more.css', frame);
}

// The policy names exactly what the page loads: its start-up and stylesheet by their
// hashes, and the styles the rest of its code adds; the core compiled from its bytes; and
// the rest of its code, the pictures, core, manifest and service worker from its own
// origin. Nothing else, from anywhere, runs or loads.
function contentPolicy(script, styles) {
    return [
        "default-src 'none'",
        `script-src ${sha256Source(script)} 'wasm-unsafe-eval' 'self'`,
        `style-src ${styles.map(sha256Source).join(' ')}`,
        "img-src 'self'",
        "connect-src 'self'",
        "manifest-src 'self'",
        "worker-src 'self'",
        "base-uri 'none'",
    ].join('; ');
}

// The page's template with every {{slot}} filled: a string or number as text, { html } as
// it is. A slot left unfilled, or a value for no slot, stops the build.
function fillTemplate(template, slots) {
    const unused = new Set(Object.keys(slots));
    const page = template.replace(/\{\{([a-z-]+)\}\}/g, (whole, name) => {
        if (!(name in slots)) throw new Error(`nothing fills ${whole} in web/index.html`);
        unused.delete(name);
        const value = slots[name];
        return typeof value === 'object' ? value.html : escape(value);
    });
    if (unused.size) throw new Error(`web/index.html has no slot for ${[...unused].join(', ')}`);
    return page;
}

// Every file but the icons (the manifest's) is asked for by its new name, by the page or
// by the rest of its code (`later`).
function checkEveryFileAskedFor(page, later, names) {
    for (const [logical, hashed] of Object.entries(names)) {
        if (!logical.startsWith('icon-') && !page.includes(hashed) && !later.includes(hashed))
            throw new Error(`nothing in the page asks for ${logical} by that name`);
    }
}

// The page: `frame` its first frame (firstFrame), `style` and `script` what goes inside it
// (pageStyle, startModule), `laterStyles` the styles the rest of its code adds and
// `laterCode` that code (readyModule), `catalogue` its texts, `entry` the desktop entry,
// `names` the site's files by logical name. The
// stylesheet, the start-up and the texts go inside the page: the first frame waits for no
// other round trip. The start-up is async: it runs in a task of its own as soon as it is
// read, not in the one that ends the reading of the page, which has the browser's own work
// to do.
export async function pageHtml({ frame, style: css, script: code, laterStyles, laterCode,
    catalogue, entry, names, form }) {
    const [style, script] = [inlined(css), inlined(code)];
    const backgrounds = backgroundFiles(form);
    const page = fillTemplate(await readFile(path.join(WEB, 'index.html'), 'utf8'), {
        ...frame.slots,
        policy: contentPolicy(script, [style, ...laterStyles]),
        'site-language': SITE_LANGUAGE,
        description: siteDescription(entry),
        'theme-colour': TITLE_BAR_COLOUR,
        favicon: names['favicon.png'],
        manifest: names['manifest.webmanifest'],
        picture: names[backgrounds[0].name],
        'picture-srcset': backgrounds.map(({ name, width }) => `${names[name]} ${width}w`).join(', '),
        style: { html: style },
        catalogue: { html: inlined(JSON.stringify(catalogue)) },
        script: { html: script },
    });
    checkEveryFileAskedFor(page, laterCode, names);
    return page;
}
