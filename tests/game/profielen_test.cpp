// The children who play on one device, in the game flow: "Wie speelt er?" at start once there is
// more than one, each child's own lessons, puzzles, level, wins and kept game over a restart, a
// store from before the children as one child, Vanzelf after each finished game, the progress
// page, and every child's progress into one file and back.

#include <filesystem>
#include <fstream>

#include "ai/groei.h"
#include "game/puzzelmodus.h"
#include "game/voortgangpagina.h"
#include "rules/zettenlijst.h"
#include "store/profielen.h"
#include "store/spelbestand.h"
#include "store/voortgang.h"
#include "tests/hulp/spelhulp.h"

namespace velvik::test {
namespace {

using Soort = ProfielKeuze::Soort;

class ProfielTest : public SpelTest {
 protected:
  // The next run: a fresh game on a fresh window over the same folders.
  struct Run {
    NepVenster venster;
    NepSpeler speler;
    Muziek muziek{speler};
    Spel spel{venster, muziek};
    explicit Run(std::deque<ProfielKeuze> keuzes = {}) {
      venster.profielKeuzes = std::move(keuzes);
      spel.LaadLessen(VELVIK_LESSEN_BESTAND);
      spel.LaadPuzzels(VELVIK_PUZZELS_BESTAND);
      spel.Load();
    }
  };
  void SetUp() override {
    SpelTest::SetUp();
    spel->LaadLessen(VELVIK_LESSEN_BESTAND);
    spel->LaadPuzzels(VELVIK_PUZZELS_BESTAND);
  }
  // A new child made on "Wie speelt er?", who plays from then on.
  void NieuwKind(const std::string& naam, int plaatje) {
    venster.profielKeuzes = {{Soort::Nieuw, -1, naam, plaatje}};
    spel->Voer(Opdracht::WieSpeeltEr);
    ASSERT_EQ(spel->HuidigProfiel().Naam, naam);
  }
  void KlikZet(const Zet& zet) {
    Klik(zet[0]);
    if (zet.Lengte() == 2) {
      Klik(zet[1]);
      return;
    }
    for (int i = 1; i < zet.Lengte(); i += 3) Klik(zet[i]);
  }
  // Lesson nr solved by its right moves.
  void LosLesOp(int nr) {
    venster.keuzes = {nr - 1};
    spel->KiesLes();
    for (const LesStap& stap : spel->Lessen()[static_cast<std::size_t>(nr - 1)].Stappen)
      KlikZet(stap.Goed[0]);
    ASSERT_TRUE(spel->IsHuidigeLesGehaald());
    spel->StopLessen();
  }
  // A game against the computer won by taking its last piece.
  void WinEenSpel() {
    spel->Starten();
    ZetStelling("1:33:44");
    ZettenLijst lijst;
    Stelling p = spel->HuidigeStelling();
    ASSERT_TRUE(lijst.GenereerBord(p));
    const std::size_t voor = venster.meldingen.size();
    KlikZet(lijst(1));
    ASSERT_EQ(venster.meldingen.size(), voor + 1);
  }
  static int Kaarten(const NepVenster& v) {
    return static_cast<int>(std::count(v.log.begin(), v.log.end(), "wiespeelter"));
  }
};

// With one child the game starts as always; once a second one is made, the next start asks
// "Wie speelt er?" (after the load, before any game) with a card for each, and "Opnieuw spelen"
// does not ask again.
TEST_F(ProfielTest, WieSpeeltErAlleenBijMeerDanEenKind) {
  spel->Load();
  EXPECT_EQ(Kaarten(venster), 0);
  EXPECT_EQ(spel->Profielen().size(), 1u);
  NieuwKind("Bram", 3);

  Run tweede;
  EXPECT_EQ(Kaarten(tweede.venster), 1);
  ASSERT_EQ(tweede.venster.kaarten.size(), 2u);
  EXPECT_EQ(tweede.venster.kaarten[0].Naam, "Speler 1");
  EXPECT_EQ(tweede.venster.kaarten[1].Naam, "Bram");
  EXPECT_EQ(tweede.venster.kaarten[1].Plaatje, 3);
  EXPECT_EQ(tweede.venster.kaartGekozen, 1) << "the child who played last is marked";
  EXPECT_EQ(tweede.venster.LogVanaf("wiespeelter").size(), 1u) << "it is the last of the load";
  tweede.spel.Voer(Opdracht::Opnieuw);
  EXPECT_EQ(Kaarten(tweede.venster), 1);
}

// Each child keeps its own lessons, games won, level and kept game: after a restart the one
// chosen on "Wie speelt er?" finds exactly its own, and its name is player 1's.
TEST_F(ProfielTest, TweeKinderenHoudenHunEigenVoortgang) {
  spel->Load();
  LosLesOp(1);
  spel->KiesMakkelijk(3);
  NieuwKind("Bram", 2);
  EXPECT_TRUE(spel->HuidigProfiel().LessenGehaald.empty());
  EXPECT_TRUE(spel->HuidigProfiel().Vanzelf) << "a new child plays Vanzelf";
  EXPECT_EQ(spel->Settings().Namen[1], "Bram");
  LosLesOp(2);
  WinEenSpel();
  // Bram leaves a game under way.
  spel->Starten();
  Klik(33);
  Klik(44);
  spel->BewaarVoorLater();
  EXPECT_TRUE(std::filesystem::exists(BewaardSpelPad(2)));
  EXPECT_FALSE(std::filesystem::exists(BewaardSpelPad(1)));

  Run eerste({{Soort::Kies, 0, {}, 0}});
  const Profiel& een = eerste.spel.HuidigProfiel();
  EXPECT_EQ(een.Naam, "Speler 1");
  EXPECT_EQ(een.LessenGehaald, "1");
  EXPECT_FALSE(een.Vanzelf);
  EXPECT_EQ(een.Trede, 3);
  EXPECT_EQ(een.Gewonnen, (std::array<int, AantalNiveauTreden>{}));
  EXPECT_TRUE(eerste.venster.menu[Menu::Makkelijk3].vinkje);
  EXPECT_FALSE(eerste.venster.knoppen[Knop::Verder].zichtbaar) << "Bram's game is not hers";
  EXPECT_EQ(eerste.spel.Settings().Namen[1], "Speler 1");

  Run tweede({{Soort::Kies, 1, {}, 0}});
  const Profiel& bram = tweede.spel.HuidigProfiel();
  EXPECT_EQ(bram.Naam, "Bram");
  EXPECT_EQ(bram.Plaatje, 2);
  EXPECT_EQ(bram.LessenGehaald, "2");
  EXPECT_TRUE(bram.Vanzelf);
  EXPECT_EQ(bram.Gewonnen[VanzelfStart], 1);
  EXPECT_TRUE(tweede.venster.menu[Menu::Vanzelf].vinkje);
  EXPECT_TRUE(tweede.venster.knoppen[Knop::Verder].zichtbaar);
  EXPECT_EQ(tweede.spel.Settings().Namen[1], "Bram");
  tweede.spel.VerderSpelen();
  EXPECT_EQ(tweede.spel.AantalBeurten(), 2);
}

// Choosing another child in the middle of a game keeps that game for the child who played it,
// and the next child begins in the waiting window with its own kept game.
TEST_F(ProfielTest, WisselenBewaartHetSpelVoorHetKindDatSpeelde) {
  spel->Load();
  NieuwKind("Bram", 1);
  spel->Starten();
  Klik(33);
  Klik(44);
  const auto brams = AlsBestand(spel->HuidigePartij());
  venster.profielKeuzes = {{Soort::Kies, 0, {}, 0}};
  spel->Voer(Opdracht::WieSpeeltEr);
  EXPECT_EQ(spel->HuidigProfiel().Plek, 1);
  EXPECT_EQ(spel->HuidigeModus(), Modus::Wachten);
  EXPECT_TRUE(venster.knoppen[Knop::Starten].zichtbaar);
  EXPECT_FALSE(venster.knoppen[Knop::Verder].zichtbaar);
  EXPECT_EQ(LeesBewaardSpel(2), brams);
  spel->BewaarVoorLater();
  EXPECT_EQ(LeesBewaardSpel(2), brams) << "the first child's empty board keeps nothing of Bram's";
  EXPECT_FALSE(LeesBewaardSpel(1).has_value());
}

// A first start plays "Vanzelf", and so does the next one: the first child is written at once,
// so the next start does not take the settings for an older version's level.
TEST_F(ProfielTest, DeEersteStartBlijftVanzelf) {
  spel->Load();
  ASSERT_TRUE(spel->HuidigProfiel().Vanzelf);
  Run na;
  EXPECT_TRUE(na.spel.HuidigProfiel().Vanzelf);
  EXPECT_TRUE(na.venster.menu[Menu::Vanzelf].vinkje);
}

// "Namen van de spelers" renames the child playing, so the new name is still there at the next
// start; a name another child has stays that child's.
TEST_F(ProfielTest, NamenHernoemtHetKindDatSpeelt) {
  spel->Load();
  NieuwKind("Bram", 1);
  venster.invoer = {"Bas", "Computer"};
  spel->KiesNamen();
  venster.invoer = {"Speler 1", "Computer"};
  spel->KiesNamen();
  Run na({{Soort::Kies, 1, {}, 0}});
  EXPECT_EQ(na.spel.HuidigProfiel().Naam, "Bas");
  EXPECT_EQ(na.spel.Settings().Namen[1], "Bas");
  EXPECT_EQ(na.spel.Profielen()[0].Naam, "Speler 1");
}

// "Nieuw" refused: the screen comes back with a friendly line, and nothing is made.
TEST_F(ProfielTest, NieuwWeigertMetEenVriendelijkeZin) {
  spel->Load();
  venster.profielKeuzes = {{Soort::Nieuw, -1, "   ", 0}, {Soort::Nieuw, -1, "speler 1", 0}, {}};
  spel->Voer(Opdracht::WieSpeeltEr);
  EXPECT_EQ(venster.profielMeldingen,
            (std::vector<std::string>{"", "Typ eerst je naam.",
                                      "Die naam is er al. Kies een andere naam."}));
  EXPECT_EQ(spel->Profielen().size(), 1u);
  // A name with spaces around it and too long for player 1's name is trimmed and cut.
  venster.profielKeuzes = {{Soort::Nieuw, -1, "  Alexandrina ", 0}};
  spel->Voer(Opdracht::WieSpeeltEr);
  EXPECT_EQ(spel->HuidigProfiel().Naam, "Alexandr");
  for (int i = 3; i <= MaxProfielen; ++i) NieuwKind("Kind" + std::to_string(i), i % 6);
  venster.profielMeldingen.clear();
  venster.profielKeuzes = {{Soort::Nieuw, -1, "Negen", 0}, {}};
  spel->Voer(Opdracht::WieSpeeltEr);
  EXPECT_EQ(venster.profielMeldingen.back(), "Er passen maar 8 kinderen in Velvik.");
  EXPECT_EQ(spel->Profielen().size(), static_cast<std::size_t>(MaxProfielen));
  EXPECT_EQ(LeesProfielen("").Lijst.size(), static_cast<std::size_t>(MaxProfielen));
}

// A store from before the children reads as one child: the lessons, the puzzles' ladder under
// its old key, the level of the settings and the kept game are its own, and no one is asked
// who plays.
TEST_F(ProfielTest, EenOudeStoreIsEenKind) {
  {
    spel->Load();  // the settings of an earlier version, written at its first use
    spel->KiesMakkelijk(2);
    spel->Starten();
    Klik(33);
    Klik(44);
    spel->BewaarVoorLater();
  }
  // What that version kept: no profile lines at all.
  const std::filesystem::path voortgang = VoortgangPad();
  std::ofstream(voortgang, std::ios::trunc)
      << "Lessen gehaald=1,3\nPuzzel ladder=900.0;200.0;5+,7-\n";
  Run oud;
  ASSERT_EQ(oud.spel.Profielen().size(), 1u);
  const Profiel& kind = oud.spel.HuidigProfiel();
  EXPECT_EQ(kind.LessenGehaald, "1,3");
  EXPECT_EQ(LadderTekst(oud.spel.PuzzelPaneel().Ladder()), "900.0;200.0;5+,7-");
  EXPECT_FALSE(kind.Vanzelf);
  EXPECT_EQ(kind.Trede, 2);
  EXPECT_TRUE(oud.venster.menu[Menu::Makkelijk2].vinkje);
  EXPECT_TRUE(oud.venster.knoppen[Knop::Verder].zichtbaar);
  EXPECT_EQ(Kaarten(oud.venster), 0);
  // A second child made: the first keeps all of it, now in its own line.
  oud.venster.profielKeuzes = {{Soort::Nieuw, -1, "Bram", 0}};
  oud.spel.Voer(Opdracht::WieSpeeltEr);
  const ProfielenStand stand = LeesProfielen("");
  ASSERT_EQ(stand.Lijst.size(), 2u);
  EXPECT_EQ(stand.Lijst[0].LessenGehaald, "1,3");
  EXPECT_EQ(stand.Lijst[0].PuzzelGeschiedenis, "900.0;200.0;5+,7-");
  EXPECT_EQ(stand.Lijst[0].Trede, 2);
  EXPECT_TRUE(LeesBewaardSpel(1).has_value());
}

// After each finished game against the computer the win is counted at its level and Vanzelf's
// step moves, both kept at once; a level chosen in the menu stays where it is.
TEST_F(ProfielTest, EenAfgelopenSpelVerzetVanzelf) {
  spel->Load();
  ASSERT_TRUE(spel->HuidigProfiel().Vanzelf);
  ASSERT_EQ(spel->HuidigProfiel().Trede, VanzelfStart);
  WinEenSpel();
  EXPECT_EQ(LeesProfielen("").Lijst[0].Punten, 1);
  WinEenSpel();
  const Profiel na = LeesProfielen("").Lijst[0];
  EXPECT_EQ(na.Trede, VanzelfStart + 1);
  EXPECT_EQ(na.Gewonnen[VanzelfStart], 2);
  EXPECT_EQ(spel->HuidigProfiel(), na);
  // The computer now plays the next step: "Makkelijk".
  EXPECT_EQ(NiveauTekst(na), "Vanzelf (nu: Makkelijk)");

  spel->KiesEersteKeer();
  WinEenSpel();
  const Profiel gekozen = LeesProfielen("").Lijst[0];
  EXPECT_EQ(gekozen.Trede, EersteKeer);
  EXPECT_EQ(gekozen.Gewonnen[EersteKeer], 1);
  EXPECT_TRUE(venster.menu[Menu::EersteKeerNiveau].vinkje);
}

// The waiting window's big buttons stand exactly while "Spel starten" does, the level played
// marked; they go while a game or the lessons have the panel.
TEST_F(ProfielTest, NiveauKnoppenInHetWachtscherm) {
  spel->Load();
  for (Knop k : {Knop::Vanzelf, Knop::EersteKeerNiveau, Knop::Makkelijk4, Knop::LeerDammen,
                 Knop::Puzzels, Knop::Voortgang, Knop::WieSpeeltEr})
    EXPECT_TRUE(venster.knoppen[k].zichtbaar) << static_cast<int>(k);
  EXPECT_TRUE(venster.knopGekozen[Knop::Vanzelf]);
  spel->Voer(Opdracht::Makkelijk1);
  EXPECT_FALSE(venster.knopGekozen[Knop::Vanzelf]);
  EXPECT_TRUE(venster.knopGekozen[Knop::Makkelijk1]);
  spel->Voer(Opdracht::LeerDammen);
  EXPECT_FALSE(venster.knoppen[Knop::Vanzelf].zichtbaar);
  spel->StopLessen();
  EXPECT_TRUE(venster.knoppen[Knop::Vanzelf].zichtbaar);
  spel->Starten();
  EXPECT_FALSE(venster.knoppen[Knop::Vanzelf].zichtbaar);
  EXPECT_FALSE(venster.knoppen[Knop::Puzzels].zichtbaar);
}

// "Mijn voortgang": the stars of the lessons solved, the rating's line ending at the rating the
// ladder keeps, the games won per level, and the first diploma once every lesson is solved.
TEST_F(ProfielTest, DeVoortgangspagina) {
  spel->Load();
  for (std::size_t nr = 1; nr < spel->Lessen().size(); ++nr) LosLesOp(static_cast<int>(nr));
  WinEenSpel();
  VoortgangPagina pagina = spel->Voortgang();
  EXPECT_EQ(pagina.Lessen.size(), spel->Lessen().size());
  EXPECT_EQ(std::count(pagina.LesGehaald.begin(), pagina.LesGehaald.end(), true),
            static_cast<long>(spel->Lessen().size()) - 1);
  EXPECT_FALSE(pagina.LesGehaald.back());
  ASSERT_EQ(pagina.Diplomas.size(), 3u);
  EXPECT_EQ(pagina.Diplomas[0].Titel, "Velvik-diploma 1");
  EXPECT_FALSE(pagina.Diplomas[0].Behaald);
  ASSERT_EQ(pagina.GewonnenPerNiveau.size(), static_cast<std::size_t>(VanzelfTreden));
  EXPECT_EQ(pagina.GewonnenPerNiveau[VanzelfStart],
            (std::pair<std::string, int>{"Heel makkelijk", 1}));
  EXPECT_EQ(pagina.GewonnenPerNiveau[8].first, "10 seconden");
  LosLesOp(static_cast<int>(spel->Lessen().size()));
  pagina = spel->Voortgang();
  EXPECT_TRUE(pagina.Diplomas[0].Behaald);
  EXPECT_EQ(pagina.Diplomas[0].Tekst, "heeft alle 14 lessen van Leer dammen gehaald.");
  EXPECT_NE(std::find(pagina.Regels.begin(), pagina.Regels.end(), "Velvik-diploma 1: gehaald!"),
            pagina.Regels.end());

  // Two puzzles tried: one solved, one missed; the line has a point for each.
  Profiel p = spel->HuidigProfiel();
  PuzzelLadder ladder;
  const auto& puzzels = spel->PuzzelPaneel().Puzzels();
  VerwerkPoging(ladder, 0, puzzels[0].Rating, true);
  VerwerkPoging(ladder, 1, puzzels[1].Rating, false);
  p.PuzzelGeschiedenis = LadderTekst(ladder);
  const VoortgangPagina puzzelPagina = MaakVoortgangPagina(p, spel->Lessen(), puzzels);
  EXPECT_EQ(puzzelPagina.PuzzelsOpgelost, 1);
  EXPECT_EQ(puzzelPagina.PuzzelPogingen, 2);
  ASSERT_EQ(puzzelPagina.RatingVerloop.size(), 2u);
  EXPECT_GT(puzzelPagina.RatingVerloop[0], 800);
  EXPECT_EQ(puzzelPagina.RatingVerloop[1], puzzelPagina.Rating);
  EXPECT_LT(puzzelPagina.Rating, puzzelPagina.RatingVerloop[0]);
  spel->Voer(Opdracht::MijnVoortgang);
  ASSERT_EQ(venster.paginas.size(), 1u);
  EXPECT_EQ(venster.paginas[0].Naam, "Speler 1");
}

// "Voortgang bewaren" and "Voortgang openen": a teacher's file brings the children of another
// device; a file that is not one is refused with a message and changes nothing.
TEST_F(ProfielTest, VoortgangBewarenEnOpenen) {
  spel->Load();
  LosLesOp(1);
  NieuwKind("Bram", 4);
  const auto bestand = StoreMap().parent_path() / "klas.txt";
  spel->BewaarVoortgang(bestand);
  ASSERT_EQ(venster.meldingen.back(), "De voortgang van alle kinderen is bewaard.");

  // Another device with one child of its own.
  const auto elders = std::filesystem::temp_directory_path() / "velvik-klas.txt";
  std::filesystem::copy_file(bestand, elders, std::filesystem::copy_options::overwrite_existing);
  TearDown();
  venster = NepVenster{};
  SetUp();
  spel->Load();
  const std::string voor = Inhoud(VoortgangPad());
  const auto kapot = StoreMap().parent_path() / "kapot.txt";
  std::filesystem::create_directories(kapot.parent_path());
  std::ofstream(kapot) << "Velvik-voortgang 1\nProfiel 1=naam:Anna;trede:99\n";
  spel->OpenVoortgang(kapot);
  EXPECT_EQ(venster.meldingen.back(), "Een deel van dat bestand is kapot. Er is niets veranderd.");
  EXPECT_EQ(Inhoud(VoortgangPad()), voor);
  EXPECT_EQ(spel->Profielen().size(), 1u);

  spel->OpenVoortgang(elders);
  std::filesystem::remove(elders);
  EXPECT_EQ(venster.meldingen.back(), "De voortgang is geopend.");
  ASSERT_EQ(spel->Profielen().size(), 2u);
  EXPECT_EQ(spel->Profielen()[0].LessenGehaald, "1") << "Speler 1 is the same child";
  EXPECT_EQ(spel->Profielen()[1].Naam, "Bram");
  EXPECT_EQ(spel->HuidigProfiel().LessenGehaald, "1");
}

}  // namespace
}  // namespace velvik::test
