// Runs a replay script through the desktop driver (rotasi-replay, the reference) and the
// browser driver (tools/web-replay), and compares what they print.
import { spawn } from 'node:child_process';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

export const ROOT = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..', '..');
export const WEB_REPLAY = path.join(ROOT, 'tools', 'web-replay');

export function runDriver(command, script, env = {}) {
    return new Promise((resolve, reject) => {
        const child = spawn(command, [], { env: { ...process.env, ...env } });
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

export function runDesktop(desktop, script, env = {}) {
    return runDriver(desktop, script, { QT_QPA_PLATFORM: 'offscreen', ...env });
}

export function runWeb(script, env = {}) {
    return runDriver(WEB_REPLAY, script, env);
}

// The first line where two outputs part, for a readable report.
export function firstDifference(expected, actual) {
    const a = expected.split('\n');
    const b = actual.split('\n');
    for (let i = 0; i < Math.max(a.length, b.length); i++)
        if (a[i] !== b[i]) return `line ${i + 1}: desktop '${a[i] ?? ''}', page '${b[i] ?? ''}'`;
    return null;
}

// Both drivers on one script (or on { reference, page }, a script each): null when they
// agree, else what differs.
export async function compareDrivers(desktop, script, env = {}) {
    const scripts = typeof script === 'string' ? { reference: script, page: script } : script;
    const [reference, page] = await Promise.all([runDesktop(desktop, scripts.reference, env),
        runWeb(scripts.page, env)]);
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
