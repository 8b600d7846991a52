// The game on the board saved as PDN and a PDN file opened through the game's commands.

#include <filesystem>
#include <fstream>
#include <sstream>

#include "store/pdn.h"
#include "tests/hulp/spelhulp.h"
#include "tests/hulp/testhulp.h"

namespace velvik::test {
namespace {

class PdnSpelTest : public SpelTest {
 protected:
  std::filesystem::path Pad(const std::string& naam) const {
    return StoreMap().parent_path() / naam;
  }
  static std::string Lees(const std::filesystem::path& pad) {
    std::ifstream in(pad, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }
};

// "Opslaan als PDN ..." writes the game from its first position with every move of both sides;
// the file opened in another window puts the same position on the board, with the game's moves
// as its history, so that "1 zet terug" walks back through them.
TEST_F(PdnSpelTest, OpslaanEnOpenen) {
  Begin();
  spel->KiesDenktijd(2);  // the search's answers, which the moves below follow
  Klik(33);
  Klik(44);  // the computer answers
  Klik(35);
  Klik(46);  // and again
  ASSERT_EQ(spel->Geschiedenis().size(), 5u);
  const Stelling bord = spel->HuidigeStelling();
  spel->OpslaanPdn(Pad("partij.pdn"));
  EXPECT_TRUE(venster.meldingen.empty());
  const std::string tekst = Lees(Pad("partij.pdn"));
  EXPECT_NE(tekst.find("[White \"Speler 1\"]\n[Black \"Computer\"]\n[Result \"*\"]\n"),
            std::string::npos)
      << tekst;
  EXPECT_NE(tekst.find("\n1. g3-f4 "), std::string::npos) << tekst;
  EXPECT_EQ(tekst.find("[FEN"), std::string::npos);
  std::string fout;
  const auto pdn = LeesPdnBestand(Pad("partij.pdn"), fout);
  ASSERT_TRUE(pdn.has_value()) << fout;
  ASSERT_EQ(pdn->Zetten.size(), 4u);

  NepVenster tweedeVenster;
  Spel tweede(tweedeVenster, *muziek);
  tweede.Load();
  tweede.Starten();
  tweede.Openen(Pad("partij.pdn"));
  EXPECT_TRUE(tweedeVenster.meldingen.empty());
  EXPECT_EQ(tweede.HuidigeStelling().AanZet, 1);
  EXPECT_TRUE(std::equal(std::begin(bord.Bord), std::end(bord.Bord),
                         std::begin(tweede.HuidigeStelling().Bord)));
  EXPECT_EQ(tweede.AantalBeurten(), 4);
  ASSERT_EQ(tweede.Geschiedenis().size(), 5u);
  // The moves panel lists the game's moves.
  EXPECT_EQ(tweede.HuidigePartij().Zetten, pdn->Zetten);
  EXPECT_EQ(tweede.HuidigePartij().Zetten, spel->HuidigePartij().Zetten);
  tweede.Ongedaan();
  EXPECT_EQ(tweede.Geschiedenis().size(), 3u);

  // Saving over an existing file asks first.
  tweedeVenster.antwoorden = {false};
  tweede.OpslaanPdn(Pad("partij.pdn"));
  ASSERT_EQ(tweedeVenster.vragen.size(), 1u);
  EXPECT_EQ(tweedeVenster.vragen[0], "partij.pdn bestaat reeds. Overschrijven ?");
  EXPECT_EQ(Lees(Pad("partij.pdn")), tekst);
}

// A game that did not start from the start position (a saved game opened) is written with its
// position, and opens again on it.
TEST_F(PdnSpelTest, VanuitEenStelling) {
  Begin();
  OpgeslagenSpel opgeslagen;
  opgeslagen.Positie = Positie("1:33,35,D13:44,0,66");
  opgeslagen.EenSpeler = -1;
  ASSERT_EQ(SchrijfSpel(Pad("stand.dam"), opgeslagen), "");
  spel->Openen(Pad("stand.dam"));
  ASSERT_TRUE(venster.meldingen.empty());
  spel->OpslaanPdn(Pad("stand.pdn"));
  const std::string tekst = Lees(Pad("stand.pdn"));
  EXPECT_NE(tekst.find("[SetUp \"1\"]\n[FEN \"" + PdnFen(opgeslagen.Positie) + "\"]\n"),
            std::string::npos)
      << tekst;
  NepVenster tweedeVenster;
  Spel tweede(tweedeVenster, *muziek);
  tweede.Load();
  tweede.Starten();
  tweede.Openen(Pad("stand.pdn"));
  EXPECT_TRUE(tweedeVenster.meldingen.empty());
  EXPECT_EQ(PdnFen(tweede.HuidigeStelling()), PdnFen(opgeslagen.Positie));
}

// A PDN game with a move the rules refuse is told with its reason, and the game on the board
// goes on as it was.
TEST_F(PdnSpelTest, GeweigerdeZetVeranderdNiets) {
  Begin();
  Klik(33);
  Klik(44);
  const Stelling voor = spel->HuidigeStelling();
  const auto geschiedenis = spel->Geschiedenis();
  { std::ofstream(Pad("fout.pdn")) << "[FEN \"W:WK29:B22,4\"]\n1. a1xe5 *\n"; }
  spel->Openen(Pad("fout.pdn"));
  ASSERT_EQ(venster.meldingen.size(), 1u);
  EXPECT_EQ(venster.meldingen[0],
            "\"fout.pdn\" kan niet geopend worden: zet 1 van wit (a1xe5) mag niet: een dam "
            "landt direct achter het stuk dat hij slaat, niet verder.");
  EXPECT_EQ(spel->HuidigeStelling(), voor);
  EXPECT_EQ(spel->Geschiedenis(), geschiedenis);
}

// A file of several games asks which one to open; no choice opens none.
TEST_F(PdnSpelTest, MeerPartijenKiezen) {
  Begin();
  {
    std::ofstream(Pad("twee.pdn")) << "[White \"Anna\"]\n1. c3-d4 *\n\n"
                                   << "[White \"Bram\"]\n1. a3-b4 f6-g5 *\n";
  }
  const Stelling voor = spel->HuidigeStelling();
  venster.keuzes = {-1};
  spel->Openen(Pad("twee.pdn"));
  ASSERT_EQ(venster.keuzeVragen.size(), 1u);
  EXPECT_EQ(venster.keuzeVragen[0], "Welke partij wil je openen ?");
  EXPECT_EQ(venster.keuzeRegels, (std::vector<std::string>{"Anna - ?, *", "Bram - ?, *"}));
  EXPECT_TRUE(venster.meldingen.empty());
  EXPECT_EQ(spel->HuidigeStelling(), voor);
  venster.keuzes = {1};
  spel->Openen(Pad("twee.pdn"));
  EXPECT_TRUE(venster.meldingen.empty());
  EXPECT_EQ(spel->AantalBeurten(), 2);
  EXPECT_EQ(spel->HuidigeStelling().Bord[48] & Kant1, Kant1);  // b4
}

// "Delen" gives the game as PDN text and says so; that text pasted into another window opens
// the same game, and a FEN position pasted opens that position. A text that is neither is told
// and changes nothing; a kept game waiting for "Verder spelen" is asked about first.
TEST_F(PdnSpelTest, DelenEnPlakken) {
  Begin();
  Klik(33);
  Klik(44);
  const std::string tekst = spel->Delen();
  EXPECT_EQ(venster.uitleg, "De partij is gekopieerd. Je kan hem nu plakken of delen.");
  EXPECT_NE(tekst.find("[GameType \"26,W,8,8,A0,0\"]"), std::string::npos) << tekst;

  NepVenster tweedeVenster;
  Spel tweede(tweedeVenster, *muziek);
  tweede.Load();
  EXPECT_TRUE(tweede.MagGedeeldOpenen());
  EXPECT_TRUE(tweedeVenster.vragen.empty());
  tweede.OpenGedeeld(tekst);
  EXPECT_TRUE(tweedeVenster.meldingen.empty());
  EXPECT_EQ(PdnFen(tweede.HuidigeStelling()), PdnFen(spel->HuidigeStelling()));
  EXPECT_EQ(tweede.AantalBeurten(), 2);

  tweede.OpenGedeeld("  W:WK22,29:B4,12\n");
  EXPECT_TRUE(tweedeVenster.meldingen.empty());
  EXPECT_EQ(PdnFen(tweede.HuidigeStelling()), "W:WK22,29:B4,12");
  EXPECT_EQ(tweede.AantalBeurten(), 0);

  const Stelling voor = tweede.HuidigeStelling();
  tweede.OpenGedeeld("W:W1:B20");
  ASSERT_EQ(tweedeVenster.meldingen.size(), 1u);
  EXPECT_EQ(tweedeVenster.meldingen[0],
            "Deze partij kan niet geopend worden: in de stelling (FEN) staat een witte schijf op "
            "b8, waar hij al dam zou zijn.");
  tweede.OpenGedeeld("hallo");
  ASSERT_EQ(tweedeVenster.meldingen.size(), 2u);
  EXPECT_EQ(
      tweedeVenster.meldingen[1],
      "Deze partij kan niet geopend worden: zet 1 van wit (hallo): dat is geen zet die ik kan "
      "lezen.");
  tweede.OpenGedeeld(" \n");
  ASSERT_EQ(tweedeVenster.meldingen.size(), 3u);
  EXPECT_EQ(tweedeVenster.meldingen[2], "Er staat geen partij of stelling klaar om te openen.");
  EXPECT_EQ(tweede.HuidigeStelling(), voor);
  tweedeVenster.antwoorden = {false};
  EXPECT_FALSE(tweede.MagGedeeldOpenen());
  EXPECT_EQ(tweedeVenster.vragen.back(),
            "Stoppen met het huidig spel en de gedeelde partij openen ?");
}

}  // namespace
}  // namespace velvik::test
