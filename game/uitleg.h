#pragma once
// The sentences that explain the game to a young player: why a click was refused, what the
// tip's marks mean, and a kind word after a lost game. Plain Dutch for a child of about eight,
// in the game's own words (blokje, schijf, dam, slaan).

#include <string>

#include "rules/waarom.h"

namespace velvik {

// The sentence for a refused click; "" for Reden::Geen.
std::string UitlegZin(Reden reden);

// A click on the board while the computer is thinking.
inline constexpr const char* ComputerDenktZin = "Even geduld: de computer denkt na.";

// What the tip's marks mean; slag is true when the tip is a capture.
std::string TipZin(bool slag);

// After the computer has won a game against the player: a kind word, and the name of an
// easier level to try (none at the easiest level). niveau is the easy level 1..4, or 0 for a
// think time.
std::string AanmoedigingZin(int niveau);

}  // namespace velvik
