// Writes the window's first frame into the page as the build puts it together, so that the
// first paint shows it without waiting for the core: the start-up caption, the controls
// built from the core's table (rotasi_form) with their texts, their places as style rules
// in the inline stylesheet (the page's policy allows no style attribute), the triangle's
// description, and the drawing, an SVG layer that the page draws anew once the core is
// ready in the browser.
// It runs the very core the page loads and the page's own functions (web/rotasi.js).
//   node web/prerender.mjs CORE_DIR < index.html > index.html
// CORE_DIR holds rotasi-core.mjs and rotasi-core.wasm. The page read must hold the
// catalogue of texts (id="catalogue"), the drawing's SVG layer holding the marker
// <!--drawing-->, and the marker <!--controls--> in the client area.
import { text } from 'node:stream/consumers';
import { loadCore } from './load_core.mjs';
import {
    Texts, controlsMarkup, designRules, drawingMarkup, drawingSize, escape, verticesText, wording,
} from './rotasi.js';

// Replaces what `pattern` finds exactly once in the page, or says what is missing.
function replaceOnce(page, pattern, replacement, what) {
    const found = page.match(new RegExp(pattern.source, `${pattern.flags}g`))?.length ?? 0;
    if (found !== 1) throw new Error(`the page holds ${found} of ${what}, not one`);
    return page.replace(pattern, replacement);
}

// The start tag of the element with this id, with the attributes added.
function addAttributes(page, id, list) {
    const added = Object.entries(list).filter(([, value]) => value !== undefined)
        .map(([name, value]) => ` ${name}="${escape(value)}"`).join('');
    return replaceOnce(page, new RegExp(`(<[a-z]+\\b[^>]*\\bid="${id}"[^>]*?)(/?>)`),
        (whole, start, end) => start + added + end, `an element with id="${id}"`);
}

// The text inside the element with this id, which holds no other element.
function setText(page, id, value) {
    return replaceOnce(page, new RegExp(`(<([a-z0-9]+)\\b[^>]*\\bid="${id}"[^>]*>)[^<]*(</\\2>)`),
        (whole, start, tag, end) => start + escape(value) + end, `an element with id="${id}"`);
}

// How wide the background is shown, for the browser's choice between its sizes: never
// wider than designed, and on a screen narrower than the client area (a phone, upright or
// scaled) at most the screen's width in the design's proportion. A phone held upright at
// a pixel ratio under two so gets the smaller picture, where a ratio alone would not.
function pictureSizes(form) {
    const [client] = form.client;
    const [picture] = form.background;
    const designed = picture / form.twipsPerPixel;
    const proportion = ((100 * picture) / client).toFixed(2);
    return `(max-width: ${client / form.twipsPerPixel}px) ${proportion}vw, ${designed}px`;
}

const [coreFolder] = process.argv.slice(2);
if (!coreFolder) throw new Error('usage: node web/prerender.mjs CORE_DIR < index.html');
let page = await text(process.stdin);

const core = await loadCore(coreFolder);
const form = core.form();
// The page keeps only the texts it shows.
const CATALOGUE = /(<script type="application\/json" id="catalogue">)([^]*?)(<\/script>)/;
const catalogue = Texts.forPage(JSON.parse(page.match(CATALOGUE)?.[2] ?? '{}'));
page = replaceOnce(page, CATALOGUE, (whole, start, every, end) => start
    + JSON.stringify(catalogue).replace(/<\/(script|style)/gi, '<\\/$1') + end, 'the catalogue');
const wanted = page.match(/<html\b[^>]*\blang="([^"]*)"/)?.[1] ?? 'id';
const texts = new Texts(catalogue, core.interfaceLanguage([wanted]));
const words = wording(form.controls, texts);
const caption = core.startupCaption();
const [width, height] = form.client.map((twips) => twips / form.twipsPerPixel);
const drawing = core.drawing(form.client[0], form.client[1]);

page = replaceOnce(page, /(<html\b[^>]*\blang=")[^"]*"/,
    (whole, start) => `${start}${texts.language}"`, '<html lang>');
page = replaceOnce(page, /<title>[^<]*<\/title>/, () => `<title>${escape(caption)}</title>`,
    '<title>');
page = setText(page, 'caption', caption);
page = setText(page, 'vertices', verticesText(core, texts));
page = setText(page, 'failure-ok', words['failure-ok'].text);
page = addAttributes(page, 'drawing', { ...words.drawing, ...drawingSize(width, height) });
page = addAttributes(page, 'client', { 'data-twips-per-pixel': form.twipsPerPixel });
page = addAttributes(page, 'Image1', { sizes: pictureSizes(form) });
page = replaceOnce(page, /<\/style>/, () => `${designRules(form)}</style>`,
    'the inline stylesheet');
page = replaceOnce(page, /<!--drawing-->/, () => drawingMarkup(drawing, form.twipsPerPixel),
    'the marker <!--drawing-->');
page = replaceOnce(page, /<!--controls-->/, () => controlsMarkup(form.controls, words),
    'the marker <!--controls-->');
process.stdout.write(page);
