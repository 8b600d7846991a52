// Saving and opening a game through the game window's commands.

#include <fstream>

#include "tests/hulp/spelhulp.h"

namespace velvik::test {
namespace {

class BestandTest : public SpelTest {
 protected:
  std::filesystem::path Pad(const std::string& naam) const {
    return StoreMap().parent_path() / naam;
  }
};

// A game saved in one window opens exactly in a fresh one: position, counters, times, games
// won and the play mode; its undo history starts afresh.
TEST_F(BestandTest, HeenEnTerug) {
  Begin();
  Klik(33);
  Klik(44);  // the computer answers
  // Games won and a thinking time as a longer session has them, brought in through a file.
  OpgeslagenSpel sessie;
  sessie.Positie = spel->HuidigeStelling();
  sessie.EenSpeler = -1;
  sessie.AantalBeurten = spel->AantalBeurten();
  sessie.Tijd1 = 17;
  sessie.Tijd2 = spel->Tijd2();
  sessie.Gewonnen1 = {TypeGeheel16, 4};
  sessie.Gewonnen2 = 2;
  ASSERT_EQ(SchrijfSpel(Pad("sessie"), sessie), "");
  spel->Openen(Pad("sessie"));
  const Stelling bewaard = spel->HuidigeStelling();
  spel->Opslaan(Pad("partij"));  // no extension is added
  ASSERT_TRUE(std::filesystem::exists(Pad("partij")));
  EXPECT_EQ(std::filesystem::file_size(Pad("partij")), 159u);
  EXPECT_TRUE(venster.meldingen.empty());

  NepVenster tweedeVenster;
  Spel tweede(tweedeVenster, *muziek);
  tweede.Load();
  tweede.KiesSpeler2();  // the file's play mode wins over this
  tweede.Starten();
  tweede.KlikVakje(VeldNaarVakje(37, true));
  tweede.KlikVakje(VeldNaarVakje(46, true));
  ASSERT_TRUE(tweede.MagOpenen());
  EXPECT_EQ(tweedeVenster.vragen.back(),
            "Stoppen met het huidig spel en een bestaand spel openen ?");
  tweede.Openen(Pad("partij"));
  EXPECT_TRUE(tweedeVenster.meldingen.empty());
  EXPECT_EQ(tweede.HuidigeStelling(), bewaard);
  EXPECT_EQ(tweede.AantalBeurten(), 2);
  EXPECT_EQ(tweede.Tijd1(), 17);
  EXPECT_EQ(tweede.Gewonnen1().Waarde, 4);
  EXPECT_EQ(tweede.Gewonnen2(), 2);
  EXPECT_TRUE(tweede.TegenComputer());
  EXPECT_TRUE(tweedeVenster.menu[Menu::Speler1].vinkje);
  EXPECT_FALSE(tweedeVenster.menu[Menu::Speler2].vinkje);
  EXPECT_EQ(tweedeVenster.teksten[Label::Score1], "Speler 1 - 4");
  EXPECT_EQ(tweedeVenster.teksten[Label::AantalBeurten], "2");
  EXPECT_EQ(tweede.Geschiedenis().size(), 1u);
  EXPECT_FALSE(tweedeVenster.knoppen[Knop::Ongedaan].zichtbaar);
  tweede.Ongedaan();
  EXPECT_EQ(tweede.HuidigeStelling(), bewaard);
  for (int veld = 12; veld <= 89; ++veld) {
    const int vakje = VeldNaarVakje(veld, true);
    if (vakje == 64) continue;
    const std::uint8_t b = bewaard.Bord[veld];
    EXPECT_EQ(tweedeVenster.vakjes[vakje], b && !(b & Rand) ? StukBeeld(b) : 0) << veld;
  }
}

// Overwriting asks first; No leaves the file alone.
TEST_F(BestandTest, OverschrijvenVraagtEerst) {
  Begin();
  { std::ofstream(Pad("oud.dam")) << "oud"; }
  venster.antwoorden = {false};
  spel->Opslaan(Pad("oud.dam"));
  ASSERT_EQ(venster.vragen.size(), 1u);
  EXPECT_EQ(venster.vragen[0], "oud.dam bestaat reeds. Overschrijven ?");
  EXPECT_EQ(std::filesystem::file_size(Pad("oud.dam")), 3u);
  venster.antwoorden = {true};
  spel->Opslaan(Pad("oud.dam"));
  EXPECT_EQ(std::filesystem::file_size(Pad("oud.dam")), 159u);
}

// A missing file, a file that is not a saved game, and a file that cannot be written are told
// in a message, and the game on the board goes on unchanged.
TEST_F(BestandTest, FoutenVeranderenNiets) {
  Begin();
  Klik(33);
  Klik(44);
  const Stelling voor = spel->HuidigeStelling();
  const auto geschiedenis = spel->Geschiedenis().size();

  spel->Openen(Pad("weg.dam"));
  ASSERT_EQ(venster.meldingen.size(), 1u);
  EXPECT_EQ(venster.meldingen[0], "weg.dam bestaat niet !");

  { std::ofstream(Pad("kapot.dam"), std::ios::binary) << std::string(200, '\x07'); }
  spel->Openen(Pad("kapot.dam"));
  ASSERT_EQ(venster.meldingen.size(), 2u);
  EXPECT_FALSE(venster.meldingen[1].empty());
  EXPECT_EQ(venster.pictogrammen.back(), Pictogram::Uitroep);

  spel->Opslaan(Pad("geen/map/hier.dam"));
  ASSERT_EQ(venster.meldingen.size(), 3u);
  EXPECT_FALSE(venster.meldingen[2].empty());

  EXPECT_EQ(spel->HuidigeStelling(), voor);
  EXPECT_EQ(spel->Geschiedenis().size(), geschiedenis);
  EXPECT_EQ(spel->AantalBeurten(), 2);
}

// A one-player game saved with side 2 to move: on opening, the computer moves at once.
TEST_F(BestandTest, ComputerZetNaOpenen) {
  spel->Load();
  spel->KiesSpeler2();
  spel->Starten();
  Klik(33);
  Klik(44);
  spel->Opslaan(Pad("zwart.dam"));
  // Edit the play mode to one player.
  {
    std::fstream f(Pad("zwart.dam"), std::ios::in | std::ios::out | std::ios::binary);
    f.seekp(135);
    const char min1[4] = {'\xff', '\xff', '\xff', '\xff'};
    f.write(min1, 4);
  }
  spel->Openen(Pad("zwart.dam"));
  EXPECT_TRUE(venster.menu[Menu::Speler1].vinkje);
  EXPECT_FALSE(venster.menu[Menu::Speler2].vinkje);
  EXPECT_EQ(spel->HuidigeStelling().AanZet, 1);
  EXPECT_EQ(spel->AantalBeurten(), 2);
  EXPECT_EQ(spel->Geschiedenis().size(), 2u);
}

}  // namespace
}  // namespace velvik::test
