// The walk through a metafile's commands that both players draw from (the object table, the
// window, SaveDC and RestoreDC), and the SVG player on its own: the game's file as well-formed
// SVG with every shape the walk draws, and broken files that give no picture.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "tests/wmf/proefkaart.h"
#include "wmf/wmfsvg.h"
#include "wmf/wmftekenen.h"

namespace velvik::wmf {
namespace {

using namespace proef;

// What the walk hands a player, kept: the kind of call and the state it came with.
struct Getekend {
  std::string vorm;
  Toestand t;
  TekstStuk stuk;
};

class Opname : public Doek {
 public:
  std::vector<Getekend> lijst;
  double voortgang = 0;  // what Tekst says it moved on

  void Rechthoek(const Toestand& t, const Doos&, double, double) override { Voeg("rect", t); }
  void Ellips(const Toestand& t, const Doos&) override { Voeg("ellipse", t); }
  void Deel(const Toestand& t, Soort, const Doos&, double, double) override { Voeg("path", t); }
  void Veelhoeken(const Toestand& t, const std::vector<std::vector<Punt>>&) override {
    Voeg("path", t);
  }
  void Lijn(const Toestand& t, const std::vector<PuntF>&) override { Voeg("polyline", t); }
  double Tekst(const Toestand& t, const TekstStuk& stuk) override {
    Voeg("text", t);
    lijst.back().stuk = stuk;
    return voortgang;
  }

 private:
  void Voeg(const char* vorm, const Toestand& t) { lijst.push_back({vorm, t, {}}); }
};

std::vector<Getekend> Neem(const Metabestand& m, double voortgang = 0) {
  Opname o;
  o.voortgang = voortgang;
  Teken(m, o);
  return o.lijst;
}

const Kleur Rood{200, 0, 0}, Blauw{0, 0, 200};

// The drawing state follows the records, for both players alike.
TEST(Tekenen, ObjectenEnToestandVolgenDeRecords) {
  const Opdracht rechthoek = Op(Soort::Rechthoek, {{10, 10}, {50, 50}});
  {
    SCOPED_TRACE("a new device context: black hairline pen, white brush");
    const auto l = Neem(Bestand(100, 100, {rechthoek}));
    ASSERT_EQ(l.size(), 1u);
    EXPECT_EQ(l[0].t.pen.stijl, 0);
    EXPECT_EQ(l[0].t.pen.breedte, 0);
    EXPECT_EQ(l[0].t.pen.kleur, (Kleur{0, 0, 0}));
    EXPECT_EQ(l[0].t.penseel.stijl, 0);
    EXPECT_EQ(l[0].t.penseel.kleur, (Kleur{255, 255, 255}));
  }
  {
    SCOPED_TRACE("a deleted or empty slot selects nothing; a slot made again does");
    const auto l =
        Neem(Bestand(100, 100,
                     {MaakPen(0, 0, 3, Rood), Kies(0), MaakPen(1, 0, 3, Blauw), Wis(1), Kies(1),
                      Kies(2), Kies(99), rechthoek, MaakPen(1, 0, 4, Blauw), Kies(1), rechthoek},
                     3));
    ASSERT_EQ(l.size(), 2u);
    EXPECT_EQ(l[0].t.pen.kleur, Rood);
    EXPECT_EQ(l[1].t.pen.kleur, Blauw);
    EXPECT_EQ(l[1].t.pen.breedte, 4);
  }
  {
    SCOPED_TRACE("RestoreDC brings back the pen, the brush and the window; too deep is ignored");
    const auto l = Neem(
        Bestand(100, 100,
                {MaakPen(0, 0, 3, Rood), Kies(0), Op(Soort::BewaarToestand),
                 Op(Soort::VensterOorsprong, {{40, 40}}), Op(Soort::VensterGrootte, {{20, 20}}),
                 MaakPen(1, 0, 3, Blauw), MaakPenseel(2, 1, Blauw), Kies(1), Kies(2), rechthoek,
                 Op(Soort::HerstelToestand, {}, -1), Op(Soort::HerstelToestand, {}, -1),
                 Op(Soort::HerstelToestand, {}, 5), rechthoek}));
    ASSERT_EQ(l.size(), 2u);
    EXPECT_EQ(l[0].t.pen.kleur, Blauw);
    EXPECT_EQ(l[0].t.penseel.stijl, 1);
    EXPECT_EQ(l[0].t.oorsprong, (Punt{40, 40}));
    EXPECT_EQ(l[1].t.pen.kleur, Rood);
    EXPECT_EQ(l[1].t.penseel.stijl, 0);
    EXPECT_EQ(l[1].t.oorsprong, (Punt{0, 0}));
    EXPECT_EQ(l[1].t.grootte, (Punt{100, 100}));
  }
  {
    SCOPED_TRACE("an extent of 0 is ignored; an empty placeable box draws nothing");
    const auto l = Neem(Bestand(100, 100, {Op(Soort::VensterGrootte, {{0, 30}}), rechthoek}));
    ASSERT_EQ(l.size(), 1u);
    EXPECT_EQ(l[0].t.grootte, (Punt{100, 100}));
    EXPECT_TRUE(Neem(Bestand(0, 100, {rechthoek})).empty());
    EXPECT_EQ(WmfAlsSvg(Bestand(0, 100, {rechthoek})), "");
  }
  {
    SCOPED_TRACE("commands without the points they need are skipped");
    const auto l = Neem(Bestand(100, 100,
                                {Op(Soort::Rechthoek, {{1, 1}}), Op(Soort::Boog, {{1, 1}, {9, 9}}),
                                 Meer({{1, 1}, {5, 5}}, {2, 3}), Meer({{1, 1}, {5, 5}}, {-1, 3}),
                                 Op(Soort::Veelhoek), Op(Soort::LijnNaar), rechthoek}));
    ASSERT_EQ(l.size(), 1u);
    EXPECT_EQ(l[0].vorm, "rect");
  }
  {
    SCOPED_TRACE("with TA_UPDATECP text starts where the player says the last one ended");
    const auto l =
        Neem(Bestand(100, 100,
                     {Op(Soort::NaarPunt, {{10, 20}}), Op(Soort::Tekstuitlijning, {}, 1),
                      Tekst({70, 70}, "ab"), Tekst({70, 70}, "cd"), Op(Soort::LijnNaar, {{90, 20}}),
                      Op(Soort::Tekstuitlijning, {}, 0), Tekst({70, 70}, "ef")}),
             25);
    ASSERT_EQ(l.size(), 4u);
    EXPECT_EQ(l[0].stuk.anker, (PuntF{10, 20}));
    EXPECT_EQ(l[1].stuk.anker, (PuntF{35, 20}));
    EXPECT_EQ(l[2].vorm, "polyline");
    EXPECT_EQ(l[3].stuk.anker, (PuntF{70, 70}));
  }
}

// A small reader of the SVG the player writes: elements with their attributes, in order, and
// whether the document is well-formed (every tag closed in order, attributes quoted, only the
// five XML entities, no control characters).
struct Element {
  std::string naam;
  std::map<std::string, std::string> velden;
  int diepte = 0;
  bool inDefs = false;
};

bool LeesSvg(const std::string& s, std::vector<Element>& uit) {
  std::vector<std::string> open;
  int defs = 0;
  std::size_t i = 0;
  auto entiteitGoed = [&](std::size_t j) {
    for (const char* e : {"&amp;", "&lt;", "&gt;", "&#39;", "&quot;"})
      if (s.compare(j, std::char_traits<char>::length(e), e) == 0) return true;
    return false;
  };
  while (i < s.size()) {
    const char c = s[i];
    if (static_cast<unsigned char>(c) < 0x20) return false;
    if (c == '&' && !entiteitGoed(i)) return false;
    if (c != '<') {
      if (open.empty()) return false;  // text outside the document
      ++i;
      continue;
    }
    if (s.compare(i, 2, "</") == 0) {
      const std::size_t eind = s.find('>', i);
      if (eind == std::string::npos || open.empty() || s.substr(i + 2, eind - i - 2) != open.back())
        return false;
      if (open.back() == "defs") --defs;
      open.pop_back();
      i = eind + 1;
      if (open.empty()) return i == s.size();
      continue;
    }
    Element e;
    std::size_t j = i + 1;
    while (j < s.size() && (std::isalnum(static_cast<unsigned char>(s[j])) || s[j] == ':')) ++j;
    e.naam = s.substr(i + 1, j - i - 1);
    if (e.naam.empty()) return false;
    for (;;) {
      while (j < s.size() && s[j] == ' ') ++j;
      if (j >= s.size()) return false;
      if (s[j] == '>' || s.compare(j, 2, "/>") == 0) break;
      const std::size_t is = s.find('=', j);
      if (is == std::string::npos || is + 1 >= s.size() || s[is + 1] != '\'') return false;
      const std::size_t eind = s.find('\'', is + 2);
      if (eind == std::string::npos) return false;
      const std::string waarde = s.substr(is + 2, eind - is - 2);
      if (waarde.find('<') != std::string::npos) return false;
      for (std::size_t k = 0; k < waarde.size(); ++k)
        if (waarde[k] == '&' && !entiteitGoed(is + 2 + k)) return false;
      if (!e.velden.emplace(s.substr(j, is - j), waarde).second) return false;
      j = eind + 1;
    }
    e.diepte = static_cast<int>(open.size());
    e.inDefs = defs > 0;
    if (open.empty() && e.naam != "svg") return false;
    uit.push_back(e);
    if (s[j] == '/') {
      i = j + 2;
      if (open.empty()) return i == s.size();
    } else {
      open.push_back(e.naam);
      if (e.naam == "defs") ++defs;
      i = j + 1;
    }
  }
  return false;  // not closed
}

std::string Kleurcode(const Kleur& k) {
  char s[8];
  std::snprintf(s, sizeof s, "#%02x%02x%02x", k.r, k.g, k.b);
  return s;
}

// The game's file as SVG: well-formed, over the file's own box, and every shape the walk draws
// is there, in the walk's order, in the colours of the state it was drawn in.
TEST(SvgSpeler, OnsBestandHeeftElkeVormVanDeWandeling) {
  const auto m = LeesWmfBestand(VELVIK_WMF_BESTAND);
  ASSERT_TRUE(m.has_value());
  const std::string svg = WmfAlsSvg(*m);
  EXPECT_EQ(svg, WmfBestandAlsSvg(VELVIK_WMF_BESTAND));
  std::vector<Element> elementen;
  ASSERT_TRUE(LeesSvg(svg, elementen)) << svg;
  ASSERT_FALSE(elementen.empty());
  EXPECT_EQ(elementen[0].velden["viewBox"], "0 0 2295 1935");

  std::vector<Element> vormen;
  for (const Element& e : elementen)
    if (!e.inDefs && e.naam != "svg" && e.naam != "g" && e.naam != "defs") vormen.push_back(e);
  const auto walk = Neem(*m);
  ASSERT_EQ(vormen.size(), walk.size());
  int bogen = 0, teksten = 0;
  for (std::size_t i = 0; i < walk.size(); ++i) {
    SCOPED_TRACE(i);
    const Getekend& w = walk[i];
    Element& e = vormen[i];
    EXPECT_EQ(e.naam, w.vorm);
    if (w.vorm == "text") {
      ++teksten;
      EXPECT_EQ(e.velden["fill"], Kleurcode(w.t.tekstkleur));
      continue;
    }
    EXPECT_EQ(e.velden["stroke"], w.t.pen.stijl == 5 ? "none" : Kleurcode(w.t.pen.kleur));
    if (w.t.pen.stijl != 5) {
      EXPECT_EQ(e.velden["stroke-width"], std::to_string(w.t.pen.breedte));
    }
    const bool open =
        w.vorm == "polyline" || (w.vorm == "path" && e.velden["d"].find('Z') == std::string::npos);
    bogen += open && w.vorm == "path";
    EXPECT_EQ(e.velden["fill"],
              open || w.t.penseel.stijl == 1 ? "none" : Kleurcode(w.t.penseel.kleur));
  }
  // What the file shows: the frame, the board, the name twice, the pieces and their
  // highlights, the arrow.
  EXPECT_EQ(teksten, 2);
  EXPECT_EQ(bogen, 4);
  EXPECT_GE(walk.size(), 20u);
}

std::vector<std::uint8_t> LeesBytes(const std::string& pad) {
  std::ifstream in(pad, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A missing, cut, empty or foreign file gives no picture; garbled copies that the reader still
// accepts give well-formed SVG (run under the sanitizers too).
TEST(SvgSpeler, KapotBestandGeeftGeenBeeld) {
  const std::vector<std::uint8_t> bytes = LeesBytes(VELVIK_WMF_BESTAND);
  ASSERT_GT(bytes.size(), 100u);
  const auto map =
      std::filesystem::temp_directory_path() / ("velvik-svg-" + std::to_string(::getpid()));
  std::filesystem::create_directories(map);
  auto schrijf = [&](const std::string& naam, const std::vector<std::uint8_t>& inhoud) {
    const auto pad = (map / naam).string();
    std::ofstream(pad, std::ios::binary)
        .write(reinterpret_cast<const char*>(inhoud.data()),
               static_cast<std::streamsize>(inhoud.size()));
    return pad;
  };
  EXPECT_EQ(WmfBestandAlsSvg((map / "er-niet.wmf").string()), "");
  EXPECT_EQ(WmfBestandAlsSvg(map.string()), "");
  EXPECT_EQ(WmfBestandAlsSvg(schrijf("leeg.wmf", {})), "");
  EXPECT_EQ(WmfBestandAlsSvg(schrijf("tekst.wmf", {'g', 'e', 'e', 'n', '\n'})), "");
  for (const std::size_t lengte : {bytes.size() / 2, bytes.size() - 1, std::size_t{30}})
    EXPECT_EQ(WmfBestandAlsSvg(schrijf(
                  "kort.wmf", std::vector<std::uint8_t>(
                                  bytes.begin(), bytes.begin() + static_cast<long>(lengte)))),
              "")
        << lengte;
  EXPECT_NE(WmfBestandAlsSvg(schrijf("heel.wmf", bytes)), "");
  std::filesystem::remove_all(map);

  std::mt19937 toeval(11);
  int getekend = 0;
  for (int ronde = 0; ronde < 400; ++ronde) {
    std::vector<std::uint8_t> kopie = bytes;
    for (int i = 0; i < 4; ++i) {
      const std::size_t j =
          std::uniform_int_distribution<std::size_t>(22 + 18, kopie.size() - 1)(toeval);
      kopie[j] = static_cast<std::uint8_t>(std::uniform_int_distribution<int>(0, 255)(toeval));
    }
    const auto m = LeesWmf(kopie);
    if (!m) continue;
    const std::string svg = WmfAlsSvg(*m);
    if (svg.empty()) continue;
    std::vector<Element> elementen;
    EXPECT_TRUE(LeesSvg(svg, elementen)) << svg;
    ++getekend;
  }
  EXPECT_GT(getekend, 20);
}

}  // namespace
}  // namespace velvik::wmf
