// The moves of the game in play, kept beside its positions and listed in the panel "Zetten":
// numbered, in the notation the game speaks, the last one marked; undo, a new game, an opened
// game and the kept game keep the list and the history in step.

#include "game/zetlijst.h"

#include <algorithm>
#include <iterator>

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
