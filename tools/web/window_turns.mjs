// Pages that share one browser take their turns at its active window: a key goes to the
// window in front, as a person's does.

// Runs `job` with `page`'s window the active one of its browser, as a person's keys go to
// the window in front. Firefox runs the default action of a key, Return or Space on a
// button, Return in the failure's dialog, and shows a focus ring only in its active window
// (a key's events and typing reach every window): where several pages share one browser,
// such a key goes to its window brought to the front first.
export function withActiveWindow(page, job) {
    return inTurn(page.browser(), async () => {
        await page.bringToFront();
        return job();
    });
}

// Runs `job` once every job handed to inTurn before it for `browser` has ended: one at a
// time, whatever makes another window the active one (a window opened or closed, or brought
// to the front) waits until a key sent to the window in front has been handled.
export async function inTurn(browser, job) {
    const before = browser.rotasiTurn ?? Promise.resolve();
    let done;
    browser.rotasiTurn = new Promise((resolve) => { done = resolve; });
    await before;
    try {
        return await job();
    } finally {
        done();
    }
}
