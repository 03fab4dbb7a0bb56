// Puts the browser page together, in one step, in one folder that any static web host can
// serve:
//   node web/build_site.mjs CORE_DIR SITE_DIR [TRANSLATIONS_DIR]
// CORE_DIR holds the core's build (rotasi-core.mjs, rotasi-core.wasm), which this step also
// runs, under Node, for the window's design and its first frame. index.html is assembled
// from its template (web/index.html) with the stylesheet (web/rotasi.css and the design's
// style rules), the page's start-up (web/src/main.js and what it imports, bundled by
// esbuild) and the texts' catalogue inside it, the first frame written in
// (web/src/first_frame.js), and a content security policy holding the hashes of the very
// texts inlined (web/build/page.mjs). The texts come from the program's Qt Linguist files
// (translations/*.ts, or TRANSLATIONS_DIR; web/build/catalogue.mjs), which must hold every
// word the pages ask for (web/build/words.mjs).
//
// Beside index.html go the rest of the page's code (web/src/ready.js with the core's loader
// and the log's styles, web/steps.css), which the start-up fetches with the core once the
// first frame shows, the second panel's code (web/src/more_panel.js with its styles,
// web/more.css, and its texts), which the rest fetches when the panel is first needed, the
// core, the pictures as WebP at the sizes the page shows them and
// the icons (web/build/pictures.mjs), and the web app manifest, each named by its contents
// (web/site_rules.mjs) so a host may keep it forever, and the service worker
// (service-worker.js), which keeps one whole build for offline use under a name made from
// the build's contents. The class overview's page (rekap.html) goes beside it with its
// own code and core (web/build/overview.mjs), which the worker keeps once asked for, as it
// keeps the QR code's encoder (web/src/qr.js). Text and WebAssembly files get
// precompressed .br and .gz copies.
import { mkdir, readFile, rm, writeFile } from 'node:fs/promises';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { catalogueOf } from './build/catalogue.mjs';
import { desktopEntry, webManifest } from './build/manifest.mjs';
import {
    checkCoreExports, morePanelModule, qrModule, readyModule, startModule,
} from './build/module.mjs';
import { buildOverview } from './build/overview.mjs';
import { logStyle, morePanelStyle, pageHtml, pageStyle } from './build/page.mjs';
import { ROOT } from './build/paths.mjs';
import { sitePictures } from './build/pictures.mjs';
import { precompress } from './build/precompress.mjs';
import { writeServiceWorker } from './build/service_worker.mjs';
import { checkAskedWords } from './build/words.mjs';
import { loadCore } from './load_core.mjs';
import { SITE_LANGUAGE, backgroundFiles, contentName } from './site_rules.mjs';
import { firstFrame } from './src/first_frame.js';
import { Texts, pageCatalogue } from './src/texts.js';

// The site's folder, emptied. Everything in it but index.html and the service worker is
// named by its contents: `names` maps each file's logical name to the name it has there.
class SiteFolder {
    constructor(site) {
        this.site = site;
        this.names = {};
    }

    static async emptied(site) {
        await rm(site, { recursive: true, force: true });
        await mkdir(site, { recursive: true });
        return new SiteFolder(site);
    }

    async place(logical, data) {
        this.names[logical] = contentName(logical, data);
        await writeFile(path.join(this.site, this.names[logical]), data);
    }

    async write(file, data) {
        await writeFile(path.join(this.site, file), data);
    }
}

// The files the page asks for, but for the rest of its code: the pictures, the icons, the
// core and the manifest.
async function placeFiles(folder, form, coreFolder, entry) {
    for (const [logical, data] of Object.entries(await sitePictures(form)))
        await folder.place(logical, data);
    const wasm = await readFile(path.join(coreFolder, 'rotasi-core.wasm'));
    await folder.place('rotasi-core.wasm', wasm);
    await folder.place('manifest.webmanifest', webManifest(entry, folder.names));
}

// The first frame in the build's language, and the texts the page keeps of `every` text of
// the program (catalogueOf): only those it shows, those inside the page (`catalogue`) and
// those that come with the second panel (`later`).
function firstFrameOf(core, form, every) {
    const catalogue = pageCatalogue(every);
    const texts = new Texts(catalogue, core.interfaceLanguage([SITE_LANGUAGE]));
    return { frame: firstFrame(core, texts, form), catalogue,
        later: pageCatalogue(every, { later: true }) };
}

// The page's code: the second panel's, placed as a file of its own with its styles and
// texts inside, and the QR code's encoder, another; the rest of it, placed as a file of
// its own with the log's styles inside, which finds those two by the names the site gives
// them; and the start-up, which goes inside the page and finds that file and the core by
// the names the site gives them.
async function pageCode(folder, coreFolder, frame, laterTexts) {
    const log = await logStyle(frame);
    const more = await morePanelStyle(frame);
    await folder.place('more_panel.js', Buffer.from(await morePanelModule(more, laterTexts)));
    await folder.place('qr.js', Buffer.from(await qrModule()));
    const later = await readyModule(coreFolder, log, `./${folder.names['more_panel.js']}`,
        `./${folder.names['qr.js']}`);
    await folder.place('ready.js', Buffer.from(later));
    const { names } = folder;
    const script = await startModule({
        core: names['rotasi-core.wasm'], ready: `./${names['ready.js']}` });
    return { script, styles: [log, more], later };
}

export async function buildSite({ core: coreFolder, site,
    translations = path.join(ROOT, 'translations') }) {
    await checkCoreExports();
    const every = await catalogueOf(translations);
    await checkAskedWords(every);
    const folder = await SiteFolder.emptied(site);
    const core = await loadCore(coreFolder);
    const form = core.form();
    const entry = await desktopEntry();
    await placeFiles(folder, form, coreFolder, entry);
    const { frame, catalogue, later: laterTexts } = firstFrameOf(core, form, every);
    const { script, styles, later } = await pageCode(folder, coreFolder, frame, laterTexts);
    const { names } = folder;
    await folder.write('index.html', await pageHtml({
        frame, catalogue, script, laterStyles: styles, laterCode: later,
        style: await pageStyle(frame, names), entry, names, form,
    }));
    const overview = await buildOverview({ folder: new SiteFolder(site), coreFolder,
        catalogue: every, names });
    // The class overview and the QR code's encoder are kept once asked for: a student's
    // first visit fetches neither.
    await writeServiceWorker(site, names, backgroundFiles(form), [overview, [names['qr.js']]]);
    await precompress(site);
}

if (import.meta.url === pathToFileURL(process.argv[1]).href) {
    const [core, site, translations] = process.argv.slice(2);
    if (!core || !site) {
        process.stderr.write('usage: node web/build_site.mjs CORE_DIR SITE_DIR [TRANSLATIONS_DIR]\n');
        process.exit(2);
    }
    try {
        await buildSite({ core, site, translations });
    } catch (error) {
        process.stderr.write(`build_site.mjs: ${error.message}\n`);
        process.exitCode = 1;
    }
}
