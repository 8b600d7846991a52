#pragma once
// The puzzle maker of `velvik-analyse puzzels maak`: plays games between the easy levels and
// the model players, and keeps the positions in which the side to move wins material (or the
// game) by force with only one good move at every step. A position with the dark side to move
// is turned around (the board rotated, the colours swapped), so that every puzzle is the light
// side's. Each kept puzzle passes the reader's checks with the search. Its rating comes from
// model solvers of known kinds (the analysis search at 1..10 plies, the easy levels and a
// child's play, each with several seeds) that try every puzzle: a Rasch model fitted to their
// results gives each puzzle a difficulty on Elo's scale (the strength at which a solver solves it
// half the time), and the ratings follow that difficulty by rank over 400..2000.

#include <cstdint>
#include <functional>
#include <vector>

#include "puzzels/puzzels.h"

namespace velvik {

// p with the board turned half round and the sides swapped: the side to move becomes side 1.
Stelling Gespiegeld(const Stelling& p);

// The shallowest depth at which the search sees the puzzle's first move as the only good one.
int NodigeDiepte(AnalyseZoeker& zoeker, const Puzzel& p);

// The Rasch model (Elo's curve) fitted to solvers' results: goed[p][s] is how many of
// pogingen[s] tries solver s solved puzzle p. Each solver s has a strength t[s] and each puzzle
// a difficulty b[p], and s solves p with chance 1 / (1 + 10^((b[p] - t[s]) / 400)). Both are
// found together as the most likely values under a wide normal prior (sd 600) around 0 on every
// value, which keeps a puzzle that every solver solves (or none) finite: Newton steps, one value
// at a time, for a fixed number of rounds.
// Returns the difficulties b.
std::vector<double> RaschMoeilijkheid(const std::vector<std::vector<int>>& goed,
                                      const std::vector<int>& pogingen);

// n puzzles from games seeded with zaad, on `draden` threads (the result is the same for any
// number). voortgang (may be empty) hears how many were found after each round of games.
std::vector<Puzzel> MaakPuzzels(int n, std::uint64_t zaad, int draden,
                                const std::function<void(int gevonden, int partijen)>& voortgang);

}  // namespace velvik
