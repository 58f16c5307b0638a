// The worker: runs the engine off the page's thread, one request at a time.
import modulGyar from 'fuggorzo-web-modul';
import { motorBetolt } from './motor.mjs';

const motor = motorBetolt(modulGyar);

// What the page asks for: the results it shows and downloads, or the input
// with the repair added.
function valasz(m, { tipus, bajtok, angol }) {
  if (tipus === 'javitva') {
    const { kod, bemenet } = m.javitva(new Uint8Array(bajtok));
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
