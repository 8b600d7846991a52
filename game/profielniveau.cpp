#include "game/profielniveau.h"

#include <algorithm>

namespace velvik {

ComputerNiveau NiveauVan(const Profiel& profiel) {
  const int trede = std::clamp(profiel.Trede, 0, VanzelfTreden - 1);
  return {TredeIsBedenktijd(trede), TredeWaarde(trede)};
}

void NaPartijTegenComputer(Profiel& profiel, PartijUitslag uitslag) {
  const int trede = std::clamp(profiel.Trede, 0, VanzelfTreden - 1);
  if (uitslag == PartijUitslag::Gewonnen) ++profiel.Gewonnen[static_cast<std::size_t>(trede)];
  if (!profiel.Vanzelf) return;
  const VanzelfStand na = VolgendeStand({trede, profiel.Punten}, uitslag);
  profiel.Trede = na.Trede;
  profiel.Punten = na.Punten;
}

}  // namespace velvik
