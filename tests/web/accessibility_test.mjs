// The page audited by axe-core in the page itself: as it opens, with a failure shown,
// stacked on a phone held upright, with the log of steps showing a task, and with the
// second panel open; and the class overview's page with its tables. The one finding let through is the credit line's
// designed blue on black, and only as designed: asked for more contrast it reads well.
//   node --test tests/web/accessibility_test.mjs
import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import { createRequire } from 'node:module';
import { after, before, describe, test } from 'node:test';
import { pasteText } from '../../tools/web/overview_session.mjs';
import { PAGES_AT_ONCE, startBrowser } from './page.mjs';

const AXE = await readFile(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');
const DESIGNED_CREDIT = { rule: 'color-contrast', target: '#Label1' };
const PHONE = { width: 360, height: 740, deviceScaleFactor: 3, isMobile: true, hasTouch: true };

let session;

before(async () => {
    session = await startBrowser({ browser: 'chromium' });
});

after(async () => {
    await session?.close();
});

// axe's findings as "rule: target" lines, less the designed credit colours when allowed.
// Its source goes in through the automation protocol, which no page policy blocks.
async function audit(page, { allowDesignedCredit = true } = {}) {
    await page.evaluate(AXE);
    const violations = await page.evaluate(async () => {
        const results = await window.axe.run(document, { resultTypes: ['violations'] });
        return results.violations.flatMap((violation) => violation.nodes.map((node) => ({
            rule: violation.id, target: node.target.join(' '), summary: node.failureSummary,
        })));
    });
    return violations.filter(({ rule, target }) => !(allowDesignedCredit
        && rule === DESIGNED_CREDIT.rule && target === DESIGNED_CREDIT.target))
        .map(({ rule, target, summary }) => `${rule}: ${target}\n${summary}`);
}

async function centre(page, id) {
    return page.evaluate((name) => {
        const box = document.getElementById(name).getBoundingClientRect();
        return { x: box.left + box.width / 2, y: box.top + box.height / 2 };
    }, id);
}

async function credit(page) {
    return page.$eval('#Label1', (label) => {
        const style = getComputedStyle(label);
        return { color: style.color, background: style.backgroundColor };
    });
}

// WCAG's contrast ratio of two rgb() colours.
function contrast(a, b) {
    const luminance = (colour) => {
        const [r, g, b2] = colour.match(/\d+/g).slice(0, 3).map((v) => {
            const c = Number(v) / 255;
            return c <= 0.03928 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4;
        });
        return 0.2126 * r + 0.7152 * g + 0.0722 * b2;
    };
    const [light, dark] = [luminance(a), luminance(b)].sort((x, y) => y - x);
    return (light + 0.05) / (dark + 0.05);
}

describe('the audits', { concurrency: PAGES_AT_ONCE }, () => {
    test('the page as it opens: no finding but the designed credit colours; language and description set', async () => {
        const { page, close } = await session.open();
        try {
            assert.deepEqual(await audit(page), []);
            // The designed blue on black is what the audit let through.
            const all = await audit(page, { allowDesignedCredit: false });
            assert.equal(all.length, 1);
            assert.match(all[0], /^color-contrast: #Label1/);
            assert.deepEqual(await credit(page), { color: 'rgb(0, 0, 255)', background: 'rgb(0, 0, 0)' });
            const head = await page.evaluate(() => ({
                lang: document.documentElement.lang,
                description: document.querySelector('meta[name="description"]')?.content ?? '',
            }));
            assert.equal(head.lang, 'en');
            assert.ok(head.description.trim().length > 20, 'a meta description');
        } finally {
            await close();
        }
    });

    test('the page with a failure shown: no finding', async () => {
        const { page, close } = await session.open();
        try {
            const box = await centre(page, 'sx');
            await page.mouse.click(box.x, box.y);
            await page.keyboard.type('1e999');
            const button = await centre(page, 'cmd_skala');
            await page.mouse.click(button.x, button.y);
            assert.ok(await page.$eval('#failure', (dialog) => dialog.open));
            assert.deepEqual(await audit(page), []);
        } finally {
            await close();
        }
    });

    test('the page with a hint beside a box, wide and on a phone: no finding', async () => {
        for (const viewport of [{}, PHONE]) {
            const { page, close } = await session.open({ viewport });
            try {
                const box = await centre(page, 'txt_sudut');
                await page.mouse.click(box.x, box.y);
                await page.keyboard.type('10°');
                const button = await centre(page, 'cmd_rotasi');
                await page.mouse.click(button.x, button.y);
                assert.equal(await page.$eval('#hint_txt_sudut', (hint) => hint.hidden), false);
                assert.deepEqual(await audit(page), []);
            } finally {
                await close();
            }
        }
    });

    test('the page stacked on a phone held upright: no finding', async () => {
        const { page, close } = await session.open({ viewport: PHONE });
        try {
            assert.equal(await page.evaluate(() => getComputedStyle(document.getElementById('client'))
                .getPropertyValue('--layout').trim()), 'stacked');
            assert.deepEqual(await audit(page), []);
        } finally {
            await close();
        }
    });

    test('the log of steps with a task and its verdict, wide and on a phone held upright: no finding', async () => {
        const task = '?target=-840,-1320,-840,-240,-1920,-240&langkah=rotasi:90;refleksi:x&sudut=90';
        for (const viewport of [{}, PHONE]) {
            const { page, close } = await session.open({ viewport, path: task });
            try {
                const shown = await page.evaluate(() => ({
                    task: document.getElementById('steps_task').textContent,
                    verdict: document.getElementById('steps_verdict').textContent,
                    rows: document.querySelectorAll('#steps_table tbody tr').length,
                    stacked: getComputedStyle(document.getElementById('client'))
                        .getPropertyValue('--layout').trim() === 'stacked',
                }));
                assert.ok(shown.task && shown.verdict, JSON.stringify(shown));
                assert.equal(shown.rows, 3);
                assert.equal(shown.stacked, viewport === PHONE);
                // A link made, shown and its note said.
                await page.evaluate(() => {
                    Object.defineProperty(navigator, 'clipboard', { value: { writeText: async () => {} } });
                    document.getElementById('steps_make_task').click();
                });
                await page.waitForFunction(() => document.getElementById('steps_link_note').textContent !== '');
                assert.deepEqual(await audit(page), []);
                // Folded, the log's button says so.
                await page.evaluate(() => document.getElementById('steps_fold').click());
                assert.deepEqual(await audit(page), []);
            } finally {
                await close();
            }
        }
    });

    test('the second panel open, with a matrix in the log and a failure shown, wide and on a phone held upright: no finding; on the phone its controls fit a finger', async () => {
        for (const viewport of [{}, PHONE]) {
            const { page, close } = await session.open({ viewport });
            try {
                await page.evaluate(() => document.getElementById('more_fold').click());
                await page.waitForFunction(() => !document.getElementById('more_body').hidden);
                // Typed as the page reads boxes at a click: their values as they stand.
                const click = (values, button) => page.evaluate((typed, name) => {
                    for (const [id, text] of Object.entries(typed)) document.getElementById(id).value = text;
                    document.getElementById(name).click();
                }, values, button);
                await click({ txt_pa: '840', txt_pb: '240', txt_sudut_p: '90' }, 'cmd_rotasi_p');
                assert.ok(await page.$('#steps_table math'), 'a matrix in the log');
                assert.deepEqual(await audit(page), []);
                if (viewport === PHONE) {
                    const small = await page.$$eval('#more_body .control', (controls) => controls
                        .map((control) => [control.id, control.getBoundingClientRect()])
                        .filter(([, box]) => box.width < 44 || box.height < 44)
                        .map(([id, box]) => `${id} ${box.width} x ${box.height}`));
                    assert.deepEqual(small, []);
                }
                await click({ txt_ma: '1', txt_mb: '2', txt_mc: '2', txt_md: '4' }, 'cmd_balikan');
                assert.ok(await page.$eval('#failure', (dialog) => dialog.open));
                assert.deepEqual(await audit(page), []);
            } finally {
                await close();
            }
        }
    });

    test('the class overview with its tables, a row unfolded and sorted, wide and on a phone held upright: no finding; on the phone nothing sideways', async () => {
        const chat = await readFile(new URL('../data/overview/class_en.txt', import.meta.url), 'utf8');
        for (const viewport of [{}, PHONE]) {
            const { page, close } = await session.open({ viewport, path: 'rekap.html' });
            try {
                await pasteText(page, chat);
                await page.evaluate(() => {
                    document.querySelector('#tasks tbody tr:nth-child(2) summary').click();
                    document.querySelector('#tasks th:nth-child(3) button').click();
                });
                assert.equal(await page.$$eval('#tasks tbody tr', (rows) => rows.length), 6);
                assert.deepEqual(await audit(page), []);
                const width = await page.evaluate(() => [document.scrollingElement.scrollWidth, innerWidth]);
                assert.ok(width[0] <= width[1], `scroll width ${width[0]} of ${width[1]}`);
            } finally {
                await close();
            }
        }
    });

    test('asked for more contrast, the credit line reads well and nothing is let through', async () => {
        for (const viewport of [{}, PHONE]) {
            // Puppeteer's emulateMediaFeatures knows no prefers-contrast; the protocol does.
            const { page, close } = await session.open({ viewport, prepare: async (fresh) => {
                const protocol = await fresh.createCDPSession();
                await protocol.send('Emulation.setEmulatedMedia',
                    { features: [{ name: 'prefers-contrast', value: 'more' }] });
            } });
            try {
                const { color, background } = await credit(page);
                assert.ok(contrast(color, background) >= 7, `${color} on ${background}`);
                assert.deepEqual(await audit(page, { allowDesignedCredit: false }), []);
            } finally {
                await close();
            }
        }
    });
});
