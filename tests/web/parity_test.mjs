// Parity of the page with the desktop window: every replay scenario and a few hundred
// random sessions give the same output through web-replay as through rotasi-replay. One
// browser window serves the whole run, the page loaded afresh for each script.
//   node tests/web/parity_test.mjs DESKTOP_REPLAY [SESSIONS] [--browser chromium|firefox]
import { mkdtemp, readdir, readFile, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { compareWithPage, inParallel, runDesktop, runDesktopEach, siteCore } from './drivers.mjs';
import { ROOT, openWebDriver, plainArguments, scriptsAtOnce, testBrowser } from './page.mjs';
import { WITH_SECOND_PANEL, randomSessions, secondPanelControls } from './random_sessions.mjs';

const [desktop, sessionsArg] = plainArguments();
const count = Number(sessionsArg ?? process.env.ROTASI_WEB_SESSIONS ?? 200);

// The desktop driver types any text once it takes non-ASCII keyboard input.
const probe = await runDesktop(desktop, 'type trx \u00f1\ndump\n');
const nonAscii = probe.status === 0;

// One script at a time (scriptsAtOnce): a script keeps the machine's cores busy on its own
// (the browser's processes and the page), and the two browsers' runs go side by side under
// ctest.
const browser = testBrowser();
const width = scriptsAtOnce();
const started = Date.now();
// In Chromium the scripts play in its headless shell, the same engine without the browser's
// own window to draw for each load and each caption; the bad-input table (tools/web-replay)
// and the site's own tests (installing, offline) keep the whole browser.
const web = await openWebDriver({ browser, width, shell: true });
const folder = await mkdtemp(path.join(tmpdir(), 'rotasi-parity-'));
let failed = 0;
const cases = [];
try {
    const scenarioFolder = path.join(ROOT, 'tests', 'drivers', 'scenarios');
    for (const name of (await readdir(scenarioFolder)).filter((f) => f.endsWith('.txt')).sort())
        cases.push({ name: `scenario ${name}`, script: await readFile(path.join(scenarioFolder, name), 'utf8') });
    const secondPanel = WITH_SECOND_PANEL ? secondPanelControls((await siteCore()).morePanel()) : null;
    randomSessions(count, 20261213, await web.controls(), { nonAscii, grabFolder: folder, secondPanel })
        .forEach((script, index) => cases.push({ name: `random session ${index}`, script }));
    // The desktop's results first, every script in one process: its start costs more than
    // a script.
    const references = await runDesktopEach(desktop, cases.map(({ script }) => script), folder);
    await inParallel(cases, width, async ({ name, script }, index) => {
        const difference = await compareWithPage(references[index], web, script);
        if (difference) {
            failed++;
            process.stdout.write(`FAIL ${name}: ${difference}\n--- script ---\n${script}--------------\n`);
        }
    });
} finally {
    await web.close();
    await rm(folder, { recursive: true, force: true });
}
process.stdout.write(`${web.browser}: ${cases.length} scripts in ${((Date.now() - started) / 1000).toFixed(0)} s\n`);
process.stdout.write(`non-ASCII texts ${nonAscii ? 'included' : 'left out: the desktop driver does not take them yet'}\n`);
process.stdout.write(`the second panel in the random sessions ${WITH_SECOND_PANEL ? 'included' : 'left out'}\n`);
process.stdout.write(`${cases.length - failed} passed, ${failed} failed\n`);
process.exitCode = failed ? 1 : 0;
