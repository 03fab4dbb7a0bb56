// The page's markup from the core: the controls as HTML, built from the design table in
// tab order, and the drawing as SVG strokes. Only names, captions, texts, numbers and
// colours from the core and the translations go in, escaped.
import { colour } from './design_style.js';

export function escape(text) {
    return String(text).replace(/[&<>"]/g, (character) => `&#${character.charCodeAt(0)};`);
}

// Attributes from { name: value }: true for one without a value; false and undefined
// leave it out, as does `text`, which is what an element shows (wording in texts.js).
export function attributes(list) {
    return Object.entries(list)
        .filter(([name, value]) => name !== 'text' && value !== undefined && value !== false)
        .map(([name, value]) => (value === true ? ` ${name}` : ` ${name}="${escape(value)}"`))
        .join('');
}

// The controls as HTML in tab order, the two options in one group where the first of
// them stands, with what each says (wording in texts.js); the design's style rules
// (design_style.js) place them.
export function controlsMarkup(controls, words) {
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
// ratio.
export function drawingMarkup(drawing, twipsPerPixel) {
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
export function drawingSize(width, height) {
    return { width, height, viewBox: `0 0 ${width} ${height}` };
}
