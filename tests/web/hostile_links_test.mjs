// The hostile link table (tests/data/hostile_links.json) through both front ends: each link
// opened as a teacher's link, then its task, verdict, log of steps and a dump, the same
// through the page as through the desktop driver. On the page, nothing of a link may
// become markup: every element is one the page makes, and none has a handler.
//   node tests/web/hostile_links_test.mjs DESKTOP_REPLAY [--browser chromium|firefox]
import { mkdtemp, readFile, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import path from 'node:path';
import {
    ROOT, firstDifference, openWebDriver, plainArguments, runDesktopEach, testBrowser,
} from './drivers.mjs';

const { rows } = JSON.parse(
    await readFile(path.join(ROOT, 'tests', 'data', 'hostile_links.json'), 'utf8'));

function linkOf({ query, repeat, then }) {
    return query + (repeat ? repeat[0].repeat(repeat[1]) : '') + (then ?? '');
}

// Runs in the page: what of it a link could have made. Outside the drawing's shapes and
// the log's rows, the page's elements by tag and id; in them, any element of another kind
// than the page makes there; anywhere, any attribute that would run code.
function pageMade() {
    const everything = [...document.getElementsByTagName('*')];
    const shapes = ['line', 'rect', 'text'];
    const labels = ['A′', 'B′', 'C′'];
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
        const inRow = element.closest('#steps_table tbody > *');
        if (inRow && !['TR', 'TD'].includes(element.tagName)) foreign.push(`${element.tagName} in the log`);
    }
    const skeleton = everything.filter((element) => element.parentElement?.id !== 'drawing'
        && !element.closest('#steps_table tbody > *'))
        .map((element) => `${element.tagName}#${element.id}`).join(' ');
    return { foreign, skeleton, scripts: document.scripts.length, images: document.images.length };
}

const [desktop] = plainArguments();
const browser = testBrowser();
const scripts = rows.map((row) => `open ${linkOf(row)}\ntask\nverdict\nsteps\ndump\n`);
const folder = await mkdtemp(path.join(tmpdir(), 'rotasi-hostile-'));
const web = await openWebDriver({ browser, shell: true });
let failed = 0;
try {
    const references = await runDesktopEach(desktop, scripts, folder);
    const inspect = (session) => session.page.evaluate(pageMade);
    const plain = (await web.run('dump\n', { inspect })).inspected;
    for (const [index, row] of rows.entries()) {
        const page = await web.run(scripts[index], { inspect });
        const reference = references[index];
        const problems = [];
        if (reference.status !== 0 || page.status !== 0) {
            problems.push(`exit status: desktop ${reference.status}, page ${page.status}\n`
                + `${reference.stderr}${page.stderr}`);
        } else {
            const difference = firstDifference(reference.stdout, page.stdout);
            if (difference) problems.push(difference);
        }
        const made = page.inspected;
        if (made) {
            problems.push(...made.foreign.map((what) => `the link made ${what}`));
            if (made.skeleton !== plain.skeleton) problems.push('the page\'s elements are not the page\'s own');
            if (made.scripts !== plain.scripts || made.images !== plain.images)
                problems.push(`${made.scripts} scripts and ${made.images} images`);
        }
        if (problems.length) {
            failed++;
            process.stdout.write(`FAIL ${row.name}: ${problems.join('\n')}\n`);
        }
    }
} finally {
    await web.close();
    await rm(folder, { recursive: true, force: true });
}
process.stdout.write(`${browser}: ${rows.length - failed} passed, ${failed} failed\n`);
process.exitCode = failed ? 1 : 0;
