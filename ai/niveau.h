#pragma once
// The easy levels: the computer for young players. They play through the same search and the
// same rules as the think times, but at a shallow fixed depth, and they do not always play the
// best move they see: with a level's chance they choose among the moves that are nearly as
// good. Every move comes from the legal-move list, so a capture is always taken and always a
// maximal one.
//
// Each root move is scored by its own full-window search, so "nearly as good" compares true
// scores, not the bounds that alpha-beta leaves for the moves it refutes. At these depths that
// costs a few thousand nodes.

#include <cstdint>

#include "ai/toeval.h"
#include "ai/zoek.h"
#include "rules/stelling.h"
#include "rules/zet.h"

namespace velvik {

// One easy level.
struct MakkelijkNiveau {
  int Diepte;  // nominal depth of every root move's search, in plies (the root move included)
  int Marge;   // a move scoring at most this many points below the best is nearly as good
  int Kans;    // chance in percent of choosing among the nearly-as-good moves; otherwise one of
               // the best moves, ties broken at random
};

// The levels from the easiest up; level n is entry n - 1.
inline constexpr int AantalMakkelijk = 4;
inline constexpr MakkelijkNiveau MakkelijkeNiveaus[AantalMakkelijk] = {
    {1, 10, 100},
    {1, 10, 50},
    {2, 10, 35},
    {4, 10, 25},
};

// The chosen move and its score from the view of the side to move (the score scale of the
// search: a magnitude above 360 is a forced result). With no legal move the move is empty and
// the score -10000.
struct NiveauZet {
  Zet Keuze;
  int Waarde;
};

// Chooses the move of easy level niveau (1..AantalMakkelijk, 0 for "Eerste keer" or a practice
// step -OefenTreden..-1, ai/groei.h)
// for the side to move in p, with zoeker searching on lijst, its move list. The game, the tools and
// the tests ask for it through Denker::ZoekNiveau, which gives the move as a search result. A
// single legal move is played without a search and scored as the position stands, as the think
// times do. A forced win is always played, the quickest one seen, so that an announced win holds; a
// move that the search sees lose by force is chosen only when every move does. Like the root of a
// search, p receives EersteZet 1 and LaatsteZet, the number of its legal moves.
NiveauZet KiesNiveauZet(ZettenLijst& lijst, Zoeker& zoeker, Stelling& p, int niveau,
                        Toeval& toeval);

}  // namespace velvik
