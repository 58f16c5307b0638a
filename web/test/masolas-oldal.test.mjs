// The copy buttons in a real browser (Debian's Chromium, headless): each
// puts exactly what src/masolas.mjs writes from the same input's document
// in the text box and on the clipboard, and says so; when the clipboard
// refuses, it says to copy by hand.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { latex, markdown } from '../src/masolas.mjs';
import {
  amig, beirFut, bongeszoTesztek, futasok, megnyit, szoveg, ujFutas,
} from './bongeszo.mjs';
import { oldalja } from './motorja.mjs';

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
  const dokumentum = oldalja(be, false);

  assert.equal(await kattintasAllapota(oldal, '#masolMarkdown'), 'Másolva Markdownként');
  assert.equal(await oldal.isVisible('#masolat'), true);
  assert.equal(await oldal.inputValue('#masolat'), markdown(dokumentum, false));
  assert.equal(await oldal.evaluate(() => navigator.clipboard.readText()),
    markdown(dokumentum, false));

  await oldal.evaluate(() => {
    navigator.clipboard.writeText = () => Promise.reject(new Error('not allowed'));
  });
  assert.equal(await kattintasAllapota(oldal, '#masolLatex'),
    'Jelölje ki és másolja ki az alábbi szöveget');
  const latexe = latex(dokumentum, false);
  assert.equal(await oldal.inputValue('#masolat'), latexe);
  assert.deepEqual(await oldal.$eval('#masolat', (t) => [t.selectionStart, t.selectionEnd]),
    [0, latexe.length]);

  // In English the words are English, and so is the status.
  const n = await futasok(oldal);
  await oldal.selectOption('#nyelv', 'en');
  await ujFutas(oldal, n);
  await oldal.evaluate(() => { delete navigator.clipboard.writeText; });
  assert.equal(await kattintasAllapota(oldal, '#masolMarkdown'), 'Copied as Markdown');
  assert.equal(await oldal.inputValue('#masolat'), markdown(oldalja(be, true), true));
  await oldal.context().close();
});
