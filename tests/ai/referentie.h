#pragma once
// A plain, unhurried transcription of the search, kept beside the tests as the yardstick for
// the fast one: every node (leaves and ply 48 included) makes a full generation, the table is
// an ordinary vector of vectors, nothing is skipped. The fast search must agree with it on
// score, line, node count and the root's list window.

#include <vector>

#include "rules/stelling.h"
#include "rules/zet.h"
#include "rules/zettenlijst.h"
#include "tests/hulp/stukgenerator.h"

namespace velvik::test {

class ReferentieZoeker {
 public:
  explicit ReferentieZoeker(ZettenLijst& lijst) : hv_(49, std::vector<Zet>(49)), lijst_(lijst) {}

  std::vector<std::vector<Zet>> hv_;
  bool StopZoeken = false;
  std::uint64_t Knopen = 0;

  static int Evalueer(const Stelling& p) { return p.AanZet == 1 ? p.Materiaal : -p.Materiaal; }

  int Zoek(Stelling& p, int niveau, int maxDiepte, int alfa, int beta) {
    ++Knopen;
    if (lijst_.VolgtHoofdVariant()) {
      if (!hv_[0][niveau].Leeg())
        lijst_.Plaats(p.EersteZet) = hv_[0][niveau];
      else
        lijst_.VolgHoofdVariant(false);
    }
    lijst_.BeginGeneratie(p.EersteZet);
    for (int i = 1; i <= 12; ++i) {
      const int veld = p.Stukken[p.AanZet][i] & ~DameBit;
      if (veld != 0) test::GenereerZetten(lijst_, p, veld, 0, Zet{}, 0);
    }
    hv_[niveau][niveau] = Zet{};
    p.LaatsteZet = lijst_.Laatste();
    if ((niveau >= maxDiepte && lijst_.Langste() == 2) || niveau == 48) return Evalueer(p);
    int beste = niveau - 10000;
    const int van = p.EersteZet, tot = p.LaatsteZet;
    for (int index = van; index <= tot; ++index) {
      if (beste >= beta) break;
      const Zet zet = lijst_(index);
      if (beste > alfa) alfa = beste;
      Stelling kind = NaZet(p, zet);
      int g;
      if (p.LaatsteZet == 1) {
        g = Evalueer(p);
        StopZoeken = true;
      } else {
        kind.EersteZet = p.LaatsteZet + 1;
        g = -Zoek(kind, niveau + 1, maxDiepte, -beta, -alfa);
      }
      if (g > beste) {
        beste = g;
        for (int k = niveau + 1; k <= 47; ++k) {
          hv_[niveau][k] = hv_[niveau + 1][k];
          if (hv_[niveau][k].Leeg()) break;
        }
        hv_[niveau][niveau] = zet;
      }
    }
    return beste;
  }

 private:
  ZettenLijst& lijst_;
};

}  // namespace velvik::test
