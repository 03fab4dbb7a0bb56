// The class overview's page (rekap.html) as the drivers use it: opened in a window of its
// own beside the main page's, a teacher's text pasted into its box, and its tables read
// back as the page shows them, in the chat's order.
import { waitInPage, whenReady } from './page_wait.mjs';
import { inTurn } from './window_turns.mjs';

export const OVERVIEW_PAGE = 'rekap.html';

// Runs in the page: the tables as shown, "task TARGET" for each task and "row NAME |
// STEPS | VERDICT" for each of its rows, and what was left out.
function readTables() {
    const lines = [];
    for (const task of document.querySelectorAll('#tasks .task')) {
        lines.push(`task ${task.dataset.target}`);
        for (const row of task.querySelector('tbody').rows) {
            const cell = (name) => row.querySelector(`td.${name}`).textContent;
            lines.push(`row ${cell('name')} | ${cell('steps')} | ${cell('verdict')}`);
        }
    }
    const notes = [...document.querySelectorAll('#notes li')].map((note) => note.textContent);
    return { lines, notes };
}

// Pastes `text` into the box as a person's paste arrives: in one piece, with the box's
// own input events. Resolves once the page has read it.
export async function pasteText(page, text) {
    const reads = await page.evaluate(() => Number(document.documentElement.dataset.reads ?? 0));
    await page.focus('#paste');
    if (page.browser().protocol === 'cdp') await page.keyboard.sendCharacter(text);
    else await page.evaluate((pasted) => document.execCommand('insertText', false, pasted), text);
    await waitInPage(page, `() => Number(document.documentElement.dataset.reads ?? 0) > ${reads}`, 60000);
}

export function overviewTables(page) {
    return page.evaluate(readTables);
}

// The overview page of the site at `address`, in a new window of `context`, ready.
export async function openOverview(context, address) {
    const page = await inTurn(context.browser(), async () => {
        const opened = await context.newPage({ type: 'window' });
        await opened.bringToFront();
        return opened;
    });
    const errors = [];
    page.on('pageerror', (error) => errors.push(error));
    try {
        await page.setViewport({ width: 1280, height: 800 });
        await page.goto(address + OVERVIEW_PAGE);
        await whenReady(page, errors);
    } catch (error) {
        await inTurn(context.browser(), () => page.close());
        throw error;
    }
    return page;
}

// The overview of `text` as the drivers print it.
export async function printedOverview(context, address, text) {
    const page = await openOverview(context, address);
    try {
        await pasteText(page, text);
        return (await overviewTables(page)).lines;
    } finally {
        await inTurn(context.browser(), () => page.close());
    }
}
