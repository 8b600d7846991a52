#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "store/pdn.h"
#include "tools/match.h"
#include "tools/partij.h"

namespace velvik {
namespace {

// Two players of the computer through the tools' game loop, every move kept.
class Opnemers : public PartijSpelers {
 public:
  Opnemers(Speler& wit, Speler& zwart) : wit_(wit), zwart_(zwart) {}
  Beurt Kies(const Stelling& p) override {
    const Speler::Keuze k = (p.AanZet == 1 ? wit_ : zwart_).Kies(p);
    return {k.zet, k.waarde, k.opgeven};
  }
  std::string Speel(const Stelling& p, const Zet& zet, Stelling& na) override {
    Zetten.push_back(zet);
    return PartijSpelers::Speel(p, zet, na);
  }
  std::vector<Zet> Zetten;

 private:
  Speler& wit_;
  Speler& zwart_;
};

// What stands on every square, the piece numbers aside, and who is to move.
std::string Bord(const Stelling& s) {
  std::string t = std::to_string(s.AanZet) + ":";
  for (int v = 12; v <= 89; ++v)
    if (IsDonkerVeld(v)) t += std::to_string(s.Bord[v] & ~NummerBits) + ",";
  return t;
}

// 1,000 games of the computer against itself at the easy levels, one in ten from a position a
// few moves in (so written with its FEN, and some with black to move), written as PDN and read
// back: the same start, the same moves and the same result. The games are also written into
// one file, from which a game far down reads back as that game.
TEST(PdnRondgang, DuizendPartijenHeenEnTerug) {
  constexpr int Aantal = 1000;
  std::string bestand;
  std::vector<PdnPartij> partijen;
  long zetten = 0, slagen = 0;
  for (int n = 0; n < Aantal; ++n) {
    const Deelnemer a{Deelnemer::Soort::Makkelijk, 1 + n % AantalMakkelijk};
    const Deelnemer b{Deelnemer::Soort::Makkelijk, 1 + (n / AantalMakkelijk) % AantalMakkelijk};
    Speler wit(a, 2027u + static_cast<std::uint64_t>(n)),
        zwart(b, 4099u * static_cast<std::uint64_t>(n + 1));
    Stelling begin{};
    ZetBeginStelling(begin);
    if (n % 10 == 9 && !partijen.empty() && partijen.back().Zetten.size() > 8) {
      // A position from the game before, after 5 or 6 of its moves.
      const PdnPartij& vorige = partijen.back();
      begin = vorige.Begin;
      for (std::size_t i = 0; i < 5 + static_cast<std::size_t>(n % 20 == 19); ++i)
        begin = NaZet(begin, vorige.Zetten[i]);
    }
    Opnemers spelers(wit, zwart);
    const Partij uit = SpeelPartij(spelers, begin, PartijZettenMax);
    ASSERT_FALSE(uit.ongeldig) << n;
    PdnPartij partij;
    partij.Begin = begin;
    partij.Zetten = spelers.Zetten;
    partij.Wit = a.Naam();
    partij.Zwart = b.Naam();
    partij.Uitslag = uit.winnaar == 1   ? PdnUitslag::WitWint
                     : uit.winnaar == 2 ? PdnUitslag::ZwartWint
                                        : PdnUitslag::Remise;
    for (const Zet& z : partij.Zetten) slagen += z.Lengte() != 2;
    zetten += static_cast<long>(partij.Zetten.size());
    const std::string tekst = SchrijfPdn(partij);
    bestand += tekst;
    std::string fout;
    const auto terug = LeesPdn(tekst, fout);
    ASSERT_TRUE(terug.has_value()) << n << ": " << fout << "\n" << tekst;
    ASSERT_EQ(terug->Zetten, partij.Zetten) << n << "\n" << tekst;
    EXPECT_EQ(Bord(terug->Begin), Bord(partij.Begin)) << n;
    EXPECT_EQ(terug->Uitslag, partij.Uitslag) << n;
    EXPECT_EQ(terug->Wit, partij.Wit) << n;
    partijen.push_back(partij);
  }
  // The games are real games: long enough, with captures.
  EXPECT_GT(zetten, 30L * Aantal);
  EXPECT_GT(slagen, 5L * Aantal);
  EXPECT_EQ(PdnPartijNamen(bestand).size(), static_cast<std::size_t>(Aantal));
  for (const int n : {1, 10, 777, Aantal}) {
    std::string fout;
    const auto terug = LeesPdn(bestand, fout, n);
    ASSERT_TRUE(terug.has_value()) << n << ": " << fout;
    EXPECT_EQ(terug->Zetten, partijen[static_cast<std::size_t>(n - 1)].Zetten) << n;
  }
}

}  // namespace
}  // namespace velvik
