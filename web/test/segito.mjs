// What the tests share: where the builds are, and the native programs run
// on an input file.
import { execFileSync, spawnSync } from 'node:child_process';
import { mkdtempSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const itt = path.dirname(fileURLToPath(import.meta.url));
export const forras = path.resolve(itt, '..', '..');
export const webBuild = path.resolve(process.env.FUGGORZO_WEB_BUILD ||
  path.join(forras, 'build-web'));
export const nativBuild = path.resolve(process.env.FUGGORZO_NATIVE_BUILD ||
  path.join(forras, 'build'));
export const mappa = mkdtempSync(path.join(tmpdir(), 'fuggorzo-web-'));

let szamlalo = 0;

// `bajtok` in a fresh file of the test folder; its path.
export function fajlba(bajtok, nev = `be${++szamlalo}.txt`) {
  const ut = path.join(mappa, nev);
  writeFileSync(ut, bajtok);
  return ut;
}

// What the native programs make of the input file `ut`; the JSON report
// in format 2, the one the module writes.
export function nativ(ut) {
  const ki = ut + '.out';
  execFileSync(path.join(nativBuild, 'fuggorzo'), [ut, ki]);
  const json = spawnSync(path.join(nativBuild, 'fuggorzo-magyaraz'),
    ['--json', '--format', '2', ut], { maxBuffer: 1 << 30 });
  const szoveg = spawnSync(path.join(nativBuild, 'fuggorzo-magyaraz'), [ut],
    { maxBuffer: 1 << 30 });
  return { kiUt: ki, json: json.stdout, szoveg: szoveg.stdout,
    kod: json.status };
}

// A deterministic pseudo-random source (xorshift32).
export function veletlen(mag) {
  let x = mag >>> 0 || 1;
  return (n) => {
    x ^= x << 13; x >>>= 0;
    x ^= x >>> 17;
    x ^= x << 5; x >>>= 0;
    return x % n;
  };
}

// The lines a run of the page document's blocks says, each without its
// spaces (the text report aligns its tables with them): a table's row is
// a line. The words as the text report writes each kind of span.
export function blokkSorai(oldal, blokkok) {
  const nevek = (ids, ures = '') => ids.length ? ids.map((a) => oldal.names[a]).join(', ') : ures;
  const szovege = (s) => ({
    number: () => String(s.n),
    name: () => oldal.names[s.id],
    names: () => nevek(s.ids),
    set: () => `{${nevek(s.ids)}}`,
    side: () => nevek(s.ids, '∅'),
    fd: () => `${nevek(s.left, '∅')} -> ${nevek(s.right, '∅')}`,
    arrow: () => ' -> ',
    component: () => oldal.component_names[s.i],
  }[s.k] ?? (() => s.t))();
  const sor = (spans, eleje = '') => (eleje + spans.map(szovege).join('')).replace(/\s+/g, '');
  return blokkok.flatMap((b) => {
    if (b.kind === 'break') return [];
    if (b.kind === 'table') return b.rows.map((r) => sor(r));
    return [sor(b.spans, b.number ? `${b.number}. ` : '')];
  });
}
