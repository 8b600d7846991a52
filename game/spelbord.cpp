// The board of the game window: screen squares and mailbox squares, redrawing, and entering a
// move by clicking squares.

#include <cstdlib>

#include "game/spel.h"
#include "game/uitleg.h"

namespace velvik {

std::int32_t VakjeNaarVeld(std::int32_t vakje, bool omgedraaid) {
  const std::int32_t i = omgedraaid ? 63 - vakje : vakje;
  const std::int32_t r = i / 8 + 1;
  const std::int32_t c = i % 8 + 1;
  if (r >= 1 && r <= 8 && c >= 1 && c <= 8) return 10 * r + c + 1;
  return 64;
}

std::int32_t VeldNaarVakje(std::int32_t veld, bool omgedraaid) {
  const std::int32_t u = (veld - 1) % 10;
  const std::int32_t R = (veld - 1 - u) / 10 + 1;
  if (R < 2 || R > 9 || u + 1 < 2 || u + 1 > 9) return 64;
  const std::int32_t i = veld - 8 - 2 * R;
  return omgedraaid ? 63 - i : i;
}

void Spel::ToonVakje(int veld, int beeld) {
  const int vakje = VeldNaarVakje(veld, Omgedraaid());
  if (vakje < 64) venster_.ZetVakje(vakje, beeld);
}

void Spel::TekenBord(const Stelling& stelling) {
  for (int s = 1; s <= 100; ++s) {
    const std::uint8_t b = stelling.Bord[s];
    if (b & Rand) continue;
    if (b == Leeg)
      ToonVakje(s, BeeldLeeg);
    else if (b & (Kant1 | Kant2))
      ToonVakje(s, StukBeeld(b));
  }
  // The marks over the board follow it when it has turned.
  StuurMarkeringen();
}

namespace {

Zet Veld(int veld) { return Zet{veld}; }

}  // namespace

// The move input is the same in a game and in a lesson; what a refusal or a whole move leads to
// is the mode's.
void Spel::KlikVakje(int vakje) {
  if (!BordSpeelbaar() || vakje < 0 || vakje > 63) return;
  if (modus_ == Modus::Terugkijken && !kijk_.Probeert() && !kijk_.SpeelVanafHier()) return;
  if (modus_ == Modus::Opzetten) {
    opzet_.Klik(VakjeNaarVeld(vakje, Omgedraaid()));
    return;
  }
  const bool les = Paneel();
  const bool puzzel = modus_ == Modus::Puzzels;
  if (puzzel ? puzzel_.Klaar() : les && les_.Klaar()) {
    if (puzzel)
      puzzel_.KlikNaKlaar();
    else
      les_.KlikNaKlaar();
    return;
  }
  Selectie& sel = selectie_;
  const Stelling& p = regels_.HuidigeStelling();
  const bool omgedraaid = Omgedraaid();
  // The last move and the tip stay marked until this click.
  WisZetMarkering();
  Markeer(Markering::MagZetten, {});
  Markeer(Markering::TipVan, {});
  Markeer(Markering::TipNaar, {});

  // 1. Nothing selected yet: a piece from which a legal move starts.
  if (sel.Van == 0) {
    const int s = VakjeNaarVeld(vakje, omgedraaid);
    const int eindes = eindes_;
    if (Controleer(Veld(s)) != Oordeel::GeenZet) {
      WisUitleg();
      venster_.ZetVakje(vakje, BeeldGekozen);
      sel.Van = s;
      MarkeerBestemmingen();
    } else {
      if (!les) venster_.ZetTekst(Label::Info, "Dit blokje kan of mag nu niet verplaatst worden !");
      // A click that found the side to move without a move has ended the game instead.
      if (eindes != eindes_) return;
      ToonMagZetten(s);
      Weiger(WaaromGeenBegin(p, s, zetten_));
    }
    return;
  }

  sel.Naar = VakjeNaarVeld(vakje, omgedraaid);

  // 2. The selected square again: deselect. A capture under way is dropped, and the board
  // shows the position as it still is.
  if (sel.Naar == sel.Van) {
    const bool reeksBezig = !sel.Reeks.Leeg();
    if (reeksBezig) {
      TekenBord(p);
    } else {
      ToonVakje(sel.Van, p.Bord[sel.Van] ? StukBeeld(p.Bord[sel.Van]) : BeeldLeeg);
    }
    WisSelectie();
    WisUitleg();
    return;
  }

  // 3. Another movable piece of the side to move; never in the middle of a capture.
  if (sel.Reeks.Leeg() && (p.Bord[sel.Van] & KantBit(p.AanZet)) &&
      Controleer(Veld(sel.Naar)) != Oordeel::GeenZet) {
    ToonVakje(sel.Van, StukBeeld(p.Bord[sel.Van]));
    venster_.ZetVakje(vakje, BeeldGekozen);
    sel.Van = sel.Naar;
    sel.Naar = 0;
    sel.Geslagen = 0;
    WisUitleg();
    MarkeerBestemmingen();
    return;
  }

  // 4. Which piece the click captures, read from the geometry.
  const int d = sel.Naar - sel.Van;
  int k;
  if (d >= 0)
    k = d % 11 == 0 ? 1 : 2;
  else
    k = d % 11 != 0 ? 3 : 4;
  const int stap = Richtingen[k];
  auto bord = [&p](int veld) -> std::uint8_t {
    return veld >= 1 && veld <= 100 ? p.Bord[veld] : Rand;
  };
  if (bord(sel.Naar - stap) != 0 && std::abs(d) > 11) {
    sel.Geslagen = sel.Naar - stap;
  } else if (bord(sel.Naar) != 0 && bord(sel.Naar + stap) == 0) {
    sel.Geslagen = sel.Naar;
    sel.Naar = sel.Naar + stap;
  }

  // 5. The move so far with this leg, and what the rules make of it.
  Zet z = sel.Reeks;
  z.Voeg(sel.Van);
  z.Voeg(sel.Naar);
  if (sel.Geslagen != 0) z.Voeg(sel.Geslagen);
  const Oordeel r = Controleer(z);

  // 6. No legal move goes this way: nothing changes.
  if (r == Oordeel::GeenZet) {
    Weiger(WaaromGeweigerd(p, sel.Reeks, sel.Van, sel.Naar, sel.Geslagen, zetten_));
    sel.Naar = 0;
    sel.Geslagen = 0;
    return;
  }
  // A new try at a turning point is judged, not played.
  if (r == Oordeel::HeleZet && kijk_.Probeert()) {
    kijk_.BeoordeelPoging(z);
    return;
  }
  // In a lesson the lesson judges the whole move.
  if (r == Oordeel::HeleZet && les) {
    if (puzzel)
      puzzel_.Beoordeel(z);
    else
      les_.Beoordeel(z);
    return;
  }
  WisUitleg();
  // A whole move is played, with the thinking time of the side that moved, before the board
  // shows it.
  if (r == Oordeel::HeleZet) {
    const double klok = venster_.Klok();
    SpeelZet(z, KlokVerschil(klok, partij_.BeurtStart));
    partij_.BeurtStart = RondAf(klok);
  }

  // 7. The leg on the board: the captured piece and the square it left are emptied.
  if (sel.Geslagen != 0) ToonVakje(sel.Geslagen, BeeldLeeg);
  ToonVakje(sel.Van, BeeldLeeg);

  if (r == Oordeel::HeleZet) {
    ZetAfgerond();
    return;
  }

  // 8. One more leg of a capture.
  ToonVakje(sel.Naar, BeeldGekozen);
  sel.Reeks.Voeg(sel.Van);
  sel.Reeks.Voeg(sel.Naar);
  sel.Reeks.Voeg(sel.Geslagen);
  sel.Van = sel.Naar;
  sel.Geslagen = 0;
  MarkeerBestemmingen();
  if (!les && !kijk_.Probeert()) ToonStatus();
}

// The board after a move the player has completed, then the computer's answer.
void Spel::ZetAfgerond() {
  Selectie& sel = selectie_;
  const Stelling& p = regels_.HuidigeStelling();
  // 1. The piece on the square it reached.
  ToonVakje(sel.Naar, StukBeeld(p.Bord[sel.Naar]));
  // The move just played stays marked; where it could go is no longer of interest.
  Zet gespeeld = sel.Reeks;
  gespeeld.Voeg(sel.Van);
  gespeeld.Voeg(sel.Naar);
  if (sel.Geslagen != 0) gespeeld.Voeg(sel.Geslagen);
  Markeer(Markering::Bestemming, {});
  MarkeerZet(gespeeld);
  // 2. Nothing selected any more.
  sel.Reeks.Wis();
  sel.Van = 0;
  // The thinking time, the stale list, the count and the next turn's start came with the
  // move (SpeelZet).
  // 3. In a two-player game the side to move may come to the bottom.
  if (!partij_.TegenComputer && instellingen_.BordOmdraaien != 0) {
    partij_.Omgedraaid = p.AanZet == 1;
    venster_.Slaap(PauzeVoorOmdraaien);
    TekenBord(p);
  }
  // 4. The status line for the side now to move.
  ToonStatus();
  venster_.LaatGebeurtenissenLopen();
  // 5. The computer answers; the player's time starts when its move is done.
  if (partij_.TegenComputer && p.AanZet == 2) {
    ComputerZet();
    partij_.BeurtStart = RondAf(venster_.Klok());
  }
  // 6. The last move's capture is done with; the status line once more.
  sel.Geslagen = 0;
  ToonStatus();
}

void Spel::BeweegVakje(int vakje) {
  if (vakje < 0 || vakje > 63 || Paneel() || modus_ == Modus::Terugkijken) return;
  const int s = VakjeNaarVeld(vakje, Omgedraaid());
  const std::uint8_t b = regels_.HuidigeStelling().Bord[s];
  if (b == 0) {
    venster_.ZetTekst(Label::Info, "");
    return;
  }
  std::string tekst = (b & DameBit) ? "  Dame van " : "  Blokje van ";
  tekst += " ";
  tekst += (b & Kant1) ? instellingen_.Namen[1] : instellingen_.Namen[2];
  if (Controleer(Veld(s)) == Oordeel::GeenZet) tekst += "     (Kan niet verplaatst worden !)";
  venster_.ZetTekst(Label::Info, tekst);
}

}  // namespace velvik
