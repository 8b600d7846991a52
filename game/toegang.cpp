// The board for a player who uses the keyboard or a screen reader: the focus square and its
// keys, and every square in words.

#include "game/spel.h"
#include "game/vaknamen.h"

namespace velvik {

namespace {

// a1, the dark square at player 1's bottom left.
constexpr int VeldA1 = 19;

}  // namespace

void Spel::ZetFocus(int vakje) {
  focusVakje_ = vakje;
  venster_.ZetFocus(vakje);
}

void Spel::KiesFocus(int vakje) {
  if (vakje >= 0 && vakje < 64) ZetFocus(vakje);
}

void Spel::ZetFocusOpBegin() { ZetFocus(VeldNaarVakje(VeldA1, Omgedraaid())); }

bool Spel::DrukToets(Toets toets) {
  // The arrows go by the screen, whichever way the board is turned, and stop at its edge.
  int rij = 0, kolom = 0;
  switch (toets) {
    case Toets::Links:
      kolom = -1;
      break;
    case Toets::Rechts:
      kolom = 1;
      break;
    case Toets::Omhoog:
      rij = -1;
      break;
    case Toets::Omlaag:
      rij = 1;
      break;
    default:
      break;
  }
  if (rij != 0 || kolom != 0) {
    const int naarRij = focusVakje_ / 8 + rij;
    const int naarKolom = focusVakje_ % 8 + kolom;
    if (naarRij < 0 || naarRij > 7 || naarKolom < 0 || naarKolom > 7) return false;
    ZetFocus(8 * naarRij + naarKolom);
    return true;
  }
  switch (toets) {
    case Toets::Kies:
      KlikVakje(focusVakje_);
      return true;
    case Toets::Loslaten:
      // As a click on the selected square: the piece, or a capture under way, is let go.
      if (selectie_.Van == 0) return false;
      KlikVakje(VeldNaarVakje(selectie_.Van, Omgedraaid()));
      return true;
    case Toets::Terug:
      if (!OngedaanGetoond()) return false;
      Ongedaan();
      return true;
    default:
      return false;
  }
}

std::string Spel::VakjeNaam(int vakje) const {
  // (64 is no square for a screen index out of range, but also the mailbox square f6.)
  if (vakje < 0 || vakje > 63) return {};
  const int veld = VakjeNaarVeld(vakje, Omgedraaid());
  const Stelling& p = regels_.HuidigeStelling();
  const Selectie& sel = selectie_;
  std::uint8_t stuk = p.Bord[veld];
  // The position itself changes with the last leg only; the board already shows the piece on
  // its last landing square and the squares it left and took empty.
  if (!sel.Reeks.Leeg()) {
    const Zet& reeks = sel.Reeks;
    for (int i = 0; i < reeks.Lengte(); i += 3)
      if (veld == reeks[i] || veld == reeks[i + 2]) stuk = Leeg;
    if (veld == sel.Van) stuk = p.Bord[reeks[0]];
  }
  return VakNaam(veld, stuk, sel.Van != 0 && veld == sel.Van);
}

}  // namespace velvik
