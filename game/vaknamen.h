#pragma once
// The board in words, for a player who listens instead of looks: a square's name, what stands
// on it, a move in draughts notation and the sentence that tells a move. Every place where the
// game names a square uses these, so the board, the spoken moves, the tip and the lessons speak
// the same coordinates.
//
// Coordinates as player 1 sees the board with the light pieces at the bottom: files a to h from
// left to right, ranks 1 to 8 from bottom to top, so a1 is the dark square at player 1's bottom
// left (mailbox 19) and the light pieces start on ranks 1 to 3. The names belong to the
// squares: on a turned board a square keeps its name.

#include <cstdint>
#include <string>

#include "rules/stelling.h"
#include "rules/zet.h"

namespace velvik {

// "a1" .. "h8" for a board square (mailbox 12..89, light squares too), "" for any other value.
std::string VeldNaam(int veld);

// The square named "a1" .. "h8" (lower or upper case letter), 0 for any other text.
int VeldVanNaam(const std::string& naam);

// What a piece byte is: "leeg", "witte schijf", "witte dam", "zwarte schijf" or "zwarte dam".
// Side 1 plays the light pieces, called white here.
std::string StukNaam(std::uint8_t stuk);

// A square with what stands on it, "c3: witte schijf"; a selected piece adds ", gekozen".
std::string VakNaam(int veld, std::uint8_t stuk, bool gekozen);

// A move in draughts notation: "f6-e5" for a plain move, "c3xe5" for a capture and
// "c3xe5xg7" for a capture over several legs (every landing square in order). A string that is
// not a move (empty, or a capture leg cut short) gives "".
std::string ZetNotatie(const Zet& zet);

// Who made a move or is to move, as the sentences name them.
enum class Wie {
  Jij,       // the person playing the computer
  Computer,  // the computer
  Wit,       // side 1 in a game of two players
  Zwart      // side 2 in a game of two players
};

// Who plays side 1 or 2: against the computer "Jij" and "Computer", else "Wit" and "Zwart".
Wie SpelerVan(int kant, bool tegenComputer);

// The sentence that tells a move, from the position before it: "De computer speelde f6-e5.",
// "Jij sloeg c3xe5xg7 en nam 2 schijven.", with what a capture took (men and kings counted
// apart) and a man that became a king.
std::string ZetZin(const Stelling& voor, const Zet& zet, Wie wie);

// "Jij bent aan de beurt.", "De computer is aan de beurt.", "Zwart is aan de beurt."
std::string BeurtZin(Wie wie);

// Why a game ended: the loser has no pieces left, has no move, or gave up.
enum class Afloop { GeenStukken, GeenZet, Opgegeven };

// The end of a game, who won and why: "Jij hebt gewonnen! De computer heeft geen schijven
// meer."
std::string WinstZin(Wie winnaar, Wie verliezer, Afloop afloop);

}  // namespace velvik
