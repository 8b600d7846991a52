#include "rules/bordsets.h"

#include <bit>
#include <cstring>

namespace velvik {

using namespace bordsets;

namespace {

// The 8 flag bits of a row's 8 bytes (each 0 or 1) gathered into one byte.
inline std::uint64_t Verzamel(std::uint64_t bytes01) {
  return (bytes01 * 0x0102040810204080ULL) >> 56;
}

// A row's word holds column 1 in its lowest byte only on a little-endian machine.
static_assert(std::endian::native == std::endian::little);

// The number of bits set; the sets counted here hold only a few (the plain build has no
// population-count instruction to call).
inline int Tel(std::uint64_t x) {
  int n = 0;
  for (; x; x &= x - 1) ++n;
  return n;
}

// The longest capture sequences found so far and how many there are.
struct SlagTelling {
  int langste = 0;
  std::uint64_t aantal = 0;
};

// The capture sequences of the piece on the single bit stuk, as SlagenSets walks them: captured
// pieces leave the board at once, the piece does not crown on the way, no straight way back.
template <bool Dame>
void TelSlagen(std::uint64_t stuk, std::uint64_t tegen, std::uint64_t leeg, int verbodenRichting,
               int geslagen, SlagTelling& telling) {
  const auto richting = [&]<int D>() {
    if (D == verbodenRichting) return;
    std::uint64_t t = Stap<D>(stuk);
    if constexpr (Dame)
      while (t & leeg) t = Stap<D>(t);
    if (!(t & tegen)) return;
    const std::uint64_t landing = Stap<D>(t);
    if (!(landing & leeg)) return;
    TelSlagen<Dame>(landing, tegen & ~t, (leeg | stuk | t) & ~landing, 5 - D, geslagen + 1,
                    telling);
  };
  richting.template operator()<1>();
  richting.template operator()<2>();
  richting.template operator()<3>();
  richting.template operator()<4>();
  if (geslagen > telling.langste) {
    telling.langste = geslagen;
    telling.aantal = 1;
  } else if (geslagen == telling.langste && geslagen > 0) {
    ++telling.aantal;
  }
}

// The squares a king reaches by sliding in direction D over empty squares.
template <int D>
inline int TelGlijden(std::uint64_t dames, std::uint64_t leeg) {
  int n = 0;
  for (std::uint64_t x = Stap<D>(dames) & leeg; x; x = Stap<D>(x) & leeg) n += Tel(x);
  return n;
}

}  // namespace

BordSets BordSets::Van(const Stelling& p) {
  // The squares of a row are 8 consecutive cells of the mailbox: one word per row.
  constexpr std::uint64_t laag = 0x0101010101010101ULL;
  BordSets b;
  for (int rij = 0; rij < 8; ++rij) {
    std::uint64_t x;
    std::memcpy(&x, &p.Bord[10 * rij + 12], 8);
    b.Kant[1] |= Verzamel((x >> 5) & laag) << (8 * rij);
    b.Kant[2] |= Verzamel((x >> 4) & laag) << (8 * rij);
    b.Dames |= Verzamel((x >> 7) & laag) << (8 * rij);
  }
  return b;
}

std::uint64_t BordSets::TelZetten(int aanZet) const {
  const std::uint64_t eigen = Kant[aanZet];
  const std::uint64_t tegen = Kant[3 - aanZet];
  const std::uint64_t leeg = ~(Kant[1] | Kant[2]);
  const std::uint64_t dames = eigen & Dames, mannen = eigen & ~Dames;
  const int soort = Soort(aanZet);
  if (soort == GeenZetten) return 0;
  if (soort == MoetSlaan) {
    SlagTelling telling;
    for (std::uint64_t m = SlaandeMannen(aanZet); m; m &= m - 1) {
      const std::uint64_t stuk = m & (0 - m);
      TelSlagen<false>(stuk, tegen, leeg, 0, 0, telling);
    }
    for (std::uint64_t m = dames; m; m &= m - 1) {
      const std::uint64_t stuk = m & (0 - m);
      TelSlagen<true>(stuk, tegen, leeg, 0, 0, telling);
    }
    return telling.aantal;
  }
  std::uint64_t aantal = aanZet == 1 ? Tel(Stap<1>(mannen) & leeg) + Tel(Stap<2>(mannen) & leeg)
                                     : Tel(Stap<3>(mannen) & leeg) + Tel(Stap<4>(mannen) & leeg);
  if (dames)
    aantal += TelGlijden<1>(dames, leeg) + TelGlijden<2>(dames, leeg) + TelGlijden<3>(dames, leeg) +
              TelGlijden<4>(dames, leeg);
  return aantal;
}

}  // namespace velvik
