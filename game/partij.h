#pragma once
// The game on the board as one value: its position, its history, the counters and clocks of the
// status panel, the play mode, how the board is turned and the marks of its last move. The game
// in play is one; a saved game and the game kept for the next run are its file form
// (store/spelbestand.h); while the lessons are on it waits as it stands.

#include <cstdint>
#include <vector>

#include "rules/stelling.h"
#include "rules/zet.h"
#include "store/spelbestand.h"

namespace velvik {

struct Partij {
  Stelling Positie{};  // with its move-list window, as a saved game keeps it
  // The first position, then one after every move of either side with the new side to move;
  // undo walks back through it. Empty before the first game.
  std::vector<Stelling> Geschiedenis;
  // The move that led to each position of the history after the first: Zetten[i] was played in
  // Geschiedenis[i]. A game opened or continued starts without moves, as its history does.
  std::vector<Zet> Zetten;
  // The computer plays side 2 ("1 (JIJ tegen de COMPUTER)" carries its mark).
  bool TegenComputer = true;
  std::int32_t AantalBeurten = 0;  // moves played, both sides counted
  std::int32_t Tijd1 = 0;          // thinking times in whole seconds
  std::int32_t Tijd2 = 0;
  GetagdAantal Gewonnen1;  // games won in this run: 16 bits, or 32 once past 32767
  std::int32_t Gewonnen2 = 0;
  std::int32_t BeurtStart = 0;  // the clock at the start of the turn, in whole seconds
  bool Omgedraaid = true;       // true with side 1 drawn at the bottom
  // The squares the last move started and ended on, and those of the pieces it took, while the
  // board shows them (mailbox squares).
  std::vector<int> ZetVanNaar, Geslagen;

  // A game stands on the board: started, opened or continued.
  bool Bezig() const { return !Geschiedenis.empty(); }
  bool operator==(const Partij&) const = default;
};

// The game as a saved game and the kept game hold it.
OpgeslagenSpel AlsBestand(const Partij& partij);
// A game from its file form: its history starts at its own position, so that undo never walks
// back into the game that was on the board before; no marks; the turn's clock is the caller's.
Partij UitBestand(const OpgeslagenSpel& spel);

}  // namespace velvik
