// The service worker (web/service-worker.js) with this build's files written in. It keeps
// them under a name made from the whole build's contents, so a new build replaces the old
// one whole. The icons are left to the browser, which fetches and keeps them itself when
// the page is installed as an app.
import { createHash } from 'node:crypto';
import { readFile, writeFile } from 'node:fs/promises';
import path from 'node:path';
import { WEB } from './paths.mjs';

// A name for the build from the contents of `files` in `site`.
async function buildName(site, files) {
    const build = createHash('sha256');
    for (const file of files)
        build.update(Buffer.concat([Buffer.from(`${file}\0`), await readFile(path.join(site, file))]));
    return build.digest('hex').slice(0, 16);
}

// `names` are the site's files by logical name, `backgrounds` the background's files
// (backgroundFiles), smallest first, and `onDemand` groups of files that are kept only
// once asked for, each named in `names` or not: the class overview's, its page first
// (buildOverview), and the QR code's encoder.
export async function writeServiceWorker(site, names, backgrounds, onDemand = []) {
    const named = new Set(Object.values(names));
    const every = ['index.html', ...Object.values(names).sort(),
        ...onDemand.flat().filter((file) => !named.has(file))];
    const files = every.filter((file) => !file.startsWith('icon-'));
    // One picture at the sizes for each pixel ratio, smallest first: the one the browser
    // already holds is kept, the smallest where it holds none.
    const alternatives = [backgrounds.map(({ name }) => names[name])];
    const build = await buildName(site, every);
    const worker = (await readFile(path.join(WEB, 'service-worker.js'), 'utf8'))
        .replace("'@BUILD@'", () => JSON.stringify(build))
        .replace("'@FILES@'", () => JSON.stringify(files))
        .replace("'@ALTERNATIVES@'", () => JSON.stringify(alternatives))
        .replace("'@CORE@'", () => JSON.stringify(names['rotasi-core.wasm']))
        .replace("'@ON_DEMAND@'", () => JSON.stringify(onDemand));
    await writeFile(path.join(site, 'service-worker.js'), worker);
}
