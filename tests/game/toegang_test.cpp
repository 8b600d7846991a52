// The board for a player who uses the keyboard or a screen reader: the focus square and its
// keys, the squares in words as the board shows them, and the report of every move, turn and
// end of a game.

#include <algorithm>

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

// The focus square starts on a1, the dark square at player 1's bottom left, and the arrows move
// it one square on the screen, stopping at the edges.
TEST_F(ToegangTest, FocusBeginsOpA1EnVolgtDePijlen) {
  Begin();
  EXPECT_EQ(spel->FocusVakje(), 56);
  EXPECT_EQ(venster.focus, 56);
  EXPECT_EQ(Naam(19), "a1: witte schijf");
  EXPECT_FALSE(spel->DrukToets(Toets::Links));
  EXPECT_FALSE(spel->DrukToets(Toets::Omlaag));
  Druk({Toets::Omhoog, Toets::Rechts, Toets::Rechts});
  EXPECT_EQ(venster.focus, 50);
  for (int i = 0; i < 6; ++i) spel->DrukToets(Toets::Omhoog);
  EXPECT_EQ(venster.focus, 2);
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
  EXPECT_EQ(venster.focus, 15);
  EXPECT_EQ(spel->VakjeNaam(15), "a2: leeg");
  Druk({Toets::Links});
  EXPECT_EQ(spel->VakjeNaam(14), "b2: witte schijf");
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
  Druk({Toets::Omhoog, Toets::Omhoog, Toets::Rechts, Toets::Rechts, Toets::Kies});
  EXPECT_EQ(spel->HuidigeSelectie().Van, 37);
  EXPECT_EQ(Beeld(37), 5);
  EXPECT_EQ(Naam(37), "c3: witte schijf, gekozen");
  Druk({Toets::Loslaten});
  EXPECT_EQ(spel->HuidigeSelectie().Van, 0);
  EXPECT_EQ(Beeld(37), 1);
  EXPECT_EQ(Naam(37), "c3: witte schijf");

  Druk({Toets::Kies, Toets::Omhoog, Toets::Links, Toets::Kies});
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
