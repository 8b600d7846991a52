#pragma once
// The position record and the vocabulary the whole rules engine speaks: mailbox squares,
// piece bytes, the diagonal steps, the initial position and the record's file form.
//
// Squares are cells 1..100 of a 10 x 10 frame: tens digit = row 1..8, units digit = column + 1
// (2..9). Frame cells hold 0x40 and stop every diagonal walk, so a walk needs no bounds check.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace velvik {

// Piece byte: 0 empty, 0x40 frame, side bit 0x20 (side 1) or 0x10 (side 2), 0x80 king, and
// the piece number 1..12 in the low four bits.
inline constexpr std::uint8_t Leeg = 0x00;
inline constexpr std::uint8_t Rand = 0x40;
inline constexpr std::uint8_t Kant1 = 0x20;
inline constexpr std::uint8_t Kant2 = 0x10;
inline constexpr std::uint8_t DameBit = 0x80;
inline constexpr std::uint8_t NummerBits = 0x0F;

// The side bit of side s (1 or 2); the opponent of s has the bit s * 16.
constexpr std::uint8_t KantBit(int s) { return s == 1 ? Kant1 : Kant2; }

// The value of a piece in Materiaal.
inline constexpr int WaardeSchijf = 10;
inline constexpr int WaardeDam = 30;
// +1 for side 1 and -1 for side 2: Materiaal is seen from side 1, so a gain of side s counts
// with this sign.
constexpr int KantTeken(int s) { return 3 - 2 * s; }

// Diagonal steps, directions 1..4; direction 5 - d is the opposite of d.
inline constexpr std::array<int, 5> Richtingen = {0, 11, 9, -9, -11};

// The position record. Copied whole by assignment: it holds no references.
struct Stelling {
  std::uint8_t Bord[101];       // piece byte of cells 1..100 (index 0 unused)
  std::uint8_t AanZet;          // side to move, 1 or 2
  std::int16_t Materiaal;       // side 1's material minus side 2's (man 10, king 30)
  std::uint8_t Stukken[3][13];  // [side 1..2][piece 1..12]: square, +0x80 for a king, 0 when taken
  std::int32_t EersteZet;       // this position's window in the shared move list
  std::int32_t LaatsteZet;

  bool operator==(const Stelling&) const = default;
};

// The initial position: frame, 24 men, side 1 to move, material 0. EersteZet and LaatsteZet
// are left as they were.
void ZetBeginStelling(Stelling& s);

// The frame with no piece on the board, side aanZet to move, material 0 (EersteZet and
// LaatsteZet left as they were): where a position read or set up puts its pieces.
void ZetLegeStelling(Stelling& s, int aanZet);

// A board square is 12..89 with units digit 2..9; a dark square has an even digit sum.
constexpr bool IsBordVeld(int veld) { return veld >= 12 && veld <= 89 && veld % 10 >= 2; }
constexpr bool IsDonkerVeld(int veld) {
  return IsBordVeld(veld) && (veld / 10 + veld % 10) % 2 == 0;
}

// True when the record is a position the engine can safely work on: frame and light squares
// as they must be, every piece byte well-formed and referenced by exactly its Stukken entry,
// AanZet 1 or 2, and Materiaal equal to the pieces' value. A position read from outside is
// checked with this before it is used.
bool IsBruikbaar(const Stelling& s);

// The value of the pieces on the board, seen from side 1 (what Materiaal must hold).
int TelMateriaal(const Stelling& s);

// The pieces of side kant (1 or 2) on the board, or only its kings.
int TelStukken(const Stelling& s, int kant, bool alleenDammen = false);

// The record's 135-byte file form, the start of a saved game: material, the piece lists
// interleaved by side, the board's 100 cells, the move-list window and the side to move, with no
// gaps, little-endian. UitBestand reads any 135 bytes; nothing is validated there.
inline constexpr std::size_t BestandsGrootte = 135;
std::array<std::uint8_t, BestandsGrootte> NaarBestand(const Stelling& s);
Stelling UitBestand(std::span<const std::uint8_t, BestandsGrootte> bytes);

}  // namespace velvik
