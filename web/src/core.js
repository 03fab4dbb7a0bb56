// The core's wrapper: one method for each function the WebAssembly core exports (the list
// is web/core_exports.json, which the build checks against this file), carrying strings
// and numbers across the core's memory and nothing more. Every rule stays in the core, and
// so does the shape of what crosses: the sentence sets, the failure's arguments and the
// drawing's layout are read from the core's form. Texts cross as both cores' wrappers
// carry them, and the calls both cores answer alike are made there (WasmTexts).

import { WasmTexts } from './wasm_texts.js';

export class Core extends WasmTexts {
    setText(box, text) {
        this.put(text);
        this.module._rotasi_set_text(box);
    }

    // The window's design: twips per pixel, client and picture sizes, the controls; and
    // the shapes of what the core hands over. Read once.
    form() {
        this.design ??= JSON.parse(this.string(this.module._rotasi_form()));
        return this.design;
    }

    // The second panel's design: its size, its controls in tab order, and its texts'
    // sentence set. Read once, when the panel is first opened.
    morePanel() {
        this.more ??= JSON.parse(this.string(this.module._rotasi_more_panel()));
        return this.more;
    }

    // The sentence the window shows for a failure (as click and openLink give it), with
    // the operation's name and the box's placeholder ('' for none).
    failureMessage(failure, { operation, boxPlaceholder }) {
        const values = { operation, boxPlaceholder };
        this.form().failureArguments.forEach((name, argument) => {
            this.put(values[name]);
            this.module._rotasi_set_failure_argument(argument);
        });
        return this.string(this.module._rotasi_failure_message(failure.code));
    }

    // How a box's text, as last handed over, was read when the number stops early; ''
    // when it is read whole.
    boxHint(box) {
        return this.string(this.module._rotasi_box_hint(box));
    }

    setOption(option, selected) {
        this.module._rotasi_set_option(option, selected ? 1 : 0);
    }

    // What failed, from a click's or a link's result: its kind's name, the box it blames
    // ('' for none) and the kind's number (code).
    failure(result) {
        return {
            kind: this.string(this.module._rotasi_kind_name(result - 1)),
            box: this.string(this.module._rotasi_failure_box()),
            code: result - 1,
        };
    }

    // null when the click went through, else what failed.
    click(command) {
        const result = this.module._rotasi_click(command);
        return result === 0 ? null : this.failure(result);
    }

    undo() {
        this.module._rotasi_undo();
    }

    redo() {
        this.module._rotasi_redo();
    }

    // The record: { size, first, redo }, the steps done, the number of the oldest kept, and
    // whether a step can be redone.
    record() {
        const [size, first, redo] = this.string(this.module._rotasi_record()).split(' ').map(Number);
        return { size, first, redo: redo === 1 };
    }

    // Rows `from` to `to` of the record (0 the start), each the cells of the form's
    // "stepColumns" sentences, in that order, a cell in parts: a text as the log shows it,
    // or a matrix as [a, b, c, d], its entries row by row.
    stepRows(from, to) {
        return JSON.parse(this.string(this.module._rotasi_step_rows(from, to)));
    }

    // The composition in one sentence, in parts as a cell of stepRows is.
    composition() {
        return JSON.parse(this.string(this.module._rotasi_composition()));
    }

    // Opens a link's query as the window opens a link; null when its steps replayed,
    // else where the replay stopped: { command, kind, box }.
    openLink(query) {
        this.put(query);
        const result = this.module._rotasi_open_link();
        if (result === 0) return null;
        return { command: this.module._rotasi_stopped_command(), ...this.failure(result) };
    }

    // The text the link puts in a box, or null.
    linkBox(box) {
        const pointer = this.module._rotasi_link_box(box);
        return pointer ? this.string(pointer) : null;
    }

    // The option the link selects, or -1.
    linkOption() {
        return this.module._rotasi_link_option();
    }

    taskLine() {
        return this.string(this.module._rotasi_task_line());
    }

    verdict() {
        return this.string(this.module._rotasi_verdict());
    }

    // A link's query to hand out ('' when the steps cannot be sent), the steps under the
    // student's `name` ('' for none).
    taskQuery(withSteps, name = '') {
        this.put(name);
        return this.string(this.module._rotasi_task_query(withSteps ? 1 : 0));
    }

    // Why the steps cannot be sent, where taskQuery gave ''.
    cannotSend() {
        return this.string(this.module._rotasi_cannot_send());
    }

    startupCaption() {
        return this.string(this.module._rotasi_startup_caption());
    }

    // A pointer's place, in window pixels from the client area's edge, as the read-out's
    // twips: the nearest whole pixel.
    pointerTwips(pixels) {
        return this.module._rotasi_pointer_twips(pixels);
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

    // The guide the last step left on the drawing: "line X1 Y1 X2 Y2" or "centre X Y" in
    // window twips, '' for none.
    guide() {
        return this.string(this.module._rotasi_guide());
    }

    // What to draw, back to front, in the parts the form's "drawing" names: { axes, guide,
    // centre, outline, labels, triangle, labelPixels }. A segment is [shown, x1, y1, x2, y2
    // (twips), red, green, blue, width, dash, gap (pixels; no dash for a solid line)], a
    // label of the outline or the guide's centre [shown, x, y] (its centre, twips);
    // labelPixels is the labels' text height.
    drawing(width, height) {
        const { segmentNumbers, labelNumbers, parts } = this.form().drawing;
        const heap = this.module.HEAPF64;
        let at = this.module._rotasi_drawing(width, height) / 8;
        const drawn = {};
        for (const [name, kind, count] of parts) {
            const size = kind === 'label' ? labelNumbers : segmentNumbers;
            drawn[name] = Array.from({ length: count }, () => {
                const item = heap.subarray(at, at + size);
                at += size;
                return item;
            });
        }
        drawn.labelPixels = heap[at];
        return drawn;
    }
}
