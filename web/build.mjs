// Builds the static site: node build.mjs MODULE OUT
//   MODULE  the emscripten module, fuggorzo_web.mjs (the WebAssembly inside)
//   OUT     the folder to write: index.html, style.css, app.js
// The worker is bundled first and goes into app.js as text, started from a
// Blob URL; the examples go in as base64. Nothing is fetched at run time.
import * as esbuild from 'esbuild';
import { copyFile, mkdir, readFile, readdir, writeFile } from 'node:fs/promises';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const itt = path.dirname(fileURLToPath(import.meta.url));
const [modul, ki] = process.argv.slice(2).map((p) => path.resolve(p));
if (!modul || !ki) {
  console.error('usage: node build.mjs MODULE OUT');
  process.exit(2);
}

// The module's Node.js branches are never taken in a browser.
const csomopont = ['fs', 'path', 'crypto', 'module', 'url', 'worker_threads'];

async function csomag(belepo, plugins = []) {
  const r = await esbuild.build({
    entryPoints: [path.join(itt, 'src', belepo)],
    bundle: true,
    format: 'iife',
    platform: 'browser',
    target: 'es2020',
    minify: true,
    write: false,
    external: csomopont,
    alias: { 'fuggorzo-web-modul': modul },
    logLevel: 'error',
    plugins,
  });
  return r.outputFiles[0].text;
}

function virtualis(nev, tartalom) {
  return {
    name: nev,
    setup(build) {
      build.onResolve({ filter: new RegExp(`^${nev}$`) },
        () => ({ path: nev, namespace: 'virtualis' }));
      build.onLoad({ filter: /.*/, namespace: 'virtualis' }, async (a) =>
        a.path === nev ? { contents: await tartalom(), loader: 'json' } : null);
    },
  };
}

async function peldak() {
  const mappa = path.join(itt, '..', 'examples');
  const ki = {};
  for (const f of (await readdir(mappa)).sort())
    if (f.endsWith('.txt'))
      ki[f] = (await readFile(path.join(mappa, f))).toString('base64');
  return JSON.stringify(ki);
}

const worker = await csomag('worker.mjs');
const app = await csomag('main.mjs', [
  virtualis('fuggorzo-web-worker', async () => JSON.stringify(worker)),
  virtualis('fuggorzo-web-peldak', peldak),
]);
await mkdir(ki, { recursive: true });
await writeFile(path.join(ki, 'app.js'), app);
for (const f of ['index.html', 'style.css'])
  await copyFile(path.join(itt, f), path.join(ki, f));
console.log(`site in ${ki}`);
