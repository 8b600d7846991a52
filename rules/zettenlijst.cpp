#include "rules/zettenlijst.h"

#include <array>
#include <bit>
#include <cstring>

namespace velvik {

using namespace bordsets;

void ZettenLijst::Groei(int i) {
  std::size_t nieuw = lijst_.size();
  while (static_cast<int>(nieuw) <= i) nieuw *= 2;
  lijst_.resize(nieuw);
  grootte_ = static_cast<std::int32_t>(nieuw);
}

namespace {

// The bit number of each board square.
constexpr std::array<std::uint8_t, 101> MaakBitNummers() {
  std::array<std::uint8_t, 101> nummers{};
  for (int b = 0; b < 64; ++b) nummers[VeldVanBit[b]] = static_cast<std::uint8_t>(b);
  return nummers;
}
constexpr std::array<std::uint8_t, 101> BitNummer = MaakBitNummers();

// NaastBit[d][b]: the set of the square one step from bit b in direction d, empty off the
// board.
constexpr std::array<std::array<std::uint64_t, 64>, 5> MaakNaastBits() {
  std::array<std::array<std::uint64_t, 64>, 5> sets{};
  for (int d = 1; d <= 4; ++d)
    for (int b = 0; b < 64; ++b) sets[d][b] = Naast[d][b] < 64 ? 1ULL << Naast[d][b] : 0;
  return sets;
}
constexpr auto NaastBit = MaakNaastBits();

// The squares next to bit b in all four directions.
constexpr std::array<std::uint64_t, 64> MaakBuren() {
  std::array<std::uint64_t, 64> buren{};
  for (int b = 0; b < 64; ++b)
    buren[b] = NaastBit[1][b] | NaastBit[2][b] | NaastBit[3][b] | NaastBit[4][b];
  return buren;
}
constexpr auto Buren = MaakBuren();

// The plain moves of the side to move written from uit on; with Volg the principal-variation
// move hoofdZet is left out.
template <bool Volg>
Zet* GewoneZetten(const Stelling& p, const BordSets& sets, const Zet& hoofdZet, Zet* uit) {
  GewoneZetLoper loper(p, sets);
  int van, naar;
  while (loper.Volgende(van, naar))
    if (!(Volg && hoofdZet.IsGewoon(van, naar))) (uit++)->ZetGewoon(van, naar);
  return uit;
}

}  // namespace

int ZetSoort(const Stelling& p) { return BordSets::Van(p).Soort(p.AanZet); }

void ZettenLijst::GenereerAllePlaatsen(const Stelling& p, const BordSets& sets, int soort) {
  if (soort == GeenZetten) return;  // nothing to offer
  if (soort == MoetSlaan) {
    // A capture is compulsory, so no plain move can survive: only capture sequences are
    // offered, in the order a plain walk over the board offers them (the tests keep one,
    // tests/hulp/stukgenerator.h), walked on the board sets (a leg made and taken back is three bit
    // changes, a king finds the first piece on its ray at once).
    const int kant = p.AanZet;
    const std::uint64_t tegen = sets.Kant[3 - kant];
    const std::uint64_t bezet = sets.Kant[1] | sets.Kant[2];
    // The pieces that can capture: only they are visited, in piece-number order. A single one
    // needs no number.
    std::uint64_t slaandeDames = 0;
    for (std::uint64_t d = sets.Kant[kant] & sets.Dames; d; d &= d - 1) {
      const int b = std::countr_zero(d);
      if (DameSprongen(b, tegen, bezet) & ~bezet) slaandeDames |= 1ULL << b;
    }
    std::uint64_t sprong[5];
    if (!Sprongen(sets.Kant[kant] & ~sets.Dames, tegen, ~bezet, sprong) && !slaandeDames) {
      // Only men capture, and none can go on from where it lands: every move is one jump.
      EnkeleSprongen(p, sprong);
      return;
    }
    std::uint64_t slaand = slaandeDames | Terug<1>(Terug<1>(sprong[1])) |
                           Terug<2>(Terug<2>(sprong[2])) | Terug<3>(Terug<3>(sprong[3])) |
                           Terug<4>(Terug<4>(sprong[4]));
    Zet zet;
    if (!slaand) return;  // a wrong kind given: nothing can capture
    if (!(slaand & (slaand - 1))) {
      const int b = std::countr_zero(slaand);
      if (sets.Dames >> b & 1)
        SlagenSets<true>(p, b, bezet, tegen, 0, zet);
      else
        SlagenSets<false>(p, b, bezet, tegen, 0, zet);
      return;
    }
    unsigned nummers = 0;
    for (; slaand; slaand &= slaand - 1)
      nummers |= 1u << (p.Bord[VeldVanBit[std::countr_zero(slaand)]] & NummerBits);
    for (; nummers; nummers &= nummers - 1) {
      const int stuk = p.Stukken[kant][std::countr_zero(nummers)];
      const int b = BitNummer[stuk & ~DameBit];
      if (stuk & DameBit)
        SlagenSets<true>(p, b, bezet, tegen, 0, zet);
      else
        SlagenSets<false>(p, b, bezet, tegen, 0, zet);
    }
    return;
  }
  // Only plain moves: each is offered as VoegZetToe would, with the length test made once and
  // the list made large enough once (12 kings have fewer than 160 steps).
  if (langsteZet_ > AlleenGewoon) return;
  if (langsteZet_ < AlleenGewoon) {
    langsteZet_ = AlleenGewoon;
    zetTeller_[0] = zetTeller_[1];
  }
  if (zetTeller_[0] + 160 >= grootte_) Groei(zetTeller_[0] + 160);
  Zet* uit = lijst_.data() + zetTeller_[0] + 1;
  uit = volgHoofdVariant_ != 0 ? GewoneZetten<true>(p, sets, (*this)(p.EersteZet), uit)
                               : GewoneZetten<false>(p, sets, Zet{}, uit);
  zetTeller_[0] = static_cast<std::int32_t>(uit - lijst_.data() - 1);
}

// The jumps of the men when every capture is a single jump (sprong as Sprongen leaves it), in
// the order SlagenSets offers them: the men by piece number, each man's jumps in direction
// order. All have the same length, so the maximum-capture rule is applied once.
[[gnu::always_inline]] inline void ZettenLijst::EnkeleSprongen(const Stelling& p,
                                                               const std::uint64_t sprong[5]) {
  if (langsteZet_ > MoetSlaan) return;
  const std::uint64_t van1 = Terug<1>(Terug<1>(sprong[1])), van2 = Terug<2>(Terug<2>(sprong[2]));
  const std::uint64_t van3 = Terug<3>(Terug<3>(sprong[3])), van4 = Terug<4>(Terug<4>(sprong[4]));
  std::uint64_t slaand = van1 | van2 | van3 | van4;
  if (!slaand) return;
  if (langsteZet_ < MoetSlaan) {
    langsteZet_ = MoetSlaan;
    zetTeller_[0] = zetTeller_[1];
  }
  // At most four jumps for each of twelve men.
  if (zetTeller_[0] + 48 >= grootte_) Groei(zetTeller_[0] + 48);
  // Each jump is written, and kept unless it is the principal-variation move already in front.
  static const Zet geen;
  const std::uint32_t hoofdZet = (volgHoofdVariant_ != 0 ? (*this)(p.EersteZet) : geen).Kop();
  Zet* uit = lijst_.data() + zetTeller_[0] + 1;
  const auto man = [&](std::uint64_t bit) __attribute__((always_inline)) {
    const int veld = VeldVanBit[std::countr_zero(bit)];
    const auto sprongVan = [&]<int D>(std::uint64_t van) __attribute__((always_inline)) {
      if (!(van & bit)) return;
      const std::uint32_t kop = Zet::SlagKop(veld, veld + 2 * Richtingen[D], veld + Richtingen[D]);
      uit->ZetKop(kop);
      uit += kop != hoofdZet;
    };
    sprongVan.template operator()<1>(van1);
    sprongVan.template operator()<2>(van2);
    sprongVan.template operator()<3>(van3);
    sprongVan.template operator()<4>(van4);
  };
  if (!(slaand & (slaand - 1))) {
    man(slaand);
  } else {
    const int kant = p.AanZet;
    unsigned nummers = 0;
    for (; slaand; slaand &= slaand - 1)
      nummers |= 1u << (p.Bord[VeldVanBit[std::countr_zero(slaand)]] & NummerBits);
    for (; nummers; nummers &= nummers - 1) man(Bit[p.Stukken[kant][std::countr_zero(nummers)]]);
  }
  zetTeller_[0] = static_cast<std::int32_t>(uit - lijst_.data() - 1);
}

// The capture sequences of the piece on bit b, continuing zet, depth-first in direction order;
// each sequence is offered when its branch is done, as that plain walk offers it (only the
// offers of plain moves are left out). bezet holds every piece still standing (the capturing
// piece has left its square, the pieces it took are gone at once), tegen the opponent's.
template <bool Dame>
void ZettenLijst::SlagenSets(const Stelling& p, int b, std::uint64_t bezet, std::uint64_t tegen,
                             int verbodenRichting, Zet& zet) {
  const auto richting = [&]<int D>() __attribute__((always_inline)) {
    if (D == verbodenRichting) return;
    int t, landing;
    if constexpr (Dame) {
      // The first piece on the ray; upwards the lowest bit, downwards the highest.
      const std::uint64_t voor = Straal[D][b] & bezet;
      if (!voor) return;
      t = D <= 2 ? std::countr_zero(voor) : 63 - std::countl_zero(voor);
      if (!(tegen >> t & 1)) return;
      landing = Naast[D][t];
      if (landing == 64 || (bezet >> landing & 1)) return;
    } else {
      // An opponent next to it with the square behind empty: one test, one branch.
      if (!(Stap<D>(NaastBit[D][b] & tegen) & ~bezet)) return;
      t = b + BitStap[D];
      landing = t + BitStap[D];
    }
    const int lengte = zet.Lengte();
    zet.VoegPoot(VeldVanBit[b], VeldVanBit[landing], VeldVanBit[t]);
    const std::uint64_t verderTegen = tegen & ~(1ULL << t);
    if (!Dame && !(Buren[landing] & verderTegen)) {
      // A man with no opponent beside its landing square cannot go on: the sequence ends
      // here, offered as the call for the landing square would offer it.
      VoegZetToe(p, zet);
    } else {
      SlagenSets<Dame>(p, landing, (bezet & ~(1ULL << b) & ~(1ULL << t)) | (1ULL << landing),
                       verderTegen, 5 - D, zet);
    }
    zet.Inkorten(lengte);
  };
  richting.template operator()<1>();
  richting.template operator()<2>();
  richting.template operator()<3>();
  richting.template operator()<4>();
  if (!zet.Leeg()) VoegZetToe(p, zet);
}

bool ZettenLijst::GenereerBord(Stelling& p) {
  // The write index is left as it is: the first move offered rewinds it to the base, and
  // without a move the longest length tells.
  langsteZet_ = 1;
  p.EersteZet = 1;
  zetTeller_[1] = 0;
  volgHoofdVariant_ = 0;
  GenereerAllePlaatsen(p);
  return !(langsteZet_ < AlleenGewoon || zetTeller_[0] == 0);
}

}  // namespace velvik
