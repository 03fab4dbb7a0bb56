// The bad-input table, which tests/window/bad_input_test.cpp plays through the window, through
// the page: each odd or hostile text in each box, then its row's button. The desktop
// driver, the reference, gets the text where it can type it, else a plain text that reads
// as the same number ("1e999" for a number too large).
// The page side goes through the tools/web-replay command itself.
//   node tests/web/bad_input_test.mjs DESKTOP_REPLAY [--browser chromium|firefox]
import { readFile } from 'node:fs/promises';
import path from 'node:path';
import { loadCore } from '../../web/load_core.mjs';
import { CORE_BUILD, firstDifference, runDesktop, runWeb } from './drivers.mjs';
import { ROOT, plainArguments, testBrowser } from './page.mjs';

// Each text box with its row's command button, the one at the same height, and the number
// that leaves the triangle where it is: 1 for a scale factor, else 0. From the core's table
// of the window's design, which the page is built from, run under Node: no browser needed.
async function designBoxes() {
    const { controls } = (await loadCore(CORE_BUILD)).form();
    const buttons = controls.filter((control) => control.command !== undefined);
    return controls.filter((control) => control.kind === 'text').map((box) => {
        const button = buttons.find((candidate) => candidate.place[1] === box.place[1]);
        return [box.name, button.name, button.caption === 'Skala' ? '1' : '0'];
    });
}

const BOXES = await designBoxes();

// The rows both front ends' tests read (tests/data/bad_input.json): a name, the text (`text`,
// then `repeat[0]` `repeat[1]` times where given), and the number it reads as (`reads`,
// null for one too large).
const { rows: TEXTS } = JSON.parse(
    await readFile(path.join(ROOT, 'tests', 'data', 'bad_input.json'), 'utf8'));

function textOf({ text, repeat }) {
    return repeat ? text + repeat[0].repeat(repeat[1]) : text;
}

// A plain text the desktop driver types that reads as the same number.
function plainTwin({ reads }) {
    return reads === null ? '1e999' : String(reads);
}

// The other boxes at values that leave the triangle where it is; per row a scene off whole
// twips and away from the axes, the text typed, the button clicked, the box set back.
function script(rows) {
    const lines = BOXES.map(([box, , neutral]) => `type ${box} ${neutral}`);
    for (const { box, button, neutral, text } of rows) {
        lines.push('click cmd_reset', 'type trx 0.37', 'click cmd_translasi', 'type trx 0');
        lines.push(`type ${box} ${text}`, `click ${button}`, 'dump', `type ${box} ${neutral}`);
    }
    return `${lines.join('\n')}\n`;
}

const [desktop] = plainArguments();
const browser = testBrowser();
const probe = await runDesktop(desktop, 'type trx \u00f1\ndump\n');
const desktopTypesAnything = probe.status === 0;

const rows = [];
for (const row of TEXTS) {
    const text = textOf(row);
    // Long texts take the desktop driver minutes key by key, and without non-ASCII input
    // it cannot type the rest: the plain twin does as well.
    const ascii = [...text].every((character) => character.charCodeAt(0) < 0x80);
    const typeable = text.length < 1000 && (desktopTypesAnything || ascii);
    for (const [box, button, neutral] of BOXES) {
        rows.push({ name: `${row.name} in ${box}`, box, button, neutral, text,
            plain: typeable ? text : plainTwin(row) });
    }
}
const [reference, page] = await Promise.all([
    runDesktop(desktop, script(rows.map((row) => ({ ...row, text: row.plain })))),
    runWeb(script(rows), { browser }),
]);
if (reference.status !== 0 || page.status !== 0) {
    process.stdout.write(`exit status: desktop ${reference.status}, page ${page.status}\n`);
    process.stdout.write(reference.stderr + page.stderr);
    process.exit(1);
}
// Eight lines of dump per row.
const chunks = (output) => output.trimEnd().split('\n').reduce((all, line, index) => {
    if (index % 8 === 0) all.push([]);
    all.at(-1).push(line);
    return all;
}, []);
const expected = chunks(reference.stdout);
const actual = chunks(page.stdout);
let failed = 0;
rows.forEach((row, index) => {
    const difference = firstDifference((expected[index] ?? []).join('\n'), (actual[index] ?? []).join('\n'));
    if (difference) {
        failed++;
        process.stdout.write(`FAIL ${row.name}: ${difference}\n`);
    }
});
process.stdout.write(`${rows.length - failed} passed, ${failed} failed\n`);
process.exitCode = failed ? 1 : 0;
