/*
 * Checks the board record at three levels: the exact bytes of the starting position, the
 * consistency check that refuses damaged records, and the text form read into a record and written
 * back. The record holds each piece twice, as a byte on its square and as a square in its side's
 * numbered list, so most damaged cases change one of the two and leave the other behind.
 */
#include <gtest/gtest.h>

#include "rules/stelling.h"
#include "rules/stellingtekst.h"
#include "tests/hulp/testhulp.h"

namespace velvik {
namespace {

using test::Begin;

Stelling Tekst(const std::string& t) {
  std::string fout;
  auto s = LeesStellingTekst(t, fout);
  EXPECT_TRUE(s.has_value()) << fout;
  // The expectation above doesn't end the test, so a failed read yields a default record instead
  // of an access to an empty optional.
  return s.value_or(Stelling{});
}

// The initial position: frame, empty middle rows, numbered men, side 1 to move.
TEST(BeginStelling, FrameMenAndSideToMove) {
  const Stelling s = Begin();
  for (int cel : {1, 5, 11, 20, 21, 50, 51, 90, 95, 100}) EXPECT_EQ(s.Bord[cel], Rand) << cel;
  for (int cel : {12, 14, 42, 44, 46, 48, 53, 55, 57, 59}) EXPECT_EQ(s.Bord[cel], Leeg) << cel;
  // The high digit gives the side (2 for side 1, 1 for side 2) and the low digit the piece number:
  // 0x29 is side 1's man 9.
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

// IsBruikbaar tells which records are safe to play on.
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
      {"piece on a light square",
       [](Stelling& s) {
         // Byte and entry move together, leaving the square's colour as the only fault.
         s.Bord[43] = 0x21;
         s.Stukken[1][1] = 43;
         s.Bord[33] = 0;
       }},
      {"piece byte with both sides", [](Stelling& s) { s.Bord[33] = 0x31; }},
      {"piece number 0", [](Stelling& s) { s.Bord[33] = 0x20; }},
      {"piece number 13", [](Stelling& s) { s.Bord[33] = 0x2D; }},
      {"entry points elsewhere", [](Stelling& s) { s.Stukken[1][1] = 44; }},
      {"king bit disagrees", [](Stelling& s) { s.Stukken[1][1] = 0x80 | 33; }},
      {"dangling entry", [](Stelling& s) { s.Bord[33] = 0; }},
      {"wrong material", [](Stelling& s) { s.Materiaal = 10; }},
      {"entry to a frame cell",
       [](Stelling& s) {
         s.Stukken[2][1] = 0;
         s.Bord[62] = 0;
         s.Stukken[2][1] = 99;
       }},
  };
  for (const auto& g : gevallen) {
    // A fresh position for each case keeps one case's damage from hiding another's.
    Stelling s = Begin();
    g.maak(s);
    EXPECT_FALSE(IsBruikbaar(s)) << g.wat;
  }
  EXPECT_FALSE(IsBruikbaar(Stelling{}));
}

// The position text reads pieces, kings and captured placeholders, and names what is wrong.
TEST(StellingTekst, ReadsAndRefuses) {
  const Stelling s = Tekst("1:33,35,D13:44,0,66");
  EXPECT_EQ(s.Bord[13], 0xA3);
  // The 0 uses up number 2, so the man on 66 is number 3, byte 0x13.
  EXPECT_EQ(s.Stukken[2][2], 0);
  EXPECT_EQ(s.Bord[66], 0x13);
  // Side 1 has two men and a king, 10 + 10 + 30; side 2 has two men.
  EXPECT_EQ(s.Materiaal, 50 - 20);
  EXPECT_TRUE(IsBruikbaar(s));
  EXPECT_EQ(StellingTekst(s), "1:33,35,D13:44,0,66");
  EXPECT_EQ(StellingTekst(Tekst("2:33:")), "2:33:");

  for (const char* fout : {"1:34:", "1:20:", "1:33:33", "3:33:", "1:33",
                           "1:x:", "1:D0:", "1:13,15,17,19,22,24,26,28,33,35,37,39,42:"}) {
    // Declared inside the loop, so an earlier message can't satisfy the check.
    std::string melding;
    EXPECT_FALSE(LeesStellingTekst(fout, melding).has_value()) << fout;
    EXPECT_FALSE(melding.empty()) << fout;
  }
}

}  // namespace
}  // namespace velvik
