// The core's wrapper: one method for each function the WebAssembly core exports (the list
// is web/core_exports.json, which the build checks against this file), carrying strings
// and numbers across the core's memory and nothing more. Every rule stays in the core.

const encoder = new TextEncoder();
const decoder = new TextDecoder();

export class Core {
    constructor(module) {
        this.module = module;
    }

    string(pointer) {
        const heap = this.module.HEAPU8;
        let end = pointer;
        while (heap[end] !== 0) end++;
        return decoder.decode(heap.subarray(pointer, end));
    }

    // Writes a text into the core's room for texts on their way in, for the function
    // called next to take. Making room may grow the core's memory, which replaces HEAPU8,
    // so the view is read only after the room is made.
    put(text) {
        const bytes = encoder.encode(text);
        const at = this.module._rotasi_room(bytes.length);
        this.module.HEAPU8.set(bytes, at);
    }

    setText(box, text) {
        this.put(text);
        this.module._rotasi_set_text(box);
    }

    // "id" or "en" for the languages the browser asks for, most wanted first.
    interfaceLanguage(languages) {
        this.put(languages.join(','));
        return this.string(this.module._rotasi_interface_language());
    }

    // The window's design: twips per pixel, client and picture sizes, the controls.
    form() {
        return JSON.parse(this.string(this.module._rotasi_form()));
    }

    // The sentence the window shows for a failure, from the translated patterns
    // [plain, with box], the operation, the box's placeholder ('' for none) and the cause.
    failureMessage(patterns, operation, placeholder, cause) {
        [...patterns, operation, placeholder, cause].forEach((text, argument) => {
            this.put(text);
            this.module._rotasi_set_failure_argument(argument);
        });
        return this.string(this.module._rotasi_failure_message());
    }

    // The hint's sentences in the page's language, in the core's order.
    setHintPatterns(patterns) {
        patterns.forEach((text, index) => {
            this.put(text);
            this.module._rotasi_set_hint_pattern(index);
        });
    }

    // How a box's text, as last handed over, was read when the number stops early; ''
    // when it is read whole.
    boxHint(box) {
        return this.string(this.module._rotasi_box_hint(box));
    }

    setOption(option, selected) {
        this.module._rotasi_set_option(option, selected ? 1 : 0);
    }

    // null when the click went through, else what failed.
    click(command) {
        const result = this.module._rotasi_click(command);
        if (result === 0) return null;
        return {
            kind: this.string(this.module._rotasi_kind_name(result - 1)),
            box: this.string(this.module._rotasi_failure_box()),
        };
    }

    startupCaption() {
        return this.string(this.module._rotasi_startup_caption());
    }

    pointerCaption(x, y) {
        const pointer = this.module._rotasi_pointer_caption(x, y);
        return pointer ? this.string(pointer) : null;
    }

    vertices() {
        return this.string(this.module._rotasi_vertices()).split('\n').slice(0, 6);
    }

    endpoints() {
        return this.string(this.module._rotasi_endpoints());
    }

    // Per segment, back to front: shown, x1, y1, x2, y2 (twips), red, green, blue, width.
    drawing(width, height) {
        const at = this.module._rotasi_drawing(width, height) / 8;
        return this.module.HEAPF64.subarray(at, at + 5 * 9);
    }
}
