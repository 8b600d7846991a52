#include "ai/niveau.h"

#include <algorithm>
#include <vector>

#include "ai/groei.h"

namespace velvik {

NiveauZet KiesNiveauZet(ZettenLijst& lijst, Zoeker& zoeker, Stelling& p, int niveau,
                        Toeval& toeval) {
  if (niveau == EersteKeer) return KiesEersteKeerZet(lijst, zoeker, p, toeval);
  if (niveau < EersteKeer) return KiesOefenZet(lijst, zoeker, p, niveau, toeval);
  const MakkelijkNiveau& n = MakkelijkeNiveaus[std::clamp(niveau, 1, AantalMakkelijk) - 1];
  if (!lijst.GenereerBord(p)) {
    p.LaatsteZet = 0;
    return {Zet{}, -Winst};
  }
  p.LaatsteZet = lijst.Laatste();
  const int aantal = p.LaatsteZet;
  if (aantal == 1) return {lijst(1), Zoeker::Evalueer(p)};

  // 1. Every root move scored on its own, from the view of the side to move at the root. The
  //    children's moves go behind the root's, as in the search.
  struct Kandidaat {
    Zet zet;
    int waarde;
  };
  std::vector<Kandidaat> zetten;
  zetten.reserve(static_cast<std::size_t>(aantal));
  for (int i = 1; i <= aantal; ++i) {
    const Zet zet = lijst(i);
    Stelling kind = NaZet(p, zet);
    kind.EersteZet = aantal + 1;
    lijst.VolgHoofdVariant(false);
    const int waarde = -zoeker.Zoek(kind, 1, n.Diepte, -Winst, Winst);
    zetten.push_back({zet, waarde});
  }
  const int beste =
      std::max_element(zetten.begin(), zetten.end(), [](const Kandidaat& a, const Kandidaat& b) {
        return a.waarde < b.waarde;
      })->waarde;

  // 2. The moves to choose from: the best ones; with the level's chance also those nearly as
  //    good. A forced win leaves no choice, and a forced loss is avoided while there is any
  //    other move.
  int ondergrens = beste;
  if (beste >= -MaxMateriaal && beste <= MaxMateriaal && toeval.Onder(100) < n.Kans)
    ondergrens = std::max(beste - n.Marge, -MaxMateriaal);
  std::vector<const Kandidaat*> keus;
  for (const Kandidaat& k : zetten)
    if (k.waarde >= ondergrens) keus.push_back(&k);
  const int plek = toeval.Onder(static_cast<int>(keus.size()));
  const Kandidaat& gekozen = *keus[static_cast<std::size_t>(plek)];
  return {gekozen.zet, gekozen.waarde};
}

}  // namespace velvik
