// Starts the machine's Chromium, headless, through puppeteer-core: no browser of its own
// is downloaded. ROTASI_CHROMIUM names another executable.
import puppeteer from 'puppeteer-core';
import { mkdtemp, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import path from 'node:path';

export async function launchBrowser({ language = 'en-US' } = {}) {
    const profile = await mkdtemp(path.join(tmpdir(), 'rotasi-chromium-'));
    const args = [
        '--disable-gpu',
        '--no-first-run',
        '--disable-background-networking',
        '--disable-component-update',
        '--disable-sync',
        '--disable-quic',
        '--disable-extensions',
        '--hide-scrollbars',
        '--font-render-hinting=none',
        `--lang=${language}`,
        `--accept-lang=${language}`,
    ];
    // Chromium refuses its sandbox to root.
    if (process.getuid?.() === 0) args.push('--no-sandbox');
    const browser = await puppeteer.launch({
        executablePath: process.env.ROTASI_CHROMIUM || '/usr/bin/chromium',
        headless: true,
        userDataDir: profile,
        args,
        env: { ...process.env, LANGUAGE: language.replace('-', '_') },
    });
    const close = browser.close.bind(browser);
    browser.close = async () => {
        await close();
        await rm(profile, { recursive: true, force: true });
    };
    return browser;
}
