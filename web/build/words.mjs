// The words the pages ask the texts' catalogue for by name, and the check that every
// language's catalogue holds each of them. The pages keep no words of their own: every
// word they show comes from the program's translations (translations/*.ts, where
// web/page_words.cpp marks the page's own for lupdate), so a key the translations lack
// stops the build rather than leaving a blank on the page. A page names a word by its key
// ("Context|key", or "Context||source" for Qt's own texts): in its code (web/src/*.js) as a
// string in single quotes, in its template (web/*.html) in a {{slot}} or an element's
// data-text. Keys made up while the page runs (a control's, from the core's design) are
// the design's, not the page's own, and are not read here.
import { readdir, readFile } from 'node:fs/promises';
import path from 'node:path';
import { WEB } from './paths.mjs';

const KEY = "[A-Z][A-Za-z]*\\|[^'\"}\\n]*";
const IN_CODE = new RegExp(`'(${KEY})'`, 'g');
const IN_TEMPLATE = new RegExp(`(?:\\{\\{|data-text=")(${KEY})`, 'g');

// Every key asked for, each with the first file that asks for it (as "web/src/steps.js").
export async function askedWords() {
    const asked = new Map();
    const read = async (folder, ending, pattern) => {
        const files = (await readdir(path.join(WEB, folder))).filter((name) => name.endsWith(ending));
        for (const file of files.sort()) {
            const text = await readFile(path.join(WEB, folder, file), 'utf8');
            for (const [, key] of text.matchAll(pattern))
                if (!asked.has(key)) asked.set(key, path.posix.join('web', folder, file));
        }
    };
    await read('src', '.js', IN_CODE);
    await read('.', '.html', IN_TEMPLATE);
    return asked;
}

// Stops the build where a language's catalogue (catalogueOf) lacks a word a page asks for,
// or where there is no catalogue at all.
export async function checkAskedWords(catalogue) {
    const languages = Object.keys(catalogue);
    if (!languages.length) throw new Error('no translations to take the pages\' words from');
    const lacking = [];
    for (const [key, file] of await askedWords()) {
        const without = languages.filter((language) => !(key in catalogue[language]));
        if (without.length) {
            const files = without.map((language) => `rotasi_${language}.ts`).join(', ');
            lacking.push(`${file} asks for "${key}", not in ${files}`);
        }
    }
    if (lacking.length) {
        throw new Error(`the translations lack words the pages show (mark them in `
            + `web/page_words.cpp and update the translations):\n${lacking.join('\n')}`);
    }
}
