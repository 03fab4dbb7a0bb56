// What the page adds around the core: the window as it opens, labels and the option
// group, the failure dialog, the announced vertices, scaling on a narrow screen, taps,
// texts from the translations in the browser's language, the log of steps with undo and
// redo, and a teacher's task from a link and back into one.
//   node --test tests/web/page_test.mjs
import assert from 'node:assert/strict';
import { mkdtemp, rm, writeFile, mkdir } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';
import { buildSite } from '../../web/build_site.mjs';
import { askedWords } from '../../web/build/words.mjs';
import { CORE_BUILD, siteCore, startTriangle } from './drivers.mjs';
import { BROWSER, PAGES_AT_ONCE, startBrowser, withActiveWindow } from './page.mjs';
import { PageSession } from '../../tools/web/page_session.mjs';
import { Texts } from '../../web/src/texts.js';

const FIREFOX = BROWSER === 'firefox';

// One server and one browser for each language the tests ask for, started side by side
// before them; a page of its own in a fresh context for each test, a few tests at once.
let session;
before(async () => {
    session = await startBrowser();
    await Promise.all(['en-US', 'id-ID', 'in-ID'].map((language) => session.browserIn(language)));
});
// Folders of sites built for one test, removed once the session has stopped serving them:
// a service worker may still be fetching from one after its test has ended.
const builtSites = [];
after(async () => {
    await session?.close();
    await Promise.all(builtSites.map((folder) => rm(folder, { recursive: true, force: true })));
});
const openPage = (options) => session.open(options);

const core = await siteCore();
const { twipsPerPixel, background: [pictureTwips] } = core.form();
const START = startTriangle(core);

async function state(page) {
    return page.evaluate(() => ({
        title: document.title,
        titleBar: document.getElementById('caption').textContent,
        focus: document.activeElement?.id,
        endpoints: document.getElementById('drawing').dataset.endpoints,
        vertices: document.getElementById('vertices').textContent,
        dialogOpen: document.getElementById('failure').open,
    }));
}

async function centre(page, id) {
    return page.evaluate((name) => {
        const element = document.getElementById(name);
        const box = (element.type === 'radio' ? element.closest('label') : element).getBoundingClientRect();
        return { x: box.left + box.width / 2, y: box.top + box.height / 2 };
    }, id);
}

async function typeInto(page, id, text) {
    const { x, y } = await centre(page, id);
    await page.mouse.click(x, y);
    await page.keyboard.type(text);
}

// A window point in twips, as the page shows it now (scaled or not): the picture stands
// at the client area's corner at its designed size.
async function pointAt(page, xTwips, yTwips) {
    return page.evaluate((x, y, perPixel, pictureWidth) => {
        const picture = document.getElementById('Image1');
        const box = picture.getBoundingClientRect();
        const scale = box.width / pictureWidth;
        return { x: box.left + (x / perPixel) * scale, y: box.top + (y / perPixel) * scale, scale };
    }, xTwips, yTwips, twipsPerPixel, pictureTwips / twipsPerPixel);
}

// A window point near (xTwips, yTwips) that a pointer can reach as the page shows it now:
// Firefox's automation puts a pointer on whole CSS pixels only, and on a page shown
// smaller one of those spans several window pixels. The nearest window pixel whose place
// lies within a quarter of it from a whole CSS pixel, the pointer put on that CSS pixel.
async function reachablePoint(page, xTwips, yTwips) {
    return page.evaluate((x, y, perPixel, pictureWidth) => {
        const box = document.getElementById('Image1').getBoundingClientRect();
        const scale = box.width / pictureWidth;
        const reach = (start, pixel) => {
            for (let away = 0; ; away = away > 0 ? -away : 1 - away) {
                const at = start + (pixel + away) * scale;
                if (Math.abs(at - Math.round(at)) <= scale / 4)
                    return { twips: (pixel + away) * perPixel, at: Math.round(at) };
            }
        };
        const [across, down] = [reach(box.left, x / perPixel), reach(box.top, y / perPixel)];
        return { x: across.at, y: down.at, twips: [across.twips, down.twips], scale };
    }, xTwips, yTwips, twipsPerPixel, pictureTwips / twipsPerPixel);
}

// Notes each pointer move over the client area as the page is shown at that moment: the
// window pixel it lies in, by the read-out's rule (the nearest, a half to the one after it,
// as Qt rounds a mouse event's place), from the event's own place; read back by
// seenMoves.
async function noteMoves(page) {
    await page.evaluate((pictureWidth) => {
        window.seenMoves = [];
        document.getElementById('client').addEventListener('pointermove', (event) => {
            const box = document.getElementById('Image1').getBoundingClientRect();
            const scale = box.width / pictureWidth;
            window.seenMoves.push({ over: event.target.id,
                pixel: [Math.round((event.clientX - box.left) / scale), Math.round((event.clientY - box.top) / scale)],
                exact: [(event.clientX - box.left) / scale, (event.clientY - box.top) / scale] });
        }, { capture: true });
    }, pictureTwips / twipsPerPixel);
}

const seenMoves = (page) => page.evaluate(() => window.seenMoves.splice(0));

// Scrolls the page down by `by` CSS pixels, a fraction among them, as a scroll into view
// does, to a mark put that far below the screen (kept, so that the page stays that long):
// Firefox then shows the page the fraction further down than its layout holds it, a few
// frames later. `zoom` is the page's (CSS zoom).
async function scrollIntoViewBy(page, by, zoom = 1) {
    await page.evaluate((distance, z) => new Promise((resolve) => {
        const mark = document.createElement('div');
        mark.className = 'scroll-mark';
        mark.style.cssText = `position: absolute; left: 0; width: 1px; height: 0;
            top: ${(scrollY + innerHeight + distance) / z}px`;
        document.body.append(mark);
        mark.scrollIntoView({ block: 'end' });
        let frames = 4;
        const next = () => (--frames ? requestAnimationFrame(next) : resolve());
        requestAnimationFrame(next);
    }), by, zoom);
}

// The window coordinates a caption shows, as numbers.
const captionPoint = (caption) => /^KoordinaT Form = ([^,]+),(\S+) /.exec(caption)?.slice(1).map(Number);

// A Qt Linguist file of `entries`: { context: [[source, comment, translation], ...] }.
const TS = (language, entries) => `<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="${language}">
${Object.entries(entries).map(([context, messages]) => `<context>
    <name>${context}</name>
${messages.map(([source, comment, translation]) => `    <message>
        <source>${source}</source>${comment ? `\n        <comment>${comment}</comment>` : ''}
        <translation>${translation}</translation>
    </message>`).join('\n')}
</context>`).join('\n')}
</TS>
`;

// `entries` with every word the page asks for by name, without which it is not built, each
// with its key as its text, but for those `leftOut` and Qt's own ("Context||source").
async function withAskedWords(entries, translate, leftOut = []) {
    for (const key of (await askedWords()).keys()) {
        if (key.includes('||') || leftOut.includes(key)) continue;
        const [context, comment] = key.split('|');
        (entries[context] ??= []).push([key, comment, translate(key)]);
    }
    return entries;
}

// Firefox acts on a tap or a key only in its active window, which pages run side by side
// take from each other: there the pages run one at a time.
describe('the page', { concurrency: BROWSER === 'firefox' ? 1 : PAGES_AT_ONCE }, () => {
    test('opens as the window does: start-up caption, focus shown on Translasi', async () => {
        const { page, errors, close } = await openPage();
        try {
            const start = await state(page);
            assert.equal(start.title, '2760,3600');
            assert.equal(start.titleBar, start.title);
            assert.equal(start.focus, 'cmd_translasi');
            // Shown in the window in front, as a person's is: Firefox shows a focus ring in
            // its active window only.
            assert.ok(await withActiveWindow(page,
                () => page.$eval('#cmd_translasi', (b) => b.matches(':focus-visible'))));
            assert.equal(start.vertices, START.corners);
            assert.deepEqual(errors, []);
        } finally {
            await close();
        }
    });

    test('the first frame shows before the core is ready, as the ready page shows it', async () => {
        const seen = (page) => page.evaluate(() => ({
            title: document.title,
            titleBar: document.getElementById('caption').textContent,
            vertices: document.getElementById('vertices').textContent,
            focus: document.activeElement?.id,
            controls: [...document.querySelectorAll('#client input, #client button, #Label1')].map(
                (element) => {
                    const frame = element.type === 'radio' ? element.closest('label') : element;
                    const box = frame.getBoundingClientRect();
                    return [element.id, element.placeholder ?? '', frame.textContent,
                        getComputedStyle(frame).backgroundColor, box.left, box.top, box.width,
                        box.height].join(' ');
                }),
        }));
        const ready = await openPage({ language: 'id-ID' });
        let settled;
        try {
            settled = await seen(ready.page);
        } finally {
            await ready.close();
        }
        const waiting = await openPage({ language: 'id-ID', holdCore: true });
        try {
            const first = await seen(waiting.page);
            assert.equal(await waiting.page.evaluate(() => document.documentElement.dataset.state),
                undefined);
            assert.equal(await waiting.page.$$eval('#drawing line', (lines) => lines.length), 5,
                'the drawing of the first frame');
            assert.equal(first.title, '2760,3600');
            assert.equal(first.controls.length, 16);
            assert.deepEqual(first, settled);
            await waiting.releaseCore();
            assert.deepEqual(waiting.errors, []);
        } finally {
            await waiting.close();
        }
    });

    test('a click, a keystroke and a pointer move made before the core is ready are held and run in order', async () => {
        const play = async (page) => {
            const translasi = await centre(page, 'cmd_translasi');
            const over = await pointAt(page, 4500, 1500);
            await typeInto(page, 'trx', '2');
            await typeInto(page, 'try', '1');
            await page.mouse.click(translasi.x, translasi.y);
            // The focus is on Translasi now: Return clicks it again.
            await page.keyboard.press('Enter');
            // Typed after the clicks: kept in the box, not read by them.
            await typeInto(page, 'trx', '7');
            await page.mouse.move(over.x, over.y);
        };
        const usual = await openPage();
        let direct;
        try {
            await play(usual.page);
            direct = await state(usual.page);
        } finally {
            await usual.close();
        }
        const early = await openPage({ holdCore: true });
        try {
            await play(early.page);
            assert.equal(await early.page.evaluate(() => document.documentElement.dataset.state),
                undefined, 'the core came before the clicks were made');
            await early.releaseCore();
            const held = await state(early.page);
            assert.equal(held.endpoints, direct.endpoints);
            assert.equal(held.endpoints.split('\n')[2], '4840 1240 4840 2320');
            assert.equal(held.vertices, direct.vertices);
            assert.match(held.title, /^KoordinaT Form = 4500,1500 /);
            assert.equal(held.title, direct.title);
            assert.equal(await early.page.$eval('#trx', (box) => box.value), '27');
            assert.deepEqual(early.errors, []);
        } finally {
            await early.close();
        }
    });

    test('every control is named and the two options are one group', async (t) => {
        const { page, close } = await openPage();
        try {
            // The browser's accessibility tree is read over Chromium's DevTools protocol;
            // WebDriver BiDi has no way to it.
            await t.test('the accessibility tree', {
                skip: FIREFOX && 'no accessibility tree over WebDriver BiDi',
            }, async () => {
                const tree = await page.accessibility.snapshot({ interestingOnly: true });
                const nodes = [];
                const walk = (node) => {
                    nodes.push(node);
                    (node.children ?? []).forEach(walk);
                };
                walk(tree);
                for (const role of ['textbox', 'button', 'radio']) {
                    const named = nodes.filter((node) => node.role === role);
                    assert.ok(named.length > 0, role);
                    for (const node of named) assert.ok(node.name?.trim(), `${role} without a name`);
                }
                // The panel's seven boxes and the log's name box.
                assert.equal(nodes.filter((node) => node.role === 'textbox').length, 8);
                assert.equal(nodes.filter((node) => node.role === 'radio').length, 2);
            });
            const group = await page.evaluate(() => {
                const [a, b] = ['Option1', 'Option2'].map((id) => document.getElementById(id));
                return { sameName: a.name === b.name, fieldset: a.closest('fieldset') === b.closest('fieldset')
                    && a.closest('fieldset') !== null, label: a.closest('fieldset').getAttribute('aria-label') };
            });
            assert.ok(group.sameName && group.fieldset && group.label);
            const live = await page.$eval('#vertices', (p) => p.getAttribute('aria-live'));
            assert.equal(live, 'polite');
        } finally {
            await close();
        }
    });

    test('a failure shows a modal dialog, keeps the triangle and gives the focus back', async () => {
        const { page, close } = await openPage();
        try {
            await typeInto(page, 'sx', '1e30');
            await typeInto(page, 'sy', '1e30');
            const { x, y } = await centre(page, 'cmd_skala');
            await page.mouse.click(x, y);
            const before = await state(page);
            assert.equal(before.dialogOpen, false, 'the first scaling goes through');
            await page.mouse.click(x, y);
            const failed = await state(page);
            assert.equal(failed.dialogOpen, true);
            assert.equal(failed.endpoints, before.endpoints);
            const dialog = await page.$eval('#failure', (d) => ({
                modal: d.matches(':modal'),
                title: document.getElementById(d.getAttribute('aria-labelledby')).textContent,
                message: document.getElementById(d.getAttribute('aria-describedby')).textContent,
                focusInside: d.contains(document.activeElement),
            }));
            assert.ok(dialog.modal && dialog.focusInside);
            assert.match(dialog.title, /Skala/);
            assert.match(dialog.message, /Skala/);
            await page.keyboard.press('Enter');
            // Firefox closes it just after the key press is done.
            await page.waitForFunction(() => !document.getElementById('failure').open,
                { timeout: 30000 });
            const after = await state(page);
            assert.equal(after.dialogOpen, false);
            assert.equal(after.focus, 'cmd_skala');
            assert.equal(after.endpoints, before.endpoints);
        } finally {
            await close();
        }
    });

    test('the vertices are announced anew after a click', async () => {
        const { page, close } = await openPage();
        try {
            await typeInto(page, 'trx', '2');
            await typeInto(page, 'try', '1');
            const { x, y } = await centre(page, 'cmd_translasi');
            await page.mouse.click(x, y);
            const { endpoints, vertices } = await state(page);
            // Line3 holds the top vertex and the corner, Line4 the far corner, in window twips.
            const [l3, l4] = endpoints.split('\n').slice(2, 4).map((line) => line.split(' ').map(Number));
            const cartesian = (x0, y0) => `(${x0 - 3600}, ${2760 - y0})`;
            assert.equal(vertices, [cartesian(l3[0], l3[1]), cartesian(l3[2], l3[3]),
                cartesian(l4[2], l4[3])].join(', '));
            assert.notEqual(vertices, START.corners);
        } finally {
            await close();
        }
    });

    // Firefox's automation puts the pointer on whole CSS pixels only, several window pixels
    // apart on the page shown smaller: the point is one it can reach (reachablePoint).
    test('a narrow screen shows the window smaller and changes no coordinate', async () => {
        // The caption at a point and the triangle after a click, on a page as opened.
        const play = async ({ page }, point) => {
            await page.mouse.move(point.x, point.y);
            const caption = (await state(page)).title;
            await typeInto(page, 'trx', '2');
            const button = await centre(page, 'cmd_translasi');
            await page.mouse.click(button.x, button.y);
            return { caption, endpoints: (await state(page)).endpoints };
        };
        const narrow = await openPage({ viewport: { width: 360, height: 640 } });
        let point;
        let smaller;
        try {
            point = await reachablePoint(narrow.page, 4500, 1500);
            smaller = await play(narrow, point);
        } finally {
            await narrow.close();
        }
        const wide = await openPage();
        try {
            const designed = await pointAt(wide.page, ...point.twips);
            assert.equal(designed.scale, 1);
            assert.ok(point.scale < 0.6, `scale ${point.scale}`);
            assert.deepEqual(smaller, await play(wide, designed));
            assert.deepEqual(captionPoint(smaller.caption), point.twips);
            assert.ok(point.twips.every((twips, i) => Math.abs(twips - [4500, 1500][i]) <= 3 * twipsPerPixel),
                `${point.twips} near 4500,1500`);
        } finally {
            await wide.close();
        }
    });

    // Zoomed, on a denser screen or scrolled by a fraction of a pixel, the page finds a
    // pointer between the window's pixels: Chromium's automation puts it anywhere, Firefox's
    // on whole CSS pixels of what the screen shows, which Firefox may scroll by a fraction
    // of a pixel more than the page's layout (a scroll into view of its own). The caption
    // reads the nearest whole pixel, as the window does on a scaled screen.
    test('a pointer between pixels reads the nearest one, at any zoom, pixel ratio and scroll', async () => {
        const zooms = [0.9, 1, 1.1, 1.25, 1.5, 1.75];
        const scrolls = {
            'not scrolled': async () => {},
            'scrolled by a fraction': (page) => page.evaluate(() => scrollTo(0, 10.3)),
            'scrolled into view by a fraction': (page, zoom) => scrollIntoViewBy(page, 10.4, zoom),
        };
        const { page, errors, close } = await openPage();
        const wrong = [];
        let moves = 0;
        try {
            await noteMoves(page);
            for (const deviceScaleFactor of [1, 1.5, 2, 3]) {
                await page.setViewport({ width: 1280, height: 800, deviceScaleFactor });
                for (const zoom of zooms) {
                    for (const [scroll, how] of Object.entries(scrolls)) {
                        await page.evaluate((z) => {
                            document.documentElement.style.zoom = z;
                            document.querySelectorAll('.scroll-mark').forEach((mark) => mark.remove());
                            scrollTo(0, 0);
                        }, zoom);
                        await how(page, zoom);
                        // A point inside the picture's part on the screen, between two
                        // pixels, a little further along for each case: every move moves.
                        const aim = await page.evaluate((n, pictureWidth) => {
                            const box = document.getElementById('Image1').getBoundingClientRect();
                            const scale = box.width / pictureWidth;
                            const top = Math.ceil(Math.max(0, -box.top) / scale);
                            const fraction = [0.2, 0.45, 0.55, 0.8][n % 4];
                            return { x: box.left + (40 + 5 * n + fraction) * scale,
                                y: box.top + (top + 20 + 3 * n + 1 - fraction) * scale };
                        }, moves % 24, pictureTwips / twipsPerPixel);
                        moves++;
                        await page.mouse.move(aim.x, aim.y);
                        const seen = (await seenMoves(page)).at(-1);
                        const caption = (await state(page)).title;
                        const where = `zoom ${zoom}, pixel ratio ${deviceScaleFactor}, ${scroll}`;
                        if (!seen || !['Image1', 'client'].includes(seen.over)) {
                            wrong.push(`${where}: no move over the picture (${JSON.stringify(seen)})`);
                            continue;
                        }
                        const expected = seen.pixel.map((pixel) => pixel * twipsPerPixel);
                        const shown = captionPoint(caption);
                        if (!shown || shown.some((twips, i) => twips !== expected[i]))
                            wrong.push(`${where}: pointer at window pixel ${seen.exact.join(', ')}, caption '${caption}'`);
                    }
                }
            }
            assert.deepEqual(wrong, []);
            assert.deepEqual(errors, []);
        } finally {
            await close();
        }
    });

    // Firefox aims a pointer at what the screen shows, which a scroll into view of its own
    // leaves a fraction of a pixel from the page's layout (the visual viewport's offset):
    // the page driver puts the two together before it aims, so that a move lands on the
    // window pixel it names, not that fraction beside it.
    test('the page driver\'s move lands on its pixel after the page scrolled itself by a fraction', async () => {
        const { page, errors, close } = await openPage();
        try {
            // The window's top stays in view.
            await scrollIntoViewBy(page, 12.4);
            const scrolled = await page.evaluate(() => ({ y: scrollY + visualViewport.offsetTop,
                top: document.getElementById('client').getBoundingClientRect().top }));
            assert.ok(scrolled.top > 0, 'the window in view');
            // Chromium scrolls by whole pixels.
            if (FIREFOX) assert.ok(Math.abs(scrolled.y - 12.4) < 0.01, `scrolled by ${scrolled.y}`);
            await noteMoves(page);
            const session = new PageSession(page, await PageSession.controlsOf(page));
            assert.equal(await session.run('move 4500 1500', { write() {} }), null);
            assert.deepEqual((await seenMoves(page)).at(-1)?.exact, [300, 100]);
            assert.match((await state(page)).title, /^KoordinaT Form = 4500,1500 /);
            assert.deepEqual(errors, []);
        } finally {
            await close();
        }
    });

    test('taps work like clicks', async () => {
        const { page, close } = await openPage({
            viewport: { width: 800, height: 600, hasTouch: true, isMobile: true },
        });
        try {
            await typeInto(page, 'trx', '2');
            const start = (await state(page)).endpoints;
            const button = await centre(page, 'cmd_translasi');
            await page.touchscreen.tap(button.x, button.y);
            const moved = await state(page);
            assert.notEqual(moved.endpoints, start);
            assert.equal(moved.endpoints.split('\n')[2], '4640 1440 4640 2520');
            const point = await pointAt(page, 1500, 4500);
            await page.touchscreen.tap(point.x, point.y);
            assert.match((await state(page)).title, /^KoordinaT Form = 1500,4500 /);
        } finally {
            await close();
        }
    });

    test('a hint beside a box is a tooltip, describes the box, is read out, and goes at the next key in it', async () => {
        const { page, errors, close } = await openPage({ language: 'id-ID' });
        try {
            await typeInto(page, 'sx', '1,5');
            await typeInto(page, 'sy', '1');
            const { x, y } = await centre(page, 'cmd_skala');
            await page.mouse.click(x, y);
            await page.waitForFunction(() => document.getElementById('hints').textContent !== '');
            const shown = await page.evaluate(() => {
                const bubble = document.getElementById('hint_sx');
                const box = document.getElementById('sx').getBoundingClientRect();
                const client = document.getElementById('client').getBoundingClientRect();
                const at = bubble.getBoundingClientRect();
                return {
                    text: bubble.textContent,
                    role: bubble.getAttribute('role'),
                    describedBy: document.getElementById('sx').getAttribute('aria-describedby'),
                    announced: document.getElementById('hints').textContent,
                    inside: at.left >= client.left && at.right <= client.right
                        && at.top >= client.top && at.bottom <= client.bottom,
                    overItsBox: at.left < box.right && at.right > box.left
                        && at.top < box.bottom && at.bottom > box.top,
                    pointer: getComputedStyle(bubble).pointerEvents,
                    others: [...document.querySelectorAll('.hint:not([hidden])')].length,
                };
            });
            assert.deepEqual(shown, { text: 'Dibaca sebagai 1. Untuk 1,5, ketik 1.5.', role: 'tooltip',
                describedBy: 'hint_sx', announced: 'Dibaca sebagai 1. Untuk 1,5, ketik 1.5.',
                inside: true, overItsBox: false, pointer: 'none', others: 1 });
            // The click ran with 1, as Val reads it: the triangle is as it was.
            assert.equal((await state(page)).endpoints.split('\n')[2], START.endpoints[2]);

            const box = await centre(page, 'sx');
            await page.mouse.click(box.x, box.y);
            await page.keyboard.press('End');
            const gone = await page.evaluate(() => ({
                hidden: document.getElementById('hint_sx').hidden,
                describedBy: document.getElementById('sx').getAttribute('aria-describedby'),
                announced: document.getElementById('hints').textContent,
                text: document.getElementById('sx').value,
            }));
            assert.deepEqual(gone, { hidden: true, describedBy: null, announced: '', text: '1,5' });
            assert.deepEqual(errors, []);
        } finally {
            await close();
        }
    });

    // The boxes' texts and the selected option, as the page shows them.
    async function panelState(page) {
        return page.evaluate(() => Object.fromEntries([...document.querySelectorAll('#client input')]
            .map((input) => [input.id, input.type === 'radio' ? input.checked : input.value])));
    }

    const EMPTY_PANEL = { trx: '', try: '', sx: '', sy: '', Option1: false, Option2: false,
        txt_sudut: '', txt_shx: '', txt_shy: '' };

    test('a teacher\'s link fills the boxes and clicks nothing; the first click uses them', async () => {
        const { page, errors, close } = await openPage({ path: '?sudut=90&trx=2&try=1&refleksi=y' });
        try {
            assert.deepEqual(await panelState(page),
                { ...EMPTY_PANEL, trx: '2', try: '1', txt_sudut: '90', Option2: true });
            const start = await state(page);
            assert.equal(start.endpoints.split('\n')[2], START.endpoints[2]);
            assert.equal(start.focus, 'cmd_translasi');
            const { x, y } = await centre(page, 'cmd_rotasi');
            await page.mouse.click(x, y);
            assert.deepEqual((await state(page)).endpoints.split('\n').slice(2, 5),
                ['2280 1920 3360 1920', '2280 1920 3360 840', '3360 1920 3360 840']);
            assert.deepEqual(errors, []);
        } finally {
            await close();
        }
    });

    test('texts come from the translations, in the browser\'s language', async () => {
        const folder = await mkdtemp(path.join(tmpdir(), 'rotasi-texts-'));
        builtSites.push(folder);
        const translations = path.join(folder, 'translations');
        await mkdir(translations);
        const messages = (translate) => withAskedWords({
            Panel: [['x', 'trx placeholder', translate('x')], ['Moves it', 'cmd_translasi tooltip',
                translate('Menggeser')]],
            Failure: [['%1 could not be done: %2.', 'message', translate('%1 gagal: %2.')],
                ['a number is too large', 'overflow', translate('angka terlalu besar')]],
            QPlatformTheme: [['OK', '', translate('Oke')]],
        }, translate);
        await writeFile(path.join(translations, 'rotasi_id.ts'), TS('id_ID', await messages((t) => t)));
        await writeFile(path.join(translations, 'rotasi_en.ts'), TS('en_US', await messages(() => '')));
        const site = path.join(folder, 'site');
        await buildSite({ core: CORE_BUILD, site, translations });
        // The pictures and the core are as built; only the texts differ.
        for (const [language, expected] of [['id-ID', { lang: 'id', placeholder: 'x',
            tooltip: 'Menggeser', ok: 'Oke', message: 'Skala gagal: angka terlalu besar.' }],
        ['en-US', { lang: 'en', placeholder: 'x', tooltip: 'Moves it', ok: 'OK',
            message: 'Skala could not be done: a number is too large.' }]]) {
            const { page, close } = await openPage({ site, language });
            try {
                await typeInto(page, 'sx', '1e999');
                const { x, y } = await centre(page, 'cmd_skala');
                await page.mouse.click(x, y);
                const seen = await page.evaluate(() => ({
                    lang: document.documentElement.lang,
                    placeholder: document.getElementById('trx').placeholder,
                    tooltip: document.getElementById('cmd_translasi').title,
                    ok: document.getElementById('failure-ok').textContent,
                    message: document.getElementById('failure-message').textContent,
                }));
                assert.deepEqual(seen, expected);
            } finally {
                await close();
            }
        }
    });

    test('a build stops where a language lacks a word the page asks for', async () => {
        const folder = await mkdtemp(path.join(tmpdir(), 'rotasi-texts-'));
        builtSites.push(folder);
        const translations = path.join(folder, 'translations');
        await mkdir(translations);
        const ok = (translate) => ({ QPlatformTheme: [['OK', '', translate('OK')]] });
        await writeFile(path.join(translations, 'rotasi_en.ts'),
            TS('en_US', await withAskedWords(ok(() => ''), () => '')));
        await writeFile(path.join(translations, 'rotasi_id.ts'),
            TS('id_ID', await withAskedWords(ok((t) => t), (t) => t, ['Task|qr'])));
        await assert.rejects(buildSite({ core: CORE_BUILD, site: path.join(folder, 'site'), translations }),
            (error) => {
                assert.match(error.message,
                    /\nweb\/src\/link_qr\.js asks for "Task\|qr", not in rotasi_id\.ts$/);
                return true;
            });
    });

    test('the site holds nothing from another host', async () => {
        const { page, close } = await openPage();
        try {
            const urls = await page.evaluate(() => performance.getEntriesByType('resource').map((e) => e.name));
            // The core at least, so that the list read is the page's.
            assert.ok(urls.some((url) => url.endsWith('.wasm')), urls.join('\n'));
            for (const url of urls) assert.match(url, /^http:\/\/127\.0\.0\.1:\d+\//);
        } finally {
            await close();
        }
    });

    // The texts the page shows, from the catalogue inside it, in its language.
    async function pageText(page, key) {
        return page.evaluate((wanted) => {
            const catalogue = JSON.parse(document.getElementById('catalogue').textContent);
            return catalogue[document.documentElement.lang]?.[wanted];
        }, key);
    }

    // The log of steps as it shows: its rows' fields, the composition, the task and verdict
    // lines, and its buttons' states.
    async function log(page) {
        return page.evaluate(() => {
            const text = (id) => document.getElementById(id).textContent;
            return {
                rows: [...document.getElementById('steps_table').tBodies[0].rows]
                    .map((row) => [...row.cells].map((cell) => cell.textContent)),
                composition: text('steps_composition'),
                task: text('steps_task'),
                verdict: text('steps_verdict'),
                undo: !document.getElementById('steps_undo').disabled,
                redo: !document.getElementById('steps_redo').disabled,
            };
        });
    }

    // Clicks a control, brought into view first as a person scrolls to it: the log stands
    // below the window.
    async function clickOn(page, id) {
        await page.$eval(`#${id}`, (element) => element.scrollIntoView({ block: 'nearest' }));
        const { x, y } = await centre(page, id);
        await page.mouse.click(x, y);
    }

    async function chord(page, keys) {
        for (const key of keys) await page.keyboard.down(key);
        for (const key of [...keys].reverse()) await page.keyboard.up(key);
    }

    test('Ctrl+Z and Ctrl+Shift+Z undo and redo outside a text box; in one, the box\'s own typing is undone', async () => {
        const { page, errors, close } = await openPage();
        try {
            await typeInto(page, 'trx', '2');
            await clickOn(page, 'cmd_translasi');
            const moved = await state(page);
            await typeInto(page, 'txt_sudut', '90');
            await clickOn(page, 'cmd_rotasi');
            const turned = await state(page);
            const panel = await panelState(page);
            // The focus is on Rotasi, a button.
            const cases = [
                // [keys, the state after them]
                [['Control', 'z'], moved],
                [['Control', 'z'], { ...moved, endpoints: START.endpoints.join('\n') + '\n',
                    vertices: START.corners }],
                [['Control', 'z'], null],
                [['Control', 'Shift', 'Z'], moved],
                [['Control', 'y'], turned],
                [['Control', 'y'], turned],
            ];
            let before = turned;
            for (const [keys, expected] of cases) {
                await chord(page, keys);
                const now = await state(page);
                const wanted = expected ?? before;
                assert.equal(now.endpoints, wanted.endpoints, keys.join('+'));
                assert.equal(now.vertices, wanted.vertices, keys.join('+'));
                // The caption, the focus and the boxes stay as they are.
                assert.equal(now.title, turned.title);
                assert.equal(now.focus, 'cmd_rotasi');
                assert.deepEqual(await panelState(page), panel);
                before = now;
            }
            assert.equal((await log(page)).rows.length, 3);
            // In a text box the keys undo its typing, and the triangle stays.
            await typeInto(page, 'sx', '12');
            const typed = await state(page);
            await chord(page, ['Control', 'z']);
            const box = await page.$eval('#sx', (input) => input.value);
            assert.notEqual(box, '12', 'the box\'s own undo');
            assert.equal((await state(page)).endpoints, typed.endpoints);
            assert.equal((await log(page)).rows.length, 3);
            assert.deepEqual(errors, []);
        } finally {
            await close();
        }
    });

    test('the log follows clicks, undo and redo a row at a time, newest in view, and its buttons undo and redo', async () => {
        const { page, errors, close } = await openPage();
        try {
            const start = await log(page);
            assert.equal(start.rows.length, 1);
            assert.equal(start.rows[0][0], '0');
            assert.equal(start.rows[0][1], await pageText(page, 'Steps|start'));
            // A point keeps its numbers together: a no-break space after its comma.
            assert.deepEqual(start.rows[0].slice(3).join(', '),
                START.corners.replace(/(\d), (\d)/g, '$1,\u00a0$2'));
            assert.deepEqual([start.undo, start.redo], [false, false]);
            const headers = await page.$$eval('#steps_table th', (cells) =>
                cells.map((cell) => [cell.getAttribute('scope'), cell.textContent]));
            assert.equal(headers.length, 6);
            for (const [scope, text] of headers) assert.ok(scope === 'col' && text, text);
            // Each row is made once: the ones shown stay the same elements.
            await page.$eval('#steps_table tbody tr', (row) => { row.dataset.marked = 'start'; });
            await typeInto(page, 'txt_sudut', '30');
            for (let i = 0; i < 12; i++) await clickOn(page, 'cmd_rotasi');
            let now = await log(page);
            assert.equal(now.rows.length, 13);
            assert.deepEqual(now.rows.map((row) => row[0]), [...Array(13).keys()].map(String));
            assert.equal(await page.$eval('#steps_table tbody tr', (row) => row.dataset.marked), 'start');
            // The newest row is brought into view with the frame that shows it.
            const inView = () => page.evaluate(async () => {
                await new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve)));
                const scroller = document.querySelector('.steps-scroll').getBoundingClientRect();
                const last = document.querySelector('#steps_table tbody tr:last-child').getBoundingClientRect();
                return last.bottom <= scroller.bottom + 1 && last.top >= scroller.top - 1;
            });
            assert.ok(await inView(), 'the newest row in view');
            await clickOn(page, 'steps_undo');
            await clickOn(page, 'steps_undo');
            now = await log(page);
            assert.equal(now.rows.length, 11);
            assert.deepEqual([now.undo, now.redo], [true, true]);
            await clickOn(page, 'steps_redo');
            assert.equal((await log(page)).rows.length, 12);
            // A new click drops what could have been redone.
            await clickOn(page, 'cmd_reset');
            now = await log(page);
            assert.equal(now.rows.length, 13);
            assert.equal(now.rows.at(-1)[1], await pageText(page, 'Steps|reset'));
            assert.equal(now.redo, false);
            assert.ok(await inView(), 'the newest row in view');
            assert.equal(await page.$eval('#steps_table tbody tr', (row) => row.dataset.marked), 'start');
            assert.deepEqual(errors, []);
        } finally {
            await close();
        }
    });

    // Where the log's texts run into each other or out of their cells, as the page shows it
    // now: each heading fits its cell and no two headings' words overlap, each step's cells
    // stand under their headings, and, where the rows stand as blocks (the headings then
    // unseen), each row's fields fit and overlap nothing.
    function logCrowding(page) {
        return page.evaluate(() => {
            const words = (cell) => {
                const range = document.createRange();
                range.selectNodeContents(cell);
                return range.getBoundingClientRect();
            };
            const apart = (a, b) => a.right <= b.left + 0.5 || b.right <= a.left + 0.5
                || a.bottom <= b.top + 0.5 || b.bottom <= a.top + 0.5;
            const table = document.getElementById('steps_table');
            const headings = [...table.tHead.rows[0].cells];
            const steps = [...table.tBodies[0].rows].map((row) => [...row.cells]);
            const headed = table.tHead.getBoundingClientRect().width > 1;
            const crowded = [];
            for (const cells of headed ? [headings, ...steps] : steps) {
                for (const cell of cells) {
                    if (cell.scrollWidth > cell.clientWidth)
                        crowded.push(`'${cell.textContent}' is wider than its cell`);
                }
                cells.forEach((cell, i) => cells.slice(i + 1).forEach((other) => {
                    if (!apart(words(cell), words(other)))
                        crowded.push(`'${cell.textContent}' runs into '${other.textContent}'`);
                }));
            }
            if (headed) {
                for (const cells of steps) {
                    cells.forEach((cell, i) => {
                        const [under, over] = [cell, headings[i]].map((c) => c.getBoundingClientRect());
                        if (Math.abs(under.left - over.left) > 0.5 || Math.abs(under.width - over.width) > 0.5)
                            crowded.push(`'${cell.textContent}' is not under '${headings[i].textContent}'`);
                    });
                }
            }
            return { headed, crowded };
        });
    }

    test('the log\'s headings fit their columns and the steps stand under them, in both languages, on a phone too', async () => {
        const task = '?target=-840,-1320,-840,-240,-1920,-240&langkah=translasi:2,1;rotasi:90;refleksi:x';
        for (const language of ['id-ID', 'en-US']) {
            const { page, errors, close } = await openPage({ language, path: task });
            try {
                const seen = [];
                for (const viewport of [{ width: 1280, height: 800 }, { width: 740, height: 360 },
                    { width: 360, height: 740 }]) {
                    await page.setViewport(viewport);
                    await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => resolve())));
                    const { headed, crowded } = await logCrowding(page);
                    seen.push(headed);
                    assert.deepEqual(crowded, [], `${language} at ${viewport.width} x ${viewport.height}`);
                }
                // The headings over the rows on a screen as wide as the window and on a phone
                // held sideways, the rows as blocks upright.
                assert.deepEqual(seen, [true, true, false], language);
                assert.deepEqual(errors, []);
            } finally {
                await close();
            }
        }
    });

    test('the log folds away and the page remembers it, where storage is allowed', async () => {
        const folded = (page) => page.evaluate(() => ({
            expanded: document.getElementById('steps_fold').getAttribute('aria-expanded'),
            hidden: document.getElementById('steps_body').hidden,
        }));
        const { page, errors, close, ready } = await openPage();
        try {
            assert.deepEqual(await folded(page), { expanded: 'true', hidden: false });
            await clickOn(page, 'steps_fold');
            assert.deepEqual(await folded(page), { expanded: 'false', hidden: true });
            await page.reload();
            await ready();
            assert.deepEqual(await folded(page), { expanded: 'false', hidden: true });
            // Only the fold is kept: the triangle starts anew.
            assert.equal((await log(page)).rows.length, 1);
            await clickOn(page, 'steps_fold');
            await page.reload();
            await ready();
            assert.deepEqual(await folded(page), { expanded: 'true', hidden: false });
            assert.deepEqual(errors, []);
        } finally {
            await close();
        }
        // Storage refused: the log folds all the same, for the visit.
        const refused = await openPage({ prepare: (fresh) => fresh.evaluateOnNewDocument(() => {
            Object.defineProperty(window, 'localStorage', {
                get() {
                    throw new DOMException('refused', 'SecurityError');
                },
            });
        }) });
        try {
            assert.deepEqual(await folded(refused.page), { expanded: 'true', hidden: false });
            await clickOn(refused.page, 'steps_fold');
            assert.deepEqual(await folded(refused.page), { expanded: 'false', hidden: true });
            assert.deepEqual(refused.errors, []);
        } finally {
            await refused.close();
        }
    });

    test('a task\'s link opens with its outline under the triangle, the task, its replayed steps and the verdict', async () => {
        const { page, errors, close } = await openPage({
            path: '?target=-840,-1320,-840,-240,-1920,-240&langkah=rotasi:90&sudut=90' });
        try {
            const drawn = await page.$$eval('#drawing > *', (shapes) => shapes.map((shape) => ({
                tag: shape.tagName,
                dashed: shape.getAttribute('stroke-dasharray'),
                colour: shape.getAttribute('stroke') ?? shape.getAttribute('fill'),
                text: shape.textContent,
            })));
            const dashed = drawn.filter((shape) => shape.dashed);
            const labels = drawn.filter((shape) => shape.tag === 'text');
            assert.equal(dashed.length, 3, 'the outline\'s three edges');
            assert.deepEqual(labels.map((label) => label.text), ['A′', 'B′', 'C′']);
            // Drawn after the axes and before the triangle, in a colour of its own.
            const order = drawn.map((shape) => (shape.dashed || shape.tag === 'text' ? 'outline' : shape.colour));
            const [axes, triangle] = [order[0], order.at(-1)];
            assert.deepEqual(order, [axes, axes, 'outline', 'outline', 'outline', 'outline', 'outline',
                'outline', triangle, triangle, triangle]);
            assert.ok(new Set([axes, triangle, dashed[0].colour]).size === 3);
            assert.ok(labels.every((label) => label.colour === dashed[0].colour));
            const opened = await log(page);
            assert.equal(opened.task, await pageText(page, 'Task|task'));
            assert.equal(opened.rows.length, 2, 'the replayed step');
            assert.match(opened.verdict, /\d/);
            assert.equal(await page.$eval('#steps_verdict', (line) => line.getAttribute('aria-live')), 'polite');
            assert.equal(await page.$eval('#txt_sudut', (box) => box.value), '90');
            await clickOn(page, 'cmd_rotasi');
            const reached = await log(page);
            assert.equal(reached.verdict, Texts.fill(await pageText(page, 'Task|reached'), '2'));
            await chord(page, ['Control', 'z']);
            assert.equal((await log(page)).verdict, opened.verdict);
            assert.deepEqual(errors, []);
        } finally {
            await close();
        }
    });

    test('a link whose task cannot be read says why and leaves the page as without it', async () => {
        const { page, errors, close } = await openPage({
            path: `?sx=2&sy=3&target=1,2,3,4,5,${encodeURIComponent('<script>document.title="owned"</script>')}` });
        try {
            const opened = await log(page);
            assert.equal(opened.task, await pageText(page, 'Task|refused, target'));
            assert.equal(opened.verdict, '');
            assert.equal(opened.rows.length, 1);
            assert.equal(await page.$$eval('#drawing > *', (shapes) => shapes.length), 5);
            assert.deepEqual(await panelState(page), { ...EMPTY_PANEL, sx: '2', sy: '3' });
            await clickOn(page, 'cmd_skala');
            assert.notEqual((await state(page)).endpoints, START.endpoints.join('\n') + '\n');
            assert.equal((await log(page)).rows.length, 2);
            assert.equal(await page.$$eval('script', (scripts) => scripts.length), 2);
            assert.equal((await state(page)).title, '2760,3600');
            assert.deepEqual(errors, []);
        } finally {
            await close();
        }
    });

    // navigator.clipboard and navigator.share as the test stubs them: what they were handed.
    function stubSharing(share) {
        return (page) => page.evaluateOnNewDocument((withShare) => {
            window.handed = [];
            Object.defineProperty(navigator, 'clipboard', { value: {
                writeText: async (text) => { window.handed.push(['copied', text]); },
            } });
            if (withShare)
                navigator.share = async ({ url }) => { window.handed.push(['shared', url]); };
        }, share);
    }

    test('Make a task and Send steps show the page\'s own link, copy it, and it opens the same task', async () => {
        const { page, errors, close } = await openPage({ prepare: stubSharing(false) });
        let sent;
        try {
            await typeInto(page, 'txt_sudut', '90');
            await clickOn(page, 'cmd_rotasi');
            await clickOn(page, 'cmd_rotasi');
            const seen = () => page.evaluate(() => ({
                link: document.getElementById('steps_link').textContent,
                shown: !document.getElementById('steps_link_area').hidden,
                note: document.getElementById('steps_link_note').textContent,
                handed: window.handed,
            }));
            const base = await page.evaluate(() => location.origin + location.pathname);
            await clickOn(page, 'steps_make_task');
            await page.waitForFunction(() => window.handed.length === 1);
            const made = await seen();
            assert.ok(made.shown);
            assert.ok(made.link.startsWith(`${base}?target=`), made.link);
            assert.doesNotMatch(made.link, /langkah=/);
            assert.deepEqual(made.handed, [['copied', made.link]]);
            assert.equal(made.note, await pageText(page, 'Task|copied'));
            await clickOn(page, 'steps_send_steps');
            await page.waitForFunction(() => window.handed.length === 2);
            sent = await seen();
            assert.ok(sent.link.startsWith(`${base}?target=`));
            assert.match(sent.link, /&langkah=rotasi:90;rotasi:90$/);
            assert.equal(sent.handed[1][1], sent.link);
            assert.deepEqual(errors, []);
        } finally {
            await close();
        }
        // The link sent opens the same task, reached by its steps.
        const again = await openPage({ path: sent.link.slice(sent.link.indexOf('?')) });
        try {
            const opened = await log(again.page);
            assert.equal(opened.rows.length, 3);
            assert.equal(opened.verdict, Texts.fill(await pageText(again.page, 'Task|reached'), '2'));
        } finally {
            await again.close();
        }
    });

    test('on a phone the link goes to the system\'s sharing; too many steps for a link are said', async () => {
        const { page, errors, close } = await openPage({ prepare: stubSharing(true),
            viewport: { width: 800, height: 600, isMobile: true, hasTouch: true } });
        try {
            await page.evaluate(() => document.getElementById('steps_make_task').click());
            await page.waitForFunction(() => window.handed.length === 1);
            const handed = await page.evaluate(() => window.handed);
            // Firefox's automation emulates no finger for a pointer: there the link is copied.
            const coarse = await page.evaluate(() => matchMedia('(pointer: coarse)').matches);
            assert.equal(coarse, !FIREFOX);
            assert.equal(handed[0][0], coarse ? 'shared' : 'copied');
            assert.equal(handed[0][1], await page.$eval('#steps_link', (link) => link.textContent));
            // 201 steps since the start: a link cannot carry them.
            await page.evaluate(() => {
                document.getElementById('txt_sudut').value = '1';
                for (let i = 0; i < 201; i++) document.getElementById('cmd_rotasi').click();
            });
            assert.equal((await log(page)).rows.length, 202);
            await page.evaluate(() => document.getElementById('steps_send_steps').click());
            await page.waitForFunction(() => document.getElementById('steps_link_note').textContent !== '');
            assert.equal(await page.$eval('#steps_link_note', (note) => note.textContent),
                (await pageText(page, 'Task|too many steps')).replace('%1', '200'));
            assert.equal(await page.$eval('#steps_link_area', (area) => area.hidden), true);
            assert.deepEqual(errors, []);
        } finally {
            await close();
        }
    });

    test('the old code for Indonesian, in-ID, gets the Indonesian page', async () => {
        const { page, close } = await openPage({ language: 'in-ID' });
        try {
            assert.equal(await page.evaluate(() => document.documentElement.lang), 'id');
            assert.equal(await page.$eval('#steps_title', (title) => title.textContent), 'Langkah');
        } finally {
            await close();
        }
    });
});
