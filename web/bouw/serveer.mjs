// A small static file server for the built site (scripts/web.sh serve, and the browser tests):
// files below one folder, nothing else, on 127.0.0.1.
//   node serveer.mjs SITE_DIR [PORT]
import { createServer } from 'node:http';
import { readFile, stat } from 'node:fs/promises';
import { extname, join, normalize, resolve, sep } from 'node:path';

const Soorten = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.wasm': 'application/wasm',
  '.json': 'application/json',
  '.webmanifest': 'application/manifest+json',
  '.svg': 'image/svg+xml',
  '.png': 'image/png',
  '.gif': 'image/gif',
  '.opus': 'audio/ogg',
  '.ogg': 'audio/ogg',
  '.dam': 'application/octet-stream',
};

export function serveer(map, poort, host = '127.0.0.1') {
  const wortel = resolve(map);
  const server = createServer(async (vraag, antwoord) => {
    server.gevraagd.push(vraag.url);
    try {
      let pad = decodeURIComponent(new URL(vraag.url, 'http://x').pathname);
      if (pad.endsWith('/')) pad += 'index.html';
      const bestand = normalize(join(wortel, pad));
      if (bestand !== wortel && !bestand.startsWith(wortel + sep)) throw new Error('outside');
      if (!(await stat(bestand)).isFile()) throw new Error('not a file');
      const inhoud = await readFile(bestand);
      antwoord.writeHead(200, {
        'Content-Type': Soorten[extname(bestand)] || 'application/octet-stream',
        'Cache-Control': 'no-cache',
      });
      if (vraag.method !== 'HEAD') server.verzonden += inhoud.length;
      antwoord.end(vraag.method === 'HEAD' ? undefined : inhoud);
    } catch (e) {
      antwoord.writeHead(404, { 'Content-Type': 'text/plain; charset=utf-8' });
      antwoord.end('niet gevonden\n');
    }
  });
  server.verzonden = 0; // bytes of file contents sent, for the tests
  server.gevraagd = []; // the paths asked for, in order
  return new Promise((klaar) => server.listen(poort, host, () => klaar(server)));
}

if (import.meta.url === `file://${process.argv[1]}`) {
  const [map, poort = '8080'] = process.argv.slice(2);
  const server = await serveer(map, Number(poort));
  console.log(`Velvik: http://127.0.0.1:${server.address().port}/ (stop met Ctrl+C)`);
}
