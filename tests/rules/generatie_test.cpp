#include <gtest/gtest.h>

#include <bit>
#include <random>

#include "rules/perft.h"
#include "tests/hulp/testhulp.h"

namespace velvik {
namespace {

using test::Positie;
using test::Zetten;
using Lijst = std::vector<std::string>;

struct Generatie {
  const char* wat;
  const char* positie;
  Lijst zetten;
  friend void PrintTo(const Generatie& g, std::ostream* os) { *os << g.wat; }
};

class GeneratieTest : public ::testing::TestWithParam<Generatie> {};

// The list holds exactly the longest moves, in the fixed order: piece number, direction
// 1..4, a king's steps by distance, capture branches depth-first in direction order.
TEST_P(GeneratieTest, ListsTheLongestMovesInGenerationOrder) {
  EXPECT_EQ(Zetten(GetParam().positie), GetParam().zetten) << GetParam().wat;
}

INSTANTIATE_TEST_SUITE_P(
    Gevallen, GeneratieTest,
    ::testing::Values(
        Generatie{"initial position",
                  "start",
                  {"33,44", "33,42", "35,46", "35,44", "37,48", "37,46", "39,48"}},
        Generatie{"double capture beats the single and the plain move",
                  "1:33:44,66",
                  {"33,55,44,55,77,66"}},
        Generatie{"king lands directly behind, plain moves dropped", "1:D13:46", {"13,57,46"}},
        Generatie{"man captures round the ring, both ways",
                  "1:35:46,66,64,44",
                  {"35,57,46,57,75,66,75,53,64,53,35,44", "35,53,44,53,75,64,75,57,66,57,35,46"}},
        Generatie{"king slides on to a second capture", "1:D13:35,68", {"13,46,35,46,79,68"}},
        Generatie{"blocked side has nothing", "1:13:22,24,35", {}},
        Generatie{"side without pieces has nothing", "2:33:", {}},
        Generatie{"a capture by piece 2 drops piece 1's plain moves", "1:13,37:48", {"37,59,48"}},
        Generatie{"three-piece captures of two pieces survive, two-piece ones do not",
                  "1:13,33:24,44,66,46,68",
                  {"13,35,24,35,57,46,57,79,68", "13,35,24,35,57,46,57,75,66",
                   "33,55,44,55,77,66,77,59,68"}},
        Generatie{"men capture backwards but never step backwards", "1:44:33", {"44,22,33"}},
        Generatie{"man with no capture keeps to forward steps", "1:44:", {"44,55", "44,53"}},
        Generatie{"a man on its crowning row goes on as a man", "1:64:75,68", {"64,86,75"}},
        Generatie{
            "king stopped by two pieces in a row and by the frame", "1:D13:24,35,D79", {"13,22"}},
        Generatie{"king with a piece and the frame behind it",
                  "1:D46:79",
                  {"46,57", "46,68", "46,55", "46,64", "46,73", "46,82", "46,37", "46,28", "46,19",
                   "46,35", "46,24", "46,13"}},
        Generatie{
            "king stopped by its own piece", "1:D13,35:", {"13,24", "13,22", "35,46", "35,44"}},
        Generatie{"king walks every direction by rising distance",
                  "1:D44:",
                  {"44,55", "44,66", "44,77", "44,88", "44,53", "44,62", "44,35", "44,26", "44,17",
                   "44,33", "44,22"}},
        Generatie{"side 2 moves down the board", "2::55", {"55,46", "55,44"}}));

// With the principal-variation move already in the first entry, it stands there once and the
// other legal moves follow it in generation order.
TEST(Generatie, PrincipalVariationMoveIsNotListedTwice) {
  ZettenLijst zetten;
  Stelling s = Positie("start");
  s.EersteZet = 5;
  zetten.Plaats(5) = Zet({37, 46});
  zetten.VolgHoofdVariant(true);
  zetten.BeginGeneratie(s.EersteZet);
  zetten.GenereerAllePlaatsen(s);
  Lijst lijst;
  for (int i = 5; i <= zetten.Laatste(); ++i) lijst.push_back(zetten(i).Tekst());
  EXPECT_EQ(lijst, (Lijst{"37,46", "33,44", "33,42", "35,46", "35,44", "37,48", "39,48"}));
}

// The list grows instead of writing past its end when a generation starts near its capacity.
TEST(Generatie, ListGrowsPastItsInitialCapacity) {
  ZettenLijst zetten;
  Stelling s = Positie("1:D44,D46,D48,D13:");
  s.EersteZet = ZettenLijst::BeginCapaciteit - 3;
  zetten.BeginGeneratie(s.EersteZet);
  zetten.GenereerAllePlaatsen(s);
  EXPECT_GT(zetten.Laatste(), ZettenLijst::BeginCapaciteit);
  EXPECT_GE(zetten.Capaciteit(), zetten.Laatste());
  EXPECT_EQ(zetten(s.EersteZet).Tekst(), "44,55");
}

struct PerftRij {
  const char* positie;
  std::vector<std::uint64_t> telling;
  friend void PrintTo(const PerftRij& r, std::ostream* os) { *os << r.positie; }
};

class PerftTest : public ::testing::TestWithParam<PerftRij> {};

// Move-path counts agree with an independent count made from the rules alone
// (tests/rules/perft_referentie.py); deeper counts belong to velvik-analyse perft.
TEST_P(PerftTest, AgreesWithTheIndependentCount) {
  ZettenLijst zetten;
  const auto& rij = GetParam();
  EXPECT_EQ(Perft(zetten, Positie(rij.positie), static_cast<int>(rij.telling.size())), rij.telling);
}

INSTANTIATE_TEST_SUITE_P(
    Tabel, PerftTest,
    ::testing::Values(PerftRij{"start", {7, 49, 302, 1469, 7473, 37628, 187302}},
                      // kings of both sides, light to move
                      PerftRij{"1:D33,35,D13,22,26:44,D66,75,D88,62", {1, 1, 5, 32, 168, 1050}},
                      // dark to move with a forced capture
                      PerftRij{"2:D46,24,28,39:D57,64,68,D13,82,86", {2, 3, 3, 6, 58, 161}},
                      // crowded middle game with a light king
                      PerftRij{"1:13,15,17,19,22,24,26,28,D44:53,55,57,59,62,64,D66,68",
                               {9, 32, 118, 792, 3691, 22545}},
                      // captured slots (0) left in the piece lists
                      PerftRij{"2:D24,0,D57,35:D46,D68,0,73", {11, 54, 435, 2296, 18590, 153394}}));

// Counting the last ply on the board sets (bulk) gives the independent counts too.
TEST_P(PerftTest, BulkCountAgreesWithTheIndependentCount) {
  ZettenLijst zetten;
  const auto& rij = GetParam();
  for (int d = 1; d <= static_cast<int>(rij.telling.size()); ++d) {
    const std::vector<std::uint64_t> verwacht(rij.telling.begin(), rij.telling.begin() + d);
    EXPECT_EQ(Perft(zetten, Positie(rij.positie), d, true), verwacht) << "diepte " << d;
  }
}

struct BulkRij {
  const char* wat;
  const char* positie;
  int diepte;
  friend void PrintTo(const BulkRij& r, std::ostream* os) { *os << r.wat; }
};

class BulkTest : public ::testing::TestWithParam<BulkRij> {};

// The bulk count of the last ply agrees with writing every move where counting differs most
// from the list: rings, captures through squares just emptied, kings stopped by two pieces or
// by the frame, a man that reaches the far row in mid-capture, captures of different lengths.
TEST_P(BulkTest, SameCountsAsWritingEveryMove) {
  const BulkRij& rij = GetParam();
  ZettenLijst zetten;
  const Stelling p = Positie(rij.positie);
  const auto vol = Perft(zetten, p, rij.diepte);
  EXPECT_EQ(Perft(zetten, p, rij.diepte, true), vol) << rij.wat;
  EXPECT_GT(vol.back(), 0u) << rij.wat;
}

INSTANTIATE_TEST_SUITE_P(
    Tabel, BulkTest,
    ::testing::Values(
        BulkRij{"a man captures round the ring both ways", "1:35:46,66,64,44,D88", 5},
        BulkRij{"kings of both sides that must capture", "2:D57,D79:46,24,D22,26,48", 5},
        BulkRij{"kings stopped by two pieces and by the frame", "1:D13,22,28:24,35,D79,77", 5},
        BulkRij{"a man on the far row captures on as a man", "1:64,13:75,68,D44", 5},
        BulkRij{"three-piece captures beat two-piece ones", "1:13,33:24,44,66,46,68", 5},
        BulkRij{"kings of both sides in a crowded middle game",
                "2:13,15,D17,19,22,24,26:53,55,57,D59,62,64,D66,68", 5},
        BulkRij{"men only, many exchanges", "1:22,24,26,28,33,35,37,39:53,55,57,59,62,64,66,68",
                6}));

// The bit count, in parallel where the machine has no instruction for it, on sets of every
// size up to the bound it promises (fewer than 256 bits in all).
TEST(Bulk, BitCountOfFourSets) {
  std::mt19937_64 toeval(3);
  for (int n = 0; n < 10000; ++n) {
    std::uint64_t set[4];
    for (auto& x : set) {
      x = toeval();
      if (n % 3 == 0) x &= toeval();  // sparse sets
    }
    if (n % 7 == 0) {
      // Full sets, up to 255 bits in all.
      set[0] = set[1] = set[2] = ~0ULL;
      set[3] = toeval() >> 1;
    }
    const int verwacht = std::popcount(set[0]) + std::popcount(set[1]) + std::popcount(set[2]) +
                         std::popcount(set[3]);
    ASSERT_EQ(bordsets::TelBits(set[0], set[1], set[2], set[3]), verwacht) << n;
    ASSERT_EQ(bordsets::TelBits(set[0]), std::popcount(set[0])) << n;
  }
}

// Counting on the board sets agrees with the generator's list on thousands of random positions
// full of kings, where captures cross squares emptied earlier in the same sequence and rings
// close; a failure names the position.
TEST(Bulk, CountAgreesWithTheListOnRandomPositions) {
  std::mt19937 toeval(14);
  ZettenLijst zetten;
  int meerSlagen = 0;  // positions whose longest capture takes two pieces or more
  for (int n = 0; n < 20000; ++n) {
    std::string kanten[3];
    int aantal[3] = {0, 0, 0};
    for (int rij = 1; rij <= 8; ++rij)
      for (int kol = 1; kol <= 8; ++kol) {
        const int veld = 10 * rij + kol + 1;
        if (!IsDonkerVeld(veld)) continue;
        const int worp = static_cast<int>(toeval() % 10);
        if (worp >= 4) continue;
        const int kant = worp % 2 + 1;
        // Men never stand on their own far row; kings go anywhere.
        const bool dame = worp >= 2 || (kant == 1 ? rij == 8 : rij == 1);
        if (aantal[kant] == 12) continue;
        ++aantal[kant];
        if (!kanten[kant].empty()) kanten[kant] += ',';
        if (dame) kanten[kant] += 'D';
        kanten[kant] += std::to_string(veld);
      }
    const std::string tekst = std::to_string(n % 2 + 1) + ":" + kanten[1] + ":" + kanten[2];
    Stelling p = Positie(tekst);
    const std::uint64_t geteld = BordSets::Van(p).TelZetten(p.AanZet);
    const bool heeftZetten = zetten.GenereerBord(p);
    const std::uint64_t gelijst = heeftZetten ? static_cast<std::uint64_t>(zetten.Laatste()) : 0;
    ASSERT_EQ(geteld, gelijst) << tekst;
    if (zetten.Langste() > MoetSlaan) ++meerSlagen;
    // The last two plies walked on the sets, captures and kings' moves included, as the list
    // gives them.
    ASSERT_EQ(Perft(zetten, p, 2, true), Perft(zetten, p, 2)) << tekst;
  }
  EXPECT_GT(meerSlagen, 1000);
}

}  // namespace
}  // namespace velvik
