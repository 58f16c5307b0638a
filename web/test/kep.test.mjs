// The dependency list and the decomposition's picture in a real browser:
// a kept dependency's derivation stepped and played, a lost one's final Z,
// missing names and counterexample per component and in the join, all of
// it by keyboard alone, in both languages, on a large input and on a
// phone's width.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import {
  beirFut, blokkSorok, bongeszoTesztek, futasok, megnyit, szoveg, ujFutas,
} from './bongeszo.mjs';

bongeszoTesztek();

// A -> D is kept through R1, R2 and R3, one step each.
const LANC = 'A,B\nB,C\nC,D\n\nA->B\nB->C\nC->D\nA->D\n';
// A -> D, E is lost: Z stops at {A, B, C}, and no component holds E.
const ELVESZO = 'A,B\nB,C\nC,D\n\nA->B\nB->C\nA->D,E\n';

const sorai = (oldal, sel) => oldal.$$eval(`${sel} tr`, (trs) =>
  trs.map((tr) => [...tr.children].map((c) => c.textContent)));
const szovegek = (oldal, sel) => oldal.$$eval(sel, (es) => es.map((e) => e.textContent));
const racs = '#kepTartalom table.kepRacs';
const elo = '#kepTartalom .kepLepes';

// The list item of dependency `index`, and its button.
const tetel = (index) => `#fuggosegek li[data-index="${index}"]`;
const gombja = (index) => `${tetel(index)} button.kepGomb`;

async function nyelvre(oldal, nyelv) {
  const n = await futasok(oldal);
  await oldal.selectOption('#nyelv', nyelv);
  await ujFutas(oldal, n);
}

// Presses Tab (Shift+Tab when `vissza`) until the focus is on `sel`.
async function tabbalOda(oldal, sel, vissza = false) {
  for (let i = 0; i < 40; i++) {
    if (await oldal.evaluate((s) => document.activeElement?.matches(s) ?? false, sel)) return;
    await oldal.keyboard.press(vissza ? 'Shift+Tab' : 'Tab');
  }
  assert.fail(`Tab never reached ${sel}`);
}

// A -> D's derivation at each step: what the live region says, the grid's
// rows (the current one named and its cells marked = and +), and Z.
const LEPESEK = [
  { nev: 'the start, Z = X', elo: '0. lépés (3 közül): Z = X = {A}',
    sorok: [['R1', '●', '●', '', ''], ['R2', '', '●', '●', ''], ['R3', '', '', '●', '●']],
    z: ['Z', '●', '', '', ''] },
  { nev: 'R1 adds B', elo: '1. lépés (3 közül): R1 hozzáad: B',
    sorok: [['R1 (1. lépés)', '● =', '● +', '', ''], ['R2', '', '●', '●', ''],
      ['R3', '', '', '●', '●']],
    z: ['Z', '●', '●', '', ''] },
  { nev: 'R2 adds C', elo: '2. lépés (3 közül): R2 hozzáad: C',
    sorok: [['R1', '●', '●', '', ''], ['R2 (2. lépés)', '', '● =', '● +', ''],
      ['R3', '', '', '●', '●']],
    z: ['Z', '●', '●', '●', ''] },
  { nev: 'R3 adds D, the last step', elo: '3. lépés (3 közül): R3 hozzáad: D. Y ⊆ Z: kész.',
    sorok: [['R1', '●', '●', '', ''], ['R2', '', '●', '●', ''],
      ['R3 (3. lépés)', '', '', '● =', '● +']],
    z: ['Z', '●', '●', '●', '●'] },
];

async function lepesLatszik(oldal, lepes) {
  const v = LEPESEK[lepes];
  assert.equal(await szoveg(oldal, elo), v.elo, v.nev);
  const sorok = await sorai(oldal, racs);
  assert.deepEqual(sorok.slice(1, -1), v.sorok, v.nev);
  assert.deepEqual(sorok.at(-1), v.z, v.nev);
  assert.equal(await oldal.$$eval(`${racs} tr.aktualis`, (t) => t.length), lepes ? 1 : 0, v.nev);
}

test('a kept dependency\'s derivation, listed and stepped with Next and Previous', async () => {
  const oldal = await megnyit();
  await beirFut(oldal, LANC);
  assert.deepEqual(await blokkSorok(oldal, tetel(4)), [
    '4. A -> D (8. sor): megmarad, 3 lépésben',
    'Z = {A}',
    'R1 hozzáadja: B, mert a komponensben teljesül A -> B (A -> B); Z = {A, B}',
    'R2 hozzáadja: C, mert a komponensben teljesül B -> C (B -> C); Z = {A, B, C}',
    'R3 hozzáadja: D, mert a komponensben teljesül C -> D (C -> D); Z = {A, B, C, D}',
  ]);
  // One inside a component takes no steps, and says why.
  assert.deepEqual(await blokkSorok(oldal, tetel(1)),
    ['1. A -> B (5. sor): megmarad, az R1 komponensben']);

  // The first one is selected after the run; A -> D is selected by its button.
  assert.deepEqual(await oldal.$$eval('#fuggosegek button.kepGomb',
    (bs) => bs.map((b) => b.getAttribute('aria-pressed'))), ['true', 'false', 'false', 'false']);
  await oldal.click(gombja(4));
  assert.deepEqual(await oldal.$$eval('#fuggosegek button.kepGomb',
    (bs) => bs.map((b) => b.getAttribute('aria-pressed'))), ['false', 'false', 'false', 'true']);
  assert.equal(await szoveg(oldal, '#kepTartalom .kepKivalasztott'),
    'Az ábrán: 4. A -> D (megőrzött)');
  assert.deepEqual((await sorai(oldal, racs))[0], ['Komponens', 'A (X)', 'B', 'C', 'D (Y)']);

  await lepesLatszik(oldal, 0);
  assert.equal(await oldal.getAttribute('.lejatszo .elozo', 'aria-disabled'), 'true');
  for (const lepes of [1, 2, 3]) {
    await oldal.click('.lejatszo .kovetkezo');
    await lepesLatszik(oldal, lepes);
  }
  assert.equal(await szoveg(oldal, '#kepTartalom .kepZ'), 'Z = {A, B, C, D}');
  // Next does nothing at the last step, Previous steps back.
  assert.equal(await oldal.getAttribute('.lejatszo .kovetkezo', 'aria-disabled'), 'true');
  await oldal.click('.lejatszo .kovetkezo', { force: true });
  await lepesLatszik(oldal, 3);
  await oldal.click('.lejatszo .elozo');
  await lepesLatszik(oldal, 2);
  assert.equal(await szoveg(oldal, '#kepTartalom .kepZ'), 'Z = {A, B, C}');
  await oldal.context().close();
});

test('Play steps to the end by itself, a second apart, then stops', async () => {
  const oldal = await megnyit();
  await beirFut(oldal, LANC);
  await oldal.click(gombja(4));
  await oldal.click('.lejatszo .lejatszas');
  const kezdet = Date.now();
  assert.equal(await szoveg(oldal, '.lejatszo .lejatszas'), 'Szünet');
  await oldal.waitForSelector(`${elo}:text("kész")`, { timeout: 8000 });
  const eltelt = Date.now() - kezdet;
  assert.ok(eltelt > 2500, `three steps in ${eltelt} ms`);
  await lepesLatszik(oldal, 3);
  assert.equal(await szoveg(oldal, '.lejatszo .lejatszas'), 'Lejátszás');
  // Played again from its end, it starts over.
  await oldal.click('.lejatszo .lejatszas');
  assert.match(await szoveg(oldal, elo), /^[01]\. lépés/);
  await oldal.click('.lejatszo .lejatszas');
  assert.equal(await szoveg(oldal, '.lejatszo .lejatszas'), 'Lejátszás');
  await oldal.context().close();
});

test('a lost dependency\'s final Z, missing names and counterexample', async () => {
  const oldal = await megnyit();
  await beirFut(oldal, ELVESZO);
  // Lost ones come first: this one is selected.
  const li = tetel(3);
  assert.deepEqual((await blokkSorok(oldal, li)).slice(0, 3),
    ['3. A -> D, E (7. sor): ELVESZETT', 'végső Z = {A, B, C}', 'hiányzik: D, E']);
  assert.equal(await oldal.getAttribute(gombja(3), 'aria-pressed'), 'true');

  assert.deepEqual(await sorai(oldal, racs), [
    ['Komponens', 'A (X)', 'B', 'C', 'D (Y)', 'E (Y, fedetlen)'],
    ['R1', '●', '●', '', '', ''],
    ['R2', '', '●', '●', '', ''],
    ['R3', '', '', '●', '●', ''],
    ['végső Z', '●', '●', '●', 'hiányzik', 'hiányzik'],
  ]);
  assert.deepEqual(await oldal.$$eval(`${racs} thead th`, (ths) => ths.map((th) => th.className)),
    ['', 'bal', '', '', 'jobb', 'jobb fedetlen']);
  assert.equal(await szoveg(oldal, '#kepTartalom .kepZ'), 'végső Z = {A, B, C}; hiányzik: D, E');
  // No player for a lost one.
  assert.equal(await oldal.$$eval('#kepTartalom .lejatszo', (e) => e.length), 0);

  // Per component: R1 and R2 lie inside Z, where t1 and t2 agree.
  assert.deepEqual(await szovegek(oldal, '#kepTartalom table.vetulet caption'),
    ['R1 = {A, B}: a két vetület egyenlő', 'R2 = {B, C}: a két vetület egyenlő', 'R3 = {C, D}']);
  assert.deepEqual(await sorai(oldal, '#kepTartalom .vetuletek'), [
    ['', 'A (X)', 'B'], ['t1 = t2', '1', '1'],
    ['', 'B', 'C'], ['t1 = t2', '1', '1'],
    ['', 'C', 'D (Y)'], ['t1', '1', '1'], ['t2', '1', '2'],
  ]);
  assert.deepEqual(await sorai(oldal, '#kepTartalom table.kepOsszekapcsolas'), [
    ['', 'A (X)', 'B', 'C', 'D (Y)', 'E (Y, fedetlen)'],
    ['t1', '1', '1', '1', '1', '1'],
    ['t2', '1', '1', '1', '2', '2'],
  ]);
  assert.equal(await szoveg(oldal, '#kepTartalom table.kepOsszekapcsolas caption'),
    'Az összekapcsolásban: t1 és t2');
  assert.equal(await szoveg(oldal, '#kepTartalom .kepSerti'),
    't1 és t2 az összekapcsolásban X-en megegyezik, Y-on nem, így az összekapcsolás ' +
    'sérti ezt: A -> D, E; a komponensek mindegyikében viszont rendben van a két sor.');
  await oldal.context().close();
});

test('by keyboard alone: select a dependency, step and play its derivation', async () => {
  const oldal = await megnyit();
  await beirFut(oldal, LANC);
  await oldal.focus(gombja(1));
  await tabbalOda(oldal, gombja(4));
  await oldal.keyboard.press('Enter');
  assert.equal(await oldal.getAttribute(gombja(4), 'aria-pressed'), 'true');
  assert.equal(await oldal.getAttribute(gombja(1), 'aria-pressed'), 'false');
  await tabbalOda(oldal, '.lejatszo .kovetkezo');
  await oldal.keyboard.press('Space');
  await lepesLatszik(oldal, 1);
  await oldal.keyboard.press('Enter');
  await oldal.keyboard.press('Space');
  await lepesLatszik(oldal, 3);
  // At the last step the focus stays on Next, which then does nothing.
  await oldal.keyboard.press('Space');
  assert.equal(await oldal.evaluate(() => document.activeElement.className), 'kovetkezo');
  await lepesLatszik(oldal, 3);
  await tabbalOda(oldal, '.lejatszo .elozo', true);
  await oldal.keyboard.press('Enter');
  await lepesLatszik(oldal, 2);
  await tabbalOda(oldal, '.lejatszo .lejatszas');
  await oldal.keyboard.press('Enter');
  assert.equal(await szoveg(oldal, '.lejatszo .lejatszas'), 'Szünet');
  await oldal.keyboard.press('Space');
  assert.equal(await szoveg(oldal, '.lejatszo .lejatszas'), 'Lejátszás');

  // Every control has a name; every table a caption or the line it lies
  // under for its name, and headers with scope.
  const nevtelen = await oldal.$$eval('#fuggosegek button, #kepHely button',
    (bs) => bs.filter((b) => !(b.getAttribute('aria-label') || b.textContent).trim()).length);
  assert.equal(nevtelen, 0);
  const [tablak, cimmel, th, scopeos] = await oldal.$$eval('#kepHely table, #fuggosegek table',
    (ts) => [ts.length, ts.filter((t) => t.caption?.textContent ||
      document.getElementById(t.getAttribute('aria-labelledby'))?.textContent).length,
      ts.flatMap((t) => [...t.querySelectorAll('th')]).length,
      ts.flatMap((t) => [...t.querySelectorAll('th[scope]')]).length]);
  assert.equal(cimmel, tablak);
  assert.equal(scopeos, th);
  assert.equal(await oldal.getAttribute(elo, 'aria-live'), 'polite');
  await oldal.context().close();
});

// The same things worded in each language, on LANC with A -> E, which
// is lost: Z stops at {A, B, C, D} and no component holds E.
const NYELVEK = [
  { nyelv: 'hu', megorzott: '4. A -> D (8. sor): megmarad, 3 lépésben',
    elveszett: '5. A -> E (9. sor): ELVESZETT',
    lepes: 'R1 hozzáadja: B, mert a komponensben teljesül A -> B (A -> B); Z = {A, B}',
    vegsoZ: 'végső Z = {A, B, C, D}', hianyzik: 'hiányzik: E', gomb: 'Mutasd az ábrán',
    gombok: ['Előző', 'Következő', 'Lejátszás'], elo: '0. lépés (3 közül): Z = X = {A}',
    kovetkezo: '1. lépés (3 közül): R1 hozzáad: B',
    fej: ['Komponens', 'A (X)', 'B', 'C', 'D', 'E (Y, fedetlen)'],
    z: ['végső Z', '●', '●', '●', '●', 'hiányzik'] },
  { nyelv: 'en', megorzott: '4. A -> D (line 8): kept, in 3 steps',
    elveszett: '5. A -> E (line 9): LOST',
    lepes: 'R1 adds B: A -> B holds in R1 (A -> B); Z = {A, B}',
    vegsoZ: 'final Z = {A, B, C, D}', hianyzik: 'missing: E', gomb: 'Show in the picture',
    gombok: ['Previous', 'Next', 'Play'], elo: 'Step 0 of 3: Z = X = {A}',
    kovetkezo: 'Step 1 of 3: R1 adds B',
    fej: ['Component', 'A (X)', 'B', 'C', 'D', 'E (Y, uncovered)'],
    z: ['final Z', '●', '●', '●', '●', 'missing'] },
];

test('the list and the picture in both languages', async () => {
  const oldal = await megnyit();
  await beirFut(oldal, LANC + 'A->E\n');
  for (const v of NYELVEK) {
    if (v.nyelv === 'en') await nyelvre(oldal, 'en');
    assert.deepEqual((await blokkSorok(oldal, tetel(5))).slice(0, 3),
      [v.elveszett, v.vegsoZ, v.hianyzik], v.nyelv);
    const megorzott = await blokkSorok(oldal, tetel(4));
    assert.deepEqual([megorzott[0], megorzott[2]], [v.megorzott, v.lepes], v.nyelv);
    assert.equal(await szoveg(oldal, gombja(4)), v.gomb, v.nyelv);
    // After the language's run the first, lost one is selected again.
    assert.equal(await oldal.getAttribute(gombja(5), 'aria-pressed'), 'true', v.nyelv);
    const sorok = await sorai(oldal, racs);
    assert.deepEqual([sorok[0], sorok.at(-1)], [v.fej, v.z], v.nyelv);
    await oldal.click(gombja(4));
    assert.deepEqual(await szovegek(oldal, '.lejatszo button'), v.gombok, v.nyelv);
    assert.equal(await szoveg(oldal, elo), v.elo, v.nyelv);
    await oldal.click('.lejatszo .kovetkezo');
    assert.equal(await szoveg(oldal, elo), v.kovetkezo, v.nyelv);
  }
  assert.equal(await szoveg(oldal, '#kepCim'), 'The decomposition\'s picture');
  await oldal.context().close();
});

// 60 names N1..N60 in a chain of 59 components {Ni, Ni+1}; N1 -> N4 is
// kept in three steps, N60 -> N1 lost at once: nothing N60 implies lies in
// R59 but N60 itself.
function lancBemenet(n) {
  const nev = (i) => 'N' + i;
  const sorok = [];
  for (let i = 1; i < n; i++) sorok.push(`${nev(i)},${nev(i + 1)}`);
  sorok.push('', 'N1->N2', 'N2->N3', 'N3->N4', `${nev(n)}->N1`, 'N1->N4');
  return sorok.join('\n') + '\n';
}

test('a large input: the grid keeps to what the dependency involves', async () => {
  const oldal = await megnyit();
  await beirFut(oldal, lancBemenet(60));
  assert.equal(await szoveg(oldal, '#kepTartalom .kepKivalasztott'),
    'Az ábrán: 4. N60 -> N1 (ELVESZETT)');
  assert.equal(await szoveg(oldal, '#kepTartalom .kepSzukites'),
    'A bemenet nagy (60 név, 59 komponens): az ábra csak 2 komponenst és 2 nevet mutat, ' +
    'azokat, amelyeket ez a függőség érint.');
  assert.deepEqual(await sorai(oldal, racs), [
    ['Komponens', 'N1 (Y)', 'N60 (X)'],
    ['R1', '●', ''],
    ['R59', '', '●'],
    ['végső Z', 'hiányzik', '●'],
  ]);
  assert.equal(await szoveg(oldal, '#kepTartalom table.kepOsszekapcsolas caption'),
    'Az összekapcsolásban: t1 és t2 (csak az ábra oszlopai)');
  // Each component's rows keep to the picture's names too.
  assert.deepEqual(await oldal.$$eval('#kepTartalom table.vetulet caption',
    (cs) => cs.map((c) => c.textContent)),
  ['R1 = {N1} (csak az ábra oszlopai)', 'R59 = {N60} (csak az ábra oszlopai)']);

  await oldal.click(gombja(5));
  assert.match(await szoveg(oldal, '#kepTartalom .kepSzukites'), /csak 3 komponenst és 4 nevet/);
  await oldal.click('.lejatszo .kovetkezo');
  assert.deepEqual(await sorai(oldal, racs), [
    ['Komponens', 'N1 (X)', 'N2', 'N3', 'N4 (Y)'],
    ['R1 (1. lépés)', '● =', '● +', '', ''],
    ['R2', '', '●', '●', ''],
    ['R3', '', '', '●', '●'],
    ['Z', '●', '●', '', ''],
  ]);
  await oldal.context().close();
});

test('at 360 px the page does not scroll sideways; the wide grids do', async () => {
  const oldal = await megnyit(undefined, { viewport: { width: 360, height: 740 } });
  const nevek = Array.from({ length: 30 }, (_, i) => 'Hosszunev' + (i + 1));
  await beirFut(oldal, `${nevek.join(',')}\n${nevek[0]},X\n\n${nevek[0]}->X\nX->${nevek[1]}\n`);
  const szelesseg = () => oldal.evaluate(() =>
    [document.documentElement.scrollWidth, document.documentElement.clientWidth]);
  let [szeles, ablak] = await szelesseg();
  assert.ok(szeles <= ablak, `lost: the page is ${szeles} px wide in ${ablak} px`);
  const doboz = await oldal.$eval(`#kepTartalom .kepDoboz:has(${'table.kepRacs'})`,
    (d) => [d.scrollWidth, d.clientWidth]);
  assert.ok(doboz[0] > doboz[1], 'the grid scrolls in its own box');
  await oldal.click(gombja(1));
  [szeles, ablak] = await szelesseg();
  assert.ok(szeles <= ablak, `kept: the page is ${szeles} px wide in ${ablak} px`);
  await oldal.context().close();
});
