// Keeps one whole build of the page for use without a network. The build writes in the
// list of its files and a name made from their contents: a new build is a new cache,
// fetched whole before it takes over, and the old one is deleted when it does. Files are
// answered from the cache first; anything not in the list goes to the network as usual.
// The class overview's page is a teacher's: it is kept once opened, not on a student's
// first visit, and from then on with every new build.
const BUILD = '@BUILD@';
const FILES = '@FILES@';
// One picture at the sizes for each pixel ratio, smallest first. The size the browser
// already holds (the one the page showed) is kept, else the smallest; a size not kept is
// kept once the page asks for it, and stood in for by a kept one without a network.
const ALTERNATIVES = '@ALTERNATIVES@';
// The core this build's index.html asks for: the two are kept only together.
const CORE = '@CORE@';
// The class overview's page and its own code and core, the page first, then its code.
const OVERVIEW = '@OVERVIEW@';
const CACHE = `rotasi-${BUILD}`;
// The page is kept under the scope's own address, which the browser most often asked for.
const SCOPE = new URL('./', self.registration.scope).href;
const address = (file) => (file === 'index.html' ? SCOPE : new URL(file, SCOPE).href);
const alternativesOf = (file) => ALTERNATIVES.find((sizes) => sizes.includes(file));

// Whether the class overview is kept with this build: when it is open now (its first
// visit registered this worker), or a build before this one kept it.
async function overviewWanted() {
    const open = await self.clients.matchAll({ includeUncontrolled: true, type: 'window' });
    if (open.some((client) => client.url.split(/[?#]/)[0] === address(OVERVIEW[0]))) return true;
    for (const name of await caches.keys()) {
        if (!name.startsWith('rotasi-') || name === CACHE) continue;
        if (await (await caches.open(name)).match(address(OVERVIEW[0]))) return true;
    }
    return false;
}

// A file of the overview fetched is kept, its page only when it is this build's (it asks
// for this build's code).
async function keptOnceAsked(file, response) {
    if (file !== OVERVIEW[0]) return OVERVIEW.includes(file);
    return (await response.clone().text()).includes(OVERVIEW[1]);
}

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
            const fresh = (file) => new Request(address(file),
                { cache: file.endsWith('.html') ? 'no-cache' : 'default' });
            await cache.addAll(FILES.filter((file) => !alternativesOf(file) && !OVERVIEW.includes(file))
                .map(fresh));
            if (OVERVIEW.length && await overviewWanted()) {
                await cache.addAll(OVERVIEW.map(fresh));
                const overview = await (await cache.match(address(OVERVIEW[0]))).text();
                if (!overview.includes(OVERVIEW[1])) throw new Error(`${OVERVIEW[0]} is from another build`);
            }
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
        if (response.ok && (sizes || await keptOnceAsked(file, response)))
            await cache.put(address(file), response.clone());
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
    const pages = { [SCOPE]: 'index.html', [new URL('index.html', SCOPE).href]: 'index.html' };
    if (OVERVIEW.length) pages[address(OVERVIEW[0])] = OVERVIEW[0];
    const file = request.mode === 'navigate' ? pages[url.href]
        : FILES.find((name) => address(name) === url.href);
    if (file) event.respondWith(answer(request, file));
});
