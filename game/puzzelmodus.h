#pragma once
// "Puzzels" in the game window: a puzzle of the ladder on the board, in the lessons' panel with
// the lessons' look and words. The child enters the solution as in a game, leg by leg, judged by
// the rules; a right move is praised and dark's answer follows; a legal move that is not the
// solution's is shown with dark's best answer to it, explained and put back. Tip marks the next
// move. A puzzle solved at the first go without a tip counts for the ladder (puzzels/ladder.h)
// as solved, otherwise as missed; it earns stars (three without a mistake or a tip) and keeps
// the streak going. "Puzzel van de dag" is the same puzzle for everyone on one date. The
// child's rating and every attempt are kept in the progress file, which reads back whole. A
// puzzle is checked with the search before it is first shown; one that fails is never shown.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "puzzels/ladder.h"
#include "puzzels/puzzels.h"
#include "rules/zet.h"

namespace velvik {

class Spel;
class Venster;
struct Instellingen;

// The progress file's line of the ladder: "<rating>;<certainty>;<nr>+,<nr>-,..." (the puzzles'
// numbers from 1, + solved, - missed, oldest first).
inline constexpr const char* NaamPuzzelLadder = "Puzzel ladder";
std::string LadderTekst(const PuzzelLadder& ladder);
// The ladder from its line; a line that cannot be read gives a new ladder. Attempts at puzzles
// beyond `aantal` are dropped.
PuzzelLadder LeesLadderTekst(const std::string& tekst, int aantal);

// The puzzle of the day for a date (days since 1 January 1970), an index into puzzels: the same
// for everyone, one of the easier half.
int PuzzelVanDag(const std::vector<Puzzel>& puzzels, std::int64_t dag);

class PuzzelModus {
 public:
  PuzzelModus(Spel& spel, Venster& venster, Instellingen& instellingen)
      : spel_(spel), venster_(venster), instellingen_(instellingen) {}

  // The puzzles' file, read once at start (checked by the rules), and the ladder kept from
  // earlier runs. Each puzzle is checked with the search too, once, just before it is first
  // shown (a few ms for most, well under a second for the longest): one that fails is logged
  // and passed over, never shown.
  void Laad(const std::filesystem::path& pad);
  const std::vector<Puzzel>& Puzzels() const { return puzzels_; }
  const std::string& Fout() const { return fout_; }
  const PuzzelLadder& Ladder() const { return ladder_; }
  // The child's ladder as the profile keeps it (LadderTekst); an unreadable text starts afresh.
  void ZetLadder(const std::string& tekst);
  // The toss of the ladder's choice among the nearest puzzles (tests seed it).
  Toeval& Kans() { return toeval_; }

  // The next puzzle of the ladder on the board, or puzzle index `nr` (0-based); when that one
  // fails the search's check, the ladder's next instead.
  void Begin();
  void Begin(int index, bool vanDeDag = false);
  // "Puzzel van de dag", for today's date.
  void VanDeDag();
  int Index() const { return index_; }
  bool Klaar() const;
  int Sterren() const { return sterren_; }
  int Reeks() const { return reeks_; }

  void KlikNaKlaar();
  void Weiger(const std::string& reden);
  void Beoordeel(const Zet& zet);
  void Tip();

 private:
  const Puzzel& Huidige() const { return puzzels_[static_cast<std::size_t>(index_)]; }
  // Whether puzzle `index` passes the search's check (checked the first time it is asked).
  bool Goedgekeurd(int index);
  void Toon(int index, bool vanDeDag);
  void ToonKop();
  void Gehaald();
  // The attempt counted once, at its first mistake or tip, or when it is solved without.
  void TelPoging(bool goed);
  void ToonZet(const Zet& zet);

  Spel& spel_;
  Venster& venster_;
  Instellingen& instellingen_;
  std::vector<Puzzel> puzzels_;
  std::vector<signed char> keuring_;  // per puzzle: 0 not checked yet, 1 good, -1 failed
  std::string fout_;
  PuzzelLadder ladder_;
  Toeval toeval_{0};
  int index_ = -1;
  bool vanDeDag_ = false;
  std::size_t stap_ = 0;  // the index in the solution of the child's next move
  int fouten_ = 0;        // mistakes and tips in this puzzle
  bool geteld_ = false;
  int sterren_ = 0;
  int reeks_ = 0;  // puzzles solved in a row without a mistake
};

}  // namespace velvik
