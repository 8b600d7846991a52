#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "ai/iteratie.h"
#include "ai/niveau.h"
#include "tests/hulp/testhulp.h"

namespace velvik {
namespace {

using test::Positie;

// The move of a level for a seed, as text.
NiveauZet Kies(const std::string& positie, int niveau, std::uint64_t zaad) {
  Denker denker;
  Toeval toeval(zaad);
  const ZoekUitkomst u = denker.ZoekNiveau(Positie(positie), niveau, toeval);
  return {u.BesteZet, u.Waarde};
}

// Every level, whatever its chance brings, plays only moves of the legal-move list: a
// compulsory capture is always taken in full, the double capture before the single one.
TEST(MakkelijkNiveau, AlleenWettigeZetten) {
  const char* posities[] = {
      "start", "1:33,37:44,64,48", "2:D33,35,D13,22,26:44,D66,75,D88,62",
      "1:0,0,37,39,55,46,26,28,13,15,17,19:62,0,0,59,73,75,77,79,82,84,86,88"};
  for (const char* positie : posities) {
    const std::vector<std::string> wettig = test::Zetten(positie);
    for (int niveau = 1; niveau <= AantalMakkelijk; ++niveau)
      for (std::uint64_t zaad = 0; zaad < 12; ++zaad) {
        const std::string zet = Kies(positie, niveau, zaad).Keuze.Tekst();
        EXPECT_NE(std::find(wettig.begin(), wettig.end(), zet), wettig.end())
            << positie << " niveau " << niveau << ": " << zet;
      }
  }
  EXPECT_EQ(Kies("1:33,37:44,64,48", 1, 3).Keuze.Tekst(), "33,55,44,55,73,64");
}

// A seed repeats a level's choice; different seeds spread over the moves that are as good, so
// the easy levels do not play the same game twice.
TEST(MakkelijkNiveau, ZaadHerhaaltKeuze) {
  for (int niveau = 1; niveau <= AantalMakkelijk; ++niveau) {
    std::set<std::string> gekozen;
    for (std::uint64_t zaad = 0; zaad < 20; ++zaad) {
      const std::string zet = Kies("start", niveau, zaad).Keuze.Tekst();
      EXPECT_EQ(Kies("start", niveau, zaad).Keuze.Tekst(), zet) << niveau;
      gekozen.insert(zet);
    }
    EXPECT_GE(gekozen.size(), 3u) << niveau;
  }
}

// Forced results: a win the level sees is always played and scored as the search scores it
// (so the announced number of moves holds); a move that loses at once is never chosen while a
// safe one exists; a single move is played as the position stands; no move gives -10000.
TEST(MakkelijkNiveau, GedwongenUitslagen) {
  for (std::uint64_t zaad = 0; zaad < 20; ++zaad) {
    // a waiting move, the forced reply, then the last piece taken
    EXPECT_EQ(Kies("2:22:44,88", AantalMakkelijk, zaad).Waarde, Winst - 3);
    // 57-48 is taken by 39 with side 2's last piece
    for (int niveau = 1; niveau <= AantalMakkelijk; ++niveau)
      EXPECT_EQ(Kies("2:39:57", niveau, zaad).Keuze.Tekst(), "57,46") << niveau << " " << zaad;
  }
  const NiveauZet enige = Kies("2:44:55,88", 1, 0);
  EXPECT_EQ(enige.Keuze.Tekst(), "55,33,44");
  EXPECT_EQ(enige.Waarde, Zoeker::Evalueer(Positie("2:44:55,88")));
  const NiveauZet geen = Kies("2:13,15:24", 2, 0);
  EXPECT_TRUE(geen.Keuze.Leeg());
  EXPECT_EQ(geen.Waarde, -Winst);
}

}  // namespace
}  // namespace velvik
