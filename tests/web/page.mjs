// Opens the built page for a test, served from a temporary local server, in the browser
// the test runs in (`--browser NAME` or ROTASI_BROWSER, default chromium).
import { launchBrowser } from '../../tools/web/browser.mjs';
import { PageSession } from '../../tools/web/page_session.mjs';
import { addressOf, serveFolder } from '../../tools/web/static_server.mjs';
import { SITE, testBrowser } from './drivers.mjs';

export { SITE };
export const BROWSER = testBrowser();

// `beforeLoad`, a function, runs in the page (with `beforeLoadArgument`) before any of the
// page's own scripts. With holdCore the core's bytes are held back until releaseCore() is
// called, so the page shows its first frame, as built, and waits for the core; otherwise
// it resolves once the page is ready.
export async function openPage({ site = SITE, language = 'en-US', viewport = {}, path: at = '',
    beforeLoad = null, beforeLoadArgument, holdCore = false } = {}) {
    const server = await serveFolder(site);
    const browser = await launchBrowser({ language, browser: BROWSER });
    // A window of its own in a fresh context, as web-replay's sessions open theirs:
    // Firefox gives the start page no focus, and its buttons take no Return then.
    const page = await (await browser.createBrowserContext()).newPage({ type: 'window' });
    const errors = [];
    page.on('pageerror', (error) => errors.push(error));
    await page.bringToFront();
    await page.setViewport({ width: 1280, height: 800, deviceScaleFactor: 1, ...viewport });
    if (beforeLoad) await page.evaluateOnNewDocument(beforeLoad, beforeLoadArgument);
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
        async releaseCore() {
            release();
            await ready();
        },
        async close() {
            await browser.close();
            server.close();
        },
    };
}

// The page's text boxes, command buttons and option buttons by name, in tab order, as
// web-replay reads them from the page.
export async function pageControls() {
    const { page, close } = await openPage();
    try {
        return await PageSession.controlsOf(page);
    } finally {
        await close();
    }
}
