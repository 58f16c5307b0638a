#ifndef FUGGORZO_NEVLISTA_H
#define FUGGORZO_NEVLISTA_H

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "jeloles.h"

// A set of names a reader types, such as the X of a closure asked for.

// As the input format writes a component line: split at every comma, byte
// for byte (spaces are part of a name, A,,B holds the empty name); the
// empty text is the empty set.
std::vector<std::string> FajlNevlista(std::string_view x);

// As an exercise writes a set, in the names `olvasat` read: braces around
// it are dropped, the names are split at commas and spaces, and a run that
// is no name of the exercise is read letter by letter when the exercise's
// runs were (AB is A, B), each letter then a name of it. nullopt when some
// name is none of the exercise's; `ismeretlen` is then the first such, as
// written (of a run read letter by letter, the letter).
std::optional<std::vector<std::string>> TankonyviNevlista(
    std::string_view x, JelolesOlvasat const& olvasat, std::string& ismeretlen);

#endif  // FUGGORZO_NEVLISTA_H
