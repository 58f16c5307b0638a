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

// U attributes on a ring, N windows of U/N+b consecutive attributes
// (neighbours overlap by b), listed along the ring or, `visszafele`,
// against it; a_i..a_(i+b-1) -> a_(i+b) for every i plus M-U random
// a_i..a_(i+b-1) -> a_(i+k) with b+1 <= k <= 4U/N: left sides of b names.
// Preserved; with `rontott`, a1..ab -> zz at the end leads outside.
std::string LancB(int b, int u, int m, int n, bool visszafele, bool rontott,
                  std::uint64_t mag = 4);

// One component of `attributumok` attributes and `sorok` dependency lines
// of the form a,b->c inside it (mostly repeats when there are many lines).
std::string Helyi(int attributumok, int sorok, std::uint64_t mag = 2);

// N random overlapping windows over U attributes on a ring, and M random
// dependencies: a left side of 1 to 3 names of one window, a right side of
// one name from the same window or (a third of them) from anywhere. Then
// the components the report suggests are appended, so that the instance is
// preserved while most dependencies still need steps.
std::string Vegyes(int u, int m, int n, std::uint64_t mag = 5);

// A path a0 -> a1 -> ... -> a(N-1) (N-1 dependencies, no way back) cut
// into C windows of N/C+1 consecutive names, neighbours sharing one name
// (the last window ends at a(N-1)): thousands of small components whose
// closures, taken over all of F, would each run to the path's end.
std::string Ut(int n, int c);

// One component line of `n` names and `n` random dependencies inside it.
std::string Szeles(int n, std::uint64_t mag = 3);

// Exam exercises at scale.

// N names a1..aN, C components of 3 to N/3 random names each, M random
// dependencies of 1 to 3 left names and one right name.
std::string VeletlenSema(int n, int m, int c, std::uint64_t mag);

// K blocks of B names; component i is blocks i and i+1 (around), and each
// block has 3B/2 random dependencies of 1 or 2 of its names on the left
// and a name of it or of the next block on the right.
std::string Blokkok(int k, int b, std::uint64_t mag = 6);

// One component of a1..aN, b1..bN with a_i->b_i and b_i->a_i: 2^N keys.
std::string Parok(int n);

// The component a1..aN, b1..bN, d under a_i->c_i, b_i->c_i and
// c1..cN->d: its projection needs 2^N left sides for d.
std::string ExpVetulet(int n);

// Stress inputs.

// `bajtok` bytes with no line end at all: one name of 'x's.
std::string NincsSorveg(std::size_t bajtok);

// One component line of `n` commas (so the empty name), nothing else.
std::string Vesszok(std::size_t n);

// `bajtok` NUL bytes.
std::string NulBajtok(std::size_t bajtok);

// `n` component lines "," (each the empty name), then ->, as a dependency.
std::string UresNevek(int n);

// `n` names of `hossz` bytes each, components and dependencies on a ring.
std::string HosszuNevek(int n, std::size_t hossz);

// A component A,B and `n` identical dependency lines A->B.
std::string AzonosSorok(int n);

#endif  // FUGGORZO_BENCH_CSALADOK_H
