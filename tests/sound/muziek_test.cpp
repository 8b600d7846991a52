#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "sound/muziek.h"
#include "tests/hulp/nepspeler.h"
#include "tests/hulp/tijdelijkemap.h"

namespace velvik {
namespace {

namespace fs = std::filesystem;

using test::NepSpeler;

// A temporary folder made current for the test, with the old current folder restored after.
class MuziekTest : public ::testing::Test {
 protected:
  void SetUp() override {
    oud_ = fs::current_path();
    tijdelijk_ = std::make_unique<test::TijdelijkeMap>("velvik-muziek");
    map_ = tijdelijk_->Pad();
    fs::create_directories(map_ / "hier");
    fs::create_directories(map_ / "programma");
    fs::current_path(map_ / "hier");
  }
  void TearDown() override {
    fs::current_path(oud_);
    tijdelijk_.reset();
  }
  void LegDeuntje(const fs::path& map) {
    fs::create_directories(map / "Geluid");
    std::ofstream(map / "Geluid" / "daysof49.mid") << "MThd";
  }
  fs::path Hier() const { return fs::current_path(); }
  fs::path Programma() const { return map_ / "programma"; }

 private:
  fs::path oud_;
  std::unique_ptr<test::TijdelijkeMap> tijdelijk_;
  fs::path map_;
};

// The load's start sequence (start, toggle, toggle) leaves the tune playing when the player
// plays at once: the first toggle stops it, the second plays it again.
TEST_F(MuziekTest, StartSequenceLeavesTheTunePlaying) {
  LegDeuntje(Hier());
  NepSpeler speler;
  Muziek muziek(speler, Programma());
  muziek.StartMuziek();
  muziek.WisselMuziek();
  muziek.WisselMuziek();
  const std::string pad = (Hier() / "Geluid" / "daysof49.mid").string();
  EXPECT_EQ(speler.Log, (std::vector<std::string>{"bestand " + pad, "speel", "stop", "speel"}));
  EXPECT_EQ(speler.Stand(), MuziekStand::Speelt);
}

// While the player is still opening the tune, both toggles of the start sequence do nothing,
// and a toggle in another state never plays or stops.
TEST_F(MuziekTest, ToggleInAnotherStateDoesNothing) {
  NepSpeler speler(/*opentTraag=*/true);
  Muziek muziek(speler, Programma());
  muziek.StartMuziek();
  muziek.WisselMuziek();
  muziek.WisselMuziek();
  ASSERT_EQ(speler.Log.size(), 2u);
  EXPECT_EQ(speler.Log[1], "speel");
  EXPECT_EQ(speler.Stand(), MuziekStand::Anders);
}

// Two menu toggles while the tune plays stop it and start it again; after the tune ends by
// itself, a toggle plays it again; starting anew (the window reloaded) plays music that was
// switched off.
TEST_F(MuziekTest, MenuTogglesStopAndStart) {
  NepSpeler speler;
  Muziek muziek(speler, Programma());
  muziek.StartMuziek();
  speler.Log.clear();
  muziek.WisselMuziek();
  EXPECT_EQ(speler.Stand(), MuziekStand::Gestopt);
  muziek.WisselMuziek();
  EXPECT_EQ(speler.Stand(), MuziekStand::Speelt);
  EXPECT_EQ(speler.Log, (std::vector<std::string>{"stop", "speel"}));

  speler.Toestand = MuziekStand::Gestopt;  // the tune has played to its end
  muziek.WisselMuziek();
  EXPECT_EQ(speler.Stand(), MuziekStand::Speelt);

  muziek.WisselMuziek();
  muziek.StartMuziek();
  EXPECT_EQ(speler.Stand(), MuziekStand::Speelt);
}

struct Ligging {
  const char* Naam;
  bool InHier;
  bool InProgramma;
  bool UitProgramma;  // the expected path is below the program's folder
  friend void PrintTo(const Ligging& l, std::ostream* os) { *os << l.Naam; }
};

class TuneLookup : public MuziekTest, public ::testing::WithParamInterface<Ligging> {};

// The tune is looked up below the current directory first, then below the program's folder;
// when neither has it, the player gets the current directory's path (and stays silent).
TEST_P(TuneLookup, FindsTheTuneBelowTheCurrentOrTheProgramFolder) {
  if (GetParam().InHier) LegDeuntje(Hier());
  if (GetParam().InProgramma) LegDeuntje(Programma());
  NepSpeler speler;
  Muziek muziek(speler, Programma());
  muziek.StartMuziek();
  const fs::path map = GetParam().UitProgramma ? Programma() : Hier();
  ASSERT_FALSE(speler.Log.empty());
  EXPECT_EQ(speler.Log[0], "bestand " + (map / "Geluid" / "daysof49.mid").string());
}

INSTANTIATE_TEST_SUITE_P(Muziek, TuneLookup,
                         ::testing::Values(Ligging{"Both", true, true, false},
                                           Ligging{"CurrentOnly", true, false, false},
                                           Ligging{"ProgramOnly", false, true, true},
                                           Ligging{"Nowhere", false, false, false}),
                         [](const auto& info) { return std::string(info.param.Naam); });

// The program's own folder is that of the running executable.
TEST(EigenProgrammaMap, IsTheFolderOfThisExecutable) {
  const fs::path map = EigenProgrammaMap();
  ASSERT_FALSE(map.empty());
  EXPECT_TRUE(fs::is_directory(map));
  EXPECT_TRUE(fs::exists(map / "muziek_tests"));
}

}  // namespace
}  // namespace velvik
