// The site's pictures, made with the machine's tools: the background and the graphical
// button's picture as WebP at the sizes the page shows them (djpeg, cwebp), and the app's
// icons as PNG from its drawing (rsvg-convert).
import { execFile } from 'node:child_process';
import { mkdtemp, readFile, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { promisify } from 'node:util';
import { DOMParser, XMLSerializer } from '@xmldom/xmldom';
import { TITLE_BAR_COLOUR, backgroundFiles, buttonPictureSeen } from '../site_rules.mjs';
import { ROOT } from './paths.mjs';

const SVG = 'http://www.w3.org/2000/svg';
// Lossy WebP at this quality keeps the graph paper within a few grey levels of the
// window's own decode (tests/web/web_picture_test.cpp) at a twentieth of the JPEG's bytes.
const WEBP_QUALITY = '80';

async function run(command, args) {
    try {
        await promisify(execFile)(command, args);
    } catch (error) {
        if (error.code === 'ENOENT')
            throw new Error(`${command} is missing; scripts/install-deps installs it`);
        throw new Error(`${command} failed: ${error.stderr || error.message}`);
    }
}

// The background at each size the page offers, as the window reads it: the JPEG decoded at
// the core's eighths of its size for the shown size (decodeEighths in form/design.h), then
// shrunk smoothly to it. {logical name: bytes}.
async function backgrounds(form, scratch) {
    const made = {};
    const background = path.join(ROOT, 'pictures', 'background.jpg');
    for (const { name, width, height, decodeEighths } of backgroundFiles(form)) {
        const decoded = path.join(scratch, `background-${decodeEighths}.ppm`);
        await run('djpeg', ['-dct', 'int', '-scale', `${decodeEighths}/8`, '-outfile', decoded,
            background]);
        await run('cwebp', ['-quiet', '-q', WEBP_QUALITY, '-m', '6', '-resize', String(width),
            String(height), decoded, '-o', path.join(scratch, name)]);
        made[name] = await readFile(path.join(scratch, name));
    }
    return made;
}

// The seen part of the button's picture holds one stored pixel per CSS pixel: at two
// device pixels to one the page shows it pixel-doubled (image-rendering: pixelated), as
// the window draws it.
async function buttonPicture(form, scratch) {
    await run('cwebp', ['-quiet', '-q', WEBP_QUALITY, '-m', '6', '-crop',
        ...buttonPictureSeen(form).map(String), path.join(ROOT, 'pictures', 'translasi.jpg'),
        '-o', path.join(scratch, 'translasi.webp')]);
    return { 'translasi.webp': await readFile(path.join(scratch, 'translasi.webp')) };
}

// A maskable icon keeps its drawing inside the middle 80 %, which every mask shape leaves
// whole, on the theme's colour up to the edges: the drawing as an SVG file to render.
async function maskableDrawing(svg, scratch) {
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
    return maskable;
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
    await render(512, 'icon-maskable-512.png', await maskableDrawing(svg, scratch));
    // The tab's icon is a small PNG: Chromium draws an SVG icon as a document of its own,
    // on the page's thread while the page starts (a 22 ms task on the build machine).
    await render(32, 'favicon.png');
    return made;
}

// Every picture of the site, made in a scratch folder that goes afterwards: {logical name:
// bytes}.
export async function sitePictures(form) {
    const scratch = await mkdtemp(path.join(tmpdir(), 'rotasi-site-'));
    try {
        return { ...await backgrounds(form, scratch), ...await buttonPicture(form, scratch),
            ...await icons(scratch) };
    } finally {
        await rm(scratch, { recursive: true, force: true });
    }
}
