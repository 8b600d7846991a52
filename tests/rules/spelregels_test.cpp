#include <gtest/gtest.h>

#include "rules/spelregels.h"
#include "tests/hulp/testhulp.h"

namespace velvik {
namespace {

using test::Positie;
using test::Z;

class SpelregelsTest : public ::testing::Test {
 protected:
  SpelregelsTest() : regels(zetten) { regels.ZetNieuwePositie(); }
  void Zet(const std::string& positie) { regels.ZetStelling(Positie(positie)); }
  ZettenLijst zetten;
  Spelregels regels;
};

// A new game holds the initial position with a stale list.
TEST_F(SpelregelsTest, NewGameIsTheInitialPositionWithAStaleList) {
  EXPECT_TRUE(regels.ZettenVerouderd());
  EXPECT_EQ(regels.HuidigeStelling().Bord[13], 0x29);
  EXPECT_EQ(regels.HuidigeStelling().AanZet, 1);
}

// In the initial position: left parts are beginnings, the complete move is a whole move,
// strings no move begins with are no move; the check changes nothing on the board.
TEST_F(SpelregelsTest, JudgesWithoutPlayingInTheInitialPosition) {
  const Stelling voor = regels.HuidigeStelling();
  EXPECT_EQ(regels.ControleerZet(Z({})), Oordeel::Begin);
  EXPECT_FALSE(regels.ZettenVerouderd());
  EXPECT_EQ(regels.ControleerZet(Z({33})), Oordeel::Begin);
  EXPECT_EQ(regels.ControleerZet(Z({13})), Oordeel::GeenZet);
  EXPECT_EQ(regels.ControleerZet(Z({33, 53})), Oordeel::GeenZet);
  EXPECT_EQ(regels.ControleerZet(Z({33, 44})), Oordeel::HeleZet);
  // Only the generation's window of the record may differ.
  Stelling na = regels.HuidigeStelling();
  na.EersteZet = voor.EersteZet;
  EXPECT_EQ(na, voor);
  EXPECT_FALSE(regels.ZettenVerouderd());
}

// Entering a two-leg capture: every left part is a beginning, the whole string is a whole
// move, one more leg matches nothing.
TEST_F(SpelregelsTest, CaptureEnteredLegByLeg) {
  Zet("1:33:44,66");
  for (auto deel :
       {Z({33}), Z({33, 55}), Z({33, 55, 44}), Z({33, 55, 44, 55}), Z({33, 55, 44, 55, 77})})
    EXPECT_EQ(regels.ControleerZet(deel), Oordeel::Begin) << deel.Tekst();
  EXPECT_EQ(regels.ControleerZet(Z({33, 55, 44, 55, 77, 66, 88})), Oordeel::GeenZet);
  EXPECT_EQ(regels.ControleerZet(Z({33, 55, 44, 55, 77, 66})), Oordeel::HeleZet);
}

// A compulsory capture refuses the other men and their plain moves.
TEST_F(SpelregelsTest, CompulsoryCaptureRefusesPlainMoves) {
  Zet("1:13,37:48");
  EXPECT_EQ(regels.ControleerZet(Z({13})), Oordeel::GeenZet);
  EXPECT_EQ(regels.ControleerZet(Z({13, 24})), Oordeel::GeenZet);
  EXPECT_EQ(regels.ControleerZet(Z({37, 59})), Oordeel::Begin);
  EXPECT_EQ(regels.ControleerZet(Z({37, 59, 48})), Oordeel::HeleZet);
}

// The list is generated once for a position: checks on an unchanged position reuse it, and
// every change of the position (set, or a move played) makes the next check generate afresh.
TEST_F(SpelregelsTest, EveryChangeOfThePositionMakesTheListStale) {
  EXPECT_EQ(regels.ControleerZet(Z({33, 44})), Oordeel::HeleZet);
  EXPECT_FALSE(regels.ZettenVerouderd());
  regels.ZetStelling(Positie("1:13,37:48"));
  EXPECT_TRUE(regels.ZettenVerouderd());
  EXPECT_EQ(regels.ControleerZet(Z({33, 44})), Oordeel::GeenZet);
  EXPECT_EQ(regels.ControleerZet(Z({37, 59, 48})), Oordeel::HeleZet);
  regels.SpeelZet(Z({37, 59, 48}));
  EXPECT_TRUE(regels.ZettenVerouderd());
  EXPECT_EQ(regels.HuidigeStelling().AanZet, 2);
  EXPECT_EQ(regels.HuidigeStelling().Materiaal, 20);
  EXPECT_EQ(regels.ControleerZet(Z({})), Oordeel::GeenZetMeer);
}

// A side to move without a move is answered as such at every check, whatever the string, and
// the list stays stale until a position with moves comes.
TEST_F(SpelregelsTest, BlockedSideHasNoMoveLeft) {
  Zet("2:33,35:13");  // side 2's only man stands on its crowning row with nowhere to go
  EXPECT_EQ(regels.ControleerZet(Z({13})), Oordeel::GeenZetMeer);
  EXPECT_EQ(regels.ControleerZet(Z({})), Oordeel::GeenZetMeer);
  EXPECT_TRUE(regels.ZettenVerouderd());
  EXPECT_EQ(regels.HuidigeStelling().AanZet, 2);
  regels.ZetNieuwePositie();
  EXPECT_EQ(regels.ControleerZet(Z({33})), Oordeel::Begin);
}

// The end check leaves the moves of a side that can move in the list without marking it
// fresh, and finds a side without pieces without moves.
TEST_F(SpelregelsTest, EndCheck) {
  Zet("2:33:55");
  EXPECT_TRUE(regels.HeeftZet());
  EXPECT_EQ(zetten(1).Tekst(), "55,46");
  EXPECT_EQ(zetten.Laatste(), 2);
  EXPECT_TRUE(regels.ZettenVerouderd());

  Zet("1::33");
  EXPECT_FALSE(regels.HeeftZet());
}

}  // namespace
}  // namespace velvik
