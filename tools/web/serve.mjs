// Serves a folder on the loopback interface: node tools/web/serve.mjs FOLDER [PORT]
import { addressOf, serveFolder } from './static_server.mjs';

const [folder = 'build-web/site', port = '8000'] = process.argv.slice(2);
const server = await serveFolder(folder, Number(port));
process.stdout.write(`${addressOf(server)}\n`);
