// A teacher's link hands out a task: the page hands its address's query to the core, which
// reads it as the window reads a link (the boxes' texts and the option, a target, a
// tolerance and steps) and replays the steps through the record, stopping, as a click
// would, at one that fails. The page only puts the texts the core gives into the boxes, as
// text, and selects the option it names: nothing of a link is ever markup, and nothing
// is clicked. A feature of the page (see page.js), handed over after the log of steps,
// which then shows the replayed steps and the task, and after the second panel's section,
// which builds the panel when the replay stopped at one of its operations, to name it.

export class TaskLink {
    constructor(search) {
        this.search = search;
    }

    // The boxes are filled once the core is ready; one typed into meanwhile keeps what
    // was typed, and an option chosen meanwhile stays chosen.
    async adopt(page) {
        if (!this.search) return;
        // Measured by bench/web_bench.mjs: the link read, its steps replayed and logged.
        performance.mark('rotasi-link');
        const stop = page.core.openLink(this.search);
        page.boxes.forEach((box, index) => {
            const text = page.core.linkBox(index);
            if (text !== null && box.value === box.defaultValue) box.value = text;
        });
        const option = page.options[page.core.linkOption()];
        if (option && !page.options.some((radio) => radio.checked)) option.checked = true;
        page.tell('stepped');
        performance.measure('rotasi-link', 'rotasi-link');
        if (!stop) return;
        // A panel that could not be fetched leaves its operation unnamed; its cause is said.
        if (!page.commandControl(stop.command)) await page.buildPanels().catch(() => {});
        page.showFailure(page.commandControl(stop.command)?.caption ?? '', stop);
    }
}
