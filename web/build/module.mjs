// The page's code as the build bundles it: web/src/main.js with what it imports, the core's
// loader among them, by esbuild; and the check that the core's exports and its wrapper
// agree.
import { readFile } from 'node:fs/promises';
import path from 'node:path';
import * as esbuild from 'esbuild';
import { WEB } from './paths.mjs';

// The core's exports (web/core_exports.json) are exactly what its wrapper (web/src/core.js)
// calls: an export the wrapper does not know of, or a call the core does not export, stops
// the build.
export async function checkCoreExports() {
    const exported = new Set(
        JSON.parse(await readFile(path.join(WEB, 'core_exports.json'), 'utf8')));
    const wrapper = await readFile(path.join(WEB, 'src', 'core.js'), 'utf8');
    const called = new Set(wrapper.match(/\b_rotasi_\w+/g));
    const unknown = [...called].filter((name) => !exported.has(name));
    const unused = [...exported].filter((name) => !called.has(name));
    if (unknown.length) {
        throw new Error('web/src/core.js calls what web/core_exports.json does not list: '
            + unknown.join(', '));
    }
    if (unused.length) {
        throw new Error('web/core_exports.json lists what web/src/core.js never calls: '
            + unused.join(', '));
    }
}

// The page's module: web/src/main.js with what it imports, the core's loader among them
// ('rotasi-core', from the core's build), as one minified ES module.
export async function pageModule(coreFolder) {
    const coreLoader = {
        name: 'rotasi-core',
        setup(build) {
            build.onResolve({ filter: /^rotasi-core$/ },
                () => ({ path: path.join(coreFolder, 'rotasi-core.mjs') }));
        },
    };
    const result = await esbuild.build({
        entryPoints: [path.join(WEB, 'src', 'main.js')],
        bundle: true,
        minify: true,
        format: 'esm',
        target: 'es2022',
        legalComments: 'none',
        logLevel: 'warning',
        write: false,
        plugins: [coreLoader],
    });
    return result.outputFiles[0].text.trim();
}
