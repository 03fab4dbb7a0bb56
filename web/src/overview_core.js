// The class overview's core wrapper: one method for each function its WebAssembly module
// exports (the list is web/overview_exports.json, which the build checks against this
// file), carrying texts across the module's memory and nothing more. The overview itself,
// every rule of reading a chat and replaying its links, stays in the core.

import { sentenceTexts } from './texts.js';

const encoder = new TextEncoder();
const decoder = new TextDecoder();

export class OverviewCore {
    constructor(module) {
        this.module = module;
    }

    string(pointer) {
        const heap = this.module.HEAPU8;
        let end = pointer;
        while (heap[end] !== 0) end++;
        return decoder.decode(heap.subarray(pointer, end));
    }

    // Writes bytes (a Uint8Array) or a text into the core's room for the function called
    // next to take. Making room may grow the core's memory, which replaces HEAPU8, so the
    // view is read only after the room is made.
    put(data) {
        const bytes = typeof data === 'string' ? encoder.encode(data) : data;
        const at = this.module._rotasi_overview_room(bytes.length);
        this.module.HEAPU8.set(bytes, at);
    }

    // "id" or "en" for the languages the browser asks for, most wanted first.
    interfaceLanguage(languages) {
        this.put(languages.join(','));
        return this.string(this.module._rotasi_overview_language());
    }

    // { largestChat, sentences }: the most bytes of a text the core reads, and the sets of
    // sentences it fills in. Read once.
    form() {
        this.facts ??= JSON.parse(this.string(this.module._rotasi_overview_form()));
        return this.facts;
    }

    // Hands the core every sentence it fills in, in the language of `texts` (a Texts), the
    // English source where the language has none.
    setSentences(texts) {
        this.form().sentences.forEach(({ name }, set) => {
            sentenceTexts(this.form(), texts, name).forEach((text, index) => {
                this.put(text);
                this.module._rotasi_overview_set_sentence(set, index);
            });
        });
    }

    // The overview of a teacher's text, as bytes of UTF-8 (see rotasi_overview_read in
    // web/overview_binding.cpp for its shape).
    read(bytes) {
        this.put(bytes);
        return JSON.parse(this.string(this.module._rotasi_overview_read()));
    }
}
