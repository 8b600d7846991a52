#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "ai/iteratie.h"
#include "rules/stellingtekst.h"
#include "tests/hulp/testhulp.h"

namespace velvik {
namespace {

using test::Positie;

struct Verloop {
  std::vector<Iteratie> iteraties;
  ZoekUitkomst uitkomst;
};

Verloop Zoek(const std::string& positie, int maxDiepte, const std::function<bool()>& tijdOp = {},
             const std::atomic<bool>* stop = nullptr) {
  Denker denker;
  Verloop v;
  ZoekOpdracht opdracht;
  opdracht.MaxDiepte = maxDiepte;
  opdracht.TijdOp = tijdOp;
  opdracht.NaIteratie = [&v](const Iteratie& it) { v.iteraties.push_back(it); };
  opdracht.Stop = stop;
  v.uitkomst = denker.Zoek(Positie(positie), opdracht);
  return v;
}

std::vector<int> Diepten(const Verloop& v) {
  std::vector<int> d;
  for (const Iteratie& it : v.iteraties) d.push_back(it.Diepte);
  return d;
}

std::vector<std::string> Teksten(const Lijn& lijn) {
  std::vector<std::string> t;
  for (int k = 0; k < lijn.Lengte; ++k) t.push_back(lijn.Zetten[k].Tekst());
  return t;
}

// The result is the last finished iteration's: score, depth, line and its first move, and the
// nodes of all iterations together.
void VerwachtLaatsteIteratie(const Verloop& v) {
  ASSERT_FALSE(v.iteraties.empty());
  const Iteratie& laatste = v.iteraties.back();
  EXPECT_EQ(v.uitkomst.Diepte, laatste.Diepte);
  EXPECT_EQ(v.uitkomst.Waarde, laatste.Waarde);
  EXPECT_EQ(Teksten(v.uitkomst.Variant), Teksten(laatste.Variant));
  EXPECT_EQ(v.uitkomst.BesteZet, laatste.Variant.Zetten[0]);
  std::uint64_t knopen = 0;
  for (const Iteratie& it : v.iteraties) knopen += it.Knopen;
  EXPECT_EQ(v.uitkomst.Knopen, knopen);
}

// Without a clock the iterations run 1..D, one report each, and every report counts the
// nodes of its own iteration only (the first of the initial position: root + 7 children).
TEST(ZoekIteratief, RunsEveryDepthUpToTheMaximum) {
  const Verloop v = Zoek("start", 8);
  EXPECT_EQ(Diepten(v), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
  EXPECT_EQ(v.iteraties[0].Knopen, 8u);
  EXPECT_EQ(v.iteraties[0].Variant.Lengte, 1);
  EXPECT_FALSE(v.uitkomst.Gestopt);
  EXPECT_FALSE(v.uitkomst.EnigeZet);
  EXPECT_EQ(v.uitkomst.LaatsteZet, 7);  // the root's seven moves
  VerwachtLaatsteIteratie(v);
}

// The iterations stop early at a single legal move (after depth 1) and at a forced result.
TEST(ZoekIteratief, StopsAtASingleMoveAndAtAForcedResult) {
  const Verloop enkel = Zoek("1:42:64,75", 10);
  EXPECT_EQ(Diepten(enkel), (std::vector<int>{1}));
  EXPECT_EQ(enkel.uitkomst.Waarde, -10);
  EXPECT_TRUE(enkel.uitkomst.EnigeZet);
  EXPECT_EQ(enkel.uitkomst.BesteZet.Tekst(), "42,53");

  const Verloop verlies = Zoek("1:33:53,73", 10);
  EXPECT_EQ(Diepten(verlies), (std::vector<int>{1, 2}));
  EXPECT_EQ(verlies.uitkomst.Waarde, 2 - Winst);

  const Verloop geenZet = Zoek("1:13:22,24,35", 10);
  EXPECT_EQ(Diepten(geenZet), (std::vector<int>{1}));
  EXPECT_EQ(geenZet.uitkomst.Waarde, -Winst);
  EXPECT_TRUE(geenZet.uitkomst.BesteZet.Leeg());
  EXPECT_EQ(geenZet.uitkomst.Variant.Lengte, 0);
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
  VerwachtLaatsteIteratie(drie);

  // Asked even after the last iteration, which the maximum depth would have ended anyway.
  gevraagd = 0;
  Zoek("start", 2, [&gevraagd] { return ++gevraagd > 100; });
  EXPECT_EQ(gevraagd, 2);
}

// A searcher used again gives what a fresh one gives: nothing of an earlier search (its line,
// its single-move flag, a stop) carries over into the next.
TEST(ZoekIteratief, ASearcherUsedAgainGivesTheSameResults) {
  Denker denker;
  ZoekOpdracht opdracht;
  opdracht.MaxDiepte = 6;
  denker.Zoek(Positie("1:42:64,75"), opdracht);  // a single move: sets the flag
  denker.Zoek(Positie("2:D33,35,D13,22,26:44,D66,75,D88,62"), opdracht);
  std::atomic<bool> stop{true};
  opdracht.Stop = &stop;
  denker.Zoek(Positie("start"), opdracht);
  opdracht.Stop = nullptr;

  std::vector<Iteratie> opnieuw;
  opdracht.NaIteratie = [&opnieuw](const Iteratie& it) { opnieuw.push_back(it); };
  const ZoekUitkomst u = denker.Zoek(Positie("start"), opdracht);
  const Verloop vers = Zoek("start", 6);
  ASSERT_EQ(opnieuw.size(), vers.iteraties.size());
  for (std::size_t i = 0; i < opnieuw.size(); ++i) {
    EXPECT_EQ(opnieuw[i].Waarde, vers.iteraties[i].Waarde) << i;
    EXPECT_EQ(opnieuw[i].Knopen, vers.iteraties[i].Knopen) << i;
    EXPECT_EQ(Teksten(opnieuw[i].Variant), Teksten(vers.iteraties[i].Variant)) << i;
  }
  EXPECT_FALSE(u.EnigeZet);
  EXPECT_FALSE(u.Gestopt);
}

// A single legal move is reported as that move alone, also by a searcher whose table still
// holds a longer line from an earlier search: the line is what this search found.
TEST(ZoekIteratief, ASingleMoveIsReportedAloneAfterAnEarlierSearch) {
  Denker denker;
  ZoekOpdracht opdracht;
  opdracht.MaxDiepte = 6;
  denker.Zoek(Positie("start"), opdracht);  // leaves a line of several moves in the table
  std::vector<Iteratie> iteraties;
  opdracht.NaIteratie = [&iteraties](const Iteratie& it) { iteraties.push_back(it); };
  const ZoekUitkomst u = denker.Zoek(Positie("1:42:64,75"), opdracht);
  const std::vector<std::string> alleen{"42,53"};
  EXPECT_TRUE(u.EnigeZet);
  EXPECT_EQ(Teksten(u.Variant), alleen);
  ASSERT_EQ(iteraties.size(), 1u);
  EXPECT_EQ(Teksten(iteraties[0].Variant), alleen);
  EXPECT_EQ(Teksten(Zoek("1:42:64,75", 6).uitkomst.Variant), alleen);
}

// A node that finds the stop flag set returns at once without visiting a child: the check is
// made in every node, not only between iterations.
TEST(Stoppen, EveryNodeChecksTheFlag) {
  ZettenLijst lijst;
  Zoeker z(lijst);
  std::atomic<bool> stop{true};
  z.Stop = &stop;
  Stelling p = Positie("start");
  p.EersteZet = 1;
  z.Zoek(p, 0, 10, -Winst, Winst);
  EXPECT_EQ(z.Knopen, 0u);
  stop = false;
  z.Zoek(p, 0, 1, -Winst, Winst);
  EXPECT_EQ(z.Knopen, 8u);
}

// A flag set before the search: no iteration runs, nothing is reported, and the result says
// that it was stopped.
TEST(Stoppen, BeforeTheFirstIteration) {
  std::atomic<bool> stop{true};
  const Verloop v = Zoek("start", 8, {}, &stop);
  EXPECT_TRUE(v.iteraties.empty());
  EXPECT_TRUE(v.uitkomst.Gestopt);
  EXPECT_EQ(v.uitkomst.Diepte, 0);
  EXPECT_EQ(v.uitkomst.Knopen, 0u);
  EXPECT_TRUE(v.uitkomst.BesteZet.Leeg());
}

// A flag set from another thread while a search without any limit runs (it would take far
// longer than the test may): the search ends, the iteration it was in is dropped, and the
// result is the last finished iteration's.
TEST(Stoppen, FromAnotherThreadDuringALongSearch) {
  std::atomic<bool> stop{false};
  std::mutex m;
  std::condition_variable cv;
  int gemeld = 0;
  Verloop v;
  std::thread zoeker([&] {
    Denker denker;
    ZoekOpdracht opdracht;
    opdracht.MaxDiepte = MaxNiveau;
    opdracht.Stop = &stop;
    opdracht.NaIteratie = [&](const Iteratie& it) {
      v.iteraties.push_back(it);
      std::lock_guard<std::mutex> slot(m);
      gemeld = it.Diepte;
      cv.notify_one();
    };
    v.uitkomst = denker.Zoek(Positie("start"), opdracht);
  });
  {
    std::unique_lock<std::mutex> slot(m);
    cv.wait(slot, [&] { return gemeld >= 5; });
  }
  stop = true;
  zoeker.join();
  EXPECT_TRUE(v.uitkomst.Gestopt);
  ASSERT_GE(v.iteraties.size(), 5u);
  EXPECT_LT(v.uitkomst.Diepte, MaxNiveau);
  for (std::size_t i = 0; i < v.iteraties.size(); ++i)
    EXPECT_EQ(v.iteraties[i].Diepte, static_cast<int>(i) + 1);
  VerwachtLaatsteIteratie(v);
}

}  // namespace
}  // namespace velvik
