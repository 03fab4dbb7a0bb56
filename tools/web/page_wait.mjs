// Waiting on a page of the drivers and the tests: for a condition of its document, and for
// the page to be ready.

// Runs in the page: resolves once `holds()` is true, asked at once and then at every change
// of the document (its nodes and attributes), or rejects after `timeout` ms.
function whenTrue(holds, timeout) {
    return new Promise((resolve, reject) => {
        if (holds()) {
            resolve();
            return;
        }
        const watch = new MutationObserver(() => {
            if (!holds()) return;
            watch.disconnect();
            clearTimeout(timer);
            resolve();
        });
        const timer = setTimeout(() => {
            watch.disconnect();
            reject(new Error(`waited ${timeout} ms for ${holds}`));
        }, timeout);
        watch.observe(document, { subtree: true, childList: true, attributes: true });
    });
}

// Resolves once `test`, a function without arguments run in the page that reads the
// document, gives true there:
// one call, with nothing of the automation's own put into the page. Puppeteer's
// waitForFunction installs its helpers in each new document, and over WebDriver BiDi that
// leaves two preload scripts in the window at each load, which every later load then runs.
// The call goes as the automation's own text, which no page policy holds back.
export function waitInPage(page, test, timeout = 20000) {
    return page.evaluate(`(${whenTrue})(${test}, ${timeout})`);
}

// Resolves once the page is ready: its core loaded and the window built. If it is not
// within `timeout` ms, the page's first error, among `errors` (its 'pageerror's), is
// thrown, else the wait's own.
export async function whenReady(page, errors = [], timeout = 20000) {
    await waitInPage(page, () => document.documentElement.dataset.state === 'ready', timeout)
        .catch((error) => {
            throw errors[0] ?? error;
        });
}
