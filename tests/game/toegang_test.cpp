// The board for a player who uses the keyboard or a screen reader: the focus square and its
// keys, the squares in words as the board shows them, and the report of every move, turn and
// end of a game.

#include <algorithm>
#include <vector>

#include "game/vaknamen.h"
#include "tests/hulp/spelhulp.h"

namespace velvik::test {
namespace {

class ToegangTest : public SpelTest {
 protected:
  // Presses keys in order; each must have had something to do.
  void Druk(std::initializer_list<Toets> toetsen) {
    for (Toets t : toetsen) EXPECT_TRUE(spel->DrukToets(t));
  }
  std::string Naam(int veld) { return spel->VakjeNaam(Vakje(veld)); }
  bool Gezegd(const std::string& zin) {
    return std::find(venster.uitlegLog.begin(), venster.uitlegLog.end(), zin) !=
           venster.uitlegLog.end();
  }
};

// Where the keys take the focus square on the screen (row 0 at the top, dark squares where row +
// column is odd): the arrows to the nearest dark square that way, left and right two squares
// along the row, up and down one row within the pair of columns, the diagonal keys one square
// diagonally; from a light square one square to a dark one; -1 at the edge.
TEST(DonkerVakjeNaar, DeToetsenGaanNaarHetDichtstbijzijndeDonkereVakje) {
  struct Geval {
    int Van;
    Toets Met;
    int Naar;
  };
  const Geval gevallen[] = {
      {56, Toets::Omhoog, 49},      {56, Toets::Rechts, 58},       {56, Toets::Links, -1},
      {56, Toets::Omlaag, -1},      {56, Toets::RechtsOmhoog, 49}, {56, Toets::LinksOmhoog, -1},
      {49, Toets::Omhoog, 40},      {49, Toets::Omlaag, 56},       {49, Toets::Rechts, 51},
      {49, Toets::Links, -1},       {49, Toets::LinksOmhoog, 40},  {49, Toets::RechtsOmlaag, 58},
      {7, Toets::Omlaag, 14},       {7, Toets::Omhoog, -1},        {7, Toets::Links, 5},
      {7, Toets::Rechts, -1},       {63, Toets::Links, 62},        {63, Toets::Omhoog, 55},
      {63, Toets::LinksOmhoog, 62}, {63, Toets::RechtsOmhoog, -1}, {63, Toets::Rechts, -1},
      {0, Toets::Rechts, 1},        {0, Toets::Omlaag, 8},         {0, Toets::Omhoog, -1},
      {0, Toets::RechtsOmlaag, 1},  {56, Toets::Kies, -1},         {64, Toets::Omhoog, -1},
  };
  for (const Geval& g : gevallen)
    EXPECT_EQ(DonkerVakjeNaar(g.Van, g.Met), g.Naar)
        << "from " << g.Van << " with key " << static_cast<int>(g.Met);
}

// From a dark square every key lands on a dark square or stays, and the four arrows alone reach
// all 32 dark squares from a1.
TEST(DonkerVakjeNaar, DePijlenBereikenElkDonkerVakje) {
  const Toets pijlen[] = {Toets::Links, Toets::Rechts, Toets::Omhoog, Toets::Omlaag};
  const Toets alle[] = {Toets::Links,       Toets::Rechts,      Toets::Omhoog,
                        Toets::Omlaag,      Toets::LinksOmhoog, Toets::RechtsOmhoog,
                        Toets::LinksOmlaag, Toets::RechtsOmlaag};
  for (int vakje = 0; vakje < 64; ++vakje) {
    if ((vakje / 8 + vakje % 8) % 2 == 0) continue;
    for (Toets t : alle) {
      const int naar = DonkerVakjeNaar(vakje, t);
      if (naar >= 0) {
        EXPECT_EQ((naar / 8 + naar % 8) % 2, 1) << vakje << " " << naar;
      }
    }
  }
  std::vector<int> bereikt{56}, rij{56};
  while (!rij.empty()) {
    const int van = rij.back();
    rij.pop_back();
    for (Toets t : pijlen) {
      const int naar = DonkerVakjeNaar(van, t);
      if (naar >= 0 && std::find(bereikt.begin(), bereikt.end(), naar) == bereikt.end()) {
        bereikt.push_back(naar);
        rij.push_back(naar);
      }
    }
  }
  EXPECT_EQ(bereikt.size(), 32u);
}

// The focus square starts on a1, the dark square at player 1's bottom left, and the arrows move
// it over the dark squares, stopping at the edges.
TEST_F(ToegangTest, FocusBeginsOpA1EnVolgtDePijlen) {
  Begin();
  EXPECT_EQ(spel->FocusVakje(), 56);
  EXPECT_EQ(venster.focus, 56);
  EXPECT_EQ(Naam(19), "a1: witte schijf");
  EXPECT_FALSE(spel->DrukToets(Toets::Links));
  EXPECT_FALSE(spel->DrukToets(Toets::Omlaag));
  Druk({Toets::Omhoog, Toets::Rechts, Toets::Rechts});
  EXPECT_EQ(venster.focus, 53);
  for (int i = 0; i < 6; ++i) spel->DrukToets(Toets::Omhoog);
  EXPECT_EQ(venster.focus, 5);
  EXPECT_FALSE(spel->DrukToets(Toets::Omhoog));
  for (int i = 0; i < 7; ++i) spel->DrukToets(Toets::Rechts);
  EXPECT_EQ(venster.focus, 7);
  EXPECT_FALSE(spel->DrukToets(Toets::Rechts));
}

// On a turned board a1 is at the top right; the focus starts there, the arrows still go by the
// screen, and the squares keep their names.
TEST_F(ToegangTest, OmgedraaidBord) {
  spel->Load();
  spel->DraaiBord(false);
  spel->Starten();
  EXPECT_EQ(venster.focus, 7);
  EXPECT_EQ(spel->VakjeNaam(7), "a1: witte schijf");
  Druk({Toets::Omlaag});
  EXPECT_EQ(venster.focus, 14);
  EXPECT_EQ(spel->VakjeNaam(14), "b2: witte schijf");
  EXPECT_EQ(spel->VakjeNaam(15), "a2: leeg");
  Druk({Toets::Links});
  EXPECT_EQ(venster.focus, 12);
  EXPECT_EQ(spel->VakjeNaam(12), "d2: witte schijf");
  EXPECT_EQ(spel->VakjeNaam(56), "h8: zwarte schijf");
  EXPECT_EQ(spel->VakjeNaam(64), "");
}

// Enter selects and plays as clicks do, Escape lets go, the report tells both moves and the
// turn, the names follow the board, and Backspace takes the exchange back while the undo
// button is shown.
TEST_F(ToegangTest, EenZetMetToetsen) {
  Begin();
  EXPECT_FALSE(spel->DrukToets(Toets::Terug));  // no undo button yet
  EXPECT_FALSE(spel->DrukToets(Toets::Loslaten));
  EXPECT_EQ(venster.uitleg, "Het spel begint. Jij bent aan de beurt.");
  Druk({Toets::Omhoog, Toets::Omhoog, Toets::Rechts, Toets::Kies});
  EXPECT_EQ(spel->HuidigeSelectie().Van, 37);
  EXPECT_EQ(Beeld(37), 5);
  EXPECT_EQ(Naam(37), "c3: witte schijf, gekozen");
  Druk({Toets::Loslaten});
  EXPECT_EQ(spel->HuidigeSelectie().Van, 0);
  EXPECT_EQ(Beeld(37), 1);
  EXPECT_EQ(Naam(37), "c3: witte schijf");

  Druk({Toets::Kies, Toets::LinksOmhoog, Toets::Kies});
  EXPECT_EQ(spel->AantalBeurten(), 2);
  EXPECT_EQ(Naam(37), "c3: leeg");
  EXPECT_EQ(Naam(48), "b4: witte schijf");
  EXPECT_TRUE(Gezegd("Jij speelde c3-b4. De computer is aan de beurt."));
  // The computer's move, told in the same coordinates as it stands in the history.
  const Stelling& voor = spel->Geschiedenis()[1];
  const Stelling& na = spel->Geschiedenis()[2];
  int van = 0, naar = 0;
  for (int veld = 12; veld <= 89; ++veld) {
    if ((voor.Bord[veld] & Kant2) && !na.Bord[veld]) van = veld;
    if ((na.Bord[veld] & Kant2) && !voor.Bord[veld]) naar = veld;
  }
  ASSERT_NE(van, 0);
  EXPECT_EQ(venster.uitleg, "De computer speelde " + VeldNaam(van) + "-" + VeldNaam(naar) +
                                ". Jij bent aan de beurt.");
  EXPECT_EQ(Naam(naar), VeldNaam(naar) + ": zwarte schijf");

  Druk({Toets::Terug});
  EXPECT_EQ(spel->AantalBeurten(), 0);
  EXPECT_EQ(Naam(37), "c3: witte schijf");
  EXPECT_EQ(Naam(naar), VeldNaam(naar) + ": leeg");
  EXPECT_EQ(venster.uitleg,
            "Jouw zet en die van de computer zijn teruggenomen. Jij bent aan de beurt.");
  EXPECT_FALSE(spel->DrukToets(Toets::Terug));
}

// While a capture is entered leg by leg the names show its legs played; Escape drops it and
// the names show the position again; the whole capture is told with what it took, and the
// win that follows after it.
TEST_F(ToegangTest, MeerslagEnWinst) {
  Begin();
  ZetStelling("1:37:46,64");
  Klik(37);
  Klik(55);
  EXPECT_EQ(Naam(37), "c3: leeg");
  EXPECT_EQ(Naam(46), "d4: leeg");
  EXPECT_EQ(Naam(55), "e5: witte schijf, gekozen");
  EXPECT_EQ(Naam(64), "f6: zwarte schijf");
  Druk({Toets::Loslaten});
  EXPECT_EQ(Naam(37), "c3: witte schijf");
  EXPECT_EQ(Naam(46), "d4: zwarte schijf");
  EXPECT_EQ(Naam(55), "e5: leeg");

  Klik(37);
  Klik(55);
  Klik(73);
  ASSERT_EQ(venster.meldingen.size(), 1u);
  EXPECT_TRUE(
      Gezegd("Jij sloeg c3xe5xg7 en nam 2 schijven. Jij hebt gewonnen! De computer heeft geen "
             "schijven meer."));
  EXPECT_EQ(venster.uitleg,
            "Jij hebt gewonnen! De computer heeft geen schijven meer. Een nieuw spel begint. Jij "
            "bent aan de beurt.");
  EXPECT_EQ(venster.focus, 56);
}

// In a game of two the report names the sides by their colours.
TEST_F(ToegangTest, TweeSpelers) {
  spel->Load();
  spel->KiesSpeler2();
  spel->Starten();
  EXPECT_EQ(venster.uitleg, "Het spel begint. Wit is aan de beurt.");
  Klik(37);
  Klik(46);
  EXPECT_EQ(venster.uitleg, "Wit speelde c3-d4. Zwart is aan de beurt.");
  Klik(64);
  Klik(55);
  EXPECT_EQ(venster.uitleg, "Zwart speelde f6-e5. Wit is aan de beurt.");
}

}  // namespace
}  // namespace velvik::test
