// The built page served as a good static host serves it, on the loopback interface unless
// told otherwise:
// the precompressed copies the build writes (.br, .gz) where the browser accepts them,
// files named by their contents kept for a year, everything else revalidated each time.
import { createServer } from 'node:http';
import sirv from 'sirv';
import { contentNamed } from '../../web/site_rules.mjs';

// A file the build named by its contents never changes under its name.
export function cacheControlFor(pathname) {
    return contentNamed(pathname) ? 'public, max-age=31536000, immutable' : 'no-cache';
}

// Where the page finds its service worker's script.
const SERVICE_WORKER = '/service-worker.js';

// Serves `folder` at http://127.0.0.1:PORT/ (port 0: any free one), or on `host`. Resolves
// to the server once it listens. The folder's files are listed once, when it starts. Without
// `serviceWorker` the site is served as a host that has none: the page's registration
// fails, quietly, and the page stays online, as it does where service workers are off.
export function serveFolder(folder, port = 0, { serviceWorker = true, host = '127.0.0.1' } = {}) {
    const serve = sirv(folder, {
        brotli: true,
        gzip: true,
        etag: true,
        dotfiles: false,
        setHeaders(response, pathname) {
            response.setHeader('Cache-Control', cacheControlFor(pathname));
            response.setHeader('X-Content-Type-Options', 'nosniff');
        },
    });
    // A teacher's link may be far longer than Node's 16 KiB of request head: the page reads
    // it and says what of it it left out (tests/data/hostile_links.json holds one of
    // 100,000 characters).
    const server = createServer({ maxHeaderSize: 1 << 20 }, (request, response) => {
        if (!serviceWorker && new URL(request.url, 'http://host').pathname === SERVICE_WORKER) {
            response.writeHead(404).end();
            return;
        }
        serve(request, response);
    });
    return new Promise((resolve, reject) => {
        server.once('error', reject);
        server.listen(port, host, () => resolve(server));
    });
}

export function addressOf(server) {
    return `http://127.0.0.1:${server.address().port}/`;
}
