#pragma once
// The board as 64-bit sets beside the mailbox, and the questions the search and the counting
// ask of them at every position. The hot ones are inline here: they run once for every child
// of every node.

#include <array>
#include <bit>
#include <cstdint>

#include "rules/stelling.h"
#include "rules/zet.h"

namespace velvik {

// The board as 64-bit sets, for asking about all pieces at once: bit 8 x (row - 1) +
// (column - 1) stands for mailbox square 10 x row + column + 1. The search keeps one beside
// each position it visits, updated move by move, so that the question it asks at every node,
// "what kind of move does the side to move have", costs a few shifts instead of a walk over
// the pieces.
struct BordSets {
  std::uint64_t Kant[3] = {0, 0, 0};  // pieces of side 1 and side 2 (entry 0 unused)
  std::uint64_t Dames = 0;            // kings of either side

  static BordSets Van(const Stelling& p);
  // Brings the sets from the position before a move to the position after DoeZet of zet (with
  // crowning) by side kant, from the move alone: returns the change of Materiaal, so that a
  // position the caller only needs to count or score can go without its record.
  int Doe(const Zet& zet, int kant);
  // What a full generation for side aanZet would leave as its longest length, capped at 3:
  // GeenZetten, AlleenGewoon or MoetSlaan.
  int Soort(int aanZet) const;
  // The men of side aanZet that have a capture leg from where they stand.
  std::uint64_t SlaandeMannen(int aanZet) const;
  // The number of legal moves of side aanZet (what a full generation would list), counted
  // without writing them (bordsets::TelZetten).
  std::uint64_t TelZetten(int aanZet) const;

  bool operator==(const BordSets&) const = default;
};

namespace bordsets {

// Bit of each mailbox cell; 0 for frame and light cells, so clearing or setting it is harmless.
constexpr std::array<std::uint64_t, 101> MaakBits() {
  std::array<std::uint64_t, 101> bits{};
  for (int v = 12; v <= 89; ++v)
    if (v % 10 >= 2) bits[v] = 1ULL << (8 * (v / 10 - 1) + (v % 10 - 2));
  return bits;
}
constexpr std::array<std::uint64_t, 101> Bit = MaakBits();

// The mailbox square of each bit.
constexpr std::array<std::uint8_t, 64> MaakVelden() {
  std::array<std::uint8_t, 64> velden{};
  for (int b = 0; b < 64; ++b) velden[b] = static_cast<std::uint8_t>(10 * (b / 8 + 1) + b % 8 + 2);
  return velden;
}
constexpr std::array<std::uint8_t, 64> VeldVanBit = MaakVelden();

// Bit steps of directions 1..4: +11, +9, -9, -11 on the mailbox are +9, +7, -7, -9 bits.
inline constexpr int BitStap[5] = {0, 9, 7, -7, -9};
inline constexpr int RijStap[5] = {0, 1, 1, -1, -1};
inline constexpr int KolomStap[5] = {0, 1, -1, 1, -1};

// Naast[d][b]: the bit one step from bit b in direction d, 64 off the board.
constexpr std::array<std::array<std::uint8_t, 64>, 5> MaakNaast() {
  std::array<std::array<std::uint8_t, 64>, 5> naast{};
  for (int d = 1; d <= 4; ++d)
    for (int b = 0; b < 64; ++b) {
      const int rij = b / 8 + RijStap[d], kolom = b % 8 + KolomStap[d];
      naast[d][b] = static_cast<std::uint8_t>(
          rij >= 0 && rij < 8 && kolom >= 0 && kolom < 8 ? b + BitStap[d] : 64);
    }
  return naast;
}
inline constexpr auto Naast = MaakNaast();

// Straal[d][b]: every square from bit b in direction d up to the edge, b itself not included.
constexpr std::array<std::array<std::uint64_t, 64>, 5> MaakStralen() {
  std::array<std::array<std::uint64_t, 64>, 5> straal{};
  for (int d = 1; d <= 4; ++d)
    for (int b = 0; b < 64; ++b)
      for (int t = Naast[d][b]; t < 64; t = Naast[d][t]) straal[d][b] |= 1ULL << t;
  return straal;
}
inline constexpr auto Straal = MaakStralen();

constexpr std::uint64_t NietKolomA = ~0x0101010101010101ULL;
constexpr std::uint64_t NietKolomH = ~0x8080808080808080ULL;
constexpr std::uint64_t NietKolomAB = ~0x0303030303030303ULL;
constexpr std::uint64_t NietKolomGH = ~0xC0C0C0C0C0C0C0C0ULL;

// Every bit one diagonal step in direction D (+11, +9, -9, -11 on the mailbox: a row is 8
// bits, so 9, 7, -7, -9 bits). A bit on the side of the board that the step would leave is
// dropped, as is one stepping off the first or last row.
template <int D>
inline std::uint64_t Stap(std::uint64_t x) {
  if constexpr (D == 1) return (x & NietKolomH) << 9;
  if constexpr (D == 2) return (x & NietKolomA) << 7;
  if constexpr (D == 3) return (x & NietKolomH) >> 7;
  return (x & NietKolomA) >> 9;
}

// The squares behind the first piece on each of the four rays of the king on bit b, where
// that piece is an opponent's (in tegen); the king captures when one of them is empty. The
// first piece upwards is the lowest bit of the pieces on the ray, downwards the highest; no
// branch depends on the board.
inline std::uint64_t DameSprongen(int b, std::uint64_t tegen, std::uint64_t bezet) {
  const auto laagste = [](std::uint64_t x) { return x & (0 - x); };
  const auto hoogste = [](std::uint64_t x) { return x & (1ULL << (63 - std::countl_zero(x | 1))); };
  return Stap<1>(laagste(Straal[1][b] & bezet) & tegen) |
         Stap<2>(laagste(Straal[2][b] & bezet) & tegen) |
         Stap<3>(hoogste(Straal[3][b] & bezet) & tegen) |
         Stap<4>(hoogste(Straal[4][b] & bezet) & tegen);
}

// Whether one of the kings dames can capture.
inline bool DamesSlaan(std::uint64_t dames, std::uint64_t tegen, std::uint64_t leeg) {
  std::uint64_t sprongen = 0;
  for (; dames; dames &= dames - 1) sprongen |= DameSprongen(std::countr_zero(dames), tegen, ~leeg);
  return sprongen & leeg;
}

}  // namespace bordsets

inline std::uint64_t BordSets::SlaandeMannen(int aanZet) const {
  using namespace bordsets;
  const std::uint64_t tegen = Kant[3 - aanZet];
  const std::uint64_t leeg = ~(Kant[1] | Kant[2]);
  const std::uint64_t mannen = Kant[aanZet] & ~Dames;
  // From each landing square two steps back to the man that jumps there.
  return Stap<4>(Stap<4>(Stap<1>(Stap<1>(mannen) & tegen) & leeg)) |
         Stap<3>(Stap<3>(Stap<2>(Stap<2>(mannen) & tegen) & leeg)) |
         Stap<2>(Stap<2>(Stap<3>(Stap<3>(mannen) & tegen) & leeg)) |
         Stap<1>(Stap<1>(Stap<4>(Stap<4>(mannen) & tegen) & leeg));
}

namespace bordsets {

// The row where a man of side 1 or 2 crowns.
inline constexpr std::uint64_t VerreRij[3] = {0, 0xFF00000000000000ULL, 0xFFULL};

// BordSets::Soort from the pieces of side aanZet (eigen), its opponent's (tegen) and the kings of
// both sides, which the search holds in registers. Inlined into the search's loop over
// children, where it runs once per child.
[[gnu::always_inline]] inline int Soort(std::uint64_t eigen, std::uint64_t tegen,
                                        std::uint64_t alleDames, int aanZet) {
  const std::uint64_t leeg = ~(eigen | tegen);
  const std::uint64_t dames = eigen & alleDames, mannen = eigen & ~alleDames;
  // A man jumps an adjacent opponent onto the empty square behind it, in any direction. A jump
  // goes two columns sideways, so the men two columns from that edge are left out once and
  // neither step needs a mask of its own.
  const std::uint64_t mAF = mannen & NietKolomGH, mCH = mannen & NietKolomAB;
  const std::uint64_t landingen = (((mAF << 9) & tegen) << 9) | (((mCH << 7) & tegen) << 7) |
                                  (((mAF >> 7) & tegen) >> 7) | (((mCH >> 9) & tegen) >> 9);
  if (landingen & leeg) return MoetSlaan;
  if (dames && DamesSlaan(dames, tegen, leeg)) return MoetSlaan;
  // Men step forward only; kings step any way. A man's step almost always answers, so the
  // kings are only asked when no man can step.
  const std::uint64_t vooruit =
      aanZet == 1 ? Stap<1>(mannen) | Stap<2>(mannen) : Stap<3>(mannen) | Stap<4>(mannen);
  if (vooruit & leeg) return AlleenGewoon;
  if (!dames) return GeenZetten;
  const std::uint64_t stappen = Stap<1>(dames) | Stap<2>(dames) | Stap<3>(dames) | Stap<4>(dames);
  return (stappen & leeg) ? AlleenGewoon : GeenZetten;
}

}  // namespace bordsets

[[gnu::always_inline]] inline int BordSets::Soort(int aanZet) const {
  return bordsets::Soort(Kant[aanZet], Kant[3 - aanZet], Dames, aanZet);
}

namespace bordsets {

// The number of bits set in a, b, c and d together, which hold fewer than 256 bits between them.
// The portable build has no population-count instruction (the library would call a function
// for it), so it adds the bits up in parallel, the four sets at once; a build for machines that
// have the instruction (VELVIK_POPCNT) and the browser edition use it.
[[gnu::always_inline]] inline int TelBits(std::uint64_t a, std::uint64_t b = 0, std::uint64_t c = 0,
                                          std::uint64_t d = 0) {
#if defined(__POPCNT__) || !(defined(__x86_64__) || defined(__i386__))
  return std::popcount(a) + std::popcount(b) + std::popcount(c) + std::popcount(d);
#else
  constexpr std::uint64_t m1 = 0x5555555555555555ULL, m2 = 0x3333333333333333ULL,
                          m4 = 0x0F0F0F0F0F0F0F0FULL;
  // Each nibble of two sets holds at most 8, each byte of four at most 32.
  const auto nibbles = [&](std::uint64_t x, std::uint64_t y) {
    x -= (x >> 1) & m1;
    y -= (y >> 1) & m1;
    return (x & m2) + ((x >> 2) & m2) + (y & m2) + ((y >> 2) & m2);
  };
  const std::uint64_t ab = nibbles(a, b), cd = nibbles(c, d);
  const std::uint64_t bytes = (ab & m4) + ((ab >> 4) & m4) + (cd & m4) + ((cd >> 4) & m4);
  return static_cast<int>((bytes * 0x0101010101010101ULL) >> 56);
#endif
}

// The capture sequences of the piece on the single bit stuk, walked depth-first in direction
// order as the generator walks them: captured pieces leave the board at once (genomen holds
// them), the piece does not crown on the way, no straight way back. For every sequence, at
// each of its lengths (geslagen at least 1), f(landing bit, genomen, geslagen) is called, the
// longer continuations first. leeg is the board's empty squares with the piece still on its
// square.
template <bool Dame, typename F>
void LoopSlagen(std::uint64_t stuk, std::uint64_t tegen, std::uint64_t leeg, int verbodenRichting,
                int geslagen, std::uint64_t genomen, F& f) {
  const auto richting = [&]<int D>() {
    if (D == verbodenRichting) return;
    std::uint64_t t = Stap<D>(stuk);
    if constexpr (Dame)
      while (t & leeg) t = Stap<D>(t);
    if (!(t & tegen)) return;
    const std::uint64_t landing = Stap<D>(t);
    if (!(landing & leeg)) return;
    LoopSlagen<Dame>(landing, tegen & ~t, (leeg | stuk | t) & ~landing, 5 - D, geslagen + 1,
                     genomen | t, f);
  };
  richting.template operator()<1>();
  richting.template operator()<2>();
  richting.template operator()<3>();
  richting.template operator()<4>();
  if (geslagen > 0) f(stuk, genomen, geslagen);
}

// The single jumps of the men mannen over the opponents tegen onto the empty squares leeg:
// sprong[d] holds the landing squares of the jumps in direction d (1..4), one bit per jump.
// Returns whether one of them can go on capturing from where it lands. That test is made on
// the board as it stands: a man's next leg goes neither back over the piece it took nor onto
// the square it left, and no other square has changed.
[[gnu::always_inline]] inline bool Sprongen(std::uint64_t mannen, std::uint64_t tegen,
                                            std::uint64_t leeg, std::uint64_t sprong[5]) {
  // Two columns sideways: the men two columns from that edge are left out once (see Soort).
  const auto landingen = [&](std::uint64_t m, std::uint64_t* uit) {
    const std::uint64_t mAF = m & NietKolomGH, mCH = m & NietKolomAB;
    uit[1] = (((mAF << 9) & tegen) << 9) & leeg;
    uit[2] = (((mCH << 7) & tegen) << 7) & leeg;
    uit[3] = (((mAF >> 7) & tegen) >> 7) & leeg;
    uit[4] = (((mCH >> 9) & tegen) >> 9) & leeg;
  };
  landingen(mannen, sprong);
  const std::uint64_t land = sprong[1] | sprong[2] | sprong[3] | sprong[4];
  if (!land) return false;
  std::uint64_t verder[5];
  landingen(land, verder);
  return verder[1] | verder[2] | verder[3] | verder[4];
}

// The back steps of a jump: the bit D steps back from the single bit x.
template <int D>
inline std::uint64_t Terug(std::uint64_t x) {
  return D <= 2 ? x >> BitStap[D] : x << -BitStap[D];
}

// Whether a man landing on the single bit landing can capture on from there, asked of the
// board as it stood before its jump (see Sprongen).
inline bool KanVerder(std::uint64_t landing, std::uint64_t tegen, std::uint64_t leeg) {
  return ((Stap<1>(Stap<1>(landing) & tegen) | Stap<2>(Stap<2>(landing) & tegen) |
           Stap<3>(Stap<3>(landing) & tegen) | Stap<4>(Stap<4>(landing) & tegen)) &
          leeg) != 0;
}

// Every capture sequence of the side whose pieces are eigen, at each of its lengths:
// f(start bit, landing bit, genomen, geslagen). The men's first legs come from the jump sets
// (Sprongen); a man walks on (LoopSlagen) only where it can go on capturing, the kings always.
// The order is not the generator's.
template <typename F>
void AlleSlagen(std::uint64_t eigen, std::uint64_t tegen, std::uint64_t alleDames, F& f) {
  const std::uint64_t leeg = ~(eigen | tegen);
  std::uint64_t sprong[5];
  Sprongen(eigen & ~alleDames, tegen, leeg, sprong);
  std::uint64_t van = 0;
  const auto verder = [&](std::uint64_t naar, std::uint64_t genomen, int geslagen) {
    f(van, naar, genomen, geslagen);
  };
  const auto richting = [&]<int D>() {
    for (std::uint64_t x = sprong[D]; x; x &= x - 1) {
      const std::uint64_t naar = x & (0 - x), over = Terug<D>(naar);
      van = Terug<D>(over);
      if (KanVerder(naar, tegen, leeg))
        LoopSlagen<false>(naar, tegen & ~over, (leeg | van | over) & ~naar, 5 - D, 1, over, verder);
      else
        f(van, naar, over, 1);
    }
  };
  richting.template operator()<1>();
  richting.template operator()<2>();
  richting.template operator()<3>();
  richting.template operator()<4>();
  for (std::uint64_t m = eigen & alleDames; m; m &= m - 1) {
    van = m & (0 - m);
    LoopSlagen<true>(van, tegen, leeg, 0, 0, 0, verder);
  }
}

// The squares a king on one of the bits of dames reaches by sliding in direction D.
template <int D>
inline int TelGlijden(std::uint64_t dames, std::uint64_t leeg) {
  int n = 0;
  for (std::uint64_t x = Stap<D>(dames) & leeg; x; x = Stap<D>(x) & leeg) n += TelBits(x);
  return n;
}

// The number of legal moves of the side whose pieces are eigen (what a full generation would
// list), against the pieces tegen, with the kings of both sides in alleDames. Plain moves and
// single captures by men are bit counts; only where a king can capture or a man can go on
// capturing are the sequences walked (TelSlagenVol), to find the longest.
std::uint64_t TelSlagenVol(std::uint64_t eigen, std::uint64_t tegen, std::uint64_t alleDames);
[[gnu::always_inline]] inline std::uint64_t TelZetten(std::uint64_t eigen, std::uint64_t tegen,
                                                      std::uint64_t alleDames, int aanZet) {
  const std::uint64_t leeg = ~(eigen | tegen);
  const std::uint64_t dames = eigen & alleDames, mannen = eigen & ~alleDames;
  std::uint64_t sprong[5];
  const bool verder = Sprongen(mannen, tegen, leeg, sprong);
  const bool damesSlaan = dames && DamesSlaan(dames, tegen, leeg);
  if (verder || damesSlaan) return TelSlagenVol(eigen, tegen, alleDames);
  if (sprong[1] | sprong[2] | sprong[3] | sprong[4])
    return static_cast<std::uint64_t>(TelBits(sprong[1], sprong[2], sprong[3], sprong[4]));
  int n = aanZet == 1 ? TelBits(Stap<1>(mannen) & leeg, Stap<2>(mannen) & leeg)
                      : TelBits(Stap<3>(mannen) & leeg, Stap<4>(mannen) & leeg);
  if (dames)
    n += TelGlijden<1>(dames, leeg) + TelGlijden<2>(dames, leeg) + TelGlijden<3>(dames, leeg) +
         TelGlijden<4>(dames, leeg);
  return static_cast<std::uint64_t>(n);
}

}  // namespace bordsets

inline std::uint64_t BordSets::TelZetten(int aanZet) const {
  return bordsets::TelZetten(Kant[aanZet], Kant[3 - aanZet], Dames, aanZet);
}

namespace bordsets {

// A move on the sets as values, for the search to keep them in registers: the mover's pieces
// (eigen), the opponent's (tegen) and the kings of both after the mover plays van-naar
// (mailbox squares) and takes the pieces of geslagen (empty for a plain move), and the material
// that gains the mover: the pieces taken, man 10 and king 30, and 20 when a man crowns on
// verreRij.
struct NaSets {
  std::uint64_t eigen, tegen, dames;
  int winst;
};
[[gnu::always_inline]] inline NaSets Speel(std::uint64_t eigen, std::uint64_t tegen,
                                           std::uint64_t dames, int van, int naar,
                                           std::uint64_t geslagen, int geslagenWaarde,
                                           std::uint64_t verreRij) {
  const std::uint64_t a = Bit[van], b = Bit[naar];
  const bool wasDame = dames & a;
  const bool kroont = !wasDame && (b & verreRij);
  // Off the start square first: a capture round a ring may end where it began.
  return {(eigen & ~a) | b, tegen & ~geslagen,
          (dames & ~geslagen & ~a) | ((wasDame || kroont) ? b : 0),
          geslagenWaarde + (kroont ? WaardeDam - WaardeSchijf : 0)};
}

// The pieces a move string takes, and into waarde their value (man 10, king 30).
[[gnu::always_inline]] inline std::uint64_t Geslagen(const Zet& zet, std::uint64_t dames,
                                                     int& waarde) {
  std::uint64_t geslagen = 0;
  waarde = 0;
  for (int i = 2; i < zet.Lengte(); i += 3) {
    const std::uint64_t x = Bit[zet[i]];
    geslagen |= x;
    waarde += (dames & x) ? WaardeDam : WaardeSchijf;
  }
  return geslagen;
}

// Where a move string ends.
inline int Eindveld(const Zet& zet) { return zet[zet.Lengte() == 2 ? 1 : zet.Lengte() - 2]; }

}  // namespace bordsets

inline int BordSets::Doe(const Zet& zet, int kant) {
  if (zet.Lengte() < 2) return 0;
  int waarde;
  const std::uint64_t geslagen = bordsets::Geslagen(zet, Dames, waarde);
  const bordsets::NaSets na =
      bordsets::Speel(Kant[kant], Kant[3 - kant], Dames, zet[0], bordsets::Eindveld(zet), geslagen,
                      waarde, bordsets::VerreRij[kant]);
  Kant[kant] = na.eigen;
  Kant[3 - kant] = na.tegen;
  Dames = na.dames;
  return kant == 1 ? na.winst : -na.winst;
}

}  // namespace velvik
