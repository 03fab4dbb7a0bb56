// Parity of the page with the desktop window: every replay scenario and a few hundred
// random sessions give the same output through web-replay as through rotasi-replay.
//   node tests/web/parity_test.mjs DESKTOP_REPLAY [SESSIONS]
import { mkdtemp, readdir, readFile, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { ROOT, compareDrivers, inParallel, runDesktop } from './drivers.mjs';
import { pageControls } from './page.mjs';
import { randomSessions } from './random_sessions.mjs';

const [desktop, sessionsArg] = process.argv.slice(2);
const count = Number(sessionsArg ?? process.env.ROTASI_WEB_SESSIONS ?? 200);

// The desktop driver types any text once it takes non-ASCII keyboard input.
const probe = await runDesktop(desktop, 'type trx \u00f1\ndump\n');
const nonAscii = probe.status === 0;

const folder = await mkdtemp(path.join(tmpdir(), 'rotasi-parity-'));
const scenarioFolder = path.join(ROOT, 'tests', 'drivers', 'scenarios');
const cases = [];
for (const name of (await readdir(scenarioFolder)).filter((f) => f.endsWith('.txt')).sort())
    cases.push({ name: `scenario ${name}`, script: await readFile(path.join(scenarioFolder, name), 'utf8') });
randomSessions(count, 20261213, await pageControls(), { nonAscii, grabFolder: folder })
    .forEach((script, index) => cases.push({ name: `random session ${index}`, script }));

let failed = 0;
await inParallel(cases, 2, async ({ name, script }) => {
    const difference = await compareDrivers(desktop, script);
    if (difference) {
        failed++;
        process.stdout.write(`FAIL ${name}: ${difference}\n--- script ---\n${script}--------------\n`);
    }
});
await rm(folder, { recursive: true, force: true });
process.stdout.write(`non-ASCII texts ${nonAscii ? 'included' : 'left out: the desktop driver does not take them yet'}\n`);
process.stdout.write(`${cases.length - failed} passed, ${failed} failed\n`);
process.exitCode = failed ? 1 : 0;
