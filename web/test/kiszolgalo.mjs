// A static file server on 127.0.0.1 and a free port, for the browser tests.
import { createServer } from 'node:http';
import { readFile } from 'node:fs/promises';
import path from 'node:path';

const TIPUSOK = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
};

// Serves the files of `mappa`; resolves to { url, keresek, leallit }, with
// every path asked for in `keresek`.
export function inditas(mappa) {
  const keresek = [];
  const szerver = createServer(async (kerdes, valasz) => {
    const ut = decodeURIComponent(new URL(kerdes.url, 'http://x').pathname);
    keresek.push(ut);
    const fajl = path.join(mappa, ut === '/' ? 'index.html' : ut);
    if (!fajl.startsWith(mappa + path.sep)) {
      valasz.writeHead(403).end();
      return;
    }
    try {
      const tartalom = await readFile(fajl);
      valasz.writeHead(200, { 'content-type':
        TIPUSOK[path.extname(fajl)] || 'application/octet-stream' });
      valasz.end(tartalom);
    } catch {
      valasz.writeHead(404).end();
    }
  });
  return new Promise((kesz) => {
    szerver.listen(0, '127.0.0.1', () => kesz({
      url: `http://127.0.0.1:${szerver.address().port}/`,
      keresek,
      leallit: () => new Promise((v) => szerver.close(v)),
    }));
  });
}
