#include <gtest/gtest.h>

#include <random>

#include "rules/stelling.h"
#include "rules/stellingtekst.h"
#include "tests/hulp/testhulp.h"

namespace velvik {
namespace {

using test::Begin;

// The 135-byte file form has a fixed layout: material, pieces interleaved by side, the board,
// the move window, the side to move.
TEST(Bestandsvorm, InitialPositionBytes) {
  Stelling s = Begin();
  s.EersteZet = 0x01020304;
  s.LaatsteZet = -2;
  const auto b = NaarBestand(s);
  const std::array<std::uint8_t, 24> stukken = {0x21, 0x3E, 0x23, 0x40, 0x25, 0x42, 0x27, 0x44,
                                                0x16, 0x49, 0x18, 0x4B, 0x1A, 0x4D, 0x1C, 0x4F,
                                                0x0D, 0x52, 0x0F, 0x54, 0x11, 0x56, 0x13, 0x58};
  EXPECT_EQ(b[0], 0);
  EXPECT_EQ(b[1], 0);
  for (int i = 0; i < 24; ++i) EXPECT_EQ(b[2 + i], stukken[i]) << i;
  EXPECT_EQ(b[26], 0x40);
  EXPECT_EQ(b[38], 0x29);
  EXPECT_EQ(b[126], 0x04);
  EXPECT_EQ(b[129], 0x01);
  EXPECT_EQ(b[130], 0xFE);
  EXPECT_EQ(b[133], 0xFF);
  EXPECT_EQ(b[134], 1);
}

// Writing and reading back gives the identical record, negative material and window included.
TEST(Bestandsvorm, RoundTripKeepsEveryField) {
  std::string fout;
  Stelling s = LeesStellingTekst("2:D33,0,15:44,D66,62", fout).value();
  s.EersteZet = 77;
  s.LaatsteZet = 123456;
  ASSERT_LT(s.Materiaal, 0);
  const auto b = NaarBestand(s);
  EXPECT_EQ(UitBestand(b), s);
}

// Reading takes any bytes; random bytes almost never form a usable position, and the check
// itself never misbehaves on them.
TEST(Bestandsvorm, RandomBytesAreHandled) {
  std::mt19937 rng(12345);
  std::array<std::uint8_t, BestandsGrootte> b{};
  int bruikbaar = 0;
  for (int n = 0; n < 2000; ++n) {
    for (auto& x : b) x = static_cast<std::uint8_t>(rng());
    bruikbaar += IsBruikbaar(UitBestand(b));
  }
  EXPECT_EQ(bruikbaar, 0);
}

}  // namespace
}  // namespace velvik
