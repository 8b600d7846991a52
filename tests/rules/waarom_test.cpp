#include <gtest/gtest.h>

#include "rules/spelregels.h"
#include "rules/waarom.h"
#include "tests/hulp/testhulp.h"

namespace velvik {
namespace {

using test::Positie;

// A click and the reason the rules give for refusing it.
struct Geval {
  const char* naam;
  const char* positie;
  std::vector<int> reeks;  // legs accepted so far
  int van;                 // first click: the square; later clicks: the selected square
  int naar;                // 0 for a first click
  int geslagen;
  Reden reden;
};

// Failures name the case, not its bytes.
void PrintTo(const Geval& geval, std::ostream* uit) { *uit << geval.naam; }

class WaaromTest : public ::testing::TestWithParam<Geval> {};

// Each kind of refused click gets its own reason, and an accepted one gets none: empty and
// light squares, the opponent's piece, a blocked piece, a piece that may not move because
// another must capture or captures more, a square out of reach, a plain step while capturing
// is compulsory, a shorter capture than the longest, a capture under way that must go on.
TEST_P(WaaromTest, GeeftDeReden) {
  const Geval& g = GetParam();
  const Stelling p = Positie(g.positie);
  ZettenLijst zetten;
  Zet reeks;
  for (int v : g.reeks) reeks.Voeg(v);
  const Reden reden = g.naar == 0 ? WaaromGeenBegin(p, g.van, zetten)
                                  : WaaromGeweigerd(p, reeks, g.van, g.naar, g.geslagen, zetten);
  EXPECT_EQ(static_cast<int>(reden), static_cast<int>(g.reden));
}

// start: light men on 13..39, dark men on 62..88. "1:33:24,44,66": the man on 33 must take
// 44 and 66 (33,55,44,55,77,66); taking 42 alone is shorter. "1:33,37:44": only 33 captures.
// "1:33,37:44,48,66": 33 takes two, 37 only one.
INSTANTIATE_TEST_SUITE_P(
    Klikken, WaaromTest,
    ::testing::Values(
        Geval{"BeweegbaarStuk", "start", {}, 33, 0, 0, Reden::Geen},
        Geval{"LeegDonkerVakje", "start", {}, 44, 0, 0, Reden::LeegVakje},
        Geval{"LichtVakje", "start", {}, 43, 0, 0, Reden::LeegVakje},
        Geval{"StukVanTegenstander", "start", {}, 62, 0, 0, Reden::VanTegenstander},
        Geval{"Geblokkeerd", "start", {}, 13, 0, 0, Reden::Vast},
        Geval{"AnderMoetSlaan", "1:33,37:44", {}, 37, 0, 0, Reden::SlaanVerplicht},
        Geval{"AnderSlaatMeer", "1:33,37:44,48,66", {}, 37, 0, 0, Reden::MeerSlaan},
        Geval{"SlaandStuk", "1:33,37:44,48,66", {}, 33, 0, 0, Reden::Geen},
        Geval{"GewoneStap", "start", {}, 33, 44, 0, Reden::Geen},
        Geval{"TweeStappenVer", "start", {}, 33, 55, 0, Reden::NietBereikbaar},
        Geval{"NaastDeDiagonaal", "start", {}, 33, 53, 0, Reden::NietBereikbaar},
        Geval{"AchteruitStap", "1:44:88", {}, 44, 33, 0, Reden::NietBereikbaar},
        Geval{"StapTerwijlSlaanMoet", "1:33,37:44", {}, 37, 48, 0, Reden::SlaanVerplicht},
        Geval{"StapVanSlaandStuk", "1:33:44,88", {}, 33, 42, 0, Reden::SlaanVerplicht},
        Geval{"KortereSlag", "1:33:24,44,66", {}, 33, 15, 24, Reden::MeerSlaan},
        Geval{"LangsteSlagBegint", "1:33:24,44,66", {}, 33, 55, 44, Reden::Geen},
        Geval{"VerderSlaanMoet", "1:33:24,44,66", {33, 55, 44}, 55, 64, 0, Reden::DoorSlaan},
        Geval{"TerugNaarStart", "1:33:24,44,66", {33, 55, 44}, 55, 33, 44, Reden::DoorSlaan},
        Geval{"TweedePoot", "1:33:24,44,66", {33, 55, 44}, 55, 77, 66, Reden::Geen},
        Geval{"DameSlaatVanVer", "1:D13:46", {}, 13, 57, 46, Reden::Geen},
        Geval{"DameLandtTeVer", "1:D13:46", {}, 13, 68, 0, Reden::NietBereikbaar},
        Geval{"DameStapNaastDeSlag", "1:D13:46", {}, 13, 24, 0, Reden::SlaanVerplicht},
        Geval{"DameKorteSlag", "1:D35:53,57,77", {}, 35, 62, 53, Reden::MeerSlaan}),
    [](const ::testing::TestParamInfo<Geval>& info) { return std::string(info.param.naam); });

// The reasons agree with the move check square for square: a first click is refused by the
// check exactly when a reason is given, in positions with plain moves, compulsory captures,
// kings and either side to move.
TEST(WaaromEnControle, ZelfdeOordeelOpElkVakje) {
  for (const char* positie : {"start", "1:33,37:44", "1:33,37:44,48,66", "2:33,35:44,46,D68",
                              "1:D13,26:46,53,75", "2:13:24,D57,82"}) {
    SCOPED_TRACE(positie);
    ZettenLijst zetten, eigen;
    Spelregels regels(zetten);
    regels.ZetStelling(Positie(positie));
    for (int veld = 12; veld <= 89; ++veld) {
      if (!IsBordVeld(veld)) continue;
      const bool magBeginnen = regels.ControleerZet(Zet{veld}) != Oordeel::GeenZet;
      const Reden reden = WaaromGeenBegin(regels.HuidigeStelling(), veld, eigen);
      EXPECT_EQ(magBeginnen, reden == Reden::Geen) << veld;
    }
  }
}

}  // namespace
}  // namespace velvik
