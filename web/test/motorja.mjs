// The WebAssembly module in Node.js, for the tests that need the page's
// document of an input: the same module the page's worker runs.
import { createRequire } from 'node:module';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { motorBetolt } from '../src/motor.mjs';
import { webBuild } from './segito.mjs';

// The module (emscripten 3.1.6) looks for CommonJS names when it runs in
// Node.js, which an ES module scope lacks.
globalThis.require = createRequire(import.meta.url);
globalThis.__dirname = path.join(webBuild, 'web');
const modul = await import(
  pathToFileURL(path.join(webBuild, 'web', 'fuggorzo_web.mjs')).href);
export const motor = await motorBetolt(modul.default);

// The page's document of the input text `szoveg` (UTF-8), in English when
// `angol`.
export function oldalja(szoveg, angol) {
  const e = motor.elemez(Buffer.from(szoveg), angol);
  if (e.kod !== 0) throw new Error(`the engine did not read the input: ${e.kod}`);
  return e.oldal;
}
