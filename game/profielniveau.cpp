#include "game/profielniveau.h"

#include <algorithm>

namespace velvik {

namespace {
// The step played: the practice steps only with Vanzelf.
int Gespeeld(const Profiel& profiel) {
  return std::clamp(profiel.Trede, profiel.Vanzelf ? LaagsteTrede : EersteKeer, HoogsteTrede);
}
}  // namespace

ComputerNiveau NiveauVan(const Profiel& profiel) {
  const int trede = Gespeeld(profiel);
  return {TredeIsBedenktijd(trede), TredeWaarde(trede)};
}

void NaPartijTegenComputer(Profiel& profiel, PartijUitslag uitslag) {
  const int trede = Gespeeld(profiel);
  if (uitslag == PartijUitslag::Gewonnen)
    ++profiel.Gewonnen[static_cast<std::size_t>(std::max(trede, EersteKeer))];
  if (!profiel.Vanzelf) return;
  const VanzelfStand na = VolgendeStand({trede, profiel.Punten}, uitslag);
  profiel.Trede = na.Trede;
  profiel.Punten = na.Punten;
}

}  // namespace velvik
