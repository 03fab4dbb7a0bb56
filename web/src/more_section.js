// The second panel's section, "More transformations", below the log of steps: folded
// until opened, and the page remembers that it was opened, as it remembers the log's fold.
// The panel itself, its code, styles and texts, is a module of its own (more_panel.js),
// fetched the first time the section opens, or when the page must name one of its
// operations first (a link's replay stopped at one; Page.buildPanels). A feature of the
// page (see page.js).
import { remember, remembered } from './steps.js';

const OPENED = 'rotasi-more-opened';

export class MoreSection {
    // `load` fetches the panel's module.
    constructor(section, load) {
        this.section = section;
        this.load = load;
        this.fold = document.getElementById('more_fold');
        this.title = document.getElementById('more_title');
        this.body = document.getElementById('more_body');
        this.panel = null;
    }

    async adopt(page) {
        const { keys, sources } = page.core.morePanel().texts;
        this.title.textContent = page.texts.get('More|title') ?? sources[keys.indexOf('title')];
        page.buildPanels = () => this.built(page);
        this.fold.addEventListener('click', () => {
            const open = this.fold.getAttribute('aria-expanded') !== 'true';
            remember(OPENED, open);
            this.setOpen(page, open);
        });
        this.section.hidden = false;
        if (remembered(OPENED)) await this.setOpen(page, true);
    }

    // The panel, built the first time it is asked for. One that could not be fetched is
    // asked for again the next time.
    built(page) {
        this.panel ??= this.load().then(({ MorePanel }) => new MorePanel(page, this.body),
            (error) => {
                this.panel = null;
                throw error;
            });
        return this.panel;
    }

    // Opened, the panel shows once it is built, unless the section was folded meanwhile.
    async setOpen(page, open) {
        this.fold.setAttribute('aria-expanded', String(open));
        if (!open) {
            this.body.hidden = true;
            return;
        }
        try {
            await this.built(page);
        } catch {
            // Not fetched (no network and no copy kept): the section stays folded.
            this.fold.setAttribute('aria-expanded', 'false');
            return;
        }
        this.body.hidden = this.fold.getAttribute('aria-expanded') !== 'true';
    }
}
