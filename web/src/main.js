// Start-up. The first frame is in the page as built: the caption, the controls, and the
// drawing. The page listens at once; what needs the core (a command button's click, the
// pointer's read-out, undo and redo) waits, in order, until the core is ready, a click
// with the panel as it was when it was made. Typing needs nothing. Once the core is
// ready, a teacher's link in the address is opened and the log of steps shows. Then a
// service worker keeps the build for use without a network.
import createCore from 'rotasi-core';
import { Core } from './core.js';
import { HintBubbles } from './hints.js';
import { TaskLink } from './link.js';
import { Page, fit, panelNow, pointerOnPicture, ringTab } from './page.js';
import { StepLog, undoKey } from './steps.js';
import { Texts } from './texts.js';
import { DrawingZoom } from './zoom.js';

// The texts' catalogue the build put inside the page.
function readCatalogue() {
    const element = document.getElementById('catalogue');
    try {
        return element ? JSON.parse(element.textContent) : {};
    } catch {
        return {};
    }
}

// The core's bytes are fetched while the page is read (the preload in index.html, which
// names this build's core) and compiled whole, asynchronously, away from the page's
// thread; compiling them as they stream in was measured to leave several times as much
// work on the page's thread.
function instantiateWasm(imports, receive) {
    fetch(document.getElementById('core').href, { credentials: 'same-origin' })
        .then((response) => response.arrayBuffer())
        .then((bytes) => WebAssembly.instantiate(bytes, imports))
        .then(({ instance, module }) => receive(instance, module));
    return {};
}

// Gives the page's thread back to the browser until a later task: input and frames waiting
// meanwhile go first.
function nextTask() {
    if (globalThis.scheduler?.yield) return globalThis.scheduler.yield();
    return new Promise((resolve) => { setTimeout(resolve, 0); });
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

    // Each step is a task of its own: none holds a tap or a frame for long on a slow phone.
    await nextTask();
    const core = new Core(await createCore({ instantiateWasm }));
    await nextTask();
    const texts = new Texts(
        readCatalogue(), core.interfaceLanguage(navigator.languages ?? [navigator.language]));
    await nextTask();
    const ready = new Page(core, texts, [
        new HintBubbles(client, document.getElementById('hints')),
        new StepLog(document.getElementById('steps')),
        new TaskLink(location.search),
        new DrawingZoom(client, picture),
    ]);
    await nextTask();
    await ready.adopt(nextTask);
    await nextTask();
    ready.start();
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
