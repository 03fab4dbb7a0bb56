// Runs a replay script through the desktop driver (rotasi-replay, the reference) and
// compares what it prints with what the page prints through the browser driver
// (openWebDriver in page.mjs: web-replay's sessions, in this process).
import { spawn } from 'node:child_process';
import { readFile, writeFile } from 'node:fs/promises';
import path from 'node:path';
import { loadCore } from '../../web/load_core.mjs';
import { ROOT } from './page.mjs';

export const WEB_REPLAY = path.join(ROOT, 'tools', 'web-replay');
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
// openWebDriver (page.mjs).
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
