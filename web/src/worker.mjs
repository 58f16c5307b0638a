// The worker: runs the engine off the page's thread, one request at a time.
import modulGyar from 'fuggorzo-web-modul';
import { motorBetolt } from './motor.mjs';

const motor = motorBetolt(modulGyar);

// What the page asks for: the results it shows and downloads, the input
// with the suggestion added, or the input with a repair in place of its
// components.
function valasz(m, { tipus, bajtok, angol, melyik }) {
  if (tipus === 'javitva' || tipus === 'csere') {
    const { kod, bemenet } = tipus === 'javitva'
      ? m.javitva(new Uint8Array(bajtok))
      : m.csere(new Uint8Array(bajtok), melyik);
    return [{ kod, bemenet }, [bemenet.buffer]];
  }
  const { kod, kimenet, json, oldal } = m.elemez(new Uint8Array(bajtok), angol);
  return [{ kod, kimenet, json, oldal }, [kimenet.buffer, json.buffer]];
}

self.onmessage = async (uzenet) => {
  const { sorszam } = uzenet.data;
  try {
    const [e, atadott] = valasz(await motor, uzenet.data);
    self.postMessage({ sorszam, ...e }, atadott);
  } catch (hiba) {
    self.postMessage({ sorszam, hiba: String(hiba) });
  }
};
