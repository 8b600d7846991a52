#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <vector>

#include "ai/analyse.h"
#include "ai/iteratie.h"
#include "ai/toeval.h"
#include "rules/stellingtekst.h"
#include "tests/hulp/testhulp.h"

namespace velvik {
namespace {

using test::Positie;

// Each iteration's depth and score, and the result, of a search to depth diepte.
struct Scores {
  std::vector<std::pair<int, int>> perDiepte;
  ZoekUitkomst uitkomst;
};

ZoekOpdracht Opdracht(int diepte, Scores& s) {
  ZoekOpdracht opdracht;
  opdracht.MaxDiepte = diepte;
  opdracht.NaIteratie = [&s](const Iteratie& it) {
    s.perDiepte.emplace_back(it.Diepte, it.Waarde);
  };
  return opdracht;
}

Scores ZoekScores(const Stelling& p, int diepte) {
  Scores s;
  Denker denker;
  s.uitkomst = denker.Zoek(p, Opdracht(diepte, s));
  return s;
}

Scores AnalyseScores(AnalyseZoeker& zoeker, const Stelling& p, int diepte) {
  Scores s;
  s.uitkomst = zoeker.Zoek(p, Opdracht(diepte, s));
  return s;
}

// The moves of a line, and whether each is legal where it is played.
bool LijnIsSpeelbaar(Stelling p, const Lijn& lijn) {
  ZettenLijst lijst;
  for (int k = 0; k < lijn.Lengte; ++k) {
    if (!lijst.GenereerBord(p)) return false;
    bool gevonden = false;
    for (int i = 1; i <= lijst.Laatste(); ++i) gevonden = gevonden || lijst(i) == lijn.Zetten[k];
    if (!gevonden) return false;
    p = NaZet(p, lijn.Zetten[k]);
  }
  return true;
}

struct Vergelijking {
  const char* wat;
  const char* positie;
  int diepte;
  friend void PrintTo(const Vergelijking& v, std::ostream* os) { *os << v.wat; }
};

class AnalyseTegenZoek : public ::testing::TestWithParam<Vergelijking> {};

// At every depth the analysis search finds the computer's search's score, on openings, middle
// games, kings, forced wins and endgames searched deep, where the table holds the most
// transpositions and bounds; its line is made of legal moves and its first move is one of the
// best (the score after it, searched one ply less, is the root's).
TEST_P(AnalyseTegenZoek, SameScoreAtEveryDepth) {
  const Vergelijking& v = GetParam();
  const Stelling p = Positie(v.positie);
  const Scores zoek = ZoekScores(p, v.diepte);
  AnalyseZoeker zoeker(std::size_t{4} << 20);
  const Scores analyse = AnalyseScores(zoeker, p, v.diepte);
  EXPECT_EQ(analyse.perDiepte, zoek.perDiepte) << v.wat;
  EXPECT_EQ(analyse.uitkomst.Waarde, zoek.uitkomst.Waarde);
  EXPECT_EQ(analyse.uitkomst.Diepte, zoek.uitkomst.Diepte);
  EXPECT_EQ(analyse.uitkomst.EnigeZet, zoek.uitkomst.EnigeZet);
  EXPECT_EQ(analyse.uitkomst.LaatsteZet, zoek.uitkomst.LaatsteZet);
  EXPECT_TRUE(LijnIsSpeelbaar(p, analyse.uitkomst.Variant)) << v.wat;
  if (!analyse.uitkomst.BesteZet.Leeg() && !analyse.uitkomst.EnigeZet &&
      std::abs(analyse.uitkomst.Waarde) <= MaxMateriaal && analyse.uitkomst.Diepte > 1) {
    Stelling na = NaZet(p, analyse.uitkomst.BesteZet);
    na.EersteZet = 1;
    ZettenLijst lijst;
    Zoeker kind(lijst);
    EXPECT_EQ(-kind.Zoek(na, 1, analyse.uitkomst.Diepte, -Winst, Winst), analyse.uitkomst.Waarde)
        << v.wat;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Tabel, AnalyseTegenZoek,
    ::testing::Values(
        Vergelijking{"the initial position", "start", 12},
        Vergelijking{"a middle game",
                     "1:0,0,37,39,55,46,26,28,13,15,17,19:62,0,0,59,73,75,77,79,82,84,86,88", 11},
        Vergelijking{"a middle game a few moves on",
                     "1:0,0,37,48,0,57,0,28,13,15,17,19:0,0,0,59,0,75,77,79,42,84,86,88", 12},
        Vergelijking{"a thinned middle game whose score changes with depth",
                     "1:0,0,37,48,0,0,0,39,0,33,17,19:0,0,0,59,0,0,57,79,0,66,86,88", 14},
        Vergelijking{"a crowded middle game with a king on each side",
                     "1:13,15,17,19,22,24,26,28,D44:53,55,57,59,62,64,D66,68", 10},
        Vergelijking{"kings and men, dark to move", "2:D33,35,D13,22,26:44,D66,75,D88,62", 10},
        Vergelijking{"a forced win found at depth 9", "2:D46,24,28,39:D57,64,68,D13,82,86", 12},
        Vergelijking{"kings only on one side", "2:D24,0,D57,35:D46,D68,0,73", 9},
        Vergelijking{"king against men",
                     "1:0,0,0,0,0,0,0,39,0,0,D75,19:0,0,0,0,0,0,0,59,0,D17,0,88", 11},
        Vergelijking{"men alone, searched deep",
                     "2:0,0,0,0,0,0,0,39,0,0,64,19:0,0,0,0,0,0,0,68,0,44,0,88", 14},
        Vergelijking{"a single legal move", "1:42:64,75", 10},
        Vergelijking{"every move loses at ply 2", "1:33:53,73", 10},
        Vergelijking{"no legal move", "1:13:22,24,35", 10},
        Vergelijking{"a capture that must be answered by a capture", "1:33,35:44", 10}));

// Positions from random games: at every depth up to 7 the same score, also with a table of a
// single bucket, where nearly every entry is overwritten before it is read again.
TEST(Analyse, SameScoreOnPositionsFromRandomGames) {
  Toeval toeval(29);
  AnalyseZoeker groot(std::size_t{1} << 20);
  AnalyseZoeker klein(64);
  EXPECT_EQ(klein.TabelGrootte(), 4u);
  ZettenLijst lijst;
  int vergeleken = 0;
  for (int partij = 0; partij < 12; ++partij) {
    Stelling p = test::Begin();
    for (int zet = 0; zet < 60; ++zet) {
      if (!lijst.GenereerBord(p)) break;
      const int n = lijst.Laatste();
      if (zet % 6 == 5) {
        const Scores zoek = ZoekScores(p, 7);
        const std::string tekst = StellingTekst(p);
        EXPECT_EQ(AnalyseScores(groot, p, 7).perDiepte, zoek.perDiepte) << tekst;
        EXPECT_EQ(AnalyseScores(klein, p, 7).perDiepte, zoek.perDiepte) << tekst;
        ++vergeleken;
      }
      p = NaZet(p, lijst(1 + toeval.Onder(n)));
    }
  }
  EXPECT_GT(vergeleken, 60);
}

// A searcher used again gives the same iterations as a fresh one: its table starts empty.
TEST(Analyse, ASecondSearchRepeatsTheFirst) {
  AnalyseZoeker zoeker(std::size_t{1} << 20);
  const Stelling p =
      Positie("1:0,0,37,39,55,46,26,28,13,15,17,19:62,0,0,59,73,75,77,79,82,84,86,88");
  const auto knopen = [](const Scores& s) { return s.uitkomst.Knopen; };
  const Scores eerste = AnalyseScores(zoeker, p, 9);
  AnalyseScores(zoeker, Positie("start"), 9);
  const Scores tweede = AnalyseScores(zoeker, p, 9);
  EXPECT_EQ(tweede.perDiepte, eerste.perDiepte);
  EXPECT_EQ(knopen(tweede), knopen(eerste));
  EXPECT_EQ(tweede.uitkomst.Variant.Lengte, eerste.uitkomst.Variant.Lengte);
}

// The stop rules are those of the computer's search: a single legal move after depth 1, a
// forced result where it is found, the clock between iterations, the flag at once.
TEST(Analyse, StopsAsTheComputersSearchStops) {
  AnalyseZoeker zoeker(std::size_t{1} << 20);
  const Scores enkel = AnalyseScores(zoeker, Positie("1:42:64,75"), 10);
  EXPECT_TRUE(enkel.uitkomst.EnigeZet);
  EXPECT_EQ(enkel.uitkomst.Diepte, 1);
  EXPECT_EQ(enkel.uitkomst.Variant.Lengte, 1);
  EXPECT_EQ(enkel.uitkomst.BesteZet.Tekst(), "42,53");

  const Scores geen = AnalyseScores(zoeker, Positie("1:13:22,24,35"), 10);
  EXPECT_EQ(geen.uitkomst.Waarde, -Winst);
  EXPECT_TRUE(geen.uitkomst.BesteZet.Leeg());
  EXPECT_EQ(geen.uitkomst.LaatsteZet, 0);

  int iteraties = 0;
  ZoekOpdracht opdracht;
  opdracht.MaxDiepte = 20;
  opdracht.NaIteratie = [&](const Iteratie&) { ++iteraties; };
  opdracht.TijdOp = [&] { return iteraties == 3; };
  EXPECT_EQ(zoeker.Zoek(test::Begin(), opdracht).Diepte, 3);

  std::atomic<bool> stop = true;
  opdracht.TijdOp = {};
  opdracht.Stop = &stop;
  const ZoekUitkomst gestopt = zoeker.Zoek(test::Begin(), opdracht);
  EXPECT_TRUE(gestopt.Gestopt);
  EXPECT_EQ(gestopt.Diepte, 0);
}

}  // namespace
}  // namespace velvik
