// What the page driver reads of the page, in one call run in the page: the failure's
// dialog, a control's place, the client area, the log, the second panel's section, and the
// state a dump prints.

// Runs in the page: whether the failure's dialog is open (when `check`), with its kind and
// box, and else `what` read from the page: a control's centre, as the desktop driver
// clicks it, in page pixels, scrolled into view first; the client area's corner and scale,
// likewise; whether the second panel's section is open; or what a dump prints.
export async function readPage(check, what, argument) {
    const dialog = document.getElementById('failure');
    if (check && dialog.open) return { failure: { kind: dialog.dataset.kind, box: dialog.dataset.box } };
    const client = document.getElementById('client');
    // A text of the log as the driver prints it: a matrix (MathML) as "[a b; c d]", and
    // true minus signs and no-break spaces as '-' and ' ', as the core's plainText gives.
    const plain = (cell) => [...cell.childNodes].map((node) => (node.localName === 'math'
        ? `[${[...node.querySelectorAll('mtr')].map((row) => [...row.children]
            .map((entry) => entry.textContent).join(' ')).join('; ')}]`
        : node.textContent)).join('').replace(/\u2212/g, '-').replace(/\u00a0/g, ' ');
    // Scrolls an element into view where it is not (as far as it fits), by whole pixels, and
    // then waits until the page has been drawn so: Firefox aims a pointer at the page as last
    // drawn, and may scroll it once more meanwhile, keeping in place what a change above
    // moved. Firefox aims at what the visual viewport shows, and a scroll into view of its
    // own (scrollIntoView, or one to a focused control) leaves that a fraction of a pixel
    // from the layout's, which the boxes here are measured in: the pointer then lands that
    // fraction aside. A scroll of the page's own puts the two together again.
    const alongside = (start, end, room) => {
        if (start < 0) return start;
        return end > room && end - start <= room ? end - room : 0;
    };
    // Far enough to bring it in whole; where it is in view, the nearest whole pixel, where
    // Firefox kept the page in place by a fraction of one.
    const wholeScroll = (at, by) => {
        if (by === 0) return Math.round(at);
        return by < 0 ? Math.floor(at + by) : Math.ceil(at + by);
    };
    const inView = async (element) => {
        for (let tries = 0; tries < 5; tries++) {
            const box = element.getBoundingClientRect();
            const x = wholeScroll(scrollX, alongside(box.left, box.right, innerWidth));
            const y = wholeScroll(scrollY, alongside(box.top, box.bottom, innerHeight));
            const apart = visualViewport.offsetLeft !== 0 || visualViewport.offsetTop !== 0;
            const still = x === scrollX && y === scrollY;
            if (still && !apart) return;
            // Where the layout would not move, another place first.
            if (still) scrollTo(x, y > 0 ? y - 1 : y + 1);
            const before = [scrollX, scrollY];
            scrollTo(x, y);
            // As far as the page scrolls.
            if (!apart && scrollX === before[0] && scrollY === before[1]) return;
            await new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve)));
        }
    };
    const readers = {
        async centre(id) {
            const element = document.getElementById(id);
            const frame = element.type === 'radio' ? element.closest('label') : element;
            await inView(frame);
            const box = frame.getBoundingClientRect();
            const scale = box.width / frame.offsetWidth;
            return {
                x: box.left + Math.floor((frame.offsetWidth - 1) / 2) * scale,
                y: box.top + Math.floor((frame.offsetHeight - 1) / 2) * scale,
            };
        },
        async client() {
            await inView(client);
            const box = client.getBoundingClientRect();
            return { left: box.left, top: box.top, scale: box.width / client.offsetWidth };
        },
        hint(id) {
            const bubble = document.getElementById(`hint_${id}`);
            return bubble && !bubble.hidden ? bubble.textContent : null;
        },
        // The log's table as it shows, a row's fields in order, and the composition below it.
        steps() {
            const rows = [...document.getElementById('steps_table').tBodies[0].rows]
                .map((row) => [...row.cells].map(plain));
            return { rows, composition: plain(document.getElementById('steps_composition')) };
        },
        // The second panel's section: shown with its controls built ({ open, controls }),
        // the controls' names by what they are; null where the page has no such section.
        more() {
            const fold = document.getElementById('more_fold');
            if (!fold) return null;
            const body = document.getElementById('more_body');
            const ids = (selector) => [...body.querySelectorAll(selector)].map((element) => element.id);
            return { open: fold.getAttribute('aria-expanded') === 'true' && !body.hidden,
                textBoxes: ids('input[type=text]'), commandButtons: ids('button') };
        },
        line(id) {
            return document.getElementById(id).textContent;
        },
        state() {
            const focused = document.activeElement;
            return {
                endpoints: document.getElementById('drawing').dataset.endpoints,
                guide: document.getElementById('drawing').dataset.guide ?? '',
                caption: document.title,
                focus: focused && focused !== document.body ? focused.id : 'none',
            };
        },
    };
    return { failure: null, value: what ? await readers[what](argument) : null };
}
