#pragma once
// The puzzle maker of `velvik-analyse puzzels maak`: plays games between the easy levels and
// the model players, and keeps the positions in which the side to move wins material (or the
// game) by force with only one good move at every step. A position with the dark side to move
// is turned around (the board rotated, the colours swapped), so that every puzzle is the light
// side's. Each kept puzzle passes the reader's checks with the search; its rating comes from
// the depth the search needs to see its first move and from its length, spread over the file by
// rank.

#include <cstdint>
#include <functional>
#include <vector>

#include "puzzels/puzzels.h"

namespace velvik {

// p with the board turned half round and the sides swapped: the side to move becomes side 1.
Stelling Gespiegeld(const Stelling& p);

// The shallowest depth at which the search sees the puzzle's first move as the only good one.
int NodigeDiepte(AnalyseZoeker& zoeker, const Puzzel& p);

// n puzzles from games seeded with zaad, on `draden` threads (the result is the same for any
// number). voortgang (may be empty) hears how many were found after each round of games.
std::vector<Puzzel> MaakPuzzels(int n, std::uint64_t zaad, int draden,
                                const std::function<void(int gevonden, int partijen)>& voortgang);

}  // namespace velvik
