// The page's core under Node, as the build and the tests run it: the WebAssembly module
// from the core's build folder (rotasi-core.mjs, rotasi-core.wasm), wrapped as the page
// wraps it (Core in web/src/core.js).
import { readFile } from 'node:fs/promises';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { Core } from './src/core.js';

export async function loadCore(folder) {
    const { default: createCore } = await import(
        pathToFileURL(path.join(folder, 'rotasi-core.mjs')).href);
    const bytes = await readFile(path.join(folder, 'rotasi-core.wasm'));
    const module = await createCore({
        instantiateWasm(imports, receive) {
            WebAssembly.instantiate(bytes, imports)
                .then(({ instance, module: compiled }) => receive(instance, compiled));
            return {};
        },
    });
    return new Core(module);
}
