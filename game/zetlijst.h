#pragma once
// The moves of the game in play, as the panel "Zetten" lists them: in the notation the game
// speaks (game/vaknamen.h), numbered as draughts players number them, a light move and the dark
// answer under one number: "1. c3-d4 f6-e5 2. d4xf6 ...". A list that starts with a dark move (a
// game opened or continued with dark to move) begins "4. ... f6-e5".

#include <cstdint>
#include <string>
#include <vector>

#include "game/partij.h"

namespace velvik {

// One move in the list: its text with its number where one goes before it ("1. c3-d4",
// "f6-e5", "4. ... f6-e5").
struct ZetInLijst {
  std::string Tekst;
  bool operator==(const ZetInLijst&) const = default;
};

// The moves of a game, one entry a move, in the order they were played.
std::vector<ZetInLijst> ZettenVan(const Partij& partij);

// The whole list as one line, the entries joined by blanks: "1. c3-d4 f6-e5 2. d4-e5".
std::string ZettenRegel(const std::vector<ZetInLijst>& zetten);

}  // namespace velvik
