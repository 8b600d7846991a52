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

int ZetSoort(const Stelling& p) {
  const std::uint8_t tegenstander = static_cast<std::uint8_t>(p.AanZet * 16);
  const int eersteVooruit = p.AanZet == 1 ? 1 : 3;
  bool zetten = false;
  for (int i = 1; i <= 12; ++i) {
    const int veld = p.Stukken[p.AanZet][i] & ~DameBit;
    if (veld == 0) continue;
    if (p.Bord[veld] & DameBit) {
      for (int d = 1; d <= 4; ++d) {
        const int stap = Richtingen[d];
        int t = veld + stap;
        // Frame cells are not empty, so the walk stops at the frame at the latest.
        while (p.Bord[t] == Leeg) {
          zetten = true;
          t += stap;
        }
        if ((p.Bord[t] & tegenstander) && p.Bord[t + stap] == Leeg) return 3;
      }
    } else {
      for (int d = 1; d <= 4; ++d) {
        const int n = veld + Richtingen[d];
        const std::uint8_t b = p.Bord[n];
        if (b & tegenstander) {
          if (p.Bord[n + Richtingen[d]] == Leeg) return 3;
        } else if (b == Leeg && (d == eersteVooruit || d == eersteVooruit + 1)) {
          zetten = true;
        }
      }
    }
  }
  return zetten ? 2 : 1;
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
