// The page's own cost on an input: the main thread's script, style,
// layout and whole task time (Chromium's performance metrics) from opening
// a file to its result drawn, for one or more built sites, alternating:
//   node web/oldalmeres.mjs SITE... -- FILE...
// SITE is a folder with index.html (build-web/site); each pair of runs is
// printed, as times on a busy machine vary by tens of percent.
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { chromium } from 'playwright-core';

const args = process.argv.slice(2);
const hatar = args.indexOf('--');
if (hatar < 1 || hatar === args.length - 1) {
  console.error('usage: node web/oldalmeres.mjs SITE... -- FILE...');
  process.exit(2);
}
const helyek = args.slice(0, hatar).map((h) => path.resolve(h));
const fajlok = args.slice(hatar + 1).map((f) => path.resolve(f));
const MERTEK = ['ScriptDuration', 'RecalcStyleDuration', 'LayoutDuration', 'TaskDuration'];
const KOROK = 3;

const bongeszo = await chromium.launch({
  executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
  args: ['--no-sandbox', '--disable-gpu'],
});

async function futasra(oldal, n) {
  while (await oldal.evaluate(() => Number(document.body.dataset.futasok || 0)) < n)
    await new Promise((v) => setTimeout(v, 10));
}

// One run: the metrics' growth while the file is read, analysed and drawn.
async function meres(hely, fajl) {
  const oldal = await bongeszo.newPage();
  await oldal.goto(pathToFileURL(path.join(hely, 'index.html')).href);
  await futasra(oldal, 1);
  const cdp = await oldal.context().newCDPSession(oldal);
  await cdp.send('Performance.enable');
  const metrikak = async () => Object.fromEntries(
    (await cdp.send('Performance.getMetrics')).metrics.map((m) => [m.name, m.value]));
  const elotte = await metrikak();
  await oldal.setInputFiles('#fajl', fajl);
  await futasra(oldal, 2);
  await oldal.evaluate(() => new Promise((v) => requestAnimationFrame(() => setTimeout(v, 0))));
  const utana = await metrikak();
  await oldal.close();
  return MERTEK.map((m) => Math.round((utana[m] - elotte[m]) * 1000));
}

console.log('| input | site | script | style | layout | task (ms) |');
console.log('|---|---|---|---|---|---|');
for (const fajl of fajlok) {
  for (let k = 0; k < KOROK; k++) {
    for (const hely of helyek) {
      const [script, stilus, elrendezes, feladat] = await meres(hely, fajl);
      console.log(`| ${path.basename(fajl)} | ${hely} | ${script} | ${stilus} | ${elrendezes} | ${feladat} |`);
    }
  }
}
await bongeszo.close();
