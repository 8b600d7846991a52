#include <gtest/gtest.h>

#include "rules/spelregels.h"
#include "tests/hulp/testhulp.h"

namespace velvik {
namespace {

using test::Positie;
using test::Z;

// Records what the rules show in the window; its new game is the position half alone.
class Venster : public SpelregelsVenster {
 public:
  Spelregels* regels = nullptr;
  std::vector<std::string> log;
  void Melding(const std::string& tekst) override { log.push_back("melding:" + tekst); }
  void ToonOngedaan() override { log.push_back("ongedaan"); }
  void NieuwSpel() override {
    log.push_back("nieuwspel");
    regels->ZetNieuwePositie();
  }
};

class SpelregelsTest : public ::testing::Test {
 protected:
  SpelregelsTest() : regels(zetten, venster) {
    venster.regels = &regels;
    regels.Namen = {"", "Anna", "Bram"};
    regels.ZetNieuwePositie();
  }
  void Zet(const std::string& positie) {
    regels.HuidigeStelling = Positie(positie);
    regels.Geschiedenis.assign(1, regels.HuidigeStelling);
    regels.ZettenVerouderd = -1;
  }
  ZettenLijst zetten;
  Venster venster;
  Spelregels regels;
};

// A new game holds the initial position, a stale list and a one-entry history.
TEST_F(SpelregelsTest, NewGameResetsHistoryAndList) {
  EXPECT_EQ(regels.Geschiedenis.size(), 1u);
  EXPECT_EQ(regels.Geschiedenis[0], regels.HuidigeStelling);
  EXPECT_EQ(regels.ZettenVerouderd, -1);
  EXPECT_EQ(regels.HuidigeStelling.Bord[13], 0x29);
}

// In the initial position: left parts answer 32, the complete move is played with everything
// that follows from it, and strings no move begins with answer 0.
TEST_F(SpelregelsTest, JudgesAndPlaysInTheInitialPosition) {
  EXPECT_EQ(regels.ControleerZet(Z({})), ZetBegint);
  EXPECT_EQ(regels.ZettenVerouderd, 0);
  EXPECT_EQ(regels.ControleerZet(Z({33})), ZetBegint);
  EXPECT_EQ(regels.ControleerZet(Z({13})), 0);
  EXPECT_EQ(regels.ControleerZet(Z({33, 53})), 0);
  EXPECT_TRUE(venster.log.empty());
  EXPECT_EQ(regels.ControleerZet(Z({33, 44})), ZetGespeeld);
  EXPECT_EQ(regels.HuidigeStelling.AanZet, 2);
  EXPECT_EQ(regels.HuidigeStelling.Bord[44], 0x21);
  ASSERT_EQ(regels.Geschiedenis.size(), 2u);
  EXPECT_EQ(regels.Geschiedenis[1], regels.HuidigeStelling);
  EXPECT_EQ(venster.log, std::vector<std::string>{"ongedaan"});
}

// Entering a two-leg capture: every left part is a beginning, the whole string is played,
// one more leg matches nothing.
TEST_F(SpelregelsTest, CaptureEnteredLegByLeg) {
  Zet("1:33:44,66");
  for (auto deel : {Z({33}), Z({33, 55}), Z({33, 55, 44}), Z({33, 55, 44, 55}), Z({33, 55, 44, 55, 77})})
    EXPECT_EQ(regels.ControleerZet(deel), ZetBegint) << deel.Tekst();
  EXPECT_EQ(regels.ControleerZet(Z({33, 55, 44, 55, 77, 66, 88})), 0);
  EXPECT_EQ(regels.ControleerZet(Z({33, 55, 44, 55, 77, 66})), ZetGespeeld);
  EXPECT_EQ(regels.HuidigeStelling.Bord[77], 0x21);
  EXPECT_EQ(regels.HuidigeStelling.Bord[44], 0);
  EXPECT_EQ(regels.HuidigeStelling.Bord[66], 0);
}

// A compulsory capture refuses the other men and their plain moves.
TEST_F(SpelregelsTest, CompulsoryCaptureRefusesPlainMoves) {
  Zet("1:13,37:48");
  EXPECT_EQ(regels.ControleerZet(Z({13})), 0);
  EXPECT_EQ(regels.ControleerZet(Z({13, 24})), 0);
  EXPECT_EQ(regels.ControleerZet(Z({37, 59})), ZetBegint);
  EXPECT_EQ(regels.ControleerZet(Z({37, 59, 48})), ZetGespeeld);
}

// A man whose capture ends on the far row is a king once the move is played.
TEST_F(SpelregelsTest, CaptureOntoTheLastRowCrowns) {
  Zet("1:64:75");
  EXPECT_EQ(regels.ControleerZet(Z({64, 86, 75})), ZetGespeeld);
  EXPECT_EQ(regels.HuidigeStelling.Bord[86], 0xA1);
  EXPECT_EQ(regels.HuidigeStelling.Materiaal, 30);
}

// A side to move without a move loses at the next check: message naming the other player,
// new game, 0; the next call generates the new game's moves.
TEST_F(SpelregelsTest, BlockedSideLosesAtTheNextCheck) {
  Zet("2:33,35:13");  // side 2's only man stands on its crowning row with nowhere to go
  EXPECT_EQ(regels.ControleerZet(Z({13})), 0);
  EXPECT_EQ(venster.log, (std::vector<std::string>{"melding:Anna wint dit spel !", "nieuwspel"}));
  EXPECT_EQ(regels.HuidigeStelling.AanZet, 1);
  EXPECT_EQ(regels.ZettenVerouderd, -1);
  EXPECT_EQ(regels.ControleerZet(Z({33})), ZetBegint);
}

// The end check does nothing visible when the side can move, and leaves its moves listed;
// without moves it announces the other side's win and starts a new game.
TEST_F(SpelregelsTest, EndCheck) {
  Zet("2:33:55");
  EXPECT_FALSE(regels.ControleerEinde());
  EXPECT_TRUE(venster.log.empty());
  EXPECT_EQ(zetten(1).Tekst(), "55,46");
  EXPECT_EQ(zetten.ZetTeller[0], 2);

  Zet("1::33");
  EXPECT_TRUE(regels.ControleerEinde());
  EXPECT_EQ(venster.log, (std::vector<std::string>{"melding:Bram wint dit spel !", "nieuwspel"}));
}

}  // namespace
}  // namespace velvik
