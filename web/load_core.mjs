// The page's cores under Node, as the build and the tests run them: a WebAssembly module
// from the cores' build folder (rotasi-core.mjs and .wasm, rotasi-overview.mjs and .wasm),
// wrapped as its page wraps it (Core in web/src/core.js, OverviewCore in
// web/src/overview_core.js).
import { readFile } from 'node:fs/promises';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { Core } from './src/core.js';
import { OverviewCore } from './src/overview_core.js';

async function loadModule(folder, name) {
    const { default: create } = await import(pathToFileURL(path.join(folder, `${name}.mjs`)).href);
    const bytes = await readFile(path.join(folder, `${name}.wasm`));
    return create({
        instantiateWasm(imports, receive) {
            WebAssembly.instantiate(bytes, imports)
                .then(({ instance, module: compiled }) => receive(instance, compiled));
            return {};
        },
    });
}

export async function loadCore(folder) {
    return new Core(await loadModule(folder, 'rotasi-core'));
}

export async function loadOverviewCore(folder) {
    return new OverviewCore(await loadModule(folder, 'rotasi-overview'));
}
