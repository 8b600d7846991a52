// The computer's turn, and whole games played through the click handler.

#include <random>

#include "ai/iteratie.h"
#include "tests/hulp/spelhulp.h"

namespace velvik::test {
namespace {

class ComputerZetTest : public SpelTest {
 protected:
  // These turns are the think time's search: "4 seconden" chosen, as the settings' default.
  void Begin() {
    spel->Load();
    spel->KiesDenktijd(2);
    spel->Starten();
  }
  // A game against the computer with side 2 to move in the given position.
  void ComputerAanZet(const std::string& positie) {
    Begin();
    ZetStelling(positie);
    venster.log.clear();
    venster.infoLog.clear();
  }
};

// The outcome of the search decides between resigning, announcing a win and simply playing.
TEST_F(ComputerZetTest, UitkomstVanHetZoeken) {
  struct Geval {
    const char* positie;
    const char* info;  // the last text of the information line
    bool gespeeld;     // a move was played
  };
  const Geval gevallen[] = {
      // two captures, each taking the last piece: a win at ply 1
      {"2:44:53,55", "Speler 2 (of de computer) wint in 1 beurt!!", true},
      // a waiting move, the forced reply, then the last piece taken: a win at ply 3
      {"2:22:44,88", "Speler 2 (of de computer) wint in 3 beurten!!", true},
      // the only move, a capture: played at once
      {"2:44:55,88", "Het is nu weer jouw beurt.", true},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.positie);
    ComputerAanZet(g.positie);
    const Stelling voor = spel->HuidigeStelling();
    spel->ComputerZet();
    EXPECT_EQ(Tekst(Label::Info), g.info);
    EXPECT_EQ(spel->HuidigeStelling().AanZet, 1);
    EXPECT_EQ(spel->AantalBeurten(), 1);
    EXPECT_NE(spel->HuidigeStelling().Materiaal == voor.Materiaal &&
                  std::equal(std::begin(voor.Bord), std::end(voor.Bord),
                             std::begin(spel->HuidigeStelling().Bord)),
              g.gespeeld);
    EXPECT_TRUE(venster.meldingen.empty());
    EXPECT_EQ(venster.pijl, Pijl::Standaard);
    ASSERT_GE(venster.infoLog.size(), 2u);
    EXPECT_EQ(venster.infoLog[0], "De computer denkt na ...");
  }
}

// A single legal move is played after one iteration, whatever the budget.
TEST_F(ComputerZetTest, EnigeZetMetEenIteratie) {
  ComputerAanZet("2:44:55,88");
  spel->KiesDenktijd(4);  // 5 seconds
  venster.klokStap = 0;   // a clock that stands still would never end a longer search
  spel->ComputerZet();
  EXPECT_TRUE(spel->LaatsteZoektocht().EnigeZet);
  EXPECT_EQ(spel->LaatsteZoektocht().Diepte, 1);
  EXPECT_EQ(spel->HuidigeStelling().Bord[44], 0);
  EXPECT_NE(spel->HuidigeStelling().Bord[33] & Kant2, 0);
}

// Closing the window while the computer thinks: the search stops, nothing is played, counted
// or charged, and only the pointer comes back; a later turn stops at once too.
TEST_F(ComputerZetTest, Gesloten) {
  // A window that is closed while the work runs, as a close request handled during the search.
  struct SluitendVenster : NepVenster {
    Spel* spel = nullptr;
    void Reken(const std::function<void()>& werk) override {
      spel->StopDenken();
      werk();
    }
  };
  SluitendVenster sluitend;
  Spel eigen(sluitend, *muziek);
  sluitend.spel = &eigen;
  eigen.Load();
  eigen.Starten();
  eigen.KlikVakje(VeldNaarVakje(33, true));
  eigen.KlikVakje(VeldNaarVakje(44, true));  // the computer's turn begins and is stopped
  const Stelling naSpeler = eigen.Geschiedenis().back();
  EXPECT_TRUE(eigen.LaatsteZoektocht().Gestopt);
  EXPECT_EQ(eigen.LaatsteZoektocht().Diepte, 0);
  EXPECT_EQ(eigen.HuidigeStelling(), naSpeler);
  EXPECT_EQ(eigen.HuidigeStelling().AanZet, 2);
  EXPECT_EQ(eigen.Geschiedenis().size(), 2u);
  EXPECT_EQ(eigen.AantalBeurten(), 1);
  EXPECT_EQ(eigen.Tijd2(), 0);
  EXPECT_TRUE(sluitend.meldingen.empty());
  EXPECT_EQ(sluitend.pijl, Pijl::Standaard);
  // Nothing was drawn once the computer began to think.
  EXPECT_EQ(sluitend.LogVanaf("pijl:zandloper"),
            (std::vector<std::string>{"pijl:zandloper", "gebeurtenissen", "pijl:standaard"}));

  eigen.ComputerZet();
  EXPECT_TRUE(eigen.LaatsteZoektocht().Gestopt);
  EXPECT_EQ(eigen.HuidigeStelling(), naSpeler);
}

// At an easy level the move comes from the level, not from a search against the clock: with
// the clock standing still the turn still ends, with a legal move and the usual texts and
// bookkeeping; a forced win it sees is announced as at the think times.
TEST_F(ComputerZetTest, MakkelijkNiveauZonderKlok) {
  const std::string na3344 =
      "2:13,15,17,19,22,24,26,28,44,35,37,39:62,64,66,68,73,75,77,79,82,84,86,88";
  for (int niveau = 1; niveau <= AantalMakkelijk; ++niveau) {
    SCOPED_TRACE(niveau);
    ComputerAanZet(na3344);
    spel->KiesDenktijd(4);  // 5 seconds, kept beside the level
    spel->KiesMakkelijk(niveau);
    spel->NiveauToeval() = Toeval(static_cast<std::uint64_t>(niveau));
    venster.klokStap = 0;
    const Stelling voor = spel->HuidigeStelling();
    spel->ComputerZet();
    bool wettig = false;
    ZettenLijst lijst;
    Stelling kopie = voor;
    ASSERT_TRUE(lijst.GenereerBord(kopie));
    for (int i = 1; i <= lijst.Laatste(); ++i) {
      const Stelling na = NaZet(voor, lijst(i));
      wettig = wettig || std::equal(std::begin(na.Bord), std::end(na.Bord),
                                    std::begin(spel->HuidigeStelling().Bord));
    }
    EXPECT_TRUE(wettig);
    EXPECT_EQ(spel->HuidigeStelling().AanZet, 1);
    EXPECT_EQ(spel->Geschiedenis().size(), 2u);
    EXPECT_TRUE(venster.knoppen[Knop::Ongedaan].zichtbaar);
    ASSERT_GE(venster.infoLog.size(), 2u);
    EXPECT_EQ(venster.infoLog.front(), "De computer denkt na ...");
    EXPECT_EQ(venster.infoLog.back(), "Het is nu weer jouw beurt.");
  }
  ComputerAanZet("2:22:44,88");
  spel->KiesMakkelijk(AantalMakkelijk);
  spel->ComputerZet();
  EXPECT_EQ(Tekst(Label::Info), "Speler 2 (of de computer) wint in 3 beurten!!");
}

// A forced loss: the computer resigns, player 1 gets the win, no move is played and no time or
// history is charged.
TEST_F(ComputerZetTest, GeeftHetOp) {
  ComputerAanZet("2:33,37:55");
  spel->ComputerZet();
  ASSERT_EQ(venster.meldingen.size(), 1u);
  EXPECT_EQ(venster.meldingen[0], "De computer geeft het op !");
  EXPECT_EQ(venster.pictogrammen[0], Pictogram::Uitroep);
  EXPECT_EQ(spel->Gewonnen1().Waarde, 1);
  EXPECT_EQ(Tekst(Label::Score1), "Speler 1 - 1");
  EXPECT_EQ(spel->HuidigeStelling().AanZet, 1);
  EXPECT_EQ(spel->HuidigeStelling().Materiaal, 0);
  EXPECT_EQ(spel->AantalBeurten(), 0);
  EXPECT_EQ(spel->Tijd2(), 0);
  EXPECT_EQ(spel->Geschiedenis().size(), 1u);
}

// Without a legal move the computer loses: player 1's win is announced (not counted) and a new
// game starts.
TEST_F(ComputerZetTest, GeenZetMeer) {
  ComputerAanZet("2:13,17,24,26:35");
  spel->ComputerZet();
  ASSERT_EQ(venster.meldingen.size(), 1u);
  EXPECT_EQ(venster.meldingen[0], "Speler 1 wint dit spel !");
  EXPECT_EQ(venster.pictogrammen[0], Pictogram::Geen);
  EXPECT_EQ(spel->Gewonnen1().Waarde, 0);
  EXPECT_EQ(spel->HuidigeStelling().AanZet, 1);
  EXPECT_EQ(spel->HuidigeStelling().Materiaal, 0);
}

// A computer that is hemmed in right after its own move has not lost: player 1 is to move and
// the game goes on.
TEST_F(ComputerZetTest, GeblokkeerdNaEigenZetSpeeltDoor) {
  ComputerAanZet("2:13,17,24,26,28,37:46");
  spel->ComputerZet();
  EXPECT_TRUE(venster.meldingen.empty());
  EXPECT_EQ(spel->HuidigeStelling().AanZet, 1);
  EXPECT_NE(spel->HuidigeStelling().Bord[35] & Kant2, 0);
  EXPECT_EQ(spel->AantalBeurten(), 1);
}

// A double capture is animated leg by leg: the mark on each landing square, the piece (now a
// king) on its last square, then the captured pieces vanish in order.
TEST_F(ComputerZetTest, AnimatieVanEenDubbeleSlag) {
  ComputerAanZet("2:24,46,73:57");
  spel->ComputerZet();
  const auto v = [&](int veld) { return "vakje:" + std::to_string(Vakje(veld)); };
  const std::vector<std::string> verwacht = {
      v(57) + "=5", "gebeurtenissen", "slaap:200",  v(57) + "=0", v(35) + "=5",
      "slaap:200",  v(35) + "=0",     v(13) + "=4", "slaap:200",  v(46) + "=0",
      "slaap:180",  v(24) + "=0",     "slaap:180"};
  EXPECT_EQ(venster.LogVanaf(v(57) + "=5"), verwacht);
  EXPECT_EQ(spel->HuidigeStelling().Bord[13] & (DameBit | Kant2), DameBit | Kant2);
}

// After an ordinary move: time charged to side 2, side 1 to move with a stale move list, the
// position appended to the history, the undo button shown.
TEST_F(ComputerZetTest, BoekhoudingNaEenZet) {
  Begin();
  Klik(33);
  venster.klokStap = 0.3;
  Klik(44);
  EXPECT_GT(spel->Tijd2(), 0);
  EXPECT_EQ(spel->HuidigeStelling().AanZet, 1);
  EXPECT_TRUE(spel->Regels().ZettenVerouderd());
  EXPECT_EQ(spel->Geschiedenis().back(), spel->HuidigeStelling());
  EXPECT_TRUE(venster.knoppen[Knop::Ongedaan].zichtbaar);
  EXPECT_TRUE(venster.knoppen[Knop::Ongedaan].ingeschakeld);
  EXPECT_EQ(spel->AantalBeurten(), 2);
  EXPECT_EQ(Tekst(Label::AantalBeurten), "2");
  // The panel named the computer before it started thinking.
  const auto na = venster.LogVanaf("pijl:zandloper");
  EXPECT_FALSE(na.empty());
}

// Player 1's thinking time counts from the end of the computer's move, not from the player's
// previous move: the computer's thinking is not charged to the player.
TEST_F(ComputerZetTest, DenktijdVanSpeler1BegintNaDeComputer) {
  Begin();
  venster.klokStap = 0.5;
  Klik(33);
  Klik(44);  // the computer thinks for about its budget of 2 seconds
  ASSERT_GE(spel->Tijd2(), 2);
  const double naComputer = venster.klok;
  venster.klokStap = 0;
  venster.klok = naComputer + 3;  // the player thinks 3 seconds
  const Zet zet = [&] {
    ZettenLijst lijst;
    Stelling p = spel->HuidigeStelling();
    lijst.GenereerBord(p);
    return lijst(1);
  }();
  Klik(zet[0]);
  Klik(zet[1]);
  EXPECT_EQ(spel->Tijd1(), 3);  // counted from the previous move it would be 5 or more
}

// Whole-second rounding is to the even second on ties, and the clock goes on past midnight.
TEST(Klok, AfrondenEnMiddernacht) {
  EXPECT_EQ(RondAf(10.5), 10);
  EXPECT_EQ(RondAf(11.5), 12);
  EXPECT_EQ(RondAf(12.5), 12);
  EXPECT_EQ(RondAf(10.5 + 1), 12);  // a deadline from 10.5 with a budget of 1
  EXPECT_DOUBLE_EQ(KlokVerschil(2.0, 86399.0), 3.0);
  EXPECT_DOUBLE_EQ(KlokVerschil(86399.0, 2.0), -3.0);
  EXPECT_DOUBLE_EQ(KlokVerschil(100.0, 40.5), 59.5);
}

// A turn that starts just before midnight ends within its budget.
TEST_F(ComputerZetTest, BeurtOverMiddernacht) {
  venster.klok = 86398.0;
  Begin();
  Klik(33);
  Klik(44);
  EXPECT_LT(venster.klok, 100.0);  // the clock did pass midnight
  EXPECT_EQ(spel->HuidigeStelling().AanZet, 1);
  EXPECT_GE(spel->Tijd2(), 0);
  EXPECT_LT(spel->Tijd2(), 10);
  EXPECT_GE(spel->Tijd1(), 0);
}

// Enters a whole move by clicks: the start square, then the landing square of each leg.
void KlikZet(const Zet& zet, const std::function<void(int)>& klik) {
  klik(zet[0]);
  if (zet.Lengte() == 2) {
    klik(zet[1]);
    return;
  }
  for (int i = 1; i < zet.Lengte(); i += 3) klik(zet[i]);
}

// The legal moves of the position on the board.
std::vector<Zet> LegaleZetten(const Stelling& p) {
  ZettenLijst lijst;
  Stelling kopie = p;
  std::vector<Zet> uit;
  if (!lijst.GenereerBord(kopie)) return uit;
  for (int i = 1; i <= lijst.Laatste(); ++i) uit.push_back(lijst(i));
  return uit;
}

class HeleSpellen : public SpelTest {
 protected:
  // Plays until a game has ended (a message box) or maxZetten moves have been entered.
  // kies picks the move for the side to move.
  int Speel(int maxZetten, const std::function<Zet(const Stelling&)>& kies) {
    int zetten = 0;
    while (venster.meldingen.empty() && zetten < maxZetten) {
      const Stelling voor = spel->HuidigeStelling();
      const Zet zet = kies(voor);
      if (zet.Leeg()) {  // no legal move: the next hover ends the game
        spel->BeweegVakje(Vakje(voor.Stukken[voor.AanZet][1] & 0x7F));
        break;
      }
      const int beurten = spel->AantalBeurten();
      KlikZet(zet, [&](int veld) { Klik(veld); });
      ++zetten;
      EXPECT_TRUE(IsBruikbaar(spel->HuidigeStelling()));
      if (venster.meldingen.empty()) {
        EXPECT_GT(spel->AantalBeurten(), beurten) << zet.Tekst();
      }
    }
    return zetten;
  }
};

// The computer plays a whole game against a player who always takes the first legal move, and
// wins it.
TEST_F(HeleSpellen, TegenDeComputer) {
  Begin();
  spel->KiesDenktijd(1);  // the search, which no first-move player beats
  spel->KiesSnelheid(3);  // 50 ms
  venster.klokStap = 0.5;
  const int zetten = Speel(200, [](const Stelling& p) {
    auto zetten = LegaleZetten(p);
    return zetten.empty() ? Zet{} : zetten.front();
  });
  EXPECT_GE(zetten, 5);
  ASSERT_FALSE(venster.meldingen.empty());
  EXPECT_EQ(venster.meldingen[0], "Computer wint dit spel !");
  EXPECT_EQ(spel->Gewonnen2(), 1);
  EXPECT_EQ(spel->AantalBeurten(), 0);
  EXPECT_EQ(spel->HuidigeStelling().AanZet, 1);
}

// Two players share the mouse: a stronger side 1 (a short search) against a side 2 that plays
// at random, until one of them wins.
TEST_F(HeleSpellen, TweeSpelers) {
  spel->Load();
  spel->KiesSpeler2();
  spel->KlikOmdraaien(true);
  spel->Starten();
  std::mt19937 toeval(7);
  Denker denker;
  ZoekOpdracht opdracht;
  opdracht.MaxDiepte = 4;
  const int zetten = Speel(400, [&](const Stelling& p) -> Zet {
    auto zetten = LegaleZetten(p);
    if (zetten.empty()) return {};
    if (p.AanZet == 2) return zetten[toeval() % zetten.size()];
    return denker.Zoek(p, opdracht).BesteZet;
  });
  EXPECT_GE(zetten, 10);
  ASSERT_FALSE(venster.meldingen.empty());
  EXPECT_EQ(venster.meldingen[0], "Speler 1 wint dit spel !");
}

}  // namespace
}  // namespace velvik::test
