#include "rules/spelregels.h"

namespace velvik {

void Spelregels::ZetNieuwePositie() {
  ZetBeginStelling(HuidigeStelling);
  ZettenVerouderd = true;
}

bool Spelregels::HeeftZet() { return zetten_.GenereerBord(HuidigeStelling); }

Oordeel Spelregels::ControleerZet(const Zet& z) {
  if (zetten_.ZetTeller[0] == 0 || ZettenVerouderd) {
    if (!zetten_.GenereerBord(HuidigeStelling)) return Oordeel::GeenZetMeer;
    ZettenVerouderd = false;
  }
  const int n = zetten_.ZetTeller[0];
  for (int i = 1; i <= n; ++i) {
    const Zet& kandidaat = zetten_(i);
    if (z == kandidaat) return Oordeel::HeleZet;
    if (z == kandidaat.Links(z.Lengte())) return Oordeel::Begin;
  }
  return Oordeel::GeenZet;
}

}  // namespace velvik
