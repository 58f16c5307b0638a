#include "javitas.h"

#include <algorithm>
#include <cstddef>
#include <vector>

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

}  // namespace

std::string JavitottBemenet(std::string_view bemenet,
                            KomponensSzakaszVege const& vege,
                            Jelentes const& j) {
  if (j.javaslatok.empty()) return std::string(bemenet);
  std::string sorok;
  for (Jelentes::Javaslat const& javaslat : j.javaslatok)
    KomponensSor(sorok, javaslat.nevek, j.nevek, vege.crLf);
  if (!vege.uresSor) sorok += vege.crLf ? "\r\n" : "\n";
  std::size_t const hely = std::min(vege.hely, bemenet.size());
  std::string ki;
  ki.reserve(bemenet.size() + sorok.size());
  ki.append(bemenet.substr(0, hely));
  ki += sorok;
  ki.append(bemenet.substr(hely));
  return ki;
}
