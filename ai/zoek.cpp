#include "ai/zoek.h"

namespace velvik {

Zoeker::Zoeker(ZettenLijst& lijst) : lijst_(lijst), hoofdVariant_(std::make_unique<Tabel>()) {}

void Zoeker::WisHoofdVariant() {
  for (auto& rij : *hoofdVariant_)
    for (Zet& z : rij) z.Wis();
}

int Zoeker::Zoek(Stelling& p, int niveau, int diepte, int alfa, int beta) {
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

  // 2.-4. Generate behind the principal-variation move, if any. Leaves generate too: the leaf
  //    test needs to know whether a capture is compulsory.
  hv[niveau][niveau].Wis();
  if (niveau >= MaxNiveau) return Evalueer(p);
  if (niveau >= diepte && niveau > 0) {
    // Most nodes lie at the horizon and most of them only have plain moves: asking for the
    // kind of move alone gives the same answer as a full generation, without writing the list.
    if (ZetSoort(p) == 2) return Evalueer(p);
  }
  lijst.ZetTeller[0] = lijst.ZetTeller[1] = p.EersteZet + lijst.VolgHoofdVariant - 1;
  lijst.LangsteZet = 1;
  lijst.GenereerAllePlaatsen(p);
  p.LaatsteZet = lijst.ZetTeller[0];

  // 5. At or beyond the horizon a node with only plain moves is a leaf; one that must capture
  //    is searched further. (Ply 48 was handled above.)
  if (niveau >= diepte && lijst.LangsteZet == 2) return Evalueer(p);

  // 6. Every move in list order; a side without a move keeps the losing score.
  int beste = niveau - Winst;
  const int eerste = p.EersteZet;
  const int laatste = p.LaatsteZet;
  Stelling kind;
  for (int i = eerste; i <= laatste; ++i) {
    if (beste >= beta) break;
    if (beste > alfa) alfa = beste;
    kind = p;
    DoeZet(kind, lijst(i), true);
    int g;
    if (p.LaatsteZet == 1) {
      // A root with a single legal move: nothing to choose, so no deeper look. It scores the
      // position as it stands.
      g = Evalueer(p);
      StopZoeken = -1;
    } else {
      kind.EersteZet = p.LaatsteZet + 1;
      kind.AanZet = static_cast<std::uint8_t>(3 - p.AanZet);
      g = -Zoek(kind, niveau + 1, diepte, -beta, -alfa);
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
      rij[niveau] = lijst(i);
    }
  }
  // 7. Fail-soft: the best score found, never clamped to the window.
  return beste;
}

}  // namespace velvik
