// "Puzzels" in the game flow: a puzzle of the ladder solved by clicks with dark's answers
// played, a wrong move shown with dark's answer to it and put back, the tip, stars and the
// streak, the rating and the attempts kept in the progress file, "Puzzel van de dag", and the
// game in progress back as it was when the puzzles end.

#include "game/puzzelmodus.h"

#include <cmath>
#include <deque>
#include <filesystem>
#include <fstream>
#include <map>

#include "game/vaknamen.h"
#include "store/voortgang.h"

#include "tests/hulp/spelhulp.h"

namespace velvik::test {
namespace {

class PuzzelTest : public SpelTest {
 protected:
  void SetUp() override {
    SpelTest::SetUp();
    spel->LaadPuzzels(VELVIK_PUZZELS_BESTAND);
    ASSERT_GE(spel->PuzzelPaneel().Puzzels().size(), 500u);
  }
  const Puzzel& Huidige() {
    return spel->PuzzelPaneel().Puzzels()[static_cast<std::size_t>(spel->PuzzelPaneel().Index())];
  }
  void KlikZet(const Zet& zet) {
    Klik(zet[0]);
    for (int i = 1; i < zet.Lengte(); i += 3) Klik(zet[i]);
  }
  void BordToont(const Stelling& p) {
    for (int i = 0; i < 64; ++i) {
      const std::uint8_t b = p.Bord[VakjeNaarVeld(i, spel->Omgedraaid())];
      ASSERT_EQ(venster.vakjes[i], b ? StukBeeld(b) : 0) << i;
    }
  }
  // Moves the focus square to the square of veld by the shortest run of keys, then presses
  // Enter there.
  void KiesMetToetsen(int veld) {
    const int doel = Vakje(veld);
    const Toets toetsen[] = {Toets::Links,       Toets::Rechts,      Toets::Omhoog,
                             Toets::Omlaag,      Toets::LinksOmhoog, Toets::RechtsOmhoog,
                             Toets::LinksOmlaag, Toets::RechtsOmlaag};
    std::map<int, std::pair<int, Toets>> via;  // square: the one before it and the key
    std::deque<int> rij{spel->FocusVakje()};
    via[spel->FocusVakje()] = {-1, Toets::Kies};
    while (!rij.empty() && !via.count(doel)) {
      const int van = rij.front();
      rij.pop_front();
      for (Toets t : toetsen) {
        const int naar = DonkerVakjeNaar(van, t);
        if (naar >= 0 && via.emplace(naar, std::make_pair(van, t)).second) rij.push_back(naar);
      }
    }
    ASSERT_TRUE(via.count(doel)) << veld;
    std::vector<Toets> pad;
    for (int v = doel; via[v].first >= 0; v = via[v].first) pad.insert(pad.begin(), via[v].second);
    for (Toets t : pad) ASSERT_TRUE(spel->DrukToets(t));
    ASSERT_EQ(spel->FocusVakje(), doel);
    ASSERT_TRUE(spel->DrukToets(Toets::Kies));
  }
  // The index of the first puzzle whose solution has this many moves of light.
  int MetZetten(int licht) {
    const auto& puzzels = spel->PuzzelPaneel().Puzzels();
    for (std::size_t i = 0; i < puzzels.size(); ++i)
      if (puzzels[i].LichteZetten() == licht) return static_cast<int>(i);
    ADD_FAILURE() << "no puzzle of " << licht << " moves";
    return 0;
  }
};

// A puzzle of two light moves solved by clicks: the task in the panel, dark's answer played
// and told, the stars and the party at the end, the attempt counted for the ladder and kept.
TEST_F(PuzzelTest, EenPuzzelIsMetKlikkenTeHalen) {
  spel->Load();
  spel->Puzzels();
  ASSERT_TRUE(spel->PuzzelBezig());
  EXPECT_TRUE(venster.lessenPaneel);
  spel->PuzzelPaneel().Begin(MetZetten(2));
  const Puzzel& p = Huidige();
  EXPECT_EQ(Tekst(Label::LesTitel), "Puzzel " + std::to_string(spel->PuzzelPaneel().Index() + 1) +
                                        " : moeilijkheid " + std::to_string(p.Rating));
  EXPECT_EQ(Tekst(Label::LesOpdracht).rfind("Wit speelt en ", 0), 0u) << Tekst(Label::LesOpdracht);
  BordToont(p.Begin);
  KlikZet(p.Zetten[0]);
  const std::string uitleg = Tekst(Label::LesUitleg);
  EXPECT_NE(uitleg.find(ZetNotatie(p.Zetten[1])), std::string::npos) << uitleg;
  EXPECT_NE(uitleg.find("Nu jij weer !"), std::string::npos) << uitleg;
  BordToont(NaZet(NaZet(p.Begin, p.Zetten[0]), p.Zetten[1]));
  KlikZet(p.Zetten[2]);
  BordToont(NaZet(NaZet(NaZet(p.Begin, p.Zetten[0]), p.Zetten[1]), p.Zetten[2]));
  EXPECT_TRUE(spel->PuzzelPaneel().Klaar());
  EXPECT_EQ(spel->PuzzelPaneel().Sterren(), 3);
  EXPECT_EQ(Tekst(Label::LesUitleg).rfind("Goed zo ! Puzzel opgelost.  \u2605\u2605\u2605", 0), 0u)
      << Tekst(Label::LesUitleg);
  EXPECT_FALSE(venster.LogVanaf("feest:").empty());
  const PuzzelLadder& ladder = spel->PuzzelPaneel().Ladder();
  ASSERT_EQ(ladder.Pogingen.size(), 1u);
  EXPECT_TRUE(ladder.Pogingen[0].Goed);
  EXPECT_GT(ladder.Rating, PuzzelLadder::BeginRating);
  // Kept in the child's profile, with the rating.
  EXPECT_EQ(LeesProfielen("").Lijst.at(0).PuzzelGeschiedenis, LadderTekst(ladder));
  EXPECT_EQ(LeesProfielen("").Lijst.at(0).PuzzelWaardering, std::lround(ladder.Rating));
  // A click on the solved puzzle's board says what to do.
  Klik(p.Zetten[0][0]);
  EXPECT_EQ(Tekst(Label::LesUitleg), "Deze puzzel is klaar. Klik op 'Volgende puzzel'.");

  // The next run reads the ladder back whole, the streak with it.
  const std::string bewaard = LadderTekst(ladder);
  spel = std::make_unique<Spel>(venster, *muziek, &geluidjes);
  spel->LaadPuzzels(VELVIK_PUZZELS_BESTAND);
  spel->Load();
  EXPECT_EQ(LadderTekst(spel->PuzzelPaneel().Ladder()), bewaard);
  EXPECT_EQ(spel->PuzzelPaneel().Reeks(), 1);
}

// The same by the keyboard alone: the arrows and the diagonal keys take the focus square to
// each square of the solution's moves, Enter picks it, and dark's answers follow as with clicks.
TEST_F(PuzzelTest, EenPuzzelIsMetToetsenTeHalen) {
  spel->Load();
  spel->Puzzels();
  ASSERT_TRUE(spel->PuzzelBezig());
  spel->PuzzelPaneel().Begin(MetZetten(3));
  const Puzzel& p = Huidige();
  Stelling na = p.Begin;
  for (std::size_t i = 0; i < p.Zetten.size(); i += 2) {
    const Zet& zet = p.Zetten[i];
    KiesMetToetsen(zet[0]);
    for (int k = 1; k < zet.Lengte(); k += 3) KiesMetToetsen(zet[k]);
    na = NaZet(na, zet);
    if (i + 1 < p.Zetten.size()) na = NaZet(na, p.Zetten[i + 1]);
    BordToont(na);
  }
  EXPECT_TRUE(spel->PuzzelPaneel().Klaar());
  EXPECT_EQ(spel->PuzzelPaneel().Sterren(), 3);
  EXPECT_EQ(Tekst(Label::LesUitleg).rfind("Goed zo ! Puzzel opgelost.", 0), 0u)
      << Tekst(Label::LesUitleg);
  ASSERT_EQ(spel->PuzzelPaneel().Ladder().Pogingen.size(), 1u);
  EXPECT_TRUE(spel->PuzzelPaneel().Ladder().Pogingen[0].Goed);
}

// A puzzle that the rules let pass but the search does not (a second move as good as the
// solution's) is checked before it is shown, logged and passed over: asked for by number the
// ladder's next comes instead, and the ladder never brings it.
TEST_F(PuzzelTest, EenPuzzelDieDeZoekerWeigertKomtNooitOpHetBord) {
  std::ifstream echt(VELVIK_PUZZELS_BESTAND);
  std::string bestand =
      "1:75,0,0,0,46,0,0,0,35,26,17,28:0,0,0,0,0,0,0,0,82,62,0,77 | 75,84 | dam | 560\n";
  int goede = 0;
  for (std::string regel; goede < 8 && std::getline(echt, regel);) {
    if (regel.empty() || regel[0] == '#') continue;
    bestand += regel + "\n";
    ++goede;
  }
  const std::filesystem::path pad = StoreMap().parent_path() / "puzzels.txt";
  std::ofstream(pad) << bestand;
  spel->LaadPuzzels(pad);
  ASSERT_EQ(spel->PuzzelPaneel().Puzzels().size(), 9u) << spel->PuzzelPaneel().Fout();
  spel->Load();
  testing::internal::CaptureStderr();
  spel->Puzzels();
  spel->PuzzelPaneel().Begin(0);
  const std::string log = testing::internal::GetCapturedStderr();
  EXPECT_NE(log.find("puzzel 1 (regel 1) overgeslagen: zet 1 '75,84' is niet de enige goede"),
            std::string::npos)
      << log;
  for (int i = 0; i < 30; ++i) {
    SCOPED_TRACE(i);
    ASSERT_GT(spel->PuzzelPaneel().Index(), 0);
    BordToont(Huidige().Begin);
    spel->PuzzelPaneel().Tip();  // counted as missed, so the ladder comes down towards it
    spel->PuzzelPaneel().Begin();
  }
}

// A legal move that is not the solution's: shown, dark's best answer to it played on the board
// and told, then the position put back; the attempt counts as missed and the stars drop. A move
// the rules refuse is explained with the rules' reason. The tip marks the solution's move.
TEST_F(PuzzelTest, EenFouteZetWordtUitgelegdEnTeruggezet) {
  spel->Load();
  spel->Puzzels();
  spel->PuzzelPaneel().Begin(MetZetten(1));
  const Puzzel& p = Huidige();
  Zet fout;
  for (const Zet& z : PuzzelZetten(p.Begin))
    if (!(z == p.Zetten[0])) fout = z;
  ASSERT_FALSE(fout.Leeg());
  venster.log.clear();
  KlikZet(fout);
  const std::string uitleg = Tekst(Label::LesUitleg);
  EXPECT_EQ(uitleg.rfind("Dan speelt zwart ", 0), 0u) << uitleg;
  EXPECT_NE(uitleg.find("Probeer het nog eens !"), std::string::npos) << uitleg;
  BordToont(p.Begin);
  EXPECT_EQ(StellingTekst(spel->HuidigeStelling()), StellingTekst(p.Begin));
  // The wrong move and the answer were on the board before it was put back.
  int getekend = 0;
  for (const std::string& regel : venster.log) getekend += regel.rfind("slaap:", 0) == 0;
  EXPECT_GE(getekend, 2);
  ASSERT_EQ(spel->PuzzelPaneel().Ladder().Pogingen.size(), 1u);
  EXPECT_FALSE(spel->PuzzelPaneel().Ladder().Pogingen[0].Goed);

  // A click on an empty square: the rules' reason, in the panel.
  for (int veld = 12; veld <= 89; ++veld) {
    if (IsDonkerVeld(veld) && p.Begin.Bord[veld] == 0) {
      Klik(veld);
      break;
    }
  }
  EXPECT_NE(Tekst(Label::LesUitleg).find("Kijk goed: "), std::string::npos)
      << Tekst(Label::LesUitleg);

  spel->Tip();
  EXPECT_EQ(venster.markeringen[static_cast<int>(Markering::TipVan)],
            std::uint64_t{1} << Vakje(p.Zetten[0][0]));
  KlikZet(p.Zetten[0]);
  EXPECT_TRUE(spel->PuzzelPaneel().Klaar());
  EXPECT_EQ(spel->PuzzelPaneel().Sterren(), 1);
  EXPECT_EQ(spel->PuzzelPaneel().Ladder().Pogingen.size(), 1u);  // counted once
  EXPECT_EQ(spel->PuzzelPaneel().Reeks(), 0);
}

// The puzzles leave the game in progress as it was; "Volgende puzzel" brings another one, and
// "Puzzel van de dag" the same one for a date.
TEST_F(PuzzelTest, HetSpelWachtEnDeVolgendeKomt) {
  spel->Load();
  spel->Starten();
  Klik(33);
  Klik(44);
  const std::string stand = StellingTekst(spel->HuidigeStelling());
  spel->Puzzels();
  const int eerste = spel->PuzzelPaneel().Index();
  spel->VolgendeLes();
  EXPECT_NE(spel->PuzzelPaneel().Index(), eerste);
  spel->KiesLes();  // "Puzzel van de dag" in the puzzles' panel
  EXPECT_EQ(Tekst(Label::LesTitel).rfind("Puzzel van de dag : ", 0), 0u) << Tekst(Label::LesTitel);
  spel->StopLessen();
  EXPECT_FALSE(spel->PuzzelBezig());
  EXPECT_FALSE(venster.lessenPaneel);
  EXPECT_EQ(StellingTekst(spel->HuidigeStelling()), stand);
  EXPECT_TRUE(spel->SpelBezig());

  const auto& puzzels = spel->PuzzelPaneel().Puzzels();
  EXPECT_EQ(PuzzelVanDag(puzzels, 20000), PuzzelVanDag(puzzels, 20000));
  std::set<int> dagen;
  for (int dag = 20000; dag < 20030; ++dag) dagen.insert(PuzzelVanDag(puzzels, dag));
  EXPECT_GE(dagen.size(), 20u);
}

// The ladder's line reads back as it was written; a line that is damaged gives a new ladder,
// and entries that cannot be are dropped.
TEST(PuzzelLadderTekst, LeestTerugWatErStond) {
  PuzzelLadder ladder;
  VerwerkPoging(ladder, 4, 700, true);
  VerwerkPoging(ladder, 9, 900, false);
  const std::string tekst = LadderTekst(ladder);
  const PuzzelLadder terug = LeesLadderTekst(tekst, 600);
  EXPECT_EQ(LadderTekst(terug), tekst);
  EXPECT_EQ(terug.Opgelost, std::set<int>{4});
  EXPECT_EQ(LeesLadderTekst(tekst, 8).Pogingen.size(), 1u);  // puzzle 10 is no more
  for (const char* kapot : {"", "abc", "800;350", "9000;100;1+", "800;10;1+"})
    EXPECT_EQ(LadderTekst(LeesLadderTekst(kapot, 600)), LadderTekst(PuzzelLadder{})) << kapot;
  EXPECT_EQ(LeesLadderTekst("812.5;200.0;1+,x,0+,3?,2-", 600).Pogingen.size(), 2u);
}

}  // namespace
}  // namespace velvik::test
