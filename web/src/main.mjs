// The page: input from the editor, a file or an example; the run in the
// worker; the results and the downloads.
import peldak from 'fuggorzo-web-peldak';
import { Futtato } from './futtato.mjs';
import { bajtokkent, crlf, szovegkent } from './bemenet.mjs';
import { ertekelesMutat, feladatMutat, lezarasMutat, mutat } from './nezet.mjs';

const $ = (id) => document.getElementById(id);
const AZONNALI_HATAR = 100 * 1024; // re-run on every edit below this size
const SZERKESZTHETO_HATAR = 2 * 1024 * 1024; // bigger files are not shown

const futtato = new Futtato();
const allapot = {
  bajtok: new Uint8Array(),
  nev: 'input.txt',
  eredmeny: null, // the last run's results
  kert: 0, // the number of the latest request
  feladat: null, // the exercise set last: { profil, mag, f } (motor.mjs)
};

const angol = () => $('nyelv').value === 'en';

function feliratok() {
  const nyelv = angol() ? 'en' : 'hu';
  document.documentElement.lang = nyelv;
  for (const elem of document.querySelectorAll('[data-hu]'))
    elem.textContent = elem.dataset[nyelv];
  for (const elem of document.querySelectorAll('[data-placeholder-hu]'))
    elem.placeholder = elem.dataset[nyelv === 'en' ? 'placeholderEn' : 'placeholderHu'];
}

function hibat(uzenet) {
  $('hiba').hidden = !uzenet;
  $('hiba').textContent = uzenet || '';
}

function foglalt(igen) {
  $('folyamat').hidden = !igen;
  $('eredmeny').setAttribute('aria-busy', String(igen));
  $('allapotSzoveg').textContent = igen
    ? (angol() ? 'Working…' : 'Számolás…')
    : '';
}

async function ellenoriz() {
  const sorszam = ++allapot.kert;
  foglalt(true);
  hibat('');
  const e = await futtato.futtat(allapot.bajtok, angol(), $('jeloles').value);
  if (sorszam !== allapot.kert) return; // a newer run is on its way
  foglalt(false);
  olvasatMutat(e.kod === 0 ? e.olvasat : null);
  if (e.hiba || e.kod !== 0) {
    sikertelen(e.kod === 2 && e.olvasat ? olvasasiHiba(e.olvasat)
      : (angol() ? 'The run failed: ' : 'A futás nem sikerült: ') +
        (e.hiba || (angol() ? 'the input cannot be read' : 'a bemenet nem olvasható')));
    return;
  }
  allapot.eredmeny = e;
  mutat(e.oldal, angol());
  // A copy made of the last result would now stand beside another one.
  $('masolat').hidden = true;
  $('masolasAllapot').textContent = '';
  // When the first result appeared (ms since the page began to load), and
  // how many have; for whoever waits on the page, such as its tests.
  document.body.dataset.elsoEredmeny ??= String(Math.round(performance.now()));
  document.body.dataset.futasok = String(Number(document.body.dataset.futasok || 0) + 1);
  document.body.dataset.utolsoEredmeny = String(performance.now());
}

// Where and why textbook notation could not be read, as the report says
// it; the reader's own words are English, as the programs' messages are.
function olvasasiHiba({ line, column, message }) {
  return angol()
    ? `The input cannot be read as textbook notation: line ${line}, column ${column}: ${message}`
    : `A bemenet tankönyvi jelölésként nem olvasható: ${line}. sor, ${column}. oszlop: ${message}`;
}

// How a textbook exercise was read: the report's opening section (the
// exercise in the input format, line by line, how AB was read, and the
// warning when that was ambiguous), and the input file to download;
// nothing for the input format.
function olvasatMutat(olvasat) {
  $('olvasat').hidden = !olvasat;
  if (!olvasat) return;
  $('olvasatCim').textContent = angol() ? 'How the input was read' : 'Hogyan olvastuk a bemenetet';
  $('olvasatSzoveg').textContent = olvasat.description.replace(/\n+$/, '');
}

// A run without a result: the last one's would answer another input, so
// it goes; the count is for whoever waits on the page, as futasok is.
function sikertelen(uzenet) {
  hibat(uzenet);
  allapot.eredmeny = null;
  $('eredmeny').hidden = true;
  document.body.dataset.hibak = String(Number(document.body.dataset.hibak || 0) + 1);
}

let idozito = 0;
function kesleltetve() {
  clearTimeout(idozito);
  if (allapot.bajtok.length < AZONNALI_HATAR) idozito = setTimeout(ellenoriz, 300);
}

// Why the engine could not rewrite the input: its code, worded.
function atirasHiba(e) {
  if (e.hiba) return e.hiba;
  if (e.kod === 3)
    return angol() ? 'the report proposes no such repair' : 'a jelentés nem javasol ilyen javítást';
  return angol() ? 'the input cannot be read' : 'a bemenet nem olvasható';
}

// The engine rewrites the bytes as they are (a Windows-1250 file stays
// one): `kerdes` asks for the suggested components added, or a repair's
// in place of the components; the result is shown and run like a file.
// A textbook exercise is rewritten in the input format it was read into.
async function atir(kerdes) {
  const bajtok = allapot.bajtok;
  const e = await kerdes(allapot.eredmeny?.fajl ?? bajtok);
  if (allapot.bajtok !== bajtok) return; // edited meanwhile: that input stands
  if (e.hiba || e.kod !== 0) {
    hibat((angol() ? 'The repair failed: ' : 'A javítás nem sikerült: ') + atirasHiba(e));
    return;
  }
  betolt(e.bemenet, allapot.nev);
}

// The closure of the names typed, on the input of the result shown (read
// as it was, so that the exercise's names are the ones to type).
async function lezaras() {
  const bajtok = allapot.bajtok;
  const e = await futtato.lezaras(bajtok, angol(), $('jeloles').value, $('lezarasX').value);
  if (allapot.bajtok !== bajtok) return; // edited meanwhile: run it again
  if (e.hiba || (e.kod !== 0 && e.kod !== 3)) {
    hibat((angol() ? 'The closure failed: ' : 'A lezárás nem sikerült: ') +
      (e.hiba || (angol() ? 'the input cannot be read' : 'a bemenet nem olvasható')));
    return;
  }
  lezarasMutat(e, angol());
  document.body.dataset.lezarasok = String(Number(document.body.dataset.lezarasok || 0) + 1);
}

// The answer typed, graded on the exercise as the page holds it (read in
// the notation chosen, as the report reads it).
async function ertekel() {
  const bajtok = allapot.bajtok;
  const e = await futtato.ertekel(bajtok, angol(), $('jeloles').value, $('felelet').value);
  if (allapot.bajtok !== bajtok) return; // edited meanwhile: grade it again
  if (e.hiba) {
    hibat((angol() ? 'The grading failed: ' : 'Az értékelés nem sikerült: ') + e.hiba);
    return;
  }
  ertekelesMutat(e, angol());
  document.body.dataset.ertekelesek = String(Number(document.body.dataset.ertekelesek || 0) + 1);
}

// The profile the panel's choices make, as the engine takes it (motor.mjs):
// an empty choice is left to the draw.
function profilja() {
  const szam = (id) => ($(id).value === '' ? null : Number($(id).value));
  const igenNem = (id) => ($(id).value === '' ? null : $(id).value === 'igen');
  return {
    nevek: szam('feladatNevek'),
    kulcsok: szam('feladatKulcsok'),
    normalForma: $('feladatForma').value || null,
    komponensek: szam('feladatKomponensek'),
    vesztesegmentes: igenNem('feladatVesztesegmentes'),
    orzo: igenNem('feladatOrzo'),
  };
}

// The command line that sets the same exercise.
function parancsa(p, mag) {
  const igenNem = (b) => (b ? 'yes' : 'no');
  const opciok = [
    ['--names', p.nevek], ['--keys', p.kulcsok], ['--normal-form', p.normalForma],
    ['--components', p.komponensek],
    ['--lossless', p.vesztesegmentes === null ? null : igenNem(p.vesztesegmentes)],
    ['--preserving', p.orzo === null ? null : igenNem(p.orzo)],
    ['--seed', mag], ['--lang', angol() ? 'en' : 'hu'],
  ];
  return ['fuggorzo-feladat', ...opciok.filter(([, v]) => v !== null).flat()].join(' ');
}

// The seed after `mag` (a decimal the engine took), back to 0 past 18 digits.
function kovetkezoMag(mag) {
  const n = (BigInt(mag) + 1n).toString();
  return n.length > 18 ? '0' : n;
}

// The panel's messages: why no exercise was set, or none.
function feladatHibat(e) {
  $('feladatMagHiba').hidden = e.kod !== 2;
  const hiba = $('feladatHiba');
  hiba.hidden = !e.hiba && e.kod !== 3 && e.kod !== 4;
  hiba.textContent = hiba.hidden ? ''
    : hiba.dataset[angol() ? 'en' : 'hu'].replace('{ok}', () => e.hiba || e.ok);
}

// The sheet answers the input only while the input is the exercise.
function feladatlapIgazit() {
  $('feladatlap').hidden = !allapot.feladat || $('bemenet').value !== allapot.feladat.f.notation;
}

// A new exercise to the panel's profile from the seed in its field: put
// into the input as if pasted (read as textbook notation), its sheet above
// the answer's box; the field then holds the next seed, so that the next
// press gives another variant.
async function ujFeladat() {
  const profil = profilja();
  const mag = $('feladatMag').value.trim();
  const e = await futtato.feladat(profil, mag, angol());
  feladatHibat(e);
  if (e.hiba || e.kod !== 0) return;
  allapot.feladat = { profil, mag, f: e.feladat };
  $('feladatMag').value = kovetkezoMag(mag);
  feladatMutat(e.feladat);
  $('feladatParancs').textContent = parancsa(profil, mag);
  if ($('jeloles').value === 'fajl') $('jeloles').value = 'auto';
  $('felelet').value = '';
  $('ertekelesHely').replaceChildren();
  betolt(bajtokkent(e.feladat.notation), `feladat-${mag}.txt`);
  document.body.dataset.feladatok = String(Number(document.body.dataset.feladatok || 0) + 1);
}

// The exercise set last, worded again in the page's language: the same
// problem, so the input stays.
async function feladatNyelven() {
  const { profil, mag } = allapot.feladat;
  const e = await futtato.feladat(profil, mag, angol());
  if (e.hiba || e.kod !== 0 || allapot.feladat?.mag !== mag) return;
  allapot.feladat.f = e.feladat;
  feladatMutat(e.feladat);
  $('feladatParancs').textContent = parancsa(profil, mag);
  feladatlapIgazit();
}

// Shows what the button `gomb` keeps hidden (the answer key or the worked
// solution), or hides it again.
function felfed(gomb, hely) {
  const nyitva = $(gomb).getAttribute('aria-expanded') === 'true';
  $(gomb).setAttribute('aria-expanded', String(!nyitva));
  $(hely).hidden = nyitva;
}

const javitasFelvesz = () => atir((bajtok) => futtato.javitva(bajtok));
const csere = (melyik) => () => atir((bajtok) => futtato.csere(bajtok, melyik));

function betolt(bajtok, nev) {
  allapot.bajtok = bajtok;
  allapot.nev = nev;
  const info = $('fajlInfo');
  if (bajtok.length > SZERKESZTHETO_HATAR) {
    $('bemenet').value = '';
    info.textContent = angol()
      ? `${nev}: ${bajtok.length} bytes, too big to show here; it is checked as it is.`
      : `${nev}: ${bajtok.length} bájt, túl nagy a megjelenítéshez; így, változatlanul ellenőrizzük.`;
  } else {
    const { szoveg, kodolas } = szovegkent(bajtok);
    $('bemenet').value = szoveg;
    info.textContent = kodolas === 'utf-8' ? '' : angol()
      ? `${nev} is read as Windows-1250; an edit saves it as UTF-8.`
      : `${nev} Windows-1250 kódolású; szerkesztés után UTF-8 lesz.`;
  }
  feladatlapIgazit();
  ellenoriz();
}

async function fajlbol(fajl) {
  try {
    betolt(new Uint8Array(await fajl.arrayBuffer()), fajl.name);
  } catch (hiba) {
    hibat((angol() ? 'The file cannot be read: ' : 'A fájl nem olvasható: ') + hiba);
  }
}

function letolt(bajtok, nev, tipus) {
  const url = URL.createObjectURL(new Blob([bajtok], { type: tipus }));
  const a = document.createElement('a');
  a.href = url;
  a.download = nev;
  document.body.append(a);
  a.click();
  a.remove();
  setTimeout(() => URL.revokeObjectURL(url), 1000);
}

// The downloads' names: the input's, without its .txt, and `vege`.
function letoltesNeve(vege) {
  return allapot.nev.replace(/(\.txt)?$/i, '') + vege;
}

function peldakMenu() {
  const menu = $('pelda');
  const ures = document.createElement('option');
  ures.value = '';
  ures.textContent = '—';
  menu.append(ures);
  for (const nev of Object.keys(peldak)) {
    const o = document.createElement('option');
    o.value = nev;
    o.textContent = nev;
    menu.append(o);
  }
}

function peldaBajtjai(nev) {
  return Uint8Array.from(atob(peldak[nev]), (c) => c.charCodeAt(0));
}

// The last result as a worked solution to paste elsewhere (`forma` is
// 'markdown' or 'latex'), as the command line writes it for the same
// input: shown under the buttons, and put on the clipboard where the
// browser lets the page write it; where it does not, the text is selected
// for a copy by hand.
async function masol(forma, formatum) {
  if (!allapot.eredmeny) return;
  // The status of the copy before would stand beside this one while the
  // worker writes it.
  $('masolasAllapot').textContent = '';
  // An exercise's translation, so that the copy names what it names.
  const bajtok = allapot.eredmeny.fajl ?? allapot.bajtok;
  const e = await futtato.masolat(bajtok, angol(), forma);
  if (e.hiba || e.kod !== 0) return;
  const szoveg = new TextDecoder('utf-8').decode(e.szoveg);
  const hely = $('masolat');
  hely.value = szoveg;
  hely.hidden = false;
  try {
    await navigator.clipboard.writeText(szoveg);
    $('masolasAllapot').textContent = angol()
      ? `Copied as ${formatum.en}` : `Másolva ${formatum.hu}`;
  } catch {
    hely.select();
    $('masolasAllapot').textContent = angol()
      ? 'Select the text below and copy it' : 'Jelölje ki és másolja ki az alábbi szöveget';
  }
}

function indul() {
  feliratok();
  peldakMenu();
  $('nyelv').addEventListener('change', () => {
    feliratok();
    ellenoriz();
    if (allapot.feladat) feladatNyelven();
  });
  $('bemenet').addEventListener('input', () => {
    allapot.bajtok = bajtokkent($('bemenet').value);
    $('fajlInfo').textContent = '';
    feladatlapIgazit();
    kesleltetve();
  });
  // The bytes change only with an edit, so a file runs as it was read.
  $('ellenoriz').addEventListener('click', ellenoriz);
  $('fajl').addEventListener('change', () => {
    if ($('fajl').files[0]) fajlbol($('fajl').files[0]);
  });
  $('pelda').addEventListener('change', () => {
    if ($('pelda').value) betolt(peldaBajtjai($('pelda').value), $('pelda').value);
  });
  const resz = $('bemenetResz');
  resz.addEventListener('dragover', (e) => {
    e.preventDefault();
    resz.classList.add('huzas');
  });
  resz.addEventListener('dragleave', () => resz.classList.remove('huzas'));
  resz.addEventListener('drop', (e) => {
    e.preventDefault();
    resz.classList.remove('huzas');
    if (e.dataTransfer.files[0]) fajlbol(e.dataTransfer.files[0]);
  });
  $('lezarasGomb').addEventListener('click', lezaras);
  $('lezarasX').addEventListener('keydown', (e) => {
    if (e.key === 'Enter') lezaras();
  });
  $('ertekelesGomb').addEventListener('click', ertekel);
  $('ujFeladat').addEventListener('click', ujFeladat);
  $('kulcsMutat').addEventListener('click', () => felfed('kulcsMutat', 'kulcsHely'));
  $('megoldasMutat').addEventListener('click', () => felfed('megoldasMutat', 'megoldasHely'));
  $('javaslatFelvesz').addEventListener('click', javitasFelvesz);
  $('szintezisCsere').addEventListener('click', csere('szintezis'));
  $('bcnfCsere').addEventListener('click', csere('bcnf'));
  $('letoltKimenet').addEventListener('click', () => {
    const lf = document.querySelector('input[name=sorveg]:checked').value === 'lf';
    const bajtok = allapot.eredmeny.kimenet;
    letolt(lf ? bajtok : crlf(bajtok), letoltesNeve('.out.txt'), 'text/plain');
  });
  $('letoltBemenet').addEventListener('click', () => {
    letolt(allapot.eredmeny.fajl, letoltesNeve('.input.txt'),
      'text/plain');
  });
  $('jeloles').addEventListener('change', ellenoriz);
  $('letoltJson').addEventListener('click', () => {
    letolt(allapot.eredmeny.json, letoltesNeve('.json'),
      'application/json');
  });
  $('masolMarkdown').addEventListener('click',
    () => masol('markdown', { hu: 'Markdownként', en: 'Markdown' }));
  $('masolLatex').addEventListener('click',
    () => masol('latex', { hu: 'LaTeX-ként', en: 'LaTeX' }));
  betolt(peldaBajtjai('gyuru.txt'), 'gyuru.txt');
}

indul();
