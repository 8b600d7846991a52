#pragma once
// Why the rules refuse a click: why a square cannot start a move of the side to move, and why
// a square the selected piece is sent to is not the next leg of a legal move. The answer is a
// value; the game turns it into a sentence, and the lessons, the tip and the keyboard read the
// same value.

#include "rules/stelling.h"
#include "rules/zet.h"
#include "rules/zettenlijst.h"

namespace velvik {

enum class Reden {
  Geen,             // nothing is refused: a legal move goes this way
  LeegVakje,        // an empty square, or a light one where no piece ever stands
  VanTegenstander,  // a piece of the side that is not to move
  Vast,             // an own piece without a move: it is blocked
  SlaanVerplicht,   // an own piece (or a plain step) while capturing is compulsory
  MeerSlaan,        // a capture, but another one takes more pieces
  NietBereikbaar,   // a square the selected piece cannot reach
  DoorSlaan,        // a capture is under way and its next leg must capture again
};

// Why no legal move of the side to move starts on veld. Generates the legal moves of p into
// zetten (from index 1, as the board's own generation does).
Reden WaaromGeenBegin(const Stelling& p, int veld, ZettenLijst& zetten);

// Why the leg van -> naar (capturing geslagen, 0 for none) after the accepted legs reeks is
// refused: Geen when a legal move begins with reeks + that leg. Generates into zetten as above.
Reden WaaromGeweigerd(const Stelling& p, const Zet& reeks, int van, int naar, int geslagen,
                      ZettenLijst& zetten);

}  // namespace velvik
