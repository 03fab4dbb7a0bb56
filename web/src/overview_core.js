// The class overview's core wrapper: one method for each function its WebAssembly module
// exports (the list is web/overview_exports.json, which the build checks against this
// file), carrying texts across the module's memory and nothing more. The overview itself,
// every rule of reading a chat and replaying its links, stays in the core. Texts cross as
// both cores' wrappers carry them, and the calls both cores answer alike are made there
// (WasmTexts).

import { WasmTexts } from './wasm_texts.js';

export class OverviewCore extends WasmTexts {
    // { largestChat, sentences }: the most bytes of a text the core reads, and the sets of
    // sentences it fills in. Read once.
    form() {
        this.facts ??= JSON.parse(this.string(this.module._rotasi_overview_form()));
        return this.facts;
    }

    // The overview of a teacher's text, as bytes of UTF-8 (see rotasi_overview_read in
    // web/overview_binding.cpp for its shape).
    read(bytes) {
        this.put(bytes);
        return JSON.parse(this.string(this.module._rotasi_overview_read()));
    }
}
