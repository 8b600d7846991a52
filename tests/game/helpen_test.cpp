// The help beside the board: the explanation line says why a click was refused, the tip marks
// a good move, a win brings a party and a loss a kind word, and little sounds follow the game.
// None of it changes the information line, the message boxes or their order.

#include <algorithm>
#include <set>

#include "game/uitleg.h"
#include "game/vaknamen.h"
#include "rules/spelregels.h"
#include "tests/hulp/spelhulp.h"

namespace velvik::test {
namespace {

constexpr const char* Geweigerd = "Dit blokje kan of mag nu niet verplaatst worden !";

class HelpenTest : public SpelTest {
 protected:
  // A game of two players (no computer) on a position.
  void TweeSpelers(const std::string& positie) {
    spel->Load();
    spel->KiesSpeler2();
    spel->Starten();
    ZetStelling(positie);
  }
  // The legal moves of the position on the board.
  std::vector<Zet> Legaal() {
    ZettenLijst lijst;
    Stelling p = spel->HuidigeStelling();
    std::vector<Zet> zetten;
    if (lijst.GenereerBord(p))
      for (int i = 1; i <= lijst.Laatste(); ++i) zetten.push_back(lijst(i));
    return zetten;
  }
};

// The clicks of a child and what the explanation line says, played through the game: the
// clicked squares in order, the sentence after the last one, and whether the information line
// shows the refusal it always showed (first clicks only).
struct Klikken {
  const char* naam;
  const char* positie;
  std::vector<int> velden;
  Reden reden;
  bool infoRegel;
};

class UitlegTest : public HelpenTest, public ::testing::WithParamInterface<Klikken> {};

void PrintTo(const Klikken& k, std::ostream* uit) { *uit << k.naam; }

// Every refused click gets its own sentence in the explanation line for a few seconds, with
// the refused-click sound; the information line stays as it always was; an accepted click
// afterwards clears the sentence.
TEST_P(UitlegTest, ZegtWaarom) {
  const Klikken& k = GetParam();
  TweeSpelers(k.positie);
  venster.teksten[Label::Info] = "";
  for (int veld : k.velden) Klik(veld);
  EXPECT_EQ(venster.uitleg, UitlegZin(k.reden));
  EXPECT_EQ(venster.uitlegDuur, 6000);
  EXPECT_EQ(Tekst(Label::Info), k.infoRegel ? Geweigerd : "");
  ASSERT_FALSE(geluidjes.Gespeeld.empty());
  EXPECT_EQ(geluidjes.Gespeeld.back(), Geluidje::Fout);
  // A legal first click clears it (the selection is dropped first).
  if (spel->HuidigeSelectie().Van != 0) Klik(spel->HuidigeSelectie().Van);
  spel->TekenBord(spel->HuidigeStelling());
  const Zet eerste = Legaal().front();
  Klik(eerste[0]);
  EXPECT_EQ(venster.uitleg, "");
}

INSTANTIATE_TEST_SUITE_P(
    Kinderklikken, UitlegTest,
    ::testing::Values(
        Klikken{"LeegVakje", "start", {44}, Reden::LeegVakje, true},
        Klikken{"VanDeTegenstander", "start", {62}, Reden::VanTegenstander, true},
        Klikken{"Geblokkeerd", "start", {13}, Reden::Vast, true},
        Klikken{"AnderMoetSlaan", "1:33,37:44,82", {37}, Reden::SlaanVerplicht, true},
        Klikken{"AnderSlaatMeer", "1:33,37:44,48,66,82", {37}, Reden::MeerSlaan, true},
        Klikken{"NietBereikbaar", "start", {33, 55}, Reden::NietBereikbaar, false},
        Klikken{"StapTerwijlSlaanMoet", "1:33:44,82", {33, 42}, Reden::SlaanVerplicht, false},
        Klikken{"KortereSlag", "1:33:24,44,66,82", {33, 24}, Reden::MeerSlaan, false},
        Klikken{"VerderSlaan", "1:33:24,44,66,82", {33, 55, 64}, Reden::DoorSlaan, false},
        Klikken{"DameLandtTeVer", "1:D13:46,82", {13, 68}, Reden::NietBereikbaar, false}),
    [](const ::testing::TestParamInfo<Klikken>& info) { return std::string(info.param.naam); });

// The sentence for a compulsory capture says so with the word "slaan", and the pieces that may
// capture light up as before.
TEST_F(HelpenTest, MoetSlaanZegtSlaan) {
  TweeSpelers("1:33,37:44,82");
  Klik(37);
  EXPECT_NE(venster.uitleg.find("slaan"), std::string::npos);
  EXPECT_EQ(Velden(Markering::MagZetten), std::set<int>{33});
}

// A click on the board while the computer thinks is explained until its move is made, which is
// told then; the same click at any other moment says nothing.
TEST_F(HelpenTest, KlikTerwijlDeComputerDenkt) {
  Begin();
  spel->KiesMakkelijk(1);
  const std::string voor = venster.uitleg;
  spel->KlikTijdensBeurt();
  EXPECT_EQ(venster.uitleg, voor);
  bool tipTijdensDenken = true;
  venster.bijReken = [&] {
    spel->KlikTijdensBeurt();
    tipTijdensDenken = venster.knoppen[Knop::Tip].zichtbaar;
  };
  Klik(33);
  Klik(44);
  // Said while it thinks, and gone once it has moved.
  EXPECT_NE(std::find(venster.uitlegLog.begin(), venster.uitlegLog.end(), ComputerDenktZin),
            venster.uitlegLog.end());
  EXPECT_EQ(venster.uitleg.rfind("De computer speelde ", 0), 0u) << venster.uitleg;
  EXPECT_FALSE(tipTijdensDenken);
  EXPECT_TRUE(venster.knoppen[Knop::Tip].zichtbaar);
}

// The tip marks the start and every landing square of a legal move of the longest kind for
// the side to move, in both play modes and on a turned board, without playing it or changing a
// square's picture; the explanation says what the marks mean, and the next click clears them.
TEST_F(HelpenTest, TipWijstEenGoedeZetAan) {
  struct Geval {
    const char* positie;
    bool tweeSpelers, omgedraaid;
  };
  for (const Geval& g :
       {Geval{"start", false, true}, Geval{"1:33:24,44,66,82", false, true},
        Geval{"2:13,24,35:46,57,68", true, false}, Geval{"2:D13,33:44,D68,82", true, true}}) {
    SCOPED_TRACE(g.positie);
    if (g.tweeSpelers)
      TweeSpelers(g.positie);
    else {
      Begin();
      ZetStelling(g.positie);
    }
    spel->DraaiBord(g.omgedraaid);
    const Stelling voor = spel->HuidigeStelling();
    const auto beelden = venster.vakjes;
    const std::vector<Zet> legaal = Legaal();
    spel->Tip();
    ASSERT_EQ(Velden(Markering::TipVan).size(), 1u);
    const int van = *Velden(Markering::TipVan).begin();
    const std::set<int> naar = Velden(Markering::TipNaar);
    // One legal move has exactly these squares.
    const bool gevonden = std::any_of(legaal.begin(), legaal.end(), [&](const Zet& z) {
      std::set<int> landingen;
      if (z.Lengte() == 2) landingen.insert(z[1]);
      for (int i = 1; i + 1 < z.Lengte(); i += 3) landingen.insert(z[i]);
      return z[0] == van && landingen == naar;
    });
    EXPECT_TRUE(gevonden);
    // The sentence names the move in the board's coordinates, from its marked square.
    const std::string zin = TipZin(legaal.front().Lengte() > 2) + " Dat is " + VeldNaam(van);
    EXPECT_EQ(venster.uitleg.rfind(zin, 0), 0u) << venster.uitleg;
    EXPECT_EQ(spel->HuidigeStelling(), voor);
    EXPECT_EQ(venster.vakjes, beelden);
    Klik(van);
    EXPECT_EQ(venster.markeringen[static_cast<int>(Markering::TipVan)], 0u);
    EXPECT_EQ(venster.markeringen[static_cast<int>(Markering::TipNaar)], 0u);
    EXPECT_EQ(venster.uitleg, "");
  }
}

// The tip is there only for a person to move in a game under way: not before the first game
// and not for the computer's side.
TEST_F(HelpenTest, TipAlleenVoorEenSpeler) {
  spel->Load();
  EXPECT_FALSE(venster.knoppen[Knop::Tip].zichtbaar);
  spel->Tip();
  EXPECT_EQ(venster.markeringen[static_cast<int>(Markering::TipVan)], 0u);
  spel->Starten();
  EXPECT_TRUE(venster.knoppen[Knop::Tip].zichtbaar);
  EXPECT_TRUE(venster.menu[Menu::Tip].ingeschakeld);
  ZetStelling("2:13:46,82");
  spel->ToonStatus();
  EXPECT_FALSE(venster.knoppen[Knop::Tip].zichtbaar);
  spel->Tip();
  EXPECT_EQ(venster.markeringen[static_cast<int>(Markering::TipVan)], 0u);
}

// A player who takes the last piece gets the party over the board, with stars on the winner's
// pieces, before the message box the game always showed, and the win sound.
TEST_F(HelpenTest, FeestVoorDeWinnaar) {
  Begin();
  ZetStelling("1:33,13:44");
  Klik(33);
  Klik(55);
  const auto vanaf = venster.LogVanaf("feest:");
  ASSERT_GE(vanaf.size(), 2u);
  EXPECT_EQ(vanaf[0], "feest:2500");
  EXPECT_EQ(vanaf[1], "melding:Speler 1 wint dit spel !");
  std::uint64_t verwacht = 0;
  for (int veld : {55, 13}) verwacht |= std::uint64_t{1} << VeldNaarVakje(veld, true);
  EXPECT_EQ(venster.feestSterren, verwacht);
  EXPECT_NE(std::find(geluidjes.Gespeeld.begin(), geluidjes.Gespeeld.end(), Geluidje::Gewonnen),
            geluidjes.Gespeeld.end());
}

// The computer giving up is a win for the child: the party comes before its message too.
TEST_F(HelpenTest, FeestAlsDeComputerOpgeeft) {
  Begin();
  ZetStelling("2:33,37:55");
  spel->ComputerZet();
  const auto vanaf = venster.LogVanaf("feest:");
  ASSERT_GE(vanaf.size(), 2u);
  EXPECT_EQ(vanaf[1], "melding:De computer geeft het op !");
}

// When the computer wins, there is no party: the loss sound, and after the message a kind word
// that suggests the next easier level, except at the easiest one.
TEST_F(HelpenTest, AanmoedigingNaVerlies) {
  for (int niveau : {0, 2, 1}) {
    SCOPED_TRACE(niveau);
    Begin();
    if (niveau == 0)
      spel->KiesDenktijd(1);
    else
      spel->KiesMakkelijk(niveau);
    ZetStelling("2:44:53,82");
    venster.log.clear();
    geluidjes.Gespeeld.clear();
    spel->ComputerZet();
    spel->ToonStatus();
    EXPECT_TRUE(venster.LogVanaf("feest:").empty());
    EXPECT_EQ(venster.meldingen.back(), "Computer wint dit spel !");
    EXPECT_EQ(geluidjes.Gespeeld.back(), Geluidje::Verloren);
    // After what ended the game.
    const std::string aanmoediging = AanmoedigingZin(niveau);
    EXPECT_EQ(venster.uitleg,
              "De computer heeft gewonnen. Jij hebt geen schijven meer. " + aanmoediging);
    const std::string makkelijker = niveau == 0 ? "Moeilijk" : "Heel makkelijk";
    EXPECT_EQ(venster.uitleg.find(makkelijker) != std::string::npos, niveau != 1);
  }
}

// A plain move, a capture and a crowning each have their sound, for the computer's moves too;
// with the sounds switched off nothing is played, and the switch is kept in the store.
TEST_F(HelpenTest, GeluidjesBijZetten) {
  TweeSpelers("1:33,75:44,82");
  Klik(33);
  Klik(55);
  EXPECT_EQ(geluidjes.Gespeeld.back(), Geluidje::Slag);
  Klik(82);
  Klik(73);
  EXPECT_EQ(geluidjes.Gespeeld.back(), Geluidje::Stap);
  Klik(75);
  Klik(84);
  EXPECT_EQ(geluidjes.Gespeeld.back(), Geluidje::Kroning);

  EXPECT_TRUE(venster.menu[Menu::Geluidjes].vinkje);
  spel->WisselGeluidjes();
  EXPECT_FALSE(venster.menu[Menu::Geluidjes].vinkje);
  geluidjes.Gespeeld.clear();
  Klik(42);
  Klik(73);
  Klik(62);
  EXPECT_TRUE(geluidjes.Gespeeld.empty());
  // A new run reads the switch back.
  NepVenster ander;
  Spel nieuw(ander, *muziek, &geluidjes);
  nieuw.Load();
  EXPECT_FALSE(ander.menu[Menu::Geluidjes].vinkje);
}

}  // namespace
}  // namespace velvik::test
