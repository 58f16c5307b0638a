// The worked solutions the copy buttons give (src/masolas.mjs), written
// from documents of the WebAssembly module: one lost dependency exactly, in
// both formats and languages; names that either format would read as
// markup; a kept dependency's steps; a lossy join; the limit on the
// dependencies; and what a document may lack.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { latex, markdown } from '../src/masolas.mjs';
import { oldalja } from './motorja.mjs';

// B -> C is lost: neither component holds both. The join is lossless
// through A.
const ELVESZETT = 'A,B\nA,C\n\nA->B\nB->C\n';

// What each format gives for it, in Hungarian and in English.
const MD_HU = `### Függőségőrzés

Ítélet: **nem függőségőrző**

Összegzés: 2 komponens, 2 függőség, ebből 1 elveszett

Komponensek: R1 = {A, B}, R2 = {A, C}

### Függőségek (az elveszettek elöl)

- **2.** B -> C: elveszett; végső Z = {B}, hiányzik: C
- **1.** A -> B: megmarad, az R1 komponensben

### Javítások

#### A javaslat: kiegészítés

A bemenet komponensei mellé.

- R3 = {B, C}: BCNF (javított függőség: 2.)

A javaslattal kiegészített felbontás függőségőrző (ellenőrizve).

A javaslattal kiegészített felbontás veszteségmentes (a tabló szerint).

#### 3NF-szintézis

A lenti minimális fedésből (Kulcsok és normálformák); a bemenet komponensei helyett.

- S1 = {A, B}: BCNF
- S2 = {B, C}: BCNF

veszteségmentes (a tabló szerint); függőségőrző (ellenőrizve).

#### BCNF-felbontás

A fedés első olyan függőségén bontva, amelynek bal oldala nem szuperkulcs, ha lehet, olyanon, amely semmit sem veszít el; a bemenet komponensei helyett.

- B1 = {B, C}: BCNF
- B2 = {A, B}: BCNF

veszteségmentes (a tabló szerint); függőségőrző (ellenőrizve).

### Veszteségmentes összekapcsolás

**veszteségmentes** (a tabló szerint): az R1 sora csupa a lett

### Kulcsok és normálformák

séma (U): A, B, C

kulcs: {A}

elsődleges attribútumok: A

minimális fedés (nem egyértelmű; ez a bemenet sorrendjét követi):

- A -> B
- B -> C

| Komponens | Függőségek (fedés) | Kulcsok | Normálforma |
| --- | --- | --- | --- |
| R1 | A -> B | {A} | BCNF |
| R2 | A -> C | {A} | BCNF |
`;

const MD_EN = `### Dependency preservation

Verdict: **not dependency-preserving** (nem függőségőrző)

Summary: 2 components, 2 dependencies, 1 lost

Components: R1 = {A, B}, R2 = {A, C}

### Dependencies (the lost ones first)

- **2.** B -> C: lost; final Z = {B}, missing: C
- **1.** A -> B: kept, inside R1

### Repairs

#### The suggestion: components to add

Beside the input's components.

- R3 = {B, C}: BCNF (for dependency 2)

With them the decomposition is dependency-preserving (checked).

With them the decomposition is lossless (by the chase).

#### 3NF synthesis

From the minimal cover below (Keys and normal forms); in place of the input's components.

- S1 = {A, B}: BCNF
- S2 = {B, C}: BCNF

lossless (by the chase); dependency-preserving (checked).

#### BCNF decomposition

Split on the cover's first dependency whose left side is not a superkey, one that loses nothing where there is one; in place of the input's components.

- B1 = {B, C}: BCNF
- B2 = {A, B}: BCNF

lossless (by the chase); dependency-preserving (checked).

### Lossless join

**lossless** (by the chase): the row of R1 became all a

### Keys and normal forms

schema (U): A, B, C

key: {A}

prime names: A

minimal cover (not unique; this one follows the input order):

- A -> B
- B -> C

| Component | Dependencies (cover) | Keys | Normal form |
| --- | --- | --- | --- |
| R1 | A -> B | {A} | BCNF |
| R2 | A -> C | {A} | BCNF |
`;

const TEX_HU = String.raw`% A fuggorzo eredménye LaTeX-részletként; a nem ASCII nevek UTF-8-ként
% maradtak benne, ezért UTF-8 LaTeX kell hozzá: ékezetes latin betűkhöz a
% 2018 utáni pdfLaTeX is jó, más írásokhoz XeLaTeX vagy LuaLaTeX kell egy
% olyan betűtípussal, amelyben megvannak.

\subsection*{Függőségőrzés}

Ítélet: \textbf{nem függőségőrző}

Összegzés: 2 komponens, 2 függőség, ebből 1 elveszett

Komponensek: R1 = \{A, B\}, R2 = \{A, C\}

\subsection*{Függőségek (az elveszettek elöl)}

\begin{itemize}
  \item[2.] B $\rightarrow$ C: elveszett; végső Z = \{B\}, hiányzik: C
  \item[1.] A $\rightarrow$ B: megmarad, az R1 komponensben
\end{itemize}

\subsection*{Javítások}

\subsubsection*{A javaslat: kiegészítés}

A bemenet komponensei mellé.

\begin{itemize}
  \item R3 = \{B, C\}: BCNF (javított függőség: 2.)
\end{itemize}

A javaslattal kiegészített felbontás függőségőrző (ellenőrizve).

A javaslattal kiegészített felbontás veszteségmentes (a tabló szerint).

\subsubsection*{3NF-szintézis}

A lenti minimális fedésből (Kulcsok és normálformák); a bemenet komponensei helyett.

\begin{itemize}
  \item S1 = \{A, B\}: BCNF
  \item S2 = \{B, C\}: BCNF
\end{itemize}

veszteségmentes (a tabló szerint); függőségőrző (ellenőrizve).

\subsubsection*{BCNF-felbontás}

A fedés első olyan függőségén bontva, amelynek bal oldala nem szuperkulcs, ha lehet, olyanon, amely semmit sem veszít el; a bemenet komponensei helyett.

\begin{itemize}
  \item B1 = \{B, C\}: BCNF
  \item B2 = \{A, B\}: BCNF
\end{itemize}

veszteségmentes (a tabló szerint); függőségőrző (ellenőrizve).

\subsection*{Veszteségmentes összekapcsolás}

\textbf{veszteségmentes} (a tabló szerint): az R1 sora csupa a lett

\subsection*{Kulcsok és normálformák}

séma (U): A, B, C

kulcs: \{A\}

elsődleges attribútumok: A

minimális fedés (nem egyértelmű; ez a bemenet sorrendjét követi):

\begin{itemize}
  \item A $\rightarrow$ B
  \item B $\rightarrow$ C
\end{itemize}

\begin{tabular}{lp{0.29\linewidth}p{0.19\linewidth}p{0.18\linewidth}}
\hline
Komponens & Függőségek (fedés) & Kulcsok & Normálforma \\
\hline
R1 & A $\rightarrow$ B & \{A\} & BCNF \\
R2 & A $\rightarrow$ C & \{A\} & BCNF \\
\hline
\end{tabular}
`;

const TEX_EN = String.raw`% fuggorzo's result as a LaTeX fragment. Non-ASCII names are kept in it
% as UTF-8, so it needs a UTF-8 LaTeX: pdfLaTeX from 2018 on for accented
% Latin letters, XeLaTeX or LuaLaTeX with a font that has them for other
% scripts.

\subsection*{Dependency preservation}

Verdict: \textbf{not dependency-preserving} (nem függőségőrző)

Summary: 2 components, 2 dependencies, 1 lost

Components: R1 = \{A, B\}, R2 = \{A, C\}

\subsection*{Dependencies (the lost ones first)}

\begin{itemize}
  \item[2.] B $\rightarrow$ C: lost; final Z = \{B\}, missing: C
  \item[1.] A $\rightarrow$ B: kept, inside R1
\end{itemize}

\subsection*{Repairs}

\subsubsection*{The suggestion: components to add}

Beside the input's components.

\begin{itemize}
  \item R3 = \{B, C\}: BCNF (for dependency 2)
\end{itemize}

With them the decomposition is dependency-preserving (checked).

With them the decomposition is lossless (by the chase).

\subsubsection*{3NF synthesis}

From the minimal cover below (Keys and normal forms); in place of the input's components.

\begin{itemize}
  \item S1 = \{A, B\}: BCNF
  \item S2 = \{B, C\}: BCNF
\end{itemize}

lossless (by the chase); dependency-preserving (checked).

\subsubsection*{BCNF decomposition}

Split on the cover's first dependency whose left side is not a superkey, one that loses nothing where there is one; in place of the input's components.

\begin{itemize}
  \item B1 = \{B, C\}: BCNF
  \item B2 = \{A, B\}: BCNF
\end{itemize}

lossless (by the chase); dependency-preserving (checked).

\subsection*{Lossless join}

\textbf{lossless} (by the chase): the row of R1 became all a

\subsection*{Keys and normal forms}

schema (U): A, B, C

key: \{A\}

prime names: A

minimal cover (not unique; this one follows the input order):

\begin{itemize}
  \item A $\rightarrow$ B
  \item B $\rightarrow$ C
\end{itemize}

\begin{tabular}{lp{0.29\linewidth}p{0.19\linewidth}p{0.18\linewidth}}
\hline
Component & Dependencies (cover) & Keys & Normal form \\
\hline
R1 & A $\rightarrow$ B & \{A\} & BCNF \\
R2 & A $\rightarrow$ C & \{A\} & BCNF \\
\hline
\end{tabular}
`;

test('a lost dependency as Markdown and as LaTeX, in both languages', () => {
  for (const [angol, md, tex] of [[false, MD_HU, TEX_HU], [true, MD_EN, TEX_EN]]) {
    const oldal = oldalja(ELVESZETT, angol);
    assert.equal(markdown(oldal, angol), md, angol ? 'en' : 'hu');
    assert.equal(latex(oldal, angol), tex, angol ? 'en' : 'hu');
  }
});

// Names as the input format allows them (any bytes but a comma and a line
// end) and as each format must write them to stay plain text. The text
// shows a name with braces between ⟨ and ⟩, which LaTeX gets as math.
const NEVEK = [
  { nev: 'underscore', be: 'a_b', md: String.raw`a\_b`, tex: String.raw`a\_b` },
  { nev: 'ampersand', be: 'c&d', md: String.raw`c\&d`, tex: String.raw`c\&d` },
  { nev: 'percent', be: 'p%q', md: 'p%q', tex: String.raw`p\%q` },
  { nev: 'dollar', be: 'x$y', md: String.raw`x\$y`, tex: String.raw`x\$y` },
  { nev: 'hash', be: '#1', md: String.raw`\#1`, tex: String.raw`\#1` },
  { nev: 'braces', be: '{z}', md: '⟨{z}⟩', tex: String.raw`$\langle$\{z\}$\rangle$` },
  { nev: 'backslash', be: 'b\\c', md: String.raw`b\\c`, tex: String.raw`b\textbackslash{}c` },
  { nev: 'caret', be: 'u^v', md: 'u^v', tex: String.raw`u\textasciicircum{}v` },
  { nev: 'tilde', be: 'w~t', md: String.raw`w\~t`, tex: String.raw`w\textasciitilde{}t` },
  { nev: 'bar', be: 'm|n', md: String.raw`m\|n`, tex: String.raw`m\textbar{}n` },
  { nev: 'star', be: 's*t', md: String.raw`s\*t`, tex: 's*t' },
  { nev: 'backticks', be: '`k`', md: '\\`k\\`', tex: '`k`' },
  { nev: 'brackets', be: '[l]', md: String.raw`\[l\]`, tex: '{[}l{]}' },
  { nev: 'angle brackets', be: '<h>', md: String.raw`\<h\>`,
    tex: String.raw`\textless{}h\textgreater{}` },
  { nev: 'a list marker', be: '-- x', md: String.raw`\-- x`, tex: '-{}- x' },
  { nev: 'a number', be: '1. y', md: String.raw`1\. y`, tex: '1. y' },
  { nev: 'accented', be: 'város', md: 'város', tex: 'város' },
];

test('names are escaped in each format', () => {
  for (const e of NEVEK) {
    const oldal = oldalja(`${e.be},x\n\n${e.be}->x\n`, true);
    const md = markdown(oldal, true).split('\n');
    assert.equal(md.find((s) => s.startsWith('- **1.**')), `- **1.** ${e.md} -> x: kept, inside R1`, e.nev);
    assert.equal(md.find((s) => s.startsWith('| R1 ')), `| R1 | ${e.md} -> x | {${e.md}} | BCNF |`,
      e.nev);
    const tex = latex(oldal, true).split('\n');
    assert.equal(tex.find((s) => s.startsWith('  \\item[1.]')),
      `  \\item[1.] ${e.tex} $\\rightarrow$ x: kept, inside R1`, e.nev);
    assert.equal(tex.find((s) => s.startsWith('R1 &')),
      `R1 & ${e.tex} $\\rightarrow$ x & \\{${e.tex}\\} & BCNF \\\\`, e.nev);
  }
});

// D -> A is in no component; it is kept through all three.
const GYURU = 'A,B\nB,C\nC,D\n\nA->B\nB->C\nC->D\nD->A\n';

const LEPESEK = [
  { nev: 'Markdown, Hungarian', irj: markdown, angol: false, vart: `
- **4.** D -> A: megmarad 3 lépésben; kezdetben Z = {D}:
  1. R3: Z ∩ R3 = {D}, hozzáadja: C (felhasznált függőségek: 4., 1., 2.)
  2. R2: Z ∩ R2 = {C}, hozzáadja: B (felhasznált függőségek: 3., 4., 1.)
  3. R1: Z ∩ R1 = {B}, hozzáadja: A (felhasznált függőségek: 2., 3., 4.)

` },
  { nev: 'LaTeX, English', irj: latex, angol: true, vart: String.raw`
  \item[4.] D $\rightarrow$ A: kept in 3 steps; at first Z = \{D\}:
    \begin{enumerate}
      \item R3: Z $\cap$ R3 = \{D\} adds C (by dependencies 4, 1, 2)
      \item R2: Z $\cap$ R2 = \{C\} adds B (by dependencies 3, 4, 1)
      \item R1: Z $\cap$ R1 = \{B\} adds A (by dependencies 2, 3, 4)
    \end{enumerate}
\end{itemize}
` },
];

test('a kept dependency with its steps', () => {
  for (const e of LEPESEK)
    assert.ok(e.irj(oldalja(GYURU, e.angol), e.angol).includes(e.vart), e.nev);
});

test('a lossy join has no full row', () => {
  const be = 'A,B\nB,C\n\nA->C\n';
  assert.ok(markdown(oldalja(be, true), true)
    .includes('\n### Lossless join\n\n**lossy** (by the chase)\n\n### '));
  assert.ok(latex(oldalja(be, false), false).includes(String.raw`
\subsection*{Veszteségmentes összekapcsolás}

\textbf{nem veszteségmentes} (a tabló szerint)

\subsection*`));
});

// 46 names with every dependency between two of them: 2,070, of which the
// document lists 2,000.
test('the dependencies left out are counted', () => {
  const nevek = Array.from({ length: 46 }, (_, i) => 'a' + i);
  const be = nevek.join(',') + '\n\n' +
    nevek.flatMap((x) => nevek.filter((y) => y !== x).map((y) => `${x}->${y}\n`)).join('');
  for (const [angol, megjegyzes] of [[true, '… and 70 more dependencies, left out here.'],
    [false, '… és még 70 függőség, ezek itt nem szerepelnek.']]) {
    const oldal = oldalja(be, angol);
    const md = markdown(oldal, angol).split('\n');
    assert.equal(md.filter((s) => s.startsWith('- **')).length, 2000);
    assert.ok(md.includes(megjegyzes));
    const tex = latex(oldal, angol).split('\n');
    assert.equal(tex.filter((s) => s.startsWith('  \\item[')).length, 2000);
    assert.ok(tex.includes(megjegyzes));
  }
});

// The engine leaves a piece out when its budget runs out or the report has
// none; the document says which, and the text says so where the piece
// would be.
const HIANYOK = [
  { nev: 'no exam', valtoztat: (o) => { o.exam = null; },
    md: '\n### Lossless join\n\n**lossless** (by the chase): the row of R1 became all a\n',
    nincs: ['### Repairs', '### Keys and normal forms'] },
  { nev: 'the minimal cover out of budget',
    valtoztat: (o) => {
      o.exam.minimal_cover = null;
      o.exam.not_computed.push({ what: 'minimal_cover', budget: 3000000, unit: 'steps' });
    },
    md: '\nminimal cover (not unique; this one follows the input order):\n\n' +
      'not computed: the budget of 3000000 steps ran out\n\n| Component |' },
  { nev: 'a form with no reason given', valtoztat: (o) => { o.exam.components[0].normal_form = null; },
    md: '\n| R1 | A -> B | {A} | not computed |\n' },
  { nev: 'not all keys',
    valtoztat: (o) => {
      o.exam.keys.complete = false;
      o.exam.not_computed.push({ what: 'keys', budget: 1, unit: 'keys' });
    },
    md: '\nkeys (1, not all: at most 1 keys are listed): {A}\n' },
  { nev: 'no synthesis',
    valtoztat: (o) => {
      o.exam.synthesis_3nf = null;
      o.exam.not_computed.push({ what: 'synthesis_3nf', budget: 100, unit: 'steps' });
    },
    md: '\n#### 3NF synthesis\n\nFrom the minimal cover below (Keys and normal forms); in place of the input\'s ' +
      'components.\n\nnot computed: the budget of 100 steps ran out\n\n#### BCNF' },
];

test('what the document lacks', () => {
  for (const e of HIANYOK) {
    const oldal = oldalja(ELVESZETT, true);
    e.valtoztat(oldal);
    const md = markdown(oldal, true);
    assert.ok(md.includes(e.md), `${e.nev}:\n${md}`);
    for (const n of e.nincs ?? []) assert.ok(!md.includes(n), e.nev);
  }
});

// A dependency kept without steps says why: trivial, or which component
// holds it; the subset sign is LaTeX's own in LaTeX.
test('a kept dependency without steps says why', () => {
  const oldal = oldalja('A,B\nB,C\n\nA,B->A\nB->C\n', true);
  const md = markdown(oldal, true).split('\n');
  assert.equal(md.find((s) => s.startsWith('- **1.**')), '- **1.** A, B -> A: kept, trivial (Y ⊆ X)');
  assert.equal(md.find((s) => s.startsWith('- **2.**')), '- **2.** B -> C: kept, inside R2');
  const tex = latex(oldalja('A,B\nB,C\n\nA,B->A\nB->C\n', false), false).split('\n');
  assert.equal(tex.find((s) => s.startsWith('  \\item[1.]')),
    '  \\item[1.] A, B $\\rightarrow$ A: megmarad, triviális (Y $\\subseteq$ X)');
  assert.equal(tex.find((s) => s.startsWith('  \\item[2.]')),
    '  \\item[2.] B $\\rightarrow$ C: megmarad, az R2 komponensben');
});

// The components go by the names the document gives them, the input's and
// the proposals' alike, each escaped as a name is: here names an exercise
// could give, with characters either format reads as markup.
test('the components by the document\'s names, escaped', () => {
  const oldal = oldalja(ELVESZETT, true);
  oldal.component_names = ['Fő_1', 'R&2'];
  oldal.exam.suggestion[0].name = 'R#3';
  oldal.exam.synthesis_3nf.component_names = ['S_1', 'S_2'];
  oldal.exam.bcnf_decomposition.component_names = ['B$1', 'B$2'];
  const md = markdown(oldal, true);
  for (const sor of [
    '\nComponents: Fő\\_1 = {A, B}, R\\&2 = {A, C}\n',
    '\n- **1.** A -> B: kept, inside Fő\\_1\n',
    '\n- R\\#3 = {B, C}: BCNF (for dependency 2)\n',
    '\n- S\\_1 = {A, B}: BCNF\n- S\\_2 = {B, C}: BCNF\n',
    '\n- B\\$1 = {B, C}: BCNF\n- B\\$2 = {A, B}: BCNF\n',
    ': the row of Fő\\_1 became all a\n',
    '\n| Fő\\_1 | A -> B | {A} | BCNF |\n| R\\&2 | A -> C | {A} | BCNF |\n',
  ]) assert.ok(md.includes(sor), `${sor}\n${md}`);
  const tex = latex(oldal, true);
  for (const sor of [
    'Components: Fő\\_1 = \\{A, B\\}, R\\&2 = \\{A, C\\}\n',
    '\\item[1.] A $\\rightarrow$ B: kept, inside Fő\\_1\n',
    '\\item R\\#3 = \\{B, C\\}: BCNF (for dependency 2)\n',
    '\\item S\\_1 = \\{A, B\\}: BCNF\n',
    '\\item B\\$2 = \\{A, B\\}: BCNF\n',
    ': the row of Fő\\_1 became all a\n',
    '\nFő\\_1 & A $\\rightarrow$ B & \\{A\\} & BCNF \\\\\n',
  ]) assert.ok(tex.includes(sor), `${sor}\n${tex}`);
  const gyuru = oldalja(GYURU, false);
  gyuru.component_names = ['P', 'Q', 'T_3'];
  assert.ok(markdown(gyuru, false).includes(
    '\n  1. T\\_3: Z ∩ T\\_3 = {D}, hozzáadja: C (felhasznált függőségek: 4., 1., 2.)\n'));
});
