// The lessons of "Leer dammen" in the game flow: every lesson solved by clicks, praise and the
// next lesson, a wrong move explained and put back, the other side's answers, progress kept
// between runs, and the game in progress back as it was when the lessons end.

#include <algorithm>

#include "game/uitleg.h"
#include "game/vaknamen.h"
#include "store/spelbestand.h"

#include "tests/hulp/spelhulp.h"

namespace velvik::test {
namespace {

class LesTest : public SpelTest {
 protected:
  void SetUp() override {
    SpelTest::SetUp();
    spel->LaadLessen(VELVIK_LESSEN_BESTAND);
    ASSERT_GE(spel->Lessen().size(), 12u);
  }

  // The number of the lesson with this title.
  int Nr(const std::string& titel) const {
    const auto& lessen = spel->Lessen();
    for (std::size_t i = 0; i < lessen.size(); ++i)
      if (lessen[i].Titel == titel) return static_cast<int>(i) + 1;
    ADD_FAILURE() << "no lesson " << titel;
    return 1;
  }
  const Les& Huidige() const {
    return spel->Lessen()[static_cast<std::size_t>(spel->HuidigeLes() - 1)];
  }
  // A move entered as a child clicks it: the piece, then each landing square.
  void KlikZet(const Zet& zet) {
    Klik(zet[0]);
    for (int i = 1; i < zet.Lengte(); i += 3) Klik(zet[i]);
  }
  void KiesLes(int nr) {
    venster.keuzes.push_back(nr - 1);
    spel->KiesLes();
    ASSERT_EQ(spel->HuidigeLes(), nr);
  }
  static std::string Positie(const Stelling& p) { return StellingTekst(p); }
  // Every square shows the picture of its piece in the position, nothing else.
  void BordToont(const Stelling& p) {
    for (int i = 0; i < 64; ++i) {
      const std::uint8_t b = p.Bord[VakjeNaarVeld(i, spel->Omgedraaid())];
      ASSERT_EQ(venster.vakjes[i], b ? StukBeeld(b) : 0) << i;
    }
  }
};

// Every lesson can be solved through the board by clicking its solution, from the first one
// on, each leading to the next: the task is shown, every step is praised, the other side's
// answers are played, the solved lesson gets its star, and the progress is written to the
// store, so that the next run shows the stars and opens the first lesson not yet solved.
TEST_F(LesTest, ElkeLesIsMetKlikkenTeHalen) {
  spel->Load();
  spel->LeerDammen();
  ASSERT_TRUE(spel->LesBezig());
  EXPECT_TRUE(venster.lessenPaneel);
  EXPECT_TRUE(spel->Omgedraaid());  // side 1 at the bottom
  const int aantal = static_cast<int>(spel->Lessen().size());
  for (int nr = 1; nr <= aantal; ++nr) {
    SCOPED_TRACE(nr);
    ASSERT_EQ(spel->HuidigeLes(), nr);
    const Les& les = Huidige();
    EXPECT_EQ(Tekst(Label::LesTitel),
              "Les " + std::to_string(nr) + " van " + std::to_string(aantal) + " : " + les.Titel);
    EXPECT_EQ(Tekst(Label::LesOpdracht), les.Opdracht);
    BordToont(les.Begin);
    for (const LesStap& stap : les.Stappen) {
      KlikZet(stap.Goed[0]);
      if (!stap.Antwoord.Leeg()) {
        // The answer is told in the board's coordinates.
        const std::string uitleg = Tekst(Label::LesUitleg);
        EXPECT_EQ(uitleg.rfind("Zwart s", 0), 0u) << uitleg;
        EXPECT_NE(uitleg.find(" " + ZetNotatie(stap.Antwoord)), std::string::npos) << uitleg;
        EXPECT_EQ(uitleg.substr(uitleg.size() - 14), " Nu jij weer !") << uitleg;
        EXPECT_EQ(spel->HuidigeStelling().AanZet, 1);
      }
    }
    EXPECT_EQ(Tekst(Label::LesUitleg).rfind(les.Goed, 0), 0u) << Tekst(Label::LesUitleg);
    EXPECT_NE(Tekst(Label::LesTitel).find("\u2605"), std::string::npos);
    EXPECT_EQ(Tekst(Label::LesVoortgang), "\u2605 " + std::to_string(nr) + " van de " +
                                              std::to_string(aantal) + " lessen gehaald");
    EXPECT_EQ(venster.knoppen[Knop::LesVolgende].ingeschakeld, nr < aantal);
    if (nr < aantal) spel->VolgendeLes();
  }
  EXPECT_TRUE(venster.meldingen.empty());  // no lesson ended a game

  // The next run: every lesson carries its star, and the lessons open at the first one.
  NepVenster volgendVenster;
  Spel volgende(volgendVenster, *muziek);
  volgende.LaadLessen(VELVIK_LESSEN_BESTAND);
  volgende.Load();
  volgendVenster.keuzes.push_back(-1);
  volgende.KiesLes();
  ASSERT_EQ(volgendVenster.keuzeRegels.size(), static_cast<std::size_t>(aantal));
  for (const std::string& regel : volgendVenster.keuzeRegels)
    EXPECT_EQ(regel.rfind("\u2605", 0), 0u) << regel;
  EXPECT_FALSE(volgende.LesBezig());  // cancelled
  volgende.LeerDammen();
  EXPECT_EQ(volgende.HuidigeLes(), 1);
}

// A click the rules refuse is explained with the rules' reason and the lesson's hint, and
// changes nothing; a legal move that is not the lesson's is shown for a moment and then put
// back, with the hint, and the child can try again and solve it.
TEST_F(LesTest, FouteZetWordtUitgelegdEnTeruggezet) {
  spel->Load();
  spel->LeerDammen();
  struct Geval {
    const char* les;
    std::vector<int> klikken;
    Reden reden;
  };
  const Geval gevallen[] = {
      {"Een schijf zetten", {46}, Reden::LeegVakje},
      {"Een schijf zetten", {88}, Reden::VanTegenstander},
      {"Een schijf zetten", {35, 24}, Reden::NietBereikbaar},  // backwards
      {"Slaan moet", {39}, Reden::SlaanVerplicht},
      {"De meeste schijven slaan", {37}, Reden::MeerSlaan},
      {"Meer schijven in \u00e9\u00e9n keer", {33, 55, 44}, Reden::DoorSlaan},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.les);
    KiesLes(Nr(g.les));
    const std::string begin = Positie(spel->HuidigeStelling());
    for (int veld : g.klikken) Klik(veld);
    EXPECT_EQ(Tekst(Label::LesUitleg), UitlegZin(g.reden) + "\nTip: " + Huidige().Tip);
    EXPECT_EQ(venster.uitleg, "");  // the panel says it, not the game's explanation line
    EXPECT_EQ(Positie(spel->HuidigeStelling()), begin);
    EXPECT_FALSE(spel->IsHuidigeLesGehaald());
  }

  KiesLes(Nr("Een schijf zetten"));
  Klik(35);
  Klik(24);
  Klik(44);  // the same selection goes on
  EXPECT_EQ(Tekst(Label::LesUitleg).rfind(Huidige().Goed, 0), 0u);

  KiesLes(Nr("Puzzel: win een schijf"));
  const Stelling puzzel = spel->HuidigeStelling();
  venster.log.clear();
  KlikZet(Zet{33, 42});  // legal, but it wins nothing
  EXPECT_EQ(Positie(spel->HuidigeStelling()), Positie(puzzel));
  BordToont(puzzel);
  // The wrong move shown, then dark's answer that shows why, each for a moment, then the
  // position back.
  EXPECT_EQ(std::count(venster.log.begin(), venster.log.end(), "slaap:900"), 2);
  const auto eerste = std::find(venster.log.begin(), venster.log.end(), "slaap:900");
  const auto tweede = std::find(eerste + 1, venster.log.end(), "slaap:900");
  EXPECT_TRUE(std::any_of(eerste, tweede, [](const std::string& regel) {
    return regel.rfind("vakje:", 0) == 0;
  })) << "the answer is drawn between the two pauses";
  const std::string uitleg = Tekst(Label::LesUitleg);
  EXPECT_EQ(uitleg.rfind("Kijk, dan speelt zwart ", 0), 0u) << uitleg;
  const std::string rest =
      ". Die zet mag wel, maar zo lukt de opdracht niet. Probeer het nog eens !\nTip: " +
      Huidige().Tip;
  ASSERT_GT(uitleg.size(), rest.size());
  EXPECT_EQ(uitleg.substr(uitleg.size() - rest.size()), rest);
  EXPECT_EQ(spel->GehaaldeLessen(), std::vector<int>{Nr("Een schijf zetten")});
  for (const Zet& zet : Huidige().Oplossing())
    if (spel->HuidigeStelling().AanZet == 1) KlikZet(zet);
  EXPECT_EQ(Tekst(Label::LesUitleg).rfind(Huidige().Goed, 0), 0u);
  EXPECT_NE(std::find(venster.log.begin(), venster.log.end(), "feest:1500"), venster.log.end());
}

// The tip in a lesson marks the lesson's own next move, after the other side's answer too.
TEST_F(LesTest, TipWijstDeZetVanDeLes) {
  spel->Load();
  spel->LeerDammen();
  KiesLes(Nr("Puzzel: haal een dam"));
  spel->Tip();
  EXPECT_EQ(venster.markeringen[static_cast<int>(Markering::TipVan)],
            std::uint64_t{1} << Vakje(64));
  EXPECT_EQ(venster.markeringen[static_cast<int>(Markering::TipNaar)],
            std::uint64_t{1} << Vakje(73));
  EXPECT_EQ(Tekst(Label::LesUitleg), TipZin(false) + " Dat is f6-g7.");
  KlikZet(Zet{64, 73});
  spel->Tip();
  EXPECT_EQ(venster.markeringen[static_cast<int>(Markering::TipVan)],
            std::uint64_t{1} << Vakje(73));
  EXPECT_EQ(venster.markeringen[static_cast<int>(Markering::TipNaar)],
            std::uint64_t{1} << Vakje(84));
}

// Once a lesson is solved the board waits for the next one: a click or a hover over a side
// left without a move ends no game and shows no message.
TEST_F(LesTest, GehaaldeLesBeeindigtGeenSpel) {
  spel->Load();
  spel->LeerDammen();
  KiesLes(Nr("Vastzetten"));
  KlikZet(Huidige().Stappen[0].Goed[0]);
  const Stelling vast = spel->HuidigeStelling();
  spel->BeweegVakje(Vakje(39));
  Klik(39);
  Klik(28);
  EXPECT_TRUE(venster.meldingen.empty());
  EXPECT_EQ(Positie(spel->HuidigeStelling()), Positie(vast));
  EXPECT_NE(Tekst(Label::LesUitleg).find("Volgende les"), std::string::npos);
}

// Leaving the lessons puts the game in progress back as it was: the position, its history, the
// counters, the marks of the last move, the board as it was turned, the status panel and the
// menus; the turn's clock does not count the time spent in the lessons. "Opnieuw spelen"
// during a lesson leaves the lessons too.
TEST_F(LesTest, HetSpelKomtTerugZoalsHetWas) {
  Begin();
  spel->KiesMakkelijk(1);
  Klik(33);
  Klik(44);  // the computer answers
  ASSERT_EQ(spel->AantalBeurten(), 2);
  const Stelling positie = spel->HuidigeStelling();
  const std::vector<Stelling> geschiedenis = spel->Geschiedenis();
  const auto markeringen = venster.markeringen;
  const int tijd1 = spel->Tijd1(), tijd2 = spel->Tijd2();
  const std::string beurt = Tekst(Label::SpelerBeurt);
  const double verstreken = KlokVerschil(venster.klok, spel->BeurtStart());

  spel->LeerDammen();
  EXPECT_FALSE(venster.menu[Menu::Opslaan].ingeschakeld);
  EXPECT_FALSE(venster.menu[Menu::Spelers].ingeschakeld);
  venster.klok += 600;  // ten minutes of lessons
  KlikZet(Huidige().Stappen[0].Goed[0]);
  spel->VolgendeLes();
  spel->StopLessen();

  EXPECT_FALSE(spel->LesBezig());
  EXPECT_FALSE(venster.lessenPaneel);
  EXPECT_TRUE(spel->SpelBezig());
  EXPECT_EQ(spel->HuidigeStelling(), positie);
  EXPECT_EQ(spel->Geschiedenis(), geschiedenis);
  EXPECT_EQ(spel->AantalBeurten(), 2);
  EXPECT_EQ(spel->Tijd1(), tijd1);
  EXPECT_EQ(spel->Tijd2(), tijd2);
  EXPECT_EQ(venster.markeringen, markeringen);
  EXPECT_EQ(Tekst(Label::SpelerBeurt), beurt);
  EXPECT_TRUE(venster.menu[Menu::Opslaan].ingeschakeld);
  EXPECT_NEAR(KlokVerschil(venster.klok, spel->BeurtStart()), verstreken, 1.0);
  BordToont(positie);
  // The game plays on from there.
  ZettenLijst zetten;
  Stelling p = spel->HuidigeStelling();
  ASSERT_TRUE(zetten.GenereerBord(p));
  KlikZet(zetten(1));
  EXPECT_EQ(spel->AantalBeurten(), 4);

  spel->LeerDammen();
  spel->Load();
  EXPECT_FALSE(spel->LesBezig());
  EXPECT_FALSE(venster.lessenPaneel);
  EXPECT_EQ(spel->AantalBeurten(), 4);

  // The window closing during a lesson keeps the waiting game for the next start, and the
  // lessons go on meanwhile.
  const Stelling verder = spel->HuidigeStelling();
  spel->LeerDammen();
  spel->BewaarVoorLater();
  EXPECT_TRUE(spel->LesBezig());
  EXPECT_TRUE(venster.lessenPaneel);
  const auto bewaard = LeesBewaardSpel();
  ASSERT_TRUE(bewaard);
  EXPECT_EQ(Positie(bewaard->Positie), Positie(verder));
  EXPECT_EQ(bewaard->AantalBeurten, 4);
}

// Without a game started, the lessons leave the empty board and the start button as they were.
TEST_F(LesTest, ZonderSpelBlijftHetBordLeeg) {
  spel->Load();
  spel->LeerDammen();
  KlikZet(Huidige().Stappen[0].Goed[0]);
  spel->StopLessen();
  EXPECT_FALSE(spel->SpelBezig());
  EXPECT_EQ(venster.knoppen[Knop::Starten].zichtbaar, true);
  EXPECT_FALSE(venster.menu[Menu::Opslaan].ingeschakeld);
  for (int i = 0; i < 64; ++i) EXPECT_EQ(venster.vakjes[i], 0) << i;
  Klik(33);  // the board takes no clicks until a game starts
  EXPECT_EQ(venster.vakjes[Vakje(33)], 0);
}

// A lessons' file the game refused is told when the lessons are asked for, and nothing else
// changes.
TEST_F(LesTest, GeweigerdBestandWordtGemeld) {
  spel->LaadLessen("/nergens/lessen.txt");
  spel->Load();
  spel->LeerDammen();
  ASSERT_EQ(venster.meldingen.size(), 1u);
  EXPECT_EQ(venster.meldingen[0].rfind("De lessen kunnen niet gelezen worden.\nlessen.txt", 0), 0u)
      << venster.meldingen[0];
  EXPECT_FALSE(spel->LesBezig());
  EXPECT_FALSE(venster.lessenPaneel);
}

}  // namespace
}  // namespace velvik::test
