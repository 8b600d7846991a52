// The game window of the browser edition, on the page's side: it builds the board, the panel
// and the menu, shows what the game in the worker (spelwerker.js) sets, and sends the player's
// clicks, keys and menu choices to it, one at a time. While the game is busy with one (the
// computer thinking, a pause, a dialog) the page keeps painting and answering but holds other
// input back, as the desktop window does.
//
// The menu, the buttons' captions and commands, the side screens' texts and the names the
// worker's messages use come from the game's own description (game/beschrijving.h), which the
// worker posts when the game is made.

import { toonVoortgang, toonWieSpeeltEr } from './profielen.js';

const $ = (id) => document.getElementById(id);

// The description: menu, knoppen, schermen, labels, markeringen, toetsen, beweegplekken,
// achtergrond, computerDenkt.
let Beschrijving = null;

// --- storage: the files the game keeps, by their path in the worker ---
// One entry for each file, "velvik-bestand:<path>" holding its bytes in base64, so that a command
// writes only the files it changed. Older pages kept all files in one object under
// "velvik-bestanden"; that is taken over once. An entry that is not what the page wrote (a value
// of another kind, a path outside the game's folder, text that is no base64) is dropped: the game
// starts clean without it, and the page says so once.
const OpslagVoorvoegsel = 'velvik-bestand:';
const OudeOpslagSleutel = 'velvik-bestanden';
const IsOpslagPad = (pad) =>
  typeof pad === 'string' && pad.startsWith('/velvik/') && !pad.split('/').includes('..');
const IsBase64 = (tekst) =>
  typeof tekst === 'string' && tekst.length % 4 === 0 && /^[A-Za-z0-9+/]*={0,2}$/.test(tekst);
const OpslagKapotTekst =
  'Wat Velvik in deze browser bewaard had, kon niet gelezen worden. Je begint opnieuw.';
const OpslagFoutTekst =
  'Je spel en je instellingen kunnen nu niet bewaard worden. Je kunt gewoon verder spelen.';

// The files kept, by path, and whether something kept had to be dropped.
function leesOpslag() {
  const bestanden = {};
  let kapot = false;
  try {
    const oud = localStorage.getItem(OudeOpslagSleutel);
    if (oud !== null) {
      let alles = null;
      try {
        alles = JSON.parse(oud);
      } catch (e) {
        /* not even JSON */
      }
      const isObject = alles !== null && typeof alles === 'object' && !Array.isArray(alles);
      kapot = !isObject;
      for (const [pad, inhoud] of Object.entries(isObject ? alles : {})) {
        if (IsOpslagPad(pad) && IsBase64(inhoud)) bestanden[pad] = inhoud;
        else kapot = true;
      }
    }
    const weg = [];
    for (let i = 0; i < localStorage.length; ++i) {
      const sleutel = localStorage.key(i);
      if (!sleutel.startsWith(OpslagVoorvoegsel)) continue;
      const pad = sleutel.slice(OpslagVoorvoegsel.length);
      const inhoud = localStorage.getItem(sleutel);
      if (IsOpslagPad(pad) && IsBase64(inhoud)) bestanden[pad] = inhoud;
      else weg.push(sleutel);
    }
    kapot = kapot || weg.length > 0;
    for (const sleutel of weg) localStorage.removeItem(sleutel);
    if (oud !== null) {
      // Each file under its own key from now on; the old object goes once they all stand.
      for (const [pad, inhoud] of Object.entries(bestanden))
        if (localStorage.getItem(OpslagVoorvoegsel + pad) === null)
          localStorage.setItem(OpslagVoorvoegsel + pad, inhoud);
      localStorage.removeItem(OudeOpslagSleutel);
    }
  } catch (e) {
    /* no storage at all, or full: what could be read is used */
  }
  return { bestanden, kapot };
}

// Writes the files that changed (null: the file is gone); a failure is told once, until a write
// succeeds again.
let opslagFoutGemeld = false;
function bewaarOpslag(veranderd) {
  let gelukt = true;
  for (const [pad, inhoud] of Object.entries(veranderd)) {
    if (!IsOpslagPad(pad)) continue;
    try {
      if (inhoud === null) localStorage.removeItem(OpslagVoorvoegsel + pad);
      else localStorage.setItem(OpslagVoorvoegsel + pad, inhoud);
    } catch (e) {
      gelukt = false;
    }
  }
  if (!gelukt && !opslagFoutGemeld) toonInfo(OpslagFoutTekst);
  opslagFoutGemeld = !gelukt;
  // Once the player has played (the game or the lessons left something in the data folder), the
  // browser is asked to keep the site's storage rather than clear it when space runs short or
  // the site has not been visited for a while.
  if (Object.keys(veranderd).some((pad) => pad.startsWith('/velvik/data/'))) vraagBlijvendeOpslag();
}

let blijvendGevraagd = false;
function vraagBlijvendeOpslag() {
  if (blijvendGevraagd) return;
  blijvendGevraagd = true;
  const opslag = navigator.storage;
  if (!opslag || !opslag.persist) return;
  opslag
    .persisted()
    .then((al) => al || opslag.persist())
    .catch(() => {});
}

// --- the board ---
const vakjes = [];
const beelden = new Array(64).fill(0);
let focusVakje = 56;

// The board's names along its edges, on a layer over the board: where the squares are large,
// small in the outer corner a piece leaves free (the file letters in the bottom row's bottom
// right corners, the ranks in the left column's top left corners); where they are small (phones),
// in a thin margin beside the board, left of the ranks and below the files, so that they stay
// readable. They are filled in with the squares' names. A square's own name already says it to
// a screen reader.
const randBestanden = [];
const randRangen = [];
function maakRanden(bord) {
  const laag = document.createElement('div');
  laag.id = 'randen';
  laag.setAttribute('aria-hidden', 'true');
  for (let k = 0; k < 8; ++k) {
    const bestand = document.createElement('span');
    bestand.className = 'rand bestand ' + (k % 2 ? 'oplicht' : 'opdonker');
    bestand.style.setProperty('--k', String(k));
    const rang = document.createElement('span');
    rang.className = 'rand rang ' + (k % 2 ? 'opdonker' : 'oplicht');
    rang.style.setProperty('--k', String(k));
    laag.append(bestand, rang);
    randBestanden.push(bestand);
    randRangen.push(rang);
  }
  bord.appendChild(laag);
}

function maakBord() {
  const bord = $('bord');
  for (let rij = 0; rij < 8; ++rij) {
    const rijElement = document.createElement('div');
    rijElement.setAttribute('role', 'row');
    rijElement.className = 'rij';
    for (let kolom = 0; kolom < 8; ++kolom) {
      const i = rij * 8 + kolom;
      const v = document.createElement('div');
      v.className = 'vak ' + ((rij + kolom) % 2 ? 'donker' : 'licht');
      v.setAttribute('role', 'gridcell');
      v.tabIndex = i === focusVakje ? 0 : -1;
      v.addEventListener('click', () => {
        zetFocus(i, false);
        klikVakje(i);
      });
      v.addEventListener('pointerenter', (e) => {
        if (e.pointerType === 'mouse') beweeg('velvik_beweeg', i);
      });
      v.addEventListener('keydown', (e) => toetsOpBord(e));
      // A square that gets the keyboard another way (Tab, a click, a screen reader) becomes
      // the game's focus square.
      v.addEventListener('focus', () => {
        if (i !== focusVakje && !bezig && werker)
          verstuur('roep', { naam: 'velvik_kies_focus', args: [i], beweging: true }, false);
        zetFocus(i, false);
      });
      rijElement.appendChild(v);
      vakjes.push(v);
    }
    bord.appendChild(rijElement);
  }
  maakRanden(bord);
}

// A click on a square; one that comes while the computer thinks is explained by the page itself,
// with the game's own sentence, as the worker is busy with the search.
function klikVakje(i) {
  if (bezig) {
    if (document.body.classList.contains('zandloper') && Beschrijving)
      zetUitleg(Beschrijving.computerDenkt, UitlegDuurMs);
    return;
  }
  stuur('roep', { naam: 'velvik_klik', args: [i] });
}

function zetFocus(i, focus = true) {
  vakjes[focusVakje].tabIndex = -1;
  focusVakje = i;
  vakjes[i].tabIndex = 0;
  if (focus) vakjes[i].focus();
}

// The keys of keyboard play, by the game's names for them: the arrows move the focus square to
// the nearest dark square that way, Home, Page Up, End and Page Down one square diagonally (the
// number pad's 7, 9, 1 and 3), Enter and Space click it, Escape lets go, Backspace is "1 zet
// terug"; minus and plus step back and on through the game's moves (Escape then goes back to the
// game).
const Toetsen = {
  ArrowLeft: 'Links',
  ArrowRight: 'Rechts',
  ArrowUp: 'Omhoog',
  ArrowDown: 'Omlaag',
  Enter: 'Kies',
  ' ': 'Kies',
  Escape: 'Loslaten',
  Backspace: 'Terug',
  '-': 'ZetTerug',
  '+': 'ZetVooruit',
  '=': 'ZetVooruit',
  Home: 'LinksOmhoog',
  PageUp: 'RechtsOmhoog',
  End: 'LinksOmlaag',
  PageDown: 'RechtsOmlaag',
};
function toetsOpBord(e) {
  const toets = Toetsen[e.key];
  if (toets === undefined || !Beschrijving || e.altKey || e.ctrlKey || e.metaKey) return;
  e.preventDefault();
  if (bezig) {
    if (toets === 'Kies') klikVakje(focusVakje);
    return;
  }
  stuur('roep', { naam: 'velvik_toets', args: [Beschrijving.toetsen.indexOf(toets)] });
}

// Texts that say where something stands follow the layout: upright the panel is below the
// board, not to its right.
const Rechtop = matchMedia('(max-aspect-ratio: 1/1)');
const Plekken = [[' rechts staat', ' onder het bord staat']];
function opDezePlek(tekst) {
  if (!Rechtop.matches) return tekst;
  return Plekken.reduce((t, [rechts, onder]) => t.replaceAll(rechts, onder), tekst);
}
Rechtop.addEventListener('change', () => {
  for (const el of document.querySelectorAll('[data-tekst]'))
    el.textContent = opDezePlek(el.dataset.tekst);
});

// --- the menu and the buttons ---
// A command goes to the game; what the page does itself after it (a side screen, a file), by
// the command's "vervolg".
const Vervolg = {
  help: () => toonHelp(),
  regels: () => toonRegels(),
  gebruik: () => toonGebruik(),
  stoppen: () => stoppen(),
  opslaan: () => kiesOpslaan(),
  openen: () => kiesOpenen(),
  opslaanpdn: () => kiesOpslaanPdn(),
  delen: () => stuur('delen'),
  plakken: () => plakKlembord(),
  voortgangbewaren: () => kiesVoortgangBewaren(),
  voortgangopenen: () => kiesVoortgangOpenen(),
};
async function voerUit({ opdracht, vervolg }) {
  const verder = await stuur('roep', { naam: 'velvik_opdracht', args: [opdracht] });
  if (verder && Vervolg[vervolg]) await Vervolg[vervolg]();
}

const menuItems = new Map(); // name -> element
const menuRegels = new Map(); // name -> the description's line

// Builds the menu from the description's tree, depth first: the first line is the menu bar's
// one menu (the menu button), its items go into #menu, a submenu's into a group of its own.
function maakMenu(regels) {
  menuItems.clear();
  menuRegels.clear();
  const [hoofd, ...rest] = regels;
  // The caption's first word alone where the button stands among the thumb's buttons.
  const kort = hoofd.tekst.split(' ')[0];
  const kop = document.createElement('span');
  kop.textContent = kort;
  const staart = document.createElement('span');
  staart.className = 'menustaart';
  staart.textContent = hoofd.tekst.slice(kort.length);
  $('menuknop').replaceChildren(kop, staart);
  $('menu').setAttribute('aria-label', hoofd.tekst);
  $('menu').replaceChildren();
  const open = [null, $('menu')]; // the element that takes the lines of each depth
  for (const regel of rest) {
    const ouder = open[regel.diepte];
    open.length = regel.diepte + 1;
    if (regel.soort === 'lijn') {
      const lijn = document.createElement('div');
      lijn.setAttribute('role', 'separator');
      lijn.id = regel.naam;
      ouder.appendChild(lijn);
      continue;
    }
    const knop = document.createElement('button');
    knop.type = 'button';
    // An item with a check mark is a menuitemcheckbox: a plain menuitem has no checked state.
    knop.setAttribute('role', regel.vinkje !== undefined ? 'menuitemcheckbox' : 'menuitem');
    knop.id = regel.naam;
    knop.textContent = regel.tekst;
    menuItems.set(regel.naam, knop);
    menuRegels.set(regel.naam, regel);
    ouder.appendChild(knop);
    if (regel.vinkje !== undefined) knop.setAttribute('aria-checked', String(regel.vinkje));
    if (regel.soort === 'submenu') {
      knop.setAttribute('aria-haspopup', 'menu');
      knop.setAttribute('aria-expanded', 'false');
      const groep = document.createElement('div');
      groep.setAttribute('role', 'menu');
      groep.setAttribute('aria-label', regel.tekst);
      groep.className = 'submenu';
      groep.hidden = true;
      ouder.appendChild(groep);
      open.push(groep);
      // A submenu the game has disabled does not open (the players are chosen once a load).
      knop.addEventListener('click', () => {
        if (knop.getAttribute('aria-disabled') === 'true') return;
        const dicht = groep.hidden;
        groep.hidden = !dicht;
        knop.setAttribute('aria-expanded', String(dicht));
      });
    } else {
      knop.addEventListener('click', async () => {
        if (knop.getAttribute('aria-disabled') === 'true' || bezig) return;
        sluitMenu();
        await voerUit(regel);
        // The board has the keys again after the command, unless it went on to a side screen
        // or a dialog that took them.
        const nu = document.activeElement;
        const weg = !nu || nu === document.body || $('menu').contains(nu) || nu === $('menuknop');
        if (weg && !$('spel').hidden && !document.querySelector('dialog[open]'))
          vakjes[focusVakje].focus();
      });
    }
  }
}

// The panel's buttons: their captions and commands; the board takes the keyboard after the
// ones that begin a game. The places the mouse gets a hover text over.
function verbindKnoppen() {
  for (const knop of Beschrijving.knoppen) {
    const el = $(knop.naam);
    // A button of the game the page has no place for, or one that follows the menu.
    if (!el || knop.naam in Duimknoppen) continue;
    el.textContent = knop.tekst;
    el.onclick = async () => {
      await voerUit(knop);
      if (knop.bordNaKlik) vakjes[focusVakje].focus();
    };
  }
  for (const [id, element] of Object.entries(Beschrijving.beweegplekken)) {
    $(id).onpointerenter = (e) => {
      if (e.pointerType === 'mouse') beweeg('velvik_beweeg_over', element);
    };
  }
}

// The buttons of the common commands: "Opnieuw spelen", "Tip", "Leer dammen" and "Puzzels" are
// the menu's own items, enabled as they are; "1 zet terug" is the panel's button, usable when
// that one is. On phones and tablets they stand in a bar at the bottom, where a thumb reaches
// them, with the menu button; on larger screens "Leer dammen" and "Puzzels" stand in the panel
// and the menu at the top.
const Duimknoppen = {
  cmdDuimOpnieuw: 'mnuOpnieuw',
  cmdDuimTip: 'mnuTip',
  cmdLeerDammen: 'mnuLeerDammen',
  cmdPuzzels: 'mnuPuzzels',
};
// "Opnieuw spelen" brings back "Spel starten" and sets the games won back to 0; once a game has
// been started the page asks first. The game itself stays: "Verder spelen" brings it back.
const OpnieuwVraag = 'Wil je opnieuw beginnen? De scores gaan dan terug naar 0.';
function verbindDuimknoppen() {
  for (const [id, naam] of Object.entries(Duimknoppen)) {
    const regel = menuRegels.get(naam);
    const el = $(id);
    el.textContent = regel.tekst;
    el.onclick = async () => {
      if (el.disabled || bezig) return;
      if (regel.opdracht === menuRegels.get('mnuOpnieuw').opdracht && $('cmdStarten').hidden) {
        const ja = await toonMelding(OpnieuwVraag, 'vraag', [
          ['Ja', 1],
          ['Nee', 0],
        ]);
        if (!ja) return;
      }
      await voerUit(regel);
    };
  }
  const terug = Beschrijving.knoppen.find((k) => k.naam === 'cmdOngedaan');
  $('cmdDuimTerug').textContent = terug.tekst;
  $('cmdDuimTerug').onclick = () => {
    if (!$('cmdDuimTerug').disabled) voerUit(terug);
  };
  spiegelDuimknoppen();
}
function spiegelDuimknoppen() {
  for (const [id, naam] of Object.entries(Duimknoppen)) {
    const item = menuItems.get(naam);
    if (item) $(id).disabled = item.getAttribute('aria-disabled') === 'true';
  }
  const ongedaan = $('cmdOngedaan');
  $('cmdDuimTerug').disabled = ongedaan.hidden || ongedaan.disabled;
}
// The bar's place for the panel's "Leer dammen" and "Puzzels" and the menu button.
const Duimbalk = matchMedia('(max-width: 1100px), (max-height: 600px)');
function plaatsDuimbalk() {
  const balk = $('duimbalk');
  if (Duimbalk.matches) balk.append($('cmdLeerDammen'), $('cmdPuzzels'), $('menubalk'));
  else {
    $('leerknoppen').append($('cmdLeerDammen'), $('cmdPuzzels'));
    $('spel').prepend($('menubalk'));
  }
}
Duimbalk.addEventListener('change', plaatsDuimbalk);

function openMenu() {
  if (bezig) return;
  $('menu').hidden = false;
  $('menuknop').setAttribute('aria-expanded', 'true');
  $('menu').querySelector('[role^=menuitem]').focus();
}
function sluitMenu() {
  $('menu').hidden = true;
  $('menuknop').setAttribute('aria-expanded', 'false');
}

function toetsInMenu(e) {
  if (e.key === 'Escape') {
    sluitMenu();
    $('menuknop').focus();
    e.preventDefault();
    return;
  }
  if (e.key !== 'ArrowDown' && e.key !== 'ArrowUp') return;
  const items = [...$('menu').querySelectorAll('[role^=menuitem]')].filter(
    (el) => el.offsetParent !== null,
  );
  const nu = items.indexOf(document.activeElement);
  const volgende = items[(nu + (e.key === 'ArrowDown' ? 1 : items.length - 1)) % items.length];
  if (volgende) volgende.focus();
  e.preventDefault();
}

// --- talking to the game ---
let werker = null;
let bezig = false;
let volgnummer = 0;
const wachtOpKlaar = new Map();

function stuur(opdracht, velden = {}) {
  if (bezig || !werker) return Promise.resolve(null);
  bezig = true;
  document.body.classList.add('bezig');
  return verstuur(opdracht, velden, true);
}
function verstuur(opdracht, velden, echt) {
  const id = ++volgnummer;
  werker.postMessage(Object.assign({ t: 'opdracht', opdracht, id }, velden));
  return new Promise((klaar) => wachtOpKlaar.set(id, { klaar, echt }));
}

// The mouse moving over the board or the panel: the information line's hover texts. Such a
// move is no input that waits: it is dropped while the game is busy, and a click that comes
// while it runs follows it in the worker's queue.
let laatsteBeweging = '';
let beweegt = false;
function beweeg(naam, waarde) {
  const sleutel = naam + waarde;
  if (bezig || beweegt || !werker || sleutel === laatsteBeweging) return;
  laatsteBeweging = sleutel;
  beweegt = true;
  verstuur('roep', { naam, args: [waarde], beweging: true }, false).then(() => {
    beweegt = false;
  });
}

function toonInfo(tekst) {
  $('lblInfo').dataset.tekst = tekst;
  $('lblInfo').textContent = opDezePlek(tekst);
}

// The explanation line: why a click was refused, what the tip shows, a kind word. Its text is
// also its accessible name; it clears itself after duur milliseconds when that is above 0.
const UitlegDuurMs = 6000; // as long as the game shows a refused click's reason
// The panel "Zetten": one entry a move, the marked one standing out; the last move in sight. A
// move is clicked, or reached with minus and plus on the board. It is open where it has room
// beside the board and folded below it, again whenever the screen turns; the player may open
// or fold it in between.
const ruimBeeld = matchMedia('(min-aspect-ratio: 1/1) and (min-height: 601px)');
ruimBeeld.addEventListener('change', () => ($('zettenpaneel').open = ruimBeeld.matches));
// (A module runs once the page is parsed.)
$('zettenpaneel').open = ruimBeeld.matches;
function toonZetten(zetten, gemarkeerd) {
  const lijst = $('lstZetten');
  lijst.replaceChildren(
    ...zetten.map((tekst, i) => {
      const zet = document.createElement('span');
      zet.textContent = tekst;
      // A click on a move shows the position after it.
      zet.addEventListener('click', () => {
        if (!bezig) stuur('roep', { naam: 'velvik_kijk', args: [i + 1] });
      });
      if (i === gemarkeerd) {
        zet.className = 'laatste';
        zet.setAttribute('aria-current', 'true');
      }
      return zet;
    }),
  );
  const paneel = $('zettenpaneel');
  paneel.hidden = zetten.length === 0;
  // The moves take the decoration's place.
  $('imgVelvik').style.display = zetten.length ? 'none' : '';
  toonGemarkeerd();
}
// The marked move in the middle of the list's view (the last one at its end).
function toonGemarkeerd() {
  const lijst = $('lstZetten');
  const zet = lijst.querySelector('.laatste');
  lijst.scrollTop = zet
    ? zet.offsetTop - (lijst.clientHeight - zet.offsetHeight) / 2
    : lijst.scrollHeight;
}
// Opened, or laid out anew (the screen turned, the window resized), the list shows the marked
// move.
$('zettenpaneel').addEventListener('toggle', toonGemarkeerd);
new ResizeObserver(toonGemarkeerd).observe($('lstZetten'));

let uitlegTimer = 0;
function zetUitleg(tekst, duur) {
  const el = $('uitleg');
  el.textContent = tekst;
  el.setAttribute('aria-label', tekst);
  el.hidden = !tekst;
  clearTimeout(uitlegTimer);
  if (tekst && duur > 0) uitlegTimer = setTimeout(() => zetUitleg('', 0), duur);
}

// The party when a player has won: confetti over the board and stars on the winner's pieces.
function vierFeest(laag, hoog, ms) {
  const laagje = document.createElement('div');
  laagje.className = 'feest';
  laagje.setAttribute('aria-hidden', 'true');
  const kleuren = ['#ff3b3b', '#ffd400', '#27c93f', '#2f8cff', '#ff7bd5', '#ff9f1c'];
  for (let n = 0; n < 80; ++n) {
    const snipper = document.createElement('i');
    snipper.style.left = `${Math.random() * 100}%`;
    snipper.style.background = kleuren[n % kleuren.length];
    snipper.style.animationDelay = `${Math.random() * Math.min(ms, 1500)}ms`;
    snipper.style.animationDuration = `${900 + Math.random() * 900}ms`;
    laagje.appendChild(snipper);
  }
  $('bord').appendChild(laagje);
  for (let i = 0; i < 64; ++i) {
    if (i < 32 ? (laag >>> i) & 1 : (hoog >>> (i - 32)) & 1) vakjes[i].classList.add('ster');
  }
  return new Promise((klaar) =>
    setTimeout(() => {
      laagje.remove();
      vakjes.forEach((v) => v.classList.remove('ster'));
      klaar();
    }, ms),
  );
}

function zetMarkering(klasse, laag, hoog) {
  for (let i = 0; i < 64; ++i) {
    const aan = i < 32 ? (laag >>> i) & 1 : (hoog >>> (i - 32)) & 1;
    vakjes[i].classList.toggle(klasse, aan === 1);
  }
}
const markeringTimers = {}; // by mark

const Berichten = {
  vakje({ v, b }) {
    if (v < 0 || v >= 64) return;
    beelden[v] = b;
    vakjes[v].dataset.beeld = String(b);
  },
  namen({ namen }) {
    // The game's own words for each square: "c3: witte schijf"; its coordinate is data-veld.
    namen.forEach((naam, i) => {
      vakjes[i].setAttribute('aria-label', naam);
      const veld = naam.split(':')[0];
      vakjes[i].dataset.veld = veld;
      // As the board is drawn now, turned or not.
      if (i >= 56) randBestanden[i - 56].textContent = veld.slice(0, 1);
      if (i % 8 === 0) randRangen[i / 8].textContent = veld.slice(1);
    });
  },
  focus({ v }) {
    if (v < 0 || v >= 64) return;
    zetFocus(v, vakjes.includes(document.activeElement));
  },
  beschrijving({ b }) {
    Beschrijving = b;
    maakMenu(b.menu);
    verbindKnoppen();
    verbindDuimknoppen();
  },
  tekst({ id, tekst }) {
    const el = $(id);
    if (!el) return;
    el.dataset.tekst = tekst;
    el.textContent = opDezePlek(tekst);
  },
  zichtbaar({ id, aan }) {
    const el = $(id);
    if (el) el.style.visibility = aan ? '' : 'hidden';
  },
  knop({ id, aan, zichtbaar }) {
    const el = $(id);
    // "Leer dammen" and "Puzzels" stand on the page at all times, enabled as the menu has them.
    if (!el || id in Duimknoppen) return;
    el.disabled = !aan;
    el.hidden = !zichtbaar;
    spiegelDuimknoppen();
  },
  knoptekst({ id, tekst }) {
    const el = $(id);
    if (el) el.textContent = tekst;
  },
  knopgekozen({ id, aan }) {
    const el = $(id);
    if (el) el.setAttribute('aria-pressed', aan ? 'true' : 'false');
  },
  async wiespeelter(bericht) {
    // At start it comes after the intro.
    await introVoorbij();
    return toonWieSpeeltEr(bericht);
  },
  async voortgang({ pagina }) {
    const terug = await toonVoortgang(pagina, toonScherm);
    toonScherm('spel');
    return terug;
  },
  menu({ id, aan, vinkje }) {
    const el = menuItems.get(id);
    if (!el) return;
    el.setAttribute('aria-disabled', aan ? 'false' : 'true');
    if (el.hasAttribute('aria-checked')) el.setAttribute('aria-checked', vinkje ? 'true' : 'false');
    spiegelDuimknoppen();
  },
  omdraaien({ aan, vinkje }) {
    $('chkOmdraaien').disabled = !aan;
    $('chkOmdraaien').checked = vinkje;
  },
  beurt({ kant }) {
    // The picture of the pieces of the side to move.
    $('imgBeurt').src = kant === 1 ? 'Beeld/Pwit.gif' : 'Beeld/Pzwart.gif';
    $('imgBeurt').alt = kant === 1 ? 'wit' : 'zwart';
  },
  velvikbeeld({ svg }) {
    // Drawn by the game's own metafile reader as an SVG picture.
    $('imgVelvik').replaceChildren();
    if (svg) {
      const img = document.createElement('img');
      img.alt = '';
      img.src = 'data:image/svg+xml;charset=utf-8,' + encodeURIComponent(svg);
      $('imgVelvik').appendChild(img);
    }
  },
  pijl({ zandloper }) {
    document.body.classList.toggle('zandloper', !!zandloper);
  },
  markering({ soort, laag, hoog, duur }) {
    zetMarkering(soort, laag, hoog);
    clearTimeout(markeringTimers[soort]);
    if (duur > 0) markeringTimers[soort] = setTimeout(() => zetMarkering(soort, 0, 0), duur);
  },
  muziek({ speelt }) {
    Geluid.zetMuziek(!!speelt);
  },
  geluidje({ noten }) {
    Geluid.speelNoten(noten);
  },
  uitleg({ tekst, duur }) {
    zetUitleg(tekst, duur);
  },
  async feest({ laag, hoog, ms }) {
    await vierFeest(laag, hoog, ms);
    return 1;
  },
  async melding({ tekst, pictogram }) {
    return toonMelding(tekst, pictogram, [['OK', 1]]);
  },
  async vraag({ tekst, pictogram }) {
    return toonMelding(tekst, pictogram, [
      ['Ja', 1],
      ['Nee', 0],
    ]);
  },
  async invoer({ vraag, titel, standaard }) {
    return toonInvoer(vraag, titel, standaard);
  },
  async kies({ vraag, regels, gekozen }) {
    return toonKeuze(vraag, regels, gekozen);
  },
  zetten({ zetten, gemarkeerd }) {
    toonZetten(zetten, gemarkeerd);
  },
  lessen({ aan }) {
    // The lessons' panel in the place of the status panel, or the status panel back.
    for (const el of $('paneel').children)
      if (el.id !== 'lessen') el.classList.toggle('bijles', !!aan);
    $('lessen').hidden = !aan;
  },
  opslag({ bestanden }) {
    bewaarOpslag(bestanden);
  },
  gedeeld({ tekst }) {
    deelLink(tekst);
  },
  download({ naam, data }) {
    const url = URL.createObjectURL(new Blob([data], { type: 'application/octet-stream' }));
    const a = document.createElement('a');
    a.href = url;
    a.download = naam;
    document.body.appendChild(a);
    a.click();
    a.remove();
    setTimeout(() => URL.revokeObjectURL(url), 10000);
  },
  fout({ tekst }) {
    console.error('Velvik:', tekst);
  },
  klaar({ id, uitkomst }) {
    const wacht = wachtOpKlaar.get(id);
    if (!wacht) return;
    wachtOpKlaar.delete(id);
    if (wacht.echt) {
      bezig = false;
      document.body.classList.remove('bezig');
    }
    wacht.klaar(uitkomst);
  },
};

async function opBericht(e) {
  const bericht = e.data;
  const doe = Berichten[bericht.t];
  if (!doe) return;
  const waarde = await doe(bericht);
  if (bericht.wacht) werker.postMessage({ t: 'antwoord', waarde });
}

// --- dialogs ---
const Pictogrammen = { geen: '', uitroep: '⚠', vraag: '?' };
function toonMelding(tekst, pictogram, knoppen) {
  const d = $('melding');
  d.querySelector('.bericht').textContent = tekst;
  d.querySelector('.pictogram').textContent = Pictogrammen[pictogram] || '';
  d.querySelector('.pictogram').className = 'pictogram ' + pictogram;
  const plaats = d.querySelector('.dialoogknoppen');
  plaats.replaceChildren(
    ...knoppen.map(([tekst, waarde]) => {
      const k = document.createElement('button');
      k.value = String(waarde);
      k.textContent = tekst;
      return k;
    }),
  );
  return new Promise((klaar) => {
    d.addEventListener(
      'close',
      () => {
        // Escape answers a question with Nee, as closing the desktop's box does.
        klaar(Number(d.returnValue || knoppen[knoppen.length - 1][1]));
      },
      { once: true },
    );
    d.returnValue = '';
    d.showModal();
    plaats.firstChild.focus();
  });
}

function toonInvoer(vraag, titel, standaard) {
  const d = $('invoer');
  d.querySelector('h2').textContent = titel;
  d.querySelector('.vraag').textContent = vraag;
  const veld = d.querySelector('input');
  veld.value = standaard;
  return new Promise((klaar) => {
    d.addEventListener('close', () => klaar(d.returnValue === 'ok' ? veld.value : ''), {
      once: true,
    });
    d.returnValue = '';
    d.showModal();
    veld.select();
  });
}

// A list to choose one line from: the index chosen, or -1 when it is cancelled.
function toonKeuze(vraag, regels, gekozen) {
  const d = $('kies');
  d.querySelector('.vraag').textContent = vraag;
  const lijst = d.querySelector('.keuzes');
  lijst.replaceChildren(
    ...regels.map((regel, i) => {
      const label = document.createElement('label');
      const keuze = document.createElement('input');
      keuze.type = 'radio';
      keuze.name = 'keuze';
      keuze.value = String(i);
      keuze.checked = i === gekozen;
      keuze.addEventListener('dblclick', () => d.close('ok'));
      label.append(keuze, ' ', regel);
      return label;
    }),
  );
  return new Promise((klaar) => {
    d.addEventListener(
      'close',
      () => {
        const keuze = lijst.querySelector('input:checked');
        klaar(d.returnValue === 'ok' && keuze ? Number(keuze.value) : -1);
      },
      { once: true },
    );
    d.returnValue = '';
    d.showModal();
    (lijst.querySelector('input:checked') || lijst.querySelector('input'))?.focus();
  });
}

function kiesOpslaan() {
  // The name is used as typed, as the desktop's save dialog does: no ".dam" is added.
  toonInvoer('Naam van het spel (Damspel, *.dam) :', 'Een spel opslaan.', '').then((naam) => {
    if (naam.trim()) stuur('opslaan', { naam: naam.trim() });
  });
}

function kiesOpslaanPdn() {
  // A name without an extension gets ".pdn", as the desktop's dialog adds it.
  toonInvoer('Naam van de partij (PDN, *.pdn) :', 'Een spel opslaan als PDN.', '').then((naam) => {
    let schoon = naam.trim();
    if (!schoon) return;
    if (!/\.[^./\\]+$/.test(schoon)) schoon += '.pdn';
    stuur('opslaan', { naam: schoon, pdn: true });
  });
}

// "Delen": a link to this page that carries the game (#pdn=...), on the clipboard; where the
// browser does not allow that, the link stands in a box to copy by hand.
function deelLink(tekst) {
  const link = location.href.split('#')[0] + '#pdn=' + encodeURIComponent(tekst);
  const toon = () => toonInvoer('Kopieer deze link :', 'Delen', link);
  if (navigator.clipboard && window.isSecureContext)
    navigator.clipboard.writeText(link).catch(toon);
  else toon();
}

// "Plakken": a FEN position or a PDN game from the clipboard, or typed in where the browser
// does not give it.
async function plakKlembord() {
  let tekst = '';
  try {
    tekst = await navigator.clipboard.readText();
  } catch (e) {
    tekst = await toonInvoer('Plak hier een partij (PDN) of een stelling (FEN) :', 'Plakken', '');
  }
  if (tekst.trim()) stuur('plakken', { tekst });
}

// A link that carries a position (#fen=...) or a game (#pdn=...) opens it once the game is
// made, asking first when a game is under way or kept; the address then drops it, so that a
// reload does not open it again.
function openLink() {
  const m = /^#(fen|pdn)=(.*)$/s.exec(location.hash);
  if (!m) return;
  let tekst;
  try {
    tekst = decodeURIComponent(m[2]);
  } catch (e) {
    return;
  }
  history.replaceState(null, '', location.pathname + location.search);
  stuur('plakken', { tekst });
}
addEventListener('hashchange', () => {
  if (werker) openLink();
});

// "Voortgang bewaren": every child's progress as one file, downloaded under a name the player
// may change.
function kiesVoortgangBewaren() {
  toonInvoer('Naam van het bestand :', 'Voortgang bewaren', 'velvik-voortgang.txt').then((naam) => {
    let schoon = naam.trim();
    if (!schoon) return;
    if (!/\.[^./\\]+$/.test(schoon)) schoon += '.txt';
    stuur('voortgangbewaren', { naam: schoon });
  });
}

// "Voortgang openen": a file of "Voortgang bewaren", chosen with the browser's file picker; the
// game reads it whole or says why not.
async function kiesVoortgangOpenen() {
  await kiesBestand('voortgangopenen');
}

// The file picker of the dialog id; the file chosen goes to the game under the same name.
async function kiesBestand(id) {
  const d = $(id);
  const veld = d.querySelector('input');
  veld.value = '';
  const gekozen = new Promise((klaar) => {
    veld.onchange = () => {
      d.close('gekozen');
      klaar(veld.files[0] || null);
    };
    d.addEventListener('close', () => klaar(null), { once: true });
  });
  d.showModal();
  const bestand = await gekozen;
  if (!bestand) return;
  stuur(id, { naam: bestand.name, data: await bestand.arrayBuffer() });
}

async function kiesOpenen() {
  await kiesBestand('openen');
}

// --- side screens ---
function toonScherm(id) {
  for (const s of ['intro', 'spel', 'zijscherm', 'voortgang', 'einde']) $(s).hidden = s !== id;
}

// A side screen from its texts in the description: the caption, what stands above the text
// box, the paragraphs and the buttons (an ampersand marks a button's access key).
function toonZijscherm(scherm, kop, doen, klasse) {
  $('zijtitel').textContent = scherm.titel.trim();
  const inhoud = $('zijinhoud');
  inhoud.className = klasse;
  inhoud.replaceChildren();
  if (kop) inhoud.appendChild(kop);
  const tekst = document.createElement('div');
  tekst.className = 'tekstvak';
  tekst.tabIndex = 0;
  for (const a of scherm.alineas) {
    const p = document.createElement('p');
    p.textContent = a;
    tekst.appendChild(p);
  }
  inhoud.appendChild(tekst);
  $('zijknoppen').replaceChildren(
    ...scherm.knoppen.map(({ naam, tekst }) => {
      const k = document.createElement('button');
      k.type = 'button';
      k.id = naam;
      const toegang = tekst.indexOf('&');
      k.textContent = tekst.replace('&', '');
      if (toegang >= 0) k.accessKey = tekst.charAt(toegang + 1).toLowerCase();
      if (doen[naam].kleur) k.className = doen[naam].kleur;
      k.addEventListener('click', doen[naam].doe);
      return k;
    }),
  );
  toonScherm('zijscherm');
  $('zijknoppen').firstChild.focus();
}

function terugNaarSpel() {
  toonScherm('spel');
  vakjes[focusVakje].focus();
}

function toonHelp() {
  toonZijscherm(
    Beschrijving.schermen.help,
    null,
    { cmdSluiten: { doe: terugNaarSpel }, cmdRegels: { doe: toonRegels, kleur: 'groen' } },
    'help',
  );
}
function toonRegels() {
  const scherm = Beschrijving.schermen.regels;
  const kop = document.createElement('p');
  kop.className = 'regelskop';
  kop.textContent = scherm.kop;
  toonZijscherm(scherm, kop, { cmdSluiten: { doe: terugNaarSpel } }, 'regels');
}
function toonGebruik() {
  const scherm = Beschrijving.schermen.gebruik;
  const kop = document.createElement('div');
  kop.className = 'gebruikkop';
  const logo = document.createElement('div');
  logo.className = 'logo';
  logo.setAttribute('aria-hidden', 'true');
  logo.appendChild(document.createElement('span')).textContent = 'VORLAK';
  kop.appendChild(logo);
  for (const [label, adres] of scherm.adressen)
    kop.appendChild(document.createElement('p')).textContent = label + adres;
  const titel = kop.appendChild(document.createElement('p'));
  titel.className = 'rood';
  titel.appendChild(document.createElement('em')).textContent = scherm.kop;
  toonZijscherm(scherm, kop, { cmdSluit: { doe: terugNaarSpel } }, 'gebruik');
}

document.addEventListener('keydown', (e) => {
  if (
    e.key === 'Escape' &&
    !$('zijscherm').hidden &&
    !$('zijinhoud').classList.contains('gebruik') &&
    !$('zijinhoud').classList.contains('tabblad')
  ) {
    terugNaarSpel();
    e.preventDefault();
  }
});

// "Stoppen": the closing screen, then the game starts afresh with its intro, as a new run.
function stoppen() {
  Geluid.zetMuziek(false);
  if (werker) werker.terminate();
  werker = null;
  bezig = false;
  document.body.classList.remove('bezig', 'zandloper');
  toonScherm('einde');
  setTimeout(start, 3500);
}

// --- sound: the tune through an audio element, started only after the first click or key ---
const Geluid = {
  wil: false,
  mag: false,
  audio: null,
  zetMuziek(aan) {
    this.wil = aan;
    this.pas();
  },
  toegestaan() {
    if (this.mag) return;
    this.mag = true;
    this.pas();
  },
  pas() {
    if (!this.mag) return;
    if (this.wil && !this.audio) {
      this.audio = new Audio('Geluid/daysof49.opus');
      this.audio.loop = true;
    }
    if (!this.audio) return;
    if (this.wil) this.audio.play().catch(() => {});
    else this.audio.pause();
  },
};
// The little sounds: the game's own notes (a marimba on the desktop), played here by a small
// synthesizer of the browser's audio: a sine with a quick fall and a soft overtone.
Geluid.speelNoten = function (noten) {
  if (!this.mag) return;
  if (!this.context) {
    const Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) return;
    this.context = new Context();
  }
  const ctx = this.context;
  if (ctx.state === 'suspended') ctx.resume();
  const nu = ctx.currentTime + 0.01;
  for (const [naMs, toon, duurMs, sterkte] of noten) {
    const begin = nu + naMs / 1000;
    const duur = Math.max(0.08, duurMs / 1000);
    const frequentie = 440 * Math.pow(2, (toon - 69) / 12);
    const volume = ctx.createGain();
    volume.gain.setValueAtTime(0.0001, begin);
    volume.gain.exponentialRampToValueAtTime((0.25 * sterkte) / 127, begin + 0.005);
    volume.gain.exponentialRampToValueAtTime(0.0001, begin + duur);
    volume.connect(ctx.destination);
    for (const [maal, deel] of [
      [1, 1],
      [4, 0.25],
    ]) {
      const toonbron = ctx.createOscillator();
      toonbron.type = 'sine';
      toonbron.frequency.value = frequentie * maal;
      const mengsel = ctx.createGain();
      mengsel.gain.value = deel;
      toonbron.connect(mengsel).connect(volume);
      toonbron.start(begin);
      toonbron.stop(begin + duur + 0.05);
    }
  }
};
for (const soort of ['pointerdown', 'keydown'])
  document.addEventListener(soort, () => Geluid.toegestaan(), { capture: true });

// --- start ---
// The window as a new run finds it: an empty board without marks, the panel's texts as the
// page has them, no dialog open.
function maakLeeg() {
  for (let i = 0; i < 64; ++i) Berichten.vakje({ v: i, b: 0 });
  Object.values(markeringTimers).forEach((t) => clearTimeout(t));
  Berichten.lessen({ aan: false });
  $('imgBeurt').removeAttribute('src');
  if (Beschrijving) {
    for (let i = 0; i < 64; ++i) vakjes[i].classList.remove(...Beschrijving.markeringen);
    for (const id of Beschrijving.labels)
      if ($(id)) {
        $(id).textContent = id === 'lblAantalBeurten' ? '000' : '';
        delete $(id).dataset.tekst;
      }
    for (const { naam } of Beschrijving.knoppen)
      if (naam !== 'cmdStarten' && $(naam) && !(naam in Duimknoppen)) $(naam).hidden = true;
    spiegelDuimknoppen();
  }
  // Until the game is loaded the page says so, and a tap on "Spel starten" is held and carried
  // out once it is (the button's own text comes with the game).
  laden(true);
  zetUitleg('', 0);
  for (const d of document.querySelectorAll('dialog[open]')) d.close();
}

// While the game loads: "Spel starten" stands, marked as not yet usable, with a line that says
// Velvik is loading; a tap on it then is held (the line says so) and carried out when the game
// is there.
const LadenTekst = 'Velvik wordt geladen …';
const VastgehoudenTekst = 'Even geduld: het spel begint zodra Velvik er is.';
let vastgehouden = false;
function laden(aan) {
  const knop = $('cmdStarten');
  document.body.classList.toggle('laden', aan);
  $('laden').hidden = !aan;
  if (aan) {
    vastgehouden = false;
    $('laden').textContent = LadenTekst;
    knop.setAttribute('aria-disabled', 'true');
    if (!knop.textContent) knop.textContent = '…';
    return;
  }
  knop.removeAttribute('aria-disabled');
  if (vastgehouden && !knop.hidden && !knop.disabled) knop.click();
  vastgehouden = false;
}
function tikTijdensLaden(e) {
  if (!document.body.classList.contains('laden')) return;
  e.stopImmediatePropagation();
  vastgehouden = true;
  $('laden').textContent = VastgehoudenTekst;
}

// --- the intro: it shows at every start; from the second visit on, a tap on it goes on ---
// The page remembers that the intro was shown through once under a key of its own, beside the
// game's files.
const IntroGezienSleutel = 'velvik-intro-gezien';
let introTimer = null;
let introOverslaan = false;

function introGezien() {
  try {
    return localStorage.getItem(IntroGezienSleutel) === '1';
  } catch (e) {
    return false;
  }
}

// Resolves once the intro is over (at once when it is not showing).
let introWachters = [];
function introVoorbij() {
  if (introTimer === null) return Promise.resolve();
  return new Promise((klaar) => introWachters.push(klaar));
}

function eindeIntro() {
  if (introTimer === null) return;
  clearTimeout(introTimer);
  introTimer = null;
  for (const klaar of introWachters) klaar();
  introWachters = [];
  $('intro').classList.remove('overslaan');
  toonScherm('spel');
  vakjes[focusVakje].focus();
  if (introOverslaan) return;
  try {
    localStorage.setItem(IntroGezienSleutel, '1');
  } catch (e) {
    /* no storage: the intro shows through next time too */
  }
}

function start() {
  // Only the tab that holds the lock plays (a restart after "Stoppen" may come too late).
  if (navigator.locks && !laatSlotGaan) return;
  maakLeeg();
  toonScherm('intro');
  introOverslaan = introGezien();
  $('intro').classList.toggle('overslaan', introOverslaan);
  clearTimeout(introTimer);
  introTimer = setTimeout(eindeIntro, 3000);
  werker = new Worker('spelwerker.js');
  werker.onmessage = opBericht;
  werker.onerror = (e) => console.error('Velvik:', e.message, e.filename + ':' + e.lineno);
  bezig = false;
  const { bestanden, kapot } = leesOpslag();
  stuur('begin', { bestanden }).then(() => {
    if (kapot) toonInfo(OpslagKapotTekst);
    openLink();
    laden(false);
  });
}

// --- one tab at a time ---
// The tab that plays holds a lock for as long as it plays. A tab opened beside it says that
// Velvik is open in another tab and offers to play here; choosing that asks the playing tab,
// over a broadcast channel, to stop (it lets its game go, which is kept after every command, and
// says where Velvik went), after which the lock, and the game, pass to this tab.
const SpeelSlot = 'velvik-speelt';
const tabbladen = 'BroadcastChannel' in self ? new BroadcastChannel('velvik') : null;
let laatSlotGaan = null;

function speelHier() {
  navigator.locks.request(SpeelSlot, { ifAvailable: true }, (slot) => {
    if (!slot) {
      toonElders('Velvik is al open in een ander tabblad.');
      return null;
    }
    return new Promise((gaan) => {
      laatSlotGaan = gaan;
      start();
    });
  });
}

function neemOver() {
  if (tabbladen) tabbladen.postMessage({ t: 'neem-over' });
  navigator.locks.request(
    SpeelSlot,
    () =>
      new Promise((gaan) => {
        laatSlotGaan = gaan;
        start();
      }),
  );
}

function toonElders(tekst) {
  toonZijscherm(
    {
      titel: 'VELVIK',
      alineas: [tekst],
      knoppen: [{ naam: 'cmdHierSpelen', tekst: 'Hier spelen' }],
    },
    null,
    { cmdHierSpelen: { doe: neemOver, kleur: 'groen' } },
    'tabblad',
  );
}

if (tabbladen)
  tabbladen.onmessage = (e) => {
    if (!e.data || e.data.t !== 'neem-over' || !laatSlotGaan) return;
    // Another tab plays from now on: this one lets its game go first, then the lock.
    clearTimeout(introTimer);
    introTimer = null;
    Geluid.zetMuziek(false);
    if (werker) werker.terminate();
    werker = null;
    bezig = false;
    document.body.classList.remove('bezig', 'zandloper');
    for (const d of document.querySelectorAll('dialog[open]')) d.close();
    const gaan = laatSlotGaan;
    laatSlotGaan = null;
    toonElders('Je speelt Velvik nu in een ander tabblad.');
    gaan();
  };

function verbind() {
  maakBord();
  plaatsDuimbalk();
  $('cmdStarten').addEventListener('click', tikTijdensLaden, { capture: true });
  $('intro').addEventListener('click', () => {
    if (introOverslaan) eindeIntro();
  });
  $('menuknop').addEventListener('click', () => ($('menu').hidden ? openMenu() : sluitMenu()));
  $('menu').addEventListener('keydown', toetsInMenu);
  document.addEventListener('click', (e) => {
    if (!$('menubalk').contains(e.target)) sluitMenu();
  });
  // The box turns itself, as the desktop's does, and the game is told; while the game is busy
  // with something else the click is not taken and the box stays as it was.
  $('chkOmdraaien').addEventListener('click', (e) => {
    if (bezig || !werker) {
      e.preventDefault();
      return;
    }
    stuur('roep', { naam: 'velvik_omdraaien', args: [e.target.checked ? 1 : 0] });
  });
  $('paneel').addEventListener('pointermove', (e) => {
    if (e.pointerType === 'mouse' && e.target === $('paneel') && Beschrijving)
      beweeg('velvik_beweeg_over', Beschrijving.achtergrond);
  });
  if (navigator.locks) speelHier();
  else start();
}

verbind();
