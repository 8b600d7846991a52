// The browser edition played in headless Chromium (Debian's /usr/bin/chromium, driven through
// puppeteer-core, which downloads no browser): the site as built by scripts/web.sh, served by
// our static server, played as a child would, by mouse, touch and keyboard.
//   node browsertest.mjs SITE_DIR
// VELVIK_ANALYSE (the native velvik-analyse) makes the saved game be checked by it and its
// bench be run beside the browser's. Screenshots go to SITE_DIR/../schermen/.
import { test, after, before } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import {
  mkdtempSync,
  mkdirSync,
  readdirSync,
  readFileSync,
  rmSync,
  statSync,
  writeFileSync,
} from 'node:fs';
import { get } from 'node:http';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { brotliDecompressSync, gunzipSync } from 'node:zlib';
import puppeteer from 'puppeteer-core';
import { serveer } from '../bouw/serveer.mjs';

const site = resolve(process.argv[2] || join(import.meta.dirname, '../../build-web/site'));
const schermen = join(site, '..', 'schermen');
const analyse = process.env.VELVIK_ANALYSE;
const MaxBytes = 700_000;

let server, browser, page, adres, profiel, downloads;

const wacht = (ms) => new Promise((klaar) => setTimeout(klaar, ms));

async function nieuweBrowser() {
  browser = await puppeteer.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    headless: true,
    userDataDir: profiel,
    args: [
      '--no-sandbox',
      '--disable-gpu',
      '--disable-quic',
      '--no-first-run',
      '--disable-background-networking',
      '--disable-component-update',
      '--disable-sync',
      '--disable-dev-shm-usage',
    ],
  });
  page = (await browser.pages())[0] || (await browser.newPage());
  await page.setViewport({ width: 1280, height: 900, hasTouch: true });
  page.on('pageerror', (e) => console.error('pageerror:', e.message));
  page.on('console', (m) => {
    if (m.type() === 'error') console.error('console:', m.text());
  });
  // Nothing may go to another origin: every request stays on our server (or is data/blob).
  page.on('request', (r) => {
    const url = r.url();
    if (!url.startsWith(adres) && !/^(data|blob):/.test(url)) vreemdeVerzoeken.push(url);
  });
  // Chromium's network events for the page, its worker and the service worker.
  const eigen = await page.createCDPSession();
  eigen.connection().on('sessionattached', (sessie) => volgNetwerk(sessie));
  browser.on('targetcreated', async (doel) => {
    if (doel.type() === 'service_worker') volgNetwerk(await doel.createCDPSession());
  });
  await volgNetwerk(eigen);
  const cdp = await browser.target().createCDPSession();
  await cdp.send('Browser.setDownloadBehavior', {
    behavior: 'allow',
    downloadPath: downloads,
    eventsEnabled: true,
  });
}
const vreemdeVerzoeken = [];

// What Chromium received, by its network events (Network.loadingFinished's encodedDataLength:
// the headers and the content as they came over the wire), once for each request.
const ontvangen = new Map(); // request id + URL -> bytes
async function volgNetwerk(sessie) {
  const urls = new Map();
  sessie.on('Network.responseReceived', (e) => urls.set(e.requestId, e.response.url));
  sessie.on('Network.loadingFinished', (e) => {
    const url = urls.get(e.requestId) || '';
    if (url.startsWith('http')) ontvangen.set(e.requestId + ' ' + url, e.encodedDataLength);
  });
  await sessie.send('Network.enable').catch(() => {});
}
const zonderTune = (paren) =>
  paren.filter(([pad]) => !pad.includes('/Geluid/')).reduce((som, [, bytes]) => som + bytes, 0);

// An answer of our server to a plain HTTP request: status, headers and the content as sent.
function haal(pad, koppen = {}) {
  return new Promise((klaar, fout) => {
    get(adres + pad.replace(/^\//, ''), { headers: koppen }, (antwoord) => {
      const delen = [];
      antwoord.on('data', (d) => delen.push(d));
      antwoord.on('end', () =>
        klaar({
          status: antwoord.statusCode,
          koppen: antwoord.headers,
          inhoud: Buffer.concat(delen),
        }),
      );
    }).on('error', fout);
  });
}

// The game is at rest: no command under way and no dialog open.
async function rust(timeout = 60000) {
  await page.waitForFunction(
    () => !document.body.classList.contains('bezig') && !document.querySelector('dialog[open]'),
    { timeout, polling: 50 },
  );
}
const beeld = (veld) => page.$eval(`[data-veld="${veld}"]`, (el) => Number(el.dataset.beeld || 0));
const stukken = () =>
  page.$$eval('[data-veld]', (els) =>
    Object.fromEntries(
      els.map((el) => [el.dataset.veld, Number(el.dataset.beeld || 0)]).filter(([, b]) => b),
    ),
  );
const tel = (bord, b) => Object.values(bord).filter((x) => x === b).length;
const info = () => page.$eval('#lblInfo', (el) => el.textContent);
const klikVeld = (veld) => page.click(`[data-veld="${veld}"]`);

// Opens the menu and chooses the item with this caption, opening the submenus named before it.
async function kiesMenu(...pad) {
  await rust();
  await page.click('#menuknop');
  for (const tekst of pad) {
    const item = await page.waitForSelector(
      `::-p-xpath(//*[starts-with(@role,"menuitem")][normalize-space(.)="${tekst}"])`,
      { visible: true },
    );
    const open = await item.evaluate((el) => el.getAttribute('aria-expanded'));
    if (open !== 'true') await item.click();
  }
}
async function vinkje(tekst) {
  return page.$eval(
    `::-p-xpath(//*[starts-with(@role,"menuitem")][normalize-space(.)="${tekst}"])`,
    (el) => el.getAttribute('aria-checked'),
  );
}

// Answers the open message box or question with the button of this caption; returns its text.
async function antwoord(knop) {
  const d = await page.waitForSelector('dialog#melding[open]', { timeout: 30000 });
  const tekst = await d.$eval('.bericht', (el) => el.textContent);
  // The page takes the answer in the dialog's close event, a moment after the click: a listener
  // added now runs after the page's own, so once it has run the answer has gone to the game.
  await d.evaluate((el) => {
    el.dataset.gesloten = '';
    el.addEventListener('close', () => (el.dataset.gesloten = 'ja'), { once: true });
  });
  await (await d.waitForSelector(`::-p-xpath(.//button[normalize-space(.)="${knop}"])`)).click();
  await page.waitForFunction(() => document.getElementById('melding').dataset.gesloten === 'ja', {
    timeout: 10000,
    polling: 20,
  });
  return tekst;
}

// axe-core (pinned in web/package-lock.json) run over the page as it stands: no violation that
// it rates critical or serious.
const axeBron = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');
async function toegankelijk(staat) {
  if (!(await page.evaluate(() => 'axe' in window))) await page.evaluate(axeBron);
  const fouten = await page.evaluate(async () => {
    const uit = await window.axe.run(document, { resultTypes: ['violations'] });
    return uit.violations
      .filter((v) => v.impact === 'critical' || v.impact === 'serious')
      .map((v) => `${v.impact} ${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`);
  });
  assert.deepEqual(fouten, [], `axe-core in ${staat}`);
}

async function startSpel() {
  await page.waitForSelector('#cmdStarten:not([disabled]):not([aria-disabled])', {
    visible: true,
    timeout: 30000,
  });
  await rust();
  await page.click('#cmdStarten');
  // With a kept game waiting, "Spel starten" asks first.
  await page.waitForFunction(
    () =>
      !document.body.classList.contains('bezig') || document.querySelector('dialog#melding[open]'),
    { polling: 50 },
  );
  if (await page.$('dialog#melding[open]'))
    assert.match(await antwoord('Ja'), /nog een spel dat niet af is/);
  await rust();
  await page.waitForFunction(() => document.querySelectorAll('[data-beeld="1"]').length === 12);
}

async function foto(naam) {
  mkdirSync(schermen, { recursive: true });
  await page.screenshot({ path: join(schermen, naam + '.png') });
}

before(async () => {
  server = await serveer(site, 0);
  adres = `http://127.0.0.1:${server.address().port}/`;
  profiel = mkdtempSync(join(tmpdir(), 'velvik-chromium-'));
  downloads = mkdtempSync(join(tmpdir(), 'velvik-downloads-'));
  await nieuweBrowser();
  console.log(`# browsertest: headless Chromium plays ${site} from ${adres}, test by test`);
});

after(async () => {
  if (browser) await browser.close();
  if (server) server.close();
  rmSync(profiel, { recursive: true, force: true });
  rmSync(downloads, { recursive: true, force: true });
});

test('the start position shows after a tap and at most 700,000 bytes, compressed, without sound before a tap and without other origins', async () => {
  await page.goto(adres);
  await page.waitForSelector('#intro:not([hidden])');
  await toegankelijk('the intro');
  await page.waitForSelector('#cmdStarten:not([disabled]):not([aria-disabled])', {
    visible: true,
    timeout: 30000,
  });
  assert.equal(
    await page.$eval('#cmdStarten', (el) => el.tagName + ':' + el.textContent),
    'BUTTON:Spel starten',
  );
  assert.ok(
    !server.gevraagd.some((p) => p.includes('/Geluid/')),
    'the tune loaded before any click',
  );
  await foto('start-1280x900');
  await rust();
  const doos = await (await page.$('#cmdStarten')).boundingBox();
  await page.touchscreen.tap(doos.x + doos.width / 2, doos.y + doos.height / 2);
  await page.waitForFunction(() => document.querySelectorAll('[data-beeld="1"]').length === 12);
  const chromium = zonderTune([...ontvangen].map(([sleutel, b]) => [sleutel.split(' ')[1], b]));
  const draad = zonderTune(server.verslag.map((v) => [v.pad, v.bytes]));
  console.log(
    `# bytes sent until the start position showed after the first tap, the tune not counted: ` +
      `${chromium} by Chromium's network events, ${draad} by the server`,
  );
  assert.ok(chromium > 0, "Chromium's network events counted nothing");
  assert.ok(Math.max(chromium, draad) <= MaxBytes, `${chromium} and ${draad} bytes`);
  const module = server.verslag.find((v) => v.pad === '/velvik-spel.wasm' && v.status === 200);
  assert.equal(module?.codering, 'br', 'the module came uncompressed');
  assert.deepEqual(vreemdeVerzoeken, []);
  await rust();
});

test('the service worker keeps what the page loaded without fetching it again', async () => {
  await page.waitForFunction(
    async () => {
      const r = await navigator.serviceWorker.getRegistration();
      return !!(r && r.active && r.active.state === 'activated' && !r.installing);
    },
    { timeout: 30000, polling: 100 },
  );
  const keer = new Map();
  for (const v of server.verslag) if (v.status === 200) keer.set(v.pad, (keer.get(v.pad) || 0) + 1);
  const tweemaal = [...keer].filter(([, n]) => n > 1);
  assert.deepEqual(tweemaal, [], 'sent twice');
  console.log(
    `# bytes sent until the service worker kept the site, the tune not counted: ` +
      zonderTune(server.verslag.map((v) => [v.pad, v.bytes])),
  );
});

test('the server sends the compressed form beside each file, with validators that answer 304', async () => {
  for (const pad of ['index.html', 'velvik.css', 'venster.js', 'velvik-spel.wasm', 'sw.js']) {
    const gewoon = readFileSync(join(site, pad));
    assert.deepEqual(brotliDecompressSync(readFileSync(join(site, pad + '.br'))), gewoon, pad);
    assert.deepEqual(gunzipSync(readFileSync(join(site, pad + '.gz'))), gewoon, pad);
  }
  const gewoon = readFileSync(join(site, 'velvik-spel.wasm'));
  const etags = new Set();
  for (const [vraagt, codering, uitpakken] of [
    ['gzip, deflate, br', 'br', brotliDecompressSync],
    ['br;q=0, gzip', 'gzip', gunzipSync],
    ['identity', undefined, (b) => b],
    [undefined, undefined, (b) => b],
  ]) {
    const koppen = vraagt === undefined ? {} : { 'accept-encoding': vraagt };
    const a = await haal('velvik-spel.wasm', koppen);
    assert.equal(a.status, 200);
    assert.equal(a.koppen['content-encoding'], codering, String(vraagt));
    assert.equal(a.koppen['content-type'], 'application/wasm');
    assert.match(a.koppen.vary || '', /accept-encoding/i);
    assert.deepEqual(uitpakken(a.inhoud), gewoon, String(vraagt));
    assert.ok(a.koppen.etag && a.koppen['last-modified'], 'no validators');
    etags.add(a.koppen.etag);
    const weer = await haal('velvik-spel.wasm', { ...koppen, 'if-none-match': a.koppen.etag });
    assert.equal(weer.status, 304, String(vraagt));
    assert.equal(weer.inhoud.length, 0);
    const sinds = await haal('velvik-spel.wasm', {
      ...koppen,
      'if-modified-since': a.koppen['last-modified'],
    });
    assert.equal(sinds.status, 304);
  }
  assert.equal(etags.size, 3, 'each form has its own ETag');
  const ouder = await haal('velvik.css', {
    'if-modified-since': new Date(Date.UTC(2000, 0, 1)).toUTCString(),
  });
  assert.equal(ouder.status, 200);
  assert.equal((await haal('velvik.css', { 'if-none-match': '"iets anders"' })).status, 200);
});

test('the board names its squares as side 1 sees them, and the menu and information line are where they belong', async () => {
  assert.equal(await page.$$eval('[data-veld]', (els) => els.length), 64);
  assert.equal(
    await page.$eval('#menuknop', (el) => el.tagName + ':' + el.textContent),
    'BUTTON:Menu : dit spel gebruiken',
  );
  // The menu the page built from the game's description, depth first, as the desktop's: "-" a
  // line, "*" a check mark; the item's id is its object name.
  const boom = await page.$eval('#menu', (menu) => {
    const regels = [];
    const loop = (ouder, diepte) => {
      for (const el of ouder.children) {
        if (el.getAttribute('role') === 'separator') regels.push(' '.repeat(diepte * 2) + '-');
        else if (el.getAttribute('role') === 'menu') loop(el, diepte + 1);
        else
          regels.push(
            ' '.repeat(diepte * 2) +
              el.textContent +
              (el.getAttribute('aria-checked') === 'true' ? '*' : ''),
          );
      }
    };
    loop(menu, 0);
    return regels;
  });
  assert.deepEqual(boom, [
    'Opnieuw spelen',
    'Tip',
    'Waar ging het mis?',
    '-',
    'Uitleg bij het spel',
    'Aantal spelers kiezen',
    '  1 (JIJ tegen de COMPUTER)*',
    '  2 ( JIJ tegen een VRIENDJE )',
    'Namen van de spelers',
    'Wie speelt er?',
    'Instellingen aanpassen',
    '  Snelheid van de zetten',
    '    Langzaam',
    '    Normaal*',
    '    Snel',
    '  Bedenktijd van computer',
    '    Vanzelf*',
    '    Eerste keer',
    '    Heel makkelijk',
    '    Makkelijk',
    '    Gemiddeld',
    '    Moeilijk',
    '    -',
    '    2 seconden',
    '    4 seconden',
    '    6 seconden',
    '    10 seconden',
    'De spelregels nalezen',
    'Leer dammen',
    'Puzzels',
    'Mijn voortgang',
    'Stelling opzetten',
    '-',
    'Een spel ... Opslaan',
    'Een spel ... Openen',
    'Opslaan als PDN ...',
    'Delen',
    'Plakken',
    'Voortgang bewaren',
    'Voortgang openen',
    '-',
    'Muziek aan / uit',
    'Geluidjes aan / uit*',
    '-',
    'Over VORLAK',
    '-',
    'Stoppen',
  ]);
  assert.equal(
    await page.$eval('#mnuSpeler1', (el) => el.getAttribute('role')),
    'menuitemcheckbox',
  );
  assert.equal(
    await page.$eval('[data-veld="a1"]', (el) => el.getAttribute('aria-label')),
    'a1: witte schijf',
  );
  assert.equal(
    await page.$eval('[data-veld="h8"]', (el) => el.getAttribute('aria-label')),
    'h8: zwarte schijf',
  );
  assert.equal(
    await page.$eval('[data-veld="d4"]', (el) => el.getAttribute('aria-label')),
    'd4: leeg',
  );
  // a1 is the dark square at the bottom left.
  const hoek = await page.$eval('[data-veld="a1"]', (el) => {
    const r = el.getBoundingClientRect();
    const b = document.getElementById('bord').getBoundingClientRect();
    return [
      Math.round(r.left - b.left) < 5,
      Math.round(b.bottom - r.bottom) < 5,
      el.classList.contains('donker'),
    ];
  });
  assert.deepEqual(hoek, [true, true, true]);
});

test("a move by mouse, the marks, and the computer's reply while the page keeps painting", async () => {
  const voor = await stukken();
  await klikVeld('c3');
  await rust();
  assert.equal(
    await page.$eval('[data-veld="c3"]', (el) => el.getAttribute('aria-label')),
    'c3: witte schijf, gekozen',
  );
  const doelen = await page.$$eval('.vak.bestemming', (els) =>
    els.map((el) => el.dataset.veld).sort(),
  );
  assert.deepEqual(doelen, ['b4', 'd4']);
  // The page's frames are counted while the computer thinks: the longest gap stays short.
  await page.evaluate(() => {
    window.frameGaten = { max: 0, frames: 0, vorige: performance.now() };
    const stap = (nu) => {
      const g = window.frameGaten;
      g.max = Math.max(g.max, nu - g.vorige);
      g.vorige = nu;
      g.frames++;
      if (!g.stop) requestAnimationFrame(stap);
    };
    requestAnimationFrame(stap);
  });
  await klikVeld('d4');
  await page.waitForFunction(
    () =>
      document.body.classList.contains('zandloper') || !document.body.classList.contains('bezig'),
    { polling: 20 },
  );
  await rust();
  const gaten = await page.evaluate(() => {
    window.frameGaten.stop = true;
    return window.frameGaten;
  });
  console.log(
    `# frames while the computer played: ${gaten.frames}, longest gap ${Math.round(gaten.max)} ms`,
  );
  assert.ok(gaten.max < 400, `the page froze for ${gaten.max} ms`);
  const na = await stukken();
  assert.equal(na.c3, undefined);
  assert.equal(na.d4, 1);
  assert.equal(tel(na, 3) + tel(na, 4), 12);
  const zwartVoor = Object.keys(voor)
    .filter((v) => voor[v] === 3)
    .sort();
  const zwartNa = Object.keys(na)
    .filter((v) => na[v] === 3)
    .sort();
  assert.notDeepEqual(zwartNa, zwartVoor, 'the computer did not move');
  // The computer's move carries the golden frame on its two squares.
  assert.equal(await page.$$eval('.vak.zetvannaar', (els) => els.length), 2);
  assert.match(await page.$eval('#lblAantalBeurten', (el) => el.textContent), /^\s*[12]\s*$/);
  await foto('zet-1280x900');
});

test('the moves panel lists the moves; a click on one looks back without changing the game, minus steps back, Escape goes back', async () => {
  const zetten = await page.$$eval('#lstZetten span', (els) => els.map((el) => el.textContent));
  assert.equal(zetten.length, 2);
  assert.equal(zetten[0], '1. c3-d4');
  assert.equal(await page.$eval('#lstZetten .laatste', (el) => el.textContent), zetten[1]);
  const nu = await stukken();
  await page.click('#lstZetten span');
  await page.waitForFunction(
    () => document.querySelector('#lstZetten .laatste')?.textContent === '1. c3-d4',
  );
  await rust();
  // After the first move: the light man on d4, the dark men all at home.
  assert.equal(await beeld('d4'), 1);
  assert.equal(tel(await stukken(), 3), 12);
  assert.match(await page.$eval('#uitleg', (el) => el.textContent), /^Terugkijken: zet 1 van 2\./);
  await page.focus('.vak[tabindex="0"]');
  await page.keyboard.press('Minus');
  await page.waitForFunction(() => !document.querySelector('#lstZetten .laatste'));
  assert.equal(await beeld('c3'), 1);
  assert.equal(await beeld('d4'), 0);
  await page.keyboard.press('Escape');
  await page.waitForFunction(
    (laatste) => document.querySelector('#lstZetten .laatste')?.textContent === laatste,
    {},
    zetten[1],
  );
  await rust();
  assert.deepEqual(await stukken(), nu);
});

test('"1 zet terug" takes back the move and the answer', async () => {
  await page.click('#cmdOngedaan');
  await rust();
  assert.equal(await beeld('c3'), 1);
  assert.equal(await beeld('d4'), 0);
  const bord = await stukken();
  assert.equal(tel(bord, 1), 12);
  assert.deepEqual(
    ['b6', 'd6', 'f6', 'h6'].map((v) => bord[v]),
    [3, 3, 3, 3],
  );
});

test('a refused click is explained in the explanation line, and the information line says what it always said', async () => {
  await klikVeld('a1'); // a blocked piece
  await rust();
  assert.match(await info(), /kan of mag nu niet/);
  const uitleg = await page.$eval('#uitleg', (el) => [
    el.hidden,
    el.textContent,
    el.getAttribute('aria-label'),
  ]);
  assert.equal(uitleg[0], false);
  assert.ok(uitleg[1].length > 0);
  assert.equal(uitleg[2], uitleg[1]);
  await klikVeld('d4'); // an empty square
  await rust();
  assert.match(await page.$eval('#uitleg', (el) => el.textContent), /leeg/);
});

test('the tip marks a move with its own marks without playing it', async () => {
  const voor = await stukken();
  await page.click('#cmdTip');
  await rust();
  const van = await page.$$eval('.vak.tipvan', (els) => els.map((el) => el.dataset.veld));
  const naar = await page.$$eval('.vak.tipnaar', (els) => els.map((el) => el.dataset.veld));
  assert.equal(van.length, 1);
  assert.ok(naar.length >= 1);
  assert.equal(voor[van[0]], 1);
  assert.deepEqual(await stukken(), voor);
  await klikVeld(van[0]);
  await rust();
  assert.equal(await page.$$eval('.vak.tipvan, .vak.tipnaar', (els) => els.length), 0);
  await klikVeld(van[0]);
  await rust();
});

test('axe-core finds nothing critical or serious in the game, the menu, the dialogs, the side screens and the lessons', async () => {
  await page.click('#cmdTip');
  await rust();
  await toegankelijk('the game with the tip shown');
  await kiesMenu('Instellingen aanpassen', 'Bedenktijd van computer');
  await page.focus('#mnuMakkelijk2');
  await toegankelijk('the open menu');
  await page.keyboard.press('Escape');
  await kiesMenu('Een spel ... Opslaan');
  await page.waitForSelector('dialog#invoer[open]');
  await toegankelijk('the dialog that asks a name');
  await page.click('dialog#invoer button[value=annuleren]');
  await rust();
  await kiesMenu('Een spel ... Openen');
  await page.waitForSelector('dialog#melding[open]');
  await toegankelijk('a question');
  await antwoord('Nee');
  await rust();
  for (const [item, sluit] of [
    ['Uitleg bij het spel', 'Sluiten'],
    ['De spelregels nalezen', 'Sluiten'],
    ['Over VORLAK', 'Ik heb de overeenkomst gelezen en ga akkoord'],
  ]) {
    await kiesMenu(item);
    await page.waitForSelector('#zijscherm:not([hidden])');
    await toegankelijk(item);
    await page.click(`::-p-xpath(//*[@id="zijknoppen"]/button[normalize-space(.)="${sluit}"])`);
    await page.waitForSelector('#spel:not([hidden])');
  }
  await kiesMenu('Leer dammen');
  await page.waitForSelector('#lessen:not([hidden])');
  await rust();
  await toegankelijk('the lessons');
  await page.click('#cmdLesStoppen');
  await rust();
});

test('an easy level is chosen from the menu, ticked, and plays', async () => {
  await kiesMenu('Instellingen aanpassen', 'Bedenktijd van computer', 'Heel makkelijk');
  await rust();
  assert.equal(await vinkje('Heel makkelijk'), 'true');
  assert.equal(await vinkje('4 seconden'), 'false');
  assert.equal(await page.$eval('#menu', (el) => el.hidden), true);
  // Touch: a tap selects and lands like a click.
  const tik = async (veld) => {
    const doos = await (await page.$(`[data-veld="${veld}"]`)).boundingBox();
    await page.touchscreen.tap(doos.x + doos.width / 2, doos.y + doos.height / 2);
  };
  await tik('e3');
  await rust();
  await tik('f4');
  await rust();
  assert.equal(await beeld('f4'), 1);
  assert.equal(tel(await stukken(), 1), 12);
});

test('a move by keyboard: the arrows move the focus over the dark squares, Enter selects and lands', async () => {
  await page.click('#cmdOngedaan');
  await rust();
  await page.focus('[data-veld="a1"]');
  await rust();
  const druk = async (toets) => {
    await page.keyboard.press(toets);
    await rust();
  };
  await druk('ArrowUp');
  await druk('ArrowUp');
  assert.equal(await page.evaluate(() => document.activeElement.dataset.veld), 'a3');
  await druk('Enter');
  assert.equal(
    await page.$eval('[data-veld="a3"]', (el) => el.getAttribute('aria-label')),
    'a3: witte schijf, gekozen',
  );
  // Up from a dark square: the dark square above it in the same pair of columns.
  await druk('ArrowUp');
  assert.equal(await page.evaluate(() => document.activeElement.dataset.veld), 'b4');
  // End and Page Up: one square diagonally, down to the left and up to the right.
  await druk('End');
  assert.equal(await page.evaluate(() => document.activeElement.dataset.veld), 'a3');
  await druk('PageUp');
  assert.equal(await page.evaluate(() => document.activeElement.dataset.veld), 'b4');
  await druk('Enter');
  assert.equal(await beeld('b4'), 1);
  // A menu command chosen with the keys gives the keys back to the board.
  await page.focus('#menuknop');
  await page.keyboard.press('Enter');
  await page.waitForSelector('#menu:not([hidden])');
  const item = await page.$(
    '::-p-xpath(//*[starts-with(@role,"menuitem")][normalize-space(.)="Geluidjes aan / uit"])',
  );
  await item.focus();
  await page.keyboard.press('Enter');
  await rust();
  const veld = () => page.evaluate(() => document.activeElement.dataset.veld);
  assert.ok(await veld(), 'the board has not got the keys back');
  const voor = await veld();
  await druk('ArrowRight');
  assert.notEqual(await veld(), voor);
  await kiesMenu('Geluidjes aan / uit');
  await rust();
  assert.equal(await beeld('a3'), 0);
});

test("a saved game downloads as a .dam file that the desktop's reader opens, and opening it brings it back", async () => {
  const voor = await stukken();
  await kiesMenu('Een spel ... Opslaan');
  const d = await page.waitForSelector('dialog#invoer[open]');
  await d.$eval('input', (el) => {
    el.value = '';
  });
  await (await d.$('input')).type('mijnspel.dam');
  await (await d.waitForSelector('::-p-xpath(.//button[normalize-space(.)="OK"])')).click();
  await rust();
  const bestand = join(downloads, 'mijnspel.dam');
  for (let i = 0; i < 100 && !readdirSync(downloads).includes('mijnspel.dam'); ++i)
    await wacht(100);
  assert.ok(statSync(bestand).size > 0);
  if (analyse) {
    const zetten = execFileSync(analyse, ['zetten', bestand], { encoding: 'utf8' });
    assert.ok(zetten.trim().length > 0, 'velvik-analyse read no moves from the saved game');
  }
  // Play on, then open the saved game: the board is as it was saved.
  await page.click('#cmdOngedaan');
  await rust();
  assert.notDeepEqual(await stukken(), voor);
  await kiesMenu('Een spel ... Openen');
  assert.match(await antwoord('Ja'), /Stoppen met het huidig spel/);
  const kies = await page.waitForSelector('dialog#openen[open] input[type=file]');
  await kies.uploadFile(bestand);
  await rust();
  assert.deepEqual(await stukken(), voor);
  // A file that is no saved game is refused with a message and changes nothing.
  await kiesMenu('Een spel ... Openen');
  await antwoord('Ja');
  const kapot = join(downloads, 'kapot.dam');
  execFileSync('sh', ['-c', `printf 'geen spel' > '${kapot}'`]);
  await (await page.waitForSelector('dialog#openen[open] input[type=file]')).uploadFile(kapot);
  const melding = await antwoord('OK');
  assert.ok(melding.length > 0);
  await rust();
  assert.deepEqual(await stukken(), voor);
});

test('a game saved as PDN downloads as a .pdn file the desktop reads, and a PDN file the desktop wrote opens in the page', async () => {
  await kiesMenu('Opslaan als PDN ...');
  const d = await page.waitForSelector('dialog#invoer[open]');
  await d.$eval('input', (el) => {
    el.value = '';
  });
  await (await d.$('input')).type('mijnpartij');
  await (await d.waitForSelector('::-p-xpath(.//button[normalize-space(.)="OK"])')).click();
  await rust();
  const bestand = join(downloads, 'mijnpartij.pdn');
  for (let i = 0; i < 100 && !readdirSync(downloads).includes('mijnpartij.pdn'); ++i)
    await wacht(100);
  assert.match(readFileSync(bestand, 'utf8'), /\[GameType "26,W,8,8,A0,0"\]\n/);
  if (!analyse) return;
  const partij = execFileSync(analyse, ['pdn', 'van', bestand], { encoding: 'utf8' });
  assert.match(partij, /^(start|[12]:[0-9D,:]*)\n/);
  // A game the desktop's tool wrote: 1. g3-f4 h6-g5 2. f4xh6, opened in the page.
  const spel = join(downloads, 'bureau.txt');
  writeFileSync(spel, 'start\n33,44\n62,53\n44,62,53\n');
  const pdn = join(downloads, 'bureau.pdn');
  writeFileSync(pdn, execFileSync(analyse, ['pdn', 'naar', spel], { encoding: 'utf8' }));
  await kiesMenu('Een spel ... Openen');
  assert.match(await antwoord('Ja'), /Stoppen met het huidig spel/);
  await (await page.waitForSelector('dialog#openen[open] input[type=file]')).uploadFile(pdn);
  await rust();
  assert.equal(await beeld('h6'), 1);
  assert.equal(await beeld('g3'), 0);
});

test('a link with a position or a game opens it, asking first, and leaves the address', async () => {
  const open = (tekst, soort) =>
    page.evaluate(
      (t, s) => {
        location.hash = '#' + s + '=' + encodeURIComponent(t);
      },
      tekst,
      soort,
    );
  await open('W:WK22,29:B4,12', 'fen');
  assert.match(await antwoord('Ja'), /Stoppen met het huidig spel en de gedeelde partij openen/);
  await rust();
  assert.deepEqual(await stukken(), { c3: 2, a1: 1, h8: 3, h6: 3 });
  assert.equal(await page.evaluate(() => location.hash), '');
  await open('[FEN "W:Wc3:Bd4,b6"]\n1. c3xe5 *', 'pdn');
  await antwoord('Ja');
  await rust();
  assert.equal(await beeld('e5'), 1);
  assert.equal(await beeld('d4'), 0);
  // A position the rules cannot hold is told, and the board stays.
  const voor = await stukken();
  await open('W:W1:B20', 'fen');
  await antwoord('Ja');
  assert.match(await antwoord('OK'), /kan niet geopend worden: .*dam zou zijn/);
  await rust();
  assert.deepEqual(await stukken(), voor);
});

// Screenshots at 1920 x 1080, 640 x 480 and a phone's 390 x 844; with the selectors of what
// the player needs, each size checked.
async function drieFotos(naam, nodig = null) {
  try {
    for (const [breed, hoog, soort] of [
      [1920, 1080, 'desktop'],
      [640, 480, 'desktop'],
      [390, 844, 'telefoon'],
    ]) {
      await page.setViewport({ width: breed, height: hoog, hasTouch: true });
      await wacht(150);
      const maat = `${breed}x${hoog}`;
      await foto(`${naam}-${maat}`);
      if (nodig)
        assert.deepEqual(
          await schermFouten(nodig, soort !== 'desktop', true),
          [],
          `${naam} at ${maat}`,
        );
    }
  } finally {
    await page.setViewport({ width: 1280, height: 900, hasTouch: true });
  }
}
// The editor photographed at those three sizes and checked at every size the page is made for.
const InDeEditor = [
  '#bord',
  '#menuknop',
  '#lessen h2',
  '#lblLesOpdracht',
  '#lblLesVoortgang',
  '#opzetknoppen button',
  '#lblInfo',
];
async function opzetOpMaten(naam) {
  await drieFotos(naam, InDeEditor);
  await overMaten(async (maat, klein) => {
    assert.deepEqual(await schermFouten(InDeEditor, klein, true), [], `${naam} at ${maat}`);
  });
}

test('"Stelling opzetten": the editor fits every size, refuses a position with its reason, plays a set-up position against the computer, shares it and stops with Escape', async () => {
  // The game on the board before, kept as a link ("Delen"), comes back at the end, so the tests
  // after this one find the page as they would have.
  await page.evaluate(() => {
    window.gedeeld = null;
    Object.defineProperty(navigator, 'clipboard', {
      configurable: true,
      value: {
        writeText: async (t) => {
          window.gedeeld = t;
        },
      },
    });
  });
  await rust();
  let eerder = null;
  if (await page.$eval('#mnuDelen', (el) => el.getAttribute('aria-disabled') !== 'true')) {
    await kiesMenu('Delen');
    await rust();
    eerder = await page.waitForFunction(() => window.gedeeld).then((h) => h.jsonValue());
    await page.evaluate(() => {
      window.gedeeld = null;
    });
  }
  await kiesMenu('Stelling opzetten');
  await page.waitForSelector('#cmdOpzetLeeg:not([hidden])', { visible: true });
  await rust();
  assert.equal(await page.$eval('#lblLesTitel', (el) => el.textContent), 'Stelling opzetten');
  assert.equal(await page.$eval('#cmdOpzetLichteSchijf', (el) => el.ariaPressed), 'true');
  assert.ok(await page.$eval('#cmdLesVolgende', (el) => el.hidden));
  await opzetOpMaten('opzetten');
  // Three white pieces and no black one: refused, with the reason in the panel.
  await page.click('#cmdOpzetLeeg');
  await page.click('#cmdOpzetLichteSchijf');
  await klikVeld('c3');
  await klikVeld('e3');
  await page.click('#cmdOpzetLichteDam');
  await klikVeld('a1');
  await rust();
  assert.equal(await page.$eval('#cmdOpzetLichteDam', (el) => el.ariaPressed), 'true');
  assert.equal(await page.$eval('#cmdOpzetLichteSchijf', (el) => el.ariaPressed), 'false');
  await page.click('#cmdOpzetTegenComputer');
  await rust();
  assert.equal(
    await page.$eval('#lblLesOpdracht', (el) => el.textContent),
    'Er staat geen zwart stuk: dan is het spel al uit. Zet er ook een zwart stuk neer.',
  );
  await opzetOpMaten('opzetten-geweigerd');
  // Black's pieces, the last one by keyboard: the ring from a7 up to b8, Space places it.
  await page.click('#cmdOpzetDonkereSchijf');
  await klikVeld('f6');
  await klikVeld('h6');
  await page.click('#cmdOpzetDonkereDam');
  await rust();
  await page.focus('[data-veld="a7"]');
  await rust();
  await page.keyboard.press('ArrowUp');
  await rust();
  assert.equal(await page.evaluate(() => document.activeElement.dataset.veld), 'b8');
  await page.keyboard.press(' ');
  await rust();
  await page.click('#cmdOpzetZwartAanZet');
  await rust();
  assert.deepEqual(await stukken(), { c3: 1, e3: 1, a1: 2, f6: 3, h6: 3, b8: 4 });
  assert.equal(
    await page.$eval('#lblLesVoortgang', (el) => el.textContent),
    'Stukken: wit 3, zwart 3',
  );
  // Played against the computer, which is to move; the game that waited goes, when the player
  // agrees.
  await page.click('#cmdOpzetTegenComputer');
  await page.waitForFunction(
    () =>
      !document.body.classList.contains('bezig') || document.querySelector('dialog#melding[open]'),
    { polling: 50 },
  );
  if (await page.$('dialog#melding[open]'))
    assert.match(await antwoord('Ja'), /Dan is je spel van daarnet weg/);
  await rust();
  await page.waitForSelector('#lessen', { hidden: true });
  assert.equal(tel(await stukken(), 1) + tel(await stukken(), 2), 3);
  assert.equal(tel(await stukken(), 3) + tel(await stukken(), 4), 3);
  assert.ok(
    !(await page.$eval('[data-veld="h6"]', (el) => el.dataset.beeld === '3')) ||
      !(await page.$eval('[data-veld="f6"]', (el) => el.dataset.beeld === '3')) ||
      !(await page.$eval('[data-veld="b8"]', (el) => el.dataset.beeld === '4')),
    'the computer has not moved',
  );
  // The child's move: a piece that may move, then the first square it may go to.
  let gezet = false;
  for (const veld of ['c3', 'e3', 'a1']) {
    await klikVeld(veld);
    await rust();
    const naar = await page.$$eval('.vak.bestemming', (els) => els.map((el) => el.dataset.veld));
    if (naar.length === 0) continue;
    await klikVeld(naar[0]);
    await rust();
    gezet = true;
    break;
  }
  assert.ok(gezet, 'no white piece could move');
  await drieFotos('opzetten-gespeeld');
  // "Delen": a link that carries the game from its set-up position.
  await kiesMenu('Delen');
  await rust();
  const link = await page.waitForFunction(() => window.gedeeld).then((h) => h.jsonValue());
  const tekst = decodeURIComponent(link.split('#pdn=')[1]);
  assert.match(tekst, /\[SetUp "1"\]\n\[FEN "B:W22,23,K29:BK1,11,12"\]/);
  assert.match(tekst, /\n1\.\.\. /);
  // Escape in the editor puts the game back as it stands, asking nothing.
  const bord = await stukken();
  await kiesMenu('Stelling opzetten');
  await page.waitForSelector('#cmdOpzetLeeg:not([hidden])', { visible: true });
  await page.click('#cmdOpzetLeeg');
  await rust();
  await page.focus('[data-veld="a1"]');
  await rust();
  await page.keyboard.press('Escape');
  await rust();
  await page.waitForSelector('#lessen', { hidden: true });
  assert.deepEqual(await stukken(), bord);
  if (eerder) {
    await page.evaluate((link) => {
      location.hash = link.slice(link.indexOf('#'));
    }, eerder);
    assert.match(await antwoord('Ja'), /Stoppen met het huidig spel en de gedeelde partij openen/);
    await rust();
  }
  await page.evaluate(() => delete navigator.clipboard);
});

test('the settings and the game in progress are kept over a reload', async () => {
  await kiesMenu('Instellingen aanpassen', 'Snelheid van de zetten', 'Snel');
  await rust();
  assert.equal(await vinkje('Snel'), 'true');
  await kiesMenu('Geluidjes aan / uit');
  await rust();
  assert.equal(await vinkje('Geluidjes aan / uit'), 'false');
  const bord = await stukken();
  await page.reload();
  await page.waitForSelector('#cmdStarten:not([disabled]):not([aria-disabled])', {
    visible: true,
    timeout: 30000,
  });
  await rust();
  assert.equal(await vinkje('Snel'), 'true');
  assert.equal(await vinkje('Normaal'), 'false');
  assert.equal(await vinkje('Heel makkelijk'), 'true');
  assert.equal(await vinkje('Geluidjes aan / uit'), 'false');
  // "Verder spelen" is the button that stands out, before "Spel starten".
  await page.waitForSelector('#cmdVerder:not([hidden])', { visible: true });
  const plek = (el) => {
    const r = el.getBoundingClientRect();
    return { voor: r.top * 10000 + r.left, kleur: getComputedStyle(el).backgroundColor };
  };
  const verder = await page.$eval('#cmdVerder', plek);
  const starten = await page.$eval('#cmdStarten', plek);
  assert.ok(verder.voor < starten.voor, '"Verder spelen" does not come first');
  assert.notEqual(verder.kleur, starten.kleur);
  // "Spel starten" asks first, in the page's own dialog; "Nee" keeps the game and the page as
  // they were.
  const wachtend = await stukken();
  await page.click('#cmdStarten');
  assert.match(await antwoord('Nee'), /nog een spel dat niet af is/);
  await rust();
  assert.deepEqual(await stukken(), wachtend);
  assert.ok(await page.$eval('#cmdVerder', (el) => !el.hidden && el.offsetParent !== null));
  // "Verder spelen" brings the game back as it stood, and keeps it: a reload straight after
  // still offers it.
  await page.click('#cmdVerder');
  await rust();
  assert.deepEqual(await stukken(), bord);
  await page.reload();
  await page.waitForSelector('#cmdVerder:not([hidden])', { visible: true, timeout: 30000 });
  await rust();
  await page.click('#cmdVerder');
  await rust();
  assert.deepEqual(await stukken(), bord);
});

test('the lessons: a wrong move is explained and put back, a right one praised, the progress kept over a reload', async () => {
  const bordVoor = await stukken();
  await kiesMenu('Leer dammen');
  await rust();
  await page.waitForSelector('#lessen:not([hidden])');
  assert.match(await page.$eval('#lblLesTitel', (el) => el.textContent), /Een schijf zetten/);
  assert.equal(
    await page.$eval('#cmdStarten', (el) => el.offsetParent),
    null,
    'the status panel stays shown',
  );
  // Lesson 1: the man on e3 goes one square forward. A click on an empty square is refused.
  assert.deepEqual(await stukken(), { e3: 1, b8: 3 });
  await klikVeld('d6');
  await rust();
  assert.ok((await page.$eval('#lblLesUitleg', (el) => el.textContent)).length > 0);
  await klikVeld('e3');
  await rust();
  await klikVeld('d4');
  await rust();
  assert.match(await page.$eval('#lblLesUitleg', (el) => el.textContent), /Goed zo/);
  await page.waitForSelector('#cmdLesVolgende:not([hidden])', { visible: true });
  await page.click('#cmdLesStoppen');
  await rust();
  assert.equal(await page.$eval('#lessen', (el) => el.hidden), true);
  assert.deepEqual(await stukken(), bordVoor, 'the game is not back as it was');
  await page.reload();
  await page.waitForSelector('#cmdStarten:not([disabled]):not([aria-disabled])', {
    visible: true,
    timeout: 30000,
  });
  await kiesMenu('Leer dammen');
  await rust();
  assert.match(await page.$eval('#lblLesTitel', (el) => el.textContent), /Slaan/);
  await page.click('#cmdLesStoppen');
  await rust();
});

test(
  'a puzzle: its task in the panel, a wrong move clicked, explained and put back, the solution tapped leg by leg on a touch screen',
  { skip: !analyse && 'VELVIK_ANALYSE lists the puzzles' },
  async () => {
    await kiesMenu('Puzzels');
    await rust();
    await page.waitForSelector('#lessen:not([hidden])');
    // Played at a phone's size, with a screenshot of each stage at three sizes; at each the
    // puzzle's texts and buttons in view and uncovered.
    const telefoon = { width: 390, height: 844, hasTouch: true };
    const nodig = ['#bord', '#lessen h2', '#lessen p', '#lessen button', '#lblInfo'];
    const fotos = async (naam) => {
      for (const [breed, hoog, maat] of [
        [1920, 1080, '1920x1080'],
        [640, 480, '640x480'],
        [390, 844, 'telefoon'],
      ]) {
        await page.setViewport({ width: breed, height: hoog, hasTouch: true });
        await rust();
        await foto(`${naam}-${maat}`);
        assert.deepEqual(
          await schermFouten(nodig, maat === 'telefoon', true),
          [],
          `${naam} at ${maat}`,
        );
      }
    };
    await page.setViewport(telefoon);
    await rust();
    await fotos('puzzel');
    assert.equal(await page.$eval('#cmdLesVolgende', (el) => el.textContent), 'Volgende puzzel');
    assert.match(await page.$eval('#lblLesOpdracht', (el) => el.textContent), /^Wit speelt[ ,]/);
    const nr = (await page.$eval('#lblLesTitel', (el) => el.textContent)).match(
      /^Puzzel (\d+) /,
    )[1];
    const regel = execFileSync(analyse, ['puzzels'], { encoding: 'utf8' })
      .split('\n')
      .find((r) => r.startsWith(`${nr} | `));
    const [, positie, oplossing] = regel.split(' | ');
    // A mailbox square by the game's name: files a..h from units 9 down to 2, ranks the tens.
    const naam = (veld) => 'abcdefgh'[9 - (veld % 10)] + Math.floor(veld / 10);
    // A move by its squares: the start, then the landing of each leg, clicked with the mouse or
    // tapped on the touch screen.
    const klikZet = async (zet, tik = false) => {
      const velden = zet.split(',').map(Number);
      for (const veld of [velden[0], ...velden.filter((v, i) => i % 3 === 1)]) {
        if (tik) {
          await page.tap(`[data-veld="${naam(veld)}"]`);
        } else {
          await klikVeld(naam(veld));
        }
        await rust();
      }
    };
    const zetten = oplossing.split(' ');
    // A legal move of light that is not the solution's: dark's answer told, the board put back.
    const bordVoor = await stukken();
    const fout = execFileSync(analyse, ['zetten', positie], { encoding: 'utf8' })
      .trim()
      .split('\n')
      .find((z) => z !== zetten[0]);
    await klikZet(fout);
    await page.waitForFunction(() =>
      document.querySelector('#lblLesUitleg').textContent.includes('Probeer het nog eens'),
    );
    assert.match(await page.$eval('#lblLesUitleg', (el) => el.textContent), /Dan speelt zwart /);
    assert.deepEqual(await stukken(), bordVoor);
    await fotos('puzzel-fout');
    for (let i = 0; i < zetten.length; i += 2) {
      await klikZet(zetten[i], true);
      await page.waitForFunction(
        (laatste) =>
          document
            .querySelector('#lblLesUitleg')
            .textContent.includes(laatste ? 'Puzzel opgelost' : 'Nu jij weer'),
        {},
        i + 1 === zetten.length,
      );
    }
    await fotos('puzzel-opgelost');
    await page.setViewport({ width: 1280, height: 900, hasTouch: true });
    await rust();
    await page.click('#cmdLesStoppen');
    await rust();
    assert.equal(await page.$eval('#lessen', (el) => el.hidden), true);
  },
);

// The children who play: "Wie speelt er?" makes a second child, who plays at a level of its own
// chosen with the waiting window's buttons; after a reload the page asks who plays, and each
// child finds its own kept game, level and lessons, also on "Mijn voortgang". "Voortgang
// bewaren" downloads both; "Voortgang openen" refuses a file that is none and reads one with a
// child who has every lesson, whose diploma prints alone with the name and the date. The
// storage is put back as it was afterwards.
async function wieSpeeltEr() {
  return page.waitForSelector('dialog#wiespeelter[open]', { visible: true, timeout: 30000 });
}
async function kiesKind(naam) {
  const d = await wieSpeeltEr();
  const kaart = await d.waitForSelector(
    `::-p-xpath(.//button[contains(@class,"kaart")][normalize-space(.)="${naam}"])`,
  );
  await kaart.click();
  await rust();
}
async function herlaadMetKeuze() {
  await page.reload();
  return wieSpeeltEr();
}
const gedrukt = (id) => page.$eval(id, (el) => el.getAttribute('aria-pressed'));
async function voortgangVan() {
  await kiesMenu('Mijn voortgang');
  await page.waitForSelector('#voortgang:not([hidden])', { visible: true });
  return page.$eval('#voortgang', (el) => ({
    naam: el.querySelector('h1').textContent,
    sterren: el.querySelectorAll('.ster.gehaald').length,
    lessen: el.querySelectorAll('.ster').length,
    tekst: el.textContent,
    plot: !!el.querySelector('svg.plot polyline'),
  }));
}
async function sluitVoortgang() {
  await page.click('#cmdVoortgangTerug');
  await page.waitForSelector('#voortgang', { hidden: true });
  await rust();
}
async function fotoOpMaten(naam) {
  try {
    for (const [breed, hoog] of [
      [390, 844],
      [1366, 768],
    ]) {
      await page.setViewport({ width: breed, height: hoog, hasTouch: true });
      await wacht(200);
      mkdirSync(Shots, { recursive: true });
      await page.screenshot({ path: join(Shots, `profielweb-${naam}-${breed}x${hoog}.png`) });
    }
  } finally {
    await page.setViewport({ width: 1280, height: 900, hasTouch: true });
  }
}
const Shots = process.env.VELVIK_SHOTS || join(schermen, 'profielen');

test('two children: "Wie speelt er?", the level buttons, "Mijn voortgang" and the diploma, each child with its own progress over a reload', async () => {
  await page.goto(adres);
  await page.waitForSelector('#cmdStarten:not([disabled]):not([aria-disabled])', {
    visible: true,
    timeout: 30000,
  });
  await rust();
  const bewaard = await page.evaluate(() =>
    Object.fromEntries(Object.keys(localStorage).map((k) => [k, localStorage.getItem(k)])),
  );
  try {
    const eerste = await voortgangVan();
    await sluitVoortgang();
    // A second child: its name and a picture.
    await kiesMenu('Wie speelt er?');
    let d = await wieSpeeltEr();
    assert.equal(await d.$$eval('.kaart', (k) => k.length), 1);
    await page.click('#cmdNieuwKind');
    await page.waitForSelector('#nieuwkind:not([hidden])', { visible: true });
    // No name: the game says so, kindly, and asks again.
    await page.click('#nieuwkind button[type=submit]');
    await page.$eval('#nieuwkind input[type=text]', (el) => el.removeAttribute('required'));
    await page.click('#nieuwkind button[type=submit]');
    d = await page.waitForSelector('dialog#wiespeelter[open] .melding:not([hidden])', {
      timeout: 30000,
    });
    assert.ok((await d.evaluate((el) => el.textContent)).length > 0);
    await page.click('#cmdNieuwKind');
    await page.type('#nieuwkind input[type=text]', 'Sam');
    await page.click('#nieuwkind .plaatjekeuze:nth-child(4)');
    await toegankelijk('"Wie speelt er?"');
    await fotoOpMaten('wiespeelter-nieuw');
    // On a low screen too the name, the pictures and OK are in view.
    try {
      for (const [width, height] of [
        [844, 390],
        [640, 480],
      ]) {
        await page.setViewport({ width, height, hasTouch: true });
        await wacht(200);
        const nodig = [
          '#nieuwkind [type=text]',
          '#nieuwkind .plaatjekeuze',
          '#nieuwkind [type=submit]',
        ];
        assert.deepEqual(await schermFouten(nodig, false, true), [], `Nieuw at ${width}x${height}`);
      }
    } finally {
      await page.setViewport({ width: 1280, height: 900, hasTouch: true });
    }
    await page.click('#nieuwkind button[type=submit]');
    await rust();
    // Sam plays: the waiting window's level buttons, "Vanzelf" marked and pressed for a new
    // child; "Gemiddeld" chosen there is pressed and ticked in the menu.
    await page.waitForSelector('#cmdVanzelf:not([hidden])', { visible: true });
    assert.equal(await gedrukt('#cmdVanzelf'), 'true');
    await toegankelijk('the level buttons');
    await fotoOpMaten('niveauknoppen');
    // At every size "Spel starten" and the big buttons are in view, uncovered, big enough.
    const wachtend = ['#cmdStarten', '.niveauknoppen button', '.wachtknop', '#menuknop'];
    await overMaten(async (maat, klein) => {
      await foto(`wachten-${maat}`);
      assert.deepEqual(
        await schermFouten(wachtend, klein, true),
        [],
        `the waiting window at ${maat}`,
      );
    });
    await page.click('#cmdMakkelijk3');
    await rust();
    assert.equal(await gedrukt('#cmdMakkelijk3'), 'true');
    assert.equal(await gedrukt('#cmdVanzelf'), 'false');
    assert.equal(await vinkje('Gemiddeld'), 'true');
    // A move as Sam: a kept game of Sam's own.
    await startSpel();
    await klikVeld('c3');
    await klikVeld('d4');
    await rust();
    await page.waitForFunction(() => document.querySelectorAll('[data-beeld="1"]').length <= 12);
    const samBord = await stukken();
    const sam = await voortgangVan();
    assert.match(sam.naam, /Sam/);
    assert.equal(sam.sterren, 0);
    assert.equal(sam.lessen, eerste.lessen);
    await sluitVoortgang();

    // After a reload the page asks who plays; each child has its own.
    d = await herlaadMetKeuze();
    const namen = await d.$$eval('.kaart', (k) => k.map((el) => el.textContent.trim()));
    assert.equal(namen.length, 2);
    assert.ok(namen.includes('Sam'), namen.join(', '));
    const andere = namen.find((n) => n !== 'Sam');
    await toegankelijk('"Wie speelt er?" at start');
    await fotoOpMaten('wiespeelter');
    await kiesKind('Sam');
    await page.waitForSelector('#cmdVerder:not([hidden])', { visible: true });
    assert.equal(await gedrukt('#cmdMakkelijk3'), 'true');
    await page.click('#cmdVerder');
    await rust();
    assert.deepEqual(await stukken(), samBord);
    const samWeer = await voortgangVan();
    assert.equal(samWeer.sterren, 0);
    await toegankelijk('"Mijn voortgang"');
    await fotoOpMaten('voortgang');
    // However long the page, "Terug" stays in view.
    await overMaten(async (maat, klein) =>
      assert.deepEqual(
        await schermFouten(['#cmdVoortgangTerug'], klein, true),
        [],
        `"Mijn voortgang" at ${maat}`,
      ),
    );
    await sluitVoortgang();
    await kiesMenu('Wie speelt er?');
    await kiesKind(andere);
    assert.equal(await gedrukt('#cmdMakkelijk3'), 'false');
    const eersteWeer = await voortgangVan();
    assert.equal(eersteWeer.sterren, eerste.sterren);
    assert.match(eersteWeer.naam, new RegExp(andere));
    await sluitVoortgang();

    // "Voortgang bewaren": one file with both children.
    await kiesMenu('Voortgang bewaren');
    const invoer = await page.waitForSelector('dialog#invoer[open]');
    await invoer.$eval('input', (el) => {
      el.value = '';
    });
    await (await invoer.$('input')).type('klas');
    await (await invoer.waitForSelector('::-p-xpath(.//button[normalize-space(.)="OK"])')).click();
    assert.match(await antwoord('OK'), /bewaard/);
    await rust();
    const bewaardBestand = join(downloads, 'klas.txt');
    for (let i = 0; i < 100 && !readdirSync(downloads).includes('klas.txt'); ++i) await wacht(100);
    const inhoud = readFileSync(bewaardBestand, 'utf8');
    assert.match(inhoud, /^Velvik-voortgang 1\n/);
    assert.match(inhoud, /naam:Sam/);
    assert.equal(inhoud.trim().split('\n').length, 3, inhoud);

    // "Voortgang openen": a file that is none is refused and changes nothing; a class's file
    // brings a child who has every lesson, and her diploma.
    const kapot = join(downloads, 'kapot.txt');
    writeFileSync(kapot, 'hallo\n');
    await kiesMenu('Voortgang openen');
    await (
      await page.waitForSelector('dialog#voortgangopenen[open] input[type=file]')
    ).uploadFile(kapot);
    assert.match(await antwoord('OK'), /geen voortgang/);
    await rust();
    const lotte = join(downloads, 'lotte.txt');
    const alles = Array.from({ length: eerste.lessen }, (_, i) => i + 1).join(',');
    writeFileSync(lotte, `Velvik-voortgang 1\nProfiel 1=naam:Lotte;plaatje:4;lessen:${alles}\n`);
    await kiesMenu('Voortgang openen');
    await (
      await page.waitForSelector('dialog#voortgangopenen[open] input[type=file]')
    ).uploadFile(lotte);
    await page.waitForFunction(
      () => !document.body.classList.contains('bezig') || document.querySelector('dialog[open]'),
      { polling: 50 },
    );
    if (await page.$('dialog#melding[open]')) await antwoord('OK');
    await rust();
    await kiesMenu('Wie speelt er?');
    await kiesKind('Lotte');
    const haar = await voortgangVan();
    assert.equal(haar.sterren, eerste.lessen);
    assert.match(haar.tekst, /Velvik-diploma 1/);
    // The diploma prints alone: the child's name and today's date, nothing of the page.
    await page.evaluate(() => {
      window.print = () => {};
    });
    await page.click('.diplomakaart.behaald button');
    await page.emulateMediaType('print');
    try {
      const blad = await page.$eval('#diploma', (el) => ({
        tekst: el.innerText,
        zichtbaar: getComputedStyle(el).display !== 'none',
        anders: [...document.body.children].filter(
          (k) => k.id !== 'diploma' && getComputedStyle(k).display !== 'none',
        ).length,
      }));
      assert.ok(blad.zichtbaar);
      assert.equal(blad.anders, 0);
      assert.match(blad.tekst, /Lotte/);
      assert.match(blad.tekst, /Velvik-diploma 1/);
      assert.match(blad.tekst, /\d{1,2} [a-z]+ \d{4}/);
      mkdirSync(Shots, { recursive: true });
      await page.setViewport({ width: 1123, height: 794, hasTouch: true });
      await page.screenshot({ path: join(Shots, 'profielweb-diploma.png') });
    } finally {
      await page.emulateMediaType(null);
      await page.setViewport({ width: 1280, height: 900, hasTouch: true });
    }
    await page.evaluate(() => dispatchEvent(new Event('afterprint')));
    await sluitVoortgang();
  } finally {
    // The storage as it was: one child, for the tests that follow.
    await page.evaluate((alles) => {
      localStorage.clear();
      for (const [k, w] of Object.entries(alles)) localStorage.setItem(k, w);
    }, bewaard);
    await page.reload();
    await page.waitForSelector('#cmdStarten:not([disabled]):not([aria-disabled])', {
      visible: true,
      timeout: 30000,
    });
    await rust();
  }
});

test('stored values the page did not write are dropped, the page says so once, and keeping works again', async () => {
  const Kapot =
    'Wat Velvik in deze browser bewaard had, kon niet gelezen worden. Je begint opnieuw.';
  const bewaard = 'velvik-bestand:/velvik/data/VORLAK/Velvik-bewaard.dam';
  for (const [sleutel, waarde] of [
    ['velvik-bestanden', '"hallo"'],
    ['velvik-bestanden', '42'],
    ['velvik-bestanden', '[1,2,3]'],
    ['velvik-bestanden', '{kapot'],
    ['velvik-bestanden', '{"/velvik/data/x": 7}'],
    [bewaard, 'geen base64!'],
    ['velvik-bestand:/elders/bestand', 'AAAA'],
  ]) {
    await page.evaluate(
      (k, w) => {
        localStorage.clear();
        localStorage.setItem(k, w);
      },
      sleutel,
      waarde,
    );
    await page.reload();
    await page.waitForFunction(
      (t) => document.getElementById('lblInfo').textContent === t,
      {},
      Kapot,
    );
    assert.equal(
      await page.evaluate((k) => localStorage.getItem(k), sleutel),
      null,
      `${sleutel} = ${waarde} stays`,
    );
  }
  // Clean again: a game is kept after its first move and offered after a reload, with no word
  // about the storage.
  await startSpel();
  await klikVeld('c3');
  await rust();
  await klikVeld('b4');
  await rust();
  assert.notEqual(await page.evaluate((k) => localStorage.getItem(k), bewaard), null);
  await page.reload();
  await page.waitForSelector('#cmdVerder:not([hidden])', { visible: true, timeout: 30000 });
  await rust();
  assert.notEqual(await info(), Kapot);
});

test("an older page's one stored object is taken over file by file", async () => {
  const bord = await page.evaluate(() => {
    const alles = {};
    for (let i = 0; i < localStorage.length; ++i) {
      const k = localStorage.key(i);
      if (k.startsWith('velvik-bestand:')) alles[k.slice(15)] = localStorage.getItem(k);
    }
    localStorage.clear();
    localStorage.setItem('velvik-bestanden', JSON.stringify(alles));
    return Object.keys(alles).sort();
  });
  await page.reload();
  await page.waitForSelector('#cmdVerder:not([hidden])', { visible: true, timeout: 30000 });
  const sleutels = await page.evaluate(() => Object.keys(localStorage).sort());
  assert.deepEqual(sleutels, [
    ...bord.map((pad) => 'velvik-bestand:' + pad),
    'velvik-intro-gezien',
  ]);
});

test('a command writes only the files it changed, and the browser is asked once to keep the storage', async () => {
  const { identifier } = await page.evaluateOnNewDocument(() => {
    window.geschreven = [];
    const zet = Storage.prototype.setItem;
    Storage.prototype.setItem = function (k, v) {
      window.geschreven.push(k);
      return zet.call(this, k, v);
    };
    window.blijvend = 0;
    navigator.storage.persisted = () => Promise.resolve(false);
    navigator.storage.persist = () => {
      ++window.blijvend;
      return Promise.resolve(true);
    };
  });
  // A big file among the kept ones, which no command touches.
  await page.evaluate(() =>
    localStorage.setItem('velvik-bestand:/velvik/data/groot.bin', 'A'.repeat(2_000_000)),
  );
  await page.reload();
  await startSpel();
  await page.evaluate(() => (window.geschreven = []));
  await klikVeld('c3');
  await rust();
  await klikVeld('b4');
  await rust();
  await page.click('#cmdOngedaan');
  await rust();
  const geschreven = await page.evaluate(() => [...new Set(window.geschreven)]);
  assert.deepEqual(geschreven, ['velvik-bestand:/velvik/data/VORLAK/Velvik-bewaard.dam']);
  assert.equal(await page.evaluate(() => window.blijvend), 1);
  await page.removeScriptToEvaluateOnNewDocument(identifier);
  await page.evaluate(() => localStorage.removeItem('velvik-bestand:/velvik/data/groot.bin'));
});

test('a full storage is told once, and play goes on', async () => {
  const Vol =
    'Je spel en je instellingen kunnen nu niet bewaard worden. Je kunt gewoon verder spelen.';
  await page.reload();
  await startSpel();
  await page.evaluate((vol) => {
    window.echtZetten = Storage.prototype.setItem;
    Storage.prototype.setItem = () => {
      throw new DOMException('vol', 'QuotaExceededError');
    };
    // Every time the information line is given the message.
    window.gezegd = 0;
    new MutationObserver(() => {
      if (document.getElementById('lblInfo').textContent === vol) ++window.gezegd;
    }).observe(document.getElementById('lblInfo'), {
      childList: true,
      characterData: true,
      subtree: true,
    });
  }, Vol);
  await klikVeld('c3');
  await rust();
  await klikVeld('b4');
  await rust();
  await page.click('#cmdOngedaan');
  await rust();
  assert.equal(await beeld('c3'), 1, 'the undo was not played');
  assert.equal(await page.evaluate(() => window.gezegd), 1);
  await page.evaluate(() => (Storage.prototype.setItem = window.echtZetten));
});

test('one tab plays at a time: a second tab offers to play there, and the first then says so', async () => {
  // A game with a move in it, kept as it goes.
  await page.reload();
  await startSpel();
  await klikVeld('c3');
  await rust();
  await klikVeld('b4');
  await rust();
  const bord = await stukken();
  const Knop = '::-p-xpath(//*[@id="zijknoppen"]/button[normalize-space(.)="Hier spelen"])';
  const tweede = await browser.newPage();
  try {
    await tweede.goto(adres);
    await tweede.waitForSelector('#zijscherm:not([hidden])', { timeout: 30000 });
    assert.match(
      await tweede.$eval('#zijinhoud', (el) => el.textContent),
      /Velvik is al open in een ander tabblad/,
    );
    // The first tab plays on meanwhile.
    assert.equal(await page.$eval('#spel', (el) => el.hidden), false);
    await tweede.click(Knop);
    await tweede.waitForSelector('#cmdVerder:not([hidden])', { visible: true, timeout: 30000 });
    await page.waitForSelector('#zijscherm:not([hidden])');
    assert.match(
      await page.$eval('#zijinhoud', (el) => el.textContent),
      /Je speelt Velvik nu in een ander tabblad/,
    );
    // The game the first tab kept is the one the second goes on with.
    await tweede.waitForFunction(() => !document.body.classList.contains('bezig'));
    await tweede.click('#cmdVerder');
    await tweede.waitForFunction(() => !document.body.classList.contains('bezig'));
    const bordTwee = await tweede.$$eval('[data-veld]', (els) =>
      Object.fromEntries(
        els.map((el) => [el.dataset.veld, Number(el.dataset.beeld || 0)]).filter(([, b]) => b),
      ),
    );
    assert.deepEqual(bordTwee, bord);
  } finally {
    await tweede.close();
  }
  // With the second tab gone, the first plays again.
  await page.click(Knop);
  await page.waitForSelector('#cmdStarten:not([disabled]):not([aria-disabled])', {
    visible: true,
    timeout: 30000,
  });
  await rust();
});

test('the music loads only after the first click', async () => {
  await page.click('#menuknop');
  await page.click('#menuknop');
  for (let i = 0; i < 50 && !server.gevraagd.some((p) => p.includes('/Geluid/')); ++i)
    await wacht(100);
  assert.ok(server.gevraagd.some((p) => p.includes('/Geluid/daysof49.opus')));
});

test('the site works offline after a visit', async () => {
  await page.waitForFunction(() => navigator.serviceWorker && navigator.serviceWorker.controller, {
    timeout: 30000,
  });
  // The server goes away: nothing answers on its port while the page reloads and plays.
  const poort = server.address().port;
  await new Promise((klaar) => {
    server.close(klaar);
    server.closeAllConnections();
  });
  await page.setOfflineMode(true);
  await page.reload();
  await startSpel();
  await klikVeld('c3');
  await rust();
  await klikVeld('b4');
  await rust();
  assert.equal(await beeld('b4'), 1);
  await page.setOfflineMode(false);
  server = await serveer(site, poort);
});

// The sizes the page is made for: a small window, phones upright and sideways, tablets both ways,
// desktops.
const Maten = [
  [640, 480, 'desktop'],
  [390, 844, 'telefoon'],
  [844, 390, 'telefoon'],
  [360, 640, 'telefoon'],
  [768, 1024, 'tablet'],
  [1024, 768, 'tablet'],
  [1366, 768, 'desktop'],
  [1920, 1080, 'desktop'],
];

// What is wrong with the page as it stands: it scrolls, something the player needs (the
// selectors in nodig) is out of view or covered, a target (square, button, check box, menu item,
// dialog button) is under 44 x 44 px, or, on phones and tablets, a text is under 16 px.
function schermFouten(nodig, klein, bedekt) {
  return page.evaluate(
    (nodig, klein, bedekt) => {
      const fouten = [];
      const zichtbaar = (el) =>
        el.getClientRects().length > 0 && getComputedStyle(el).visibility !== 'hidden';
      const naam = (el) => el.id || el.dataset.veld || el.className || el.tagName;
      const se = document.scrollingElement;
      if (se.scrollHeight > innerHeight + 1 || se.scrollWidth > innerWidth + 1)
        fouten.push(`the page scrolls: ${se.scrollWidth}x${se.scrollHeight}`);
      for (const kiezer of nodig)
        for (const el of document.querySelectorAll(kiezer)) {
          if (!zichtbaar(el)) continue;
          const r = el.getBoundingClientRect();
          if (r.left < -1 || r.top < -1 || r.right > innerWidth + 1 || r.bottom > innerHeight + 1) {
            fouten.push(`${naam(el)} out of view`);
            continue;
          }
          // Squeezed below one line of its text, or a button narrower than a word on it.
          if (el.textContent.trim() && r.height < 0.9 * parseFloat(getComputedStyle(el).fontSize))
            fouten.push(`${naam(el)} is ${r.height.toFixed(1)} px high`);
          if (el.tagName === 'BUTTON' && el.scrollWidth > el.clientWidth + 1)
            fouten.push(
              `${naam(el)}'s text is wider than it: ${el.scrollWidth} > ${el.clientWidth}`,
            );
          if (!bedekt || r.height < 1) continue;
          // Clipped or covered: what is drawn at its middle, or near its top or bottom edge, is
          // something else.
          for (const y of [0.5, 0.15, 0.85]) {
            const daar = document.elementFromPoint(
              (r.left + r.right) / 2,
              r.top + y * (r.bottom - r.top),
            );
            if (!daar || !(el.contains(daar) || daar.contains(el))) {
              fouten.push(`${naam(el)} covered by ${daar ? naam(daar) : 'nothing'}`);
              break;
            }
          }
        }
      const doelen = document.querySelectorAll(
        '.vak, #spel button, .omdraaien, #menu [role^=menuitem], dialog[open] button, #zijknoppen button' +
          // (On a desktop "Zetten" is the list's heading, for the mouse.)
          (klein ? ', #zettenpaneel summary' : ''),
      );
      for (const el of doelen) {
        if (!zichtbaar(el)) continue;
        const r = el.getBoundingClientRect();
        if (r.width < 43.5 || r.height < 43.5)
          fouten.push(`${naam(el)} is ${r.width.toFixed(1)}x${r.height.toFixed(1)} px`);
      }
      if (klein)
        for (const el of document.querySelectorAll('#spel *, dialog[open] *, #menu *')) {
          const tekst = [...el.childNodes].some((n) => n.nodeType === 3 && n.textContent.trim());
          const maat = parseFloat(getComputedStyle(el).fontSize);
          if (tekst && zichtbaar(el) && maat < 15.95)
            fouten.push(`${naam(el)}'s text is ${maat} px`);
        }
      return fouten;
    },
    nodig,
    klein,
    bedekt,
  );
}
const InHetSpel = [
  '#bord',
  '#menuknop',
  '#cmdLeerDammen',
  '#cmdPuzzels',
  '#duimbalk > button',
  '#lblInfo',
  '.g-beurt',
  '.g-zetten',
  '.g-punten',
  '.g-scores',
  '.omdraaien',
  '#uitleg',
  '#paneel button',
  '#zettenpaneel summary',
];

async function overMaten(doe) {
  try {
    for (const [breed, hoog, soort] of Maten) {
      await page.setViewport({ width: breed, height: hoog, hasTouch: true });
      await wacht(150);
      await doe(`${breed}x${hoog}`, soort !== 'desktop');
    }
  } finally {
    await page.setViewport({ width: 1280, height: 900, hasTouch: true });
  }
}

test('board first at every size: the page does not scroll, everything needed in view, targets 44 px, texts 16 px on phones and tablets', async () => {
  // With a game under way, the tip's marks and its explanation showing.
  await page.click('#cmdTip');
  await rust();
  await overMaten(async (maat, klein) => {
    await foto(`spel-${maat}`);
    assert.deepEqual(await schermFouten(InHetSpel, klein, true), [], `during play at ${maat}`);
    const maten = await page.evaluate(() => {
      const b = document.getElementById('bord').getBoundingClientRect();
      return { zijde: b.width, breed: innerWidth, hoog: innerHeight };
    });
    // The largest square the screen allows beside or above the panel: at least half of it.
    assert.ok(
      maten.zijde >= Math.min(maten.breed, maten.hoog) * 0.6,
      `the board is small at ${maat}: ${JSON.stringify(maten)}`,
    );
    // The menu, its submenus open.
    await page.click('#menuknop');
    for (const item of [
      'Aantal spelers kiezen',
      'Instellingen aanpassen',
      'Bedenktijd van computer',
    ])
      await page.$eval(
        `::-p-xpath(//*[starts-with(@role,"menuitem")][normalize-space(.)="${item}"])`,
        (el) => {
          if (el.getAttribute('aria-expanded') !== 'true') el.click();
        },
      );
    await foto(`menu-${maat}`);
    assert.deepEqual(await schermFouten(['#menu'], klein, false), [], `the menu at ${maat}`);
    await page.keyboard.press('Escape');
    await page.$eval('#menu', (m) =>
      m.querySelectorAll('[aria-expanded="true"]').forEach((el) => el.click()),
    );
    // A question in the page's own dialog.
    await kiesMenu('Een spel ... Openen');
    await page.waitForSelector('dialog#melding[open]');
    assert.deepEqual(
      await schermFouten(['dialog[open]'], klein, false),
      [],
      `a question at ${maat}`,
    );
    await antwoord('Nee');
    await rust();
  });
  // A lesson at every size.
  await kiesMenu('Leer dammen');
  await page.waitForSelector('#lessen:not([hidden])');
  await rust();
  await overMaten(async (maat, klein) => {
    await foto(`les-${maat}`);
    const nodig = [
      '#bord',
      '#menuknop',
      '#lessen h2',
      '#lessen p',
      '#lessen button',
      '#lblInfo',
      '#duimbalk > button',
    ];
    assert.deepEqual(await schermFouten(nodig, klein, true), [], `in a lesson at ${maat}`);
    // "Doe wat er rechts staat" where the lesson stands to the right, below the board upright.
    const [breed, hoog] = maat.split('x').map(Number);
    assert.match(
      await page.$eval('#lblInfo', (el) => el.textContent),
      breed > hoog ? /Doe wat er rechts staat/ : /Doe wat er onder het bord staat/,
      maat,
    );
  });
  await page.click('#cmdLesStoppen');
  await rust();
});

test('phones and tablets have the common commands in a bar at the bottom, enabled as the menu has them; "Opnieuw spelen" asks first once a game has begun', async () => {
  await page.reload();
  await startSpel();
  // A desktop-size page: "Leer dammen" and "Puzzels" in the panel, no bar.
  assert.equal(await page.$eval('#duimbalk', (el) => getComputedStyle(el).display), 'none');
  assert.deepEqual(
    await page.$$eval('#paneel #leerknoppen button', (els) => els.map((el) => el.textContent)),
    ['Leer dammen', 'Puzzels'],
  );
  await page.setViewport({ width: 390, height: 844, hasTouch: true });
  await wacht(150);
  const balk = () =>
    page.$$eval('#duimbalk > button, #duimbalk #menuknop', (els) =>
      els.map((el) => el.innerText.trim() + (el.disabled ? ' (uit)' : '')),
    );
  const tipInHetMenu = () =>
    page.$eval('#mnuTip', (el) => (el.getAttribute('aria-disabled') === 'true' ? ' (uit)' : ''));
  assert.deepEqual(await balk(), [
    'Opnieuw spelen',
    'Tip' + (await tipInHetMenu()),
    '1 zet terug (uit)',
    'Leer dammen',
    'Puzzels',
    'Menu',
  ]);
  // At the bottom, below the board, where a thumb reaches it.
  const plek = await page.evaluate(() => [
    document.getElementById('duimbalk').getBoundingClientRect().bottom,
    document.getElementById('bord').getBoundingClientRect().bottom,
    document.getElementById('duimbalk').getBoundingClientRect().top,
  ]);
  assert.ok(plek[0] > 844 - 8 && plek[2] > plek[1], JSON.stringify(plek));
  await klikVeld('c3');
  await rust();
  await klikVeld('d4');
  await rust();
  assert.deepEqual(await balk(), [
    'Opnieuw spelen',
    'Tip',
    '1 zet terug',
    'Leer dammen',
    'Puzzels',
    'Menu',
  ]);
  await page.tap('#cmdDuimTip');
  await rust();
  assert.equal((await page.$$('.vak.tipvan')).length, 1, 'the tip marks no move');
  await page.tap('#cmdDuimTerug');
  await rust();
  assert.deepEqual([await beeld('c3'), await beeld('d4')], [1, 0]);
  assert.deepEqual((await balk()).slice(1, 3), ['Tip', '1 zet terug (uit)']);
  // "Opnieuw spelen" during a game asks first: Nee leaves the game as it is.
  await klikVeld('c3');
  await rust();
  await klikVeld('d4');
  await rust();
  const Vraag = 'Wil je opnieuw beginnen? De scores gaan dan terug naar 0.';
  await page.tap('#cmdDuimOpnieuw');
  assert.equal(await antwoord('Nee'), Vraag);
  await rust();
  assert.equal(await page.$eval('#cmdStarten', (el) => el.hidden), true);
  assert.equal(await beeld('d4'), 1);
  // Ja brings back "Spel starten" and "Verder spelen"; the pieces stay. The tip and the undo are
  // off, as in the menu.
  await page.tap('#cmdDuimOpnieuw');
  assert.equal(await antwoord('Ja'), Vraag);
  await rust();
  assert.deepEqual(
    await page.$$eval('#cmdStarten, #cmdVerder', (els) => els.map((el) => el.hidden)),
    [false, false],
  );
  assert.equal(await beeld('d4'), 1);
  assert.equal(await tipInHetMenu(), ' (uit)');
  assert.deepEqual((await balk()).slice(1, 3), ['Tip (uit)', '1 zet terug (uit)']);
  // Before a game has begun it asks nothing.
  await page.tap('#cmdDuimOpnieuw');
  await rust();
  // "Leer dammen" from the bar; the tip works in a lesson, as the menu's does.
  await page.tap('#cmdLeerDammen');
  await page.waitForSelector('#lessen:not([hidden])');
  await rust();
  assert.equal((await balk())[1], 'Tip');
  // "Menu" opens the whole menu.
  await page.tap('#menuknop');
  assert.equal(await page.$eval('#menu', (el) => el.hidden), false);
  assert.deepEqual(
    await page.$$eval('#mnuOpnieuw, #mnuLeerDammen, #mnuStoppen', (els) =>
      els.map((el) => el.closest('#menu') !== null && el.offsetParent !== null),
    ),
    [true, true, true],
  );
  await toegankelijk('the bar and the menu on a phone');
  await page.keyboard.press('Escape');
  await page.tap('#cmdLesStoppen');
  await rust();
  await page.setViewport({ width: 1280, height: 900, hasTouch: true });
  await wacht(150);
  await startSpel();
});

test(
  'a win: the party over the board, then the message',
  { skip: !analyse && 'VELVIK_ANALYSE writes the position' },
  async () => {
    // A game against the computer in which the light man on g3 takes the last dark man, on f4.
    const bestand = join(downloads, 'winst.dam');
    execFileSync(analyse, ['opslaan', '1:33:44', bestand]);
    await rust();
    if (await page.$eval('#cmdStarten', (el) => !el.disabled && el.offsetParent !== null))
      await startSpel();
    await kiesMenu('Een spel ... Openen');
    assert.match(await antwoord('Ja'), /Stoppen met het huidig spel/);
    await (await page.waitForSelector('dialog#openen[open] input[type=file]')).uploadFile(bestand);
    await rust();
    assert.deepEqual(await stukken(), { g3: 1, f4: 3 });
    await klikVeld('g3');
    await rust();
    await klikVeld('e5');
    await page.waitForSelector('#bord .feest', { timeout: 10000 });
    assert.ok(await page.$('[data-veld="e5"].ster'), 'no star on the winning piece');
    await foto('feest-1280x900');
    assert.match(await antwoord('OK'), /wint dit spel !/);
    await rust();
    assert.equal(await page.$('#bord .feest'), null);
  },
);

test(
  'Waar ging het mis?: after a game the button beside the board; the missed shot shown, the computer answering, a new try praised',
  { skip: !analyse && 'VELVIK_ANALYSE writes the position' },
  async () => {
    // The game against the computer just won: the button stands beside the board.
    assert.equal(await page.$eval('#cmdWaarMis', (el) => el.hidden), false);
    // g3-f4 gives a man and takes two back; g3-h4 lets that go by.
    const bestand = join(downloads, 'schot.dam');
    execFileSync(analyse, ['opslaan', '1:22,33,35,13,15,17:53,55,82,84,86,88', bestand]);
    await kiesMenu('Een spel ... Openen');
    assert.match(await antwoord('Ja'), /Stoppen met het huidig spel/);
    await (await page.waitForSelector('dialog#openen[open] input[type=file]')).uploadFile(bestand);
    await rust();
    await klikVeld('g3');
    await rust();
    await klikVeld('h4');
    await rust();
    const begin = Date.now();
    await kiesMenu('Waar ging het mis?');
    await page.waitForFunction(
      () => /^Fout 1 van 1/.test(document.getElementById('uitleg').textContent),
      { timeout: 30000, polling: 10 },
    );
    console.log(
      `# Waar ging het mis? in the browser: the first turning point after ${Date.now() - begin} ms`,
    );
    await page.waitForFunction(
      () => /Probeer het nog eens/.test(document.getElementById('uitleg').textContent),
      { timeout: 30000 },
    );
    assert.match(
      await page.$eval('#uitleg', (el) => el.textContent),
      /^Hier kon je zelf 1 schijf slaan! Probeer het nog eens/,
    );
    await rust();
    await klikVeld('g3');
    await rust();
    await klikVeld('f4');
    assert.equal(await antwoord('OK'), 'Goed zo ! g3-f4 is een goede zet.');
    await rust();
    // The game as it stood: the light man on h4.
    assert.equal(await beeld('h4'), 1);
  },
);

test(
  'Waar ging het mis? over a whole game of 40 moves a side opened from a link: its turning points as the tool finds them, a retry, screenshots at three sizes',
  { skip: !analyse && 'VELVIK_ANALYSE writes the game as PDN and finds its turning points' },
  async () => {
    // "Heel makkelijk" as light against a stronger level, 80 moves of both sides.
    const spel = join(import.meta.dirname, 'veertig-zetten.txt');
    const aantal = readFileSync(spel, 'utf8').trim().split('\n').length - 1;
    const pdn = execFileSync(analyse, ['pdn', 'naar', spel], { encoding: 'utf8' });
    const punten = execFileSync(analyse, ['terugkijken', spel, '1'], { encoding: 'utf8' })
      .trim()
      .split('\n')
      .map((regel) => regel.split(' | '));
    assert.ok(punten.length >= 2, 'the game has no turning points to show');
    const Maten = [
      ['1920x1080', 1920, 1080],
      ['640x480', 640, 480],
      ['telefoon', 390, 844],
    ];
    // With no dialog open, the board, the explanation, the moves and the counts are in view and
    // uncovered at each size (the moves folded on a phone).
    const fotos = async (naam, kijk = true) => {
      for (const [maat, width, height] of Maten) {
        await page.setViewport({ width, height, hasTouch: true });
        await wacht(300);
        // Folded where there is no room beside the board: the button "Zetten" opens it (not
        // behind the retry's message).
        const dialoog = !!(await page.$('dialog[open]'));
        if (!dialoog && !(await page.$eval('#zettenpaneel', (el) => el.open))) {
          await page.click('#zettenpaneel summary');
          await wacht(100);
        }
        assert.deepEqual(
          await schermFouten(
            ['#bord', '#uitleg', '#zettenpaneel summary', '#lstZetten', '#paneel button'],
            maat === 'telefoon',
            // (Behind the retry's message nothing can be reached.)
            !dialoog,
          ),
          [],
          `the moves at ${maat}`,
        );
        // The marked move in sight in the list.
        assert.ok(
          dialoog ||
            (await page.$eval('#lstZetten', (lijst) => {
              const zet = lijst.querySelector('.laatste')?.getBoundingClientRect();
              const vak = lijst.getBoundingClientRect();
              return zet && zet.top >= vak.top - 1 && zet.bottom <= vak.bottom + 1;
            })),
          `the marked move is out of sight at ${maat}`,
        );
        await foto(`${naam}-${maat}`);
        const telefoon = maat === 'telefoon';
        const nodig = ['#bord', '#uitleg', '#zettenpaneel summary', '.g-scores', '.omdraaien'];
        if (kijk)
          assert.deepEqual(
            await schermFouten(telefoon ? nodig : [...nodig, '#lstZetten'], telefoon, true),
            [],
            `${naam} at ${maat}`,
          );
      }
      await page.setViewport({ width: 1920, height: 1080, hasTouch: true });
      await wacht(300);
    };
    await page.setViewport({ width: 1920, height: 1080, hasTouch: true });
    await rust();
    await page.evaluate((t) => {
      location.hash = '#pdn=' + encodeURIComponent(t);
    }, pdn);
    // With a game under way or kept, the page asks first.
    const geopend = (n) => document.querySelectorAll('#lstZetten span').length >= n;
    await page.waitForFunction(
      (n) =>
        document.querySelector('dialog#melding[open]') ||
        document.querySelectorAll('#lstZetten span').length >= n,
      { polling: 50, timeout: 30000 },
      aantal,
    );
    if (await page.$('dialog#melding[open]')) await antwoord('Ja');
    await page.waitForFunction(geopend, { timeout: 30000 }, aantal);
    await rust();
    assert.match(await page.$eval('#lstZetten', (el) => el.textContent), /^1\. ?e3-f4/);
    await fotos('zetten-40');
    const begin = Date.now();
    await kiesMenu('Waar ging het mis?');
    await page.waitForFunction(
      (n) => document.getElementById('uitleg').textContent.startsWith(`Fout 1 van ${n}`),
      { timeout: 30000, polling: 10 },
      Math.min(punten.length, 3),
    );
    console.log(`# review of a game of ${aantal} moves in the browser: ${Date.now() - begin} ms`);
    // The first turning point, with the sentence the tool gives for it.
    await page.waitForFunction(
      () => /Probeer het nog eens/.test(document.getElementById('uitleg').textContent),
      { timeout: 30000 },
    );
    const uitleg = await page.$eval('#uitleg', (el) => el.textContent);
    assert.ok(uitleg.startsWith(punten[0][4]), `"${uitleg}" is not "${punten[0][4]}"`);
    // The list marks the move of the turning point.
    assert.equal(
      await page.$eval('#lstZetten .laatste', (el) => el.textContent),
      (await page.$$eval('#lstZetten span', (els) => els.map((el) => el.textContent)))[
        Number(punten[0][0]) - 1
      ],
    );
    await rust();
    await fotos('keerpunt-40');
    // The better move, tried again: praised.
    const naam = (veld) => 'abcdefgh'[9 - (veld % 10)] + Math.floor(veld / 10);
    const [van, naar] = punten[0][2].split(',').map(Number);
    await klikVeld(naam(van));
    await rust();
    await klikVeld(naam(naar));
    const d = await page.waitForSelector('dialog#melding[open]', { timeout: 30000 });
    assert.match(await d.$eval('.bericht', (el) => el.textContent), /^Goed zo !/);
    await fotos('opnieuw-40', false);
    await antwoord('OK');
    await rust();
    await page.setViewport({ width: 1280, height: 900, hasTouch: true });
    await rust();
  },
);

// Mailbox squares (as velvik-analyse writes them) and the names on the board, both ways.
const veldNaam = (veld) => 'abcdefgh'[9 - (veld % 10)] + Math.floor(veld / 10);
const veldNummer = (naam) => Number(naam[1]) * 10 + 9 - 'abcdefgh'.indexOf(naam[0]);
// The position on the page's board as velvik-analyse reads positions.
function stellingTekst(bord, aanZet) {
  const kant = (eigen) =>
    Object.entries(bord)
      .filter(([, b]) => eigen.includes(b))
      .map(([naam, b]) => (b === 2 || b === 4 ? 'D' : '') + veldNummer(naam))
      .join(',');
  return `${aanZet}:${kant([1, 2, 5])}:${kant([3, 4])}`;
}
// The legal moves of the side to move, as lists of squares: from, then each leg's landing
// square and the piece it takes.
const legaleZetten = (stelling) =>
  (/^\d:[^:]+:[^:]+$/.test(stelling)
    ? execFileSync(analyse, ['zetten', stelling], { encoding: 'utf8' })
    : ''
  )
    .trim()
    .split('\n')
    .filter(Boolean)
    .map((regel) => regel.split(',').map(Number));
// The move of a child who keeps giving pieces away: the one after which dark can take the most,
// the first of equal ones.
function weggeefZet(bord) {
  let keuze = null;
  let meeste = -1;
  for (const zet of legaleZetten(stellingTekst(bord, 1))) {
    const na = { ...bord };
    const stuk = na[veldNaam(zet[0])];
    delete na[veldNaam(zet[0])];
    for (let i = 2; i < zet.length; i += 3) delete na[veldNaam(zet[i])];
    const doel = zet[zet.length === 2 ? 1 : zet.length - 2];
    na[veldNaam(doel)] = stuk === 1 && doel >= 80 ? 2 : stuk;
    const antwoorden = legaleZetten(stellingTekst(na, 2));
    const slag = antwoorden.length && antwoorden[0].length >= 3 ? antwoorden[0].length / 3 : 0;
    if (slag > meeste) [keuze, meeste] = [zet, slag];
  }
  return keuze;
}
// The squares of a move in the notation the game speaks ("c3-d4", "e3xg5xe7").
const notatieVelden = (notatie) => notatie.match(/[a-h][1-8]/g);
// The focus square taken to a square with the arrows and the diagonal keys, then Enter.
async function kiesMetToetsen(naam) {
  const plek = () =>
    page.evaluate((naam) => {
      const vakken = [...document.querySelectorAll('#bord .vak')];
      return [
        vakken.indexOf(document.activeElement),
        vakken.findIndex((el) => el.dataset.veld === naam),
      ];
    }, naam);
  for (let stap = 0; stap < 20; stap++) {
    const [nu, doel] = await plek();
    assert.ok(nu >= 0, 'the board has not got the keys');
    if (nu === doel) break;
    const [r, k, dr, dk] = [Math.floor(nu / 8), nu % 8, Math.floor(doel / 8), doel % 8];
    const omhoog = dr < r;
    const rechts = dk > k || (dk === k && k < 7);
    const toets =
      dr === r
        ? dk > k
          ? 'ArrowRight'
          : 'ArrowLeft'
        : omhoog
          ? rechts
            ? 'PageUp'
            : 'Home'
          : rechts
            ? 'PageDown'
            : 'End';
    await page.keyboard.press(toets);
    await rust();
  }
  const [nu, doel] = await plek();
  assert.equal(nu, doel, `the keys did not reach ${naam}`);
  await page.keyboard.press('Enter');
}

test(
  'Waar ging het mis? by keyboard after a game lost at "Heel makkelijk", clicked through the page: Tab to the button, the turning point marked in the list, a try entered with the keys and judged, minus and plus',
  { skip: !analyse && 'VELVIK_ANALYSE gives the legal moves of the child' },
  async () => {
    await kiesMenu('Opnieuw spelen');
    await rust();
    await kiesMenu('Aantal spelers kiezen', '1 (JIJ tegen de COMPUTER)');
    await rust();
    await kiesMenu('Instellingen aanpassen', 'Bedenktijd van computer', 'Heel makkelijk');
    await rust();
    await startSpel();
    // The child's moves clicked until the computer has won.
    const rustOfMelding = () =>
      page.waitForFunction(
        () =>
          document.querySelector('dialog#melding[open]') ||
          !document.body.classList.contains('bezig'),
        { polling: 50, timeout: 60000 },
      );
    let melding = null;
    for (let zet = 0; zet < 200 && !melding; zet++) {
      const z = weggeefZet(await stukken());
      // Light left without a move: the message that dark has won is on its way.
      if (!z) {
        melding = await antwoord('OK');
        break;
      }
      for (const [i, veld] of [z[0], ...z.filter((_, k) => k % 3 === 1)].entries()) {
        if (i > 0) await rust();
        await klikVeld(veldNaam(veld));
      }
      await rustOfMelding();
      if (await page.$('dialog#melding[open]')) melding = await antwoord('OK');
      else await rust();
    }
    assert.match(melding || '', /wint dit spel !$/);
    assert.doesNotMatch(melding, /^Speler 1/);
    await rust();

    // "Waar ging het mis?" reached with Tab from the board and pressed with Enter.
    await page.focus('.vak[tabindex="0"]');
    const actief = () => page.evaluate(() => document.activeElement.id);
    for (let i = 0; i < 40 && (await actief()) !== 'cmdWaarMis'; i++)
      await page.keyboard.press('Tab');
    assert.equal(await actief(), 'cmdWaarMis');
    const begin = Date.now();
    await page.keyboard.press('Enter');
    await page.waitForFunction(
      () => /^Fout 1 van \d/.test(document.getElementById('uitleg').textContent),
      { timeout: 30000, polling: 10 },
    );
    console.log(
      `# Waar ging het mis? by keyboard, a lost game: the first turning point after ${Date.now() - begin} ms`,
    );
    const fout = await page.$eval('#uitleg', (el) => el.textContent);
    const [, aantal, gespeeld] = fout.match(/^Fout 1 van (\d): jij speelde ([a-h1-8x-]+)\./);
    // The list marks the move of the turning point.
    const gemarkeerd = await page.$eval('#lstZetten .laatste', (el) => el.textContent);
    assert.ok(gemarkeerd.endsWith(gespeeld), `"${gemarkeerd}" is not ${gespeeld}`);
    await page.waitForFunction(
      () => /Probeer het nog eens/.test(document.getElementById('uitleg').textContent),
      { timeout: 30000 },
    );
    await rust();
    assert.equal(await page.$eval('#lstZetten .laatste', (el) => el.textContent), gemarkeerd);
    // The board as it was before the move: its piece back where it started.
    const velden = notatieVelden(gespeeld);
    assert.equal(await beeld(velden[0]), 1);
    // The same move again, entered with the keys: not good enough, and the good move is shown.
    assert.ok(
      await page.evaluate(() => 'veld' in document.activeElement.dataset),
      'the board has not got the keys back',
    );
    for (const veld of velden) await kiesMetToetsen(veld);
    const d = await page.waitForSelector('dialog#melding[open]', { timeout: 30000 });
    assert.match(
      await d.$eval('.bericht', (el) => el.textContent),
      /^Dat kan beter\. Kijk, deze zet was goed: [a-h][1-8][-x]/,
    );
    await page.keyboard.press('Enter');
    await rust();
    // Escape at the next turning point ends the review; minus then shows the last position of
    // the game lost, minus again the move before it, plus the last one again.
    assert.ok(await page.evaluate(() => 'veld' in document.activeElement.dataset));
    if (Number(aantal) > 1) {
      // (The second turning point has been told by the time the page is at rest.)
      await page.waitForFunction(() =>
        /Probeer het nog eens/.test(document.getElementById('uitleg').textContent),
      );
      assert.notEqual(await page.$eval('#lstZetten .laatste', (el) => el.textContent), gemarkeerd);
      await page.keyboard.press('Escape');
      await rust();
    }
    assert.match(
      await page.$eval('#uitleg', (el) => el.textContent),
      /^(Je bent weer bij je spel|Dat waren de zetten)/,
    );
    await page.keyboard.press('Minus');
    await rust();
    const zetten = await page.$$eval('#lstZetten span', (els) => els.map((el) => el.textContent));
    assert.ok(zetten.length >= 10, `a game of ${zetten.length} moves`);
    assert.equal(
      await page.$eval('#lstZetten .laatste', (el) => el.textContent),
      zetten[zetten.length - 1],
    );
    await page.keyboard.press('Minus');
    await rust();
    assert.equal(
      await page.$eval('#lstZetten .laatste', (el) => el.textContent),
      zetten[zetten.length - 2],
    );
    await page.keyboard.press('Equal');
    await rust();
    assert.equal(
      await page.$eval('#lstZetten .laatste', (el) => el.textContent),
      zetten[zetten.length - 1],
    );
    await page.keyboard.press('Escape');
    await rust();
  },
);

test('the side screens show their texts and come back to the game', async () => {
  await kiesMenu('Uitleg bij het spel');
  await page.waitForSelector('#zijscherm:not([hidden])');
  assert.match(await page.$eval('#zijinhoud', (el) => el.textContent), /Veel succes/);
  await page.keyboard.press('Escape');
  await page.waitForSelector('#spel:not([hidden])');
  await kiesMenu('De spelregels nalezen');
  await page.waitForSelector('#zijscherm:not([hidden]) .regelskop');
  assert.match(await page.$eval('#zijinhoud', (el) => el.textContent), /Slaan is verplicht/);
  assert.equal(await page.$eval('#zijtitel', (el) => el.textContent), 'VELVIK  :  DE SPELREGELS');
  assert.ok(
    (await page.$$eval('#zijinhoud .tekstvak p', (ps) => ps.map((p) => p.textContent))).includes(
      '*  Wit en zwart doen om de beurt een zet. Wit begint altijd.',
    ),
  );
  await page.click('::-p-xpath(//*[@id="zijknoppen"]/button[normalize-space(.)="Sluiten"])');
  await kiesMenu('Over VORLAK');
  await page.waitForSelector('#zijscherm:not([hidden]) .gebruikkop');
  assert.match(await page.$eval('#zijinhoud', (el) => el.textContent), /GEBRUIKSOVEREENKOMST/);
  await page.click(
    '::-p-xpath(//*[@id="zijknoppen"]/button[normalize-space(.)="Ik heb de overeenkomst gelezen en ga akkoord"])',
  );
  await page.waitForSelector('#spel:not([hidden])');
  await kiesMenu('Stoppen');
  await page.waitForSelector('#einde:not([hidden])');
  await toegankelijk('the closing screen');
  await page.waitForSelector('#intro:not([hidden])', { timeout: 10000 });
  await page.waitForSelector('#cmdStarten:not([disabled]):not([aria-disabled])', {
    visible: true,
    timeout: 30000,
  });
});

test('the intro shows through on the first visit; after it, a tap on the intro goes on to the game', async () => {
  const context = await browser.createBrowserContext();
  const eerste = await context.newPage();
  await eerste.setViewport({ width: 390, height: 844, hasTouch: true });
  const introWeg = () => eerste.$eval('#intro', (el) => el.hidden);
  try {
    await eerste.goto(adres);
    await eerste.waitForSelector('#intro:not([hidden])');
    await eerste.tap('#intro');
    assert.equal(await introWeg(), false, 'a tap skipped the intro on the first visit');
    await eerste.waitForSelector('#spel:not([hidden])', { timeout: 10000 });
    assert.equal(await eerste.evaluate(() => localStorage.getItem('velvik-intro-gezien')), '1');
    await eerste.reload();
    await eerste.waitForSelector('#intro:not([hidden])');
    await eerste.tap('#intro');
    assert.equal(await introWeg(), true, 'the intro stayed after a tap on a later visit');
    assert.equal(await eerste.$eval('#spel', (el) => el.hidden), false);
    // The board has the keys.
    assert.equal(
      await eerste.evaluate(() => document.activeElement?.classList.contains('vak')),
      true,
    );
    await eerste.waitForSelector('#cmdStarten:not([disabled]):not([aria-disabled])', {
      visible: true,
      timeout: 30000,
    });
  } finally {
    await context.close();
  }
});

test('while the game loads the page says so, and a tap on "Spel starten" then is held and carried out', async () => {
  // A first visit over a slow connection: a fresh profile, the module taking six seconds.
  const context = await browser.createBrowserContext();
  const traag = await context.newPage();
  await traag.setViewport({ width: 390, height: 844, hasTouch: true });
  server.vertraagd.set('/velvik-spel.wasm', 6000);
  try {
    await traag.goto(adres);
    await traag.waitForSelector('#spel:not([hidden])', { timeout: 10000 });
    const laden = () => traag.$eval('#laden', (el) => (el.hidden ? '' : el.textContent));
    assert.match(await laden(), /wordt geladen/);
    assert.equal(
      await traag.$eval('#cmdStarten', (el) => el.getAttribute('aria-disabled')),
      'true',
    );
    await traag.tap('#cmdStarten');
    assert.match(await laden(), /Even geduld/);
    assert.equal(await traag.$$eval('[data-beeld="1"]', (els) => els.length), 0);
    await traag.waitForFunction(() => document.querySelectorAll('[data-beeld="1"]').length === 12, {
      timeout: 30000,
    });
    assert.equal(await laden(), '');
  } finally {
    server.vertraagd.clear();
    await context.close();
  }
});

test('the edges name the files and ranks beside the pieces or beside the board, and the names follow the board when it turns', async () => {
  // The file letters along the bottom row and the ranks down the left column, as drawn; each
  // name hidden from screen readers (the square says it) and clear of the round piece: in its
  // square's outer corner, or beside the board (below its column, left of its row) where the
  // squares are small. On phones and tablets they are at least 16 px.
  const randen = () =>
    page.$$eval('.vak', (vakken) => {
      const fouten = [];
      const bestanden = [...document.querySelectorAll('#randen .bestand')];
      const rangen = [...document.querySelectorAll('#randen .rang')];
      const b = document.getElementById('bord').getBoundingClientRect();
      const paren = [
        ...bestanden.map((naam, k) => [naam, vakken[56 + k], 'onder']),
        ...rangen.map((naam, r) => [naam, vakken[8 * r], 'links']),
      ];
      const buiten = [];
      for (const [naam, vak, kant] of paren) {
        const v = vak.getBoundingClientRect();
        const r = naam.getBoundingClientRect();
        const [mx, my] = [(v.left + v.right) / 2, (v.top + v.bottom) / 2];
        const dx = Math.max(r.left, Math.min(mx, r.right)) - mx;
        const dy = Math.max(r.top, Math.min(my, r.bottom)) - my;
        const binnen =
          r.left >= v.left && r.right <= v.right && r.top >= v.top && r.bottom <= v.bottom;
        const [nx, ny] = [(r.left + r.right) / 2, (r.top + r.bottom) / 2];
        const ernaast =
          kant === 'onder'
            ? r.top >= b.bottom - 0.5 && r.top <= b.bottom + 4 && nx > v.left && nx < v.right
            : r.right <= b.left + 0.5 && r.right >= b.left - 4 && ny > v.top && ny < v.bottom;
        if (ernaast) buiten.push(naam.textContent);
        else if (!binnen || Math.hypot(dx, dy) < 0.43 * v.width)
          fouten.push(`${naam.textContent} not in its square's corner nor beside the board`);
        if (r.right > innerWidth + 1 || r.left < -1 || r.bottom > innerHeight + 1)
          fouten.push(`${naam.textContent} out of view`);
        const maat = parseFloat(getComputedStyle(naam).fontSize);
        if (Math.min(innerWidth, innerHeight) < 1000 && maat < 15.95)
          fouten.push(`${naam.textContent} is ${maat} px`);
      }
      return [
        bestanden.map((naam) => naam.textContent).join(''),
        rangen.map((naam) => naam.textContent).join(''),
        document.getElementById('randen').getAttribute('aria-hidden'),
        fouten,
        buiten.length,
      ];
    });
  // A fresh page, where the number of players may still be chosen.
  await page.reload();
  await page.waitForSelector('#cmdStarten:not([disabled]):not([aria-disabled])', {
    visible: true,
    timeout: 30000,
  });
  await rust();
  assert.deepEqual(await randen(), ['abcdefgh', '87654321', 'true', [], 0]);
  // Every name beside the board where the squares are small, in the corners where they are not.
  await overMaten(async (maat) => {
    const [, , , fouten, buiten] = await randen();
    assert.deepEqual(fouten, [], maat);
    const vak = await page.$eval('.vak', (v) => v.getBoundingClientRect().width);
    assert.equal(buiten, vak < 66 ? 16 : 0, `${maat}: squares of ${vak} px`);
  });
  // A game of two with the board turning: once side 2 is to move, its side is at the bottom.
  await kiesMenu('Aantal spelers kiezen', '2 ( JIJ tegen een VRIENDJE )');
  await rust();
  await page.click('#chkOmdraaien');
  await rust();
  // The box shows what was chosen, and the game keeps it.
  assert.equal(await page.$eval('#chkOmdraaien', (el) => el.checked), true);
  await startSpel();
  assert.equal(await page.$eval('#chkOmdraaien', (el) => el.checked), true);
  assert.deepEqual(await randen(), ['abcdefgh', '87654321', 'true', [], 0]);
  await klikVeld('c3');
  await rust();
  await klikVeld('d4');
  await rust();
  await page.waitForFunction(() => document.querySelectorAll('.vak')[56].dataset.veld === 'h8');
  assert.deepEqual(await randen(), ['hgfedcba', '12345678', 'true', [], 0]);
  await foto('randnamen-omgedraaid');
  await page.setViewport({ width: 390, height: 844, hasTouch: true });
  await wacht(150);
  assert.deepEqual(await randen(), ['hgfedcba', '12345678', 'true', [], 16]);
  await foto('randnamen-omgedraaid-telefoon');
  // Unticked, and so after a reload too: the box shows the stored choice.
  await page.click('#chkOmdraaien');
  await rust();
  assert.equal(await page.$eval('#chkOmdraaien', (el) => el.checked), false);
  await page.reload();
  await page.waitForSelector('#cmdStarten:not([disabled]):not([aria-disabled])', {
    visible: true,
    timeout: 30000,
  });
  await rust();
  assert.equal(await page.$eval('#chkOmdraaien', (el) => el.checked), false);
  await page.setViewport({ width: 1280, height: 900, hasTouch: true });
});

test("a new version of the site is offered in the page's own dialog and taken over at Ja, without fetching what did not change", async () => {
  const sw = readFileSync(join(site, 'sw.js'), 'utf8');
  const nieuw = sw.replace(/const Versie = '[^']*'/, "const Versie = 'nieuw'");
  assert.notEqual(nieuw, sw);
  server.vervangen.set('/sw.js', nieuw);
  const voor = server.verslag.length;
  try {
    await page.evaluate(async () => (await navigator.serviceWorker.getRegistration()).update());
    const d = await page.waitForSelector('dialog#bijwerken[open]', { timeout: 30000 });
    assert.match(await d.$eval('.tekst', (el) => el.textContent), /nieuwe Velvik/);
    await toegankelijk('the offer of a new version');
    await Promise.all([
      page.waitForNavigation({ timeout: 30000 }),
      d.$eval('button[value=ja]', (k) => k.click()),
    ]);
    await page.waitForFunction(async () => (await caches.keys()).join() === 'velvik-nieuw', {
      timeout: 30000,
      polling: 100,
    });
    const opnieuw = server.verslag
      .slice(voor)
      .filter((v) => v.status === 200 && v.pad !== '/sw.js' && !v.pad.includes('/Geluid/'));
    assert.deepEqual(opnieuw, [], 'fetched again');
    await page.waitForSelector('#cmdStarten:not([disabled]):not([aria-disabled])', {
      visible: true,
      timeout: 30000,
    });
  } finally {
    server.vervangen.delete('/sw.js');
  }
});

test(
  "bench.html writes the bench line with the search's fingerprint",
  { timeout: 600000 },
  async () => {
    const vingerafdruk = readFileSync(
      join(import.meta.dirname, '../../tests/tools/bench-vingerafdruk.txt'),
      'utf8',
    ).trim();
    await page.goto(adres + 'bench.html');
    await page.waitForFunction(
      () => /^(bench|fout):/.test(document.getElementById('bench').textContent),
      { timeout: 600000, polling: 500 },
    );
    const regel = await page.$eval('#bench', (el) => el.textContent);
    console.log(`# browser ${regel}`);
    assert.match(regel, new RegExp(`^bench: ${vingerafdruk} knopen, \\d+ ms, \\d+ knopen/s$`));
    if (analyse)
      console.log(
        `# native  ${execFileSync(analyse, ['bench'], { encoding: 'utf8' }).trim().split('\n').pop()}`,
      );
  },
);
