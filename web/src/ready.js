// The page made ready, once the first frame shows its picture (main.js): the core, the
// texts in the browser's language, and the page with its features. A file of its own,
// fetched only then, beside the page: nothing of it, the core's loader, the log of steps'
// code and styles and a teacher's link among them, is read before the first frame. The
// second panel's own code (more_panel.js, with its styles and texts) is another file,
// fetched only when the panel is first needed, and so is the QR code's encoder (qr.js),
// fetched when a link is first made.
import createCore from 'rotasi-core';
import logStyle from 'rotasi-log-style';
import morePanelFile from 'rotasi-more-panel-file';
import qrFile from 'rotasi-qr-file';
import { Core } from './core.js';
import { HintBubbles } from './hints.js';
import { TaskLink } from './link.js';
import { MoreSection } from './more_section.js';
import { Page } from './page.js';
import { StepLog } from './steps.js';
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

// Gives the page's thread back to the browser until a later task: input and frames waiting
// meanwhile go first.
function nextTask() {
    if (globalThis.scheduler?.yield) return globalThis.scheduler.yield();
    return new Promise((resolve) => { setTimeout(resolve, 0); });
}

// The core from its whole bytes (`coreBytes`, a promise of them), compiled asynchronously,
// away from the page's thread: compiling them as they stream in was measured to leave
// several times as much work on the page's thread.
function loadCore(coreBytes) {
    return createCore({
        instantiateWasm(imports, receive) {
            coreBytes.then((bytes) => WebAssembly.instantiate(bytes, imports))
                .then(({ instance, module }) => receive(instance, module));
            return {};
        },
    });
}

// The log's styles, as the page's policy names them by their hash.
function addLogStyle() {
    const style = document.createElement('style');
    style.textContent = logStyle;
    document.head.append(style);
}

// The page, its features adopted and the core's first frame started. Each step is a task
// of its own: none holds a tap or a frame for long on a slow phone.
export async function readyPage(coreBytes) {
    const client = document.getElementById('client');
    const picture = document.getElementById('Image1');
    await nextTask();
    const core = new Core(await loadCore(coreBytes));
    await nextTask();
    const texts = new Texts(
        readCatalogue(), core.interfaceLanguage(navigator.languages ?? [navigator.language]));
    await nextTask();
    addLogStyle();
    const ready = new Page(core, texts, [
        new HintBubbles(client, document.getElementById('hints')),
        new StepLog(document.getElementById('steps'), () => import(qrFile)),
        new MoreSection(document.getElementById('more'), () => import(morePanelFile)),
        new TaskLink(location.search),
        new DrawingZoom(client, picture),
    ]);
    await nextTask();
    await ready.adopt(nextTask);
    await nextTask();
    ready.start();
    return ready;
}
