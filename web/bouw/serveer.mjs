// A small static file server for the built site (scripts/web.sh serve, and the browser tests):
// files below one folder, nothing else, on 127.0.0.1. A file is sent in the smallest form the
// browser accepts that lies beside it (X.br, X.gz, made when the site is built), with an ETag
// and a Last-Modified date; a browser that already has that form gets 304 and no content.
//   node serveer.mjs SITE_DIR [PORT]
import { createServer } from 'node:http';
import { createHash } from 'node:crypto';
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

// The codings a request accepts ("br, gzip;q=0.8, *;q=0"), as a set of names with q above 0.
export function aanvaardeCoderingen(kop = '') {
  const ja = new Set();
  for (const deel of kop.split(',')) {
    const [naam, ...rest] = deel.trim().toLowerCase().split(';');
    const q = rest.map((p) => p.trim()).find((p) => p.startsWith('q='));
    if (naam && !(q && Number(q.slice(2)) <= 0)) ja.add(naam);
  }
  return ja;
}

// Whether an If-None-Match header names this ETag (or is "*"); W/ prefixes are ignored, as
// the weak comparison a GET is judged by does.
function kentEtag(kop, etag) {
  const los = (t) => t.trim().replace(/^W\//, '');
  return kop.split(',').some((t) => los(t) === '*' || los(t) === etag);
}

export function serveer(map, poort, host = '127.0.0.1') {
  const wortel = resolve(map);
  const etags = new Map(); // path -> [size, mtime, etag]
  async function vorm(bestand) {
    const s = await stat(bestand).catch(() => null);
    if (!s || !s.isFile()) return null;
    const bekend = etags.get(bestand);
    let inhoud = null;
    if (!bekend || bekend[0] !== s.size || bekend[1] !== s.mtimeMs) {
      inhoud = await readFile(bestand);
      const som = createHash('sha256').update(inhoud).digest('base64url').slice(0, 27);
      etags.set(bestand, [s.size, s.mtimeMs, `"${som}"`]);
    }
    return { bestand, stat: s, etag: etags.get(bestand)[2], inhoud };
  }

  const server = createServer(async (vraag, antwoord) => {
    server.gevraagd.push(vraag.url);
    const socket = vraag.socket;
    const voor = socket.bytesWritten;
    let codering = '';
    antwoord.on('finish', () =>
      server.verslag.push({
        pad: vraag.url,
        status: antwoord.statusCode,
        codering,
        bytes: socket.bytesWritten - voor,
      }),
    );
    try {
      let pad = decodeURIComponent(new URL(vraag.url, 'http://x').pathname);
      if (pad.endsWith('/')) pad += 'index.html';
      const bestand = normalize(join(wortel, pad));
      if (bestand !== wortel && !bestand.startsWith(wortel + sep)) throw new Error('outside');
      const ms = server.vertraagd.get(pad);
      if (ms) await new Promise((klaar) => setTimeout(klaar, ms));
      const vervanger = server.vervangen.get(pad);
      if (vervanger) {
        antwoord.writeHead(200, {
          'Content-Type': Soorten[extname(bestand)] || 'application/octet-stream',
          'Cache-Control': 'no-cache',
        });
        antwoord.end(vervanger);
        return;
      }
      const gewoon = await vorm(bestand);
      if (!gewoon) throw new Error('not a file');
      // The compressed forms beside the file, if the browser takes them.
      const mag = aanvaardeCoderingen(vraag.headers['accept-encoding']);
      let gekozen = gewoon;
      let heeftVormen = false;
      for (const [naam, achtervoegsel] of [
        ['br', '.br'],
        ['gzip', '.gz'],
      ]) {
        const v = await vorm(bestand + achtervoegsel);
        if (!v) continue;
        heeftVormen = true;
        if (!codering && mag.has(naam)) {
          gekozen = v;
          codering = naam;
        }
      }
      const koppen = {
        'Content-Type': Soorten[extname(bestand)] || 'application/octet-stream',
        'Cache-Control': 'no-cache',
        ETag: gekozen.etag,
        'Last-Modified': gekozen.stat.mtime.toUTCString(),
      };
      if (heeftVormen) koppen.Vary = 'Accept-Encoding';
      const inm = vraag.headers['if-none-match'];
      const ims = Date.parse(vraag.headers['if-modified-since'] || '');
      const nietVeranderd = inm
        ? kentEtag(inm, gekozen.etag)
        : !Number.isNaN(ims) && Math.floor(gekozen.stat.mtimeMs / 1000) * 1000 <= ims;
      if (nietVeranderd) {
        antwoord.writeHead(304, koppen);
        antwoord.end();
        return;
      }
      const inhoud = gekozen.inhoud || (await readFile(gekozen.bestand));
      if (codering) koppen['Content-Encoding'] = codering;
      koppen['Content-Length'] = inhoud.length;
      antwoord.writeHead(200, koppen);
      if (vraag.method !== 'HEAD') server.verzonden += inhoud.length;
      antwoord.end(vraag.method === 'HEAD' ? undefined : inhoud);
    } catch (e) {
      antwoord.writeHead(404, { 'Content-Type': 'text/plain; charset=utf-8' });
      antwoord.end('niet gevonden\n');
    }
  });
  server.verzonden = 0; // bytes of file contents sent, for the tests
  server.gevraagd = []; // the paths asked for, in order
  server.verslag = []; // each answer: its path, status, coding and bytes on the wire
  server.vervangen = new Map(); // path -> contents sent in its place (the tests' new version)
  server.vertraagd = new Map(); // path -> milliseconds its answer waits (a slow connection)
  return new Promise((klaar) => server.listen(poort, host, () => klaar(server)));
}

if (import.meta.url === `file://${process.argv[1]}`) {
  const [map, poort = '8080'] = process.argv.slice(2);
  const server = await serveer(map, Number(poort));
  console.log(`Velvik: http://127.0.0.1:${server.address().port}/ (stop met Ctrl+C)`);
}
