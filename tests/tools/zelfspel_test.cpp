#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "rules/stellingtekst.h"
#include "rules/zettenlijst.h"
#include "tools/zelfspel.h"

namespace velvik {
namespace {

struct Invoer {
  const char* Positie;
  Zet Gespeeld;
  bool Aanvaard;
};

void PrintTo(const Invoer& i, std::ostream* os) { *os << i.Positie << " " << i.Gespeeld.Tekst(); }

class PlayersPath : public ::testing::TestWithParam<Invoer> {};

// A move entered leg by leg is accepted exactly when it is a whole legal move: a plain move, a
// double capture; not half a capture, a move of the wrong side or a move not in the list. A
// refused move leaves the position as it was.
TEST_P(PlayersPath, AcceptsExactlyTheLegalMoves) {
  std::string fout;
  const auto p = LeesStellingTekst(GetParam().Positie, fout);
  ASSERT_TRUE(p.has_value()) << fout;
  ZettenLijst lijst;
  Spelregels regels(lijst);
  regels.ZetStelling(*p);
  const std::string uitkomst = VoerZetIn(regels, GetParam().Gespeeld);
  EXPECT_EQ(uitkomst.empty(), GetParam().Aanvaard) << uitkomst;
  const Stelling verwacht = GetParam().Aanvaard ? NaZet(*p, GetParam().Gespeeld) : *p;
  EXPECT_TRUE(std::equal(std::begin(verwacht.Bord), std::end(verwacht.Bord),
                         std::begin(regels.HuidigeStelling().Bord)));
  EXPECT_EQ(regels.HuidigeStelling().AanZet, verwacht.AanZet);
}

INSTANTIATE_TEST_SUITE_P(Zelfspel, PlayersPath,
                         ::testing::Values(Invoer{"start", {33, 44}, true},
                                           Invoer{"start", {33, 55}, false},
                                           Invoer{"start", {62, 53}, false},
                                           Invoer{"1:33:44,66", {33, 55, 44, 55, 77, 66}, true},
                                           Invoer{"1:33:44,66", {33, 55, 44}, false},
                                           Invoer{"1:33:44,66", {33, 55, 44, 55}, false},
                                           Invoer{"1:33:44", {33, 55, 44}, true},
                                           Invoer{"1:33:44", {33, 42}, false}));

// The seed fixes the games: the same seed plays them again line for line, another seed plays
// others. One line per game and a last line that adds them up; no faults in a sound engine.
TEST(Zelfspel, SeedFixesTheGamesAndTheLastLineAddsUp) {
  std::ostringstream uit1, fout1, uit2, fout2, uit3, fout3;
  const ZelfspelTelling t1 = Zelfspel(3, 11, uit1, fout1);
  const ZelfspelTelling t2 = Zelfspel(3, 11, uit2, fout2);
  Zelfspel(3, 12, uit3, fout3);
  EXPECT_EQ(uit1.str(), uit2.str());
  EXPECT_NE(uit1.str(), uit3.str());
  EXPECT_EQ(fout1.str(), "");
  EXPECT_EQ(t1.Fouten, 0u);
  EXPECT_EQ(t1.Partijen, 3);
  EXPECT_EQ(t2.Zetten, t1.Zetten);

  std::vector<std::string> regels;
  std::istringstream in(uit1.str());
  for (std::string regel; std::getline(in, regel);) regels.push_back(regel);
  ASSERT_EQ(regels.size(), 4u);
  std::uint64_t zetten = 0;
  for (int i = 0; i < 3; ++i) {
    const std::string& r = regels[i];
    EXPECT_TRUE(r.starts_with("partij " + std::to_string(i + 1) + ": diepte ")) << r;
    const std::size_t komma = r.find(", ");
    ASSERT_NE(komma, std::string::npos) << r;
    zetten += std::stoull(r.substr(komma + 2));
  }
  EXPECT_EQ(zetten, t1.Zetten);
  EXPECT_EQ(regels[3], "zelfspel: 3 partijen, " + std::to_string(zetten) + " zetten, 0 fouten");
}

}  // namespace
}  // namespace velvik
