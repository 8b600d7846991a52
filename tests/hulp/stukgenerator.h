#pragma once
// The moves of one piece, found by walking the board square by square: the plain form of the
// generation the game uses (rules/zettenlijst.h), which finds the same moves in the same order
// on bit sets. The tests use it as the reference the fast generation and search are held to.

#include "rules/stelling.h"
#include "rules/zet.h"
#include "rules/zettenlijst.h"

namespace velvik::test {

// Offers to lijst the moves of the piece on veld of p, recursively for multiple captures.
inline void GenereerZetten(ZettenLijst& lijst, const Stelling& p, int veld, int aantalGeslagen,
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
          GenereerZetten(lijst, kind, t + stap, aantalGeslagen + 1, verder, 5 - d);
          break;
        }
        if (b != Leeg) break;
        if (aantalGeslagen == 0) lijst.VoegZetToe(p, Zet{veld, t});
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
          GenereerZetten(lijst, kind, l, aantalGeslagen + 1, verder, 5 - d);
        }
      } else if (b == Leeg && aantalGeslagen == 0 && (p.AanZet == 1 ? d <= 2 : d >= 3)) {
        lijst.VoegZetToe(p, Zet{veld, n});
      }
    }
  }
  if (!zetTotNu.Leeg()) lijst.VoegZetToe(p, zetTotNu);
}

}  // namespace velvik::test
