// Random replay sessions from a fixed seed: every command, clicks that fail among them,
// undo and redo, and now and then the log of steps; with the second panel's controls too
// where they are given.

// Whether the parity runs take the second panel's controls into their random sessions:
// only once the desktop driver types into and clicks them as the page's driver does.
export const WITH_SECOND_PANEL = false;

// The second panel's controls as randomSessions takes them, from its design table
// (Core.morePanel).
export function secondPanelControls({ controls }) {
    const named = (kind) => controls.filter((control) => control.kind === kind)
        .map((control) => control.name);
    return { textBoxes: named('text'), commandButtons: named('button') };
}

const TEXTS = ['', '0', '1', '2', '-1', '0.5', '-0.5', '1.5', '3', '10', '-3', '45', '90', '-30',
    '180', '0.1', '2e3', '1e38', '-1e38', '1e308', '1e999', '3.5e38', '.5', '5.', ' 7', '1,5',
    'abc', '0x10', '12 34', '-', '1e-999', '0.37', '7.25', '-2.5e2', '100', '1E2'];
const NON_ASCII = ['ñ', '١٢', '１２', '2\u200F', '数字 3', '1.5\u05D0'];

// A small, well-mixed generator (mulberry32): the same seed, the same sessions.
function generator(seed) {
    let state = seed >>> 0;
    const next = () => {
        state = (state + 0x6d2b79f5) >>> 0;
        let t = state;
        t = Math.imul(t ^ (t >>> 15), t | 1);
        t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
        return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
    };
    const below = (n) => Math.floor(next() * n);
    return { next, below, pick: (list) => list[below(list.length)] };
}

// `count` sessions of 10 to 40 commands, each ending with a dump, on the page's `controls`
// (a web driver's controls(), in drivers.mjs) and, where given, the second panel's
// (`secondPanel`, from secondPanelControls), typed into and clicked as often as the
// window's. `nonAscii` adds texts beyond ASCII; `grabFolder` makes a few sessions grab the
// window there.
export function randomSessions(count, seed, controls,
    { nonAscii = false, grabFolder = null, secondPanel = null } = {}) {
    const { optionButtons } = controls;
    const textBoxes = [...controls.textBoxes, ...(secondPanel?.textBoxes ?? [])];
    const commandButtons = [...controls.commandButtons, ...(secondPanel?.commandButtons ?? [])];
    const random = generator(seed);
    const texts = nonAscii ? [...TEXTS, ...NON_ASCII] : TEXTS;
    const sessions = [];
    for (let s = 0; s < count; s++) {
        let width = 11025;
        let height = 6420;
        const lines = [];
        const length = 10 + random.below(31);
        for (let i = 0; i < length; i++) {
            const roll = random.next();
            if (roll < 0.3) {
                const text = random.pick(texts);
                lines.push(text === '' && random.next() < 0.5
                    ? `type ${random.pick(textBoxes)}`
                    : `type ${random.pick(textBoxes)} ${text}`);
            } else if (roll < 0.5) {
                lines.push(`click ${random.pick(commandButtons)}`);
            } else if (roll < 0.56) {
                lines.push(`select ${random.pick(optionButtons)}`);
            } else if (roll < 0.66) {
                lines.push(`key ${random.pick(['Tab', 'Tab', 'Space', 'Return'])}`);
            } else if (roll < 0.79) {
                const x = 15 * random.below(width / 15);
                const y = 15 * random.below(height / 15);
                lines.push(`move ${x} ${y}`);
            } else if (roll < 0.81) {
                // Never smaller than designed: a control cut off by the window's edge
                // cannot be clicked on the page, where the desktop driver still could.
                width = 15 * (735 + random.below(300));
                height = 15 * (428 + random.below(200));
                lines.push(`resize ${width} ${height}`);
            } else if (roll < 0.82 && grabFolder) {
                lines.push(`grab ${grabFolder}/session-${s}.png`);
            } else if (roll < 0.88) {
                lines.push(random.next() < 0.6 ? 'undo' : 'redo');
            } else if (roll < 0.9) {
                lines.push('steps');
            } else {
                lines.push('dump');
            }
        }
        lines.push('dump');
        sessions.push(`${lines.join('\n')}\n`);
    }
    return sessions;
}
