// The Rotasi window as a page. The page only wires: the controls hand their texts and
// option states to the WebAssembly core when a button is clicked, the core runs the
// handler and says what to draw, and the captions and failures come from the core too.
// The build puts the core's loader (createCore) in front of this module. The controls
// are built from the core's design table, which keeps them in tab order: each has a name,
// a kind, a caption, its place in twips (left, top, width, height) and its back and fore
// colours; `command` numbers a button's handler in the core, `box` a text box, `option`
// an option button.

const encoder = new TextEncoder();
const decoder = new TextDecoder();

// Texts from the program's Qt Linguist files, looked up by context and disambiguation
// ("Panel|trx placeholder"), or by context and source where Qt's own strings have none
// ("QPlatformTheme||OK"). A text missing in the language falls back to the source.
class Texts {
    constructor(catalogue, language) {
        this.catalogue = catalogue;
        this.language = language;
    }

    get(key) {
        const entry = this.catalogue[this.language]?.[key];
        if (entry?.translation) return entry.translation;
        if (entry?.source) return entry.source;
        for (const other of Object.values(this.catalogue))
            if (other[key]?.source) return other[key].source;
        return undefined;
    }

    // Fills %1, %2, ... as Qt's arg() does.
    static fill(pattern, ...values) {
        return pattern.replace(/%(\d)/g, (whole, n) => values[n - 1] ?? whole);
    }
}

// The core's C interface, with strings and numbers carried across its memory.
class Core {
    constructor(module) {
        this.module = module;
    }

    string(pointer) {
        const heap = this.module.HEAPU8;
        let end = pointer;
        while (heap[end] !== 0) end++;
        return decoder.decode(heap.subarray(pointer, end));
    }

    setText(box, text) {
        const bytes = encoder.encode(text);
        const at = this.module._rotasi_text_buffer(box, bytes.length);
        this.module.HEAPU8.set(bytes, at);
    }

    // "id" or "en" for the languages the browser asks for, most wanted first.
    interfaceLanguage(languages) {
        const bytes = encoder.encode(languages.join(','));
        this.module.HEAPU8.set(bytes, this.module._rotasi_languages_buffer(bytes.length));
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
            const bytes = encoder.encode(text);
            const at = this.module._rotasi_failure_argument_buffer(argument, bytes.length);
            this.module.HEAPU8.set(bytes, at);
        });
        return this.string(this.module._rotasi_failure_message());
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

function pixels(twips, twipsPerPixel) {
    return `${twips / twipsPerPixel}px`;
}

function colour([red, green, blue]) {
    return `rgb(${red}, ${green}, ${blue})`;
}

// The design place goes into custom properties: the stylesheet puts the control there,
// or into the panel's rows below the drawing on a narrow upright screen.
function placeControl(element, control, twipsPerPixel) {
    const [left, top, width, height] = control.place;
    for (const [name, twips] of Object.entries({ left, top, width, height }))
        element.style.setProperty(`--${name}`, pixels(twips, twipsPerPixel));
    if (control.back) element.style.setProperty('--back', colour(control.back));
    if (control.fore) element.style.setProperty('--fore', colour(control.fore));
}

// The panel as rows and columns for the stacked layout: a row per designed top, top to
// bottom, and columns as the controls stand over each other (a column takes every control
// whose middle lies within it), left to right.
function panelGrid(controls) {
    const middle = ({ place: [left, , width] }) => left + width / 2;
    const columns = [];
    for (const control of [...controls].sort((a, b) => middle(a) - middle(b))) {
        const [left, , width] = control.place;
        const column = columns.find((span) => middle(control) >= span.left
            && middle(control) <= span.right);
        if (column) {
            column.left = Math.min(column.left, left);
            column.right = Math.max(column.right, left + width);
            column.names.push(control.name);
        } else {
            columns.push({ left, right: left + width, names: [control.name] });
        }
    }
    const tops = [...new Set(controls.map(({ place }) => place[1]))].sort((a, b) => a - b);
    const cells = new Map(controls.map((control) => [control.name, {
        row: tops.indexOf(control.place[1]) + 1,
        column: columns.findIndex((span) => span.names.includes(control.name)) + 1,
    }]));
    return { cells, columns: columns.length };
}

function describe(element, control, texts) {
    const text = (role) => texts.get(`Panel|${control.name} ${role}`);
    const name = text('name');
    const tooltip = text('tooltip');
    const description = text('description');
    if (name) element.setAttribute('aria-label', name);
    if (tooltip) element.title = tooltip;
    if (description) element.setAttribute('aria-description', description);
}

function makeControl(control, texts, twipsPerPixel) {
    if (control.kind === 'text') {
        const input = document.createElement('input');
        Object.assign(input, { type: 'text', id: control.name, className: 'control' });
        input.autocomplete = 'off';
        input.spellcheck = false;
        const placeholder = texts.get(`Panel|${control.name} placeholder`);
        if (placeholder) input.placeholder = placeholder;
        input.setAttribute('aria-label', placeholder ?? control.name);
        placeControl(input, control, twipsPerPixel);
        describe(input, control, texts);
        return { element: input, frame: input };
    }
    if (control.kind === 'option') {
        const frame = document.createElement('label');
        frame.className = 'control';
        const radio = document.createElement('input');
        Object.assign(radio, { type: 'radio', name: 'axis', id: control.name });
        frame.append(radio, control.caption);
        placeControl(frame, control, twipsPerPixel);
        describe(radio, control, texts);
        return { element: radio, frame };
    }
    if (control.kind === 'label') {
        const label = document.createElement('div');
        Object.assign(label, { id: control.name, className: 'credit' });
        label.textContent = texts.get(`Panel|${control.name} name`) ?? '';
        placeControl(label, control, twipsPerPixel);
        describe(label, control, texts);
        return { element: label, frame: label };
    }
    const button = document.createElement('button');
    Object.assign(button, { type: 'button', id: control.name, className: 'control' });
    if (control.kind === 'picture-button') button.classList.add('picture-button');
    button.textContent = control.caption;
    placeControl(button, control, twipsPerPixel);
    describe(button, control, texts);
    return { element: button, frame: button };
}

class Page {
    constructor(core, texts) {
        this.core = core;
        this.texts = texts;
        this.form = core.form();
        this.twipsPerPixel = this.form.twipsPerPixel;
        this.client = document.getElementById('client');
        this.picture = document.getElementById('Image1');
        this.canvas = document.getElementById('drawing');
        this.context = this.canvas.getContext('2d');
        this.titleBar = document.getElementById('caption');
        this.vertices = document.getElementById('vertices');
        this.dialog = document.getElementById('failure');
        this.boxes = [];
        this.options = [];
        this.build();
    }

    // The client area and the picture at their design sizes, for the stylesheet; the
    // client area says how many twips a pixel is, for the read-out and the drivers.
    setDesignSizes() {
        this.client.dataset.twipsPerPixel = this.twipsPerPixel;
        const style = document.documentElement.style;
        const [width, height] = this.form.client;
        const [pictureWidth, pictureHeight] = this.form.background;
        style.setProperty('--client-width', pixels(width, this.twipsPerPixel));
        style.setProperty('--client-height', pixels(height, this.twipsPerPixel));
        style.setProperty('--picture-width', pixels(pictureWidth, this.twipsPerPixel));
        style.setProperty('--picture-height', pixels(pictureHeight, this.twipsPerPixel));
        // The same as plain numbers, for the stacked layout's proportions.
        style.setProperty('--client-w', width / this.twipsPerPixel);
        style.setProperty('--client-h', height / this.twipsPerPixel);
        style.setProperty('--picture-w', pictureWidth / this.twipsPerPixel);
        style.setProperty('--picture-h', pictureHeight / this.twipsPerPixel);
    }

    build() {
        this.setDesignSizes();
        const controls = this.form.controls;
        const group = document.createElement('fieldset');
        group.className = 'option-group';
        const refleksi = controls.find((control) => control.name === 'cmd_refleksi');
        group.setAttribute('aria-label', refleksi.caption);
        const grid = panelGrid(controls);
        this.client.style.setProperty('--columns', grid.columns);
        for (const control of controls) {
            const { element, frame } = makeControl(control, this.texts, this.twipsPerPixel);
            const { row, column } = grid.cells.get(control.name);
            frame.style.setProperty('--row', row);
            frame.style.setProperty('--column', column);
            if (control.kind === 'option') {
                if (!group.isConnected) this.client.append(group);
                group.style.setProperty('--row', row);
                group.append(frame);
                this.options[control.option] = element;
            } else {
                this.client.append(frame);
            }
            if (control.kind === 'text') this.boxes[control.box] = element;
            if (control.command !== undefined)
                element.addEventListener('click', () => this.click(control));
        }
        document.documentElement.lang = this.texts.language;
        this.canvas.setAttribute('aria-label', this.texts.get('Triangle|name') ?? 'Rotasi');
        this.canvas.setAttribute('aria-describedby', 'vertices');
        document.getElementById('failure-ok').textContent
            = this.texts.get('QPlatformTheme||OK') ?? 'OK';
    }

    start() {
        // Form_Load: the start-up caption, then the window shows with the focus on
        // cmd_translasi.
        this.setCaption(this.core.startupCaption());
        this.announce();
        const readOut = (event) => this.readOut(event);
        this.client.addEventListener('pointermove', readOut);
        this.client.addEventListener('pointerdown', (event) => {
            if (event.pointerType !== 'mouse') readOut(event);
        });
        this.client.addEventListener('keydown', (event) => this.ringTab(event));
        // It reports the client area's size first right after the first layout, before
        // the first paint: the drawing comes with the first frame, no layout forced.
        new ResizeObserver(([entry]) => this.draw(...this.drawnArea(entry.contentRect.width,
            entry.contentRect.height))).observe(this.client);
        this.watchPixelRatio();
        window.addEventListener('resize', () => this.fit());
        this.fit();
        document.getElementById('cmd_translasi').focus({ preventScroll: true });
        document.documentElement.dataset.state = 'ready';
    }

    // The tab chain is a ring, as in the window: Tab on the last control goes to the
    // first, Shift+Tab on the first to the last.
    ringTab(event) {
        if (event.key !== 'Tab' || event.altKey || event.ctrlKey || event.metaKey) return;
        const controls = this.form.controls;
        const first = document.getElementById(controls[0].name);
        const last = document.getElementById(controls.findLast((c) => c.kind !== 'label').name);
        const [from, to] = event.shiftKey ? [first, last] : [last, first];
        if (event.target !== from) return;
        event.preventDefault();
        to.focus();
    }

    setCaption(caption) {
        document.title = caption;
        this.titleBar.textContent = caption;
    }

    // Over the picture or the bare surface only: controls and the label keep their
    // pointer moves to themselves, and the drawing takes none. The picture stands at the
    // client area's corner, at its designed size times the scale the window is shown at;
    // shown smaller or larger, a point lies between the window's pixels and reads as the
    // nearest one. Stacked, only the drawing reads out: the panel is no window surface.
    readOut(event) {
        if (event.target !== this.client && event.target !== this.picture) return;
        const box = this.picture.getBoundingClientRect();
        const scale = box.width / this.pictureWidth();
        const pixel = (at) => (scale === 1 ? at : Math.round(at / scale));
        const x = pixel(event.clientX - box.left) * this.twipsPerPixel;
        const y = pixel(event.clientY - box.top) * this.twipsPerPixel;
        const [width, height] = this.form.client;
        if (this.stacked() && (x >= width || y >= height)) return;
        const caption = this.core.pointerCaption(x, y);
        if (caption !== null) this.setCaption(caption);
    }

    // The panel as it is now, read when a button is clicked, as the handlers read it.
    handOverPanel() {
        this.boxes.forEach((box, index) => this.core.setText(index, box.value));
        this.options.forEach((radio, index) => this.core.setOption(index, radio.checked));
    }

    click(control) {
        this.handOverPanel();
        const failure = this.core.click(control.command);
        if (failure) {
            this.showFailure(control.caption, failure);
            return;
        }
        this.draw(...this.drawnArea(this.client.clientWidth, this.client.clientHeight));
        this.announce();
    }

    failureMessage(operation, failure) {
        const text = (key) => this.texts.get(key) ?? '';
        const placeholder = failure.box ? text(`Panel|${failure.box} placeholder`) : '';
        return this.core.failureMessage([text('Failure|message'), text('Failure|message with box')],
            operation, placeholder, text(`Failure|${failure.kind}`));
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
        const pattern = this.texts.get('Triangle|description') ?? '(%1, %2), (%3, %4), (%5, %6)';
        this.vertices.textContent = Texts.fill(pattern, ...this.core.vertices());
        this.canvas.dataset.endpoints = this.core.endpoints();
    }

    // Whether the panel stands below the drawing (the stylesheet says so).
    stacked() {
        return getComputedStyle(this.client).getPropertyValue('--layout').trim() === 'stacked';
    }

    // The drawn part of the client area, in window pixels: all of it as designed (the area
    // can be resized), the designed area where the panel stands below it.
    drawnArea(width, height) {
        const [clientWidth, clientHeight] = this.form.client;
        return this.stacked()
            ? [clientWidth / this.twipsPerPixel, clientHeight / this.twipsPerPixel]
            : [width, height];
    }

    // The picture's designed width in window pixels.
    pictureWidth() {
        return this.form.background[0] / this.twipsPerPixel;
    }

    // The segments as the core clips them to the client area, one pen width per pixel of
    // 15 twips; a pen of width w covers the w x w pixels from its point on, so every
    // axis-parallel line lies on whole pixels at any pixel ratio. Stacked, the drawing is
    // as much smaller or larger as the picture is shown, drawn at the screen's own pixels.
    draw(width, height) {
        this.size = { width, height };
        const zoom = this.picture.offsetWidth / this.pictureWidth() || 1;
        const ratio = (window.devicePixelRatio || 1) * zoom;
        const canvas = this.canvas;
        if (canvas.width !== Math.round(width * ratio) || canvas.height !== Math.round(height * ratio)) {
            canvas.width = Math.round(width * ratio);
            canvas.height = Math.round(height * ratio);
        }
        canvas.style.width = `${width * zoom}px`;
        canvas.style.height = `${height * zoom}px`;
        const context = this.context;
        context.setTransform(ratio, 0, 0, ratio, 0, 0);
        context.clearRect(0, 0, width, height);
        context.lineCap = 'square';
        const twipsPerPixel = this.twipsPerPixel;
        const drawing = this.core.drawing(width * twipsPerPixel, height * twipsPerPixel);
        for (let at = 0; at < drawing.length; at += 9) {
            if (!drawing[at]) continue;
            const pen = drawing[at + 8];
            const [x1, y1, x2, y2] = [1, 2, 3, 4].map((i) => drawing[at + i] / twipsPerPixel);
            const style = colour([drawing[at + 5], drawing[at + 6], drawing[at + 7]]);
            if (x1 === x2 && y1 === y2) {
                context.fillStyle = style;
                context.fillRect(x1, y1, pen, pen);
                continue;
            }
            context.strokeStyle = style;
            context.lineWidth = pen;
            context.beginPath();
            context.moveTo(x1 + pen / 2, y1 + pen / 2);
            context.lineTo(x2 + pen / 2, y2 + pen / 2);
            context.stroke();
        }
    }

    watchPixelRatio() {
        const query = matchMedia(`(resolution: ${window.devicePixelRatio}dppx)`);
        query.addEventListener('change', () => {
            this.draw(this.size.width, this.size.height);
            this.watchPixelRatio();
        }, { once: true });
    }

    // A screen a little narrower than the window shows it smaller; every coordinate stays
    // as designed, and the pointer is read back through the same scale. The room is the
    // page's own width: a phone's window widens to what overflows it, the page does not.
    // Narrower still, the stylesheet stacks the panel below the drawing instead.
    fit() {
        const fit = document.getElementById('fit');
        const room = document.documentElement.clientWidth;
        const needed = this.form.client[0] / this.twipsPerPixel + 2 + 16;
        fit.style.transform = !this.stacked() && room < needed ? `scale(${room / needed})` : '';
    }
}

function readCatalogue() {
    const element = document.getElementById('catalogue');
    try {
        return element ? JSON.parse(element.textContent) : {};
    } catch {
        return {};
    }
}

// The core's bytes are fetched while the page is read (the preload in index.html) and
// compiled whole, which takes a few milliseconds where streaming compilation takes tens.
function instantiateWasm(imports, receive) {
    fetch(new URL('rotasi-core.wasm', import.meta.url), { credentials: 'same-origin' })
        .then((response) => response.arrayBuffer())
        .then((bytes) => WebAssembly.instantiate(bytes, imports))
        .then(({ instance, module }) => receive(instance, module));
    return {};
}

const core = new Core(await createCore({ instantiateWasm }));
const texts = new Texts(
    readCatalogue(), core.interfaceLanguage(navigator.languages ?? [navigator.language]));
new Page(core, texts).start();

// After one visit the page opens without a network: a service worker keeps this build.
// Where there is none (an insecure origin, a private window) the page simply stays online.
try {
    navigator.serviceWorker?.register('service-worker.js').catch(() => {});
} catch {
    // Reading navigator.serviceWorker throws where storage is refused.
}
