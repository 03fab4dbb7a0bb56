// ./run-web --lan: the site served to the classroom's network, its address printed with a
// QR code of it that a real decoder (zbarimg) reads back to that address, and the page
// there. Needs no browser: node --test tests/web/lan_test.mjs
import assert from 'node:assert/strict';
import { execFileSync, spawn } from 'node:child_process';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { test } from 'node:test';
import { fileURLToPath } from 'node:url';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');

// The modules a terminal shows, read back from the half blocks and their colours.
function modulesOf(art) {
    const rows = [];
    for (const line of art.split('\n').filter((each) => each.includes('\u2580'))) {
        // The escape character itself is left out of the pattern: "[30;47m▀" is unique enough.
        const cells = [...line.matchAll(/\[(\d+);(\d+)m\u2580/g)];
        rows.push(cells.map(([, top]) => top === '30'));
        rows.push(cells.map(([, , bottom]) => bottom === '40'));
    }
    return rows;
}

// A plain PBM picture of the modules, four pixels to a module, for zbarimg.
function pbmOf(rows, scale = 4) {
    const lines = [];
    for (const row of rows) {
        const line = row.flatMap((dark) => Array(scale).fill(dark ? '1' : '0')).join(' ');
        for (let i = 0; i < scale; i += 1) lines.push(line);
    }
    return `P1\n${rows[0].length * scale} ${rows.length * scale}\n${lines.join('\n')}\n`;
}

test('serves the site to the network and prints its address as a QR code', async (t) => {
    const server = spawn(process.execPath,
        [path.join(root, 'tools/web/serve.mjs'), '--lan', path.join(root, 'build-web/site'), '0']);
    t.after(() => server.kill());
    let out = '';
    await new Promise((resolve, reject) => {
        server.stdout.on('data', (chunk) => {
            out += chunk;
            if ((out.match(/\u2580/g) ?? []).length > 100 && out.endsWith('\x1b[0m\n')) resolve();
        });
        server.on('exit', () => reject(new Error(`the server stopped: ${out}`)));
    });
    const address = out.split('\n')[0];
    assert.match(address, /^http:\/\/\d+\.\d+\.\d+\.\d+:\d+\/$/);
    assert.doesNotMatch(address, /127\.0\.0\.1/);

    const folder = mkdtempSync(path.join(tmpdir(), 'rotasi-lan-'));
    t.after(() => rmSync(folder, { recursive: true, force: true }));
    const picture = path.join(folder, 'qr.pbm');
    writeFileSync(picture, pbmOf(modulesOf(out)));
    assert.equal(execFileSync('zbarimg', ['--raw', '-q', picture], { encoding: 'utf8' }).trim(), address);

    const response = await fetch(address);
    assert.equal(response.status, 200);
    assert.match(await response.text(), /<html/i);
});
