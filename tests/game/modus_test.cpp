// What the game is doing decides what the window offers: the clicks, the tip, the undo button,
// the start buttons and the menu items that reach the game, whatever happened before.

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "tests/hulp/spelhulp.h"

namespace velvik::test {
namespace {

// What the window offers of the game at one moment.
struct Aanbod {
  bool tip, tipMenu, ongedaan, starten, opslaan, spelers;
  bool operator==(const Aanbod&) const = default;
};

void PrintTo(const Aanbod& a, std::ostream* uit) {
  *uit << "tip " << a.tip << ", tipmenu " << a.tipMenu << ", ongedaan " << a.ongedaan
       << ", starten " << a.starten << ", opslaan " << a.opslaan << ", spelers " << a.spelers;
}

class ModusTest : public SpelTest {
 protected:
  Aanbod Nu() {
    return {venster.knoppen[Knop::Tip].zichtbaar,      venster.menu[Menu::Tip].ingeschakeld,
            venster.knoppen[Knop::Ongedaan].zichtbaar, venster.knoppen[Knop::Starten].zichtbaar,
            venster.menu[Menu::Opslaan].ingeschakeld,  venster.menu[Menu::Spelers].ingeschakeld};
  }
  // The offer and the mode while the party is on, once per party.
  std::vector<Aanbod> bijFeest;
  std::vector<Modus> modusBijFeest;
  std::vector<std::string> lesUitlegBijFeest;
  // The first legal move of the side to move, clicked as a player clicks it.
  void KlikEersteZet() {
    ZettenLijst lijst;
    Stelling p = spel->HuidigeStelling();
    ASSERT_TRUE(lijst.GenereerBord(p));
    const Zet zet = lijst(1);
    Klik(zet[0]);
    if (zet.Lengte() == 2)
      Klik(zet[1]);
    else
      for (int i = 1; i < zet.Lengte(); i += 3) Klik(zet[i]);
  }
  void VolgFeest() {
    venster.bijFeest = [this] {
      bijFeest.push_back(Nu());
      modusBijFeest.push_back(spel->HuidigeModus());
      lesUitlegBijFeest.push_back(venster.teksten[Label::LesUitleg]);
    };
  }
};

// From the waiting window through a game, the computer's turn and its end, the offer follows
// the mode: no tip before the first game, the tip and the undo button while a person is to
// move in a game, neither while the computer thinks or while a won game is being celebrated.
TEST_F(ModusTest, HetAanbodVolgtDeModus) {
  VolgFeest();
  spel->Load();
  EXPECT_EQ(spel->HuidigeModus(), Modus::Wachten);
  EXPECT_EQ(Nu(), (Aanbod{false, false, false, true, false, true}));
  Klik(33);  // no game yet: the board takes no click
  EXPECT_EQ(venster.vakjes[Vakje(33)], 0);

  spel->Starten();
  EXPECT_EQ(spel->HuidigeModus(), Modus::SpelBezig);
  EXPECT_EQ(Nu(), (Aanbod{true, true, false, false, true, true}));

  // While the computer thinks the mode says so; afterwards the game is under way again.
  Modus bijDenken = Modus::Wachten;
  Aanbod aanbodBijDenken{};
  venster.bijReken = [&] {
    bijDenken = spel->HuidigeModus();
    aanbodBijDenken = Nu();
  };
  Klik(33);
  Klik(44);
  EXPECT_EQ(bijDenken, Modus::ComputerAanZet);
  EXPECT_EQ(aanbodBijDenken, (Aanbod{false, false, true, false, true, true}));
  EXPECT_EQ(spel->HuidigeModus(), Modus::SpelBezig);
  EXPECT_EQ(Nu(), (Aanbod{true, true, true, false, true, true}));

  // A win by taking the last piece: during the party no tip and no undo; then the new game.
  ZetStelling("1:44:55");
  spel->ToonStatus();
  Klik(44);
  Klik(66);
  ASSERT_EQ(bijFeest.size(), 1u);
  EXPECT_EQ(modusBijFeest[0], Modus::SpelAfgelopen);
  EXPECT_FALSE(bijFeest[0].tip);
  EXPECT_FALSE(bijFeest[0].tipMenu);
  EXPECT_FALSE(bijFeest[0].ongedaan);
  EXPECT_EQ(spel->HuidigeModus(), Modus::SpelBezig);
  EXPECT_EQ(Nu(), (Aanbod{true, true, false, false, true, true}));
}

// The party of a game that ended at the player's click because the other side has no move
// offers no tip either, in a game of two players.
TEST_F(ModusTest, GeenTipBijHetFeestVanEenVastgezetteSpeler) {
  VolgFeest();
  spel->Load();
  spel->KiesSpeler2();
  spel->Starten();
  ZetStelling("2:13,17,24,26:35");  // side 2 cannot move
  spel->ToonStatus();
  ASSERT_TRUE(venster.knoppen[Knop::Tip].zichtbaar);
  Klik(35);
  ASSERT_EQ(bijFeest.size(), 1u);
  EXPECT_FALSE(bijFeest[0].tip);
  EXPECT_FALSE(bijFeest[0].tipMenu);
  EXPECT_EQ(venster.meldingen, std::vector<std::string>{"Speler 1 wint dit spel !"});
}

// After "Opnieuw spelen" in the middle of a game "Spel starten" stands alone: no tip, no undo
// and no saving beside it, also after moves played in the game that stays on the board; "Spel
// starten" then brings them back.
TEST_F(ModusTest, OpnieuwSpelenToontGeenTip) {
  Begin();
  Klik(33);
  Klik(44);  // the computer answers
  ASSERT_TRUE(venster.knoppen[Knop::Tip].zichtbaar);
  spel->Load();
  EXPECT_EQ(spel->HuidigeModus(), Modus::Wachten);
  EXPECT_EQ(Nu(), (Aanbod{false, false, false, true, false, true}));
  spel->Tip();
  EXPECT_EQ(venster.markeringen[static_cast<int>(Markering::TipVan)], 0u);
  // The game on the board still takes moves, and the computer still answers.
  KlikEersteZet();
  EXPECT_EQ(spel->AantalBeurten(), 4);
  EXPECT_EQ(spel->HuidigeModus(), Modus::Wachten);
  EXPECT_EQ(Nu(), (Aanbod{false, false, false, true, false, true}));
  spel->Starten();
  EXPECT_EQ(Nu(), (Aanbod{true, true, false, false, true, true}));
}

// During the lessons the menu reaches no part of the waiting game, the status panel's buttons
// are gone and the menu's "Tip" is the lesson's; leaving them brings the game's offer back as it
// was.
TEST_F(ModusTest, LessenNemenHetAanbodOver) {
  spel->LaadLessen(VELVIK_LESSEN_BESTAND);
  Begin();
  Klik(33);
  Klik(44);
  const Aanbod voor = Nu();
  ASSERT_EQ(voor, (Aanbod{true, true, true, false, true, true}));
  spel->LeerDammen();
  EXPECT_EQ(spel->HuidigeModus(), Modus::Lessen);
  EXPECT_EQ(Nu(), (Aanbod{false, true, false, false, false, false}));
  EXPECT_FALSE(spel->DrukToets(Toets::Terug));
  spel->KiesSnelheid(1);  // a setting changed meanwhile opens no way to the game
  EXPECT_FALSE(venster.menu[Menu::Spelers].ingeschakeld);
  spel->StopLessen();
  EXPECT_EQ(spel->HuidigeModus(), Modus::SpelBezig);
  EXPECT_EQ(Nu(), voor);

  // From the waiting window "Spel starten" gives way to the lessons' panel and comes back.
  spel->Load();
  spel->LeerDammen();
  EXPECT_EQ(Nu(), (Aanbod{false, true, false, false, false, false}));
  spel->StopLessen();
  EXPECT_EQ(spel->HuidigeModus(), Modus::Wachten);
  EXPECT_EQ(Nu(), (Aanbod{false, false, false, true, false, true}));
}

// A refusal told in the lessons' panel gives way to the praise when the lesson is solved: the
// praise stands alone during the party.
TEST_F(ModusTest, LofVervangtDeWeigering) {
  VolgFeest();
  spel->LaadLessen(VELVIK_LESSEN_BESTAND);
  spel->Load();
  spel->LeerDammen();
  ASSERT_EQ(spel->HuidigeLes(), 1);
  const Les& les = spel->Lessen()[0];
  ASSERT_EQ(les.Stappen.size(), 1u);
  Klik(46);  // an empty square: refused, with the reason and the hint
  ASSERT_NE(Tekst(Label::LesUitleg).find("Tip: " + les.Tip), std::string::npos);
  const Zet zet = les.Stappen[0].Goed[0];
  Klik(zet[0]);
  Klik(zet[1]);
  ASSERT_EQ(lesUitlegBijFeest.size(), 1u);
  EXPECT_EQ(lesUitlegBijFeest[0].rfind(les.Goed, 0), 0u) << lesUitlegBijFeest[0];
  EXPECT_EQ(lesUitlegBijFeest[0].find(les.Tip), std::string::npos) << lesUitlegBijFeest[0];
  EXPECT_EQ(Tekst(Label::LesUitleg), lesUitlegBijFeest[0]);
}

}  // namespace
}  // namespace velvik::test
