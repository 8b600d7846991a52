// Counts heap allocations made while a search runs: the search keeps its moves in the shared
// list, its line in a table made once and each node's child record on the stack.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "ai/iteratie.h"
#include "rules/stellingtekst.h"

namespace {
std::atomic<bool> tellen{false};
std::atomic<long> toewijzingen{0};
}  // namespace

// The replacements pair malloc with free themselves; GCC cannot see that and warns at every
// delete it inlines.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t n) {
  if (tellen) ++toewijzingen;
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace velvik {
namespace {

// A whole iterative search, with a progress report and a stop flag, allocates nothing once the
// searcher's list and table exist.
TEST(Allocatie, NoneDuringASearch) {
  std::string fout;
  Stelling p = *LeesStellingTekst("1:13,15,17,19,22,24,26,28,D44:53,55,57,59,62,64,D66,68", fout);
  Denker denker;
  int iteraties = 0;
  std::atomic<bool> stop{false};
  ZoekOpdracht opdracht;
  opdracht.MaxDiepte = 7;
  opdracht.NaIteratie = [&iteraties](const Iteratie&) { ++iteraties; };
  opdracht.Stop = &stop;
  toewijzingen = 0;
  tellen = true;
  const ZoekUitkomst uitkomst = denker.Zoek(p, opdracht);
  tellen = false;
  EXPECT_EQ(iteraties, 7);
  EXPECT_GT(uitkomst.Knopen, 1000u);
  EXPECT_EQ(toewijzingen.load(), 0);

  // The counter does count: a vector that grows is seen.
  toewijzingen = 0;
  tellen = true;
  std::vector<int> v(1000);
  tellen = false;
  EXPECT_GE(toewijzingen.load(), 1);
}

}  // namespace
}  // namespace velvik
