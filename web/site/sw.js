// Velvik's service worker: keeps the site's files so the game starts without a network once it
// has been visited. The list of files (the array of one placeholder) and the version are filled
// in by the site's build (web/bouw/dienstwerker.cmake); a new build gets a new cache and the
// old one is removed. The tune is kept when it is first played.
'use strict';
const Versie = '@VERSIE@';
const Bestanden = ['@BESTANDEN@'];
const Kas = 'velvik-' + Versie;

self.addEventListener('install', (e) => {
  e.waitUntil(
    caches
      .open(Kas)
      .then((kas) => kas.addAll(Bestanden))
      .then(() => self.skipWaiting()),
  );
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
      const bewaard = await kas.match(vraag, { ignoreSearch: true });
      if (bewaard) return bewaard;
      const antwoord = await fetch(vraag);
      if (antwoord.ok && new URL(vraag.url).pathname.includes('/Geluid/'))
        kas.put(vraag, antwoord.clone());
      return antwoord;
    }),
  );
});
