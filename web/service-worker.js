// Keeps one whole build of the page for use without a network. The build writes in the
// list of its files and a name made from their contents: a new build is a new cache,
// fetched whole before it takes over, and the old one is deleted when it does. Files are
// answered from the cache first; anything not in the list goes to the network as usual.
// A few files are kept only once asked for, not on a student's first visit: the class
// overview, a teacher's page, and the QR code's encoder, which a link made first asks
// for. Each group of them is then kept whole with every new build.
const BUILD = '@BUILD@';
const FILES = '@FILES@';
// One picture at the sizes for each pixel ratio, smallest first. The size the browser
// already holds (the one the page showed) is kept, else the smallest; a size not kept is
// kept once the page asks for it, and stood in for by a kept one without a network.
const ALTERNATIVES = '@ALTERNATIVES@';
// The core this build's index.html asks for: the two are kept only together.
const CORE = '@CORE@';
// The groups of files kept once asked for. A group that starts with a page (the class
// overview's, then its code and core) is kept with that page only when the page is this
// build's: it asks for this build's code.
const ON_DEMAND = '@ON_DEMAND@';
const CACHE = `rotasi-${BUILD}`;
// The page is kept under the scope's own address, which the browser most often asked for.
const SCOPE = new URL('./', self.registration.scope).href;
const address = (file) => (file === 'index.html' ? SCOPE : new URL(file, SCOPE).href);
const alternativesOf = (file) => ALTERNATIVES.find((sizes) => sizes.includes(file));
const groupOf = (file) => ON_DEMAND.find((group) => group.includes(file));
const isPage = (file) => file.endsWith('.html');

// Whether a group asked for on demand is kept with this build: when a build before this
// one kept it, or when it is a page open now (its first visit registered this worker).
async function wanted([first]) {
    const open = await self.clients.matchAll({ includeUncontrolled: true, type: 'window' });
    if (isPage(first) && open.some((client) => client.url.split(/[?#]/)[0] === address(first)))
        return true;
    for (const name of await caches.keys()) {
        if (!name.startsWith('rotasi-') || name === CACHE) continue;
        if (await (await caches.open(name)).match(address(first))) return true;
    }
    return false;
}

// Whether a page is this build's: it asks for the code of its group.
async function ofThisBuild([, code], response) {
    return (await response.text()).includes(code);
}

// A file of a group fetched is kept, the group's page only when it is this build's.
async function keptOnceAsked(file, response) {
    const group = groupOf(file);
    if (!group) return false;
    return !isPage(file) || ofThisBuild(group, response.clone());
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
            await cache.addAll(FILES.filter((file) => !alternativesOf(file) && !groupOf(file))
                .map(fresh));
            for (const group of ON_DEMAND) {
                if (!(await wanted(group))) continue;
                await cache.addAll(group.map(fresh));
                if (isPage(group[0]) && !(await ofThisBuild(group, await cache.match(address(group[0])))))
                    throw new Error(`${group[0]} is from another build`);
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
    for (const [first] of ON_DEMAND) if (isPage(first)) pages[address(first)] = first;
    const file = request.mode === 'navigate' ? pages[url.href]
        : FILES.find((name) => address(name) === url.href);
    if (file) event.respondWith(answer(request, file));
});
