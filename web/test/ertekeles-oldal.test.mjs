// The answer box in a real browser (Debian's Chromium, headless): an
// answer typed under the exercise and checked is graded as
// fuggorzo-ertekel grades it on the same files, every line the program
// writes drawn from the grading's blocks (the score on its own, marked
// full or not), and an answer that cannot be read is placed by line and
// column, in the page's language; nothing is asked of the network.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';
import { amig, beirFut, bongeszoTesztek, futasok, idegen, megnyit, szoveg, ujFutas } from './bongeszo.mjs';
import { fajlba, forras, nativBuild } from './segito.mjs';

bongeszoTesztek();

const feladat = readFileSync(path.join(forras, 'examples', 'tankonyv.txt'), 'utf8');
const szokozNelkul = (s) => s.replace(/\s+/g, '');

// What fuggorzo-ertekel writes for the exercise and `valasz`, line by line
// without spaces, and its exit status.
function ertekel(valasz, angol) {
  const r = spawnSync(path.join(nativBuild, 'fuggorzo-ertekel'),
    ['--lang', angol ? 'en' : 'hu', fajlba(Buffer.from(feladat)), fajlba(Buffer.from(valasz))]);
  return { sorok: r.stdout.toString().split('\n').map(szokozNelkul).filter(Boolean), kod: r.status };
}

const ertekelesek = (oldal) => oldal.evaluate(() => Number(document.body.dataset.ertekelesek || 0));

// Types `valasz` into the box, presses the button and waits for the grading.
async function beirErtekel(oldal, valasz) {
  const n = await ertekelesek(oldal);
  await oldal.fill('#felelet', valasz);
  await oldal.click('#ertekelesGomb');
  await amig(async () => await ertekelesek(oldal) > n, 'no grading');
}

// The grading's lines as drawn, in the order drawn: each heading, line and
// item's own text, and each table's rows.
const rajzoltSorok = (oldal) => oldal.$$eval('#ertekelesHely :is(.cim, p.sor, tr)',
  (es) => es.map((e) => e.tagName === 'TR'
    ? [...e.children].map((c) => c.textContent).join(' ') : e.textContent));

const HIBAS = 'keys: {A, B}, {C}\ncover: AB → C, C → D, D → E\nlossless: no\n' +
  'BCNF: S1(A, B, C), S2(C, D, E)\n';
const JO = 'kulcsok: {A, B}, {C, B}\nlezárás C: C, D, E, A\n';

test('the answer box grades as fuggorzo-ertekel does, in both languages', async () => {
  const oldal = await megnyit();
  await beirFut(oldal, feladat);
  for (const angol of [false, true]) {
    if (angol) {
      const n = await futasok(oldal);
      await oldal.selectOption('#nyelv', 'en');
      await ujFutas(oldal, n);
    }
    assert.match(await oldal.getAttribute('#felelet', 'placeholder'), angol ? /^keys: / : /^kulcsok: /);
    assert.equal(await szoveg(oldal, '#ertekelesGomb'), angol ? 'Check my answer' : 'Válaszom ellenőrzése');

    const hibas = ertekel(HIBAS, angol);
    assert.equal(hibas.kod, 1);
    await beirErtekel(oldal, HIBAS);
    const sorok = await rajzoltSorok(oldal);
    assert.deepEqual(sorok.map(szokozNelkul), hibas.sorok);
    // The score stands first and apart, marked as not full; a fault's
    // sentence is the program's.
    assert.equal(szokozNelkul(await szoveg(oldal, '#ertekelesHely .pontszam.nem .cim')), hibas.sorok[0]);
    assert.match(sorok.join('\n'), angol ? /\{C\} is no superkey: its closure misses/
      : /\{C\} nem szuperkulcs, lezárásából hiányzik/);

    const jo = ertekel(JO, angol);
    assert.equal(jo.kod, 0);
    await beirErtekel(oldal, JO);
    assert.deepEqual((await rajzoltSorok(oldal)).map(szokozNelkul), jo.sorok);
    assert.equal(szokozNelkul(await szoveg(oldal, '#ertekelesHely .pontszam.igen .cim')), jo.sorok[0]);

    await beirErtekel(oldal, 'keys: {A, B}\ngrade: 5\n');
    assert.equal(await szoveg(oldal, '#ertekelesHely'), angol
      ? "The answer cannot be read: line 2, column 1: unknown label 'grade'"
      : "A válasz nem olvasható: 2. sor, 1. oszlop: unknown label 'grade'");
  }
  // The reader's message is shown as it is, with what replace() would read
  // as a pattern ($') in it.
  await beirErtekel(oldal, 'keys: {$}\n');
  assert.equal(await szoveg(oldal, '#ertekelesHely'),
    "The answer cannot be read: line 1, column 8: unexpected character '$'");
  // A new run of the exercise takes the grading of the one before away.
  const n = await futasok(oldal);
  await beirFut(oldal, 'A,B\n\nA->B\n');
  assert.ok(await futasok(oldal) > n);
  assert.equal(await szoveg(oldal, '#ertekelesHely'), '');
  assert.deepEqual(idegen, []);
  await oldal.context().close();
});
