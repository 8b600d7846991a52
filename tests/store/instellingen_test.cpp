#include <gtest/gtest.h>
#include <unistd.h>

#include <ostream>
#include <string>
#include <vector>

#include "store/instellingen.h"
#include "store/voortgang.h"
#include "tests/hulp/tijdelijkestore.h"

namespace velvik {
namespace {

const std::string Sleutel = "Software\\VORLAK\\Velvik";

// The store as the first-use defaults leave it.
const std::string StandaardStore =
    "Windows Registry Editor Version 5.00\n\n"
    "[HKEY_LOCAL_MACHINE\\Software\\VORLAK\\Velvik]\n"
    "\"Snelheid der zetten\"=\"200\"\n"
    "\"Soort spelers (1 - pc -2)\"=\"1\"\n"
    "\"Bedenktijd computer\"=\"2\"\n"
    "\"Naam 1\"=\"Speler 1\"\n"
    "\"Naam 2\"=\"Computer\"\n"
    "\"Bord omdraaien (2 spelers)\"=\"0\"\n\n";

class Settings : public test::TijdelijkeStore {
 protected:
  // A store holding the six values given as .reg value lines.
  void StoreMet(const std::string& regels) {
    SchrijfStore(
        "Windows Registry Editor Version 5.00\n\n"
        "[HKEY_LOCAL_MACHINE\\Software\\VORLAK\\Velvik]\n" +
        regels);
  }
  // Writes one value beside the six with bewaar: the store holds the six as they are with the
  // value's line after them, and reads back the same settings.
  void BewaartAlleen(Instellingen& s, void (*bewaar)(Instellingen&), const std::string& regel) {
    bewaar(s);
    std::string verwacht = StandaardStore;
    verwacht.insert(verwacht.size() - 1, regel);
    EXPECT_EQ(LeesStore(), verwacht);
    Instellingen terug;
    LeesInstellingen(terug);
    EXPECT_EQ(terug, s);
  }
  std::vector<std::uint8_t> RuweWaarde(const char* naam) {
    const auto w = LeesRuweWaarde("HKEY_LOCAL_MACHINE\\" + Sleutel, naam);
    return w && w->Type == REG_SZ ? w->Gegevens : std::vector<std::uint8_t>{};
  }
};

// The first run finds no store: every read fails with 0 and "", the names stay empty so the
// load knows to store the defaults, and the defaults are then stored exactly, each with its
// terminating zero byte.
TEST_F(Settings, FirstRunStoresTheDefaults) {
  for (const char* naam : {NaamVertraging, NaamAantalSpelers, NaamBedenktijd, NaamNaam1, NaamNaam2,
                           NaamBordOmdraaien}) {
    std::int32_t getal = 77;
    std::string tekst = "oud";
    EXPECT_EQ(LeesRegWaarde(HKEY_LOCAL_MACHINE, Sleutel, naam, getal, tekst), 0) << naam;
    EXPECT_EQ(getal, 0) << naam;
    EXPECT_EQ(tekst, "") << naam;
  }
  Instellingen s;
  LeesInstellingen(s);
  EXPECT_EQ(s.Namen[1], "");
  EXPECT_EQ(s.Namen[2], "");

  EXPECT_TRUE(PasEersteGebruikToe(s));
  EXPECT_EQ(LeesStore(), StandaardStore);
  const std::string speler = "Speler 1";
  std::vector<std::uint8_t> verwacht(speler.begin(), speler.end());
  verwacht.push_back(0);
  EXPECT_EQ(RuweWaarde(NaamNaam1), verwacht);
  EXPECT_EQ(RuweWaarde(NaamVertraging), (std::vector<std::uint8_t>{'2', '0', '0', 0}));

  Instellingen terug;
  LeesInstellingen(terug);
  EXPECT_EQ(terug, s);
  EXPECT_FALSE(PasEersteGebruikToe(terug));
  EXPECT_EQ(terug.Vertraging, 200);
  EXPECT_EQ(terug.AantalSpelers, 1);
  EXPECT_EQ(terug.Bedenktijd, 2);
  EXPECT_EQ(terug.BordOmdraaien, 0);
  EXPECT_EQ(terug.Namen[2], "Computer");
}

struct Numeraal {
  const char* Tekst;
  std::int32_t Getal;
};

void PrintTo(const Numeraal& n, std::ostream* os) { *os << '"' << n.Tekst << '"'; }

class NumberText : public test::TijdelijkeStore, public ::testing::WithParamInterface<Numeraal> {};

// A stored text reads as the decimal numeral at its start, rounded half to even, and comes
// back unchanged as text.
TEST_P(NumberText, ReadsTheLeadingNumeralRoundedHalfToEven) {
  std::int32_t getal = 0;
  std::string tekst = GetParam().Tekst;
  const bool leeg = tekst.empty();
  ASSERT_EQ(SchrijfRegWaarde(HKEY_LOCAL_MACHINE, Sleutel, "v", getal, tekst), -1);
  if (leeg) return;  // the empty text is the writer's own case, tested below
  getal = 12345;
  tekst = "oud";
  EXPECT_EQ(LeesRegWaarde(HKEY_LOCAL_MACHINE, Sleutel, "v", getal, tekst), -1);
  EXPECT_EQ(getal, GetParam().Getal);
  EXPECT_EQ(tekst, GetParam().Tekst);
}

INSTANTIATE_TEST_SUITE_P(
    Settings, NumberText,
    ::testing::Values(Numeraal{"2.5", 2}, Numeraal{"3.5", 4}, Numeraal{"400", 400},
                      Numeraal{"abc", 0}, Numeraal{"-5", -5}, Numeraal{"-2.5", -2},
                      Numeraal{"0.5", 0}, Numeraal{"1.5", 2}, Numeraal{"2.51", 3},
                      Numeraal{"  12", 12}, Numeraal{"+7", 7}, Numeraal{"12abc", 12},
                      Numeraal{".5", 0}, Numeraal{"1e3", 1000}, Numeraal{"5e", 5}, Numeraal{"-", 0},
                      Numeraal{".", 0}, Numeraal{"2147483647", 2147483647},
                      Numeraal{"99999999999", 2147483647},
                      Numeraal{"-99999999999", -2147483647 - 1}, Numeraal{"1e400", 2147483647},
                      Numeraal{"1e-400", 0}, Numeraal{"0x1A", 0}, Numeraal{"inf", 0}));

// A REG_DWORD value reads as its number; a value of another type leaves both outputs as they
// were; an empty REG_SZ reads as 0 and "".
TEST_F(Settings, ValueTypesOtherThanText) {
  StoreMet(
      "\"d\"=dword:00000105\n"
      "\"negatief\"=dword:fffffffb\n"
      "\"e\"=hex(2):25,00\n"
      "\"bin\"=hex:01,02\n"
      "\"leeg\"=hex(1):\n");
  std::int32_t getal = 9;
  std::string tekst = "x";
  EXPECT_EQ(LeesRegWaarde(HKEY_LOCAL_MACHINE, Sleutel, "d", getal, tekst), -1);
  EXPECT_EQ(getal, 261);
  EXPECT_EQ(LeesRegWaarde(HKEY_LOCAL_MACHINE, Sleutel, "negatief", getal, tekst), -1);
  EXPECT_EQ(getal, -5);
  for (const char* naam : {"e", "bin"}) {
    getal = 9;
    tekst = "x";
    EXPECT_EQ(LeesRegWaarde(HKEY_LOCAL_MACHINE, Sleutel, naam, getal, tekst), -1) << naam;
    EXPECT_EQ(getal, 9) << naam;
    EXPECT_EQ(tekst, "x") << naam;
  }
  EXPECT_EQ(LeesRegWaarde(HKEY_LOCAL_MACHINE, Sleutel, "leeg", getal, tekst), -1);
  EXPECT_EQ(getal, 0);
  EXPECT_EQ(tekst, "");

  // In the settings: an expandable text keeps the setting as it was.
  StoreMet("\"Snelheid der zetten\"=hex(2):35,00,30,00,00,00\n\"Naam 1\"=\"Anna\"\n");
  Instellingen s;
  s.Vertraging = 50;
  LeesInstellingen(s);
  EXPECT_EQ(s.Vertraging, 50);
}

// Data up to 1024 bytes is read; longer data reads as missing.
TEST_F(Settings, DataOver1024BytesReadsAsMissing) {
  for (const std::size_t lengte : {std::size_t{1023}, std::size_t{1024}}) {
    std::int32_t getal = 0;
    std::string tekst(lengte, '7');
    ASSERT_EQ(SchrijfRegWaarde(HKEY_LOCAL_MACHINE, Sleutel, "lang", getal, tekst), -1);
    tekst = "oud";
    getal = 3;
    const bool past = lengte + 1 <= 1024;
    EXPECT_EQ(LeesRegWaarde(HKEY_LOCAL_MACHINE, Sleutel, "lang", getal, tekst), past ? -1 : 0);
    EXPECT_EQ(tekst, past ? std::string(lengte, '7') : "") << lengte;
    EXPECT_EQ(getal, past ? 2147483647 : 0) << lengte;
  }
}

// An empty text is written as the number's decimal text, which the caller then holds: an
// empty name becomes "0" in the store and in memory.
TEST_F(Settings, EmptyTextIsWrittenAsTheNumber) {
  std::int32_t getal = -5;
  std::string tekst;
  EXPECT_EQ(SchrijfRegWaarde(HKEY_LOCAL_MACHINE, Sleutel, "n", getal, tekst), -1);
  EXPECT_EQ(tekst, "-5");

  Instellingen s;
  ZetStandaardInstellingen(s);
  s.Namen[2] = "";
  BewaarInstellingen(s);
  EXPECT_EQ(s.Namen[2], "0");
  EXPECT_EQ(RuweWaarde(NaamNaam2), (std::vector<std::uint8_t>{'0', 0}));
}

// Names are kept as UTF-8 text, readable in the file.
TEST_F(Settings, NamesAreUtf8) {
  Instellingen s;
  ZetStandaardInstellingen(s);
  s.Namen[1] = "J\xc3\xb6rg";
  s.Namen[2] = "Zo\xc3\xab \"Z\"";
  BewaarInstellingen(s);
  EXPECT_NE(LeesStore().find("\"Naam 2\"=\"Zo\xc3\xab \\\"Z\\\"\"\n"), std::string::npos);
  Instellingen terug;
  LeesInstellingen(terug);
  EXPECT_EQ(terug.Namen, s.Namen);
}

struct Onbruikbaar {
  const char* Regels;
  Instellingen Verwacht;
};

void PrintTo(const Onbruikbaar& o, std::ostream* os) {
  const Instellingen& v = o.Verwacht;
  *os << v.Vertraging << ' ' << v.AantalSpelers << ' ' << v.Bedenktijd << ' ' << v.BordOmdraaien;
}

class UnusableNumbers : public Settings, public ::testing::WithParamInterface<Onbruikbaar> {};

// A stored number the game cannot use (hand-edited or missing) is replaced by its first-use
// value; usable numbers and the names stay as read.
TEST_P(UnusableNumbers, AreReplacedByTheirDefaults) {
  StoreMet(GetParam().Regels);
  Instellingen s;
  s.Vertraging = 400;
  s.Bedenktijd = 5;
  LeesInstellingen(s);
  EXPECT_EQ(s, GetParam().Verwacht);
}

Instellingen Met(std::int32_t vertraging, std::int32_t spelers, std::int32_t tijd,
                 std::int32_t draaien, const char* naam1, const char* naam2) {
  Instellingen s;
  s.Vertraging = vertraging;
  s.AantalSpelers = spelers;
  s.Bedenktijd = tijd;
  s.BordOmdraaien = draaien;
  s.Namen[1] = naam1;
  s.Namen[2] = naam2;
  return s;
}

INSTANTIATE_TEST_SUITE_P(
    Settings, UnusableNumbers,
    ::testing::Values(
        Onbruikbaar{"\"Snelheid der zetten\"=\"50\"\n\"Soort spelers (1 - pc -2)\"=\"2\"\n"
                    "\"Bedenktijd computer\"=\"5\"\n\"Naam 1\"=\"A\"\n\"Naam 2\"=\"B\"\n"
                    "\"Bord omdraaien (2 spelers)\"=\"1\"\n",
                    Met(50, 2, 5, 1, "A", "B")},
        Onbruikbaar{"\"Snelheid der zetten\"=\"100000\"\n\"Soort spelers (1 - pc -2)\"=\"3\"\n"
                    "\"Bedenktijd computer\"=\"0\"\n\"Naam 1\"=\"A\"\n\"Naam 2\"=\"\"\n"
                    "\"Bord omdraaien (2 spelers)\"=\"-1\"\n",
                    Met(200, 1, 2, 0, "A", "")},
        Onbruikbaar{"\"Snelheid der zetten\"=\"-200\"\n\"Bedenktijd computer\"=\"4\"\n"
                    "\"Naam 1\"=\"A\"\n",
                    Met(200, 1, 2, 0, "A", "")},
        Onbruikbaar{"\"Snelheid der zetten\"=dword:00000190\n"
                    "\"Bedenktijd computer\"=\"2.5\"\n\"Naam 1\"=\"A\"\n",
                    Met(400, 1, 2, 0, "A", "")}));

// The speed menu does not write the store, so the next read (a new game) brings the stored
// speed back; the other five settings are written and read in their table order.
TEST_F(Settings, SpeedNotWrittenComesBackFromTheStore) {
  Instellingen s;
  ZetStandaardInstellingen(s);
  BewaarInstellingen(s);
  s.Vertraging = 50;
  LeesInstellingen(s);
  EXPECT_EQ(s.Vertraging, 200);
  EXPECT_EQ(LeesStore(), StandaardStore);
}

// The easy level is a seventh value beside the six: written alone as its decimal text and read
// back, while the six stay exactly as stored; a missing, out-of-range or non-numeric level reads
// as 0, so the think time counts.
TEST_F(Settings, EasyLevelIsASeventhValue) {
  Instellingen s;
  ZetStandaardInstellingen(s);
  BewaarInstellingen(s);
  s.Niveau = 3;
  BewaartAlleen(s, BewaarNiveau, "\"Makkelijk niveau\"=\"3\"\n");

  for (const char* tekst : {"5", "-1", "twee", ""}) {
    StoreMet(std::string("\"Naam 1\"=\"A\"\n\"Makkelijk niveau\"=\"") + tekst + "\"\n");
    Instellingen t;
    t.Niveau = 2;
    LeesInstellingen(t);
    EXPECT_EQ(t.Niveau, 0) << tekst;
    EXPECT_EQ(t.Bedenktijd, StandaardBedenktijd) << tekst;
  }
  StoreMet("\"Naam 1\"=\"A\"\n");
  Instellingen zonder;
  zonder.Niveau = 4;
  LeesInstellingen(zonder);
  EXPECT_EQ(zonder.Niveau, 0);
}

// The little sounds' switch is one more value beside the six: on at the first start and for a
// store that never saw it, written alone as "0" or "1" and read back, with the six unchanged;
// only a stored "0" turns the sounds off.
TEST_F(Settings, LittleSoundsAreAnotherValue) {
  Instellingen s;
  LeesInstellingen(s);
  EXPECT_EQ(s.Geluidjes, 1);
  ZetStandaardInstellingen(s);
  BewaarInstellingen(s);
  EXPECT_EQ(LeesStore(), StandaardStore);
  s.Geluidjes = 0;
  BewaartAlleen(s, BewaarGeluidjes, "\"Geluidjes\"=\"0\"\n");

  for (const auto& [tekst, aan] : {std::pair{"1", 1}, {"0", 0}, {"nee", 1}, {"", 1}}) {
    StoreMet(std::string("\"Naam 1\"=\"A\"\n\"Geluidjes\"=\"") + tekst + "\"\n");
    Instellingen t;
    t.Geluidjes = 1 - aan;
    LeesInstellingen(t);
    EXPECT_EQ(t.Geluidjes, aan) << tekst;
  }
}

// The lessons solved live in the progress file, not in the settings: written there alone, the
// settings unchanged, and read back with everything else; an empty list writes nothing, and no
// progress reads as no lesson solved.
TEST_F(Settings, LessonsSolvedAreProgress) {
  Instellingen s;
  ZetStandaardInstellingen(s);
  BewaarInstellingen(s);
  BewaarLessen(s);
  EXPECT_FALSE(std::filesystem::exists(VoortgangPad()));
  s.LessenGehaald = "1,2,5";
  BewaarLessen(s);
  EXPECT_EQ(LeesStore(), StandaardStore);
  EXPECT_EQ(Inhoud(VoortgangPad()), "Lessen gehaald=1,2,5\n");
  Instellingen terug;
  LeesInstellingen(terug);
  EXPECT_EQ(terug, s);

  std::filesystem::remove(VoortgangPad());
  StoreMet("\"Naam 1\"=\"A\"\n");
  Instellingen zonder;
  zonder.LessenGehaald = "3";
  LeesInstellingen(zonder);
  EXPECT_EQ(zonder.LessenGehaald, "");
}

// Ten thousand lessons solved (48,893 characters, far beyond what a settings value may hold)
// read back whole at the next start, and so does the list after one more.
TEST_F(Settings, TenThousandLessonsReadBack) {
  Instellingen s;
  ZetStandaardInstellingen(s);
  BewaarInstellingen(s);
  for (int nr = 1; nr <= 10000; ++nr) s.LessenGehaald += (nr == 1 ? "" : ",") + std::to_string(nr);
  ASSERT_EQ(s.LessenGehaald.size(), 48893u);
  BewaarLessen(s);
  Instellingen terug;
  LeesInstellingen(terug);
  EXPECT_EQ(terug.LessenGehaald, s.LessenGehaald);
  s.LessenGehaald += ",10001";
  BewaarLessen(s);
  LeesInstellingen(terug);
  EXPECT_EQ(terug.LessenGehaald, s.LessenGehaald);
  EXPECT_EQ(LeesStore(), StandaardStore);
}

// An older version's "Lessen gehaald" value in the settings, of any length, is carried over: it
// reads whole while the progress file has no list, the first lesson solved after it writes the
// whole list there, and from then on the progress file counts.
TEST_F(Settings, OldLessonsValueIsCarriedOver) {
  for (const std::string& oud : {std::string("1,2,5"), std::string(2000, '7')}) {
    SCOPED_TRACE(oud.size());
    std::filesystem::remove(VoortgangPad());
    StoreMet("\"Naam 1\"=\"A\"\n\"Lessen gehaald\"=\"" + oud + "\"\n");
    const std::string store = LeesStore();
    Instellingen s;
    LeesInstellingen(s);
    EXPECT_EQ(s.LessenGehaald, oud);
    EXPECT_FALSE(std::filesystem::exists(VoortgangPad())) << "reading writes nothing";
    s.LessenGehaald += ",9";
    BewaarLessen(s);
    EXPECT_EQ(LeesStore(), store);
    EXPECT_EQ(Inhoud(VoortgangPad()), "Lessen gehaald=" + oud + ",9\n");
    Instellingen terug;
    LeesInstellingen(terug);
    EXPECT_EQ(terug.LessenGehaald, oud + ",9");
  }
}

// Reading needs only read rights: a user who may not write the store still reads the stored
// settings rather than zeros and empty names, and a write fails without harm.
TEST_F(Settings, ReadOnlyStoreStillReads) {
  const Instellingen s = Met(50, 2, 3, 1, "Anna", "Bert");
  Instellingen bewaard = s;
  BewaarInstellingen(bewaard);
  AlsLezer([&] {
    Instellingen terug;
    LeesInstellingen(terug);
    std::int32_t getal = 1;
    std::string tekst = "x";
    const bool geweigerd =
        SchrijfRegWaarde(HKEY_LOCAL_MACHINE, Sleutel, NaamNaam1, getal, tekst) == 0;
    Instellingen nogmaals;
    LeesInstellingen(nogmaals);
    return terug == s && geweigerd && nogmaals == s;
  });
}

}  // namespace
}  // namespace velvik
