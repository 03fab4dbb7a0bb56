// Starts the machine's browser, headless, through puppeteer-core: no browser of its own is
// downloaded. 'chromium' is Debian's Chromium over the DevTools protocol; 'firefox' is
// Debian's Firefox ESR over WebDriver BiDi. ROTASI_CHROMIUM and ROTASI_FIREFOX name other
// executables.
import puppeteer from 'puppeteer-core';
import { mkdtemp, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import path from 'node:path';

export const BROWSERS = ['chromium', 'firefox'];

// The browser a command line asks for with `--browser NAME` (default chromium), or an
// error message.
export function browserFromArguments(args) {
    const at = args.indexOf('--browser');
    if (at < 0) return { browser: 'chromium' };
    const name = args[at + 1];
    if (!BROWSERS.includes(name)) return { error: `--browser takes ${BROWSERS.join(' or ')}` };
    return { browser: name };
}

function chromiumOptions(language) {
    const args = [
        '--disable-gpu',
        '--no-first-run',
        '--disable-background-networking',
        '--disable-component-update',
        '--disable-sync',
        '--disable-quic',
        '--disable-extensions',
        // A headless window still builds the address bar's two suggestion pop-ups as web
        // pages of their own: 1.6 s of processor time for each new window, never shown.
        '--disable-features=WebUIOmniboxPopup,WebUIOmniboxAimPopup',
        '--hide-scrollbars',
        '--font-render-hinting=none',
        `--lang=${language}`,
        `--accept-lang=${language}`,
    ];
    // Chromium refuses its sandbox to root.
    if (process.getuid?.() === 0) args.push('--no-sandbox');
    return {
        browser: 'chrome',
        executablePath: process.env.ROTASI_CHROMIUM || '/usr/bin/chromium',
        args,
    };
}

function firefoxOptions(language) {
    return {
        browser: 'firefox',
        executablePath: process.env.ROTASI_FIREFOX || '/usr/bin/firefox-esr',
        extraPrefsFirefox: {
            'intl.accept_languages': language,
            'intl.locale.requested': language,
            // Frames at 30 a second, as a modest display draws them, in every window:
            // Firefox's parent process composites each window's frames, and at 60 that was
            // a fifth of its processor time in a parity run (the page's own work the same).
            // Pages in other windows and tabs keep their frames and timers: several pages
            // run side by side.
            'layout.frame_rate': 30,
            'dom.min_background_timeout_value': 0,
            'layout.throttled_frame_rate': 30,
            'browser.tabs.remote.unloadDelayMs': 2147483647,
            // Overlay scrollbars take no room, as with Chromium's --hide-scrollbars.
            'widget.gtk.overlay-scrollbars.enabled': true,
            'ui.useOverlayScrollbars': 1,
            // A test's contexts are not private windows: without these, every page load is
            // written to the profile's history and its icon looked up and stored, work of
            // the browser's own process (about a fifteenth of a parity script's).
            'places.history.enabled': false,
            'browser.chrome.site_icons': false,
        },
    };
}

// Chromium's headless shell (Debian's chromium-headless-shell): the same engine from the
// same build, without the browser around it. A headless Chromium still lays out and draws
// its own window, tab strip and address bar for every page load and every change of the
// page's title: a fifth of the processor time of the parity run.
function chromiumShellOptions(language) {
    return {
        ...chromiumOptions(language),
        executablePath: process.env.ROTASI_CHROMIUM_SHELL || '/usr/bin/chromium-headless-shell',
        headless: 'shell',
    };
}

// `shell`: in Chromium, its headless shell rather than the whole browser, for a run that
// needs only the page (no installing, no browser window of its own). `network`: the
// automation follows the pages' requests, for a run that intercepts or waits on them;
// without it neither browser reports each request and response to it (over WebDriver BiDi
// Firefox would also keep a copy of every body sent), work done at every page load.
export async function launchBrowser({ language = 'en-US', browser = 'chromium', shell = false,
    network = true } = {}) {
    if (!BROWSERS.includes(browser)) throw new Error(`no browser named '${browser}'`);
    const profile = await mkdtemp(path.join(tmpdir(), `rotasi-${browser}-`));
    const optionsFor = { firefox: firefoxOptions,
        chromium: shell ? chromiumShellOptions : chromiumOptions }[browser];
    const options = optionsFor(language);
    const launched = await puppeteer.launch({
        headless: true,
        networkEnabled: network,
        issuesEnabled: network,
        ...options,
        userDataDir: profile,
        env: { ...process.env, LANGUAGE: language.replace('-', '_') },
    });
    launched.rotasiBrowser = browser;
    const close = launched.close.bind(launched);
    launched.close = async () => {
        await close();
        await rm(profile, { recursive: true, force: true });
    };
    return launched;
}
