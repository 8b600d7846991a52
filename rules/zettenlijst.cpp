#include "rules/zettenlijst.h"

namespace velvik {

void ZettenLijst::Groei(int i) {
  std::size_t nieuw = lijst_.size();
  while (static_cast<int>(nieuw) <= i) nieuw *= 2;
  lijst_.resize(nieuw);
}

void ZettenLijst::GenereerZetten(const Stelling& p, int veld, int aantalGeslagen,
                                 const Zet& zetTotNu, int verbodenRichting) {
  const std::uint8_t tegenstander = static_cast<std::uint8_t>(p.AanZet * 16);
  if (p.Bord[veld] & DameBit) {
    for (int d = 1; d <= 4; ++d) {
      if (d == verbodenRichting) continue;
      const int stap = Richtingen[d];
      // Frame cells stop every ray, so the walk needs no bounds check.
      for (int t = veld + stap; p.Bord[t] != Rand; t += stap) {
        const std::uint8_t b = p.Bord[t];
        if ((b & tegenstander) && p.Bord[t + stap] == Leeg) {
          Stelling kind = p;
          Zet poot{veld, t + stap, t};
          DoeZet(kind, poot, false);
          Zet verder = zetTotNu;
          verder.Voeg(poot);
          GenereerZetten(kind, t + stap, aantalGeslagen + 1, verder, 5 - d);
          break;
        }
        if (b != Leeg) break;
        if (aantalGeslagen == 0) VoegZetToe(p, Zet{veld, t});
      }
    }
  } else {
    for (int d = 1; d <= 4; ++d) {
      if (d == verbodenRichting) continue;
      const int n = veld + Richtingen[d];
      const int l = n + Richtingen[d];
      const std::uint8_t b = p.Bord[n];
      if (b & tegenstander) {
        if (p.Bord[l] == Leeg) {
          Stelling kind = p;
          Zet poot{veld, l, n};
          DoeZet(kind, poot, false);
          Zet verder = zetTotNu;
          verder.Voeg(poot);
          GenereerZetten(kind, l, aantalGeslagen + 1, verder, 5 - d);
        }
      } else if (b == Leeg && aantalGeslagen == 0 && (p.AanZet == 1 ? d <= 2 : d >= 3)) {
        VoegZetToe(p, Zet{veld, n});
      }
    }
  }
  if (!zetTotNu.Leeg()) VoegZetToe(p, zetTotNu);
}

bool ZettenLijst::GenereerBord(Stelling& p) {
  LangsteZet = 1;
  p.EersteZet = 1;
  ZetTeller[1] = 0;
  VolgHoofdVariant = 0;
  GenereerAllePlaatsen(p);
  return !(LangsteZet < 2 || ZetTeller[0] == 0);
}

}  // namespace velvik
