#pragma once
// The one game loop of velvik-analyse: the matches between levels and the self-play soak play
// their games through it, so that a game ends the same way in both. In every position, in this
// order: a side without a legal move has lost; a position that comes back for the third time
// (the same board, the same side to move) is a draw; after the move cap the game is a draw;
// then the side to move chooses, and may resign; a move the rules' own legal-move list does
// not hold loses the game; otherwise the move is played.

#include <string>
#include <vector>

#include "rules/stelling.h"
#include "rules/zet.h"

namespace velvik {

// A game ends at the latest after this many moves (of both sides together).
inline constexpr int PartijZettenMax = 300;

// What the side to move does.
struct Beurt {
  Zet zet;
  int waarde = 0;        // the player's score of it, from its own view (0 for a model player)
  bool opgeven = false;  // it resigns instead
};

struct Partij {
  int winnaar = 0;          // side 1 or 2, 0 for a draw
  int zetten = 0;           // moves played (plies)
  bool ongeldig = false;    // the loser played a move the rules do not allow
  bool afgebroken = false;  // the players stopped the game (a fault found): no result
  std::string reden;        // how it ended
};

// Both sides of a game, and what happens around their moves.
class PartijSpelers {
 public:
  virtual ~PartijSpelers() = default;
  // The choice of the side to move in p, which has a legal move.
  virtual Beurt Kies(const Stelling& p) = 0;
  // Looks at every position before the loop judges it, with its legal moves (none when the side
  // to move has lost); a text stops the game there, with that text as its reason.
  virtual std::string Bekijk(const Stelling& p, const std::vector<Zet>& legaal);
  // Plays a legal move: the position after it, or a text that stops the game (as Bekijk).
  virtual std::string Speel(const Stelling& p, const Zet& zet, Stelling& na);
};

// Plays one game from begin, a draw after maxZetten plies.
Partij SpeelPartij(PartijSpelers& spelers, const Stelling& begin, int maxZetten);

}  // namespace velvik
