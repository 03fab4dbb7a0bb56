// The built site as a static host serves it: files named by their contents and sent
// precompressed, a first visit's weight, the page working offline after one visit, an
// installable app, and a content security policy no part of a session runs into.
//   node --test tests/web/site_test.mjs
import assert from 'node:assert/strict';
import { copyFile, mkdir, mkdtemp, readdir, readFile, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { launchBrowser } from '../../tools/web/browser.mjs';
import { addressOf, serveFolder } from '../../tools/web/static_server.mjs';
import { buildSite } from '../../web/build_site.mjs';
import {
    ON_DEMAND_FILES, OVERVIEW_FILES, backgroundFiles, contentHash, contentNamed,
} from '../../web/site_rules.mjs';
import { CORE_BUILD, siteCore } from './drivers.mjs';
import { ROOT, SITE, whenReady } from './page.mjs';
import { pasteText } from '../../tools/web/overview_session.mjs';

const KiB = 1024;
// What a student's first visit may weigh, the service worker's fetches included: on a slow
// phone line every kilobyte is time before the page works.
const FIRST_VISIT_BUDGET = 100 * KiB;
// The site's pages, which are not named by their contents: the main page and the class
// overview's.
const PAGES = ['index.html', 'rekap.html'];
// Whether a request a counting server logged is for one of `files`, by logical name.
const isFor = (files) => (request) => {
    const file = request.split(' ')[0].slice(1);
    return files.includes(contentNamed(file)?.logical ?? file);
};
const isOverviewFile = isFor(OVERVIEW_FILES);
// The background for a pixel ratio of 2, which a first visit at 1 does not fetch.
const [, BIGGER_BACKGROUND] = backgroundFiles((await siteCore()).form());

let browser;
before(async () => {
    browser = await launchBrowser();
});
after(async () => {
    await browser?.close();
});

// A server that counts every byte it sends, headers included.
async function countingServer(site = SITE, port = 0) {
    const server = await serveFolder(site, port);
    const sockets = new Set();
    const requests = [];
    server.on('connection', (socket) => sockets.add(socket));
    server.on('request', (request, response) => response.on('finish', () => requests.push(
        `${request.url} ${response.statusCode} ${response.getHeader('content-encoding') ?? ''}`)));
    return {
        address: addressOf(server),
        port: server.address().port,
        requests,
        sent: () => [...sockets].reduce((sum, socket) => sum + socket.bytesWritten, 0),
        stop() {
            server.close();
            server.closeAllConnections();
        },
    };
}

// A fresh profile's tab (nothing cached), with the page's failures and policy violations
// collected from the first script on.
async function freshTab({ deviceScaleFactor = 1 } = {}) {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    const errors = [];
    page.on('pageerror', (error) => errors.push(error));
    await page.setViewport({ width: 1280, height: 800, deviceScaleFactor });
    await page.evaluateOnNewDocument(() => {
        window.violations = [];
        document.addEventListener('securitypolicyviolation', (event) => window.violations.push(
            `${event.effectiveDirective} ${event.blockedURI} ${event.sample}`));
    });
    return { context, page, errors };
}

// A click at a control's centre, scrolled into view first as a person scrolls to it.
async function click(page, id) {
    const box = await page.$eval(`#${id}`, (element) => {
        element.scrollIntoView({ block: 'nearest' });
        const { left, top, width, height } = element.getBoundingClientRect();
        return { x: left + width / 2, y: top + height / 2 };
    });
    await page.mouse.click(box.x, box.y);
}

async function typeInto(page, id, text) {
    await click(page, id);
    await page.keyboard.type(text);
}

const endpoints = (page) => page.$eval('#drawing', (canvas) => canvas.dataset.endpoints);

// Opens the second panel's section, which fetches its code, and waits for its controls.
async function openSecondPanel(page) {
    await click(page, 'more_fold');
    await page.waitForFunction(() => !document.getElementById('more_body').hidden);
}

test('every file but the page and its worker is named by its contents and sent as a host should', async () => {
    const files = (await readdir(SITE)).filter((file) => !/\.(br|gz)$/.test(file));
    const server = await serveFolder(SITE);
    try {
        for (const file of files) {
            const data = await readFile(path.join(SITE, file));
            const named = contentNamed(file);
            if (!PAGES.includes(file) && file !== 'service-worker.js') {
                assert.ok(named, `${file} is not named by its contents`);
                assert.equal(named.hash, contentHash(data), file);
            }
            const textual = /\.(html|js|wasm|webmanifest|svg)$/.test(file);
            for (const encoding of ['br', 'gzip', 'identity']) {
                const response = await fetch(addressOf(server) + file,
                    { headers: { 'Accept-Encoding': encoding } });
                assert.equal(response.status, 200, file);
                // fetch undoes the encoding: the body is the file either way.
                assert.ok(Buffer.from(await response.arrayBuffer()).equals(data), `${file} as ${encoding}`);
                const sent = response.headers.get('content-encoding');
                assert.equal(sent, textual && encoding !== 'identity' ? encoding : null, `${file} as ${encoding}`);
                assert.equal(response.headers.get('cache-control'),
                    named ? 'public, max-age=31536000, immutable' : 'no-cache', file);
            }
        }
        // The pages ask only for files the site holds, and the other page.
        for (const file of PAGES) {
            const text = await readFile(path.join(SITE, file), 'utf8');
            for (const [, name] of text.matchAll(/(?:href|src|srcset)="([^"]+)"/g)) {
                for (const part of name.split(',').map((entry) => entry.trim().split(' ')[0]))
                    assert.ok(files.includes(part.replace(/^\.\//, '')) || part === './', `${file} asks for ${part}`);
            }
        }
        assert.equal((await fetch(addressOf(server))).headers.get('cache-control'), 'no-cache');
        assert.equal((await fetch(`${addressOf(server)}missing.js`)).status, 404);
        assert.equal(server.address().address, '127.0.0.1');
    } finally {
        server.close();
    }
});

test('after one visit the page opens and works with the server gone', async (t) => {
    // At pixel ratio 2 the page shows the bigger background, which the worker keeps too.
    for (const deviceScaleFactor of [1, 2]) {
        const server = await countingServer();
        const { context, page, errors } = await freshTab({ deviceScaleFactor });
        try {
            await page.goto(server.address);
            await whenReady(page);
            await page.waitForFunction(() => navigator.serviceWorker.controller !== null,
                { timeout: 20000 });
            await page.evaluate(() => navigator.serviceWorker.ready);
            if (deviceScaleFactor === 1) {
                // A first visit's weight, the worker's own fetches included.
                const sent = server.sent();
                t.diagnostic(`first visit: ${(sent / KiB).toFixed(1)} KiB`);
                assert.ok(sent <= FIRST_VISIT_BUDGET,
                    `${(sent / KiB).toFixed(1)} KiB:\n${server.requests.join('\n')}`);
                assert.ok(!server.requests.some((line) => contentNamed(line.split(' ')[0])
                    ?.logical === BIGGER_BACKGROUND.name),
                    server.requests.join('\n'));
                // Nothing of the class overview's page or the QR code's encoder comes with it.
                assert.deepEqual(server.requests.filter(isFor(ON_DEMAND_FILES)), []);
            }
            const picture = await page.$eval('#Image1', (image) => image.currentSrc);

            server.stop();
            await page.reload();
            await whenReady(page);
            const shown = await page.$eval('#Image1', (image) => ({
                src: image.currentSrc, loaded: image.complete && image.naturalWidth > 0 }));
            assert.deepEqual(shown, { src: picture, loaded: true }, `pixel ratio ${deviceScaleFactor}`);
            const start = await endpoints(page);
            await typeInto(page, 'trx', '2');
            await click(page, 'cmd_translasi');
            assert.notEqual(await endpoints(page), start);
            assert.equal((await endpoints(page)).split('\n')[2], '4640 1440 4640 2520');
            // The second panel's code, fetched only now, was kept too: its click does what
            // the core under Node does.
            await openSecondPanel(page);
            await click(page, 'cmd_cermin_yx');
            const core = await siteCore();
            core.setText(core.form().controls.find(({ name }) => name === 'trx').box, '2');
            for (const name of ['cmd_translasi', 'cmd_cermin_yx']) {
                core.click([...core.form().controls, ...core.morePanel().controls]
                    .find((control) => control.name === name).command);
            }
            assert.equal(await endpoints(page), core.endpoints());
            assert.deepEqual(errors, []);
        } finally {
            server.stop();
            await context.close();
        }
    }
});

test('after one visit the class overview opens and reads a chat with the server gone', async () => {
    const server = await countingServer();
    const { context, page, errors } = await freshTab();
    const chat = await readFile(path.join(ROOT, 'tests', 'data', 'overview', 'class_en.txt'), 'utf8');
    const names = () => page.$$eval('#tasks td.name', (cells) => cells.map((cell) => cell.textContent));
    try {
        await page.goto(`${server.address}rekap.html`);
        await whenReady(page);
        await page.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: 20000 });
        // The overview opened first: its own files are kept beside the main page's, each
        // sent once (the worker takes them from the browser's cache, the page revalidated).
        assert.equal(server.requests.filter((line) => isOverviewFile(line)
            && line.split(' ')[1] === '200').length, 3, server.requests.join('\n'));
        server.stop();
        await page.reload();
        await whenReady(page);
        await pasteText(page, chat);
        assert.deepEqual(await names(), ['Ani', 'Budi', 'Citra', 'Dewi', 'Eko', 'Fajar']);
        // And the main page, from the same visit.
        await page.goto(server.address);
        await whenReady(page);
        assert.deepEqual(await page.evaluate(() => window.violations), []);
        assert.deepEqual(errors, []);
    } finally {
        server.stop();
        await context.close();
    }
});

test('a new build replaces the kept one whole on the next visit', async () => {
    // Another build of the same page: only its texts differ (English alone), so its
    // index.html and its worker do, while the core and the pictures keep their names.
    const folder = await mkdtemp(path.join(tmpdir(), 'rotasi-next-build-'));
    await mkdir(path.join(folder, 'translations'));
    await copyFile(path.join(ROOT, 'translations', 'rotasi_en.ts'),
        path.join(folder, 'translations', 'rotasi_en.ts'));
    const next = path.join(folder, 'site');
    await buildSite({ core: CORE_BUILD, site: next, translations: path.join(folder, 'translations') });
    let server = await countingServer();
    const { context } = await freshTab();
    const visit = async () => {
        const page = await context.newPage();
        await page.goto(server.address);
        await whenReady(page);
        return page;
    };
    const seen = (page) => page.evaluate(async () => ({
        indonesian: 'id' in JSON.parse(document.getElementById('catalogue').textContent),
        caches: await caches.keys(),
    }));
    try {
        const first = await visit();
        await first.waitForFunction(() => navigator.serviceWorker.controller !== null);
        const kept = await seen(first);
        assert.equal(kept.indonesian, true);
        assert.equal(kept.caches.length, 1);
        // The class overview opened once is kept from then on.
        await first.goto(`${server.address}rekap.html`);
        await whenReady(first);
        await first.close();

        server.stop();
        server = await countingServer(next, server.port);
        // While a page of the kept build is open, that build stays whole: the new one
        // is fetched and waits.
        const second = await visit();
        assert.deepEqual(await seen(second), kept);
        await second.waitForFunction(async () =>
            (await navigator.serviceWorker.getRegistration()).waiting !== null, { timeout: 20000 });
        await second.close();

        const third = await visit();
        const now = await seen(third);
        assert.equal(now.indonesian, false, 'the new build\'s page');
        assert.equal(now.caches.length, 1);
        assert.notEqual(now.caches[0], kept.caches[0]);
        // The new page and its core work offline together.
        await third.waitForFunction(() => navigator.serviceWorker.controller !== null);
        server.stop();
        await third.reload();
        await whenReady(third);
        assert.equal((await seen(third)).indonesian, false);
        // The new build kept the class overview too, its own.
        await third.goto(`${server.address}rekap.html`);
        await whenReady(third);
        assert.equal((await seen(third)).indonesian, false);
    } finally {
        server.stop();
        await context.close();
        await rm(folder, { recursive: true, force: true });
    }
});

test('Chromium finds the page installable', async () => {
    const server = await countingServer();
    // The browser's own profile: nothing is installable from a private one.
    const page = await browser.newPage();
    try {
        await page.goto(server.address);
        await whenReady(page);
        const session = await page.createCDPSession();
        const { installabilityErrors } = await session.send('Page.getInstallabilityErrors');
        assert.deepEqual(installabilityErrors, []);
        const manifest = await session.send('Page.getAppManifest');
        assert.deepEqual(manifest.errors, []);
        const parsed = JSON.parse(manifest.data);
        assert.equal(parsed.display, 'standalone');
        assert.ok(parsed.icons.some((icon) => icon.purpose === 'maskable'));
    } finally {
        server.stop();
        await page.close();
    }
});

test('a whole session runs into no content security policy, which does block a stray script', async () => {
    const server = await countingServer();
    const { context, page, errors } = await freshTab();
    try {
        await page.goto(server.address);
        await whenReady(page);
        const policy = await page.$eval('meta[http-equiv="Content-Security-Policy"]',
            (meta) => meta.content);
        assert.match(policy, /default-src 'none'; script-src 'sha256-[A-Za-z0-9+/]+=*' 'wasm-unsafe-eval'/);

        // Every button, both options, the pointer read-out, and a failure and its dialog.
        await typeInto(page, 'trx', '1');
        await typeInto(page, 'try', '1');
        await typeInto(page, 'sx', '1');
        await typeInto(page, 'sy', '2');
        await typeInto(page, 'txt_sudut', '30');
        await typeInto(page, 'txt_shx', '1');
        await typeInto(page, 'txt_shy', '0');
        for (const id of ['cmd_translasi', 'cmd_skala', 'Option1', 'cmd_refleksi', 'Option2',
            'cmd_refleksi', 'cmd_rotasi', 'cmd_shear', 'cmd_reset'])
            await click(page, id);
        await page.mouse.move(100, 100);
        await typeInto(page, 'sx', '1e999');
        await click(page, 'cmd_skala');
        assert.ok(await page.$eval('#failure', (dialog) => dialog.open));
        await page.keyboard.press('Enter');
        assert.ok(!(await page.$eval('#failure', (dialog) => dialog.open)));
        // The second panel: its code and styles fetched, a step with its guide and a matrix
        // in the log, and a failure.
        await openSecondPanel(page);
        for (const [id, text] of [['txt_pa', '840'], ['txt_pb', '240'], ['txt_sudut_p', '90'],
            ['txt_ma', '1'], ['txt_mb', '2'], ['txt_mc', '2'], ['txt_md', '4']])
            await typeInto(page, id, text);
        await click(page, 'cmd_rotasi_p');
        await click(page, 'cmd_balikan');
        assert.ok(await page.$eval('#failure', (dialog) => dialog.open));
        await page.keyboard.press('Enter');
        await page.evaluate(() => navigator.serviceWorker.ready);
        assert.deepEqual(await page.evaluate(() => window.violations), []);
        assert.deepEqual(errors, []);

        // The policy is in force: a script the page did not bring does not run.
        const ran = await page.evaluate(async () => {
            const script = document.createElement('script');
            script.textContent = 'window.strayRan = true;';
            document.head.append(script);
            await new Promise((resolve) => setTimeout(resolve, 100));
            return { ran: window.strayRan === true, violations: window.violations.length };
        });
        assert.deepEqual(ran, { ran: false, violations: 1 });
    } finally {
        server.stop();
        await context.close();
    }
});
