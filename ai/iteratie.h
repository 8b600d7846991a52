#pragma once
// Iterative deepening: the search run at depth 1, 2, 3, ... with the previous iteration's line
// tried first, until one of the stop rules holds. The computer's turn runs it with its think
// time as the clock; velvik-analyse runs it with a depth and no clock.

#include <cstdint>
#include <functional>

#include "ai/zoek.h"

namespace velvik {

// What one finished iteration found. Waarde is from the view of the side to move at the root;
// Knopen counts the calls of Zoek in this iteration, the root included.
struct Iteratie {
  int Diepte;
  int Waarde;
  std::uint64_t Knopen;
};

// Clears VolgHoofdVariant and StopZoeken, then searches p at depth 1, 2, ... (EersteZet 1 at
// the root of every iteration), sets VolgHoofdVariant to 1 after each and reports it through
// naIteratie. After an iteration it stops, tested in this order, when: tijdOp() is true; the
// depth has reached maxDiepte (never beyond 48); StopZoeken is set; the score's magnitude is
// above 360 (a forced result). The first iteration always runs and an iteration is never cut
// short: the clock only forbids starting the next one. Returns the last iteration's score.
// tijdOp and naIteratie may be empty.
int ZoekIteratief(Zoeker& z, Stelling& p, int maxDiepte, const std::function<bool()>& tijdOp,
                  const std::function<void(const Iteratie&)>& naIteratie = {});

}  // namespace velvik
