// The game window's life cycle: load, start, status panel, winning by capture, undo, and the
// menu commands with their settings.

#include "tests/hulp/spelhulp.h"

namespace velvik::test {
namespace {

// The first start with an empty store writes the first-use settings and shows the waiting
// window with its marks in line with them.
TEST_F(SpelTest, EersteStart) {
  spel->Load();
  EXPECT_EQ(spel->Settings().Namen[1], "Speler 1");
  EXPECT_EQ(spel->Settings().Namen[2], "Computer");
  EXPECT_EQ(spel->Settings().AantalSpelers, 1);
  EXPECT_EQ(spel->Settings().Bedenktijd, 2);
  EXPECT_EQ(spel->Settings().Vertraging, 200);
  const std::string store = LeesStore();
  EXPECT_NE(store.find("\"Naam 1\"=\"Speler 1\""), std::string::npos) << store;
  EXPECT_NE(store.find("\"Bedenktijd computer\"=\"2\""), std::string::npos) << store;

  EXPECT_EQ(Tekst(Label::Info),
            "Mededelingen verschijnen hier !  Speler 1 (JIJ ) begint met de ONDERSTE blokjes.  "
            "Klik op 'Starten'.");
  EXPECT_TRUE(venster.knoppen[Knop::Starten].zichtbaar);
  EXPECT_FALSE(venster.knoppen[Knop::Ongedaan].zichtbaar);
  EXPECT_FALSE(venster.menu[Menu::Opslaan].ingeschakeld);
  EXPECT_TRUE(venster.menu[Menu::Spelers].ingeschakeld);
  EXPECT_TRUE(venster.menu[Menu::Speler1].vinkje);
  EXPECT_FALSE(venster.menu[Menu::Speler2].vinkje);
  EXPECT_TRUE(venster.menu[Menu::Snelheid2].vinkje);
  // A first child plays "Vanzelf"; the stored think time stays as the settings have it.
  EXPECT_TRUE(venster.menu[Menu::Vanzelf].vinkje);
  EXPECT_FALSE(venster.menu[Menu::Denktijd2].vinkje);
  EXPECT_TRUE(venster.knopGekozen[Knop::Vanzelf]);
  EXPECT_FALSE(venster.zichtbaar[Label::Score1]);
  EXPECT_TRUE(venster.velvikBeeld);
  EXPECT_EQ(speler.Toestand, MuziekStand::Speelt);
}

// Stored settings come back at the next load, and the marks show them.
TEST_F(SpelTest, MarkeringenVolgenDeOpgeslagenInstellingen) {
  spel->Load();
  spel->KiesSpeler2();
  spel->KiesSnelheid(3);
  spel->KiesDenktijd(4);
  Spel tweede(venster, *muziek);
  tweede.Load();
  EXPECT_EQ(tweede.Settings().Vertraging, 50);
  EXPECT_EQ(tweede.Settings().Bedenktijd, 5);
  EXPECT_FALSE(tweede.TegenComputer());
  EXPECT_TRUE(venster.menu[Menu::Speler2].vinkje);
  EXPECT_FALSE(venster.menu[Menu::Speler1].vinkje);
  EXPECT_TRUE(venster.menu[Menu::Snelheid3].vinkje);
  EXPECT_FALSE(venster.menu[Menu::Snelheid2].vinkje);
  EXPECT_TRUE(venster.menu[Menu::Denktijd4].vinkje);
  EXPECT_TRUE(venster.omdraaienVak.ingeschakeld);
}

// "Spel starten" shows a fresh game in the panel.
TEST_F(SpelTest, StartenVultHetPaneel) {
  Begin();
  EXPECT_EQ(Tekst(Label::SpelerBeurt), "Speler 1");
  EXPECT_EQ(venster.beurtKant, 1);
  EXPECT_EQ(Tekst(Label::ScoreSpeler1), "Speler 1 - 0");
  EXPECT_EQ(Tekst(Label::ScoreSpeler2), "Computer - 0");
  EXPECT_EQ(Tekst(Label::AantalBeurten), "0");
  EXPECT_EQ(Tekst(Label::Score1), "Speler 1 - 0");
  EXPECT_EQ(Tekst(Label::Score2), "Computer - 0");
  EXPECT_TRUE(venster.zichtbaar[Label::Score1]);
  EXPECT_FALSE(venster.knoppen[Knop::Starten].zichtbaar);
  EXPECT_TRUE(venster.menu[Menu::Opslaan].ingeschakeld);
  EXPECT_TRUE(spel->SpelBezig());
  spel->BeweegOver(Spel::Element::Achtergrond);
  EXPECT_EQ(Tekst(Label::Info), "Mededelingen verschijnen hier !");
}

// Taking the last piece wins: the message first, then the count, then a new game.
TEST_F(SpelTest, WinstDoorAllesTeSlaan) {
  Begin();
  ZetStelling("1:44:55");
  Klik(44);
  Klik(66);
  ASSERT_EQ(venster.meldingen.size(), 1u);
  EXPECT_EQ(venster.meldingen[0], "Speler 1 wint dit spel !");
  EXPECT_EQ(venster.pictogrammen[0], Pictogram::Uitroep);
  EXPECT_EQ(spel->Gewonnen1().Waarde, 1);
  EXPECT_EQ(Tekst(Label::Score1), "Speler 1 - 1");
  EXPECT_EQ(spel->AantalBeurten(), 0);
  EXPECT_EQ(spel->HuidigeStelling().AanZet, 1);
  EXPECT_EQ(spel->HuidigeStelling().Materiaal, 0);
  EXPECT_EQ(spel->Geschiedenis().size(), 1u);
}

// Points count the opponent's pieces taken.
TEST_F(SpelTest, PuntenTellenGeslagenStukken) {
  Begin();
  ZetStelling("1:33,35:44,62,64,66,68,82,84,86,88");
  spel->ToonStatus();
  EXPECT_EQ(Tekst(Label::ScoreSpeler1), "Speler 1 - 3");
  EXPECT_EQ(Tekst(Label::ScoreSpeler2), "Computer - 10");
}

// Undo takes back two moves against the computer and one between two players, never the
// game's first position.
TEST_F(SpelTest, ZetTerug) {
  Begin();
  venster.klokStap = 0.6;
  Klik(33);
  Klik(44);  // the computer answers
  ASSERT_EQ(spel->Geschiedenis().size(), 3u);
  EXPECT_TRUE(venster.knoppen[Knop::Ongedaan].zichtbaar);
  spel->Ongedaan();
  Stelling begin{};
  ZetBeginStelling(begin);
  EXPECT_TRUE(std::equal(std::begin(begin.Bord), std::end(begin.Bord),
                         std::begin(spel->HuidigeStelling().Bord)));
  EXPECT_EQ(spel->AantalBeurten(), 0);
  EXPECT_FALSE(venster.knoppen[Knop::Ongedaan].zichtbaar);
  EXPECT_EQ(spel->Geschiedenis().size(), 1u);
  spel->Ongedaan();  // nothing left to take back
  EXPECT_EQ(spel->Geschiedenis().size(), 1u);
  EXPECT_EQ(spel->AantalBeurten(), 0);

  spel->Load();
  spel->KiesSpeler2();
  spel->Starten();
  Klik(33);
  Klik(44);
  Klik(62);
  Klik(53);
  spel->Ongedaan();
  EXPECT_EQ(spel->HuidigeStelling().AanZet, 2);
  EXPECT_EQ(spel->AantalBeurten(), 1);
  EXPECT_TRUE(venster.knoppen[Knop::Ongedaan].zichtbaar);
  EXPECT_EQ(Beeld(53), 0);
  EXPECT_EQ(Beeld(62), 3);
}

// "Opnieuw spelen" mid-game: games won back to 0, "Spel starten" shown without the undo
// button on top of it, and the pieces stay playable.
TEST_F(SpelTest, OpnieuwSpelen) {
  Begin();
  ZetStelling("1:44:55");
  Klik(44);
  Klik(66);  // the last dark piece taken: a game won
  ASSERT_EQ(spel->Gewonnen1().Waarde, 1);
  ZetStelling("1:44:55,D88");
  spel->Load();
  EXPECT_EQ(spel->Gewonnen1().Waarde, 0);
  EXPECT_EQ(Tekst(Label::Score1), "Speler 1 - 0");
  EXPECT_TRUE(venster.knoppen[Knop::Starten].zichtbaar);
  Klik(44);
  Klik(66);
  EXPECT_EQ(spel->HuidigeStelling().Bord[55], 0);
  EXPECT_FALSE(venster.knoppen[Knop::Ongedaan].zichtbaar);
}

// Speed and think time: one mark per group, the value kept in the store.
TEST_F(SpelTest, SnelheidEnBedenktijd) {
  spel->Load();
  spel->KiesSnelheid(1);
  EXPECT_EQ(spel->Settings().Vertraging, 400);
  EXPECT_TRUE(venster.menu[Menu::Snelheid1].vinkje);
  EXPECT_FALSE(venster.menu[Menu::Snelheid2].vinkje);
  EXPECT_FALSE(venster.menu[Menu::Snelheid3].vinkje);
  spel->KiesDenktijd(4);
  EXPECT_EQ(spel->Settings().Bedenktijd, 5);
  EXPECT_TRUE(venster.menu[Menu::Denktijd4].vinkje);
  EXPECT_FALSE(venster.menu[Menu::Denktijd2].vinkje);
  const std::string store = LeesStore();
  EXPECT_NE(store.find("\"Bedenktijd computer\"=\"5\""), std::string::npos) << store;
  EXPECT_NE(store.find("\"Snelheid der zetten\"=\"400\""), std::string::npos) << store;
}

// The easy levels sit in the think-time submenu: choosing one ticks it alone and keeps it in
// the store beside the think time, which stays stored as it was; a restart and a new game bring
// it back; choosing a think time again ends it.
TEST_F(SpelTest, MakkelijkeNiveaus) {
  auto alleenAangevinkt = [this](Menu aan) {
    for (Menu m : {Menu::Makkelijk1, Menu::Makkelijk2, Menu::Makkelijk3, Menu::Makkelijk4,
                   Menu::Denktijd1, Menu::Denktijd2, Menu::Denktijd3, Menu::Denktijd4})
      EXPECT_EQ(venster.menu[m].vinkje, m == aan) << static_cast<int>(m);
  };
  spel->Load();
  spel->KiesMakkelijk(2);
  EXPECT_EQ(spel->Settings().Niveau, 2);
  alleenAangevinkt(Menu::Makkelijk2);
  std::string store = LeesStore();
  EXPECT_NE(store.find("\"Makkelijk niveau\"=\"2\""), std::string::npos) << store;
  EXPECT_NE(store.find("\"Bedenktijd computer\"=\"2\""), std::string::npos) << store;

  Spel tweede(venster, *muziek);
  tweede.Load();
  alleenAangevinkt(Menu::Makkelijk2);
  tweede.Starten();
  EXPECT_EQ(tweede.Settings().Niveau, 2);
  tweede.KiesDenktijd(3);
  EXPECT_EQ(tweede.Settings().Niveau, 0);
  EXPECT_EQ(tweede.Settings().Bedenktijd, 3);
  alleenAangevinkt(Menu::Denktijd3);
  store = LeesStore();
  EXPECT_NE(store.find("\"Makkelijk niveau\"=\"0\""), std::string::npos) << store;
  tweede.KiesMakkelijk(AantalMakkelijk + 1);  // no such level: nothing changes
  alleenAangevinkt(Menu::Denktijd3);
}

// The player items: chosen once per load; two players enables the board turning; one player
// while side 2 is to move lets the computer move at once.
TEST_F(SpelTest, AantalSpelers) {
  spel->Load();
  spel->KiesSpeler2();
  EXPECT_FALSE(venster.menu[Menu::Spelers].ingeschakeld);
  EXPECT_TRUE(venster.menu[Menu::Speler2].vinkje);
  EXPECT_TRUE(venster.omdraaienVak.ingeschakeld);
  EXPECT_EQ(spel->Settings().AantalSpelers, 2);
  spel->Starten();
  Klik(33);
  Klik(44);
  EXPECT_EQ(spel->HuidigeStelling().AanZet, 2);

  spel->Load();
  EXPECT_TRUE(venster.menu[Menu::Spelers].ingeschakeld);
  spel->KiesSpeler1();
  EXPECT_FALSE(venster.omdraaienVak.ingeschakeld);
  EXPECT_TRUE(venster.menu[Menu::Speler1].vinkje);
  EXPECT_EQ(spel->HuidigeStelling().AanZet, 1);  // the computer has moved
  EXPECT_EQ(spel->AantalBeurten(), 2);
  EXPECT_EQ(spel->Geschiedenis().size(), 3u);
}

// The names: a cancelled first box changes nothing; a cancelled second box keeps the new
// first name; both filled in show at once, cut to the eight characters the boxes promise.
TEST_F(SpelTest, Namen) {
  Begin();
  spel->KiesNamen();
  EXPECT_EQ(spel->Settings().Namen[1], "Speler 1");
  ASSERT_EQ(venster.invoerVragen.size(), 1u);
  EXPECT_EQ(venster.invoerVragen[0],
            "Vul de naam van Speler 1 ( JOUW NAAM ) in.|Speler 1 (maximum 8 tekens)|Speler 1");

  venster.invoer = {"Annemarieke"};
  spel->KiesNamen();
  EXPECT_EQ(venster.invoerVragen[2],
            "Vul de naam van Speler 2 ( OF : COMPUTER ) in.|Speler 2 (maximum 8 tekens)|Computer");
  EXPECT_EQ(Tekst(Label::Score1), "Annemari - 0");

  venster.invoer = {"Jan", "Robotje12345"};
  spel->KiesNamen();
  EXPECT_EQ(Tekst(Label::SpelerBeurt), "Jan");
  EXPECT_EQ(Tekst(Label::ScoreSpeler2), "Robotje1 - 0");
  EXPECT_EQ(Tekst(Label::Score2), "Robotje1 - 0");
  spel->NieuwSpel();  // reads the store again
  EXPECT_EQ(spel->Settings().Namen[2], "Robotje1");
}

// The names box keeps at most eight characters, counted as characters, not bytes.
TEST(KortNaam, KeepsEightCharacters) {
  EXPECT_EQ(KortNaam(""), "");
  EXPECT_EQ(KortNaam("Anna"), "Anna");
  EXPECT_EQ(KortNaam("12345678"), "12345678");
  EXPECT_EQ(KortNaam("Alexandra de Grote"), "Alexandr");
  EXPECT_EQ(KortNaam("Zo\xc3\xabZo\xc3\xabZo\xc3\xab"), "Zo\xc3\xabZo\xc3\xabZo");
  EXPECT_EQ(KortNaam("\xf0\x9f\x98\x80\xf0\x9f\x98\x80\xf0\x9f\x98\x80"
                     "abcdef"),
            "\xf0\x9f\x98\x80\xf0\x9f\x98\x80\xf0\x9f\x98\x80"
            "abcde");
}

// The check box brings the side to move to the bottom, ticked or not, and is stored even
// before any game.
TEST_F(SpelTest, BordOmdraaien) {
  spel->Load();
  spel->KlikOmdraaien(true);
  EXPECT_EQ(spel->Settings().BordOmdraaien, 1);
  EXPECT_NE(LeesStore().find("\"Bord omdraaien (2 spelers)\"=\"1\""), std::string::npos);
  spel->KiesSpeler2();
  spel->Starten();
  Klik(33);
  Klik(44);
  spel->KlikOmdraaien(false);
  EXPECT_FALSE(spel->Omgedraaid());
  EXPECT_EQ(venster.vakjes[VeldNaarVakje(44, false)], 1);
}

}  // namespace
}  // namespace velvik::test
