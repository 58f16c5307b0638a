// The result drawn from the report's blocks holds the report's words and
// nothing else: in a real browser, each section of the page says what a
// run of lines of the native text report says (the spaces aside: the
// text aligns its tables with them), and together they say all of it but
// the dependency list's heading, in both languages.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { readFileSync, readdirSync } from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';
import { amig, beirFut, bongeszoTesztek, futasok, megnyit, ujFutas } from './bongeszo.mjs';
import { fajlba, forras, nativBuild } from './segito.mjs';

bongeszoTesztek();

// Where the page draws the report, in the report's order but for the
// repairs' cards; each listed dependency is a section of its own.
const SZAKASZOK = ['#felbontas', '#fuggosegekNincs', '#osszegzes', '#itelet', '#javitasHely', '#veszteseg',
  '#vesztesegHely', '#vizsgaHely', '#normalizalasHely', '#javitasokCim', '#kiegeszitesHely', '#szintezisHely',
  '#bcnfHely', '#merlegeles'];

const szokozNelkul = (s) => s.replace(/\s+/g, '');

function jelentes(bemenet, nyelv) {
  const ut = fajlba(Buffer.from(bemenet));
  return spawnSync(path.join(nativBuild, 'fuggorzo-magyaraz'), ['--lang', nyelv, ut])
    .stdout.toString('utf8');
}

// Each section's text: a dependency's without its button.
const szakaszSzovegek = (oldal) => oldal.evaluate((helyek) => {
  const szovege = (e) => [...e.childNodes].filter((c) => c.nodeName !== 'BUTTON')
    .map((c) => c.textContent).join('');
  const fuggosegek = [...document.querySelectorAll('#fuggosegek > li')];
  return [...helyek.map((h) => [h, szovege(document.querySelector(h))]),
    ...fuggosegek.map((li) => [`dependency ${li.dataset.index}`, szovege(li)])];
}, SZAKASZOK);

// The lines from `i` on whose text is `s`, or null.
function sorokbol(sorok, i, s) {
  let eddig = '';
  for (let j = i; j < sorok.length; j++) {
    eddig += sorok[j];
    if (eddig === s) return j;
    if (!s.startsWith(eddig)) return null;
  }
  return null;
}

async function egyezik(oldal, bemenet, nyelv, nev) {
  const sorok = jelentes(bemenet, nyelv).split('\n').map(szokozNelkul);
  const fedett = sorok.map((s) => s === '');
  for (const [hely, szoveg] of await szakaszSzovegek(oldal)) {
    const s = szokozNelkul(szoveg);
    if (s === '') continue;
    const kezdetek = sorok.map((_, i) => i).filter((i) => sorokbol(sorok, i, s) !== null);
    assert.ok(kezdetek.length > 0, `${nev} ${nyelv} ${hely}: ${szoveg}`);
    const i = kezdetek.find((k) => !fedett[k]) ?? kezdetek[0];
    for (let j = i; j <= sorokbol(sorok, i, s); j++) fedett[j] = true;
  }
  // All of it but the heading of the dependency list.
  const kimaradt = sorok.filter((_, i) => !fedett[i]);
  assert.equal(kimaradt.length, 1, `${nev} ${nyelv}: ${kimaradt.join(' | ')}`);
  assert.match(kimaradt[0], /^(Függőségek|Dependencies):\d+$/, nev);
}

const peldak = path.join(forras, 'examples');
const BEMENETEK = [
  ...readdirSync(peldak).filter((f) => /^[a-z]+\.txt$/.test(f) && f !== 'tankonyv.txt')
    .map((f) => [f, readFileSync(path.join(peldak, f), 'utf8')]),
  ['the trade-off', 'Street,Zip\nCity,Zip\n\nCity,Street->Zip\nZip->City\n'],
  ['the key to add', 'A,B\nC,D\n\nA->B\n'],
  ['1NF and 2NF', 'A,B,C\nB,C,D\n\nA->C\nB->C\nC->D\n'],
  ['no components', '\nA->B\n'],
  ['a wide counterexample', `A,B\nA,C\n${Array.from({ length: 30 }, (_, i) => 'D' + i).join(',')}\n\nA->B\nB->C\n`],
];

test('each section says what the text report says, and all of it', async () => {
  const oldal = await megnyit();
  for (const nyelv of ['hu', 'en']) {
    if (nyelv === 'en') {
      const n = await futasok(oldal);
      await oldal.selectOption('#nyelv', 'en');
      await ujFutas(oldal, n);
    }
    for (const [nev, bemenet] of BEMENETEK) {
      await beirFut(oldal, bemenet);
      await egyezik(oldal, bemenet, nyelv, nev);
    }
  }
  await oldal.context().close();
});

// The closure field: X typed as the input writes a set gives the section
// the native --closure gives, in the exercise's names on an exercise; an
// unknown name gets the page's note, and a new run clears what was shown.
test('the closure typed is the report\'s section on it', async () => {
  const oldal = await megnyit();
  const lezaras = async (x) => {
    const n = await oldal.evaluate(() => Number(document.body.dataset.lezarasok || 0));
    await oldal.fill('#lezarasX', x);
    await oldal.press('#lezarasX', 'Enter');
    await amig(async () => await oldal.evaluate(
      () => Number(document.body.dataset.lezarasok || 0)) > n, 'no closure');
    return szokozNelkul(await oldal.textContent('#lezarasHely'));
  };
  const bemenet = 'A,B\nB,C\n\nA->B\nB->C\nC->A\n';
  await beirFut(oldal, bemenet);
  const ut = fajlba(Buffer.from(bemenet));
  for (const x of ['B', 'A,C', '']) {
    const nativ = spawnSync(path.join(nativBuild, 'fuggorzo-magyaraz'),
      ['--lost-only', '--closure', x, ut]).stdout.toString('utf8');
    const szakasz = nativ.slice(nativ.lastIndexOf('\nLezárások:\n') + 1);
    assert.equal(await lezaras(x), szokozNelkul(szakasz), x);
  }
  assert.equal(await lezaras('A,Q'), szokozNelkul('Ismeretlen név: „Q”.'));
  await beirFut(oldal, 'R(A, B, C)\nF = {AB → C, C → A}\n');
  assert.equal(await oldal.textContent('#lezarasHely'), '');
  const tankonyv = await lezaras('AB');
  assert.ok(tankonyv.startsWith(szokozNelkul('Lezárások:{A, B}⁺ = {A, B, C}')), tankonyv);
  await oldal.context().close();
});
