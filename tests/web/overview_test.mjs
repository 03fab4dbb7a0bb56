// The class overview's page (rekap.html) in a browser: the fixture's chats in each form of
// export give the core's tables through the page driver; the tables' lines, columns,
// sorting and links into the main page; files opened and dropped, read only as far as
// the core reads; hostile pastes and names shown as text and bounded; the texts in the
// browser's language; and not one request beyond the site's own files.
//   node --test tests/web/overview_test.mjs      (ROTASI_BROWSER=firefox for Firefox)
import assert from 'node:assert/strict';
import { mkdtemp, open, readdir, readFile, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';
import { overviewTables, pasteText } from '../../tools/web/overview_session.mjs';
import { waitInPage } from '../../tools/web/page_wait.mjs';
import { ROOT, SITE, openWebDriver, startBrowser } from './page.mjs';

const FIXTURES = ['kelas_id.txt', 'class_en.txt', 'kelas_ios.txt'];
const fixture = (name) => path.join(ROOT, 'tests', 'data', 'overview', name);
// The most bytes of a text the core reads (kLargestChat).
const LARGEST_CHAT = 20 * 1024 * 1024;

// The fixture's tables in English as the core's own test has them: the kFixtureRows
// constant of tests/core/overview_test.cpp, its string literals joined.
async function fixtureRows() {
    const source = await readFile(path.join(ROOT, 'tests', 'core', 'overview_test.cpp'), 'utf8');
    const [, body] = /kFixtureRows\[\]\s*=([^;]*);/.exec(source);
    return [...body.matchAll(/"((?:[^"\\]|\\.)*)"/g)].map(([, literal]) => JSON.parse(`"${literal}"`))
        .join('');
}

let session;
let folder;
before(async () => {
    session = await startBrowser();
    folder = await mkdtemp(path.join(tmpdir(), 'rotasi-overview-'));
});
after(async () => {
    await session?.close();
    await rm(folder, { recursive: true, force: true });
});

async function openOverview(language = 'en-US') {
    return session.open({ path: 'rekap.html', language });
}

// Runs `job` with the overview page open, and closes it after.
async function withOverview(job, language) {
    const opened = await openOverview(language);
    try {
        return await job(opened.page, opened);
    } finally {
        await opened.close();
    }
}

// What the page shows beside the tables: the notes, each task's heading and line, the
// columns' headers, and each row's cells as text.
function shown(page) {
    return page.evaluate(() => ({
        notes: [...document.querySelectorAll('#notes li')].map((note) => note.textContent),
        tasks: [...document.querySelectorAll('#tasks .task')].map((task) => ({
            heading: task.querySelector('h2').textContent,
            summary: task.querySelector('.summary')?.textContent ?? null,
            headers: [...task.querySelectorAll('th button')].map((cell) => cell.textContent),
            rows: [...task.querySelector('tbody').rows].map((row) =>
                [...row.cells].slice(0, 5).map((cell) => cell.textContent)),
            links: [...task.querySelectorAll('tbody td.name a')].map((link) => link.getAttribute('href')),
        })),
    }));
}

// Puts the text `made` gives (an expression run in the page) into the paste box as a paste
// does, and waits until the page has read it.
async function pasteInPage(page, made) {
    const reads = await page.evaluate(() => Number(document.documentElement.dataset.reads ?? 0));
    await page.evaluate(`(() => {
        const box = document.getElementById('paste');
        box.value = ${made};
        box.dispatchEvent(new InputEvent('input', { bubbles: true, inputType: 'insertFromPaste' }));
    })()`);
    await waitInPage(page, `() => Number(document.documentElement.dataset.reads ?? 0) > ${reads}`, 60000);
}

describe('the fixture', () => {
    test('each form of export gives the core\'s tables through the page driver', async () => {
        const expected = await fixtureRows();
        const web = await openWebDriver({ width: 1 });
        try {
            for (const name of FIXTURES) {
                const run = await web.run(`overview ${fixture(name)}\n`);
                assert.equal(run.status, 0, run.stderr);
                assert.equal(run.stdout, expected, name);
                assert.deepEqual(run.errors, [], name);
            }
        } finally {
            await web.close();
        }
    });

    test('the tables show every column, the steps and earlier tries on request, and sort', () => withOverview(async (page) => {
        await pasteText(page, await readFile(fixture('class_en.txt'), 'utf8'));
        const { notes, tasks } = await shown(page);
        assert.deepEqual(notes, []);
        assert.deepEqual(tasks.map(({ heading, summary }) => [heading, summary]), [
            ['Target: (\u2212840, \u22121320), (\u2212840, \u2212240), (\u22121920, \u2212240)', '2 of 5 reached it.'],
            ['Target: (1320, 840), (240, 840), (240, 1920)', '1 of 1 reached it.'],
        ]);
        assert.deepEqual(tasks[0].headers, ['Name', 'Sent', 'Steps', 'Verdict', 'Farthest corner (twips)', 'The steps']);
        assert.deepEqual(tasks[0].rows.map((row) => [row[0], row[1], row[2], row[4]]), [
            ['Ani', '2026-12-14 10:31', '2', '0'],
            ['Budi', '2026-12-14 10:40', '2', '0'],
            ['Citra', '2026-12-14 10:35', '1', '3575'],
            ['Dewi', '2026-12-14 10:36', '2', '1527'],
            ['Eko', '2026-12-14 10:38', '0', ''],
        ]);
        // A row opens the student's own link on this site, its query alone.
        assert.equal(tasks[0].links[1],
            'index.html?target=-840,-1320,-840,-240,-1920,-240&langkah=refleksi:x;refleksi:y');

        // Budi's steps, and his first try below them, folded until asked for.
        const budi = 'tbody tr:nth-child(2) td.notation';
        const folded = (selector) => page.$eval(`${selector} details`, (details) => details.open);
        assert.equal(await folded(budi), false);
        await page.click(`${budi} summary`);
        assert.deepEqual(await page.$eval(budi, (cell) => ({
            steps: [...cell.querySelectorAll('.step-list')].map((list) => [...list.children].map((item) => item.textContent)),
            earlier: cell.querySelector('.earlier').textContent,
            tries: [...cell.querySelectorAll('.tries > li')].map((item) => [item.querySelector('a').textContent,
                item.querySelector('a').getAttribute('href'), item.querySelector('.try-facts').textContent]),
        })), {
            steps: [['Reflection in the X axis', 'Reflection in the Y axis'], ['R[O, 90\u00b0]']],
            earlier: 'Earlier tries: 1',
            tries: [['Try 1', 'index.html?target=-840,-1320,-840,-240,-1920,-240&langkah=rotasi:90',
                ' \u00b7 2026-12-14 10:33 \u00b7 Not yet: the farthest corner is 2736 twips from its place.']],
        });

        // Each column sorts both ways, the same values in the chat's order; a value not
        // known (Eko's farthest corner) last either way.
        const names = () => page.$$eval('.task:first-child tbody tr td.name', (cells) => cells.map((cell) => cell.textContent));
        const sortBy = (column) => page.click(`.task:first-child th:nth-child(${column}) button`);
        const sorts = [
            [3, ['Eko', 'Citra', 'Ani', 'Budi', 'Dewi'], ['Ani', 'Budi', 'Dewi', 'Citra', 'Eko']],
            [5, ['Ani', 'Budi', 'Dewi', 'Citra', 'Eko'], ['Citra', 'Dewi', 'Ani', 'Budi', 'Eko']],
            [4, ['Ani', 'Budi', 'Citra', 'Dewi', 'Eko'], ['Eko', 'Dewi', 'Citra', 'Ani', 'Budi']],
            [2, ['Ani', 'Citra', 'Dewi', 'Eko', 'Budi'], ['Budi', 'Eko', 'Dewi', 'Citra', 'Ani']],
            [1, ['Ani', 'Budi', 'Citra', 'Dewi', 'Eko'], ['Eko', 'Dewi', 'Citra', 'Budi', 'Ani']],
        ];
        for (const [column, ascending, descending] of sorts) {
            await sortBy(column);
            assert.deepEqual(await names(), ascending, `column ${column} ascending`);
            await sortBy(column);
            assert.deepEqual(await names(), descending, `column ${column} descending`);
        }
        assert.deepEqual(await page.$$eval('.task:first-child th', (cells) => cells.map((cell) => cell.getAttribute('aria-sort'))),
            ['descending', null, null, null, null, null]);
    }));

    test('a row\'s link opens that student\'s steps in the main page, with the same verdict', () => withOverview(async (page) => {
        await pasteText(page, await readFile(fixture('kelas_id.txt'), 'utf8'));
        const rows = (await shown(page)).tasks.flatMap((task) => task.rows.map((row, index) =>
            ({ name: row[0], steps: row[2], verdict: row[3], link: task.links[index] })));
        for (const row of rows.filter(({ name }) => ['Citra', 'Dewi', 'Fajar'].includes(name))) {
            const opened = await session.open({ path: row.link });
            try {
                const replay = await opened.page.evaluate(() => ({
                    verdict: document.getElementById('steps_verdict').textContent,
                    steps: document.getElementById('steps_table').tBodies[0].rows.length - 1,
                }));
                assert.deepEqual(replay, { verdict: row.verdict, steps: Number(row.steps) }, row.name);
            } finally {
                await opened.close();
            }
        }
    }));

    test('in Indonesian the tables say the core\'s sentences in Indonesian', () => withOverview(async (page) => {
        await pasteText(page, await readFile(fixture('class_en.txt'), 'utf8'));
        const { tasks } = await shown(page);
        assert.equal(await page.evaluate(() => document.documentElement.lang), 'id');
        assert.deepEqual(tasks[0].headers,
            ['Nama', 'Dikirim', 'Langkah', 'Hasil', 'Sudut terjauh (twip)', 'Langkah-langkahnya']);
        assert.equal(tasks[0].summary, '2 dari 5 sudah mencapainya.');
        assert.deepEqual(tasks[0].rows.map((row) => row[3]), [
            'Tercapai dalam 2 langkah.',
            'Tercapai dalam 2 langkah.',
            'Belum: sudut terjauh masih 3575 twip dari tempatnya.',
            'Sudah di garis putus-putus, tetapi sudut-sudutnya tertukar: A ada di C\u2032, C ada di A\u2032.',
            'Tugas di tautan ini diabaikan: langkah 2 bukan operasi program ini.',
        ]);
        assert.deepEqual(await page.$$eval('.task:first-child tbody tr:nth-child(2) td.notation > details > .step-list li',
            (items) => items.map((item) => item.textContent)), ['Refleksi terhadap sumbu X', 'Refleksi terhadap sumbu Y']);
    }, 'id-ID'));
});

describe('files', () => {
    // The fixture in two files, cut between two messages: read together, the same tables.
    async function halves() {
        const lines = (await readFile(fixture('class_en.txt'), 'utf8')).trimEnd().split('\n');
        const cut = lines.findIndex((line) => line.includes('- Dewi:'));
        const files = [['first.txt', lines.slice(0, cut)], ['second.txt', lines.slice(cut)]];
        return Promise.all(files.map(async ([name, part]) => {
            const file = path.join(folder, name);
            await writeFile(file, `${part.join('\n')}\n`);
            return file;
        }));
    }

    test('files opened together are read one after the other', () => withOverview(async (page) => {
        const files = await halves();
        const input = await page.$('#files');
        await input.uploadFile(...files);
        await waitInPage(page, () => document.documentElement.dataset.reads === '1');
        assert.equal((await overviewTables(page)).lines.join('\n') + '\n', await fixtureRows());
        assert.equal(await page.$eval('#source', (line) => line.textContent), 'Read from: first.txt, second.txt');
    }));

    test('files dropped on the page are read as opened ones', () => withOverview(async (page) => {
        const texts = await Promise.all((await halves()).map((file) => readFile(file, 'utf8')));
        await page.evaluate((parts) => {
            const dropped = new DataTransfer();
            parts.forEach((text, index) => dropped.items.add(new File([text], `part${index}.txt`, { type: 'text/plain' })));
            document.getElementById('tasks').dispatchEvent(new DragEvent('drop',
                { dataTransfer: dropped, bubbles: true, cancelable: true }));
        }, texts);
        await waitInPage(page, () => document.documentElement.dataset.reads === '1');
        assert.equal((await overviewTables(page)).lines.join('\n') + '\n', await fixtureRows());
    }));

    test('a huge file is read no further than the core reads, and a binary one not at all', () => withOverview(async (page) => {
        // A gigabyte whose first part is a chat longer than the core reads and whose rest
        // is zero bytes (a sparse file): read past the bound, it would be no text.
        const huge = path.join(folder, 'huge.txt');
        const line = '14/12/26 10.31 - Ani: https://x.id/?target=0,0,0,0,0,0&langkah=resset\n';
        const chat = line + `${'x'.repeat(99)}\n`.repeat(Math.ceil(LARGEST_CHAT / 100) + 10);
        await writeFile(huge, chat);
        const handle = await open(huge, 'r+');
        await handle.truncate(1024 ** 3);
        await handle.close();
        const binary = path.join(folder, 'photo.jpg');
        await writeFile(binary, Buffer.from([0xff, 0xd8, 0xff, 0xe0, 0, 0x10, 0x4a, 0x46, 0x49, 0x46, 0]));
        const input = await page.$('#files');
        await input.uploadFile(huge);
        await waitInPage(page, () => document.documentElement.dataset.reads === '1', 60000);
        const tooLarge = await shown(page);
        assert.deepEqual(tooLarge.notes, ['The text is longer than 20 MB: only its first 20 MB were read.']);
        assert.deepEqual(tooLarge.tasks.map((task) => task.rows.map((row) => row[0])), [['Ani']]);
        await rm(huge);
        await input.uploadFile(binary);
        await waitInPage(page, () => document.documentElement.dataset.reads === '2');
        assert.deepEqual((await shown(page)).notes, ['This is not a text file, so nothing was read from it.']);
    }));
});

describe('hostile pastes', () => {
    const link = 'https://x.id/?target=0,0,0,0,0,0&langkah=resset';
    // A name as the core shows it, cut after 40 characters.
    const cut = (name) => ([...name].length > 40 ? `${[...name].slice(0, 40).join('')}\u2026` : name);
    const markup = '<img src="http://127.0.0.2/x.png" onerror="window.hacked=1">';
    const cases = [
        {
            what: 'names with markup, direction overrides, control characters and 10,000 characters',
            text: [
                `${link}&nama=%3Cscript%3Ewindow.hacked%3D1%3C%2Fscript%3E`,
                `14/12/26 10.01 - ${markup}: ${link}`,
                `14/12/26 10.02 - \u202eAni\u202c\u0007 : ${link}`,
                `14/12/26 10.03 - ${'a'.repeat(10000)}: ${link}`,
                `31/02/26 10.04 - Budi: ${link}`,
            ].join('\n'),
            names: ['<script>window.hacked=1</script>', cut(markup), 'Ani', cut('a'.repeat(10000)), 'Budi'],
            sent: ['', '2026-12-14 10:01', '2026-12-14 10:02', '2026-12-14 10:03', 'the date could not be read'],
            notes: [],
        },
        {
            what: 'ten thousand links',
            text: `${link}\n`.repeat(10000),
            rows: 1000,
            notes: ['9000 more links were left out: only the first 1000 are shown.'],
        },
        {
            what: 'a paste longer than the core reads',
            // Made in the page: twenty megabytes would take long through the automation.
            made: `${JSON.stringify(`${link}\n`)} + ${JSON.stringify(`${'y'.repeat(99)}\n`)}.repeat(${LARGEST_CHAT / 100 + 10})`,
            rows: 1,
            notes: ['The text is longer than 20 MB: only its first 20 MB were read.'],
        },
        {
            what: 'no link at all',
            text: 'Bu Sari: selamat pagi\nhttps://maps.example/?q=sekolah',
            rows: 0,
            notes: ['No link to a task or to steps was found in it.'],
        },
    ];
    for (const hostile of cases) {
        test(hostile.what, () => withOverview(async (page) => {
            await pasteInPage(page, hostile.made ?? JSON.stringify(hostile.text));
            const seen = await shown(page);
            assert.deepEqual(seen.notes, hostile.notes);
            const rows = seen.tasks.flatMap((task) => task.rows);
            if (hostile.names) {
                assert.deepEqual(rows.map((row) => row[0]), hostile.names);
                assert.deepEqual(rows.map((row) => row[1]), hostile.sent);
            }
            if (hostile.rows !== undefined) assert.equal(rows.length, hostile.rows);
            // Nothing of it became markup or ran.
            assert.deepEqual(await page.evaluate(() => ({
                hacked: window.hacked ?? null,
                elements: document.querySelectorAll('#tasks img, #tasks script, #notes *:not(li)').length,
            })), { hacked: null, elements: 0 });
        }));
    }
});

test('the overview fetches nothing but the site\'s own files', () => withOverview(async (page, opened) => {
    const site = new Set((await readdir(SITE)).filter((file) => !/\.(br|gz)$/.test(file)));
    const asked = [];
    page.on('request', (request) => asked.push(request.url()));
    // Loaded afresh with the requests watched from the start, then every part of it used:
    // a chat whose names and links point at other hosts, files, sorting, the steps.
    await page.reload();
    await opened.ready();
    await pasteText(page, `${await readFile(fixture('kelas_ios.txt'), 'utf8')}
14/12/26 11.00 - <img src="http://127.0.0.2/a.png">: http://127.0.0.2/?target=0,0,0,0,0,0&langkah=resset`);
    await page.click('th:nth-child(4) button');
    await page.click('tbody tr td.notation summary');
    await (await page.$('#files')).uploadFile(fixture('class_en.txt'));
    await waitInPage(page, () => document.documentElement.dataset.reads === '2');
    const origin = new URL(opened.address).origin;
    assert.ok(asked.length >= 3, asked.join('\n'));
    // Firefox's own stylesheet brings a font as a data: address, which is no request.
    for (const url of asked.filter((each) => !each.startsWith('data:'))) {
        const at = new URL(url);
        assert.equal(at.origin, origin, url);
        assert.ok(site.has(at.pathname.slice(1)), url);
    }
}));
