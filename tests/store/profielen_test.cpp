// The children's profiles in the progress file: a store from before them reads as one, a broken
// entry costs nothing else, and the exported file is read whole or not at all.

#include "store/profielen.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "store/instellingen.h"
#include "store/voortgang.h"
#include "tests/hulp/tijdelijkestore.h"

namespace velvik {
namespace {

namespace fs = std::filesystem;

class Profielen : public test::TijdelijkeStore {
 protected:
  void Schrijf(const fs::path& pad, const std::string& tekst) {
    fs::create_directories(pad.parent_path());
    std::ofstream(pad, std::ios::binary) << tekst;
  }
  std::string Voortgang() const { return Inhoud(VoortgangPad()); }
  // A new child; naam1 is the settings' "Naam 1".
  Profiel Maak(const std::string& naam, const std::string& naam1 = "Speler 1") {
    std::string fout;
    const auto p = NieuwProfiel(naam, 2, naam1, fout);
    EXPECT_TRUE(p.has_value()) << fout;
    return p.value_or(Profiel{});
  }
};

// A profile's value holds every field, odd characters in a name and fields of a newer version
// included; values that are not a profile are refused.
TEST_F(Profielen, TekstHeenEnTerug) {
  Profiel p;
  p.Naam = "Zoë; de:%=\tgrote";
  p.Plaatje = 5;
  p.LessenGehaald = "1,2,14";
  p.PuzzelWaardering = 1234;
  p.PuzzelGeschiedenis = "3:1;7:0";
  p.Vanzelf = false;
  p.Trede = 8;
  p.Punten = -1;
  p.Gewonnen = {1, 2, 3, 4, 5, 6, 7, 8, 9};
  p.KeerpuntenGezien = 17;
  p.Overig["sterren"] = "a;b";
  const auto terug = LeesProfielTekst(ProfielTekst(p));
  ASSERT_TRUE(terug.has_value());
  EXPECT_EQ(*terug, p);
  p.Trede = LaagsteNiveauTrede;  // Vanzelf's lowest practice step
  EXPECT_EQ(LeesProfielTekst(ProfielTekst(p)), p);
  for (const char* kapot : {"", "naam:", "plaatje:1", "naam:A;plaatje:6", "naam:A;trede:9",
                            "naam:A;trede:-4", "naam:A;punten:2", "naam:A;gewonnen:1,2",
                            "naam:A;gewonnen:1,2,3,4,5,6,7,8,9,10", "naam:A;rating:x", "naam:A%4",
                            "naam:A%G1", "naam:A;lessen:1;2", "naam:A;;", "naam:A;vanzelf:2"})
    EXPECT_FALSE(LeesProfielTekst(kapot).has_value()) << kapot;
  EXPECT_EQ(LeesProfielTekst("naam:A%41")->Naam, "AA");
}

// No profile line: one profile named after "Naam 1" with the lessons of "Lessen gehaald", at
// Vanzelf's first step; a new child then gets its own line and the first keeps its lessons.
TEST_F(Profielen, OudeStoreIsEenProfiel) {
  Schrijf(VoortgangPad(), "# mijn notitie\nLessen gehaald=1,2,5\n");
  ProfielenStand stand = LeesProfielen("Anna");
  ASSERT_EQ(stand.Lijst.size(), 1u);
  EXPECT_EQ(stand.Lijst[0].Naam, "Anna");
  EXPECT_EQ(stand.Lijst[0].LessenGehaald, "1,2,5");
  EXPECT_EQ(stand.Lijst[0].Plek, 1);
  EXPECT_TRUE(stand.Lijst[0].Vanzelf);
  EXPECT_EQ(stand.Gekozen, 1);
  EXPECT_TRUE(stand.Problemen.empty());

  const Profiel bram = Maak("Bram", "Anna");
  EXPECT_EQ(bram.Plek, 2);
  stand = LeesProfielen("Anna");
  ASSERT_EQ(stand.Lijst.size(), 2u);
  EXPECT_EQ(stand.Lijst[0].Naam, "Anna");
  EXPECT_EQ(stand.Lijst[0].LessenGehaald, "1,2,5");
  EXPECT_EQ(stand.Lijst[1].Naam, "Bram");
  EXPECT_EQ(stand.Lijst[1].LessenGehaald, "");
  EXPECT_EQ(LeesVoortgang("Lessen gehaald"), "1,2,5");
  EXPECT_NE(Voortgang().find("# mijn notitie\n"), std::string::npos);

  // Each keeps its own progress; the chosen one is kept too.
  stand.Lijst[1].LessenGehaald = "3";
  stand.Lijst[1].Gewonnen[2] = 4;
  ASSERT_EQ(BewaarProfiel(stand.Lijst[1]), 0);
  ASSERT_EQ(BewaarGekozen(2), 0);
  const ProfielenStand weer = LeesProfielen("Anna");
  EXPECT_EQ(weer.Lijst[0].LessenGehaald, "1,2,5");
  EXPECT_EQ(weer.Lijst[1].LessenGehaald, "3");
  EXPECT_EQ(weer.Lijst[1].Gewonnen[2], 4);
  EXPECT_EQ(weer.Gekozen, 2);
}

// A broken entry is skipped and kept as it stands; the others and the settings stay, and a new
// child does not take its line. At most eight children.
TEST_F(Profielen, KapotProfielKostNietsAnders) {
  Instellingen inst;
  LeesInstellingen(inst);
  PasEersteGebruikToe(inst);
  const std::string store = LeesStore();
  ASSERT_FALSE(store.empty());
  const std::string kapot = "Profiel 2=naam:Bram;trede:99";
  Schrijf(VoortgangPad(), "Profiel 1=naam:Anna\n" + kapot + "\nProfiel 3=naam:Cas;plaatje:1\n");
  ProfielenStand stand = LeesProfielen("Speler 1");
  ASSERT_EQ(stand.Lijst.size(), 2u);
  EXPECT_EQ(stand.Lijst[0].Naam, "Anna");
  EXPECT_EQ(stand.Lijst[1].Naam, "Cas");
  EXPECT_EQ(stand.Problemen.size(), 1u);
  EXPECT_EQ(Maak("Dirk").Plek, 4);
  for (const char* naam : {"E", "F", "G", "H"}) Maak(naam);
  std::string fout;
  EXPECT_FALSE(NieuwProfiel("I", 0, "Speler 1", fout).has_value());
  EXPECT_EQ(fout, "Er passen maar 8 kinderen in Velvik.");
  EXPECT_FALSE(NieuwProfiel("", 0, "Speler 1", fout).has_value());
  EXPECT_NE(Voortgang().find("\n" + kapot + "\n"), std::string::npos);
  EXPECT_EQ(LeesProfielen("Speler 1").Lijst.size(), 7u);
  EXPECT_EQ(LeesStore(), store);
  Instellingen terug;
  LeesInstellingen(terug);
  EXPECT_EQ(terug.Namen, inst.Namen);
  EXPECT_EQ(terug.Bedenktijd, inst.Bedenktijd);

  // Every entry broken: a fresh first child, at a line that overwrites none of them.
  Schrijf(VoortgangPad(), "Profiel 1=kapot\n");
  stand = LeesProfielen("Anna");
  ASSERT_EQ(stand.Lijst.size(), 1u);
  EXPECT_EQ(stand.Lijst[0].Plek, 2);
  EXPECT_EQ(stand.Gekozen, 2);
}

// "Voortgang bewaren" and "Voortgang openen": the children come back with all their progress,
// a child of the same name is brought up to date, and a file that is not whole is refused
// with a message and nothing changes.
TEST_F(Profielen, BewarenEnOpenen) {
  Schrijf(VoortgangPad(), "Lessen gehaald=1,2\n");
  Maak("Bram", "Anna");
  ProfielenStand stand = LeesProfielen("Anna");
  stand.Lijst[1].PuzzelWaardering = 900;
  ASSERT_EQ(BewaarProfiel(stand.Lijst[1]), 0);
  const fs::path bestand = StoreMap() / "klas" / "anna-bram.txt";
  fs::create_directories(bestand.parent_path());
  ASSERT_EQ(BewaarVoortgangBestand(bestand, "Anna"), "");
  EXPECT_TRUE(Inhoud(bestand).starts_with(std::string(VoortgangKop) + "\n"));

  // On another device: Bram is there already with less, Anna is new to it.
  fs::remove(VoortgangPad());
  Schrijf(VoortgangPad(), "Profiel 1=naam:Juf\nProfiel 2=naam:bram;rating:100\n");
  ASSERT_EQ(OpenVoortgangBestand(bestand, "Juf"), "");
  stand = LeesProfielen("Juf");
  ASSERT_EQ(stand.Lijst.size(), 3u);
  EXPECT_EQ(stand.Lijst[0].Naam, "Juf");
  EXPECT_EQ(stand.Lijst[0].LessenGehaald, "");
  EXPECT_EQ(stand.Lijst[1].Naam, "Bram");
  EXPECT_EQ(stand.Lijst[1].PuzzelWaardering, 900);
  EXPECT_EQ(stand.Lijst[2].Naam, "Anna");
  EXPECT_EQ(stand.Lijst[2].LessenGehaald, "1,2");

  const std::string voor = Voortgang();
  const std::string kop = std::string(VoortgangKop) + "\n";
  std::string vol = kop;
  for (int i = 1; i <= 6; ++i)
    vol += "Profiel " + std::to_string(i) + "=naam:Kind" + std::to_string(i) + "\n";
  const struct {
    const char* wat;
    std::string inhoud;
  } geweigerd[] = {
      {"geen kop", "Profiel 1=naam:Anna\n"},
      {"lege voortgang", kop},
      {"kapotte regel", kop + "Profiel 1=naam:Eva\nProfiel 2=naam:Finn;trede:x\n"},
      {"geen profielregel", kop + "Lessen gehaald=1\n"},
      {"te veel kinderen", vol},
      {"te groot", kop + std::string(2u << 20, 'x')},
  };
  for (const auto& g : geweigerd) {
    Schrijf(bestand, g.inhoud);
    EXPECT_NE(OpenVoortgangBestand(bestand, "Juf"), "") << g.wat;
    EXPECT_EQ(Voortgang(), voor) << g.wat;
  }
  EXPECT_EQ(OpenVoortgangBestand(StoreMap() / "er-niet.txt", "Juf"), "Dat bestand is er niet.");
  EXPECT_EQ(Voortgang(), voor);
}

}  // namespace
}  // namespace velvik
