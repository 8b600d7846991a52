// The moves of the game in play, kept beside its positions and listed in the panel "Zetten":
// numbered, in the notation the game speaks, the last one marked; undo, a new game, an opened
// game and the kept game keep the list and the history in step.

#include "game/zetlijst.h"

#include <algorithm>
#include <iterator>

#include "store/profielen.h"
#include "store/spelbestand.h"
#include "tests/hulp/spelhulp.h"

namespace velvik::test {
namespace {

// The same pieces on the same squares with the same side to move (the move-list window of a
// record is the generator's, not the game's).
bool ZelfdeBord(const Stelling& a, const Stelling& b) {
  return std::equal(std::begin(a.Bord), std::end(a.Bord), std::begin(b.Bord)) &&
         a.AanZet == b.AanZet && a.Materiaal == b.Materiaal;
}

class ZettenTest : public SpelTest {
 protected:
  // The moves and the history agree: one move for every position after the first.
  void ZelfdeStap() const {
    const Partij& p = spel->HuidigePartij();
    ASSERT_FALSE(p.Geschiedenis.empty());
    ASSERT_EQ(p.Zetten.size() + 1, p.Geschiedenis.size());
    for (std::size_t i = 0; i < p.Zetten.size(); ++i)
      EXPECT_TRUE(ZelfdeBord(NaZet(p.Geschiedenis[i], p.Zetten[i]), p.Geschiedenis[i + 1]))
          << "move " << i;
  }
  void Speel(int van, int naar) {
    Klik(van);
    Klik(naar);
  }
};

TEST_F(ZettenTest, GenummerdInDeNotatieVanHetSpel) {
  spel->Load();
  spel->KiesSpeler2();
  spel->Starten();
  EXPECT_TRUE(venster.zetten.empty());
  Speel(33, 44);
  EXPECT_EQ(venster.zetten, (std::vector<std::string>{"1. g3-f4"}));
  EXPECT_EQ(venster.zetGemarkeerd, 0);
  Speel(62, 53);
  Speel(44, 62);  // a capture over 53
  ZelfdeStap();
  EXPECT_EQ(venster.zetten, (std::vector<std::string>{"1. g3-f4", "h6-g5", "2. f4xh6"}));
  EXPECT_EQ(venster.zetGemarkeerd, 2);
  EXPECT_EQ(ZettenRegel(ZettenVan(spel->HuidigePartij())), "1. g3-f4 h6-g5 2. f4xh6");
  // Undo in a game of two takes one move back, from the list too.
  spel->Ongedaan();
  ZelfdeStap();
  EXPECT_EQ(venster.zetten, (std::vector<std::string>{"1. g3-f4", "h6-g5"}));
  EXPECT_EQ(venster.zetGemarkeerd, 1);
  spel->Ongedaan();
  spel->Ongedaan();
  ZelfdeStap();
  EXPECT_TRUE(venster.zetten.empty());
  EXPECT_EQ(venster.zetGemarkeerd, -1);
}

// Against the computer its answers are listed too; undo takes back both.
TEST_F(ZettenTest, DeComputerZetStaatErbij) {
  Begin();
  spel->KiesMakkelijk(1);
  Speel(33, 44);
  ZelfdeStap();
  ASSERT_EQ(venster.zetten.size(), 2u);
  EXPECT_EQ(venster.zetten[0], "1. g3-f4");
  EXPECT_EQ(venster.zetten[1], ZetNotatie(spel->HuidigePartij().Zetten[1]));
  spel->Ongedaan();
  ZelfdeStap();
  EXPECT_TRUE(venster.zetten.empty());
  // A new game starts an empty list.
  Speel(33, 44);
  spel->Starten();
  ZelfdeStap();
  EXPECT_TRUE(venster.zetten.empty());
}

// A game opened or continued brings no moves (the saved game holds none); the list starts
// there, numbered on from the moves the game had already played.
TEST_F(ZettenTest, EenBewaardSpelTeltDoor) {
  spel->Load();
  spel->KiesSpeler2();
  spel->Starten();
  Speel(33, 44);
  Speel(64, 55);
  Speel(22, 33);
  ASSERT_EQ(venster.zetten.size(), 3u);
  spel->BewaarVoorLater();

  NepVenster venster2;
  NepSpeler speler2;
  Muziek muziek2{speler2};
  Spel tweede{venster2, muziek2};
  tweede.Load();
  tweede.VerderSpelen();
  EXPECT_TRUE(tweede.HuidigePartij().Zetten.empty());
  EXPECT_TRUE(venster2.zetten.empty());
  tweede.KlikVakje(VeldNaarVakje(55, true));
  tweede.KlikVakje(VeldNaarVakje(46, true));
  EXPECT_EQ(venster2.zetten, (std::vector<std::string>{"2. ... e5-d4"}));
  tweede.KlikVakje(VeldNaarVakje(35, true));
  tweede.KlikVakje(VeldNaarVakje(57, true));
  ASSERT_EQ(venster2.zetten.size(), 2u);
  EXPECT_EQ(venster2.zetten[1].rfind("3. ", 0), 0u) << venster2.zetten[1];

  // Opening a saved game: the same.
  const auto pad = BewaardSpelPad().parent_path() / "open.dam";
  OpgeslagenSpel opgeslagen = AlsBestand(spel->HuidigePartij());
  ASSERT_EQ(SchrijfSpel(pad, opgeslagen), "");
  spel->Openen(pad);
  ZelfdeStap();
  EXPECT_TRUE(venster.zetten.empty());
}

// The numbers of a list that starts with the dark side to move, after no moves or after some.
TEST(ZettenLijstTest, NummersBijDonkerAanZet) {
  Stelling begin{};
  ZetBeginStelling(begin);
  Partij partij;
  begin.AanZet = 2;
  partij.Geschiedenis = {begin};
  partij.Zetten = {Zet{64, 55}};
  partij.Geschiedenis.push_back(NaZet(begin, partij.Zetten[0]));
  partij.AantalBeurten = 1;
  EXPECT_EQ(ZettenRegel(ZettenVan(partij)), "1. ... f6-e5");
  partij.AantalBeurten = 6;  // counted up to an odd number of moves before: dark to move
  EXPECT_EQ(ZettenRegel(ZettenVan(partij)), "3. ... f6-e5");
  EXPECT_TRUE(ZettenVan(Partij{}).empty());
}

}  // namespace
}  // namespace velvik::test

namespace velvik::test {
namespace {

// Looking back: stepping through the moves shows their positions and marks the move in the
// list, and leaves the game as it stands.
TEST_F(ZettenTest, TerugkijkenVeranderdHetSpelNiet) {
  spel->Load();
  spel->KiesSpeler2();
  spel->Starten();
  Speel(33, 44);
  Speel(62, 53);
  Speel(44, 62);
  const Partij voor = spel->HuidigePartij();
  const auto& geschiedenis = voor.Geschiedenis;
  // The board shows a position of the history: every square's picture as drawn for it.
  const auto Toont = [&](const Stelling& p) {
    for (int veld = 12; veld <= 89; ++veld)
      if (IsDonkerVeld(veld) && Beeld(veld) != (p.Bord[veld] ? StukBeeld(p.Bord[veld]) : BeeldLeeg))
        return false;
    return true;
  };
  EXPECT_TRUE(spel->DrukToets(Toets::ZetTerug));
  EXPECT_EQ(spel->HuidigeModus(), Modus::Terugkijken);
  EXPECT_EQ(spel->KijkZet(), 2);
  EXPECT_TRUE(Toont(geschiedenis[2]));
  EXPECT_EQ(venster.zetGemarkeerd, 1);
  EXPECT_EQ(Velden(Markering::ZetVanNaar), (std::set<int>{62, 53}));
  EXPECT_EQ(venster.uitleg.rfind("Terugkijken: zet 2 van 3.", 0), 0u) << venster.uitleg;
  spel->KijkTerug();
  spel->KijkTerug();
  spel->KijkTerug();  // the start stays the start
  EXPECT_EQ(spel->KijkZet(), 0);
  EXPECT_TRUE(Toont(geschiedenis[0]));
  EXPECT_EQ(venster.zetGemarkeerd, -1);
  EXPECT_TRUE(Velden(Markering::ZetVanNaar).empty());
  // No undo, tip or file command meanwhile; the game is as it was.
  EXPECT_FALSE(venster.knoppen[Knop::Ongedaan].zichtbaar);
  EXPECT_FALSE(venster.knoppen[Knop::Tip].zichtbaar);
  EXPECT_FALSE(venster.menu[Menu::Opslaan].ingeschakeld);
  EXPECT_FALSE(spel->DrukToets(Toets::Terug));
  EXPECT_EQ(spel->HuidigePartij(), voor);
  // A move in the list: the position after it.
  spel->KijkNaar(1);
  EXPECT_TRUE(Toont(geschiedenis[1]));
  EXPECT_EQ(venster.zetGemarkeerd, 0);
  // Stepping on to the game as it stands ends the looking back; so does Escape.
  spel->KijkVooruit();
  spel->KijkVooruit();
  EXPECT_EQ(spel->HuidigeModus(), Modus::SpelBezig);
  EXPECT_TRUE(Toont(geschiedenis[3]));
  EXPECT_EQ(venster.zetGemarkeerd, 2);
  EXPECT_EQ(Velden(Markering::ZetVanNaar), (std::set<int>{44, 62}));
  EXPECT_FALSE(spel->DrukToets(Toets::ZetVooruit));
  spel->KijkNaar(0);
  EXPECT_TRUE(spel->DrukToets(Toets::Loslaten));  // Escape
  EXPECT_EQ(spel->HuidigeModus(), Modus::SpelBezig);
  EXPECT_EQ(spel->HuidigePartij(), voor);
  EXPECT_TRUE(venster.knoppen[Knop::Ongedaan].zichtbaar);
  EXPECT_TRUE(venster.vragen.empty());
}

// A click on the board while looking back asks first; yes plays on from the position shown,
// the moves after it gone, and the click goes on as a click in the game.
TEST_F(ZettenTest, VerderSpelenVanafHierVraagtEerst) {
  spel->Load();
  spel->KiesSpeler2();
  spel->Starten();
  Speel(33, 44);
  Speel(62, 53);
  Speel(44, 62);
  const Partij voor = spel->HuidigePartij();
  spel->KijkNaar(1);
  venster.antwoorden = {false};
  Klik(64);
  ASSERT_EQ(venster.vragen.size(), 1u);
  EXPECT_EQ(spel->HuidigeModus(), Modus::Terugkijken);
  EXPECT_EQ(spel->HuidigePartij(), voor);
  EXPECT_EQ(spel->HuidigeSelectie().Van, 0);
  venster.antwoorden = {true};
  Klik(64);  // a dark man, dark to move after the first move
  EXPECT_EQ(venster.vragen.size(), 2u);
  EXPECT_EQ(spel->HuidigeModus(), Modus::SpelBezig);
  EXPECT_EQ(spel->AantalBeurten(), 1);
  ZelfdeStap();
  EXPECT_EQ(spel->HuidigePartij().Zetten.size(), 1u);
  EXPECT_EQ(spel->HuidigeStelling().Bord[44] & Kant1, Kant1);
  EXPECT_EQ(spel->HuidigeSelectie().Van, 64);
  EXPECT_EQ(venster.zetten, (std::vector<std::string>{"1. g3-f4"}));
  Klik(55);
  EXPECT_EQ(venster.zetten, (std::vector<std::string>{"1. g3-f4", "f6-e5"}));
}

// After a game has ended its last position can be looked back on, and its moves before it,
// while the new game has no move yet.
TEST_F(ZettenTest, HetEindeVanEenSpelTerugzien) {
  spel->Load();
  spel->KiesSpeler2();
  spel->Starten();
  ZetStelling("1:33:44");
  Speel(33, 55);  // takes the last dark piece: the game ends and a new one stands
  ASSERT_EQ(venster.meldingen.size(), 1u);
  EXPECT_TRUE(spel->HuidigePartij().Zetten.empty());
  ASSERT_EQ(spel->AfgelopenPartij().Zetten.size(), 1u);
  spel->KijkTerug();
  EXPECT_EQ(spel->HuidigeModus(), Modus::Terugkijken);
  EXPECT_EQ(spel->KijkZet(), 1);
  EXPECT_EQ(Beeld(55), BeeldLichteSchijf);
  EXPECT_EQ(Beeld(44), BeeldLeeg);
  EXPECT_EQ(venster.zetten, (std::vector<std::string>{"1. g3xe5"}));
  EXPECT_EQ(venster.zetGemarkeerd, 0);
  spel->KijkTerug();
  EXPECT_EQ(Beeld(44), BeeldDonkereSchijf);
  // The last position is not the game in play: stepping on stays there.
  spel->KijkVooruit();
  spel->KijkVooruit();
  EXPECT_EQ(spel->HuidigeModus(), Modus::Terugkijken);
  EXPECT_EQ(spel->KijkZet(), 1);
  // Back to the new game, whose list is empty.
  spel->StopTerugkijken();
  EXPECT_TRUE(venster.zetten.empty());
  EXPECT_EQ(Beeld(33), BeeldLichteSchijf);
  EXPECT_EQ(Beeld(64), BeeldDonkereSchijf);
}

}  // namespace
}  // namespace velvik::test

namespace velvik::test {
namespace {

// "Waar ging het mis?" against the computer: the turning point shown with the computer's answer,
// then a new try judged, and the game as it was afterwards.
TEST_F(ZettenTest, WaarGingHetMisToontDeFoutEnEenNieuwePoging) {
  Begin();
  spel->KiesMakkelijk(1);
  // 33-44 gives a man and takes two back; 33-42 lets that go by.
  ZetStelling("1:22,33,35,13,15,17:53,55,82,84,86,88");
  Speel(33, 42);
  ASSERT_EQ(spel->HuidigePartij().Zetten.size(), 2u);  // the computer answered
  const Partij voor = spel->HuidigePartij();
  EXPECT_TRUE(spel->KanWaarGingHetMis());
  EXPECT_TRUE(venster.menu[Menu::WaarMis].ingeschakeld);
  venster.log.clear();
  spel->WaarGingHetMis();
  ASSERT_EQ(spel->Keerpunten().size(), 1u);
  EXPECT_EQ(spel->Keerpunten()[0].Zin, "Hier kon je zelf 1 schijf slaan!");
  EXPECT_EQ(LeesProfielen("").Lijst.at(0).KeerpuntenGezien, 1) << "kept in the child's progress";
  // The list marks the move of the turning point, though the board shows the one before it.
  EXPECT_EQ(venster.zetGemarkeerd, spel->Keerpunten()[0].Index - 1);
  EXPECT_EQ(spel->KijkZet(), spel->Keerpunten()[0].Index - 1);
  EXPECT_TRUE(spel->Probeert());
  EXPECT_EQ(spel->HuidigeModus(), Modus::Terugkijken);
  // The move played, then the computer's answer, each for a while; then the board as it was.
  EXPECT_GE(std::count_if(venster.log.begin(), venster.log.end(),
                          [](const std::string& r) { return r.rfind("slaap:", 0) == 0; }),
            3);
  EXPECT_EQ(Beeld(33), BeeldLichteSchijf);
  EXPECT_EQ(Beeld(42), BeeldLeeg);
  EXPECT_NE(venster.uitleg.find("Probeer het nog eens"), std::string::npos) << venster.uitleg;
  // Stepping away waits for the try.
  spel->KijkVooruit();
  EXPECT_EQ(spel->KijkZet(), 0);
  // The good move is praised; the game is as it was.
  Speel(33, 44);
  ASSERT_EQ(venster.meldingen.size(), 1u);
  EXPECT_EQ(venster.meldingen[0], "Goed zo ! g3-f4 is een goede zet.");
  EXPECT_FALSE(spel->Probeert());
  EXPECT_EQ(spel->HuidigeModus(), Modus::SpelBezig);
  EXPECT_EQ(spel->HuidigePartij().Zetten, voor.Zetten);
  EXPECT_EQ(spel->HuidigePartij().Geschiedenis, voor.Geschiedenis);
  EXPECT_EQ(spel->HuidigeStelling(), voor.Positie);
  EXPECT_TRUE(venster.vragen.empty());

  // The same move again is not good enough: the good move is shown.
  spel->WaarGingHetMis();
  Speel(33, 42);
  ASSERT_EQ(venster.meldingen.size(), 2u);
  EXPECT_EQ(venster.meldingen[1], "Dat kan beter. Kijk, deze zet was goed: g3-f4.");
  EXPECT_EQ(spel->HuidigeModus(), Modus::SpelBezig);
  EXPECT_EQ(spel->HuidigeStelling(), voor.Positie);
  // The game goes on from where it stood.
  EXPECT_TRUE(spel->KanWaarGingHetMis());
}

// A game without a turning point is praised; after a game against the computer the button
// stands beside the board until the next game has a move.
TEST_F(ZettenTest, ZonderKeerpuntVolgtLof) {
  Begin();
  spel->KiesMakkelijk(1);
  EXPECT_FALSE(spel->KanWaarGingHetMis());
  ZetStelling("1:33:44");
  Speel(33, 55);  // the last dark piece taken: the game ends, a new one stands
  ASSERT_EQ(venster.meldingen.size(), 1u);
  EXPECT_TRUE(venster.knoppen[Knop::WaarMis].zichtbaar);
  EXPECT_TRUE(venster.menu[Menu::WaarMis].ingeschakeld);
  spel->WaarGingHetMis();
  ASSERT_EQ(venster.meldingen.size(), 2u);
  EXPECT_EQ(venster.meldingen[1], "Ik zie geen zet waarbij het misging. Knap gespeeld !");
  EXPECT_EQ(spel->HuidigeModus(), Modus::SpelBezig);
  Speel(33, 44);
  EXPECT_FALSE(venster.knoppen[Knop::WaarMis].zichtbaar);
}

}  // namespace
}  // namespace velvik::test
