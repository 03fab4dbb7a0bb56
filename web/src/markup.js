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

// A segment of the core's drawing (Core.drawing) as an SVG shape, in pixels, or '' where
// it does not show: a point is a pen-sized square, a line runs through the middle of its
// pen, so every axis-parallel line lies on whole pixels at any pixel ratio. A dashed line
// (the task's outline, a mirror line) has flat ends, as the window draws it.
function segmentMarkup(segment, twipsPerPixel) {
    if (!segment[0]) return '';
    const [x1, y1, x2, y2] = [1, 2, 3, 4].map((i) => segment[i] / twipsPerPixel);
    const [pen, dash, gap] = [segment[8], segment[9], segment[10]];
    const style = colour([segment[5], segment[6], segment[7]]);
    if (x1 === x2 && y1 === y2)
        return `<rect x="${x1}" y="${y1}" width="${pen}" height="${pen}" fill="${style}"/>`;
    const dashed = dash ? ` stroke-dasharray="${dash} ${gap}" stroke-linecap="butt"` : '';
    return `<line x1="${x1 + pen / 2}" y1="${y1 + pen / 2}" x2="${x2 + pen / 2}" `
        + `y2="${y2 + pen / 2}" stroke="${style}" stroke-width="${pen}"${dashed}/>`;
}

// The guide's centre as a small ring about the middle of its pixel, in the guide's colour
// and its radius in pixels (`guide`, the form's "guide"), or '' where there is none.
function centreMarkup([shown, x, y], twipsPerPixel, guide) {
    if (!shown) return '';
    return `<circle cx="${x / twipsPerPixel + 0.5}" cy="${y / twipsPerPixel + 0.5}" `
        + `r="${guide.centreMark}" stroke="${colour(guide.colour)}" stroke-width="1"/>`;
}

// The drawing's shapes, back to front, for the SVG layer over the client area (#drawing,
// which gives them square caps and no fill): the axes, the guide the last step left (a
// mirror line or a centre, `guide` giving the centre's look), the task's outline with its
// labels (`labelNames`, A' to C', centred on their places in the outline's colour), then
// the triangle.
export function drawingMarkup(drawing, twipsPerPixel, labelNames = [], guide = null) {
    const shapes = [...drawing.axes, ...drawing.guide]
        .map((segment) => segmentMarkup(segment, twipsPerPixel));
    if (guide) shapes.push(...drawing.centre.map((centre) => centreMarkup(centre, twipsPerPixel, guide)));
    shapes.push(...drawing.outline.map((segment) => segmentMarkup(segment, twipsPerPixel)));
    const [outline] = drawing.outline;
    drawing.labels.forEach((label, index) => {
        if (!label[0]) return;
        shapes.push(`<text x="${label[1] / twipsPerPixel}" y="${label[2] / twipsPerPixel}" `
            + `font-size="${drawing.labelPixels}" fill="${colour([outline[5], outline[6], outline[7]])}" `
            + `text-anchor="middle" dominant-baseline="central">${escape(labelNames[index] ?? '')}</text>`);
    });
    shapes.push(...drawing.triangle.map((segment) => segmentMarkup(segment, twipsPerPixel)));
    return shapes.join('');
}

// The drawing's own size, in window pixels, as attributes of its SVG layer.
export function drawingSize(width, height) {
    return { width, height, viewBox: `0 0 ${width} ${height}` };
}
