// Draws the report's blocks (src/irok/include/blokkjson.h) as HTML, the
// same for every section: a heading as hN, a line as p, items as nested
// lists (a numbered one's number as its label), a table with its first row
// and each row's first cell as headers. The words are the report's; the
// names come from the page's document by id.
import { elem } from './elemek.mjs';

const nevei = (oldal, ids, ures = '') =>
  ids.length ? ids.map((a) => oldal.names[a]).join(', ') : ures;

// A span's text, as the text report writes it.
function szovege(oldal, s) {
  switch (s.k) {
    case 'number': return String(s.n);
    case 'name': return oldal.names[s.id];
    case 'names': return nevei(oldal, s.ids);
    case 'set': return `{${nevei(oldal, s.ids)}}`;
    case 'side': return nevei(oldal, s.ids, '∅');
    case 'fd': return `${nevei(oldal, s.left, '∅')} -> ${nevei(oldal, s.right, '∅')}`;
    case 'arrow': return ' -> ';
    case 'component': return oldal.component_names[s.i];
    default: return s.t;
  }
}

// A dependency or a set never breaks inside; the verdict stands out.
function span(oldal, s) {
  if (s.k === 'verdict') return elem('strong', 'itelet', s.t);
  if (s.k === 'fd' || s.k === 'set') return elem('span', 'egyben', szovege(oldal, s));
  return document.createTextNode(szovege(oldal, s));
}

function sor(oldal, tag, b) {
  const e = elem(tag, b.kind === 'heading' ? 'cim' : 'sor');
  if (b.number) e.append(elem('span', 'sorszam', `${b.number}. `));
  e.append(...b.spans.map((s) => span(oldal, s)));
  return e;
}

let tablaSzam = 0;

// A table under the line it belongs to, which names it.
function tabla(oldal, b, cimke) {
  const table = elem('table', 'blokkTabla');
  if (cimke) {
    cimke.id ||= `blokkSor${++tablaSzam}`;
    table.setAttribute('aria-labelledby', cimke.id);
  }
  b.rows.forEach((r, i) => {
    const tr = (i === 0 ? table.createTHead() : table.tBodies[0] ?? table.createTBody()).insertRow();
    r.forEach((s, c) => {
      const cella = i === 0 || c === 0 ? elem('th') : elem('td');
      if (cella.tagName === 'TH') cella.scope = i === 0 ? 'col' : 'row';
      cella.textContent = szovege(oldal, s);
      tr.append(cella);
    });
  });
  const doboz = elem('div', 'tablaDoboz');
  doboz.append(table);
  return doboz;
}

// Appends the blocks `blokkok` to `hely`; headings from h`cimSzint`. An
// item goes into the list of its depth, a list inside the last item
// above it; a line or a table of depth d under the last item above d.
export function rajzol(hely, oldal, blokkok, cimSzint = 4) {
  const listak = []; // the open lists, the outermost first: { melyseg, ul }
  const alatta = (melyseg) => {
    while (listak.length && listak.at(-1).melyseg >= melyseg) listak.pop();
    return listak.at(-1)?.ul.lastElementChild ?? hely;
  };
  for (const b of blokkok) {
    if (b.kind === 'break') continue;
    if (b.kind === 'item') {
      while (listak.length && listak.at(-1).melyseg > b.depth) listak.pop();
      if (listak.at(-1)?.melyseg !== b.depth) {
        const ul = elem('ul', `pontok szint${b.depth}`);
        (listak.at(-1)?.ul.lastElementChild ?? hely).append(ul);
        listak.push({ melyseg: b.depth, ul });
      }
      const li = elem('li', 'pont');
      li.append(sor(oldal, 'p', b));
      listak.at(-1).ul.append(li);
    } else if (b.kind === 'table') {
      const szulo = alatta(b.depth);
      szulo.append(tabla(oldal, b, szulo === hely ? null : szulo.querySelector(':scope > .sor')));
    } else {
      const tag = b.kind === 'heading' ? `h${Math.min(6, cimSzint + b.depth)}` : 'p';
      alatta(b.depth).append(sor(oldal, tag, b));
      if (b.depth === 0) listak.length = 0;
    }
  }
}

// The blocks of section `nev` of the page's document (none when the
// report has not that piece), and how many it leaves out.
export const szakasz = (oldal, nev) => oldal.sections[nev] ?? { blocks: [], more: 0 };
