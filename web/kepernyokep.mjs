// Takes the documentation's pictures of the page: the dependency list and
// the decomposition's picture for a lost dependency and for a kept one in
// the middle of its derivation, side by side at a desktop's width
// (docs/web-kep.png) and one under the other at a phone's
// (docs/web-telefon.png). Not a test: run it by hand after a change to the
// page, with the site built (FUGGORZO_WEB_BUILD as for the tests):
//   node web/kepernyokep.mjs
import path from 'node:path';
import { chromium } from 'playwright-core';
import { ujFutas } from './test/bongeszo.mjs';
import { inditas } from './test/kiszolgalo.mjs';
import { forras, webBuild } from './test/segito.mjs';

// B -> E is lost (Z stops at {B, C, D}: R4 = {A, E} holds none of it),
// A -> D kept in three steps.
const BEMENET = 'A,B\nB,C\nC,D\nA,E\n\nA->B\nB->C\nC->D\nA->D\nB->E\n';

// From the dependencies' heading to the end of the picture.
async function reszlet(oldal) {
  // The list's items are drawn only once they are near the view
  // (content-visibility), which a picture of the whole page does not
  // count: here they are drawn at once.
  await oldal.evaluate(() => {
    for (const li of document.querySelectorAll('#fuggosegek > li'))
      li.style.contentVisibility = 'visible';
  });
  const [teteje, alja] = await oldal.evaluate(() => {
    const lista = document.getElementById('fuggosegek');
    const cim = lista.previousElementSibling.getBoundingClientRect();
    const kep = document.getElementById('kepHely').getBoundingClientRect();
    return [cim.top + window.scrollY, kep.bottom + window.scrollY];
  });
  const szeles = await oldal.evaluate(() => document.documentElement.clientWidth);
  return oldal.screenshot({ fullPage: true,
    clip: { x: 0, y: teteje - 8, width: szeles, height: alja - teteje + 16 } });
}

// The two pictures of one width, for the lost one and the kept one.
async function kepek(bongeszo, url, szelesseg) {
  const oldal = await bongeszo.newPage({ viewport: { width: szelesseg, height: 900 } });
  await oldal.goto(url);
  await ujFutas(oldal, 0);
  await oldal.fill('#bemenet', BEMENET);
  await ujFutas(oldal, 1);
  const vesztett = await reszlet(oldal);
  await oldal.click('#fuggosegek li[data-index="4"] button.kepGomb');
  await oldal.click('.lejatszo .kovetkezo');
  await oldal.click('.lejatszo .kovetkezo');
  const megorzott = await reszlet(oldal);
  await oldal.close();
  return [vesztett, megorzott];
}

// The pictures put together on a blank page, in a row or a column.
async function egyben(bongeszo, kepek, sorban, ut) {
  const oldal = await bongeszo.newPage({ viewport: { width: 400, height: 400 } });
  const img = kepek.map((k) =>
    `<img src="data:image/png;base64,${k.toString('base64')}" alt="">`).join('');
  await oldal.setContent(`<!doctype html><body style="margin:0;background:#888;display:flex;gap:8px;` +
    `align-items:flex-start;width:max-content;flex-direction:${sorban ? 'row' : 'column'}">${img}</body>`);
  await oldal.locator('body').screenshot({ path: ut });
  await oldal.close();
}

const kiszolgalo = await inditas(path.join(webBuild, 'site'));
const bongeszo = await chromium.launch({
  executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
  args: ['--no-sandbox', '--disable-gpu', '--disable-background-networking'],
});
try {
  await egyben(bongeszo, await kepek(bongeszo, kiszolgalo.url, 1000), true,
    path.join(forras, 'docs', 'web-kep.png'));
  await egyben(bongeszo, await kepek(bongeszo, kiszolgalo.url, 360), false,
    path.join(forras, 'docs', 'web-telefon.png'));
} finally {
  await bongeszo.close();
  await kiszolgalo.leallit();
}
console.log('docs/web-kep.png, docs/web-telefon.png');
