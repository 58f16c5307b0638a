// The WebAssembly engine in Node.js against the native fuggorzo, on the
// benchmark families: node web/bench.mjs NATIVE_BUILD WEB_BUILD
// Both make only the output file. Native: the whole process, as a user
// runs it; WebAssembly: the call, the module already loaded. Medians of 5.
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { motorBetolt } from './src/motor.mjs';

const [nativ, web] = process.argv.slice(2).map((p) => path.resolve(p));
globalThis.require = createRequire(import.meta.url);
globalThis.__dirname = path.join(web, 'web');
const modul = await import(pathToFileURL(path.join(web, 'web', 'fuggorzo_web.mjs')).href);
const motor = await motorBetolt(modul.default);
const mappa = mkdtempSync(path.join(tmpdir(), 'fuggorzo-web-bench-'));

const CSALADOK = [
  ['cycle', '10000'], ['chain', '2000', '10000', '200'],
  ['chain', '20000', '100000', '2000'], ['local', '50', '2000000'],
  ['wide', '100000'],
];

const median = (t) => t.sort((a, b) => a - b)[Math.floor(t.length / 2)];

function mer(fv) {
  const idok = [];
  for (let i = 0; i < 5; i++) {
    const t = process.hrtime.bigint();
    fv();
    idok.push(Number(process.hrtime.bigint() - t) / 1e6);
  }
  return median(idok);
}

console.log('| family | native fuggorzo | WebAssembly in Node.js | ratio |');
console.log('|---|---|---|---|');
for (const cs of CSALADOK) {
  const nev = cs.join('-');
  const be = path.join(mappa, nev + '.txt');
  writeFileSync(be, execFileSync(path.join(nativ, 'bench', 'fuggorzo_gen'), cs,
    { maxBuffer: 1 << 30 }));
  const bajtok = readFileSync(be);
  const ki = be + '.out';
  const n = mer(() => execFileSync(path.join(nativ, 'fuggorzo'), [be, ki]));
  let w = 0;
  const wasm = mer(() => { w = motor.kimenet(bajtok); });
  if (!Buffer.from(w.kimenet).equals(readFileSync(ki)))
    throw new Error(`${nev}: the output files differ`);
  console.log(`| ${nev} | ${n.toFixed(1)} ms | ${wasm.toFixed(1)} ms | ${(wasm / n).toFixed(1)}x |`);
}
