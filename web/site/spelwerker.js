// The game in a web worker: the game's own C++ (velvik-spel.js and .wasm) with its window calls
// posted to the page. The page sends one command at a time ({t: 'opdracht'}) and holds input
// back until this worker says it is done ({t: 'klaar'}); the answers to the dialogs come as
// {t: 'antwoord'} meanwhile. The files the game writes under /velvik (its settings, the kept
// game) are sent to the page after every command and before every wait, to be kept in the
// browser's storage; the page gives them back at the start.
'use strict';

let antwoord = null; // resolves the wait for the page's answer to a dialog
let gereed; // resolves when the module has started
const klaarVoorGebruik = new Promise((klaar) => {
  gereed = klaar;
});
let bekend = new Map(); // path -> the bytes last sent to the page
const Map_ = '/velvik';

function alsBase64(bytes) {
  let s = '';
  for (let i = 0; i < bytes.length; i += 0x8000)
    s += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
  return btoa(s);
}
function uitBase64(tekst) {
  const s = atob(tekst);
  const bytes = new Uint8Array(s.length);
  for (let i = 0; i < s.length; ++i) bytes[i] = s.charCodeAt(i);
  return bytes;
}

function bestanden(map, uit) {
  for (const naam of FS.readdir(map)) {
    if (naam === '.' || naam === '..') continue;
    const pad = map + '/' + naam;
    const stat = FS.stat(pad);
    if (FS.isDir(stat.mode)) bestanden(pad, uit);
    else uit.set(pad, FS.readFile(pad));
  }
  return uit;
}

function gelijk(a, b) {
  if (!a || a.length !== b.length) return false;
  for (let i = 0; i < a.length; ++i) if (a[i] !== b[i]) return false;
  return true;
}

// Sends what changed under /velvik since the last time: new and changed files (only those are
// encoded), and null for files that are gone.
function stuurOpslag() {
  const nu = bestanden(Map_, new Map());
  const veranderd = {};
  let iets = false;
  for (const [pad, bytes] of nu)
    if (!gelijk(bekend.get(pad), bytes)) {
      veranderd[pad] = alsBase64(bytes);
      iets = true;
    }
  for (const pad of bekend.keys())
    if (!nu.has(pad)) {
      veranderd[pad] = null;
      iets = true;
    }
  bekend = nu;
  if (iets) postMessage({ t: 'opslag', bestanden: veranderd });
}

function schrijf(pad, bytes) {
  FS.mkdirTree(pad.substring(0, pad.lastIndexOf('/')));
  FS.writeFile(pad, bytes);
}

self.Velvik = {
  post(bericht) {
    postMessage(bericht);
  },
  wacht(bericht) {
    stuurOpslag();
    return new Promise((klaar) => {
      antwoord = klaar;
      postMessage(Object.assign(bericht, { wacht: true }));
    });
  },
};

var Module = {
  preRun: [
    () => {
      ENV.XDG_CONFIG_HOME = Map_ + '/config';
      ENV.XDG_DATA_HOME = Map_ + '/data';
      ENV.HOME = Map_;
    },
  ],
  onRuntimeInitialized: () => gereed(),
  print: (tekst) => console.log(tekst),
  printErr: (tekst) => console.warn(tekst),
};
importScripts('velvik-spel.js');

const roep = (naam, ...args) =>
  Module.ccall(
    naam,
    'number',
    args.map((a) => (typeof a === 'string' ? 'string' : 'number')),
    args,
    { async: true },
  );

// A file of the player's, for saving or opening: a plain name in a folder of its own.
function spelPad(map, naam) {
  const schoon =
    String(naam)
      .split(/[\\/]/)
      .pop()
      // eslint-disable-next-line no-control-regex -- the control characters are what is taken out
      .replace(/[\u0000-\u001f]/g, '') || 'spel.dam';
  return `/tmp/${map}/${schoon}`;
}

const Opdrachten = {
  async begin({ bestanden: opgeslagen }) {
    FS.mkdirTree(Map_);
    for (const [pad, inhoud] of Object.entries(opgeslagen || {})) {
      if (!pad.startsWith(Map_ + '/') || pad.includes('..') || typeof inhoud !== 'string') continue;
      try {
        const bytes = uitBase64(inhoud);
        schrijf(pad, bytes);
        bekend.set(pad, bytes);
      } catch (e) {
        /* a broken entry is left out */
      }
    }
    // Made and loaded; the page's menu, buttons and side screens come from the description it
    // posts first.
    await roep('velvik_maak');
  },
  async opslaan({ naam, pdn }) {
    const pad = spelPad('opslaan', naam);
    try {
      FS.unlink(pad);
    } catch (e) {
      /* not there */
    }
    FS.mkdirTree('/tmp/opslaan');
    await roep(pdn ? 'velvik_opslaan_pdn' : 'velvik_opslaan', pad);
    try {
      const data = FS.readFile(pad);
      FS.unlink(pad);
      postMessage({ t: 'download', naam: pad.split('/').pop(), data }, [data.buffer]);
    } catch (e) {
      /* the game said why nothing was written */
    }
  },
  async delen() {
    const pad = '/tmp/delen/partij.pdn';
    FS.mkdirTree('/tmp/delen');
    await roep('velvik_delen', pad);
    try {
      const tekst = FS.readFile(pad, { encoding: 'utf8' });
      FS.unlink(pad);
      postMessage({ t: 'gedeeld', tekst });
    } catch (e) {
      /* nothing on the board to share */
    }
  },
  async plakken({ tekst }) {
    await roep('velvik_open_gedeeld', String(tekst));
  },
  async openen({ naam, data }) {
    const pad = spelPad('openen', naam);
    schrijf(pad, new Uint8Array(data));
    await roep('velvik_openen', pad);
    try {
      FS.unlink(pad);
    } catch (e) {
      /* gone already */
    }
  },
  // Every child's progress into one file, downloaded; a file of it read back in.
  async voortgangbewaren({ naam }) {
    const pad = spelPad('voortgang', naam);
    try {
      FS.unlink(pad);
    } catch (e) {
      /* not there */
    }
    FS.mkdirTree('/tmp/voortgang');
    await roep('velvik_voortgang_bewaren', pad);
    try {
      const data = FS.readFile(pad);
      FS.unlink(pad);
      postMessage({ t: 'download', naam: pad.split('/').pop(), data }, [data.buffer]);
    } catch (e) {
      /* the game said why nothing was written */
    }
  },
  async voortgangopenen({ naam, data }) {
    const pad = spelPad('voortgangopenen', naam);
    schrijf(pad, new Uint8Array(data));
    await roep('velvik_voortgang_openen', pad);
    try {
      FS.unlink(pad);
    } catch (e) {
      /* gone already */
    }
  },
  async roep({ naam, args }) {
    if (!/^velvik_[a-z_]+$/.test(naam)) throw new Error('onbekende opdracht ' + naam);
    return roep(naam, ...(args || []));
  },
};

let rij = Promise.resolve();
onmessage = (e) => {
  const bericht = e.data;
  if (bericht.t === 'antwoord') {
    const klaar = antwoord;
    antwoord = null;
    if (klaar) klaar(bericht.waarde);
    return;
  }
  if (bericht.t !== 'opdracht') return;
  rij = rij.then(async () => {
    await klaarVoorGebruik;
    let uitkomst = null;
    try {
      uitkomst = await Opdrachten[bericht.opdracht](bericht);
      // A page can be closed at any moment: the game is kept after every command, as the
      // desktop keeps it when its window closes.
      if (!bericht.beweging) await roep('velvik_na_opdracht');
    } catch (fout) {
      postMessage({ t: 'fout', tekst: String((fout && (fout.stack || fout.message)) || fout) });
    }
    try {
      stuurOpslag();
    } catch (fout) {
      postMessage({
        t: 'fout',
        tekst: 'opslag: ' + String((fout && (fout.stack || fout.message)) || fout),
      });
    }
    postMessage({ t: 'klaar', id: bericht.id, uitkomst: uitkomst === undefined ? null : uitkomst });
  });
};
