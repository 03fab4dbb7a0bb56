// The page and the class overview on paper: printed to PDF on A4 in Chromium (its "Save
// as PDF"), read back as text with pdftotext, every row there and none cut across two
// pages; the student's record with the drawing, its task and verdict, and none of the
// controls; the overview's tables with their headers on each page.
//   node --test tests/web/print_test.mjs
// With ROTASI_PICTURES=FOLDER, page 1 of each is written there as a PNG (pdftoppm), as
// docs/pictures/ keeps them: print_record_page.png, print_overview_page.png.
import assert from 'node:assert/strict';
import { execFile } from 'node:child_process';
import { mkdtemp, readFile, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { promisify } from 'node:util';
import { pasteText } from '../../tools/web/overview_session.mjs';
import { ROOT, startBrowser } from './page.mjs';

const run = promisify(execFile);
let session;
let folder;
before(async () => {
    session = await startBrowser({ browser: 'chromium', serviceWorker: false });
    folder = await mkdtemp(path.join(tmpdir(), 'rotasi-print-'));
});
after(async () => {
    await session?.close();
    await rm(folder, { recursive: true, force: true });
});

// The page printed on A4 as the browser's print does it, and its text: each page's text
// as pdftotext lays it out (`layout`) or in the order it was drawn (`raw`), and the
// document's images as pdfimages lists them.
async function printed(page, name) {
    const file = path.join(folder, `${name}.pdf`);
    await page.pdf({ path: file, format: 'A4' });
    const text = async (mode) => (await run('pdftotext', [mode, file, '-'])).stdout.split('\f')
        .filter((each, index, pages) => index < pages.length - 1 || each.trim() !== '');
    const images = (await run('pdfimages', ['-list', file])).stdout.split('\n').slice(2)
        .filter(Boolean).map((line) => line.trim().split(/\s+/));
    return { file, layout: await text('-layout'), raw: await text('-raw'), images };
}

// Page 1 as a picture, where ROTASI_PICTURES asks for it.
async function keepPicture(pdf, name) {
    const pictures = process.env.ROTASI_PICTURES;
    if (!pictures) return;
    await run('pdftoppm', ['-png', '-r', '60', '-singlefile', '-f', '1', '-l', '1', pdf,
        path.join(pictures, name)]);
}

// The number of the page (from 0) whose text `matches`, which must be one.
function pageOf(pages, matches) {
    const found = pages.flatMap((text, index) => (matches(text) ? [index] : []));
    assert.equal(found.length, 1, `${matches} on pages ${found.join(', ')}`);
    return found[0];
}

// The outline's corner labels, the triangle's caption and nothing of the controls, the
// link or its note: what a record printed must not show.
const NOT_ON_PAPER = ['Skala', 'Rotasi', 'resset', 'Undo', 'Make a task', 'Send steps', 'Print',
    'The link is copied', 'http://'];

test('a student\'s record prints the drawing with the outline, the task, the verdict and the steps', async () => {
    const opened = await session.open({
        path: '?target=-840,-1320,-840,-240,-1920,-240&langkah=refleksi:x;refleksi:y' });
    try {
        // Printed as a person finds it: after a link was made.
        await opened.page.click('#steps_send_steps');
        const { file, layout, images } = await printed(opened.page, 'record');
        assert.equal(layout.length, 1);
        const [text] = layout;
        assert.match(text, /Bring the green triangle onto the dashed outline\.\s+Reached in 2 steps\./);
        assert.match(text, /^\s*1\s+Reflection in the X axis/m);
        assert.match(text, /^\s*2\s+Reflection in the Y axis/m);
        assert.match(text, /\(\u2212840, \u22121320\)\s+\(\u2212840, \u2212240\)\s+\(\u22121920, \u2212240\)/);
        // The drawing: its background an image on the page, the outline's corners named.
        assert.ok(images.some(([pageNumber, , type]) => pageNumber === '1' && type === 'image'));
        assert.match(text, /\bA\b[\s\S]*\bB\b|\bB\b[\s\S]*\bA\b/);
        for (const control of NOT_ON_PAPER) assert.ok(!text.includes(control), control);
        await keepPicture(file, 'print_record_page');
    } finally {
        await opened.close();
    }
});

test('a long record prints every step, none cut across two pages, the log folded or not', async () => {
    // Sixty steps, each row's corners its own: more than one page.
    const steps = 60;
    const opened = await session.open({ path: `?target=-840,-1320,-840,-240,-1920,-240&langkah=${
        Array(steps).fill('translasi:1,0').join(';')}` });
    try {
        await opened.page.click('#steps_fold');
        const { layout } = await printed(opened.page, 'long-record');
        assert.ok(layout.length >= 2, `${layout.length} pages`);
        assert.match(layout[0], /Not yet: the farthest corner is \d+ twips from its place\./);
        for (const control of NOT_ON_PAPER) assert.ok(!layout.join('\n').includes(control), control);
        // Each step's number and operation on the page of its corners below them.
        for (let step = 1; step <= steps; step++) {
            const head = pageOf(layout, (text) => new RegExp(`^\\s*${step}\\s+T\\(100, 0\\)`, 'm').test(text));
            const corners = pageOf(layout, (text) => text.includes(`(${840 + 100 * step}, 1320)`));
            assert.equal(head, corners, `step ${step}`);
        }
    } finally {
        await opened.close();
    }
});

// The fixture's chat with students of our own after it, each sending twice, a day apart,
// at a minute of their own: their rows, the earlier try unfolded below the latest, are
// tall, each with its own times at its top and bottom, and the table runs over several
// pages.
async function longChat(students) {
    const lines = [(await readFile(path.join(ROOT, 'tests', 'data', 'overview', 'class_en.txt'), 'utf8')).trimEnd()];
    const link = (turns) => `https://example.sch.id/rotasi/?target=-840,-1320,-840,-240,-1920,-240&langkah=${turns}`;
    for (const day of [15, 16]) {
        for (let i = 0; i < students; i++) {
            const minute = String(i).padStart(2, '0');
            const turns = day === 15 ? 'rotasi:45' : (i % 3 === 0 && 'rotasi:90;rotasi:90') || 'rotasi:45;rotasi:45';
            lines.push(`12/${day}/26, 9:${minute} AM - Siswa ${minute}: ${link(turns)}`);
        }
    }
    return `${lines.join('\n')}\n`;
}

test('the class overview prints its tables with every row, none cut, the headers on each page', async () => {
    const students = 60;
    const opened = await session.open({ path: 'rekap.html' });
    try {
        await pasteText(opened.page, await longChat(students));
        // Printed with every row's steps and earlier tries unfolded.
        await opened.page.$$eval('#tasks details', (all) => all.forEach((details) => { details.open = true; }));
        const { file, layout, raw } = await printed(opened.page, 'overview');
        assert.ok(raw.length >= 2, `${raw.length} pages`);
        // The fixture's rows, each with its verdict, as the core gives them.
        const flat = raw.map((text) => text.replace(/\s+/g, ' '));
        const fixture = [
            ['Ani', 'Reached in 2 steps.'], ['Budi', 'Reached in 2 steps.'],
            ['Citra', 'Not yet: the farthest corner is 3575 twips from its place.'],
            ['Dewi', 'On the outline, but with the corners swapped: A is on C′, C is on A′.'],
            ['Eko', 'The task in this link was left out: step 2 is not an operation of this program.'],
            ['Fajar', 'Reached in 1 step.'],
        ];
        for (const [name, verdict] of fixture) {
            const at = pageOf(flat, (text) => new RegExp(`(^| )${name} `).test(text));
            assert.ok(flat[at].includes(verdict), `${name}: ${verdict}`);
        }
        assert.ok(flat[0].includes(`${2 + Math.ceil(students / 3)} of ${5 + students} reached it.`), flat[0]);
        // Each of our students' rows whole on one page: the name and the latest try's time
        // at its top, the earlier try's time at its bottom. The columns' headers on every
        // page the table runs over.
        for (let i = 0; i < students; i++) {
            const minute = String(i).padStart(2, '0');
            const pages = [`Siswa ${minute} `, `16 09:${minute} `, `2026-12-15 09:${minute} `]
                .map((part) => pageOf(flat, (text) => text.includes(part)));
            assert.deepEqual(pages, Array(3).fill(pages[0]), `Siswa ${minute}`);
        }
        for (const [index, text] of layout.entries())
            assert.match(text, /Name\s+Sent\s+Steps\s+Verdict/, `page ${index + 1}`);
        // Nothing of the page's own controls.
        assert.ok(!flat.join(' ').includes('Open files'));
        await keepPicture(file, 'print_overview_page');
    } finally {
        await opened.close();
    }
});
