#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "store/instellingen.h"
#include "tests/hulp/schijfnep.h"
#include "tests/hulp/tijdelijkestore.h"

namespace velvik {
namespace {

namespace fs = std::filesystem;

const std::string GoedeStore =
    "Windows Registry Editor Version 5.00\n\n"
    "[HKEY_LOCAL_MACHINE\\Software\\VORLAK\\Velvik]\n"
    "\"Snelheid der zetten\"=\"50\"\n"
    "\"Soort spelers (1 - pc -2)\"=\"2\"\n"
    "\"Bedenktijd computer\"=\"3\"\n"
    "\"Naam 1\"=\"Anna\"\n"
    "\"Naam 2\"=\"Bert\"\n"
    "\"Bord omdraaien (2 spelers)\"=\"1\"\n\n";

// File calls whose reads fail as on a broken disk.
class LeesFout : public BestandsToegang {
 public:
  ssize_t Lees(int, void*, std::size_t, off_t) override {
    errno = EIO;
    return -1;
  }
};

// What stands at the store's place, as lstat and the bytes tell it.
struct Toestand {
  mode_t Soort = 0;
  std::string Inhoud;
  std::string Verwijzing;
  bool operator==(const Toestand&) const = default;
};

Toestand Bekijk(const fs::path& pad) {
  Toestand t;
  struct stat st {};
  if (::lstat(pad.c_str(), &st) != 0) return t;
  t.Soort = st.st_mode & S_IFMT;
  if (S_ISLNK(st.st_mode)) t.Verwijzing = fs::read_symlink(pad).string();
  if (S_ISREG(st.st_mode)) {
    std::ifstream in(pad, std::ios::binary);
    t.Inhoud.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  return t;
}

struct StoreGeval {
  const char* Naam;
  std::function<void(const fs::path&)> Maak;  // puts the thing at the store's place
  const char* Reden;                          // in the line on stderr; "" for a usable store
  bool Leesfout = false;                      // reading fails with an I/O error
};

void PrintTo(const StoreGeval& g, std::ostream* os) { *os << g.Naam; }

class OnbruikbareStore : public test::TijdelijkeStore,
                         public ::testing::WithParamInterface<StoreGeval> {};

// Whatever stands at the store's place, the game starts at once with usable settings: a store
// that is not a regular file of sane size, or cannot be read, gives the first-use settings for
// this run, is never written over, and one line on stderr says why; a good store reads and
// writes as always.
TEST_P(OnbruikbareStore, StartsWithDefaultsAndLeavesItAlone) {
  const StoreGeval& g = GetParam();
  fs::create_directories(StoreMap());
  g.Maak(StoreBestand());
  const Toestand voor = Bekijk(StoreBestand());
  // A read that waits (a pipe without a writer) or never ends would stop the test here.
  ::alarm(30);

  LeesFout leesfout;
  BestandsToegang gewoon;
  AndereBestandsToegang toegang(g.Leesfout ? static_cast<BestandsToegang&>(leesfout) : gewoon);
  ::testing::internal::CaptureStderr();
  Instellingen s;
  LeesInstellingen(s);  // as the window's load does: read, then the first use
  const Instellingen gelezen = s;
  PasEersteGebruikToe(s);
  s.Bedenktijd = 5;  // a menu command
  BewaarInstellingen(s);
  Instellingen daarna = s;
  LeesInstellingen(daarna);  // a new game, in the same game window
  const std::string fouten = ::testing::internal::GetCapturedStderr();
  ::alarm(0);

  if (*g.Reden == '\0') {
    Instellingen verwacht;
    verwacht.Vertraging = 50;
    verwacht.AantalSpelers = 2;
    verwacht.Bedenktijd = 3;
    verwacht.Namen = {"", "Anna", "Bert"};
    verwacht.BordOmdraaien = 1;
    EXPECT_EQ(gelezen, verwacht);
    verwacht.Bedenktijd = 5;
    EXPECT_EQ(daarna, verwacht);
    EXPECT_EQ(fouten, "");
    return;
  }
  Instellingen standaard;
  ZetStandaardInstellingen(standaard);
  standaard.Probleem = gelezen.Probleem;  // the reason, told on stderr (below)
  EXPECT_NE(gelezen.Probleem, "");
  EXPECT_EQ(gelezen, standaard);
  EXPECT_EQ(daarna, standaard);
  EXPECT_EQ(Bekijk(StoreBestand()), voor);
  std::vector<std::string> namen;
  for (const auto& e : fs::directory_iterator(StoreMap())) namen.push_back(e.path().filename());
  EXPECT_EQ(namen, std::vector<std::string>{"Velvik.reg"});
  // One line, naming the store and the reason.
  EXPECT_EQ(std::count(fouten.begin(), fouten.end(), '\n'), 1) << fouten;
  EXPECT_NE(fouten.find(StoreBestand().string() + " " + g.Reden), std::string::npos) << fouten;
}

void Schrijf(const fs::path& pad, const std::string& tekst) {
  std::ofstream(pad, std::ios::binary) << tekst;
}

INSTANTIATE_TEST_SUITE_P(
    Tabel, OnbruikbareStore,
    ::testing::Values(
        StoreGeval{"Map", [](const fs::path& p) { fs::create_directory(p); },
                   "kan niet gelezen worden (dit is een map, geen bestand)"},
        StoreGeval{"Pijp", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); },
                   "kan niet gelezen worden (dit is geen gewoon bestand)"},
        StoreGeval{"TeGroot",
                   [](const fs::path& p) {
                     // A good store, padded with comment lines past the cap.
                     std::string tekst = GoedeStore;
                     while (tekst.size() <= MaxRegisterGrootte) tekst += "; opvulling\n";
                     Schrijf(p, tekst);
                   },
                   "kan niet gelezen worden (het bestand is te groot)"},
        StoreGeval{"EindeloosBestand",
                   [](const fs::path& p) { fs::create_symlink("/dev/zero", p); },
                   "kan niet gelezen worden (dit is geen gewoon bestand)"},
        StoreGeval{"Onleesbaar", [](const fs::path& p) { Schrijf(p, GoedeStore); },
                   "kan niet gelezen worden", true},
        // UTF-16 that does not come back byte for byte (half a surrogate pair) is not
        // written over either.
        StoreGeval{"Utf16HalfTeken",
                   [](const fs::path& p) { Schrijf(p, std::string("\xFF\xFEW\0\x00\xD8", 6)); },
                   "bevat tekens die niet bewaard kunnen worden"},
        StoreGeval{"Goed", [](const fs::path& p) { Schrijf(p, GoedeStore); }, ""}),
    [](const auto& info) { return std::string(info.param.Naam); });

// File calls that count how often the store file is opened for reading and replaced.
class Teller : public BestandsToegang {
 public:
  explicit Teller(fs::path store) : store_(std::move(store)) {}
  int Open(const char* pad, int vlaggen, mode_t rechten) override {
    if (pad == store_) ++Gelezen;
    return BestandsToegang::Open(pad, vlaggen, rechten);
  }
  int Hernoem(const char* van, const char* naar) override {
    if (naar == store_) ++Geschreven;
    return BestandsToegang::Hernoem(van, naar);
  }
  int Gelezen = 0;
  int Geschreven = 0;

 private:
  fs::path store_;
};

// Reading the six settings opens the store once; writing them opens it twice (to read it, and
// to look at the file it replaces) and replaces it once.
TEST_F(OnbruikbareStore, SettingsReadAndWriteTheStoreOnce) {
  Teller teller(StoreBestand());
  AndereBestandsToegang toegang(teller);
  Instellingen s;
  LeesInstellingen(s);
  EXPECT_EQ(teller.Gelezen, 1);
  EXPECT_EQ(teller.Geschreven, 0);
  PasEersteGebruikToe(s);
  EXPECT_EQ(teller.Gelezen, 3);
  EXPECT_EQ(teller.Geschreven, 1);
  s.Namen[1] = "Anna";
  BewaarInstellingen(s);
  LeesInstellingen(s);
  EXPECT_EQ(teller.Gelezen, 6);
  EXPECT_EQ(teller.Geschreven, 2);
  EXPECT_EQ(s.Namen[1], "Anna");
}

// A store of about a megabyte, as a registry editor writes a long binary value (continued hex
// lines), is no stray file: the six settings read from it, and the next write keeps the long
// value byte for byte.
TEST_F(OnbruikbareStore, LongContinuedHexValueIsReadAndKept) {
  std::string hex = "\"Extra\"=hex:";
  std::string regel;
  for (int i = 0; i < 330000; ++i) {
    char byte[4];
    std::snprintf(byte, sizeof byte, "%02x", i % 251);
    regel += byte;
    if (i + 1 < 330000) regel += ",";
    if (regel.size() >= 75) {
      hex += regel + "\\\n  ";
      regel.clear();
    }
  }
  hex += regel + "\n";
  std::string tekst = GoedeStore;
  tekst.insert(tekst.size() - 1, hex);
  ASSERT_GT(tekst.size(), 1000000u);
  SchrijfStore(tekst);

  Instellingen s;
  LeesInstellingen(s);
  EXPECT_EQ(s.Vertraging, 50);
  EXPECT_EQ(s.Namen[2], "Bert");
  s.Namen[2] = "Carla";
  BewaarInstellingen(s);

  LeesInstellingen(s);
  EXPECT_EQ(s.Namen[2], "Carla");
  const auto extra = LeesRuweWaarde("HKEY_LOCAL_MACHINE\\Software\\VORLAK\\Velvik", "Extra");
  ASSERT_TRUE(extra.has_value());
  ASSERT_EQ(extra->Gegevens.size(), 330000u);
  for (std::uint32_t i = 0; i < 330000; ++i) ASSERT_EQ(extra->Gegevens[i], i % 251) << i;
  // Only the changed name's line differs.
  const std::size_t bert = tekst.find("\"Bert\"");
  EXPECT_EQ(LeesStore(), tekst.replace(bert, 6, "\"Carla\""));
}

// File calls whose flush to the disk never returns: the save stands still with its temporary
// file written, where a kill finds it.
class VastBijSchrijven : public BestandsToegang {
 public:
  int Synchroniseer(int) override {
    for (;;) ::pause();
  }
};

// A program killed in the middle of saving its settings leaves no temporary files that pile
// up: the next save removes those of processes that have ended (and old ones of the form
// without a process id), while the file of a save still under way in a running process stays.
TEST_F(OnbruikbareStore, KilledSavesLeaveNoTemporaryFilesBehind) {
  Instellingen s;
  ZetStandaardInstellingen(s);
  BewaarInstellingen(s);
  for (int i = 0; i < 5; ++i) {
    const pid_t kind = ::fork();
    ASSERT_GE(kind, 0);
    if (kind == 0) {
      VastBijSchrijven vast;
      AndereBestandsToegang toegang(vast);
      BewaarInstellingen(s);
      ::_exit(0);
    }
    // Killed once its temporary file is there.
    const fs::path rest = StoreMap() / (".Velvik.reg." + std::to_string(kind) + ".");
    bool gezien = false;
    for (int wacht = 0; wacht < 2000 && !gezien; ++wacht) {
      for (const auto& e : fs::directory_iterator(StoreMap()))
        gezien = gezien || e.path().string().starts_with(rest.string());
      if (!gezien) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ::kill(kind, SIGKILL);
    ::waitpid(kind, nullptr, 0);
    ASSERT_TRUE(gezien);
  }
  // An old leftover, and the file of a save under way in this (running) process.
  const fs::path oud = StoreMap() / ".Velvik.reg.Ab12Cd";
  const fs::path bezig = StoreMap() / (".Velvik.reg." + std::to_string(::getpid()) + ".Zz99Yy");
  Schrijf(oud, "x");
  fs::last_write_time(oud, fs::file_time_type::clock::now() - std::chrono::minutes(5));
  Schrijf(bezig, "y");

  BewaarInstellingen(s);
  std::vector<std::string> namen;
  for (const auto& e : fs::directory_iterator(StoreMap())) namen.push_back(e.path().filename());
  std::sort(namen.begin(), namen.end());
  EXPECT_EQ(namen, (std::vector<std::string>{bezig.filename(), "Velvik.reg"}));
  Instellingen terug;
  LeesInstellingen(terug);
  EXPECT_EQ(terug, s);
}

}  // namespace
}  // namespace velvik
