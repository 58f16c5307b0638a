#ifndef FUGGORZO_MEMORIA_H
#define FUGGORZO_MEMORIA_H

// Tunes the C allocator for this program's pattern: tables that grow to
// tens of megabytes while the input is read and live until the end. To be
// called once, first thing in main; where there is nothing to tune, it
// does nothing.
void MemoriaHangolas();

#endif  // FUGGORZO_MEMORIA_H
