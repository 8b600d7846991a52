#include "ai/zoek.h"

namespace velvik {

Zoeker::Zoeker(ZettenLijst& lijst) : lijst_(lijst), hoofdVariant_(std::make_unique<Tabel>()) {}

int Zoeker::Zoek(Stelling& p, int niveau, int diepte, int alfa, int beta) {
  const BordSets sets = BordSets::Van(p);
  return Knoop(p, sets, sets.Soort(p.AanZet), niveau, diepte, alfa, beta, true);
}

// Zoek for a position whose board sets and kind of move (ZetSoort) are known: each node
// passes them on to its children, updated by the move, instead of having every child read the
// board again. The node a caller hands to Zoek (ingang) always generates, so that its record
// receives its LaatsteZet; deeper leaves skip the generation, whose list nobody reads.
int Zoeker::Knoop(Stelling& p, const BordSets& sets, int soort, int niveau, int diepte, int alfa,
                  int beta, bool ingang) {
  if (Stop != nullptr && Stop->load(std::memory_order_relaxed)) return 0;
  ++Knopen;
  ZettenLijst& lijst = lijst_;
  Tabel& hv = *hoofdVariant_;

  // 1. On the previous iteration's line, its move at this ply goes first; where the line
  //    ends, following it stops for the rest of the iteration.
  if (lijst.VolgHoofdVariant == 1) {
    if (!hv[0][niveau].Leeg())
      lijst.Plaats(p.EersteZet) = hv[0][niveau];
    else
      lijst.VolgHoofdVariant = 0;
  }
  hv[niveau][niveau].Wis();

  // 2. Ply 48 is always a leaf; at or beyond the horizon a node with only plain moves is a
  //    leaf, while one that must capture is searched further. The kind of move is all this
  //    test needs, so it can come ahead of the generation.
  if (!ingang && (niveau >= MaxNiveau || (niveau >= diepte && soort == 2))) return Evalueer(p);

  // 3. Generate behind the principal-variation move, if any.
  lijst.ZetTeller[0] = lijst.ZetTeller[1] = p.EersteZet + lijst.VolgHoofdVariant - 1;
  lijst.LangsteZet = 1;
  lijst.GenereerAllePlaatsen(p, sets, soort);
  p.LaatsteZet = lijst.ZetTeller[0];
  if ((niveau >= diepte && lijst.LangsteZet == 2) || niveau >= MaxNiveau) return Evalueer(p);

  // 4. Every move in list order; a side without a move keeps the losing score.
  int beste = niveau - Winst;
  const int eerste = p.EersteZet;
  const int laatste = p.LaatsteZet;
  const int kant = p.AanZet;
  Stelling kind;
  for (int i = eerste; i <= laatste; ++i) {
    if (beste >= beta) break;
    if (beste > alfa) alfa = beste;
    int g;
    if (p.LaatsteZet == 1) {
      // A root with a single legal move: nothing to choose, so no deeper look. It scores the
      // position as it stands.
      g = Evalueer(p);
      StopZoeken = true;
    } else {
      // The child's sets and material come from the move alone; its record is only made
      // when it is searched on.
      const Zet& zet = lijst.Bij(i);
      BordSets kindSets = sets;
      const int materiaal = p.Materiaal + kindSets.Doe(zet, kant);
      const int kindSoort = kindSets.Soort(3 - kant);
      if (niveau + 1 >= diepte && niveau + 1 < MaxNiveau && kindSoort == 2) {
        // A leaf, most children of all: counted and scored here, doing what its own call
        // would do (its first step included: where the previous line ends, following stops).
        ++Knopen;
        if (lijst.VolgHoofdVariant == 1 && hv[0][niveau + 1].Leeg()) lijst.VolgHoofdVariant = 0;
        hv[niveau + 1][niveau + 1].Wis();
        // Minus the child's evaluation: the material from this side's view.
        g = kant == 1 ? materiaal : -materiaal;
      } else {
        kind = p;
        DoeZet(kind, zet, true);
        kind.EersteZet = p.LaatsteZet + 1;
        kind.AanZet = static_cast<std::uint8_t>(3 - kant);
        g = -Knoop(kind, kindSets, kindSoort, niveau + 1, diepte, -beta, -alfa, false);
      }
    }
    // Strictly greater: on equal scores the earlier move stays best.
    if (g > beste) {
      beste = g;
      auto& rij = hv[niveau];
      const auto& kindRij = hv[niveau + 1];
      for (int k = niveau + 1; k < MaxNiveau; ++k) {
        rij[k] = kindRij[k];
        if (kindRij[k].Leeg()) break;
      }
      // Read again by index: the child's generations may have grown the list.
      rij[niveau] = lijst.Bij(i);
    }
  }
  // 5. Fail-soft: the best score found, never clamped to the window.
  return beste;
}

}  // namespace velvik
