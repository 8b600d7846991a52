#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <string>
#include <vector>

#include "store/register.h"
#include "tests/hulp/tijdelijkestore.h"

namespace velvik {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Value types the store keeps as plain numbers (written as hex(n)); the game never uses them.
constexpr std::uint32_t REG_NONE = 0;
constexpr std::uint32_t REG_EXPAND_SZ = 2;

Bytes B(std::string_view s, bool nul = true) {
  Bytes b(s.begin(), s.end());
  if (nul) b.push_back(0);
  return b;
}

class Register : public test::TijdelijkeStore {
 protected:
  // Writes one value below HKLM\sub, creating the key as needed.
  void Zet(const std::string& sub, const std::string& naam, std::uint32_t type, const Bytes& data) {
    RegGreep k = 0;
    ASSERT_EQ(RegCreateKey(HKEY_LOCAL_MACHINE, sub, k), ERROR_SUCCESS);
    ASSERT_EQ(RegSetValueEx(k, naam, type, data), ERROR_SUCCESS);
    EXPECT_EQ(RegCloseKey(k), ERROR_SUCCESS);
  }

  struct Gelezen {
    std::int32_t Fout;
    std::uint32_t Type;
    Bytes Data;
  };
  Gelezen Vraag(const std::string& sub, const std::string& naam, std::size_t buffer = 4096) {
    RegGreep k = 0;
    const std::int32_t open = RegOpenKeyEx(HKEY_LOCAL_MACHINE, sub, KEY_READ, k);
    if (open != ERROR_SUCCESS) return {open, 0, {}};
    Bytes b(buffer);
    std::uint32_t type = 0;
    std::uint32_t grootte = static_cast<std::uint32_t>(buffer);
    const std::int32_t fout = RegQueryValueEx(k, naam, type, b, grootte);
    RegCloseKey(k);
    b.resize(fout == ERROR_SUCCESS ? grootte : 0);
    return {fout, type, b};
  }
};

// Every value type survives a trip through the text file byte for byte, including texts the
// quoted form cannot hold and names that need escapes.
TEST_F(Register, EveryTypeRoundTripsThroughTheFile) {
  struct Geval {
    std::string Naam;
    std::uint32_t Type;
    Bytes Data;
  };
  Bytes lang;
  for (int i = 0; i < 300; ++i) lang.push_back(static_cast<std::uint8_t>(i * 7));
  const std::vector<Geval> gevallen = {
      {"tekst", REG_SZ, B("Speler 1")},
      {"leeg", REG_SZ, B("")},
      {"zonder nul", REG_SZ, B("abc", false)},
      {"regels", REG_SZ, B("een\ntwee")},
      {"geen utf8", REG_SZ, B("\xff\xfe")},
      {"uml\xc3\xa4ut \"q\" \\s", REG_SZ, B("J\xc3\xb6rg \"de\" C:\\pad\\")},
      {"", REG_SZ, B("standaard")},
      {"expand", REG_EXPAND_SZ, B("%HOME%")},
      {"dword", REG_DWORD, {0x05, 0x01, 0x00, 0x80}},
      {"korte dword", REG_DWORD, {0x05, 0x01}},
      {"binair", REG_BINARY, lang},
      {"leeg binair", REG_BINARY, {}},
      {"qword", 11, {1, 2, 3, 4, 5, 6, 7, 8}},
      {"vreemd type", 0x1234abcd, {0xde, 0xad}},
      {"geen type", REG_NONE, {}},
  };
  for (const Geval& g : gevallen) Zet("Software\\VORLAK\\Velvik", g.Naam, g.Type, g.Data);
  for (const Geval& g : gevallen) {
    const Gelezen r = Vraag("Software\\VORLAK\\Velvik", g.Naam);
    ASSERT_EQ(r.Fout, ERROR_SUCCESS) << g.Naam;
    EXPECT_EQ(r.Type, g.Type) << g.Naam;
    EXPECT_EQ(r.Data, g.Data) << g.Naam;
  }
  // The file reads as a regular .reg export.
  const std::string tekst = LeesStore();
  EXPECT_TRUE(
      tekst.starts_with("Windows Registry Editor Version 5.00\n\n"
                        "[HKEY_LOCAL_MACHINE\\Software\\VORLAK\\Velvik]\n"
                        "\"tekst\"=\"Speler 1\"\n"
                        "\"leeg\"=\"\"\n"))
      << tekst;
  EXPECT_NE(tekst.find("\"dword\"=dword:80000105\n"), std::string::npos) << tekst;
  EXPECT_NE(tekst.find("\"expand\"=hex(2):25,48,4f,4d,45,25,00\n"), std::string::npos) << tekst;
  EXPECT_NE(tekst.find("\"uml\xc3\xa4ut \\\"q\\\" \\\\s\"="
                       "\"J\xc3\xb6rg \\\"de\\\" C:\\\\pad\\\\\"\n"),
            std::string::npos)
      << tekst;
  EXPECT_NE(tekst.find("@=\"standaard\"\n"), std::string::npos) << tekst;
  EXPECT_NE(tekst.find("\"vreemd type\"=hex(1234abcd):de,ad\n"), std::string::npos) << tekst;
}

// A file written by hand (or by regedit) is understood: comments, CRLF line ends, case of the
// key path, dword and hex(2) values, a byte list continued over lines.
TEST_F(Register, ReadsAHandWrittenRegFile) {
  SchrijfStore(
      "Windows Registry Editor Version 5.00\r\n"
      "\r\n"
      "; written by hand\r\n"
      "[HKEY_LOCAL_MACHINE\\SOFTWARE\\vorlak\\Velvik]\r\n"
      "\"Snelheid der zetten\"=dword:00000105\r\n"
      "\"Pad\"=hex(2):25,00,41,\\\r\n"
      "  00,00\r\n"
      "\"Naam 1\" = \"Anna\"\r\n");
  const Gelezen dword = Vraag("Software\\VORLAK\\Velvik", "Snelheid der zetten");
  ASSERT_EQ(dword.Fout, ERROR_SUCCESS);
  EXPECT_EQ(dword.Type, REG_DWORD);
  EXPECT_EQ(dword.Data, (Bytes{0x05, 0x01, 0x00, 0x00}));
  const Gelezen pad = Vraag("Software\\VORLAK\\Velvik", "pad");
  ASSERT_EQ(pad.Fout, ERROR_SUCCESS);
  EXPECT_EQ(pad.Type, REG_EXPAND_SZ);
  EXPECT_EQ(pad.Data, (Bytes{0x25, 0x00, 0x41, 0x00, 0x00}));
  const Gelezen naam = Vraag("Software\\VORLAK\\Velvik", "Naam 1");
  ASSERT_EQ(naam.Fout, ERROR_SUCCESS);
  EXPECT_EQ(naam.Data, B("Anna"));
}

// What cannot be parsed reads as missing, what can is still there, and the next write keeps
// the parsable values and drops the rubbish.
TEST_F(Register, GarbledFileKeepsWhatCanBeParsed) {
  SchrijfStore(std::string("\x01\x02garbage\0\xff\n", 13) +
               "\"los\"=\"no section yet\"\n"
               "[HKEY_LOCAL_MACHINE\\Software\\VORLAK\\Velvik]\n"
               "\"Naam 1\"=\"Bert\"\n"
               "\"Naam 2\"=\"no closing quote\n"
               "\"Bedenktijd computer\"=dword:xyz\n"
               "\"Snelheid der zetten\"=hex(2):zz,00\n"
               "random words = here\n"
               "[HKEY_NOWHERE\\x]\n"
               "\"verloren\"=\"under an unknown root\"\n"
               "[HKEY_LOCAL_MACHINE\\Software\\VORLAK\\Velvik\n"
               "\"Soort spelers (1 - pc -2)\"=\"2\"\n");
  EXPECT_EQ(Vraag("Software\\VORLAK\\Velvik", "Naam 1").Data, B("Bert"));
  for (const char* weg :
       {"Naam 2", "Bedenktijd computer", "Snelheid der zetten", "Soort spelers (1 - pc -2)"})
    EXPECT_EQ(Vraag("Software\\VORLAK\\Velvik", weg).Fout, ERROR_FILE_NOT_FOUND) << weg;

  Zet("Software\\VORLAK\\Velvik", "Naam 2", REG_SZ, B("Computer"));
  EXPECT_EQ(LeesStore(),
            "Windows Registry Editor Version 5.00\n\n"
            "[HKEY_LOCAL_MACHINE\\Software\\VORLAK\\Velvik]\n"
            "\"Naam 1\"=\"Bert\"\n"
            "\"Naam 2\"=\"Computer\"\n\n");
}

// A buffer too small for the value fails and tells the size it needs; one that fits exactly
// succeeds.
TEST_F(Register, QueryFailsWhenTheBufferIsTooSmall) {
  Zet("Software\\VORLAK\\Velvik", "v", REG_SZ, B("12345"));
  EXPECT_EQ(Vraag("Software\\VORLAK\\Velvik", "v", 5).Fout, ERROR_MORE_DATA);
  EXPECT_EQ(Vraag("Software\\VORLAK\\Velvik", "v", 6).Data, B("12345"));

  RegGreep k = 0;
  ASSERT_EQ(RegOpenKeyEx(HKEY_LOCAL_MACHINE, "Software\\VORLAK\\Velvik", KEY_READ, k),
            ERROR_SUCCESS);
  std::array<std::uint8_t, 2> klein{};
  std::uint32_t type = 0;
  std::uint32_t grootte = klein.size();
  EXPECT_EQ(RegQueryValueEx(k, "v", type, klein, grootte), ERROR_MORE_DATA);
  EXPECT_EQ(grootte, 6u);
  RegCloseKey(k);
}

// Keys: a missing key does not open, creating one makes its parents, a closed handle is
// refused, and a key opened for reading cannot be written through.
TEST_F(Register, KeysOpenCreateAndClose) {
  RegGreep k = 0;
  EXPECT_EQ(RegOpenKeyEx(HKEY_LOCAL_MACHINE, "Software\\VORLAK", KEY_READ, k),
            ERROR_FILE_NOT_FOUND);
  ASSERT_EQ(RegCreateKey(HKEY_LOCAL_MACHINE, "Software\\VORLAK\\Velvik", k), ERROR_SUCCESS);
  EXPECT_EQ(RegCloseKey(k), ERROR_SUCCESS);
  EXPECT_EQ(RegCloseKey(k), ERROR_INVALID_HANDLE);
  std::uint32_t type = 0;
  std::uint32_t grootte = 0;
  EXPECT_EQ(RegQueryValueEx(k, "x", type, {}, grootte), ERROR_INVALID_HANDLE);

  RegGreep ouder = 0;
  ASSERT_EQ(RegOpenKeyEx(HKEY_LOCAL_MACHINE, "Software\\VORLAK", KEY_READ, ouder), ERROR_SUCCESS);
  const Bytes data = B("x");
  EXPECT_EQ(RegSetValueEx(ouder, "x", REG_SZ, data), ERROR_ACCESS_DENIED);
  RegGreep kind = 0;
  EXPECT_EQ(RegOpenKeyEx(ouder, "Velvik", KEY_READ, kind), ERROR_SUCCESS);
  RegCloseKey(kind);
  RegCloseKey(ouder);
  EXPECT_EQ(RegOpenKeyEx(HKEY_LOCAL_MACHINE, "Software\\\\VORLAK", KEY_READ, k),
            ERROR_INVALID_PARAMETER);
}

// Writes go through a temporary file and a rename: after many writes only the store is left
// in its folder, and a reader holding the old file still sees it whole.
TEST_F(Register, AtomicWriteLeavesNoTemporaryFile) {
  Zet("Software\\VORLAK\\Velvik", "a", REG_SZ, B("1"));
  const std::string oud = LeesStore();
  const int fd = ::open(StoreBestand().c_str(), O_RDONLY);
  ASSERT_GE(fd, 0);
  for (int i = 0; i < 20; ++i)
    Zet("Software\\VORLAK\\Velvik", "v" + std::to_string(i), REG_SZ, B(std::to_string(i)));
  std::string gezien(4096, '\0');
  const ssize_t n = ::read(fd, gezien.data(), gezien.size());
  ::close(fd);
  ASSERT_GE(n, 0);
  gezien.resize(static_cast<std::size_t>(n));
  EXPECT_EQ(gezien, oud);

  std::vector<std::string> namen;
  for (const auto& e : std::filesystem::directory_iterator(StoreMap()))
    namen.push_back(e.path().filename().string());
  EXPECT_EQ(namen, std::vector<std::string>{"Velvik.reg"});
  EXPECT_EQ(Vraag("Software\\VORLAK\\Velvik", "v19").Data, B("19"));
}

// A store that cannot be written still reads, refuses writers cleanly and is left intact.
TEST_F(Register, ReadOnlyStoreReadsButRefusesWrites) {
  Zet("Software\\VORLAK\\Velvik", "Naam 1", REG_SZ, B("Anna"));
  const std::string voor = LeesStore();
  AlsLezer([&] {
    RegGreep k = 0;
    const Bytes data = B("Bert");
    return Vraag("Software\\VORLAK\\Velvik", "Naam 1").Data == B("Anna") &&
           RegOpenKeyEx(HKEY_LOCAL_MACHINE, "Software\\VORLAK\\Velvik", 0x2003F, k) ==
               ERROR_ACCESS_DENIED &&
           RegCreateKey(HKEY_LOCAL_MACHINE, "Software\\Ander", k) != ERROR_SUCCESS &&
           RegOpenKeyEx(HKEY_LOCAL_MACHINE, "Software\\VORLAK\\Velvik", KEY_READ, k) ==
               ERROR_SUCCESS &&
           RegSetValueEx(k, "Naam 1", REG_SZ, data) == ERROR_ACCESS_DENIED && LeesStore() == voor;
  });
}

}  // namespace
}  // namespace velvik
