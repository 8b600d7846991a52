#include <gtest/gtest.h>

#include "rules/zet.h"
#include "tests/hulp/testhulp.h"

namespace velvik {
namespace {

using test::Positie;
using test::Z;

// A plain move moves the piece and its list entry, and nothing else.
TEST(DoeZet, PlainMove) {
  Stelling s{};
  ZetBeginStelling(s);
  DoeZet(s, Z({33, 44}), true);
  EXPECT_EQ(s.Bord[44], 0x21);
  EXPECT_EQ(s.Bord[33], 0);
  EXPECT_EQ(s.Stukken[1][1], 44);
  EXPECT_EQ(s.Materiaal, 0);
  EXPECT_EQ(s.AanZet, 1);
  EXPECT_TRUE(IsBruikbaar(s));
}

// A two-leg capture removes both men leg by leg and credits their value to the mover.
TEST(DoeZet, DoubleCapture) {
  Stelling s = Positie("1:33:44,66");
  DoeZet(s, Z({33, 55, 44, 55, 77, 66}), true);
  for (int v : {33, 44, 55, 66}) EXPECT_EQ(s.Bord[v], 0) << v;
  EXPECT_EQ(s.Bord[77], 0x21);
  EXPECT_EQ(s.Stukken[2][1], 0);
  EXPECT_EQ(s.Stukken[2][2], 0);
  EXPECT_EQ(s.Materiaal, -10 + 20);
  EXPECT_TRUE(IsBruikbaar(s));
}

struct Kroning {
  const char* positie;
  std::vector<int> zet;
  bool promotie;
  int veld;       // where the piece ends
  bool dame;      // whether it is a king there
  int materiaal;  // Materiaal afterwards
  friend void PrintTo(const Kroning& k, std::ostream* os) {
    *os << k.positie << (k.promotie ? "" : " without crowning");
  }
};

class DoeZetKroning : public ::testing::TestWithParam<Kroning> {};

// Crowning happens only on the last leg, only for a man, only with the promotion flag, and
// material follows every capture and crowning.
TEST_P(DoeZetKroning, CrownsOnlyWhenTheMoveEndsOnTheLastRow) {
  const Kroning& k = GetParam();
  Stelling s = Positie(k.positie);
  Zet zet;
  for (int v : k.zet) zet.Voeg(v);
  DoeZet(s, zet, k.promotie);
  const std::uint8_t b = s.Bord[k.veld];
  ASSERT_NE(b, 0);
  EXPECT_EQ(static_cast<bool>(b & DameBit), k.dame);
  EXPECT_EQ(s.Materiaal, k.materiaal);
  EXPECT_TRUE(IsBruikbaar(s));
}

INSTANTIATE_TEST_SUITE_P(
    Gevallen, DoeZetKroning,
    ::testing::Values(
        Kroning{"1:73:", {73, 84}, true, 84, true, 30},    // side 1 man reaches row 8
        Kroning{"1:73:", {73, 84}, false, 84, false, 10},  // flag false: stays a man
        Kroning{"2::24", {24, 13}, true, 13, true, -30},   // side 2 man reaches row 1
        Kroning{"2::26", {26, 15}, true, 15, true, -30},
        Kroning{"2::26", {26, 17}, true, 17, true, -30},
        Kroning{"2::28", {28, 19}, true, 19, true, -30},
        Kroning{"2:D24:35", {35, 13, 24}, true, 13, true, -30},  // side 2 takes a king: -30
        Kroning{"2:24:35", {35, 13, 24}, true, 13, true, -30},   // side 2 takes a man: -10
        Kroning{"1:62:73,75", {62, 84, 73, 84, 66, 75}, true, 66, false, 10},  // leaves row 8
        Kroning{"1:62:73", {62, 84, 73}, true, 84, true, 30},                  // ends on row 8
        Kroning{"1:64:75", {64, 86, 75}, true, 86, true, 30},  // capture ends on row 8
        Kroning{"1:D44:", {44, 88}, true, 88, true, 30}));     // a king earns nothing

}  // namespace
}  // namespace velvik
