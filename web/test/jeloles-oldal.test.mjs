// The page with textbook notation, on a phone and from the keyboard, in
// headless Chromium: an exercise pasted as the book prints it gets the
// verdict of its file form; what cannot be read says where; the controls
// work without a mouse; a narrow screen does not scroll sideways.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';
import {
  ITELET, amig, beirFut, blokkSorok, bongeszoTesztek, fajlUrl, futasok, idegen, letoltes,
  megnyit, szoveg, tablaSorai, ujFutas,
} from './bongeszo.mjs';
import { fajlba, forras, nativ, nativBuild } from './segito.mjs';

bongeszoTesztek();

const GYAKORLAT = 'R(A, B, C, D)\nρ = {R1(A, B), R2(B, C), R3(C, D)}\n' +
  'F = {A → B, B → C, C → D, D → A, A → C}\n';
const ELVESZTO = 'R(A, B, C)\nρ = {AB, AC}\nF = {A → B, B → C}\n';

// What the report program makes of the exercise: its file form.
function fajlForma(s) {
  const r = spawnSync(path.join(nativBuild, 'fuggorzo-magyaraz'),
    ['--notation', 'textbook', '--as-file', fajlba(Buffer.from(s))]);
  assert.equal(r.status, 0);
  return r.stdout;
}

// The JSON report the report program writes on the exercise itself: the
// file form's, in the exercise's names, with its reading.
function tankonyviJson(s) {
  const r = spawnSync(path.join(nativBuild, 'fuggorzo-magyaraz'),
    ['--notation', 'textbook', '--json', fajlba(Buffer.from(s))]);
  return r.stdout;
}

// How many runs ended without a result (an input that cannot be read).
const hibak = (oldal) => oldal.evaluate(() => Number(document.body.dataset.hibak || 0));

async function hibasFut(oldal, s) {
  const n = await hibak(oldal);
  await oldal.fill('#bemenet', s);
  await amig(async () => await hibak(oldal) > n, 'no failed run');
}

for (const [hol, url] of [['served', undefined], ['from the disk', 'fajl']]) {
  test(`an exercise in textbook notation gets its file form's verdict (${hol})`, async () => {
    const oldal = await megnyit(url && fajlUrl());
    for (const s of [GYAKORLAT, ELVESZTO]) {
      await beirFut(oldal, s);
      const fajl = fajlForma(s);
      const n = nativ(fajlba(fajl));
      const verdict = readFileSync(n.kiUt).toString('latin1').trimEnd().split('\n').pop();
      assert.equal(await szoveg(oldal, ITELET),
        verdict === 'f\xFCgg\xF5s\xE9g\xF5rz\xF5' ? 'függőségőrző' : 'nem függőségőrző');
      assert.equal(await oldal.isVisible('#olvasat'), true);
      assert.match(await szoveg(oldal, '#olvasatSzoveg'), /^Tankönyvi jelölésként olvasva/);
      assert.deepEqual(await letoltes(oldal, '#letoltBemenet'), fajl);
      assert.deepEqual(await letoltes(oldal, '#letoltJson'), tankonyviJson(s));
    }
    // The same file form, as the page downloads it, reads as itself.
    await beirFut(oldal, fajlForma(ELVESZTO).toString());
    assert.equal(await oldal.isVisible('#olvasat'), false);
    assert.equal(await szoveg(oldal, ITELET), 'nem függőségőrző');
    await oldal.context().close();
  });
}

// The schema first, then its two components, without a ρ: R is the
// schema, R1 and R2 the decomposition, exactly the input-format file below.
// Expected verdict: függőségőrző (A -> B lies in R1, C -> D and D -> E in
// R2), as fuggorzo says for that file. A reading that took R for a third
// component would reach the same verdict, but not the same file, summary
// or names: those are checked too.
const SEMA_ELOL = 'R(A, B, C, D, E)\nR1(A, B, C)\nR2(C, D, E)\nF = {A → B, C → D, D → E}\n';
const SEMA_ELOL_FAJL = 'A,B,C\nC,D,E\n\nA->B\nC->D\nD->E\n';

const szovegek = (oldal, sel) => oldal.$$eval(sel, (es) => es.map((e) => e.textContent));
// The row headers of the picture's grid: its components.
const kepSorai = (oldal) => szovegek(oldal, '#kepTartalom table.kepRacs tbody th');

test('the schema first, its components after it without a label', async () => {
  const oldal = await megnyit();
  await beirFut(oldal, SEMA_ELOL);
  const n = nativ(fajlba(Buffer.from(SEMA_ELOL_FAJL)));
  const verdict = readFileSync(n.kiUt).toString('latin1').trimEnd().split('\n').pop();
  assert.equal(verdict, 'f\xFCgg\xF5s\xE9g\xF5rz\xF5');
  assert.equal(await szoveg(oldal, ITELET), 'függőségőrző');
  assert.deepEqual((await letoltes(oldal, '#letoltBemenet')).toString(), SEMA_ELOL_FAJL);
  const osszegzes = n.szoveg.toString().split('\n').find((s) => s.startsWith('Összegzés:'));
  assert.equal(await szoveg(oldal, '#osszegzes'), osszegzes);
  assert.deepEqual((await blokkSorok(oldal, '#fuggosegek')).map((s) => s.split(': ')[1]), [
    'megmarad, az R1 komponensben', 'megmarad, az R2 komponensben',
    'megmarad, az R2 komponensben']);
  assert.deepEqual(await kepSorai(oldal), ['R1', 'R2']);
  await oldal.context().close();
});

// The exercise's names for its components, wherever the page and its
// picture name one.
const NEVES = 'R(A, B, C, D)\nρ = {S1(A, B), S2(B, C, D)}\nF = {AB → C, C → D, D → B}\n';

test('an exercise\'s component names on the page', async () => {
    const oldal = await megnyit();
    try {
      await beirFut(oldal, NEVES);
      // A, B -> C is lost (no step leaves {A, B}), the others lie in S2.
      assert.equal(await szoveg(oldal, ITELET), 'nem függőségőrző');
      assert.deepEqual((await blokkSorok(oldal, '#fuggosegek li.megorzott'))
        .map((s) => s.split(': ')[1]), ['megmarad, az S2 komponensben',
        'megmarad, az S2 komponensben']);
      // The decomposition and the repair name them too.
      assert.deepEqual((await blokkSorok(oldal, '#felbontas')).slice(1),
        ['S1 (1. sor): A, B', 'S2 (2. sor): B, C, D']);
      assert.deepEqual(await kepSorai(oldal), ['S1', 'S2']);
      assert.deepEqual(await szovegek(oldal, '#kepTartalom table.vetulet caption'), [
        'S1 = {A, B}: a két vetület egyenlő', 'S2 = {B, C, D}']);
      assert.deepEqual((await tablaSorai(oldal, '#vesztesegHely')).map((r) => r[0]),
        ['', 'S1', 'S2', '⋈']);
    } finally {
      await oldal.context().close();
    }
  });

// A repair of an exercise rewrites its translation: the editor then holds
// the input format, which reads as itself.
test('the suggestion added to an exercise in textbook notation', async () => {
  const oldal = await megnyit();
  await beirFut(oldal, ELVESZTO);
  assert.equal(await szoveg(oldal, ITELET), 'nem függőségőrző');
  const n = await futasok(oldal);
  await oldal.click('#javaslatFelvesz');
  await ujFutas(oldal, n);
  assert.equal(await oldal.inputValue('#bemenet'), 'A,B\nA,C\nB,C\n\nA->B\nB->C\n');
  assert.equal(await szoveg(oldal, ITELET), 'függőségőrző');
  assert.equal(await oldal.isVisible('#olvasat'), false);
  await oldal.context().close();
});

test('the notation menu, and an exercise that cannot be read', async () => {
  const oldal = await megnyit();
  await beirFut(oldal, 'R(A, B)\nF = {A → B}\n');
  assert.equal(await szoveg(oldal, '#osszegzes'), 'Összegzés: 1 komponens, 1 függőség, ebből 0 elveszett');
  // Read as the input file, the same text is one component of odd names.
  let n = await futasok(oldal);
  await oldal.selectOption('#jeloles', 'fajl');
  await ujFutas(oldal, n);
  assert.equal(await oldal.isVisible('#olvasat'), false);
  assert.match(await szoveg(oldal, '#osszegzes'), /^Összegzés: 2 komponens, 0 függőség/);

  await oldal.selectOption('#jeloles', 'tankonyv');
  await hibasFut(oldal, 'R1(A, B)\nA -> -> B\n');
  assert.equal(await szoveg(oldal, '#hiba'),
    "A bemenet tankönyvi jelölésként nem olvasható: 2. sor, 6. oszlop: expected a name, '{' or '('");
  assert.equal(await oldal.isVisible('#eredmeny'), false);
  n = await futasok(oldal);
  await oldal.selectOption('#nyelv', 'en');
  await amig(async () => /^The input cannot be read/.test(await szoveg(oldal, '#hiba')),
    'no English error');
  assert.equal(await szoveg(oldal, '#hiba'),
    "The input cannot be read as textbook notation: line 2, column 6: expected a name, '{' or '('");
  assert.equal(await futasok(oldal), n);
  await oldal.context().close();
});

// Every control the page offers has a name a screen reader says, and the
// main ones work from the keyboard alone: the editor, the menus, Check.
test('keyboard only: every control labelled, the main ones reachable', async () => {
  const oldal = await megnyit();
  const nevtelen = await oldal.evaluate(() => [...document.querySelectorAll(
    'button, select, textarea, input')].filter((e) => {
    const cimke = [...(e.labels || [])].map((l) => l.textContent.trim()).join('');
    const nev = cimke || e.getAttribute('aria-label') || e.textContent.trim() ||
      (e.closest('label')?.textContent.trim() ?? '');
    return !nev;
  }).map((e) => e.id || e.outerHTML));
  assert.deepEqual(nevtelen, []);

  await oldal.focus('#bemenet');
  await oldal.keyboard.press('Control+A');
  let n = await futasok(oldal);
  await oldal.keyboard.type(ELVESZTO);
  await ujFutas(oldal, n);
  assert.equal(await szoveg(oldal, ITELET), 'nem függőségőrző');
  // Tab leaves the editor for the next controls in order (the exercise's
  // file form to download first); the notation menu and Check answer keys.
  const sorrend = [];
  for (let i = 0; i < 5; i++) {
    await oldal.keyboard.press('Tab');
    sorrend.push(await oldal.evaluate(() => document.activeElement.id));
  }
  assert.deepEqual(sorrend, ['letoltBemenet', 'fajl', 'pelda', 'jeloles', 'ellenoriz']);
  n = await futasok(oldal);
  await oldal.keyboard.press('Enter');
  await ujFutas(oldal, n);
  await oldal.keyboard.press('Shift+Tab');
  assert.equal(await oldal.evaluate(() => document.activeElement.id), 'jeloles');
  n = await futasok(oldal);
  await oldal.keyboard.press('ArrowDown'); // textbook
  await oldal.keyboard.press('ArrowDown'); // input file
  await ujFutas(oldal, n);
  // Read as the input file, the exercise's lines are components of odd
  // names, and no dependency is left to lose.
  assert.equal(await oldal.inputValue('#jeloles'), 'fajl');
  assert.equal(await oldal.isVisible('#olvasat'), false);
  assert.equal(await szoveg(oldal, ITELET), 'függőségőrző');
  await oldal.context().close();
});

// On a phone the page's own width holds: wide tables scroll in their box.
test('a phone-width screen does not scroll sideways', async () => {
  const oldal = await megnyit(undefined, { viewport: { width: 360, height: 740 } });
  const szeles = 'R(' + Array.from({ length: 26 }, (_, i) =>
    String.fromCharCode(65 + i)).join(', ') + ')\nρ = {ABCDEFGHIJKLM, MNOPQRSTUVWXYZ, AZ}\n' +
    'F = {A → N, N → B, Z → M, MA → Q}\n';
  for (const s of [ELVESZTO, szeles]) {
    await beirFut(oldal, s);
    await oldal.fill('#bemenet', s); // the editor keeps its width as typed
    const [teljes, lathato] = await oldal.evaluate(() =>
      [document.documentElement.scrollWidth, document.documentElement.clientWidth]);
    assert.ok(teljes <= lathato, `${teljes} px wide in a ${lathato} px window`);
  }
  for (const pelda of ['javitando.txt', 'elveszett.txt']) {
    const n = await futasok(oldal);
    await oldal.selectOption('#pelda', pelda);
    await ujFutas(oldal, n);
    const [teljes, lathato] = await oldal.evaluate(() =>
      [document.documentElement.scrollWidth, document.documentElement.clientWidth]);
    assert.ok(teljes <= lathato, `${pelda}: ${teljes} px wide in a ${lathato} px window`);
  }
  await oldal.context().close();
});

test('the textbook example is in the menu, and nothing went to any server', async () => {
  const oldal = await megnyit();
  const n = await futasok(oldal);
  await oldal.selectOption('#pelda', 'tankonyv.txt');
  await ujFutas(oldal, n);
  assert.equal(await oldal.isVisible('#olvasat'), true);
  assert.equal(await oldal.inputValue('#bemenet'),
    readFileSync(path.join(forras, 'examples', 'tankonyv.txt'), 'utf8'));
  await oldal.context().close();
  assert.deepEqual(idegen, []);
});
