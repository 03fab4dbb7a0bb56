// The axes and the triangle on the page are crisp and where the desktop draws them, at a
// device pixel ratio of 1 and of 2: compared with the desktop window's own grab. The first
// frame, shown as built before the core is ready, is the very same pixels.
//   node tests/web/screenshot_test.mjs DESKTOP_REPLAY [--browser chromium|firefox]
import { mkdtemp, readFile, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { runDesktop } from './drivers.mjs';
import { plainArguments, startBrowser } from './page.mjs';

const [desktop] = plainArguments();
const folder = await mkdtemp(path.join(tmpdir(), 'rotasi-grab-'));

// Per pixel, in the page's own canvas: line pixels of the desktop grab, and how the
// page's pixels with and without its drawing compare to them.
function compare(images, ratio) {
    const load = (url) => new Promise((resolve, reject) => {
        const image = new Image();
        image.onload = () => resolve(image);
        image.onerror = reject;
        image.src = url;
    });
    const pixelsOf = (image) => {
        const canvas = document.createElement('canvas');
        canvas.width = image.width;
        canvas.height = image.height;
        const context = canvas.getContext('2d');
        context.drawImage(image, 0, 0);
        return context.getImageData(0, 0, image.width, image.height);
    };
    return Promise.all(images.map(load)).then((loaded) => {
        const [desktop, drawn, bare, first] = loaded.map(pixelsOf);
        const { width, height } = desktop;
        if (drawn.width !== width || drawn.height !== height)
            return [`sizes differ: desktop ${width}x${height}, page ${drawn.width}x${drawn.height}`];
        if (first.width !== width || first.height !== height)
            return [`sizes differ: desktop ${width}x${height}, first frame ${first.width}x${first.height}`];
        const at = (x, y) => (y * width + x) * 4;
        const rgb = (data, x, y) => Array.from(data.data.subarray(at(x, y), at(x, y) + 3));
        const lineColour = (x, y) => {
            const [r, g, b] = rgb(desktop, x, y);
            return (r === 255 && g === 0 && b === 0) || (r === 0 && g === 192 && b === 0);
        };
        const inside = (x, y) => x >= 0 && y >= 0 && x < width && y < height;
        const line = new Uint8Array(width * height);
        for (let y = 0; y < height; y++)
            for (let x = 0; x < width; x++) line[y * width + x] = lineColour(x, y) ? 1 : 0;
        const isLine = (x, y) => inside(x, y) && line[y * width + x] === 1;
        // The slanted edge is smoothed on the page and stepped on the desktop: near it (and
        // where its cap meets a straight edge) the page may differ by its smoothing.
        // Axis-parallel line pixels: in a straight run far longer than a pen is wide.
        const run = 6 * ratio;
        const straight = (x, y) => {
            for (const [dx, dy] of [[1, 0], [0, 1]]) {
                let length = 1;
                for (let k = 1; k < run && isLine(x + dx * k, y + dy * k); k++) length++;
                for (let k = 1; k < run && isLine(x - dx * k, y - dy * k); k++) length++;
                if (length >= run) return true;
            }
            return false;
        };
        const near = (x, y, distance, test) => {
            for (let dy = -distance; dy <= distance; dy++)
                for (let dx = -distance; dx <= distance; dx++)
                    if (inside(x + dx, y + dy) && test(x + dx, y + dy)) return true;
            return false;
        };
        const problems = [];
        const report = (message) => problems.length < 10 && problems.push(message);
        let straightPixels = 0;
        for (let y = 0; y < height; y++) {
            for (let x = 0; x < width; x++) {
                if (rgb(first, x, y).join() !== rgb(drawn, x, y).join())
                    report(`(${x}, ${y}): first frame ${rgb(first, x, y)}, drawn ${rgb(drawn, x, y)}`);
                const changed = rgb(drawn, x, y).some((v, i) => v !== rgb(bare, x, y)[i]);
                if (isLine(x, y) && straight(x, y)) {
                    straightPixels++;
                    if (rgb(drawn, x, y).join() !== rgb(desktop, x, y).join())
                        report(`(${x}, ${y}): page ${rgb(drawn, x, y)}, desktop ${rgb(desktop, x, y)}`);
                    continue;
                }
                if (!changed) continue;
                if (!near(x, y, ratio, isLine)) report(`(${x}, ${y}): drawn where the desktop draws nothing`);
                else if (!near(x, y, 3 * ratio, (u, v) => isLine(u, v) && !straight(u, v)))
                    report(`(${x}, ${y}): a blurred edge beside a straight line`);
            }
        }
        if (straightPixels < 1000 * ratio) report(`only ${straightPixels} straight line pixels`);
        return problems;
    });
}

// The two pixel ratios side by side, a window each in one browser.
async function compareAt(session, ratio) {
    const desktopGrab = path.join(folder, `desktop-${ratio}.png`);
    const result = await runDesktop(desktop, `grab ${desktopGrab}\n`,
        ratio === 1 ? {} : { QT_SCALE_FACTOR: String(ratio) });
    if (result.status !== 0) throw new Error(result.stderr);

    const { page, releaseCore, close } = await session.open({ viewport: { deviceScaleFactor: ratio },
        holdCore: true });
    try {
        // The controls and the resize grip aside (their gradients are dithered afresh at
        // each paint); none covers a line at start.
        await page.evaluate(() => {
            document.getElementById('client').style.resize = 'none';
            for (const control of document.querySelectorAll('#client > :not(img, svg)'))
                control.style.visibility = 'hidden';
        });
        const client = await page.$('#client');
        const first = await client.screenshot({ encoding: 'base64' });
        await releaseCore();
        const drawn = await client.screenshot({ encoding: 'base64' });
        await page.evaluate(() => { document.getElementById('drawing').style.visibility = 'hidden'; });
        const bare = await client.screenshot({ encoding: 'base64' });
        const desktopData = (await readFile(desktopGrab)).toString('base64');
        // Compared on a blank page: the page's own policy lets it load no data: pictures.
        await page.goto('about:blank');
        return await page.evaluate(compare,
            [desktopData, drawn, bare, first].map((data) => `data:image/png;base64,${data}`), ratio);
    } finally {
        await close();
    }
}

const session = await startBrowser();
let failed = 0;
try {
    // One ratio after the other: a page's screenshots wait for no other page's frames.
    for (const ratio of [1, 2]) {
        const problems = await compareAt(session, ratio);
        if (problems.length) {
            failed++;
            process.stdout.write(`FAIL device pixel ratio ${ratio}:\n  ${problems.join('\n  ')}\n`);
        }
    }
} finally {
    await session.close();
    await rm(folder, { recursive: true, force: true });
}
process.stdout.write(`${2 - failed} passed, ${failed} failed\n`);
process.exitCode = failed ? 1 : 0;
