#pragma once
// Matches between players of the computer and two model players, for measuring the levels'
// strength: the easy levels, the think times, `willekeurig` (a random legal move) and `kind`
// (a child's play: it captures when it must and otherwise avoids leaving a piece to be taken
// at once). A match alternates the sides, ends a game as a draw at the move cap or when a
// position comes back for the third time, and checks every move against the rules' own
// legal-move list.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ai/groei.h"
#include "ai/iteratie.h"
#include "ai/niveau.h"
#include "ai/zoek.h"
#include "rules/stelling.h"
#include "rules/zettenlijst.h"
#include "tools/partij.h"

namespace velvik {

// Who plays.
struct Deelnemer {
  enum class Soort { Willekeurig, Kind, Makkelijk, Bedenktijd };
  Soort soort = Soort::Willekeurig;
  int waarde = 0;  // the easy level -OefenTreden..AantalMakkelijk (0: Eerste keer, below it the
                   // practice steps), or the think-time setting 1, 2, 3, 5

  // The name on the command line: willekeurig, kind, oefen1..oefen3, makkelijk0.., 1, 2, 3, 5.
  std::string Naam() const;
};
std::optional<Deelnemer> LeesDeelnemer(const std::string& tekst);

// A player with its own move list, search and seeded generator.
class Speler {
 public:
  Speler(const Deelnemer& wie, std::uint64_t zaad);
  virtual ~Speler() = default;
  Speler(const Speler&) = delete;
  Speler& operator=(const Speler&) = delete;

  struct Keuze {
    Zet zet;               // empty when the side to move has no legal move
    int waarde = 0;        // the search's score (0 for the model players)
    bool opgeven = false;  // the computer resigns: it sees a forced loss
  };
  // The move for the side to move in p.
  virtual Keuze Kies(const Stelling& p);

  // The longest time one choice took, in milliseconds, and the most search nodes one took.
  double LangsteMs = 0;
  std::uint64_t MeesteKnopen = 0;

 private:
  Zet KiesKind(const Stelling& p);
  Deelnemer wie_;
  ZettenLijst lijst_;                                            // the model players' legal moves
  std::unique_ptr<Denker> denker_ = std::make_unique<Denker>();  // the computer's searches
  Toeval toeval_;
};

// One game from the position begin (the initial position when left out) through the tools'
// game loop (tools/partij.h); a draw after maxZetten plies.
Partij SpeelPartij(Speler& kant1, Speler& kant2, int maxZetten, const Stelling& begin);
Partij SpeelPartij(Speler& kant1, Speler& kant2, int maxZetten);

struct MatchUitslag {
  int winst = 0, remise = 0, verlies = 0;  // from a's view
  int ongeldig = 0;                        // games lost by an illegal move
  double langsteMsA = 0, langsteMsB = 0;   // the longest choice of each player
  std::uint64_t knopenA = 0, knopenB = 0;  // the most search nodes of one choice
  long zetten = 0;                         // plies of all games
  double Score() const;                    // a's points per game, a draw counting a half
};

// n games of a against b; a has side 1 in the even games (0, 2, ...). Every player's
// generator is seeded from zaad and the game's number, so a seed repeats a match of easy
// levels and model players exactly. naPartij (may be empty) hears of each game as it ends,
// with a's side in it.
using NaPartij = std::function<void(int nummer, int kantA, const Partij&)>;
MatchUitslag SpeelMatch(const Deelnemer& a, const Deelnemer& b, int n, std::uint64_t zaad,
                        const NaPartij& naPartij = {});

// n games of the model player model against "Vanzelf", the computer's level that moves after
// every game (ai/groei.h), starting from stand; the model has side 1 in the even games. Seeded
// as SpeelMatch. naPartij hears of each game with the model's result and the stand after it.
using NaVanzelfPartij = std::function<void(int nummer, PartijUitslag uitslag, VanzelfStand na)>;
VanzelfStand SpeelVanzelf(const Deelnemer& model, int n, std::uint64_t zaad, VanzelfStand stand,
                          const NaVanzelfPartij& naPartij);

// The player of a step of the ladder.
Deelnemer TredeDeelnemer(int trede);

}  // namespace velvik
