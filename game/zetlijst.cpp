#include "game/zetlijst.h"

#include <algorithm>

#include "game/vaknamen.h"

namespace velvik {

std::vector<ZetInLijst> ZettenVan(const Partij& partij) {
  std::vector<ZetInLijst> lijst;
  if (partij.Geschiedenis.empty()) return lijst;
  const int aantal = static_cast<int>(partij.Zetten.size());
  // The moves played before the history began (a game opened or continued), counted so that
  // the side to move at its start gets the right half of a number.
  int ervoor = std::max(0, partij.AantalBeurten - aantal);
  const bool donkerBegint = partij.Geschiedenis.front().AanZet == 2;
  if ((ervoor % 2 == 1) != donkerBegint) ++ervoor;
  for (int j = 0; j < aantal; ++j) {
    const int ply = ervoor + j;
    const int nummer = ply / 2 + 1;
    std::string tekst = ZetNotatie(partij.Zetten[static_cast<std::size_t>(j)]);
    if (ply % 2 == 0)
      tekst = std::to_string(nummer) + ". " + tekst;
    else if (j == 0)
      tekst = std::to_string(nummer) + ". ... " + tekst;
    lijst.push_back({tekst});
  }
  return lijst;
}

std::string ZettenRegel(const std::vector<ZetInLijst>& zetten) {
  std::string regel;
  for (const ZetInLijst& z : zetten) regel += (regel.empty() ? "" : " ") + z.Tekst;
  return regel;
}

}  // namespace velvik
