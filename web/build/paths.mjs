// Where the build finds the page's sources (web/) and the program's (the repository).
import path from 'node:path';
import { fileURLToPath } from 'node:url';

export const WEB = path.join(path.dirname(fileURLToPath(import.meta.url)), '..');
export const ROOT = path.join(WEB, '..');
