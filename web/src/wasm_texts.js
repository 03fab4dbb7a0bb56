// Texts across a WebAssembly core's memory, as both page cores' wrappers carry them (Core
// in core.js, OverviewCore in overview_core.js): a C string read out of the module's memory,
// a text or bytes written into the core's room for what is on its way in, and the two calls
// both cores answer, the interface's language and the sentences the core fills in. Each
// wrapper hands over its own module's functions for them (`calls`): the build checks every
// function a wrapper calls against its exports' list by reading the wrapper
// (web/build/module.mjs), so this file names none.

import { sentenceTexts } from './texts.js';

const encoder = new TextEncoder();
const decoder = new TextDecoder();

export class WasmTexts {
    // `calls`: the module's { room(bytes), the address of room for that many bytes;
    // language(), the language chosen for those in the room; setSentence(set, index),
    // which takes the text in the room as that sentence }.
    constructor(module, calls) {
        this.module = module;
        this.calls = calls;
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
        const at = this.calls.room(bytes.length);
        this.module.HEAPU8.set(bytes, at);
    }

    // "id" or "en" for the languages the browser asks for, most wanted first.
    interfaceLanguage(languages) {
        this.put(languages.join(','));
        return this.string(this.calls.language());
    }

    // Hands the core every sentence it fills in, in the language of `texts` (a Texts), the
    // English source where the language has none: the sets its form lists.
    setSentences(texts) {
        const form = this.form();
        form.sentences.forEach(({ name }, set) => {
            sentenceTexts(form, texts, name).forEach((text, index) => {
                this.put(text);
                this.calls.setSentence(set, index);
            });
        });
    }
}
