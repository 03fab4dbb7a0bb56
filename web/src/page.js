// The window as a page, once the core is ready. The page only wires: the controls hand
// their texts and option states to the core when a button is clicked, the core runs the
// handler and says what to draw, and the captions and failures come from the core too.
// The page as built already shows the first frame (web/src/first_frame.js), with the
// controls where the core's design table puts them.
//
// A feature beside the window is a module of its own, whose object ready.js hands to the
// page; the page calls it at these points, each optional, in the order the features were
// handed over:
//   adopt(page)              the core and the texts are ready (the next feature waits
//                            for a promise it gives)
//   clicking(page, step)     a command button was clicked and the panel handed over;
//                            the core runs the click next
//   clicked(page, step)      the click has run: step.failure is null or what failed
//   stepped(page)            the core's record changed: a click went through, a step was
//                            undone or redone, or a link's steps were replayed
//   resized(page)            the page's size changed
// A step is { control, panel, failure }: the command button of the design table, the
// panel as it was when the button was clicked (panelNow), and the outcome. The hints
// beside the boxes (hints.js), the log of steps (steps.js), a teacher's link (link.js) and
// the drawing's zoom on a phone (zoom.js) are such features, the log with a section of its
// own in web/index.html; so is the second panel's section (more_section.js), whose panel,
// once built, adds its controls to the page's (addPanel).
import { drawingMarkup, drawingSize } from './markup.js';
import { Texts, triangleDescription, wording } from './texts.js';

function reword(element, word) {
    for (const [name, value] of Object.entries(word)) {
        if (name === 'text') element.textContent = value;
        else if (value === undefined) element.removeAttribute(name);
        else element.setAttribute(name, value);
    }
}

// The panels as they are now (the window's client area, and any other panel's element),
// by control name: a box's text, an option's state.
export function panelNow(...panels) {
    return Object.fromEntries(panels.flatMap((panel) => [...panel.querySelectorAll('input')]).map(
        (input) => [input.id, input.type === 'radio' ? input.checked : input.value]));
}

// Whether the panel stands below the drawing (the stylesheet says so).
export function stacked(client) {
    return getComputedStyle(client).getPropertyValue('--layout').trim() === 'stacked';
}

// 'undo' or 'redo' for Ctrl+Z, Ctrl+Shift+Z and Ctrl+Y, else null; a text box keeps them
// for its own typing.
export function undoKey(event) {
    if (!(event.ctrlKey || event.metaKey) || event.altKey) return null;
    if (event.target instanceof Element
        && event.target.closest('input:not([type=radio]):not([type=checkbox]), textarea, [contenteditable]'))
        return null;
    const key = event.key.toLowerCase();
    if (key === 'z') return event.shiftKey ? 'redo' : 'undo';
    if (key === 'y' && !event.shiftKey) return 'redo';
    return null;
}

// The tab chain is a ring, as in the window: Tab on the last control goes to the first,
// Shift+Tab on the first to the last. The same holds for the second panel.
export function ringTab(event, panel) {
    if (event.key !== 'Tab' || event.altKey || event.ctrlKey || event.metaKey) return;
    const stops = panel.querySelectorAll('button, input');
    const [first, last] = [stops[0], stops[stops.length - 1]];
    const [from, to] = event.shiftKey ? [first, last] : [last, first];
    if (event.target !== from) return;
    event.preventDefault();
    to.focus();
}

// A screen a little narrower than the window shows it smaller; every coordinate stays
// as designed, and the pointer is read back through the same scale. The room is the
// page's own width: a phone's window widens to what overflows it, the page does not.
// Narrower still, the stylesheet stacks the panel below the drawing instead. The window's
// width with its frame is the stylesheet's, as the build wrote it from the core's table.
// What stands below the window follows its shown height, not its designed one.
export function fit() {
    const client = document.getElementById('client');
    const room = document.documentElement.clientWidth;
    const needed = Number(getComputedStyle(document.documentElement)
        .getPropertyValue('--window-w'));
    const frame = document.getElementById('fit');
    const scale = !stacked(client) && room < needed ? room / needed : 1;
    frame.style.transform = scale < 1 ? `scale(${scale})` : '';
    frame.style.marginBottom = scale < 1 ? `${(scale - 1) * frame.offsetHeight}px` : '';
}

// Where a pointer event is over the picture, in the picture's shown pixels, with the
// picture's shown width, when it is over the picture or the bare surface: controls and
// the label keep their pointer moves to themselves, and the drawing takes none.
export function pointerOnPicture(event, client, picture) {
    if (event.target !== client && event.target !== picture) return null;
    const box = picture.getBoundingClientRect();
    return { x: event.clientX - box.left, y: event.clientY - box.top, shownWidth: box.width };
}

export class Page {
    constructor(core, texts, features = []) {
        this.core = core;
        this.texts = texts;
        this.features = features;
        this.form = core.form();
        this.twipsPerPixel = this.form.twipsPerPixel;
        this.client = document.getElementById('client');
        this.drawing = document.getElementById('drawing');
        this.titleBar = document.getElementById('caption');
        this.vertices = document.getElementById('vertices');
        this.dialog = document.getElementById('failure');
        // Settled once the core has drawn for the first time.
        this.drawn = new Promise((resolve) => { this.hasDrawn = resolve; });
        // The controls by the core's numbering, and the design table's entries: the
        // window's, then those of a panel added (addPanel).
        this.boxes = [];
        this.options = [];
        this.controls = [...this.form.controls];
        this.panels = [this.client];
        // Builds the panels not built yet (a feature that has one sets it).
        this.buildPanels = async () => {};
        // The outline's corners as the log's columns name them.
        this.labelNames = ['A', 'B', 'C'].map((corner) => texts.get(`Steps|corner ${corner} column`));
    }

    // Calls `what` on every feature that has it.
    tell(what, ...values) {
        for (const feature of this.features) feature[what]?.(this, ...values);
    }

    // The command button of the design tables that runs a command of the core; undefined
    // for a command of a panel not built yet.
    commandControl(command) {
        return this.controls.find((control) => control.command === command);
    }

    // A panel beside the window, built from a design table of the core's: its element,
    // whose boxes a click reads with the window's (panelNow), and its controls, each with
    // its caption (and a box's placeholder) in the page's language, whose command buttons
    // click as the window's do.
    addPanel(element, controls) {
        this.panels.push(element);
        this.controls.push(...controls);
        for (const control of controls)
            if (control.kind === 'text') this.boxes[control.box] = document.getElementById(control.name);
    }

    // The panels as they are now.
    panelNow() {
        return panelNow(...this.panels);
    }

    // The controls are in the page as built. The page finds them by the core's numbering,
    // and words them anew where the browser's language is not the one the build chose.
    // The features then adopt the page one at a time, each in a task of its own (`between`
    // waits for the next), so that none holds a tap or a frame for long on a slow phone.
    async adopt(between = async () => {}) {
        this.core.setSentences(this.texts);
        for (const control of this.form.controls) {
            const element = document.getElementById(control.name);
            if (control.kind === 'text') this.boxes[control.box] = element;
            if (control.kind === 'option') this.options[control.option] = element;
        }
        if (document.documentElement.lang !== this.texts.language) {
            document.documentElement.lang = this.texts.language;
            for (const [id, word] of Object.entries(wording(this.form.controls, this.texts)))
                reword(document.getElementById(id), word);
        }
        for (const feature of this.features) {
            await between();
            await feature.adopt?.(this);
        }
    }

    // Form_Load as the page was built: the start-up caption and the drawing; here the same
    // from the core, which draws the layer anew from then on.
    start() {
        this.setCaption(this.core.startupCaption());
        const vertices = triangleDescription(this.texts, this.core.vertices());
        if (this.vertices.textContent !== vertices) this.vertices.textContent = vertices;
        this.describeDrawing();
        // It reports the client area's size first right after the next layout, before
        // the paint: the drawing comes with that frame, no layout forced.
        new ResizeObserver(([entry]) => this.draw(...this.drawnArea(entry.contentRect.width,
            entry.contentRect.height))).observe(this.client);
    }

    resized() {
        this.tell('resized');
    }

    setCaption(caption) {
        document.title = caption;
        this.titleBar.textContent = caption;
    }

    // A pointer over the picture (pointerOnPicture). The picture stands at the client
    // area's corner, at its designed size times the scale the window is shown at; shown
    // smaller or larger, zoomed, or scrolled by a fraction of a pixel, a point lies
    // between the window's pixels and reads as the window reads one (Core.pointerTwips).
    // Stacked, only the drawing reads out: the panel is no window surface.
    readOut({ x: left, y: top, shownWidth }) {
        const scale = shownWidth / this.pictureWidth();
        const x = this.core.pointerTwips(left / scale);
        const y = this.core.pointerTwips(top / scale);
        const [width, height] = this.form.client;
        if (stacked(this.client) && (x >= width || y >= height)) return;
        const caption = this.core.pointerCaption(x, y);
        if (caption !== null) this.setCaption(caption);
    }

    // A command button's click, with the panels as they were when the button was clicked
    // (panelNow), handed over as the handlers read them.
    click(name, panel) {
        const control = this.controls.find((c) => c.name === name && c.command !== undefined);
        if (!control) return;
        this.boxes.forEach((box, index) => {
            if (box.id in panel) this.core.setText(index, panel[box.id]);
        });
        this.options.forEach((radio, index) => this.core.setOption(index, panel[radio.id]));
        const step = { control, panel, failure: null };
        this.tell('clicking', step);
        step.failure = this.core.click(control.command);
        if (step.failure) this.showFailure(control.caption, step.failure);
        else this.redraw();
        this.tell('clicked', step);
        if (!step.failure) this.tell('stepped');
    }

    // Ctrl+Z and Ctrl+Shift+Z, or the log's buttons: the record puts back a triangle it
    // kept, and the boxes and the caption stay as they are. A failure's message is modal:
    // the keys do nothing while it is open.
    undo() {
        if (this.dialog.open) return;
        this.core.undo();
        this.redraw();
        this.tell('stepped');
    }

    redo() {
        if (this.dialog.open) return;
        this.core.redo();
        this.redraw();
        this.tell('stepped');
    }

    // The triangle moved: drawn anew, and a screen reader hears its corners.
    redraw() {
        this.draw(...this.drawnArea(this.client.clientWidth, this.client.clientHeight));
        this.announce();
    }

    // A box's placeholder in the page's language, by the box's name.
    placeholder(name) {
        return this.texts.get(`Panel|${name} placeholder`)
            ?? this.controls.find((control) => control.name === name)?.placeholder ?? '';
    }

    failureMessage(operation, failure) {
        const boxPlaceholder = failure.box ? this.placeholder(failure.box) : '';
        return this.core.failureMessage(failure, { operation, boxPlaceholder });
    }

    showFailure(operation, failure) {
        const title = this.texts.get('Failure|title');
        document.getElementById('failure-title').textContent
            = title ? Texts.fill(title, operation) : operation;
        document.getElementById('failure-message').textContent
            = this.failureMessage(operation, failure);
        this.dialog.dataset.kind = failure.kind;
        this.dialog.dataset.box = failure.box;
        this.dialog.showModal();
    }

    announce() {
        this.vertices.textContent = triangleDescription(this.texts, this.core.vertices());
        this.describeDrawing();
    }

    // What the drawing shows, as its data for the page's driver: the endpoints and the
    // guide, if any (Core.guide).
    describeDrawing() {
        this.drawing.dataset.endpoints = this.core.endpoints();
        const guide = this.core.guide();
        if (guide) this.drawing.dataset.guide = guide;
        else delete this.drawing.dataset.guide;
    }

    // The drawn part of the client area, in window pixels: all of it as designed (the area
    // can be resized), the designed area where the panel stands below it.
    drawnArea(width, height) {
        const [clientWidth, clientHeight] = this.form.client;
        return stacked(this.client)
            ? [clientWidth / this.twipsPerPixel, clientHeight / this.twipsPerPixel]
            : [width, height];
    }

    // The picture's designed width in window pixels.
    pictureWidth() {
        return this.form.background[0] / this.twipsPerPixel;
    }

    // The segments as the core clips them to the client area, one pen width per pixel of
    // 15 twips, as vectors: the browser draws them at the screen's own pixels, at any pixel
    // ratio and, stacked, as much smaller or larger as the picture is shown (the
    // stylesheet sizes the layer then).
    draw(width, height) {
        for (const [name, value] of Object.entries(drawingSize(width, height)))
            this.drawing.setAttribute(name, value);
        const twipsPerPixel = this.twipsPerPixel;
        this.drawing.innerHTML = drawingMarkup(
            this.core.drawing(width * twipsPerPixel, height * twipsPerPixel), twipsPerPixel,
            this.labelNames, this.form.guide);
        this.hasDrawn();
    }
}
