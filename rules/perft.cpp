#include "rules/perft.h"

namespace velvik {

namespace {

void Tel(ZettenLijst& zetten, Stelling& p, int ply, int diepte, std::vector<std::uint64_t>& telling) {
  zetten.ZetTeller[0] = zetten.ZetTeller[1] = p.EersteZet - 1;
  zetten.LangsteZet = 1;
  zetten.GenereerAllePlaatsen(p);
  p.LaatsteZet = zetten.ZetTeller[0];
  telling[ply] += static_cast<std::uint64_t>(p.LaatsteZet - p.EersteZet + 1);
  if (ply + 1 == diepte) return;
  Stelling kind;
  for (int i = p.EersteZet; i <= p.LaatsteZet; ++i) {
    kind = p;
    DoeZet(kind, zetten(i), true);
    kind.AanZet = static_cast<std::uint8_t>(3 - p.AanZet);
    kind.EersteZet = p.LaatsteZet + 1;
    Tel(zetten, kind, ply + 1, diepte, telling);
  }
}

}  // namespace

std::vector<std::uint64_t> Perft(ZettenLijst& zetten, const Stelling& begin, int diepte) {
  std::vector<std::uint64_t> telling(diepte > 0 ? diepte : 0, 0);
  if (diepte <= 0) return telling;
  Stelling p = begin;
  p.EersteZet = 1;
  zetten.VolgHoofdVariant = 0;
  Tel(zetten, p, 0, diepte, telling);
  return telling;
}

}  // namespace velvik
