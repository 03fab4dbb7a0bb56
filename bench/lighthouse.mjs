// Lighthouse on the browser page (a benchmark, not a test): its four category scores, the
// largest contentful paint, the total blocking time and the bytes transferred, as
// Lighthouse's mobile defaults measure them (a mid-range phone on a slow 4G line,
// simulated), in the machine's Chromium. Medians of RUNS runs, each a first visit.
//   node bench/lighthouse.mjs [--devtools] [RUNS] [SITE]   (after ./run-web --build-only and npm ci)
// The site (build-web/site/ unless named, or ROTASI_SITE) is served as ./run-web serves it.
// Lighthouse's simulation multiplies the work seen on this machine, unthrottled, by four,
// and its blocking time swings with the machine's load from run to run. --devtools slows
// the browser down four times for real instead, and measures the page as it runs then.
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import * as chromeLauncher from 'chrome-launcher';
import lighthouse from 'lighthouse';
import { addressOf, serveFolder } from '../tools/web/static_server.mjs';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..');
const devtools = process.argv.includes('--devtools');
const [runsArgument, siteArgument] = process.argv.slice(2).filter((arg) => arg !== '--devtools');
const runs = Number(runsArgument ?? 3);
const site = siteArgument ?? process.env.ROTASI_SITE ?? path.join(root, 'build-web', 'site');
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

const CATEGORIES = ['performance', 'accessibility', 'best-practices', 'seo'];
const flags = ['--headless=new', '--disable-gpu', '--no-first-run', '--disable-extensions',
    '--disable-background-networking', '--disable-component-update', '--disable-sync'];
// Chromium refuses its sandbox to root.
if (process.getuid?.() === 0) flags.push('--no-sandbox');

const server = await serveFolder(site);
const results = [];
let version = '';
try {
    for (let run = 0; run < runs; run++) {
        // A browser of its own per run: an empty cache and no warmed-up process.
        const chrome = await chromeLauncher.launch({
            chromePath: process.env.ROTASI_CHROMIUM || '/usr/bin/chromium',
            chromeFlags: flags,
        });
        try {
            const { lhr } = await lighthouse(addressOf(server), {
                port: chrome.port, output: 'json', logLevel: 'error', onlyCategories: CATEGORIES,
                throttlingMethod: devtools ? 'devtools' : 'simulate',
            });
            version = lhr.lighthouseVersion;
            const audit = (id) => lhr.audits[id].numericValue;
            results.push({
                scores: CATEGORIES.map((category) => lhr.categories[category].score),
                fcp: audit('first-contentful-paint'),
                lcp: audit('largest-contentful-paint'),
                tbt: audit('total-blocking-time'),
                cls: audit('cumulative-layout-shift'),
                speedIndex: audit('speed-index'),
                bytes: audit('total-byte-weight'),
                benchmarkIndex: lhr.environment.benchmarkIndex,
            });
            const last = results.at(-1);
            console.log(`run ${run + 1}: performance ${last.scores[0]}, LCP ${last.lcp.toFixed(0)} ms, `
                + `TBT ${last.tbt.toFixed(0)} ms (benchmark index ${last.benchmarkIndex})`);
            if (run === 0) {
                const failing = Object.values(lhr.audits).filter((a) => a.score !== null
                    && a.score < 0.9 && a.scoreDisplayMode !== 'informative'
                    && a.scoreDisplayMode !== 'notApplicable' && a.scoreDisplayMode !== 'manual');
                for (const a of failing) console.log(`  below 0.9: ${a.id} (${a.score}) ${a.displayValue ?? ''}`);
            }
        } finally {
            await chrome.kill();
        }
    }
} finally {
    server.close();
}

const of = (pick) => median(results.map(pick));
console.log(`\nLighthouse ${version} mobile, ${devtools ? 'applied' : 'simulated'} throttling, `
    + `median of ${runs} run${runs === 1 ? '' : 's'} on ${site}`);
CATEGORIES.forEach((category, index) =>
    console.log(`${category.padEnd(16)} ${of((r) => r.scores[index]).toFixed(2)}`));
console.log(`first contentful paint   ${of((r) => r.fcp).toFixed(0)} ms`);
console.log(`largest contentful paint ${of((r) => r.lcp).toFixed(0)} ms`);
console.log(`total blocking time      ${of((r) => r.tbt).toFixed(0)} ms`);
console.log(`cumulative layout shift  ${of((r) => r.cls).toFixed(3)}`);
console.log(`speed index              ${of((r) => r.speedIndex).toFixed(0)} ms`);
console.log(`bytes transferred        ${of((r) => r.bytes).toFixed(0)} (${(of((r) => r.bytes) / 1024).toFixed(1)} KiB)`);
