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
std::vector<std::uint64_t> Perft(ZettenLijst& zetten, const Stelling& begin, int diepte);

}  // namespace velvik
