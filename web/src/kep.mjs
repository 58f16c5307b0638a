// The decomposition's picture (#kepTartalom): a row per component, a
// column per name, and on it the dependency selected in the list. A kept
// one's derivation plays step by step; a lost one shows its final Z, the
// names it misses, and its counterexample per component and in the join.
// Everything it says is in the page's document (src/irok/include/oldaliro.h:
// `picture`, and each dependency's), Z after each step too; what is
// worked out here is only the picture's layout: which rows and columns
// to show, and the step the player stands at.

import { elem, halmaz, komponensNev } from './elemek.mjs';

const $ = (id) => document.getElementById(id);

// Past this many names or components the grid keeps to what the selected
// dependency involves, and says so.
const NAGY_HATAR = 40;
// Play steps this often (ms): slow enough to read the step.
const LEJATSZAS_UTEM = 1000;

// The player's buttons: the page's own controls. Everything the picture
// says of the report is the document's (`picture`, and each dependency's).
const GOMBOK = {
  hu: { elozo: 'Előző', kovetkezo: 'Következő', lejatszas: 'Lejátszás', szunet: 'Szünet',
    lejatszo: 'A levezetés lépései' },
  en: { elozo: 'Previous', kovetkezo: 'Next', lejatszas: 'Play', szunet: 'Pause',
    lejatszo: 'The derivation\'s steps' },
};

// The running Play's timer, stopped whenever the picture is drawn anew.
let idozito = 0;

const egyedi = (ids) => [...new Set(ids)].sort((a, b) => a - b);
const sorszamok = (n) => Array.from({ length: n }, (_, i) => i);

// A wide table scrolls in a box of its own, not the page.
function dobozban(table) {
  const doboz = elem('div', 'kepDoboz');
  doboz.append(table);
  return doboz;
}

// The names of a lost one's picture: X and Y, then Z as far as room is
// left.
function vesztettOszlopai(d) {
  const oszlopok = egyedi([...d.left, ...d.right]);
  const tobbi = d.counterexample.equal.filter((a) => !oszlopok.includes(a));
  return egyedi([...oszlopok, ...tobbi.slice(0, Math.max(0, NAGY_HATAR - oszlopok.length))]);
}

// The components holding any of `oszlopok`, at most NAGY_HATAR of them.
function erintettSorok(oldal, oszlopok) {
  const kell = new Set(oszlopok);
  return sorszamok(oldal.components.length)
    .filter((r) => oldal.components[r].some((a) => kell.has(a)))
    .slice(0, NAGY_HATAR);
}

// The columns (name ids) and rows (component indexes from 0) the grid
// shows: all of them, unless the input is large.
function kivagas(oldal, d) {
  const nagy = oldal.names.length > NAGY_HATAR || oldal.components.length > NAGY_HATAR;
  if (!nagy) {
    return { nagy, oszlopok: sorszamok(oldal.names.length),
      sorok: sorszamok(oldal.components.length) };
  }
  if (!d) {
    return { nagy, oszlopok: sorszamok(Math.min(NAGY_HATAR, oldal.names.length)),
      sorok: sorszamok(Math.min(NAGY_HATAR, oldal.components.length)) };
  }
  if (d.derivation) {
    const lepesek = d.derivation;
    const oszlopok = egyedi([...d.left, ...d.right,
      ...lepesek.flatMap((l) => [...l.from, ...l.added])]);
    return { nagy, oszlopok, sorok: egyedi(lepesek.map((l) => l.component - 1)) };
  }
  const oszlopok = d.counterexample ? vesztettOszlopai(d) : egyedi([...d.left, ...d.right]);
  return { nagy, oszlopok, sorok: erintettSorok(oldal, oszlopok) };
}

// Z after `lepes` steps of a kept one's derivation, as the document
// gives it: X before the first.
const zLepesben = (d, lepes) => new Set(lepes === 0 ? d.left : d.derivation[lepes - 1].z);

// A column's heading: its name, and in text what it is to the dependency
// and whether a component holds it.
function oszlopFej(a, id) {
  const jelek = [];
  const osztalyok = [];
  if (a.bal.has(id)) { jelek.push('X'); osztalyok.push('bal'); }
  if (a.jobb.has(id)) { jelek.push('Y'); osztalyok.push('jobb'); }
  if (a.fedetlen.has(id)) { jelek.push(a.sz.uncovered); osztalyok.push('fedetlen'); }
  const th = elem('th', osztalyok.join(' '), a.oldal.names[id]);
  th.scope = 'col';
  if (jelek.length) th.append(elem('span', 'jel', ` (${jelek.join(', ')})`));
  return th;
}

function fejSor(a, sarok) {
  const thead = elem('thead');
  const tr = thead.insertRow();
  const th = elem('th', '', sarok);
  th.scope = 'col';
  tr.append(th, ...a.oszlopok.map((id) => oszlopFej(a, id)));
  return thead;
}

// A component's row; in the current step's row the names taken from Z
// and the names added are marked in text as well as by colour.
function komponensSor(a, r, lepes) {
  const tr = elem('tr');
  const aktualis = lepes && lepes.component - 1 === r;
  const nev = komponensNev(a.oldal, r + 1);
  const th = elem('th', '', aktualis ? a.d.picture.rows[a.lepes - 1] : nev);
  th.scope = 'row';
  tr.append(th);
  const tartalmaz = new Set(a.oldal.components[r]);
  const honnan = new Set(aktualis ? lepes.from : []);
  const hozza = new Set(aktualis ? lepes.added : []);
  for (const id of a.oszlopok) {
    const td = tr.insertCell();
    if (!tartalmaz.has(id)) continue;
    td.textContent = '●';
    if (honnan.has(id)) { td.textContent = '● ='; td.className = 'honnan'; }
    if (hozza.has(id)) { td.textContent = '● +'; td.className = 'hozzaadott'; }
  }
  if (aktualis) tr.className = 'aktualis';
  return tr;
}

// The row under the grid: Z now (a lost one's final Z), and the names a
// lost one misses.
function zSor(a) {
  const tfoot = elem('tfoot');
  const tr = tfoot.insertRow();
  const th = elem('th', '', a.d.counterexample ? a.sz.final_z : a.sz.z);
  th.scope = 'row';
  tr.append(th);
  const hianyzo = new Set(a.d.missing ?? []);
  for (const id of a.oszlopok) {
    const td = tr.insertCell();
    if (a.z.has(id)) { td.textContent = '●'; td.className = 'z'; }
    if (hianyzo.has(id)) { td.textContent = a.sz.missing; td.className = 'hianyzo'; }
  }
  return tfoot;
}

function racs(a) {
  const table = elem('table', 'kepRacs');
  table.append(elem('caption', '', a.sz.grid), fejSor(a, a.sz.component));
  const lepes = a.d?.derivation?.[a.lepes - 1] ?? null;
  const tbody = elem('tbody');
  for (const r of a.sorok) tbody.append(komponensSor(a, r, lepes));
  table.append(tbody);
  if (a.z) table.append(zSor(a));
  return table;
}

// Draws the grid and the texts for step `lepes` of a kept one's
// derivation; the buttons stay, and so does the focus on them.
function lepj(a, lepes) {
  a.lepes = lepes;
  a.z = zLepesben(a.d, lepes);
  a.racsHely.replaceChildren(racs(a));
  a.elo.textContent = a.d.picture.steps[lepes];
  a.zHely.textContent = a.d.picture.z[lepes];
  const n = a.d.derivation.length;
  // aria-disabled rather than disabled: a disabled button would drop the
  // keyboard's focus at either end.
  a.gombok.elozo.setAttribute('aria-disabled', String(lepes === 0));
  a.gombok.kovetkezo.setAttribute('aria-disabled', String(lepes === n));
}

function megallit(a) {
  clearInterval(idozito);
  idozito = 0;
  if (a) a.gombok.lejatszas.textContent = a.gomb.lejatszas;
}

// Play from where the derivation stands (from the start once at its end),
// a step every LEJATSZAS_UTEM ms, stopping at the last step.
function lejatszasValt(a) {
  if (idozito) {
    megallit(a);
    return;
  }
  const n = a.d.derivation.length;
  if (a.lepes === n) lepj(a, 0);
  a.gombok.lejatszas.textContent = a.gomb.szunet;
  idozito = setInterval(() => {
    lepj(a, a.lepes + 1);
    if (a.lepes === n) megallit(a);
  }, LEJATSZAS_UTEM);
}

function gomb(szoveg, tennivalo) {
  const b = elem('button', '', szoveg);
  b.type = 'button';
  b.addEventListener('click', () => {
    if (b.getAttribute('aria-disabled') !== 'true') tennivalo();
  });
  return b;
}

function lejatszo(a) {
  const csoport = elem('div', 'lejatszo vezerlok');
  csoport.setAttribute('role', 'group');
  csoport.setAttribute('aria-label', a.gomb.lejatszo);
  a.gombok = {
    elozo: gomb(a.gomb.elozo, () => { megallit(a); lepj(a, a.lepes - 1); }),
    kovetkezo: gomb(a.gomb.kovetkezo, () => { megallit(a); lepj(a, a.lepes + 1); }),
    lejatszas: gomb(a.gomb.lejatszas, () => lejatszasValt(a)),
  };
  a.gombok.elozo.className = 'elozo';
  a.gombok.kovetkezo.className = 'kovetkezo';
  a.gombok.lejatszas.className = 'lejatszas';
  csoport.append(a.gombok.elozo, a.gombok.kovetkezo, a.gombok.lejatszas);
  a.elo = elem('p', 'kepLepes');
  a.elo.setAttribute('aria-live', 'polite');
  return [csoport, a.elo];
}

// One component's projection of t1 (1 everywhere) and t2 (1 on the final
// Z, 2 elsewhere): a single row when the two agree on all its names.
// On a large input only the picture's names of it are shown.
function vetulet(a, r) {
  const sajat = a.oldal.components[r];
  const egyenlo = sajat.every((id) => a.z.has(id));
  const latszik = new Set(a.oszlopok);
  const nevek = a.nagy ? sajat.filter((id) => latszik.has(id)) : sajat;
  const table = elem('table', 'vetulet');
  table.append(elem('caption', '', `${komponensNev(a.oldal, r + 1)} = ${halmaz(a.oldal, nevek)}` +
    (nevek.length < sajat.length ? a.sz.columns_only : '') + (egyenlo ? a.sz.equal : '')));
  table.append(fejSor({ ...a, oszlopok: nevek }, ''));
  const sorok = egyenlo ? [['t1 = t2', () => 1]]
    : [['t1', () => 1], ['t2', (id) => a.z.has(id) ? 1 : 2]];
  const tbody = elem('tbody');
  for (const [nev, ertek] of sorok) tbody.append(ertekSor(nevek, nev, ertek, a.z));
  table.append(tbody);
  return table;
}

function ertekSor(oszlopok, nev, ertek, z) {
  const tr = elem('tr');
  const th = elem('th', '', nev);
  th.scope = 'row';
  tr.append(th);
  for (const id of oszlopok) {
    const td = tr.insertCell();
    td.textContent = String(ertek(id));
    if (!z.has(id)) td.className = 'kulonbozo';
  }
  return tr;
}

// t1 and t2 over the picture's names, as the join of the components
// holds them, X and Y marked in the heading.
function osszekapcsolasTabla(a) {
  const table = elem('table', 'kepOsszekapcsolas');
  const csak = a.oszlopok.length < a.oldal.names.length;
  table.append(elem('caption', '', a.sz.join_caption + (csak ? a.sz.columns_only : '')),
    fejSor(a, ''));
  const tbody = elem('tbody');
  tbody.append(ertekSor(a.oszlopok, 't1', () => 1, a.z),
    ertekSor(a.oszlopok, 't2', (id) => a.z.has(id) ? 1 : 2, a.z));
  table.append(tbody);
  return table;
}

function ellenpeldaKep(a) {
  const hely = elem('div', 'kepEllenpelda');
  const vetuletek = elem('div', 'vetuletek');
  vetuletek.append(...a.sorok.map((r) => dobozban(vetulet(a, r))));
  hely.append(elem('h4', '', a.sz.per_component), elem('p', 'segitseg', a.sz.projections), vetuletek,
    elem('h4', '', a.sz.join), dobozban(osszekapcsolasTabla(a)),
    elem('p', 'kepSerti', a.d.picture.violates));
  return hely;
}

// Why only part of a large input is drawn, with how many are.
function szukites(a) {
  const mondat = a.d ? a.oldal.picture.large : a.oldal.picture.large_first;
  return elem('p', 'kepSzukites segitseg', mondat.replace('{n}', String(a.oszlopok.length))
    .replace('{k}', String(a.sorok.length)));
}

// The grid as it stands, and what its marks mean.
function racsResz(a, jelek = '') {
  a.racsHely.replaceChildren(racs(a));
  return [a.racsHely, elem('p', 'segitseg', a.sz.legend + jelek)];
}

// The picture for a kept one: its derivation's player, or why it takes no
// steps.
function megorzottKep(a, hely) {
  if (!a.d.derivation) {
    hely.append(...racsResz(a), elem('p', 'kepLepesNelkul', a.d.picture.no_steps));
    return;
  }
  a.zHely = elem('p', 'kepZ');
  const [lejatszoGombok, elo] = lejatszo(a);
  const [racsDoboz, jelek] = racsResz(a, a.sz.marks);
  hely.append(lejatszoGombok, elo, racsDoboz, a.zHely, jelek);
  lepj(a, 0);
}

function vesztettKep(a, hely) {
  a.z = new Set(a.d.counterexample.equal);
  hely.append(...racsResz(a), elem('p', 'kepZ', a.d.picture.final_z), ellenpeldaKep(a));
}

// Draws the picture for the dependency `d` of the document `oldal` (null:
// the components alone).
export function abra(oldal, d, angol) {
  megallit(null);
  const a = { oldal, d, sz: oldal.picture.labels, gomb: GOMBOK[angol ? 'en' : 'hu'], lepes: 0,
    z: null, ...kivagas(oldal, d), bal: new Set(d?.left ?? []), jobb: new Set(d?.right ?? []),
    fedetlen: new Set(oldal.uncovered ?? []), racsHely: elem('div', 'kepDoboz') };
  const hely = $('kepTartalom');
  hely.replaceChildren();
  hely.append(elem('p', 'kepKivalasztott', d ? d.picture.caption : oldal.picture.none));
  if (a.nagy) hely.append(szukites(a));
  if (!d) hely.append(...racsResz(a));
  else if (d.preserved) megorzottKep(a, hely);
  else vesztettKep(a, hely);
}
