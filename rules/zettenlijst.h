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

// The plain moves of the side to move, one at a time, in generation order: pieces 1..12 by
// number, a man's steps in direction order, a king's slides direction by direction, nearest
// square first. Only the pieces that have a move are visited: the sets name them, the board
// gives their numbers. The search walks a node's plain moves with this instead of listing
// them, since a cut-off usually comes after the first few.
class GewoneZetLoper {
 public:
  // With aan false the walk is empty.
  GewoneZetLoper(const Stelling& p, const BordSets& sets, bool aan = true)
      : p_(p),
        kant_(p.AanZet),
        stap1_(p.AanZet == 1 ? Richtingen[1] : Richtingen[3]),
        stap2_(p.AanZet == 1 ? Richtingen[2] : Richtingen[4]),
        leeg_(~(sets.Kant[1] | sets.Kant[2])) {
    using namespace bordsets;
    if (!aan) return;
    const std::uint64_t eigen = sets.Kant[kant_];
    const std::uint64_t mannen = eigen & ~sets.Dames, dames = eigen & sets.Dames;
    std::uint64_t beweeglijk =
        kant_ == 1 ? Stap<4>(Stap<1>(mannen) & leeg_) | Stap<3>(Stap<2>(mannen) & leeg_)
                   : Stap<2>(Stap<3>(mannen) & leeg_) | Stap<1>(Stap<4>(mannen) & leeg_);
    if (dames)
      beweeglijk |= dames & (Stap<1>(leeg_) | Stap<2>(leeg_) | Stap<3>(leeg_) | Stap<4>(leeg_));
    for (; beweeglijk; beweeglijk &= beweeglijk - 1)
      nummers_ |= 1u << (p.Bord[VeldVanBit[std::countr_zero(beweeglijk)]] & NummerBits);
  }

  // The next move into van and naar; false when there is none left.
  bool Volgende(int& van, int& naar) {
    if (i_ == n_ && !VolgendStuk()) return false;
    van = van_;
    naar = naar_[i_++];
    return true;
  }

 private:
  // The landing squares of the next piece that has a move.
  bool VolgendStuk() {
    if (!nummers_) return false;
    const int stuk = p_.Stukken[kant_][std::countr_zero(nummers_)];
    nummers_ &= nummers_ - 1;
    van_ = stuk & ~DameBit;
    i_ = 0;
    if (stuk & DameBit) {
      n_ = 0;
      for (int d = 1; d <= 4; ++d) {
        const int stap = Richtingen[d];
        for (int t = van_ + stap; p_.Bord[t] == Leeg; t += stap)
          naar_[n_++] = static_cast<std::uint8_t>(t);
      }
    } else {
      // A man that has a move has one or two; chosen without a branch on the board.
      const int naar1 = van_ + stap1_, naar2 = van_ + stap2_;
      const bool vrij1 = leeg_ & bordsets::Bit[naar1], vrij2 = leeg_ & bordsets::Bit[naar2];
      naar_[0] = static_cast<std::uint8_t>(vrij1 ? naar1 : naar2);
      naar_[1] = static_cast<std::uint8_t>(naar2);
      n_ = vrij1 + vrij2;
    }
    return true;
  }

  const Stelling& p_;
  const int kant_;
  const int stap1_, stap2_;  // a man's steps forward
  const std::uint64_t leeg_;
  unsigned nummers_ = 0;  // the numbers of the pieces still to visit
  int van_ = 0;
  int i_ = 0, n_ = 0;  // the next and the number of landing squares of that piece
  std::uint8_t naar_[16];
};

class ZettenLijst {
 public:
  // Room for the windows of a whole search path; the list grows if a position ever needs more.
  static constexpr int BeginCapaciteit = 7488;

  ZettenLijst() : lijst_(BeginCapaciteit + 1), grootte_(BeginCapaciteit + 1) {}

  // Entry i, 1-based. An index the list has never reached reads as an empty string.
  const Zet& operator()(int i) const {
    static const Zet leeg;
    return i >= 0 && i < grootte_ ? lijst_[i] : leeg;
  }
  // Entry i of a window the list already holds, unchecked (the search's inner loop).
  const Zet& Bij(int i) const { return lijst_[i]; }
  // Entry i for writing; the list grows to hold it.
  Zet& Plaats(int i) {
    if (i >= grootte_) Groei(i);
    return lijst_[i];
  }
  int Capaciteit() const { return grootte_ - 1; }

  // The last entry written: after a generation for the board, the number of moves.
  int Laatste() const { return zetTeller_[0]; }
  // Length of the longest move offered in the current generation; 1 before the first offer.
  // Capped at 3, it is the kind of move (GeenZetten, AlleenGewoon, MoetSlaan).
  int Langste() const { return langsteZet_; }
  // Starts a generation for a position whose window begins at eerste: the moves land from
  // eerste on, or behind the principal-variation move already at eerste while it is followed.
  void BeginGeneratie(int eerste) {
    zetTeller_[0] = zetTeller_[1] = eerste + volgHoofdVariant_ - 1;
    langsteZet_ = 1;
  }

  // True while entry EersteZet already holds the principal-variation move of the position
  // being generated, so the generated copy of it is left out. Owned by the search.
  bool VolgtHoofdVariant() const { return volgHoofdVariant_ != 0; }
  void VolgHoofdVariant(bool volg) { volgHoofdVariant_ = volg ? 1 : 0; }

  // Offers one move under the maximum-capture rule.
  void VoegZetToe(const Stelling& p, const Zet& zet) {
    const int lengte = zet.Lengte();
    if (lengte > langsteZet_) {
      langsteZet_ = lengte;
      zetTeller_[0] = zetTeller_[1];
    } else if (lengte < langsteZet_) {
      return;
    }
    if (volgHoofdVariant_ != 0 && zet == (*this)(p.EersteZet)) return;
    Plaats(++zetTeller_[0]).NeemOver(zet);
  }

  // Every piece of the side to move, pieces 1..12 in order, after BeginGeneratie (GenereerBord
  // does both). Leaves the same moves, counters and longest length as a plain walk over each
  // piece's squares (the tests keep one as the reference, tests/hulp/stukgenerator.h); it only
  // skips work whose offers the maximum-capture rule would drop (entries past the final write index
  // may differ).
  void GenereerAllePlaatsen(const Stelling& p) {
    const BordSets sets = BordSets::Van(p);
    GenereerAllePlaatsen(p, sets, sets.Soort(p.AanZet));
  }
  // The same, with the board sets of p and its kind of move already known.
  void GenereerAllePlaatsen(const Stelling& p, const BordSets& sets, int soort);

  // Generation for the position on the board: the moves land in 1..Laatste(), and following
  // the principal variation stops. Returns false when the side to move has no legal move.
  bool GenereerBord(Stelling& p);

 private:
  void Groei(int i);
  void EnkeleSprongen(const Stelling& p, const std::uint64_t sprong[5]);
  template <bool Dame>
  void SlagenSets(const Stelling& p, int b, std::uint64_t bezet, std::uint64_t tegen,
                  int verbodenRichting, Zet& zet);
  std::vector<Zet> lijst_;
  std::int32_t grootte_;  // lijst_.size(), kept beside it for the checks in the generation
  std::int32_t zetTeller_[2] = {0, 0};  // the last entry written; the generation's base
  std::int32_t langsteZet_ = 1;
  std::int32_t volgHoofdVariant_ = 0;  // 0 or 1: it is added to an index
};

}  // namespace velvik
