#ifndef FUGGORZO_BENCH_CSALADOK_H
#define FUGGORZO_BENCH_CSALADOK_H

#include <cstdint>
#include <string>

// Generated instance files, the same bytes on every platform for the same
// arguments (fixed seeds, no library distributions). Attributes are a1..aN.

// a_i->a_{i+1} and aN->a1, components {a_i, a_{i+1}} for i < N, listed
// forwards or backwards. Preserved: aN->a1 holds only around the whole ring.
std::string Ciklus(int n, bool visszafele);

// U attributes on a ring, N windows of U/N+1 consecutive attributes listed
// against the ring's direction, a_i->a_{i+1} for all i plus M-U random
// a_i->a_{i+k} with 2 <= k <= 4U/N. Preserved; with `rontott`, one more
// dependency at the end leads to an attribute outside every component.
std::string Lanc(int u, int m, int n, bool rontott, std::uint64_t mag = 1);

// One component of `attributumok` attributes and `sorok` dependency lines
// of the form a,b->c inside it (mostly repeats when there are many lines).
std::string Helyi(int attributumok, int sorok, std::uint64_t mag = 2);

// One component line of `n` names and `n` random dependencies inside it.
std::string Szeles(int n, std::uint64_t mag = 3);

#endif  // FUGGORZO_BENCH_CSALADOK_H
