// The page's code as the build bundles it with esbuild, in four parts: the start-up inside
// the page (web/src/main.js); the rest, a file of its own that the start-up fetches once
// the first frame shows (web/src/ready.js, with the core's loader and the log's styles);
// the second panel, a file that the rest fetches when the panel is first needed
// (web/src/more_panel.js, with its styles and texts); and the QR code's encoder, a file
// that the rest fetches when a link is first made (web/src/qr.js). And the check that the
// core's exports and its wrapper agree.
import { readFile } from 'node:fs/promises';
import path from 'node:path';
import * as esbuild from 'esbuild';
import { WEB } from './paths.mjs';

// A core's exports (web/core_exports.json, web/overview_exports.json) are exactly what its
// wrapper (web/src/core.js, web/src/overview_core.js) calls, with what both wrappers share
// (web/src/wasm_texts.js): an export the wrapper does not know of, or a call the core does
// not export, stops the build.
const CORE_WRAPPERS = [
    ['core_exports.json', 'core.js'],
    ['overview_exports.json', 'overview_core.js'],
];
const SHARED_WRAPPER = 'wasm_texts.js';

async function calledIn(wrapperFile) {
    const text = await readFile(path.join(WEB, 'src', wrapperFile), 'utf8');
    return text.match(/\b_rotasi_\w+/g) ?? [];
}

export async function checkCoreExports(wrappers = CORE_WRAPPERS, shared = SHARED_WRAPPER) {
    const sharedCalls = await calledIn(shared);
    for (const [exports, wrapperFile] of wrappers) {
        const exported = new Set(JSON.parse(await readFile(path.join(WEB, exports), 'utf8')));
        const called = new Set([...await calledIn(wrapperFile), ...sharedCalls]);
        const unknown = [...called].filter((name) => !exported.has(name));
        const unused = [...exported].filter((name) => !called.has(name));
        const wrapper = `web/src/${wrapperFile} (with web/src/${shared})`;
        if (unknown.length)
            throw new Error(`${wrapper} calls what web/${exports} does not list: ${unknown.join(', ')}`);
        if (unused.length)
            throw new Error(`web/${exports} lists what ${wrapper} never calls: ${unused.join(', ')}`);
    }
}

// An import that the build answers: `name` resolves to the file `file`, or to a module of
// the given `contents`.
export function provided(name, { file, contents }) {
    return {
        name,
        setup(build) {
            const filter = new RegExp(`^${name}$`);
            if (file) {
                build.onResolve({ filter }, () => ({ path: file }));
                return;
            }
            build.onResolve({ filter }, () => ({ path: name, namespace: 'rotasi' }));
            build.onLoad({ filter, namespace: 'rotasi' }, () => ({ contents, loader: 'js' }));
        },
    };
}

// web/src/ENTRY with what it imports, as one minified ES module.
export async function bundled(entry, plugins) {
    const result = await esbuild.build({
        entryPoints: [path.join(WEB, 'src', entry)],
        bundle: true,
        minify: true,
        format: 'esm',
        target: 'es2022',
        legalComments: 'none',
        logLevel: 'warning',
        write: false,
        plugins,
    });
    return result.outputFiles[0].text.trim();
}

// The start-up inside the page; it finds the core and the rest of the page's code by the
// names the site gives them (`files`: { core, ready }, 'rotasi-site-files').
export function startModule(files) {
    return bundled('main.js', [
        provided('rotasi-site-files',
            { contents: `export const files = ${JSON.stringify(files)};` }),
    ]);
}

// The rest of the page's code: the core's loader ('rotasi-core', from the core's build in
// `coreFolder`) and the log's styles as a text ('rotasi-log-style') among it, and the names
// the site gives the second panel's file ('rotasi-more-panel-file', `morePanelFile`) and
// the QR code's encoder's ('rotasi-qr-file', `qrFile`).
export function readyModule(coreFolder, logStyle, morePanelFile, qrFile) {
    return bundled('ready.js', [
        provided('rotasi-core', { file: path.join(coreFolder, 'rotasi-core.mjs') }),
        provided('rotasi-log-style', { contents: `export default ${JSON.stringify(logStyle)};` }),
        provided('rotasi-more-panel-file',
            { contents: `export default ${JSON.stringify(morePanelFile)};` }),
        provided('rotasi-qr-file', { contents: `export default ${JSON.stringify(qrFile)};` }),
    ]);
}

// The QR code's encoder (nayuki-qr-code-generator) and what draws with it.
export function qrModule() {
    return bundled('qr.js', []);
}

// The second panel's code, with its styles ('rotasi-more-style') and its texts in every
// language ('rotasi-more-texts', a catalogue as the page keeps it) as data.
export function morePanelModule(style, catalogue) {
    return bundled('more_panel.js', [
        provided('rotasi-more-style', { contents: `export default ${JSON.stringify(style)};` }),
        provided('rotasi-more-texts', { contents: `export default ${JSON.stringify(catalogue)};` }),
    ]);
}
