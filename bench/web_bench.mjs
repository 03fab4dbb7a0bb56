// Measures the browser page (a benchmark, not a test): the page's weight as sent, the
// time from navigation to the first frame showing the triangle against a static page
// that shows only the same background (and with a teacher's task in the address), a
// click's cost to the repainted frame, with the log of steps empty and holding a thousand
// steps, on Rotasi and on the second panel's rotation about a point and matrix, the
// opening of a link of 200 steps to replay, a link's QR code drawn, and the class
// overview's reading of a chat of 40 links.
//   node bench/web_bench.mjs [RUNS]     (after ./run-web --build-only and npm ci)
import { copyFile, mkdtemp, readdir, rm, stat, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { launchBrowser } from '../tools/web/browser.mjs';
import { whenReady } from '../tools/web/page_wait.mjs';
import { addressOf, serveFolder } from '../tools/web/static_server.mjs';
import { loadCore } from '../web/load_core.mjs';
import { pasteText } from '../tools/web/overview_session.mjs';
import { ON_DEMAND_FILES, backgroundFiles, contentNamed } from '../web/site_rules.mjs';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..');
const site = process.env.ROTASI_SITE || path.join(root, 'build-web', 'site');
const runs = Number(process.argv[2] ?? 21);
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

// Weight: each file of the site as stored and as sent precompressed (the stylesheet and
// the start-up script are inside index.html). A first visit at pixel ratio 1 fetches all
// but the bigger background, the class overview's files and the QR code's encoder
// (tests/web/site_test.mjs counts it, the service worker's fetches too).
const files = (await readdir(site)).filter((file) => !/\.(br|gz)$/.test(file)).sort();
const sizeOf = (file) => stat(path.join(site, file)).then((info) => info.size, () => null);
console.log('file                                   bytes      .br      .gz');
for (const file of files) {
    const [bytes, br, gz] = await Promise.all([file, `${file}.br`, `${file}.gz`].map(sizeOf));
    console.log(`${file.padEnd(34)} ${[bytes, br, gz].map((n) => String(n ?? '-').padStart(8)).join(' ')}`);
}
// The pictures of the page's design (the core's, as built into build-web/wasm).
const [shown, bigger] = backgroundFiles((await loadCore(path.join(root, 'build-web', 'wasm'))).form());
const logical = (file) => contentNamed(file)?.logical;
const firstVisit = (file) => logical(file) !== bigger.name
    && !ON_DEMAND_FILES.includes(logical(file) ?? file);
const sent = await Promise.all(files.filter(firstVisit)
    .map(async (file) => (await sizeOf(`${file}.br`)) ?? sizeOf(file)));
console.log(`a first visit's files, as sent: ${(sent.reduce((a, b) => a + b, 0) / 1024).toFixed(1)} KiB\n`);

// The static page: the same background, stretched the same way, nothing else.
const staticSite = await mkdtemp(path.join(tmpdir(), 'rotasi-static-'));
const background = files.find((file) => logical(file) === shown.name);
await copyFile(path.join(site, background), path.join(staticSite, background));
await writeFile(path.join(staticSite, 'index.html'), `<!doctype html><html><head><meta charset="utf-8">
<link rel="icon" href="data:,"><title>static</title></head><body style="margin:0">
<img id="Image1" src="${background}" width="${shown.width}" height="${shown.height}" alt=""></body></html>`);

// The first frame, after navigation, in which the background is shown and, on the page,
// the triangle drawn: a frame callback after both are there, in page time. The page
// shows the triangle from its first frame on, as built, and the core draws it anew once
// it is ready.
const FIRST_FRAME = `
    window.__firstFrame = new Promise((resolve) => {
        const check = () => {
            const picture = document.getElementById('Image1');
            const ready = picture && picture.complete && picture.naturalWidth > 0
                && (document.title === 'static' || document.querySelector('#drawing line') !== null);
            if (ready) requestAnimationFrame(() => resolve(performance.now()));
            else requestAnimationFrame(check);
        };
        requestAnimationFrame(check);
    });`;

// A teacher's task, and one whose 200 steps replay as the page opens.
const TARGET = 'target=-840,-1320,-840,-240,-1920,-240';
const REPLAY = `?${TARGET}&langkah=${Array(200).fill('translasi:1,0').join(';')}`;

const browser = await launchBrowser();
const servers = await Promise.all([serveFolder(site), serveFolder(staticSite)]);
const [pageAddress, staticAddress] = servers.map(addressOf);
const times = { page: [], static: [], task: [] };
for (let run = 0; run < runs; run++) {
    for (const [name, address] of [['page', pageAddress], ['static', staticAddress],
        ['task', `${pageAddress}?${TARGET}`]]) {
        // A fresh context each time: an empty cache, as on a first visit.
        const context = await browser.createBrowserContext();
        const page = await context.newPage();
        await page.setViewport({ width: 1280, height: 800 });
        await page.evaluateOnNewDocument(FIRST_FRAME);
        await page.goto(address);
        times[name].push(await page.evaluate(() => window.__firstFrame));
        await context.close();
    }
}
const [pageStart, staticStart] = [median(times.page), median(times.static)];
console.log(`navigation to first frame (median of ${runs}): page ${pageStart.toFixed(1)} ms, `
    + `background only ${staticStart.toFixed(1)} ms, ratio ${(pageStart / staticStart).toFixed(2)}; `
    + `with a task in the address ${median(times.task).toFixed(1)} ms`);

// Opening a link of 200 steps once the core is ready (the page's measure 'rotasi-link':
// the link read, its steps replayed through the core and the log's rows made).
const opened = [];
for (let run = 0; run < runs; run++) {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    await page.goto(pageAddress + REPLAY);
    await whenReady(page);
    opened.push(await page.evaluate(() =>
        performance.getEntriesByName('rotasi-link', 'measure')[0]?.duration ?? NaN));
    await context.close();
}
console.log(`a link replaying 200 steps as the page opens (median of ${runs}): ${median(opened).toFixed(1)} ms`);

// A click: the handler (panel handed over, the core's rotation, the drawing, the log) and
// the time to the frame that shows it, first with the log empty, then with a thousand steps
// in it (the record full: each click drops its oldest step). The second panel's are
// measured with its section open (its code fetched before), each from a fresh record.
const [page] = await browser.pages();
await page.setViewport({ width: 1280, height: 800 });
await page.goto(pageAddress);
await whenReady(page);
await page.evaluate(() => document.getElementById('more_fold').click());
await page.waitForFunction(() => !document.getElementById('more_body').hidden);
// The clicks measured: a button and the boxes it reads.
const CLICKS = [
    ['Rotasi', 'cmd_rotasi', { txt_sudut: '7' }],
    ['Rotate about P', 'cmd_rotasi_p', { txt_pa: '840', txt_pb: '240', txt_sudut_p: '7' }],
    ['Matrix', 'cmd_matriks', { txt_ma: '0.9', txt_mb: '-0.1', txt_mc: '0.1', txt_md: '0.9',
        txt_me: '5', txt_mf: '-5' }],
];
const measureClicks = (count, [, id, values]) => page.evaluate(async (clicks, name, typed) => {
    for (const [box, text] of Object.entries(typed)) document.getElementById(box).value = text;
    const button = document.getElementById(name);
    const handler = [];
    const frame = [];
    for (let i = 0; i < clicks; i++) {
        await new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 0)));
        const start = performance.now();
        button.click();
        handler.push(performance.now() - start);
        // After the next frame's paint.
        await new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 0)));
        frame.push(performance.now() - start);
    }
    const middle = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
    const worst = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length * 0.99)];
    return { handler: middle(handler), handlerWorst: worst(handler), frame: middle(frame),
        frameWorst: worst(frame) };
}, count, id, values);
const report = (what, clicks) => console.log(`${what}: handler ${(clicks.handler * 1000).toFixed(0)} us median, `
    + `${(clicks.handlerWorst * 1000).toFixed(0)} us at the 99th percentile; to the repainted frame `
    + `${clicks.frame.toFixed(1)} ms median, ${clicks.frameWorst.toFixed(1)} ms at the 99th`);
for (const click of CLICKS) {
    await page.reload();
    await whenReady(page);
    report(`click on ${click[0]}`, await measureClicks(300, click));
}
for (const click of CLICKS) {
    await page.evaluate((name) => {
        for (let i = 0; i < 1000; i++) document.getElementById(name).click();
    }, click[1]);
    const rows = await page.evaluate(() => document.querySelectorAll('#steps_table tbody tr').length);
    report(`click on ${click[0]}, ${rows} rows in the log`, await measureClicks(300, click));
}

// A link's QR code: the code made from the link and put in the page as SVG (the page's
// measure 'rotasi-qr'), for each press of "Make a task" once the encoder is there.
const qrTimes = await page.evaluate(async (presses) => {
    const button = document.getElementById('steps_make_task');
    const figure = document.getElementById('steps_qr');
    for (let i = 0; i < presses; i++) {
        document.getElementById('txt_sudut').value = String(i + 1);
        document.getElementById('cmd_rotasi').click();
        const link = new Promise((resolve) => {
            new MutationObserver((changes, observer) => {
                observer.disconnect();
                resolve();
            }).observe(figure, { attributes: true, attributeFilter: ['data-settled'] });
        });
        button.click();
        await link;
    }
    return performance.getEntriesByName('rotasi-qr', 'measure').map((entry) => entry.duration);
}, runs + 1);
console.log(`a link's QR code drawn (median of ${runs}, the first, with the encoder's fetch, left out): `
    + `${median(qrTimes.slice(1)).toFixed(2)} ms`);

// The class overview reading a chat of 40 links, each a student's, pasted: the core's reading
// and the tables made (the page's measure 'rotasi-overview').
const link = (turns) => `https://example.sch.id/rotasi/?target=-840,-1320,-840,-240,-1920,-240&langkah=${turns}`;
const chat = ['12/14/26, 10:20 AM - Bu Sari: Task 1', link('')];
for (let i = 0; i < 40; i++) {
    chat.push(`12/14/26, 10:${String(i + 10).padStart(2, '0')} AM - Student ${i + 1}: here it is`,
        link(['rotasi:90;rotasi:90', 'rotasi:45', 'refleksi:x;refleksi:y;translasi:1,0'][i % 3]));
}
const reading = [];
for (let run = 0; run < runs; run++) {
    const context = await browser.createBrowserContext();
    const overview = await context.newPage();
    await overview.goto(`${pageAddress}rekap.html`);
    await whenReady(overview);
    await pasteText(overview, chat.join('\n'));
    reading.push(await overview.evaluate(() =>
        performance.getEntriesByName('rotasi-overview', 'measure')[0]?.duration ?? NaN));
    await context.close();
}
console.log(`the class overview of a chat of 40 links (median of ${runs}): ${median(reading).toFixed(1)} ms`);

await browser.close();
servers.forEach((server) => server.close());
await rm(staticSite, { recursive: true, force: true });
