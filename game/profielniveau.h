#pragma once
// A child's level against the computer, kept in the child's profile (store/profielen.h): which
// level the computer plays for the child, and what a finished game changes, the games won at
// each level and, with "Vanzelf", the step of the ladder (ai/groei.h).

#include "ai/groei.h"
#include "store/profielen.h"

namespace velvik {

static_assert(AantalNiveauTreden == VanzelfTreden && LaagsteNiveauTrede == LaagsteTrede,
              "the profile keeps every step of the ladder");

// How the computer plays for a step: an easy level (a practice step -OefenTreden..-1, which
// only "Vanzelf" reaches, 0 "Eerste keer" .. AantalMakkelijk) or a think-time setting (1, 2, 3,
// 5). A chosen level (Vanzelf off) is never below "Eerste keer".
struct ComputerNiveau {
  bool Bedenktijd = false;
  int Waarde = VanzelfStart;
  bool operator==(const ComputerNiveau&) const = default;
};
ComputerNiveau NiveauVan(const Profiel& profiel);

// After a finished game against the computer, in the child's view: a win is counted at the step
// it was won at (at a practice step as one at "Eerste keer"), and "Vanzelf" moves the step (a
// chosen level stays as it is).
void NaPartijTegenComputer(Profiel& profiel, PartijUitslag uitslag);

}  // namespace velvik
