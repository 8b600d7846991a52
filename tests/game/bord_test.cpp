// The board of the game window: square conversions, redrawing and entering moves by clicks.

#include "tests/hulp/spelhulp.h"

namespace velvik::test {
namespace {

// Screen squares and mailbox squares convert both ways in both orientations, and anything off
// the board converts to "no square".
TEST(BordConversie, Hoeken) {
  struct Geval {
    int vakje;
    bool omgedraaid;
    int veld;
  };
  for (const Geval& g :
       {Geval{0, false, 12}, Geval{0, true, 89}, Geval{7, false, 19}, Geval{7, true, 82},
        Geval{56, false, 82}, Geval{56, true, 19}, Geval{63, false, 89}, Geval{63, true, 12}}) {
    EXPECT_EQ(VakjeNaarVeld(g.vakje, g.omgedraaid), g.veld) << g.vakje;
    EXPECT_EQ(VeldNaarVakje(g.veld, g.omgedraaid), g.vakje) << g.veld;
  }
  for (bool om : {false, true}) {
    for (int veld : {11, 20, 5, 95, 0, 1, 100, 90}) EXPECT_EQ(VeldNaarVakje(veld, om), 64) << veld;
    for (int i = 0; i < 64; ++i) EXPECT_EQ(VeldNaarVakje(VakjeNaarVeld(i, om), om), i);
    EXPECT_EQ(VakjeNaarVeld(64, om), 64);
    EXPECT_EQ(VakjeNaarVeld(-1, om), 64);
  }
}

// The picture number depends only on the side-1 bit and the king bit.
TEST(StukBeeld, SideAndKingBitsChooseThePicture) {
  EXPECT_EQ(StukBeeld(0x2C), 1);
  EXPECT_EQ(StukBeeld(0xAC), 2);
  EXPECT_EQ(StukBeeld(0x1C), 3);
  EXPECT_EQ(StukBeeld(0x9C), 4);
}

// After "Spel starten" side 1 stands on the three bottom rows and side 2 on the top three,
// every piece on a dark square; turning the board turns the picture by half a turn.
TEST_F(SpelTest, BeginStellingEnOmdraaien) {
  Begin();
  for (int i = 0; i < 64; ++i) {
    const int rij = i / 8, kolom = i % 8;
    const bool donker = (rij + kolom) % 2 == 1;
    const int verwacht = !donker ? 0 : rij <= 2 ? 3 : rij >= 5 ? 1 : 0;
    EXPECT_EQ(venster.vakjes[i], verwacht) << i;
  }
  const auto voor = venster.vakjes;
  spel->DraaiBord(false);
  for (int i = 0; i < 64; ++i) EXPECT_EQ(venster.vakjes[i], voor[63 - i]) << i;
}

// Clicks before the first game do nothing, and hovering only clears the information line.
TEST_F(SpelTest, VoorHetEersteSpel) {
  spel->Load();
  const auto voor = venster.vakjes;
  spel->KlikVakje(42);
  spel->BeweegVakje(42);
  EXPECT_EQ(venster.vakjes, voor);
  EXPECT_EQ(Tekst(Label::Info), "");
}

// Selecting, deselecting and switching pieces, and the message for a piece that cannot move.
TEST_F(SpelTest, SelecterenEnLoslaten) {
  Begin();
  Klik(44);  // empty square
  EXPECT_EQ(Tekst(Label::Info), "Dit blokje kan of mag nu niet verplaatst worden !");
  Klik(62);  // the opponent's man
  EXPECT_EQ(Tekst(Label::Info), "Dit blokje kan of mag nu niet verplaatst worden !");
  Klik(22);  // own man that is hemmed in
  EXPECT_EQ(spel->HuidigeSelectie().Van, 0);

  Klik(33);
  EXPECT_EQ(Beeld(33), 5);
  EXPECT_EQ(spel->HuidigeSelectie().Van, 33);
  Klik(35);  // another movable man
  EXPECT_EQ(Beeld(33), 1);
  EXPECT_EQ(Beeld(35), 5);
  Klik(66);  // not reachable: nothing changes
  EXPECT_EQ(spel->HuidigeSelectie().Van, 35);
  EXPECT_EQ(Beeld(35), 5);
  Klik(35);  // deselect
  EXPECT_EQ(Beeld(35), 1);
  EXPECT_EQ(spel->HuidigeSelectie().Van, 0);
}

// A capture can be entered by clicking the landing square or the captured piece; both give
// the same move, for a man and for a king capturing from a distance.
TEST_F(SpelTest, SlagViaLandingOfGeslagenStuk) {
  struct Geval {
    const char* positie;
    int van, klik, landing, geslagen;
  };
  const Geval gevallen[] = {
      {"1:33:44,88", 33, 55, 55, 44},   // man, landing square
      {"1:33:44,88", 33, 44, 55, 44},   // man, the captured man
      {"1:D13:57,88", 13, 68, 68, 57},  // king from afar, landing square behind the piece
      {"1:D13:57,88", 13, 57, 68, 57},  // king from afar, the captured piece
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(std::string(g.positie) + " klik " + std::to_string(g.klik));
    spel->Load();
    spel->KiesSpeler2();
    spel->Starten();
    ZetStelling(g.positie);
    Klik(g.van);
    Klik(g.klik);
    const Stelling& p = spel->HuidigeStelling();
    EXPECT_EQ(p.AanZet, 2);
    EXPECT_EQ(p.Bord[g.geslagen], 0);
    EXPECT_NE(p.Bord[g.landing] & Kant1, 0);
    EXPECT_EQ(Beeld(g.landing), StukBeeld(p.Bord[g.landing]));
    EXPECT_EQ(Beeld(g.geslagen), 0);
    EXPECT_EQ(Beeld(g.van), 0);
    EXPECT_EQ(spel->AantalBeurten(), 1);
  }
}

// A double capture is entered leg by leg: the first leg is accepted and shown, the second
// completes the move; cancelling half-way shows the position unchanged.
TEST_F(SpelTest, MeervoudigeSlag) {
  spel->Load();
  spel->KiesSpeler2();
  spel->Starten();
  ZetStelling("1:33:44,64,88");
  Klik(33);
  Klik(55);
  EXPECT_EQ(spel->HuidigeSelectie().Reeks.Lengte(), 3);
  EXPECT_EQ(Beeld(33), 0);
  EXPECT_EQ(Beeld(44), 0);
  EXPECT_EQ(Beeld(55), 5);
  EXPECT_EQ(spel->HuidigeStelling().Bord[33] & Kant1, Kant1);  // not played yet

  Klik(55);  // cancel the capture under way
  EXPECT_EQ(spel->HuidigeSelectie().Van, 0);
  EXPECT_TRUE(spel->HuidigeSelectie().Reeks.Leeg());
  EXPECT_EQ(Beeld(33), 1);
  EXPECT_EQ(Beeld(44), 3);
  EXPECT_EQ(Beeld(55), 0);

  Klik(33);
  Klik(44);  // the captured man
  Klik(73);  // the last landing square
  const Stelling& p = spel->HuidigeStelling();
  EXPECT_EQ(p.AanZet, 2);
  EXPECT_EQ(p.Bord[44], 0);
  EXPECT_EQ(p.Bord[64], 0);
  EXPECT_EQ(Beeld(73), 1);
  EXPECT_EQ(Beeld(64), 0);
  EXPECT_EQ(Beeld(55), 0);
}

// In the middle of a capture that passes over its own starting square no other piece can be
// selected, even one that has a capture of the same length: the click is taken as a leg.
TEST_F(SpelTest, GeenAnderStukTijdensEenSlag) {
  spel->Load();
  spel->KiesSpeler2();
  spel->Starten();
  // The man on 35 takes the ring 46, 66, 64, 44 back to 35 and then 26; the king on 28 has a
  // five-piece capture too.
  ZetStelling("1:35,D28:46,66,64,44,26,84,24");
  for (int veld : {35, 57, 75, 53, 35}) Klik(veld);
  ASSERT_EQ(spel->HuidigeSelectie().Van, 35);
  ASSERT_EQ(spel->HuidigeSelectie().Reeks.Lengte(), 12);
  Klik(28);
  EXPECT_EQ(spel->HuidigeSelectie().Van, 35);
  EXPECT_EQ(spel->HuidigeSelectie().Reeks.Lengte(), 12);
  EXPECT_NE(Beeld(28), 5);
  Klik(17);
  const Stelling& p = spel->HuidigeStelling();
  EXPECT_EQ(p.AanZet, 2);
  EXPECT_NE(p.Bord[17] & Kant1, 0);
  for (int veld : {46, 66, 64, 44, 26}) EXPECT_EQ(p.Bord[veld], 0) << veld;
  EXPECT_NE(p.Bord[28] & DameBit, 0);
}

// A move the player completes is played with its bookkeeping: the turn passes, the list goes
// stale, the history ends with the new position, the undo button shows, the move counts and
// the mover's thinking time is charged.
TEST_F(SpelTest, ZetVanDeSpelerMetBoekhouding) {
  spel->Load();
  spel->KiesSpeler2();
  spel->Starten();
  venster.klokStap = 0;
  venster.klok += 3;
  Klik(33);
  Klik(44);
  EXPECT_EQ(spel->HuidigeStelling().AanZet, 2);
  EXPECT_EQ(spel->HuidigeStelling().Bord[44] & Kant1, Kant1);
  EXPECT_TRUE(spel->Regels().ZettenVerouderd());
  ASSERT_EQ(spel->Geschiedenis().size(), 2u);
  EXPECT_EQ(spel->Geschiedenis().back(), spel->HuidigeStelling());
  EXPECT_TRUE(venster.knoppen[Knop::Ongedaan].zichtbaar);
  EXPECT_EQ(spel->AantalBeurten(), 1);
  EXPECT_EQ(spel->Tijd1(), 3);
  EXPECT_EQ(spel->Tijd2(), 0);
  EXPECT_EQ(Tekst(Label::AantalBeurten), "1");
}

// A side left without a move loses at the next click or hover: the other player's win is
// announced without an icon and without being counted, and a new game starts.
TEST_F(SpelTest, GeblokkeerdeKantVerliestBijDeVolgendeKlik) {
  for (bool klik : {true, false}) {
    SCOPED_TRACE(klik ? "klik" : "zweven");
    venster.meldingen.clear();
    venster.pictogrammen.clear();
    spel->Load();
    spel->KiesSpeler2();
    spel->Starten();
    ZetStelling("2:33,35:13");  // side 2's only man stands on its crowning row
    if (klik)
      Klik(13);
    else
      spel->BeweegVakje(Vakje(13));
    ASSERT_EQ(venster.meldingen.size(), 1u);
    EXPECT_EQ(venster.meldingen[0], "Speler 1 wint dit spel !");
    EXPECT_EQ(venster.pictogrammen[0], Pictogram::Geen);
    EXPECT_EQ(spel->Gewonnen1().Waarde, 0);
    EXPECT_EQ(spel->HuidigeStelling().AanZet, 1);
    EXPECT_EQ(spel->HuidigeStelling().Materiaal, 0);
    EXPECT_EQ(spel->Geschiedenis().size(), 1u);
    EXPECT_EQ(spel->HuidigeSelectie().Van, 0);
    // The click itself is answered as a piece that cannot move.
    if (klik) {
      EXPECT_EQ(Tekst(Label::Info), "Dit blokje kan of mag nu niet verplaatst worden !");
    }
    // The new game's moves are there at the next click.
    Klik(33);
    EXPECT_EQ(spel->HuidigeSelectie().Van, 33);
  }
}

// A man reaching the far row is shown as a king at once.
TEST_F(SpelTest, PromotieMetEenKlik) {
  spel->Load();
  spel->KiesSpeler2();
  spel->Starten();
  ZetStelling("1:73:D15");
  Klik(73);
  Klik(84);
  EXPECT_EQ(spel->HuidigeStelling().Bord[84] & DameBit, DameBit);
  EXPECT_EQ(Beeld(84), 2);
}

// Hovering names the piece's owner and says when it cannot move.
TEST_F(SpelTest, Zweeftekst) {
  Begin();
  ZetStelling("1:33:D66");
  spel->BeweegVakje(Vakje(66));
  EXPECT_EQ(Tekst(Label::Info), "  Dame van  Computer     (Kan niet verplaatst worden !)");
  spel->BeweegVakje(Vakje(33));
  EXPECT_EQ(Tekst(Label::Info), "  Blokje van  Speler 1");
  spel->BeweegVakje(Vakje(44));
  EXPECT_EQ(Tekst(Label::Info), "");
}

// In a two-player game with board turning the side to move comes to the bottom after each
// move; without it the board never turns.
TEST_F(SpelTest, BordDraaitBijTweeSpelers) {
  for (bool draaien : {true, false}) {
    SCOPED_TRACE(draaien);
    spel = std::make_unique<Spel>(venster, *muziek);
    venster.log.clear();
    spel->Load();
    spel->KiesSpeler2();
    spel->KlikOmdraaien(draaien);
    spel->Starten();
    Klik(33);
    Klik(44);
    EXPECT_EQ(spel->Omgedraaid(), !draaien);
    EXPECT_EQ(venster.vakjes[63 - VeldNaarVakje(44, true)] == 1, draaien);
    const bool gepauzeerd =
        std::find(venster.log.begin(), venster.log.end(), "slaap:250") != venster.log.end();
    EXPECT_EQ(gepauzeerd, draaien);
  }
}

}  // namespace
}  // namespace velvik::test
