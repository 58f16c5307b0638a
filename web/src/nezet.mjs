// Shows the engine's results: the page's document
// (src/irok/include/oldaliro.h), whose sections are the report's own
// blocks, drawn where the page shows them; the page adds only its
// controls (the picture's buttons, the repairs' buttons) and its notes.
import { rajzol, szakasz } from './blokkok.mjs';
import { elem, fd } from './elemek.mjs';
import { abra } from './kep.mjs';

const $ = (id) => document.getElementById(id);

// The picture's button beside each listed dependency.
const KEP_GOMB = { hu: 'Mutasd az ábrán', en: 'Show in the picture' };

// A note of the page's own (index.html, in the page's language) with the
// count it gives in place of {n}.
const jegyzet = (id, angol, n) => $(id).dataset[angol ? 'en' : 'hu'].replace('{n}', String(n));

// Draws the pieces `nevek` of the document into the element `id`, as
// one run of blocks (a piece's table may hang under the item of the
// piece before); a note for the blocks a piece leaves out.
function szakaszba(id, oldal, angol, nevek, cimSzint = 4) {
  const hely = $(id);
  hely.replaceChildren();
  rajzol(hely, oldal, nevek.flatMap((nev) => szakasz(oldal, nev).blocks), cimSzint);
  const tobb = nevek.reduce((n, nev) => n + szakasz(oldal, nev).more, 0);
  if (tobb > 0) hely.append(elem('p', 'segitseg tobbBlokk', jegyzet('tobbBlokk', angol, tobb)));
  return hely;
}

// A listed dependency: its blocks, and the button that shows it in the
// picture.
function fuggosegElem(oldal, d, angol) {
  const li = elem('li', d.preserved ? 'megorzott' : 'elveszett');
  li.dataset.index = String(d.index);
  rajzol(li, oldal, d.blocks);
  if (d.more_blocks) li.append(elem('p', 'segitseg tobbBlokk', jegyzet('tobbBlokk', angol, d.more_blocks)));
  const felirat = KEP_GOMB[angol ? 'en' : 'hu'];
  const gomb = elem('button', 'kepGomb', felirat);
  gomb.type = 'button';
  gomb.setAttribute('aria-pressed', 'false');
  gomb.setAttribute('aria-label', `${felirat}: ${d.index}. ${fd(oldal, d)}`);
  gomb.addEventListener('click', () => kijelol(oldal, d, angol));
  li.append(gomb);
  return li;
}

// Shows `d` in the picture, its button pressed and every other one not.
function kijelol(oldal, d, angol) {
  for (const gomb of $('fuggosegek').querySelectorAll('button.kepGomb')) {
    const sajat = d !== null && gomb.closest('li[data-index]').dataset.index === String(d.index);
    gomb.setAttribute('aria-pressed', String(sajat));
  }
  abra(oldal, d, angol);
}

function fuggosegek(oldal, angol) {
  // A single relation or no components: the report's one line instead.
  szakaszba('fuggosegekNincs', oldal, angol, ['none']);
  $('fuggosegek').replaceChildren(...oldal.dependencies.map((d) => fuggosegElem(oldal, d, angol)));
  $('fuggosegekTobb').hidden = oldal.more <= 0;
  $('fuggosegekTobb').textContent = jegyzet('fuggosegekTobb', angol, oldal.more);
  kijelol(oldal, oldal.dependencies[0] ?? null, angol);
}

// The three proposals, when the document says a repair is needed; each
// button only where its proposal is.
function javitasok(oldal, angol) {
  const v = oldal.exam;
  const kell = Boolean(v?.repair_needed);
  $('javitasok').hidden = !kell;
  // Without repairs the pieces are not in the document: the cards empty.
  szakaszba('javitasokCim', oldal, angol, ['repairs_heading'], 3);
  szakaszba('javitasHely', oldal, angol, kell ? ['repair'] : [], 5);
  szakaszba('kiegeszitesHely', oldal, angol, ['suggestion_completed'], 5);
  szakaszba('szintezisHely', oldal, angol, ['synthesis_3nf'], 5);
  szakaszba('bcnfHely', oldal, angol, ['bcnf_decomposition'], 5);
  const merlegeles = szakaszba('merlegeles', oldal, angol, ['trade_off']);
  merlegeles.hidden = merlegeles.childElementCount === 0;
  if (!kell) return;
  $('javaslatFelvesz').hidden = v.suggestion.length === 0;
  $('szintezisCsere').hidden = !v.synthesis_3nf;
  $('bcnfCsere').hidden = !v.bcnf_decomposition;
}

// The closure asked for (`e`: the worker's answer): its section of the
// document, or the page's note on the name it did not know.
export function lezarasMutat(e, angol) {
  if (e.kod === 3) {
    const megjegyzes = $('lezarasIsmeretlen').dataset[angol ? 'en' : 'hu'];
    $('lezarasHely').replaceChildren(
      elem('p', 'segitseg', megjegyzes.replace('{nev}', () => e.ismeretlen)));
    return;
  }
  szakaszba('lezarasHely', e.oldal, angol, ['closures'], 4);
}

// The grading of an answer (`e`: the worker's answer), drawn from its
// document's blocks: the score, the builder's first block, on its own
// line; or where and why an input could not be read, in the page's frame
// (index.html) around the reader's own message.
export function ertekelesMutat(e, angol) {
  const hely = $('ertekelesHely');
  if (e.kod === 2) {
    const keret = $(e.hibaHely.input === 'answer' ? 'ertekelesValaszHiba' : 'ertekelesFeladatHiba')
      .dataset[angol ? 'en' : 'hu'];
    // The message as it is: a name in it may hold what replace() reads
    // as a pattern ($&).
    const szoveg = keret.replace('{sor}', String(e.hibaHely.line))
      .replace('{oszlop}', String(e.hibaHely.column)).replace('{uzenet}', () => e.hibaHely.message);
    hely.replaceChildren(elem('p', 'ertekelesHiba', szoveg));
    return;
  }
  const o = e.ertekeles;
  const pontszam = elem('div', `pontszam ${o.full ? 'igen' : 'nem'}`);
  rajzol(pontszam, o, o.blocks.slice(0, 1), 4);
  hely.replaceChildren(pontszam);
  rajzol(hely, o, o.blocks.slice(1), 4);
}

// An exercise set on the page: its sheet (the problem and the questions)
// above the answer's box, the answer key and the worked solution drawn
// but hidden until asked for.
export function feladatMutat(f) {
  const lap = $('feladatlapHely');
  lap.replaceChildren();
  rajzol(lap, f, f.sheet, 4);
  $('kulcsHely').textContent = f.answer;
  const megoldas = $('megoldasHely');
  megoldas.replaceChildren();
  rajzol(megoldas, f, f.solution, 4);
  for (const [gomb, hely] of [['kulcsMutat', 'kulcsHely'], ['megoldasMutat', 'megoldasHely']]) {
    $(hely).hidden = true;
    $(gomb).setAttribute('aria-expanded', 'false');
  }
  $('feladatlap').hidden = false;
}

// Fills the result section from one run's document.
export function mutat(oldal, angol) {
  szakaszba('itelet', oldal, angol, ['verdict']).className = oldal.preserved ? 'igen' : 'nem';
  szakaszba('osszegzes', oldal, angol, ['summary']);
  szakaszba('felbontas', oldal, angol, ['decomposition']);
  fuggosegek(oldal, angol);
  szakaszba('veszteseg', oldal, angol, ['join_heading'], 3).className =
    oldal.lossless ? 'igen' : 'nem';
  szakaszba('vesztesegHely', oldal, angol, ['join', 'tableau', 'chase', 'two_components']);
  $('vizsga').hidden = !oldal.exam;
  szakaszba('vizsgaHely', oldal, angol, oldal.exam ? ['exam'] : [], 3);
  szakaszba('normalizalasHely', oldal, angol, oldal.exam ? ['normalization'] : [], 3);
  // A closure or a grading shown was of the run before.
  $('lezarasHely').replaceChildren();
  $('ertekelesHely').replaceChildren();
  javitasok(oldal, angol);
  $('eredmeny').hidden = false;
}
