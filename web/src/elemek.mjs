// What the page's views build with: an element, and the document's names
// by id worded as the text report writes them.

export function elem(tag, osztaly, szoveg) {
  const e = document.createElement(tag);
  if (osztaly) e.className = osztaly;
  if (szoveg !== undefined) e.textContent = szoveg;
  return e;
}

// What the document calls the input's component `n`, counted from 1 as
// the document counts them.
export const komponensNev = (oldal, n) => oldal.component_names[n - 1];

// A list of names (an empty one as ∅), a set, and a dependency X -> Y.
export const nevsor = (oldal, ids) => ids.length ? ids.map((a) => oldal.names[a]).join(', ') : '∅';
export const halmaz = (oldal, ids) => `{${ids.map((a) => oldal.names[a]).join(', ')}}`;
export const fd = (oldal, d) => `${nevsor(oldal, d.left)} -> ${nevsor(oldal, d.right)}`;
