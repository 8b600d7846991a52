#pragma once
// The rules applied to the game on the board: judging the move string the player is entering,
// playing it, the history of positions, and the end of a game when the side to move cannot
// move. The three things this does in the window go through SpelregelsVenster.

#include <array>
#include <string>
#include <vector>

#include "rules/stelling.h"
#include "rules/zet.h"
#include "rules/zettenlijst.h"

namespace velvik {

// What the rules need from the game window.
class SpelregelsVenster {
 public:
  virtual ~SpelregelsVenster() = default;
  // A modal message box with only an OK button, no icon, caption "Velvik"; returns when closed.
  virtual void Melding(const std::string& tekst) = 0;
  // The undo button "1 zet terug": enabled, then made visible.
  virtual void ToonOngedaan() = 0;
  // The whole new-game procedure (window, counters and the position half, ZetNieuwePositie).
  virtual void NieuwSpel() = 0;
};

// Results of ControleerZet.
inline constexpr int ZetBegint = 0x20;   // a legal move begins with the string
inline constexpr int ZetGespeeld = 0x30; // the string was a complete legal move and was played

class Spelregels {
 public:
  Spelregels(ZettenLijst& zetten, SpelregelsVenster& venster) : zetten_(zetten), venster_(venster) {}

  // The position on the board; all zeros before the first game.
  Stelling HuidigeStelling{};
  // Entry 0 is the game's first position, then one entry after every completed move.
  std::vector<Stelling> Geschiedenis;
  // -1: the move list does not (or no longer) hold the legal moves of HuidigeStelling.
  std::int16_t ZettenVerouderd = -1;
  // The players' names, 1-based.
  std::array<std::string, 3> Namen;

  // The position half of a new game: the initial position, the list stale, the history cut
  // back to that one position.
  void ZetNieuwePositie();

  // Judges a move string: ZetGespeeld (played, side switched, history grown, undo shown),
  // ZetBegint, or 0. A side to move without any legal move loses here: the message, a new
  // game, and 0.
  int ControleerZet(const Zet& z);

  // Ends the game when the side to move in HuidigeStelling has no legal move. Returns true
  // when it started a new game.
  bool ControleerEinde();

  ZettenLijst& Zetten() { return zetten_; }

 private:
  void GeenZetMeer();
  ZettenLijst& zetten_;
  SpelregelsVenster& venster_;
};

}  // namespace velvik
