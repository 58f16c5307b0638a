// The result as a worked solution to paste elsewhere: Markdown, or a LaTeX
// fragment for a document of one's own. Both are written from the page's
// document (src/irok/include/oldaliro.h) in the page's order: the verdict,
// the dependencies, the repairs, the lossless join, keys and normal forms.
// The words are the page's (szavak.mjs) and a few of their own; they hold
// no character that either format reads as markup, so only names (the
// components' too) and the texts the engine wrote are escaped.
import { JAVITAS_SZAVAK, VIZSGA_SZAVAK } from './szavak.mjs';

// The most dependencies, cover entries and components written out; the
// downloaded report has them all.
const HATAR = 2000;

// The exam's words after the repairs', whose `mind` (every component in a
// form) is not the keys' `mind` (all n of them) used here.
const SZAVAK = {
  hu: {
    ...JAVITAS_SZAVAK.hu,
    ...VIZSGA_SZAVAK.hu,
    cim: 'Függőségőrzés',
    // The verdict is the output file's own word, Hungarian as it is.
    itelet: (szo) => `Ítélet: ${szo}`,
    komponensek: 'Komponensek: ',
    fedetlen: 'Egyik komponensben sincs: ',
    fuggosegekCim: 'Függőségek (az elveszettek elöl)',
    nincsFuggoseg: 'Nincs függőség.',
    elveszett: (z, h) => `elveszett; végső Z = ${z}, hiányzik: ${h}`,
    komponensben: (r) => `megmarad, az ${r} komponensben`,
    trivialis: (resze) => `megmarad, triviális (Y${resze}X)`,
    lepesekben: (n, z) => `megmarad ${n} lépésben; kezdetben Z = ${z}:`,
    lepes: (r, metszet, hozza, ok) => `${r}: ${metszet}, hozzáadja: ${hozza} ` +
      `(felhasznált függőség${ok.length > 1 ? 'ek' : ''}: ${ok.map((n) => n + '.').join(', ')})`,
    tobbFuggoseg: (n) => `… és még ${n} függőség, ezek itt nem szerepelnek.`,
    javitasokCim: 'Javítások',
    javaslatCim: 'A javaslat: kiegészítés',
    szintezisCim: '3NF-szintézis',
    bcnfCim: 'BCNF-felbontás',
    osszekapcsolasCim: 'Veszteségmentes összekapcsolás',
    valasz: (igen) => igen ? 'veszteségmentes' : 'nem veszteségmentes',
    tabloSzerint: ' (a tabló szerint)',
    teljesSor: (r) => `: az ${r} sora csupa a lett`,
    vizsgaCim: 'Kulcsok és normálformák',
    oszlopok: ['Komponens', 'Függőségek (fedés)', 'Kulcsok', 'Normálforma'],
    utf8: '% A fuggorzo eredménye LaTeX-részletként; a nem ASCII nevek UTF-8-ként\n' +
      '% maradtak benne, ezért UTF-8 LaTeX kell hozzá: ékezetes latin betűkhöz a\n' +
      '% 2018 utáni pdfLaTeX is jó, más írásokhoz XeLaTeX vagy LuaLaTeX kell egy\n' +
      '% olyan betűtípussal, amelyben megvannak.',
  },
  en: {
    ...JAVITAS_SZAVAK.en,
    ...VIZSGA_SZAVAK.en,
    cim: 'Dependency preservation',
    // The output file's word, translated, then as it is.
    itelet: (szo, eredeti) => `Verdict: ${szo} (${eredeti})`,
    forditas: { 'függőségőrző': 'dependency-preserving',
      'nem függőségőrző': 'not dependency-preserving' },
    komponensek: 'Components: ',
    fedetlen: 'In no component: ',
    fuggosegekCim: 'Dependencies (the lost ones first)',
    nincsFuggoseg: 'No dependencies.',
    elveszett: (z, h) => `lost; final Z = ${z}, missing: ${h}`,
    komponensben: (r) => `kept, inside ${r}`,
    trivialis: (resze) => `kept, trivial (Y${resze}X)`,
    lepesekben: (n, z) => `kept in ${n} step${n > 1 ? 's' : ''}; at first Z = ${z}:`,
    lepes: (r, metszet, hozza, ok) =>
      `${r}: ${metszet} adds ${hozza} (by dependenc${ok.length > 1 ? 'ies' : 'y'} ${ok.join(', ')})`,
    tobbFuggoseg: (n) => `… and ${n} more dependenc${n > 1 ? 'ies' : 'y'}, left out here.`,
    javitasokCim: 'Repairs',
    javaslatCim: 'The suggestion: components to add',
    szintezisCim: '3NF synthesis',
    bcnfCim: 'BCNF decomposition',
    osszekapcsolasCim: 'Lossless join',
    valasz: (igen) => igen ? 'lossless' : 'lossy',
    tabloSzerint: ' (by the chase)',
    teljesSor: (r) => `: the row of ${r} became all a`,
    vizsgaCim: 'Keys and normal forms',
    oszlopok: ['Component', 'Dependencies (cover)', 'Keys', 'Normal form'],
    utf8: '% fuggorzo\'s result as a LaTeX fragment. Non-ASCII names are kept in it\n' +
      '% as UTF-8, so it needs a UTF-8 LaTeX: pdfLaTeX from 2018 on for accented\n' +
      '% Latin letters, XeLaTeX or LuaLaTeX with a font that has them for other\n' +
      '% scripts.',
  },
};

// Markdown: a backslash before each character that would make a name
// markup (emphasis, code, a table's cell border, a link, HTML, an entity,
// strikethrough, a heading, math where $ starts it), and before what would
// start a list when a name begins a line (a list of the cover does).
const mdNev = (s) => s.replace(/[\\`*_|<>[\]~&#$]/g, '\\$&')
  .replace(/^[-+]/, '\\$&').replace(/^(\d+)([.)])/, '$1\\$2');

// LaTeX: the characters it reads as commands written as commands that
// print them; brackets braced so that a name after \item is not read as
// its label; doubled dashes and quotes kept apart so that they stay what
// they are, not a ligature (so are ! and ? before a backtick). The angle
// brackets the text puts around a name that could be misread
// (src/irok/szovegiro.cpp) become math, which every LaTeX has. Other
// characters stay as they are (UTF-8).
const TEX = {
  '\\': '\\textbackslash{}', '{': '\\{', '}': '\\}', '_': '\\_', '&': '\\&',
  '%': '\\%', '#': '\\#', $: '\\$', '~': '\\textasciitilde{}',
  '^': '\\textasciicircum{}', '|': '\\textbar{}', '<': '\\textless{}',
  '>': '\\textgreater{}', '[': '{[}', ']': '{]}',
  '⟨': '$\\langle$', '⟩': '$\\rangle$',
};
const texNev = (s) => s.replace(/[\\{}_&%#$~^|<>[\]⟨⟩]/g, (c) => TEX[c])
  .replace(/([-`'])(?=\1)/g, '$1{}').replace(/([!?])(?=`)/g, '$1{}');

// Blocks, written by each format in its own way: a heading (level 3 or
// 4), a paragraph, a list (items with an optional label, such as a
// dependency's number, and an optional list under them) and a table.
const cim = (szoveg, szint = 3) => ({ tipus: 'cim', szoveg, szint });
const bekezdes = (szoveg) => ({ tipus: 'bekezdes', szoveg });
const lista = (elemek, szamozott = false) => ({ tipus: 'lista', elemek, szamozott });
const tabla = (fej, sorok) => ({ tipus: 'tabla', fej, sorok });

function mdLista(l, behuzas = '') {
  return l.elemek.map((e, i) => {
    const jel = l.szamozott ? `${i + 1}. ` : '- ';
    const sor = behuzas + jel + (e.jel ? `**${e.jel}** ` : '') + e.szoveg;
    return e.al ? `${sor}\n${mdLista(e.al, behuzas + ' '.repeat(jel.length))}` : sor;
  }).join('\n');
}

function mdBlokk(b) {
  const sor = (cellak) => `| ${cellak.join(' | ')} |`;
  switch (b.tipus) {
    case 'cim': return '#'.repeat(b.szint) + ' ' + b.szoveg;
    case 'lista': return mdLista(b);
    case 'tabla': return [sor(b.fej), sor(b.fej.map(() => '---')), ...b.sorok.map(sor)].join('\n');
    default: return b.szoveg;
  }
}

function texLista(l, behuzas = '') {
  const kornyezet = l.szamozott ? 'enumerate' : 'itemize';
  const elemek = l.elemek.map((e) => {
    const sor = `${behuzas}  \\item${e.jel ? `[${e.jel}]` : ''} ${e.szoveg}`;
    return e.al ? `${sor}\n${texLista(e.al, behuzas + '    ')}` : sor;
  });
  return [`${behuzas}\\begin{${kornyezet}}`, ...elemek, `${behuzas}\\end{${kornyezet}}`]
    .join('\n');
}

// The component table's columns: the name, then paragraphs that wrap.
const TEX_OSZLOPOK = 'lp{0.29\\linewidth}p{0.19\\linewidth}p{0.18\\linewidth}';

function texBlokk(b) {
  const sor = (cellak) => cellak.join(' & ') + ' \\\\';
  switch (b.tipus) {
    case 'cim': return `\\${b.szint === 3 ? 'sub' : 'subsub'}section*{${b.szoveg}}`;
    case 'lista': return texLista(b);
    case 'tabla': return [`\\begin{tabular}{${TEX_OSZLOPOK}}`, '\\hline', sor(b.fej), '\\hline',
      ...b.sorok.map(sor), '\\hline', '\\end{tabular}'].join('\n');
    default: return b.szoveg;
  }
}

// Each format: how it writes a name, the symbols, emphasis and the blocks.
const MARKDOWN = {
  nev: mdNev, nyil: ' -> ', metszet: ' ∩ ', resze: ' ⊆ ', ures: '∅',
  halmaz: (s) => `{${s}}`, kiemel: (s) => `**${s}**`, blokk: mdBlokk, eleje: () => [],
};
const LATEX = {
  nev: texNev, nyil: ' $\\rightarrow$ ', metszet: ' $\\cap$ ', resze: ' $\\subseteq$ ',
  ures: '$\\emptyset$',
  halmaz: (s) => `\\{${s}\\}`, kiemel: (s) => `\\textbf{${s}}`, blokk: texBlokk,
  eleje: (sz) => [sz.utf8],
};

// Names by id, written in the format: a list, a list or ∅, a set, a
// dependency.
const nevek = (k, ids) => ids.map((a) => k.f.nev(k.o.names[a])).join(', ');
const nevsor = (k, ids) => ids.length ? nevek(k, ids) : k.f.ures;
const halmaz = (k, ids) => k.f.halmaz(nevek(k, ids));
const fd = (k, d) => nevsor(k, d.left) + k.f.nyil + nevsor(k, d.right);
// What the document calls input component `n` (from 1), written in the
// format.
const komponens = (k, n) => k.f.nev(k.o.component_names[n - 1]);

// Why a piece of the exam is missing, as the page says it: the budget or
// the key limit of its not_computed entry (components and a repair's
// pieces counted as there, `r` from 0), or just that it is not computed.
function kihagyas(k, mi, r = null, resze = null) {
  const komponens = r === null ? null : r + 1;
  const e = k.v.not_computed.find((n) => n.what === mi &&
    (n.component ?? null) === komponens && (n.of ?? null) === resze);
  if (!e) return k.sz.nincsKiszamitva;
  return e.unit === 'keys' ? k.sz.kulcsHatar(e.budget) : k.sz.keret(e.budget);
}

// The first HATAR of `elemek` as `irj` writes them, and a note of the rest.
function hatarig(k, elemek, irj) {
  const ki = elemek.slice(0, HATAR).map(irj);
  return { ki, tobb: elemek.length > HATAR ? k.sz.tobb(elemek.length - HATAR) : '' };
}

function iteletResz(k) {
  const { o, f, sz } = k;
  const ki = [cim(sz.cim)];
  const szo = sz.forditas?.[o.verdict] ?? o.verdict;
  ki.push(bekezdes(sz.itelet(f.kiemel(f.nev(szo)), f.nev(o.verdict))));
  ki.push(bekezdes(f.nev(o.summary)));
  if (o.components.length) {
    const { ki: r, tobb } = hatarig(k, o.components,
      (ids, i) => `${komponens(k, i + 1)} = ${halmaz(k, ids)}`);
    ki.push(bekezdes(sz.komponensek + r.join(', ') + (tobb && ' ' + tobb)));
  }
  if (o.uncovered.length) ki.push(bekezdes(sz.fedetlen + nevek(k, o.uncovered)));
  return ki;
}

// A kept dependency's steps: the component, Z ∩ it, what it adds and
// through which dependencies.
function lepesek(k, d) {
  return lista(d.derivation.map((l) => {
    const r = komponens(k, l.component);
    return { szoveg: k.sz.lepes(r, `Z${k.f.metszet}${r} = ${halmaz(k, l.from)}`,
      nevsor(k, l.added), l.by) };
  }), true);
}

function fuggoseg(k, d) {
  const eleje = fd(k, d) + ': ';
  if (!d.preserved) {
    return { jel: `${d.index}.`, szoveg: eleje +
      k.sz.elveszett(halmaz(k, d.counterexample.equal), nevsor(k, d.missing)) };
  }
  // Inside one component, or trivial: no steps to show.
  if (!d.derivation) {
    return { jel: `${d.index}.`, szoveg: eleje + (d.how === 'trivial'
      ? k.sz.trivialis(k.f.resze) : k.sz.komponensben(komponens(k, d.component))) };
  }
  return { jel: `${d.index}.`, al: lepesek(k, d), szoveg: eleje +
    k.sz.lepesekben(d.derivation.length, halmaz(k, d.left)) };
}

function fuggosegResz(k) {
  const { o, sz } = k;
  const ki = [cim(sz.fuggosegekCim)];
  if (!o.dependencies.length) ki.push(bekezdes(sz.nincsFuggoseg));
  else ki.push(lista(o.dependencies.slice(0, HATAR).map((d) => fuggoseg(k, d))));
  if (o.more > 0) ki.push(bekezdes(sz.tobbFuggoseg(o.more)));
  return ki;
}

// "R3 = {B, C}: BCNF", a component and its form, or why the form is not
// known.
const komponensSor = (k, nev, ids, forma, resze, r) =>
  `${nev} = ${halmaz(k, ids)}: ${forma ?? kihagyas(k, 'normal_form', r, resze)}`;

// The components to add (named after the input's), the key of U when the
// join needs it, and what the checks found.
function javaslatResz(k) {
  const { v, sz } = k;
  const ki = [cim(sz.javaslatCim, 4), bekezdes(sz.javaslatLeiras)];
  if (!v.suggestion.length) ki.push(bekezdes(sz.nincsFelveendo));
  const elemek = v.suggestion.map((s, i) => ({ szoveg: komponensSor(k,
    k.f.nev(s.name), s.names, s.normal_form, 'suggestion', i) + ' ' +
    sz.javitja(s.for) }));
  const kulcs = v.suggestion_key;
  const kulcsNev = kulcs ? k.f.nev(kulcs.name) : '';
  if (kulcs) {
    elemek.push({ szoveg: komponensSor(k, kulcsNev, kulcs.names, kulcs.normal_form,
      'suggestion_key', null) + sz.kulcsJel });
  }
  if (elemek.length) ki.push(lista(elemek));
  if (v.suggestion.length) {
    ki.push(bekezdes(v.suggestion_checked ? sz.javaslattalOrzo : sz.javaslattalNemOrzo));
    if (v.suggestion_lossless !== null) {
      ki.push(bekezdes(v.suggestion_lossless
        ? sz.javaslattalVesztesegmentes : sz.javaslattalVeszteseges));
    }
  }
  if (kulcs) {
    ki.push(bekezdes((kulcs.lossless ? sz.kulcsEleg : sz.kulcsNemEleg)(
      `${kulcsNev} = ${halmaz(k, kulcs.names)}`)));
  }
  return ki;
}

// A proposal in place of the input's components: its components (by the
// names the document gives them) with their forms, the key component
// marked, the chase's answer, and the dependencies it loses with their
// final Z and missing names.
function ajanlatResz(k, mi, cimSzo, leiras) {
  const { v, sz } = k;
  const e = v[mi];
  const ki = [cim(cimSzo, 4), bekezdes(leiras)];
  if (!e) return [...ki, bekezdes(kihagyas(k, mi))];
  if (e.components.length) {
    const nevek = e.component_names;
    ki.push(lista(e.components.map((ids, r) => ({ szoveg: komponensSor(k, k.f.nev(nevek[r]), ids,
      e.normal_forms[r], mi, r) + (e.key_component === r + 1 ? sz.kulcsKomponens : '') }))));
  }
  const veszteseg = (e.lossless ? sz.vesztesegmentes : sz.nemVesztesegmentes) + '; ';
  if (e.preserving) return [...ki, bekezdes(veszteseg + sz.orzo + '.')];
  const oldalak = v.lost_sides[mi];
  ki.push(bekezdes(veszteseg + sz.nemOrzo(e.lost.length)));
  ki.push(lista(e.lost_derivations.map((l, i) => ({ jel: `${l.index}.`,
    szoveg: sz.vesztett(fd(k, oldalak[i]), halmaz(k, l.z), nevsor(k, l.missing)) }))));
  return ki;
}

function javitasResz(k) {
  const { v, sz } = k;
  if (!v || !v.repair_needed) return [];
  return [cim(sz.javitasokCim), ...javaslatResz(k),
    ...ajanlatResz(k, 'synthesis_3nf', sz.szintezisCim, sz.szintezisLeiras),
    ...ajanlatResz(k, 'bcnf_decomposition', sz.bcnfCim, sz.bcnfLeiras)];
}

function osszekapcsolasResz(k) {
  const { o, f, sz } = k;
  const sor = o.full_row ? sz.teljesSor(komponens(k, o.full_row)) : '';
  return [cim(sz.osszekapcsolasCim),
    bekezdes(f.kiemel(sz.valasz(o.lossless)) + sz.tabloSzerint + sor)];
}

// "keys (all 3): {A, B}, ..." as the page has it; the reason when there
// are none or not all.
function kulcsokSzoveg(k, kulcsok, r) {
  const { sz } = k;
  if (!kulcsok) return `${sz.kulcsok}: ${kihagyas(k, 'keys', r)}`;
  const sor = kulcsok.keys.map((kl) => halmaz(k, kl)).join(', ');
  if (kulcsok.complete && kulcsok.keys.length === 1) return sz.kulcs + sor;
  const n = kulcsok.keys.length;
  const hany = kulcsok.complete ? sz.mind(n) : sz.reszben(n, kihagyas(k, 'keys', r));
  return `${sz.kulcsok} (${hany}): ${sor}`;
}

// A component's row: its cover, its keys, its form, or why each is
// missing.
function komponensCellak(k, c) {
  const { sz } = k;
  const r = c.index - 1;
  let fedes = kihagyas(k, 'cover', r);
  if (c.cover && !c.cover.length) fedes = sz.fedesUres;
  else if (c.cover) {
    const { ki, tobb } = hatarig(k, c.cover, (d) => fd(k, d));
    fedes = ki.join('; ') + (tobb && ' ' + tobb);
  }
  let kulcsok = kihagyas(k, 'keys', r);
  if (c.keys) {
    kulcsok = c.keys.keys.map((kl) => halmaz(k, kl)).join(', ') + (c.keys.complete ? ''
      : ` (${sz.reszben(c.keys.keys.length, kihagyas(k, 'keys', r))})`);
  }
  return [komponens(k, c.index), fedes, kulcsok, c.normal_form ?? kihagyas(k, 'normal_form', r)];
}

function vizsgaResz(k) {
  const { v, sz } = k;
  if (!v) return [];
  const ki = [cim(sz.vizsgaCim), bekezdes(sz.sema + nevsor(k, v.schema)),
    bekezdes(kulcsokSzoveg(k, v.keys, null)),
    bekezdes(sz.elsodlegesek + (!v.prime ? kihagyas(k, 'prime')
      : v.prime.length ? nevsor(k, v.prime) : sz.nincs)),
    bekezdes(sz.fedes)];
  if (!v.minimal_cover) ki.push(bekezdes(kihagyas(k, 'minimal_cover')));
  else if (!v.minimal_cover.length) ki.push(bekezdes(sz.fedesUres));
  else {
    const { ki: fd1, tobb } = hatarig(k, v.minimal_cover, (d) => ({ szoveg: fd(k, d) }));
    ki.push(lista(fd1));
    if (tobb) ki.push(bekezdes(tobb));
  }
  if (!v.components.length) return ki;
  const { ki: sorok, tobb } = hatarig(k, v.components, (c) => komponensCellak(k, c));
  ki.push(tabla(sz.oszlopok, sorok));
  if (tobb) ki.push(bekezdes(tobb));
  return ki;
}

function iras(oldal, angol, f) {
  const sz = SZAVAK[angol ? 'en' : 'hu'];
  const k = { o: oldal, v: oldal.exam, f, sz };
  const blokkok = [iteletResz, fuggosegResz, javitasResz, osszekapcsolasResz, vizsgaResz]
    .flatMap((resz) => resz(k));
  return [...f.eleje(sz), ...blokkok.map(f.blokk)].join('\n\n') + '\n';
}

// The document `oldal` as Markdown, in English when `angol`.
export const markdown = (oldal, angol) => iras(oldal, angol, MARKDOWN);

// The document `oldal` as a LaTeX fragment (no preamble), in English when
// `angol`.
export const latex = (oldal, angol) => iras(oldal, angol, LATEX);
