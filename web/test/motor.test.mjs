// The WebAssembly module alone, in Node.js, against the native programs:
// the same output file bytes, the same JSON report (format 2) and text
// report, a page's document that agrees with them, and a repaired input
// that the native programs read as the suggested one, on the examples,
// textbook cases and random inputs with every awkward kind of line.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { readFileSync, readdirSync } from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';
import { motor } from './motorja.mjs';
import { blokkSorai, fajlba, forras, nativ, nativBuild, veletlen } from './segito.mjs';

// The report's name of each id the page's document uses, from the places
// both give in the same order: the components and the listed dependencies'
// sides. An id met again with another name fails.
function nevekIdSzerint(oldal, jelentes, nev) {
  const nevek = [];
  const par = (ids, reportNevek) => {
    assert.equal(ids.length, reportNevek.length, nev);
    ids.forEach((a, i) => {
      nevek[a] ??= reportNevek[i];
      assert.equal(nevek[a], reportNevek[i], nev);
    });
  };
  oldal.components.forEach((k, r) => par(k, jelentes.components[r].names));
  for (const d of oldal.dependencies) {
    const j = jelentes.dependencies[d.index - 1];
    par(d.left, j.left);
    par(d.right, j.right);
  }
  return (ids) => ids.map((a) => nevek[a]);
}

// A listed dependency's counterexample and derivation are the JSON
// report's, by id; the counterexample's lists are in id order and split
// every name.
function reszletekEgyeznek(oldal, d, j, nevei, nev) {
  assert.equal(d.counterexample !== undefined, j.counterexample !== undefined, nev);
  if (d.counterexample) {
    const { equal, different } = d.counterexample;
    const mind = [...equal, ...different].sort((x, y) => x - y);
    assert.deepEqual(mind, oldal.names.map((_, a) => a), nev);
    for (const l of [equal, different])
      assert.deepEqual(l, [...l].sort((x, y) => x - y), nev);
    assert.deepEqual(nevei(equal), j.counterexample.equal, nev);
    assert.deepEqual(nevei(different), j.counterexample.different, nev);
  }
  assert.equal(d.derivation !== undefined, j.derivation !== undefined, nev);
  if (!d.derivation) return;
  // The JSON report gives Z after a step only on a small schema.
  assert.deepEqual(d.derivation.map(({ z, ...l }, i) => ({ ...l, added: nevei(l.added),
    from: nevei(l.from), ...(j.derivation[i]?.z ? { z: nevei(z) } : {}) })), j.derivation, nev);
  // Z after each step: X, then what each step so far added.
  let z = d.left;
  for (const l of d.derivation) {
    z = [...z, ...l.added];
    assert.deepEqual(l.z, z, nev);
  }
}

// The reason a piece not computed gives, from the number the page's
// document carries beside it.
const okSzoveg = (k) => k.unit === 'keys' ? `at most ${k.budget} keys are listed`
  : `the budget of ${k.budget} steps ran out`;

// The document's exam is the JSON report's, by id: each id of the schema
// names the report's schema name, which agrees with the ids the
// components and dependencies give (`nevei`); not computed pieces add
// their number and unit, which word their reason.
function vizsgaEgyezik(oldal, jelentes, nevei, nev) {
  const v = oldal.exam;
  assert.equal(v !== null, jelentes.schema !== undefined, nev);
  if (!v) return;
  assert.deepEqual(v.schema, oldal.names.map((_, a) => a), nev);
  const nevek = (ids) => ids.map((a) => jelentes.schema[a]);
  nevei(v.schema).forEach((n, a) => {
    if (n !== undefined) assert.equal(n, jelentes.schema[a], nev);
  });
  const kulcsok = (k) => k && { keys: k.keys.map(nevek), complete: k.complete };
  const fedes = (f) => f && f.map((d) => ({ left: nevek(d.left), right: nevek(d.right) }));
  assert.deepEqual(kulcsok(v.keys), jelentes.keys, nev);
  assert.deepEqual(v.prime && nevek(v.prime), jelentes.prime, nev);
  assert.deepEqual(fedes(v.minimal_cover), jelentes.minimal_cover, nev);
  assert.deepEqual(v.not_computed.map(({ budget, unit, ...k }) => k),
    jelentes.not_computed, nev);
  for (const k of v.not_computed) {
    assert.ok(['keys', 'steps'].includes(k.unit), nev);
    assert.equal(k.reason, okSzoveg(k), nev);
  }
  javitasokEgyeznek(v, jelentes, nevek, nev);
  ajanlatNevekEgyeznek(oldal, v, nev);
  assert.equal(v.components.length, jelentes.components.length, nev);
  v.components.forEach((k, r) => {
    const j = jelentes.components[r];
    assert.equal(k.index, r + 1, nev);
    assert.deepEqual(fedes(k.cover), j.cover, nev);
    assert.deepEqual(kulcsok(k.keys), j.keys, nev);
    assert.equal(k.normal_form, j.normal_form, nev);
    assert.deepEqual(k.violation && { left: nevek(k.violation.left),
      right: nevek(k.violation.right), breaks: k.violation.breaks }, j.violation, nev);
    assert.equal(k.contained_in, j.contained_in, nev);
  });
}

// The repairs in the document are the JSON report's, by id: the
// suggestions with their forms, the key, both proposals; and each lost
// dependency's sides are the report's. `nevek` names ids by the schema.
function javitasokEgyeznek(v, jelentes, nevek, nev) {
  assert.equal(v.repair_needed, jelentes.repair_needed, nev);
  assert.equal(v.suggestion_checked, jelentes.suggestion_checked, nev);
  assert.deepEqual(v.suggestion.map((s) => ({ ...s, names: nevek(s.names) })),
    jelentes.suggestion, nev);
  assert.deepEqual(v.suggestion_key && { ...v.suggestion_key,
    names: nevek(v.suggestion_key.names) }, jelentes.suggestion_key, nev);
  if (v.suggestion_key) assert.equal(v.suggestion_lossless, false, nev);
  if (jelentes.lossless) assert.equal(v.suggestion_lossless, true, nev);
  for (const mi of ['synthesis_3nf', 'bcnf_decomposition']) {
    const a = v[mi];
    assert.deepEqual(a && { ...a, components: a.components.map(nevek),
      lost_derivations: a.lost_derivations.map((l) => ({ index: l.index,
        z: nevek(l.z), missing: nevek(l.missing) })) }, jelentes[mi], nev);
    assert.equal(v.lost_sides[mi] !== null, a !== null, nev);
    if (!a) continue;
    assert.deepEqual(v.lost_sides[mi].map((l) => l.index), a.lost, nev);
    for (const l of v.lost_sides[mi]) {
      const d = jelentes.dependencies[l.index - 1];
      assert.deepEqual([nevek(l.left), nevek(l.right)], [d.left, d.right], nev);
    }
  }
}

// An input in the input format names no component: the proposals'
// components are numbered as the text report numbers them, the suggestion
// and the key after the input's components, the synthesis's and the
// decomposition's from 1.
function ajanlatNevekEgyeznek(oldal, v, nev) {
  const sorban = (betu, tol, db) => Array.from({ length: db }, (_, i) => betu + (tol + i));
  const k = oldal.components.length;
  const s = v.suggestion.length;
  assert.deepEqual({
    suggestion: v.suggestion.map((j) => j.name),
    suggestion_key: v.suggestion_key && v.suggestion_key.name,
    synthesis_3nf: v.synthesis_3nf?.component_names ?? null,
    bcnf_decomposition: v.bcnf_decomposition?.component_names ?? null,
  }, {
    suggestion: sorban('R', k + 1, s),
    suggestion_key: v.suggestion_key && 'R' + (k + s + 1),
    // A single relation's own normalization, without repairs, names none.
    synthesis_3nf: v.synthesis_3nf?.component_names ?
      sorban('S', 1, v.synthesis_3nf.components.length) : null,
    bcnf_decomposition: v.bcnf_decomposition?.component_names ?
      sorban('B', 1, v.bcnf_decomposition.components.length) : null,
  }, nev);
}

// The page's document says what the reports say: the same verdict, join
// answer and tableau, a column name per tableau cell, the components' ids
// naming the report's names, each listed dependency's text as the text
// report's block and its sides, counterexample and derivation as the JSON
// report's, the extra row offered when the join is lossy and the tableau
// given, and the exam as the JSON report's.
function oldalEgyezik(oldal, jelentes, szoveg, nev) {
  assert.equal(oldal.preserved, jelentes.preserved, nev);
  assert.equal(oldal.verdict, jelentes.verdict, nev);
  assert.equal(oldal.lossless, jelentes.lossless, nev);
  assert.deepEqual(oldal.tableau, jelentes.tableau, nev);
  assert.equal(oldal.lossy_extra_row, !jelentes.lossless && jelentes.tableau !== null,
    nev);
  for (const sor of oldal.tableau || [])
    assert.equal(sor.length, oldal.names.length, nev);
  assert.deepEqual(oldal.components.map((k) => k.length),
    jelentes.components.map((k) => k.names.length), nev);
  // By position: the input format names no component.
  assert.deepEqual(oldal.component_names, oldal.components.map((_, r) => 'R' + (r + 1)), nev);
  assert.equal(oldal.full_row, jelentes.lossless_row, nev);
  const nevei = nevekIdSzerint(oldal, jelentes, nev);
  for (const d of oldal.dependencies) {
    const j = jelentes.dependencies[d.index - 1];
    assert.equal(d.preserved, j.preserved, nev);
    assert.deepEqual(d.missing && nevei(d.missing), j.missing, nev);
    assert.deepEqual([d.line, d.how, d.component], [j.line, j.how, j.component], nev);
    assert.ok(szoveg.includes(`\n  ${d.index}. ${d.text}\n`), nev);
    assert.deepEqual(blokkSorai(oldal, d.blocks),
      `${d.index}. ${d.text}`.split('\n').map((s) => s.replace(/\s+/g, '')), nev);
    reszletekEgyeznek(oldal, d, j, nevei, nev);
  }
  assert.equal(oldal.dependencies.length + oldal.more,
    jelentes.dependencies.length, nev);
  assert.ok(szoveg.includes(`\n${oldal.summary}\n`), nev);
  assert.equal(oldal.repair !== null, !jelentes.preserved, nev);
  if (oldal.repair !== null) assert.ok(szoveg.includes(`\n${oldal.repair}\n`), nev);
  vizsgaEgyezik(oldal, jelentes, nevei, nev);
  blokkokEgyeznek(oldal, szoveg, nev);
  // An uncovered name is on some dependency's side; with every dependency
  // listed, each id has its report name.
  if (oldal.more === 0) assert.deepEqual(nevei(oldal.uncovered), jelentes.uncovered, nev);
  else assert.equal(oldal.uncovered.length, jelentes.uncovered.length, nev);
}

// The sections' blocks, in the order written and with the listed
// dependencies' after their heading, say what the text report says, line
// for line, when nothing is left out.
function blokkokEgyeznek(oldal, szoveg, nev) {
  const szakaszok = Object.entries(oldal.sections);
  if (oldal.more > 0 || szakaszok.some(([, sz]) => sz.more > 0)) return;
  const fuggosegek = [...oldal.dependencies].sort((x, y) => x.index - y.index);
  const sorok = szakaszok.flatMap(([n, sz]) => [...blokkSorai(oldal, sz.blocks),
    ...(n === 'dependencies_heading' ? fuggosegek.flatMap((d) => blokkSorai(oldal, d.blocks)) : [])]);
  assert.deepEqual(sorok, szoveg.split('\n').map((s) => s.replace(/\s+/g, '')).filter(Boolean), nev);
}

// The repaired input, as the native programs read it: the input's
// components and then the suggested ones, the same dependencies, and
// preserving when the report checked that it would be.
function javitasEgyezik(bajtok, jelentes, nev) {
  const j = motor.javitva(bajtok);
  assert.equal(j.kod, 0, nev);
  if (jelentes.suggestion.length === 0) {
    assert.deepEqual(Buffer.from(j.bemenet), Buffer.from(bajtok), nev);
    return;
  }
  const utana = JSON.parse(nativ(fajlba(j.bemenet)).json.toString('utf8'));
  const nevek = (k) => k.names;
  assert.deepEqual(utana.components.map(nevek),
    [...jelentes.components.map(nevek), ...jelentes.suggestion.map(nevek)], nev);
  const oldalak = (d) => [d.left, d.right];
  assert.deepEqual(utana.dependencies.map(oldalak),
    jelentes.dependencies.map(oldalak), nev);
  assert.equal(utana.encoding, jelentes.encoding, nev);
  if (jelentes.suggestion_checked) assert.equal(utana.preserved, true, nev);
}

// The verdict at the end of the output file, in ISO 8859-2.
const ITELET = {
  true: Buffer.from('f\xFCgg\xF5s\xE9g\xF5rz\xF5', 'latin1'),
  false: Buffer.from('nem f\xFCgg\xF5s\xE9g\xF5rz\xF5', 'latin1'),
};

const itelete = (kimenet) => kimenet.subarray(kimenet.lastIndexOf(10) + 1);

// The JSON report's repair in the module's words.
const CSEREK = [['szintezis', 'synthesis_3nf'], ['bcnf', 'bcnf_decomposition']];

// Each proposal written in place of the components, as the native
// programs read it: exactly the proposal's components, the same
// dependencies, and the verdict (of fuggorzo and of the report) and join
// the proposal claimed; code 3 with nothing written when the report has
// no such repair.
function csereEgyezik(bajtok, jelentes, nev) {
  for (const [melyik, mi] of CSEREK) {
    const c = motor.csere(bajtok, melyik);
    // A single relation's own normalization is no repair to write.
    const ajanlat = jelentes.repair_needed ? jelentes[mi] ?? null : null;
    if (!ajanlat) {
      assert.equal(c.kod, 3, `${nev} ${melyik}`);
      assert.equal(c.bemenet.length, 0, `${nev} ${melyik}`);
      continue;
    }
    assert.equal(c.kod, 0, `${nev} ${melyik}`);
    const n = nativ(fajlba(c.bemenet));
    assert.deepEqual(itelete(readFileSync(n.kiUt)), ITELET[ajanlat.preserving],
      `${nev} ${melyik}`);
    const utana = JSON.parse(n.json.toString('utf8'));
    assert.deepEqual(utana.components.map((k) => k.names), ajanlat.components,
      `${nev} ${melyik}`);
    const oldalak = (d) => [d.left, d.right];
    assert.deepEqual(utana.dependencies.map(oldalak),
      jelentes.dependencies.map(oldalak), `${nev} ${melyik}`);
    assert.equal(utana.preserved, ajanlat.preserving, `${nev} ${melyik}`);
    assert.equal(utana.lossless, ajanlat.lossless, `${nev} ${melyik}`);
    assert.equal(utana.encoding, jelentes.encoding, `${nev} ${melyik}`);
  }
}

function osszevet(bajtok, nev) {
  const n = nativ(fajlba(bajtok));
  const w = motor.elemez(bajtok, false);
  assert.equal(w.kod, 0, nev);
  assert.deepEqual(Buffer.from(w.kimenet), readFileSync(n.kiUt), nev);
  assert.deepEqual(Buffer.from(w.json), n.json, nev);
  assert.deepEqual(Buffer.from(w.szoveg), n.szoveg, nev);
  const jelentes = JSON.parse(n.json.toString('utf8'));
  oldalEgyezik(w.oldal, jelentes, n.szoveg.toString('utf8'), nev);
  javitasEgyezik(bajtok, jelentes, nev);
  csereEgyezik(bajtok, jelentes, nev);
}

test('examples', () => {
  const peldak = path.join(forras, 'examples');
  for (const f of readdirSync(peldak))
    osszevet(readFileSync(path.join(peldak, f)), f);
});

const TANKONYV = [
  'A,B\nB,C\nC,D\n\nA->B\nB->C\nC->D\nD->A\n',
  'Street,Zip\r\nCity,Zip\r\n\r\nCity,Street->Zip\r\nZip->City',
  'A,C,E\nB,D,E\nC,A,D\n\nC->B\nB->D\nE,D->C\n',
  'A,B\nA,C\nA,D\n\nA->E\nB->C\n',
  '',
  '\n\n\n',
  ',\n,\n\n->,\n',
  // Three keys, R1 and R2 in 3NF only, R2 and R3 within R1.
  'A,B,C,D\nA,B,C\nC,D\n\nA,B->C\nC->D\nD->A\n',
  // 2^8 keys: the first 100 of them, not all.
  Array.from({ length: 8 }, (_, i) => `A${i},B${i}`).join(',') + '\n\n' +
    Array.from({ length: 8 }, (_, i) => `A${i}->B${i}\nB${i}->A${i}\n`).join(''),
];

// The proposals' components in place of the input's, byte for byte: the
// line ends of the component section, the bytes of the names as read, the
// rest of the input as it was.
const CSERE_ESETEK = [
  { nev: 'street, city, zip', be: 'Street,Zip\nCity,Zip\n\nCity,Street->Zip\nZip->City\n',
    szintezis: 'Street,Zip,City\n\nCity,Street->Zip\nZip->City\n',
    bcnf: 'Zip,City\nStreet,Zip\n\nCity,Street->Zip\nZip->City\n' },
  { nev: 'CR LF, no final line end', be: 'Street,Zip\r\nCity,Zip\r\n\r\nCity,Street->Zip\r\nZip->City',
    szintezis: 'Street,Zip,City\r\n\r\nCity,Street->Zip\r\nZip->City',
    bcnf: 'Zip,City\r\nStreet,Zip\r\n\r\nCity,Street->Zip\r\nZip->City' },
  { nev: 'Windows-1250, no empty line', be: 'v\xE1ros\nir\xE1ny\nv\xE1ros->ir\xE1ny',
    szintezis: 'v\xE1ros,ir\xE1ny\n\nv\xE1ros->ir\xE1ny',
    bcnf: 'v\xE1ros,ir\xE1ny\n\nv\xE1ros->ir\xE1ny' },
  { nev: 'nothing to repair', be: 'A,B\nB,C\nC,D\n\nA->B\nB->C\nC->D\nD->A\n',
    szintezis: null, bcnf: null },
];

test('a repair in place of the components', () => {
  for (const e of CSERE_ESETEK) {
    for (const melyik of ['szintezis', 'bcnf']) {
      const c = motor.csere(Buffer.from(e.be, 'latin1'), melyik);
      assert.equal(c.kod, e[melyik] === null ? 3 : 0, `${e.nev} ${melyik}`);
      assert.deepEqual(Buffer.from(c.bemenet),
        Buffer.from(e[melyik] ?? '', 'latin1'), `${e.nev} ${melyik}`);
    }
  }
  // The synthesis keeps City, Street -> Zip, the BCNF decomposition loses it.
  const be = Buffer.from(CSERE_ESETEK[0].be);
  for (const [melyik, orzo] of [['szintezis', true], ['bcnf', false]]) {
    const ki = readFileSync(nativ(fajlba(motor.csere(be, melyik).bemenet)).kiUt);
    assert.deepEqual(itelete(ki), ITELET[orzo], melyik);
  }
  assert.equal(motor.csere(be, 'semmi').kod, 3);
});

test('textbook cases', () => {
  TANKONYV.forEach((s, i) => osszevet(Buffer.from(s, 'latin1'), `case ${i}`));
});

// Random texts: awkward names (empty, spaces, a Windows-1250 byte, arrows),
// every kind of arrow line, CR LF, missing final line ends, noise.
function szoveg(v) {
  const nevek = ['A', 'B', 'C', 'D', 'E', 'a', ' A', '', '\xFC', 'x-y',
    'p>q', '-', '\xF5r'];
  const nev = () => nevek[v(nevek.length)];
  const lista = (n) => Array.from({ length: n }, nev).join(',');
  const nyilak = ['->', '->', '->', '->>', '-->', '->-', '', '-> ', '->->'];
  let s = '';
  const sor = (t) => { s += t + (v(5) === 0 ? '\r\n' : '\n'); };
  for (let i = v(5); i > 0; i--) sor(lista(1 + v(4)));
  if (v(8) !== 0) sor('');
  for (let i = v(7); i > 0; i--) sor(lista(v(3)) + nyilak[v(nyilak.length)] + lista(v(3)));
  if (v(10) === 0) sor('A\r,->B');
  if (s.length && v(4) === 0) s = s.slice(0, s.lastIndexOf('\n'));
  return Buffer.from(s, 'latin1');
}

test('random inputs', () => {
  const v = veletlen(20261216);
  for (let i = 0; i < 400; i++) osszevet(szoveg(v), `random ${i}`);
});

// Bigger structured ones: many components and composite left sides.
test('random schemas', () => {
  const v = veletlen(7);
  for (let i = 0; i < 60; i++) {
    const n = 5 + v(40);
    const a = () => 'a' + v(n);
    let s = '';
    for (let r = 2 + v(30); r > 0; r--) s += [a(), a(), a()].join(',') + '\n';
    s += '\n';
    for (let d = v(4 * n); d > 0; d--)
      s += (v(3) ? a() : a() + ',' + a()) + '->' + a() + '\n';
    osszevet(Buffer.from(s), `schema ${i}`);
  }
});

// Exercises as textbooks print them, and ones the reader must refuse.
const JELOLESEK = [
  'R(A, B, C, D)\nρ = {R1(A, B), R2(B, C), R3(C, D)}\nF = {A → B, B → C, C → D, D → A}\n',
  'R = ABCDE\nD = (ABC, CD, ADE)\nF = {AB -> C; C -> D; D -> E; CE -> A}\n',
  'R1 = {Utca, Város}\nR2 = {Város, Irsz}\n{Utca, Város} ⟶ {Irsz}\nIrsz --> Város\n',
  'R(A, B, C)\nρ = {AB}\nA ↔ B\n',
  'R(A, B\n',
  'R1(A, B)\nA -> -> B\n',
];

// The module reads a textbook exercise into the input format as the report
// program does: the same file as --as-file writes, the same opening
// section, the same analysis; the same line and column when it cannot.
test('textbook notation, as the report program reads it', () => {
  const magyaraz = path.join(nativBuild, 'fuggorzo-magyaraz');
  const futtat = (ut, ...kapcsolok) => spawnSync(magyaraz,
    ['--notation', 'textbook', ...kapcsolok, ut], { maxBuffer: 1 << 30 });
  JELOLESEK.forEach((s, i) => {
    const nev = `exercise ${i}`;
    const bajtok = Buffer.from(s);
    const ut = fajlba(bajtok);
    for (const angol of [false, true]) {
      const j = motor.jelol(bajtok, 'auto', angol);
      if (j.kod === 2) {
        const n = futtat(ut);
        assert.equal(n.status, 2, nev);
        const { line, column, message } = j.olvasat;
        assert.equal(n.stderr.toString(),
          `fuggorzo-magyaraz: ${line}:${column}: ${message}\n`, nev);
        continue;
      }
      assert.equal(j.kod, 1, nev);
      assert.deepEqual(Buffer.from(j.fajl), futtat(ut, '--as-file').stdout, nev);
      const szoveg = futtat(ut, '--lang', angol ? 'en' : 'hu').stdout.toString();
      assert.ok(szoveg.startsWith(j.olvasat.description), nev);
      assert.deepEqual(Buffer.from(motor.elemez(j.fajl, angol).json),
        futtat(ut, '--json', '--lang', angol ? 'en' : 'hu').stdout, nev);
    }
  });
  assert.equal(motor.jelol(Buffer.from('A,B\n\nA->B\n'), 'auto', false).kod, 0);
  assert.equal(motor.jelol(Buffer.from('R(A,B)\n'), 'fajl', false).kod, 0);
  assert.equal(motor.jelol(Buffer.from('AB\n\nA->B\n'), 'tankonyv', false).kod, 1);
});

// An exercise that names its components: the page's document calls them
// so on exactly the translation fw_jelol made last, and by position on any
// other bytes, even the same ones once a later reading has forgotten it.
const NEVES = 'R(A, B, C, D)\nρ = {S1(A, B), S2(B, C, D)}\nF = {AB → C, C → D, D → B}\n';
const NEVES_FAJL = 'A,B\nB,C,D\n\nA,B->C\nC->D\nD->B\n';
const komponensNevei = (bajtok) => motor.elemez(bajtok, false).oldal.component_names;

test('an input not the last translation is named by position', () => {
  const j = motor.jelol(Buffer.from(NEVES), 'auto', false);
  assert.equal(j.kod, 1);
  assert.equal(Buffer.from(j.fajl).toString(), NEVES_FAJL);
  // The same lines with CR LF read as the same problem, yet are not the
  // translation.
  assert.deepEqual(komponensNevei(Buffer.from(NEVES_FAJL.replace(/\n/g, '\r\n'))),
    ['R1', 'R2']);
  // Read as the input format, the reading before is forgotten.
  assert.equal(motor.jelol(Buffer.from(NEVES_FAJL), 'auto', false).kod, 0);
  assert.deepEqual(komponensNevei(Buffer.from(NEVES_FAJL)), ['R1', 'R2']);
  assert.deepEqual(komponensNevei(Buffer.from('A,B\nC\n\nA->C\n')), ['R1', 'R2']);
});

// The exercise's names for its components reach the page's document.
test('an exercise\'s component names in the page\'s document', () => {
    const j = motor.jelol(Buffer.from(NEVES), 'auto', false);
    const fajl = Buffer.from(j.fajl);
    assert.deepEqual(komponensNevei(fajl), ['S1', 'S2']);
    // A report made in between on other bytes changes nothing.
    komponensNevei(Buffer.from('A\n\n'));
    const e = motor.elemez(fajl, true);
    assert.deepEqual(e.oldal.component_names, ['S1', 'S2']);
  });

// The copies the page offers are the command line's --output markdown and
// latex, byte for byte, in both languages: on the examples, on inputs with
// every awkward kind of name, and on an exercise's translation, where both
// use the exercise's names.
test('the Markdown and LaTeX copies are the command line\'s', () => {
  const magyaraz = path.join(nativBuild, 'fuggorzo-magyaraz');
  const peldak = path.join(forras, 'examples');
  const bemenetek = readdirSync(peldak).filter((f) => f !== 'tankonyv.txt')
    .map((f) => readFileSync(path.join(peldak, f)))
    .concat(TANKONYV.map((s) => Buffer.from(s)));
  for (const bajtok of bemenetek) {
    const ut = fajlba(bajtok);
    for (const forma of ['markdown', 'latex'])
      for (const angol of [false, true]) {
        const n = spawnSync(magyaraz, ['--output', forma, '--lang', angol ? 'en' : 'hu', ut],
          { maxBuffer: 1 << 30 });
        const e = motor.masolat(bajtok, angol, forma);
        assert.equal(e.kod, 0);
        assert.deepEqual(Buffer.from(e.szoveg), n.stdout, `${ut} ${forma} ${angol}`);
      }
  }
  const ut = fajlba(Buffer.from(NEVES));
  const j = motor.jelol(Buffer.from(NEVES), 'auto', false);
  const n = spawnSync(magyaraz, ['--notation', 'textbook', '--output', 'markdown', ut]);
  assert.deepEqual(Buffer.from(motor.masolat(Buffer.from(j.fajl), false, 'markdown').szoveg),
    n.stdout);
  assert.ok(n.stdout.toString().includes('S1'));
  assert.equal(motor.masolat(Buffer.from('A\n\n'), false, 'html').kod, 3);
});

// A closure asked on the page is the one fuggorzo-magyaraz --closure
// gives: the same JSON and text, and the page's section "closures" says
// what the text says; a name the input lacks is named back, nothing else
// made.
test('closures as the native program gives them', () => {
  const eset = [
    ['A,B\nB,C\n\nA->B\nB->C\nC->A\n', ['B', '', 'A,C']],
    ['R,S T\n\nR->S T\n->R\n', ['S T', ',']],
  ];
  for (const [be, xek] of eset) {
    const ut = fajlba(Buffer.from(be));
    for (const x of xek) {
      for (const angol of [false, true]) {
        const nev = `${JSON.stringify(be)} --closure ${JSON.stringify(x)}`;
        const m = motor.lezaras(Buffer.from(be), x, angol);
        const lang = ['--lang', angol ? 'en' : 'hu'];
        const json = spawnSync(path.join(nativBuild, 'fuggorzo-magyaraz'),
          ['--json', '--closure', x, ut]);
        const szoveg = spawnSync(path.join(nativBuild, 'fuggorzo-magyaraz'),
          [...lang, '--closure', x, ut]);
        if (json.status === 2) {
          assert.equal(m.kod, 3, nev);
          assert.match(json.stderr.toString(), new RegExp(`unknown name '${m.ismeretlen}'`), nev);
          continue;
        }
        assert.equal(m.kod, 0, nev);
        assert.deepEqual(Buffer.from(m.json), json.stdout, nev);
        assert.deepEqual(Buffer.from(m.szoveg), szoveg.stdout, nev);
        const teljes = szoveg.stdout.toString();
        const cim = angol ? '\nClosures:\n' : '\nLezárások:\n';
        const sorai = teljes.slice(teljes.lastIndexOf(cim) + 1).split('\n')
          .map((l) => l.replace(/\s+/g, '')).filter(Boolean);
        assert.deepEqual(blokkSorai(m.oldal, m.oldal.sections.closures.blocks), sorai, nev);
      }
    }
  }
  const ismeretlen = motor.lezaras(Buffer.from('A,B\n\nA->B\n'), 'A,Q', false);
  assert.equal(ismeretlen.kod, 3);
  assert.equal(ismeretlen.ismeretlen, 'Q');
  assert.equal(ismeretlen.oldal, null);
});

// An answer graded as fuggorzo-ertekel grades it on the same files: the
// exit status, the grading's JSON as --json writes it, and blocks that say
// what the text says line by line, in both languages; an answer that
// cannot be read is placed as the program places it. The exercise is read
// as the page holds it, in the notation chosen.
test('answers graded as the native grader grades them', () => {
  const tankonyv = readFileSync(path.join(forras, 'examples', 'tankonyv.txt'));
  const eset = [
    // [name, exercise, its notation, answer, the exit status]
    ['full marks', tankonyv, 'auto', 'keys: {A, B}, {C, B}\nclosure C: C, D, E, A\n', 0],
    ['faults with witnesses', tankonyv, 'tankonyv',
      'keys: {A, B}, {C}\ncover: AB → C, C → D, D → E\nlossless: no\npreserving: yes\n' +
      'BCNF: S1(A, B, C), S2(C, D, E)\n', 1],
    ['the input format', Buffer.from('A,B\nB,C\n\nA->B\nB->C\nC->A\n'), 'auto',
      'lost: C -> A\npreserving: no\nnormal form: BCNF\n', 1],
    ['an unknown label', tankonyv, 'auto', 'keys: {A, B}\ngrade: 5\n', 2],
    ['an unknown name', tankonyv, 'auto', 'keys: {A, Q}\n', 2],
  ];
  const program = path.join(nativBuild, 'fuggorzo-ertekel');
  for (const [nev, feladat, jeloles, valasz, kod] of eset) {
    const feladatUt = fajlba(feladat);
    const valaszUt = fajlba(Buffer.from(valasz));
    const notation = ['--notation', jeloles === 'tankonyv' ? 'textbook' : jeloles];
    for (const angol of [false, true]) {
      const lang = ['--lang', angol ? 'en' : 'hu'];
      const m = motor.ertekel(feladat, valasz, jeloles, angol);
      const szoveg = spawnSync(program, [...notation, ...lang, feladatUt, valaszUt]);
      assert.equal(szoveg.status, kod, nev);
      assert.equal(m.kod, kod, nev);
      if (kod === 2) {
        const { input, line, column, message } = m.hibaHely;
        assert.equal(input, 'answer', nev);
        assert.equal(szoveg.stderr.toString(),
          `fuggorzo-ertekel: ${valaszUt}:${line}:${column}: ${message}\n`, nev);
        assert.equal(m.ertekeles, null, nev);
        continue;
      }
      const json = spawnSync(program, [...notation, '--json', feladatUt, valaszUt]);
      assert.deepEqual(m.ertekeles.grading, JSON.parse(json.stdout.toString()), nev);
      assert.equal(m.ertekeles.score, m.ertekeles.grading.score, nev);
      assert.equal(m.ertekeles.max_score, m.ertekeles.grading.max_score, nev);
      assert.equal(m.ertekeles.full, kod === 0, nev);
      const sorai = szoveg.stdout.toString().split('\n').map((l) => l.replace(/\s+/g, '')).filter(Boolean);
      assert.deepEqual(blokkSorai(m.ertekeles, m.ertekeles.blocks), sorai, nev);
    }
  }
  // An exercise that cannot be read is the one placed, before the answer.
  const rossz = motor.ertekel(Buffer.from('R(A, B\n'), 'grade: 5\n', 'auto', false);
  assert.deepEqual(rossz.hibaHely, { input: 'exercise', line: 1, column: 2, message: "unclosed '('" });
});

// An exercise set on the page is the one fuggorzo-feladat sets with the
// same options and seed: the notation and the answer key its JSON's, the
// sheet's blocks saying its text line by line, the worked solution's what
// fuggorzo-magyaraz says on the notation; the key earns full marks. A
// profile no problem can have gives the program's reason, a seed that is
// no decimal of at most 18 digits is refused.
test('exercises set as the native setter sets them', () => {
  const eset = [
    // [name, the page's profile, its options, the seed, English]
    ['three names', { nevek: 3 }, ['--names', '3'], '1', true],
    ['a lossy preserving decomposition',
      { nevek: 4, komponensek: 2, vesztesegmentes: false, orzo: true },
      ['--names', '4', '--components', '2', '--lossless', 'no', '--preserving', 'yes'], '5', false],
    ['a schema in 3NF', { nevek: 5, normalForma: '3NF' },
      ['--names', '5', '--normal-form', '3NF'], '7', true],
    ['two keys, the longest seed', { nevek: 5, kulcsok: 2 }, ['--names', '5', '--keys', '2'],
      '123456789012345678', false],
    ['lossless asks for two components', { vesztesegmentes: true }, ['--lossless', 'yes'], '3', true],
    ['three components losing some', { komponensek: 3, orzo: false },
      ['--components', '3', '--preserving', 'no'], '2', false],
  ];
  const program = path.join(nativBuild, 'fuggorzo-feladat');
  for (const [nev, profil, opciok, mag, angol] of eset) {
    const lang = ['--lang', angol ? 'en' : 'hu'];
    const m = motor.feladat(profil, mag, angol);
    assert.equal(m.kod, 0, nev);
    const json = spawnSync(program, [...opciok, ...lang, '--seed', mag, '--output', 'json']);
    assert.equal(json.status, 0, nev);
    const [varazs] = JSON.parse(json.stdout.toString()).exercises;
    assert.equal(m.feladat.notation, varazs.notation, nev);
    assert.equal(m.feladat.problem, varazs.problem, nev);
    assert.equal(m.feladat.answer, varazs.answer, nev);
    const sorai = (s) => s.split('\n').map((l) => l.replace(/\s+/g, '')).filter(Boolean);
    assert.deepEqual(blokkSorai(m.feladat, m.feladat.sheet), sorai(varazs.text), nev);
    const feladatUt = fajlba(Buffer.from(varazs.notation));
    const megoldas = spawnSync(path.join(nativBuild, 'fuggorzo-magyaraz'),
      ['--notation', 'auto', ...lang, feladatUt]);
    assert.deepEqual(blokkSorai(m.feladat, m.feladat.solution),
      sorai(megoldas.stdout.toString()), nev);
    const e = motor.ertekel(Buffer.from(varazs.notation), m.feladat.answer, 'auto', angol);
    assert.equal(e.kod, 0, nev);
  }
  const lehetetlen = spawnSync(program, ['--names', '2', '--normal-form', '2NF']);
  assert.equal(lehetetlen.status, 3);
  const m = motor.feladat({ nevek: 2, normalForma: '2NF' }, '1', false);
  assert.deepEqual(m, { kod: 3, feladat: null, ok: lehetetlen.stderr.toString()
    .replace(/^fuggorzo-feladat: impossible profile: /, '').replace(/\n$/, '') });
  for (const rossz of ['', 'x1', '1234567890123456789'])
    assert.deepEqual(motor.feladat({}, rossz, false), { kod: 2, feladat: null, ok: null }, rossz);
  assert.equal(motor.feladat({ normalForma: '4NF' }, '1', false).kod, 2);
});
