// A .br and a .gz copy beside each text or WebAssembly file of the site, kept where
// smaller, for a host to send as they are.
import { readdir, readFile, writeFile } from 'node:fs/promises';
import path from 'node:path';
import { brotliCompressSync, constants as zlib, gzipSync } from 'node:zlib';

const COMPRESSED = ['.html', '.js', '.mjs', '.css', '.wasm', '.webmanifest', '.json', '.svg'];

function compressedCopies(data) {
    return {
        br: brotliCompressSync(data, { params: {
            [zlib.BROTLI_PARAM_QUALITY]: 11,
            [zlib.BROTLI_PARAM_LGWIN]: 24,
            [zlib.BROTLI_PARAM_SIZE_HINT]: data.length,
        } }),
        gz: gzipSync(data, { level: 9 }),
    };
}

export async function precompress(site) {
    for (const file of (await readdir(site)).sort()) {
        if (!COMPRESSED.includes(path.extname(file))) continue;
        const data = await readFile(path.join(site, file));
        for (const [extension, copy] of Object.entries(compressedCopies(data)))
            if (copy.length < data.length) await writeFile(path.join(site, `${file}.${extension}`), copy);
    }
}
