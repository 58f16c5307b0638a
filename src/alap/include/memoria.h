#ifndef FUGGORZO_MEMORIA_H
#define FUGGORZO_MEMORIA_H

#include <cstddef>

// Tunes the C allocator for this program's pattern: tables that grow to
// tens of megabytes while the input is read and live until the end. To be
// called once, first thing in main; where there is nothing to tune, it
// does nothing.
void MemoriaHangolas();

// Asks for the block [eleje, eleje + bajt), allocated and not yet written,
// to be backed by huge pages: a large table read at random positions then
// costs far fewer address-translation misses. Only a hint; it changes
// nothing else, and does nothing where there are no such pages.
void NagyLapokatKer(void* eleje, std::size_t bajt);

#endif  // FUGGORZO_MEMORIA_H
