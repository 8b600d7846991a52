#include <gtest/gtest.h>

#include <vector>

#include "tests/hulp/testhulp.h"
#include "tools/match.h"

namespace velvik {
namespace {

Deelnemer Makkelijk(int n) { return Deelnemer{Deelnemer::Soort::Makkelijk, n}; }

// The ladder in small: each easy level wins a short match against the one below it, the
// easiest against a random player, and no game is lost by a move the rules do not allow. A
// level that plays worse than the one below it, or a level that breaks a rule, fails here;
// the full targets are measured with `velvik-analyse match`.
TEST(Ladder, ElkNiveauWintVanHetVorige) {
  struct Paar {
    Deelnemer hoger, lager;
  };
  std::vector<Paar> paren = {{Makkelijk(1), Deelnemer{Deelnemer::Soort::Willekeurig, 0}}};
  for (int n = 2; n <= AantalMakkelijk; ++n) paren.push_back({Makkelijk(n), Makkelijk(n - 1)});
  for (const Paar& p : paren) {
    const MatchUitslag u = SpeelMatch(p.hoger, p.lager, 16, 2026);
    EXPECT_GT(u.winst, u.verlies) << p.hoger.Naam() << " - " << p.lager.Naam();
    EXPECT_EQ(u.ongeldig, 0) << p.hoger.Naam() << " - " << p.lager.Naam();
    EXPECT_EQ(u.winst + u.remise + u.verlies, 16);
  }
}

// The child model never leaves a piece to be taken when it has a safe move, and it plays
// its games through without an illegal move.
TEST(Ladder, KindSpeeltVeilig) {
  Speler kind(Deelnemer{Deelnemer::Soort::Kind, 0}, 5);
  // 57-48 would be taken by 39; 57-46 is safe
  for (int i = 0; i < 10; ++i) EXPECT_EQ(kind.Kies(test::Positie("2:39:57")).zet.Tekst(), "57,46");
  EXPECT_EQ(SpeelMatch(Deelnemer{Deelnemer::Soort::Kind, 0}, Makkelijk(1), 6, 9).ongeldig, 0);
}

// A player that answers from a fixed list of moves, in turn.
class Script : public Speler {
 public:
  explicit Script(std::vector<Zet> zetten) : Speler(Deelnemer{}, 0), zetten_(std::move(zetten)) {}
  Keuze Kies(const Stelling&) override { return Keuze{zetten_[i_++ % zetten_.size()]}; }

 private:
  std::vector<Zet> zetten_;
  std::size_t i_ = 0;
};

// The referee ends a game at once: an illegal move loses it, the third occurrence of a
// position and the move cap draw it, and a side without a move loses.
TEST(Ladder, Scheidsrechter) {
  Script vals({Zet{33, 55}});
  Script eerlijk({Zet{62, 53}});
  const Partij ongeldig = SpeelPartij(vals, eerlijk, 100);
  EXPECT_EQ(ongeldig.winnaar, 2);
  EXPECT_TRUE(ongeldig.ongeldig);
  EXPECT_EQ(ongeldig.zetten, 0);

  // two kings going to and fro: the start comes back after 4 and 8 plies
  const Stelling koningen = test::Positie("1:D13:D88");
  Script heen1({Zet{13, 24}, Zet{24, 13}});
  Script heen2({Zet{88, 77}, Zet{77, 88}});
  const Partij herhaling = SpeelPartij(heen1, heen2, 100, koningen);
  EXPECT_EQ(herhaling.winnaar, 0);
  EXPECT_EQ(herhaling.zetten, 8);
  EXPECT_EQ(herhaling.reden, "herhaling");

  Script om1({Zet{13, 24}, Zet{24, 13}});
  Script om2({Zet{88, 77}, Zet{77, 88}});
  const Partij limiet = SpeelPartij(om1, om2, 3, koningen);
  EXPECT_EQ(limiet.winnaar, 0);
  EXPECT_EQ(limiet.zetten, 3);

  Script blok({Zet{13, 24}});
  Script geen({});
  const Partij vast = SpeelPartij(blok, geen, 100, test::Positie("2:13,15:24"));
  EXPECT_EQ(vast.winnaar, 1);
  EXPECT_FALSE(vast.ongeldig);
}

}  // namespace
}  // namespace velvik
