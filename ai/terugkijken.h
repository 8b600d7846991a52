#pragma once
// Looking back on a game: where did it go wrong? The analysis search goes through the moves of
// one side and finds its turning points, the moves that cost at least a man against the best
// move: a move after which the opponent wins material by force, or a move that let a win of
// material go by. Every move is judged at the same fixed depth, with captures played out
// beyond it, so a review gives the same answer every time and the same answer as a new try.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "ai/analyse.h"
#include "rules/stelling.h"
#include "rules/stellingtekst.h"
#include "rules/zet.h"

namespace velvik {

// The depth, in plies, at which every move of a review and every new try is judged.
inline constexpr int TerugkijkDiepte = 10;
// At most this many turning points are told, the costliest ones.
inline constexpr int MaxKeerpunten = 3;
// A move is a turning point when it costs at least a man (in material units: a man is 10).
inline constexpr int KeerpuntVerlies = 10;

// What one move is worth, judged against the best one, from the mover's view.
struct ZetOordeel {
  Zet Beste;               // the best move found
  int BesteWaarde = 0;     // its score (forced results counted as the material that decides them)
  int Waarde = 0;          // the score of the move judged
  Zet Antwoord;            // the opponent's best answer to the move judged (empty: none)
  bool BesteWint = false;  // the best move wins the game by force
  bool VerliestPartij = false;  // after the move judged the opponent wins the game by force
  // What the move judged costs against the best, in material units (0 or more).
  int Verlies() const { return BesteWaarde > Waarde ? BesteWaarde - Waarde : 0; }
};

struct Keerpunt {
  enum class Soort {
    TegenWint,    // after the move the opponent wins material
    TegenWinst,   // after the move the opponent wins the game
    WinstGemist,  // the best move won material
    PartijGemist  // the best move won the game
  };
  int Index = 0;    // the move's number in the game, counting the moves of both sides from 1
  Stelling Voor{};  // the position before it
  Zet Gespeeld;
  ZetOordeel Oordeel;
  Soort Wat = Soort::TegenWint;
  int Schijven = 0;  // the men the sentence names
  // What happened, in words for a child: "Na deze zet kon de computer 2 schijven slaan."
  std::string Zin;
  // The loss in men.
  int VerliesInSchijven() const { return Oordeel.Verlies() / WaardeSchijf; }
};

// A new try from a turning point, praised when it costs less than a man against the best.
bool PogingGoed(const ZetOordeel& oordeel);

// The sentence of a turning point: "Na deze zet kon de computer 2 schijven slaan.", "Hier kon
// je zelf 1 schijf slaan!", "Na deze zet kon de computer winnen.", "Hier kon je zelf winnen!".
std::string KeerpuntZin(Keerpunt::Soort soort, int schijven);

class Terugkijker {
 public:
  // A table of a few MiB: every position of a review is searched afresh, so a large one would
  // only cost its clearing.
  static constexpr std::size_t Tabel = std::size_t{2} << 20;

  explicit Terugkijker(int diepte = TerugkijkDiepte) : zoeker_(Tabel), diepte_(diepte) {}

  int Diepte() const { return diepte_; }

  // Judges the legal move zet in p (p's side to move) against the best move.
  ZetOordeel Beoordeel(const Stelling& p, const Zet& zet);

  // The turning points of side kant in the game that starts at begin and goes on with the moves
  // zetten (both sides in turn, each legal where it is played): at most MaxKeerpunten, the
  // costliest (the earlier of equal ones), in the order of the game. Moves after the first one
  // that is not legal are not looked at.
  std::vector<Keerpunt> Keerpunten(const Stelling& begin, const std::vector<Zet>& zetten, int kant);

 private:
  // The score of p at depth d from its side to move's view, with a forced result counted as
  // the material that decides it. A position with a single move is judged after that move, so
  // that every score is one of depth d.
  int Waarde(const Stelling& p, int d, Zet* beste = nullptr, Zet* antwoord = nullptr);

  AnalyseZoeker zoeker_;
  int diepte_;
};

// Whether zet is one of the legal moves of p.
bool IsLegaal(const Stelling& p, const Zet& zet);

// A game as text: its first line a position text (rules/stellingtekst.h) or "start", then one
// move a line as Zet::Tekst writes it ("33,44", "33,55,44"), both sides in turn. Blank lines
// and blanks around a line are skipped.
struct PartijTekst {
  Stelling Begin{};
  std::vector<Zet> Zetten;
};
// The game of a text, every move checked against the rules where it is played; nullopt, with
// a Dutch message naming the line in fout, when the text is not such a game.
std::optional<PartijTekst> LeesPartijTekst(const std::string& tekst, std::string& fout);

}  // namespace velvik
