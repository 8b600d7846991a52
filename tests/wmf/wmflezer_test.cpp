// Our WMF reader: the game's own decoration file, the meaning of each record it draws, and
// files that are cut short, garbled or hostile, which it must refuse without reading out of
// bounds.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "wmf/wmflezer.h"

#include "tests/hulp/tijdelijkemap.h"

namespace velvik::wmf {
namespace {

std::vector<std::uint8_t> LeesBytes(const std::string& pad) {
  std::ifstream in(pad, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::uint8_t> OnsBestand() { return LeesBytes(VELVIK_WMF_BESTAND); }

// Builds a metafile record by record, for the cases the game's own file does not show.
class Bouw {
 public:
  Bouw& Record(std::uint16_t functie, const std::vector<std::uint16_t>& woorden) {
    return Ruw(static_cast<std::uint32_t>(3 + woorden.size()), functie, woorden);
  }
  // A record whose size field says `grootte` words, whatever follows it.
  Bouw& Ruw(std::uint32_t grootte, std::uint16_t functie,
            const std::vector<std::uint16_t>& woorden) {
    records_.push_back(static_cast<std::uint16_t>(grootte & 0xFFFF));
    records_.push_back(static_cast<std::uint16_t>(grootte >> 16));
    records_.push_back(functie);
    records_.insert(records_.end(), woorden.begin(), woorden.end());
    return *this;
  }
  Bouw& Objecten(int n) {
    objecten_ = n;
    return *this;
  }
  Bouw& ZonderPlaatsbareKop() {
    plaatsbaar_ = false;
    return *this;
  }
  Bouw& ZonderEinde() {
    einde_ = false;
    return *this;
  }

  std::vector<std::uint8_t> Bytes() const {
    std::vector<std::uint16_t> w;
    if (plaatsbaar_) {
      w = {0xCDD7, 0x9AC6, 0, 0, 0, 1000, 800, 1440, 0, 0};
      std::uint16_t som = 0;
      for (const std::uint16_t v : w) som ^= v;
      w.push_back(som);
    }
    const auto totaal = static_cast<std::uint32_t>(9 + records_.size() + (einde_ ? 3 : 0));
    w.insert(w.end(), {1, 9, 0x0300, static_cast<std::uint16_t>(totaal & 0xFFFF),
                       static_cast<std::uint16_t>(totaal >> 16),
                       static_cast<std::uint16_t>(objecten_), 0, 0, 0});
    w.insert(w.end(), records_.begin(), records_.end());
    if (einde_) w.insert(w.end(), {3, 0, 0});
    std::vector<std::uint8_t> b;
    for (const std::uint16_t v : w) {
      b.push_back(static_cast<std::uint8_t>(v & 0xFF));
      b.push_back(static_cast<std::uint8_t>(v >> 8));
    }
    return b;
  }

 private:
  std::vector<std::uint16_t> records_;
  int objecten_ = 4;
  bool plaatsbaar_ = true;
  bool einde_ = true;
};

std::uint16_t W(int v) { return static_cast<std::uint16_t>(static_cast<std::int16_t>(v)); }

// What every accepted file must give the player: the points each command uses and object
// indices inside the table.
void ControleerVorm(const Metabestand& m) {
  for (const Opdracht& o : m.opdrachten) {
    switch (o.soort) {
      case Soort::VensterOorsprong:
      case Soort::VensterGrootte:
      case Soort::NaarPunt:
      case Soort::LijnNaar:
        ASSERT_EQ(o.punten.size(), 1u);
        break;
      case Soort::Rechthoek:
      case Soort::Ellips:
        ASSERT_EQ(o.punten.size(), 2u);
        break;
      case Soort::AfgerondeRechthoek:
        ASSERT_EQ(o.punten.size(), 3u);
        break;
      case Soort::Boog:
      case Soort::Taartpunt:
      case Soort::Koorde:
        ASSERT_EQ(o.punten.size(), 4u);
        break;
      case Soort::Tekst:
        ASSERT_TRUE(o.punten.size() == 1 || o.punten.size() == 3);
        break;
      case Soort::MeerVeelhoek: {
        std::size_t som = 0;
        for (const int n : o.aantallen) som += static_cast<std::size_t>(n);
        ASSERT_EQ(som, o.punten.size());
        break;
      }
      case Soort::MaakPen:
      case Soort::MaakPenseel:
      case Soort::MaakLettertype:
      case Soort::MaakAnder:
      case Soort::KiesObject:
      case Soort::WisObject:
        ASSERT_GE(o.waarde, 0);
        ASSERT_LT(o.waarde, m.aantalObjecten);
        break;
      default:
        break;
    }
  }
}

int Tel(const Metabestand& m, Soort s) {
  return static_cast<int>(std::count_if(m.opdrachten.begin(), m.opdrachten.end(),
                                        [s](const Opdracht& o) { return o.soort == s; }));
}

// The decoration the game ships is read whole: its frame, window, board, pieces and name.
TEST(WmfLezer, LeestHetBestandVanHetSpel) {
  const auto m = LeesWmf(OnsBestand());
  ASSERT_TRUE(m.has_value());
  EXPECT_TRUE(m->plaatsbaar);
  EXPECT_EQ(m->links, 0);
  EXPECT_EQ(m->boven, 0);
  EXPECT_EQ(m->rechts, 2295);
  EXPECT_EQ(m->onder, 1935);
  EXPECT_EQ(m->eenhedenPerInch, 1440);
  ASSERT_GE(m->opdrachten.size(), 2u);
  EXPECT_EQ(m->opdrachten[0].soort, Soort::VensterOorsprong);
  EXPECT_EQ(m->opdrachten[1].soort, Soort::VensterGrootte);
  EXPECT_EQ(m->opdrachten[1].punten[0], (Punt{2295, 1935}));
  ControleerVorm(*m);

  std::vector<std::string> teksten;
  for (const Opdracht& o : m->opdrachten)
    if (o.soort == Soort::Tekst) teksten.push_back(o.tekst);
  EXPECT_EQ(teksten, (std::vector<std::string>{"Velvik", "Velvik"}));
  ASSERT_EQ(Tel(*m, Soort::MeerVeelhoek), 1);
  const auto vakken =
      std::find_if(m->opdrachten.begin(), m->opdrachten.end(),
                   [](const Opdracht& o) { return o.soort == Soort::MeerVeelhoek; });
  EXPECT_EQ(vakken->aantallen, std::vector<int>(6, 4));  // the six dark squares
  EXPECT_EQ(Tel(*m, Soort::Boog), 4);                    // a highlight on each piece
  EXPECT_EQ(Tel(*m, Soort::BewaarToestand), Tel(*m, Soort::HerstelToestand));
}

// Each record the player draws is decoded with its arguments in the file's order (WMF stores
// them last to first); records the reader does not know are passed over.
TEST(WmfLezer, DecodeertRecordsEnSlaatOnbekendeOver) {
  const auto bytes =
      Bouw()
          .Record(0x0103, {8})                       // SetMapMode: not ours
          .Record(0x02FA, {1, 25, 0, 0x2010, 0x30})  // pen: dash, 25 wide, RGB 16,32,48
          .Record(0x012D, {0})                       // select it
          .Record(0x0F43, std::vector<std::uint16_t>(40, 0xABCD))  // StretchDIB with a bitmap
          .Record(0x041B, {40, 30, 20, 10})                        // rectangle 10,20 .. 30,40
          .Record(0x061C, {6, 5, 40, 30, 20, 10})                  // rounded, corners 5 x 6
          .Record(0x0817, {8, 7, 6, 5, 40, 30, 20, 10})            // arc, radials (5,6) and (7,8)
          .Record(0x0324, {3, 1, 2, 3, 4, W(-5), 6})               // polygon of 3 points
          .Record(0x0538, {2, 1, 2, 7, 8, 9, 10, 11, 12})          // poly-polygon of 1 + 2 points
          .Record(0x0521, {3, 'a' | ('b' << 8), 'c', 50, 60})      // TextOut "abc" at (60, 50)
          .Record(0x0A32, {70, 80, 2, 0x0004, 1, 2, 3, 4, 'h' | ('i' << 8)})  // clipped "hi"
          .Record(0x02FB, {W(-300), 0, 900, 0, 700, 1, 0, 0, 0, 'A' | ('r' << 8), 'i' | ('a' << 8),
                           'l'})    // font: Arial bold italic
          .Record(0x0127, {W(-1)})  // RestoreDC
          .Record(0x01F0, {0})      // delete the pen
          .Bytes();
  const auto m = LeesWmf(bytes);
  ASSERT_TRUE(m.has_value());
  ControleerVorm(*m);
  const std::vector<Soort> soorten{
      Soort::MaakPen, Soort::KiesObject,     Soort::Rechthoek,       Soort::AfgerondeRechthoek,
      Soort::Boog,    Soort::Veelhoek,       Soort::MeerVeelhoek,    Soort::Tekst,
      Soort::Tekst,   Soort::MaakLettertype, Soort::HerstelToestand, Soort::WisObject};
  ASSERT_EQ(m->opdrachten.size(), soorten.size());
  for (std::size_t i = 0; i < soorten.size(); ++i)
    EXPECT_EQ(m->opdrachten[i].soort, soorten[i]) << "opdracht " << i;

  const auto& o = m->opdrachten;
  EXPECT_EQ(o[0].pen.stijl, 1);
  EXPECT_EQ(o[0].pen.breedte, 25);
  EXPECT_EQ(o[0].pen.kleur, (Kleur{16, 32, 48}));
  EXPECT_EQ(o[2].punten, (std::vector<Punt>{{10, 20}, {30, 40}}));
  EXPECT_EQ(o[3].punten, (std::vector<Punt>{{10, 20}, {30, 40}, {5, 6}}));
  EXPECT_EQ(o[4].punten, (std::vector<Punt>{{10, 20}, {30, 40}, {5, 6}, {7, 8}}));
  EXPECT_EQ(o[5].punten, (std::vector<Punt>{{1, 2}, {3, 4}, {-5, 6}}));
  EXPECT_EQ(o[6].aantallen, (std::vector<int>{1, 2}));
  EXPECT_EQ(o[6].punten, (std::vector<Punt>{{7, 8}, {9, 10}, {11, 12}}));
  EXPECT_EQ(o[7].tekst, "abc");
  EXPECT_EQ(o[7].punten, (std::vector<Punt>{{60, 50}}));
  EXPECT_EQ(o[8].tekst, "hi");
  EXPECT_EQ(o[8].waarde, EtoKnippen);
  EXPECT_EQ(o[8].punten, (std::vector<Punt>{{80, 70}, {1, 2}, {3, 4}}));
  EXPECT_EQ(o[9].letter.hoogte, -300);
  EXPECT_EQ(o[9].letter.hoek, 900);
  EXPECT_EQ(o[9].letter.gewicht, 700);
  EXPECT_TRUE(o[9].letter.cursief);
  EXPECT_FALSE(o[9].letter.onderstreept);
  EXPECT_EQ(o[9].letter.naam, "Arial");
  EXPECT_EQ(o[9].waarde, 1);  // slot 0 still holds the pen
  EXPECT_EQ(o[10].waarde, -1);
}

// A plain file without the placeable header is read too; its picture box is the box around
// the points it draws.
TEST(WmfLezer, BestandZonderPlaatsbareKop) {
  const auto m = LeesWmf(Bouw()
                             .ZonderPlaatsbareKop()
                             .Record(0x0418, {90, 80, 10, W(-20)})  // ellipse -20,10 .. 80,90
                             .Record(0x0214, {5, 100})              // MoveTo (100, 5)
                             .Bytes());
  ASSERT_TRUE(m.has_value());
  EXPECT_FALSE(m->plaatsbaar);
  EXPECT_TRUE(m->heeftPunten);
  EXPECT_EQ(m->kleinste, (Punt{-20, 5}));
  EXPECT_EQ(m->grootste, (Punt{100, 90}));
}

struct KapotGeval {
  const char* naam;
  std::function<std::vector<std::uint8_t>()> maak;
  friend void PrintTo(const KapotGeval& g, std::ostream* uit) { *uit << g.naam; }
};

class WmfKapot : public ::testing::TestWithParam<KapotGeval> {};

// A file that is not a metafile, is cut short, or whose records do not fit in it shows no
// picture: the reader refuses it as a whole.
TEST_P(WmfKapot, WordtGeweigerd) {
  const auto bytes = GetParam().maak();
  EXPECT_FALSE(LeesWmf(bytes).has_value());
}

std::vector<std::uint8_t> MetBytes(std::vector<std::uint8_t> b, std::size_t i, std::uint8_t v) {
  b.at(i) = v;
  return b;
}

INSTANTIATE_TEST_SUITE_P(
    Gevallen, WmfKapot,
    ::testing::Values(
        KapotGeval{"leeg", [] { return std::vector<std::uint8_t>{}; }},
        KapotGeval{"tekst",
                   [] {
                     return std::vector<std::uint8_t>{'h', 'a', 'l', 'l', 'o'};
                   }},
        KapotGeval{"GIF",
                   [] {
                     return std::vector<std::uint8_t>{'G', 'I', 'F',  '8', '9', 'a', 41, 0,
                                                      41,  0,   0xF7, 0,   0,   0,   0,  0,
                                                      0,   0,   0,    0,   0,   0};
                   }},
        KapotGeval{"controlesom",
                   [] {
                     auto b = OnsBestand();
                     b.at(20) ^= 0xFF;
                     return b;
                   }},
        KapotGeval{"soort", [] { return MetBytes(OnsBestand(), 22, 7); }},
        KapotGeval{"kopgrootte", [] { return MetBytes(OnsBestand(), 24, 8); }},
        KapotGeval{"versie", [] { return MetBytes(OnsBestand(), 27, 0x02); }},
        KapotGeval{"groter dan het bestand",
                   [] {
                     auto b = OnsBestand();
                     b.at(31) = 0x01;  // the size in words, high half
                     return b;
                   }},
        KapotGeval{"geen eindrecord",
                   [] { return Bouw().Record(0x001E, {}).ZonderEinde().Bytes(); }},
        KapotGeval{"record onder de drie woorden",
                   [] { return Bouw().Ruw(2, 0x001E, {0}).Bytes(); }},
        KapotGeval{"record van nul woorden", [] { return Bouw().Ruw(0, 0x041B, {}).Bytes(); }},
        KapotGeval{"record voorbij het einde",
                   [] {
                     return Bouw().Ruw(0x7FFFFFFF, 0x041B, {1, 2, 3, 4}).Bytes();
                   }},
        KapotGeval{"rechthoek te kort",
                   [] {
                     return Bouw().Record(0x041B, {1, 2, 3}).Bytes();
                   }},
        KapotGeval{"veelhoek meer punten dan record",
                   [] {
                     return Bouw().Record(0x0324, {500, 1, 2, 3, 4}).Bytes();
                   }},
        KapotGeval{"veelhoek negatief aantal",
                   [] {
                     return Bouw().Record(0x0324, {W(-2), 1, 2, 3, 4}).Bytes();
                   }},
        KapotGeval{"meerveelhoek te kort",
                   [] {
                     return Bouw().Record(0x0538, {2, 3, 60000, 1, 2}).Bytes();
                   }},
        KapotGeval{"tekst langer dan record",
                   [] {
                     return Bouw().Record(0x0521, {400, 'a', 0, 0}).Bytes();
                   }},
        KapotGeval{"uitgebreide tekst zonder rechthoek",
                   [] {
                     return Bouw().Record(0x0A32, {0, 0, 2, 0x0006, 1}).Bytes();
                   }},
        KapotGeval{"lettertype te kort",
                   [] {
                     return Bouw().Record(0x02FB, {10, 0, 0}).Bytes();
                   }},
        KapotGeval{"object buiten de tabel",
                   [] { return Bouw().Objecten(2).Record(0x012D, {2}).Bytes(); }},
        KapotGeval{"wissen buiten de tabel",
                   [] { return Bouw().Objecten(1).Record(0x01F0, {0xFFFF}).Bytes(); }},
        KapotGeval{"tabel vol",
                   [] {
                     return Bouw()
                         .Objecten(1)
                         .Record(0x02FC, {0, 0, 0, 0})
                         .Record(0x02FC, {0, 0, 0, 0})
                         .Bytes();
                   }}),
    [](const ::testing::TestParamInfo<KapotGeval>& info) {
      std::string naam = info.param.naam;
      std::replace(naam.begin(), naam.end(), ' ', '_');
      return naam;
    });

// Cut anywhere, the game's file is refused: its header announces more than is left.
TEST(WmfLezer, ElkAfgekaptBestandWordtGeweigerd) {
  const auto heel = OnsBestand();
  ASSERT_TRUE(LeesWmf(heel).has_value());
  for (std::size_t n = 0; n < heel.size(); ++n)
    ASSERT_FALSE(LeesWmf(std::span(heel).first(n)).has_value()) << "afgekapt op " << n;
}

// Garbled copies of the game's file (bytes changed, words overwritten, bytes dropped or
// added) never make the reader fail, and what it accepts is always safe to draw.
TEST(WmfLezer, VerminkteKopieenZijnVeilig) {
  const auto heel = OnsBestand();
  ASSERT_FALSE(heel.empty());
  std::mt19937 toeval(20240611);
  auto getal = [&](std::size_t n) {
    return std::uniform_int_distribution<std::size_t>(0, n - 1)(toeval);
  };
  int aanvaard = 0;
  for (int ronde = 0; ronde < 3000; ++ronde) {
    auto b = heel;
    const int ingrepen = 1 + static_cast<int>(getal(6));
    for (int i = 0; i < ingrepen; ++i) {
      switch (getal(4)) {
        case 0:
          b[getal(b.size())] ^= static_cast<std::uint8_t>(1u << getal(8));
          break;
        case 1: {
          // Extreme words where sizes and counts live.
          static constexpr std::uint16_t Woorden[] = {0, 1, 2, 3, 0x7FFF, 0x8000, 0xFFFF};
          const std::size_t j = getal(b.size() - 1);
          const std::uint16_t w = Woorden[getal(std::size(Woorden))];
          b[j] = static_cast<std::uint8_t>(w & 0xFF);
          b[j + 1] = static_cast<std::uint8_t>(w >> 8);
          break;
        }
        case 2:
          b.erase(b.begin() + static_cast<std::ptrdiff_t>(getal(b.size())));
          break;
        default:
          b.insert(b.begin() + static_cast<std::ptrdiff_t>(getal(b.size())),
                   static_cast<std::uint8_t>(getal(256)));
          break;
      }
      if (b.size() < 2) b = heel;
    }
    const auto m = LeesWmf(b);
    if (!m) continue;
    ++aanvaard;
    ControleerVorm(*m);
    if (HasFatalFailure()) {
      ADD_FAILURE() << "ronde " << ronde;
      return;
    }
  }
  // Flipped bits inside drawing coordinates leave a readable file: the loop did reach the
  // checks above.
  EXPECT_GT(aanvaard, 0);
}

// From disk: the game's file reads as its bytes do; a missing file, a folder, a pipe or a link
// to a device gives nothing, and at once.
TEST(WmfLezer, LeestVanSchijf) {
  const auto vanSchijf = LeesWmfBestand(VELVIK_WMF_BESTAND);
  const auto uitGeheugen = LeesWmf(OnsBestand());
  ASSERT_TRUE(vanSchijf.has_value());
  ASSERT_TRUE(uitGeheugen.has_value());
  EXPECT_EQ(vanSchijf->opdrachten.size(), uitGeheugen->opdrachten.size());
  EXPECT_FALSE(LeesWmfBestand(std::string(VELVIK_WMF_BESTAND) + ".bestaatniet").has_value());
  EXPECT_FALSE(LeesWmfBestand(std::filesystem::temp_directory_path().string()).has_value());
  const test::TijdelijkeMap map("wmf");
  const std::string pijp = (map.Pad() / "pijp.wmf").string();
  ASSERT_EQ(::mkfifo(pijp.c_str(), 0600), 0);
  EXPECT_FALSE(LeesWmfBestand(pijp).has_value());
  std::filesystem::create_symlink("/dev/zero", map.Pad() / "nul.wmf");
  EXPECT_FALSE(LeesWmfBestand((map.Pad() / "nul.wmf").string()).has_value());
}

// Text in a metafile is Windows-1252; the player needs UTF-8.
TEST(WmfLezer, AnsiTekstWordtUtf8) {
  EXPECT_EQ(AnsiNaarUtf8("Velvik"), "Velvik");
  EXPECT_EQ(AnsiNaarUtf8("caf\xE9"), "caf\xC3\xA9");
  EXPECT_EQ(AnsiNaarUtf8("\x80"), "\xE2\x82\xAC");  // euro sign
  EXPECT_EQ(AnsiNaarUtf8("\x81"), "\xEF\xBF\xBD");  // unassigned
}

}  // namespace
}  // namespace velvik::wmf
