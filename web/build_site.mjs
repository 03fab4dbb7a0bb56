// Puts the browser page together, in one step, in one folder that any static web host can
// serve:
//   node web/build_site.mjs CORE_DIR SITE_DIR [TRANSLATIONS_DIR]
// CORE_DIR holds the core's build (rotasi-core.mjs, rotasi-core.wasm), which this step also
// runs, under Node, for the window's design and its first frame. index.html is assembled
// from its template (web/index.html, whose {{slots}} are filled here) with the stylesheet
// (web/rotasi.css and the design's style rules), the page's module (web/src/main.js and
// what it imports, with the core's loader, bundled by esbuild) and the texts' catalogue
// inside it, the first frame written in (web/src/first_frame.js), and a content security
// policy holding the hashes of the very texts inlined. The texts come from the program's
// Qt Linguist files (translations/*.ts, or TRANSLATIONS_DIR): a catalogue {language: {key:
// {source, translation}}} keyed by "context|disambiguation", or "context||source" for a
// message without one (Qt's own strings); a missing folder gives an empty catalogue.
//
// Beside index.html go the core, the pictures as WebP at the sizes the page shows them
// (djpeg, cwebp), the icons (rsvg-convert) and the web app manifest, each named by its
// contents (web/site_rules.mjs) so a host may keep it forever, and the service worker
// (service-worker.js), which keeps one whole build for offline use under a name made from
// the build's contents. Text and WebAssembly files get precompressed .br and .gz copies.
import { execFile } from 'node:child_process';
import { createHash } from 'node:crypto';
import { mkdir, mkdtemp, readdir, readFile, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { promisify } from 'node:util';
import { brotliCompressSync, constants as zlib, gzipSync } from 'node:zlib';
import { DOMParser, XMLSerializer } from '@xmldom/xmldom';
import * as esbuild from 'esbuild';
import { loadCore } from './load_core.mjs';
import {
    PAGE_COLOUR, SITE_LANGUAGE, TITLE_BAR_COLOUR, backgroundFiles, buttonPictureSeen,
    contentName,
} from './site_rules.mjs';
import { styleRules } from './src/design_style.js';
import { firstFrame } from './src/first_frame.js';
import { escape } from './src/markup.js';
import { Texts, pageCatalogue } from './src/texts.js';

const WEB = path.dirname(fileURLToPath(import.meta.url));
const ROOT = path.join(WEB, '..');
const SVG = 'http://www.w3.org/2000/svg';

// Lossy WebP at this quality keeps the graph paper within a few grey levels of the
// window's own decode (tests/web/web_picture_test.cpp) at a twentieth of the JPEG's bytes.
const WEBP_QUALITY = '80';
const COMPRESSED = ['.html', '.js', '.mjs', '.css', '.wasm', '.webmanifest', '.json', '.svg'];

async function run(command, args) {
    try {
        await promisify(execFile)(command, args);
    } catch (error) {
        if (error.code === 'ENOENT')
            throw new Error(`${command} is missing; scripts/install-deps installs it`);
        throw new Error(`${command} failed: ${error.stderr || error.message}`);
    }
}

// The text of the element's first child element of that name, or null where it has none.
function childText(element, name) {
    for (let child = element.firstChild; child; child = child.nextSibling)
        if (child.nodeType === child.ELEMENT_NODE && child.tagName === name) return child.textContent;
    return null;
}

function childElements(element, name) {
    return [...element.childNodes].filter((child) => child.nodeType === child.ELEMENT_NODE
        && child.tagName === name);
}

// The object with its keys in order, at every level, as the catalogue is written.
function sortedKeys(value) {
    if (typeof value !== 'object' || value === null) return value;
    return Object.fromEntries(Object.keys(value).sort().map((key) => [key, sortedKeys(value[key])]));
}

// Every message of translations/rotasi_LANGUAGE.ts, by language and key.
export async function catalogueOf(folder) {
    const files = (await readdir(folder).catch(() => []))
        .filter((file) => /^rotasi_.+\.ts$/.test(file)).sort();
    const catalogue = {};
    for (const file of files) {
        const language = file.slice('rotasi_'.length, -'.ts'.length);
        const messages = (catalogue[language] ??= {});
        const document = new DOMParser().parseFromString(
            await readFile(path.join(folder, file), 'utf8'), 'text/xml');
        for (const context of [...document.getElementsByTagName('context')]) {
            const contextName = childText(context, 'name') ?? '';
            for (const message of [...context.getElementsByTagName('message')]) {
                const source = childText(message, 'source') ?? '';
                const comment = childText(message, 'comment');
                const key = comment ? `${contextName}|${comment}` : `${contextName}||${source}`;
                const [translation] = childElements(message, 'translation');
                let text = '';
                // As lrelease does: obsolete and vanished messages are left out.
                const type = translation?.getAttribute('type');
                if (translation && type !== 'obsolete' && type !== 'vanished') {
                    const [form] = childElements(translation, 'numerusform');
                    text = (form ?? translation).textContent;
                }
                messages[key] = { source, translation: text };
            }
        }
    }
    return sortedKeys(catalogue);
}

async function desktopEntry() {
    const entry = {};
    const text = await readFile(path.join(ROOT, 'packaging', 'rotasi.desktop'), 'utf8');
    for (const line of text.split('\n')) {
        const equals = line.indexOf('=');
        if (equals < 0) continue;
        const key = line.slice(0, equals).trim();
        if (!(key in entry)) entry[key] = line.slice(equals + 1).trim();
    }
    return entry;
}

// The pictures at the sizes shown: {logical name: bytes}.
async function pictures(form, scratch) {
    const made = {};
    const background = path.join(ROOT, 'pictures', 'background.jpg');
    for (const { name, width, height, decodeEighths } of backgroundFiles(form)) {
        // As the window reads it: the JPEG decoded at the core's eighths of its size for the
        // shown size (decodeEighths in form/design.h), then shrunk smoothly to it.
        const decoded = path.join(scratch, `background-${decodeEighths}.ppm`);
        await run('djpeg', ['-dct', 'int', '-scale', `${decodeEighths}/8`, '-outfile', decoded,
            background]);
        await run('cwebp', ['-quiet', '-q', WEBP_QUALITY, '-m', '6', '-resize', String(width),
            String(height), decoded, '-o', path.join(scratch, name)]);
        made[name] = await readFile(path.join(scratch, name));
    }
    // The seen part holds one stored pixel per CSS pixel: at two device pixels to one the
    // page shows it pixel-doubled (image-rendering: pixelated), as the window draws it.
    await run('cwebp', ['-quiet', '-q', WEBP_QUALITY, '-m', '6', '-crop',
        ...buttonPictureSeen(form).map(String), path.join(ROOT, 'pictures', 'translasi.jpg'),
        '-o', path.join(scratch, 'translasi.webp')]);
    made['translasi.webp'] = await readFile(path.join(scratch, 'translasi.webp'));
    return made;
}

// The app's icon as PNGs for the manifest and the tab, from its drawing: {name: bytes}.
async function icons(scratch) {
    const svg = path.join(ROOT, 'packaging', 'rotasi.svg');
    const made = {};
    const render = async (size, name, from = svg) => {
        await run('rsvg-convert', ['-w', String(size), '-h', String(size), '-o',
            path.join(scratch, name), from]);
        made[name] = await readFile(path.join(scratch, name));
    };
    for (const size of [192, 512]) await render(size, `icon-${size}.png`);
    // A maskable icon keeps its drawing inside the middle 80 %, which every mask shape
    // leaves whole, on the theme's colour up to the edges.
    const drawing = new DOMParser().parseFromString(await readFile(svg, 'utf8'), 'image/svg+xml');
    const padded = new DOMParser().parseFromString(`<svg xmlns="${SVG}" width="512" height="512" `
        + `viewBox="0 0 512 512"><rect width="512" height="512" fill="${TITLE_BAR_COLOUR}"/></svg>`,
    'image/svg+xml');
    const inner = padded.importNode(drawing.documentElement, true);
    for (const [name, value] of Object.entries({ x: 56, y: 56, width: 400, height: 400 }))
        inner.setAttribute(name, String(value));
    padded.documentElement.appendChild(inner);
    const maskable = path.join(scratch, 'maskable.svg');
    await writeFile(maskable, new XMLSerializer().serializeToString(padded));
    await render(512, 'icon-maskable-512.png', maskable);
    // The tab's icon is a small PNG: Chromium draws an SVG icon as a document of its own,
    // on the page's thread while the page starts (a 22 ms task on the build machine).
    await render(32, 'favicon.png');
    return made;
}

// The core's exports (web/core_exports.json) are exactly what its wrapper (web/src/core.js)
// calls: an export the wrapper does not know of, or a call the core does not export, stops
// the build.
async function checkCoreExports() {
    const exported = new Set(
        JSON.parse(await readFile(path.join(WEB, 'core_exports.json'), 'utf8')));
    const wrapper = await readFile(path.join(WEB, 'src', 'core.js'), 'utf8');
    const called = new Set(wrapper.match(/\b_rotasi_\w+/g));
    const unknown = [...called].filter((name) => !exported.has(name));
    const unused = [...exported].filter((name) => !called.has(name));
    if (unknown.length) {
        throw new Error('web/src/core.js calls what web/core_exports.json does not list: '
            + unknown.join(', '));
    }
    if (unused.length) {
        throw new Error('web/core_exports.json lists what web/src/core.js never calls: '
            + unused.join(', '));
    }
}

// The page's module: web/src/main.js with what it imports, the core's loader among them
// ('rotasi-core', from the core's build), as one minified ES module.
async function pageModule(coreFolder) {
    const coreLoader = {
        name: 'rotasi-core',
        setup(build) {
            build.onResolve({ filter: /^rotasi-core$/ },
                () => ({ path: path.join(coreFolder, 'rotasi-core.mjs') }));
        },
    };
    const result = await esbuild.build({
        entryPoints: [path.join(WEB, 'src', 'main.js')],
        bundle: true,
        minify: true,
        format: 'esm',
        target: 'es2022',
        legalComments: 'none',
        logLevel: 'warning',
        write: false,
        plugins: [coreLoader],
    });
    return result.outputFiles[0].text.trim();
}

async function minifiedStyle(css) {
    const result = await esbuild.transform(css, {
        loader: 'css', minify: true, legalComments: 'none', logLevel: 'warning',
    });
    return result.code.trim();
}

// A text as it goes inside <script> or <style>: nothing in it may end the element early.
function inlined(text) {
    return text.replace(/<\/(script|style)/gi, '<\\/$1');
}

function sha256Source(text) {
    return `'sha256-${createHash('sha256').update(text, 'utf8').digest('base64')}'`;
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

// A .br and a .gz copy beside each text or WebAssembly file, kept where smaller.
async function precompress(site) {
    for (const file of (await readdir(site)).sort()) {
        if (!COMPRESSED.includes(path.extname(file))) continue;
        const data = await readFile(path.join(site, file));
        const copies = {
            br: brotliCompressSync(data, { params: {
                [zlib.BROTLI_PARAM_QUALITY]: 11,
                [zlib.BROTLI_PARAM_LGWIN]: 24,
                [zlib.BROTLI_PARAM_SIZE_HINT]: data.length,
            } }),
            gz: gzipSync(data, { level: 9 }),
        };
        for (const [extension, copy] of Object.entries(copies))
            if (copy.length < data.length) await writeFile(path.join(site, `${file}.${extension}`), copy);
    }
}

export async function buildSite({ core: coreFolder, site,
    translations = path.join(ROOT, 'translations') }) {
    await checkCoreExports();
    await rm(site, { recursive: true, force: true });
    await mkdir(site, { recursive: true });
    const core = await loadCore(coreFolder);
    const form = core.form();
    const entry = await desktopEntry();

    // Everything but index.html and the service worker is named by its contents.
    const names = {};
    const place = async (logical, data) => {
        names[logical] = contentName(logical, data);
        await writeFile(path.join(site, names[logical]), data);
    };
    const scratch = await mkdtemp(path.join(tmpdir(), 'rotasi-site-'));
    try {
        const made = { ...await pictures(form, scratch), ...await icons(scratch) };
        for (const [logical, data] of Object.entries(made)) await place(logical, data);
    } finally {
        await rm(scratch, { recursive: true, force: true });
    }
    await place('rotasi-core.wasm', await readFile(path.join(coreFolder, 'rotasi-core.wasm')));
    const manifest = {
        name: entry.Name ?? 'Rotasi',
        short_name: entry.Name ?? 'Rotasi',
        description: entry[`Comment[${SITE_LANGUAGE}]`] ?? '',
        lang: SITE_LANGUAGE,
        id: './',
        start_url: './',
        scope: './',
        display: 'standalone',
        theme_color: TITLE_BAR_COLOUR,
        background_color: PAGE_COLOUR,
        icons: [
            { src: names['icon-192.png'], sizes: '192x192', type: 'image/png' },
            { src: names['icon-512.png'], sizes: '512x512', type: 'image/png' },
            { src: names['icon-maskable-512.png'], sizes: '512x512', type: 'image/png',
                purpose: 'maskable' },
        ],
    };
    await place('manifest.webmanifest', Buffer.from(JSON.stringify(manifest, null, 1)));

    // The page keeps only the texts it shows, and the first frame is in the build's language.
    const catalogue = pageCatalogue(await catalogueOf(translations));
    const texts = new Texts(catalogue, core.interfaceLanguage([SITE_LANGUAGE]));
    const frame = firstFrame(core, texts, form);

    // The stylesheet, the module and the texts go inside the page: the core can be
    // fetched while the page is read, and nothing else waits for another round trip.
    // The module is async: it runs in a task of its own as soon as it is read, not in the
    // one that ends the reading of the page, which has the browser's own work to do.
    // The stylesheet's stacked layout starts at the width the design gives (its
    // @media (--stacked)), and the page's colours and the button's picture join the
    // design's rules as custom properties.
    const stylesheet = await readFile(path.join(WEB, 'rotasi.css'), 'utf8');
    if (stylesheet.split('@media (--stacked)').length !== 2)
        throw new Error('web/rotasi.css must hold one @media (--stacked)');
    const siteRules = styleRules([[':root', [['--page-colour', PAGE_COLOUR],
        ['--title-bar-colour', TITLE_BAR_COLOUR],
        ['--button-picture', `url("${names['translasi.webp']}")`]]]]);
    const style = inlined(`${await minifiedStyle(stylesheet.replace('@media (--stacked)',
        () => `@media ${frame.stacked}`))}${siteRules}\n${frame.rules}`);
    const script = inlined(await pageModule(coreFolder));
    // The policy names exactly what the page loads: its own module and stylesheet by their
    // hashes, the core compiled from its bytes, and the pictures, core, manifest and service
    // worker from its own origin. Nothing else, from anywhere, runs or loads.
    const policy = [
        "default-src 'none'",
        `script-src ${sha256Source(script)} 'wasm-unsafe-eval'`,
        `style-src ${sha256Source(style)}`,
        "img-src 'self'",
        "connect-src 'self'",
        "manifest-src 'self'",
        "worker-src 'self'",
        "base-uri 'none'",
    ].join('; ');
    const backgrounds = backgroundFiles(form);
    const page = fillTemplate(await readFile(path.join(WEB, 'index.html'), 'utf8'), {
        ...frame.slots,
        policy,
        'site-language': SITE_LANGUAGE,
        description: entry[`Comment[${SITE_LANGUAGE}]`] ?? '',
        'theme-colour': TITLE_BAR_COLOUR,
        favicon: names['favicon.png'],
        manifest: names['manifest.webmanifest'],
        core: names['rotasi-core.wasm'],
        picture: names[backgrounds[0].name],
        'picture-srcset': backgrounds.map(({ name, width }) => `${names[name]} ${width}w`).join(', '),
        style: { html: style },
        catalogue: { html: inlined(JSON.stringify(catalogue)) },
        script: { html: script },
    });
    // Every file but the icons (the manifest's) is asked for by its new name.
    for (const [logical, hashed] of Object.entries(names)) {
        if (!logical.startsWith('icon-') && !page.includes(hashed))
            throw new Error(`nothing in the page asks for ${logical} by that name`);
    }
    await writeFile(path.join(site, 'index.html'), page);

    // The service worker keeps these files, under a name made from the whole build's
    // contents, so a new build replaces the old one whole. The icons are left to the
    // browser, which fetches and keeps them itself when the page is installed as an app.
    const every = ['index.html', ...Object.values(names).sort()];
    const build = createHash('sha256');
    for (const file of every)
        build.update(Buffer.concat([Buffer.from(`${file}\0`), await readFile(path.join(site, file))]));
    const files = every.filter((file) => !file.startsWith('icon-'));
    // One picture at the sizes for each pixel ratio, smallest first: the one the browser
    // already holds is kept, the smallest where it holds none.
    const alternatives = [backgrounds.map(({ name }) => names[name])];
    const worker = (await readFile(path.join(WEB, 'service-worker.js'), 'utf8'))
        .replace("'@BUILD@'", () => JSON.stringify(build.digest('hex').slice(0, 16)))
        .replace("'@FILES@'", () => JSON.stringify(files))
        .replace("'@ALTERNATIVES@'", () => JSON.stringify(alternatives))
        .replace("'@CORE@'", () => JSON.stringify(names['rotasi-core.wasm']));
    await writeFile(path.join(site, 'service-worker.js'), worker);

    await precompress(site);
}

if (import.meta.url === pathToFileURL(process.argv[1]).href) {
    const [core, site, translations] = process.argv.slice(2);
    if (!core || !site) {
        process.stderr.write('usage: node web/build_site.mjs CORE_DIR SITE_DIR [TRANSLATIONS_DIR]\n');
        process.exit(2);
    }
    try {
        await buildSite({ core, site, translations });
    } catch (error) {
        process.stderr.write(`build_site.mjs: ${error.message}\n`);
        process.exitCode = 1;
    }
}
