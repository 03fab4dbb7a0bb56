// The page driver's commands that print what the page shows (a hint, the log, a line of
// it, a link made, the class overview, a dump) or write it to a file (a QR code), as
// rotasi-replay prints the window's.
import { readFile } from 'node:fs/promises';
import { printedOverview } from './overview_session.mjs';
import { waitInPage } from './page_wait.mjs';

// The log's buttons that make a link, by what `link` names them.
export const LINK_BUTTONS = { task: 'steps_make_task', steps: 'steps_send_steps' };

// Prints the hint shown beside a text box, or none.
export async function printHint(session, name, out) {
    if (!session.controls.textBoxes.includes(name)) return `no text box named '${name}'`;
    const text = await session.look('hint', name);
    out.write(`hint ${name} ${text ?? 'none'}\n`);
    return null;
}

// Prints the log's table as shown, "step N | OPERATION | MATRIX | A B C" a row, then
// "composition TEXT".
export async function printSteps(session, out) {
    const { rows, composition } = await session.look('steps');
    const lines = rows.map(([number, operation, matrix, ...corners]) =>
        `step ${number} | ${operation} | ${matrix} | ${corners.join(' ')}`);
    lines.push(`composition ${composition}`);
    out.write(`${lines.join('\n')}\n`);
    return null;
}

// Prints "NAME TEXT", the log's line as shown, or "NAME none".
export async function printLine(session, name, id, out) {
    const text = await session.look('line', id);
    out.write(`${name} ${text || 'none'}\n`);
    return null;
}

// Presses "Make a task" (`task`) or "Send steps" (`steps`), unfolding the log first
// where it is folded, as a person would, and prints "link QUERY", the query of the link
// shown (after its "?"), or "link none" where none could be made (the note says why).
export async function printLink(session, which, out) {
    if (session.failurePending) await session.look(null);
    if (await session.page.$eval('#steps_body', (body) => body.hidden)) await session.clickAt('steps_fold');
    await session.clickAt(LINK_BUTTONS[which]);
    const link = await session.page.evaluate(() => !document.getElementById('steps_link_area').hidden
        && document.getElementById('steps_link').textContent);
    session.lastLink = link || null;
    out.write(`link ${link ? link.slice(link.indexOf('?') + 1) : 'none'}\n`);
    return null;
}

// Writes the QR code of the last link made as PNG, as the screen shows it.
export async function writeQr(session, file) {
    if (!session.lastLink) return 'qr needs a link made first (link task or link steps)';
    await waitInPage(session.page, `() => document.getElementById('steps_qr').dataset.settled === ${
        JSON.stringify(session.lastLink)}`);
    const code = await session.page.$('#steps_qr:not([hidden]) .qr-code svg');
    if (!code) return 'the last link has no QR code (the note says why)';
    try {
        await code.screenshot({ path: file, type: 'png' });
    } catch {
        return `could not write '${file}'`;
    }
    return null;
}

// Prints the class overview of a file's text, pasted into the overview's page in a
// window of its own: "task TARGET" for each task, then "row NAME | STEPS | VERDICT" for
// each of its rows, in the chat's order.
export async function printOverview(session, file, out) {
    let text;
    try {
        text = await readFile(file, 'utf8');
    } catch {
        return `could not read '${file}'`;
    }
    const lines = await printedOverview(session.page.browserContext(), session.address, text);
    if (lines.length) out.write(`${lines.join('\n')}\n`);
    return null;
}

export async function printDump(session, out) {
    const state = await session.look('state');
    const lines = state.endpoints.trimEnd().split('\n')
        .map((endpoints, index) => `Line${index + 1} ${endpoints}`);
    if (state.guide) lines.push(`guide ${state.guide}`);
    lines.push(`caption ${state.caption}`, `focus ${state.focus}`);
    const failure = session.lastFailure;
    lines.push(`failure ${failure ? [failure.kind, failure.box].filter(Boolean).join(' ') : 'none'}`);
    out.write(`${lines.join('\n')}\n`);
    session.lastFailure = null;
    return null;
}
