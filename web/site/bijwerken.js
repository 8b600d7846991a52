// The service worker for offline play, and the offer of a new version: when a newer site has
// been kept while this page runs an older one, the page asks in its own dialog whether to load
// it now, and reloads once the new version has taken over. "Later" lets it take over at the
// next start.

const $ = (id) => document.getElementById(id);

// Asked only when the page is free: not over the intro and not over a dialog of the game.
function vraagWanneerVrij(werker) {
  const vrij = () => $('intro').hidden && !document.querySelector('dialog[open]');
  if (!vrij()) {
    setTimeout(() => vraagWanneerVrij(werker), 500);
    return;
  }
  const d = $('bijwerken');
  d.addEventListener(
    'close',
    () => {
      if (d.returnValue !== 'ja') return;
      herladen = true;
      werker.postMessage({ t: 'nu' });
    },
    { once: true },
  );
  d.returnValue = '';
  d.showModal();
  d.querySelector('button').focus();
}

let herladen = false;
const aangeboden = new WeakSet();

async function registreer() {
  const sw = navigator.serviceWorker;
  const registratie = await sw.register('sw.js');
  sw.addEventListener('controllerchange', () => {
    if (herladen) location.reload();
  });
  // A version that is kept and waits: there is one to offer only when an older one serves.
  const bied = (werker) => {
    if (aangeboden.has(werker)) return;
    aangeboden.add(werker);
    vraagWanneerVrij(werker);
  };
  const wacht = (werker) => {
    if (!werker || !sw.controller) return;
    if (werker.state === 'installed') bied(werker);
    else
      werker.addEventListener('statechange', () => {
        if (werker.state === 'installed') bied(werker);
      });
  };
  wacht(registratie.waiting || registratie.installing);
  registratie.addEventListener('updatefound', () => wacht(registratie.installing));
  document.addEventListener('visibilitychange', () => {
    if (!document.hidden) registratie.update().catch(() => {});
  });
}

if ('serviceWorker' in navigator && location.protocol !== 'file:') {
  if (document.readyState === 'complete') registreer().catch(() => {});
  else window.addEventListener('load', () => registreer().catch(() => {}), { once: true });
}
