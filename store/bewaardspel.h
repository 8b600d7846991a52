#pragma once
// The game kept when the window closes in the middle of a game, for "Verder spelen" at the
// next start: a saved-game file in $XDG_DATA_HOME/VORLAK/ (by default ~/.local/share/VORLAK/),
// followed by a short tail that says how the board was turned, which "Een spel ... Openen"
// ignores like any bytes after the fields. It is replaced whole, never half-written.

#include <filesystem>
#include <optional>

#include "store/spelbestand.h"

namespace velvik {

struct BewaardSpel {
  OpgeslagenSpel Spel;
  bool Omgedraaid = true;  // true with side 1 at the bottom, as the board was drawn

  bool operator==(const BewaardSpel&) const = default;
};

// The kept game's file; empty when neither XDG_DATA_HOME nor HOME names an absolute folder.
std::filesystem::path BewaardSpelPad();

// Keeps the game, making the folder when it is missing. Returns 0 or an errno.
int BewaarSpel(const BewaardSpel& spel);

// The kept game, or nullopt when there is none. A kept file that cannot be read, or does not
// hold a game, is removed: it can never be continued.
std::optional<BewaardSpel> LeesBewaardSpel();

// True when there is a kept game that can be continued (an unusable one is removed).
bool BewaardSpelBestaat();

// Removes the kept game, if there is one.
void WisBewaardSpel();

}  // namespace velvik
