#include "rules/perft.h"

#include <bit>

namespace velvik {

namespace {

using namespace bordsets;

// The last two plies of a bulk count, on the board sets alone: the moves of a node whose side
// Kant has the pieces eigen (the opponent tegen, the kings of both dames) are walked as their
// start square, landing square and captured pieces, never written as move strings, and the
// moves of the position after each are counted (TelZetten). Returns the node's moves; adds the
// children's moves to kinderen. The order of the walk is not the list's: only the numbers count.
template <int Kant>
std::uint64_t TelLaatsteTwee(std::uint64_t eigen, std::uint64_t tegen, std::uint64_t dames,
                             std::uint64_t& kinderen) {
  const std::uint64_t leeg = ~(eigen | tegen);
  const std::uint64_t eigenDames = eigen & dames, mannen = eigen & ~dames;
  std::uint64_t n = 0, som = 0;
  // The move from van to naar (single bits) taking genomen.
  const auto kind = [&](std::uint64_t van, std::uint64_t naar, std::uint64_t genomen) {
    const std::uint64_t naDames =
        (dames & ~genomen & ~van) | ((eigenDames & van) ? naar : 0) | (naar & VerreRij[Kant]);
    som += TelZetten(tegen & ~genomen, (eigen & ~van) | naar, naDames, 3 - Kant);
    ++n;
  };
  std::uint64_t sprong[5];
  const bool verder = Sprongen(mannen, tegen, leeg, sprong);
  if (verder || (eigenDames && DamesSlaan(eigenDames, tegen, leeg))) {
    // Sequences of more than one capture, or kings that capture: the longest are found first,
    // then walked again.
    int langste = 0;
    const auto meet = [&](std::uint64_t, std::uint64_t, std::uint64_t, int geslagen) {
      if (geslagen > langste) langste = geslagen;
    };
    AlleSlagen(eigen, tegen, dames, meet);
    const auto speel = [&](std::uint64_t van, std::uint64_t naar, std::uint64_t genomen,
                           int geslagen) {
      if (geslagen == langste) kind(van, naar, genomen);
    };
    AlleSlagen(eigen, tegen, dames, speel);
  } else if (sprong[1] | sprong[2] | sprong[3] | sprong[4]) {
    // Single captures by men: each jump's landing square gives the man and the piece it takes.
    const auto sprongen = [&]<int D>() {
      for (std::uint64_t x = sprong[D]; x; x &= x - 1) {
        const std::uint64_t naar = x & (0 - x), over = Terug<D>(naar);
        kind(Terug<D>(over), naar, over);
      }
    };
    sprongen.template operator()<1>();
    sprongen.template operator()<2>();
    sprongen.template operator()<3>();
    sprongen.template operator()<4>();
  } else {
    // Plain moves: the men's steps forward, the kings' slides.
    const auto stappen = [&]<int D>() {
      for (std::uint64_t x = Stap<D>(mannen) & leeg; x; x &= x - 1) {
        const std::uint64_t naar = x & (0 - x);
        kind(Terug<D>(naar), naar, 0);
      }
    };
    if constexpr (Kant == 1) {
      stappen.template operator()<1>();
      stappen.template operator()<2>();
    } else {
      stappen.template operator()<3>();
      stappen.template operator()<4>();
    }
    const auto glijden = [&]<int D>(std::uint64_t dame) {
      for (std::uint64_t naar = Stap<D>(dame) & leeg; naar; naar = Stap<D>(naar) & leeg)
        kind(dame, naar, 0);
    };
    for (std::uint64_t m = eigenDames; m; m &= m - 1) {
      const std::uint64_t dame = m & (0 - m);
      glijden.template operator()<1>(dame);
      glijden.template operator()<2>(dame);
      glijden.template operator()<3>(dame);
      glijden.template operator()<4>(dame);
    }
  }
  kinderen += som;
  return n;
}

struct Teller {
  ZettenLijst& zetten;
  int diepte;
  bool bulk;
  std::vector<std::uint64_t>& telling;

  // A node of the last two plies of a bulk count, from its sets alone.
  void TelSets(const BordSets& sets, int kant, int ply) {
    telling[ply] +=
        kant == 1 ? TelLaatsteTwee<1>(sets.Kant[1], sets.Kant[2], sets.Dames, telling[ply + 1])
                  : TelLaatsteTwee<2>(sets.Kant[2], sets.Kant[1], sets.Dames, telling[ply + 1]);
  }

  // The node p at ply ply, with its board sets and its kind of move (BordSets::Soort).
  void Tel(Stelling& p, const BordSets& sets, int soort, int ply) {
    zetten.BeginGeneratie(p.EersteZet);
    zetten.GenereerAllePlaatsen(p, sets, soort);
    p.LaatsteZet = zetten.Laatste();
    telling[ply] += static_cast<std::uint64_t>(p.LaatsteZet - p.EersteZet + 1);
    if (ply + 1 == diepte) return;
    const int kant = p.AanZet;
    if (bulk && ply + 3 == diepte) {
      // The children are nodes of the last two plies: they need no record.
      for (int i = p.EersteZet; i <= p.LaatsteZet; ++i) {
        BordSets kindSets = sets;
        kindSets.Doe(zetten.Bij(i), kant);
        TelSets(kindSets, 3 - kant, ply + 1);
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
  Teller teller{zetten, diepte, bulk, telling};
  if (bulk && diepte == 2)
    teller.TelSets(sets, p.AanZet, 0);
  else
    teller.Tel(p, sets, sets.Soort(p.AanZet), 0);
  return telling;
}

}  // namespace velvik
