// The rules of the built site that its build, its server (tools/web/static_server.mjs) and
// its tests share: how a file is named by its contents, the page's own colours, and which
// pictures the site holds, at what sizes, from the core's design (Core.form).
import { createHash } from 'node:crypto';

// A file that never changes under its name is named by the first ten hex digits of its
// contents' SHA-256: rotasi-core.wasm is served as rotasi-core.0123456789.wasm.
const CONTENT_NAMED = /^(.+)\.([0-9a-f]{10})\.([a-z0-9]+)$/;

export function contentHash(data) {
    return createHash('sha256').update(data).digest('hex').slice(0, 10);
}

export function contentName(logical, data) {
    const dot = logical.lastIndexOf('.');
    return `${logical.slice(0, dot)}.${contentHash(data)}${logical.slice(dot)}`;
}

// The parts of a content-named file's name ({ logical, hash }), or null for another name.
export function contentNamed(name) {
    const found = CONTENT_NAMED.exec(name.slice(name.lastIndexOf('/') + 1));
    return found ? { logical: `${found[1]}.${found[3]}`, hash: found[2] } : null;
}

// The page's colours beyond the window's design: its title bar, which is also the app's
// theme colour, and the page around the window.
export const TITLE_BAR_COLOUR = '#3b5b8f';
export const PAGE_COLOUR = '#5a6270';

// The class overview's page and its own files, and the QR code's encoder, by logical
// name: the service worker keeps them once asked for, and a first visit to the main page
// fetches none of them.
export const OVERVIEW_FILES = ['rekap.html', 'overview.js', 'rotasi-overview.wasm'];
export const ON_DEMAND_FILES = [...OVERVIEW_FILES, 'qr.js'];

// The language the build writes the page in; the page rewords itself for another.
export const SITE_LANGUAGE = 'id';

// The background's files, one for each pixel ratio the page offers (a screen with two
// device pixels to a CSS pixel gets twice as many), smallest first, as the core's design
// gives them: { name, width, height, decodeEighths }, the stored picture stretched to that
// size, its aspect not kept, from a JPEG decoded at that many eighths of its stored size.
export function backgroundFiles(form) {
    return form.backgroundFiles.map(({ size: [width, height], decodeEighths }) => ({
        name: `background-${width}.webp`, width, height, decodeEighths }));
}

// The graphical button's picture is shown unscaled, centred on the button as the window
// centres it (the button's middle pixel, rounded down, less half the picture's size) and
// cut off by the button's frame: only this part of it is ever seen, as
// [left, top, width, height] in the stored picture's pixels.
export function buttonPictureSeen(form) {
    const button = form.controls.find((control) => control.kind === 'picture-button');
    const [width, height] = button.place.slice(2).map((twips) => twips / form.twipsPerPixel);
    const [pictureWidth, pictureHeight] = form.buttonPicture;
    const frame = form.buttonFrame;
    const left = Math.floor((width - 1) / 2) - Math.floor(pictureWidth / 2);
    const top = Math.floor((height - 1) / 2) - Math.floor(pictureHeight / 2);
    const from = [Math.max(frame - left, 0), Math.max(frame - top, 0)];
    const to = [Math.min(width - frame - left, pictureWidth),
        Math.min(height - frame - top, pictureHeight)];
    return [from[0], from[1], to[0] - from[0], to[1] - from[1]];
}
