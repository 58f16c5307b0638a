#ifndef FUGGORZO_MEGJELENITES_H
#define FUGGORZO_MEGJELENITES_H

#include <string>
#include <string_view>

// A name as the report shows it: as read, but between ⟨ and ⟩ when it
// could be misread in a list (an empty one, one with a comma, a brace, an
// arrow, a leading or trailing space, or a control byte), with control
// bytes shown as \xHH and a backslash as \\ there.
std::string Megjelenites(std::string const& nev);

// The Hungarian article before `nev` (a component's name as shown): "az"
// where it is said with a vowel first, else "a". A letter said on its own
// counts by its name: R1, S'1 and AB are said "er egy", "es vessző egy",
// "á bé", hence "az R1"; a word by its first letter (a Főnökök, az Ügyfél);
// a number by how it is said (az 5, az 1000, a 10).
char const* Nevelo(std::string_view nev);

#endif  // FUGGORZO_MEGJELENITES_H
