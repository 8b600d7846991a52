#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "sound/fluidspeler.h"
#include "tests/hulp/tijdelijkemap.h"

namespace velvik {
namespace {

namespace fs = std::filesystem;

constexpr double Rate = 44100;

// Loudness of a stretch of audio (root mean square of both channels).
double Luidheid(const std::vector<float>& l, const std::vector<float>& r, std::size_t van,
                std::size_t tot) {
  double som = 0;
  for (std::size_t i = van; i < tot; ++i) som += l[i] * l[i] + r[i] * r[i];
  return std::sqrt(som / (2.0 * static_cast<double>(tot - van)));
}

class FluidSynth : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!fs::exists(FluidSynthSpeler::Opties{}.SoundFont))
      GTEST_SKIP() << "no General MIDI SoundFont installed";
    tijdelijk_ = std::make_unique<test::TijdelijkeMap>("velvik-fluid");
    map_ = tijdelijk_->Pad();
  }

  static FluidSynthSpeler::Opties ZonderGeluidskaart() {
    FluidSynthSpeler::Opties o;
    o.Geluidskaart = false;
    o.Samplerate = Rate;
    return o;
  }

  // Renders the given number of seconds; returns the loudness of the whole stretch.
  static double Render(FluidSynthSpeler& speler, double seconden, double* staart = nullptr) {
    const auto n = static_cast<std::size_t>(seconden * Rate);
    std::vector<float> l(n), r(n);
    EXPECT_TRUE(speler.Render(l, r));
    if (staart != nullptr) *staart = Luidheid(l, r, n - n / 4, n);
    return Luidheid(l, r, 0, n);
  }

  fs::path Bestand(const std::string& naam, const std::string& inhoud) const {
    const fs::path pad = map_ / naam;
    std::ofstream(pad, std::ios::binary) << inhoud;
    return pad;
  }

  // A standard MIDI file of one track: a piano chord for half a second at 120 beats a
  // minute (480 ticks a quarter).
  fs::path KortDeuntje() const {
    const std::string spoor =
        std::string("\x00\xc0\x00", 3) +                                           // piano
        std::string("\x00\x90\x3c\x64\x00\x90\x40\x64\x00\x90\x43\x64", 12) +      // C E G on
        std::string("\x83\x60\x80\x3c\x00\x00\x80\x40\x00\x00\x80\x43\x00", 13) +  // off at 480
        std::string("\x00\xff\x2f\x00", 4);
    std::string bestand("MThd\x00\x00\x00\x06\x00\x00\x00\x01\x01\xe0MTrk", 18);
    bestand += std::string("\x00\x00\x00", 3) + static_cast<char>(spoor.size()) + spoor;
    return Bestand("kort.mid", bestand);
  }

 private:
  std::unique_ptr<test::TijdelijkeMap> tijdelijk_;
  fs::path map_;
};

// Our tune opens and renders as audible music without a sound card; stopping silences it and
// playing again resumes.
TEST_F(FluidSynth, RendersOurTune) {
  FluidSynthSpeler speler(ZonderGeluidskaart());
  ASSERT_TRUE(speler.KanSpelen());
  speler.ZetBestand(VELVIK_DEUNTJE);
  EXPECT_EQ(speler.Stand(), MuziekStand::Gestopt);
  speler.Speel();
  EXPECT_EQ(speler.Stand(), MuziekStand::Speelt);
  const double luid = Render(speler, 3.0);
  EXPECT_GT(luid, 0.01);
  EXPECT_LT(luid, 0.5);
  EXPECT_EQ(speler.Stand(), MuziekStand::Speelt);

  speler.Stop();
  EXPECT_EQ(speler.Stand(), MuziekStand::Gestopt);
  double staart = 1;
  Render(speler, 2.0, &staart);
  EXPECT_LT(staart, 0.002);

  speler.Speel();
  EXPECT_EQ(speler.Stand(), MuziekStand::Speelt);
  EXPECT_GT(Render(speler, 1.0), 0.01);
}

// The game's start sequence on the real player leaves the tune playing.
TEST_F(FluidSynth, StartSequencePlaysTheTune) {
  FluidSynthSpeler speler(ZonderGeluidskaart());
  Muziek muziek(speler, fs::path(VELVIK_DEUNTJE).parent_path().parent_path());
  const fs::path oud = fs::current_path();
  fs::current_path(fs::temp_directory_path());  // no Geluid/ here: found beside the program
  muziek.StartMuziek();
  muziek.WisselMuziek();
  muziek.WisselMuziek();
  fs::current_path(oud);
  EXPECT_EQ(speler.Stand(), MuziekStand::Speelt);
  EXPECT_GT(Render(speler, 1.0), 0.01);
}

// Background music repeats: a tune that reaches its end starts again and goes on sounding,
// and stopping and playing (the menu's toggle) still silence it and bring it back.
TEST_F(FluidSynth, TuneRepeatsAtItsEnd) {
  FluidSynthSpeler speler(ZonderGeluidskaart());
  speler.ZetBestand(KortDeuntje().string());
  speler.Speel();
  EXPECT_GT(Render(speler, 0.4), 0.01);
  // Ten times the half-second tune: still playing, and audible in its last stretch.
  double staart = 0;
  Render(speler, 5.0, &staart);
  EXPECT_EQ(speler.Stand(), MuziekStand::Speelt);
  EXPECT_GT(staart, 0.01);

  speler.Stop();
  EXPECT_EQ(speler.Stand(), MuziekStand::Gestopt);
  Render(speler, 2.0, &staart);
  EXPECT_LT(staart, 0.002);
  speler.Speel();
  EXPECT_EQ(speler.Stand(), MuziekStand::Speelt);
  EXPECT_GT(Render(speler, 0.4), 0.01);
}

// Our own tune (about 76 seconds) goes on past its end instead of falling silent.
TEST_F(FluidSynth, OurTuneGoesOnPastItsEnd) {
  FluidSynthSpeler speler(ZonderGeluidskaart());
  speler.ZetBestand(VELVIK_DEUNTJE);
  speler.Speel();
  Render(speler, 90.0);
  EXPECT_EQ(speler.Stand(), MuziekStand::Speelt);
  EXPECT_GT(Render(speler, 4.0), 0.01);
}

// Whatever is wrong with the tune file, the player stays silent and stopped and nothing hangs.
TEST_F(FluidSynth, BadTuneFilesStaySilent) {
  // A header that promises five tracks and a track that claims to be two gigabytes long.
  const std::string kapot("MThd\x00\x00\x00\x06\x00\x01\x00\x05\x01\xe0MTrk\x7f\xff\xff\xff\x90",
                          23);
  const std::vector<fs::path> paden = {
      Bestand("leeg.mid", "").parent_path() / "bestaat-niet.mid",
      Bestand("leeg.mid", ""),
      Bestand("tekst.mid", "dit is geen midi\n"),
      Bestand("alleenkop.mid", "MThd"),
      Bestand("kapot.mid", kapot),
      fs::temp_directory_path(),
  };
  for (const fs::path& pad : paden) {
    FluidSynthSpeler speler(ZonderGeluidskaart());
    speler.ZetBestand(pad.string());
    speler.Speel();
    Render(speler, 0.5);
    EXPECT_NE(speler.Stand(), MuziekStand::Speelt) << pad;
    speler.Stop();
    EXPECT_EQ(speler.Stand(), MuziekStand::Gestopt) << pad;
  }
}

// Without a SoundFont the player is silent: every call is accepted, it reports stopped and
// renders nothing.
TEST(FluidSynthZonderSoundFont, IsSilent) {
  FluidSynthSpeler::Opties opties;
  opties.SoundFont = "/bestaat/niet.sf2";
  for (const bool kaart : {true, false}) {
    opties.Geluidskaart = kaart;
    FluidSynthSpeler speler(opties);
    EXPECT_FALSE(speler.KanSpelen());
    speler.ZetBestand(VELVIK_DEUNTJE);
    speler.Speel();
    EXPECT_EQ(speler.Stand(), MuziekStand::Gestopt);
    std::vector<float> l(64), r(64);
    EXPECT_FALSE(speler.Render(l, r));
  }
}

// The game's player plays through the sound device when there is one and is silent when there
// is none (as on a test machine); either way the start sequence leaves it in a sensible state.
TEST(FluidSynthGeluidskaart, GamePlayerPlaysOrStaysSilent) {
  {
    auto speler = MaakFluidSynthSpeler();
    auto* fluid = dynamic_cast<FluidSynthSpeler*>(speler.get());
    ASSERT_NE(fluid, nullptr);
    Muziek muziek(*speler, fs::path(VELVIK_DEUNTJE).parent_path().parent_path());
    muziek.StartMuziek();
    muziek.WisselMuziek();
    muziek.WisselMuziek();
    EXPECT_EQ(speler->Stand(), fluid->KanSpelen() ? MuziekStand::Speelt : MuziekStand::Gestopt);
    std::vector<float> l(64), r(64);
    EXPECT_FALSE(fluid->Render(l, r));  // the device renders, not the caller
  }
}

// Every little sound is heard through the tune's synthesizer without waiting for it: silence
// before it is asked for, its first note at once, quiet again once its last note has died away;
// a move, a capture and a win differ in length as their notes do; a silent player takes the call.
TEST_F(FluidSynth, LittleSoundsRenderAndEnd) {
  for (Geluidje geluidje : {Geluidje::Stap, Geluidje::Slag, Geluidje::Kroning, Geluidje::Fout,
                            Geluidje::Gewonnen, Geluidje::Verloren}) {
    SCOPED_TRACE(static_cast<int>(geluidje));
    FluidSynthSpeler speler(ZonderGeluidskaart());
    ASSERT_TRUE(speler.KanSpelen());
    EXPECT_LT(Render(speler, 0.1), 1e-5);
    speler.Speel(geluidje);
    const auto noten = Noten(geluidje);
    ASSERT_FALSE(noten.empty());
    // The notes, then a little of their ring.
    const double lengte = (noten.back().NaMs + noten.back().DuurMs) / 1000.0;
    const auto n = static_cast<std::size_t>((lengte + 0.05) * Rate);
    std::vector<float> l(n), r(n);
    ASSERT_TRUE(speler.Render(l, r));
    EXPECT_GT(Luidheid(l, r, 0, static_cast<std::size_t>(0.05 * Rate)), 0.001);
    EXPECT_GT(Luidheid(l, r, 0, n), 0.001);
    // Two seconds later every note has ended.
    Render(speler, 2.0);
    EXPECT_LT(Render(speler, 0.2), 0.0005);
  }
  FluidSynthSpeler::Opties geenFont = ZonderGeluidskaart();
  geenFont.SoundFont = "/nonexistent/velvik.sf2";
  FluidSynthSpeler stil(geenFont);
  stil.Speel(Geluidje::Gewonnen);
  EXPECT_FALSE(stil.KanSpelen());
}

}  // namespace
// A broken SoundFont leaves the player silent without a word on the console: the complaint of
// the SoundFont reader under FluidSynth does not reach it in a normal run.
TEST_F(FluidSynth, ABrokenSoundFontIsSilent) {
  if (std::getenv("VELVIK_DEBUG") != nullptr) GTEST_SKIP() << "VELVIK_DEBUG shows the messages";
  FluidSynthSpeler::Opties o = ZonderGeluidskaart();
  o.SoundFont = Bestand("kapot.sf2",
                        std::string("RIFF\x10\x00\x00\x00sfbkLIST", 16) + std::string(100, '\x5a'));
  ::testing::internal::CaptureStderr();
  FluidSynthSpeler speler(o);
  const std::string gemeld = ::testing::internal::GetCapturedStderr();
  EXPECT_FALSE(speler.KanSpelen());
  EXPECT_EQ(gemeld, "");
}

}  // namespace velvik
