#pragma once
// The position text used by velvik-analyse and the tests:
//   <side>:<side-1 pieces>:<side-2 pieces>
// Each piece list is comma-separated in piece-number order; an entry is the mailbox number of
// a dark square, prefixed with D for a king, or 0 for a captured piece whose number is kept.
// "start" is the initial position. Example: 1:33,35,D13:44,0,66

#include <optional>
#include <string>

#include "rules/stelling.h"
#include "rules/zet.h"

namespace velvik {

// Parses a position text. On failure returns nullopt and sets fout to a Dutch message naming
// what is wrong (the lessons' file shows it to the player).
std::optional<Stelling> LeesStellingTekst(const std::string& tekst, std::string& fout);

// The position text of a position (the inverse of LeesStellingTekst).
std::string StellingTekst(const Stelling& s);

// A move written as velvik-analyse writes it: "33,55,44", mailbox squares of dark squares joined
// by commas, two for a step or three a leg, at most as many as a move holds. nullopt otherwise.
std::optional<Zet> LeesZetTekst(const std::string& tekst);

}  // namespace velvik
