// The Rotasi window as a page. The page only wires: the controls hand their texts and
// option states to the WebAssembly core when a button is clicked, the core runs the
// handler and says what to draw, and the captions and failures come from the core too.
// The build puts the core's loader (createCore) in front of this module, and writes the
// first frame into the page with the same core and this module's own functions (see
// web/prerender.mjs, which imports them), so the window shows before the core is ready.
// The controls
// are built from the core's design table, which keeps them in tab order: each has a name,
// a kind, a caption, its place in twips (left, top, width, height) and its back and fore
// colours; `command` numbers a button's handler in the core, `box` a text box, `option`
// an option button.

const encoder = new TextEncoder();
const decoder = new TextDecoder();

// The contexts of the texts the page shows. The rest (the command line's help, Qt's own
// widgets' menus and accessible actions) belong to the desktop program alone.
const PAGE_CONTEXTS = ['Panel', 'Hint', 'Failure', 'Triangle', 'QPlatformTheme'];

// Texts from the program's Qt Linguist files, looked up by context and disambiguation
// ("Panel|trx placeholder"), or by context and source where Qt's own strings have none
// ("QPlatformTheme||OK"). A text missing in the language falls back to the source.
class Texts {
    constructor(catalogue, language) {
        this.catalogue = catalogue;
        this.language = language;
    }

    // The catalogue ({language: {key: entry}}) with only the texts the page shows.
    static forPage(catalogue) {
        const shown = (key) => PAGE_CONTEXTS.includes(key.slice(0, key.indexOf('|')));
        return Object.fromEntries(Object.entries(catalogue).map(([language, entries]) =>
            [language, Object.fromEntries(Object.entries(entries).filter(([key]) => shown(key)))]));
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

    // Hands a text to the core: `room(bytes)` is the core's function that makes room
    // for that many UTF-8 bytes and says where. Making room may grow the core's memory,
    // which replaces HEAPU8, so the view is read only after room() has run.
    put(text, room) {
        const bytes = encoder.encode(text);
        const at = room(bytes.length);
        this.module.HEAPU8.set(bytes, at);
    }

    setText(box, text) {
        this.put(text, (bytes) => this.module._rotasi_text_buffer(box, bytes));
    }

    // "id" or "en" for the languages the browser asks for, most wanted first.
    interfaceLanguage(languages) {
        this.put(languages.join(','), (bytes) => this.module._rotasi_languages_buffer(bytes));
        return this.string(this.module._rotasi_interface_language());
    }

    // The window's design: twips per pixel, client and picture sizes, the controls.
    form() {
        return JSON.parse(this.string(this.module._rotasi_form()));
    }

    // The sentence the window shows for a failure, from the translated patterns
    // [plain, with box], the operation, the box's placeholder ('' for none) and the cause.
    failureMessage(patterns, operation, placeholder, cause) {
        [...patterns, operation, placeholder, cause].forEach((text, argument) => this.put(text,
            (bytes) => this.module._rotasi_failure_argument_buffer(argument, bytes)));
        return this.string(this.module._rotasi_failure_message());
    }

    // The hint's sentences in the page's language, in the core's order (HINT_KEYS).
    setHintPatterns(patterns) {
        patterns.forEach((text, index) => this.put(text,
            (bytes) => this.module._rotasi_hint_pattern_buffer(index, bytes)));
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

// The hint's sentences in the Qt Linguist files, in the order the core takes them.
const HINT_KEYS = ['Hint|decimal comma', 'Hint|trailing text', 'Hint|no number',
    'Hint|no number, one further on'];

// Short notes beside the text boxes, drawn like tooltips, saying how a box's text was
// read. A note is no control: it takes no focus or pointer, lies over the client area and
// goes away at the next key pressed in its box. The box is described by it while it
// shows, and a live region reads out what a click brought.
class HintBubbles {
    constructor(client, announcer) {
        this.client = client;
        this.announcer = announcer;
        this.bubbles = new Map();
    }

    // Shows each box's text beside it ('' hides it), and reads out the ones shown.
    showAll(hints) {
        const shown = [];
        for (const [box, text] of hints) {
            if (text) {
                this.show(box, text);
                shown.push(text);
            } else {
                this.hide(box);
            }
        }
        // Emptied first, so that the same hints after another click are heard again.
        this.announcer.textContent = '';
        if (shown.length) requestAnimationFrame(() => { this.announcer.textContent = shown.join(' '); });
    }

    show(box, text) {
        let bubble = this.bubbles.get(box);
        if (!bubble) {
            bubble = document.createElement('div');
            bubble.className = 'hint';
            bubble.id = `hint_${box.id}`;
            bubble.setAttribute('role', 'tooltip');
            this.client.append(bubble);
            this.bubbles.set(box, bubble);
            box.addEventListener('keydown', () => this.hide(box));
        }
        bubble.textContent = text;
        bubble.hidden = false;
        box.setAttribute('aria-describedby', bubble.id);
        this.place(box, bubble);
    }

    hide(box) {
        const bubble = this.bubbles.get(box);
        if (!bubble || bubble.hidden) return;
        bubble.hidden = true;
        box.removeAttribute('aria-describedby');
        if (![...this.bubbles.values()].some((other) => !other.hidden)) this.announcer.textContent = '';
    }

    // Below its box, or above it where the client area ends, and inside the client area.
    place(box, bubble) {
        const gap = 2;
        // Its size to the next whole pixel, in the client area's own pixels however the
        // page is scaled: offsetWidth would round a fraction down.
        const scale = this.client.getBoundingClientRect().width / this.client.offsetWidth || 1;
        const size = bubble.getBoundingClientRect();
        const [width, height] = [size.width, size.height].map((pixels) => Math.ceil(pixels / scale));
        let top = box.offsetTop + box.offsetHeight + gap;
        if (top + height > this.client.clientHeight) top = box.offsetTop - gap - height;
        const left = Math.max(0, Math.min(box.offsetLeft, this.client.clientWidth - width));
        bubble.style.left = `${left}px`;
        bubble.style.top = `${top}px`;
    }

    placeAll() {
        for (const [box, bubble] of this.bubbles) if (!bubble.hidden) this.place(box, bubble);
    }
}

function pixels(twips, twipsPerPixel) {
    return `${twips / twipsPerPixel}px`;
}

function colour([red, green, blue]) {
    return `rgb(${red}, ${green}, ${blue})`;
}

// The design place goes into custom properties: the stylesheet puts the control there,
// or into the panel's rows below the drawing on a narrow upright screen. As a list of
// [name, value] for a style rule (the build) or an element's style (the page).
function placeProperties(control, twipsPerPixel, { row, column }) {
    const [left, top, width, height] = control.place;
    const properties = Object.entries({ left, top, width, height })
        .map(([name, twips]) => [`--${name}`, pixels(twips, twipsPerPixel)]);
    if (control.back) properties.push(['--back', colour(control.back)]);
    if (control.fore) properties.push(['--fore', colour(control.fore)]);
    properties.push(['--row', String(row)], ['--column', String(column)]);
    return properties;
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

// Every custom property the design gives, by selector: the client area's and the
// picture's design sizes (also as plain numbers, for the stacked layout's proportions),
// the panel's columns, and each control's place, colours and grid cell.
function designProperties(form) {
    const twipsPerPixel = form.twipsPerPixel;
    const [width, height] = form.client;
    const [pictureWidth, pictureHeight] = form.background;
    const grid = panelGrid(form.controls);
    const rules = new Map([
        [':root', [
            ['--client-width', pixels(width, twipsPerPixel)],
            ['--client-height', pixels(height, twipsPerPixel)],
            ['--picture-width', pixels(pictureWidth, twipsPerPixel)],
            ['--picture-height', pixels(pictureHeight, twipsPerPixel)],
            ['--client-w', String(width / twipsPerPixel)],
            ['--client-h', String(height / twipsPerPixel)],
            ['--picture-w', String(pictureWidth / twipsPerPixel)],
            ['--picture-h', String(pictureHeight / twipsPerPixel)],
        ]],
        ['#client', [['--columns', String(grid.columns)]]],
    ]);
    for (const control of form.controls) {
        const cell = grid.cells.get(control.name);
        const selector = control.kind === 'option' ? `label[for="${control.name}"]` : `#${control.name}`;
        rules.set(selector, placeProperties(control, twipsPerPixel, cell));
        if (control.kind === 'option' && !rules.has('#option-group'))
            rules.set('#option-group', [['--row', String(cell.row)]]);
    }
    return rules;
}

// The same as style rules, for the page as built.
function designRules(form) {
    return [...designProperties(form)].map(([selector, properties]) => `${selector}{${
        properties.map(([name, value]) => `${name}:${value}`).join(';')}}`).join('\n');
}

// Whether the page's own stylesheet holds these design rules (designRules), as the build
// writes them in.
function builtWithDesign(rules) {
    return [...document.querySelectorAll('style')].some((sheet) => sheet.textContent.includes(rules));
}

function escape(text) {
    return String(text).replace(/[&<>"]/g, (character) => `&#${character.charCodeAt(0)};`);
}

// What the elements say in a language, by element id: accessible name, tooltip,
// description and placeholder as attributes (undefined: none), `text` for what shows.
// The build writes them into the page in its own language; the page sets them anew when
// the browser's language is another.
function wording(controls, texts) {
    const words = {};
    for (const control of controls) {
        const text = (role) => texts.get(`Panel|${control.name} ${role}`);
        const word = {};
        if (control.kind === 'text') {
            word.placeholder = text('placeholder');
            word['aria-label'] = word.placeholder ?? control.name;
        }
        if (control.kind === 'label') word.text = text('name') ?? '';
        word['aria-label'] = text('name') ?? word['aria-label'];
        word.title = text('tooltip');
        word['aria-description'] = text('description');
        words[control.name] = word;
    }
    const refleksi = controls.find((control) => control.name === 'cmd_refleksi');
    words['option-group'] = { 'aria-label': refleksi.caption };
    words.drawing = { 'aria-label': texts.get('Triangle|name') ?? 'Rotasi' };
    words['failure-ok'] = { text: texts.get('QPlatformTheme||OK') ?? 'OK' };
    return words;
}

function reword(element, word) {
    for (const [name, value] of Object.entries(word)) {
        if (name === 'text') element.textContent = value;
        else if (value === undefined) element.removeAttribute(name);
        else element.setAttribute(name, value);
    }
}

function attributes(list) {
    return Object.entries(list)
        .filter(([name, value]) => name !== 'text' && value !== undefined && value !== false)
        .map(([name, value]) => (value === true ? ` ${name}` : ` ${name}="${escape(value)}"`))
        .join('');
}

// The controls as HTML in tab order, the two options in one group where the first of
// them stands; designRules places them.
function controlsMarkup(controls, words) {
    const markup = (control) => {
        const word = words[control.name];
        const name = control.name;
        if (control.kind === 'text') {
            return `<input${attributes({ type: 'text', id: name, class: 'control',
                autocomplete: 'off', spellcheck: 'false', ...word })}>`;
        }
        if (control.kind === 'option') {
            return `<label class="control" for="${name}"><input${attributes({ type: 'radio',
                name: 'axis', id: name, ...word })}>${escape(control.caption)}</label>`;
        }
        if (control.kind === 'label')
            return `<div${attributes({ id: name, class: 'credit', ...word })}>${escape(word.text)}</div>`;
        const kind = control.kind === 'picture-button' ? 'control picture-button' : 'control';
        // Form_Load leaves the focus on the first control in tab order.
        return `<button${attributes({ type: 'button', id: name, class: kind,
            autofocus: control === controls[0], ...word })}>${escape(control.caption)}</button>`;
    };
    const options = controls.filter((control) => control.kind === 'option');
    const html = [];
    for (const control of controls) {
        if (control.kind !== 'option') html.push(markup(control));
        else if (control === options[0])
            html.push(`<fieldset${attributes({ class: 'option-group', id: 'option-group',
                ...words['option-group'] })}>${options.map(markup).join('')}</fieldset>`);
    }
    return html.join('\n');
}

// The segments of the core's drawing (Core.drawing) that show, in pixels: a pen of width
// w covers the w x w pixels from its point on.
function* shownSegments(drawing, twipsPerPixel) {
    for (let at = 0; at < drawing.length; at += 9) {
        if (!drawing[at]) continue;
        const [x1, y1, x2, y2] = [1, 2, 3, 4].map((i) => drawing[at + i] / twipsPerPixel);
        yield { x1, y1, x2, y2, pen: drawing[at + 8],
            style: colour([drawing[at + 5], drawing[at + 6], drawing[at + 7]]) };
    }
}

// The drawing's strokes, for the SVG layer over the client area (#drawing, which gives
// them square caps and no fill): a point is a pen-sized square, a line runs through
// the middle of its pen, so every axis-parallel line lies on whole pixels at any pixel
// ratio. Only numbers and colours from the core go in.
function drawingMarkup(drawing, twipsPerPixel) {
    const shapes = [];
    for (const { x1, y1, x2, y2, pen, style } of shownSegments(drawing, twipsPerPixel)) {
        if (x1 === x2 && y1 === y2) {
            shapes.push(`<rect x="${x1}" y="${y1}" width="${pen}" height="${pen}" fill="${style}"/>`);
            continue;
        }
        shapes.push(`<line x1="${x1 + pen / 2}" y1="${y1 + pen / 2}" x2="${x2 + pen / 2}" `
            + `y2="${y2 + pen / 2}" stroke="${style}" stroke-width="${pen}"/>`);
    }
    return shapes.join('');
}

// The drawing's own size, in window pixels, as attributes of its SVG layer.
function drawingSize(width, height) {
    return { width, height, viewBox: `0 0 ${width} ${height}` };
}

function verticesText(core, texts) {
    const pattern = texts.get('Triangle|description') ?? '(%1, %2), (%3, %4), (%5, %6)';
    return Texts.fill(pattern, ...core.vertices());
}

// The panel as it is now, by control name: a box's text, an option's state.
function panelNow(client) {
    return Object.fromEntries([...client.querySelectorAll('input')].map(
        (input) => [input.id, input.type === 'radio' ? input.checked : input.value]));
}

// Whether the panel stands below the drawing (the stylesheet says so).
function stacked(client) {
    return getComputedStyle(client).getPropertyValue('--layout').trim() === 'stacked';
}

// The tab chain is a ring, as in the window: Tab on the last control goes to the first,
// Shift+Tab on the first to the last.
function ringTab(event, client) {
    if (event.key !== 'Tab' || event.altKey || event.ctrlKey || event.metaKey) return;
    const stops = client.querySelectorAll('button, input');
    const [first, last] = [stops[0], stops[stops.length - 1]];
    const [from, to] = event.shiftKey ? [first, last] : [last, first];
    if (event.target !== from) return;
    event.preventDefault();
    to.focus();
}

// A screen a little narrower than the window shows it smaller; every coordinate stays
// as designed, and the pointer is read back through the same scale. The room is the
// page's own width: a phone's window widens to what overflows it, the page does not.
// Narrower still, the stylesheet stacks the panel below the drawing instead. The design
// width is the stylesheet's, which the build and the page set from the core's table.
function fit() {
    const client = document.getElementById('client');
    const room = document.documentElement.clientWidth;
    const designWidth = Number(getComputedStyle(document.documentElement)
        .getPropertyValue('--client-w'));
    const needed = designWidth + 2 + 16;
    document.getElementById('fit').style.transform
        = !stacked(client) && room < needed ? `scale(${room / needed})` : '';
}

// Where a pointer event is over the picture, in the picture's shown pixels, with the
// picture's shown width, when it is over the picture or the bare surface: controls and
// the label keep their pointer moves to themselves, and the drawing takes none.
function pointerOnPicture(event, client, picture) {
    if (event.target !== client && event.target !== picture) return null;
    const box = picture.getBoundingClientRect();
    return { x: event.clientX - box.left, y: event.clientY - box.top, shownWidth: box.width };
}

class Page {
    constructor(core, texts) {
        this.core = core;
        this.texts = texts;
        this.form = core.form();
        this.twipsPerPixel = this.form.twipsPerPixel;
        this.client = document.getElementById('client');
        this.drawing = document.getElementById('drawing');
        this.titleBar = document.getElementById('caption');
        this.vertices = document.getElementById('vertices');
        this.dialog = document.getElementById('failure');
        // Settled once the core has drawn for the first time.
        this.drawn = new Promise((resolve) => { this.hasDrawn = resolve; });
        this.boxes = [];
        this.options = [];
        this.hints = new HintBubbles(this.client, document.getElementById('hints'));
    }

    // The controls are in the page as built, placed by its stylesheet. The page places
    // them again from the core's table, which rules, and words them anew where the
    // browser's language is not the one the build chose. Where the stylesheet already
    // holds this core's design, as the build wrote it, placing them again would change
    // nothing but cost a restyle of the whole page while it starts.
    adopt() {
        this.client.dataset.twipsPerPixel = this.twipsPerPixel;
        if (!builtWithDesign(designRules(this.form))) {
            for (const [selector, properties] of designProperties(this.form)) {
                const element = selector === ':root' ? document.documentElement
                    : document.querySelector(selector);
                for (const [name, value] of properties) element.style.setProperty(name, value);
            }
            fit();
        }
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
        this.core.setHintPatterns(HINT_KEYS.map((key) => this.texts.get(key) ?? ''));
    }

    // Form_Load as the page was built: the start-up caption and the drawing; here the same
    // from the core, which draws the layer anew from then on.
    start() {
        this.setCaption(this.core.startupCaption());
        const vertices = verticesText(this.core, this.texts);
        if (this.vertices.textContent !== vertices) this.vertices.textContent = vertices;
        this.drawing.dataset.endpoints = this.core.endpoints();
        // It reports the client area's size first right after the next layout, before
        // the paint: the drawing comes with that frame, no layout forced.
        new ResizeObserver(([entry]) => this.draw(...this.drawnArea(entry.contentRect.width,
            entry.contentRect.height))).observe(this.client);
    }

    setCaption(caption) {
        document.title = caption;
        this.titleBar.textContent = caption;
    }

    // A pointer over the picture (pointerOnPicture). The picture stands at the client
    // area's corner, at its designed size times the scale the window is shown at; shown
    // smaller or larger, a point lies between the window's pixels and reads as the
    // nearest one. Stacked, only the drawing reads out: the panel is no window surface.
    readOut({ x: left, y: top, shownWidth }) {
        const scale = shownWidth / this.pictureWidth();
        const pixel = (at) => (scale === 1 ? at : Math.round(at / scale));
        const x = pixel(left) * this.twipsPerPixel;
        const y = pixel(top) * this.twipsPerPixel;
        const [width, height] = this.form.client;
        if (stacked(this.client) && (x >= width || y >= height)) return;
        const caption = this.core.pointerCaption(x, y);
        if (caption !== null) this.setCaption(caption);
    }

    // A command button's click, with the panel as it was when the button was clicked
    // (panelNow), handed over as the handlers read it.
    click(name, panel) {
        const control = this.form.controls.find((c) => c.name === name && c.command !== undefined);
        if (!control) return;
        this.boxes.forEach((box, index) => this.core.setText(index, panel[box.id]));
        this.options.forEach((radio, index) => this.core.setOption(index, panel[radio.id]));
        // How the boxes it reads were read; the click runs the same either way.
        this.hints.showAll(this.boxes.map((box, index) => [box,
            control.reads.includes(index) ? this.core.boxHint(index) : '']));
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
        this.vertices.textContent = verticesText(this.core, this.texts);
        this.drawing.dataset.endpoints = this.core.endpoints();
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
            this.core.drawing(width * twipsPerPixel, height * twipsPerPixel), twipsPerPixel);
        this.hasDrawn();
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

// The longest text a link may put in a box: far more than any number a student types
// (-1.7976931348623157e308 is 23 characters), far less than a hostile address holds.
const LONGEST_LINK_TEXT = 64;

// A teacher's link hands out a task: the page starts with the texts its query gives in
// the boxes, each named after its box without "txt_" (?sudut=90, ?trx=2&try=1), and
// ?refleksi=x or ?refleksi=y selects the option with that caption. It only fills: a value
// is text in a box, never markup, and nothing is clicked. A name that is unknown or given
// twice, and a value too long or holding a control character, which no keyboard types
// into a box, are left out.
function fillFromLink(client, search) {
    const query = new URLSearchParams(search);
    const given = (name) => {
        const values = query.getAll(name);
        if (values.length !== 1) return null;
        const [value] = values;
        return [...value].length <= LONGEST_LINK_TEXT && !/\p{Cc}/u.test(value) ? value : null;
    };
    for (const box of client.querySelectorAll('input[type="text"]')) {
        const value = given(box.id.replace(/^txt_/, ''));
        if (value !== null) box.value = value;
    }
    const axis = given('refleksi');
    for (const option of client.querySelectorAll('input[type="radio"]')) {
        if (axis !== null && option.closest('label').textContent.trim().toLowerCase() === axis)
            option.checked = true;
    }
}

// The core's bytes are fetched while the page is read (the preload in index.html) and
// compiled whole, asynchronously, away from the page's thread; compiling them as they
// stream in was measured to leave several times as much work on the page's thread.
function instantiateWasm(imports, receive) {
    fetch(new URL('rotasi-core.wasm', import.meta.url), { credentials: 'same-origin' })
        .then((response) => response.arrayBuffer())
        .then((bytes) => WebAssembly.instantiate(bytes, imports))
        .then(({ instance, module }) => receive(instance, module));
    return {};
}

// Gives the page's thread back to the browser until a later task: input and frames waiting
// meanwhile go first.
function nextTask() {
    if (globalThis.scheduler?.yield) return globalThis.scheduler.yield();
    return new Promise((resolve) => { setTimeout(resolve, 0); });
}

// Start-up. The first frame is in the page as built: the caption, the controls, and the
// drawing. The page listens at once; what needs the core (a command button's click, the
// pointer's read-out) waits, in order, until the core is ready, a click with the panel as
// it was when it was made. Typing needs nothing.
async function startUp() {
    const client = document.getElementById('client');
    const picture = document.getElementById('Image1');
    fillFromLink(client, location.search);
    const waiting = [];
    let page = null;
    const act = (action) => (page ? action(page) : waiting.push(action));
    client.addEventListener('click', (event) => {
        const button = event.target.closest('button');
        if (!button) return;
        const panel = panelNow(client);
        act((ready) => ready.click(button.id, panel));
    });
    const readOut = (event) => {
        const point = pointerOnPicture(event, client, picture);
        if (point) act((ready) => ready.readOut(point));
    };
    client.addEventListener('pointermove', readOut);
    client.addEventListener('pointerdown', (event) => {
        if (event.pointerType !== 'mouse') readOut(event);
    });
    client.addEventListener('keydown', (event) => ringTab(event, client));
    window.addEventListener('resize', () => {
        fit();
        page?.hints.placeAll();
    });
    // The first fit comes with the first layout, which the browser does anyway before the
    // first paint, instead of forcing one while the page is still being read.
    const firstFit = new ResizeObserver(() => {
        firstFit.disconnect();
        fit();
    });
    firstFit.observe(document.documentElement);

    // Each step is a task of its own: none holds a tap or a frame for long on a slow phone.
    await nextTask();
    const core = new Core(await createCore({ instantiateWasm }));
    await nextTask();
    const texts = new Texts(
        readCatalogue(), core.interfaceLanguage(navigator.languages ?? [navigator.language]));
    await nextTask();
    const ready = new Page(core, texts);
    await nextTask();
    ready.adopt();
    await nextTask();
    ready.start();
    // A failure's message is modal: what came after the failed click would have met it.
    for (const action of waiting) {
        if (ready.dialog.open) break;
        action(ready);
    }
    page = ready;
    // Ready once the core has drawn, with the layout it is drawn for.
    await ready.drawn;
    document.documentElement.dataset.state = 'ready';
}

// The build (web/prerender.mjs) runs the same code under Node, where there is no page.
if (typeof document !== 'undefined') {
    await startUp();

    // After one visit the page opens without a network: a service worker keeps this build.
    // Where there is none (an insecure origin, a private window) the page simply stays online.
    try {
        navigator.serviceWorker?.register('service-worker.js').catch(() => {});
    } catch {
        // Reading navigator.serviceWorker throws where storage is refused.
    }
}

export {
    Core, Texts, controlsMarkup, designRules, drawingMarkup, drawingSize, escape, verticesText,
    wording,
};
