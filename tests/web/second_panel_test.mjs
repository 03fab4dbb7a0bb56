// The second panel on the page, "More transformations": folded until opened and its code
// fetched only then, remembered open; its controls as the core's table lays them out, each
// named; every operation's click giving what the core gives, run under Node beside the
// page; a failing click's dialog; the guide a step leaves on the drawing; the log's
// matrices, signs and points as a textbook sets them; and a link with a start of its own
// whose replay stops at one of the panel's operations. The page is driven through the
// page's driver (tools/web/page_session.mjs), as web-replay drives it.
//   node --test tests/web/second_panel_test.mjs
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { PageSession } from '../../tools/web/page_session.mjs';
import { siteCore } from './drivers.mjs';
import { BROWSER, PAGES_AT_ONCE, startBrowser } from './page.mjs';

let session;
before(async () => {
    session = await startBrowser();
});
after(async () => {
    await session?.close();
});

const MORE = (await siteCore()).morePanel();
const { guide: GUIDE } = (await siteCore()).form();
const source = (key) => MORE.texts.sources[MORE.texts.keys.indexOf(key)];

// A page of its own, with the driver that plays replay lines on it: play(...lines) gives
// what they print.
async function openPage(options) {
    const opened = await session.open(options);
    const driver = new PageSession(opened.page, await PageSession.controlsOf(opened.page));
    const play = async (...lines) => {
        let printed = '';
        const { status, message } = await driver.play(lines, { write: (text) => { printed += text; } });
        assert.equal(status, 0, message);
        return printed;
    };
    return { ...opened, play };
}

// A core under Node that takes the same lines (type, click, undo, redo), as the page's
// reference.
async function referenceCore() {
    const core = await siteCore();
    const controls = [...core.form().controls, ...MORE.controls];
    const control = (name) => controls.find((candidate) => candidate.name === name);
    return {
        core,
        play(...lines) {
            let failure = null;
            for (const line of lines) {
                const [command, name, ...text] = line.split(' ');
                if (command === 'type') core.setText(control(name).box, text.join(' '));
                else if (command === 'click') failure = core.click(control(name).command);
                else core[command]();
            }
            return failure;
        },
    };
}

// A text of the log in parts (Core.stepRows) as the driver prints it.
function plain(parts) {
    return parts.map((part) => (typeof part === 'string' ? part
        : `[${part[0]} ${part[1]}; ${part[2]} ${part[3]}]`)).join('')
        .replace(/\u2212/g, '-').replace(/\u00a0/g, ' ');
}

// The log as the driver's steps prints it, from the core: its rows, then the composition.
function stepsOf(core) {
    const { size } = core.record();
    return `${[...core.stepRows(0, size).map(([number, operation, map, ...corners]) =>
        `step ${plain(number)} | ${plain(operation)} | ${plain(map)} | ${corners.map(plain).join(' ')}`),
    `composition ${plain(core.composition())}`].join('\n')}\n`;
}

// What the page's drawing says it shows, as the core says it: the endpoints and the guide.
const drawn = (page) => page.$eval('#drawing', (drawing) => ({
    endpoints: drawing.dataset.endpoints, guide: drawing.dataset.guide ?? '' }));

const fetchedPanel = (page) => page.evaluate(() => performance.getEntriesByType('resource')
    .some((entry) => /\/more_panel\.[0-9a-f]+\.js$/.test(entry.name)));

const section = (page) => page.evaluate(() => ({
    shown: !document.getElementById('more').hidden,
    expanded: document.getElementById('more_fold').getAttribute('aria-expanded'),
    open: !document.getElementById('more_body').hidden,
    title: document.getElementById('more_title').textContent,
    controls: [...document.querySelectorAll('#more_body input, #more_body button')].map((element) => ({
        name: element.id,
        tag: element.localName,
        text: element.textContent,
        placeholder: element.placeholder ?? null,
        label: element.getAttribute('aria-label'),
        describedBy: element.getAttribute('aria-describedby'),
    })),
}));

// The dialog a failure shows, and whether it is open.
const dialog = (page) => page.$eval('#failure', (element) => ({
    open: element.open,
    kind: element.dataset.kind,
    box: element.dataset.box,
    title: document.getElementById('failure-title').textContent,
    message: document.getElementById('failure-message').textContent,
}));

// Firefox acts on a tap or a key only in its active window: there the pages run one at a
// time.
describe('the second panel', { concurrency: BROWSER === 'firefox' ? 1 : PAGES_AT_ONCE }, () => {
    test('is folded until opened, its code fetched only then, its controls the core\'s, named, in a ring; the page remembers it open', async () => {
        const { page, errors, close, ready, play } = await openPage();
        try {
            const folded = await section(page);
            assert.deepEqual(folded, { shown: true, expanded: 'false', open: false,
                title: source('title'), controls: [] });
            assert.equal(await fetchedPanel(page), false, 'fetched while folded');
            // The page as built holds none of the panel's names or its buttons' captions.
            const built = await (await fetch(await page.evaluate(() => location.href))).text();
            for (const { name, caption } of MORE.controls) {
                assert.ok(!built.includes(name), `${name} in the page`);
                assert.ok(!caption.includes(' ') || !built.includes(caption), `${caption} in the page`);
            }

            await play('click cmd_cermin_yx');
            const open = await section(page);
            assert.equal(await fetchedPanel(page), true);
            assert.equal(open.expanded, 'true');
            assert.equal(open.open, true);
            assert.deepEqual(open.controls.map(({ name }) => name), MORE.controls.map(({ name }) => name));
            for (const shown of open.controls) {
                const control = MORE.controls.find(({ name }) => name === shown.name);
                if (control.kind === 'text') {
                    assert.equal(shown.tag, 'input');
                    assert.equal(shown.placeholder, control.caption);
                    assert.equal(shown.label, control.caption);
                    const reader = MORE.controls.find(({ name }) => name === shown.describedBy);
                    assert.ok(reader?.reads.includes(control.box), `${shown.name} described by ${shown.describedBy}`);
                } else {
                    assert.deepEqual([shown.tag, shown.text], ['button', control.caption]);
                }
            }
            // Tab on the last control goes to the first, Shift+Tab back.
            const [first, last] = [MORE.controls[0].name, MORE.controls.at(-1).name];
            await page.focus(`#${last}`);
            await page.keyboard.press('Tab');
            assert.equal(await page.evaluate(() => document.activeElement.id), first);
            await page.keyboard.down('Shift');
            await page.keyboard.press('Tab');
            await page.keyboard.up('Shift');
            assert.equal(await page.evaluate(() => document.activeElement.id), last);

            await page.reload();
            await ready();
            assert.equal((await section(page)).open, true, 'remembered open');
            await page.$eval('#more_fold', (fold) => fold.click());
            await page.reload();
            await ready();
            assert.deepEqual(await section(page), folded);
            assert.deepEqual(errors, []);
        } finally {
            await close();
        }
    });

    test('each operation\'s click gives the corners, the guide and the log the core gives', async () => {
        const { page, errors, close, play } = await openPage();
        const reference = await referenceCore();
        // From the designed start, one after the other; Start triangle last, then resset
        // returns to the start set.
        const cases = [
            ['click cmd_cermin_yx'],
            ['click cmd_cermin_ymx'],
            ['type txt_h 600', 'click cmd_cermin_x'],
            ['type txt_k -300.5', 'click cmd_cermin_y'],
            ['type txt_pa 840', 'type txt_pb 240', 'click cmd_cermin_p'],
            ['type txt_sudut_p 90', 'click cmd_rotasi_p'],
            ['type txt_faktor -1.5', 'click cmd_dilatasi'],
            ['type txt_ma 1', 'type txt_mb 2', 'type txt_mc 0', 'type txt_md 1', 'type txt_me 100',
                'type txt_mf -50', 'click cmd_matriks'],
            ['type txt_mb 0.5', 'type txt_md 2', 'click cmd_balikan'],
            ['type txt_ax 0', 'type txt_ay 0', 'type txt_bx 600', 'type txt_by 0', 'type txt_cx 0',
                'type txt_cy 900', 'click cmd_awal'],
            ['click cmd_reset'],
        ];
        const { core } = reference;
        try {
            const seen = [];
            for (const lines of cases) {
                const printed = await play(...lines, 'steps');
                assert.equal(reference.play(...lines), null, lines.join(', '));
                seen.push(await drawn(page));
                assert.deepEqual(seen.at(-1), { endpoints: core.endpoints(), guide: core.guide() },
                    lines.join(', '));
                assert.equal(printed, stepsOf(core), lines.join(', '));
            }
            // Begun anew from the start set, to which resset returned.
            assert.equal(core.record().size, 1);
            assert.equal(seen.at(-1).endpoints, seen.at(-2).endpoints);
            assert.equal((await dialog(page)).open, false);
            assert.deepEqual(errors, []);
        } finally {
            await close();
        }
    });

    test('a failing click shows the dialog for the operation, names the box where there is one, and changes nothing', async () => {
        const cases = [
            // [lines before, the click, the box it names]
            [['type txt_ma 1', 'type txt_mb 2', 'type txt_mc 2', 'type txt_md 4'], 'cmd_balikan', ''],
            [['type txt_pa 0', 'type txt_pb 0', 'type txt_faktor 1e999'], 'cmd_dilatasi', 'txt_faktor'],
        ];
        const { page, errors, close, play } = await openPage();
        try {
            for (const [lines, button, box] of cases) {
                const reference = await referenceCore();
                reference.play(...lines, 'click cmd_cermin_yx');
                const failure = reference.play(`click ${button}`);
                const operation = MORE.controls.find(({ name }) => name === button).caption;
                const placeholder = box ? MORE.controls.find(({ name }) => name === box).caption : '';
                await play(...lines, 'click cmd_cermin_yx');
                const before = { drawn: await drawn(page), steps: await play('steps') };
                await play(`click ${button}`);
                await page.waitForFunction(() => document.getElementById('failure').open);
                const shown = await dialog(page);
                assert.equal(shown.kind, failure.kind);
                assert.equal(shown.box, box);
                assert.match(shown.title, new RegExp(operation.replace(/[()]/g, '\\$&')));
                assert.equal(shown.message, reference.core.failureMessage(failure,
                    { operation, boxPlaceholder: placeholder }));
                await page.keyboard.press('Enter');
                await page.waitForFunction(() => !document.getElementById('failure').open);
                assert.equal(await page.evaluate(() => document.activeElement.id), button);
                // The guide of the step before stays: the failed click is no step.
                assert.deepEqual({ drawn: await drawn(page), steps: await play('steps') }, before);
            }
            assert.deepEqual(errors, []);
        } finally {
            await close();
        }
    });

    test('the log sets a matrix in brackets with MathML, a true minus, and points on one line, wide and narrow', async () => {
        for (const viewport of [{}, { width: 360, height: 740 }]) {
            await checkLog(viewport);
        }
    });

    async function checkLog(viewport) {
        const { page, errors, close, play } = await openPage({ viewport });
        try {
            await play('type txt_pa 840', 'type txt_pb 240', 'type txt_sudut_p 90', 'click cmd_rotasi_p');
            const row = await page.$eval('#steps_table tbody tr:last-child', (last) => {
                const math = last.cells[2].querySelector('math');
                return {
                    brackets: [...math.querySelectorAll('mrow > mo')].map((mo) => mo.textContent),
                    entries: [...math.querySelectorAll('mtable > mtr')].map((tr) =>
                        [...tr.children].map((td) => td.textContent)),
                    // Typeset as an array two rows tall, in brackets as tall as it.
                    tall: (() => {
                        const height = (element) => element.getBoundingClientRect().height;
                        const array = height(math.querySelector('mtable'));
                        const fontSize = parseFloat(getComputedStyle(last.cells[2]).fontSize);
                        return array > 1.8 * fontSize
                            && [...math.querySelectorAll('mo')].every((mo) => height(mo) >= 0.9 * array);
                    })(),
                    corner: last.cells[3].textContent,
                    wraps: getComputedStyle(last.cells[3]).whiteSpace,
                };
            });
            assert.deepEqual(row.brackets, ['[', ']']);
            assert.deepEqual(row.entries, [['0', '\u22121'], ['1', '0']]);
            assert.ok(row.tall, 'the matrix is two rows tall');
            assert.equal(row.corner, '(\u2212240,\u00a0240)');
            assert.equal(row.wraps, 'nowrap');
            assert.ok(await page.$eval('#steps_composition', (line) => line.querySelector('math mtable') !== null));
            // Every point in the log, in the table and below it, lies on one line.
            const broken = await page.evaluate(() => {
                const found = [];
                const walker = document.createTreeWalker(document.getElementById('steps'), NodeFilter.SHOW_TEXT);
                for (let node = walker.nextNode(); node; node = walker.nextNode()) {
                    for (const match of node.data.matchAll(/\([^()]*\)/g)) {
                        const range = document.createRange();
                        range.setStart(node, match.index);
                        range.setEnd(node, match.index + match[0].length);
                        const tops = new Set([...range.getClientRects()].map((rect) => Math.round(rect.top)));
                        if (tops.size > 1) found.push(match[0]);
                    }
                }
                return found;
            });
            assert.deepEqual(broken, [], `${viewport.width ?? 1280} wide`);
            assert.deepEqual(errors, []);
        } finally {
            await close();
        }
    }

    test('a mirror line shows dashed across the drawing, a centre as a ring, each until the next step, undo or redo', async () => {
        const { page, errors, close, play } = await openPage();
        const shapes = () => page.$eval('#drawing', (drawing) => ({
            size: [Number(drawing.getAttribute('width')), Number(drawing.getAttribute('height'))],
            count: drawing.children.length,
            lines: [...drawing.querySelectorAll('line[stroke-dasharray]')].map((line) => ({
                stroke: line.getAttribute('stroke'), dash: line.getAttribute('stroke-dasharray'),
                ends: ['x1', 'y1', 'x2', 'y2'].map((name) => Number(line.getAttribute(name))) })),
            rings: [...drawing.querySelectorAll('circle')].map((circle) => ({
                stroke: circle.getAttribute('stroke'), r: Number(circle.getAttribute('r')),
                centre: [Number(circle.getAttribute('cx')), Number(circle.getAttribute('cy'))] })),
        }));
        const colour = `rgb(${GUIDE.colour.join(', ')})`;
        try {
            const designed = await shapes();
            await play('type txt_k 600', 'click cmd_cermin_y');
            let now = await shapes();
            assert.equal(now.lines.length, 1);
            const [line] = now.lines;
            assert.deepEqual([line.stroke, line.dash], [colour, `${GUIDE.dash} ${GUIDE.gap}`]);
            // y = 600 across the whole drawing, clipped to it as the axes are.
            const [width] = now.size;
            const [x1, y1, x2, y2] = line.ends;
            assert.equal(y1, y2);
            assert.ok(Math.min(x1, x2) <= 1 && Math.max(x1, x2) >= width - 1, `${line.ends} across ${width}`);
            assert.match((await drawn(page)).guide, /^line /);
            await play('undo');
            assert.deepEqual(await shapes(), designed);
            assert.equal((await drawn(page)).guide, '');
            await play('redo');
            assert.deepEqual((await shapes()).lines, []);

            await play('type txt_pa 840', 'type txt_pb 240', 'click cmd_cermin_p');
            now = await shapes();
            assert.deepEqual(now.lines, []);
            assert.equal(now.rings.length, 1);
            assert.deepEqual([now.rings[0].stroke, now.rings[0].r], [colour, GUIDE.centreMark]);
            assert.equal((await drawn(page)).guide, 'centre 4440 2520');
            assert.deepEqual(now.rings[0].centre, [4440 / 15 + 0.5, 2520 / 15 + 0.5]);
            await play('type trx 0', 'click cmd_translasi');
            now = await shapes();
            assert.deepEqual([now.count, now.rings, now.lines], [designed.count, [], []]);
            assert.deepEqual(errors, []);
        } finally {
            await close();
        }
    });

    test('a link\'s own start shows as step 0; a replay stopped at one of the panel\'s operations names it', async () => {
        const { page, errors, close, play } = await openPage({
            path: '?awal=0,0,600,0,0,900&langkah=refleksi:y=x;balikan:1,2,2,4' });
        try {
            const shown = await dialog(page);
            assert.equal(shown.open, true);
            assert.equal(shown.kind, 'singular');
            assert.match(shown.title, new RegExp(source('cmd_balikan')));
            // Built to name it, and still folded.
            assert.equal(await fetchedPanel(page), true);
            assert.equal((await section(page)).open, false);
            const reference = await referenceCore();
            reference.core.openLink('?awal=0,0,600,0,0,900&langkah=refleksi:y=x;balikan:1,2,2,4');
            const steps = await play('steps');
            assert.equal(steps, stepsOf(reference.core));
            assert.match(steps, /^step 0 \| .* \| {2}\| \(0, 0\) \(600, 0\) \(0, 900\)$/m);
            assert.deepEqual(errors, []);
        } finally {
            await close();
        }
    });
});
