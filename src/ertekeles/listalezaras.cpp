/*
 * Computes closures under a given list of dependencies in two ways. ListaLevezet counts, for each
 * dependency, the left names not yet reached and fires it at zero, recording the steps.
 * ListaKovetkezes gives only a yes or no: it splits the list once into dependencies with a single
 * right name, then reuses that index for each question, banning the pieces of a left-out entry
 * while it runs.
 */
#include "listalezaras.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>

#include "keret.h"

namespace {

std::size_t Ix(int i) { return static_cast<std::size_t>(i); }

class ListaSzamlalo {
 public:
  ListaSzamlalo(int nevDb, std::vector<Ertekeles::Fd> const& lista,
                int kihagyott)
      : lista_(lista),
        kihagyott_(kihagyott),
        elofordul_(Ix(nevDb)),
        benne_(Ix(nevDb), 0),
        hiany_(lista.size()) {
    for (std::size_t d = 0; d < lista.size(); ++d) {
      // A left side may repeat a name: count each once.
      std::vector<int> bal = lista[d].bal;
      std::sort(bal.begin(), bal.end());
      bal.erase(std::unique(bal.begin(), bal.end()), bal.end());
      hiany_[d] = static_cast<int>(bal.size());
      for (int a : bal) elofordul_[Ix(a)].push_back(static_cast<int>(d));
    }
  }

  // Good for one run per object, since it uses up the counts in hiany_. With 0 -> 1, 1 -> 2 and x
  // = {0}: reading 0 brings the first count to zero and adds 1, reading 1 fires the second and
  // adds 2, so the closure is {0, 1, 2}.
  LezarasUt Fut(std::vector<int> const& x) {
    LezarasUt ut;
    ut.kezdet = x;
    for (int a : x) Tesz(a);
    for (std::size_t d = 0; d < lista_.size(); ++d)
      if (hiany_[d] == 0) Tuzel(static_cast<int>(d), ut);
    // The list grows while it is read: no range-based loop.
    // NOLINTNEXTLINE(modernize-loop-convert)
    for (std::size_t i = 0; i < z_.size(); ++i)
      for (int d : elofordul_[Ix(z_[i])])
        if (--hiany_[Ix(d)] == 0) Tuzel(d, ut);
    // z_ had to keep the order of gain while it served as the queue; only the copy is sorted.
    ut.lezaras = z_;
    std::sort(ut.lezaras.begin(), ut.lezaras.end());
    return ut;
  }

 private:
  bool Tesz(int a) {
    if (benne_[Ix(a)]) return false;
    benne_[Ix(a)] = 1;
    z_.push_back(a);
    return true;
  }

  void Tuzel(int d, LezarasUt& ut) {
    // Positions start at 0, so a `kihagyott` of -1 matches none and leaves the whole list in
    // force.
    if (d == kihagyott_) return;
    Ertekeles::Fd const& fd = lista_[Ix(d)];
    LezarasLepes l{d, fd.sor, {}, {}, {}};
    for (int a : fd.jobb)
      if (Tesz(a)) l.uj.push_back(a);
    if (l.uj.empty()) return;
    l.bal = fd.bal;
    l.jobb = fd.jobb;
    ut.lepesek.push_back(std::move(l));
  }

  std::vector<Ertekeles::Fd> const& lista_;
  int kihagyott_;
  std::vector<std::vector<int>> elofordul_;
  std::vector<char> benne_;
  std::vector<int> hiany_;
  std::vector<int> z_;
};

}  // namespace

LezarasUt ListaLevezet(int nevDb, std::vector<Ertekeles::Fd> const& lista,
                       std::vector<int> x, int kihagyott) {
  std::sort(x.begin(), x.end());
  x.erase(std::unique(x.begin(), x.end()), x.end());
  return ListaSzamlalo(nevDb, lista, kihagyott).Fut(x);
}

namespace {

FdLista Felbontva(int nevDb, std::vector<Ertekeles::Fd> const& lista,
                  std::vector<std::vector<int>>& reszek) {
  FdLista f(nevDb);
  reszek.resize(lista.size());
  for (std::size_t d = 0; d < lista.size(); ++d)
    for (int a : lista[d].jobb) {
      if (std::find(lista[d].bal.begin(), lista[d].bal.end(), a) !=
          lista[d].bal.end())
        continue;
      // Db() is read before Hozzaad, so it is the position of the piece about to be added. AB ->
      // BC gives the one piece AB -> C; an entry with nothing new on its right gets an empty list.
      reszek[d].push_back(f.Db());
      f.Hozzaad(lista[d].bal, a);
    }
  return f;
}

}  // namespace

ListaKovetkezes::ListaKovetkezes(int nevDb,
                                 std::vector<Ertekeles::Fd> const& lista)
    : f_(Felbontva(nevDb, lista, reszek_)), z_(f_) {}

bool ListaKovetkezes::Kovetkezik(std::vector<int> const& bal,
                                 std::vector<int> const& jobb, int kihagyott) {
  std::vector<int> celok;
  for (int a : jobb)
    if (std::find(bal.begin(), bal.end(), a) == bal.end()) celok.push_back(a);
  if (celok.empty()) return true;
  // An entry is left out by banning all its pieces: for A -> BC both A -> B and A -> C.
  std::vector<int> const* tiltott =
      kihagyott >= 0 ? &reszek_[Ix(kihagyott)] : nullptr;
  if (tiltott)
    for (int d : *tiltott) z_.Tilt(d);
  Keret korlatlan(UINT64_MAX, UINT64_MAX);
  z_.ZarCelokig(bal, celok, korlatlan);
  // z_ is shared by later calls, so the bans must be lifted before returning, or this entry would
  // stay out of the next question.
  if (tiltott)
    for (int d : *tiltott) z_.Enged(d);
  return z_.CelokMegvannak();
}
