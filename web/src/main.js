// Start-up, inside the page. The first frame is in the page as built: the caption, the
// controls, and the drawing. This module listens at once; what needs the core (a command
// button's click, the pointer's read-out, undo and redo) waits, in order, until the core is
// ready, a click with the panel as it was when it was made. Typing needs nothing. Once the
// first frame shows its picture, the core and the rest of the page's code (ready.js, a file
// of its own) are fetched; once they are there a teacher's link in the address is opened
// and the log of steps shows. Then a service worker keeps the build for use without a
// network.
import { files } from 'rotasi-site-files';
import { fit, panelNow, pointerOnPicture, ringTab, undoKey } from './page.js';

// Where the browser reports when the picture was painted (Element Timing), the core waits
// for that report; this many frames after the picture was decoded, it goes ahead all the
// same (the picture out of view is never painted). Elsewhere it waits for two frames.
const FRAMES_FOR_PAINT_REPORT = 10;
const FRAMES_AFTER_DECODE = 2;

function afterFrames(count, then) {
    if (count === 0) setTimeout(then, 0);
    else requestAnimationFrame(() => afterFrames(count - 1, then));
}

// Settles once the first frame shows the picture, the largest thing it shows. Only then
// are the core and the rest of the page's code fetched: on a slow line they would share it
// with the picture, and their work on the page's thread would hold the frame that shows
// it. A picture that fails, or a page not shown, holds nothing back.
function pictureShown(picture) {
    if (document.visibilityState === 'hidden') return Promise.resolve();
    return new Promise((resolve) => {
        const reported = PerformanceObserver.supportedEntryTypes?.includes('element');
        if (reported) {
            new PerformanceObserver((list, observer) => {
                if (!list.getEntries().some((entry) => entry.element === picture)) return;
                observer.disconnect();
                resolve();
            }).observe({ type: 'element', buffered: true });
        }
        picture.decode().then(() => afterFrames(
            reported ? FRAMES_FOR_PAINT_REPORT : FRAMES_AFTER_DECODE, resolve), resolve);
    });
}

async function startUp() {
    const client = document.getElementById('client');
    const picture = document.getElementById('Image1');
    const waiting = [];
    let page = null;
    const act = (action) => (page ? action(page) : waiting.push(action));
    client.addEventListener('click', (event) => {
        const button = event.target.closest('button');
        if (!button) return;
        const panel = panelNow(client);
        act((ready) => ready.click(button.id, panel));
    });
    const readOut = (event) => {
        const point = pointerOnPicture(event, client, picture);
        if (point) act((ready) => ready.readOut(point));
    };
    client.addEventListener('pointermove', readOut);
    client.addEventListener('pointerdown', (event) => {
        if (event.pointerType !== 'mouse') readOut(event);
    });
    client.addEventListener('keydown', (event) => ringTab(event, client));
    // Ctrl+Z and Ctrl+Shift+Z (or Ctrl+Y) anywhere but in a text box, which keeps them for
    // its own typing, as the window's boxes do.
    document.addEventListener('keydown', (event) => {
        const key = undoKey(event);
        if (!key) return;
        event.preventDefault();
        act((ready) => ready[key]());
    });
    window.addEventListener('resize', () => {
        fit();
        page?.resized();
    });
    // The first fit comes with the first layout, which the browser does anyway before the
    // first paint, instead of forcing one while the page is still being read.
    const firstFit = new ResizeObserver(() => {
        firstFit.disconnect();
        fit();
    });
    firstFit.observe(document.documentElement);

    await pictureShown(picture);
    // Fetched side by side: the core's bytes, which ready.js compiles, and ready.js itself.
    const coreBytes = fetch(files.core, { credentials: 'same-origin' })
        .then((response) => response.arrayBuffer());
    const { readyPage } = await import(files.ready);
    const ready = await readyPage(coreBytes);
    // A failure's message is modal: what came after the failed click would have met it.
    for (const action of waiting) {
        if (ready.dialog.open) break;
        action(ready);
    }
    page = ready;
    // Ready once the core has drawn, with the layout it is drawn for.
    await ready.drawn;
    document.documentElement.dataset.state = 'ready';
}

await startUp();

// After one visit the page opens without a network: a service worker keeps this build.
// Where there is none (an insecure origin, a private window) the page simply stays online.
try {
    navigator.serviceWorker?.register('service-worker.js').catch(() => {});
} catch {
    // Reading navigator.serviceWorker throws where storage is refused.
}
