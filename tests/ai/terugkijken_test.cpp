#include "ai/terugkijken.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ai/iteratie.h"
#include "ai/toeval.h"
#include "rules/stellingtekst.h"
#include "tests/hulp/testhulp.h"

namespace velvik {
namespace {

using Soort = Keerpunt::Soort;

// A game text read as the tool reads it; a text that does not read fails the test.
PartijTekst Lees(const std::string& tekst) {
  std::string fout;
  const auto partij = LeesPartijTekst(tekst, fout);
  EXPECT_TRUE(partij.has_value()) << fout << "\n" << tekst;
  return partij.value_or(PartijTekst{});
}

// Games made to hold one known mistake of the side looked at, and what the review must say.
struct Bekend {
  const char* naam;
  const char* partij;
  int kant;
  int index;
  const char* gespeeld;
  const char* beter;  // "" where more than one move is as good
  Soort soort;
  const char* zin;
  const char* antwoord;  // "" where the answer is not fixed
};

TEST(TerugkijkenTest, VindtDeBekendeFout) {
  const Bekend gevallen[] = {
      // Into an exchange that leaves the man on 53 lost: 62 takes it, 35 takes back and the
      // man that lands on 53 cannot be held.
      {"verliest een schijf", "start\n33,44\n64,55\n44,53\n", 1, 3, "44,53", "", Soort::TegenWint,
       "Na deze zet kon de computer 1 schijf slaan.", "62,44,53"},
      // The dark side's first move that hands over a man.
      {"de andere kant", "start\n33,44\n62,53\n", 2, 2, "62,53", "", Soort::TegenWint,
       "Na deze zet kon de computer 1 schijf slaan.", "44,62,53"},
      // One of two men straight into a capture: the other one is lost after it.
      {"geeft het spel weg", "1:33,17:55,79\n33,44\n", 1, 1, "33,44", "", Soort::TegenWinst,
       "Na deze zet kon de computer winnen.", "55,33,44"},
      // 33-44 gives a man and takes two back (22x33x53); 33-42 lets that go by.
      {"laat twee voor een liggen", "1:22,33,35,13,15,17:53,55,82,84,86,88\n33,42\n", 1, 1, "33,42",
       "33,44", Soort::WinstGemist, "Hier kon je zelf 1 schijf slaan!", ""},
      // The same shot takes the dark side's last pieces.
      {"laat de winst liggen", "1:22,33,35:53,55\n33,42\n", 1, 1, "33,42", "33,44",
       Soort::PartijGemist, "Hier kon je zelf winnen!", ""},
  };
  Terugkijker kijker;
  for (const Bekend& g : gevallen) {
    SCOPED_TRACE(g.naam);
    const PartijTekst partij = Lees(g.partij);
    const auto punten = kijker.Keerpunten(partij.Begin, partij.Zetten, g.kant);
    ASSERT_EQ(punten.size(), 1u);
    const Keerpunt& k = punten[0];
    EXPECT_EQ(k.Index, g.index);
    EXPECT_EQ(k.Gespeeld.Tekst(), g.gespeeld);
    EXPECT_NE(k.Oordeel.Beste, k.Gespeeld);
    if (*g.beter) {
      EXPECT_EQ(k.Oordeel.Beste.Tekst(), g.beter);
    }
    EXPECT_EQ(k.Wat, g.soort);
    EXPECT_EQ(k.Zin, g.zin);
    if (*g.antwoord) {
      EXPECT_EQ(k.Oordeel.Antwoord.Tekst(), g.antwoord);
    }
    EXPECT_GE(k.VerliesInSchijven(), 1);
    // The position before the move is the one the move was played in.
    Stelling p = partij.Begin;
    for (int i = 1; i < g.index; ++i) p = NaZet(p, partij.Zetten[i - 1]);
    EXPECT_EQ(k.Voor, p);
    // The other side made no mistake worth telling in these games.
    EXPECT_TRUE(kijker.Keerpunten(partij.Begin, partij.Zetten, 3 - g.kant).empty());
  }
}

// Both sides play the move the computer's own search finds at the review's depth.
std::vector<Zet> BesteZetten(Stelling p, int plies) {
  std::vector<Zet> zetten;
  Denker denker;
  ZoekOpdracht opdracht;
  opdracht.MaxDiepte = TerugkijkDiepte;
  for (int i = 0; i < plies && ZetSoort(p) != GeenZetten; ++i) {
    const ZoekUitkomst u = denker.Zoek(p, opdracht);
    zetten.push_back(u.BesteZet);
    p = NaZet(p, u.BesteZet);
  }
  return zetten;
}

TEST(TerugkijkenTest, EenPartijVanBesteZettenHeeftGeenKeerpunt) {
  const Stelling begin = test::Begin();
  const std::vector<Zet> zetten = BesteZetten(begin, 30);
  ASSERT_EQ(zetten.size(), 30u);
  Terugkijker kijker;
  EXPECT_TRUE(kijker.Keerpunten(begin, zetten, 1).empty());
  EXPECT_TRUE(kijker.Keerpunten(begin, zetten, 2).empty());
}

// A child at the easiest level against a deeper search: many mistakes, of which the review
// tells the three that cost most, in the order of the game.
TEST(TerugkijkenTest, HoogstensDeDrieDuursteKeerpunten) {
  Stelling p = test::Begin();
  const Stelling begin = p;
  std::vector<Zet> zetten;
  Denker denker;
  Toeval toeval(7);
  ZoekOpdracht opdracht;
  opdracht.MaxDiepte = 4;
  while (zetten.size() < 60 && ZetSoort(p) != GeenZetten) {
    const ZoekUitkomst u =
        p.AanZet == 1 ? denker.ZoekNiveau(p, 1, toeval) : denker.Zoek(p, opdracht);
    zetten.push_back(u.BesteZet);
    p = NaZet(p, u.BesteZet);
  }
  Terugkijker kijker;
  const auto punten = kijker.Keerpunten(begin, zetten, 1);
  ASSERT_FALSE(punten.empty());
  ASSERT_LE(punten.size(), static_cast<std::size_t>(MaxKeerpunten));
  // Every move of side 1 judged on its own: what the review left out costs no more than what
  // it told, and every move that costs a man is a candidate.
  int kleinsteGetoond = 1 << 30;
  for (std::size_t i = 0; i < punten.size(); ++i) {
    if (i > 0) {
      EXPECT_LT(punten[i - 1].Index, punten[i].Index);
    }
    EXPECT_GE(punten[i].Oordeel.Verlies(), KeerpuntVerlies);
    kleinsteGetoond = std::min(kleinsteGetoond, punten[i].Oordeel.Verlies());
  }
  Stelling q = begin;
  int fouten = 0;
  for (std::size_t i = 0; i < zetten.size(); ++i) {
    ZettenLijst lijst;
    Stelling kopie = q;
    if (q.AanZet == 1 && lijst.GenereerBord(kopie) && lijst.Laatste() > 1) {
      const int verlies = kijker.Beoordeel(q, zetten[i]).Verlies();
      const bool getoond = std::any_of(punten.begin(), punten.end(), [&](const Keerpunt& k) {
        return k.Index == static_cast<int>(i) + 1;
      });
      if (verlies >= KeerpuntVerlies) ++fouten;
      if (!getoond) {
        EXPECT_LE(verlies, kleinsteGetoond) << "move " << i + 1;
      }
      if (getoond) {
        EXPECT_GE(verlies, KeerpuntVerlies) << "move " << i + 1;
      }
    }
    q = NaZet(q, zetten[i]);
  }
  EXPECT_EQ(punten.size(), static_cast<std::size_t>(std::min(fouten, MaxKeerpunten)));
}

TEST(TerugkijkenTest, EenNieuwePogingWordtBeoordeeld) {
  Terugkijker kijker;
  // The shot: the best move is praised, the quiet one is not and the good move is known.
  const Stelling schot = test::Positie("1:22,33,35,13,15,17:53,55,82,84,86,88");
  const ZetOordeel goed = kijker.Beoordeel(schot, test::Z({33, 44}));
  EXPECT_TRUE(PogingGoed(goed));
  EXPECT_EQ(goed.Verlies(), 0);
  const ZetOordeel mis = kijker.Beoordeel(schot, test::Z({33, 42}));
  EXPECT_FALSE(PogingGoed(mis));
  EXPECT_EQ(mis.Beste.Tekst(), "33,44");
  EXPECT_EQ(mis.Verlies(), WaardeSchijf);
  // A move a little worse than the best, but not a man worse, is praised too: at the start
  // no move loses anything.
  const Stelling begin = test::Begin();
  for (const std::string& tekst : test::Zetten("start")) {
    SCOPED_TRACE(tekst);
    const auto zet = Lees("start\n" + tekst + "\n").Zetten.at(0);
    EXPECT_TRUE(PogingGoed(kijker.Beoordeel(begin, zet)));
  }
  // Giving a man away is not.
  const Stelling weg = test::Positie("1:33,17:55,79");
  const ZetOordeel weggeven = kijker.Beoordeel(weg, test::Z({33, 44}));
  EXPECT_FALSE(PogingGoed(weggeven));
  EXPECT_TRUE(weggeven.VerliestPartij);
  EXPECT_EQ(weggeven.Antwoord.Tekst(), "55,33,44");
}

TEST(TerugkijkenTest, EenPartijTekstWordtGelezenOfGeweigerd) {
  // Blanks, a CR before each line end and blank lines are skipped.
  const PartijTekst goed = Lees("  start \r\n\r\n33,44\r\n 64,55\n\n");
  EXPECT_EQ(goed.Begin, test::Begin());
  ASSERT_EQ(goed.Zetten.size(), 2u);
  EXPECT_EQ(goed.Zetten[1].Tekst(), "64,55");
  EXPECT_TRUE(Lees("2:33:55\n55,44\n").Zetten.size() == 1);

  const struct {
    const char* tekst;
    const char* fout;
  } slecht[] = {
      {"", "er staat geen stelling in"},
      {"\n \n", "er staat geen stelling in"},
      {"begin\n33,44\n", "regel 1: "},
      {"start\n33-44\n", "regel 2: '33-44' is geen zet"},
      {"start\n33,44,55,66\n", "regel 2: '33,44,55,66' is geen zet"},
      {"start\n33,\n", "regel 2: '33,' is geen zet"},
      {"start\n33,55\n", "regel 2: de zet 33,55 mag hier niet"},
      // Side 1 moved twice: the second move is not the dark side's.
      {"start\n33,44\n\n35,46\n", "regel 4: de zet 35,46 mag hier niet"},
      // A capture is compulsory.
      {"1:33:44\n33,42\n", "regel 2: de zet 33,42 mag hier niet"},
      {"start\n999999999999999,44\n", "is geen zet"},
  };
  for (const auto& g : slecht) {
    SCOPED_TRACE(g.tekst);
    std::string fout;
    EXPECT_FALSE(LeesPartijTekst(g.tekst, fout).has_value());
    EXPECT_NE(fout.find(g.fout), std::string::npos) << fout;
  }
}

}  // namespace
}  // namespace velvik
