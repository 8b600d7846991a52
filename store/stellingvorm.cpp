/*
 * Packs a position record into bytes at fixed offsets and unpacks it again. The two functions
 * mirror each other, so an offset changed in one must change in the other.
 */
#include "store/stellingvorm.h"

#include "basis/bytes.h"

namespace velvik {

std::array<std::uint8_t, BestandsGrootte> NaarBestand(const Stelling& s) {
  std::array<std::uint8_t, BestandsGrootte> b{};
  SchrijfLE<std::int16_t>(b, 0, s.Materiaal);
  // Entry 12 of side 2 lands at 2 + 1 + 22 = 25, so board cell 1 follows directly at 26.
  for (int i = 1; i <= 12; ++i)
    for (int k = 1; k <= 2; ++k) b[2 + (k - 1) + 2 * (i - 1)] = s.Stukken[k][i];
  for (int n = 1; n <= 100; ++n) b[25 + n] = s.Bord[n];
  SchrijfLE<std::int32_t>(b, 126, s.EersteZet);
  SchrijfLE<std::int32_t>(b, 130, s.LaatsteZet);
  b[134] = s.AanZet;
  return b;
}

Stelling UitBestand(std::span<const std::uint8_t, BestandsGrootte> b) {
  Stelling s{};
  s.Materiaal = LeesLE<std::int16_t>(b, 0);
  for (int i = 1; i <= 12; ++i)
    for (int k = 1; k <= 2; ++k) s.Stukken[k][i] = b[2 + (k - 1) + 2 * (i - 1)];
  for (int n = 1; n <= 100; ++n) s.Bord[n] = b[25 + n];
  s.EersteZet = LeesLE<std::int32_t>(b, 126);
  s.LaatsteZet = LeesLE<std::int32_t>(b, 130);
  s.AanZet = b[134];
  return s;
}

}  // namespace velvik
