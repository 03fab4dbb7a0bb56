// The class overview page's texts: which of the program's texts the page keeps, its own
// words (context "Overview", beside the core's overview sentences, all from the
// translations; the page's elements name theirs in data-text, web/rekap.html) and the
// target's corners.
import { Texts } from './texts.js';

// The context of the page's own words and of the core's overview sentences.
const OVERVIEW = 'Overview';

// The target's corners as a screen reader hears the triangle's (context Triangle).
const CORNERS = 'Triangle|description';

// The catalogue ({language: {key: {source, translation}}}, as web/build/catalogue.mjs reads
// it) as the overview page keeps it: the texts it shows, those of the core's sentence sets
// it hands over (`sets`, as the overview core's form lists them) and its own, each as the
// text it shows in that language ({language: {key: text}}), the source where a message
// has no translation.
export function overviewCatalogue(catalogue, sets) {
    const keys = new Set([CORNERS]);
    for (const { context, keys: setKeys } of sets)
        for (const key of setKeys) keys.add(`${context}|${key}`);
    const kept = (key) => keys.has(key) || key.startsWith(`${OVERVIEW}|`);
    return Object.fromEntries(Object.entries(catalogue).map(([language, entries]) =>
        [language, Object.fromEntries(Object.entries(entries).filter(([key]) => kept(key))
            .map(([key, { source, translation }]) => [key, translation || source]))]));
}

// The page's word for `key` in the language of `texts` (a Texts); the build made sure the
// translations hold it.
export function word(texts, key) {
    return texts.get(key) ?? '';
}

// A target's corners, "ax,ay,bx,by,cx,cy" as a link writes them, as the page shows them:
// with true minus signs.
export function cornersText(texts, target) {
    const numbers = target.split(',').map((number) => number.replace(/^-/, '\u2212'));
    return Texts.fill(texts.get(CORNERS) ?? '(%1, %2), (%3, %4), (%5, %6)', ...numbers);
}
