// The link "Make a task" or "Send steps" made, as a QR code beside it: large enough to
// scan from a phone, and full screen at a button, for a classroom's projector (the
// Fullscreen API; where the browser has none for an element, a phone's, the code covers
// the page instead). A click, Escape or the browser's own way out ends it. The encoder
// (qr.js) is fetched the first time a link is made.

export class LinkQr {
    // `figure` holds the code and the button; `load` fetches the encoder's module; `say`
    // shows a note; `word(key)` is a text in the page's language.
    constructor(figure, { load, say, word }) {
        this.figure = figure;
        this.code = figure.querySelector('.qr-code');
        this.full = figure.querySelector('.qr-full');
        this.load = load;
        this.say = say;
        this.code.setAttribute('aria-label', word('Task|qr'));
        this.full.textContent = word('Task|full screen');
        this.full.addEventListener('click', () => this.enterFullScreen());
        this.figure.addEventListener('click', (event) => {
            if (event.target !== this.full) this.leaveFullScreen();
        });
        document.addEventListener('keydown', (event) => {
            if (event.key === 'Escape') this.leaveFullScreen();
        });
        // The last link asked for: a code drawn late for an earlier one is not shown.
        this.link = null;
    }

    // Shows `link` as a QR code once the encoder is there; a note says why where it cannot.
    async show(link) {
        this.link = link;
        let encoder;
        try {
            encoder = await this.load();
        } catch {
            if (this.link !== link) return;
            this.hide('Task|qr not loaded');
            this.figure.dataset.settled = link;
            return;
        }
        if (this.link !== link) return;
        // Measured by bench/web_bench.mjs: the code made and put in the page.
        performance.mark('rotasi-qr');
        try {
            this.code.replaceChildren(encoder.qrSvg(link));
        } catch {
            this.hide('Task|qr too long');
            this.figure.dataset.settled = link;
            return;
        }
        this.figure.hidden = false;
        // The link the code shows, and that it is settled (the drivers wait for it).
        this.code.dataset.link = link;
        this.figure.dataset.settled = link;
        performance.measure('rotasi-qr', 'rotasi-qr');
    }

    hide(why) {
        this.link = null;
        this.leaveFullScreen();
        this.figure.hidden = true;
        this.code.replaceChildren();
        delete this.code.dataset.link;
        if (why) this.say(why);
    }

    async enterFullScreen() {
        if (this.figure.requestFullscreen && document.fullscreenEnabled) {
            try {
                await this.figure.requestFullscreen();
                return;
            } catch {
                // Refused: the code covers the page instead.
            }
        }
        this.figure.classList.add('covering');
    }

    leaveFullScreen() {
        this.figure.classList.remove('covering');
        if (document.fullscreenElement === this.figure) document.exitFullscreen().catch(() => {});
    }
}
