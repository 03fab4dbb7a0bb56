// Opens the built page for a test, served from a temporary local server, in the browser
// the test runs in (`--browser NAME` or ROTASI_BROWSER, default chromium).
import { launchBrowser } from '../../tools/web/browser.mjs';
import { addressOf, serveFolder } from '../../tools/web/static_server.mjs';
import { SITE, testBrowser } from './drivers.mjs';

export { SITE };
export const BROWSER = testBrowser();

// Browsers already started, by language, that no open page uses: a start takes seconds
// (Firefox's several), so a test file starts one and gives each page a fresh context in
// it. A page opened while another is still open gets a browser of its own, as only one
// Firefox window has the focus. closeBrowsers() ends them all. Chromium is its headless
// shell: the page alone, without the browser's own window to draw for every load and caption.
const idle = new Map();
const started = [];

async function takeBrowser(language) {
    const free = idle.get(language)?.pop();
    if (free) return free;
    const launched = await launchBrowser({ language, browser: BROWSER, shell: true });
    started.push(launched);
    return launched;
}

function giveBack(language, launched) {
    if (!idle.has(language)) idle.set(language, []);
    idle.get(language).push(launched);
}

export async function closeBrowsers() {
    const all = started.splice(0);
    idle.clear();
    await Promise.all(all.map((launched) => launched.close()));
}

// Resolves once the graphical button's picture has arrived. It is a stylesheet's
// background, which may still be loading after the page's load event; a page left
// meanwhile has the request aborted, and Firefox reports that as an error of the service
// worker answering it.
export function buttonPictureLoaded(page) {
    // A picture of the same address joins the request of the one in the stylesheet, or
    // comes from the image cache once that one has arrived.
    return page.evaluate(async () => {
        const shown = getComputedStyle(document.getElementById('cmd_translasi')).backgroundImage;
        const picture = new Image();
        picture.src = /url\("(.*)"\)/.exec(shown)[1];
        await picture.decode();
    });
}

// With holdCore the core's bytes are held back until releaseCore() is called, so the page
// shows its first frame, as built, and waits for the core; otherwise it resolves once the
// page is ready. close() closes the page's context and server; the browser stays for the
// next page, until closeBrowsers().
export async function openPage({ site = SITE, language = 'en-US', viewport = {}, path: at = '',
    holdCore = false, prepare = async () => {} } = {}) {
    const server = await serveFolder(site);
    const browser = await takeBrowser(language);
    // A window of its own in a fresh context, as web-replay's sessions open theirs:
    // Firefox gives the start page no focus, and its buttons take no Return then.
    const context = await browser.createBrowserContext();
    const page = await context.newPage({ type: 'window' });
    const errors = [];
    page.on('pageerror', (error) => errors.push(error));
    await page.bringToFront();
    await page.setViewport({ width: 1280, height: 800, deviceScaleFactor: 1, ...viewport });
    await prepare(page);
    let release = () => {};
    if (holdCore) {
        const released = new Promise((resolve) => { release = resolve; });
        await page.setRequestInterception(true);
        page.on('request', (request) => {
            if (new URL(request.url()).pathname.endsWith('.wasm'))
                released.then(() => request.continue());
            else request.continue();
        });
    }
    const ready = () => page.waitForFunction(
        () => document.documentElement.dataset.state === 'ready', { timeout: 20000 })
        .catch((error) => {
            throw errors[0] ?? error;
        });
    await page.goto(addressOf(server) + at);
    if (!holdCore) await ready();
    return {
        page,
        errors,
        address: addressOf(server),
        ready,
        async releaseCore() {
            release();
            await ready();
        },
        async close() {
            await context.close();
            server.close();
            giveBack(language, browser);
        },
    };
}
