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
// never off the ladder (the practice steps below "Eerste keer" included); a stand out of range
// is brought back first.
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
      {{0, 0}, U::Verloren, {-1, 0}},                       // below "Eerste keer": practice
      {{-1, 1}, U::Gewonnen, {0, 0}},                       // and back up
      {{LaagsteTrede, 0}, U::Verloren, {LaagsteTrede, 0}},  // the bottom holds
      {{HoogsteTrede, 1}, U::Gewonnen, {HoogsteTrede, 0}},  // so does the top
      {{-9, 7}, U::Gewonnen, {LaagsteTrede + 1, 0}},        // brought back: {LaagsteTrede, 1}
      {{40, -9}, U::Verloren, {HoogsteTrede - 1, 0}},
  };
  for (const Geval& g : gevallen)
    EXPECT_EQ(VolgendeStand(g.voor, g.uitslag), g.na)
        << g.voor.Trede << "/" << g.voor.Punten << " " << static_cast<int>(g.uitslag);
  // Two wins up, one loss down: where the child wins two in three the level stays put.
  VanzelfStand stand{3, 0};
  for (int ronde = 0; ronde < 5; ++ronde)
    for (U u : {U::Gewonnen, U::Verloren, U::Gewonnen}) stand = VolgendeStand(stand, u);
  EXPECT_EQ(stand.Trede, 3);
  const std::pair<int, const char*> namen[] = {
      {LaagsteTrede, "oefen1"}, {-1, "oefen3"}, {0, "makkelijk0"},
      {4, "makkelijk4"},        {5, "1"},       {HoogsteTrede, "5"}};
  for (const auto& [trede, naam] : namen) {
    EXPECT_EQ(TredeNaam(trede), naam);
    const auto wie = LeesDeelnemer(naam);
    ASSERT_TRUE(wie.has_value()) << naam;
    EXPECT_EQ(wie->Naam(), naam);
  }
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

// Games of a model player against an easy level, counting the level's moves and those that
// leave a piece to be taken while a move that does not was there.
struct Telling {
  int zetten = 0, weggegeven = 0, modelWint = 0, modelVerliest = 0;
};
Telling TelTegen(int niveau, Deelnemer::Soort soort, int partijen) {
  Telling t;
  for (int i = 0; i < partijen; ++i) {
    Speler model(Deelnemer{soort, 0}, 100 + static_cast<std::uint64_t>(i));
    Speler computer(Deelnemer{Deelnemer::Soort::Makkelijk, niveau},
                    200 + static_cast<std::uint64_t>(i));
    const int kant = 1 + i % 2;
    TelSpelers spelers(kant == 1 ? computer : model, kant == 1 ? model : computer, kant);
    Stelling begin{};
    ZetBeginStelling(begin);
    const Partij partij = SpeelPartij(spelers, begin, PartijZettenMax);
    EXPECT_FALSE(partij.ongeldig) << niveau;
    t.zetten += spelers.zetten;
    t.weggegeven += spelers.weggegeven;
    if (partij.winnaar != 0) ++(partij.winnaar == kant ? t.modelVerliest : t.modelWint);
  }
  return t;
}

// "Eerste keer" hands a piece away in at most 2 % of its moves while it could have kept it,
// plays only legal moves, and a child's play beats it.
TEST(Vanzelf, EersteKeerGeeftNietsWeg) {
  const Telling willekeurig = TelTegen(EersteKeer, Deelnemer::Soort::Willekeurig, 8);
  const Telling kind = TelTegen(EersteKeer, Deelnemer::Soort::Kind, 8);
  const int zetten = willekeurig.zetten + kind.zetten;
  const int weggegeven = willekeurig.weggegeven + kind.weggegeven;
  std::printf("Eerste keer: %d of %d moves leave a piece to be taken\n", weggegeven, zetten);
  EXPECT_GT(zetten, 200);
  EXPECT_LE(weggegeven * 50, zetten);
  EXPECT_GT(kind.modelWint, kind.modelVerliest);
}

// The practice steps below it hand a piece away, at most as often as their chance says (not
// every position has such a move), more on each step down, so that a random mover wins there
// what it cannot win at "Eerste keer".
TEST(Vanzelf, OefenTredenGevenWeg) {
  double vorige = 0;
  int vorigeWinst = -1;
  for (int niveau = -1; niveau >= LaagsteTrede; --niveau) {
    const Telling t = TelTegen(niveau, Deelnemer::Soort::Willekeurig, 12);
    const double deel = 100.0 * t.weggegeven / t.zetten;
    const int kans = OefenKans[-niveau - 1];
    std::printf("%s: %d of %d moves leave a piece to be taken (%.0f %%), random mover %d-%d\n",
                TredeNaam(niveau).c_str(), t.weggegeven, t.zetten, deel, t.modelWint,
                t.modelVerliest);
    EXPECT_GT(deel, kans / 3.0) << niveau;
    EXPECT_LT(deel, kans + 5.0) << niveau;
    EXPECT_GT(deel, vorige) << niveau;
    EXPECT_GE(t.modelWint, vorigeWinst) << niveau;
    vorige = deel;
    vorigeWinst = t.modelWint;
  }
  EXPECT_GT(vorigeWinst, 6);  // at the lowest step the random mover wins most games
}

// "Vanzelf" against the model players, as velvik-analyse vanzelf plays it: from a new child's
// step, each model wins 55-75 % of games 11-40, over several seeds.
TEST(Vanzelf, ModellenWinnenTweeVanDrie) {
  for (const char* naam : {"willekeurig", "kind", "makkelijk2"})
    for (std::uint64_t zaad : {1, 2, 3}) {
      int gewonnen = 0;
      SpeelVanzelf(*LeesDeelnemer(naam), 40, zaad, VanzelfStand{},
                   [&](int nummer, PartijUitslag uitslag, VanzelfStand) {
                     if (nummer >= 10 && uitslag == U::Gewonnen) ++gewonnen;
                   });
      EXPECT_GE(gewonnen * 100, 55 * 30) << naam << " " << zaad << ": " << gewonnen;
      EXPECT_LE(gewonnen * 100, 75 * 30) << naam << " " << zaad << ": " << gewonnen;
    }
}

}  // namespace
}  // namespace velvik
