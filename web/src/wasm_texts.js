// Texts across a WebAssembly core's memory, as both page cores' wrappers carry them (Core
// in core.js, OverviewCore in overview_core.js): a C string read out of the module's memory,
// a text or bytes written into the core's room for what is on its way in, and the calls
// both cores' bindings answer alike, the interface's language and the sentences the core
// fills in (web/binding_texts.cpp and each binding's rotasi_set_sentence). The build checks
// that each core exports exactly what its wrapper and this file call (web/build/module.mjs).

import { sentenceTexts } from './texts.js';

const encoder = new TextEncoder();
const decoder = new TextDecoder();

export class WasmTexts {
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
        const at = this.module._rotasi_room(bytes.length);
        this.module.HEAPU8.set(bytes, at);
    }

    // "id" or "en" for the languages the browser asks for, most wanted first.
    interfaceLanguage(languages) {
        this.put(languages.join(','));
        return this.string(this.module._rotasi_interface_language());
    }

    // Hands the core every sentence it fills in, in the language of `texts` (a Texts), the
    // English source where the language has none: the sets its form lists.
    setSentences(texts) {
        const form = this.form();
        form.sentences.forEach(({ name }, set) => {
            sentenceTexts(form, texts, name).forEach((text, index) => {
                this.put(text);
                this.module._rotasi_set_sentence(set, index);
            });
        });
    }
}
