// Shows the engine's results: the page's document (src/oldaliro.h), which
// holds the text report's own pieces and the facts they stand beside.

const $ = (id) => document.getElementById(id);

const GLOSSZA = {
  'függőségőrző': 'dependency-preserving',
  'nem függőségőrző': 'not dependency-preserving',
};

// A counterexample over more names than this is shown as its two groups
// of names, not as a table.
const ELLENPELDA_HATAR = 30;

function elem(tag, osztaly, szoveg) {
  const e = document.createElement(tag);
  if (osztaly) e.className = osztaly;
  if (szoveg !== undefined) e.textContent = szoveg;
  return e;
}

// Names by id, as the text report writes a set, and a dependency's side
// (an empty one as ∅).
const halmaz = (oldal, ids) => `{${ids.map((a) => oldal.names[a]).join(', ')}}`;
const fuggosegSzoveg = (oldal, d) => [d.left, d.right]
  .map((ids) => ids.length ? ids.map((a) => oldal.names[a]).join(', ') : '∅')
  .join(' -> ');

// Two rows t1, t2, a column per name: 1 and 1 where they agree (the final
// Z), 1 and 2 elsewhere; the broken dependency's columns marked X and Y in
// text as well as by colour.
function ellenpeldaTabla(oldal, d, angol) {
  const egyenlo = new Set(d.counterexample.equal);
  const bal = new Set(d.left);
  const jobb = new Set(d.right);
  const oszlop = (a) => [bal.has(a) ? 'bal' : '', jobb.has(a) ? 'jobb' : '']
    .filter(Boolean).join(' ');
  const table = elem('table', 'ellenpelda');
  table.append(elem('caption', '', angol
    ? `t1 and t2 agree on X = ${halmaz(oldal, d.left)} but not on Y = ${halmaz(oldal, d.right)}`
    : `t1 és t2 megegyezik az X = ${halmaz(oldal, d.left)} oszlopokban, az Y = ${halmaz(oldal, d.right)} oszlopokban viszont nem`));
  const fej = table.insertRow();
  fej.append(elem('th'));
  oldal.names.forEach((n, a) => {
    const th = elem('th', oszlop(a), n);
    th.scope = 'col';
    const jel = [bal.has(a) ? 'X' : '', jobb.has(a) ? 'Y' : ''].filter(Boolean);
    if (jel.length) th.append(elem('span', 'jel', ` (${jel.join(', ')})`));
    fej.append(th);
  });
  for (const [nev, ertek] of [['t1', () => 1], ['t2', (a) => egyenlo.has(a) ? 1 : 2]]) {
    const tr = table.insertRow();
    const th = elem('th', '', nev);
    th.scope = 'row';
    tr.append(th);
    oldal.names.forEach((_, a) => {
      const td = tr.insertCell();
      td.textContent = String(ertek(a));
      td.className = [oszlop(a), egyenlo.has(a) ? '' : 'kulonbozo']
        .filter(Boolean).join(' ');
    });
  }
  return table;
}

// The same two rows over many names: the names they agree on, then the
// rest.
function ellenpeldaSorok(oldal, d, angol) {
  const { equal, different } = d.counterexample;
  return [
    elem('p', 'egyenlo', (angol ? 'Equal in t1 and t2 (1 and 1): '
      : 'Egyenlő t1-ben és t2-ben (1 és 1): ') + halmaz(oldal, equal)),
    elem('p', 'kulonbozo', (angol ? 'Different in t1 and t2 (1 and 2): '
      : 'Különböző t1-ben és t2-ben (1 és 2): ') + halmaz(oldal, different)),
  ];
}

function ellenpelda(oldal, d, angol) {
  const hely = elem('div', 'ellenpeldaResz');
  hely.append(elem('p', 'ellenpeldaCim', angol ? 'Counterexample' : 'Ellenpélda'));
  if (oldal.names.length <= ELLENPELDA_HATAR) hely.append(ellenpeldaTabla(oldal, d, angol));
  else hely.append(...ellenpeldaSorok(oldal, d, angol));
  const f = fuggosegSzoveg(oldal, d);
  hely.append(elem('p', 'ellenpeldaMagyarazat', angol
    ? `Stored in the components, these two rows violate nothing that the components can check, yet their join violates ${f}.`
    : `Ez a két sor egyik komponensben sem sért függőséget, amit a komponens ellenőrizni tud, összekapcsolásuk mégis sérti: ${f}.`));
  return hely;
}

function fuggosegek(oldal, angol) {
  const lista = $('fuggosegek');
  lista.replaceChildren();
  for (const d of oldal.dependencies) {
    const li = document.createElement('li');
    li.value = d.index;
    if (!d.preserved) li.className = 'elveszett';
    const pre = document.createElement('pre');
    pre.textContent = d.text;
    li.append(pre);
    if (d.counterexample) li.append(ellenpelda(oldal, d, angol));
    lista.append(li);
  }
  $('fuggosegekTobb').hidden = oldal.more <= 0;
  $('fuggosegekTobb').textContent = angol
    ? `… and ${oldal.more} more: download the report to see them all.`
    : `… és még ${oldal.more}: a teljes listát a letöltött jelentés tartalmazza.`;
}

// The final tableau, a column per name id, the cells that became `a`
// marked.
function tablo(oldal, angol) {
  const hely = $('tabloHely');
  hely.replaceChildren();
  if (!oldal.tableau) return;
  const table = document.createElement('table');
  table.className = 'tablo';
  const cim = document.createElement('caption');
  cim.textContent = angol
    ? 'The final tableau (cells that became a are marked)'
    : 'A végső tábla (a kiemelt cellák lettek a-k)';
  table.append(cim);
  const fej = table.insertRow();
  fej.append(document.createElement('th'));
  for (const n of oldal.names) {
    const th = document.createElement('th');
    th.scope = 'col';
    th.textContent = n;
    fej.append(th);
  }
  oldal.tableau.forEach((sor, r) => {
    const tr = table.insertRow();
    if (sor.every((c) => c === 'a')) tr.className = 'teljes';
    const th = document.createElement('th');
    th.scope = 'row';
    th.textContent = 'R' + (r + 1);
    tr.append(th);
    const sajat = new Set(oldal.components[r]);
    sor.forEach((cella, c) => {
      const td = tr.insertCell();
      td.textContent = cella;
      if (cella === 'a' && !sajat.has(c)) td.className = 'lett';
    });
  });
  hely.append(table);
  if (oldal.lossy_extra_row) hely.append(...relacio(oldal, angol));
}

// The final tableau read as a relation, each cell a value, and under it
// the row that is `a` everywhere: the join of the relation's projections
// holds it, the relation does not.
function relacio(oldal, angol) {
  const table = elem('table', 'relacio');
  table.append(elem('caption', '', angol
    ? 'Counterexample relation: the final tableau\'s rows as data, and the extra row of the join'
    : 'Ellenpélda-reláció: a végső tábla sorai adatként, és az összekapcsolás többletsora'));
  const fej = table.insertRow();
  fej.append(elem('th'));
  for (const n of oldal.names) {
    const th = elem('th', '', n);
    th.scope = 'col';
    fej.append(th);
  }
  const sorok = oldal.tableau.map((sor, r) => ['R' + (r + 1), sor]);
  sorok.push([angol ? 'extra row' : 'többletsor', oldal.names.map(() => 'a')]);
  sorok.forEach(([nev, sor], r) => {
    const tr = table.insertRow();
    if (r === oldal.tableau.length) tr.className = 'tobblet';
    const th = elem('th', '', nev);
    th.scope = 'row';
    tr.append(th);
    for (const cella of sor) tr.insertCell().textContent = cella;
  });
  return [table, elem('p', 'relacioMagyarazat', angol
    ? 'This relation satisfies every dependency, but joining its projections onto the components gives the row that is a everywhere, which it does not hold.'
    : 'Ez a reláció minden függőséget teljesít, de a komponensekre vett vetületeinek összekapcsolása tartalmazza a csupa a sort is, amely nincs benne.')];
}

// Fills the result section from one run's document.
export function mutat(oldal, angol) {
  $('iteletSzoveg').textContent = oldal.verdict;
  $('iteletForditas').textContent = `(${GLOSSZA[oldal.verdict]})`;
  $('itelet').className = oldal.preserved ? 'igen' : 'nem';
  $('osszegzes').textContent = oldal.summary;
  $('javitas').hidden = oldal.repair === null;
  $('javitasSzoveg').textContent = oldal.repair ?? '';
  fuggosegek(oldal, angol);
  $('veszteseg').textContent = oldal.lossless
    ? (angol ? 'veszteségmentes (lossless)' : 'veszteségmentes')
    : (angol ? 'nem veszteségmentes (lossy)' : 'nem veszteségmentes');
  $('veszteseg').className = oldal.lossless ? 'igen' : 'nem';
  // The table drawn below stands in for the text's aligned one.
  $('vesztesegSzoveg').textContent = oldal.join;
  tablo(oldal, angol);
  $('eredmeny').hidden = false;
}
