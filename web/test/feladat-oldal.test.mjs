// The practice panel in a real browser (Debian's Chromium, headless): a
// profile chosen and *New exercise* pressed put into the input the
// exercise fuggorzo-feladat sets with the same options and seed, which the
// page reads as textbook notation and reports on; the sheet stands above
// the answer's box, the answer key and the worked solution only when asked
// for, and the key checked earns full marks; the next press is the next
// seed's exercise; in both languages; a profile no problem can have is
// refused with the generator's reason; nothing is asked of the network.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import path from 'node:path';
import { test } from 'node:test';
import { ITELET, amig, blokkSorok, bongeszoTesztek, futasok, idegen, megnyit, szoveg, ujFutas }
  from './bongeszo.mjs';
import { nativBuild } from './segito.mjs';

bongeszoTesztek();

const szokozNelkul = (s) => s.replace(/\s+/g, '');
const sorai = (s) => s.split('\n').map(szokozNelkul).filter(Boolean);

const OPCIOK = ['--names', '4', '--components', '2', '--lossless', 'no', '--preserving', 'yes'];

// The exercise fuggorzo-feladat sets with the panel's options and `mag`.
function nativFeladat(mag, angol) {
  const r = spawnSync(path.join(nativBuild, 'fuggorzo-feladat'),
    [...OPCIOK, '--seed', mag, '--lang', angol ? 'en' : 'hu', '--output', 'json']);
  assert.equal(r.status, 0);
  return JSON.parse(r.stdout.toString()).exercises[0];
}

const szamlalo = (oldal, nev) => oldal.evaluate((n) => Number(document.body.dataset[n] || 0), nev);

// Presses *New exercise* and waits for the exercise and the run on it.
async function ujFeladat(oldal) {
  const n = await futasok(oldal);
  const f = await szamlalo(oldal, 'feladatok');
  await oldal.click('#ujFeladat');
  await amig(async () => await szamlalo(oldal, 'feladatok') > f, 'no exercise');
  await ujFutas(oldal, n);
}

// Checks the answer key shown as the answer, and gives the score drawn.
async function kulcsotErtekel(oldal) {
  const n = await szamlalo(oldal, 'ertekelesek');
  await oldal.fill('#felelet', await szoveg(oldal, '#kulcsHely'));
  await oldal.click('#ertekelesGomb');
  await amig(async () => await szamlalo(oldal, 'ertekelesek') > n, 'no grading');
  return szoveg(oldal, '#ertekelesHely .pontszam.igen .cim');
}

const lathato = (oldal, sel) => oldal.isVisible(sel);

test('New exercise sets fuggorzo-feladat\'s exercise, its key earning full marks', async () => {
  const oldal = await megnyit();
  await oldal.selectOption('#feladatNevek', '4');
  await oldal.selectOption('#feladatKomponensek', '2');
  await oldal.selectOption('#feladatVesztesegmentes', 'nem');
  await oldal.selectOption('#feladatOrzo', 'igen');
  await oldal.fill('#feladatMag', '5');
  assert.equal(await lathato(oldal, '#feladatlap'), false);
  await ujFeladat(oldal);

  const hu = nativFeladat('5', false);
  assert.equal(await oldal.inputValue('#bemenet'), hu.notation);
  // Read as textbook notation, and reported on as any input.
  assert.equal(await lathato(oldal, '#olvasat'), true);
  assert.equal(await lathato(oldal, '#eredmeny'), true);
  assert.match(await szoveg(oldal, ITELET), /függőségőrző/);
  assert.deepEqual((await blokkSorok(oldal, '#feladatlapHely')).map(szokozNelkul), sorai(hu.text));
  assert.equal(await szoveg(oldal, '#feladatParancs'),
    `fuggorzo-feladat ${OPCIOK.join(' ')} --seed 5 --lang hu`);
  // The key and the solution wait until asked for.
  assert.equal(await lathato(oldal, '#kulcsHely'), false);
  assert.equal(await lathato(oldal, '#megoldasHely'), false);
  await oldal.click('#kulcsMutat');
  assert.equal(await lathato(oldal, '#kulcsHely'), true);
  assert.equal(await oldal.getAttribute('#kulcsMutat', 'aria-expanded'), 'true');
  assert.equal(await szoveg(oldal, '#kulcsHely'), hu.answer);
  await oldal.click('#megoldasMutat');
  assert.match(await szoveg(oldal, '#megoldasHely'), /Kulcsok és normálformák/);
  assert.match(await kulcsotErtekel(oldal), /^Pontszám: (\d+) \/ \1 pont/);

  // The next press is the next seed's exercise, its key hidden again.
  assert.equal(await oldal.inputValue('#feladatMag'), '6');
  await ujFeladat(oldal);
  const hat = nativFeladat('6', true);
  assert.equal(await oldal.inputValue('#bemenet'), hat.notation);
  assert.equal(await lathato(oldal, '#kulcsHely'), false);
  assert.equal(await oldal.inputValue('#felelet'), '');

  // In English: the same exercise worded again, the input as it was.
  const n = await futasok(oldal);
  await oldal.selectOption('#nyelv', 'en');
  await ujFutas(oldal, n);
  await amig(async () => (await szoveg(oldal, '#feladatlapHely')).startsWith('Exercise 1'),
    'no English sheet');
  assert.equal(await szoveg(oldal, '#ujFeladat'), 'New exercise');
  assert.equal(await szoveg(oldal, '#kulcsMutat'), 'Show the answer key');
  assert.equal(await oldal.inputValue('#bemenet'), hat.notation);
  assert.deepEqual((await blokkSorok(oldal, '#feladatlapHely')).map(szokozNelkul), sorai(hat.text));
  await oldal.click('#kulcsMutat');
  assert.equal(await szoveg(oldal, '#kulcsHely'), hat.answer);
  assert.match(await kulcsotErtekel(oldal), /^Score: (\d+) of \1 points/);

  // An edit that is not the exercise takes its sheet away.
  await oldal.fill('#bemenet', 'A,B\n\nA->B\n');
  assert.equal(await lathato(oldal, '#feladatlap'), false);

  // A profile no problem can have, and a seed that is none.
  await oldal.selectOption('#feladatNevek', '3');
  await oldal.selectOption('#feladatKomponensek', '4');
  await oldal.click('#ujFeladat');
  await amig(() => lathato(oldal, '#feladatHiba'), 'no reason');
  assert.equal(await szoveg(oldal, '#feladatHiba'),
    'No such exercise: 3 names have at most 3 components none of which lies within another');
  await oldal.fill('#feladatMag', 'hét');
  await oldal.click('#ujFeladat');
  await amig(() => lathato(oldal, '#feladatMagHiba'), 'no seed error');
  assert.equal(await lathato(oldal, '#feladatHiba'), false);
  assert.deepEqual(idegen, []);
  await oldal.context().close();
});
