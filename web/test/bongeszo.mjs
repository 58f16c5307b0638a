// What the browser tests share: the site served from 127.0.0.1, Debian's
// Chromium (headless), and the ways a test opens the page, feeds it and
// waits for its runs. A test file calls bongeszoTesztek() once at its top:
// it starts both before its tests and stops them after.
import { readFileSync } from 'node:fs';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { after, before } from 'node:test';
import { chromium } from 'playwright-core';
import { inditas } from './kiszolgalo.mjs';
import { webBuild } from './segito.mjs';

export const hely = path.join(webBuild, 'site');
export const fajlUrl = () => pathToFileURL(path.join(hely, 'index.html')).href;

let bongeszo;
let kiszolgalo;
// Requests that went anywhere but the site itself.
export const idegen = [];

export function bongeszoTesztek() {
  before(async () => {
    kiszolgalo = await inditas(hely);
    bongeszo = await chromium.launch({
      executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
      args: ['--no-sandbox', '--disable-gpu', '--disable-background-networking',
        '--disable-component-update', '--disable-sync', '--no-first-run'],
    });
  });
  after(async () => {
    await bongeszo?.close();
    await kiszolgalo?.leallit();
  });
}

// The paths the served site was asked for, each once.
export const kertUtak = () => [...new Set(kiszolgalo.keresek)].sort();

export const futasok = (oldal) =>
  oldal.evaluate(() => Number(document.body.dataset.futasok || 0));

// Waits until `kesz()` resolves true, failing with `mi` after `timeout`
// ms. It polls (waitForFunction would evaluate a string, which the page's
// Content Security Policy forbids).
export async function amig(kesz, mi, timeout = 30000) {
  const hatar = Date.now() + timeout;
  while (!await kesz()) {
    if (Date.now() > hatar) throw new Error(`${mi} in ${timeout} ms`);
    await new Promise((v) => setTimeout(v, 50));
  }
}

// Waits for a run that started after `elotte` runs had finished.
export const ujFutas = (oldal, elotte, timeout = 30000) =>
  amig(async () => await futasok(oldal) > elotte, 'no new run', timeout);

// The page at `url` (the served site by default) after its first run;
// `beallitas` goes to the browser context (a viewport, say).
export async function megnyit(url = kiszolgalo.url, beallitas = {}) {
  const kontextus = await bongeszo.newContext({ acceptDownloads: true, ...beallitas });
  const oldal = await kontextus.newPage();
  oldal.on('request', (k) => {
    const u = k.url();
    if (!u.startsWith(kiszolgalo.url) && !u.startsWith('blob:') &&
        !u.startsWith('data:') && !u.startsWith('file:')) idegen.push(u);
  });
  await oldal.goto(url);
  await ujFutas(oldal, 0);
  return oldal;
}

export async function fajlbolFut(oldal, ut) {
  const n = await futasok(oldal);
  await oldal.setInputFiles('#fajl', ut);
  await ujFutas(oldal, n);
}

// Types `szoveg` into the editor in place of what it holds, and waits for
// the run the edit starts.
export async function beirFut(oldal, szoveg) {
  const n = await futasok(oldal);
  await oldal.fill('#bemenet', szoveg);
  await ujFutas(oldal, n);
}

export async function letoltes(oldal, gomb) {
  const [d] = await Promise.all([oldal.waitForEvent('download'),
    oldal.click(gomb)]);
  return readFileSync(await d.path());
}

export const szoveg = (oldal, sel) => oldal.textContent(sel);

// The verdict's words, as the verdict's line shows them.
export const ITELET = '#itelet .itelet';

// Each block's own line under `sel`, in the order drawn: a heading, a
// line, an item's text without what lies under it (its number first).
export const blokkSorok = (oldal, sel) => oldal.$$eval(`${sel} :is(.cim, p.sor)`,
  (es) => es.map((e) => e.textContent));

// The rows of the tables under `sel`, each a list of its cells' texts.
export const tablaSorai = (oldal, sel) => oldal.$$eval(`${sel} table tr`,
  (trs) => trs.map((tr) => [...tr.children].map((c) => c.textContent)));
