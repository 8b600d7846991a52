// Velvik's service worker: keeps the site's files so the game starts without a network once it
// has been visited. The list of files with the SHA-256 of each (the array of one placeholder)
// and the version are filled in by the site's build (web/bouw/dienstwerker.cmake); a new build
// gets a new cache and the old one is removed. The tune is kept when it is first played.
//
// Nothing is fetched twice: a file an older version kept that has not changed is taken from its
// cache, and one the page has just loaded is asked of the browser's own cache, which asks the
// server only whether it changed (a 304 without content). What is kept is checked against its
// SHA-256, so files of two builds never mix.
//
// A new version waits while an older one serves a page, until the page asks for it (it offers
// to reload, {t: 'nu'}); the first one takes over at once.
'use strict';
const Versie = '@VERSIE@';
const Bestanden = ['@BESTANDEN@'];
const Kas = 'velvik-' + Versie;

async function som(antwoord) {
  const bytes = await antwoord.clone().arrayBuffer();
  const hash = new Uint8Array(await crypto.subtle.digest('SHA-256', bytes));
  return Array.from(hash, (b) => b.toString(16).padStart(2, '0')).join('');
}

async function bewaar(kas, oudeKassen, pad, verwacht) {
  const url = new URL(pad, self.location).href;
  const al = await kas.match(url, { ignoreVary: true });
  if (al && (await som(al)) === verwacht) return;
  for (const oud of oudeKassen) {
    const bewaard = await oud.match(url, { ignoreVary: true });
    if (bewaard && (await som(bewaard)) === verwacht) return kas.put(url, bewaard);
  }
  const antwoord = await fetch(url, { cache: 'no-cache' });
  if (!antwoord.ok) throw new Error(`${pad}: ${antwoord.status}`);
  if ((await som(antwoord)) !== verwacht) throw new Error(`${pad}: not of this version`);
  return kas.put(url, antwoord);
}

self.addEventListener('install', (e) => {
  e.waitUntil(
    (async () => {
      const kas = await caches.open(Kas);
      const namen = (await caches.keys()).filter((n) => n.startsWith('velvik-') && n !== Kas);
      const oudeKassen = await Promise.all(namen.map((n) => caches.open(n)));
      await Promise.all(Bestanden.map(([pad, verwacht]) => bewaar(kas, oudeKassen, pad, verwacht)));
      if (!self.registration.active) await self.skipWaiting();
    })(),
  );
});

self.addEventListener('message', (e) => {
  if (e.data && e.data.t === 'nu') self.skipWaiting();
});

self.addEventListener('activate', (e) => {
  e.waitUntil(
    caches
      .keys()
      .then((namen) =>
        Promise.all(
          namen.filter((n) => n.startsWith('velvik-') && n !== Kas).map((n) => caches.delete(n)),
        ),
      )
      .then(() => self.clients.claim()),
  );
});

self.addEventListener('fetch', (e) => {
  const vraag = e.request;
  if (vraag.method !== 'GET' || new URL(vraag.url).origin !== self.location.origin) return;
  e.respondWith(
    caches.open(Kas).then(async (kas) => {
      const bewaard = await kas.match(vraag, { ignoreSearch: true, ignoreVary: true });
      if (bewaard) return bewaard;
      const antwoord = await fetch(vraag);
      if (antwoord.ok && new URL(vraag.url).pathname.includes('/Geluid/'))
        kas.put(vraag, antwoord.clone());
      return antwoord;
    }),
  );
});
