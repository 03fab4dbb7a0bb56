// How the page's tests reach the page: the one browser helper. A test program serves the
// site once and starts its browser once for each language it asks for (a browser takes its
// language as it starts; a start is 2 s in Chromium, nearly 6 s in Firefox), and opens
// each page in a fresh context of it, a window of its own: no storage, focus, history or
// emulation is shared, and several pages can be open at once.
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { browserFromArguments, launchBrowser } from '../../tools/web/browser.mjs';
import { PageSession } from '../../tools/web/page_session.mjs';
import { whenReady } from '../../tools/web/page_wait.mjs';
import { inTurn, withActiveWindow } from '../../tools/web/window_turns.mjs';
import { addressOf, serveFolder } from '../../tools/web/static_server.mjs';

export { whenReady, withActiveWindow };
export const ROOT = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..', '..');
export const SITE = process.env.ROTASI_SITE || path.join(ROOT, 'build-web', 'site');

// The browser a test runs in: `--browser NAME` on its command line, else ROTASI_BROWSER,
// else chromium.
export function testBrowser(args = process.argv.slice(2)) {
    const choice = browserFromArguments(args.includes('--browser') ? args
        : ['--browser', process.env.ROTASI_BROWSER || 'chromium']);
    if (choice.error) throw new Error(choice.error);
    return choice.browser;
}

export const BROWSER = testBrowser();

// A command line's arguments without `--browser NAME`.
export function plainArguments(args = process.argv.slice(2)) {
    const at = args.indexOf('--browser');
    return at < 0 ? args : [...args.slice(0, at), ...args.slice(at + 2)];
}

// How many pages a test program has open at once (ROTASI_WEB_PAGES: another number). A
// page test spends much of its time waiting (on a browser's start, the page's frames and
// timers, the automation's round trips), which the others' work fills.
export const PAGES_AT_ONCE = Number(process.env.ROTASI_WEB_PAGES ?? 3);

// How many scripts a run of many (openWebDriver) plays at once (ROTASI_WEB_PAGES: another
// number): one. Such a run keeps its browser busy all the time, so more at once gain
// little on two cores and cost more processor time: every Firefox window adds to the work
// of its one parent process, where the automation runs and hands each event on to the
// page's process (three windows took over a quarter more processor time for the same
// scripts and finished no sooner), and three Chromium windows took a fifth more, a
// failure's dialog in a window behind the others now and then closing without giving the
// focus back.
export function scriptsAtOnce() {
    return Number(process.env.ROTASI_WEB_PAGES ?? 1);
}

// A page of a test, which may share its browser with others, brings its window to the
// front for each key it sends (withActiveWindow: Firefox runs a key's default action only
// in its active window). Over the DevTools protocol puppeteer's press and type call its
// down and up: those go on in the turn already taken.
function keysToActiveWindow(page) {
    const keyboard = page.keyboard;
    let inWindow = false;
    for (const name of ['down', 'up', 'press', 'type', 'sendCharacter']) {
        const send = keyboard[name].bind(keyboard);
        keyboard[name] = (...args) => (inWindow ? send(...args) : withActiveWindow(page, async () => {
            inWindow = true;
            try {
                return await send(...args);
            } finally {
                inWindow = false;
            }
        }));
    }
}

// The site served once (`serviceWorker`: with the page's service worker, as a host serves
// it) and `browser`'s browsers, one for each language, started when first asked for.
// `shell`: Chromium as its headless shell, the page alone without the browser's own window
// to draw for every load and caption; the whole browser where a test needs it (installing).
// `network`: the automation follows the pages' requests (launchBrowser), as holdCore needs.
export async function startBrowser({ browser = BROWSER, site = SITE, serviceWorker = true,
    shell = true, network = true } = {}) {
    // The site's server, and one for each other site a test builds, started when first
    // asked for.
    const servers = new Map();
    const addressFor = async (folder) => {
        if (!servers.has(folder)) servers.set(folder, serveFolder(folder, 0, { serviceWorker }));
        return addressOf(await servers.get(folder));
    };
    const address = await addressFor(site);
    const started = new Map();
    const browserIn = (language) => {
        if (!started.has(language))
            started.set(language, launchBrowser({ language, browser, shell, network }));
        return started.get(language);
    };
    // A window of its own in a fresh context: Firefox gives a browser's start page no
    // focus, and its buttons take no Return then. Closing it closes the context, in turn
    // with the keys sent to the window in front (inTurn).
    const window = async (language = 'en-US') => {
        const launched = await browserIn(language);
        const context = await launched.createBrowserContext();
        const close = () => inTurn(launched, () => context.close());
        try {
            return { context, close, page: await PageSession.newWindow(context) };
        } catch (error) {
            await close();
            throw error;
        }
    };
    return {
        browser,
        address,
        browserIn,
        window,
        // The page at `path` (from "?" on, as a teacher's link carries it), of `site` if
        // given (another build), in a new window,
        // the viewport as puppeteer's setViewport takes it (isMobile, hasTouch, ...) and
        // `prepare` run on it before it is loaded (media features, stubs). With holdCore the
        // core's bytes are held back until releaseCore() is called, so the page shows its
        // first frame, as built, and waits for the core; otherwise it resolves once the page
        // is ready. `errors` gathers the page's errors; close() closes its context.
        async open({ language = 'en-US', viewport = {}, path: at = '', site: other = site,
            holdCore = false, prepare = async () => {} } = {}) {
            const served = await addressFor(other);
            const { close, page } = await window(language);
            const errors = [];
            page.on('pageerror', (error) => errors.push(error));
            keysToActiveWindow(page);
            let release = () => {};
            try {
                await page.setViewport({ width: 1280, height: 800, deviceScaleFactor: 1, ...viewport });
                await prepare(page);
                if (holdCore) {
                    const released = new Promise((resolve) => { release = resolve; });
                    await page.setRequestInterception(true);
                    page.on('request', (request) => {
                        if (new URL(request.url()).pathname.endsWith('.wasm'))
                            released.then(() => request.continue());
                        else request.continue();
                    });
                }
                await page.goto(served + at);
                if (!holdCore) await whenReady(page, errors);
            } catch (error) {
                await close();
                throw error;
            }
            return {
                page,
                errors,
                address: served,
                ready: () => whenReady(page, errors),
                async releaseCore() {
                    release();
                    await whenReady(page, errors);
                },
                close,
            };
        },
        async close() {
            await Promise.all([...started.values()].map(async (launched) => (await launched).close()));
            for (const server of servers.values()) (await server).close();
        },
    };
}

// tools/web-replay as a library: one server, one browser, and `width` lanes that each play
// one script at a time, with web-replay's output and exit status. A lane is a window in a
// browser context of its own, kept for the whole run; each script gets the page loaded
// afresh there, as a new window and context would cost more than the script itself.
// The site is served without its service worker: each script meets the page as a first
// visit does, not through a worker kept from the scripts before it, which would answer
// every request of every load (a tenth of a script's processor time).
export async function openWebDriver({ browser = BROWSER, site = SITE, language = 'en-US',
    width = 1, shell = false } = {}) {
    const session = await startBrowser({ browser, site, serviceWorker: false, shell, network: false });
    const lanes = [];
    try {
        for (let i = 0; i < width; i++) lanes.push(await session.window(language));
    } catch (error) {
        await session.close();
        throw error;
    }
    // What a lane's page shows beyond a script's output: its errors and the dialogs it
    // opened (each dismissed), for the script playing in it.
    for (const lane of lanes) {
        lane.errors = [];
        lane.dialogs = [];
        lane.page.on('pageerror', (error) => lane.errors.push(error));
        lane.page.on('dialog', (dialog) => {
            lane.dialogs.push(dialog.message());
            dialog.dismiss().catch(() => {});
        });
    }
    const waiting = [];
    const takeLane = () => (lanes.length
        ? Promise.resolve(lanes.pop()) : new Promise((resolve) => waiting.push(resolve)));
    const giveBack = (lane) => (waiting.length ? waiting.shift()(lane) : lanes.push(lane));
    // The page loaded afresh in a free lane, for `job`; the lane is given back after it.
    const onFreshPage = async (options, job) => {
        const lane = await takeLane();
        lane.errors.length = 0;
        lane.dialogs.length = 0;
        try {
            const result = await job(await PageSession.load(lane.page, session.address, options));
            return { ...result, errors: [...lane.errors], dialogs: [...lane.dialogs] };
        } finally {
            giveBack(lane);
        }
    };
    return {
        browser,
        // The page's controls, as web-replay reads them (PageSession.controlsOf).
        controls: async () => (await onFreshPage({}, (played) => ({ controls: played.controls }))).controls,
        // `inspect`, if given, is called with the page's session once the script has
        // played, and what it gives comes back as `inspected`; `errors` and `dialogs` are
        // the page's errors and the messages of the dialogs it opened meanwhile.
        async run(script, { deviceScaleFactor = 1, inspect = null } = {}) {
            const out = [];
            let inspected = null;
            let errors = [];
            let dialogs = [];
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
                const played = await onFreshPage({ deviceScaleFactor, query }, async (session) => {
                    const result = await session.play(query ? lines.slice(opening + 1) : lines, writer);
                    if (inspect) inspected = await inspect(result.session);
                    return result;
                });
                ({ status, errors, dialogs } = played);
                if (played.message) stderr = `web-replay: ${played.message}\n`;
            } catch (error) {
                status = 1;
                stderr = `web-replay: ${error.stack || error}\n`;
            }
            return { status, stdout: out.join(''), stderr, inspected, errors, dialogs };
        },
        close: () => session.close(),
    };
}
