#include "store/pdn.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules/zettenlijst.h"
#include "tests/hulp/testhulp.h"

namespace velvik {
namespace {

// A position from a FEN text (squares by name or number); a bad text fails the test.
Stelling Fen(const std::string& fen) {
  std::string fout;
  const auto s = LeesPdnFen(fen, fout);
  EXPECT_TRUE(s.has_value()) << fen << ": " << fout;
  return s.value_or(Stelling{});
}

// What stands on every square, the piece numbers aside, and who is to move.
std::string Bord(const Stelling& s) {
  std::string t = std::to_string(s.AanZet) + ":";
  for (int v = 12; v <= 89; ++v)
    if (IsDonkerVeld(v)) t += std::to_string(s.Bord[v] & ~NummerBits) + ",";
  return t;
}

// The square of a name, through the FEN reader's own names.
int Veld(const std::string& naam) {
  const Stelling s = Fen("W:WK" + naam + ":B");
  for (int v = 12; v <= 89; ++v)
    if (s.Bord[v] & Kant1) return v;
  return 0;
}

// The legal move whose PDN text is tekst.
Zet ZetVan(const Stelling& p, const std::string& tekst) {
  ZettenLijst lijst;
  Stelling kopie = p;
  lijst.GenereerBord(kopie);
  for (int i = 1; i <= lijst.Laatste(); ++i)
    if (PdnZet(p, lijst(i)) == tekst) return lijst(i);
  ADD_FAILURE() << "no legal move " << tekst;
  return {};
}

// The square numbers 1..32 run over the dark squares from black's side, four to a rank, from
// white's left: the start position has white on 21..32 and black on 1..12, as PDN has it.
TEST(PdnVelden, NummersLopenVanZwartsKantNaarWitsKant) {
  const std::vector<std::pair<std::string, int>> tabel = {
      {"b8", 1}, {"h8", 4}, {"a7", 5}, {"g7", 8}, {"c3", 22}, {"d4", 18}, {"a1", 29}, {"g1", 32}};
  for (const auto& [naam, nummer] : tabel) {
    EXPECT_EQ(PdnNummer(Veld(naam)), nummer) << naam;
    EXPECT_EQ(VeldVanPdnNummer(nummer), Veld(naam)) << naam;
  }
  std::vector<bool> gezien(33);
  for (int v = 12; v <= 89; ++v) {
    if (!IsDonkerVeld(v)) {
      EXPECT_EQ(PdnNummer(v), 0) << v;
      continue;
    }
    const int n = PdnNummer(v);
    ASSERT_GE(n, 1);
    ASSERT_LE(n, 32);
    EXPECT_FALSE(gezien[n]) << n;
    gezien[n] = true;
    EXPECT_EQ(VeldVanPdnNummer(n), v);
  }
  EXPECT_EQ(VeldVanPdnNummer(0), 0);
  EXPECT_EQ(VeldVanPdnNummer(33), 0);
  EXPECT_EQ(PdnFen(test::Begin()),
            "W:W21,22,23,24,25,26,27,28,29,30,31,32:B1,2,3,4,5,6,7,8,9,10,11,12");
}

// A FEN text read and written again is the same text, and a position written and read again
// holds the same pieces on the same squares; names, ranges and counters after the pieces read
// as the numbers they stand for.
TEST(PdnFen, RondgangEnAndereSchrijfwijzen) {
  for (const std::string fen :
       {"W:W21,22,23,24,25,26,27,28,29,30,31,32:B1,2,3,4,5,6,7,8,9,10,11,12", "B:WK1,18,32:B5,K29",
        "W:W17:BK4", "B:W:B12"}) {
    EXPECT_EQ(PdnFen(Fen(fen)), fen);
    const Stelling s = Fen(fen);
    EXPECT_TRUE(IsBruikbaar(s)) << fen;
  }
  for (const std::string tekst : {"start", "2:33,35,D13:44,0,66", "1:D88,0,0,24:D19,53"}) {
    const Stelling p = test::Positie(tekst);
    EXPECT_EQ(Bord(Fen(PdnFen(p))), Bord(p)) << tekst;
  }
  EXPECT_EQ(Bord(Fen("W:W21-32:B1-12")), Bord(test::Begin()));
  EXPECT_EQ(PdnFen(Fen("W:Wa1,Kc3:Bh6,h8.")), "W:WK22,29:B4,12");
  EXPECT_EQ(PdnFen(Fen("B:W18:B5:H0:F12")), "B:W18:B5");
  EXPECT_TRUE(IsBeginPositie(Fen("W:W21-32:B1-12")));
  EXPECT_FALSE(IsBeginPositie(Fen("B:W21-32:B1-12")));
}

// A FEN text that is no position the rules can hold is refused with its reason.
TEST(PdnFen, OnmogelijkeStellingenGeweigerd) {
  const std::vector<std::pair<std::string, std::string>> tabel = {
      {"X:W1:B2", "de stelling (FEN) begint niet met W of B voor wie aan zet is"},
      {"W:W13-25:B1", "in de stelling (FEN) heeft wit meer dan 12 stukken"},
      {"W:W21,21:B1", "in de stelling (FEN) staan twee stukken op a3"},
      {"W:W22:B22", "in de stelling (FEN) staan twee stukken op c3"},
      {"W:W1:B20", "in de stelling (FEN) staat een witte schijf op b8, waar hij al dam zou zijn"},
      {"W:W20:B29", "in de stelling (FEN) staat een zwarte schijf op a1, waar hij al dam zou zijn"},
      {"B:W20:B", "in de stelling (FEN) is zwart aan zet, maar zwart heeft geen stukken"},
      {"W:Wa2:B1", "in de stelling (FEN) is 'a2' geen donker veld van het bord"},
      {"W:W33:B1", "in de stelling (FEN) is '33' geen donker veld van het bord"},
      {"W:W30-20:B1", "in de stelling (FEN) is '30-20' geen rij velden"},
  };
  for (const auto& [fen, reden] : tabel) {
    std::string fout;
    EXPECT_FALSE(LeesPdnFen(fen, fout).has_value()) << fen;
    EXPECT_EQ(fout, reden) << fen;
  }
  EXPECT_TRUE(Fen("W:WK1:BK29").Bord[VeldVanPdnNummer(1)] & DameBit);
}

// A capture is written from and to, and with every landing square where another legal capture
// starts and ends on the same squares; such a move reads back only in full (or with enough of
// its squares to tell the two apart).
TEST(PdnZet, DubbelzinnigeSlagenVoluit) {
  struct Geval {
    std::string fen;
    std::vector<std::string> zetten;  // the legal moves as PDN writes them
  };
  const std::vector<Geval> tabel = {
      // Around a ring of four men both ways, back to c3.
      {"W:Wc3:Bd4,d6,b6,b4", {"c3xe5xc7xa5xc3", "c3xa5xc7xe5xc3"}},
      // Into that ring from a1 and around it: five pieces, from a1 to c3 both ways.
      {"W:Wa1:Bb2,d4,d6,b6,b4", {"a1xc3xe5xc7xa5xc3", "a1xc3xa5xc7xe5xc3"}},
      // A king the same way.
      {"W:WKc3:Bd4,d6,b6,b4", {"c3xe5xc7xa5xc3", "c3xa5xc7xe5xc3"}},
      // Two captures from c3 that end apart: from and to is enough.
      {"W:Wc3:Bd4,b4", {"c3xe5", "c3xa5"}},
      {"B:Wd4,f4:Be5", {"e5xc3", "e5xg3"}},
  };
  for (const Geval& g : tabel) {
    const Stelling p = Fen(g.fen);
    ZettenLijst lijst;
    Stelling kopie = p;
    ASSERT_TRUE(lijst.GenereerBord(kopie));
    std::vector<std::string> geschreven;
    for (int i = 1; i <= lijst.Laatste(); ++i) geschreven.push_back(PdnZet(p, lijst(i)));
    std::sort(geschreven.begin(), geschreven.end());
    std::vector<std::string> verwacht = g.zetten;
    std::sort(verwacht.begin(), verwacht.end());
    EXPECT_EQ(geschreven, verwacht) << g.fen;
    // Each written move reads back as itself.
    for (int i = 1; i <= lijst.Laatste(); ++i) {
      PdnPartij partij;
      partij.Begin = p;
      partij.Zetten = {lijst(i)};
      std::string fout;
      const auto terug = LeesPdn(SchrijfPdn(partij), fout);
      ASSERT_TRUE(terug.has_value()) << g.fen << ": " << fout;
      ASSERT_EQ(terug->Zetten.size(), 1u);
      EXPECT_EQ(terug->Zetten[0], lijst(i)) << g.fen;
    }
  }
  const Stelling ring = Fen("W:Wa1:Bb2,d4,d6,b6,b4");
  auto lees = [&](const std::string& zet, std::string& fout) {
    return LeesPdn("[FEN \"" + PdnFen(ring) + "\"]\n1. " + zet + " *", fout);
  };
  std::string fout;
  EXPECT_FALSE(lees("a1xc3", fout).has_value());
  EXPECT_EQ(fout,
            "zet 1 van wit (a1xc3): er zijn meer slagen van a1 naar c3; schrijf elk veld waar het "
            "stuk landt");
  EXPECT_FALSE(lees("a1xe5xc3", fout).has_value());
  const auto deel = lees("a1xc7xa5xc3", fout);
  ASSERT_TRUE(deel.has_value()) << fout;
  EXPECT_EQ(deel->Zetten[0], ZetVan(ring, "a1xc3xe5xc7xa5xc3"));
}

// The file as written: the seven tags, the game type and the variant, the position when it is
// not the start, numbered moves (black's first move after "1...") and the result.
TEST(PdnSchrijven, VoorbeeldBestand) {
  PdnPartij partij;
  partij.Datum = "2027.01.04";
  partij.Wit = "Jij";
  partij.Zwart = "Computer";
  partij.Uitslag = PdnUitslag::WitWint;
  partij.Begin = Fen("B:W18,22:B4,5");
  Stelling p = partij.Begin;
  for (const std::string z : {"a7-b6", "d4-e5", "b6-a5", "c3-d4"}) {
    partij.Zetten.push_back(ZetVan(p, z));
    p = NaZet(p, partij.Zetten.back());
  }
  EXPECT_EQ(SchrijfPdn(partij),
            "[Event \"Velvik\"]\n"
            "[Site \"?\"]\n"
            "[Date \"2027.01.04\"]\n"
            "[Round \"-\"]\n"
            "[White \"Jij\"]\n"
            "[Black \"Computer\"]\n"
            "[Result \"2-0\"]\n"
            "[GameType \"26,W,8,8,A0,0\"]\n"
            "[Variant \"Velvik: een dam landt direct achter het stuk dat hij slaat\"]\n"
            "[SetUp \"1\"]\n"
            "[FEN \"B:W18,22:B4,5\"]\n"
            "\n"
            "1... a7-b6 2. d4-e5 b6-a5 3. c3-d4 2-0\n"
            "\n");
  std::string fout;
  const auto terug = LeesPdn(SchrijfPdn(partij), fout);
  ASSERT_TRUE(terug.has_value()) << fout;
  EXPECT_EQ(terug->Zetten, partij.Zetten);
  EXPECT_EQ(terug->Uitslag, PdnUitslag::WitWint);
  EXPECT_EQ(terug->Wit, "Jij");
  EXPECT_EQ(Bord(terug->Begin), Bord(partij.Begin));
}

// Names with quotes and backslashes survive the tags; long games wrap their moves; a game from
// the start has no FEN.
TEST(PdnSchrijven, TagsEnRegels) {
  PdnPartij partij;
  ZetBeginStelling(partij.Begin);
  partij.Wit = "Sam \"de Dammer\" \\ 8";
  partij.Zwart = "Zwart\nmet regel";
  Stelling p = partij.Begin;
  ZettenLijst lijst;
  for (int i = 0; i < 40; ++i) {
    Stelling kopie = p;
    if (!lijst.GenereerBord(kopie)) break;
    partij.Zetten.push_back(lijst(1 + i % lijst.Laatste()));
    p = NaZet(p, partij.Zetten.back());
  }
  const std::string tekst = SchrijfPdn(partij);
  EXPECT_EQ(tekst.find("[FEN"), std::string::npos);
  EXPECT_EQ(tekst.find("[SetUp"), std::string::npos);
  std::size_t begin = 0;
  for (std::size_t eind; (eind = tekst.find('\n', begin)) != std::string::npos; begin = eind + 1)
    EXPECT_LE(eind - begin, 79u) << tekst.substr(begin, eind - begin);
  std::string fout;
  const auto terug = LeesPdn(tekst, fout);
  ASSERT_TRUE(terug.has_value()) << fout;
  EXPECT_EQ(terug->Wit, partij.Wit);
  EXPECT_EQ(terug->Zwart, "Zwart met regel");
  EXPECT_EQ(terug->Zetten, partij.Zetten);
  EXPECT_EQ(terug->Begin, partij.Begin);
}

// What other programs write reads too: numbers for squares, move numbers stuck to the move,
// comments, variations, annotations, old result codes, and several games in one file, of which
// any one is chosen.
TEST(PdnLezen, AndereSchrijfwijzenEnMeerPartijen) {
  const std::string tekst =
      "% a line for the program\n"
      "[Event \"Club\"]\n[White \"Anna\"]\n[Black \"Bram\"]\n[Result \"1-0\"]\n"
      "[GameType \"26\"]\n\n"
      "1. 22-18 {a quiet start} 11-15 (1... 12-16 2. 18-14) 2.18x11 $1 8x15! ; back\n"
      "1-0\n\n"
      "[White \"Cor\"]\n[Black \"Dirk\"]\n[SetUp \"1\"]\n[FEN \"W:Wc3:Bd4,b4\"]\n"
      "1.c3xe5 *\n"
      "[White \"Eva\"]\n1. c3-d4 f6-e5 2. d4xf6 g7xe5\n";
  EXPECT_EQ(PdnPartijNamen(tekst),
            (std::vector<std::string>{"Anna - Bram, 1-0", "Cor - Dirk, *", "Eva - ?"}));
  std::string fout;
  const auto eerste = LeesPdn(tekst, fout);
  ASSERT_TRUE(eerste.has_value()) << fout;
  EXPECT_EQ(eerste->Uitslag, PdnUitslag::WitWint);
  ASSERT_EQ(eerste->Zetten.size(), 4u);
  const Stelling begin = test::Begin();
  EXPECT_EQ(eerste->Zetten[0], ZetVan(begin, "c3-d4"));
  const auto tweede = LeesPdn(tekst, fout, 2);
  ASSERT_TRUE(tweede.has_value()) << fout;
  EXPECT_EQ(tweede->Zwart, "Dirk");
  ASSERT_EQ(tweede->Zetten.size(), 1u);
  EXPECT_EQ(tweede->Zetten[0].Lengte(), 3);
  const auto derde = LeesPdn(tekst, fout, 3);
  ASSERT_TRUE(derde.has_value()) << fout;
  EXPECT_EQ(derde->Zetten.size(), 4u);
  EXPECT_EQ(derde->Zetten, eerste->Zetten);
  EXPECT_FALSE(LeesPdn(tekst, fout, 4).has_value());
  EXPECT_EQ(fout, "dit bestand heeft 3 partijen, geen partij 4");
  EXPECT_FALSE(LeesPdn(" \n{only a comment}\n", fout).has_value());
  EXPECT_EQ(fout, "in dit bestand staat geen partij");
}

// A game with a move that is not legal here is refused whole, with the move's number, its side
// and what is wrong.
TEST(PdnLezen, OngeldigeZettenGeweigerd) {
  const std::vector<std::pair<std::string, std::string>> tabel = {
      // A Brazilian king lands further than directly behind the piece it takes.
      {"[FEN \"W:WKa1:Bc3,h8\"]\n1. a1xe5 *",
       "zet 1 van wit (a1xe5) mag niet: een dam landt direct achter het stuk dat hij slaat, niet "
       "verder"},
      // A capture that is not the longest, taken short or stopped halfway.
      {"[FEN \"W:Wc3:Bd4,f6,b4\"]\n1. c3xa5 *",
       "zet 1 van wit (c3xa5) mag niet: je moet de slag nemen die de meeste stukken slaat (hier "
       "2)"},
      {"[FEN \"W:Wc3:Bd4,f6,b4\"]\n1. c3xe5 *",
       "zet 1 van wit (c3xe5) mag niet: je moet de slag nemen die de meeste stukken slaat (hier "
       "2)"},
      {"[FEN \"W:Wc3,g3:Bd4,f6\"]\n1. g3-h4 *",
       "zet 1 van wit (g3-h4) mag niet: slaan is verplicht: wit moet hier een stuk slaan"},
      {"1. c3-d4 f6-e5 2. a3-b4 *",
       "zet 2 van wit (a3-b4) mag niet: slaan is verplicht: wit moet hier een stuk slaan"},
      {"1. d4-e5 *", "zet 1 van wit (d4-e5) mag niet: op d4 staat geen stuk"},
      {"1. c3-d4 c3-b4 *", "zet 1 van zwart (c3-b4) mag niet: op c3 staat geen stuk"},
      {"1. b6-a5 *", "zet 1 van wit (b6-a5) mag niet: op b6 staat een stuk van zwart"},
      {"[FEN \"W:Wd4:Bh8\"]\n1. d4-c3 *",
       "zet 1 van wit (d4-c3) mag niet: een schijf mag alleen vooruit zetten"},
      {"1. c3-e5 *", "zet 1 van wit (c3-e5) mag niet: zo kan dat stuk hier niet zetten"},
      {"1. c3-d4 f6-e5 2. i9-j8 *", "zet 2 van wit (i9-j8): 'i9' is geen donker veld van het bord"},
      {"1. a2-b3 *", "zet 1 van wit (a2-b3): 'a2' is geen donker veld van het bord"},
      {"1. hallo *", "zet 1 van wit (hallo): dat is geen zet die ik kan lezen"},
      {"[FEN \"W:Wc3:Bd4\"]\n1. c3xe5 e5-d4 *",
       "zet 1 van zwart (e5-d4): zwart kan niet meer zetten, de partij is al uit"},
      {"[GameType \"20,W,10,10,N2,0\"]\n1. 32-28 *",
       "dit is een partij van een ander soort dammen (GameType 20); Velvik speelt op een bord van "
       "8 bij 8 waarop wit begint"},
      {"[GameType \"21,B,8,8,N1,0\"]\n1. 11-15 *",
       "dit is een partij van een ander soort dammen (GameType 21); Velvik speelt op een bord van "
       "8 bij 8 waarop wit begint"},
      {"[FEN \"W:W13-25:B1\"]\n*", "in de stelling (FEN) heeft wit meer dan 12 stukken"},
  };
  for (const auto& [tekst, reden] : tabel) {
    std::string fout;
    EXPECT_FALSE(LeesPdn(tekst, fout).has_value()) << tekst;
    EXPECT_EQ(fout, reden) << tekst;
  }
}

}  // namespace
}  // namespace velvik
