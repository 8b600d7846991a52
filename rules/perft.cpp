#include "rules/perft.h"

namespace velvik {

namespace {

struct Teller {
  ZettenLijst& zetten;
  int diepte;
  bool bulk;
  std::vector<std::uint64_t>& telling;

  // The node p at ply ply, with its board sets and its kind of move (BordSets::Soort).
  void Tel(Stelling& p, const BordSets& sets, int soort, int ply) {
    zetten.BeginGeneratie(p.EersteZet);
    zetten.GenereerAllePlaatsen(p, sets, soort);
    p.LaatsteZet = zetten.Laatste();
    telling[ply] += static_cast<std::uint64_t>(p.LaatsteZet - p.EersteZet + 1);
    if (ply + 1 == diepte) return;
    const int kant = p.AanZet;
    if (bulk && ply + 2 == diepte) {
      // The children's moves are the last ply: counted from the sets alone.
      for (int i = p.EersteZet; i <= p.LaatsteZet; ++i) {
        BordSets kindSets = sets;
        kindSets.Doe(zetten.Bij(i), kant);
        telling[ply + 1] += kindSets.TelZetten(3 - kant);
      }
      return;
    }
    Stelling kind;
    for (int i = p.EersteZet; i <= p.LaatsteZet; ++i) {
      const Zet& zet = zetten.Bij(i);
      MaakNaZet(kind, p, zet);
      kind.EersteZet = p.LaatsteZet + 1;
      BordSets kindSets = sets;
      kindSets.Doe(zet, kant);
      Tel(kind, kindSets, kindSets.Soort(kind.AanZet), ply + 1);
    }
  }
};

}  // namespace

std::vector<std::uint64_t> Perft(ZettenLijst& zetten, const Stelling& begin, int diepte,
                                 bool bulk) {
  std::vector<std::uint64_t> telling(diepte > 0 ? diepte : 0, 0);
  if (diepte <= 0) return telling;
  Stelling p = begin;
  p.EersteZet = 1;
  zetten.VolgHoofdVariant(false);
  const BordSets sets = BordSets::Van(p);
  if (bulk && diepte == 1) {
    telling[0] = sets.TelZetten(p.AanZet);
    return telling;
  }
  Teller{zetten, diepte, bulk, telling}.Tel(p, sets, sets.Soort(p.AanZet), 0);
  return telling;
}

}  // namespace velvik
