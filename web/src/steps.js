// The log of steps, a section below the window: a teacher's task and its verdict, if any;
// the record as a table, the start and then one row per click that went through, with the
// operation in the curriculum's notation, its matrix and the corners after it, newest at
// the bottom; the composition; Undo and Redo; and the two links, a task from the triangle
// as it stands and the steps taken. The rows, the composition, the task and its verdict
// are the core's sentences, in the page's language; the log's own words come from the
// page's texts. They come in parts, as a textbook prints them: text with true minus signs
// and points that never break, and matrices set as 2 x 2 arrays in brackets (MathML). The
// table follows the record a row at a time, so a click costs the same with a thousand
// steps shown. The section folds away, and the page remembers that it was folded. A
// feature of the page (see page.js).

import { LinkQr } from './link_qr.js';
import { sentenceTexts } from './texts.js';

// What the page keeps between visits: that the log was folded (and, the same way, that
// the second panel's section was opened; more_section.js), and the name the student
// sends steps under.
const FOLDED = 'rotasi-steps-folded';
const NAME = 'rotasi-name';

function rememberedName() {
    try {
        return localStorage.getItem(NAME) ?? '';
    } catch {
        return '';
    }
}

function rememberName(name) {
    try {
        if (name) localStorage.setItem(NAME, name);
        else localStorage.removeItem(NAME);
    } catch {
        // Storage refused: the name lasts for this visit.
    }
}

export function remembered(key) {
    try {
        return localStorage.getItem(key) === '1';
    } catch {
        return false;
    }
}

export function remember(key, value) {
    try {
        if (value) localStorage.setItem(key, '1');
        else localStorage.removeItem(key);
    } catch {
        // Storage refused: the fold lasts for this visit.
    }
}

const MATHML = 'http://www.w3.org/1998/Math/MathML';

function mathElement(name, ...children) {
    const element = document.createElementNS(MATHML, name);
    element.append(...children);
    return element;
}

// A 2 x 2 array in brackets, its entries empty, made once: each matrix is a copy of it, as
// a link's replayed steps bring hundreds.
let matrixPrototype = null;

// A matrix's four entries, row by row, as a 2 x 2 array in brackets.
function matrixMath(entries) {
    if (!matrixPrototype) {
        const row = () => mathElement('mtr', mathElement('mtd', mathElement('mn')),
            mathElement('mtd', mathElement('mn')));
        matrixPrototype = mathElement('math', mathElement('mrow', mathElement('mo', '['),
            mathElement('mtable', row(), row()), mathElement('mo', ']')));
    }
    const math = matrixPrototype.cloneNode(true);
    const cells = math.getElementsByTagName('mn');
    entries.forEach((entry, index) => {
        cells[index].textContent = entry;
    });
    return math;
}

// Sets a text of the log in its parts (Core.stepRows) into an element: a text as it is, a
// matrix as MathML.
function setLogText(element, parts) {
    if (parts.length === 1 && typeof parts[0] === 'string') element.textContent = parts[0];
    else element.replaceChildren(...parts.map((part) => (typeof part === 'string' ? part : matrixMath(part))));
}

export class StepLog {
    // `loadQr` fetches the QR code's encoder (qr.js, a file of its own).
    constructor(section, loadQr) {
        this.section = section;
        this.loadQr = loadQr;
        const find = (id) => document.getElementById(id);
        this.title = find('steps_title');
        this.fold = find('steps_fold');
        this.body = find('steps_body');
        this.table = find('steps_table');
        this.rows = this.table.tBodies[0];
        this.scroller = this.table.parentElement;
        this.composition = find('steps_composition');
        this.undo = find('steps_undo');
        this.redo = find('steps_redo');
        this.makeTask = find('steps_make_task');
        this.sendSteps = find('steps_send_steps');
        this.task = find('steps_task');
        this.verdict = find('steps_verdict');
        this.linkArea = find('steps_link_area');
        this.link = find('steps_link');
        this.note = find('steps_link_note');
        this.name = find('steps_name');
        this.nameLabel = find('steps_name_label');
        this.print = find('steps_print');
        this.overview = find('steps_overview');
        this.qrFigure = find('steps_qr');
        this.notes = { link: '', qr: '' };
        // What the table shows: the number of the oldest step kept and how many steps.
        this.first = 1;
        this.size = 0;
    }

    adopt(page) {
        const text = (key) => page.texts.get(key) ?? '';
        this.text = text;

        this.title.textContent = text('Steps|title');
        const headers = sentenceTexts(page.form, page.texts, 'stepColumns');
        // One column for each of the core's, headed in the page's language.
        this.table.tHead.rows[0].append(...headers.map((header) => {
            const cell = document.createElement('th');
            cell.scope = 'col';
            cell.setAttribute('role', 'columnheader');
            cell.textContent = header;
            return cell;
        }));
        // A row as each step gets it: its cells name their column, for the narrow layout,
        // where a row stands as a block of its own.
        this.prototype = document.createElement('tr');
        this.prototype.setAttribute('role', 'row');
        for (const header of headers) {
            const cell = document.createElement('td');
            cell.setAttribute('role', 'cell');
            cell.dataset.column = header;
            this.prototype.append(cell);
        }
        this.undo.textContent = text('Steps|undo');
        this.redo.textContent = text('Steps|redo');
        this.makeTask.textContent = text('Task|make a task');
        this.sendSteps.textContent = text('Task|send steps');
        this.link.setAttribute('aria-label', text('Task|link'));
        this.nameLabel.textContent = text('Task|name');
        this.name.value = rememberedName();
        this.name.addEventListener('input', () => rememberName(this.name.value));
        this.print.textContent = text('Steps|print');
        this.print.addEventListener('click', () => window.print());
        this.overview.textContent = text('Steps|class overview');
        this.qr = new LinkQr(this.qrFigure, { load: this.loadQr, word: text,
            say: (key) => this.tell('qr', text(key)) });

        this.undo.addEventListener('click', () => page.undo());
        this.redo.addEventListener('click', () => page.redo());
        this.makeTask.addEventListener('click', () => this.hand(page, false));
        this.sendSteps.addEventListener('click', () => this.hand(page, true));
        this.fold.addEventListener('click', () => {
            const fold = this.fold.getAttribute('aria-expanded') === 'true';
            this.setFolded(fold);
            remember(FOLDED, fold);
        });
        this.setFolded(remembered(FOLDED));

        const { first } = page.core.record();
        this.first = first;
        this.rows.append(this.row([]));
        this.follow(page);
        this.section.hidden = false;
    }

    stepped(page) {
        this.follow(page);
    }

    setFolded(fold) {
        this.fold.setAttribute('aria-expanded', String(!fold));
        this.body.hidden = fold;
    }

    row(fields) {
        const row = this.prototype.cloneNode(true);
        this.fill(row, fields);
        return row;
    }

    fill(row, fields) {
        fields.forEach((parts, index) => setLogText(row.cells[index], parts));
    }

    // The table, the composition, the buttons and the verdict as the record stands now.
    // The table changes only where the record did: the steps that dropped off the record's
    // start go (and the start row shows the corners before the oldest step kept), the
    // steps undone go, and the steps added come at the end. A start of the student's own
    // begins the record anew, with its own start row.
    follow(page) {
        const { size, first, redo } = page.core.record();
        const rows = this.rows;
        if (first < this.first) {
            // Begun anew after steps had dropped off: none of the rows shown is kept.
            for (; this.size > 0; this.size--) rows.lastElementChild.remove();
            this.first = first;
        }
        if (first !== this.first) {
            const dropped = Math.min(first - this.first, this.size);
            for (let i = 0; i < dropped; i++) rows.rows[1].remove();
            this.size -= dropped;
            this.first = first;
        }
        const [start] = page.core.stepRows(0, 0);
        const startText = JSON.stringify(start);
        if (startText !== this.startText) {
            this.startText = startText;
            this.fill(rows.rows[0], start);
        }
        while (this.size > size) {
            rows.lastElementChild.remove();
            this.size--;
        }
        if (this.size < size) {
            const added = document.createDocumentFragment();
            for (const fields of page.core.stepRows(this.size + 1, size)) added.append(this.row(fields));
            rows.append(added);
            this.size = size;
            this.keepNewestInView();
        }
        setLogText(this.composition, page.core.composition());
        this.undo.disabled = size === 0;
        this.redo.disabled = !redo;
        const task = page.core.taskLine();
        if (this.task.textContent !== task) this.task.textContent = task;
        // Heard after every step (a live region), as the window's verdict is.
        const verdict = page.core.verdict();
        if (this.verdict.textContent !== verdict) this.verdict.textContent = verdict;
    }

    // The newest row in view, at the bottom, once the frame is laid out anyway: reading the
    // table's height now would lay it out in the click's own time.
    keepNewestInView() {
        if (this.scrolling) return;
        this.scrolling = true;
        requestAnimationFrame(() => {
            this.scrolling = false;
            this.scroller.scrollTop = this.scroller.scrollHeight;
        });
    }

    // The note below the link: what became of the link (`what` 'link') and of its QR code
    // ('qr'), each said apart from the other, as each comes.
    tell(what, text) {
        this.notes[what] = text;
        this.note.textContent = [this.notes.link, this.notes.qr].filter(Boolean).join(' ');
    }

    // A link to hand out: shown as text to select and as a QR code, and on a phone handed
    // to the system's sharing where the browser has it, else copied, which the note says.
    // The steps go under the name in the name box, if any.
    async hand(page, withSteps) {
        const say = (key) => this.tell('link', key ? this.text(key) : '');
        this.tell('qr', '');
        const query = page.core.taskQuery(withSteps, withSteps ? this.name.value.trim() : '');
        if (!query) {
            this.linkArea.hidden = true;
            this.qr.hide();
            this.tell('link', page.core.cannotSend());
            return;
        }
        const link = `${location.origin}${location.pathname}?${query}`;
        this.link.textContent = link;
        this.linkArea.hidden = false;
        say(null);
        this.qr.show(link);
        if (matchMedia('(pointer: coarse)').matches && typeof navigator.share === 'function') {
            try {
                await navigator.share({ url: link });
                return;
            } catch (error) {
                if (error.name === 'AbortError') return;
            }
        }
        try {
            await navigator.clipboard.writeText(link);
            say('Task|copied');
        } catch {
            say('Task|copy by hand');
        }
    }
}
