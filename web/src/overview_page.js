// The class overview's page (rekap.html), its whole code: the overview's own core, fetched
// beside this file, and the page around it. A teacher pastes a chat or its links into the
// box, or opens or drops files, and the page shows the overview the core reads from them
// (overview_view.js). Nothing leaves the device: the page fetches only its own core, and
// the students' links are only read and replayed in it. The service worker keeps the
// page, as the main page's, for use without a network.
import createOverviewCore from 'rotasi-overview-core';
import { files } from 'rotasi-overview-files';
import { OverviewCore } from './overview_core.js';
import { filesBytes, textBytes } from './overview_input.js';
import { word } from './overview_texts.js';
import { OverviewView } from './overview_view.js';
import { Texts, sentenceTexts } from './texts.js';

// How long the box waits after the last key before it reads its text again.
const TYPING_PAUSE_MS = 250;

function readCatalogue() {
    try {
        return JSON.parse(document.getElementById('catalogue').textContent);
    } catch {
        return {};
    }
}

async function loadCore() {
    const bytes = fetch(files.core, { credentials: 'same-origin' }).then((response) => {
        if (!response.ok) throw new Error(`${files.core}: ${response.status}`);
        return response.arrayBuffer();
    });
    const module = await createOverviewCore({
        instantiateWasm(imports, receive) {
            bytes.then((data) => WebAssembly.instantiate(data, imports))
                .then(({ instance, module: compiled }) => receive(instance, compiled));
            return {};
        },
    });
    return new OverviewCore(module);
}

// The page's words in the language of `texts`, where the build wrote them in another.
function reword(texts) {
    document.documentElement.lang = texts.language;
    for (const element of document.querySelectorAll('[data-text]'))
        element.textContent = word(texts, element.dataset.text);
    document.title = word(texts, 'Overview|title');
}

class OverviewPage {
    constructor(core, texts) {
        this.core = core;
        this.texts = texts;
        this.largest = core.form().largestChat;
        this.paste = document.getElementById('paste');
        this.fileInput = document.getElementById('files');
        this.source = document.getElementById('source');
        const overviewSet = core.form().sentences.find((set) => set.name === 'overview');
        const sentences = sentenceTexts(core.form(), texts, 'overview');
        const sentence = (key) => sentences[overviewSet.keys.indexOf(key)];
        this.view = new OverviewView({ notes: document.getElementById('notes'),
            tasks: document.getElementById('tasks') }, texts, sentence);
        this.reads = 0;
    }

    listen() {
        let pause = null;
        this.paste.addEventListener('input', () => {
            clearTimeout(pause);
            pause = setTimeout(() => this.readText(), TYPING_PAUSE_MS);
        });
        document.getElementById('open').addEventListener('click', () => this.fileInput.click());
        this.fileInput.addEventListener('change', () => {
            this.readFiles([...this.fileInput.files]);
            this.fileInput.value = '';
        });
        // Files dropped anywhere on the page, or a text dragged onto it.
        document.addEventListener('dragover', (event) => event.preventDefault());
        document.addEventListener('drop', (event) => {
            if (event.target === this.paste && !event.dataTransfer.files.length) return;
            event.preventDefault();
            const dropped = [...event.dataTransfer.files];
            if (dropped.length) this.readFiles(dropped);
        });
        document.getElementById('print').addEventListener('click', () => window.print());
    }

    readText() {
        this.source.textContent = '';
        this.show(textBytes(this.paste.value, this.largest));
    }

    async readFiles(chosen) {
        this.paste.value = '';
        this.source.textContent = Texts.fill(word(this.texts, 'Overview|files'),
            chosen.map((file) => file.name).join(', '));
        try {
            this.show(await filesBytes(chosen, this.largest));
        } catch (error) {
            this.failed(error);
        }
    }

    // The overview of the bytes read, in place of the one before. Measured by
    // bench/web_bench.mjs: the core's reading and the tables made.
    show(bytes) {
        performance.mark('rotasi-overview');
        try {
            this.view.show(this.core.read(bytes));
        } catch (error) {
            this.failed(error);
            return;
        } finally {
            document.documentElement.dataset.reads = String(++this.reads);
        }
        performance.measure('rotasi-overview', 'rotasi-overview');
    }

    failed(error) {
        this.view.show({ notes: [Texts.fill(word(this.texts, 'Overview|not loaded'),
            error?.message ?? String(error))], tasks: [] });
    }
}

async function startUp() {
    let texts = new Texts(readCatalogue(), document.documentElement.lang);
    try {
        const core = await loadCore();
        texts = new Texts(readCatalogue(),
            core.interfaceLanguage(navigator.languages ?? [navigator.language]));
        if (texts.language !== document.documentElement.lang) reword(texts);
        core.setSentences(texts);
        const page = new OverviewPage(core, texts);
        page.listen();
        // What was pasted while the core was on its way.
        if (page.paste.value) page.readText();
    } catch (error) {
        document.getElementById('notes').replaceChildren(Object.assign(document.createElement('li'),
            { textContent: Texts.fill(word(texts, 'Overview|not loaded'), error?.message ?? String(error)) }));
    }
    document.documentElement.dataset.state = 'ready';
}

await startUp();

// After one visit the overview opens without a network, as the main page does.
try {
    navigator.serviceWorker?.register('service-worker.js').catch(() => {});
} catch {
    // Reading navigator.serviceWorker throws where storage is refused.
}
