// The help the game gives a young player beside the board: the explanation line that says why
// a click was refused, and the tip that marks a good move without playing it.

#include "ai/analyse.h"
#include "ai/iteratie.h"
#include "game/spel.h"
#include "game/uitleg.h"
#include "game/vaknamen.h"

namespace velvik {

namespace {

// How long the explanation of a refused click stays.
constexpr int UitlegDuurMs = 6000;

// The tip's search depth: deep enough to see a few captures ahead, and within a tenth of a
// second on the positions of a game (the longest seen in `velvik-analyse analyse 8` runs).
constexpr int TipDiepte = 8;
// The analysis search's table for it: a search to that depth fills only a small part of it.
constexpr std::size_t TipTabel = std::size_t{1} << 20;

}  // namespace

void Spel::Leg(const std::string& zin, int duurMs) {
  venster_.ZetUitleg(zin, duurMs);
  uitlegGetoond_ = !zin.empty();
}

void Spel::WisUitleg() {
  if (uitlegGetoond_) Leg("", 0);
}

void Spel::Weiger(Reden reden) {
  Geluid(Geluidje::Fout);
  // A lesson tells the reason in its own panel, beside the lesson's hint.
  if (modus_ == Modus::Lessen)
    les_.Weiger(UitlegZin(reden));
  else if (modus_ == Modus::Puzzels)
    puzzel_.Weiger(UitlegZin(reden));
  else if (reden != Reden::Geen)
    Leg(UitlegZin(reden), UitlegDuurMs);
}

void Spel::KlikTijdensBeurt() {
  if (modus_ == Modus::ComputerAanZet) Leg(ComputerDenktZin, UitlegDuurMs);
}

void Spel::Tip() {
  // In a lesson the tip is the lesson's own next move.
  if (modus_ == Modus::Lessen) {
    les_.Tip();
    return;
  }
  if (modus_ == Modus::Puzzels) {
    puzzel_.Tip();
    return;
  }
  if (modus_ != Modus::SpelBezig || !PersoonAanZet()) return;
  const Stelling& p = regels_.HuidigeStelling();
  WisVoorTip();
  ZoekOpdracht opdracht;
  opdracht.MaxDiepte = TipDiepte;
  opdracht.Stop = &stoppen_;
  ZoekUitkomst uitkomst;
  AnalyseZoeker zoeker(TipTabel);
  venster_.Reken([&] { uitkomst = zoeker.Zoek(p, opdracht); });
  if (uitkomst.Gestopt || uitkomst.BesteZet.Lengte() < 2) return;
  Leg(MarkeerTip(uitkomst.BesteZet), 0);
}

void Spel::WisVoorTip() {
  // A selection or a capture under way gives way to the tip: the board shows the position.
  const Stelling& p = regels_.HuidigeStelling();
  if (!selectie_.Reeks.Leeg())
    TekenBord(p);
  else if (selectie_.Van != 0)
    ToonVakje(selectie_.Van, p.Bord[selectie_.Van] ? StukBeeld(p.Bord[selectie_.Van]) : 0);
  WisSelectie();
  WisZetMarkering();
  Markeer(Markering::MagZetten, {});
}

std::string Spel::MarkeerTip(const Zet& zet) {
  std::vector<int> landingen;
  if (zet.Lengte() == 2)
    landingen.push_back(zet[1]);
  else
    for (int i = 1; i < zet.Lengte(); i += 3) landingen.push_back(zet[i]);
  Markeer(Markering::TipVan, {zet[0]});
  Markeer(Markering::TipNaar, std::move(landingen));
  // The move in the board's coordinates too, for a player who listens.
  return TipZin(zet.Lengte() > 2) + " Dat is " + ZetNotatie(zet) + ".";
}

}  // namespace velvik
