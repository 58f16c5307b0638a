#include "javitas.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "elemzo.h"

namespace {

// One component line, read back as the names `ids`.
void KomponensSor(std::string& ki, std::vector<int> const& ids,
                  std::vector<std::string> const& nevek, bool crLf) {
  std::size_t const eleje = ki.size();
  for (std::size_t i = 0; i < ids.size(); ++i) {
    if (i > 0) ki += ',';
    ki += nevek[static_cast<std::size_t>(ids[i])];
  }
  // The single empty name would make an empty line, which ends the
  // section; "," reads as that name (twice, and a component holds it
  // once).
  if (ki.size() == eleje) ki += ',';
  // A name's CR at the end of the line would pass for half of a CR LF; a
  // line end of CR LF after it keeps it.
  if (crLf || ki.back() == '\r') ki += '\r';
  ki += '\n';
}

// The component lines `sorok` where the section ended, after the input's
// first `eleje` bytes (its own component lines, or none of them), then
// the rest of the input. When no empty line ended the section, one is
// made, so that the rest still reads as dependencies.
std::string Osszerak(std::string_view bemenet, KomponensSzakaszVege const& vege,
                     std::size_t eleje, std::string sorok) {
  if (!vege.uresSor) sorok += vege.crLf ? "\r\n" : "\n";
  std::size_t const hely = std::min(vege.hely, bemenet.size());
  std::string ki;
  ki.reserve(eleje + sorok.size() + (bemenet.size() - hely));
  ki.append(bemenet.substr(0, std::min(eleje, hely)));
  ki += sorok;
  ki.append(bemenet.substr(hely));
  return ki;
}

}  // namespace

std::string JavitottBemenet(std::string_view bemenet,
                            KomponensSzakaszVege const& vege,
                            Jelentes const& j) {
  if (j.javaslatok.empty()) return std::string(bemenet);
  std::string sorok;
  for (Jelentes::Javaslat const& javaslat : j.javaslatok)
    KomponensSor(sorok, javaslat.nevek, j.nevek, vege.crLf);
  return Osszerak(bemenet, vege, vege.hely, std::move(sorok));
}

std::string KicsereltBemenet(std::string_view bemenet,
                             KomponensSzakaszVege const& vege,
                             std::vector<std::string> const& nevek,
                             std::vector<std::vector<int>> const& komponensek) {
  std::string sorok;
  for (std::vector<int> const& k : komponensek)
    KomponensSor(sorok, k, nevek, vege.crLf);
  return Osszerak(bemenet, vege, 0, std::move(sorok));
}
