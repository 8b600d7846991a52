#pragma once
// The board as 64-bit sets beside the mailbox, and the questions the search and the counting
// ask of them at every position. The hot ones are inline here: they run once for every child
// of every node.

#include <array>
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
  // Brings the sets from the position before a move to the position na after DoeZet of zet
  // by side kant.
  void NaZet(const Stelling& na, const Zet& zet, int kant);
  // The same from the move alone (DoeZet with crowning): returns the change of Materiaal, so
  // that a position the caller only needs to count or score can go without its record.
  int Doe(const Zet& zet, int kant);
  // What a full generation for side aanZet would leave in LangsteZet, capped at 3: 1 when it
  // has no legal move, 2 when it has only plain moves, 3 when a capture is compulsory.
  int Soort(int aanZet) const;
  // The men of side aanZet that have a capture leg from where they stand.
  std::uint64_t SlaandeMannen(int aanZet) const;
  // The number of legal moves of side aanZet (what a full generation would list), counted
  // without writing them: plain moves by bit counts, captures by walking their sequences on
  // the sets.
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

constexpr std::uint64_t NietKolomA = ~0x0101010101010101ULL;
constexpr std::uint64_t NietKolomH = ~0x8080808080808080ULL;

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

// A king in direction D: along the ray over empty squares, the first piece an opponent's and
// the square behind it empty. The squares the kings reach are filled in three doubling steps
// instead of walking the ray square by square (fewer mispredicted branches); the empty squares
// are first cut to those a step in D can land on, so no shift carries a bit round the edge.
template <int D>
inline bool DameSlag(std::uint64_t dames, std::uint64_t tegen, std::uint64_t leeg) {
  constexpr int s = (D == 1 || D == 4) ? 9 : 7;
  constexpr std::uint64_t doel = (D == 1 || D == 3) ? NietKolomA : NietKolomH;
  const auto schuif = [](std::uint64_t x, int n) { return D <= 2 ? x << n : x >> n; };
  std::uint64_t door = leeg & doel;
  std::uint64_t bereik = dames;
  bereik |= door & schuif(bereik, s);
  door &= schuif(door, s);
  bereik |= door & schuif(bereik, 2 * s);
  door &= schuif(door, 2 * s);
  bereik |= door & schuif(bereik, 4 * s);
  return Stap<D>(Stap<D>(bereik) & tegen) & leeg;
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

// Inlined into the search's loop over children, where it runs once per child.
[[gnu::always_inline]] inline int BordSets::Soort(int aanZet) const {
  using namespace bordsets;
  const std::uint64_t eigen = Kant[aanZet];
  const std::uint64_t tegen = Kant[3 - aanZet];
  const std::uint64_t leeg = ~(Kant[1] | Kant[2]);
  const std::uint64_t dames = eigen & Dames, mannen = eigen & ~Dames;
  // A man jumps an adjacent opponent onto the empty square behind it, in any direction. The
  // edge masks of both steps are applied once, to the men and to the opponents.
  const std::uint64_t mH = mannen & NietKolomH, mA = mannen & NietKolomA;
  const std::uint64_t tH = tegen & NietKolomH, tA = tegen & NietKolomA;
  const std::uint64_t landingen = (((mH << 9) & tH) << 9) | (((mA << 7) & tA) << 7) |
                                  (((mH >> 7) & tH) >> 7) | (((mA >> 9) & tA) >> 9);
  if (landingen & leeg) return 3;
  if (dames && (DameSlag<1>(dames, tegen, leeg) || DameSlag<2>(dames, tegen, leeg) ||
                DameSlag<3>(dames, tegen, leeg) || DameSlag<4>(dames, tegen, leeg)))
    return 3;
  // Men step forward only; kings step any way.
  const std::uint64_t vooruit =
      aanZet == 1 ? Stap<1>(mannen) | Stap<2>(mannen) : Stap<3>(mannen) | Stap<4>(mannen);
  const std::uint64_t stappen = Stap<1>(dames) | Stap<2>(dames) | Stap<3>(dames) | Stap<4>(dames);
  return ((vooruit | stappen) & leeg) ? 2 : 1;
}

inline int BordSets::Doe(const Zet& zet, int kant) {
  using bordsets::Bit;
  const int n = zet.Lengte();
  if (n < 2) return 0;
  const int van = zet[0];
  const int naar = n == 2 ? zet[1] : zet[n - 2];
  int materiaal = 0;
  for (int i = 2; i < n; i += 3) {
    const std::uint64_t b = Bit[zet[i]];
    materiaal += (Dames & b) ? 30 : 10;
    Kant[3 - kant] &= ~b;
    Dames &= ~b;
  }
  // A man crowns when its move ends on the far row.
  const bool wasDame = Dames & Bit[van];
  const bool kroont = !wasDame && (kant == 1 ? naar > 81 : naar < 20);
  if (kroont) materiaal += 20;
  // Off the start square first: a capture round a ring may end where it began.
  Kant[kant] = (Kant[kant] & ~Bit[van]) | Bit[naar];
  Dames &= ~Bit[van];
  if (wasDame || kroont) Dames |= Bit[naar];
  return kant == 1 ? materiaal : -materiaal;
}

}  // namespace velvik
