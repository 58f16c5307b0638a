#ifndef FUGGORZO_LISTAK_H
#define FUGGORZO_LISTAK_H

#include <cstddef>
#include <vector>

#include "futam.h"

// Many lists of ints stored one after the other, with where each begins:
// one allocation for all, and a list is a Futam.
class Listak {
 public:
  // Appends to the list being built; Lezar ends it, and the next Hozzaad
  // starts a new one.
  void Hozzaad(int x) { adat_.push_back(x); }
  void Lezar() { kezdet_.push_back(adat_.size()); }
  // Appends a whole list.
  template <typename Lista>
  void Felvesz(Lista const& lista) {
    for (int x : lista) adat_.push_back(x);
    Lezar();
  }
  // Makes room for `lista` more lists of `elem` ints in all.
  void Foglal(std::size_t lista, std::size_t elem);

  std::size_t Darab() const { return kezdet_.size() - 1; }
  std::size_t Meret() const { return adat_.size(); }  // all lists' ints
  Futam operator[](std::size_t i) const {
    return {adat_.data() + kezdet_[i], adat_.data() + kezdet_[i + 1]};
  }

  // The lists "which lists hold x" for x in [0, n), each in list order.
  Listak Megfordit(std::size_t n) const;

 private:
  std::vector<int> adat_;
  std::vector<std::size_t> kezdet_{0};
};

#endif  // FUGGORZO_LISTAK_H
