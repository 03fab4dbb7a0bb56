// The links "Make a task" and "Send steps" make, in a browser: their QR codes, as the
// page driver writes them off the screen, decode (zbarimg) back to the links; the name
// box puts the student's name into the link, is remembered, and the class overview shows
// the name the link carries; the code's encoder comes only with the first link; a link too
// long for a code, or an encoder that cannot be fetched, says so and keeps the link; and
// the code goes full screen and back.
//   node --test tests/web/links_test.mjs      (ROTASI_BROWSER=firefox for Firefox)
import assert from 'node:assert/strict';
import { execFile } from 'node:child_process';
import { mkdtemp, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';
import { promisify } from 'node:util';
import { pasteText } from '../../tools/web/overview_session.mjs';
import { PageSession } from '../../tools/web/page_session.mjs';
import { waitInPage } from '../../tools/web/page_wait.mjs';
import { openWebDriver, startBrowser, whenReady } from './page.mjs';

let session;
let folder;
before(async () => {
    // Served without its service worker, which would fetch the encoder on its own, out of
    // the reach of a page's request interception.
    session = await startBrowser({ serviceWorker: false });
    folder = await mkdtemp(path.join(tmpdir(), 'rotasi-links-'));
});
after(async () => {
    await session?.close();
    await rm(folder, { recursive: true, force: true });
});

async function decoded(file) {
    const { stdout } = await promisify(execFile)('zbarimg', ['--raw', '-q', file]);
    return stdout.replace(/\n$/, '');
}

// A name as a link carries it: every byte but the unreserved ASCII ones as %XX.
function percentEncoded(name) {
    return [...Buffer.from(name, 'utf8')].map((byte) => (/[A-Za-z0-9._~-]/.test(String.fromCharCode(byte))
        ? String.fromCharCode(byte) : `%${byte.toString(16).toUpperCase().padStart(2, '0')}`)).join('');
}

// Clicks an element of the page at its centre, as a person does.
async function press(page, selector) {
    const element = await page.$(selector);
    await element.scrollIntoView();
    await element.click();
}

// The link shown, once the QR code has settled for it.
async function linkMade(page, button) {
    await press(page, `#${button}`);
    const link = await page.$eval('#steps_link', (output) => output.textContent);
    await waitInPage(page, `() => document.getElementById('steps_qr').dataset.settled === ${JSON.stringify(link)}`);
    return link;
}

describe('QR codes', () => {
    test('the code of each link, as the screen shows it, decodes back to the link', async () => {
        const web = await openWebDriver({ width: 1 });
        const scripts = [
            ['a task', 'link task'],
            ['a task after a step', 'type trx 2\nclick cmd_translasi\nlink task'],
            ['steps', 'open ?target=-840,-1320,-840,-240,-1920,-240&langkah=rotasi:90\nlink steps'],
            ['steps from a start triangle', 'open ?awal=0,0,1200,0,0,1200\ntype sx 2\ntype sy 2\nclick cmd_skala\nlink steps'],
            ['two hundred steps', `open ?target=0,0,0,0,0,0&langkah=${Array(200).fill('rotasi:45').join(';')}\nlink steps`],
        ];
        try {
            for (const [what, script] of scripts) {
                const file = path.join(folder, `${what.replace(/ /g, '-')}.png`);
                const run = await web.run(`${script}\nqr ${file}\n`);
                assert.equal(run.status, 0, `${what}: ${run.stderr}`);
                const [, query] = /^link (.+)$/m.exec(run.stdout);
                const link = await decoded(file);
                assert.match(link, /^http:\/\/127\.0\.0\.1:\d+\/\?/, what);
                assert.equal(link.slice(link.indexOf('?') + 1), query, what);
            }
            // No link made, no code to write.
            const none = await web.run(`qr ${path.join(folder, 'none.png')}\n`);
            assert.equal(none.status, 2);
        } finally {
            await web.close();
        }
    });

    test('the encoder is fetched only once a link is made', async () => {
        const requests = [];
        const opened = await session.open({
            prepare: async (page) => page.on('request', (request) => requests.push(request.url())) });
        try {
            const encoder = () => requests.filter((url) => /\/qr\.[0-9a-f]{10}\.js$/.test(url));
            assert.deepEqual(encoder(), []);
            await linkMade(opened.page, 'steps_make_task');
            assert.equal(encoder().length, 1);
            assert.equal(await opened.page.$eval('#steps_qr', (figure) => figure.hidden), false);
        } finally {
            await opened.close();
        }
    });

    test('a link too long for a code, or an encoder out of reach, is still shown, and the note says why', async () => {
        // Two hundred turns by an angle of many digits: more than a code holds.
        const long = Array(200).fill('rotasi:12.3456789').join(';');
        const cases = [
            { what: 'too long', path: `?target=0,0,0,0,0,0&langkah=${long}`, button: 'steps_send_steps',
                note: 'This link is too long for a QR code: send it as text.' },
            { what: 'no encoder', block: true, button: 'steps_make_task',
                note: 'The QR code could not be drawn without a network; the link works all the same.' },
        ];
        for (const { what, path: at = '', block, button, note } of cases) {
            const opened = await session.open({ path: at, prepare: async (page) => {
                if (!block) return;
                await page.setRequestInterception(true);
                page.on('request', (request) => (/\/qr\.[0-9a-f]{10}\.js$/.test(request.url())
                    ? request.abort() : request.continue()).catch(() => {}));
            } });
            try {
                const link = await linkMade(opened.page, button);
                assert.match(link, /^http:\/\/127\.0\.0\.1:\d+\/\?target=/, what);
                const shown = await opened.page.evaluate(() => ({
                    code: !document.getElementById('steps_qr').hidden,
                    note: document.getElementById('steps_link_note').textContent,
                }));
                assert.equal(shown.code, false, what);
                // Beside what became of the link itself (copied, or to be copied by hand).
                assert.ok(shown.note.includes(note), `${what}: ${shown.note}`);
            } finally {
                await opened.close();
            }
        }
    });

    test('the code shows full screen, or covers the page where the browser has no full screen, and back', async () => {
        const noFullScreen = async (page) => page.evaluateOnNewDocument(() => {
            Element.prototype.requestFullscreen = () => Promise.reject(new TypeError('refused'));
        });
        for (const prepare of [async () => {}, noFullScreen]) {
            const opened = await session.open({ prepare });
            const { page } = opened;
            const size = () => page.$eval('#steps_qr svg', (svg) => {
                const { width } = svg.getBoundingClientRect();
                return { width: Math.round(width), least: Math.min(innerWidth, innerHeight) };
            });
            try {
                await linkMade(page, 'steps_make_task');
                assert.equal((await size()).width, 264);
                await press(page, '#steps_qr .qr-full');
                await waitInPage(page, () => document.fullscreenElement !== null
                    || document.getElementById('steps_qr').classList.contains('covering'));
                const full = await size();
                assert.ok(full.width >= 0.9 * full.least, JSON.stringify(full));
                await page.keyboard.press('Escape');
                await waitInPage(page, () => document.fullscreenElement === null
                    && !document.getElementById('steps_qr').classList.contains('covering'));
                assert.equal((await size()).width, 264);
            } finally {
                await opened.close();
            }
        }
    });
});

describe('the name box', () => {
    // Each visit a page of its own in the same browser, loaded anew and not reloaded: on a
    // reload the browser fills a form's boxes in again itself, remembered or not.
    test('keeps the name on the device for the next visit, and a cleared name stays cleared', async () => {
        const task = '?target=-840,-1320,-840,-240,-1920,-240&langkah=rotasi:90';
        const opened = await session.open({ path: task });
        const visit = async () => {
            const page = await PageSession.newWindow(opened.page.browserContext());
            await page.goto(opened.address + task);
            await whenReady(page);
            return { name: await page.$eval('#steps_name', (box) => box.value),
                link: await linkMade(page, 'steps_send_steps') };
        };
        const retype = async (name) => {
            await press(opened.page, '#steps_name');
            await opened.page.keyboard.down('Control');
            await opened.page.keyboard.press('KeyA');
            await opened.page.keyboard.up('Control');
            await opened.page.keyboard.press('Backspace');
            if (name) await opened.page.keyboard.type(name);
        };
        try {
            await retype('Siti Aminah');
            const kept = await visit();
            assert.equal(kept.name, 'Siti Aminah');
            assert.ok(kept.link.endsWith('&nama=Siti%20Aminah'), kept.link);
            await retype('');
            const cleared = await visit();
            assert.equal(cleared.name, '');
            assert.ok(!cleared.link.includes('nama='), cleared.link);
        } finally {
            await opened.close();
        }
    });

    test('puts the name into the steps\' link, is remembered, and the overview shows it', async () => {
        const opened = await session.open({ path: '?target=-840,-1320,-840,-240,-1920,-240&langkah=rotasi:90' });
        const { page } = opened;
        try {
            const names = ['Ani Putri', '<b>Budi</b> & Ñoño'];
            const links = [];
            for (const name of names) {
                await press(page, '#steps_name');
                await page.keyboard.down('Control');
                await page.keyboard.press('KeyA');
                await page.keyboard.up('Control');
                await page.keyboard.type(name);
                const link = await linkMade(page, 'steps_send_steps');
                assert.ok(link.endsWith(`&nama=${percentEncoded(name)}`), link);
                // A task carries no name.
                assert.ok(!(await linkMade(page, 'steps_make_task')).includes('nama='));
                links.push(link);
            }
            await page.reload();
            await opened.ready();
            assert.equal(await page.$eval('#steps_name', (box) => box.value), names.at(-1));
            // The links alone, with no chat around them: each row is named by its link.
            const overview = await session.open({ path: 'rekap.html' });
            try {
                await pasteText(overview.page, links.join('\n'));
                assert.deepEqual(await overview.page.$$eval('td.name', (cells) => cells.map((cell) => cell.textContent)),
                    names);
            } finally {
                await overview.close();
            }
        } finally {
            await opened.close();
        }
    });
});
