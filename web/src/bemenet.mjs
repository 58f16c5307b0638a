// The input as the page holds it: the bytes the engine reads, and the text
// the editor shows.

const utf8Szigoru = new TextDecoder('utf-8', { fatal: true });
const cp1250 = new TextDecoder('windows-1250');
const utf8Kodolo = new TextEncoder();

// The bytes as text, read as the report's `auto` encoding reads them:
// UTF-8 when they are valid UTF-8, otherwise Windows-1250.
export function szovegkent(bajtok) {
  try {
    return { szoveg: utf8Szigoru.decode(bajtok), kodolas: 'utf-8' };
  } catch {
    return { szoveg: cp1250.decode(bajtok), kodolas: 'windows-1250' };
  }
}

export function bajtokkent(szoveg) {
  return utf8Kodolo.encode(szoveg);
}

// The output file's bytes with CR LF line ends, as the Windows program
// writes them (its text-mode stream turns every LF into CR LF).
export function crlf(bajtok) {
  let lf = 0;
  for (const b of bajtok) if (b === 10) lf++;
  const ki = new Uint8Array(bajtok.length + lf);
  let j = 0;
  for (const b of bajtok) {
    if (b === 10) ki[j++] = 13;
    ki[j++] = b;
  }
  return ki;
}
