// The kept game's file: whichever step of keeping fails, the game kept before is there byte for
// byte; in a folder where no new file can be made the kept file is written over instead of
// keeping an older game, and a game that cannot be removed there is emptied.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "store/spelbestand.h"
#include "tests/hulp/schijfnep.h"
#include "tests/hulp/tijdelijkestore.h"

namespace velvik {
namespace {

namespace fs = std::filesystem;

OpgeslagenSpel Spel(int beurten) {
  OpgeslagenSpel spel;
  ZetBeginStelling(spel.Positie);
  spel.EenSpeler = -1;
  spel.AantalBeurten = beurten;
  return spel;
}

class BewaardSpelBestand : public test::TijdelijkeStore {
 protected:
  fs::path Map() const { return BewaardSpelPad().parent_path(); }
  std::size_t AantalBestanden() const {
    std::size_t n = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(Map())) ++n;
    return n;
  }
};

// A keep that fails at any step (the temporary file, a full disk, a broken write, the flush,
// the close, the rename) reports it and leaves the game kept before byte for byte, with no
// temporary file beside it.
TEST_F(BewaardSpelBestand, SchijffoutLaatHetVorigeSpelStaan) {
  ASSERT_EQ(BewaarSpel(Spel(3)), 0);
  const std::string vorig = Inhoud(BewaardSpelPad());
  for (const SchijfStap stap : AlleSchijfStappen) {
    SCOPED_TRACE(StapNaam(stap));
    {
      KapotteStap schijf(stap);
      AndereBestandsToegang toegang(schijf);
      EXPECT_NE(BewaarSpel(Spel(4)), 0);
    }
    EXPECT_EQ(Inhoud(BewaardSpelPad()), vorig);
    EXPECT_EQ(LeesBewaardSpel(), Spel(3));
    EXPECT_EQ(AantalBestanden(), 1u);
  }
  EXPECT_EQ(BewaarSpel(Spel(4)), 0);
  EXPECT_EQ(LeesBewaardSpel(), Spel(4));
}

// Where no file can be made beside the kept one (no rights in its folder), the kept file takes
// the new game in place; without a kept file, or when the kept file cannot be written either,
// the keep fails and the file is as it was.
TEST_F(BewaardSpelBestand, GeenNieuwBestandInDeMap) {
  {
    KapotteStap schijf(SchijfStap::Tijdelijk, EACCES);
    AndereBestandsToegang toegang(schijf);
    EXPECT_EQ(BewaarSpel(Spel(3)), EACCES);
    EXPECT_FALSE(fs::exists(BewaardSpelPad()));
  }
  ASSERT_EQ(BewaarSpel(Spel(3)), 0);
  {
    KapotteStap schijf(SchijfStap::Tijdelijk, EACCES);
    AndereBestandsToegang toegang(schijf);
    EXPECT_EQ(BewaarSpel(Spel(5)), 0);
    EXPECT_EQ(LeesBewaardSpel(), Spel(5));
    EXPECT_EQ(AantalBestanden(), 1u);
  }
  // The in-place write breaks off too: the keep fails.
  struct GeenSchrijven : KapotteStap {
    GeenSchrijven() : KapotteStap(SchijfStap::Tijdelijk, EACCES) {}
    ssize_t Schrijf(int, const void*, std::size_t, off_t) override {
      errno = EIO;
      return -1;
    }
  } schijf;
  AndereBestandsToegang toegang(schijf);
  EXPECT_EQ(BewaarSpel(Spel(6)), EACCES);
}

// In a folder that is really read-only for the player: a new game is written over the kept one,
// and a kept game that is no longer wanted is emptied, so the next start offers nothing stale;
// a kept file that is read-only too is reported. Root writes anything, so as root the checks run
// in a child process that has become the user "nobody".
TEST_F(BewaardSpelBestand, AlleenLezenMap) {
  ASSERT_EQ(BewaarSpel(Spel(3)), 0);
  const auto controle = [this] {
    const bool over = BewaarSpel(Spel(7)) == 0 && LeesBewaardSpel() == Spel(7);
    const bool leeg = WisBewaardSpel() == 0 && fs::exists(BewaardSpelPad()) &&
                      fs::file_size(BewaardSpelPad()) == 0 && !LeesBewaardSpel().has_value();
    ::chmod(BewaardSpelPad().c_str(), 0400);
    const bool gemeld = BewaarSpel(Spel(8)) == EACCES && WisBewaardSpel() == EACCES;
    return over && leeg && gemeld && AantalBestanden() == 1;
  };
  ::chmod(Map().c_str(), 0555);
  if (::geteuid() != 0) {
    EXPECT_TRUE(controle());
    return;
  }
  constexpr uid_t niemand = 65534;
  for (const fs::path& p :
       {Map().parent_path().parent_path(), Map().parent_path(), Map(), BewaardSpelPad()})
    if (::chown(p.c_str(), niemand, niemand) != 0) GTEST_SKIP() << "cannot hand the folder over";
  if (!KanWorden(niemand)) GTEST_SKIP() << "cannot become the user nobody";
  EXPECT_EXIT(std::exit(::setgid(niemand) == 0 && ::setuid(niemand) == 0 && controle() ? 0 : 1),
              ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace velvik
