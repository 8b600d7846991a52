#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "rules/stellingtekst.h"
#include "store/spelbestand.h"
#include "tests/hulp/schijfnep.h"
#include "tests/hulp/testhulp.h"
#include "tests/hulp/tijdelijkemap.h"

namespace velvik {
namespace {

using test::Positie;

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

// A game in progress with every field set to something recognisable.
OpgeslagenSpel VoorbeeldSpel() {
  OpgeslagenSpel spel;
  spel.Positie = Positie("2:33,35,D13:44,0,66");
  spel.Positie.EersteZet = 0x01020304;
  spel.Positie.LaatsteZet = -2;
  spel.EenSpeler = -1;
  spel.AantalBeurten = 17;
  spel.Tijd1 = 0x0102;
  spel.Tijd2 = 70000;
  spel.Gewonnen1 = {TypeGeheel16, 0x0305};
  spel.Gewonnen2 = 9;
  return spel;
}

// A fresh folder for each test, removed afterwards.
class SpelBestand : public ::testing::Test {
 protected:
  test::TijdelijkeMap tijdelijk_{"velvik-spel"};
  const fs::path map_ = tijdelijk_.Pad();

  fs::path Pad(const std::string& naam = "spel.dam") const { return map_ / naam; }

  static Bytes LeesRuw(const fs::path& pad) {
    std::ifstream in(pad, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  static void SchrijfRuw(const fs::path& pad, const Bytes& b) {
    std::ofstream uit(pad, std::ios::binary);
    uit.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
  }
};

// The names in a folder, sorted.
std::vector<std::string> Namen(const fs::path& map) {
  std::vector<std::string> namen;
  for (const auto& e : fs::directory_iterator(map)) namen.push_back(e.path().filename());
  std::sort(namen.begin(), namen.end());
  return namen;
}

// The saved game is the position's 135-byte file form followed by the counters, little-endian,
// 159 bytes in all.
TEST_F(SpelBestand, KnownGameByteForByte) {
  const OpgeslagenSpel spel = VoorbeeldSpel();
  ASSERT_EQ(SchrijfSpel(Pad(), spel), "");
  const Bytes b = LeesRuw(Pad());
  ASSERT_EQ(b.size(), 159u);

  const auto positie = NaarBestand(spel.Positie);
  EXPECT_TRUE(std::equal(positie.begin(), positie.end(), b.begin()));
  // Spot checks of the position form: material (side 1: 10 + 10 + 30, side 2: 20), the first
  // pieces interleaved by side, the king on 13, the move window, the side to move.
  EXPECT_EQ(b[0], 30);
  EXPECT_EQ(b[1], 0);
  EXPECT_EQ(b[2], 33);
  EXPECT_EQ(b[3], 44);
  EXPECT_EQ(b[25 + 13], 0xA3);
  EXPECT_EQ(b[126], 0x04);
  EXPECT_EQ(b[129], 0x01);
  EXPECT_EQ(b[130], 0xFE);
  EXPECT_EQ(b[133], 0xFF);
  EXPECT_EQ(b[134], 2);

  const Bytes staart(b.begin() + 135, b.end());
  const Bytes verwacht = {0xFF, 0xFF, 0xFF, 0xFF,  // one player against the computer
                          17,   0,    0,    0,     // AantalBeurten
                          0x02, 0x01, 0,    0,     // Tijd1
                          0x70, 0x11, 0x01, 0,     // Tijd2 = 70000
                          2,    0,                 // Gewonnen1 is a 16-bit integer
                          0x05, 0x03,              // Gewonnen1
                          9,    0,    0,    0};    // Gewonnen2
  EXPECT_EQ(staart, verwacht);
}

// Reading gives back exactly what was saved, the move window of the position included.
TEST_F(SpelBestand, SavedGameReadsBackWhole) {
  const OpgeslagenSpel spel = VoorbeeldSpel();
  ASSERT_EQ(SchrijfSpel(Pad(), spel), "");
  std::string fout;
  const auto terug = LeesSpel(Pad(), fout);
  ASSERT_TRUE(terug.has_value()) << fout;
  EXPECT_EQ(*terug, spel);
}

// Saving over a longer file keeps its length, replaces its first 159 bytes, and the result
// opens as the saved game.
TEST_F(SpelBestand, SavingOverALongerFileKeepsItsTail) {
  SchrijfRuw(Pad(), Bytes(300, 0xEE));
  const OpgeslagenSpel spel = VoorbeeldSpel();
  ASSERT_EQ(SchrijfSpel(Pad(), spel), "");

  const Bytes b = LeesRuw(Pad());
  ASSERT_EQ(b.size(), 300u);
  EXPECT_EQ(Bytes(b.begin(), b.begin() + 159), SpelNaarBytes(spel));
  EXPECT_EQ(Bytes(b.begin() + 159, b.end()), Bytes(141, 0xEE));

  std::string fout;
  const auto terug = LeesSpel(Pad(), fout);
  ASSERT_TRUE(terug.has_value()) << fout;
  EXPECT_EQ(*terug, spel);
}

// Past 32767 wins player 1's count becomes a 32-bit integer: type code 3, four value bytes,
// and Gewonnen2 moves to offset 157.
TEST_F(SpelBestand, WideGamesWonCountLayout) {
  OpgeslagenSpel spel = VoorbeeldSpel();
  spel.Gewonnen1 = {TypeGeheel16, 32767};
  spel.Gewonnen1.TelEenBij();
  ASSERT_EQ(spel.Gewonnen1, (GetagdAantal{TypeGeheel32, 32768}));
  spel.Gewonnen2 = 0x0A0B0C0D;
  ASSERT_EQ(SchrijfSpel(Pad(), spel), "");

  const Bytes b = LeesRuw(Pad());
  ASSERT_EQ(b.size(), 161u);
  EXPECT_EQ(Bytes(b.begin() + 151, b.end()),
            (Bytes{3, 0, 0x00, 0x80, 0, 0, 0x0D, 0x0C, 0x0B, 0x0A}));

  std::string fout;
  const auto terug = LeesSpel(Pad(), fout);
  ASSERT_TRUE(terug.has_value()) << fout;
  EXPECT_EQ(terug->Gewonnen1, (GetagdAantal{TypeGeheel32, 32768}));
  EXPECT_EQ(terug->Gewonnen2, 0x0A0B0C0D);
}

// A count below the limit stays 16-bit; the widest count stops instead of wrapping.
TEST(GetagdAantal, WidensOnlyPastTheSixteenBitLimit) {
  GetagdAantal a{TypeGeheel16, 32766};
  a.TelEenBij();
  EXPECT_EQ(a, (GetagdAantal{TypeGeheel16, 32767}));
  GetagdAantal b{TypeGeheel32, 2147483647};
  b.TelEenBij();
  EXPECT_EQ(b, (GetagdAantal{TypeGeheel32, 2147483647}));
}

// The play mode is stored as -1 (against the computer) or 0 (two players) and read back as such.
class Spelvorm : public SpelBestand, public ::testing::WithParamInterface<std::int32_t> {};

TEST_P(Spelvorm, StoredAsTheFlagValue) {
  OpgeslagenSpel spel = VoorbeeldSpel();
  spel.EenSpeler = GetParam();
  ASSERT_EQ(SchrijfSpel(Pad(), spel), "");
  const Bytes b = LeesRuw(Pad());
  ASSERT_EQ(b.size(), 159u);
  const std::uint8_t v = GetParam() == -1 ? 0xFF : 0x00;
  EXPECT_EQ(Bytes(b.begin() + 135, b.begin() + 139), Bytes(4, v));
  std::string fout;
  const auto terug = LeesSpel(Pad(), fout);
  ASSERT_TRUE(terug.has_value()) << fout;
  EXPECT_EQ(terug->EenSpeler, GetParam());
}

INSTANTIATE_TEST_SUITE_P(EenEnTweeSpelers, Spelvorm, ::testing::Values(-1, 0));

// A malformed file is refused with a message naming the file and the fault, and the file
// itself is left as it was.
struct Misvormd {
  const char* naam;
  std::function<void(Bytes&)> maak;  // turns a valid saved game into the malformed file
  const char* reden;                 // part of the expected message
};

void Zet32(Bytes& b, std::size_t at, std::int32_t v) {
  for (int k = 0; k < 4; ++k) b[at + k] = (static_cast<std::uint32_t>(v) >> (8 * k)) & 0xFF;
}

const Misvormd misvormd[] = {
    {"Leeg", [](Bytes& b) { b.clear(); }, "te kort (0 bytes"},
    {"TienBytes", [](Bytes& b) { b.resize(10); }, "te kort (10 bytes"},
    {"EenByteTeKort", [](Bytes& b) { b.resize(158); }, "te kort (158 bytes"},
    {"WillekeurigeBytes",
     [](Bytes& b) {
       std::mt19937 rng(20240601);
       for (auto& x : b) x = static_cast<std::uint8_t>(rng());
     },
     "kan niet geopend worden"},
    {"StukOpLichtVeld",
     [](Bytes& b) {
       b[25 + 12] = 0x2C;  // side 1 piece 12 on light square 12 as well as on its own square
     },
     "stelling"},
    {"AanZetZeven", [](Bytes& b) { b[134] = 7; }, "stelling"},
    {"DameBitOpRandcel", [](Bytes& b) { b[25 + 20] = Rand | DameBit; }, "stelling"},
    {"MateriaalKlopNiet", [](Bytes& b) { b[0] = 40; }, "stelling"},
    {"SpelvormEen", [](Bytes& b) { Zet32(b, 135, 1); }, "soort spelers"},
    {"NegatiefAantalBeurten", [](Bytes& b) { Zet32(b, 139, -1); }, "gespeelde zetten"},
    {"NegatieveTijd1", [](Bytes& b) { Zet32(b, 143, -5); }, "bedenktijd van speler 1"},
    {"NegatieveTijd2", [](Bytes& b) { Zet32(b, 147, INT32_MIN); }, "bedenktijd van speler 2"},
    {"TypeVijf", [](Bytes& b) { b[151] = 5; }, "getaltype"},
    {"TypeDrieZonderRuimte", [](Bytes& b) { b[151] = 3; }, "te kort (159 bytes"},
    {"NegatiefGewonnen1", [](Bytes& b) { b[153] = 0xFF, b[154] = 0xFF; }, "score van speler 1"},
    {"NegatiefGewonnen2", [](Bytes& b) { Zet32(b, 155, -3); }, "score van speler 2"},
};

class MisvormdBestand : public SpelBestand, public ::testing::WithParamInterface<Misvormd> {};

TEST_P(MisvormdBestand, IsRefusedAndLeftAlone) {
  Bytes b = SpelNaarBytes(VoorbeeldSpel());
  GetParam().maak(b);
  SchrijfRuw(Pad(), b);

  std::string fout;
  EXPECT_FALSE(LeesSpel(Pad(), fout).has_value());
  EXPECT_EQ(fout.rfind("\"spel.dam\" kan niet geopend worden: ", 0), 0u) << fout;
  EXPECT_NE(fout.find(GetParam().reden), std::string::npos) << fout;
  EXPECT_EQ(LeesRuw(Pad()), b);

  std::string fout2;
  EXPECT_FALSE(SpelUitBytes(b, fout2).has_value());
  EXPECT_FALSE(fout2.empty());
}

INSTANTIATE_TEST_SUITE_P(Tabel, MisvormdBestand, ::testing::ValuesIn(misvormd),
                         [](const auto& info) { return std::string(info.param.naam); });

// The writer refuses a record the reader would refuse, so a good file is never replaced by
// one that cannot be opened.
TEST_F(SpelBestand, WriterRefusesWhatTheReaderRefuses) {
  const Bytes goed = SpelNaarBytes(VoorbeeldSpel());
  SchrijfRuw(Pad(), goed);
  OpgeslagenSpel leeg;  // an all-zero position, as before the first game
  OpgeslagenSpel negatief = VoorbeeldSpel();
  negatief.Tijd1 = -1;
  OpgeslagenSpel smal = VoorbeeldSpel();
  smal.Gewonnen1 = {TypeGeheel16, 40000};
  for (const auto* spel : {&leeg, &negatief, &smal}) {
    const std::string fout = SchrijfSpel(Pad(), *spel);
    EXPECT_EQ(fout.rfind("\"spel.dam\" kan niet opgeslagen worden: ", 0), 0u) << fout;
    EXPECT_EQ(LeesRuw(Pad()), goed);
  }
}

// A file that cannot be created or opened is reported and nothing appears or changes.
TEST_F(SpelBestand, UnreachablePathsAreReported) {
  const OpgeslagenSpel spel = VoorbeeldSpel();
  std::string fout = SchrijfSpel(map_ / "geen-map" / "spel.dam", spel);
  EXPECT_NE(fout.find("de map bestaat niet"), std::string::npos) << fout;
  EXPECT_FALSE(fs::exists(map_ / "geen-map"));

  fs::create_directory(Pad("een-map.dam"));
  fout = SchrijfSpel(Pad("een-map.dam"), spel);
  EXPECT_NE(fout.find("kan niet opgeslagen worden"), std::string::npos) << fout;
  EXPECT_TRUE(fs::is_directory(Pad("een-map.dam")));

  std::string lees;
  EXPECT_FALSE(LeesSpel(Pad("een-map.dam"), lees).has_value());
  EXPECT_NE(lees.find("map"), std::string::npos) << lees;
  EXPECT_FALSE(LeesSpel(Pad("ontbreekt.dam"), lees).has_value());
  EXPECT_NE(lees.find("bestaat niet"), std::string::npos) << lees;

  // A named pipe would block an ordinary open; it is refused at once.
  ASSERT_EQ(::mkfifo(Pad("pijp.dam").c_str(), 0600), 0);
  EXPECT_FALSE(LeesSpel(Pad("pijp.dam"), lees).has_value());
  EXPECT_NE(lees.find("geen gewoon bestand"), std::string::npos) << lees;
  EXPECT_NE(SchrijfSpel(Pad("pijp.dam"), spel), "");
}

// Runs the save in a child process under an ordinary user id when the tests run as root (root
// may write to read-only files), and hands back its message; nullopt when no user id can be had.
std::optional<std::string> SlaOpZonderRechten(const fs::path& pad, const OpgeslagenSpel& spel) {
  if (::geteuid() != 0) return SchrijfSpel(pad, spel);
  int pijp[2];
  if (::pipe(pijp) != 0) return std::nullopt;
  const pid_t kind = ::fork();
  if (kind == 0) {
    ::close(pijp[0]);
    std::string uit = "\x01";
    if (::setgid(65534) == 0 && ::setuid(65534) == 0) uit = SchrijfSpel(pad, spel);
    const ssize_t n = ::write(pijp[1], uit.data(), uit.size());
    ::_exit(n == static_cast<ssize_t>(uit.size()) ? 0 : 1);
  }
  ::close(pijp[1]);
  std::string uit;
  char buf[256];
  for (ssize_t n; (n = ::read(pijp[0], buf, sizeof buf)) > 0;)
    uit.append(buf, static_cast<std::size_t>(n));
  ::close(pijp[0]);
  int status = 0;
  ::waitpid(kind, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || uit == "\x01") return std::nullopt;
  return uit;
}

// A read-only file confirmed for overwriting is reported and keeps its content.
TEST_F(SpelBestand, ReadOnlyFileIsNotOverwritten) {
  const Bytes oud(200, 0x11);
  SchrijfRuw(Pad(), oud);
  fs::permissions(Pad(), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  fs::permissions(map_, fs::perms::all);  // the folder itself may be written
  const auto fout = SlaOpZonderRechten(Pad(), VoorbeeldSpel());
  if (!fout) GTEST_SKIP() << "no ordinary user id to run the save under";
  EXPECT_NE(fout->find("geen toegang"), std::string::npos) << *fout;
  EXPECT_EQ(LeesRuw(Pad()), oud);
}

// With no room left on the disk a new file is removed again and a shorter existing file keeps
// its old bytes. A file-size limit stands in for the full disk.
TEST_F(SpelBestand, FullDiskLosesNothing) {
  struct Grens {
    rlimit oud{};
    void (*signaal)(int) = nullptr;
    Grens() {
      getrlimit(RLIMIT_FSIZE, &oud);
      signaal = ::signal(SIGXFSZ, SIG_IGN);
      rlimit nieuw = oud;
      nieuw.rlim_cur = 100;
      setrlimit(RLIMIT_FSIZE, &nieuw);
    }
    ~Grens() {
      setrlimit(RLIMIT_FSIZE, &oud);
      ::signal(SIGXFSZ, signaal);
    }
  };
  const Bytes oud(50, 0x22);
  SchrijfRuw(Pad("kort.dam"), oud);
  std::string nieuwFout, kortFout;
  {
    Grens grens;
    nieuwFout = SchrijfSpel(Pad("nieuw.dam"), VoorbeeldSpel());
    kortFout = SchrijfSpel(Pad("kort.dam"), VoorbeeldSpel());
  }
  EXPECT_NE(nieuwFout.find("ruimte"), std::string::npos) << nieuwFout;
  EXPECT_FALSE(fs::exists(Pad("nieuw.dam")));
  EXPECT_NE(kortFout.find("ruimte"), std::string::npos) << kortFout;
  EXPECT_EQ(LeesRuw(Pad("kort.dam")), oud);
  EXPECT_EQ(Namen(map_), std::vector<std::string>{"kort.dam"});
}

// Saving over a file keeps what the file relies on: the bytes of a longer file after the
// fields, its rights, and a link stays a link to the file that now holds the game. A file of
// the player's that only looks like a temporary file stays.
TEST_F(SpelBestand, SavingKeepsTheFilesRightsTailAndLink) {
  fs::create_directory(map_ / "echt");
  const fs::path echt = map_ / "echt" / "spel.dam";
  SchrijfRuw(echt, Bytes(300, 0xEE));
  fs::permissions(echt, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  fs::create_symlink("echt/spel.dam", Pad("link.dam"));
  const fs::path kopie = map_ / "echt" / ".spel.dam.backup";
  SchrijfRuw(kopie, Bytes(3, 1));
  fs::last_write_time(kopie, fs::file_time_type::clock::now() - std::chrono::hours(2));

  const OpgeslagenSpel spel = VoorbeeldSpel();
  ASSERT_EQ(SchrijfSpel(Pad("link.dam"), spel), "");
  EXPECT_TRUE(fs::is_symlink(Pad("link.dam")));
  EXPECT_EQ(fs::read_symlink(Pad("link.dam")), "echt/spel.dam");
  const Bytes b = LeesRuw(echt);
  ASSERT_EQ(b.size(), 300u);
  EXPECT_EQ(Bytes(b.begin(), b.begin() + 159), SpelNaarBytes(spel));
  EXPECT_EQ(Bytes(b.begin() + 159, b.end()), Bytes(141, 0xEE));
  EXPECT_EQ(fs::status(echt).permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  EXPECT_EQ(Namen(map_ / "echt"), (std::vector<std::string>{".spel.dam.backup", "spel.dam"}));
}

// A disk that fails at one step of the save, and keeps failing.
enum class Stap { Schrijven, OudLezen, Wegschrijven, Hernoemen };

class KapotteSchijf : public BestandsToegang {
 public:
  explicit KapotteSchijf(Stap stap) : stap_(stap) {}
  // The first write gets half its bytes onto the disk; after that the disk is full.
  ssize_t Schrijf(int fd, const void* b, std::size_t n, off_t plek) override {
    if (stap_ != Stap::Schrijven) return BestandsToegang::Schrijf(fd, b, n, plek);
    if (!begonnen_) {
      begonnen_ = true;
      return BestandsToegang::Schrijf(fd, b, n / 2, plek);
    }
    errno = ENOSPC;
    return -1;
  }
  // The old file's bytes after the fields cannot be read.
  ssize_t Lees(int fd, void* b, std::size_t n, off_t plek) override {
    if (stap_ == Stap::OudLezen && plek >= 159) {
      errno = EIO;
      return -1;
    }
    return BestandsToegang::Lees(fd, b, n, plek);
  }
  int Synchroniseer(int fd) override {
    if (stap_ != Stap::Wegschrijven) return BestandsToegang::Synchroniseer(fd);
    errno = EIO;
    return -1;
  }
  int Hernoem(const char* van, const char* naar) override {
    if (stap_ != Stap::Hernoemen) return BestandsToegang::Hernoem(van, naar);
    errno = EIO;
    return -1;
  }

 private:
  Stap stap_;
  bool begonnen_ = false;
};

struct Schijffout {
  const char* Naam;
  Stap Waar;
  const char* Reden;
};

void PrintTo(const Schijffout& f, std::ostream* os) { *os << f.Naam; }

class SchijffoutBijOpslaan : public SpelBestand,
                             public ::testing::WithParamInterface<Schijffout> {};

// A save that fails half-way leaves an existing game byte for byte as it was (and says so),
// creates no new file and leaves no temporary file, whichever step of the save fails.
TEST_P(SchijffoutBijOpslaan, LosesNothing) {
  const Bytes oud(300, 0xEE);
  SchrijfRuw(Pad("oud.dam"), oud);
  fs::permissions(Pad("oud.dam"), fs::perms::owner_read | fs::perms::owner_write);
  std::string oudFout, nieuwFout;
  {
    KapotteSchijf schijf(GetParam().Waar);
    AndereBestandsToegang toegang(schijf);
    oudFout = SchrijfSpel(Pad("oud.dam"), VoorbeeldSpel());
  }
  {
    KapotteSchijf schijf(GetParam().Waar);
    AndereBestandsToegang toegang(schijf);
    nieuwFout = SchrijfSpel(Pad("nieuw.dam"), VoorbeeldSpel());
  }
  EXPECT_EQ(LeesRuw(Pad("oud.dam")), oud);
  EXPECT_EQ(fs::status(Pad("oud.dam")).permissions(),
            fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(oudFout, "\"oud.dam\" kan niet opgeslagen worden: " + std::string(GetParam().Reden) +
                         ". Het oude spel in dit bestand is niet veranderd.");
  if (GetParam().Waar == Stap::OudLezen) {
    // A new file has no old bytes to read: it is saved.
    EXPECT_EQ(nieuwFout, "");
    EXPECT_EQ(Namen(map_), (std::vector<std::string>{"nieuw.dam", "oud.dam"}));
    return;
  }
  EXPECT_EQ(nieuwFout,
            "\"nieuw.dam\" kan niet opgeslagen worden: " + std::string(GetParam().Reden) + ".");
  EXPECT_EQ(Namen(map_), std::vector<std::string>{"oud.dam"});
}

INSTANTIATE_TEST_SUITE_P(Tabel, SchijffoutBijOpslaan,
                         ::testing::Values(Schijffout{"HalverwegeVol", Stap::Schrijven,
                                                      "er is niet genoeg ruimte op de schijf"},
                                           Schijffout{"OudeStaartOnleesbaar", Stap::OudLezen,
                                                      "de schijf gaf een lees- of schrijffout"},
                                           Schijffout{"WegschrijvenFaalt", Stap::Wegschrijven,
                                                      "de schijf gaf een lees- of schrijffout"},
                                           Schijffout{"HernoemenFaalt", Stap::Hernoemen,
                                                      "de schijf gaf een lees- of schrijffout"}),
                         [](const auto& info) { return std::string(info.param.Naam); });

}  // namespace
}  // namespace velvik
