#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "store/bestandstoegang.h"
#include "store/instellingen.h"
#include "tests/hulp/tijdelijkestore.h"

namespace velvik {
namespace {

namespace fs = std::filesystem;

const std::string Sleutel = "Software\\VORLAK\\Velvik";
const std::string Kop = "[HKEY_LOCAL_MACHINE\\Software\\VORLAK\\Velvik]";

Instellingen Met(std::int32_t vertraging, std::int32_t spelers, std::int32_t bedenktijd,
                 const char* naam1, const char* naam2, std::int32_t omdraaien,
                 std::int32_t niveau) {
  Instellingen s;
  s.Vertraging = vertraging;
  s.AantalSpelers = spelers;
  s.Bedenktijd = bedenktijd;
  s.Namen = {"", naam1, naam2};
  s.BordOmdraaien = omdraaien;
  s.Niveau = niveau;
  return s;
}

// UTF-16LE with a byte-order mark, as a registry editor exports (the texts here are ASCII and
// two-byte UTF-8).
std::string Utf16(const std::string& utf8) {
  std::string uit = "\xFF\xFE";
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    unsigned c = static_cast<unsigned char>(utf8[i]);
    if (c >= 0xC0) c = ((c & 0x1F) << 6) | (static_cast<unsigned char>(utf8[++i]) & 0x3F);
    uit += static_cast<char>(c & 0xFF);
    uit += static_cast<char>(c >> 8);
  }
  return uit;
}

// Files as the game's earlier build wrote them (made with that build before the store was
// rewritten), with the settings that build read back from them.
struct EerderBestand {
  const char* Naam;
  std::string Tekst;
  Instellingen Gelezen;
};

void PrintTo(const EerderBestand& b, std::ostream* os) { *os << b.Naam; }

const std::string EerderKop = "Windows Registry Editor Version 5.00\n\n" + Kop + "\n";

class EarlierFiles : public test::TijdelijkeStore,
                     public ::testing::WithParamInterface<EerderBestand> {};

// A settings file written by the earlier build reads the same, and writing what was read
// leaves it byte for byte as it was; a changed setting changes its own line only.
TEST_P(EarlierFiles, ReadTheSameAndStayByteForByte) {
  const EerderBestand& b = GetParam();
  SchrijfStore(b.Tekst);
  Instellingen s;
  LeesInstellingen(s);
  EXPECT_EQ(s, b.Gelezen);
  EXPECT_EQ(s.Namen, b.Gelezen.Namen);
  EXPECT_FALSE(PasEersteGebruikToe(s));
  BewaarInstellingen(s);
  if (s.Niveau != 0) BewaarNiveau(s);
  EXPECT_EQ(LeesStore(), b.Tekst);

  s.Bedenktijd = s.Bedenktijd == 3 ? 1 : 3;
  BewaarInstellingen(s);
  std::string verwacht = b.Tekst;
  const std::size_t plek = verwacht.find("\"Bedenktijd computer\"=\"") + 23;
  verwacht[plek] = static_cast<char>('0' + s.Bedenktijd);
  EXPECT_EQ(LeesStore(), verwacht);
}

INSTANTIATE_TEST_SUITE_P(
    Tabel, EarlierFiles,
    ::testing::Values(EerderBestand{"EersteGebruik",
                                    EerderKop + "\"Snelheid der zetten\"=\"200\"\n"
                                                "\"Soort spelers (1 - pc -2)\"=\"1\"\n"
                                                "\"Bedenktijd computer\"=\"2\"\n"
                                                "\"Naam 1\"=\"Speler 1\"\n"
                                                "\"Naam 2\"=\"Computer\"\n"
                                                "\"Bord omdraaien (2 spelers)\"=\"0\"\n\n",
                                    Met(200, 1, 2, "Speler 1", "Computer", 0, 0)},
                      EerderBestand{"Gewijzigd",
                                    EerderKop + "\"Snelheid der zetten\"=\"50\"\n"
                                                "\"Soort spelers (1 - pc -2)\"=\"2\"\n"
                                                "\"Bedenktijd computer\"=\"5\"\n"
                                                "\"Naam 1\"=\"Ada\"\n"
                                                "\"Naam 2\"=\"Bob\"\n"
                                                "\"Bord omdraaien (2 spelers)\"=\"1\"\n"
                                                "\"Makkelijk niveau\"=\"3\"\n\n",
                                    Met(50, 2, 5, "Ada", "Bob", 1, 3)},
                      EerderBestand{
                          "Bijzonder",
                          EerderKop + "\"Snelheid der zetten\"=\"200\"\n"
                                      "\"Soort spelers (1 - pc -2)\"=\"1\"\n"
                                      "\"Bedenktijd computer\"=\"2\"\n"
                                      "\"Naam 1\"=\"Zo\xc3\xab \\\"de\\\" \\\\ baas\"\n"
                                      "\"Naam 2\"=hex(1):74,77,65,65,0a,72,65,67,65,6c,73,00\n"
                                      "\"Bord omdraaien (2 spelers)\"=\"0\"\n"
                                      "\"Makkelijk niveau\"=\"0\"\n\n",
                          Met(200, 1, 2, "Zo\xc3\xab \"de\" \\ baas", "twee\nregels", 0, 0)}),
    [](const auto& info) { return std::string(info.param.Naam); });

// A file from elsewhere, its settings, and the file after "Naam 1" is set to "Zoë".
struct VreemdBestand {
  const char* Naam;
  std::string Tekst;  // UTF-8; Utf16 turns it into a registry editor's export
  bool Utf16;
  Instellingen Gelezen;
  std::string Na;
};

void PrintTo(const VreemdBestand& b, std::ostream* os) { *os << b.Naam; }

class ForeignFiles : public test::TijdelijkeStore,
                     public ::testing::WithParamInterface<VreemdBestand> {};

// Files as a registry editor or a person writes them read right, and a write changes only the
// lines of the value it writes: comments, other keys and values, hex case and wrapping, line
// ends, the header and the encoding stay byte for byte.
TEST_P(ForeignFiles, AWriteChangesOnlyItsOwnLines) {
  const VreemdBestand& b = GetParam();
  const auto Bytes = [&](const std::string& t) { return b.Utf16 ? Utf16(t) : t; };
  SchrijfStore(Bytes(b.Tekst));
  Instellingen s;
  LeesInstellingen(s);
  EXPECT_EQ(s, b.Gelezen);
  std::int32_t getal = 0;
  std::string naam = "Zo\xc3\xab";
  EXPECT_EQ(SchrijfRegWaarde(HKEY_LOCAL_MACHINE, Sleutel, NaamNaam1, getal, naam), -1);
  EXPECT_EQ(LeesStore(), Bytes(b.Na));
  LeesInstellingen(s);
  EXPECT_EQ(s.Namen[1], "Zo\xc3\xab");
}

const std::string Export =
    "Windows Registry Editor Version 5.00\r\n\r\n"
    "[HKEY_LOCAL_MACHINE\\Software\\VORLAK]\r\n\r\n" +
    Kop +
    "\r\n"
    "\"Snelheid der zetten\"=\"400\"\r\n"
    "\"Soort spelers (1 - pc -2)\"=dword:00000002\r\n"
    "\"Bedenktijd computer\"=\"3\"\r\n"
    "\"Pad\"=hex(2):25,00,55,00,53,00,45,00,52,00,50,00,52,00,4F,00,46,00,49,00,4C,00,45,\\\r\n"
    "  00,25,00,00,00\r\n"
    "\"Naam 1\"=\"Anna\"\r\n"
    "\"Naam 2\"=\"Bert\"\r\n"
    "\"Bord omdraaien (2 spelers)\"=\"1\"\r\n\r\n";

INSTANTIATE_TEST_SUITE_P(
    Tabel, ForeignFiles,
    ::testing::Values(
        VreemdBestand{"RegeditUtf16Crlf", Export, true, Met(400, 2, 3, "Anna", "Bert", 1, 0),
                      [] {
                        std::string t = Export;
                        return t.replace(t.find("Anna"), 4, "Zo\xc3\xab");
                      }()},
        VreemdBestand{"Utf8Crlf", Export, false, Met(400, 2, 3, "Anna", "Bert", 1, 0),
                      [] {
                        std::string t = Export;
                        return t.replace(t.find("Anna"), 4, "Zo\xc3\xab");
                      }()},
        // REGEDIT4 with comments, a value continued over lines, and no "Naam 1" yet: the new
        // value follows the key's last value line.
        VreemdBestand{"Regedit4MetCommentaar",
                      "REGEDIT4\n\n; door mij gemaakt\n" + Kop +
                          "\n"
                          "\"Naam 2\"=\"Bert\"\n"
                          "\"Bin\"=hex:0A,0b,\\\n  FF\n"
                          "; einde\n",
                      false, Met(200, 1, 2, "", "Bert", 0, 0),
                      "REGEDIT4\n\n; door mij gemaakt\n" + Kop +
                          "\n"
                          "\"Naam 2\"=\"Bert\"\n"
                          "\"Bin\"=hex:0A,0b,\\\n  FF\n"
                          "\"Naam 1\"=\"Zo\xc3\xab\"\n"
                          "; einde\n"},
        // The key in other letters, its value continued over lines: the value's lines give way
        // to one.
        VreemdBestand{"AndereLettersDoorlopend",
                      "REGEDIT4\n\n[hkey_local_machine\\SOFTWARE\\vorlak\\VELVIK]\n"
                      "\"naam 1\"=hex(1):41,\\\n  6e,6e,61,00\n\"x\"=\"y\"\n",
                      false, Met(200, 1, 2, "Anna", "", 0, 0),
                      "REGEDIT4\n\n[hkey_local_machine\\SOFTWARE\\vorlak\\VELVIK]\n"
                      "\"Naam 1\"=\"Zo\xc3\xab\"\n\"x\"=\"y\"\n"},
        // Another key only, no line end at the end: the key comes after a blank line.
        VreemdBestand{"ZonderSleutel",
                      "Windows Registry Editor Version 5.00\r\n\r\n[HKEY_CURRENT_USER\\x]\r\n"
                      "\"a\"=\"b\"",
                      true, Met(200, 1, 2, "", "", 0, 0),
                      "Windows Registry Editor Version 5.00\r\n\r\n[HKEY_CURRENT_USER\\x]\r\n"
                      "\"a\"=\"b\"\r\n\r\n" +
                          Kop + "\r\n\"Naam 1\"=\"Zo\xc3\xab\"\r\n\r\n"},
        // Only a UTF-8 byte-order mark: the header line follows it.
        VreemdBestand{"AlleenBom", "\xEF\xBB\xBF", false, Met(200, 1, 2, "", "", 0, 0),
                      "\xEF\xBB\xBFWindows Registry Editor Version 5.00\n\n" + Kop +
                          "\n\"Naam 1\"=\"Zo\xc3\xab\"\n\n"},
        // Garbled lines read as missing and stay as they are.
        VreemdBestand{
            "Verminkt",
            "\xEF\xBB\xBFWindows Registry Editor Version 5.00\n\n" + Kop +
                "\n\"Naam 1\"=\"open\n\"Naam 2\"=\"Bert\"\n\"Snelheid der zetten\"=zz\n"
                "rommel\n\"Bedenktijd computer\"=dword:0000000g\n"
                "\"Soort spelers (1 - pc -2)\"=hex(4):02,0g,00,00\n\n",
            false, Met(200, 1, 2, "", "Bert", 0, 0),
            "\xEF\xBB\xBFWindows Registry Editor Version 5.00\n\n" + Kop +
                "\n\"Naam 1\"=\"open\n\"Naam 2\"=\"Bert\"\n\"Naam 1\"=\"Zo\xc3\xab\"\n"
                "\"Snelheid der zetten\"=zz\nrommel\n\"Bedenktijd computer\"=dword:0000000g\n"
                "\"Soort spelers (1 - pc -2)\"=hex(4):02,0g,00,00\n\n"}),
    [](const auto& info) { return std::string(info.param.Naam); });

class StoreEdges : public test::TijdelijkeStore {};

// A write that would make the file larger than the cap is not made: the file stays as it was
// and the setting lives on in memory; a write that keeps the file within the cap is made.
TEST_F(StoreEdges, NeverPastTheCap) {
  std::string tekst = EerderKop + "\"Naam 1\"=\"Anna\"\n\"Groot\"=hex:";
  while (tekst.size() < MaxRegisterGrootte - 24) tekst += "00,00,00,00,00,00,00,00,\\\n  ";
  tekst += "00\n\n";
  tekst.resize(MaxRegisterGrootte - 2);
  tekst += "\n\n";
  SchrijfStore(tekst);
  Instellingen s;
  LeesInstellingen(s);
  ASSERT_EQ(s.Namen[1], "Anna");
  s.Namen[1] = "Annabel";
  BewaarInstellingen(s);  // adds five values and lengthens a name
  EXPECT_EQ(LeesStore(), tekst);
  EXPECT_EQ(s.Namen[1], "Annabel");
  std::int32_t getal = 0;
  std::string kort = "Ann";
  EXPECT_EQ(SchrijfRegWaarde(HKEY_LOCAL_MACHINE, Sleutel, NaamNaam1, getal, kort), -1);
  EXPECT_EQ(LeesStore().size(), MaxRegisterGrootte - 1);
}

// A stored name too long to read never brings the first-use defaults over the other settings:
// it reads as its first-use name for this run and nothing is written. An older version's long
// list of lessons solved reads whole.
TEST_F(StoreEdges, LongStoredNameKeepsTheOtherSettings) {
  const std::string tekst = EerderKop + "\"Snelheid der zetten\"=\"50\"\n\"Naam 1\"=\"" +
                            std::string(2000, 'x') + "\"\n\"Naam 2\"=\"" + std::string(1500, 'y') +
                            "\"\n\"Bedenktijd computer\"=\"5\"\n\"Lessen gehaald\"=\"" +
                            std::string(1100, '1') + "\"\n\n";
  SchrijfStore(tekst);
  Instellingen s;
  LeesInstellingen(s);
  EXPECT_FALSE(PasEersteGebruikToe(s));
  Instellingen verwacht = Met(50, 1, 5, StandaardNaam1, StandaardNaam2, 0, 0);
  verwacht.LessenGehaald = std::string(1100, '1');
  EXPECT_EQ(s, verwacht);
  EXPECT_EQ(LeesStore(), tekst);
}

// A settings path that is a link writes the link's target, but only where the target's folder
// exists: no folder is made outside the settings folder, and the link stays a link.
TEST_F(StoreEdges, LinkToAMissingFile) {
  fs::create_directories(StoreMap());
  const fs::path buiten = StoreMap().parent_path() / "buiten";
  for (const bool mapBestaat : {true, false}) {
    SCOPED_TRACE(mapBestaat);
    fs::remove_all(buiten);
    if (mapBestaat) fs::create_directory(buiten);
    fs::remove(StoreBestand());
    fs::create_symlink(buiten / "diep" / "Velvik.reg", StoreBestand());
    if (mapBestaat) fs::create_directory(buiten / "diep");
    Instellingen s;
    LeesInstellingen(s);
    EXPECT_TRUE(PasEersteGebruikToe(s));
    EXPECT_TRUE(fs::is_symlink(StoreBestand()));
    EXPECT_EQ(fs::exists(buiten / "diep" / "Velvik.reg"), mapBestaat);
    EXPECT_EQ(fs::exists(buiten / "diep"), mapBestaat);
    EXPECT_EQ(fs::exists(buiten), mapBestaat);
    Instellingen terug;
    LeesInstellingen(terug);
    EXPECT_EQ(terug.Namen[1], mapBestaat ? StandaardNaam1 : "");
  }
}

// Without a link, the settings folder (and the configuration folder it lies in) are made when
// missing, with nothing made further up.
TEST_F(StoreEdges, MakesOnlyTheSettingsFolders) {
  const fs::path basis = StoreMap().parent_path();
  ASSERT_EQ(::setenv("XDG_CONFIG_HOME", (basis / "config").c_str(), 1), 0);
  Instellingen s;
  LeesInstellingen(s);
  EXPECT_TRUE(PasEersteGebruikToe(s));
  EXPECT_TRUE(fs::exists(basis / "config" / "VORLAK" / "Velvik.reg"));
  ASSERT_EQ(::setenv("XDG_CONFIG_HOME", (basis / "a" / "b").c_str(), 1), 0);
  EXPECT_TRUE(PasEersteGebruikToe(s = Instellingen{}));
  EXPECT_FALSE(fs::exists(basis / "a"));
}

// The reasons in the messages are Dutch, never the system's English text.
TEST(FoutTekst, IsDutch) {
  EXPECT_EQ(FoutTekst(ENOTDIR), "een deel van het pad is geen map");
  EXPECT_EQ(FoutTekst(EACCES), "geen toegang: het bestand is beveiligd");
  EXPECT_EQ(FoutTekst(ENOSPC, true), "er is niet genoeg ruimte op de schijf");
  EXPECT_EQ(FoutTekst(ENOMEM), "er is te weinig geheugen");
  EXPECT_EQ(FoutTekst(EPROTO), "onverwachte fout (nummer " + std::to_string(EPROTO) + ")");
}

// A store whose folder is a file cannot be read; the line on stderr says so in Dutch.
TEST_F(StoreEdges, StoreBelowAFileIsToldInDutch) {
  std::ofstream(StoreMap()) << "x";
  ::testing::internal::CaptureStderr();
  Instellingen s;
  LeesInstellingen(s);
  const std::string fouten = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(fouten.find("kan niet gelezen worden (een deel van het pad is geen map)"),
            std::string::npos)
      << fouten;
  EXPECT_EQ(s.Namen[1], StandaardNaam1);
}

// Writes go through a temporary file and a rename: after many writes only the store is left in
// its folder, and a reader holding the old file still sees it whole.
TEST_F(StoreEdges, AtomicWriteLeavesNoTemporaryFile) {
  Instellingen s;
  LeesInstellingen(s);
  PasEersteGebruikToe(s);
  std::ifstream oud(StoreBestand(), std::ios::binary);
  const std::string eerst = LeesStore();
  for (int i = 0; i < 20; ++i) {
    s.Namen[2] = "Naam" + std::to_string(i);
    BewaarInstellingen(s);
  }
  const std::string gehouden{std::istreambuf_iterator<char>(oud), std::istreambuf_iterator<char>()};
  EXPECT_EQ(gehouden, eerst);
  std::vector<std::string> namen;
  for (const auto& e : fs::directory_iterator(StoreMap())) namen.push_back(e.path().filename());
  EXPECT_EQ(namen, std::vector<std::string>{"Velvik.reg"});
}

// Value names and texts that the quoted form cannot hold come back byte for byte.
TEST_F(StoreEdges, TextsTheQuotedFormCannotHoldComeBack) {
  for (const std::string& tekst :
       {std::string("twee\nregels"), std::string("\"\\\\\""), std::string("\xff\xfe"),
        std::string("tab\there"), std::string(1023, 'a'), std::string(300, '\n')}) {
    std::int32_t getal = 0;
    std::string t = tekst;
    ASSERT_EQ(SchrijfRegWaarde(HKEY_LOCAL_MACHINE, Sleutel, "@ \"x\"", getal, t), -1);
    std::string terug;
    EXPECT_EQ(LeesRegWaarde(HKEY_LOCAL_MACHINE, Sleutel, "@ \"X\"", getal, terug), -1);
    EXPECT_EQ(terug, tekst);
  }
  std::int32_t getal = 0;
  std::string t = "x";
  EXPECT_EQ(SchrijfRegWaarde(HKEY_LOCAL_MACHINE, Sleutel, "twee\nregels", getal, t), 0);
  EXPECT_EQ(SchrijfRegWaarde(HKEY_LOCAL_MACHINE, "a\\\\b", "n", getal, t), 0);
  EXPECT_EQ(SchrijfRegWaarde(12345, Sleutel, "n", getal, t), 0);
}

}  // namespace
}  // namespace velvik
