// The lessons of "Leer dammen": the file the game installs, played through the rules as the
// board judges clicks, and the reader that refuses a broken file.

#include "lessen/lessen.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>

#include "rules/spelregels.h"
#include "rules/stellingtekst.h"
#include "tests/hulp/tijdelijkemap.h"

namespace velvik {
namespace {

std::vector<Les> Geinstalleerd() {
  std::string fout;
  auto lessen = LeesLessenBestand(VELVIK_LESSEN_BESTAND, fout);
  EXPECT_TRUE(lessen.has_value()) << fout;
  return lessen.value_or(std::vector<Les>{});
}

// Judges a move as the board does, click by click: the piece, then the first landing square,
// then each whole leg; every part must be the beginning of a legal move and the whole a legal
// move. Plays it then, with the turn passed on.
void SpeelAlsKlikken(Spelregels& regels, const Zet& zet) {
  for (int k = 1; k < zet.Lengte(); k = k == 1 ? 2 : k + (k == 2 ? 1 : 3))
    ASSERT_EQ(regels.ControleerZet(zet.Links(k)), Oordeel::Begin) << zet.Tekst() << " at " << k;
  ASSERT_EQ(regels.ControleerZet(zet), Oordeel::HeleZet) << zet.Tekst();
  regels.SpeelZet(zet);
}

// Every lesson of the installed file can be solved on the board: the child's moves and the
// answers are legal move by move, every accepted last move reaches the lesson's goal, and a
// lesson has its texts.
TEST(LessenBestand, ElkeOplossingIsLegaalEnHaaltHetDoel) {
  const std::vector<Les> lessen = Geinstalleerd();
  ASSERT_GE(lessen.size(), 12u);
  for (const Les& les : lessen) {
    SCOPED_TRACE(les.Titel);
    EXPECT_FALSE(les.Opdracht.empty());
    EXPECT_FALSE(les.Tip.empty());
    EXPECT_EQ(les.Begin.AanZet, 1);
    ZettenLijst zetten;
    Spelregels regels(zetten);
    regels.ZetStelling(les.Begin);
    for (std::size_t i = 0; i < les.Stappen.size(); ++i) {
      const LesStap& stap = les.Stappen[i];
      ASSERT_FALSE(stap.Goed.empty());
      const bool laatste = i + 1 == les.Stappen.size();
      EXPECT_EQ(stap.Antwoord.Leeg(), laatste) << "an answer after every step but the last";
      if (laatste) {
        for (const Zet& keuze : stap.Goed) {
          Spelregels proef = regels;
          SpeelAlsKlikken(proef, keuze);
          EXPECT_TRUE(DoelBereikt(les, proef.HuidigeStelling())) << keuze.Tekst();
        }
      } else {
        ASSERT_EQ(stap.Goed.size(), 1u);
        SpeelAlsKlikken(regels, stap.Goed[0]);
        SpeelAlsKlikken(regels, stap.Antwoord);
      }
    }
  }
}

// The rules the lessons must teach each have a lesson whose solution plays them: a man's
// plain move, a backward capture by a man, a capture of several pieces, a man crowned, a man
// that crosses the far row in a capture and stays a man, a king's long move, a king's capture
// from a distance, all dark pieces taken and dark left without a move.
TEST(LessenBestand, ElkeRegelHeeftEenLes) {
  bool gewoon = false, achteruit = false, meer = false, kroning = false, geenKroning = false,
       verreDam = false, dameSlag = false, alles = false, vast = false;
  int aantalPuzzels = 0;
  for (const Les& les : Geinstalleerd()) {
    Stelling p = les.Begin;
    for (const Zet& zet : les.Oplossing()) {
      const bool wit = p.AanZet == 1;
      const std::uint8_t stuk = p.Bord[zet[0]];
      const int naar = zet.Lengte() == 2 ? zet[1] : zet[zet.Lengte() - 2];
      Stelling na = p;
      DoeZet(na, zet, true);
      na.AanZet = static_cast<std::uint8_t>(3 - na.AanZet);
      if (wit) {
        const bool dame = stuk & DameBit;
        gewoon = gewoon || (!dame && zet.Lengte() == 2);
        achteruit = achteruit || (!dame && zet.Lengte() == 3 && zet[1] < zet[0]);
        meer = meer || zet.Lengte() >= 6;
        kroning = kroning || (!dame && (na.Bord[naar] & DameBit));
        for (int i = 1; i + 3 < zet.Lengte(); i += 3)
          geenKroning = geenKroning || (!dame && zet[i] > 81 && !(na.Bord[naar] & DameBit));
        verreDam = verreDam || (dame && zet.Lengte() == 2 && std::abs(zet[1] - zet[0]) > 22);
        dameSlag = dameSlag || (dame && zet.Lengte() >= 3 && std::abs(zet[2] - zet[0]) > 11);
      }
      p = na;
    }
    alles = alles || (les.Doel == LesDoel::Alles && DoelBereikt(les, p));
    vast = vast || (les.Doel == LesDoel::Vast && DoelBereikt(les, p));
    if (les.Titel.rfind("Puzzel", 0) == 0) ++aantalPuzzels;
  }
  EXPECT_TRUE(gewoon);
  EXPECT_TRUE(achteruit);
  EXPECT_TRUE(meer);
  EXPECT_TRUE(kroning);
  EXPECT_TRUE(geenKroning);
  EXPECT_TRUE(verreDam);
  EXPECT_TRUE(dameSlag);
  EXPECT_TRUE(alles);
  EXPECT_TRUE(vast);
  EXPECT_GE(aantalPuzzels, 2);
}

// A goal holds in the position the moves reach, and not in one where they fall short.
TEST(LesDoelen, GeldenAlleenAlsZeBereiktZijn) {
  struct Geval {
    LesDoel doel;
    int aantal;
    const char* begin;
    const char* eind;
    bool bereikt;
  };
  const Geval gevallen[] = {
      {LesDoel::Slag, 2, "1:33:44,66,88", "2:77:0,0,88", true},
      {LesDoel::Slag, 2, "1:33:44,66,88", "2:55:0,66,88", false},
      {LesDoel::Dam, 0, "1:73:39", "2:D84:39", true},
      {LesDoel::Dam, 0, "1:D73,13:39", "2:D84,24:39", false},
      {LesDoel::Alles, 0, "1:33:44", "2:55:", true},
      {LesDoel::Alles, 0, "1:33:44,88", "2:55:0,88", false},
      {LesDoel::Vast, 0, "1:17,19:39", "2:17,28:39", true},
      {LesDoel::Vast, 0, "1:17,19:39", "2:28,19:39", false},  // 39 takes 28 and lands on 17
      {LesDoel::Voorsprong, 0, "1:33:44,66", "2:55:0,66", true},
      {LesDoel::Voorsprong, 0, "1:33,13:44,66", "2:0,13:55,0", false},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.eind);
    std::string fout;
    Les les;
    les.Begin = LeesStellingTekst(g.begin, fout).value();
    les.Doel = g.doel;
    les.Aantal = g.aantal;
    const auto eind = LeesStellingTekst(g.eind, fout);
    ASSERT_TRUE(eind) << fout;
    EXPECT_EQ(DoelBereikt(les, *eind), g.bereikt);
  }
}

// A file that is broken anywhere is refused whole, with a message that names the line and
// what is wrong there.
TEST(LessenLezen, WeigertEenKapotBestandMetRegelEnReden) {
  const std::string goed =
      "les: Een les\nstelling: 1:35:88\nopdracht: Zet.\ntip: Vooruit.\ndoel: zet\n"
      "zetten: 35,46/35,44\n";
  struct Geval {
    std::string tekst;
    std::string melding;
  };
  const Geval gevallen[] = {
      {"", "er staat geen les in"},
      {"# alleen uitleg\n\n", "er staat geen les in"},
      {"stelling: 1:35:88\n" + goed, "regel 1: 'stelling:' staat voor de eerste 'les:'"},
      {goed + "kleur: wit\n", "regel 7: de sleutel 'kleur' bestaat niet"},
      {goed + "zomaar een regel\n", "regel 7: 'zomaar een regel' heeft geen sleutel"},
      {goed + "tip:   \n", "regel 7: 'tip:' is leeg"},
      {goed + "tip: nog een\n", "regel 7: de les heeft 'tip:' twee keer"},
      {"les: x\nstelling: 1:35:88\nopdracht: o\ndoel: zet\nzetten: 35,46\n",
       "regel 1: de les mist 'tip:'"},
      {"les: x\nstelling: 1:36:88\nopdracht: o\ntip: t\ndoel: zet\nzetten: 35,46\n",
       "regel 2: de stelling klopt niet (stuk 1 van kant 1: 36 is een licht veld)"},
      {"les: x\nstelling: 1:35,35:88\nopdracht: o\ntip: t\ndoel: zet\nzetten: 35,46\n",
       "regel 2: de stelling klopt niet (stuk 2 van kant 1: veld 35 is al bezet)"},
      {"les: x\nstelling: 2:35:88\nopdracht: o\ntip: t\ndoel: zet\nzetten: 88,77\n",
       "regel 2: in een les is wit aan zet"},
      {"les: x\nstelling: 1:35:88\nopdracht: o\ntip: t\ndoel: slag\nzetten: 35,46\n",
       "regel 5: na 'slag' hoort het aantal"},
      {"les: x\nstelling: 1:35:88\nopdracht: o\ntip: t\ndoel: winnen\nzetten: 35,46\n",
       "regel 5: het doel 'winnen' bestaat niet"},
      {"les: x\nstelling: 1:35:88\nopdracht: o\ntip: t\ndoel: zet\nzetten: 35-46\n",
       "regel 6: zet 1 '35-46' is geen zet"},
      {"les: x\nstelling: 1:35:88\nopdracht: o\ntip: t\ndoel: zet\nzetten: 35,24\n",
       "regel 6: zet 1 '35,24' mag niet in die stelling"},
      {"les: x\nstelling: 1:35:88\nopdracht: o\ntip: t\ndoel: zet\nzetten: 35,46 88,77\n",
       "regel 6: de zetten moeten met een zet van wit beginnen en eindigen"},
      {"les: x\nstelling: 1:35:88\nopdracht: o\ntip: t\ndoel: zet\nzetten: 35,46/35,44 88,77 "
       "46,57\n",
       "regel 6: zet 1 '35,46/35,44': alleen de laatste zet van wit mag keuzes hebben"},
      {"les: x\nstelling: 1:35:88\nopdracht: o\ntip: t\ndoel: zet\nzetten: 35,46 88,66 46,57\n",
       "regel 6: zet 2 '88,66' mag niet in die stelling"},
      {"les: x\nstelling: 1:35:88\nopdracht: o\ntip: t\ndoel: dam\nzetten: 35,46\n",
       "regel 6: de zet 35,46 haalt het doel 'dam' niet"},
      {"les: x\nstelling: 1:17,19:39\nopdracht: o\ntip: t\ndoel: vast\nzetten: 19,28/17,28\n",
       "regel 6: de zet 17,28 haalt het doel 'vast' niet"},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.tekst);
    std::istringstream in(g.tekst);
    std::string fout;
    EXPECT_FALSE(LeesLessen(in, "lessen.txt", fout).has_value());
    EXPECT_NE(fout.find("lessen.txt"), std::string::npos) << fout;
    EXPECT_NE(fout.find(g.melding), std::string::npos) << fout;
  }
  std::istringstream in(goed +
                        "\r\n# een tweede les\r\nles: Twee\r\nstelling: 1:33:44\r\n"
                        "opdracht: Sla.\r\ntip: Spring.\r\ndoel: alles\r\nzetten: 33,55,44\r\n");
  std::string fout;
  const auto lessen = LeesLessen(in, "lessen.txt", fout);
  ASSERT_TRUE(lessen) << fout;
  ASSERT_EQ(lessen->size(), 2u);
  EXPECT_EQ((*lessen)[0].Stappen[0].Goed.size(), 2u);
  EXPECT_EQ((*lessen)[0].Goed, "Goed zo !");
  EXPECT_EQ((*lessen)[1].Titel, "Twee");
  EXPECT_EQ((*lessen)[1].Regel, 9);
}

// A missing file, and anything in the file's place that is not a regular file of at most 8 MB, is
// refused with its name and at once: a pipe must not stop the game from starting, a device must
// not be read for ever.
TEST(LessenLezen, WeigertWatGeenGewoonBestandIs) {
  std::string fout;
  EXPECT_FALSE(LeesLessenBestand("/nergens/lessen.txt", fout).has_value());
  EXPECT_NE(fout.find("lessen.txt: het bestand is er niet"), std::string::npos) << fout;

  const test::TijdelijkeMap map("lessen");
  const auto pad = map.Pad() / "lessen.txt";
  struct Geval {
    const char* naam;
    std::function<void()> maak;
    std::string melding;
  };
  const std::string lezen = "lessen.txt: het bestand kan niet gelezen worden (";
  const Geval gevallen[] = {
      {"een pijp", [&] { ASSERT_EQ(::mkfifo(pad.c_str(), 0600), 0); },
       lezen + "dit is geen gewoon bestand)"},
      {"een verwijzing naar /dev/zero", [&] { std::filesystem::create_symlink("/dev/zero", pad); },
       lezen + "dit is geen gewoon bestand)"},
      {"een map", [&] { std::filesystem::create_directory(pad); },
       lezen + "dit is een map, geen bestand)"},
      {"8 MB en een byte",
       [&] {
         // A good lesson and a long comment, so that only the size can be the reason.
         const std::string les =
             "les: x\nstelling: 1:35:88\nopdracht: o\ntip: t\ndoel: zet\nzetten: 35,46\n";
         std::ofstream(pad, std::ios::binary)
             << les << std::string(MaxLessenGrootte + 1 - les.size(), '#');
       },
       "lessen.txt: het bestand is te groot (meer dan 8 MB)"},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    std::filesystem::remove_all(pad);
    g.maak();
    fout.clear();
    EXPECT_FALSE(LeesLessenBestand(pad, fout).has_value());
    EXPECT_EQ(fout, g.melding);
  }
  // Exactly 8 MB is still read.
  std::filesystem::resize_file(pad, MaxLessenGrootte);
  EXPECT_TRUE(LeesLessenBestand(pad, fout).has_value()) << fout;
}

}  // namespace
}  // namespace velvik
