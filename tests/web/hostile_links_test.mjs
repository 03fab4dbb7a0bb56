// The hostile link table (tests/data/hostile_links.json) through both front ends: each link
// opened as a teacher's link, then its task, verdict, log of steps and a dump, the same
// through the page as through the desktop driver. On the page each leaves what the table
// says (the boxes and the option, the task line in the page's language, the steps replayed,
// the failure where the replay stops), nothing of a link may become markup or run (every
// element is one the page makes, none has a handler, no dialog opens, no error), and the
// page still works.
//   node tests/web/hostile_links_test.mjs DESKTOP_REPLAY [--browser chromium|firefox]
import { mkdtemp, readFile, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { Texts } from '../../web/src/texts.js';
import { firstDifference, inParallel, runDesktopEach } from './drivers.mjs';
import { ROOT, openWebDriver, plainArguments, scriptsAtOnce, testBrowser } from './page.mjs';

const { rows } = JSON.parse(
    await readFile(path.join(ROOT, 'tests', 'data', 'hostile_links.json'), 'utf8'));

function linkOf({ query, repeat, then }) {
    return query + (repeat ? repeat[0].repeat(repeat[1]) : '') + (then ?? '');
}

// The boxes and options as a link that names none leaves them.
const EMPTY_PANEL = { trx: '', try: '', sx: '', sy: '', Option1: false, Option2: false,
    txt_sudut: '', txt_shx: '', txt_shy: '' };

// Runs in the page: what of it a link could have made. Outside the drawing's shapes, the
// log's rows and the matrices (MathML) of its composition, the page's elements by tag and
// id; in them, any element of another kind than the page makes there; anywhere, any
// attribute that would run code. With it, the
// boxes and options as shown, the log's rows, and the task line's text as the page's
// catalogue holds it for `says` (in the page's language, `step` or `limit` as its %1).
function pageMade(says) {
    const everything = [...document.getElementsByTagName('*')];
    const shapes = ['line', 'rect', 'text', 'circle'];
    const labels = ['A′', 'B′', 'C′'];
    // A matrix of the log, as the page sets it.
    const matrix = ['math', 'mrow', 'mo', 'mtable', 'mtr', 'mtd', 'mn'];
    const mathml = (element) => element.namespaceURI === 'http://www.w3.org/1998/Math/MathML';
    // What follows the record: the log's rows and its composition's matrices.
    const followsRecord = (element) => element.closest('#steps_table tbody > *, #steps_composition math');
    const foreign = [];
    for (const element of everything) {
        for (const attribute of element.attributes) {
            if (/^on/i.test(attribute.name) || /^\s*javascript:/i.test(attribute.value))
                foreign.push(`${element.tagName} ${attribute.name}`);
        }
        const shape = element.parentElement?.id === 'drawing';
        if (shape && (!shapes.includes(element.tagName)
            || (element.tagName === 'text' && !labels.includes(element.textContent))))
            foreign.push(`${element.tagName} in the drawing`);
        const inLog = element.closest('#steps_table tbody > *, #steps_composition > *');
        if (inLog && !['TR', 'TD'].includes(element.tagName)
            && !(mathml(element) && matrix.includes(element.localName)))
            foreign.push(`${element.tagName} in the log`);
    }
    const skeleton = everything.filter((element) => element.parentElement?.id !== 'drawing'
        && !followsRecord(element))
        .map((element) => `${element.tagName}#${element.id}`).join(' ');
    const catalogue = JSON.parse(document.getElementById('catalogue').textContent);
    return {
        foreign,
        skeleton,
        elements: everything.length,
        scripts: document.scripts.length,
        images: document.images.length,
        title: document.title,
        panel: Object.fromEntries([...document.querySelectorAll('#client input')]
            .map((input) => [input.id, input.type === 'radio' ? input.checked : input.value])),
        logRows: document.getElementById('steps_table').tBodies[0].rows.length,
        sentence: says ? catalogue[document.documentElement.lang]?.[`Task|${says}`] ?? null : null,
    };
}

// What of the table's outcome a row's page and output do not show: each a line.
function outcomeProblems(row, page, plain) {
    const made = page.inspected;
    const problems = [];
    const expect = (what, actual, wanted) => {
        if (JSON.stringify(actual) !== JSON.stringify(wanted))
            problems.push(`${what}: ${JSON.stringify(actual)}, not ${JSON.stringify(wanted)}`);
    };
    expect('the boxes and options', made.panel, { ...EMPTY_PANEL, ...row.panel });
    const sentence = row.says && made.sentence !== null
        ? Texts.fill(made.sentence, String(row.step ?? row.limit ?? '')) : null;
    if (row.says && sentence === null) problems.push(`the page has no text 'Task|${row.says}'`);
    const taskLine = page.stdout.split('\n').find((line) => line.startsWith('task '));
    expect('the task line', taskLine, `task ${sentence ?? 'none'}`);
    expect('the log\'s rows', made.logRows, 1 + (row.steps ?? 0));
    const failure = page.stdout.split('\n').find((line) => line.startsWith('failure '));
    expect('the failure', failure?.split(' ')[1], row.fails ?? 'none');
    // A link without a task leaves the page as it opens: not an element more.
    if (row.says !== 'task' && !row.steps) expect('the elements', made.elements, plain.elements);
    problems.push(...made.foreign.map((what) => `the link made ${what}`));
    if (made.skeleton !== plain.skeleton) problems.push('the page\'s elements are not the page\'s own');
    expect('the scripts and images', [made.scripts, made.images], [plain.scripts, plain.images]);
    expect('the title', made.title, plain.title);
    expect('the dialogs opened', page.dialogs, []);
    expect('the page\'s errors', page.errors.map(String), []);
    if (made.stillWorks !== true) problems.push(`a click after it: ${made.stillWorks}`);
    return problems;
}

// Runs in the page once a row's script has played: the page still works, a click on
// Translasi going through.
async function clickStillWorks(session) {
    await session.run('click cmd_translasi', { write: () => {} });
    return session.page.evaluate(() => !document.getElementById('failure').open
        || `the failure dialog opened: ${document.getElementById('failure-message').textContent}`);
}

const [desktop] = plainArguments();
const browser = testBrowser();
const scripts = rows.map((row) => `open ${linkOf(row)}\ntask\nverdict\nsteps\ndump\n`);
const folder = await mkdtemp(path.join(tmpdir(), 'rotasi-hostile-'));
const width = scriptsAtOnce();
const web = await openWebDriver({ browser, width, shell: true });
let failed = 0;
try {
    const references = await runDesktopEach(desktop, scripts, folder);
    const inspect = (says) => async (session) => ({ ...await session.page.evaluate(pageMade, says),
        stillWorks: await clickStillWorks(session) });
    const plain = (await web.run('dump\n', { inspect: inspect(null) })).inspected;
    await inParallel(rows, width, async (row, index) => {
        const page = await web.run(scripts[index], { inspect: inspect(row.says ?? null) });
        const reference = references[index];
        const problems = [];
        if (reference.status !== 0 || page.status !== 0) {
            problems.push(`exit status: desktop ${reference.status}, page ${page.status}\n`
                + `${reference.stderr}${page.stderr}`);
        } else {
            const difference = firstDifference(reference.stdout, page.stdout);
            if (difference) problems.push(difference);
            problems.push(...outcomeProblems(row, page, plain));
        }
        if (problems.length) {
            failed++;
            process.stdout.write(`FAIL ${row.name}: ${problems.join('\n')}\n`);
        }
    });
} finally {
    await web.close();
    await rm(folder, { recursive: true, force: true });
}
process.stdout.write(`${browser}: ${rows.length - failed} passed, ${failed} failed\n`);
process.exitCode = failed ? 1 : 0;
