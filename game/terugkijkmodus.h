#pragma once
// Looking back on a game in the game window: the panel "Zetten" with the moves of the game in
// play, stepping back and forth through them without changing the game, and "Waar ging het
// mis?", the turning points of the child's moves against the computer (ai/terugkijken.h) shown
// one after the other and tried again. While the game in play has no move yet, the game that
// ended last is the one looked back on, from its last position. The game flow (game/spel.h)
// owns the board and the move input, and routes here what the looking back decides while its
// mode is Modus::Terugkijken; the game in play waits, untouched.

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "ai/terugkijken.h"
#include "game/partij.h"
#include "rules/zet.h"

namespace velvik {

class Spel;
class Venster;

class TerugkijkModus {
 public:
  TerugkijkModus(Spel& spel, Venster& venster) : spel_(spel), venster_(venster) {}

  // Shows the position after the first `zet` moves (0: the start) of the game looked back on.
  // The position the game in play stands in ends the looking back.
  void KijkNaar(int zet);
  void KijkTerug();    // one move back
  void KijkVooruit();  // one move on
  // Back to the game as it stands.
  void Stop();
  // A click on the board while looking back: asks whether to play on from the position shown,
  // and puts the game back to it when the answer is yes. True when the click may go on.
  bool SpeelVanafHier();

  // "Waar ging het mis?" and whether there is a game against the computer to look at.
  void WaarGingHetMis();
  bool KanWaarGingHetMis() const;
  // A new try at the turning point shown, judged; then the next turning point.
  void BeoordeelPoging(const Zet& zet);

  // The panel "Zetten" brought in line with the game; told to the window only when it changed.
  void ToonZettenLijst();

  // The game that has just ended, kept to be looked back on.
  void Afgelopen(const Partij& partij) { afgelopen_ = partij; }
  const Partij& AfgelopenPartij() const { return afgelopen_; }
  // The turning points being told, and whether the board waits for a new try.
  const std::vector<Keerpunt>& Keerpunten() const { return keerpunten_; }
  bool Probeert() const { return proberen_; }
  // The number of moves before the position shown, while looking back.
  int KijkZet() const { return kijkZet_; }

 private:
  // The game looked back on: the one that ended last while looking at it, else the game in
  // play.
  const Partij& Bekeken() const;
  // Shows turning point keerpunt_ and waits for a new try.
  void ToonKeerpunt();

  Spel& spel_;
  Venster& venster_;
  // The moves before the position shown, and whether it is the ended game.
  int kijkZet_ = 0;
  bool kijkAfgelopen_ = false;
  Partij afgelopen_;
  // "Waar ging het mis?": its judge (made when first asked), the turning points, the one shown,
  // and whether the board holds its position for a new try instead of the game's.
  std::unique_ptr<Terugkijker> kijker_;
  std::vector<Keerpunt> keerpunten_;
  std::size_t keerpunt_ = 0;
  bool proberen_ = false;
  // The panel "Zetten" as last told to the window.
  std::vector<std::string> getoondeZetten_;
  int getoondGemarkeerd_ = -2;
};

}  // namespace velvik
