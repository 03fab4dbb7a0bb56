// Short notes beside the text boxes, drawn like tooltips, saying how a box's text was
// read (the core's hint, as the window shows it). A note is no control: it takes no focus
// or pointer, lies over the client area and goes away at the next key pressed in its box.
// The box is described by it while it shows, and a live region reads out what a click
// brought. A feature of the page (see page.js).

export class HintBubbles {
    constructor(client, announcer) {
        this.client = client;
        this.announcer = announcer;
        this.bubbles = new Map();
    }

    adopt(page) {
        // How far below (or above) its box a note stands, as the window places it.
        this.gap = page.form.hint.gap;
    }

    // How the boxes the click reads were read; the click runs the same either way.
    clicking(page, { control }) {
        this.showAll(page.boxes.map((box, index) => [box,
            control.reads.includes(index) ? page.core.boxHint(index) : '']));
    }

    resized() {
        for (const [box, bubble] of this.bubbles) if (!bubble.hidden) this.place(box, bubble);
    }

    // Shows each box's text beside it ('' hides it), and reads out the ones shown.
    showAll(hints) {
        const shown = [];
        for (const [box, text] of hints) {
            if (text) {
                this.show(box, text);
                shown.push(text);
            } else {
                this.hide(box);
            }
        }
        // Emptied first, so that the same hints after another click are heard again.
        this.announcer.textContent = '';
        if (shown.length) requestAnimationFrame(() => { this.announcer.textContent = shown.join(' '); });
    }

    show(box, text) {
        let bubble = this.bubbles.get(box);
        if (!bubble) {
            bubble = document.createElement('div');
            bubble.className = 'hint';
            bubble.id = `hint_${box.id}`;
            bubble.setAttribute('role', 'tooltip');
            this.client.append(bubble);
            this.bubbles.set(box, bubble);
            box.addEventListener('keydown', () => this.hide(box));
        }
        bubble.textContent = text;
        bubble.hidden = false;
        box.setAttribute('aria-describedby', bubble.id);
        this.place(box, bubble);
    }

    hide(box) {
        const bubble = this.bubbles.get(box);
        if (!bubble || bubble.hidden) return;
        bubble.hidden = true;
        box.removeAttribute('aria-describedby');
        if (![...this.bubbles.values()].some((other) => !other.hidden)) this.announcer.textContent = '';
    }

    // Below its box, or above it where the client area ends, and inside the client area.
    place(box, bubble) {
        const gap = this.gap;
        // Its size to the next whole pixel, in the client area's own pixels however the
        // page is scaled: offsetWidth would round a fraction down.
        const scale = this.client.getBoundingClientRect().width / this.client.offsetWidth || 1;
        const size = bubble.getBoundingClientRect();
        const [width, height] = [size.width, size.height].map((pixels) => Math.ceil(pixels / scale));
        let top = box.offsetTop + box.offsetHeight + gap;
        if (top + height > this.client.clientHeight) top = box.offsetTop - gap - height;
        const left = Math.max(0, Math.min(box.offsetLeft, this.client.clientWidth - width));
        bubble.style.left = `${left}px`;
        bubble.style.top = `${top}px`;
    }
}
