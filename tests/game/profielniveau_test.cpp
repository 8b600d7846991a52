// A child's level in its profile: the computer's level for each step, and what a finished game
// changes, with "Vanzelf" and with a chosen level.

#include "game/profielniveau.h"

#include <gtest/gtest.h>

#include <numeric>

#include "ai/niveau.h"

namespace velvik {
namespace {

TEST(ProfielNiveau, StapEnWinsten) {
  Profiel p;  // a new child: Vanzelf at "Heel makkelijk"
  EXPECT_EQ(NiveauVan(p), (ComputerNiveau{false, 1}));
  NaPartijTegenComputer(p, PartijUitslag::Verloren);
  EXPECT_EQ(NiveauVan(p), (ComputerNiveau{false, EersteKeer}));
  NaPartijTegenComputer(p, PartijUitslag::Gewonnen);
  NaPartijTegenComputer(p, PartijUitslag::Gewonnen);
  EXPECT_EQ(NiveauVan(p), (ComputerNiveau{false, 1}));
  EXPECT_EQ(p.Gewonnen[0], 2);
  EXPECT_EQ(p.Gewonnen[1], 0);

  // At the top of the easy levels the next step is the shortest think time.
  p.Trede = AantalMakkelijk;
  p.Punten = 1;
  NaPartijTegenComputer(p, PartijUitslag::Gewonnen);
  EXPECT_EQ(NiveauVan(p), (ComputerNiveau{true, 1}));
  EXPECT_EQ(p.Gewonnen[AantalMakkelijk], 1);

  // A chosen level stays, and its wins are still counted.
  p.Vanzelf = false;
  p.Trede = 3;
  for (int i = 0; i < 3; ++i) NaPartijTegenComputer(p, PartijUitslag::Gewonnen);
  NaPartijTegenComputer(p, PartijUitslag::Verloren);
  EXPECT_EQ(NiveauVan(p), (ComputerNiveau{false, 3}));
  EXPECT_EQ(p.Gewonnen[3], 3);

  // A step out of range (a store written by hand) is played and counted as the nearest step.
  // The practice steps below "Eerste keer" are only Vanzelf's: a chosen level plays at least
  // "Eerste keer".
  p.Trede = -2;
  EXPECT_EQ(NiveauVan(p), (ComputerNiveau{false, EersteKeer}));
  p.Trede = 40;
  EXPECT_EQ(NiveauVan(p), (ComputerNiveau{true, 5}));
  NaPartijTegenComputer(p, PartijUitslag::Gewonnen);
  EXPECT_EQ(p.Gewonnen[VanzelfTreden - 1], 1);
}

// A child who keeps losing at "Eerste keer" goes on to the practice steps below it, one a
// loss, never below the lowest; a win there counts as one at "Eerste keer", and two bring the
// child a step up again.
TEST(ProfielNiveau, OefenTreden) {
  Profiel p;
  p.Trede = EersteKeer;
  const int verwacht[] = {-1, -2, -3, -3};
  for (int trede : verwacht) {
    NaPartijTegenComputer(p, PartijUitslag::Verloren);
    EXPECT_EQ(p.Trede, trede);
    EXPECT_EQ(NiveauVan(p), (ComputerNiveau{false, trede}));
  }
  NaPartijTegenComputer(p, PartijUitslag::Gewonnen);
  NaPartijTegenComputer(p, PartijUitslag::Gewonnen);
  EXPECT_EQ(p.Trede, -2);
  EXPECT_EQ(p.Gewonnen[0], 2);
  EXPECT_EQ(std::accumulate(p.Gewonnen.begin(), p.Gewonnen.end(), 0), 2);
}

}  // namespace
}  // namespace velvik
