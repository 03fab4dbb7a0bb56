// The Rotasi window as a page. The page only wires: the controls hand their texts and
// option states to the WebAssembly core when a button is clicked, the core runs the
// handler and says what to draw, and the captions and failures come from the core too.
// The build puts the core's loader (createCore) in front of this module, and writes the
// first frame into the page with the same core and this module's own functions (see
// web/prerender.mjs, which imports them), so the window shows before the core is ready.

const TWIPS_PER_PIXEL = 15;
// The window's own size, in pixels, which the page scales down to fit a narrow screen.
const DESIGN_WIDTH = 11025 / TWIPS_PER_PIXEL;
// The client area's size as the page opens (rotasi.css), for which the first frame is drawn.
const CLIENT_WIDTH = 735;
const CLIENT_HEIGHT = 428;

// The controls in tab order, as designed: place in twips (left, top, width, height) and
// back colour. `command` numbers a button's handler in the core, `box` a text box,
// `option` an option button.
const CONTROLS = [
    { name: 'cmd_translasi', kind: 'picture-button', caption: 'Translasi', command: 0,
        place: [9840, 240, 975, 375], back: [128, 255, 255] },
    { name: 'trx', kind: 'text', box: 0, place: [8280, 240, 615, 375], back: [192, 192, 192] },
    { name: 'try', kind: 'text', box: 1, place: [9120, 240, 615, 375], back: [224, 224, 224] },
    { name: 'cmd_reset', kind: 'button', caption: 'resset', command: 5,
        place: [9720, 3600, 1095, 375] },
    // Its red back colour is kept with the design; a standard push button does not show it.
    { name: 'cmd_skala', kind: 'button', caption: 'Skala', command: 1,
        place: [9840, 840, 975, 375] },
    { name: 'sx', kind: 'text', box: 2, place: [8280, 840, 615, 375], back: [224, 224, 224] },
    { name: 'sy', kind: 'text', box: 3, place: [9120, 840, 615, 375], back: [224, 224, 224] },
    { name: 'cmd_refleksi', kind: 'button', caption: 'Refleksi', command: 2,
        place: [9840, 1320, 975, 375] },
    { name: 'Option1', kind: 'option', caption: 'X', option: 0, place: [8280, 1320, 495, 375],
        back: [224, 224, 224] },
    { name: 'Option2', kind: 'option', caption: 'Y', option: 1, place: [9120, 1320, 495, 375],
        back: [224, 224, 224] },
    { name: 'cmd_rotasi', kind: 'button', caption: 'Rotasi', command: 3,
        place: [9840, 1800, 975, 375] },
    { name: 'txt_sudut', kind: 'text', box: 4, place: [9120, 1800, 615, 375],
        back: [224, 224, 224] },
    { name: 'cmd_shear', kind: 'button', caption: 'shear', command: 4,
        place: [9840, 2400, 975, 375] },
    { name: 'txt_shx', kind: 'text', box: 5, place: [8280, 2400, 615, 375],
        back: [224, 224, 224] },
    { name: 'txt_shy', kind: 'text', box: 6, place: [9120, 2400, 615, 375],
        back: [224, 224, 224] },
    { name: 'Label1', kind: 'label', caption: 'Tim Geometri', place: [9480, 5880, 1455, 255],
        back: [0, 0, 0], fore: [0, 0, 255] },
];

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
            text: this.string(this.module._rotasi_failure_text()),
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

function pixels(twips) {
    return `${twips / TWIPS_PER_PIXEL}px`;
}

function colour([red, green, blue]) {
    return `rgb(${red}, ${green}, ${blue})`;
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
        if (control.kind === 'label') word.text = text('name') ?? control.caption;
        word['aria-label'] = text('name') ?? word['aria-label'];
        word.title = text('tooltip');
        word['aria-description'] = text('description');
        words[control.name] = word;
    }
    const refleksi = controls.find((control) => control.name === 'cmd_refleksi');
    words['option-group'] = {
        'aria-label': texts.get('Panel|cmd_refleksi name') ?? refleksi.caption,
    };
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
// them stands, and the style rules that put each at its design place in its colours.
function controlsMarkup(controls, words) {
    const rules = [];
    const place = (selector, control) => {
        const [left, top, width, height] = control.place;
        let rule = `left:${pixels(left)};top:${pixels(top)};width:${pixels(width)};`
            + `height:${pixels(height)}`;
        if (control.back) rule += `;--back:${colour(control.back)}`;
        if (control.fore) rule += `;--fore:${colour(control.fore)}`;
        rules.push(`${selector}{${rule}}`);
    };
    const markup = (control) => {
        const word = words[control.name];
        const name = control.name;
        if (control.kind === 'text') {
            place(`#${name}`, control);
            return `<input${attributes({ type: 'text', id: name, class: 'control',
                autocomplete: 'off', spellcheck: 'false', ...word })}>`;
        }
        if (control.kind === 'option') {
            place(`label[for="${name}"]`, control);
            return `<label class="control" for="${name}"><input${attributes({ type: 'radio',
                name: 'axis', id: name, ...word })}>${escape(control.caption)}</label>`;
        }
        if (control.kind === 'label') {
            place(`#${name}`, control);
            return `<div${attributes({ id: name, class: 'credit', ...word })}>`
                + `${escape(word.text)}</div>`;
        }
        place(`#${name}`, control);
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
    return { html: html.join('\n'), style: rules.join('\n') };
}

// The segments of the core's drawing (Core.drawing) that show, in pixels: a pen of width
// w covers the w x w pixels from its point on.
function* shownSegments(drawing) {
    for (let at = 0; at < drawing.length; at += 9) {
        if (!drawing[at]) continue;
        const [x1, y1, x2, y2] = [1, 2, 3, 4].map((i) => drawing[at + i] / TWIPS_PER_PIXEL);
        yield { x1, y1, x2, y2, pen: drawing[at + 8],
            style: colour([drawing[at + 5], drawing[at + 6], drawing[at + 7]]) };
    }
}

// The drawing as an SVG layer over the client area, stroke for stroke as Page.draw paints
// it on the canvas, for the first frame; the canvas replaces it once the core is ready.
function drawingMarkup(drawing, width, height) {
    const shapes = [];
    for (const { x1, y1, x2, y2, pen, style } of shownSegments(drawing)) {
        if (x1 === x2 && y1 === y2) {
            shapes.push(`<rect x="${x1}" y="${y1}" width="${pen}" height="${pen}" fill="${style}"/>`);
            continue;
        }
        shapes.push(`<line x1="${x1 + pen / 2}" y1="${y1 + pen / 2}" x2="${x2 + pen / 2}" `
            + `y2="${y2 + pen / 2}" stroke="${style}" stroke-width="${pen}"/>`);
    }
    return `<svg class="drawing" id="first-frame" width="${width}" height="${height}" `
        + `fill="none" stroke-linecap="square" aria-hidden="true">${shapes.join('')}</svg>`;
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

// Where a pointer event is in the client area, in window twips, when it is over the
// picture or the bare surface: controls and the label keep their pointer moves to
// themselves, and the drawing takes none.
function pointerTwips(event, client, picture) {
    if (event.target !== client && event.target !== picture) return null;
    const box = client.getBoundingClientRect();
    const scale = box.width / client.offsetWidth;
    return {
        x: ((event.clientX - box.left) / scale) * TWIPS_PER_PIXEL,
        y: ((event.clientY - box.top) / scale) * TWIPS_PER_PIXEL,
    };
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

// A screen narrower than the window shows it smaller; every coordinate stays as
// designed, and the pointer is read back through the same scale.
function fit() {
    const room = window.innerWidth;
    const needed = DESIGN_WIDTH + 2 + 16;
    document.getElementById('fit').style.transform = room < needed ? `scale(${room / needed})` : '';
}

class Page {
    constructor(core, texts) {
        this.core = core;
        this.texts = texts;
        this.client = document.getElementById('client');
        this.canvas = document.getElementById('drawing');
        this.context = this.canvas.getContext('2d');
        this.titleBar = document.getElementById('caption');
        this.vertices = document.getElementById('vertices');
        this.dialog = document.getElementById('failure');
        this.firstFrame = document.getElementById('first-frame');
        // The controls are in the page as built, in the language the build chose.
        if (document.documentElement.lang !== texts.language) {
            document.documentElement.lang = texts.language;
            for (const [id, word] of Object.entries(wording(CONTROLS, texts)))
                reword(document.getElementById(id), word);
        }
    }

    // Form_Load as the page is built: the start-up caption and the drawing; here the
    // same from the core, which takes over the drawing from the first frame's layer.
    start() {
        this.setCaption(this.core.startupCaption());
        const vertices = verticesText(this.core, this.texts);
        if (this.vertices.textContent !== vertices) this.vertices.textContent = vertices;
        this.canvas.dataset.endpoints = this.core.endpoints();
        // It reports the client area's size first right after the next layout, before
        // the paint: the drawing comes with that frame, no layout forced.
        new ResizeObserver(([entry]) => this.draw(entry.contentRect.width,
            entry.contentRect.height)).observe(this.client);
        this.watchPixelRatio();
    }

    setCaption(caption) {
        document.title = caption;
        this.titleBar.textContent = caption;
    }

    readOut({ x, y }) {
        const caption = this.core.pointerCaption(x, y);
        if (caption !== null) this.setCaption(caption);
    }

    // A command button's click, with the panel as it was when the button was clicked.
    click(name, panel) {
        const control = CONTROLS.find((c) => c.name === name && c.command !== undefined);
        if (!control) return;
        for (const { kind, name: box, box: index, option } of CONTROLS) {
            if (kind === 'text') this.core.setText(index, panel[box]);
            if (kind === 'option') this.core.setOption(option, panel[box]);
        }
        const failure = this.core.click(control.command);
        if (failure) {
            this.showFailure(control.caption, failure);
            return;
        }
        this.draw(this.client.clientWidth, this.client.clientHeight);
        this.announce();
    }

    failureMessage(operation, failure) {
        const cause = this.texts.get(`Failure|${failure.kind}`);
        const withBox = this.texts.get('Failure|message with box');
        const placeholder = failure.box && this.texts.get(`Panel|${failure.box} placeholder`);
        if (cause && withBox && placeholder)
            return Texts.fill(withBox, operation, placeholder, cause);
        const plain = this.texts.get('Failure|message');
        if (cause && plain) return Texts.fill(plain, operation, cause);
        return `${operation} could not be done: ${failure.text}. The triangle was not changed.`;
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
        this.canvas.dataset.endpoints = this.core.endpoints();
    }

    // The segments as the core clips them to the client area, one pen width per pixel of
    // 15 twips; a pen of width w covers the w x w pixels from its point on, so every
    // axis-parallel line lies on whole pixels at any pixel ratio.
    draw(width, height) {
        this.size = { width, height };
        const ratio = window.devicePixelRatio || 1;
        const canvas = this.canvas;
        if (canvas.width !== Math.round(width * ratio) || canvas.height !== Math.round(height * ratio)) {
            canvas.width = Math.round(width * ratio);
            canvas.height = Math.round(height * ratio);
            canvas.style.width = `${width}px`;
            canvas.style.height = `${height}px`;
        }
        const context = this.context;
        context.setTransform(ratio, 0, 0, ratio, 0, 0);
        context.clearRect(0, 0, width, height);
        context.lineCap = 'square';
        const drawing = this.core.drawing(width * TWIPS_PER_PIXEL, height * TWIPS_PER_PIXEL);
        for (const { x1, y1, x2, y2, pen, style } of shownSegments(drawing)) {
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
        // The canvas shows the same from now on, in this very frame.
        this.firstFrame?.remove();
        this.firstFrame = null;
    }

    watchPixelRatio() {
        const query = matchMedia(`(resolution: ${window.devicePixelRatio}dppx)`);
        query.addEventListener('change', () => {
            this.draw(this.size.width, this.size.height);
            this.watchPixelRatio();
        }, { once: true });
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
// compiled whole, asynchronously, away from the page's thread; compiling them as they
// stream in was measured to leave several times as much work on the page's thread.
function instantiateWasm(imports, receive) {
    fetch(new URL('rotasi-core.wasm', import.meta.url), { credentials: 'same-origin' })
        .then((response) => response.arrayBuffer())
        .then((bytes) => WebAssembly.instantiate(bytes, imports))
        .then(({ instance, module }) => receive(instance, module));
    return {};
}

// Start-up. The first frame is in the page as built: the caption, the controls, and the
// drawing as a layer the canvas replaces. The page listens at once; what needs the core (a
// command button's click, the pointer's read-out) waits, in order, until the core is
// ready, a click with the panel as it was when it was made. Typing needs nothing.
async function startUp() {
    const client = document.getElementById('client');
    const picture = document.getElementById('Image1');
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
        const point = pointerTwips(event, client, picture);
        if (point) act((ready) => ready.readOut(point));
    };
    client.addEventListener('pointermove', readOut);
    client.addEventListener('pointerdown', (event) => {
        if (event.pointerType !== 'mouse') readOut(event);
    });
    client.addEventListener('keydown', (event) => ringTab(event, client));
    window.addEventListener('resize', fit);
    fit();

    const core = new Core(await createCore({ instantiateWasm }));
    const texts = new Texts(
        readCatalogue(), core.interfaceLanguage(navigator.languages ?? [navigator.language]));
    const ready = new Page(core, texts);
    ready.start();
    // A failure's message is modal: what came after the failed click would have met it.
    for (const action of waiting) {
        if (ready.dialog.open) break;
        action(ready);
    }
    page = ready;
    document.documentElement.dataset.state = 'ready';
}

// The build (web/prerender.mjs) runs the same code under Node, where there is no page.
if (typeof document !== 'undefined') await startUp();

export {
    CLIENT_HEIGHT, CLIENT_WIDTH, CONTROLS, Core, TWIPS_PER_PIXEL, Texts, controlsMarkup,
    drawingMarkup, escape, verticesText, wording,
};
