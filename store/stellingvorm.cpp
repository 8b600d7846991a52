#include "store/stellingvorm.h"

namespace velvik {

std::array<std::uint8_t, BestandsGrootte> NaarBestand(const Stelling& s) {
  std::array<std::uint8_t, BestandsGrootte> b{};
  const auto m = static_cast<std::uint16_t>(s.Materiaal);
  b[0] = m & 0xFF;
  b[1] = m >> 8;
  for (int i = 1; i <= 12; ++i)
    for (int k = 1; k <= 2; ++k) b[2 + (k - 1) + 2 * (i - 1)] = s.Stukken[k][i];
  for (int n = 1; n <= 100; ++n) b[25 + n] = s.Bord[n];
  const auto schrijf32 = [&b](std::size_t at, std::int32_t v) {
    const auto u = static_cast<std::uint32_t>(v);
    for (int k = 0; k < 4; ++k) b[at + k] = (u >> (8 * k)) & 0xFF;
  };
  schrijf32(126, s.EersteZet);
  schrijf32(130, s.LaatsteZet);
  b[134] = s.AanZet;
  return b;
}

Stelling UitBestand(std::span<const std::uint8_t, BestandsGrootte> b) {
  Stelling s{};
  s.Materiaal = static_cast<std::int16_t>(b[0] | (b[1] << 8));
  for (int i = 1; i <= 12; ++i)
    for (int k = 1; k <= 2; ++k) s.Stukken[k][i] = b[2 + (k - 1) + 2 * (i - 1)];
  for (int n = 1; n <= 100; ++n) s.Bord[n] = b[25 + n];
  const auto lees32 = [&b](std::size_t at) {
    std::uint32_t u = 0;
    for (int k = 0; k < 4; ++k) u |= static_cast<std::uint32_t>(b[at + k]) << (8 * k);
    return static_cast<std::int32_t>(u);
  };
  s.EersteZet = lees32(126);
  s.LaatsteZet = lees32(130);
  s.AanZet = b[134];
  return s;
}

}  // namespace velvik
