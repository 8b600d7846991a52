// The computer's turn: think within the budget, resign, announce a win or just play, animate
// the move on the board, and the bookkeeping of a completed turn.

#include <cstdlib>

#include "ai/iteratie.h"
#include "ai/niveau.h"
#include "game/spel.h"

namespace velvik {

void Spel::ComputerZet() {
  Stelling& p = regels_.HuidigeStelling;
  const int bedenktijd = instellingen_.Bedenktijd;
  const int vertraging = instellingen_.Vertraging;

  // 1. The deadline in whole seconds; the window shows that the computer is thinking.
  const std::int32_t eindtijd = RondAf(venster_.Klok() + bedenktijd);
  venster_.ZetPijl(Pijl::Zandloper);
  venster_.ZetTekst(Label::Info, "De computer denkt na ...");
  venster_.LaatGebeurtenissenLopen();

  // 2. Iterative deepening until the budget is spent (tested between iterations only).
  int waarde = 0;
  Zet makkelijkeZet;  // the move of an easy level, which takes the search's place
  venster_.Reken([&] {
    if (instellingen_.Niveau > 0) {
      const NiveauZet keuze = KiesNiveauZet(zoeker_, p, instellingen_.Niveau, niveauToeval_);
      waarde = keuze.Waarde;
      makkelijkeZet = keuze.Keuze;
      return;
    }
    waarde = ZoekIteratief(zoeker_, p, 48,
                           [&] { return KlokVerschil(venster_.Klok(), eindtijd) >= 0; });
  });

  // 3.
  venster_.ZetPijl(Pijl::Standaard);
  venster_.ZetTekst(Label::Info, "Het is nu weer jouw beurt.");
  ++AantalBeurten;

  // 4. The outcome.
  if (waarde == -10000) {
    // 7. The computer has no legal move: player 1 wins and a new game starts.
    regels_.ControleerEinde();
    return;
  }
  if (waarde < -360) {
    venster_.Melding("De computer geeft het op !", Pictogram::Uitroep);
    Gewonnen1.TelEenBij();
    ToonScore1();
    NieuwSpel();
    return;
  }
  if (waarde > 360) {
    const int n = 10000 - waarde;
    venster_.ZetTekst(Label::Info, "Speler 2 (of de computer) wint in " + std::to_string(n) +
                                       " beurt" + (n > 1 ? "en" : "") + "!!");
  }

  // 5. Play the move.
  const Zet zet = instellingen_.Niveau > 0 ? makkelijkeZet : zoeker_.HoofdVariant(0, 0);
  WisZetMarkering();  // the player's move gives way to the computer's
  ToonVakje(zet[0], 5);
  DoeZet(p, zet, true);
  venster_.LaatGebeurtenissenLopen();
  venster_.Slaap(vertraging);

  // 6. Animate it leg by leg; the captured pieces vanish after the piece has arrived.
  int geslagenVakje = 0;
  Zet rest = zet;
  do {
    const int van = rest[0];
    const int naar = rest[1];
    if (rest.Lengte() >= 3) geslagenVakje = VeldNaarVakje(rest[2], Omgedraaid != 0);
    ToonVakje(van, 0);
    if (rest.Lengte() > 3) {
      ToonVakje(naar, 5);
    } else {
      ToonVakje(naar, StukBeeld(p.Bord[naar]));
      if (zet.Lengte() < 4 && geslagenVakje != 0) venster_.ZetVakje(geslagenVakje, 0);
    }
    rest = rest.Zonder(3);
    venster_.Slaap(vertraging);
  } while (rest.Lengte() >= 3);
  if (zet.Lengte() > 3) {
    for (Zet rest = zet; rest.Lengte() >= 3; rest = rest.Zonder(3)) {
      ToonVakje(rest[2], 0);
      venster_.Slaap(180);
    }
  }
  // The computer's move stays marked once it has been shown.
  MarkeerZet(zet);

  // 7. The end check runs when the computer had no move (above), not after a move it played:
  // the side to move is still side 2 here, and a computer that is blocked right after its own
  // move has not lost a game that goes on.

  // 8. Thinking time of side 2, from the rounded start of the turn to now.
  const double verstreken = KlokVerschil(venster_.Klok(), eindtijd - bedenktijd);
  Tijd2 = RondAf(verstreken + Tijd2);
  // 9, 10, 11.
  p.AanZet = static_cast<std::uint8_t>(3 - p.AanZet);
  regels_.ZettenVerouderd = -1;
  regels_.Geschiedenis.push_back(p);
  ToonOngedaan();
}

}  // namespace velvik
