// A link as a QR code a phone can scan off a terminal: the same encoder as the page's and
// the window's, each pair of module rows one line of half blocks, dark on light whatever
// the terminal's colours, with the quiet zone of four modules the standard asks for.
import { qrModules } from '../../web/src/qr.js';

export { qrModules };

// Each character shows two modules, the upper half block in the top one's colour over a
// background in the bottom one's; black and white are both set, so that a dark terminal
// shows the code as a light one does.
export function terminalQr(text) {
    const rows = qrModules(text);
    const lines = [];
    for (let y = 0; y < rows.length; y += 2) {
        let line = '';
        for (let x = 0; x < rows[y].length; x += 1) {
            const top = rows[y][x];
            const bottom = y + 1 < rows.length ? rows[y + 1][x] : false;
            line += `\x1b[${top ? 30 : 37};${bottom ? 40 : 47}m\u2580`;
        }
        lines.push(`${line}\x1b[0m`);
    }
    return `${lines.join('\n')}\n`;
}
