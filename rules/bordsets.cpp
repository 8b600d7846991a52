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

namespace bordsets {

std::uint64_t TelSlagenVol(std::uint64_t eigen, std::uint64_t tegen, std::uint64_t alleDames) {
  // The longest sequences found so far and how many there are.
  int langste = 0;
  std::uint64_t aantal = 0;
  auto tel = [&](std::uint64_t, std::uint64_t, std::uint64_t, int geslagen) {
    if (geslagen > langste) {
      langste = geslagen;
      aantal = 1;
    } else if (geslagen == langste) {
      ++aantal;
    }
  };
  AlleSlagen(eigen, tegen, alleDames, tel);
  return aantal;
}

}  // namespace bordsets

}  // namespace velvik
