// A link as a QR code, with the same encoder as the window's and the same settings: error
// correction MEDIUM and a quiet zone of four modules, as the standard asks for. A file of
// its own (qr.<hash>.js), fetched the first time a link is made: nothing of the encoder
// comes with the page's first visit. Drawn as SVG, one unit a module, so that it stays
// sharp at any size: beside the link, full screen on a projector, or on paper.
import qrcodegen from 'nayuki-qr-code-generator';

export const QUIET_ZONE = 4;
const SVG = 'http://www.w3.org/2000/svg';

// The code's modules, the quiet zone included, as rows of booleans (true: dark). A text
// too long for any QR code throws.
export function qrModules(text) {
    const code = qrcodegen.QrCode.encodeText(text, qrcodegen.QrCode.Ecc.MEDIUM);
    const size = code.size + 2 * QUIET_ZONE;
    return Array.from({ length: size }, (_, y) =>
        Array.from({ length: size }, (_, x) => code.getModule(x - QUIET_ZONE, y - QUIET_ZONE)));
}

// The dark modules as one path: each run of them along a row one rectangle.
function darkPath(rows) {
    let path = '';
    rows.forEach((row, y) => {
        for (let x = 0; x < row.length; x++) {
            if (!row[x]) continue;
            const from = x;
            while (row[x + 1]) x++;
            path += `M${from} ${y}h${x + 1 - from}v1h${from - x - 1}z`;
        }
    });
    return path;
}

function svgElement(name, attributes) {
    const element = document.createElementNS(SVG, name);
    for (const [key, value] of Object.entries(attributes)) element.setAttribute(key, value);
    return element;
}

// The QR code of `text` as an SVG element, dark on white, its quiet zone white too.
export function qrSvg(text) {
    const rows = qrModules(text);
    const side = rows.length;
    const svg = svgElement('svg', { viewBox: `0 0 ${side} ${side}`, 'shape-rendering': 'crispEdges' });
    svg.append(svgElement('rect', { width: side, height: side, fill: '#fff' }),
        svgElement('path', { d: darkPath(rows), fill: '#000' }));
    return svg;
}
