// Shows the engine's results: the page's document (src/oldaliro.h), which
// holds the text report's own pieces and the facts they stand beside.

const $ = (id) => document.getElementById(id);

const GLOSSZA = {
  'függőségőrző': 'dependency-preserving',
  'nem függőségőrző': 'not dependency-preserving',
};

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
