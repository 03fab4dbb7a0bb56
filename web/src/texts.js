// The page's texts, from the program's Qt Linguist files (translations/*.ts, which the
// build reads into a catalogue inside the page), and what each element of the page says
// in a language.

// The contexts of the texts the page shows. The rest (the command line's help, Qt's own
// widgets' menus and accessible actions) belong to the desktop program alone.
const PAGE_CONTEXTS = ['Panel', 'Hint', 'Failure', 'Triangle', 'Steps', 'Task', 'QPlatformTheme',
    'More'];
// The second panel's texts come with its own code, fetched when it is first opened
// (web/src/more_panel.js), all but its title, which its section shows folded.
const LATER_CONTEXTS = ['More'];
const FOLDED_KEYS = ['More|title'];

const contextOf = (key) => key.slice(0, key.indexOf('|'));

// The catalogue ({language: {key: {source, translation}}}) as the page keeps it: only the
// texts it shows, each as the text it shows in that language ({language: {key: text}}),
// the source where a message has no translation. `later` true gives the texts that come
// with the second panel instead of those inside the page.
export function pageCatalogue(catalogue, { later = false } = {}) {
    const shown = (key) => PAGE_CONTEXTS.includes(contextOf(key))
        && (LATER_CONTEXTS.includes(contextOf(key)) && !FOLDED_KEYS.includes(key)) === later;
    return Object.fromEntries(Object.entries(catalogue).map(([language, entries]) =>
        [language, Object.fromEntries(Object.entries(entries).filter(([key]) => shown(key))
            .map(([key, { source, translation }]) => [key, translation || source]))]));
}

// Texts looked up by context and disambiguation ("Panel|trx placeholder"), or by context
// and source where Qt's own strings have none ("QPlatformTheme||OK"), in a catalogue as
// the page keeps it (pageCatalogue). A text the language lacks is taken from the first
// language that has it (English, the source's, comes first).
export class Texts {
    constructor(catalogue, language) {
        this.catalogue = catalogue;
        this.language = language;
    }

    // Takes more texts, in a catalogue as the page keeps it, beside those it has.
    add(catalogue) {
        for (const [language, entries] of Object.entries(catalogue))
            this.catalogue[language] = { ...this.catalogue[language], ...entries };
    }

    get(key) {
        const text = this.catalogue[this.language]?.[key];
        if (text) return text;
        for (const other of Object.values(this.catalogue)) if (other[key]) return other[key];
        return undefined;
    }

    // Fills %1, %2, ... as Qt's arg() does.
    static fill(pattern, ...values) {
        return pattern.replace(/%(\d)/g, (whole, n) => values[n - 1] ?? whole);
    }
}

// The sentences of one of the core's sets (the form's "sentences", by name) in the
// language of `texts`, the English source where it has none.
export function sentenceTexts(form, texts, name) {
    const { context, keys, sources } = form.sentences.find((set) => set.name === name);
    return keys.map((key, index) => texts.get(`${context}|${key}`) ?? sources[index]);
}

// What a screen reader hears of the triangle: its corners (Core.vertices) in the language.
export function triangleDescription(texts, vertices) {
    const pattern = texts.get('Triangle|description') ?? '(%1, %2), (%3, %4), (%5, %6)';
    return Texts.fill(pattern, ...vertices);
}

// What the elements say in a language, by element id: accessible name, tooltip,
// description and placeholder as attributes (undefined: none), `text` for what shows.
// The build writes them into the page in its own language; the page sets them anew when
// the browser's language is another.
export function wording(controls, texts) {
    const words = {};
    for (const control of controls) {
        const text = (role) => texts.get(`Panel|${control.name} ${role}`);
        const word = {};
        if (control.kind === 'text') {
            word.placeholder = text('placeholder');
            word['aria-label'] = word.placeholder ?? control.name;
        }
        if (control.kind === 'label') word.text = text('name') ?? '';
        word['aria-label'] = text('name') ?? word['aria-label'];
        word.title = text('tooltip');
        word['aria-description'] = text('description');
        words[control.name] = word;
    }
    const refleksi = controls.find((control) => control.name === 'cmd_refleksi');
    words['option-group'] = { 'aria-label': refleksi.caption };
    words.drawing = { 'aria-label': texts.get('Triangle|name') ?? 'Rotasi' };
    words['failure-ok'] = { text: texts.get('QPlatformTheme||OK') ?? 'OK' };
    return words;
}
