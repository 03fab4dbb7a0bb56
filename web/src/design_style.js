// Style rules from the core's design table (Core.form), which the build writes into the
// page's stylesheet: where each control stands and in which colours, the client area's
// and the picture's sizes, the frame the page draws around the window, and from what
// width on the panel stands below the drawing instead. The stylesheet (web/rotasi.css)
// uses them as custom properties.

// The frame around the client area, in CSS pixels at each side: the window's border and
// the room the page leaves around the window.
export const WINDOW_BORDER = 1;
export const PAGE_PADDING = 8;
// The least height, in CSS pixels, a button of the window shown smaller may have: on a
// screen narrower than that leaves room for, the panel stands below the drawing instead.
export const SMALLEST_BUTTON = 24;

function pixels(twips, twipsPerPixel) {
    return `${twips / twipsPerPixel}px`;
}

export function colour([red, green, blue]) {
    return `rgb(${red}, ${green}, ${blue})`;
}

// The window's width with its frame, in CSS pixels, as designed.
export function windowWidth(form) {
    return form.client[0] / form.twipsPerPixel + 2 * (WINDOW_BORDER + PAGE_PADDING);
}

// The media query of the stacked layout: any screen narrower than the window shown small
// enough to fit it with its lowest button SMALLEST_BUTTON high. A screen's width can fall
// between whole pixels: the query ends two hundredths short of the first whole width that
// keeps the buttons high enough.
export function stackedMedia(form) {
    const lowest = Math.min(...form.controls.filter((control) => control.command !== undefined)
        .map((control) => control.place[3] / form.twipsPerPixel));
    const narrowest = Math.ceil((windowWidth(form) * SMALLEST_BUTTON) / lowest);
    return `(max-width: ${(narrowest - 0.02).toFixed(2)}px)`;
}

// The design place goes into custom properties: the stylesheet puts the control there,
// or into the panel's rows below the drawing on a narrow upright screen.
export function placeProperties(control, twipsPerPixel, { row, column }) {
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
// the window's frame and its width with it (a plain number, which the page's script reads
// to show the window smaller), the widest a hint beside a box may be, the panel's columns,
// and each control's place, colours and grid cell.
export function designProperties(form) {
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
            ['--window-border', `${WINDOW_BORDER}px`],
            ['--page-padding', `${PAGE_PADDING}px`],
            ['--window-w', String(windowWidth(form))],
            ['--hint-max-width', `${form.hint.maximumWidth}px`],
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

// Custom properties by selector ([selector, [[name, value], ...]]) as style rules.
export function styleRules(properties) {
    return [...properties].map(([selector, list]) => `${selector}{${
        list.map(([name, value]) => `${name}:${value}`).join(';')}}`).join('\n');
}

// The design's custom properties as style rules, for the page as built.
export function designRules(form) {
    return styleRules(designProperties(form));
}
