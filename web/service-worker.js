// Keeps one whole build of the page for use without a network. The build writes in the
// list of its files and a name made from their contents: a new build is a new cache,
// fetched whole before it takes over, and the old one is deleted when it does. Files are
// answered from the cache first; anything not in the list goes to the network as usual.
const BUILD = '@BUILD@';
const FILES = '@FILES@';
// One picture at the sizes for each pixel ratio, smallest first. The size the browser
// already holds (the one the page showed) is kept, else the smallest; a size not kept is
// kept once the page asks for it, and stood in for by a kept one without a network.
const ALTERNATIVES = '@ALTERNATIVES@';
// The core this build's index.html asks for: the two are kept only together.
const CORE = '@CORE@';
const CACHE = `rotasi-${BUILD}`;
// The page is kept under the scope's own address, which the browser most often asked for.
const SCOPE = new URL('./', self.registration.scope).href;
const address = (file) => (file === 'index.html' ? SCOPE : new URL(file, SCOPE).href);
const alternativesOf = (file) => ALTERNATIVES.find((sizes) => sizes.includes(file));

async function keepFromBrowser(cache, file) {
    try {
        await cache.add(new Request(address(file), { cache: 'only-if-cached', mode: 'same-origin' }));
        return true;
    } catch {
        return false;
    }
}

self.addEventListener('install', (event) => {
    event.waitUntil((async () => {
        const cache = await caches.open(CACHE);
        try {
            // A file named by its contents may come from the HTTP cache; the page is asked
            // for again, so it is the one this worker's list was written with.
            await cache.addAll(FILES.filter((file) => !alternativesOf(file)).map((file) =>
                new Request(address(file), { cache: file === 'index.html' ? 'no-cache' : 'default' })));
            for (const sizes of ALTERNATIVES) {
                const kept = await Promise.all(sizes.map((file) => keepFromBrowser(cache, file)));
                if (!kept.includes(true)) await cache.add(address(sizes[0]));
            }
            const page = await (await cache.match(SCOPE)).text();
            if (!page.includes(CORE)) throw new Error('index.html is from another build');
        } catch (error) {
            // Half a build is no build: the worker before this one stays in charge.
            await caches.delete(CACHE);
            throw error;
        }
    })());
});

self.addEventListener('activate', (event) => {
    event.waitUntil((async () => {
        for (const name of await caches.keys())
            if (name.startsWith('rotasi-') && name !== CACHE) await caches.delete(name);
        // The first visit is kept offline from now on, without a reload.
        await self.clients.claim();
    })());
});

async function answer(request, file) {
    const cache = await caches.open(CACHE);
    const cached = await cache.match(address(file), { ignoreVary: true });
    if (cached) return cached;
    const sizes = alternativesOf(file);
    try {
        const response = await fetch(request);
        if (response.ok && sizes) await cache.put(address(file), response.clone());
        return response;
    } catch (error) {
        for (const other of sizes ?? []) {
            const standIn = await cache.match(address(other), { ignoreVary: true });
            if (standIn) return standIn;
        }
        throw error;
    }
}

self.addEventListener('fetch', (event) => {
    const { request } = event;
    if (request.method !== 'GET') return;
    const url = new URL(request.url);
    url.hash = '';
    if (request.mode === 'navigate') url.search = '';
    const file = request.mode === 'navigate'
        ? [SCOPE, new URL('index.html', SCOPE).href].includes(url.href) && 'index.html'
        : FILES.find((name) => address(name) === url.href);
    if (file) event.respondWith(answer(request, file));
});
