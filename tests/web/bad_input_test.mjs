// The bad-input table of tests/window/bad_input_test.cpp through the page: each odd or hostile
// text in each box, then its row's button. The desktop driver, the reference, gets the
// text where it can type it, else a plain text that reads as the same number ("1e999"
// for a number too large), as that test does.
// The page side goes through the tools/web-replay command itself.
//   node tests/web/bad_input_test.mjs DESKTOP_REPLAY [--browser chromium|firefox]
import { loadCore } from '../../web/load_core.mjs';
import { CORE_BUILD, firstDifference, plainArguments, runDesktop, runWeb, testBrowser } from './drivers.mjs';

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

// Name, text, and a plain text that reads as the same number.
const TEXTS = [
    ['megabyte of digits', `1${'0'.repeat(1 << 20)}`, '1e999'],
    ['megabyte after a number', `2${'\u05D0'.repeat(1 << 20)}`, '2'],
    ['multi-byte', '数字 3', '0'],
    ['right-to-left', '\u05E9\u05DC\u05D5\u05DD 4', '0'],
    ['number then right-to-left', '1.5\u200F\u05D0', '1.5'],
    ['arabic-indic digits', '\u0663\u0664', '0'],
    ['full-width digits', '\uFF11\uFF12', '0'],
    ['control characters', '\u0001\u0002 5', '0'],
    ['nan', 'nan', 'nan'],
    ['inf', 'inf', 'inf'],
    ['1e999', '1e999', '1e999'],
    ['-1e999', '-1e999', '-1e999'],
    ['1e-999', '1e-999', '1e-999'],
    ['-0', '-0', '-0'],
    ['0x10', '0x10', '0x10'],
    ['+.5', '+.5', '+.5'],
    ['5.', '5.', '5.'],
    [' 7', ' 7', ' 7'],
    ['1,5', '1,5', '1,5'],
];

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
for (const [name, text, plain] of TEXTS) {
    for (const [box, button, neutral] of BOXES) {
        // Long texts take the desktop driver minutes key by key; the plain twin does as well.
        const typeable = desktopTypesAnything && text.length < 1000;
        rows.push({ name: `${name} in ${box}`, box, button, neutral, text,
            plain: typeable ? text : plain });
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
