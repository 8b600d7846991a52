#include "ai/zoek.h"

namespace velvik {

Zoeker::Zoeker(ZettenLijst& lijst) : lijst_(lijst), hoofdVariant_(std::make_unique<Tabel>()) {}

int Zoeker::Zoek(Stelling& p, int niveau, int diepte, int alfa, int beta) {
  const BordSets sets = BordSets::Van(p);
  return Knoop<0>(p, sets, sets.Soort(p.AanZet), niveau, diepte, alfa, beta, true);
}

// Zoek for a position whose board sets and kind of move (ZetSoort) are known: each node
// passes them on to its children, updated by the move, instead of having every child read the
// board again. The node a caller hands to Zoek (ingang) always generates, so that its record
// receives its LaatsteZet; deeper leaves skip the generation, whose list nobody reads. Below
// the entry, a node that must capture (VasteSoort MoetSlaan) and one with only plain moves
// (AlleenGewoon) each have their own copy, compiled without the other's paths; VasteSoort 0
// takes the entry, whatever its kind, and a node without a move.
template <int VasteSoort>
int Zoeker::Knoop(Stelling& p, const BordSets& sets, int soort, int niveau, int diepte, int alfa,
                  int beta, bool ingang) {
  if (Stop != nullptr && Stop->load(std::memory_order_relaxed)) return 0;
  ++Knopen;
  ZettenLijst& lijst = lijst_;
  Tabel& hv = *hoofdVariant_;

  // 1. On the previous iteration's line, its move at this ply goes first; where the line
  //    ends, following it stops for the rest of the iteration.
  if (lijst.VolgtHoofdVariant()) {
    if (!hv[0][niveau].Leeg())
      lijst.Plaats(p.EersteZet) = hv[0][niveau];
    else
      lijst.VolgHoofdVariant(false);
  }
  hv[niveau][niveau].Wis();

  // 2. Ply 48 is always a leaf; at or beyond the horizon a node with only plain moves is a
  //    leaf, while one that must capture is searched further. The kind of move is all this
  //    test needs, so it can come ahead of the generation.
  if (!ingang && (niveau >= MaxNiveau ||
                  (VasteSoort != MoetSlaan && niveau >= diepte && soort == AlleenGewoon)))
    return Evalueer(p);

  // 3. Generate behind the principal-variation move, if any, except where there are only plain
  //    moves below the root: those are walked in generation order instead of listed (a
  //    cut-off usually comes after the first few), the previous line's move first. Nothing of
  //    such a node's stays in the list, so its children's windows start right behind that
  //    move's entry.
  const bool lopen = VasteSoort == AlleenGewoon;
  const bool volg = lijst.VolgtHoofdVariant();
  int kindEerste;
  if (lopen) {
    kindEerste = p.EersteZet + 1;
  } else {
    lijst.BeginGeneratie(p.EersteZet);
    lijst.GenereerAllePlaatsen(p, sets, soort);
    p.LaatsteZet = lijst.Laatste();
    if ((niveau >= diepte && lijst.Langste() == AlleenGewoon) || niveau >= MaxNiveau)
      return Evalueer(p);
    kindEerste = p.LaatsteZet + 1;
  }

  // 4. Every move in order; a side without a move keeps the losing score.
  int beste = niveau - Winst;
  const int kant = p.AanZet;
  const int laatste = p.LaatsteZet;
  GewoneZetLoper loper(p, sets, lopen);
  const std::uint64_t mijn = sets.Kant[kant], zijn = sets.Kant[3 - kant];
  const std::uint64_t verreRij = bordsets::VerreRij[kant];
  const int teken = kant == 1 ? 1 : -1;
  // Whether a child with only plain moves is a leaf: the same for every child.
  const bool bladeren = niveau + 1 >= diepte && niveau + 1 < MaxNiveau;
  Stelling kind;
  for (int i = p.EersteZet;; ++i) {
    // A listed move, or a walked one from van to naar.
    const Zet* zet = nullptr;
    int van = 0, naar = 0;
    if (!lopen) {
      if (i > laatste) break;
      zet = &lijst.Bij(i);
    } else if (volg && i == p.EersteZet) {
      zet = &lijst.Bij(i);
    } else {
      do {
        if (!loper.Volgende(van, naar)) return beste;
      } while (volg && lijst.Bij(p.EersteZet).IsGewoon(van, naar));
    }
    if (beste >= beta) break;
    if (beste > alfa) alfa = beste;
    int g;
    bool blad = false;  // a leaf scored here: its row of the table holds no line
    if (VasteSoort == 0 && laatste == 1) {
      // A root with a single legal move: nothing to choose, so no deeper look. It scores the
      // position as it stands.
      g = Evalueer(p);
      StopZoeken = true;
    } else {
      // The child's sets and material come from the move alone, in registers; its record is
      // only made when it is searched on.
      std::uint64_t geslagen = 0;
      int waarde = 0;
      if (VasteSoort == MoetSlaan || zet) {
        van = (*zet)[0];
        naar = bordsets::Eindveld(*zet);
        geslagen = bordsets::Geslagen(*zet, sets.Dames, waarde);
      }
      const bordsets::NaSets na =
          bordsets::Speel(mijn, zijn, sets.Dames, van, naar, geslagen, waarde, verreRij);
      const int materiaal = p.Materiaal + teken * na.winst;
      const int kindSoort = bordsets::Soort(na.tegen, na.eigen, na.dames, 3 - kant);
      if (bladeren && kindSoort == AlleenGewoon) {
        // A leaf, most children of all: counted and scored here, doing what its own call
        // would do (its first step included: where the previous line ends, following stops).
        ++Knopen;
        blad = true;
        if (lijst.VolgtHoofdVariant() && hv[0][niveau + 1].Leeg()) lijst.VolgHoofdVariant(false);
        hv[niveau + 1][niveau + 1].Wis();
        // Minus the child's evaluation: the material from this side's view.
        g = kant == 1 ? materiaal : -materiaal;
      } else {
        BordSets kindSets;
        kindSets.Kant[kant] = na.eigen;
        kindSets.Kant[3 - kant] = na.tegen;
        kindSets.Dames = na.dames;
        if (zet)
          MaakNaZet(kind, p, *zet);
        else
          MaakNaZet(kind, p, van, naar);
        kind.EersteZet = kindEerste;
        if (kindSoort == MoetSlaan)
          g = -Knoop<MoetSlaan>(kind, kindSets, kindSoort, niveau + 1, diepte, -beta, -alfa, false);
        else if (kindSoort == AlleenGewoon)
          g = -Knoop<AlleenGewoon>(kind, kindSets, kindSoort, niveau + 1, diepte, -beta, -alfa,
                                   false);
        else
          g = -Knoop<0>(kind, kindSets, kindSoort, niveau + 1, diepte, -beta, -alfa, false);
      }
    }
    // Strictly greater: on equal scores the earlier move stays best.
    if (g > beste) {
      beste = g;
      auto& rij = hv[niveau];
      const auto& kindRij = hv[niveau + 1];
      if (blad) {
        rij[niveau + 1].Wis();
      } else {
        for (int k = niveau + 1; k < MaxNiveau; ++k) {
          if (kindRij[k].Leeg()) {
            rij[k].Wis();
            break;
          }
          rij[k] = kindRij[k];
        }
      }
      // A listed move is read again by index: the child's generations may have grown the list.
      if (VasteSoort == MoetSlaan || zet)
        rij[niveau] = lijst.Bij(i);
      else
        rij[niveau].ZetGewoon(van, naar);
    }
  }
  // 5. Fail-soft: the best score found, never clamped to the window.
  return beste;
}

}  // namespace velvik
