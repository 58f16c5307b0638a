// Shows the engine's results: the page's document
// (src/irok/include/oldaliro.h), which holds the text report's own pieces
// and the facts they stand beside.
import { elem, fd, halmaz, komponensNev, nevsor } from './elemek.mjs';
import { abra } from './kep.mjs';
import { JAVITAS_SZAVAK, VIZSGA_SZAVAK } from './szavak.mjs';

const $ = (id) => document.getElementById(id);

const GLOSSZA = {
  'függőségőrző': 'dependency-preserving',
  'nem függőségőrző': 'not dependency-preserving',
};

// A counterexample over more names than this is shown as its two groups
// of names, not as a table.
const ELLENPELDA_HATAR = 30;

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
  const f = fd(oldal, d);
  hely.append(elem('p', 'ellenpeldaMagyarazat', angol
    ? `Stored in the components, these two rows violate nothing that the components can check, yet their join violates ${f}.`
    : `Ez a két sor egyik komponensben sem sért függőséget, amit a komponens ellenőrizni tud, összekapcsolásuk mégis sérti: ${f}.`));
  return hely;
}

// The dependency list's words.
const LISTA_SZAVAK = {
  hu: {
    megorzott: 'megőrzött',
    elveszett: 'ELVESZETT',
    kezdet: (x) => `Kezdetben Z = X = ${x}, majd:`,
    lepes: (r, k, z, hozza, by) => `${r} = ${k}: Z ∩ ${r} = ${z}, hozzáad: ${hozza} ` +
      `(${by.length > 1 ? 'függőségek' : 'függőség'}: ${by.map((i) => i + '.').join(', ')})`,
    vegsoZ: 'végső Z = ',
    hianyzik: 'hiányzik: ',
    kepGomb: 'Mutasd az ábrán',
    sor: (n) => `${n}. sor`,
    komponensben: (r) => `megmarad, az ${r} komponensben.`,
    trivialis: 'megmarad, triviális: a jobb oldal a bal oldal része (Y ⊆ X).',
  },
  en: {
    megorzott: 'kept',
    elveszett: 'LOST',
    kezdet: (x) => `Start with Z = X = ${x}, then:`,
    lepes: (r, k, z, hozza, by) => `${r} = ${k}: Z ∩ ${r} = ${z}, adds ${hozza} (by ${by.join(', ')})`,
    vegsoZ: 'final Z = ',
    hianyzik: 'missing: ',
    kepGomb: 'Show in the picture',
    sor: (n) => `line ${n}`,
    komponensben: (r) => `kept, inside ${r}.`,
    trivialis: 'kept, trivial: the right side lies in the left side (Y ⊆ X).',
  },
};

// "R2 = {B, C}: Z ∩ R2 = {B}, adds {C} (by 2)" per step, after where Z
// starts.
function levezetes(oldal, d, sz) {
  const ol = elem('ol', 'lepesek');
  for (const l of d.derivation) {
    const r = komponensNev(oldal, l.component);
    ol.append(elem('li', '', sz.lepes(r, halmaz(oldal, oldal.components[l.component - 1]),
      halmaz(oldal, l.from), halmaz(oldal, l.added), l.by)));
  }
  return [elem('p', 'kezdet', sz.kezdet(halmaz(oldal, d.left))), ol];
}

// What the item says besides its heading: a kept one's steps, or why it
// takes none (trivial, or inside one component); a lost one's final Z, the
// names it misses and its counterexample.
function fuggosegTorzs(oldal, d, angol, sz) {
  if (d.preserved) {
    if (d.derivation) return levezetes(oldal, d, sz);
    return [elem('p', 'miert', d.how === 'trivial' ? sz.trivialis
      : sz.komponensben(komponensNev(oldal, d.component)))];
  }
  return [
    elem('p', 'vegsoZ', sz.vegsoZ + halmaz(oldal, d.counterexample.equal)),
    elem('p', 'hianyzik', sz.hianyzik + d.missing.map((a) => oldal.names[a]).join(', ')),
    ellenpelda(oldal, d, angol),
  ];
}

function fuggosegElem(oldal, d, angol, sz) {
  const li = elem('li', d.preserved ? 'megorzott' : 'elveszett');
  li.value = d.index;
  li.dataset.index = String(d.index);
  const fej = elem('p', 'fuggosegFej',
    `${d.index}. ${fd(oldal, d)} (${sz.sor(d.line)}): `);
  fej.append(elem('strong', 'allapot', d.preserved ? sz.megorzott : sz.elveszett));
  const gomb = elem('button', 'kepGomb', sz.kepGomb);
  gomb.type = 'button';
  gomb.setAttribute('aria-pressed', 'false');
  gomb.setAttribute('aria-label', `${sz.kepGomb}: ${d.index}. ${fd(oldal, d)}`);
  gomb.addEventListener('click', () => kijelol(oldal, d, angol));
  li.append(fej, ...fuggosegTorzs(oldal, d, angol, sz));
  li.append(gomb);
  return li;
}

// Shows `d` in the picture, its button pressed and every other one not.
function kijelol(oldal, d, angol) {
  for (const gomb of $('fuggosegek').querySelectorAll('button.kepGomb')) {
    const sajat = d !== null && gomb.closest('li').dataset.index === String(d.index);
    gomb.setAttribute('aria-pressed', String(sajat));
  }
  abra(oldal, d, angol);
}

function fuggosegek(oldal, angol) {
  const sz = LISTA_SZAVAK[angol ? 'en' : 'hu'];
  $('fuggosegek').replaceChildren(...oldal.dependencies.map((d) => fuggosegElem(oldal, d, angol, sz)));
  $('fuggosegekTobb').hidden = oldal.more <= 0;
  $('fuggosegekTobb').textContent = angol
    ? `… and ${oldal.more} more: download the report to see them all.`
    : `… és még ${oldal.more}: a teljes listát a letöltött jelentés tartalmazza.`;
  kijelol(oldal, oldal.dependencies[0] ?? null, angol);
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
    : 'A végső tabló (a kiemelt cellák lettek a-k)';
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
    th.textContent = komponensNev(oldal, r + 1);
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
    : 'Ellenpélda-reláció: a végső tabló sorai adatként, és az összekapcsolás többletsora'));
  const fej = table.insertRow();
  fej.append(elem('th'));
  for (const n of oldal.names) {
    const th = elem('th', '', n);
    th.scope = 'col';
    fej.append(th);
  }
  const sorok = oldal.tableau.map((sor, r) => [komponensNev(oldal, r + 1), sor]);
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

// The most of a list (the minimal cover, the components, a component's
// cover) the exam section shows; the downloaded report has them all.
const VIZSGA_HATAR = 2000;

// A list of keys, each a set.
const kulcsSor = (oldal, kulcsok) => kulcsok.map((k) => halmaz(oldal, k)).join(', ');

// Why a piece of the schema (r = null) or of component r (from 0) is
// missing, or its keys are not all: the entry's number, worded in the
// page's language. The entries count components from 1; a repair's piece
// names the repair (`resze`: "suggestion", "synthesis_3nf", ...), the
// input's pieces none.
function kihagyasOka(v, sz, mi, r, resze = null) {
  const komponens = r === null ? null : r + 1;
  const k = v.not_computed.find((e) => e.what === mi &&
    (e.component ?? null) === komponens && (e.of ?? null) === resze);
  if (!k) return '';
  return k.unit === 'keys' ? sz.kulcsHatar(k.budget) : sz.keret(k.budget);
}

// "keys (all 3): {A, B}, ..." as the text report has it.
function kulcsokSzoveg(oldal, v, sz, kulcsok, r) {
  const ok = () => kihagyasOka(v, sz, 'keys', r);
  if (!kulcsok) return `${sz.kulcsok}: ${ok()}`;
  if (kulcsok.complete && kulcsok.keys.length === 1)
    return sz.kulcs + halmaz(oldal, kulcsok.keys[0]);
  const n = kulcsok.keys.length;
  return `${sz.kulcsok} (${kulcsok.complete ? sz.mind(n) : sz.reszben(n, ok())}): ` +
    kulcsSor(oldal, kulcsok.keys);
}

// A table cell's text: a string, or a list whose items never break
// inside (a dependency, a key), then what follows the list.
function cellaba(td, tartalom) {
  if (typeof tartalom === 'string') {
    td.textContent = tartalom;
    return;
  }
  const { reszek, elvalaszto, utana = '' } = tartalom;
  reszek.forEach((resz, i) => {
    if (i > 0) td.append(elvalaszto);
    td.append(elem('span', 'egyben', resz));
  });
  if (utana) td.append(utana);
}

// A component's keys under the table's heading: the keys, and why not
// all when not.
function kulcsCella(oldal, v, sz, kulcsok, r) {
  if (!kulcsok) return kihagyasOka(v, sz, 'keys', r);
  return { reszek: kulcsok.keys.map((k) => halmaz(oldal, k)), elvalaszto: ', ',
    utana: kulcsok.complete ? ''
      : ` (${sz.reszben(kulcsok.keys.length, kihagyasOka(v, sz, 'keys', r))})` };
}

// A component's cover: its dependencies, at most VIZSGA_HATAR of them.
function fedesCella(oldal, v, sz, fedes, r) {
  if (!fedes) return kihagyasOka(v, sz, 'cover', r);
  if (!fedes.length) return sz.fedesUres;
  return { reszek: fedes.slice(0, VIZSGA_HATAR).map((d) => fd(oldal, d)), elvalaszto: '; ',
    utana: fedes.length > VIZSGA_HATAR ? ' ' + sz.tobb(fedes.length - VIZSGA_HATAR) : '' };
}

// The witness for the first form component r misses, as a sentence.
function normalformaMondat(oldal, v, sz, k, r) {
  const nev = komponensNev(oldal, r + 1);
  if (!k.normal_form) return `${nev} ${sz.normalForma}${kihagyasOka(v, sz, 'normal_form', r)}`;
  const s = k.violation;
  if (!s) return `${nev} ${sz.bcnf}`;
  const bal = nevsor(oldal, s.left);
  const elso = sz.teljesul(fd(oldal, s), nev);
  const masodik = s.breaks === '2NF' ? sz.valodiResz(bal, nev) : sz.nemSzuperkulcs(bal, nev);
  const tagok = s.breaks === 'BCNF'
    ? `${elso}${sz.es}${masodik}`
    : `${elso}, ${masodik}${sz.es}${sz.nemElsodleges(nevsor(oldal, s.right), nev)}`;
  return `${nev} ${sz.serti[s.breaks]}${tagok}.`;
}

function komponensTabla(oldal, v, sz) {
  const table = elem('table', 'normalformak');
  table.append(elem('caption', '', sz.tablaCim));
  const fej = table.insertRow();
  for (const cim of sz.oszlopok) {
    const th = elem('th', '', cim);
    th.scope = 'col';
    fej.append(th);
  }
  v.components.slice(0, VIZSGA_HATAR).forEach((k) => {
    const r = k.index - 1;
    const tr = table.insertRow();
    const th = elem('th', '', komponensNev(oldal, k.index));
    th.scope = 'row';
    tr.append(th);
    const sertes = k.violation ? 'nem' : k.normal_form ? 'igen' : 'hianyzik';
    for (const [tartalom, osztaly] of [
      [fedesCella(oldal, v, sz, k.cover, r), 'fedes'],
      [kulcsCella(oldal, v, sz, k.keys, r), 'kulcsok'],
      [k.normal_form ?? kihagyasOka(v, sz, 'normal_form', r), 'forma ' + sertes],
      [normalformaMondat(oldal, v, sz, k, r), 'indoklas'],
      [k.contained_in
        ? sz.tartalmazza(komponensNev(oldal, k.index), komponensNev(oldal, k.contained_in))
        : '—',
        'tartalmazo'],
    ]) {
      const td = tr.insertCell();
      td.className = osztaly;
      cellaba(td, tartalom);
    }
  });
  return table;
}

// Keys, prime names, the minimal cover and a row per component, or
// nothing when the document has no exam.
function vizsga(oldal, angol) {
  const v = oldal.exam;
  $('vizsga').hidden = !v;
  const hely = $('vizsgaHely');
  hely.replaceChildren();
  if (!v) return;
  const sz = VIZSGA_SZAVAK[angol ? 'en' : 'hu'];
  hely.append(elem('p', 'sema', sz.sema + nevsor(oldal, v.schema)));
  hely.append(elem('p', 'kulcsok', kulcsokSzoveg(oldal, v, sz, v.keys, null)));
  hely.append(elem('p', 'elsodlegesek', sz.elsodlegesek + (!v.prime
    ? kihagyasOka(v, sz, 'prime', null)
    : v.prime.length ? nevsor(oldal, v.prime) : sz.nincs)));
  hely.append(elem('p', 'fedesCim', sz.fedes));
  if (!v.minimal_cover || !v.minimal_cover.length) {
    hely.append(elem('p', 'fedes', v.minimal_cover
      ? sz.fedesUres : kihagyasOka(v, sz, 'minimal_cover', null)));
  } else {
    const ul = elem('ul', 'fedes');
    for (const d of v.minimal_cover.slice(0, VIZSGA_HATAR)) ul.append(elem('li', '', fd(oldal, d)));
    hely.append(ul);
    tobb(hely, sz, v.minimal_cover.length);
  }
  if (!v.components.length) return;
  const tabla = elem('div', 'normalformakResz');
  tabla.append(komponensTabla(oldal, v, sz));
  hely.append(tabla);
  tobb(hely, sz, v.components.length);
}

// A note on how many of `n` the section leaves out, when any.
function tobb(hely, sz, n) {
  if (n > VIZSGA_HATAR) hely.append(elem('p', 'segitseg', sz.tobb(n - VIZSGA_HATAR)));
}

// The forms in order, to tell which components fall short of a
// proposal's aim (the text report's warning) and which are not in BCNF
// (the trade-off).
const FORMAK = ['1NF', '2NF', '3NF', 'BCNF'];
const alatta = (forma, cel) => forma !== null && FORMAK.indexOf(forma) < FORMAK.indexOf(cel);

// "R5 = {D, F}: BCNF", a component and its form, or why its form is not
// known (`resze`: which repair's piece, `r` from 0 as not_computed counts).
function komponensSor(oldal, v, sz, nev, ids, forma, resze, r) {
  return `${nev} = ${halmaz(oldal, ids)}: ${forma ?? kihagyasOka(v, sz, 'normal_form', r, resze)}`;
}

function bekezdes(osztaly, szoveg) {
  return elem('p', osztaly, szoveg);
}

// The suggestion: the components to add (named after the input's), and
// the key of U when the join needs it too; what the checks found.
function javaslatResz(oldal, v, sz, jsz) {
  const hely = $('javaslatHely');
  hely.replaceChildren();
  $('javaslatFelvesz').hidden = v.suggestion.length === 0;
  hely.append(bekezdes('segitseg', jsz.javaslatLeiras));
  if (v.suggestion.length === 0) hely.append(bekezdes('', jsz.nincsFelveendo));
  const ul = elem('ul', 'komponensek');
  v.suggestion.forEach((s, i) => {
    const li = elem('li', '', komponensSor(oldal, v, sz, s.name, s.names, s.normal_form,
      'suggestion', i));
    li.append(elem('span', 'javitja', ' ' + jsz.javitja(s.for)));
    ul.append(li);
  });
  const k = v.suggestion_key;
  if (k) {
    const li = elem('li', 'kulcs', komponensSor(oldal, v, sz, k.name, k.names, k.normal_form,
      'suggestion_key', null));
    li.append(elem('span', 'kulcsJel', jsz.kulcsJel));
    ul.append(li);
  }
  if (ul.children.length) hely.append(ul);
  if (v.suggestion.length) {
    hely.append(bekezdes(v.suggestion_checked ? 'orzes igen' : 'orzes figyelem',
      v.suggestion_checked ? jsz.javaslattalOrzo : jsz.javaslattalNemOrzo));
  }
  // Without components to add, the input's own join answer stands above.
  if (v.suggestion_lossless !== null && v.suggestion.length) {
    hely.append(bekezdes(v.suggestion_lossless ? 'veszteseg igen' : 'veszteseg nem',
      v.suggestion_lossless ? jsz.javaslattalVesztesegmentes : jsz.javaslattalVeszteseges));
  }
  if (k) {
    hely.append(bekezdes(k.lossless ? 'kulcsVeszteseg igen' : 'kulcsVeszteseg figyelem',
      (k.lossless ? jsz.kulcsEleg : jsz.kulcsNemEleg)(`${k.name} = ${halmaz(oldal, k.names)}`)));
  }
}

// A proposal that replaces the input's components: its components (by the
// names the document gives them) and their forms, the key component
// marked, the chase's answer, whether every component reaches `cel`, and
// the dependencies it loses with their final Z and missing names.
function ajanlatResz(oldal, v, sz, jsz, { hely, gomb, mi, cel, leiras }) {
  const e = v[mi];
  const doboz = $(hely);
  doboz.replaceChildren();
  $(gomb).hidden = !e;
  doboz.append(bekezdes('segitseg', leiras));
  if (!e) {
    doboz.append(bekezdes('nincs figyelem', kihagyasOka(v, sz, mi, null) || jsz.nincsKiszamitva));
    return;
  }
  const nevek = e.component_names;
  const ul = elem('ul', 'komponensek');
  e.components.forEach((ids, r) => {
    const li = elem('li', alatta(e.normal_forms[r], cel) ? 'nem' : '',
      komponensSor(oldal, v, sz, nevek[r], ids, e.normal_forms[r], mi, r));
    if (e.key_component === r + 1) li.append(elem('span', 'kulcsJel', jsz.kulcsKomponens));
    ul.append(li);
  });
  doboz.append(ul);
  doboz.append(bekezdes(e.lossless ? 'veszteseg igen' : 'veszteseg figyelem',
    e.lossless ? jsz.vesztesegmentes : jsz.nemVesztesegmentes));
  const gyengebb = e.components.map((_, r) => r).filter((r) => alatta(e.normal_forms[r], cel));
  doboz.append(bekezdes(gyengebb.length ? 'forma figyelem' : 'forma igen', gyengebb.length
    ? jsz.nemMind(gyengebb.map((r) => nevek[r]).join(', '))
    : jsz.mind[cel]));
  if (e.preserving) {
    doboz.append(bekezdes('orzes igen', jsz.orzo));
    return;
  }
  doboz.append(bekezdes('orzes nem', jsz.nemOrzo(e.lost.length)));
  const oldalak = v.lost_sides[mi];
  const vesztett = elem('ul', 'vesztett');
  e.lost_derivations.forEach((l, i) => {
    const f = `${l.index}. ${fd(oldal, oldalak[i])}`;
    vesztett.append(elem('li', '', jsz.vesztett(f, halmaz(oldal, l.z), nevsor(oldal, l.missing))));
  });
  doboz.append(vesztett);
}

// When BCNF loses dependencies and the synthesis keeps them all, at the
// price of components not in BCNF: which ones, as the text report says.
function merlegeles(v, jsz) {
  const p = $('merlegeles');
  const s = v.synthesis_3nf;
  const b = v.bcnf_decomposition;
  const nemBcnf = s ? s.normal_forms.map((f, r) => [f, r])
    .filter(([f]) => alatta(f, 'BCNF')).map(([, r]) => s.component_names[r]) : [];
  p.hidden = !(s && b && s.preserving && !b.preserving && nemBcnf.length);
  p.textContent = p.hidden ? '' : jsz.merlegeles(b.lost.length, nemBcnf.join(', '));
}

// The three proposals, when the document says a repair is needed.
function javitasok(oldal, angol) {
  const v = oldal.exam;
  $('javitasok').hidden = !v || !v.repair_needed;
  if ($('javitasok').hidden) return;
  const nyelv = angol ? 'en' : 'hu';
  const sz = VIZSGA_SZAVAK[nyelv];
  const jsz = JAVITAS_SZAVAK[nyelv];
  javaslatResz(oldal, v, sz, jsz);
  ajanlatResz(oldal, v, sz, jsz, { hely: 'szintezisHely', gomb: 'szintezisCsere',
    mi: 'synthesis_3nf', cel: '3NF', leiras: jsz.szintezisLeiras });
  ajanlatResz(oldal, v, sz, jsz, { hely: 'bcnfHely', gomb: 'bcnfCsere',
    mi: 'bcnf_decomposition', cel: 'BCNF', leiras: jsz.bcnfLeiras });
  merlegeles(v, jsz);
}

// The lossless-join test's findings, a line each as the text report words
// them (the row that became all `a`, the two-component rule, or why no row
// did); the tableau drawn below stands in for the text's aligned one.
function osszekapcsolas(oldal) {
  const ul = elem('ul', 'osszekapcsolas');
  for (const sor of oldal.join.split('\n').map((s) => s.trim()).filter(Boolean))
    ul.append(elem('li', '', sor));
  $('vesztesegHely').replaceChildren(...(ul.children.length ? [ul] : []));
}

// Fills the result section from one run's document.
export function mutat(oldal, angol) {
  $('iteletSzoveg').textContent = oldal.verdict;
  $('iteletForditas').textContent = `(${GLOSSZA[oldal.verdict]})`;
  $('itelet').className = oldal.preserved ? 'igen' : 'nem';
  $('osszegzes').textContent = oldal.summary;
  fuggosegek(oldal, angol);
  $('veszteseg').textContent = oldal.lossless
    ? (angol ? 'veszteségmentes (lossless)' : 'veszteségmentes')
    : (angol ? 'nem veszteségmentes (lossy)' : 'nem veszteségmentes');
  $('veszteseg').className = oldal.lossless ? 'igen' : 'nem';
  osszekapcsolas(oldal);
  tablo(oldal, angol);
  vizsga(oldal, angol);
  javitasok(oldal, angol);
  $('eredmeny').hidden = false;
}
