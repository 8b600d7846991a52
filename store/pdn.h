#pragma once
// Games in PDN, the text form that draughts programs, clubs and web sites exchange games in:
// tag pairs ([Event "..."] and the rest of the seven-tag roster, [GameType], [SetUp] and [FEN]
// for a game that did not start from the initial position), then the moves with their numbers
// and the result.
//
// Velvik writes the Brazilian 8 x 8 game type, [GameType "26,W,8,8,A0,0"]: white (side 1)
// begins, the squares are named a1..h8 with a1 the dark square at white's bottom left, which is
// also the square PDN's a1 corner marks. A king here lands directly behind the piece it takes,
// where a Brazilian king may land further, so a [Variant] tag says so. A position in [FEN]
// names its squares by the numbers 1..32 of the 8 x 8 board: 1..4 on rank 8 (b8, d8, f8, h8)
// from white's left, 5..8 on rank 7 (a7, c7, e7, g7), down to 29..32 on rank 1 (a1 .. g1).
//
// A game read is checked move by move against the rules: the first move that is not legal here
// refuses the whole game, with a Dutch sentence that names the move, and nothing is returned.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "rules/stelling.h"
#include "rules/zet.h"

namespace velvik {

inline constexpr const char* PdnSpelType = "26,W,8,8,A0,0";
inline constexpr const char* PdnVariant =
    "Velvik: een dam landt direct achter het stuk dat hij slaat";

// How a game ended, as its Result tag and the end of its moves say.
enum class PdnUitslag {
  Open,       // "*": not over, or not known
  WitWint,    // "2-0"
  ZwartWint,  // "0-2"
  Remise,     // "1-1"
};

// One game of a PDN file.
struct PdnPartij {
  std::string Event = "Velvik";
  std::string Site = "?";
  std::string Datum = "????.??.??";  // YYYY.MM.DD, "??" where unknown
  std::string Ronde = "-";
  std::string Wit = "?";  // the players of side 1 and side 2
  std::string Zwart = "?";
  PdnUitslag Uitslag = PdnUitslag::Open;
  Stelling Begin{};  // the position the game starts from
  std::vector<Zet> Zetten;

  bool operator==(const PdnPartij&) const = default;
};

// The square number 1..32 of a dark square (0 for any other value), and the square of a number
// (0 for any other number).
int PdnNummer(int veld);
int VeldVanPdnNummer(int nummer);

// True when p holds the initial position with side 1 to move (the piece numbers aside).
bool IsBeginPositie(const Stelling& p);

// A position as the FEN tag holds it: "W:W21,22,K5:B1,2" (side to move, then white's and
// black's pieces by square number, K for a king, in rising order).
std::string PdnFen(const Stelling& p);
// The position of a FEN text: squares as numbers 1..32 (ranges such as 21-32 too) or as names
// a1..h8. The pieces are numbered in the order the text lists them. nullopt, with a Dutch
// sentence in fout, for a text that is not a position the rules can hold: a square twice, more
// than 12 pieces of a side, a man on the row where it would be crowned, no piece of the side to
// move.
std::optional<Stelling> LeesPdnFen(const std::string& fen, std::string& fout);

// A legal move of voor as PDN writes it: "c3-d4", "c3xg7" for a capture, with every landing
// square ("c3xe5xg7") when another legal capture also starts on c3 and ends on g7.
std::string PdnZet(const Stelling& voor, const Zet& zet);

// The result that "2-0", "0-2", "1-1" and "*" stand for, and back.
std::string PdnUitslagTekst(PdnUitslag uitslag);

// The file text of one game (a file of several games is their texts one after another).
std::string SchrijfPdn(const PdnPartij& partij);

// A short line for each game of a PDN text, for choosing one: "Jij - Computer, 2-0".
std::vector<std::string> PdnPartijNamen(const std::string& tekst);

// Game nummer (1 for the first) of a PDN text, every move checked; nullopt, with a Dutch
// sentence in fout, when the text holds no such game or the game cannot be played here.
std::optional<PdnPartij> LeesPdn(const std::string& tekst, std::string& fout, int nummer = 1);

// True for a path whose name ends in ".pdn" (in any case).
bool IsPdnPad(const std::filesystem::path& pad);

// Writes one game as a PDN file at pad, replacing the file whole or not at all. Returns "" or a
// Dutch message for the player.
std::string SchrijfPdnBestand(const std::filesystem::path& pad, const PdnPartij& partij);
// Reads a game of the PDN file at pad, every move checked: the first one, or, in a file of
// several games, the one kies returns (given the games' lines of PdnPartijNamen; 1 for the
// first, 0 to open none). nullopt, with a Dutch message for the player that names the file in
// fout, when it cannot; nullopt with fout empty when kies chose none.
std::optional<PdnPartij> LeesPdnBestand(
    const std::filesystem::path& pad, std::string& fout,
    const std::function<int(const std::vector<std::string>&)>& kies = {});

}  // namespace velvik
