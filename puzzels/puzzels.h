#pragma once
// The puzzles of "Puzzels": positions from real games in which the light side plays and wins
// material (or the game) by force, each move of the solution the only good one. They are data,
// made by `velvik-analyse puzzels maak` and read from one text file installed beside the game
// (Puzzels/puzzels.txt), one puzzle a line:
//
//   <position> | <solution> | <themes> | <rating>
//
// The solution holds both sides' moves in turn, the light side's first and last. This reader
// checks every puzzle through the rules when it reads the file: the start has two legal moves
// or more and no capture is forced there, every move is legal, the solution has 1 to 6 moves
// of the light side and ends as soon as the win is plain (at least a man more than at the
// start once the captures have settled, or the other side without pieces or moves; while a
// capture is pending the solution goes on through it), the
// themes are the ones the solution shows, the rating is in range, and no position comes twice.
// With the search check on (velvik-analyse and the tests) it also checks that every light move
// is the only good one by the analysis search at the rest of the solution plus 4 plies (at
// least a man better than every other legal move), and that every answer is the search's best.
// No Qt, no window.

#include <cstdint>
#include <filesystem>
#include <istream>
#include <optional>
#include <string>
#include <vector>

#include "rules/stelling.h"
#include "rules/zet.h"

namespace velvik {

class AnalyseZoeker;

// What a solution shows, computed from its moves. Each has a word in the file.
enum PuzzelThema : unsigned {
  ThemaOffer = 1u << 0,     // "offer": the first move gives a piece to be taken
  ThemaMeerslag = 1u << 1,  // "meerslag": the light side takes two or more in one capture
  ThemaDam = 1u << 2,       // "dam": the light side gets a new king
  // "blokkeren": at the end the other side is shut in: it has pieces but no move, or the light
  // side's last move took nothing and left it with moves that all give a piece away, no capture
  // threatened before it moves, and one of its pieces stuck behind a light piece.
  ThemaBlokkeren = 1u << 3,
  ThemaEindspel = 1u << 4,  // "eindspel": few pieces on the board (8 or fewer)
  ThemaWinst = 1u << 5,     // "winst": the game is won (no pieces or no move left)
};
inline constexpr int AantalThemas = 6;
// The word of theme k (bit 1 << k).
const char* ThemaWoord(int k);
// The words of a set of themes joined by commas, "-" for none.
std::string ThemaTekst(unsigned themas);

// The most pieces on the board for ThemaEindspel.
inline constexpr int EindspelStukken = 8;
// The light side's moves in a solution.
inline constexpr int MinZetten = 1;
inline constexpr int MaxZetten = 6;
// The search looks this many plies beyond the rest of the solution.
inline constexpr int ExtraDiepte = 4;
// A good move scores at least this much better than every other (a man).
inline constexpr int PuzzelMarge = WaardeSchijf;
inline constexpr int MinRating = 100;
inline constexpr int MaxRating = 3000;

struct Puzzel {
  Stelling Begin{};         // side 1 to move
  std::vector<Zet> Zetten;  // both sides' moves, light first and last (an odd number)
  unsigned Themas = 0;      // PuzzelThema bits
  int Rating = 0;
  int Regel = 0;  // the line of the file
  // Material the light side wins (10 a man), counted when the captures have settled; the game
  // is won when Winst is set.
  int Winst = 0;
  bool Gewonnen = false;

  int LichteZetten() const { return static_cast<int>(Zetten.size() + 1) / 2; }
};

// What the reader checks beyond the rules.
enum class PuzzelControle { Regels, MetZoeken };

// Reads the puzzles from a stream; `naam` names it in the messages. On failure returns nullopt
// and sets fout to a Dutch message that names the line and what is wrong. With MetZoeken the
// search check runs too (it takes a while for a whole file: seconds, not milliseconds).
std::optional<std::vector<Puzzel>> LeesPuzzels(std::istream& in, const std::string& naam,
                                               std::string& fout,
                                               PuzzelControle controle = PuzzelControle::Regels);
// The file is read only when it is a regular file of at most MaxPuzzelsGrootte bytes.
inline constexpr std::size_t MaxPuzzelsGrootte = 8u << 20;
std::optional<std::vector<Puzzel>> LeesPuzzelsBestand(
    const std::filesystem::path& pad, std::string& fout,
    PuzzelControle controle = PuzzelControle::Regels);

// One puzzle's line in the file (without its number).
std::string PuzzelRegel(const Puzzel& p);

// The checks of one puzzle whose Begin and Zetten are set: on success fills Themas, Winst and
// Gewonnen and returns an empty text, else the reason in Dutch. zoeker (may be null) runs the
// search check.
std::string ControleerPuzzel(Puzzel& p, AnalyseZoeker* zoeker);

// The analysis search's score of p at exactly depth `diepte` (the view of the side to move), as
// one iteration of that depth scores it: a position with a single move is followed through it.
int ScoreOpDiepte(AnalyseZoeker& zoeker, const Stelling& p, int diepte);

// The legal moves of the side to move, in list order.
std::vector<Zet> PuzzelZetten(Stelling p);

// Material from the light side's view once the captures have settled, the other side to move
// in p: its best answer, and the captures that must follow, by the search at depth 1.
int GeregeldMateriaal(AnalyseZoeker& zoeker, const Stelling& p);

// Whether the win is plain after a light move, in q (dark to move): dark has no pieces or no
// move, or no capture is pending and dark's best answer with the captures after it leaves the
// light side at least a man up on startMateriaal (winst: how much).
bool WinstDuidelijk(AnalyseZoeker& zoeker, const Stelling& q, int startMateriaal, int& winst);

// The task in the child's words: "Wit speelt en wint een schijf".
std::string PuzzelOpdracht(const Puzzel& p);

// The puzzles' file as the game finds it beside itself.
inline constexpr const char* PuzzelsMap = "Puzzels";
inline constexpr const char* PuzzelsBestand = "puzzels.txt";

}  // namespace velvik
