// The board in words: square names, pieces, move notation and the sentences that tell a move
// and the end of a game.

#include "game/vaknamen.h"

#include <gtest/gtest.h>

#include <string>

#include "game/spel.h"
#include "rules/stellingtekst.h"

namespace velvik::test {
namespace {

Stelling Lees(const std::string& tekst) {
  std::string fout;
  auto s = LeesStellingTekst(tekst, fout);
  EXPECT_TRUE(s.has_value()) << tekst << ": " << fout;
  return s.value_or(Stelling{});
}

// Squares are named as player 1 sees the board: a1 is the dark square at its bottom left, the
// light men start on ranks 1 to 3, and border cells have no name.
TEST(VeldNaam, NaamVanElkSoortVeld) {
  const struct {
    int veld;
    const char* naam;
  } tabel[] = {
      {19, "a1"}, {12, "h1"}, {82, "h8"}, {89, "a8"}, {37, "c3"}, {46, "d4"}, {55, "e5"},
      {64, "f6"}, {73, "g7"}, {39, "a3"}, {11, ""},   {20, ""},   {90, ""},   {0, ""},
  };
  for (const auto& rij : tabel) EXPECT_EQ(VeldNaam(rij.veld), rij.naam) << rij.veld;
  EXPECT_TRUE(IsDonkerVeld(19)) << "a1 must be a dark square";
  EXPECT_FALSE(IsDonkerVeld(89)) << "a8 must be a light square";
}

// Every board square's name reads back to the square; anything else reads as no square.
TEST(VeldNaam, TerugGelezen) {
  for (int veld = 12; veld <= 89; ++veld) {
    if (!IsBordVeld(veld)) continue;
    EXPECT_EQ(VeldVanNaam(VeldNaam(veld)), veld) << veld;
  }
  EXPECT_EQ(VeldVanNaam("C3"), 37);
  for (const char* fout : {"", "a", "a0", "a9", "i1", "`1", "a1 ", "11"})
    EXPECT_EQ(VeldVanNaam(fout), 0) << '"' << fout << '"';
}

// With player 1 at the bottom the names run a..h left to right and 1..8 bottom to top on the
// screen; on the turned board each square keeps its name, so a1 is then at the top right.
TEST(VeldNaam, OpHetScherm) {
  const struct {
    int vakje;
    bool omgedraaid;
    const char* naam;
  } tabel[] = {
      {56, true, "a1"}, {63, true, "h1"},  {0, true, "a8"},  {7, true, "h8"},   {7, false, "a1"},
      {0, false, "h1"}, {63, false, "a8"}, {45, true, "f3"}, {18, false, "f3"},
  };
  for (const auto& rij : tabel)
    EXPECT_EQ(VeldNaam(VakjeNaarVeld(rij.vakje, rij.omgedraaid)), rij.naam)
        << rij.vakje << (rij.omgedraaid ? " turned" : "");
}

// Each kind of piece byte has its word, and the selection its suffix.
TEST(VakNaam, StukkenEnKeuze) {
  const struct {
    std::uint8_t stuk;
    bool gekozen;
    const char* naam;
  } tabel[] = {
      {Leeg, false, "c3: leeg"},
      {Kant1 | 3, false, "c3: witte schijf"},
      {Kant1 | DameBit | 12, false, "c3: witte dam"},
      {Kant2 | 1, false, "c3: zwarte schijf"},
      {Kant2 | DameBit | 7, false, "c3: zwarte dam"},
      {Kant1 | 3, true, "c3: witte schijf, gekozen"},
      {Kant2 | DameBit | 7, true, "c3: zwarte dam, gekozen"},
  };
  for (const auto& rij : tabel) EXPECT_EQ(VakNaam(37, rij.stuk, rij.gekozen), rij.naam);
}

// Plain moves join their squares with "-", captures every landing square with "x"; strings
// that are no whole move have no notation.
TEST(ZetNotatie, GewoonEnSlag) {
  const struct {
    Zet zet;
    const char* notatie;
  } tabel[] = {
      {{64, 55}, "f6-e5"},
      {{37, 55, 46}, "c3xe5"},
      {{37, 55, 46, 55, 73, 64}, "c3xe5xg7"},
      {{37, 55, 46, 55, 33, 44, 33, 15, 24}, "c3xe5xg3xe1"},
      {{}, ""},
      {{37}, ""},
      {{37, 55, 46, 55}, ""},
  };
  for (const auto& rij : tabel) EXPECT_EQ(ZetNotatie(rij.zet), rij.notatie) << rij.zet.Tekst();
}

// The sentence names the mover, the move and what it took, men and kings apart, and a man
// that is crowned.
TEST(ZetZin, WatEenZetDeed) {
  const struct {
    const char* stelling;
    Zet zet;
    Wie wie;
    const char* zin;
  } tabel[] = {
      {"2:37:64", {64, 55}, Wie::Computer, "De computer speelde f6-e5."},
      {"1:37:64", {37, 48}, Wie::Jij, "Jij speelde c3-b4."},
      {"1:37:46,64", {37, 55, 46, 55, 73, 64}, Wie::Jij, "Jij sloeg c3xe5xg7 en nam 2 schijven."},
      {"1:37:D46", {37, 55, 46}, Wie::Wit, "Wit sloeg c3xe5 en nam 1 dam."},
      {"1:37:46,D64",
       {37, 55, 46, 55, 73, 64},
       Wie::Jij,
       "Jij sloeg c3xe5xg7 en nam 1 schijf en 1 dam."},
      {"1:73:15", {73, 82}, Wie::Wit, "Wit speelde g7-h8. Die schijf is nu een dam!"},
      {"1:D73:15", {73, 82}, Wie::Jij, "Jij speelde g7-h8."},
      {"2:37:26", {26, 48, 37}, Wie::Zwart, "Zwart sloeg d2xb4 en nam 1 schijf."},
      {"2:35:26", {26, 15}, Wie::Computer, "De computer speelde d2-e1. Die schijf is nu een dam!"},
  };
  for (const auto& rij : tabel)
    EXPECT_EQ(ZetZin(Lees(rij.stelling), rij.zet, rij.wie), rij.zin) << rij.stelling;
}

// Who is to move, and who won and why, in the grammar of each subject.
TEST(ZetZin, BeurtEnEinde) {
  EXPECT_EQ(BeurtZin(Wie::Jij), "Jij bent aan de beurt.");
  EXPECT_EQ(BeurtZin(Wie::Computer), "De computer is aan de beurt.");
  EXPECT_EQ(BeurtZin(Wie::Zwart), "Zwart is aan de beurt.");
  EXPECT_EQ(SpelerVan(1, true), Wie::Jij);
  EXPECT_EQ(SpelerVan(2, true), Wie::Computer);
  EXPECT_EQ(SpelerVan(1, false), Wie::Wit);
  EXPECT_EQ(SpelerVan(2, false), Wie::Zwart);
  EXPECT_EQ(WinstZin(Wie::Jij, Wie::Computer, Afloop::GeenStukken),
            "Jij hebt gewonnen! De computer heeft geen schijven meer.");
  EXPECT_EQ(WinstZin(Wie::Computer, Wie::Jij, Afloop::GeenZet),
            "De computer heeft gewonnen. Jij kan niet meer zetten.");
  EXPECT_EQ(WinstZin(Wie::Jij, Wie::Computer, Afloop::Opgegeven),
            "Jij hebt gewonnen! De computer geeft het op.");
  EXPECT_EQ(WinstZin(Wie::Zwart, Wie::Wit, Afloop::GeenStukken),
            "Zwart heeft gewonnen! Wit heeft geen schijven meer.");
}

}  // namespace
}  // namespace velvik::test
