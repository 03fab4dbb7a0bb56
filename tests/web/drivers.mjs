// Runs a replay script through the desktop driver (rotasi-replay, the reference) and the
// browser driver (web-replay's sessions, in this process: one browser window for many
// scripts, the page loaded afresh for each), and compares what they print.
import { spawn } from 'node:child_process';
import { readFile, writeFile } from 'node:fs/promises';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { browserFromArguments, launchBrowser } from '../../tools/web/browser.mjs';
import { loadCore } from '../../web/load_core.mjs';
import { PageSession } from '../../tools/web/page_session.mjs';
import { addressOf, serveFolder } from '../../tools/web/static_server.mjs';

export const ROOT = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..', '..');
export const WEB_REPLAY = path.join(ROOT, 'tools', 'web-replay');
export const SITE = process.env.ROTASI_SITE || path.join(ROOT, 'build-web', 'site');
// The page's core as built for the site (rotasi-core.mjs, rotasi-core.wasm).
export const CORE_BUILD = path.join(ROOT, 'build-web', 'wasm');

// The site's core under Node: the design table the page is built from, and the scene as the
// page starts it.
export function siteCore() {
    return loadCore(CORE_BUILD);
}

// The triangle as a core just loaded starts it: its corners as a screen reader hears them in
// English, "(x, y), (x, y), (x, y)", and the drawing's endpoints, "X1 Y1 X2 Y2" for each of
// Line1 to Line5 (Line3 to Line5 are the triangle's).
export function startTriangle(core) {
    const [ax, ay, bx, by, cx, cy] = core.vertices();
    return { corners: `(${ax}, ${ay}), (${bx}, ${by}), (${cx}, ${cy})`,
        endpoints: core.endpoints().split('\n').slice(0, 5) };
}

// The browser a test runs in: `--browser NAME` on its command line, else ROTASI_BROWSER,
// else chromium.
export function testBrowser(args = process.argv.slice(2)) {
    const choice = browserFromArguments(args.includes('--browser') ? args
        : ['--browser', process.env.ROTASI_BROWSER || 'chromium']);
    if (choice.error) throw new Error(choice.error);
    return choice.browser;
}

// A command line's arguments without `--browser NAME`.
export function plainArguments(args = process.argv.slice(2)) {
    const at = args.indexOf('--browser');
    return at < 0 ? args : [...args.slice(0, at), ...args.slice(at + 2)];
}

export function runDriver(command, script, env = {}, args = []) {
    return new Promise((resolve, reject) => {
        const child = spawn(command, args, { env: { ...process.env, ...env } });
        const out = [];
        const err = [];
        child.stdout.on('data', (chunk) => out.push(chunk));
        child.stderr.on('data', (chunk) => err.push(chunk));
        child.on('error', reject);
        child.on('close', (status) => resolve({
            status,
            stdout: Buffer.concat(out).toString('utf8'),
            stderr: Buffer.concat(err).toString('utf8'),
        }));
        child.stdin.end(script);
    });
}

export function runDesktop(desktop, script, env = {}, args = []) {
    return runDriver(desktop, script, { QT_QPA_PLATFORM: 'offscreen', ...env }, args);
}

// The desktop driver on many scripts in one process (rotasi-replay FILE...), each in a
// window of its own: the scripts are written to `folder`, and each result is what the
// script alone would give, { status, stdout, stderr }.
export async function runDesktopEach(desktop, scripts, folder) {
    const files = scripts.map((_, index) => path.join(folder, `script-${index}.txt`));
    await Promise.all(files.map((file, index) => writeFile(file, scripts[index])));
    const run = await runDesktop(desktop, '', {}, files);
    if (run.status !== 0) throw new Error(`${desktop} stopped with status ${run.status}\n${run.stderr}`);
    return Promise.all(files.map(async (file) => {
        const [status, ...message] = (await readFile(`${file}.status`, 'utf8')).split('\n');
        return { status: Number(status), stdout: await readFile(`${file}.out`, 'utf8'),
            stderr: message.join('\n') };
    }));
}

// The tools/web-replay command itself, in a browser of its own.
export function runWeb(script, { browser = 'chromium', env = {} } = {}) {
    return runDriver(WEB_REPLAY, script, env, ['--browser', browser]);
}

// tools/web-replay as a library: one server, and `width` lanes that each play one script at
// a time, with web-replay's output and exit status. A lane is a window in a browser context
// of its own, kept for the whole run; each script gets the page loaded afresh there, as a
// new window and context would cost more than the script itself. Chromium holds every lane
// in one browser; in Firefox only one window has the focus, and a button in another takes
// no Return (a failure's dialog stays open), so each lane is a browser of its own.
// The site is served without its service worker: each script meets the page as a first
// visit does, not through a worker kept from the scripts before it, which would answer
// every request of every load (a tenth of a script's processor time). `shell` plays the
// scripts in Chromium's headless shell (launchBrowser).
export async function openWebDriver({ browser = 'chromium', site = SITE, language = 'en-US',
    width = 1, shell = false } = {}) {
    const server = await serveFolder(site, 0, { serviceWorker: false });
    const browsers = [];
    const lanes = [];
    try {
        const count = browser === 'firefox' ? width : 1;
        for (let i = 0; i < count; i++) browsers.push(await launchBrowser({ browser, language, shell }));
        for (let i = 0; i < width; i++) {
            const context = await browsers[i % count].createBrowserContext();
            lanes.push({ page: await PageSession.newWindow(context) });
        }
    } catch (error) {
        await Promise.all(browsers.map((launched) => launched.close()));
        server.close();
        throw error;
    }
    const address = addressOf(server);
    const waiting = [];
    const takeLane = () => (lanes.length
        ? Promise.resolve(lanes.pop()) : new Promise((resolve) => waiting.push(resolve)));
    const giveBack = (lane) => (waiting.length ? waiting.shift()(lane) : lanes.push(lane));
    // The page loaded afresh in a free lane, for `job`; the lane is given back after it.
    const onFreshPage = async (options, job) => {
        const lane = await takeLane();
        try {
            return await job(await PageSession.load(lane.page, address, options));
        } finally {
            giveBack(lane);
        }
    };
    return {
        browser,
        // The page's controls, as web-replay reads them (PageSession.controlsOf).
        controls: () => onFreshPage({}, (session) => session.controls),
        // `inspect`, if given, is called with the page's session once the script has
        // played, and what it gives comes back as `inspected`.
        async run(script, { deviceScaleFactor = 1, inspect = null } = {}) {
            const out = [];
            let inspected = null;
            const writer = { write: (text) => out.push(text) };
            let status;
            let stderr = '';
            try {
                // Lines end as readline ends them for web-replay. A script that opens a
                // link first gets the page loaded with it at once, as "open" would load it
                // again: one load instead of two.
                const lines = script.split(/\r?\n|\r(?!\n)/);
                const opening = lines.findIndex((line) => line.trim() !== '' && !line.startsWith('#'));
                const query = lines[opening]?.startsWith('open ')
                    ? PageSession.queryOf(lines[opening].replace(/\r$/, '').slice(5)) : '';
                const played = await onFreshPage({ deviceScaleFactor, query }, (session) =>
                    session.play(query ? lines.slice(opening + 1) : lines, writer));
                if (inspect) inspected = await inspect(played.session);
                status = played.status;
                if (played.message) stderr = `web-replay: ${played.message}\n`;
            } catch (error) {
                status = 1;
                stderr = `web-replay: ${error.stack || error}\n`;
            }
            return { status, stdout: out.join(''), stderr, inspected };
        },
        async close() {
            await Promise.all(browsers.map((launched) => launched.close()));
            server.close();
        },
    };
}

// The first line where two outputs part, for a readable report.
export function firstDifference(expected, actual) {
    const a = expected.split('\n');
    const b = actual.split('\n');
    for (let i = 0; i < Math.max(a.length, b.length); i++)
        if (a[i] !== b[i]) return `line ${i + 1}: desktop '${a[i] ?? ''}', page '${b[i] ?? ''}'`;
    return null;
}

// The page on a script against the desktop driver's result for it (`reference`, from
// runDesktopEach): null when they agree, else what differs. `web` is a driver from
// openWebDriver.
export async function compareWithPage(reference, web, script) {
    const page = await web.run(script);
    if (reference.status !== page.status)
        return `exit status: desktop ${reference.status}, page ${page.status}\n${page.stderr}`;
    if (reference.stdout !== page.stdout) return firstDifference(reference.stdout, page.stdout);
    return null;
}

// Runs jobs with at most `width` at a time.
export async function inParallel(items, width, job) {
    const results = new Array(items.length);
    let next = 0;
    const worker = async () => {
        while (next < items.length) {
            const index = next++;
            results[index] = await job(items[index], index);
        }
    };
    await Promise.all(Array.from({ length: Math.min(width, items.length) }, worker));
    return results;
}
