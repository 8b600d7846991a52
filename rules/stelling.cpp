#include "rules/stelling.h"

#include "basis/bytes.h"

namespace velvik {

namespace {
// Starting squares of pieces 1..12: front row first, rising squares within a row.
constexpr std::array<std::uint8_t, 13> BeginVelden1 = {0,  33, 35, 37, 39, 22, 24,
                                                       26, 28, 13, 15, 17, 19};
constexpr std::array<std::uint8_t, 13> BeginVelden2 = {0,  62, 64, 66, 68, 73, 75,
                                                       77, 79, 82, 84, 86, 88};

bool IsRandCel(int cel) { return cel <= 11 || cel >= 90 || cel % 10 <= 1; }
}  // namespace

void ZetBeginStelling(Stelling& s) {
  for (int v = 12; v <= 89; ++v) s.Bord[v] = Leeg;
  for (int i = 1; i <= 10; ++i) {
    s.Bord[i] = Rand;
    s.Bord[90 + i] = Rand;
    s.Bord[10 * i - 9] = Rand;
    s.Bord[10 * i] = Rand;
  }
  for (int i = 1; i <= 12; ++i) {
    s.Stukken[1][i] = BeginVelden1[i];
    s.Bord[BeginVelden1[i]] = static_cast<std::uint8_t>(Kant1 + i);
    s.Stukken[2][i] = BeginVelden2[i];
    s.Bord[BeginVelden2[i]] = static_cast<std::uint8_t>(Kant2 + i);
  }
  s.Materiaal = 0;
  s.AanZet = 1;
}

void ZetLegeStelling(Stelling& s, int aanZet) {
  ZetBeginStelling(s);
  for (int v = 12; v <= 89; ++v)
    if (IsBordVeld(v)) s.Bord[v] = Leeg;
  for (auto& rij : s.Stukken)
    for (auto& stuk : rij) stuk = 0;
  s.Materiaal = 0;
  s.AanZet = static_cast<std::uint8_t>(aanZet);
}

int TelMateriaal(const Stelling& s) {
  int m = 0;
  for (int v = 12; v <= 89; ++v) {
    const std::uint8_t b = s.Bord[v];
    if (b == Leeg || b == Rand) continue;
    const int waarde = (b & DameBit) ? WaardeDam : WaardeSchijf;
    m += (b & Kant1) ? waarde : -waarde;
  }
  return m;
}

int TelStukken(const Stelling& s, int kant, bool alleenDammen) {
  int n = 0;
  for (int i = 1; i <= 12; ++i) {
    const int stuk = s.Stukken[kant][i];
    if (stuk != 0 && (!alleenDammen || (stuk & DameBit))) ++n;
  }
  return n;
}

bool IsBruikbaar(const Stelling& s) {
  if (s.AanZet != 1 && s.AanZet != 2) return false;
  int verwezen = 0;
  for (int cel = 1; cel <= 100; ++cel) {
    const std::uint8_t b = s.Bord[cel];
    if (IsRandCel(cel)) {
      if (b != Rand) return false;
      continue;
    }
    if (b == Leeg) continue;
    if (!IsDonkerVeld(cel)) return false;
    // A piece byte: exactly one side bit, a number 1..12, no frame bit.
    const bool kant1 = b & Kant1, kant2 = b & Kant2;
    const int nummer = b & NummerBits;
    if ((b & Rand) || kant1 == kant2 || nummer < 1 || nummer > 12) return false;
    const int kant = kant1 ? 1 : 2;
    const int verwacht = cel | (b & DameBit);
    if (s.Stukken[kant][nummer] != verwacht) return false;
    ++verwezen;
  }
  // Every live entry of Stukken must be one of the pieces found above.
  int levend = 0;
  for (int k = 1; k <= 2; ++k)
    for (int i = 1; i <= 12; ++i)
      if (s.Stukken[k][i] != 0) ++levend;
  if (levend != verwezen) return false;
  return s.Materiaal == TelMateriaal(s);
}

std::array<std::uint8_t, BestandsGrootte> NaarBestand(const Stelling& s) {
  std::array<std::uint8_t, BestandsGrootte> b{};
  SchrijfLE<std::int16_t>(b, 0, s.Materiaal);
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
