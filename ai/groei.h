#pragma once
// The opponent that grows with the child: the level below the easy ones, "Eerste keer", the
// practice steps below it that only "Vanzelf" reaches, and the rule that moves the level of
// "Vanzelf" one step after each finished game.
//
// "Eerste keer" never leaves a piece to be taken while it has a move that does not, but it
// looks no further than the reply to its own move: among its safe moves it takes the one after
// which the opponent's replies, on average, suit the opponent best, so a beginner's moves find
// its weak spots.

#include <string>

#include "ai/toeval.h"
#include "ai/zoek.h"
#include "rules/stelling.h"
#include "rules/zet.h"
#include "rules/zettenlijst.h"

namespace velvik {

struct NiveauZet;

// The level number of "Eerste keer" beside the easy levels 1..AantalMakkelijk.
inline constexpr int EersteKeer = 0;

// The move of "Eerste keer" for the side to move in p (as KiesNiveauZet: p receives EersteZet 1
// and LaatsteZet; with no legal move the move is empty and the score -10000). The score is the
// chosen move's own, from the view of the side to move.
NiveauZet KiesEersteKeerZet(ZettenLijst& lijst, Zoeker& zoeker, Stelling& p, Toeval& toeval);

// True when the side that just moved left the side to move in p something to capture.
bool LaatIetsSlaan(const Stelling& p);

// The practice steps below "Eerste keer", for a child who keeps losing at it: level -k
// (k = 1..OefenTreden, -1 the hardest) plays, with the step's chance, a move that leaves a
// piece to be taken, and otherwise the move of "Eerste keer". Only "Vanzelf" goes there; the
// menu's levels begin at "Eerste keer".
inline constexpr int OefenTreden = 3;
inline constexpr int OefenKans[OefenTreden] = {20, 40, 70};  // percent, for level -1, -2, -3

// The move of practice level niveau (-OefenTreden..-1) for the side to move in p, as
// KiesEersteKeerZet.
NiveauZet KiesOefenZet(ZettenLijst& lijst, Zoeker& zoeker, Stelling& p, int niveau, Toeval& toeval);

// The ladder of "Vanzelf", from the easiest: the practice steps (-OefenTreden..-1), Eerste keer
// (0), the four easy levels (1..4), then the think times of 1, 2, 3 and 5 seconds (5..8). The
// steps 0..VanzelfTreden - 1 are the levels a child can also choose.
inline constexpr int VanzelfTreden = 9;  // Eerste keer, the easy levels, four think times
inline constexpr int LaagsteTrede = -OefenTreden;
inline constexpr int HoogsteTrede = VanzelfTreden - 1;
inline constexpr int VanzelfStart = 1;  // a new child begins at "Heel makkelijk"

// Where "Vanzelf" stands: the step on the ladder (LaagsteTrede..HoogsteTrede) and the points
// gathered towards the next step.
struct VanzelfStand {
  int Trede = VanzelfStart;
  int Punten = 0;
  bool operator==(const VanzelfStand&) const = default;
};

enum class PartijUitslag { Gewonnen, Remise, Verloren };  // the child's result

// The stand after a finished game against the computer. A win gives the child a point, a draw
// or a loss takes two; at +2 the level goes one step up, at -2 one step down, and the
// points start again. The level then settles where the child wins two games in three (there a
// step up and a step down are equally likely). A stand out of range is first brought back.
VanzelfStand VolgendeStand(VanzelfStand stand, PartijUitslag uitslag);

// A step's easy level (-OefenTreden..AantalMakkelijk, the step itself) or think time in seconds
// (1, 2, 3, 5), and its name in the tools: oefen1..oefen3 (oefen1 the easiest),
// makkelijk0..makkelijk4, 1, 2, 3, 5.
bool TredeIsBedenktijd(int trede);
int TredeWaarde(int trede);
std::string TredeNaam(int trede);

}  // namespace velvik
