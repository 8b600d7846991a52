// The ladder of "Puzzels": the rating's update after an attempt, the aim that follows the last
// 20 attempts, and the choice of the next puzzle near the aim.

#include "puzzels/ladder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

namespace velvik {
namespace {

// Glicko against puzzles of a fixed rating: a sure child moves little, an unsure one far; a
// success against an even puzzle moves as far up as a miss moves down.
TEST(PuzzelLadder, RatingVolgtDePogingen) {
  struct Geval {
    double rating, zekerheid;
    int puzzel;
    bool goed;
    double nieuw, nieuweZekerheid;
  };
  const Geval gevallen[] = {
      {800, 350, 800, true, 975.00, 246.58},
      {800, 350, 800, false, 625.00, 246.58},
      {1000, 200, 1400, true, 1188.66, 189.87},
      {1500, 60, 1260, true, 1504.08, 60},  // never surer than 60
      {1500, 60, 1260, false, 1483.75, 60},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.nieuw);
    PuzzelLadder ladder;
    ladder.Rating = g.rating;
    ladder.Zekerheid = g.zekerheid;
    VerwerkPoging(ladder, 7, g.puzzel, g.goed);
    EXPECT_NEAR(ladder.Rating, g.nieuw, 0.01);
    EXPECT_NEAR(ladder.Zekerheid, g.nieuweZekerheid, 0.01);
    ASSERT_EQ(ladder.Pogingen.size(), 1u);
    EXPECT_EQ(ladder.Pogingen[0].Puzzel, 7);
    EXPECT_EQ(ladder.Opgelost.count(7), g.goed ? 1u : 0u);
  }
}

// The aim is four in five while the last 20 go so; after misses it is easier, after successes
// harder, within 0.5 .. 0.95; the first few attempts aim at four in five.
TEST(PuzzelLadder, DoelVolgtDeLaatsteTwintig) {
  struct Geval {
    int goed, fout;  // successes first, then misses
    double kans;
    int laatsteGoed;
  };
  const Geval gevallen[] = {
      {3, 0, 0.8, 3},
      {16, 4, 0.8, 16},
      {20, 0, 0.5, 20},
      {18, 2, 0.55, 18},
      {17, 3, 0.675, 17},
      {10, 10, 0.95, 10},
      {40, 20, 0.95, 0},  // only the last 20 count: all
                          // misses
      {30, 5, 0.925, 15},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(std::to_string(g.goed) + "/" + std::to_string(g.fout));
    PuzzelLadder ladder;
    for (int i = 0; i < g.goed; ++i) ladder.Pogingen.push_back({i, true});
    for (int i = 0; i < g.fout; ++i) ladder.Pogingen.push_back({100 + i, false});
    EXPECT_NEAR(Doelkans(ladder), g.kans, 1e-9);
    EXPECT_EQ(LaatsteGoed(ladder), g.laatsteGoed);
  }
  PuzzelLadder ladder;
  ladder.Rating = 1200;
  EXPECT_NEAR(DoelRating(ladder, 0.5), 1200, 1e-9);
  EXPECT_NEAR(Kans(1200, DoelRating(ladder, 0.8)), 0.8, 1e-9);
}

// The next puzzle: one never solved near the aim; when every nearby one is solved, the one
// solved longest ago; never one of the last 20 while another is near; far from the aim only when
// nothing is near, the nearest not solved first.
TEST(PuzzelLadder, KiestDichtBijHetDoel) {
  struct Geval {
    const char* naam;
    std::vector<int> afstand;  // each puzzle's rating minus the aim
    std::vector<int> opgelost;
    std::vector<int> recent;  // puzzles tried (and missed) in the last attempts, oldest first
    std::vector<int> mogelijk;
  };
  const Geval gevallen[] = {
      {"the only one near", {-400, 5, 300}, {}, {}, {1}},
      {"the nearest not solved", {0, 10, 60, 900}, {0, 1}, {}, {2}},
      {"a few nearest at random", {0, 1, 2, 3, 4, 140, 149}, {}, {}, {0, 1, 2, 3, 4}},
      {"not one just tried", {0, 100}, {}, {0}, {1}},
      {"all near solved: the oldest", {0, 50, 80}, {0, 1, 2}, {}, {0}},
      {"nothing near: the nearest not solved", {-500, 200, 400}, {1}, {}, {2}},
      {"nothing near and all solved: the nearest", {-500, 200}, {0, 1}, {}, {1}},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    PuzzelLadder ladder;
    ladder.Rating = 1000;
    // The solved ones first (the first the oldest), then attempts at a puzzle not in the list
    // that push them out of the last 20, then the recent misses.
    for (int p : g.opgelost) {
      ladder.Pogingen.push_back({p, true});
      ladder.Opgelost.insert(p);
    }
    for (int i = 0; i < 25; ++i) ladder.Pogingen.push_back({99, i % 5 != 0});
    for (int p : g.recent) ladder.Pogingen.push_back({p, false});
    const double doel = DoelRating(ladder, Doelkans(ladder));
    std::vector<int> ratings;
    for (int a : g.afstand) ratings.push_back(static_cast<int>(std::lround(doel)) + a);
    std::set<int> gekozen;
    for (std::uint64_t zaad = 0; zaad < 40; ++zaad) {
      Toeval toeval(zaad);
      gekozen.insert(KiesPuzzel(ladder, ratings, toeval));
    }
    EXPECT_EQ(gekozen, std::set<int>(g.mogelijk.begin(), g.mogelijk.end()));
  }
}

}  // namespace
}  // namespace velvik
