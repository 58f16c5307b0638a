// The page in a real browser (Debian's Chromium, headless), served from
// 127.0.0.1 and once opened from the disk: what it shows, what it
// downloads (compared byte for byte with the native programs), and that it
// stays responsive on a big input.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';
import {
  ITELET, blokkSorok, bongeszoTesztek, fajlbolFut, fajlUrl, futasok, idegen, kertUtak,
  letoltes, megnyit, szoveg, tablaSorai, ujFutas,
} from './bongeszo.mjs';
import { fajlba, forras, nativ, nativBuild, veletlen, webBuild } from './segito.mjs';

bongeszoTesztek();

// How fast the first result comes is a benchmark (docs/benchmark.md); this
// only checks that it comes by itself, without an edit or a click.
test('the preloaded ring is preserved, and the first result comes unasked',
  async () => {
    const oldal = await megnyit();
    assert.equal(await szoveg(oldal, ITELET), 'függőségőrző');
    assert.match(await oldal.inputValue('#bemenet'), /^A,B\nB,C\nC,D\n\nA->B/);
    const ms = Number(await oldal.evaluate(() => document.body.dataset.elsoEredmeny));
    assert.ok(ms > 0 && ms < 10000, `first result after ${ms} ms`);
    await oldal.context().close();
  });

test('a lost dependency from the file picker, its repair, and the downloads',
  async () => {
    const oldal = await megnyit();
    const ut = path.join(forras, 'examples', 'elveszett.txt');
    await fajlbolFut(oldal, ut);
    assert.equal(await szoveg(oldal, ITELET), 'nem függőségőrző');
    const elveszett = '#fuggosegek li.elveszett';
    assert.deepEqual((await blokkSorok(oldal, elveszett)).slice(0, 3),
      ['2. B -> C (5. sor): ELVESZETT', 'végső Z = {B}', 'hiányzik: C']);
    assert.match(await szoveg(oldal, '#javaslatHely'), /R3 = \{B, C\}/);
    await oldal.screenshot({ path: path.join(webBuild, 'web.png'), fullPage: true });

    const n = nativ(ut);
    const lf = readFileSync(n.kiUt);
    const crlf = Buffer.from(lf.toString('latin1').replace(/\n/g, '\r\n'), 'latin1');
    assert.deepEqual(await letoltes(oldal, '#letoltKimenet'), crlf);
    await oldal.check('input[name=sorveg][value=lf]');
    assert.deepEqual(await letoltes(oldal, '#letoltKimenet'), lf);
    assert.deepEqual(await letoltes(oldal, '#letoltJson'), n.json);

    const elotte = await futasok(oldal);
    await oldal.click('#javaslatFelvesz');
    await ujFutas(oldal, elotte);
    assert.equal(await szoveg(oldal, ITELET), 'függőségőrző');
    assert.match(await oldal.inputValue('#bemenet'), /^A,B\nA,C\nB,C\n\n/);
    await oldal.context().close();
  });

test('a Windows-1250 file shows its accented names, and downloads as read',
  async () => {
    const oldal = await megnyit();
    const ut = fajlba(Buffer.from(
      'v\xE1ros,ir\xE1ny\xEDt\xF3sz\xE1m\n\nir\xE1ny\xEDt\xF3sz\xE1m->v\xE1ros\n',
      'latin1'), 'varos.txt');
    await fajlbolFut(oldal, ut);
    assert.match(await oldal.inputValue('#bemenet'), /^város,irányítószám\n/);
    assert.match(await szoveg(oldal, '#felbontas'), /város, irányítószám/);
    await oldal.check('input[name=sorveg][value=lf]');
    assert.deepEqual(await letoltes(oldal, '#letoltKimenet'),
      readFileSync(nativ(ut).kiUt));
    await oldal.context().close();
  });

test('the English switch', async () => {
  const oldal = await megnyit();
  const n = await futasok(oldal);
  await oldal.selectOption('#nyelv', 'en');
  await ujFutas(oldal, n);
  assert.equal(await szoveg(oldal, '#ellenoriz'), 'Check');
  assert.equal(await szoveg(oldal, '#itelet'), 'Verdict: függőségőrző (dependency-preserving)');
  assert.match(await szoveg(oldal, '#osszegzes'), /^Summary: 3 components/);
  assert.deepEqual(await blokkSorok(oldal, '#fuggosegek > li:nth-child(4)'), [
    '4. D -> A (line 8): kept, in 3 steps', 'Z = {D}',
    'R3 adds C: D -> C holds in R3 (D -> A; A -> B; B -> C); Z = {D, C}',
    'R2 adds B: C -> B holds in R2 (C -> D; D -> A; A -> B); Z = {D, C, B}',
    'R1 adds A: B -> A holds in R1 (B -> C; C -> D; D -> A); Z = {D, C, B, A}',
  ]);
  assert.deepEqual(await blokkSorok(oldal, '#fuggosegek > li:nth-child(1)'),
    ['1. A -> B (line 5): kept, inside R1']);
  await oldal.context().close();
});

test('a lossy example shows its final tableau under the line that says so', async () => {
  const oldal = await megnyit();
  const n = await futasok(oldal);
  await oldal.selectOption('#pelda', 'javitando.txt');
  await ujFutas(oldal, n);
  assert.equal(await szoveg(oldal, '#veszteseg'),
    'Összekapcsolás (tabló-módszer): nem veszteségmentes');
  assert.equal(await oldal.getAttribute('#veszteseg', 'class'), 'nem');
  const tablo = '#vesztesegHely li:has(> p.sor) table';
  // The final tableau, then the chase's starting one.
  assert.equal(await oldal.$$eval(tablo, (t) => t.length), 2);
  const sorok = await tablaSorai(oldal, '#vesztesegHely');
  assert.deepEqual(sorok[0], ['', 'A', 'B', 'C', 'D', 'E', 'F']);
  assert.deepEqual(sorok[4], ['R4', 'b4', 'b4', 'b4', 'b4', 'a', 'a']);
  assert.deepEqual(sorok[5], ['⋈', 'a', 'a', 'a', 'a', 'a', 'a']);
  // Named by the line it lies under, its headers with scope.
  assert.equal(await oldal.$eval(tablo, (t) =>
    document.getElementById(t.getAttribute('aria-labelledby')).textContent),
  'egyik sor sem lett csupa a; a végső tabló:');
  assert.equal(await oldal.$$eval(`${tablo} th[scope=col]`, (t) => t.length), 2 * 7);
  assert.equal(await oldal.$$eval(`${tablo} th[scope=row]`, (t) => t.length), 5 + 4);
  await oldal.context().close();
});

// 81 and 83 are undefined in Windows-1250: both names show as U+FFFD, yet
// each keeps its column.
test('names shown alike keep their own tableau columns', async () => {
  const oldal = await megnyit();
  await fajlbolFut(oldal, fajlba(Buffer.from('C\n\x81,C\n\x83\n\nC->\x81\n',
    'latin1'), 'ketszer.txt'));
  assert.deepEqual((await tablaSorai(oldal, '#vesztesegHely')).slice(0, 5), [
    ['', 'C', '\uFFFD', '\uFFFD'],
    ['R1', 'a', 'a', 'b1'],
    ['R2', 'a', 'a', 'b2'],
    ['R3', 'b3', 'b3', 'a'],
    ['⋈', 'a', 'a', 'a'],
  ]);
  await oldal.context().close();
});

test('the repair of an input without components makes its component section',
  async () => {
    const oldal = await megnyit();
    let n = await futasok(oldal);
    await oldal.fill('#bemenet', '\nA->B\n');
    await ujFutas(oldal, n);
    assert.equal(await szoveg(oldal, ITELET), 'nem függőségőrző');
    assert.match(await szoveg(oldal, '#javaslatHely'), /R1 = \{A, B\}/);
    n = await futasok(oldal);
    await oldal.click('#javaslatFelvesz');
    await ujFutas(oldal, n);
    assert.equal(await oldal.inputValue('#bemenet'), 'A,B\n\nA->B\n');
    assert.equal(await szoveg(oldal, ITELET), 'függőségőrző');
    assert.match(await szoveg(oldal, '#osszegzes'), /^Összegzés: 1 komponens, 1 függőség/);
    await oldal.context().close();
  });

test('a repaired Windows-1250 file stays Windows-1250', async () => {
  const oldal = await megnyit();
  const ut = fajlba(Buffer.from('v\xE1ros\n\nv\xE1ros->ir\xE1ny\n', 'latin1'),
    'javitando1250.txt');
  await fajlbolFut(oldal, ut);
  const n = await futasok(oldal);
  await oldal.click('#javaslatFelvesz');
  await ujFutas(oldal, n);
  assert.equal(await oldal.inputValue('#bemenet'), 'város\nváros,irány\n\nváros->irány\n');
  assert.equal(await szoveg(oldal, ITELET), 'függőségőrző');
  await oldal.check('input[name=sorveg][value=lf]');
  const javitott = fajlba(Buffer.from(
    'v\xE1ros\nv\xE1ros,ir\xE1ny\n\nv\xE1ros->ir\xE1ny\n', 'latin1'));
  assert.deepEqual(await letoltes(oldal, '#letoltKimenet'),
    readFileSync(nativ(javitott).kiUt));
  await oldal.context().close();
});

async function beir(oldal, szoveg) {
  const n = await futasok(oldal);
  await oldal.fill('#bemenet', szoveg);
  await ujFutas(oldal, n);
}

// B -> C is lost with final Z = {B}: two rows equal on B alone, under
// the line that says what they are, and the sentence why they show it.
test('a lost dependency\'s counterexample as two rows', async () => {
  const oldal = await megnyit();
  await beir(oldal, 'A,B\nA,C\n\nA->B\nB->C\n');
  const hely = '#fuggosegek li.elveszett';
  assert.deepEqual(await tablaSorai(oldal, hely), [
    ['', 'A', 'B', 'C'],
    ['t1', '1', '1', '1'],
    ['t2', '2', '1', '2'],
  ]);
  assert.deepEqual((await blokkSorok(oldal, hely)).slice(3), [
    'ellenpélda: két sor, amely Z-n egyezik, máshol különbözik:',
    'vetületeik a komponensekre:',
    'R1 = {A, B}: t1 = (1, 1), t2 = (2, 1)',
    'R2 = {A, C}: t1 = (1, 1), t2 = (2, 2)',
    'A komponensekben tárolva ez a két sor semmit sem sért, amit a komponensek ' +
    'ellenőrizni tudnak, összekapcsolásuk mégis sérti ezt: B -> C.',
  ]);
  // The kept one has none.
  assert.equal(await oldal.$$eval('#fuggosegek li table', (e) => e.length), 1);

  const n = await futasok(oldal);
  await oldal.selectOption('#nyelv', 'en');
  await ujFutas(oldal, n);
  assert.deepEqual((await blokkSorok(oldal, hely)).slice(3), [
    'counterexample: two rows that agree on Z and differ elsewhere:',
    'projected onto the components:',
    'R1 = {A, B}: t1 = (1, 1), t2 = (2, 1)',
    'R2 = {A, C}: t1 = (1, 1), t2 = (2, 2)',
    'Stored in the components, these two rows violate nothing that the ' +
    'components can check, yet their join violates B -> C.',
  ]);
  await oldal.context().close();
});

// 33 names: too wide for a table, the rows' two groups of names instead.
test('a counterexample over more than 30 names as its two groups', async () => {
  const oldal = await megnyit();
  const tobbi = Array.from({ length: 30 }, (_, i) => 'D' + (i + 1));
  await beir(oldal, `A,B\nA,C\n${tobbi.join(',')}\n\nA->B\nB->C\n`);
  const hely = '#fuggosegek li.elveszett';
  assert.equal(await oldal.$$eval(`${hely} table`, (t) => t.length), 0);
  const sorok = await blokkSorok(oldal, hely);
  assert.equal(sorok[3], 'ellenpélda: két sor, amely pontosan ezeken egyezik: {B}, ' +
    `ezeken különbözik: {A, C, ${tobbi.join(', ')}}`);
  assert.match(sorok[4], /sérti ezt: B -> C\.$/);
  await oldal.context().close();
});

// R1 = {A, B} and R2 = {C, D} share nothing: the final tableau is the
// relation, and the join of its projections adds the row of a's.
test('a lossy join\'s counterexample relation and its extra row', async () => {
  const oldal = await megnyit();
  await beir(oldal, 'A,B\nC,D\n\nA->B\n');
  assert.equal(await szoveg(oldal, '#veszteseg'),
    'Összekapcsolás (tabló-módszer): nem veszteségmentes');
  assert.deepEqual(await tablaSorai(oldal, '#vesztesegHely'), [
    ['', 'A', 'B', 'C', 'D'],
    ['R1', 'a', 'a', 'b1', 'b1'],
    ['R2', 'b2', 'b2', 'a', 'a'],
    ['⋈', 'a', 'a', 'a', 'a'],
  ]);
  assert.equal((await blokkSorok(oldal, '#vesztesegHely'))[1],
    'ellenpélda: a végső tabló relációként (a és a b-k mint értékek) minden függőséget ' +
    'teljesít, de a komponensekre vett vetületeinek összekapcsolása a csupa a sort (⋈) ' +
    'is tartalmazza, amely nincs benne.');

  const n = await futasok(oldal);
  await oldal.selectOption('#nyelv', 'en');
  await ujFutas(oldal, n);
  assert.equal(await szoveg(oldal, '#veszteseg'), 'Join (chase): lossy');
  assert.equal((await blokkSorok(oldal, '#vesztesegHely'))[1],
    'counterexample: the final tableau as a relation (a and the b\'s as values) ' +
    'satisfies every dependency, but joining its projections onto the components ' +
    'gives the row that is a everywhere (⋈), which it does not hold.');

  // A lossless join has no such relation.
  await beir(oldal, 'A,B\nA,C\n\nA->B\n');
  assert.ok(!(await blokkSorok(oldal, '#vesztesegHely')).some((s) => s.startsWith('counterexample')));
  assert.equal(await oldal.getAttribute('#veszteseg', 'class'), 'igen');
  await oldal.context().close();
});

async function nyelvre(oldal, nyelv) {
  const n = await futasok(oldal);
  await oldal.selectOption('#nyelv', nyelv);
  await ujFutas(oldal, n);
}

// The native text report's lines from the one that is `eleje` to the
// next empty line, without their indentation, in the language `nyelv`.
function jelentesSorai(bemenet, nyelv, eleje) {
  const ut = fajlba(Buffer.from(bemenet));
  const sorok = spawnSync(path.join(nativBuild, 'fuggorzo-magyaraz'),
    ['--lang', nyelv, ut]).stdout.toString('utf8').split('\n').map((s) => s.trim());
  const i = sorok.indexOf(eleje);
  return sorok.slice(i, sorok.indexOf('', i));
}

const vizsgaSorok = (oldal) => blokkSorok(oldal, '#vizsgaHely');

// The textbook schema: three keys, every name prime; R1 and R2 in 3NF but
// not BCNF, R2 and R3 within R1. The lines are the text report's.
test('keys and normal forms in both languages', async () => {
  const oldal = await megnyit();
  const bemenet = 'A,B,C,D\nA,B,C\nC,D\n\nA,B->C\nC->D\nD->A\n';
  await beir(oldal, bemenet);
  assert.equal(await oldal.isVisible('#vizsga'), true);
  assert.equal(await szoveg(oldal, '#vizsga h3'), 'Kulcsok és normálformák:');
  const sorok = await vizsgaSorok(oldal);
  assert.deepEqual(sorok, jelentesSorai(bemenet, 'hu', 'Kulcsok és normálformák:'));
  assert.deepEqual(sorok.slice(1, 4), ['séma (U): A, B, C, D',
    'kulcsok (mind a 3): {A, B}, {B, C}, {B, D}', 'elsődleges attribútumok: A, B, C, D']);
  assert.deepEqual(await oldal.$$eval('#vizsgaHely ul.szint2 li',
    (lis) => lis.slice(0, 3).map((li) => li.textContent)), ['A, B -> C', 'C -> D', 'D -> A']);
  assert.equal(sorok[13], 'R1 3NF-ben van, de nem BCNF-ben: teljesül benne D -> A, és D nem szuperkulcs.');
  assert.equal(sorok.at(-1), 'R3 minden attribútumát tartalmazza R1 is: elhagyható.');
  // On a phone the page does not widen.
  await oldal.setViewportSize({ width: 360, height: 740 });
  const [szeles, ablak] = await oldal.evaluate(() =>
    [document.documentElement.scrollWidth, document.documentElement.clientWidth]);
  assert.ok(szeles <= ablak, `the page is ${szeles} px wide in ${ablak} px`);
  await oldal.screenshot({ path: path.join(webBuild, 'web-vizsga.png'), fullPage: true });

  await nyelvre(oldal, 'en');
  assert.equal(await szoveg(oldal, '#vizsga h3'), 'Keys and normal forms:');
  const angolul = await vizsgaSorok(oldal);
  assert.deepEqual(angolul, jelentesSorai(bemenet, 'en', 'Keys and normal forms:'));
  assert.deepEqual(angolul.slice(2, 5), ['keys (all 3): {A, B}, {B, C}, {B, D}',
    'prime names: A, B, C, D', 'minimal cover (not unique; this one follows the input order):']);
  assert.equal(angolul[13],
    'R1 is in 3NF, not BCNF: D -> A holds in R1 and D is not a superkey of R1.');
  assert.equal(angolul.at(-1), 'R3\'s names all lie in R1: it is redundant.');
  await oldal.context().close();
});

// Which of 2NF and 3NF a component misses, with the witness's three
// clauses: B -> C with B part of the key {A, B}; B -> C -> D, a chain.
test('a component in 1NF and one in 2NF, in both languages', async () => {
  const oldal = await megnyit();
  await beir(oldal, 'A,B,C\nB,C,D\n\nA->C\nB->C\nC->D\n');
  const indoklasok = async () => (await vizsgaSorok(oldal))
    .filter((s) => /^R\d (\dNF-ben|is in)/.test(s));
  assert.deepEqual(await indoklasok(), [
    'R1 1NF-ben van, de nem 2NF-ben: teljesül benne B -> C, B egy kulcs valódi része, és C nem elsődleges attribútum.',
    'R2 2NF-ben van, de nem 3NF-ben: teljesül benne C -> D, C nem szuperkulcs, és D nem elsődleges attribútum.',
  ]);
  await nyelvre(oldal, 'en');
  assert.deepEqual(await indoklasok(), [
    'R1 is in 1NF, not 2NF: B -> C holds in R1, B is a proper subset of a key of R1 and C is not prime in R1.',
    'R2 is in 2NF, not 3NF: C -> D holds in R2, C is not a superkey of R2 and D is not prime in R2.',
  ]);
  await oldal.context().close();
});

// 8 pairs A_i <-> B_i have 2^8 = 256 keys: the page lists the first 100
// and says why not all, for the schema and for the one component alike.
test('keys cut short by their limit say so in both languages', async () => {
  const oldal = await megnyit();
  const nevek = [];
  let fuggosegek = '';
  for (let i = 1; i <= 8; i++) {
    nevek.push(`A${i}`, `B${i}`);
    fuggosegek += `A${i}->B${i}\nB${i}->A${i}\n`;
  }
  await beir(oldal, `${nevek.join(',')}\n\n${fuggosegek}`);
  const sorok = await vizsgaSorok(oldal);
  const kulcsok = sorok[2];
  const eleje = 'kulcsok (100, de nem mind: legfeljebb 100 kulcs listázható): ';
  assert.equal(kulcsok.slice(0, eleje.length), eleje);
  // Each listed one a real key: one name of each pair.
  const listazott = kulcsok.slice(eleje.length).match(/\{[^}]*\}/g);
  assert.equal(listazott.length, 100);
  for (const k of listazott)
    assert.match(k, /^\{[AB]1, [AB]2, [AB]3, [AB]4, [AB]5, [AB]6, [AB]7, [AB]8\}$/);
  const r1 = sorok.find((s) => s.startsWith('R1: '));
  assert.ok(r1.includes('; kulcsok (100, de nem mind: legfeljebb 100 kulcs listázható): {'), r1);
  // The prime names are known all the same: every name is in some key.
  assert.equal(sorok[3], `elsődleges attribútumok: ${nevek.join(', ')}`);

  await nyelvre(oldal, 'en');
  const angolul = await vizsgaSorok(oldal);
  assert.match(angolul[2], /^keys \(100, not all: at most 100 keys are listed\): \{[AB]1, /);
  assert.ok(angolul.find((s) => s.startsWith('R1: '))
    .includes('; keys (100, not all: at most 100 keys are listed): {'));
  await oldal.context().close();
});

// The line of the native text report that starts with `eleje`, in the
// language `nyelv`.
function jelentesSora(bemenet, nyelv, eleje) {
  const ut = fajlba(Buffer.from(bemenet));
  const szoveg = spawnSync(path.join(nativBuild, 'fuggorzo-magyaraz'),
    ['--lang', nyelv, ut]).stdout.toString('utf8');
  return szoveg.split('\n').map((s) => s.trim()).find((s) => s.startsWith(eleje));
}

// The boxes' places: side by side when their tops agree, stacked when each
// is below the one before.
const dobozok = (oldal) => oldal.$$eval('#javitasok .javitasKartya',
  (ks) => ks.map((k) => { const r = k.getBoundingClientRect(); return [r.left, r.top]; }));

const UTCA = 'Street,Zip\nCity,Zip\n\nCity,Street->Zip\nZip->City\n';

// The textbook trade-off: the synthesis keeps City, Street -> Zip in one
// component in 3NF, the BCNF decomposition splits on Zip -> City and
// loses it. Each button rewrites the input, and its run shows.
test('the three repairs side by side in both languages, and their buttons',
  async () => {
    const oldal = await megnyit();
    assert.equal(await oldal.isVisible('#javitasok'), false); // the ring needs none
    await beir(oldal, UTCA);
    assert.equal(await oldal.isVisible('#javitasok'), true);
    assert.equal(await szoveg(oldal, '#javitasok h3'), 'Javítások:');
    assert.deepEqual(await blokkSorok(oldal, '#javaslatHely'), [
      'Javítás: vegye fel ezeket a komponenseket:',
      'R3 = {City, Street, Zip} (javított függőség: 1.)',
      'A javaslattal kiegészített felbontás függőségőrző (ellenőrizve).',
      'A javaslat, kiegészítve:', 'R3: 3NF']);
    assert.deepEqual(await blokkSorok(oldal, '#szintezisHely'), [
      jelentesSora(UTCA, 'hu', '3NF-szintézis'), 'S1 = {Street, Zip, City}: 3NF',
      'veszteségmentes (a tabló szerint); minden komponense 3NF-ben van (ellenőrizve); ' +
      'függőségőrző (ellenőrizve).']);
    const bcnf = await blokkSorok(oldal, '#bcnfHely');
    assert.deepEqual(bcnf.slice(1, 3), ['B1 = {Zip, City}: BCNF', 'B2 = {Street, Zip}: BCNF']);
    assert.match(bcnf[3], /; nem függőségőrző: 1 függőséget elveszít:$/);
    assert.deepEqual(bcnf.slice(4), ['1. City, Street -> Zip: Z = {City, Street}, hiányzik: Zip']);
    assert.equal(await szoveg(oldal, '#merlegeles'), jelentesSora(UTCA, 'hu', 'Mérlegelés:'));
    for (const gomb of ['#javaslatFelvesz', '#szintezisCsere', '#bcnfCsere'])
      assert.equal(await oldal.isVisible(gomb), true, gomb);
    // Side by side on a wide screen, one under the other on a phone, and
    // the page no wider than the window.
    const szeles = await dobozok(oldal);
    assert.ok(szeles.every(([, t]) => t === szeles[0][1]), JSON.stringify(szeles));
    await oldal.setViewportSize({ width: 360, height: 740 });
    const keskeny = await dobozok(oldal);
    assert.ok(keskeny.every(([, t], i) => i === 0 || t > keskeny[i - 1][1]),
      JSON.stringify(keskeny));
    const [lap, ablak] = await oldal.evaluate(() =>
      [document.documentElement.scrollWidth, document.documentElement.clientWidth]);
    assert.ok(lap <= ablak, `the page is ${lap} px wide in ${ablak} px`);
    await oldal.screenshot({ path: path.join(webBuild, 'web-javitasok.png'), fullPage: true });
    await oldal.setViewportSize({ width: 1280, height: 800 });

    await nyelvre(oldal, 'en');
    assert.equal(await szoveg(oldal, '#javitasok h3'), 'Repairs:');
    assert.equal(await szoveg(oldal, '#bcnfCim'), 'BCNF decomposition');
    assert.deepEqual((await blokkSorok(oldal, '#javaslatHely')).slice(1, 2),
      ['R3 = {City, Street, Zip} (for dependency 1)']);
    assert.equal((await blokkSorok(oldal, '#szintezisHely')).at(-1),
      'lossless (by the chase); every component in 3NF (checked); dependency-preserving (checked).');
    const angolul = await blokkSorok(oldal, '#bcnfHely');
    assert.equal(angolul.at(-1), '1. City, Street -> Zip: Z = {City, Street}, missing: Zip');
    assert.match(angolul.at(-2), /not dependency-preserving: it loses 1 dependency:$/);
    assert.equal(await szoveg(oldal, '#merlegeles'), jelentesSora(UTCA, 'en', 'Trade-off:'));

    let n = await futasok(oldal);
    await oldal.click('#bcnfCsere');
    await ujFutas(oldal, n);
    assert.equal(await oldal.inputValue('#bemenet'),
      'Zip,City\nStreet,Zip\n\nCity,Street->Zip\nZip->City\n');
    assert.equal(await szoveg(oldal, ITELET), 'nem függőségőrző (not dependency-preserving)');
    assert.match(await szoveg(oldal, '#osszegzes'), /^Summary: 2 components, 2 dependencies, 1 lost/);
    n = await futasok(oldal);
    await oldal.click('#szintezisCsere');
    await ujFutas(oldal, n);
    // Names in the order the rewritten input first gives them.
    assert.equal(await oldal.inputValue('#bemenet'),
      'Zip,City,Street\n\nCity,Street->Zip\nZip->City\n');
    assert.equal(await szoveg(oldal, ITELET), 'függőségőrző (dependency-preserving)');
    // In 3NF, lossless, nothing lost: nothing to repair.
    assert.equal(await oldal.isVisible('#javitasok'), false);
    await oldal.context().close();
  });

// Lossy and losing three: the suggestion's two components, each with its
// form, make it whole; the synthesis has four components, the BCNF
// decomposition is U itself. Nothing to trade off.
test('the repairs of the lossy example, and the suggestion\'s button', async () => {
  const oldal = await megnyit();
  const n = await futasok(oldal);
  await oldal.selectOption('#pelda', 'javitando.txt');
  await ujFutas(oldal, n);
  assert.deepEqual(await blokkSorok(oldal, '#javaslatHely'), [
    'Javítás: vegye fel ezeket a komponenseket:',
    'R5 = {D, F} (javított függőségek: 6., 7.)',
    'R6 = {C, E} (javított függőség: 8.)',
    'A javaslattal kiegészített felbontás függőségőrző (ellenőrizve).',
    'A javaslat, kiegészítve:', 'R5: BCNF', 'R6: BCNF',
  ]);
  assert.deepEqual((await blokkSorok(oldal, '#szintezisHely')).slice(1, 5), ['S1 = {A, B, F}: BCNF',
    'S2 = {B, C}: BCNF', 'S3 = {C, D, E}: BCNF', 'S4 = {A, D}: BCNF']);
  assert.deepEqual((await blokkSorok(oldal, '#bcnfHely')).slice(1, 2),
    ['B1 = {A, B, C, D, E, F}: BCNF']);
  assert.equal(await oldal.isVisible('#merlegeles'), false);
  const elotte = await futasok(oldal);
  await oldal.click('#javaslatFelvesz');
  await ujFutas(oldal, elotte);
  assert.match(await oldal.inputValue('#bemenet'), /^A,B\nB,C\nC,D\nE,F\nD,F\nC,E\n\nA->B\n/);
  assert.equal(await szoveg(oldal, ITELET), 'függőségőrző');
  assert.equal(await szoveg(oldal, '#veszteseg'), 'Összekapcsolás (tabló-módszer): veszteségmentes');
  await oldal.context().close();
});

// Nothing lost, but lossy: no component to add, the key of U instead;
// the synthesis appends it as its key component.
test('the suggested key and the synthesis\'s key component', async () => {
  const oldal = await megnyit();
  await beir(oldal, 'A,B\nC,D\n\nA->B\n');
  // Nothing lost: no repair, only the key that the suggestion completed adds.
  assert.deepEqual(await blokkSorok(oldal, '#javaslatHely'), ['A javaslat, kiegészítve:',
    'Ha R3 = {A, C, D} (U egy kulcsa) is hozzákerül, a felbontás veszteségmentes is (a tabló szerint).']);
  assert.equal(await oldal.isVisible('#javaslatFelvesz'), false);
  assert.deepEqual((await blokkSorok(oldal, '#szintezisHely')).slice(1, 3), ['S1 = {A, B}: BCNF',
    'S2 = {A, C, D}: BCNF (U egy kulcsa, mert más komponens nem tartalmaz kulcsot)']);
  await nyelvre(oldal, 'en');
  assert.deepEqual((await blokkSorok(oldal, '#szintezisHely')).slice(1, 3), ['S1 = {A, B}: BCNF',
    'S2 = {A, C, D}: BCNF (a key of U, as no other component holds one)']);
  assert.equal((await blokkSorok(oldal, '#javaslatHely')).at(-1),
    'With R3 = {A, C, D} (a key of U) as well, the decomposition is also lossless (by the chase).');
  await oldal.context().close();
});

// The local benchmark family's shape, a little bigger: 2,100,000 lines
// over 50 names, more than 25 MB.
function nagyBemenet() {
  const v = veletlen(2);
  const nev = () => 'a' + (1 + v(50));
  const reszek = [Array.from({ length: 50 }, (_, i) => 'a' + (i + 1)).join(',') + '\n\n'];
  for (let i = 0; i < 2100000; i++) reszek.push(`${nev()},${nev()}->${nev()}\n`);
  return Buffer.from(reszek.join(''));
}

test('a 25 MB input completes while the page stays responsive', async () => {
  const oldal = await megnyit();
  const bajtok = nagyBemenet();
  assert.ok(bajtok.length > 25e6);
  const ut = fajlba(bajtok, 'nagy.txt');
  await oldal.evaluate(() => document.querySelector('input[value=lf]')
    .addEventListener('change', () => { window.valtasIdeje = performance.now(); }));
  const n = await futasok(oldal);
  await oldal.setInputFiles('#fajl', ut);
  await oldal.waitForSelector('#folyamat:not([hidden])');
  await oldal.check('input[name=sorveg][value=lf]');
  await ujFutas(oldal, n, 180000);
  assert.equal(await szoveg(oldal, ITELET), 'függőségőrző');
  assert.equal(await oldal.isVisible('#folyamat'), false);
  // The click was handled while the engine worked, not after it.
  const [valtas, kesz] = await oldal.evaluate(() =>
    [window.valtasIdeje, Number(document.body.dataset.utolsoEredmeny)]);
  assert.ok(valtas < kesz, `click at ${valtas} ms, result at ${kesz} ms`);
  // Two million dependencies outrun the budget of the covers and of the
  // form, which say so; the keys are all there.
  // The schema's cover, and the one component's (the schema's too), have
  // a budget of their own, 64 times a piece's.
  const keret = 'nincs kiszámítva: elfogyott a keret (3000000 lépés)';
  const fedesKeret = 'nincs kiszámítva: elfogyott a keret (192000000 lépés)';
  const sorok = await vizsgaSorok(oldal);
  assert.match(sorok[2], /^kulcsok \(mind a 50\): /);
  assert.deepEqual(sorok.slice(4, 6),
    ['minimális fedés (nem egyértelmű; ez a bemenet sorrendjét követi):',
      fedesKeret]);
  assert.match(sorok[6], new RegExp(`^R1: fedés: ${fedesKeret.replace(/[()]/g, '\\$&')}; kulcsok`));
  assert.equal(sorok[7], `R1 normálformája: ${keret}`);
  await oldal.context().close();
});

test('opened from the disk, it checks and explains just the same', async () => {
  const oldal = await megnyit(fajlUrl());
  assert.equal(await szoveg(oldal, ITELET), 'függőségőrző');
  await fajlbolFut(oldal, path.join(forras, 'examples', 'elveszett.txt'));
  assert.equal(await szoveg(oldal, ITELET), 'nem függőségőrző');
  await oldal.context().close();
});

test('nothing is asked of any server but the site itself', () => {
  assert.deepEqual(idegen, []);
  assert.deepEqual(kertUtak(), ['/', '/app.js', '/style.css']);
});
