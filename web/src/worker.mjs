// The worker: runs the engine off the page's thread, one request at a time.
import modulGyar from 'fuggorzo-web-modul';
import { motorBetolt } from './motor.mjs';

const motor = motorBetolt(modulGyar);

self.onmessage = async (uzenet) => {
  const { sorszam, bajtok, angol } = uzenet.data;
  try {
    const m = await motor;
    const e = m.elemez(new Uint8Array(bajtok), angol);
    self.postMessage({ sorszam, ...e }, [e.kimenet.buffer]);
  } catch (hiba) {
    self.postMessage({ sorszam, hiba: String(hiba) });
  }
};
