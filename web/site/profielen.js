// The children who play, on the page's side: "Wie speelt er?" (a card for each child, "Nieuw"
// to add one), "Mijn voortgang" (one child's stars, puzzles, rating plot, games won per level
// and diplomas, a diploma printable with the browser's print) and the pictures a child
// chooses from, drawn here as small SVG pictures. The game (in the worker) decides; these
// screens show what it sends and give back what the child chose.

const $ = (id) => document.getElementById(id);
const SvgNs = 'http://www.w3.org/2000/svg';

// --- the pictures: six simple shapes with a friendly face, each in its own colour ---
export const PlaatjeNamen = ['zon', 'ster', 'hart', 'wolk', 'bloem', 'maan'];
const Kleuren = ['#ffc400', '#ff8a00', '#ff4f7b', '#5aa9ff', '#b36bff', '#2fbf71'];
const Vormen = [
  // zon: a disc with rays
  '<g stroke="#e0a000" stroke-width="5" stroke-linecap="round">' +
    [0, 45, 90, 135, 180, 225, 270, 315]
      .map((h) => `<line x1="50" y1="6" x2="50" y2="16" transform="rotate(${h} 50 50)"/>`)
      .join('') +
    '</g><circle cx="50" cy="50" r="30" fill="K"/>',
  // ster
  '<path d="M50 6 61 37 94 37 67 56 77 89 50 69 23 89 33 56 6 37 39 37Z" fill="K" stroke="#a85a00" stroke-width="3" stroke-linejoin="round"/>',
  // hart
  '<path d="M50 88C20 66 6 50 6 32 6 18 17 8 30 8 39 8 46 13 50 21 54 13 61 8 70 8 83 8 94 18 94 32 94 50 80 66 50 88Z" fill="K" stroke="#b0204a" stroke-width="3"/>',
  // wolk
  '<path d="M24 78C12 78 5 70 5 60 5 50 13 43 23 43 24 29 35 19 49 19 62 19 72 28 75 40 87 40 95 49 95 59 95 70 87 78 76 78Z" fill="K" stroke="#2d6fb8" stroke-width="3"/>',
  // bloem
  '<g fill="K" stroke="#7a3fc0" stroke-width="2">' +
    [0, 60, 120, 180, 240, 300]
      .map((h) => `<circle cx="50" cy="22" r="16" transform="rotate(${h} 50 50)"/>`)
      .join('') +
    '</g><circle cx="50" cy="50" r="20" fill="#ffd84d" stroke="#c9a000" stroke-width="2"/>',
  // maan
  '<path d="M62 8A42 42 0 1 0 92 66 34 34 0 1 1 62 8Z" fill="K" stroke="#1d8a50" stroke-width="3"/>',
];
const Gezicht = [
  [50, 50],
  [50, 52],
  [50, 44],
  [50, 56],
  [50, 50],
  [31, 54],
];

// A picture as an SVG element; its name for screen readers is the picture's word.
export function plaatje(nummer, maat = 64) {
  const n = Number.isInteger(nummer) && nummer >= 0 && nummer < Vormen.length ? nummer : 0;
  const [x, y] = Gezicht[n];
  const svg = document.createElementNS(SvgNs, 'svg');
  svg.setAttribute('viewBox', '0 0 100 100');
  svg.setAttribute('width', String(maat));
  svg.setAttribute('height', String(maat));
  svg.setAttribute('role', 'img');
  svg.setAttribute('aria-label', PlaatjeNamen[n]);
  svg.classList.add('plaatje');
  svg.innerHTML =
    Vormen[n].replaceAll('"K"', `"${Kleuren[n]}"`) +
    `<circle cx="${x - 9}" cy="${y - 5}" r="4" fill="#222"/>` +
    `<circle cx="${x + 9}" cy="${y - 5}" r="4" fill="#222"/>` +
    `<path d="M${x - 11} ${y + 5}Q${x} ${y + 16} ${x + 11} ${y + 5}" fill="none" stroke="#222" stroke-width="4" stroke-linecap="round"/>`;
  return svg;
}

function maak(tag, klasse, tekst) {
  const el = document.createElement(tag);
  if (klasse) el.className = klasse;
  if (tekst !== undefined) el.textContent = tekst;
  return el;
}

// --- "Wie speelt er?" ---
// kaarten: [{naam, plaatje}], gekozen: the card playing now (-1 for none), melding: a line on
// why the last "Nieuw" did not work. Resolves to the answer the game reads: "kies <index>",
// "nieuw <plaatje> <naam>" or "weg".
export function toonWieSpeeltEr({ kaarten, gekozen, melding }) {
  const d = $('wiespeelter');
  const lijst = d.querySelector('.kaarten');
  const nieuw = d.querySelector('.nieuwkind');
  const naamVeld = nieuw.querySelector('input[type=text]');
  const keuzes = nieuw.querySelector('.plaatjes');
  d.querySelector('.melding').textContent = melding || '';
  d.querySelector('.melding').hidden = !melding;
  return new Promise((klaar) => {
    let antwoord = 'weg';
    const sluit = (tekst) => {
      antwoord = tekst;
      d.close();
    };
    lijst.replaceChildren(
      ...kaarten.map(({ naam, plaatje: nummer }, i) => {
        const k = maak('button', 'kaart');
        k.type = 'button';
        k.id = `cmdKind${i + 1}`;
        k.append(plaatje(nummer, 72), maak('span', 'naam', naam));
        if (i === gekozen) k.setAttribute('aria-current', 'true');
        k.addEventListener('click', () => sluit(`kies ${i}`));
        return k;
      }),
    );
    const nieuwKnop = d.querySelector('#cmdNieuwKind');
    nieuwKnop.setAttribute('aria-expanded', 'false');
    nieuw.hidden = true;
    naamVeld.value = '';
    keuzes.replaceChildren(
      ...Vormen.map((_, n) => {
        const label = maak('label', 'plaatjekeuze');
        const keuze = document.createElement('input');
        keuze.type = 'radio';
        keuze.name = 'plaatje';
        keuze.value = String(n);
        keuze.checked = n === kaarten.length % Vormen.length;
        label.append(keuze, plaatje(n, 44));
        return label;
      }),
    );
    // The game itself says why a name or a ninth child cannot be taken.
    nieuwKnop.onclick = () => {
      nieuw.hidden = false;
      nieuwKnop.setAttribute('aria-expanded', 'true');
      naamVeld.focus();
    };
    nieuw.onsubmit = (e) => {
      e.preventDefault();
      const keuze = keuzes.querySelector('input:checked');
      sluit(`nieuw ${keuze ? keuze.value : 0} ${naamVeld.value.trim()}`);
    };
    d.querySelector('#cmdWieSluiten').onclick = () => sluit('weg');
    d.addEventListener('close', () => klaar(antwoord), { once: true });
    d.showModal();
    (lijst.querySelector('[aria-current]') || lijst.firstChild || nieuwKnop).focus();
  });
}

// --- "Mijn voortgang" ---
// The rating over the attempts as a small line plot, with its lowest and highest values.
export function ratingPlot(verloop, rating) {
  const svg = document.createElementNS(SvgNs, 'svg');
  const breed = 320;
  const hoog = 120;
  svg.setAttribute('viewBox', `0 0 ${breed} ${hoog}`);
  svg.setAttribute('role', 'img');
  svg.classList.add('plot');
  const punten = verloop.length ? verloop : [rating];
  const laag = Math.min(...punten);
  const top = Math.max(...punten);
  const marge = Math.max(20, (top - laag) * 0.1);
  const y = (w) => 10 + (hoog - 20) * (1 - (w - laag + marge) / (top - laag + 2 * marge));
  const x = (i) => 40 + (punten.length > 1 ? ((breed - 50) * i) / (punten.length - 1) : 0);
  svg.setAttribute(
    'aria-label',
    verloop.length
      ? `Je puzzelscore: eerst ${punten[0]}, nu ${punten[punten.length - 1]}, na ${verloop.length} puzzels.`
      : `Je puzzelscore is ${rating}. Maak een puzzel, dan groeit de lijn.`,
  );
  svg.innerHTML =
    `<rect x="40" y="10" width="${breed - 50}" height="${hoog - 20}" fill="#fff" stroke="#99a"/>` +
    `<text x="36" y="${y(top) + 5}" text-anchor="end" font-size="14">${top}</text>` +
    (top !== laag
      ? `<text x="36" y="${y(laag) + 5}" text-anchor="end" font-size="14">${laag}</text>`
      : '') +
    `<polyline fill="none" stroke="#0a58ca" stroke-width="3" stroke-linejoin="round" points="${punten
      .map((w, i) => `${x(i).toFixed(1)},${y(w).toFixed(1)}`)
      .join(' ')}"/>` +
    `<circle cx="${x(punten.length - 1)}" cy="${y(punten[punten.length - 1])}" r="5" fill="#0a58ca"/>` +
    (verloop.length
      ? ''
      : `<text x="${breed / 2 + 20}" y="${hoog / 2 + 5}" text-anchor="middle" font-size="15" fill="#555">Nog geen puzzels gemaakt</text>`);
  return svg;
}

// Fills the diploma that the print stylesheet prints alone, and prints it.
function drukDiploma(pagina, diploma) {
  const blad = $('diploma');
  blad.replaceChildren(
    maak('p', 'diplomaster', '★ ★ ★'),
    maak('h1', '', diploma.titel),
    maak('p', 'diplomanaam', pagina.naam),
    maak('p', 'diplomatekst', diploma.tekst),
    maak('p', 'diplomadatum', pagina.datum),
    maak('p', 'diplomavelvik', 'Velvik'),
  );
  blad.hidden = false;
  const terug = () => {
    blad.hidden = true;
  };
  addEventListener('afterprint', terug, { once: true });
  print();
}

// The page of one child; resolves when it is closed ("Terug").
export function toonVoortgang(pagina, toonScherm) {
  const scherm = $('voortgang');
  const inhoud = scherm.querySelector('.voortganginhoud');
  const kop = scherm.querySelector('h1');
  kop.replaceChildren(plaatje(pagina.plaatje, 56), maak('span', '', pagina.naam));

  const lessen = maak('section', 'vak-lessen');
  const gehaald = pagina.lessen.filter((l) => l.gehaald).length;
  lessen.append(maak('h2', '', `Leer dammen: ${gehaald} van de ${pagina.lessen.length} lessen`));
  const sterren = maak('ul', 'sterren');
  pagina.lessen.forEach(({ titel, gehaald: ja }, i) => {
    const ster = maak('li', ja ? 'ster gehaald' : 'ster', ja ? '★' : '☆');
    const tekst = `Les ${i + 1}: ${titel}${ja ? ' (gehaald)' : ''}`;
    ster.title = tekst;
    ster.setAttribute('aria-label', tekst);
    sterren.appendChild(ster);
  });
  lessen.appendChild(sterren);

  const puzzels = maak('section', 'vak-puzzels');
  puzzels.append(
    maak('h2', '', 'Puzzels'),
    maak(
      'p',
      '',
      `${pagina.puzzelsOpgelost} puzzels opgelost (${pagina.puzzelPogingen} keer geprobeerd). Je puzzelscore: ${pagina.rating}`,
    ),
    ratingPlot(pagina.verloop, pagina.rating),
  );

  const partijen = maak('section', 'vak-partijen');
  partijen.append(maak('h2', '', 'Gewonnen van de computer'), maak('p', '', pagina.niveau));
  const tabel = maak('table', 'gewonnen');
  const kopRij = tabel.createTHead().insertRow();
  for (const tekst of ['Niveau', 'Gewonnen']) kopRij.appendChild(maak('th', '', tekst));
  const lijf = tabel.createTBody();
  for (const [naam, aantal] of pagina.gewonnen) {
    const rij = lijf.insertRow();
    rij.insertCell().textContent = naam;
    rij.insertCell().textContent = String(aantal);
  }
  partijen.appendChild(tabel);

  const diplomas = maak('section', 'vak-diplomas');
  diplomas.appendChild(maak('h2', '', 'Diploma’s'));
  pagina.diplomas.forEach((diploma, i) => {
    const kaart = maak('div', diploma.behaald ? 'diplomakaart behaald' : 'diplomakaart');
    kaart.append(
      maak('h3', '', (diploma.behaald ? '★ ' : '') + diploma.titel),
      maak('p', '', diploma.behaald ? `${pagina.naam} ${diploma.tekst}` : diploma.doel),
    );
    if (diploma.behaald) {
      const knop = maak('button', 'groen', 'Afdrukken');
      knop.type = 'button';
      knop.id = `cmdDiploma${i + 1}`;
      knop.setAttribute('aria-label', `${diploma.titel} afdrukken`);
      knop.addEventListener('click', () => drukDiploma(pagina, diploma));
      kaart.appendChild(knop);
    }
    diplomas.appendChild(kaart);
  });

  inhoud.replaceChildren(lessen, puzzels, partijen, diplomas);
  toonScherm('voortgang');
  return new Promise((klaar) => {
    const terug = $('cmdVoortgangTerug');
    const weg = () => {
      document.removeEventListener('keydown', esc);
      terug.onclick = null;
      klaar(1);
    };
    const esc = (e) => {
      if (e.key === 'Escape' && !document.querySelector('dialog[open]')) {
        e.preventDefault();
        weg();
      }
    };
    terug.onclick = weg;
    document.addEventListener('keydown', esc);
    terug.focus();
  });
}
