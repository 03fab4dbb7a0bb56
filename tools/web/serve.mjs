// Serves a folder: node tools/web/serve.mjs [--lan] FOLDER [PORT]
// On the loopback interface only; with --lan on every interface, for the classroom's own
// network (a laptop's hotspot will do, no internet needed), printing the addresses phones
// reach it at and a QR code of the first.
import { networkInterfaces } from 'node:os';
import { addressOf, serveFolder } from './static_server.mjs';
import { terminalQr } from './terminal_qr.mjs';

// The addresses this machine has on its networks, loopback left out.
export function lanAddresses(port) {
    return Object.values(networkInterfaces()).flat()
        .filter((address) => address.family === 'IPv4' && !address.internal)
        .map((address) => `http://${address.address}:${port}/`);
}

const args = process.argv.slice(2);
const lan = args.includes('--lan');
const [folder = 'build-web/site', port = '8000'] = args.filter((arg) => arg !== '--lan');
const server = await serveFolder(folder, Number(port), { host: lan ? '0.0.0.0' : '127.0.0.1' });
if (!lan) {
    process.stdout.write(`${addressOf(server)}\n`);
} else {
    const addresses = lanAddresses(server.address().port);
    if (addresses.length === 0) {
        process.stdout.write(`No network found: only ${addressOf(server)} serves it.\n`);
    } else {
        process.stdout.write(`${addresses.join('\n')}\n${terminalQr(addresses[0])}`);
    }
}
