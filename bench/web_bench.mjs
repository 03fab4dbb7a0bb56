// Measures the browser page (a benchmark, not a test): the page's weight gzipped, the
// time from navigation to the first frame showing the triangle against a static page
// that shows only the same background, and a click's cost to the repainted frame.
//   node bench/web_bench.mjs [RUNS]     (after ./run-web --build-only and npm ci)
import { mkdtemp, readFile, rm, copyFile, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { gzipSync } from 'node:zlib';
import { launchBrowser } from '../tools/web/browser.mjs';
import { addressOf, serveFolder } from '../tools/web/static_server.mjs';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..');
const site = process.env.ROTASI_SITE || path.join(root, 'build-web', 'site');
const runs = Number(process.argv[2] ?? 21);
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

// Weight: what the browser must fetch of the page's own code (the stylesheet and the
// module are inside index.html).
let total = 0;
console.log('file                    bytes   gzipped');
for (const file of ['index.html', 'rotasi-core.wasm']) {
    const data = await readFile(path.join(site, file));
    const gzipped = gzipSync(data, { level: 9 }).length;
    total += gzipped;
    console.log(`${file.padEnd(20)} ${String(data.length).padStart(8)} ${String(gzipped).padStart(9)}`);
}
console.log(`page code gzipped: ${(total / 1024).toFixed(1)} KiB\n`);

// The static page: the same background, stretched the same way, nothing else.
const staticSite = await mkdtemp(path.join(tmpdir(), 'rotasi-static-'));
await copyFile(path.join(site, 'background.jpg'), path.join(staticSite, 'background.jpg'));
await writeFile(path.join(staticSite, 'index.html'), `<!doctype html><html><head><meta charset="utf-8">
<link rel="icon" href="data:,"><title>static</title></head><body style="margin:0">
<img id="Image1" src="background.jpg" width="785" height="533" alt=""></body></html>`);

// The first frame, after navigation, in which the background is shown and, on the page,
// the triangle drawn: a frame callback after both are there, in page time. The page
// shows the triangle from its first frame on as built (the layer #first-frame) until
// the core draws it on the canvas (ready).
const FIRST_FRAME = `
    window.__firstFrame = new Promise((resolve) => {
        const check = () => {
            const picture = document.getElementById('Image1');
            const ready = picture && picture.complete && picture.naturalWidth > 0
                && (document.title === 'static' || document.getElementById('first-frame') !== null
                    || document.documentElement.dataset.state === 'ready');
            if (ready) requestAnimationFrame(() => resolve(performance.now()));
            else requestAnimationFrame(check);
        };
        requestAnimationFrame(check);
    });`;

const browser = await launchBrowser();
const servers = await Promise.all([serveFolder(site), serveFolder(staticSite)]);
const [pageAddress, staticAddress] = servers.map(addressOf);
const times = { page: [], static: [] };
for (let run = 0; run < runs; run++) {
    for (const [name, address] of [['page', pageAddress], ['static', staticAddress]]) {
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
    + `background only ${staticStart.toFixed(1)} ms, ratio ${(pageStart / staticStart).toFixed(2)}`);

// A click: the handler (panel handed over, the core's rotation, the drawing) and the time
// to the frame that shows it.
const [page] = await browser.pages();
await page.setViewport({ width: 1280, height: 800 });
await page.goto(pageAddress);
await page.waitForFunction(() => document.documentElement.dataset.state === 'ready');
const clicks = await page.evaluate(async (count) => {
    document.getElementById('txt_sudut').value = '7';
    const button = document.getElementById('cmd_rotasi');
    const handler = [];
    const frame = [];
    for (let i = 0; i < count; i++) {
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
}, 300);
console.log(`click on Rotasi: handler ${(clicks.handler * 1000).toFixed(0)} us median, `
    + `${(clicks.handlerWorst * 1000).toFixed(0)} us at the 99th percentile; to the repainted frame `
    + `${clicks.frame.toFixed(1)} ms median, ${clicks.frameWorst.toFixed(1)} ms at the 99th`);

await browser.close();
servers.forEach((server) => server.close());
await rm(staticSite, { recursive: true, force: true });
