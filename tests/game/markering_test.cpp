// The marks over the board: the last move stays marked, the selected piece shows where it may
// go, and a click refused because of a compulsory capture shows which pieces may move. The
// marks never change a square's picture.

#include <set>

#include "tests/hulp/spelhulp.h"

namespace velvik::test {
namespace {

class MarkeringTest : public SpelTest {
 protected:
  // The screen squares of mailbox squares, for an orientation given outright.
  static std::uint64_t Vakjes(std::initializer_list<int> velden, bool omgedraaid) {
    std::uint64_t vakjes = 0;
    for (int v : velden) vakjes |= std::uint64_t{1} << VeldNaarVakje(v, omgedraaid);
    return vakjes;
  }
  std::uint64_t Mark(Markering soort) const { return venster.markeringen[static_cast<int>(soort)]; }
  // Every square shows the picture of its piece in the position, nothing else.
  void BordToontStelling() {
    const Stelling& p = spel->HuidigeStelling();
    for (int i = 0; i < 64; ++i) {
      const std::uint8_t b = p.Bord[VakjeNaarVeld(i, spel->Omgedraaid())];
      EXPECT_EQ(venster.vakjes[i], b ? StukBeeld(b) : 0) << i;
    }
  }
};

// The computer's double capture, on the board as usual and on a turned board: once its
// animation is over, its first and last squares and the two captured squares are marked at
// their screen places, the pictures show just the position, and the next click on the board
// clears the marks.
TEST_F(MarkeringTest, ZetVanDeComputerBlijftGemarkeerd) {
  for (const bool omgedraaid : {true, false}) {
    SCOPED_TRACE(omgedraaid);
    Begin();
    ZetStelling("2:24,46,73:57");
    spel->DraaiBord(omgedraaid);
    venster.log.clear();
    venster.markeringLog.clear();
    spel->ComputerZet();
    EXPECT_EQ(Mark(Markering::ZetVanNaar), Vakjes({57, 13}, omgedraaid));
    EXPECT_EQ(Mark(Markering::Geslagen), Vakjes({46, 24}, omgedraaid));
    EXPECT_EQ(Mark(Markering::Bestemming), 0u);
    BordToontStelling();
    // Set after the last pause of the animation.
    ASSERT_FALSE(venster.markeringLog.empty());
    EXPECT_EQ(venster.markeringLog.back().na, venster.log.size());
    EXPECT_EQ(venster.log.back(), "slaap:180");

    Klik(42);  // an empty square: refused, and the marks are gone
    EXPECT_EQ(Mark(Markering::ZetVanNaar), 0u);
    EXPECT_EQ(Mark(Markering::Geslagen), 0u);
  }
}

// A move entered by the player against the computer is marked while the computer thinks, and
// gives way to the computer's move; undo and a new game clear every mark.
TEST_F(MarkeringTest, SpelerEnComputerNaElkaar) {
  Begin();
  spel->KiesMakkelijk(1);
  Klik(33);
  Klik(44);
  // The player's move was marked until the computer's animation began.
  bool spelerGezien = false;
  for (const auto& stap : venster.markeringLog)
    spelerGezien = spelerGezien ||
                   (stap.soort == Markering::ZetVanNaar && stap.vakjes == Vakjes({33, 44}, true));
  EXPECT_TRUE(spelerGezien);
  const Stelling& voor = spel->Geschiedenis()[spel->Geschiedenis().size() - 2];
  const Stelling& na = spel->HuidigeStelling();
  std::set<int> veranderd;
  for (int s = 1; s <= 100; ++s)
    if (voor.Bord[s] != na.Bord[s]) veranderd.insert(s);
  EXPECT_EQ(Velden(Markering::ZetVanNaar), veranderd);
  BordToontStelling();

  spel->Ongedaan();
  EXPECT_EQ(Mark(Markering::ZetVanNaar), 0u);
  Klik(33);
  EXPECT_NE(Mark(Markering::Bestemming), 0u);
  spel->NieuwSpel();
  for (int k = 0; k < static_cast<int>(Markering::Aantal); ++k)
    EXPECT_EQ(venster.markeringen[k], 0u) << k;
}

// In a two-player game with board turning, the move just played is marked where it stands on
// the turned board, and the other player's first click clears it.
TEST_F(MarkeringTest, TweeSpelersMetOmdraaien) {
  spel->Load();
  spel->KiesSpeler2();
  spel->KlikOmdraaien(true);
  spel->Starten();
  Klik(33);
  Klik(44);
  ASSERT_FALSE(spel->Omgedraaid());  // side 2 at the bottom now
  EXPECT_EQ(Mark(Markering::ZetVanNaar), Vakjes({33, 44}, false));
  EXPECT_EQ(Mark(Markering::Bestemming), 0u);
  BordToontStelling();
  Klik(62);
  EXPECT_EQ(Mark(Markering::ZetVanNaar), 0u);
  EXPECT_EQ(Velden(Markering::Bestemming), std::set<int>{53});
  EXPECT_EQ(Mark(Markering::Bestemming), Vakjes({53}, false));
}

// While a piece is selected its possible landing squares are marked; switching pieces moves
// the marks, and deselecting or a refused target click behaves as the selection does.
TEST_F(MarkeringTest, BestemmingenVanDeSelectie) {
  Begin();
  Klik(33);
  EXPECT_EQ(Velden(Markering::Bestemming), (std::set<int>{42, 44}));
  Klik(66);  // not reachable: selection and marks stay
  EXPECT_EQ(Velden(Markering::Bestemming), (std::set<int>{42, 44}));
  Klik(39);  // another man: its own squares
  EXPECT_EQ(Velden(Markering::Bestemming), std::set<int>{48});
  Klik(39);  // deselected
  EXPECT_EQ(Mark(Markering::Bestemming), 0u);
  Klik(22);  // hemmed in: refused, nothing marked
  EXPECT_EQ(Mark(Markering::Bestemming), 0u);
  EXPECT_EQ(Mark(Markering::MagZetten), 0u);
  BordToontStelling();
}

// During a capture under way the marks show the next leg's landing squares: after the first
// leg both ways on, after the second leg none, and the move itself is then marked.
TEST_F(MarkeringTest, VolgendeSprongTijdensEenSlag) {
  spel->Load();
  spel->KiesSpeler2();
  spel->Starten();
  ZetStelling("1:33:44,64,66,88");
  Klik(33);
  EXPECT_EQ(Velden(Markering::Bestemming), std::set<int>{55});
  Klik(55);
  EXPECT_EQ(Velden(Markering::Bestemming), (std::set<int>{73, 77}));
  Klik(55);  // the capture dropped: no marks, the position unchanged
  EXPECT_EQ(Mark(Markering::Bestemming), 0u);
  BordToontStelling();
  Klik(33);
  Klik(44);  // the first leg entered by clicking the captured man
  EXPECT_EQ(Velden(Markering::Bestemming), (std::set<int>{73, 77}));
  Klik(77);
  EXPECT_EQ(Mark(Markering::Bestemming), 0u);
  EXPECT_EQ(Velden(Markering::ZetVanNaar), (std::set<int>{33, 77}));
  EXPECT_EQ(Velden(Markering::Geslagen), (std::set<int>{44, 66}));
  BordToontStelling();
}

// A first click refused because another piece must capture marks, for about a second, the
// pieces that may move; a refusal for another reason marks nothing, and the next click ends
// the flash.
TEST_F(MarkeringTest, MoetSlaanKortGemarkeerd) {
  Begin();
  ZetStelling("1:33,35,17:44,88");
  Klik(17);
  EXPECT_EQ(Tekst(Label::Info), "Dit blokje kan of mag nu niet verplaatst worden !");
  EXPECT_EQ(Velden(Markering::MagZetten), (std::set<int>{33, 35}));
  ASSERT_FALSE(venster.markeringLog.empty());
  EXPECT_EQ(venster.markeringLog.back().duurMs, 1000);
  Klik(33);
  EXPECT_EQ(Mark(Markering::MagZetten), 0u);
  EXPECT_EQ(Velden(Markering::Bestemming), std::set<int>{55});
  Klik(33);
  venster.markeringLog.clear();
  Klik(42);  // an empty square
  Klik(88);  // the opponent's man
  EXPECT_TRUE(venster.markeringLog.empty());
}

}  // namespace
}  // namespace velvik::test
