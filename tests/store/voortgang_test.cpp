// The progress file: one line for each kind of progress, every other line kept, read back whole,
// never written over when it cannot be read, and never half-written.

#include "store/voortgang.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <fstream>

#include "tests/hulp/schijfnep.h"
#include "tests/hulp/tijdelijkestore.h"

namespace velvik {
namespace {

namespace fs = std::filesystem;

class Voortgang : public test::TijdelijkeStore {
 protected:
  void Schrijf(const std::string& tekst) {
    fs::create_directories(VoortgangPad().parent_path());
    std::ofstream(VoortgangPad(), std::ios::binary) << tekst;
  }
};

// A value is set on its own line; comments, other kinds of progress and their line ends stay as
// they are, and a name that starts another's is not mistaken for it.
TEST_F(Voortgang, EenRegelPerSoort) {
  EXPECT_EQ(LeesVoortgang("Lessen gehaald"), std::nullopt);
  EXPECT_EQ(BewaarVoortgang("Lessen gehaald", "1,2"), 0);
  EXPECT_EQ(Inhoud(VoortgangPad()), "Lessen gehaald=1,2\n");
  Schrijf("# van mij\r\nPuzzels=4\r\nLessen gehaald=1,2\r\nLessen=x");
  EXPECT_EQ(LeesVoortgang("Lessen gehaald"), "1,2");
  EXPECT_EQ(LeesVoortgang("Lessen"), "x");
  EXPECT_EQ(LeesVoortgang("Puzzels"), "4");
  EXPECT_EQ(BewaarVoortgang("Lessen gehaald", "1,2,3"), 0);
  EXPECT_EQ(BewaarVoortgang("Profielen", ""), 0);
  EXPECT_EQ(Inhoud(VoortgangPad()),
            "# van mij\r\nPuzzels=4\r\nLessen gehaald=1,2,3\r\nLessen=x\nProfielen=\n");
  EXPECT_EQ(LeesVoortgang("Profielen"), "");
  // What a line cannot hold is refused, the file unchanged.
  EXPECT_EQ(BewaarVoortgang("Lessen gehaald", "1\n2"), EINVAL);
  EXPECT_EQ(BewaarVoortgang("a=b", "1"), EINVAL);
  EXPECT_EQ(LeesVoortgang("Lessen gehaald"), "1,2,3");
  // Several values in one go: all of them, or none when one cannot be stored.
  const std::string voor = Inhoud(VoortgangPad());
  EXPECT_EQ(BewaarVoortgang({{"Puzzels", "5"}, {"Lessen gehaald", "1\n"}}), EINVAL);
  EXPECT_EQ(Inhoud(VoortgangPad()), voor);
  EXPECT_EQ(BewaarVoortgang({{"Puzzels", "5"}, {"Nieuw", "ja"}, {"Lessen", "y"}}), 0);
  EXPECT_EQ(Inhoud(VoortgangPad()),
            "# van mij\r\nPuzzels=5\r\nLessen gehaald=1,2,3\r\nLessen=y\nProfielen=\nNieuw=ja\n");
}

// Anything in the file's place but a regular file of at most the limit reads as no progress and
// is left alone: a pipe (read without waiting), a folder, a file too big.
TEST_F(Voortgang, WatNietGelezenKanWordenBlijftStaan) {
  fs::create_directories(VoortgangPad().parent_path());
  ASSERT_EQ(::mkfifo(VoortgangPad().c_str(), 0600), 0);
  int fout = 0;
  EXPECT_EQ(LeesVoortgang("Lessen gehaald", &fout), std::nullopt);
  EXPECT_EQ(fout, ENODEV);
  EXPECT_EQ(BewaarVoortgang("Lessen gehaald", "1"), ENODEV);
  EXPECT_TRUE(fs::is_fifo(VoortgangPad()));
  fs::remove(VoortgangPad());
  fs::create_directory(VoortgangPad());
  EXPECT_EQ(BewaarVoortgang("Lessen gehaald", "1"), EISDIR);
  fs::remove(VoortgangPad());
  Schrijf("Lessen gehaald=1\n");
  fs::resize_file(VoortgangPad(), MaxVoortgangGrootte + 1);
  EXPECT_EQ(LeesVoortgang("Lessen gehaald", &fout), std::nullopt);
  EXPECT_EQ(fout, EFBIG);
  EXPECT_EQ(BewaarVoortgang("Lessen gehaald", "1,2"), EFBIG);
  EXPECT_EQ(fs::file_size(VoortgangPad()), MaxVoortgangGrootte + 1);
}

// Whichever step of writing fails, the progress is as it was and no temporary file stays.
TEST_F(Voortgang, EenSchijffoutVerliestNiets) {
  for (const SchijfStap stap : AlleSchijfStappen) {
    SCOPED_TRACE(StapNaam(stap));
    Schrijf("Lessen gehaald=1,2\n");
    {
      KapotteStap schijf(stap);
      AndereBestandsToegang toegang(schijf);
      EXPECT_NE(BewaarVoortgang("Lessen gehaald", "1,2,3"), 0);
    }
    EXPECT_EQ(LeesVoortgang("Lessen gehaald"), "1,2");
    std::size_t bestanden = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(VoortgangPad().parent_path()))
      ++bestanden;
    EXPECT_EQ(bestanden, 1u);
  }
}

}  // namespace
}  // namespace velvik
