// One Chromium for a whole test file, its headless shell (the page alone, without the
// browser's own window), with a fresh profile-less context (no shared focus, storage or
// emulation) for every page it opens.
import { launchBrowser } from '../../tools/web/browser.mjs';
import { addressOf, serveFolder } from '../../tools/web/static_server.mjs';
import { SITE } from './page.mjs';

export async function startBrowser({ site = SITE, language = 'en-US' } = {}) {
    const server = await serveFolder(site);
    const browser = await launchBrowser({ language, shell: true });
    return {
        browser,
        // viewport as puppeteer's setViewport takes it (isMobile, hasTouch, ...); `prepare`
        // runs on the page before it is loaded (media features, CSP bypass); `query` goes
        // after the page's address, as a teacher's link carries it.
        async open(viewport = {}, prepare = async () => {}, query = '') {
            const context = await browser.createBrowserContext();
            const page = await context.newPage();
            const errors = [];
            page.on('pageerror', (error) => errors.push(error));
            await page.setViewport({ width: 1280, height: 800, deviceScaleFactor: 1, ...viewport });
            await prepare(page);
            await page.goto(addressOf(server) + query);
            await page.waitForFunction(() => document.documentElement.dataset.state === 'ready',
                { timeout: 20000 }).catch((error) => {
                throw errors[0] ?? error;
            });
            return { page, errors, close: () => context.close() };
        },
        async close() {
            await browser.close();
            server.close();
        },
    };
}
