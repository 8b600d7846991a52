#pragma once
// "Stelling opzetten" in the game window: an editor on the board, in the lessons' panel. The
// child chooses what a click puts on a dark square (a white or black schijf or dam, or "Weg" to
// take a piece away) and who is to move; "Leeg bord" and "Beginstand" start afresh. "Spelen
// tegen de computer" and "Spelen met z'n tweeën" check the position first: one the rules cannot
// hold, or one where the game would be over before it begins, is refused with the reason in the
// panel and the editor stays. A position that passes becomes a game from there (so it can be
// saved and shared like any game). The game that waited comes back when the editor stops.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "rules/stelling.h"

namespace velvik {

class Spel;
class Venster;

// What a click on the board puts there, in the order of the panel's buttons.
enum class OpzetStuk { LichteSchijf, LichteDam, DonkereSchijf, DonkereDam, Weg };

// A position being set up: a piece byte for every mailbox square (side bit and king bit only,
// no piece numbers; it may hold more pieces than a game can) and the side to move.
struct OpzetBord {
  std::array<std::uint8_t, 101> Velden{};
  int AanZet = 1;
};

// The game's position of a board being set up, or nullopt with the reason in words a child
// understands: more than 12 pieces of a side, a schijf on the row where it would be a dam, no
// piece of the side to move or of the other side, or no move for the side to move.
std::optional<Stelling> OpgezetteStelling(const OpzetBord& bord, std::string& reden);

class OpzetModus {
 public:
  OpzetModus(Spel& spel, Venster& venster) : spel_(spel), venster_(venster) {}

  // The editor's panel and the position p on the board.
  void Begin(const Stelling& p);
  // A click on mailbox square veld.
  void Klik(int veld);
  void KiesStuk(OpzetStuk stuk);
  void KiesAanZet(int kant);
  void LeegBord();
  void BeginStand();
  // The position checked and played, against the computer or by two; a refusal keeps the
  // editor with its reason.
  void Spelen(bool tegenComputer);
  // The editor's buttons shown or hidden (when another mode takes the panel).
  void ToonKnoppen(bool aan);

  const OpzetBord& Bord() const { return bord_; }
  OpzetStuk Stuk() const { return stuk_; }

 private:
  void Teken();
  void ToonOpdracht(const std::string& extra = {});
  void ToonAantallen();

  Spel& spel_;
  Venster& venster_;
  OpzetBord bord_;
  OpzetStuk stuk_ = OpzetStuk::LichteSchijf;
};

}  // namespace velvik
