#pragma once
// Counting move paths: the number of legal move sequences of each length from a position,
// generated exactly as the search does (every ply in the shared list behind its parent).

#include <cstdint>
#include <vector>

#include "rules/stelling.h"
#include "rules/zettenlijst.h"

namespace velvik {

// Element d - 1 is the number of sequences of d moves, for d = 1..diepte. A position without
// legal moves ends its sequences: it adds nothing at deeper plies.
//
// With bulk, the last ply is counted instead of written: its positions are never set up, and
// their moves are counted on the board sets (the counts are the same). Without it every move
// of every ply goes through the list, as in the game.
std::vector<std::uint64_t> Perft(ZettenLijst& zetten, const Stelling& begin, int diepte,
                                 bool bulk = false);

}  // namespace velvik
