// The page on phones, in Chromium's mobile emulation (the page's own viewport, touch):
// held upright the panel stands below the drawing in sizes for a finger, turned sideways
// the window shows whole; either way every control is on the screen's width, in the
// designed order, and taps do what clicks do on the designed window.
//   node --test tests/web/phone_test.mjs
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { backgroundFiles } from '../../web/site_rules.mjs';
import { PAGES_AT_ONCE, startBrowser } from './page.mjs';
import { siteCore } from './drivers.mjs';

const form = (await siteCore()).form();
const { twipsPerPixel } = form;
const [smaller, bigger] = backgroundFiles(form).map(({ name }) => name.replace(/\.webp$/, ''));

const PHONES = [
    { name: 'upright 360 x 740', width: 360, height: 740, deviceScaleFactor: 3 },
    { name: 'sideways 740 x 360', width: 740, height: 360, deviceScaleFactor: 3 },
    { name: 'upright 412 x 915', width: 412, height: 915, deviceScaleFactor: 2.625 },
    { name: 'sideways 915 x 412', width: 915, height: 412, deviceScaleFactor: 2.625 },
].map((phone) => ({
    ...phone,
    upright: phone.height > phone.width,
    viewport: { width: phone.width, height: phone.height, deviceScaleFactor: phone.deviceScaleFactor,
        isMobile: true, hasTouch: true, isLandscape: phone.width > phone.height },
}));

let session;
let designed;

before(async () => {
    session = await startBrowser({ browser: 'chromium' });
    const wide = await session.open();
    designed = { layout: await layout(wide.page), tabs: await tabOrder(wide.page) };
    await wide.close();
});

after(async () => {
    await session?.close();
});

// Every control's frame (an option button's is its label) as the page shows it now.
async function layout(page) {
    return page.evaluate(() => {
        const box = (element) => {
            const { left, top, right, bottom, width, height } = element.getBoundingClientRect();
            return { left, top, right, bottom, width, height };
        };
        const controls = [...document.querySelectorAll('#client .control, #client .credit')].map((frame) => {
            const element = frame.matches('label') ? frame.querySelector('input') : frame;
            return {
                name: element.id,
                kind: element.matches('.credit') ? 'label' : element.type,
                fontSize: parseFloat(getComputedStyle(element).fontSize),
                ...box(frame),
            };
        });
        return {
            controls,
            drawing: box(document.getElementById('drawing')),
            innerWidth,
            clientWidth: document.documentElement.clientWidth,
            scrollWidth: document.scrollingElement.scrollWidth,
        };
    });
}

// The focus from the start through one round of Tab presses.
async function tabOrder(page) {
    const order = [await page.evaluate(() => document.activeElement.id)];
    for (;;) {
        await page.keyboard.press('Tab');
        const id = await page.evaluate(() => document.activeElement.id);
        if (id === order[0] || order.length > 30) break;
        order.push(id);
    }
    return order;
}

async function state(page) {
    return page.evaluate(() => ({
        title: document.title,
        endpoints: document.getElementById('drawing').dataset.endpoints,
        vertices: document.getElementById('vertices').textContent,
        options: [...document.querySelectorAll('input[type=radio]')].map((radio) => radio.checked),
        focus: document.activeElement.id,
    }));
}

// Where to press a control, brought into view first as a person scrolls to it; the point
// must hit the control itself, not something over it.
async function pressPoint(page, name) {
    return page.evaluate((id) => {
        const element = document.getElementById(id);
        const frame = element.type === 'radio' ? element.closest('label') : element;
        frame.scrollIntoView({ block: 'center', inline: 'nearest' });
        const box = frame.getBoundingClientRect();
        const x = box.left + box.width / 2;
        const y = box.top + box.height / 2;
        return { x, y, hits: frame.contains(document.elementFromPoint(x, y)) };
    }, name);
}

// A window point in twips as the page shows it now, scrolled into view.
async function drawingPoint(page, xTwips, yTwips) {
    return page.evaluate((x, y, perPixel, pictureWidth) => {
        const picture = document.getElementById('Image1');
        picture.scrollIntoView({ block: 'start' });
        const box = picture.getBoundingClientRect();
        const scale = box.width / pictureWidth;
        return { x: box.left + (x / perPixel) * scale, y: box.top + (y / perPixel) * scale };
    }, xTwips, yTwips, twipsPerPixel, form.background[0] / twipsPerPixel);
}

const SESSION = [['type', 'trx', '2'], ['type', 'try', '1'], ['press', 'cmd_translasi'],
    ['type', 'sx', '1.5'], ['type', 'sy', '-1'], ['press', 'cmd_skala'], ['press', 'Option2'],
    ['press', 'cmd_refleksi'], ['type', 'txt_sudut', '30'], ['press', 'cmd_rotasi']];

async function play(page, press) {
    const seen = [];
    for (const [action, name, text] of SESSION) {
        const point = await pressPoint(page, name);
        assert.ok(point.hits, `${name} is covered at its centre`);
        await press(point);
        if (action === 'type') await page.keyboard.type(text);
        seen.push(await state(page));
    }
    return seen;
}

describe('the page on phones', { concurrency: PAGES_AT_ONCE }, () => {
    for (const phone of PHONES) {
        test(`${phone.name}: every control on the screen's width, big enough, in the designed order`, async () => {
            const { page, errors, close } = await session.open({ viewport: phone.viewport });
            try {
                const seen = await layout(page);
                // The page is as wide as the screen: nothing to scroll sideways, nothing zoomed out.
                assert.equal(seen.innerWidth, phone.width);
                assert.ok(seen.scrollWidth <= seen.innerWidth, `scroll width ${seen.scrollWidth}`);
                const smallest = phone.upright ? 44 : 24;
                for (const control of seen.controls) {
                    assert.ok(control.left >= 0 && control.right <= seen.innerWidth,
                        `${control.name} at ${control.left}..${control.right}`);
                    if (control.kind === 'label') continue;
                    assert.ok(control.width >= smallest && control.height >= smallest,
                        `${control.name} is ${control.width} x ${control.height}`);
                }
                if (phone.upright) {
                    // The drawing takes the width and nothing lies over it.
                    assert.ok(Math.abs(seen.drawing.width - seen.clientWidth) < 1, `drawing ${seen.drawing.width}`);
                    assert.ok(Math.abs(seen.drawing.height / seen.drawing.width
                        - form.client[1] / form.client[0]) < 0.01);
                    for (const control of seen.controls) {
                        assert.ok(control.top >= seen.drawing.bottom, `${control.name} over the drawing`);
                        if (control.kind === 'text')
                            assert.ok(control.fontSize >= 16, `${control.name} text ${control.fontSize}px`);
                    }
                }
                // Rows and columns as on the designed window.
                const place = new Map(seen.controls.map((control) => [control.name, control]));
                assert.deepEqual([...place.keys()].sort(),
                    designed.layout.controls.map((control) => control.name).sort());
                for (const a of designed.layout.controls) {
                    for (const b of designed.layout.controls) {
                        const [shownA, shownB] = [place.get(a.name), place.get(b.name)];
                        if (a.top < b.top) {
                            assert.ok(phone.upright ? shownA.bottom <= shownB.top : shownA.top < shownB.top,
                                `${a.name} above ${b.name}`);
                        } else if (a.top === b.top) {
                            assert.ok(Math.abs(shownA.top - shownB.top) < 0.5, `${a.name} beside ${b.name}`);
                            if (a.right <= b.left)
                                assert.ok(shownA.right <= shownB.left, `${a.name} left of ${b.name}`);
                        }
                    }
                }
                const buttons = seen.controls.filter((control) => control.kind === 'button')
                    .sort((a, b) => a.top - b.top).map((control) => control.name);
                assert.deepEqual(buttons, ['cmd_translasi', 'cmd_skala', 'cmd_refleksi', 'cmd_rotasi',
                    'cmd_shear', 'cmd_reset']);
                // The focus starts on Translasi and Tab goes round as designed.
                assert.deepEqual(await tabOrder(page), designed.tabs);
                assert.equal(designed.tabs[0], 'cmd_translasi');
                assert.deepEqual(errors, []);
            } finally {
                await close();
            }
        });
    }

    test('taps and the keyboard on a phone do what clicks do on the designed window', async () => {
        const wide = await session.open();
        let clicked;
        let readOut;
        try {
            clicked = await play(wide.page, ({ x, y }) => wide.page.mouse.click(x, y));
            const point = await drawingPoint(wide.page, 4500, 1500);
            await wide.page.mouse.move(point.x, point.y);
            readOut = (await state(wide.page)).title;
        } finally {
            await wide.close();
        }
        assert.match(readOut, /^KoordinaT Form = 4500,1500 /);
        assert.notEqual(clicked.at(-1).endpoints, clicked[0].endpoints);
        for (const phone of PHONES) {
            const { page, close } = await session.open({ viewport: phone.viewport });
            try {
                const tapped = await play(page, ({ x, y }) => page.touchscreen.tap(x, y));
                assert.deepEqual(tapped, clicked, phone.name);
                // A tap on the drawing reads out as the pointer does on the window.
                const point = await drawingPoint(page, 4500, 1500);
                await page.touchscreen.tap(point.x, point.y);
                assert.equal((await state(page)).title, readOut, phone.name);
                if (!phone.upright) continue;
                // Stacked, the surface of the panel below the drawing is no window surface.
                const gap = await page.evaluate(() => {
                    const client = document.getElementById('client');
                    const drawing = document.getElementById('drawing').getBoundingClientRect();
                    const x = client.getBoundingClientRect().left + 4;
                    const y = drawing.bottom + 4;
                    return { x, y, bare: document.elementFromPoint(x, y) === client };
                });
                assert.ok(gap.bare);
                await page.touchscreen.tap(gap.x, gap.y);
                assert.equal((await state(page)).title, readOut, `${phone.name}: the panel read out`);
            } finally {
                await close();
            }
        }
    });

    test('a phone gets the background at the size it shows it, not at its pixel ratio', async () => {
        // Lighthouse's phone, held upright at a pixel ratio of 1.75, shows the picture about
        // 440 CSS pixels wide: the smaller file, at the designed size, is enough; at a ratio of
        // 3 it is not.
        const cases = [
            [{ width: 412, height: 823, deviceScaleFactor: 1.75 }, smaller],
            [{ width: 360, height: 740, deviceScaleFactor: 3 }, bigger],
            [{ width: 1280, height: 800, deviceScaleFactor: 1 }, smaller],
            [{ width: 1280, height: 800, deviceScaleFactor: 2 }, bigger],
        ];
        for (const [viewport, file] of cases) {
            const mobile = viewport.width < 800 ? { isMobile: true, hasTouch: true } : {};
            const { page, close } = await session.open({ viewport: { ...viewport, ...mobile } });
            try {
                const shown = await page.$eval('#Image1', (image) => image.currentSrc);
                assert.ok(shown.includes(`/${file}.`), `${JSON.stringify(viewport)}: ${shown}`);
            } finally {
                await close();
            }
        }
    });

    const TASK = '?target=-840,-1320,-840,-240,-1920,-240&langkah=translasi:2,1;rotasi:90;refleksi:x&sudut=90';

    test('the log of steps on a phone: a block per step, nothing sideways, buttons for a finger, text of 16 px', async () => {
        for (const phone of PHONES) {
            const { page, errors, close } = await session.open({ viewport: phone.viewport, path: TASK });
            try {
                const seen = await page.evaluate(() => {
                    const box = (element) => element.getBoundingClientRect();
                    const log = document.getElementById('steps');
                    const rows = [...document.querySelectorAll('#steps_table tbody tr')];
                    const texts = [...log.querySelectorAll('td, p, button, h2')]
                        .filter((element) => element.textContent.trim() !== '');
                    const controls = [...document.querySelectorAll('#client .control')];
                    return {
                        innerWidth,
                        scrollWidth: document.scrollingElement.scrollWidth,
                        logTop: box(log).top,
                        lowestControl: Math.max(...controls.map((control) => box(control).bottom)),
                        window: box(document.getElementById('Rotasi')).bottom,
                        blocks: rows.map((row) => getComputedStyle(row).display),
                        rowsInside: rows.every((row) => box(row).left >= 0 && box(row).right <= innerWidth),
                        // The buttons shown, and the name box beside them.
                        buttons: [...log.querySelectorAll('button, input')]
                            .filter((control) => control.checkVisibility())
                            .map((control) => [control.id, box(control).width, box(control).height]),
                        smallest: Math.min(...texts.map((element) => parseFloat(getComputedStyle(element).fontSize))),
                    };
                });
                assert.ok(seen.scrollWidth <= seen.innerWidth, `${phone.name}: scroll width ${seen.scrollWidth}`);
                assert.ok(seen.rowsInside, phone.name);
                assert.equal(seen.blocks.length, 4);
                if (phone.upright) {
                    assert.ok(seen.blocks.every((display) => display === 'block'), `${phone.name}: ${seen.blocks}`);
                    assert.ok(seen.logTop >= seen.lowestControl, `${phone.name}: the log below the panel`);
                } else {
                    assert.ok(seen.logTop >= seen.window - 1, `${phone.name}: the log below the window`);
                }
                // Fold, Undo, Redo, Make a task, the name box, Send steps and Print.
                assert.equal(seen.buttons.length, 7, JSON.stringify(seen.buttons));
                for (const [id, width, height] of seen.buttons)
                    assert.ok(width >= 44 && height >= 44, `${phone.name}: ${id} is ${width} x ${height}`);
                assert.ok(seen.smallest >= 16, `${phone.name}: text of ${seen.smallest} px`);
                assert.deepEqual(errors, []);
            } finally {
                await close();
            }
        }
    });

    // Two fingers on the screen, through Chromium's own input (a pinch: they start `from`
    // apart and end `to` apart, about `centre`, across).
    async function pinch(page, centre, from, to) {
        const protocol = await page.createCDPSession();
        const points = (spread) => [{ x: centre.x - spread / 2, y: centre.y, id: 0 },
            { x: centre.x + spread / 2, y: centre.y, id: 1 }];
        await protocol.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: points(from) });
        for (let step = 1; step <= 8; step++) {
            await protocol.send('Input.dispatchTouchEvent',
                { type: 'touchMove', touchPoints: points(from + ((to - from) * step) / 8) });
        }
        await protocol.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
        await protocol.detach();
    }

    // The drawing as it shows: its zoom (the picture's shown width to its width at 1x), the
    // window pixel under a screen point, and where the panel's controls and the log stand.
    async function zoomState(page, point) {
        return page.evaluate((x, y, perPixel, pictureTwips, clientTwips) => {
            const client = document.getElementById('client');
            const picture = document.getElementById('Image1').getBoundingClientRect();
            const unzoomed = (client.clientWidth * pictureTwips) / clientTwips;
            const scale = picture.width / unzoomed;
            const pixelScale = picture.width / (pictureTwips / perPixel);
            const places = [...document.querySelectorAll('#client .control, #steps')].map((element) => {
                const { left, top, width, height } = element.getBoundingClientRect();
                return [element.id, left, top, width, height].join(' ');
            });
            return { scale, places,
                pixel: [Math.round((x - picture.left) / pixelScale), Math.round((y - picture.top) / pixelScale)] };
        }, point.x, point.y, twipsPerPixel, form.background[0], form.client[0]);
    }

    test('held upright, the drawing alone zooms from 1x to 4x about the point touched, and reads out exactly', async () => {
        for (const phone of PHONES.filter(({ upright }) => upright)) {
            const { page, errors, close } = await session.open({ viewport: phone.viewport, path: TASK });
            try {
                await page.evaluate(() => window.scrollTo(0, 0));
                const area = await page.evaluate(() => {
                    const box = document.getElementById('drawing').getBoundingClientRect();
                    return { x: box.left + box.width * 0.6, y: box.top + box.height * 0.4 };
                });
                const whole = await zoomState(page, area);
                const near = (scale, expected) => Math.abs(scale - expected) < 0.01;
                assert.ok(near(whole.scale, 1), `${whole.scale}`);
                // Two fingers spread twice as far apart: twice as large, the point between
                // them where it was.
                await pinch(page, area, 60, 120);
                let now = await zoomState(page, area);
                assert.ok(near(now.scale, 2), `${phone.name}: zoom ${now.scale}`);
                assert.ok(Math.abs(now.pixel[0] - whole.pixel[0]) <= 1 && Math.abs(now.pixel[1] - whole.pixel[1]) <= 1,
                    `${phone.name}: ${now.pixel} under the fingers, ${whole.pixel} before`);
                assert.deepEqual(now.places, whole.places, `${phone.name}: the panel and the log stay`);
                // Never more than 4x, never less than 1x.
                await pinch(page, area, 40, 400);
                assert.ok(near((await zoomState(page, area)).scale, 4), phone.name);
                await pinch(page, area, 200, 20);
                assert.ok(near((await zoomState(page, area)).scale, 1), phone.name);
                // A double tap zooms in a step, about the point tapped; at 4x, back out.
                for (const expected of [2, 4, 1]) {
                    const before = await zoomState(page, area);
                    await page.touchscreen.tap(area.x, area.y);
                    await page.touchscreen.tap(area.x, area.y);
                    now = await zoomState(page, area);
                    assert.ok(near(now.scale, expected), `${phone.name}: ${now.scale}, not ${expected}`);
                    assert.ok(Math.abs(now.pixel[0] - before.pixel[0]) <= 1, `${phone.name}: ${now.pixel} ${before.pixel}`);
                    assert.deepEqual(now.places, whole.places);
                }
                // Zoomed, a tap reads out the window pixel shown where it lands, as the pointer on
                // the designed window does (the automation taps whole CSS pixels).
                await page.touchscreen.tap(area.x, area.y);
                await page.touchscreen.tap(area.x, area.y);
                const target = { x: Math.round(area.x) + 3, y: Math.round(area.y) - 5 };
                const zoomed = await zoomState(page, target);
                assert.ok(near(zoomed.scale, 2), `${zoomed.scale}`);
                await page.touchscreen.tap(target.x, target.y);
                const caption = await page.evaluate(() => document.title);
                const [x, y] = zoomed.pixel.map((pixel) => pixel * twipsPerPixel);
                assert.match(caption, new RegExp(`^KoordinaT Form = ${x},${y} `), `${phone.name}: ${caption}`);
                assert.deepEqual(errors, []);
            } finally {
                await close();
            }
        }
    });
});
