#include "rules/spelregels.h"

namespace velvik {

void Spelregels::ZetNieuwePositie() {
  ZetBeginStelling(HuidigeStelling);
  ZettenVerouderd = -1;
  Geschiedenis.assign(1, HuidigeStelling);
}

void Spelregels::GeenZetMeer() {
  // The side that is not to move wins.
  const int winnaar = HuidigeStelling.AanZet == 2 ? 1 : 2;
  venster_.Melding(Namen[winnaar] + " wint dit spel !");
  venster_.NieuwSpel();
}

bool Spelregels::ControleerEinde() {
  if (zetten_.GenereerBord(HuidigeStelling)) return false;
  GeenZetMeer();
  return true;
}

int Spelregels::ControleerZet(const Zet& z) {
  if (zetten_.ZetTeller[0] == 0 || ZettenVerouderd) {
    if (!zetten_.GenereerBord(HuidigeStelling)) {
      GeenZetMeer();
      return 0;
    }
    ZettenVerouderd = 0;
  }
  const int n = zetten_.ZetTeller[0];
  for (int i = 1; i <= n; ++i) {
    const Zet& kandidaat = zetten_(i);
    if (z == kandidaat) {
      DoeZet(HuidigeStelling, z, true);
      HuidigeStelling.AanZet = static_cast<std::uint8_t>(3 - HuidigeStelling.AanZet);
      Geschiedenis.push_back(HuidigeStelling);
      venster_.ToonOngedaan();
      return ZetGespeeld;
    }
    if (z == kandidaat.Links(z.Lengte())) return ZetBegint;
  }
  return 0;
}

}  // namespace velvik
