#pragma once
// velvik-analyse zelfspel: a soak of the rules and the search. The computer plays whole games
// against itself at small fixed depths, now and then a random legal move instead of its own,
// and after every move the engine is checked from several sides: the position is consistent,
// the move chosen was in the legal list, a fresh searcher chooses the same move with the same
// score as the one kept from move to move (as the game keeps its one searcher), and the move
// entered leg by leg through the player's move check is accepted as the same move. The games
// go through the tools' game loop (tools/partij.h), as the matches do.

#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

#include "rules/spelregels.h"
#include "rules/zet.h"

namespace velvik {

struct ZelfspelTelling {
  int Partijen = 0;
  std::uint64_t Zetten = 0;
  std::uint64_t Fouten = 0;
};

// Plays the games; the depths (1 to 6 for each side, drawn per game) and the random moves come
// from one generator seeded with zaad, so the same seed plays the same games. Writes one line
// per game to uit and a line for every fault to fouten.
ZelfspelTelling Zelfspel(int partijen, std::uint32_t zaad, std::ostream& uit, std::ostream& fouten);

// Enters zet as the player does: a click on its starting square, then leg by leg, every leg but
// the last answered "a legal move begins with it" and the whole move "a whole legal move",
// which is then played as the game plays it. Returns "" when the rules took it so (the move is
// on the board), else what went wrong (the position is as it was).
std::string VoerZetIn(Spelregels& regels, const Zet& zet);

}  // namespace velvik
