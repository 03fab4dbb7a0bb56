// The second panel, "More transformations", built from the core's table of it
// (Core.morePanel) in the designed panel's style: its boxes and buttons in tab order at
// their designed places, or on a phone held upright in rows and columns as the designed
// panel stands then; each caption and placeholder in the page's language (context "More",
// keyed by the control's name), a box named by its placeholder and described by the first
// button that reads it. Its buttons click as the window's do (Page.click), with the boxes of
// both panels as they are then, and its tab chain is a ring, as the window's is. Fetched,
// with its styles and texts, the first time its section opens (more_section.js).
import moreStyle from 'rotasi-more-style';
import moreTexts from 'rotasi-more-texts';
import { placeProperties } from './design_style.js';
import { ringTab } from './page.js';

// A control whose left edge lies this near a column's (in twips) stands in that column.
const COLUMN_REACH = 120;
// The narrowest a column may be on a phone: room for a box's few digits in a finger's size.
const NARROWEST_COLUMN = '4.5em';

// The panel's rows and columns for a phone held upright: a row per designed top, a column
// per left edge the controls start at (edges close together make one), as wide, in
// proportion, as from its edge to the next (the last to the panel's far side less the
// first edge's margin) but no narrower than NARROWEST_COLUMN, and each control across the
// columns that start within it:
// { cells: name -> { row, column }, tracks }.
function stackedGrid(controls, panelWidth) {
    const edges = [];
    for (const left of controls.map(({ place }) => place[0]).sort((a, b) => a - b))
        if (!edges.length || left - edges.at(-1) > COLUMN_REACH) edges.push(left);
    const tops = [...new Set(controls.map(({ place }) => place[1]))].sort((a, b) => a - b);
    const cells = new Map(controls.map(({ name, place: [left, top, width] }) => {
        const first = edges.findLastIndex((edge) => edge <= left + COLUMN_REACH) + 1;
        const last = edges.findLastIndex((edge) => edge < left + width) + 1;
        return [name, { row: tops.indexOf(top) + 1, column: `${first} / ${last + 1}` }];
    }));
    const ends = [...edges.slice(1), panelWidth - edges[0]];
    const tracks = edges.map((edge, index) => `minmax(${NARROWEST_COLUMN}, ${ends[index] - edge}fr)`)
        .join(' ');
    return { cells, tracks };
}

function setProperties(element, properties) {
    for (const [name, value] of properties) element.style.setProperty(name, value);
}

// A control of the table as an element: a text box, named by its placeholder, or a
// command button showing its caption.
function controlElement(control) {
    const element = document.createElement(control.kind === 'text' ? 'input' : 'button');
    element.id = control.name;
    element.className = 'control';
    if (control.kind === 'text') {
        Object.assign(element, { type: 'text', autocomplete: 'off', spellcheck: false,
            placeholder: control.placeholder });
        element.setAttribute('aria-label', control.placeholder);
    } else {
        element.type = 'button';
        element.textContent = control.caption;
    }
    return element;
}

export class MorePanel {
    constructor(page, body) {
        page.texts.add(moreTexts);
        const style = document.createElement('style');
        style.textContent = moreStyle;
        document.head.append(style);

        const { size, controls } = page.core.morePanel();
        const shown = controls.map((control) => {
            const caption = page.texts.get(`More|${control.name}`) ?? control.caption;
            return control.kind === 'text' ? { ...control, caption, placeholder: caption }
                : { ...control, caption };
        });
        const panel = document.createElement('div');
        panel.className = 'more-panel';
        const grid = stackedGrid(shown, size[0]);
        const pixels = (twips) => `${twips / page.twipsPerPixel}px`;
        setProperties(panel, [['--more-width', pixels(size[0])], ['--more-height', pixels(size[1])],
            ['--more-columns', grid.tracks]]);
        for (const control of shown) {
            const element = controlElement(control);
            setProperties(element, placeProperties(control, page.twipsPerPixel, grid.cells.get(control.name)));
            const reader = shown.find((other) => other.reads?.includes(control.box));
            if (control.kind === 'text' && reader) element.setAttribute('aria-describedby', reader.name);
            panel.append(element);
        }
        body.append(panel);
        page.addPanel(panel, shown);

        panel.addEventListener('click', (event) => {
            const button = event.target.closest('button');
            if (button) page.click(button.id, page.panelNow());
        });
        panel.addEventListener('keydown', (event) => ringTab(event, panel));
    }
}
