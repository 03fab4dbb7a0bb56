// The web app manifest, from the program's desktop entry (packaging/rotasi.desktop): its
// name and its description in the site's language.
import { readFile } from 'node:fs/promises';
import path from 'node:path';
import { PAGE_COLOUR, SITE_LANGUAGE, TITLE_BAR_COLOUR } from '../site_rules.mjs';
import { ROOT } from './paths.mjs';

// The desktop entry's keys and values, the first of each key.
export async function desktopEntry() {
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

// The page's description in the site's language.
export function siteDescription(entry) {
    return entry[`Comment[${SITE_LANGUAGE}]`] ?? '';
}

// The manifest's bytes, with the icons by the names the site gives them (`names`, by
// logical name).
export function webManifest(entry, names) {
    const manifest = {
        name: entry.Name ?? 'Rotasi',
        short_name: entry.Name ?? 'Rotasi',
        description: siteDescription(entry),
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
    return Buffer.from(JSON.stringify(manifest, null, 1));
}
