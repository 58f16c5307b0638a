// The copy buttons in a real browser (Debian's Chromium, headless): each
// puts exactly what fuggorzo-magyaraz --output markdown or latex writes
// for the same input in the text box and on the clipboard, and says so;
// when the clipboard refuses, it says to copy by hand.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import path from 'node:path';
import { test } from 'node:test';
import {
  amig, beirFut, bongeszoTesztek, futasok, megnyit, szoveg, ujFutas,
} from './bongeszo.mjs';
import { fajlba, nativBuild } from './segito.mjs';

// What the command line writes for the input text `be` as `forma`.
function parancssor(be, forma, angol) {
  return spawnSync(path.join(nativBuild, 'fuggorzo-magyaraz'),
    ['--output', forma, '--lang', angol ? 'en' : 'hu', fajlba(Buffer.from(be))])
    .stdout.toString();
}

bongeszoTesztek();

// The status a click on `gomb` brings (it is emptied first; the clipboard
// answers later).
async function kattintasAllapota(oldal, gomb, timeout = 10000) {
  await oldal.click(gomb);
  await amig(async () => await szoveg(oldal, '#masolasAllapot'), `no status after ${gomb}`,
    timeout);
  return szoveg(oldal, '#masolasAllapot');
}

test('the copy buttons give the Markdown and the LaTeX of the result', async () => {
  const be = 'A,B\nA,C\n\nA->B\nB->C\n';
  const oldal = await megnyit(undefined, { permissions: ['clipboard-read', 'clipboard-write'] });
  await beirFut(oldal, be);
  assert.equal(await oldal.isVisible('#masolat'), false);

  assert.equal(await kattintasAllapota(oldal, '#masolMarkdown'), 'Másolva Markdownként');
  assert.equal(await oldal.isVisible('#masolat'), true);
  assert.equal(await oldal.inputValue('#masolat'), parancssor(be, 'markdown', false));
  assert.equal(await oldal.evaluate(() => navigator.clipboard.readText()),
    parancssor(be, 'markdown', false));

  await oldal.evaluate(() => {
    navigator.clipboard.writeText = () => Promise.reject(new Error('not allowed'));
  });
  assert.equal(await kattintasAllapota(oldal, '#masolLatex'),
    'Jelölje ki és másolja ki az alábbi szöveget');
  const latexe = parancssor(be, 'latex', false);
  assert.equal(await oldal.inputValue('#masolat'), latexe);
  assert.deepEqual(await oldal.$eval('#masolat', (t) => [t.selectionStart, t.selectionEnd]),
    [0, latexe.length]);

  // In English the words are English, and so is the status.
  const n = await futasok(oldal);
  await oldal.selectOption('#nyelv', 'en');
  await ujFutas(oldal, n);
  await oldal.evaluate(() => { delete navigator.clipboard.writeText; });
  assert.equal(await kattintasAllapota(oldal, '#masolMarkdown'), 'Copied as Markdown');
  assert.equal(await oldal.inputValue('#masolat'), parancssor(be, 'markdown', true));
  await oldal.context().close();
});
