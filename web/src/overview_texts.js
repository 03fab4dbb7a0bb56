// The class overview page's texts: its own words (context "Overview", beside the core's
// overview sentences), with their English sources, which show where the translations have
// none; and which of the program's texts the page keeps.
import { Texts } from './texts.js';

// The page's own words by key, with their English sources. The page's elements name theirs
// in data-text (web/rekap.html).
export const OVERVIEW_WORDS = {
    'Overview|title': 'Class overview',
    'Overview|paste': 'Paste a chat, or the links the students sent, here:',
    'Overview|open': 'Open files',
    'Overview|drop': 'or drop chat exports (.txt) anywhere on this page.',
    'Overview|print': 'Print',
    'Overview|files': 'Read from: %1',
    'Overview|target': 'Target: %1',
    'Overview|show steps': 'Show',
    'Overview|open replay': 'Open these steps in Rotasi',
    'Overview|try': 'Try %1',
    'Overview|not loaded': 'The overview could not be made: %1. Reload the page to try again.',
};

// The target's corners as a screen reader hears the triangle's (context Triangle).
const CORNERS = 'Triangle|description';

// The catalogue ({language: {key: {source, translation}}}, as web/build/catalogue.mjs reads
// it) as the overview page keeps it: the texts it shows, those of the core's sentence sets
// it hands over (`sets`, as the overview core's form lists them) and its own, each as the
// text it shows in that language ({language: {key: text}}), the source where a message
// has no translation.
export function overviewCatalogue(catalogue, sets) {
    const keys = new Set([CORNERS, ...Object.keys(OVERVIEW_WORDS)]);
    for (const { context, keys: setKeys } of sets)
        for (const key of setKeys) keys.add(`${context}|${key}`);
    return Object.fromEntries(Object.entries(catalogue).map(([language, entries]) =>
        [language, Object.fromEntries(Object.entries(entries).filter(([key]) => keys.has(key))
            .map(([key, { source, translation }]) => [key, translation || source]))]));
}

// The page's word for `key` in the language of `texts` (a Texts), else its English source.
export function word(texts, key) {
    return texts.get(key) ?? OVERVIEW_WORDS[key] ?? '';
}

// A target's corners, "ax,ay,bx,by,cx,cy" as a link writes them, as the page shows them:
// with true minus signs.
export function cornersText(texts, target) {
    const numbers = target.split(',').map((number) => number.replace(/^-/, '\u2212'));
    return Texts.fill(texts.get(CORNERS) ?? '(%1, %2), (%3, %4), (%5, %6)', ...numbers);
}
