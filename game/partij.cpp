#include "game/partij.h"

namespace velvik {

OpgeslagenSpel AlsBestand(const Partij& partij) {
  OpgeslagenSpel spel;
  spel.Positie = partij.Positie;
  spel.EenSpeler = partij.TegenComputer ? -1 : 0;
  spel.AantalBeurten = partij.AantalBeurten;
  spel.Tijd1 = partij.Tijd1;
  spel.Tijd2 = partij.Tijd2;
  spel.Gewonnen1 = partij.Gewonnen1;
  spel.Gewonnen2 = partij.Gewonnen2;
  spel.Omgedraaid = partij.Omgedraaid;
  return spel;
}

Partij UitBestand(const OpgeslagenSpel& spel) {
  Partij partij;
  partij.Positie = spel.Positie;
  partij.Geschiedenis.assign(1, spel.Positie);
  partij.TegenComputer = spel.EenSpeler != 0;
  partij.AantalBeurten = spel.AantalBeurten;
  partij.Tijd1 = spel.Tijd1;
  partij.Tijd2 = spel.Tijd2;
  partij.Gewonnen1 = spel.Gewonnen1;
  partij.Gewonnen2 = spel.Gewonnen2;
  partij.Omgedraaid = spel.Omgedraaid;
  return partij;
}

}  // namespace velvik
