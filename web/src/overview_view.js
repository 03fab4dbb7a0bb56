// The class overview as the page shows it: what was left out, then for each task its
// target, how many reached it and a table with a row per student (Name, Sent, Steps,
// Verdict, Farthest corner, The steps), each row's name a link that opens the student's
// steps in the main page, the steps and the earlier tries unfolded on request. Every text
// from the core, the students' names and links among them, goes in as text, never as
// markup. Each table sorts by any column, its header a button.
import { Texts } from './texts.js';
import { cornersText, word } from './overview_texts.js';

// The columns: the overview sentence that heads each, and what a row sorts by.
const COLUMNS = [
    { key: 'name column', sortBy: (row) => row.name, text: true },
    { key: 'sent column', sortBy: (row) => (/^\d{4}-/.test(row.latest.sent) ? row.latest.sent : null) },
    { key: 'steps column', sortBy: (row) => row.latest.steps },
    { key: 'verdict column', sortBy: (row) => [verdictRank(row.latest), row.latest.verdict], text: true },
    { key: 'farthest column', sortBy: (row) => (row.latest.farthest === null ? null : Number(row.latest.farthest)) },
    { key: 'notation column', sortBy: (row) => row.latest.notation.join('; '), text: true },
];

// Reached first, then on the way, then refused links.
function verdictRank(made) {
    if (made.reached) return 0;
    return made.refused ? 2 : 1;
}

function element(name, className, text) {
    const made = document.createElement(name);
    if (className) made.className = className;
    if (text !== undefined) made.textContent = text;
    return made;
}

// The main page's address for a link a student sent: its query alone, on this site.
export function replayAddress(link) {
    const query = link.slice(link.indexOf('?') + 1).split('#')[0];
    return `index.html?${query}`;
}

// Two values of a column, ascending; a value not known (null) goes last either way.
function compare(a, b, collator) {
    if (Array.isArray(a)) {
        for (let i = 0; i < a.length; i++) {
            const order = compare(a[i], b[i], collator);
            if (order) return order;
        }
        return 0;
    }
    if (typeof a === 'string') return collator.compare(a, b);
    return a - b;
}

export class OverviewView {
    // `texts` a Texts; `sentence(key)` the core's overview sentence of that key in the
    // page's language.
    constructor({ notes, tasks }, texts, sentence) {
        this.notes = notes;
        this.tasks = tasks;
        this.texts = texts;
        this.sentence = sentence;
        this.collator = new Intl.Collator(texts.language, { numeric: true, sensitivity: 'base' });
        this.headers = COLUMNS.map((column) => sentence(column.key));
    }

    show(overview) {
        this.notes.replaceChildren(...overview.notes.map((note) => element('li', '', note)));
        this.tasks.replaceChildren(...overview.tasks.map((task) => this.task(task)));
    }

    task(task) {
        const section = element('section', 'task');
        section.dataset.target = task.target;
        if (task.target) {
            section.append(element('h2', '', Texts.fill(word(this.texts, 'Overview|target'),
                cornersText(this.texts, task.target))), element('p', 'summary', task.summary));
        } else {
            section.append(element('h2', '', task.summary));
        }
        // Narrow, the table's rows stand as blocks (web/overview.css): its roles keep it a
        // table for a screen reader.
        const table = element('table', 'overview-table');
        table.setAttribute('role', 'table');
        const header = table.createTHead().insertRow();
        header.setAttribute('role', 'row');
        const body = table.createTBody();
        const rows = task.rows.map((row, index) => ({ row, index, element: this.row(row) }));
        for (const part of [table.tHead, body]) part.setAttribute('role', 'rowgroup');
        body.append(...rows.map(({ element: made }) => made));
        COLUMNS.forEach((column, index) => {
            const cell = element('th');
            cell.scope = 'col';
            cell.setAttribute('role', 'columnheader');
            const button = element('button', 'sort', this.sentence(column.key));
            button.type = 'button';
            button.addEventListener('click', () => this.sort(header, body, rows, index));
            // On paper the header is its text alone: a button in a header repeated on each
            // page is drawn on the first only.
            cell.append(button, element('span', 'printed', this.sentence(column.key)));
            header.append(cell);
        });
        section.append(table);
        return section;
    }

    // Sorts a table's rows by a column: ascending first, then the other way at each click;
    // rows of the same value stay in the chat's order.
    sort(header, body, rows, index) {
        const cells = [...header.cells];
        const ascending = cells[index].getAttribute('aria-sort') !== 'ascending';
        cells.forEach((cell) => cell.removeAttribute('aria-sort'));
        cells[index].setAttribute('aria-sort', ascending ? 'ascending' : 'descending');
        const by = COLUMNS[index].sortBy;
        const sorted = [...rows].sort((a, b) => {
            const [x, y] = [by(a.row), by(b.row)];
            if (x === null || y === null) return (x === null) - (y === null) || a.index - b.index;
            const order = compare(x, y, this.collator);
            return (ascending ? order : -order) || a.index - b.index;
        });
        body.append(...sorted.map((row) => row.element));
    }

    row(row) {
        const { latest } = row;
        const made = element('tr');
        made.classList.toggle('reached', latest.reached);
        made.classList.toggle('refused', latest.refused);
        const name = element('td', 'name');
        name.append(this.replayLink(latest.link, row.name));
        const farthest = latest.farthest === null ? '' : latest.farthest;
        made.append(name, element('td', 'sent', latest.sent), element('td', 'steps', String(latest.steps)),
            element('td', 'verdict', latest.verdict), element('td', 'farthest', farthest),
            this.notation(row));
        made.setAttribute('role', 'row');
        // Each cell names its column, for the narrow layout.
        [...made.cells].forEach((cell, index) => {
            cell.setAttribute('role', 'cell');
            cell.dataset.column = this.headers[index];
        });
        return made;
    }

    // A link that opens a student's steps in the main page, in a window of its own: the
    // overview stays as it is.
    replayLink(link, text) {
        const anchor = element('a', '', text);
        anchor.href = replayAddress(link);
        anchor.target = '_blank';
        anchor.rel = 'noopener';
        anchor.title = word(this.texts, 'Overview|open replay');
        return anchor;
    }

    // The steps in the log's notation, and the earlier tries, folded until asked for.
    notation(row) {
        const cell = element('td', 'notation');
        if (!row.latest.notation.length && !row.earlier.length) return cell;
        const details = element('details');
        details.append(element('summary', '', word(this.texts, 'Overview|show steps')),
            this.stepList(row.latest.notation));
        if (row.earlier.length) {
            details.append(element('p', 'earlier',
                Texts.fill(this.sentence('earlier'), String(row.earlier.length))));
            const tries = element('ol', 'tries');
            row.earlier.forEach((made, index) => tries.append(this.earlierTry(made, index)));
            details.append(tries);
        }
        cell.append(details);
        return cell;
    }

    stepList(notation) {
        const list = element('ol', 'step-list');
        list.append(...notation.map((step) => element('li', '', step)));
        return list;
    }

    earlierTry(made, index) {
        const item = element('li');
        const link = this.replayLink(made.link,
            Texts.fill(word(this.texts, 'Overview|try'), String(index + 1)));
        const facts = [made.sent, made.verdict].filter(Boolean).join(' \u00b7 ');
        item.append(link, element('span', 'try-facts', facts ? ` \u00b7 ${facts}` : ''),
            this.stepList(made.notation));
        return item;
    }
}
