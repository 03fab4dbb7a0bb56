// The texts' catalogue from the program's Qt Linguist files (translations/*.ts): {language:
// {key: {source, translation}}} keyed by "context|disambiguation", or "context||source" for
// a message without one (Qt's own strings); a missing folder gives an empty catalogue.
import { readdir, readFile } from 'node:fs/promises';
import path from 'node:path';
import { DOMParser } from '@xmldom/xmldom';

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

// The text a message shows: as lrelease does, obsolete and vanished messages are left out.
function translationOf(message) {
    const [translation] = childElements(message, 'translation');
    const type = translation?.getAttribute('type');
    if (!translation || type === 'obsolete' || type === 'vanished') return '';
    const [form] = childElements(translation, 'numerusform');
    return (form ?? translation).textContent;
}

// The messages of one .ts file, by key.
function messagesOf(text, messages) {
    const document = new DOMParser().parseFromString(text, 'text/xml');
    for (const context of [...document.getElementsByTagName('context')]) {
        const contextName = childText(context, 'name') ?? '';
        for (const message of [...context.getElementsByTagName('message')]) {
            const source = childText(message, 'source') ?? '';
            const comment = childText(message, 'comment');
            const key = comment ? `${contextName}|${comment}` : `${contextName}||${source}`;
            messages[key] = { source, translation: translationOf(message) };
        }
    }
}

// Every message of translations/rotasi_LANGUAGE.ts, by language and key.
export async function catalogueOf(folder) {
    const files = (await readdir(folder).catch(() => []))
        .filter((file) => /^rotasi_.+\.ts$/.test(file)).sort();
    const catalogue = {};
    for (const file of files) {
        const language = file.slice('rotasi_'.length, -'.ts'.length);
        messagesOf(await readFile(path.join(folder, file), 'utf8'), (catalogue[language] ??= {}));
    }
    return sortedKeys(catalogue);
}
