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

namespace {

// The step on the screen of a key that moves the focus square: rows down, columns right.
struct Stap {
  int Rij = 0;
  int Kolom = 0;
};
Stap StapVan(Toets toets) {
  switch (toets) {
    case Toets::Links:
      return {0, -1};
    case Toets::Rechts:
      return {0, 1};
    case Toets::Omhoog:
      return {-1, 0};
    case Toets::Omlaag:
      return {1, 0};
    case Toets::LinksOmhoog:
      return {-1, -1};
    case Toets::RechtsOmhoog:
      return {-1, 1};
    case Toets::LinksOmlaag:
      return {1, -1};
    case Toets::RechtsOmlaag:
      return {1, 1};
    default:
      return {};
  }
}

// The dark squares, where the pieces stand: row + column odd on the screen, in either turn.
bool Donker(int rij, int kolom) { return (rij + kolom) % 2 == 1; }
bool OpHetBord(int rij, int kolom) { return rij >= 0 && rij < 8 && kolom >= 0 && kolom < 8; }

}  // namespace

// The nearest dark square from a screen square in the direction of a step, or -1 at the edge.
// Left and right go along the row: two squares from a dark square, one from a light one.
// Up and down go one row: from a dark square to the dark square of the same pair of columns
// (a-b, c-d, e-f, g-h), so that the ring goes up a column in a zigzag; from a light square to
// the square straight above or below it. A diagonal goes one square diagonally, as a piece
// does; from a light square it goes to the dark square beside it on that side.
int DonkerVakjeNaar(int vakje, Toets toets) {
  const Stap stap = StapVan(toets);
  if ((stap.Rij == 0 && stap.Kolom == 0) || vakje < 0 || vakje > 63) return -1;
  const int rij = vakje / 8, kolom = vakje % 8;
  const bool donker = Donker(rij, kolom);
  int naarRij = rij + stap.Rij, naarKolom = kolom + stap.Kolom;
  if (stap.Rij == 0 && donker)
    naarKolom += stap.Kolom;
  else if (stap.Kolom == 0 && donker)
    naarKolom = kolom % 2 == 0 ? kolom + 1 : kolom - 1;
  else if (!donker && stap.Rij != 0 && stap.Kolom != 0)
    naarRij = rij;
  return OpHetBord(naarRij, naarKolom) ? 8 * naarRij + naarKolom : -1;
}

bool Spel::DrukToets(Toets toets) {
  // The arrows go by the screen, whichever way the board is turned, and stop at its edge.
  if (StapVan(toets).Rij != 0 || StapVan(toets).Kolom != 0) {
    const int naar = DonkerVakjeNaar(focusVakje_, toets);
    if (naar < 0) return false;
    ZetFocus(naar);
    return true;
  }
  switch (toets) {
    case Toets::Kies:
      KlikVakje(focusVakje_);
      return true;
    case Toets::Loslaten:
      // Looking back: back to the game as it stands.
      if (modus_ == Modus::Terugkijken) {
        StopTerugkijken();
        return true;
      }
      // The editor stops, and the game comes back as it was.
      if (modus_ == Modus::Opzetten) {
        StopLessen();
        return true;
      }
      // As a click on the selected square: the piece, or a capture under way, is let go.
      if (selectie_.Van == 0) return false;
      KlikVakje(VeldNaarVakje(selectie_.Van, Omgedraaid()));
      return true;
    case Toets::Terug:
      if (!OngedaanGetoond()) return false;
      Ongedaan();
      return true;
    case Toets::ZetTerug:
    case Toets::ZetVooruit: {
      const int voor = kijk_.KijkZet();
      const Modus was = modus_;
      toets == Toets::ZetTerug ? KijkTerug() : KijkVooruit();
      return modus_ != was || kijk_.KijkZet() != voor;
    }
    default:
      return false;
  }
}

std::string Spel::VakjeNaam(int vakje) const {
  // (64 is no square for a screen index out of range, but also the mailbox square f6.)
  if (vakje < 0 || vakje > 63) return {};
  const int veld = VakjeNaarVeld(vakje, Omgedraaid());
  // The editor's board holds what has been set up so far.
  if (modus_ == Modus::Opzetten) return VakNaam(veld, opzet_.Bord().Velden[veld], false);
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
