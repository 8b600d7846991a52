#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ostream>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "ai/zoek.h"
#include "rules/stellingtekst.h"
#include "tests/ai/referentie.h"
#include "tests/hulp/stukgenerator.h"
#include "tests/hulp/testhulp.h"

namespace velvik {
namespace {

using test::Positie;

using Lijst = std::vector<std::string>;

// Row r of the table from its diagonal up to the first empty entry.
Lijst Rij(const Zoeker& z, int r) {
  Lijst lijn;
  for (int k = r; k <= MaxNiveau && !z.HoofdVariant(r, k).Leeg(); ++k)
    lijn.push_back(z.HoofdVariant(r, k).Tekst());
  return lijn;
}

// Material counts for the side to move and against the other side.
TEST(Evalueer, MaterialFromTheViewOfTheSideToMove) {
  EXPECT_EQ(Zoeker::Evalueer(Positie("1:33,35,37:44")), 20);
  EXPECT_EQ(Zoeker::Evalueer(Positie("2:33,35,37:44")), -20);
  EXPECT_EQ(Zoeker::Evalueer(Positie("2:33:D44,46")), 30);
}

struct ZoekGeval {
  const char* wat;
  const char* positie;
  int niveau;
  int diepte;
  int eersteZet;
  int waarde;
  Lijst lijn;  // row niveau of the table
  bool stop;   // StopZoeken set
  friend void PrintTo(const ZoekGeval& g, std::ostream* os) { *os << g.wat; }
};

class ZoekTest : public ::testing::TestWithParam<ZoekGeval> {};

// One call of Zoek gives the score, the line and the stop flag that the algorithm defines for
// the small positions below (each worked out by hand from the rules).
TEST_P(ZoekTest, ScoresAndLine) {
  const ZoekGeval& g = GetParam();
  ZettenLijst lijst;
  Zoeker z(lijst);
  Stelling p = Positie(g.positie);
  p.EersteZet = g.eersteZet;
  EXPECT_EQ(z.Zoek(p, g.niveau, g.diepte, -Winst, Winst), g.waarde) << g.wat;
  EXPECT_EQ(Rij(z, g.niveau), g.lijn) << g.wat;
  EXPECT_EQ(z.StopZoeken, g.stop) << g.wat;
}

INSTANTIATE_TEST_SUITE_P(
    Gevallen, ZoekTest,
    ::testing::Values(
        ZoekGeval{
            "a root without a legal move has lost", "1:13:22,24,35", 0, 1, 1, -10000, {}, false},
        ZoekGeval{"a single root move scores the root position itself and stops",
                  "1:42:64,75",
                  0,
                  1,
                  1,
                  -10,
                  {"42,53"},
                  true},
        ZoekGeval{
            "equal scores keep the first move in the list", "start", 0, 1, 1, 0, {"33,44"}, false},
        ZoekGeval{"a child that must capture is searched on beyond the horizon",
                  "1:33:55",
                  0,
                  1,
                  1,
                  0,
                  {"33,42"},
                  false},
        ZoekGeval{"a child with only plain moves is a leaf",
                  "1:33:53,73",
                  0,
                  1,
                  1,
                  -10,
                  {"33,42"},
                  false},
        ZoekGeval{"a reply that leaves the root side without a move scores 2 - 10000; of two equal "
                  "losses the first listed stays",
                  "1:33:53,73",
                  0,
                  2,
                  1,
                  2 - Winst,
                  {"33,44", "53,35,44"},
                  false},
        ZoekGeval{"a root move that leaves the opponent without a move scores 10000 - 1",
                  "1:33,35:44",
                  0,
                  1,
                  1,
                  Winst - 1,
                  {"33,55,44"},
                  false},
        ZoekGeval{"the recapture is seen when the search may go deeper",
                  "1:33:44,66,77",
                  0,
                  1,
                  2,
                  2 - Winst,
                  {"33,55,44", "66,44,55"},
                  false},
        ZoekGeval{"a node at ply 48 is a leaf although it must capture",
                  "1:33:44,66,77",
                  47,
                  1,
                  100,
                  -10,
                  {"33,55,44"},
                  false},
        ZoekGeval{"a node at ply 48 is a leaf although it has no move",
                  "1:13:22,24,35",
                  48,
                  1,
                  100,
                  -20,
                  {},
                  false},
        ZoekGeval{"a node at ply 47 without a move scores 47 - 10000",
                  "1:13:22,24,35",
                  47,
                  1,
                  100,
                  47 - Winst,
                  {},
                  false},
        ZoekGeval{"a forced loss is found at ply 4",
                  "1:33:55",
                  0,
                  3,
                  1,
                  4 - Winst,
                  {"33,42", "55,44", "42,53", "44,62,53"},
                  false}));

// A node whose starting score already reaches beta returns it without trying a move, and a
// node below alpha returns its own best score (fail-soft), not the window's edge.
TEST(Zoek, FailSoftWindowEdges) {
  ZettenLijst lijst;
  Zoeker z(lijst);
  Stelling p = Positie("start");
  p.EersteZet = 1;
  EXPECT_EQ(z.Zoek(p, 3, 4, -Winst, 3 - Winst), 3 - Winst);
  EXPECT_EQ(z.Knopen, 1u);
  EXPECT_TRUE(z.HoofdVariant(3, 3).Leeg());
  // Every move of "1:33:53,73" loses at ply 2 (-9998 with the full window). Above alpha,
  // 33-42's reply 53-44 already cuts its node off at 10, so the root returns the bound -10:
  // below alpha and not clamped to it.
  Stelling q = Positie("1:33:53,73");
  q.EersteZet = 1;
  EXPECT_EQ(z.Zoek(q, 0, 2, 100, 200), -10);
  EXPECT_EQ(z.Zoek(q, 0, 2, -Winst, Winst), 2 - Winst);
}

// The next iteration puts the previous line first down its leftmost path: the root gets the
// old best move in front of its list, and the child after it the old reply, each listed once;
// on equal scores the old best move therefore stays.
TEST(Zoek, PrincipalVariationGoesFirstInTheNextIteration) {
  ZettenLijst lijst;
  Zoeker z(lijst);
  Stelling p = Positie("1:33:53,73");
  p.EersteZet = 1;
  z.Zoek(p, 0, 1, -Winst, Winst);
  ASSERT_EQ(Rij(z, 0), (Lijst{"33,42"}));
  // Both root moves lose at ply 2; searched alone, 33-44 would be kept (see the table above).
  lijst.VolgHoofdVariant(true);
  EXPECT_EQ(z.Zoek(p, 0, 2, -Winst, Winst), 2 - Winst);
  ASSERT_EQ(Rij(z, 0), (Lijst{"33,42", "73,64"}));

  // Iteration 3 at the root: the old best move (second in generation order) comes first.
  lijst.VolgHoofdVariant(true);
  z.Zoek(p, 0, 3, -Winst, Winst);
  Lijst wortel;
  for (int i = p.EersteZet; i <= p.LaatsteZet; ++i) wortel.push_back(lijst(i).Tekst());
  EXPECT_EQ(wortel, (Lijst{"33,42", "33,44"}));

  // The child after 33-42 in an iteration following the line: the old reply first, then the
  // others in generation order (53-44, 73-64, 73-62 without it).
  lijst.VolgHoofdVariant(true);
  Stelling kind = Positie("2:42:53,73");
  kind.EersteZet = 3;
  z.Zoek(kind, 1, 3, -Winst, Winst);
  Lijst antwoorden;
  for (int i = kind.EersteZet; i <= kind.LaatsteZet; ++i) antwoorden.push_back(lijst(i).Tekst());
  EXPECT_EQ(antwoorden, (Lijst{"73,64", "53,44", "73,62"}));
}

// A line's end stops the following: the node at the ply where the old line ends clears the
// flag, and no later node gets a move placed in front of its list.
TEST(Zoek, FollowingStopsWhereTheOldLineEnds) {
  ZettenLijst lijst;
  Zoeker z(lijst);
  Stelling p = Positie("start");
  p.EersteZet = 1;
  z.Zoek(p, 0, 1, -Winst, Winst);
  lijst.VolgHoofdVariant(true);
  z.Zoek(p, 0, 2, -Winst, Winst);
  EXPECT_FALSE(lijst.VolgtHoofdVariant());
}

struct Vergelijking {
  const char* positie;
  int diepte;
  friend void PrintTo(const Vergelijking& v, std::ostream* os) {
    *os << v.positie << " to " << v.diepte;
  }
};

class TegenReferentie : public ::testing::TestWithParam<Vergelijking> {};

// The fast search (leaf shortcut, ply-48 shortcut) agrees with the plain transcription in
// every iteration: score, node count, the whole root line, the root's list window and the
// stop flag. Positions: opening, middle games, kings, forced captures, an endgame.
TEST_P(TegenReferentie, SameScoresLinesAndNodes) {
  const Vergelijking& v = GetParam();
  ZettenLijst lijstA, lijstB;
  Zoeker snel(lijstA);
  test::ReferentieZoeker ref(lijstB);
  Stelling a = Positie(v.positie), b = a;
  for (int d = 1; d <= v.diepte; ++d) {
    a.EersteZet = b.EersteZet = 1;
    a.LaatsteZet = b.LaatsteZet = 0;
    const auto knopenA = snel.Knopen, knopenB = ref.Knopen;
    ASSERT_EQ(snel.Zoek(a, 0, d, -Winst, Winst), ref.Zoek(b, 0, d, -Winst, Winst))
        << "diepte " << d;
    EXPECT_EQ(snel.Knopen - knopenA, ref.Knopen - knopenB) << "diepte " << d;
    EXPECT_EQ(a.LaatsteZet, b.LaatsteZet) << "diepte " << d;
    EXPECT_EQ(snel.StopZoeken, ref.StopZoeken) << "diepte " << d;
    for (int k = 0; k <= MaxNiveau; ++k)
      ASSERT_EQ(snel.HoofdVariant(0, k), ref.hv_[0][k]) << "diepte " << d << ", zet " << k;
    lijstA.VolgHoofdVariant(true);
    lijstB.VolgHoofdVariant(true);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Posities, TegenReferentie,
    ::testing::Values(
        Vergelijking{"start", 8},
        Vergelijking{"1:0,0,37,39,55,46,26,28,13,15,17,19:62,0,0,59,73,75,77,79,82,84,86,88", 7},
        Vergelijking{"1:13,15,17,19,22,24,26,28,D44:53,55,57,59,62,64,D66,68", 7},
        Vergelijking{"2:D33,35,D13,22,26:44,D66,75,D88,62", 7},
        Vergelijking{"2:D46,24,28,39:D57,64,68,D13,82,86", 9},
        Vergelijking{"2:D24,0,D57,35:D46,D68,0,73", 6},
        Vergelijking{"1:0,0,0,0,0,0,0,39,0,0,D75,19:0,0,0,0,0,0,0,59,0,D17,0,88", 7},
        Vergelijking{"1:33:55", 5}));

// One generation of p from index EersteZet: piece by piece through GenereerZetten (the plain
// form) or all at once through GenereerAllePlaatsen; with volg, the last move of the plain
// form's list is placed in front as the principal-variation move. Returns the window and
// LangsteZet.
std::pair<std::vector<Zet>, int> Genereer(ZettenLijst& lijst, Stelling& p, bool allesTegelijk,
                                          const Zet* volg) {
  lijst.VolgHoofdVariant(volg != nullptr);
  if (volg) lijst.Plaats(p.EersteZet) = *volg;
  lijst.BeginGeneratie(p.EersteZet);
  if (allesTegelijk) {
    lijst.GenereerAllePlaatsen(p);
  } else {
    for (int i = 1; i <= 12; ++i) {
      const int veld = p.Stukken[p.AanZet][i] & ~DameBit;
      if (veld != 0) test::GenereerZetten(lijst, p, veld, 0, Zet{}, 0);
    }
  }
  p.LaatsteZet = lijst.Laatste();
  std::vector<Zet> venster;
  for (int i = p.EersteZet; i <= p.LaatsteZet; ++i) venster.push_back(lijst(i));
  lijst.VolgHoofdVariant(false);
  return {venster, lijst.Langste()};
}

// Walks every position of a move tree and checks the generator's shortcuts against the plain
// form: the same window (with and without a principal-variation move in front), the same
// LangsteZet, the same kind of move from ZetSoort, the same plain moves walked one by one, and
// board sets updated move by move (with the material) equal to sets read afresh.
void VergelijkGeneratie(ZettenLijst& lijst, Stelling& p, int rest, int& bekeken) {
  const auto [gewoon, langste] = Genereer(lijst, p, false, nullptr);
  ASSERT_EQ(Genereer(lijst, p, true, nullptr), std::make_pair(gewoon, langste)) << StellingTekst(p);
  if (!gewoon.empty()) {
    std::vector<Zet> metVolg{gewoon.back()};
    metVolg.insert(metVolg.end(), gewoon.begin(), gewoon.end() - 1);
    ASSERT_EQ(Genereer(lijst, p, true, &gewoon.back()), std::make_pair(metVolg, langste))
        << StellingTekst(p);
  }
  ASSERT_EQ(ZetSoort(p), std::min(langste, 3)) << StellingTekst(p);
  if (langste == 2) {
    // Below the root the search walks plain moves instead of listing them.
    GewoneZetLoper loper(p, BordSets::Van(p));
    std::vector<Zet> gelopen;
    int van, naar;
    while (loper.Volgende(van, naar)) gelopen.push_back(Zet{van, naar});
    ASSERT_EQ(gelopen, gewoon) << StellingTekst(p);
  }
  ++bekeken;
  if (rest == 0) return;
  const int laatste = p.EersteZet + static_cast<int>(gewoon.size()) - 1;
  const BordSets sets = BordSets::Van(p);
  for (const Zet& zet : gewoon) {
    Stelling kind = NaZet(p, zet);
    // The search's children come from the sets and the move alone.
    BordSets kindSets = sets;
    const int verschil = kindSets.Doe(zet, p.AanZet);
    ASSERT_EQ(kindSets, BordSets::Van(kind)) << StellingTekst(p) << " " << zet.Tekst();
    ASSERT_EQ(p.Materiaal + verschil, kind.Materiaal) << StellingTekst(p) << " " << zet.Tekst();
    kind.EersteZet = laatste + 1;
    VergelijkGeneratie(lijst, kind, rest - 1, bekeken);
  }
}

// The search's generation shortcuts (plain moves written directly, pieces without a capture
// skipped once a capture is known, the horizon's kind-of-move question) must agree with the
// plain generator everywhere: men and kings, blocked sides, captures backwards, kings stopped
// by the frame or by two pieces in a row.
TEST(Generatie, ShortcutsAgreeWithThePlainGenerator) {
  int bekeken = 0;
  for (const char* tekst :
       {"start", "1:13,15,17,19,22,24,26,28,D44:53,55,57,59,62,64,D66,68",
        "2:D33,35,D13,22,26:44,D66,75,D88,62", "2:D24,0,D57,35:D46,D68,0,73", "1:D13:24,35,D79",
        "1:D46:79", "1:13:22,24,35", "2:33:", "1:44:33", "1:13,33:24,44,66,46,68", "1:13,37:48"}) {
    ZettenLijst lijst;
    Stelling p = Positie(tekst);
    p.EersteZet = 1;
    VergelijkGeneratie(lijst, p, 5, bekeken);
  }
  EXPECT_GT(bekeken, 15000);
}

// The same on random crowded positions, where several men of one side jump at once (in piece
// order, whatever their squares), men and kings capture side by side, and the principal-variation
// move stands in front: every window equals the plain generator's, and so does the kind of move.
TEST(Generatie, AgreesWithThePlainGeneratorOnRandomPositions) {
  std::mt19937 toeval(29);
  ZettenLijst lijst;
  int sprongen = 0;  // positions where two men or more have a capture
  for (int n = 0; n < 20000; ++n) {
    std::vector<int> velden[3];
    for (int veld = 12; veld <= 89; ++veld) {
      if (!IsDonkerVeld(veld)) continue;
      const int worp = static_cast<int>(toeval() % 12);
      const int kant = worp % 2 + 1;
      if (worp >= 6 || velden[kant].size() == 12) continue;
      // Men never stand on their own far row; now and then a king.
      const bool dame = worp == 5 || (kant == 1 ? veld > 81 : veld < 20);
      velden[kant].push_back(dame ? -veld : veld);
    }
    std::string tekst = std::to_string(n % 2 + 1);
    for (int kant = 1; kant <= 2; ++kant) {
      // The pieces in a shuffled numbering, so that piece order is not square order.
      std::shuffle(velden[kant].begin(), velden[kant].end(), toeval);
      tekst += ':';
      for (std::size_t i = 0; i < velden[kant].size(); ++i) {
        if (i) tekst += ',';
        const int v = velden[kant][i];
        tekst += (v < 0 ? "D" : "") + std::to_string(std::abs(v));
      }
    }
    Stelling p = Positie(tekst);
    p.EersteZet = 1 + n % 7;
    const auto [gewoon, langste] = Genereer(lijst, p, false, nullptr);
    ASSERT_EQ(Genereer(lijst, p, true, nullptr), std::make_pair(gewoon, langste)) << tekst;
    ASSERT_EQ(ZetSoort(p), std::min(langste, 3)) << tekst;
    if (!gewoon.empty()) {
      const Zet& voor = gewoon[toeval() % gewoon.size()];
      std::vector<Zet> metVolg{voor};
      for (const Zet& z : gewoon)
        if (!(z == voor)) metVolg.push_back(z);
      ASSERT_EQ(Genereer(lijst, p, true, &voor), std::make_pair(metVolg, langste)) << tekst;
    }
    int slaand = 0;
    for (std::size_t i = 0; i < gewoon.size(); ++i)
      if (gewoon[i].Lengte() == 3 && (i == 0 || gewoon[i][0] != gewoon[i - 1][0])) ++slaand;
    if (slaand >= 2) ++sprongen;
  }
  EXPECT_GT(sprongen, 1000);
}

// Near ply 48 the table's last columns are filled and read as in the transcription, and the
// nodes at ply 48 are leaves.
TEST(TegenReferentieDiep, LinesEndingAtPly48) {
  ZettenLijst lijstA, lijstB;
  Zoeker snel(lijstA);
  test::ReferentieZoeker ref(lijstB);
  Stelling a = Positie("1:D15,22,37:D84,77,64"), b = a;
  a.EersteZet = b.EersteZet = 100;
  EXPECT_EQ(snel.Zoek(a, 44, 48, -Winst, Winst), ref.Zoek(b, 44, 48, -Winst, Winst));
  EXPECT_EQ(snel.Knopen, ref.Knopen);
  for (int k = 44; k <= MaxNiveau; ++k) EXPECT_EQ(snel.HoofdVariant(44, k), ref.hv_[44][k]) << k;
  EXPECT_FALSE(snel.HoofdVariant(44, 47).Leeg());
  EXPECT_TRUE(snel.HoofdVariant(44, 48).Leeg());
}

}  // namespace
}  // namespace velvik
