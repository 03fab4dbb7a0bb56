// Keeps one whole build of the page for use without a network. The build writes in the
// list of its files and a name made from their contents: a new build is a new cache,
// fetched whole before it takes over, and the old one is deleted when it does. Files are
// answered from the cache first; anything not in the list goes to the network as usual.
const BUILD = '@BUILD@';
const FILES = '@FILES@';
// Pictures for another pixel ratio: {picture: the one to show in its place}. One is kept
// when the browser already holds it, or once the page asks for it; a first visit at pixel
// ratio 1 does not fetch the bigger one only to keep it.
const STAND_INS = '@STAND_INS@';
// The core this build's index.html asks for: the two are kept only together.
const CORE = '@CORE@';
const CACHE = `rotasi-${BUILD}`;
const SCOPE = new URL('./', self.registration.scope).href;
const PAGE = new URL('index.html', SCOPE).href;
const address = (file) => new URL(file, SCOPE).href;

self.addEventListener('install', (event) => {
    event.waitUntil((async () => {
        const cache = await caches.open(CACHE);
        try {
            // A file named by its contents may come from the HTTP cache; the page is asked
            // for again, so it is the one this worker's list was written with.
            const needed = FILES.filter((file) => !(file in STAND_INS));
            await cache.addAll(needed.map((file) => new Request(address(file),
                { cache: file === 'index.html' ? 'no-cache' : 'default' })));
            const page = await (await cache.match(PAGE)).text();
            if (!page.includes(CORE)) throw new Error('index.html is from another build');
        } catch (error) {
            // Half a build is no build: the worker before this one stays in charge.
            await caches.delete(CACHE);
            throw error;
        }
        await Promise.all(Object.keys(STAND_INS).map((file) => cache.add(new Request(address(file),
            { cache: 'only-if-cached', mode: 'same-origin' })).catch(() => {})));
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

async function answer(request, url) {
    const cache = await caches.open(CACHE);
    const cached = await cache.match(url, { ignoreVary: true });
    if (cached) return cached;
    const file = FILES.find((name) => address(name) === url);
    try {
        const response = await fetch(request);
        if (response.ok && file in STAND_INS) await cache.put(url, response.clone());
        return response;
    } catch (error) {
        const standIn = file in STAND_INS && await cache.match(address(STAND_INS[file]));
        if (standIn) return standIn;
        throw error;
    }
}

self.addEventListener('fetch', (event) => {
    const { request } = event;
    if (request.method !== 'GET') return;
    const url = new URL(request.url);
    url.hash = '';
    url.search = request.mode === 'navigate' ? '' : url.search;
    const opensPage = request.mode === 'navigate' && (url.href === SCOPE || url.href === PAGE);
    if (!opensPage && !FILES.some((file) => address(file) === url.href)) return;
    event.respondWith(answer(request, opensPage ? PAGE : url.href));
});
