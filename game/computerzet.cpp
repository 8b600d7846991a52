// The computer's turn: think within the budget, resign, announce a win or just play, animate
// the move on the board, and the bookkeeping of a completed turn.

#include <cstdlib>

#include "ai/iteratie.h"
#include "ai/niveau.h"
#include "game/profielniveau.h"
#include "game/spel.h"

namespace velvik {

void Spel::ComputerZet() {
  const Stelling& p = regels_.HuidigeStelling();
  // The child's level: an easy one ("Eerste keer" the easiest) or a think time.
  const ComputerNiveau stap = NiveauVan(profiel_);
  const int bedenktijd = stap.Bedenktijd ? stap.Waarde : 0;
  const int vertraging = instellingen_.Vertraging;
  ZetModus(Modus::ComputerAanZet);

  // 1. The deadline in whole seconds; the window shows that the computer is thinking.
  const std::int32_t eindtijd = RondAf(venster_.Klok() + bedenktijd);
  venster_.ZetPijl(Pijl::Zandloper);
  venster_.ZetTekst(Label::Info, "De computer denkt na ...");
  venster_.LaatGebeurtenissenLopen();

  // 2. Iterative deepening on a copy of the position until the budget is spent (tested
  //    between iterations only), off the window's thread; at an easy level the level's move
  //    instead. Closing the window stops it.
  ZoekOpdracht opdracht;
  opdracht.MaxDiepte = MaxNiveau;
  opdracht.TijdOp = [&] { return KlokVerschil(venster_.Klok(), eindtijd) >= 0; };
  opdracht.Stop = &stoppen_;
  venster_.Reken([&] {
    laatsteZoektocht_ = !stap.Bedenktijd
                            ? denker_.ZoekNiveau(p, stap.Waarde, niveauToeval_, &stoppen_)
                            : denker_.Zoek(p, opdracht);
  });
  // The thinking is over: what follows (the move shown, or the game's end) belongs to the game.
  Terug();
  WisUitleg();  // "wait, the computer is thinking" has done its work
  const ZoekUitkomst& uitkomst = laatsteZoektocht_;
  if (uitkomst.Gestopt) {
    // The window is going: nothing is played, only the pointer comes back.
    venster_.ZetPijl(Pijl::Standaard);
    return;
  }
  // The position record keeps the move-list window the search gave its root, as a saved game
  // stores it.
  regels_.ZetVenster(1, uitkomst.LaatsteZet);
  partij_.Positie = regels_.HuidigeStelling();
  const int waarde = uitkomst.Waarde;

  // 3. The turn is counted with its move (SpeelZet); a turn without one starts a new game.
  venster_.ZetPijl(Pijl::Standaard);
  venster_.ZetTekst(Label::Info, "Het is nu weer jouw beurt.");

  // 4. The outcome.
  if (waarde == -Winst) {
    // The computer has no legal move: player 1 wins and a new game starts.
    if (!regels_.HeeftZet()) BeeindigSpel(1, Afloop::GeenZet);
    return;
  }
  if (waarde < -MaxMateriaal) {
    BeeindigSpel(1, Afloop::Opgegeven);
    return;
  }
  if (waarde > MaxMateriaal) {
    const int n = Winst - waarde;
    venster_.ZetTekst(Label::Info, "Speler 2 (of de computer) wint in " + std::to_string(n) +
                                       " beurt" + (n > 1 ? "en" : "") + "!!");
  }

  // 5. The move. The board position takes it with the bookkeeping once it has been shown;
  // the animation shows the position it leads to.
  const Zet zet = uitkomst.BesteZet;
  WisZetMarkering();  // the player's move gives way to the computer's
  ToonVakje(zet[0], BeeldGekozen);
  const Stelling na = NaZet(p, zet);
  venster_.LaatGebeurtenissenLopen();
  venster_.Slaap(vertraging);

  // 6. Animate it leg by leg; the captured pieces vanish after the piece has arrived.
  int geslagenVakje = 0;
  Zet rest = zet;
  do {
    const int van = rest[0];
    const int naar = rest[1];
    if (rest.Lengte() >= 3) geslagenVakje = VeldNaarVakje(rest[2], Omgedraaid());
    ToonVakje(van, BeeldLeeg);
    if (rest.Lengte() > 3) {
      ToonVakje(naar, BeeldGekozen);
    } else {
      ToonVakje(naar, StukBeeld(na.Bord[naar]));
      if (zet.Lengte() < 4 && geslagenVakje != 0) venster_.ZetVakje(geslagenVakje, BeeldLeeg);
    }
    rest = rest.Zonder(3);
    venster_.Slaap(vertraging);
  } while (rest.Lengte() >= 3);
  if (zet.Lengte() > 3) {
    for (Zet slag = zet; slag.Lengte() >= 3; slag = slag.Zonder(3)) {
      ToonVakje(slag[2], BeeldLeeg);
      venster_.Slaap(PauzePerGeslagen);
    }
  }
  // The computer's move stays marked once it has been shown.
  MarkeerZet(zet);

  // 7. No end check here: it runs when the computer had no move (above), not after a move it
  // played. The side to move is still side 2 here, and a computer that is blocked right after
  // its own move has not lost a game that goes on.

  // 8. The move on the board with its bookkeeping; side 2's thinking time runs from the
  // rounded start of the turn to now.
  SpeelZet(zet, KlokVerschil(venster_.Klok(), eindtijd - bedenktijd));
}

}  // namespace velvik
