// Shows the engine's results: the text report's own wording, ordered and
// marked by what the JSON report says.

const $ = (id) => document.getElementById(id);

const GLOSSZA = {
  'függőségőrző': 'dependency-preserving',
  'nem függőségőrző': 'not dependency-preserving',
};

// The most dependencies listed in the page; the reports have them all.
const LISTA_HATAR = 2000;

// The text report in its blank-line separated parts.
function reszek(szoveg) {
  return szoveg.replace(/\n$/, '').split('\n\n');
}

// The dependency blocks of the text report, one per dependency, in order.
function fuggosegBlokkok(resz) {
  const blokkok = [];
  for (const sor of resz.split('\n').slice(1)) {
    if (/^ {2}\d/.test(sor)) blokkok.push(sor);
    else if (blokkok.length) blokkok[blokkok.length - 1] += '\n' + sor;
  }
  return blokkok;
}

function fuggosegek(jelentes, blokk, angol) {
  const lista = $('fuggosegek');
  lista.replaceChildren();
  const sorrend = jelentes.dependencies
    .map((d, i) => ({ d, i }))
    .sort((x, y) => (x.d.preserved - y.d.preserved) || (x.i - y.i));
  for (const { d, i } of sorrend.slice(0, LISTA_HATAR)) {
    const li = document.createElement('li');
    li.value = d.index;
    if (!d.preserved) li.className = 'elveszett';
    const pre = document.createElement('pre');
    pre.textContent = (blokk[i] || '').replace(/^ {2}\d+\. /, '');
    li.append(pre);
    lista.append(li);
  }
  const tobb = sorrend.length - LISTA_HATAR;
  $('fuggosegekTobb').hidden = tobb <= 0;
  $('fuggosegekTobb').textContent = angol
    ? `… and ${tobb} more: download the report to see them all.`
    : `… és még ${tobb}: a teljes listát a letöltött jelentés tartalmazza.`;
}

// The final tableau, the cells that became `a` marked.
function tablo(jelentes, angol) {
  const hely = $('tabloHely');
  hely.replaceChildren();
  if (!jelentes.tableau) return;
  const nevek = [];
  const lathato = new Set();
  for (const k of jelentes.components) for (const n of k.names) lathato.add(n);
  for (const d of jelentes.dependencies)
    for (const n of [...d.left, ...d.right]) lathato.add(n);
  nevek.push(...lathato);
  const table = document.createElement('table');
  table.className = 'tablo';
  const cim = document.createElement('caption');
  cim.textContent = angol
    ? 'The final tableau (cells that became a are marked)'
    : 'A végső tábla (a kiemelt cellák lettek a-k)';
  table.append(cim);
  const fej = table.insertRow();
  fej.append(document.createElement('th'));
  for (const n of nevek) {
    const th = document.createElement('th');
    th.scope = 'col';
    th.textContent = n;
    fej.append(th);
  }
  jelentes.tableau.forEach((sor, r) => {
    const tr = table.insertRow();
    if (sor.every((c) => c === 'a')) tr.className = 'teljes';
    const th = document.createElement('th');
    th.scope = 'row';
    th.textContent = 'R' + (r + 1);
    tr.append(th);
    const sajat = new Set(jelentes.components[r].names);
    sor.forEach((cella, c) => {
      const td = tr.insertCell();
      td.textContent = cella;
      if (cella === 'a' && !sajat.has(nevek[c])) td.className = 'lett';
    });
  });
  hely.append(table);
}

// Fills the result section from one run.
export function mutat(e, angol) {
  const jelentes = JSON.parse(e.json);
  const resz = reszek(e.szoveg);
  const osszegzes = resz.find((r) => /^(Összegzés|Summary):/.test(r)) || '';
  const fugg = resz.find((r) => /^(Függőségek|Dependencies):/.test(r)) || '';
  const javitas = resz.find((r) => /^(Javítás|Repair):/.test(r));
  const veszteseg = resz.find((r) => /^(Összekapcsolás|Join)/.test(r)) || '';

  $('iteletSzoveg').textContent = jelentes.verdict;
  $('iteletForditas').textContent = `(${GLOSSZA[jelentes.verdict]})`;
  $('itelet').className = jelentes.preserved ? 'igen' : 'nem';
  $('osszegzes').textContent = osszegzes.split('\n')[0];
  $('javitas').hidden = !javitas;
  $('javitasSzoveg').textContent = javitas || '';
  fuggosegek(jelentes, fuggosegBlokkok(fugg), angol);
  $('veszteseg').textContent = jelentes.lossless
    ? (angol ? 'veszteségmentes (lossless)' : 'veszteségmentes')
    : (angol ? 'nem veszteségmentes (lossy)' : 'nem veszteségmentes');
  $('veszteseg').className = jelentes.lossless ? 'igen' : 'nem';
  // The table drawn below stands in for the text's aligned one.
  $('vesztesegSzoveg').textContent = veszteseg.split('\n').slice(1)
    .filter((sor) => !(jelentes.tableau && sor.startsWith('    ')))
    .join('\n');
  tablo(jelentes, angol);
  $('eredmeny').hidden = false;
  return jelentes;
}
