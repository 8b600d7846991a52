#pragma once
// Legal move generation into the one shared move list.
//
// Every generation writes into ZettenLijst: the position on the board from index 1, each
// search node right after its parent's window. The maximum-capture rule is applied while the
// moves arrive: a longer move rewinds the write index to the base of the generation, a shorter
// one is dropped, so the list ends up holding only the longest moves, in generation order.

#include <cstdint>
#include <vector>

#include "rules/bordsets.h"
#include "rules/stelling.h"
#include "rules/zet.h"

namespace velvik {

// The kind of move of the side to move (see BordSets::Soort). Writes nothing.
int ZetSoort(const Stelling& p);

class ZettenLijst {
 public:
  // Room for the windows of a whole search path; the list grows if a position ever needs more.
  static constexpr int BeginCapaciteit = 7488;

  ZettenLijst() : lijst_(BeginCapaciteit + 1) {}

  // Entry i, 1-based. An index the list has never reached reads as an empty string.
  const Zet& operator()(int i) const {
    static const Zet leeg;
    return i >= 0 && i < static_cast<int>(lijst_.size()) ? lijst_[i] : leeg;
  }
  // Entry i of a window the list already holds, unchecked (the search's inner loop).
  const Zet& Bij(int i) const { return lijst_[i]; }
  // Entry i for writing; the list grows to hold it.
  Zet& Plaats(int i) {
    if (i >= static_cast<int>(lijst_.size())) Groei(i);
    return lijst_[i];
  }
  int Capaciteit() const { return static_cast<int>(lijst_.size()) - 1; }

  // [0]: write index (last entry written); [1]: base index of the current generation.
  std::int32_t ZetTeller[2] = {0, 0};
  // Length of the longest move offered in the current generation; 1 before the first offer.
  std::int32_t LangsteZet = 1;
  // 1 while entry EersteZet already holds the principal-variation move of the position
  // being generated, so the generated copy of it is left out. Owned by the search.
  std::int32_t VolgHoofdVariant = 0;

  // Offers one move under the maximum-capture rule.
  void VoegZetToe(const Stelling& p, const Zet& zet) {
    const int lengte = zet.Lengte();
    if (lengte > LangsteZet) {
      LangsteZet = lengte;
      ZetTeller[0] = ZetTeller[1];
    } else if (lengte < LangsteZet) {
      return;
    }
    if (VolgHoofdVariant != 0 && zet == (*this)(p.EersteZet)) return;
    Plaats(++ZetTeller[0]) = zet;
  }

  // Every piece of the side to move, pieces 1..12 in order. The counters must be prepared by
  // the caller (see GenereerBord and the search). Leaves the same moves, counters and
  // LangsteZet as a plain walk over each piece's squares (the tests keep one as the reference,
  // tests/hulp/stukgenerator.h); it only skips work whose offers the
  // maximum-capture rule would drop (entries past the final write index may differ).
  void GenereerAllePlaatsen(const Stelling& p) {
    const BordSets sets = BordSets::Van(p);
    GenereerAllePlaatsen(p, sets, sets.Soort(p.AanZet));
  }
  // The same, with the board sets of p and its kind of move already known.
  void GenereerAllePlaatsen(const Stelling& p, const BordSets& sets, int soort);

  // Generation for the position on the board: the moves land in 1..ZetTeller[0]. Returns
  // false when the side to move has no legal move.
  bool GenereerBord(Stelling& p);

 private:
  void Groei(int i);
  template <bool Dame>
  void SlagenSets(const Stelling& p, int b, std::uint64_t bezet, std::uint64_t tegen,
                  int verbodenRichting, Zet& zet);
  std::vector<Zet> lijst_;
};

}  // namespace velvik
