#pragma once
// The position on the board and the judge of the move string the player is entering. The
// rules only answer: what follows from the answer (playing the move, the history, the end of a
// game) is the game's.
//
// The legal moves of the position are kept in the move list and generated again only when the
// list has gone stale, because the check also runs at every mouse movement over a piece.

#include <cstdint>

#include "rules/stelling.h"
#include "rules/zet.h"
#include "rules/zettenlijst.h"

namespace velvik {

// What a move string turns out to be.
enum class Oordeel {
  GeenZet,      // no legal move begins with the string
  Begin,        // a legal move begins with it: a piece that can move, or a leg accepted
  HeleZet,      // the string is a whole legal move, for the game to play
  GeenZetMeer,  // the side to move has no legal move at all and has lost
};

class Spelregels {
 public:
  explicit Spelregels(ZettenLijst& zetten) : zetten_(zetten) {}

  // The position on the board; all zeros before the first game.
  const Stelling& HuidigeStelling() const { return stelling_; }
  // True: the move list does not (or no longer) hold the legal moves of the position. Every
  // change of the position below sets it.
  bool ZettenVerouderd() const { return zettenVerouderd_; }

  // The initial position.
  void ZetNieuwePositie();
  // Another position on the board (a move taken back, a game opened).
  void ZetStelling(const Stelling& p);
  // Plays a legal move of the side to move and gives the turn to the other side.
  void SpeelZet(const Zet& zet);
  // The position's window in the move list, as the search left it for its root.
  void ZetVenster(std::int32_t eerste, std::int32_t laatste);

  // Judges a move string against the legal moves of the position. Nothing changes but the
  // list, which is generated again when it is stale.
  Oordeel ControleerZet(const Zet& z);

  // True when the side to move has a legal move. Generates into the list
  // without marking it fresh.
  bool HeeftZet();

  const ZettenLijst& Zetten() const { return zetten_; }

 private:
  ZettenLijst& zetten_;
  Stelling stelling_{};
  bool zettenVerouderd_ = true;
};

}  // namespace velvik
