#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

#include "ai/groei.h"
#include "rules/zettenlijst.h"
#include "tests/hulp/testhulp.h"
#include "tools/match.h"

namespace velvik {
namespace {

using U = PartijUitslag;

// The step rule of "Vanzelf": a win a point, a draw or a loss two less; a step at +2 or -2,
// never off the ladder; a stand out of range is brought back first.
TEST(Vanzelf, StapRegel) {
  struct Geval {
    VanzelfStand voor;
    U uitslag;
    VanzelfStand na;
  };
  const Geval gevallen[] = {
      {{1, 0}, U::Gewonnen, {1, 1}},
      {{1, 1}, U::Gewonnen, {2, 0}},
      {{1, 0}, U::Verloren, {0, 0}},
      {{1, 0}, U::Remise, {0, 0}},
      {{1, 1}, U::Verloren, {1, -1}},
      {{1, -1}, U::Gewonnen, {1, 0}},
      {{1, -1}, U::Remise, {0, 0}},
      {{0, 0}, U::Verloren, {0, 0}},                                  // the bottom holds
      {{VanzelfTreden - 1, 1}, U::Gewonnen, {VanzelfTreden - 1, 0}},  // so does the top
      {{-3, 7}, U::Gewonnen, {1, 0}},                                 // brought back: {0, 1}
      {{40, -9}, U::Verloren, {VanzelfTreden - 2, 0}},
  };
  for (const Geval& g : gevallen)
    EXPECT_EQ(VolgendeStand(g.voor, g.uitslag), g.na)
        << g.voor.Trede << "/" << g.voor.Punten << " " << static_cast<int>(g.uitslag);
  // Two wins up, one loss down: where the child wins two in three the level stays put.
  VanzelfStand stand{3, 0};
  for (int ronde = 0; ronde < 5; ++ronde)
    for (U u : {U::Gewonnen, U::Verloren, U::Gewonnen}) stand = VolgendeStand(stand, u);
  EXPECT_EQ(stand.Trede, 3);
  EXPECT_EQ(TredeNaam(0), "makkelijk0");
  EXPECT_EQ(TredeNaam(4), "makkelijk4");
  EXPECT_EQ(TredeNaam(5), "1");
  EXPECT_EQ(TredeNaam(VanzelfTreden - 1), "5");
}

// Games against "Eerste keer" that count its moves, and those that leave a piece to be taken
// while a move that does not was there.
class TelSpelers : public PartijSpelers {
 public:
  TelSpelers(Speler& kant1, Speler& kant2, int kantEersteKeer)
      : kant1_(kant1), kant2_(kant2), kant_(kantEersteKeer) {}
  Beurt Kies(const Stelling& p) override {
    const Speler::Keuze k = (p.AanZet == 1 ? kant1_ : kant2_).Kies(p);
    if (p.AanZet == kant_) {
      ++zetten;
      ZettenLijst lijst;
      Stelling s = p;
      lijst.GenereerBord(s);
      bool veiligBestaat = false;
      for (int i = 1; i <= lijst.Laatste(); ++i)
        veiligBestaat = veiligBestaat || !LaatIetsSlaan(NaZet(p, lijst(i)));
      if (veiligBestaat && LaatIetsSlaan(NaZet(p, k.zet))) ++weggegeven;
    }
    return {k.zet, k.waarde, k.opgeven};
  }
  int zetten = 0, weggegeven = 0;

 private:
  Speler& kant1_;
  Speler& kant2_;
  int kant_;
};

// "Eerste keer" hands a piece away in at most 2 % of its moves while it could have kept it,
// plays only legal moves, and a child's play beats it.
TEST(Vanzelf, EersteKeerGeeftNietsWeg) {
  int zetten = 0, weggegeven = 0, kindWint = 0, kindVerliest = 0;
  for (Deelnemer::Soort soort : {Deelnemer::Soort::Willekeurig, Deelnemer::Soort::Kind})
    for (int i = 0; i < 8; ++i) {
      Speler model(Deelnemer{soort, 0}, 100 + static_cast<std::uint64_t>(i));
      Speler eerste(Deelnemer{Deelnemer::Soort::Makkelijk, EersteKeer},
                    200 + static_cast<std::uint64_t>(i));
      const int kant = 1 + i % 2;
      TelSpelers spelers(kant == 1 ? eerste : model, kant == 1 ? model : eerste, kant);
      Stelling begin{};
      ZetBeginStelling(begin);
      const Partij partij = SpeelPartij(spelers, begin, PartijZettenMax);
      EXPECT_FALSE(partij.ongeldig);
      zetten += spelers.zetten;
      weggegeven += spelers.weggegeven;
      if (soort == Deelnemer::Soort::Kind && partij.winnaar != 0)
        ++(partij.winnaar == kant ? kindVerliest : kindWint);
    }
  std::printf("Eerste keer: %d of %d moves leave a piece to be taken\n", weggegeven, zetten);
  EXPECT_GT(zetten, 200);
  EXPECT_LE(weggegeven * 50, zetten);
  EXPECT_GT(kindWint, kindVerliest);
}

}  // namespace
}  // namespace velvik
