// The WebAssembly engine behind plain functions: bytes in, the programs'
// results out. Used by the page's worker and by the Node.js tests.

const KIMENET = 0; // the output file, LF line ends
const JSON_JELENTES = 1;
const SZOVEG = 2;
const OLDAL = 3; // what the page shows (src/irok/include/oldaliro.h)
const JAVITOTT = 4;
const FAJL = 5; // the input in the input format (fw_jelol)
const OLVASAT = 6; // how fw_jelol read it, as JSON
const MASOLAT = 7; // the report as Markdown or LaTeX (fw_masolat)
const LEZARAS_HIBA = 8; // the name fw_lezaras did not know
const ERTEKELES = 9; // the grading of an answer, as JSON (fw_ertekel)
const FELADAT = 10; // an exercise set to a profile, as JSON (fw_feladat)

// The normal forms fw_feladat's profile names, by number.
const FORMA = { '1NF': 0, '2NF': 1, '3NF': 2, BCNF: 3 };
// A choice of the profile: a number, or -1 when it is left to the draw.
const valasztas = (v) => (v === undefined || v === null ? -1 : v);
const igenNem = (v) => (v === undefined || v === null ? -1 : v ? 1 : 0);

// The notations fw_jelol reads.
const JELOLES = { fajl: 0, tankonyv: 1, auto: 2 };

// The formats fw_masolat writes.
const MASOLAT_FORMA = { markdown: 0, latex: 1 };

// The repairs fw_csere writes in place of the components.
const CSERE = { szintezis: 0, bcnf: 1 };

// `modulGyar` is the factory of the emscripten module (fuggorzo_web.mjs).
export async function motorBetolt(modulGyar) {
  const modul = await modulGyar();
  const utf8 = new TextDecoder('utf-8');
  const eredmeny = (melyik) => {
    const hely = modul._fw_eredmeny(melyik);
    const hossz = modul._fw_eredmeny_hossz(melyik);
    return modul.HEAPU8.slice(hely, hely + hossz);
  };
  const bemenetbe = (bajtok, futtat) => {
    const hely = modul._malloc(Math.max(1, bajtok.length));
    modul.HEAPU8.set(bajtok, hely);
    const kod = futtat(hely, bajtok.length);
    modul._free(hely);
    return kod;
  };
  return {
    // Only the output file, as fuggorzo writes it: { kod, kimenet }.
    kimenet(bajtok) {
      const kod = bemenetbe(bajtok, (h, n) => modul._fw_kimenet(h, n));
      return { kod, kimenet: eredmeny(KIMENET) };
    },
    // Runs on `bajtok` (a Uint8Array): { kod, kimenet, json, szoveg, oldal },
    // kod 0 or 2 (the input could not be read) as the programs' exit
    // status. kimenet, json and szoveg are bytes; oldal is the page's
    // document, parsed (null when kod is not 0). On the very bytes the last
    // jelol gave as fajl, the reports use the exercise's names (as javitva
    // and csere do); on any others, R1, R2, ...
    elemez(bajtok, angol) {
      const kod = bemenetbe(bajtok,
        (h, n) => modul._fw_elemez(h, n, angol ? 1 : 0));
      return {
        kod,
        kimenet: eredmeny(KIMENET),
        json: eredmeny(JSON_JELENTES),
        szoveg: eredmeny(SZOVEG),
        oldal: kod === 0 ? JSON.parse(utf8.decode(eredmeny(OLDAL))) : null,
      };
    },
    // As elemez, with the closure of the names `x` (a string, as
    // fuggorzo-magyaraz --closure reads it) shown as well: { kod, kimenet,
    // json, szoveg, oldal, ismeretlen }, kod 3 when a name of x is none of
    // the input's (ismeretlen: that name; the others empty or null).
    lezaras(bajtok, x, angol) {
      const xBajtok = new TextEncoder().encode(x);
      const xHely = modul._malloc(Math.max(1, xBajtok.length));
      modul.HEAPU8.set(xBajtok, xHely);
      const kod = bemenetbe(bajtok,
        (h, n) => modul._fw_lezaras(h, n, xHely, xBajtok.length, angol ? 1 : 0));
      modul._free(xHely);
      return {
        kod,
        kimenet: eredmeny(KIMENET),
        json: eredmeny(JSON_JELENTES),
        szoveg: eredmeny(SZOVEG),
        oldal: kod === 0 ? JSON.parse(utf8.decode(eredmeny(OLDAL))) : null,
        ismeretlen: kod === 3 ? utf8.decode(eredmeny(LEZARAS_HIBA)) : null,
      };
    },
    // The answer `valasz` (a string, docs/grading.md) graded on the
    // exercise `bajtok`, read in the notation `jeloles` as jelol reads it,
    // as fuggorzo-ertekel does: { kod, ertekeles, hibaHely }, kod 0 (full
    // marks) or 1 with ertekeles, the grading as the page shows it
    // (fuggorzo_web.h), or 2 with hibaHely: which input, line, column and
    // message.
    ertekel(bajtok, valasz, jeloles, angol) {
      const vBajtok = new TextEncoder().encode(valasz);
      const vHely = modul._malloc(Math.max(1, vBajtok.length));
      modul.HEAPU8.set(vBajtok, vHely);
      const kod = bemenetbe(bajtok, (h, n) => modul._fw_ertekel(h, n, vHely,
        vBajtok.length, JELOLES[jeloles] ?? JELOLES.auto, angol ? 1 : 0));
      modul._free(vHely);
      const json = JSON.parse(utf8.decode(eredmeny(ERTEKELES)));
      return { kod, ertekeles: kod === 2 ? null : json, hibaHely: kod === 2 ? json : null };
    },
    // An exercise as fuggorzo-feladat --seed `mag` sets it to the profile
    // { nevek, kulcsok, normalForma ('1NF' ... 'BCNF'), komponensek,
    // vesztesegmentes, orzo (booleans) }, each left to the draw when
    // missing or null: { kod, feladat, ok }, kod 0 with feladat (the
    // exercise: notation, problem, answer, the sheet's and the solution's
    // blocks; fuggorzo_web.h), 2 when a choice is none, 3 (an impossible
    // profile) or 4 (the budget ran out) with ok, the generator's reason.
    feladat(profil, mag, angol) {
      const p = profil ?? {};
      const forma = p.normalForma ? FORMA[p.normalForma] ?? 9 : -1;
      const kod = bemenetbe(new TextEncoder().encode(String(mag)), (h, n) =>
        modul._fw_feladat(valasztas(p.nevek), valasztas(p.kulcsok), forma,
          valasztas(p.komponensek), igenNem(p.vesztesegmentes), igenNem(p.orzo),
          h, n, angol ? 1 : 0));
      const szoveg = utf8.decode(eredmeny(FELADAT));
      const json = szoveg ? JSON.parse(szoveg) : null;
      return { kod, feladat: kod === 0 ? json : null, ok: kod >= 3 ? json.reason : null };
    },
    // `bajtok` read in the notation `jeloles` ('fajl', 'tankonyv' or
    // 'auto'): { kod, fajl, olvasat }, kod 0 when they are to be read as
    // they are (fajl and olvasat null), 1 when they were read as textbook
    // notation (fajl: the bytes in the input format; olvasat: how they were
    // read, fuggorzo_web.h), 2 when they cannot be (olvasat: line, column
    // and message).
    jelol(bajtok, jeloles, angol) {
      const kod = bemenetbe(bajtok,
        (h, n) => modul._fw_jelol(h, n, JELOLES[jeloles] ?? JELOLES.auto, angol ? 1 : 0));
      return {
        kod,
        fajl: kod === 1 ? eredmeny(FAJL) : null,
        olvasat: kod === 0 ? null : JSON.parse(utf8.decode(eredmeny(OLVASAT))),
      };
    },
    // The report on `bajtok` as fuggorzo-magyaraz --output markdown
    // (`forma` 'markdown') or --output latex ('latex') writes it: { kod,
    // szoveg } (bytes), named as elemez names it.
    masolat(bajtok, angol, forma) {
      const szam = MASOLAT_FORMA[forma] ?? -1;
      const kod = bemenetbe(bajtok,
        (h, n) => modul._fw_masolat(h, n, angol ? 1 : 0, szam));
      return { kod, szoveg: eredmeny(MASOLAT) };
    },
    // `bajtok` with the suggested components added to its component
    // section: { kod, bemenet }, the bytes as they were when nothing is
    // lost.
    javitva(bajtok) {
      const kod = bemenetbe(bajtok, (h, n) => modul._fw_javitva(h, n));
      return { kod, bemenet: eredmeny(JAVITOTT) };
    },
    // `bajtok` with its component section replaced by the components of
    // the 3NF synthesis (`melyik` 'szintezis') or of the BCNF
    // decomposition ('bcnf'): { kod, bemenet }, kod 0, 2 (the input could
    // not be read) or 3 (the report proposes no such repair; bemenet is
    // then empty).
    csere(bajtok, melyik) {
      const szam = CSERE[melyik] ?? -1;
      const kod = bemenetbe(bajtok, (h, n) => modul._fw_csere(h, n, szam));
      return { kod, bemenet: eredmeny(JAVITOTT) };
    },
  };
}
