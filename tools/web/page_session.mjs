// Plays replay commands against the Rotasi page as a person would: the pointer clicks at
// the controls' places (scrolled into view first, where the page stands below the screen),
// the keyboard types and presses keys, the second panel's section is opened before one of
// its controls is used, and a failure's dialog is read and then dismissed with the
// keyboard. See tools/README.md for the commands.
import { sendStrokes } from './key_strokes.mjs';
import { readPage } from './page_reader.mjs';
import { LINK_BUTTONS, printDump, printHint, printLine, printLink, printOverview, printSteps,
    writeQr } from './session_output.mjs';
import { waitInPage, whenReady } from './page_wait.mjs';
import { inTurn, withActiveWindow } from './window_turns.mjs';

// Key values, as both Chromium's and Firefox's automation know them.
const KEYS = { Tab: 'Tab', Space: ' ', Return: 'Enter' };
// Longer texts arrive in one piece, as from the clipboard; typing them key by key would
// take minutes and end in the same text.
const LONGEST_TYPED = 256;

// A whole number as Qt's toInt reads one: an optional sign and decimal digits, 32 bits.
function wholeNumber(text) {
    if (!/^[+-]?\d+$/.test(text)) return null;
    const value = Number(text);
    return Number.isSafeInteger(value) && Math.abs(value) <= 2 ** 31 - 1 ? value : null;
}

export class PageSession {
    // A page of its own in a fresh browser context (nothing kept from an earlier session:
    // storage, focus, history), in a window of its own: Firefox gives its start page no
    // focus, and a button there takes no Return. Closing the session closes the context.
    static async open(browser, address, options = {}) {
        const context = await browser.createBrowserContext();
        try {
            const page = await PageSession.newWindow(context);
            const session = await PageSession.load(page, address, options);
            session.owner = context;
            return session;
        } catch (error) {
            await context.close().catch(() => {});
            throw error;
        }
    }

    static newWindow(context) {
        return inTurn(context.browser(), async () => {
            const page = await context.newPage({ type: 'window' });
            await page.bringToFront();
            return page;
        });
    }

    // A new session in a page that is already open: the page is loaded afresh, at the
    // designed viewport, so that nothing of the document before it is left but what the
    // browser context keeps (the service worker and its cache, for a page that has one).
    // Closing the session leaves the page open.
    // With `query` (from "?" on), the page is loaded with it in its address, as a teacher's
    // link opens it, and the next command looks for a failure's dialog, as after a click:
    // a replayed step may have failed.
    static async load(page, address, { deviceScaleFactor = 1, query = '' } = {}) {
        const errors = [];
        const noteError = (error) => errors.push(error);
        page.on('pageerror', noteError);
        try {
            // Setting the viewport takes a round trip to the window (60 ms in Firefox):
            // only when a resize in the session before changed it.
            const wanted = { width: 1280, height: 800, deviceScaleFactor };
            const viewport = page.viewport();
            if (!viewport || Object.entries(wanted).some(([key, value]) => viewport[key] !== value))
                await page.setViewport(wanted);
            await page.goto(address + query);
            await whenReady(page, errors);
        } finally {
            page.off('pageerror', noteError);
        }
        const session = new PageSession(page, await PageSession.controlsOf(page));
        session.address = address;
        session.deviceScaleFactor = deviceScaleFactor;
        session.failurePending = query !== '';
        return session;
    }

    // The query a link gives the page's address, as "open" takes it: from its "?" on, or,
    // where it has none, the whole text as the query.
    static queryOf(link) {
        const question = link.indexOf('?');
        return question < 0 ? `?${link}` : link.slice(question);
    }

    // The page's controls by what they are, in tab order, as the page built them from the
    // core's design table, and how many twips its pixels are.
    static async controlsOf(page) {
        return page.evaluate(() => {
            const ids = (selector) => [...document.querySelectorAll(`#client ${selector}`)]
                .map((element) => element.id);
            const client = document.getElementById('client');
            return {
                textBoxes: ids('input[type=text]'),
                commandButtons: ids('button'),
                optionButtons: ids('input[type=radio]'),
                twipsPerPixel: Number(client.dataset.twipsPerPixel),
            };
        });
    }

    constructor(page, controls) {
        this.page = page;
        this.controls = controls;
        // What close() closes: the browser context opened for this session, if any.
        this.owner = null;
        this.lastFailure = null;
        this.failurePending = false;
        // Where the page was loaded from, for "open".
        this.address = null;
        // The last link "link" made, for "qr".
        this.lastLink = null;
        this.deviceScaleFactor = 1;
    }

    async close() {
        if (this.owner) await inTurn(this.owner.browser(), () => this.owner.close());
    }

    // Plays a script's lines (any iterable, or async iterable, of lines) and writes what
    // they print to `out`, stopping at a line it does not understand. Resolves to the exit
    // status as the desktop driver's: 0, or 2 with that line's message, and the session.
    async play(lines, out) {
        for await (const raw of lines) {
            const line = raw.endsWith('\r') ? raw.slice(0, -1) : raw;
            const error = await this.run(line, out);
            if (error) return { status: 2, message: error, session: this };
        }
        return { status: 0, message: null, session: this };
    }

    // Runs one line; blank lines and lines starting with '#' do nothing. Resolves to an
    // error message for a line it does not understand.
    async run(line, out) {
        if (line.trim() === '' || line.startsWith('#')) return null;
        const blank = line.indexOf(' ');
        const command = blank < 0 ? line : line.slice(0, blank);
        const rest = blank < 0 ? '' : line.slice(blank + 1);
        const words = rest.split(' ').filter((word) => word !== '');

        if (command === 'type') {
            const nameEnd = rest.indexOf(' ');
            return this.type(nameEnd < 0 ? rest : rest.slice(0, nameEnd),
                nameEnd < 0 ? '' : rest.slice(nameEnd + 1));
        }
        if (command === 'select' && words.length === 1) return this.select(words[0]);
        if (command === 'click' && words.length === 1) return this.click(words[0]);
        if (command === 'key' && words.length === 1) return this.key(words[0]);
        if (command === 'move' && words.length === 2) return this.move(words[0], words[1]);
        if (command === 'resize' && words.length === 2) return this.resize(words[0], words[1]);
        if (command === 'grab' && rest !== '') return this.grab(rest);
        if (command === 'hint' && words.length === 1) return printHint(this, words[0], out);
        if (command === 'dump' && words.length === 0) return printDump(this, out);
        if (command === 'steps' && words.length === 0) return printSteps(this, out);
        if (command === 'verdict' && words.length === 0) return printLine(this, 'verdict', 'steps_verdict', out);
        if (command === 'task' && words.length === 0) return printLine(this, 'task', 'steps_task', out);
        if ((command === 'undo' || command === 'redo') && words.length === 0) return this.undoKey(command);
        if (command === 'open' && blank >= 0) return this.open(rest);
        if (command === 'overview' && blank >= 0) return printOverview(this, rest, out);
        if (command === 'link' && words.length === 1 && words[0] in LINK_BUTTONS)
            return printLink(this, words[0], out);
        if (command === 'qr' && rest !== '') return writeQr(this, rest);
        // The window's page address: the page's links start with its own address already,
        // so a whole http or https address is taken, and nothing else.
        if (command === 'page' && words.length === 1)
            return /^https?:\/\/[^\s]+$/.test(words[0]) ? null : `page needs a whole address: ${words[0]}`;
        return `unknown command: ${line}`;
    }

    // What a command needs to know of the page, in one round trip (readPage): `what` as it
    // is now, and first whether a failure's dialog opened since the last click or key. With
    // the dialog open, its failure is noted, the dialog closed, and `what` read after that.
    async look(what, argument = null) {
        const check = this.failurePending;
        this.failurePending = false;
        const seen = await this.page.evaluate(readPage, check, what, argument);
        if (!seen.failure) return seen.value;
        await this.closeFailure(seen.failure);
        return (await this.page.evaluate(readPage, false, what, argument)).value;
    }

    // A failure shows a modal dialog; its kind and box are noted and the dialog is closed
    // with Return on its button, which gives the focus back to where it was.
    async closeFailure(failure) {
        this.lastFailure = failure;
        await withActiveWindow(this.page, () => this.page.keyboard.press('Enter'));
        await waitInPage(this.page, () => !document.getElementById('failure').open);
    }

    // Clicks the centre of a control, as the desktop driver clicks it.
    async clickAt(name) {
        const { x, y } = await this.look('centre', name);
        await this.page.mouse.click(x, y);
        this.failurePending = true;
    }

    // Whether the page has a control of a kind ('textBoxes' or 'commandButtons') by that
    // name, the second panel's among them: a person opens its section first where it is
    // folded, and so does this (which tells its controls only once it is built).
    async reach(name, kind) {
        if (this.controls[kind].includes(name)) return true;
        const more = await this.look('more');
        if (!more) return false;
        const known = more[kind].includes(name);
        if (known && more.open) return true;
        // Built, the panel has no such control: it is not opened for nothing.
        if (more.textBoxes.length && !known) return false;
        await this.clickAt('more_fold');
        await waitInPage(this.page, () => {
            const body = document.getElementById('more_body');
            return !body.hidden && body.querySelector('button') !== null;
        });
        return (await this.look('more'))[kind].includes(name);
    }

    async type(name, text) {
        if (!(await this.reach(name, 'textBoxes'))) return `no text box named '${name}'`;
        // A click on a text box opens no dialog: the next command looks for one.
        await this.clickAt(name);
        const strokes = [['down', 'Control'], ['down', 'KeyA'], ['up', 'KeyA'], ['up', 'Control'],
            ['down', 'Backspace'], ['up', 'Backspace']];
        // A key whose character is a control character (Ctrl+A gives U+0001) types nothing
        // into a text box, in the window as in a browser; the automation would insert it.
        const typed = text.replace(/\p{Cc}/gu, '');
        if ([...typed].length <= LONGEST_TYPED) {
            await sendStrokes(this.page, [...strokes, ...[...typed].map((character) => ['text', character])]);
            return null;
        }
        await sendStrokes(this.page, strokes);
        if (this.page.browser().protocol === 'cdp') await this.page.keyboard.sendCharacter(typed);
        // WebDriver BiDi sends one character at a time; the page inserts the text as a
        // paste does, with the same input events.
        else await this.page.evaluate((text) => document.execCommand('insertText', false, text), typed);
        return null;
    }

    async select(name) {
        if (!this.controls.optionButtons.includes(name)) return `no option button named '${name}'`;
        await this.clickAt(name);
        return null;
    }

    async click(name) {
        if (!(await this.reach(name, 'commandButtons'))) return `no command button named '${name}'`;
        await this.clickAt(name);
        return null;
    }

    async key(name) {
        if (!(name in KEYS)) return `no key named '${name}'`;
        if (this.failurePending) await this.look(null);
        await withActiveWindow(this.page, () => sendStrokes(this.page, [['down', KEYS[name]], ['up', KEYS[name]]]));
        this.failurePending = true;
        return null;
    }

    async move(xText, yText) {
        const x = wholeNumber(xText);
        const y = wholeNumber(yText);
        if (x === null || y === null) return 'move needs two whole numbers of twips';
        const twipsPerPixel = this.controls.twipsPerPixel;
        if (x % twipsPerPixel !== 0 || y % twipsPerPixel !== 0)
            return `move needs whole pixels: multiples of ${twipsPerPixel} twips`;
        const box = await this.look('client');
        await this.page.mouse.move(box.left + (x / twipsPerPixel) * box.scale,
            box.top + (y / twipsPerPixel) * box.scale);
        return null;
    }

    async resize(widthText, heightText) {
        const width = wholeNumber(widthText);
        const height = wholeNumber(heightText);
        const pixels = (twips) => Math.trunc(twips / this.controls.twipsPerPixel);
        if (width === null || height === null || pixels(width) < 1 || pixels(height) < 1)
            return 'resize needs two positive whole numbers of twips';
        if (this.failurePending) await this.look(null);
        // Room for the whole window, so that nothing is scaled to fit.
        const viewport = this.page.viewport();
        await this.page.setViewport({
            ...viewport,
            width: Math.max(viewport.width, pixels(width) + 64),
            height: Math.max(viewport.height, pixels(height) + 96),
        });
        await this.page.evaluate(async (w, h) => {
            const client = document.getElementById('client');
            client.style.width = `${w}px`;
            client.style.height = `${h}px`;
            await new Promise((resolve) => requestAnimationFrame(() => resolve()));
        }, pixels(width), pixels(height));
        return null;
    }

    async grab(file) {
        if (this.failurePending) await this.look(null);
        const client = await this.page.evaluateHandle(() => document.getElementById('client'));
        try {
            await client.screenshot({ path: file, type: 'png' });
        } catch {
            return `could not write '${file}'`;
        }
        return null;
    }

    // Ctrl+Z, or Ctrl+Shift+Z for "redo", to the page itself, as the desktop driver sends
    // it to the window: the keys' own path (the document's handler), with the focus and the
    // boxes left where they are, whatever has the focus.
    async undoKey(command) {
        if (this.failurePending) await this.look(null);
        await this.page.evaluate((shift) => {
            document.dispatchEvent(new KeyboardEvent('keydown', {
                key: shift ? 'Z' : 'z', code: 'KeyZ', ctrlKey: true, shiftKey: shift,
                bubbles: true, cancelable: true,
            }));
        }, command === 'redo');
        return null;
    }

    // A new session: the page loaded afresh with the link's query, as the desktop driver
    // opens a new window with it.
    async open(link) {
        const fresh = await PageSession.load(this.page, this.address,
            { deviceScaleFactor: this.deviceScaleFactor, query: PageSession.queryOf(link) });
        Object.assign(this, { controls: fresh.controls, lastFailure: null, lastLink: null,
            failurePending: fresh.failurePending });
        return null;
    }

}
