// The game kept when the window closes: "Verder spelen" at the next start continues it exactly,
// "Spel starten" throws it away, and a kept file that cannot be read is dropped without a word.

#include <fstream>
#include <iterator>

#include "store/spelbestand.h"
#include "tests/hulp/spelhulp.h"

namespace velvik::test {
namespace {

class BewaardTest : public SpelTest {
 protected:
  // A second run of the program: a fresh game on a fresh window, the same folders.
  struct Run {
    NepVenster venster;
    NepSpeler speler;
    Muziek muziek{speler};
    Spel spel{venster, muziek};
  };
  static bool Bestaat() { return std::filesystem::exists(BewaardSpelPad()); }
};

// A two-player game with the board turned, scores and times, kept on closing, comes back
// exactly in the next run through "Verder spelen": position, side to move, play mode, counter,
// times, scores and the turned board; the kept file stays, as the game it now is.
TEST_F(BewaardTest, VerderSpelenZetAllesTerug) {
  spel->Load();
  spel->KiesSpeler2();
  spel->KlikOmdraaien(true);
  spel->Starten();
  // Scores, times and a count from an opened game of two players.
  OpgeslagenSpel begin;
  begin.Positie = spel->HuidigeStelling();
  begin.AantalBeurten = 5;
  begin.Tijd1 = 7;
  begin.Tijd2 = 9;
  begin.Gewonnen1.Waarde = 1;
  begin.Gewonnen2 = 3;
  const auto pad = BewaardSpelPad().parent_path().parent_path().parent_path() / "begin.dam";
  ASSERT_EQ(SchrijfSpel(pad, begin), "");
  spel->Openen(pad);
  Klik(33);
  Klik(44);
  Klik(64);
  Klik(55);
  Klik(22);
  Klik(33);
  ASSERT_EQ(spel->AantalBeurten(), 8);
  ASSERT_FALSE(spel->Omgedraaid());
  spel->BewaarVoorLater();
  ASSERT_TRUE(Bestaat());
  // The kept file is a saved game that "Openen" reads as well.
  std::string fout;
  ASSERT_TRUE(LeesSpel(BewaardSpelPad(), fout).has_value()) << fout;

  Run tweede;
  tweede.spel.Load();
  EXPECT_TRUE(tweede.venster.knoppen[Knop::Verder].zichtbaar);
  EXPECT_TRUE(tweede.venster.knoppen[Knop::Starten].zichtbaar);
  tweede.spel.VerderSpelen();
  EXPECT_EQ(tweede.spel.HuidigeStelling(), spel->HuidigeStelling());
  EXPECT_EQ(tweede.spel.HuidigeStelling().AanZet, 2);
  EXPECT_FALSE(tweede.spel.TegenComputer());
  EXPECT_EQ(tweede.spel.AantalBeurten(), 8);
  EXPECT_EQ(tweede.spel.Tijd1(), spel->Tijd1());
  EXPECT_EQ(tweede.spel.Tijd2(), spel->Tijd2());
  EXPECT_GE(tweede.spel.Tijd1(), 7);
  EXPECT_EQ(tweede.spel.Gewonnen1().Waarde, 1);
  EXPECT_EQ(tweede.spel.Gewonnen2(), 3);
  EXPECT_FALSE(tweede.spel.Omgedraaid());
  EXPECT_EQ(tweede.venster.vakjes, venster.vakjes);
  EXPECT_EQ(tweede.venster.teksten[Label::Score2], "Computer - 3");
  EXPECT_FALSE(tweede.venster.knoppen[Knop::Verder].zichtbaar);
  EXPECT_FALSE(tweede.venster.knoppen[Knop::Starten].zichtbaar);
  EXPECT_TRUE(tweede.spel.SpelBezig());
  EXPECT_EQ(LeesBewaardSpel(), AlsBestand(tweede.spel.HuidigePartij()));
  // The game goes on from there.
  tweede.spel.KlikVakje(VeldNaarVakje(62, false));
  tweede.spel.KlikVakje(VeldNaarVakje(53, false));
  EXPECT_EQ(tweede.spel.AantalBeurten(), 9);
}

// Closed while the computer was to move (its thinking stopped by the closing): the next run
// continues with the computer's move at once.
TEST_F(BewaardTest, ComputerZetNaVerderSpelen) {
  Begin();
  ZetStelling("2:13,15,17,19,22,24,26,28,44,35,37,39:62,64,66,68,73,75,77,79,82,84,86,88");
  spel->KiesMakkelijk(1);
  spel->BewaarVoorLater();
  Run tweede;
  tweede.spel.Load();
  tweede.spel.VerderSpelen();
  EXPECT_TRUE(tweede.spel.TegenComputer());
  EXPECT_EQ(tweede.spel.HuidigeStelling().AanZet, 1);
  EXPECT_EQ(tweede.spel.AantalBeurten(), 1);
}

// "Spel starten" asks before it drops a kept game, then starts a new game as always and removes
// the kept one; a game with nothing
// in it (a fresh board, no moves, no wins) is not kept, and closing before the first game
// leaves a kept game for another time.
TEST_F(BewaardTest, SpelStartenGooitWeg) {
  Begin();
  Klik(33);
  Klik(44);
  spel->BewaarVoorLater();
  ASSERT_TRUE(Bestaat());
  {
    Run tweede;
    tweede.spel.Load();
    tweede.spel.BewaarVoorLater();  // closed again without playing
    EXPECT_TRUE(Bestaat());
    // "Spel starten" asks first; "Nee" keeps the kept game and its button.
    tweede.venster.antwoorden = {false};
    tweede.spel.Starten();
    EXPECT_EQ(tweede.venster.vragen, std::vector<std::string>{VraagNieuwSpelBijBewaard});
    EXPECT_EQ(tweede.venster.pictogrammen.back(), Pictogram::Vraag);
    EXPECT_TRUE(Bestaat());
    EXPECT_TRUE(tweede.venster.knoppen[Knop::Verder].zichtbaar);
    EXPECT_FALSE(tweede.spel.SpelBezig());
    tweede.venster.antwoorden = {true};
    tweede.spel.Starten();
    EXPECT_EQ(tweede.venster.vragen.size(), 2u);
    EXPECT_FALSE(Bestaat());
    EXPECT_FALSE(tweede.venster.knoppen[Knop::Verder].zichtbaar);
    EXPECT_EQ(tweede.spel.AantalBeurten(), 0);
    tweede.spel.BewaarVoorLater();
    EXPECT_FALSE(Bestaat());
  }
  Run derde;
  derde.spel.Load();
  EXPECT_FALSE(derde.venster.knoppen[Knop::Verder].zichtbaar);
}

// A kept file that cannot be read as a game (too short, a broken position, a folder in its
// place) gives no button and is removed; the window starts as it always does.
TEST_F(BewaardTest, OnleesbaarWordtWeggegooid) {
  spel->Load();
  const auto gewoon = venster.teksten;
  for (const std::string& inhoud : {std::string("kort"), std::string(200, '\x7f'), std::string()}) {
    std::filesystem::create_directories(BewaardSpelPad().parent_path());
    if (inhoud.empty())
      std::filesystem::create_directories(BewaardSpelPad());
    else
      std::ofstream(BewaardSpelPad(), std::ios::binary) << inhoud;
    Run run;
    run.spel.Load();
    EXPECT_FALSE(run.venster.knoppen[Knop::Verder].zichtbaar);
    EXPECT_TRUE(run.venster.knoppen[Knop::Starten].zichtbaar);
    EXPECT_EQ(run.venster.teksten, gewoon);
    EXPECT_FALSE(Bestaat());
    run.spel.VerderSpelen();
    EXPECT_FALSE(run.spel.SpelBezig());
  }
}

// The kept game is the saved game of the same game byte for byte, followed by the tail that
// tells how the board was turned; both are the file form of the game in play.
TEST_F(BewaardTest, BewaardIsHetOpgeslagenSpelMetStaart) {
  spel->Load();
  spel->KiesSpeler2();
  spel->KlikOmdraaien(true);
  spel->Starten();
  Klik(33);
  Klik(44);  // the board turns to side 2
  ASSERT_FALSE(spel->Omgedraaid());
  const auto pad = BewaardSpelPad().parent_path().parent_path().parent_path() / "partij.dam";
  spel->Opslaan(pad);
  spel->BewaarVoorLater();
  const auto lees = [](const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
  };
  const std::vector<std::uint8_t> opgeslagen = lees(pad);
  ASSERT_EQ(opgeslagen.size(), 159u);
  EXPECT_EQ(opgeslagen, SpelNaarBytes(AlsBestand(spel->HuidigePartij())));
  std::vector<std::uint8_t> verwacht = opgeslagen;
  for (char c : {'B', 'O', 'R', 'D', '\0'}) verwacht.push_back(static_cast<std::uint8_t>(c));
  EXPECT_EQ(lees(BewaardSpelPad()), verwacht);
}

}  // namespace
}  // namespace velvik::test
