// Parity of the page with the desktop window: every replay scenario and a few hundred
// random sessions give the same output through web-replay as through rotasi-replay. One
// browser window serves each browser's whole run, the page loaded afresh for each script;
// the browsers play side by side, and the desktop driver plays each script once for all.
//   node tests/web/parity_test.mjs DESKTOP_REPLAY [SESSIONS] [--browser chromium|firefox]...
import { mkdtemp, readdir, readFile, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { ROOT, compareOutputs, inParallel, openWebDriver, plainArguments, runDesktop,
    testBrowsers } from './drivers.mjs';
import { randomSessions } from './random_sessions.mjs';

const [desktop, sessionsArg] = plainArguments();
const count = Number(sessionsArg ?? process.env.ROTASI_WEB_SESSIONS ?? 200);

// The desktop driver types any text once it takes non-ASCII keyboard input.
const probe = await runDesktop(desktop, 'type trx \u00f1\ndump\n');
const nonAscii = probe.status === 0;

// The desktop's output for a script, played the first time a browser asks for it and
// forgotten once every browser has had it.
function referencesFor(browserCount) {
    const kept = new Map();
    return (script) => {
        let entry = kept.get(script);
        if (!entry) {
            entry = { output: runDesktop(desktop, script), left: browserCount };
            kept.set(script, entry);
        }
        if (--entry.left === 0) kept.delete(script);
        return entry.output;
    };
}

// One script at a time in each browser: a script keeps a core busy on its own (the
// browser's processes, the page and the desktop driver). ROTASI_WEB_LANES plays more at
// once in each, on a machine with more cores.
const browsers = testBrowsers();
const width = Number(process.env.ROTASI_WEB_LANES ?? 1);
const drivers = await Promise.all(browsers.map((browser) => openWebDriver({ browser, width })));
const folder = await mkdtemp(path.join(tmpdir(), 'rotasi-parity-'));
let failed = 0;
try {
    // The sessions are drawn on the controls the page shows, the same in every browser.
    const [controls, ...others] = await Promise.all(drivers.map((web) => web.controls()));
    const differing = drivers.find((web, index) => index > 0
        && JSON.stringify(others[index - 1]) !== JSON.stringify(controls));
    if (differing) throw new Error(`${differing.browser} shows other controls than ${browsers[0]}`);

    const cases = [];
    const scenarioFolder = path.join(ROOT, 'tests', 'drivers', 'scenarios');
    for (const name of (await readdir(scenarioFolder)).filter((f) => f.endsWith('.txt')).sort())
        cases.push({ name: `scenario ${name}`, script: await readFile(path.join(scenarioFolder, name), 'utf8') });
    randomSessions(count, 20261213, controls, { nonAscii, grabFolder: folder })
        .forEach((script, index) => cases.push({ name: `random session ${index}`, script }));

    const reference = referencesFor(drivers.length);
    await Promise.all(drivers.map(async (web) => {
        const started = Date.now();
        let passed = 0;
        await inParallel(cases, width, async ({ name, script }) => {
            const [expected, actual] = await Promise.all([reference(script), web.run(script)]);
            const difference = compareOutputs(expected, actual);
            if (!difference) {
                passed++;
                return;
            }
            failed++;
            process.stdout.write(`FAIL ${web.browser}, ${name}: ${difference}\n`
                + `--- script ---\n${script}--------------\n`);
        });
        const seconds = ((Date.now() - started) / 1000).toFixed(0);
        process.stdout.write(`${web.browser}: ${passed} of ${cases.length} scripts passed, in ${seconds} s\n`);
    }));
} finally {
    await Promise.all(drivers.map((web) => web.close()));
    await rm(folder, { recursive: true, force: true });
}
process.stdout.write(`non-ASCII texts ${nonAscii ? 'included' : 'left out: the desktop driver does not take them yet'}\n`);
process.exitCode = failed ? 1 : 0;
