#include <gtest/gtest.h>

#include <random>

#include "rules/stelling.h"
#include "rules/stellingtekst.h"

namespace velvik {
namespace {

Stelling Begin() {
  Stelling s{};
  ZetBeginStelling(s);
  return s;
}

Stelling Tekst(const std::string& t) {
  std::string fout;
  auto s = LeesStellingTekst(t, fout);
  EXPECT_TRUE(s.has_value()) << fout;
  return s.value_or(Stelling{});
}

// The picture number depends only on the side-1 bit and the king bit.
TEST(StukBeeld, SideAndKingBitsChooseThePicture) {
  EXPECT_EQ(StukBeeld(0x2C), 1);
  EXPECT_EQ(StukBeeld(0xAC), 2);
  EXPECT_EQ(StukBeeld(0x1C), 3);
  EXPECT_EQ(StukBeeld(0x9C), 4);
}

// The initial position: frame, empty middle rows, numbered men, side 1 to move.
TEST(BeginStelling, FrameMenAndSideToMove) {
  const Stelling s = Begin();
  for (int cel : {1, 5, 11, 20, 21, 50, 51, 90, 95, 100}) EXPECT_EQ(s.Bord[cel], Rand) << cel;
  for (int cel : {12, 14, 42, 44, 46, 48, 53, 55, 57, 59}) EXPECT_EQ(s.Bord[cel], Leeg) << cel;
  EXPECT_EQ(s.Bord[13], 0x29);
  EXPECT_EQ(s.Bord[88], 0x1C);
  EXPECT_EQ(s.Bord[33], 0x21);
  EXPECT_EQ(s.Bord[62], 0x11);
  EXPECT_EQ(s.Stukken[1][12], 19);
  EXPECT_EQ(s.Stukken[2][5], 73);
  EXPECT_EQ(s.Materiaal, 0);
  EXPECT_EQ(s.AanZet, 1);
  EXPECT_TRUE(IsBruikbaar(s));
}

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
  Stelling s = Tekst("2:D33,0,15:44,D66,62");
  s.EersteZet = 77;
  s.LaatsteZet = 123456;
  ASSERT_LT(s.Materiaal, 0);
  const auto b = NaarBestand(s);
  EXPECT_EQ(UitBestand(b), s);
}

// Reading takes any bytes; IsBruikbaar tells which records are safe to play on.
TEST(IsBruikbaar, RefusesMalformedRecords) {
  struct Geval {
    const char* wat;
    void (*maak)(Stelling&);
  };
  const Geval gevallen[] = {
      {"side to move 0", [](Stelling& s) { s.AanZet = 0; }},
      {"side to move 7", [](Stelling& s) { s.AanZet = 7; }},
      {"frame cell emptied", [](Stelling& s) { s.Bord[20] = 0; }},
      {"king bit on a frame cell", [](Stelling& s) { s.Bord[95] = 0xC0; }},
      {"piece on a light square", [](Stelling& s) { s.Bord[43] = 0x21; s.Stukken[1][1] = 43; s.Bord[33] = 0; }},
      {"piece byte with both sides", [](Stelling& s) { s.Bord[33] = 0x31; }},
      {"piece number 0", [](Stelling& s) { s.Bord[33] = 0x20; }},
      {"piece number 13", [](Stelling& s) { s.Bord[33] = 0x2D; }},
      {"entry points elsewhere", [](Stelling& s) { s.Stukken[1][1] = 44; }},
      {"king bit disagrees", [](Stelling& s) { s.Stukken[1][1] = 0x80 | 33; }},
      {"dangling entry", [](Stelling& s) { s.Bord[33] = 0; }},
      {"wrong material", [](Stelling& s) { s.Materiaal = 10; }},
      {"entry to a frame cell", [](Stelling& s) { s.Stukken[2][1] = 0; s.Bord[62] = 0; s.Stukken[2][1] = 99; }},
  };
  for (const auto& g : gevallen) {
    Stelling s = Begin();
    g.maak(s);
    EXPECT_FALSE(IsBruikbaar(s)) << g.wat;
  }
  EXPECT_FALSE(IsBruikbaar(Stelling{}));
}

// Random bytes almost never form a usable position, and the check itself never misbehaves.
TEST(IsBruikbaar, RandomBytesAreHandled) {
  std::mt19937 rng(12345);
  std::array<std::uint8_t, BestandsGrootte> b{};
  int bruikbaar = 0;
  for (int n = 0; n < 2000; ++n) {
    for (auto& x : b) x = static_cast<std::uint8_t>(rng());
    bruikbaar += IsBruikbaar(UitBestand(b));
  }
  EXPECT_EQ(bruikbaar, 0);
}

// The position text reads pieces, kings and captured placeholders, and names what is wrong.
TEST(StellingTekst, ReadsAndRefuses) {
  const Stelling s = Tekst("1:33,35,D13:44,0,66");
  EXPECT_EQ(s.Bord[13], 0xA3);
  EXPECT_EQ(s.Stukken[2][2], 0);
  EXPECT_EQ(s.Bord[66], 0x13);
  EXPECT_EQ(s.Materiaal, 50 - 20);
  EXPECT_TRUE(IsBruikbaar(s));
  EXPECT_EQ(StellingTekst(s), "1:33,35,D13:44,0,66");
  EXPECT_EQ(StellingTekst(Tekst("2:33:")), "2:33:");

  for (const char* fout : {"1:34:", "1:20:", "1:33:33", "3:33:", "1:33", "1:x:", "1:D0:",
                           "1:13,15,17,19,22,24,26,28,33,35,37,39,42:"}) {
    std::string melding;
    EXPECT_FALSE(LeesStellingTekst(fout, melding).has_value()) << fout;
    EXPECT_FALSE(melding.empty()) << fout;
  }
}

}  // namespace
}  // namespace velvik
