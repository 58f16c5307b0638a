// The worker: runs the engine off the page's thread, one request at a time.
import modulGyar from 'fuggorzo-web-modul';
import { motorBetolt } from './motor.mjs';

const motor = motorBetolt(modulGyar);

// The input the engine analyses: `bajtok` in the input format, read from
// the notation `jeloles` when one is asked for; { kod: 2, olvasat } when it
// cannot be read. The engine keeps the reading, and names the report on its
// translation in the exercise's terms.
function fajlkent(m, bajtok, jeloles, angol) {
  if (!jeloles) return { fajl: bajtok, olvasat: null };
  const j = m.jelol(bajtok, jeloles, angol);
  if (j.kod === 2) return { kod: 2, olvasat: j.olvasat };
  return j.kod === 1 ? { fajl: j.fajl, olvasat: j.olvasat } : { fajl: bajtok, olvasat: null };
}

// What the page asks for: the results it shows and downloads (with the
// input in the input format when it was read from textbook notation), the
// input with the suggestion added, the input with a repair in place of
// its components, the report as Markdown or LaTeX, the closure of the
// names `x` (the page's document with it, or the name not known), or the
// grading of the answer `felelet` on the exercise as the page holds it, or
// an exercise set to the profile `profil` from the seed `mag`.
function valasz(m, { tipus, bajtok, angol, melyik, jeloles, forma, x, felelet, profil, mag }) {
  if (tipus === 'feladat') return [m.feladat(profil, mag, angol), []];
  if (tipus === 'ertekel') {
    const { kod, ertekeles, hibaHely } = m.ertekel(new Uint8Array(bajtok), felelet, jeloles, angol);
    return [{ kod, ertekeles, hibaHely }, []];
  }
  if (tipus === 'masolat') {
    const { kod, szoveg } = m.masolat(new Uint8Array(bajtok), angol, forma);
    return [{ kod, szoveg }, [szoveg.buffer]];
  }
  if (tipus === 'javitva' || tipus === 'csere') {
    const { kod, bemenet } = tipus === 'javitva'
      ? m.javitva(new Uint8Array(bajtok))
      : m.csere(new Uint8Array(bajtok), melyik);
    return [{ kod, bemenet }, [bemenet.buffer]];
  }
  const be = fajlkent(m, new Uint8Array(bajtok), jeloles, angol);
  if (be.kod === 2) return [{ kod: 2, olvasat: be.olvasat }, []];
  if (tipus === 'lezaras') {
    const { kod, oldal, ismeretlen } = m.lezaras(be.fajl, x, angol);
    return [{ kod, oldal, ismeretlen }, []];
  }
  const { kod, kimenet, json, oldal } = m.elemez(be.fajl, angol);
  const fajl = be.olvasat ? be.fajl : null;
  return [{ kod, kimenet, json, oldal, fajl, olvasat: be.olvasat },
    [kimenet.buffer, json.buffer, ...(fajl ? [fajl.buffer] : [])]];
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
