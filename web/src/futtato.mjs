// Starts the worker from its bundled source through a Blob URL (a worker
// script cannot be loaded from file://) and matches answers to requests.
import workerForras from 'fuggorzo-web-worker';

export class Futtato {
  constructor() {
    const url = URL.createObjectURL(
      new Blob([workerForras], { type: 'text/javascript' }));
    this.worker = new Worker(url);
    this.varok = new Map();
    this.sorszam = 0;
    this.worker.onmessage = (e) => {
      const var_ = this.varok.get(e.data.sorszam);
      this.varok.delete(e.data.sorszam);
      if (var_) var_(e.data);
    };
    this.worker.onerror = (e) => {
      for (const var_ of this.varok.values()) var_({ hiba: e.message });
      this.varok.clear();
    };
  }

  // The engine's results for `bajtok` (a Uint8Array, left intact), read
  // in the notation `jeloles` ('auto', 'tankonyv', 'fajl'); with `fajl`
  // and `olvasat` when they were read from textbook notation.
  futtat(bajtok, angol, jeloles = 'fajl') {
    return this.kerdez({ tipus: 'elemez', angol, jeloles }, bajtok);
  }

  // The closure of the names `x` (as the input, read in the notation
  // `jeloles`, writes a set) on `bajtok`: { kod, oldal, ismeretlen }, kod 3
  // with the name it did not know.
  lezaras(bajtok, angol, jeloles, x) {
    return this.kerdez({ tipus: 'lezaras', angol, jeloles, x }, bajtok);
  }

  // The answer `felelet` (a string) graded on the exercise `bajtok`, read
  // in the notation `jeloles`: { kod, ertekeles, hibaHely } (motor.mjs).
  ertekel(bajtok, angol, jeloles, felelet) {
    return this.kerdez({ tipus: 'ertekel', angol, jeloles, felelet }, bajtok);
  }

  // An exercise set to the profile `profil` from the seed `mag` (a
  // string): { kod, feladat, ok } (motor.mjs).
  feladat(profil, mag, angol) {
    return this.kerdez({ tipus: 'feladat', profil, mag, angol }, new Uint8Array());
  }

  // `bajtok` with the suggested components added: { kod, bemenet }.
  javitva(bajtok) {
    return this.kerdez({ tipus: 'javitva' }, bajtok);
  }

  // `bajtok` with the components of a repair ('szintezis' or 'bcnf') in
  // place of its own: { kod, bemenet }.
  csere(bajtok, melyik) {
    return this.kerdez({ tipus: 'csere', melyik }, bajtok);
  }

  // The report on `bajtok` (in the input format) as Markdown (`forma`
  // 'markdown') or LaTeX ('latex'): { kod, szoveg } (bytes).
  masolat(bajtok, angol, forma) {
    return this.kerdez({ tipus: 'masolat', angol, forma }, bajtok);
  }

  kerdez(kerdes, bajtok) {
    const sorszam = ++this.sorszam;
    const masolat = bajtok.slice();
    return new Promise((kesz) => {
      this.varok.set(sorszam, kesz);
      this.worker.postMessage({ sorszam, bajtok: masolat.buffer, ...kerdes },
        [masolat.buffer]);
    });
  }
}
