// The puzzles of "Puzzels": the installed file checked whole, as velvik-analyse checks it (the
// rules and the search), its solutions played click by click as the board takes them, the
// reader's refusals, the exact-depth score the checks rest on, and the turned positions of the
// maker.

#include "puzzels/puzzels.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <sstream>

#include "ai/analyse.h"
#include "ai/toeval.h"
#include "ai/zoek.h"
#include "puzzels/maker.h"
#include "rules/spelregels.h"
#include "rules/stellingtekst.h"
#include "rules/zettenlijst.h"

namespace velvik {
namespace {

void SpeelAlsKlikken(Spelregels& regels, const Zet& zet) {
  for (int k = 1; k < zet.Lengte(); k = k == 1 ? 2 : k + (k == 2 ? 1 : 3))
    ASSERT_EQ(regels.ControleerZet(zet.Links(k)), Oordeel::Begin) << zet.Tekst() << " at " << k;
  ASSERT_EQ(regels.ControleerZet(zet), Oordeel::HeleZet) << zet.Tekst();
  regels.SpeelZet(zet);
}

// At least 500 puzzles pass every rule with the search; each solution is taken by the board
// click by click; the themes and the ratings spread.
TEST(PuzzelsBestand, ElkePuzzelHoudtZichAanElkeRegel) {
  std::string fout;
  const auto puzzels = LeesPuzzelsBestand(VELVIK_PUZZELS_BESTAND, fout, PuzzelControle::MetZoeken);
  ASSERT_TRUE(puzzels) << fout;
  ASSERT_GE(puzzels->size(), 500u);
  std::map<int, int> themas, banden, lengtes;
  for (const Puzzel& p : *puzzels) {
    SCOPED_TRACE(PuzzelRegel(p));
    ZettenLijst zetten;
    Spelregels regels(zetten);
    regels.ZetStelling(p.Begin);
    for (const Zet& zet : p.Zetten) SpeelAlsKlikken(regels, zet);
    EXPECT_TRUE(p.Gewonnen || p.Winst >= WaardeSchijf);
    for (int k = 0; k < AantalThemas; ++k) themas[k] += (p.Themas >> k) & 1;
    ++banden[p.Rating / 200];
    ++lengtes[p.LichteZetten()];
  }
  for (int k : {0, 1, 2, 3, 4}) EXPECT_GE(themas[k], 20) << ThemaWoord(k);
  EXPECT_GE(banden.size(), 8u);
  for (const auto& [band, aantal] : banden) {
    if (band >= 2 && band <= 9) {
      EXPECT_GE(aantal, 30) << band * 200;
    }
  }
  EXPECT_GE(lengtes.size(), 4u);
}

// The score at an exact depth is the plain search's score of that one iteration, also where
// a single move is followed through and where a side is lost by force.
TEST(PuzzelZoeken, ScoreOpDiepteIsDeZoekerOpDieDiepte) {
  const char* const stellingen[] = {
      "start",
      "1:0,0,37,39,55,46,26,28,13,15,17,19:62,0,0,59,73,75,77,79,82,84,86,88",
      "2:D46,24,28,39:D57,64,68,D13,82,86",  // a forced win
      "1:0,35,0,39,22,24,26,0,13,15,17,19:53,64,66,57,73,75,0,68,82,84,86,77",
      "1:D88,22,19:37",
  };
  AnalyseZoeker analyse(std::size_t{1} << 20);
  for (const char* tekst : stellingen) {
    std::string fout;
    const auto p =
        tekst == std::string("start") ? std::optional<Stelling>{} : LeesStellingTekst(tekst, fout);
    Stelling s;
    if (p) {
      s = *p;
    } else {
      ZetBeginStelling(s);
    }
    for (int d = 1; d <= 7; ++d) {
      SCOPED_TRACE(std::string(tekst) + " depth " + std::to_string(d));
      ZettenLijst lijst;
      Zoeker zoeker(lijst);
      Stelling kopie = s;
      kopie.EersteZet = 1;
      kopie.LaatsteZet = 0;
      const int verwacht = zoeker.Zoek(kopie, 0, d, -Winst, Winst);
      EXPECT_EQ(ScoreOpDiepte(analyse, s, d), verwacht);
    }
  }
  // A position with a single move scores as the position after it, one ply less deep: the
  // plain search would stop at the root and give the material as it stands.
  struct Enig {
    const char* stelling;
    int diepte, waarde;
  };
  const Enig enige[] = {
      {"1:33:44,88", 1, 0},        // 33x55, then dark's 88 moves on
      {"1:33:44,88", 7, 20},       // light crowns and wins the last man... or keeps the balance
      {"1:19:88", 1, 0},           // 19-28 and nothing happens
      {"1:19:37", 2, -10000 + 2},  // 19-28, 37x19: light has nothing left at ply 2
  };
  for (const Enig& e : enige) {
    SCOPED_TRACE(std::string(e.stelling) + " depth " + std::to_string(e.diepte));
    std::string fout;
    const auto p = LeesStellingTekst(e.stelling, fout);
    ASSERT_TRUE(p) << fout;
    EXPECT_EQ(ScoreOpDiepte(analyse, *p, e.diepte), e.waarde);
  }
}

// A file that breaks a rule anywhere is refused whole, naming the line and the reason.
TEST(PuzzelsLezen, WeigertEenPuzzelDieEenRegelBreekt) {
  const std::string drie =
      "1:0,35,0,39,22,24,26,0,13,15,17,19:53,64,66,57,73,75,0,68,82,84,86,77 | ";
  const std::string oplossing = "35,46 57,35,46 26,44,35,44,62,53";
  const std::string goed = drie + oplossing + " | offer,meerslag | 1360\n";
  const std::string een = "1:39,28,44,24,22,19,26,15,13:48,57,62,79,77,42,88,86,84,82 | ";
  struct Geval {
    std::string tekst;
    std::string melding;
  };
  const Geval gevallen[] = {
      {"# niets\n", "er staat geen puzzel in"},
      {"1:35:88 | 35,46 | -\n", "regel 1: een puzzel is '<stelling> | <zetten>"},
      {"1:36:88 | 35,46 | - | 500\n", "regel 1: de stelling klopt niet (stuk 1 van kant 1"},
      {"2:35:88 | 88,77 | - | 500\n", "regel 1: in een puzzel is wit aan zet"},
      {"1:19:88 | 19,28 | - | 500\n", "regel 1: wit moet aan het begin twee zetten of meer"},
      {"1:33,37:44,48,88 | 33,55,44 | - | 500\n", "regel 1: aan het begin moet wit niet slaan"},
      {drie + "35,46 57,35,46 | offer | 500\n", "met een zet van wit beginnen en eindigen"},
      {drie + "35-46 | - | 500\n", "regel 1: '35-46' is geen zet"},
      {drie + "35,57 | - | 500\n", "regel 1: zet 1 '35,57' mag niet in die stelling"},
      {drie + "35,46 | offer | 500\n", "regel 1: na de laatste zet is de winst nog niet duidelijk"},
      {een + "28,37 88,77 13,24 | - | 500\n",
       "regel 1: na zet 1 is de winst al duidelijk: daar stopt de puzzel"},
      {drie + "35,46 57,35,46 26,35 1,1 1,1 1,1 1,1 1,1 1,1 1,1 1,1 1,1 1,1 | - | 500\n",
       "regel 1: '1,1' is geen zet"},
      {drie + "35,46 57,35,46 26,35 57,46 35,57 46,35 57,46 35,57 46,35 57,46 35,57 46,35 "
              "57,46 | - | 500\n",
       "regel 1: een puzzel heeft 1 tot 6 zetten van wit"},
      {drie + oplossing + " | offer | 1360\n",
       "regel 1: de thema's zijn 'offer,meerslag', niet 'offer'"},
      {drie + oplossing + " | offer,truc | 1360\n", "regel 1: het thema 'truc' bestaat niet"},
      {drie + oplossing + " | offer,meerslag | 50\n",
       "regel 1: de rating '50' is geen getal van 100 tot 3000"},
      {drie + oplossing + " | offer,meerslag | veel\n", "de rating 'veel' is geen getal"},
      {goed + "\n" + goed, "regel 3: deze stelling staat er al eerder in"},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.tekst);
    std::istringstream in(g.tekst);
    std::string fout;
    EXPECT_FALSE(LeesPuzzels(in, "puzzels.txt", fout).has_value());
    EXPECT_NE(fout.find("puzzels.txt"), std::string::npos) << fout;
    EXPECT_NE(fout.find(g.melding), std::string::npos) << fout;
  }
  std::istringstream in("# een puzzel\r\n" + goed);
  std::string fout;
  const auto puzzels = LeesPuzzels(in, "puzzels.txt", fout, PuzzelControle::MetZoeken);
  ASSERT_TRUE(puzzels) << fout;
  ASSERT_EQ(puzzels->size(), 1u);
  EXPECT_EQ((*puzzels)[0].Regel, 2);
  EXPECT_EQ((*puzzels)[0].Winst, 10);  // two taken for the one given
  EXPECT_EQ(PuzzelOpdracht((*puzzels)[0]), "Wit speelt en wint een schijf");
  EXPECT_EQ(PuzzelRegel((*puzzels)[0]) + "\n", goed);
}

// "blokkeren": the last move shuts the other side in, with no move left, or with every move
// giving a piece away while a piece of it stands stuck; a piece that is lost anyway (a capture
// already threatened) is no blocking.
TEST(PuzzelThemas, BlokkerenAlsDeAnderVastStaat) {
  struct Geval {
    const char* regel;
    bool blokkeren;
  };
  const Geval gevallen[] = {
      {"1:22,24,15:42 | 22,33", true},           // 42 has no move: won
      {"1:42,44,19,57,24:62,73 | 42,53", true},  // 62 stuck, 73-64 is taken
      {"1:39,28,44,24,22,19,26,15,13:48,57,62,79,77,42,88,86,84,82 | 28,37",
       false},  // 48 can be taken whatever dark does
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.regel);
    const std::string regel = g.regel;
    const std::size_t streep = regel.find(" | ");
    std::string fout;
    const auto begin = LeesStellingTekst(regel.substr(0, streep), fout);
    ASSERT_TRUE(begin) << fout;
    Puzzel p;
    p.Begin = *begin;
    std::istringstream zetten(regel.substr(streep + 3));
    for (std::string w; zetten >> w;) p.Zetten.push_back(*LeesZetTekst(w));
    ASSERT_EQ(ControleerPuzzel(p, nullptr), "");
    EXPECT_EQ((p.Themas & ThemaBlokkeren) != 0, g.blokkeren) << ThemaTekst(p.Themas);
  }
}

// The Rasch fit finds the difficulties that made the results: solvers of known strength try
// puzzles of known difficulty with the model's chance, and the fitted difficulties keep their
// order and their distances; a puzzle that every solver solves (or none) stays finite, below
// (above) every other.
TEST(PuzzelMaker, RaschVindtDeMoeilijkheid) {
  constexpr int puzzels = 30, oplossers = 12, pogingen = 20;
  std::vector<double> echt;
  for (int p = 0; p < puzzels; ++p) echt.push_back(-700.0 + 1400.0 * p / (puzzels - 1));
  Toeval toeval(7);
  std::vector<std::vector<int>> goed(puzzels + 2, std::vector<int>(oplossers));
  for (int p = 0; p < puzzels; ++p) {
    for (int s = 0; s < oplossers; ++s) {
      const double sterkte = -600.0 + 1200.0 * s / (oplossers - 1);
      const double kans = 1.0 / (1.0 + std::pow(10.0, (echt[p] - sterkte) / 400.0));
      for (int k = 0; k < pogingen; ++k)
        goed[p][s] += static_cast<double>(toeval.Volgende() >> 11) * 0x1.0p-53 < kans;
    }
  }
  for (int s = 0; s < oplossers; ++s) goed[puzzels][s] = pogingen;  // solved by all
  const std::vector<double> b = RaschMoeilijkheid(goed, std::vector<int>(oplossers, pogingen));
  ASSERT_EQ(b.size(), goed.size());
  double gemiddeldEcht = 0, gemiddeld = 0;
  for (int p = 0; p < puzzels; ++p) {
    gemiddeldEcht += echt[p] / puzzels;
    gemiddeld += b[p] / puzzels;
  }
  for (int p = 0; p < puzzels; ++p) {
    SCOPED_TRACE(p);
    EXPECT_NEAR(b[p] - gemiddeld, echt[p] - gemiddeldEcht, 120.0);
    EXPECT_LT(b[puzzels], b[p]);
    EXPECT_GT(b[puzzels + 1], b[p]);
  }
  EXPECT_GT(b[puzzels], -3000.0);
  EXPECT_LT(b[puzzels + 1], 3000.0);
}

// The search check: a second move as good as the solution's, or an answer that is not the
// search's best, is refused; the rules alone let both pass.
TEST(PuzzelsLezen, DeZoekerWeigertEenTweedeGoedeZetEnEenSlechtAntwoord) {
  const std::string tweeGoede =
      "1:75,0,0,0,46,0,0,0,35,26,17,28:0,0,0,0,0,0,0,0,82,62,0,77 | 75,84 | dam | 500\n";
  std::string fout;
  std::istringstream regels(tweeGoede);
  EXPECT_TRUE(LeesPuzzels(regels, "puzzels.txt", fout)) << fout;
  std::istringstream zoeken(tweeGoede);
  EXPECT_FALSE(LeesPuzzels(zoeken, "puzzels.txt", fout, PuzzelControle::MetZoeken));
  EXPECT_NE(fout.find("regel 1: zet 1 '75,84' is niet de enige goede: 75,86"), std::string::npos)
      << fout;

  // An answer swapped for a worse one, in the first installed puzzle where dark has a choice.
  const auto puzzels = LeesPuzzelsBestand(VELVIK_PUZZELS_BESTAND, fout);
  ASSERT_TRUE(puzzels) << fout;
  AnalyseZoeker zoeker(std::size_t{4} << 20);
  bool geweigerd = false;
  for (const Puzzel& p : *puzzels) {
    if (p.Zetten.size() < 3) continue;
    const Stelling na = NaZet(p.Begin, p.Zetten[0]);
    for (const Zet& ander : PuzzelZetten(na)) {
      if (ander == p.Zetten[1]) continue;
      Puzzel kopie = p;
      kopie.Zetten[1] = ander;
      const std::string reden = ControleerPuzzel(kopie, &zoeker);
      if (reden.find("is niet het beste antwoord") == std::string::npos) continue;
      // The better answer named is the solution's or one as good as it.
      EXPECT_EQ(reden.rfind("zet 2 '" + ander.Tekst() + "' is niet het beste antwoord: ", 0), 0u)
          << reden;
      kopie = p;
      EXPECT_EQ(ControleerPuzzel(kopie, &zoeker), "");
      geweigerd = true;
      break;
    }
    if (geweigerd) break;
  }
  EXPECT_TRUE(geweigerd);
}

// The task says what the solution wins.
TEST(PuzzelOpdracht, ZegtWatWitWint) {
  struct Geval {
    int winst;
    bool gewonnen;
    unsigned themas;
    const char* tekst;
  };
  const Geval gevallen[] = {
      {10, false, 0, "Wit speelt en wint een schijf"},
      {20, false, ThemaOffer, "Wit speelt en wint twee schijven"},
      {40, false, 0, "Wit speelt en wint vier schijven"},
      {90, false, 0, "Wit speelt en wint veel schijven"},
      {20, false, ThemaDam, "Wit speelt en haalt een dam"},
      {30, false, ThemaDam, "Wit speelt, haalt een dam en wint een schijf"},
      {40, false, ThemaDam | ThemaMeerslag, "Wit speelt, haalt een dam en wint twee schijven"},
      {10, true, ThemaWinst, "Wit speelt en wint"},
  };
  for (const Geval& g : gevallen) {
    Puzzel p;
    p.Winst = g.winst;
    p.Gewonnen = g.gewonnen;
    p.Themas = g.themas;
    EXPECT_EQ(PuzzelOpdracht(p), g.tekst);
  }
}

// What stands on each square, side and kind (piece numbers aside).
std::string Bezetting(const Stelling& p) {
  std::string s;
  for (int v = 12; v <= 89; ++v)
    if (IsDonkerVeld(v)) s += static_cast<char>('0' + (p.Bord[v] >> 4));
  return s;
}

// A position with dark to move turned around: the board half round, the colours swapped, light
// to move, with as many moves as dark had; turned twice it is the board it was.
TEST(PuzzelMaker, DraaitDeStellingOmVoorWit) {
  struct Geval {
    const char* voor;
    const char* na;
  };
  const Geval gevallen[] = {
      {"2:33:66", "1:35:68"},
      {"2:D13,24:D88", "1:D13:D88,77"},
      {"2:0,0,37,48,0,57,0,28,13,15,17,19:0,0,0,59,0,75,77,79,42,84,86,88",
       "1:42,26,24,22,59,17,15,13:64,53,44,73,88,86,84,82"},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.voor);
    std::string fout;
    const auto voor = LeesStellingTekst(g.voor, fout);
    ASSERT_TRUE(voor) << fout;
    const Stelling na = Gespiegeld(*voor);
    EXPECT_EQ(StellingTekst(na), g.na);
    EXPECT_EQ(na.Materiaal, -voor->Materiaal);
    EXPECT_EQ(PuzzelZetten(na).size(), PuzzelZetten(*voor).size());
    EXPECT_EQ(Bezetting(Gespiegeld(na)), Bezetting(*voor));
  }
}

}  // namespace
}  // namespace velvik
