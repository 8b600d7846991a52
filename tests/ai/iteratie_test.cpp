#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ai/iteratie.h"
#include "rules/stellingtekst.h"
#include "tests/hulp/testhulp.h"

namespace velvik {
namespace {

using test::Positie;

struct Verloop {
  std::vector<Iteratie> iteraties;
  int waarde = 0;
};

Verloop Zoek(const std::string& positie, int maxDiepte, const std::function<bool()>& tijdOp = {}) {
  ZettenLijst lijst;
  Zoeker z(lijst);
  Stelling p = Positie(positie);
  Verloop v;
  v.waarde = ZoekIteratief(z, p, maxDiepte, tijdOp,
                           [&v](const Iteratie& it) { v.iteraties.push_back(it); });
  return v;
}

std::vector<int> Diepten(const Verloop& v) {
  std::vector<int> d;
  for (const Iteratie& it : v.iteraties) d.push_back(it.Diepte);
  return d;
}

// Without a clock the iterations run 1..D, one report each, and every report counts the
// nodes of its own iteration only (the first of the initial position: root + 7 children).
TEST(ZoekIteratief, RunsEveryDepthUpToTheMaximum) {
  const Verloop v = Zoek("start", 8);
  EXPECT_EQ(Diepten(v), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
  EXPECT_EQ(v.iteraties[0].Knopen, 8u);
  EXPECT_EQ(v.waarde, v.iteraties.back().Waarde);
}

// The iterations stop early at a single legal move (after depth 1) and at a forced result.
TEST(ZoekIteratief, StopsAtASingleMoveAndAtAForcedResult) {
  const Verloop enkel = Zoek("1:42:64,75", 10);
  EXPECT_EQ(Diepten(enkel), (std::vector<int>{1}));
  EXPECT_EQ(enkel.waarde, -10);

  const Verloop verlies = Zoek("1:33:53,73", 10);
  EXPECT_EQ(Diepten(verlies), (std::vector<int>{1, 2}));
  EXPECT_EQ(verlies.waarde, 2 - Winst);

  const Verloop geenZet = Zoek("1:13:22,24,35", 10);
  EXPECT_EQ(Diepten(geenZet), (std::vector<int>{1}));
  EXPECT_EQ(geenZet.waarde, -Winst);
}

// The clock is asked after every iteration, before the other stop rules; the first
// iteration always runs and a running iteration is never cut short.
TEST(ZoekIteratief, TheClockForbidsOnlyTheNextIteration) {
  int gevraagd = 0;
  const Verloop meteen = Zoek("start", 8, [&gevraagd] { return ++gevraagd >= 1; });
  EXPECT_EQ(Diepten(meteen), (std::vector<int>{1}));

  gevraagd = 0;
  const Verloop drie = Zoek("start", 8, [&gevraagd] { return ++gevraagd >= 3; });
  EXPECT_EQ(Diepten(drie), (std::vector<int>{1, 2, 3}));

  // Asked even after the last iteration, which the maximum depth would have ended anyway.
  gevraagd = 0;
  Zoek("start", 2, [&gevraagd] { return ++gevraagd > 100; });
  EXPECT_EQ(gevraagd, 2);
}

// A fresh turn clears what an earlier one left: the stop flag and the following flag.
TEST(ZoekIteratief, StartsFromCleanFlags) {
  ZettenLijst lijst;
  Zoeker z(lijst);
  Stelling p = Positie("start");
  z.StopZoeken = -1;
  lijst.VolgHoofdVariant = 1;
  std::vector<Iteratie> iteraties;
  ZoekIteratief(z, p, 3, {}, [&iteraties](const Iteratie& it) { iteraties.push_back(it); });
  EXPECT_EQ(iteraties.size(), 3u);
  EXPECT_EQ(iteraties[0].Knopen, 8u);
  EXPECT_EQ(p.EersteZet, 1);
  EXPECT_EQ(lijst.VolgHoofdVariant, 1);
}

}  // namespace
}  // namespace velvik
