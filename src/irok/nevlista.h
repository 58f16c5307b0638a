#ifndef FUGGORZO_NEVLISTA_H
#define FUGGORZO_NEVLISTA_H

#include <string>
#include <string_view>
#include <vector>

#include "iropuffer.h"

// How the text report's sections write a set of names: `ids` index
// `nevek`, the names as the report shows them, in the order given.

// "A, B" (nothing for none).
void Nevsor(IroPuffer& ki, std::vector<int> const& ids,
            std::vector<std::string> const& nevek);
// "{A, B}", "{}" for none.
void NevHalmaz(IroPuffer& ki, std::vector<int> const& ids,
               std::vector<std::string> const& nevek);
// A dependency's side: "A, B", or "∅" for an empty one.
void NevOldal(IroPuffer& ki, std::vector<int> const& ids,
              std::vector<std::string> const& nevek);

// The Hungarian article before `nev` (a component's name as shown): "az"
// where it is said with a vowel first, else "a". A letter said on its own
// counts by its name: R1, S'1 and AB are said "er egy", "es vessző egy",
// "á bé", hence "az R1"; a word by its first letter (a Főnökök, az Ügyfél);
// a number by how it is said (az 5, az 1000, a 10).
char const* Nevelo(std::string_view nev);

#endif  // FUGGORZO_NEVLISTA_H
