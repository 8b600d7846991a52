#include "wmf/wmfsvg.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <map>
#include <numbers>
#include <vector>

#include "wmf/wmftekenen.h"

namespace velvik::wmf {

namespace {

// A number as SVG writes it, to a hundredth, whatever the C library's locale.
std::string Getal(double x) {
  if (!std::isfinite(x)) x = 0;
  x = std::clamp(x, -1e12, 1e12);
  const long long honderdsten = std::llround(x * 100);
  const unsigned long long a = honderdsten < 0 ? 0ULL - static_cast<unsigned long long>(honderdsten)
                                               : static_cast<unsigned long long>(honderdsten);
  std::string s = (honderdsten < 0 ? "-" : "") + std::to_string(a / 100);
  const unsigned long long rest = a % 100;
  if (rest != 0) {
    s += '.';
    s += static_cast<char>('0' + rest / 10);
    if (rest % 10 != 0) s += static_cast<char>('0' + rest % 10);
  }
  return s;
}

std::string Kleurcode(const Kleur& k) {
  static const char hex[] = "0123456789abcdef";
  std::string s = "#";
  for (const std::uint8_t c : {k.r, k.g, k.b}) {
    s += hex[c >> 4];
    s += hex[c & 15];
  }
  return s;
}

// Text as XML character data or an attribute's value in single quotes. Control characters,
// which XML does not allow, are left out.
std::string Xml(const std::string& tekst) {
  std::string uit;
  for (const char c : tekst) {
    if (c == '&')
      uit += "&amp;";
    else if (c == '<')
      uit += "&lt;";
    else if (c == '>')
      uit += "&gt;";
    else if (c == '\'')
      uit += "&#39;";
    else if (c == '"')
      uit += "&quot;";
    else if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7f)
      uit += c;
  }
  return uit;
}

// Characters of UTF-8 text (bytes that start one).
std::size_t Tekens(const std::string& tekst) {
  return static_cast<std::size_t>(std::count_if(tekst.begin(), tekst.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

// Arial's ascent and descent in ems, which the text's reference point is reckoned with.
constexpr double Stijging = 0.905, Daling = 0.212;

class SvgDoek : public Doek {
 public:
  SvgDoek(double breedte, double hoogte, double pixel)
      : breedte_(breedte), hoogte_(hoogte), pixel_(pixel) {}

  std::string Document() {
    SluitGroep();
    return "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 " + Getal(breedte_) + " " +
           Getal(hoogte_) + "' preserveAspectRatio='xMidYMid meet'>" +
           (defs_.empty() ? "" : "<defs>" + defs_ + "</defs>") + vormen_ + "</svg>";
  }

  void Rechthoek(const Toestand& t, const Doos& d, double rx, double ry) override {
    Groep(t);
    vormen_ += "<rect x='" + Getal(d.links) + "' y='" + Getal(d.boven) + "' width='" +
               Getal(d.rechts - d.links) + "' height='" + Getal(d.onder - d.boven) + "'";
    if (rx > 0 || ry > 0) vormen_ += " rx='" + Getal(rx) + "' ry='" + Getal(ry) + "'";
    vormen_ += Vulling(t) + Streek(t) + "/>";
  }

  void Ellips(const Toestand& t, const Doos& d) override {
    Groep(t);
    vormen_ += "<ellipse cx='" + Getal((d.links + d.rechts) / 2.0) + "' cy='" +
               Getal((d.boven + d.onder) / 2.0) + "' rx='" + Getal((d.rechts - d.links) / 2.0) +
               "' ry='" + Getal((d.onder - d.boven) / 2.0) + "'" + Vulling(t) + Streek(t) + "/>";
  }

  void Deel(const Toestand& t, Soort soort, const Doos& d, double begin, double span) override {
    Groep(t);
    const double mx = (d.links + d.rechts) / 2.0, my = (d.boven + d.onder) / 2.0;
    const double rx = (d.rechts - d.links) / 2.0, ry = (d.onder - d.boven) / 2.0;
    const auto punt = [&](double graden) {
      const double a = graden * std::numbers::pi / 180;
      return Getal(mx + rx * std::cos(a)) + "," + Getal(my - ry * std::sin(a));
    };
    // Counter-clockwise on the screen is SVG's negative sweep; a whole turn goes in two halves.
    const std::string boog = "A" + Getal(rx) + "," + Getal(ry) + " 0 ";
    std::string pad = "M" + punt(begin) + " ";
    if (soort == Soort::Taartpunt)
      pad = "M" + Getal(mx) + "," + Getal(my) + " L" + punt(begin) + " ";
    if (span >= 360)
      pad += boog + "0 0 " + punt(begin + 180) + " " + boog + "0 0 " + punt(begin);
    else
      pad += boog + (span > 180 ? "1" : "0") + " 0 " + punt(begin + span);
    if (soort != Soort::Boog) pad += " Z";
    vormen_ += "<path d='" + pad + "'" +
               (soort == Soort::Boog ? std::string(" fill='none'") : Vulling(t)) + Streek(t) + "/>";
  }

  void Veelhoeken(const Toestand& t, const std::vector<std::vector<Punt>>& veelhoeken) override {
    Groep(t);
    std::string pad;
    for (const auto& v : veelhoeken) {
      pad += pad.empty() ? "M" : " M";
      for (std::size_t i = 0; i < v.size(); ++i)
        pad += (i ? " " : "") + Getal(v[i].x) + "," + Getal(v[i].y);
      pad += " Z";
    }
    vormen_ += "<path d='" + pad + "'" + Vulling(t) + Streek(t) + " fill-rule='" +
               (t.winding ? "nonzero" : "evenodd") + "'/>";
  }

  void Lijn(const Toestand& t, const std::vector<PuntF>& punten) override {
    Groep(t);
    std::string lijst;
    for (const PuntF& p : punten)
      lijst += (lijst.empty() ? "" : " ") + Getal(p.x) + "," + Getal(p.y);
    vormen_ += "<polyline points='" + lijst + "' fill='none'" + Streek(t) + "/>";
  }

  double Tekst(const Toestand& t, const TekstStuk& stuk) override {
    std::string knip;
    if (stuk.metRechthoek) {
      const Doos& r = stuk.rechthoek;
      if (stuk.opties & EtoOndoorzichtig) {
        Groep(t);
        vormen_ += "<rect x='" + Getal(r.links) + "' y='" + Getal(r.boven) + "' width='" +
                   Getal(r.rechts - r.links) + "' height='" + Getal(r.onder - r.boven) +
                   "' fill='" + Kleurcode(t.achtergrondkleur) + "'/>";
      }
      if (stuk.opties & EtoKnippen) {
        // In the target's units, as the text itself.
        const PuntF a = Naar(t, PuntF{static_cast<double>(r.links), static_cast<double>(r.boven)});
        const PuntF b = Naar(t, PuntF{static_cast<double>(r.rechts), static_cast<double>(r.onder)});
        knip = Def("<clipPath id='@'><rect x='" + Getal(std::min(a.x, b.x)) + "' y='" +
                   Getal(std::min(a.y, b.y)) + "' width='" + Getal(std::abs(b.x - a.x)) +
                   "' height='" + Getal(std::abs(b.y - a.y)) + "'/></clipPath>");
      }
    }
    if (stuk.tekst.empty()) return 0;
    SluitGroep();
    const Lettertype& l = t.letter;
    const double sx = std::abs(SchaalX(t)), sy = std::abs(SchaalY(t));
    const double grootte = stuk.emHoogte > 0 ? stuk.emHoogte * sy : 12 * pixel_;
    const PuntF anker = Naar(t, stuk.anker);
    std::string vorm = "translate(" + Getal(anker.x) + "," + Getal(anker.y) + ")";
    if (l.hoek != 0) vorm += " rotate(" + Getal(-l.hoek / 10.0) + ")";
    if (sx != sy) vorm += " scale(" + Getal(sx / sy) + ",1)";
    const char* anker_ = (t.uitlijning & 6) == 6 ? "middle" : (t.uitlijning & 2) ? "end" : "start";
    double y = Stijging * grootte;  // TA_TOP
    if ((t.uitlijning & 24) == 24)
      y = 0;
    else if (t.uitlijning & 8)
      y = -Daling * grootte;
    std::string naam;
    for (const char c : AnsiNaarUtf8(l.naam))
      if (std::isalnum(static_cast<unsigned char>(c)) || c == ' ' || c == '-' || c == '_' ||
          static_cast<unsigned char>(c) >= 0x80)
        naam += c;
    // One name, as the file gives it: Qt's SVG renderer reads a list as a single name, and
    // the browsers find a font for Arial everywhere (fontconfig, Android and the rest).
    const std::string familie = naam.empty() ? "Arial" : naam;
    std::string decoratie;
    if (l.onderstreept) decoratie += "underline";
    if (l.doorgestreept) decoratie += decoratie.empty() ? "line-through" : " line-through";

    if (!knip.empty()) vormen_ += "<g clip-path='url(#" + knip + ")'>";
    vormen_ += "<text x='0' y='" + Getal(y) + "' transform='" + vorm + "' font-family='" + familie +
               "' font-size='" + Getal(grootte) + "'";
    if (l.gewicht > 0)
      vormen_ +=
          " font-weight='" + std::to_string(std::clamp(l.gewicht, 100, 900) / 100 * 100) + "'";
    if (l.cursief) vormen_ += " font-style='italic'";
    if (!decoratie.empty()) vormen_ += " text-decoration='" + decoratie + "'";
    vormen_ += std::string(" text-anchor='") + anker_ + "' fill='" + Kleurcode(t.tekstkleur) + "'";
    // An opaque background is the text's own box, which only the renderer knows.
    if (t.ondoorzichtig)
      vormen_ +=
          " filter='url(#" +
          Def("<filter id='@' x='0' y='0' width='1' height='1'><feFlood flood-color='" +
              Kleurcode(t.achtergrondkleur) + "'/><feComposite in='SourceGraphic'/></filter>") +
          ")'";
    vormen_ += " xml:space='preserve'>" + Xml(stuk.tekst) + "</text>";
    if (!knip.empty()) vormen_ += "</g>";
    const double breedte = 0.5 * grootte * static_cast<double>(Tekens(stuk.tekst));
    return breedte / sx * (SchaalX(t) < 0 ? -1 : 1);
  }

 private:
  double SchaalX(const Toestand& t) const { return breedte_ / t.grootte.x; }
  double SchaalY(const Toestand& t) const { return hoogte_ / t.grootte.y; }

  // A logical point in the target's units.
  PuntF Naar(const Toestand& t, const PuntF& p) const {
    return PuntF{(p.x - t.oorsprong.x) * SchaalX(t), (p.y - t.oorsprong.y) * SchaalY(t)};
  }

  // The shapes that follow are drawn in the state's window, mapped onto the viewBox.
  void Groep(const Toestand& t) {
    const double sx = SchaalX(t), sy = SchaalY(t);
    const std::string m = Getal(sx) + " 0 0 " + Getal(sy) + " " + Getal(-t.oorsprong.x * sx) + " " +
                          Getal(-t.oorsprong.y * sy);
    if (groepOpen_ && m == groep_) return;
    SluitGroep();
    vormen_ += "<g transform='matrix(" + m + ")'>";
    groep_ = m;
    groepOpen_ = true;
  }
  void SluitGroep() {
    if (groepOpen_) vormen_ += "</g>";
    groepOpen_ = false;
  }

  // A definition (its id written as '@'), once for each different one; returns its id.
  std::string Def(const std::string& mal) {
    const auto [plek, nieuw] = ids_.try_emplace(mal, "d" + std::to_string(ids_.size() + 1));
    if (nieuw) {
      std::string def = mal;
      def.replace(def.find('@'), 1, plek->second);
      defs_ += def;
    }
    return plek->second;
  }

  std::string Streek(const Toestand& t) {
    const Pen& p = t.pen;
    if (p.stijl == 5) return " stroke='none'";
    const double breedte = std::max(1, p.breedte);
    std::string s = " stroke='" + Kleurcode(p.kleur) + "' stroke-width='" + Getal(breedte) +
                    "' stroke-linecap='round' stroke-linejoin='round'";
    // 0 stays one pixel wide on the screen.
    if (p.breedte <= 0) s += " vector-effect='non-scaling-stroke'";
    static const std::vector<std::vector<int>> Streepjes = {
        {}, {4, 2}, {1, 2}, {4, 2, 1, 2}, {4, 2, 1, 2, 1, 2}};
    if (p.stijl >= 1 && p.stijl <= 4) {
      std::string lijst;
      for (const int n : Streepjes[static_cast<std::size_t>(p.stijl)])
        lijst += (lijst.empty() ? "" : ",") + Getal(n * breedte);
      s += " stroke-dasharray='" + lijst + "'";
    }
    return s;
  }

  std::string Vulling(const Toestand& t) {
    const Penseel& b = t.penseel;
    if (b.stijl == 1) return " fill='none'";
    if (b.stijl != 2) return " fill='" + Kleurcode(b.kleur) + "'";
    // A hatch of eight pixels at the picture's own size, on the background when opaque.
    const double w = 8 * pixel_ / std::abs(SchaalX(t)), h = 8 * pixel_ / std::abs(SchaalY(t));
    const std::string W = Getal(w), H = Getal(h), W2 = Getal(w / 2), H2 = Getal(h / 2);
    static const char* const Lijnen[] = {"M0,@H2 H@W",
                                         "M@W2,0 V@H",
                                         "M0,0 L@W,@H",
                                         "M0,@H L@W,0",
                                         "M0,@H2 H@W M@W2,0 V@H",
                                         "M0,0 L@W,@H M0,@H L@W,0"};
    const int a = b.arcering >= 0 && b.arcering <= 5 ? b.arcering : 0;
    std::string lijn = Lijnen[a];
    for (const auto& [naam, waarde] :
         {std::pair<std::string, std::string>{"@W2", W2}, {"@H2", H2}, {"@W", W}, {"@H", H}})
      for (std::size_t i; (i = lijn.find(naam)) != std::string::npos;)
        lijn.replace(i, naam.size(), waarde);
    std::string patroon =
        "<pattern id='@' patternUnits='userSpaceOnUse' width='" + W + "' height='" + H + "'>";
    if (t.ondoorzichtig)
      patroon += "<rect width='" + W + "' height='" + H + "' fill='" +
                 Kleurcode(t.achtergrondkleur) + "'/>";
    patroon += "<path d='" + lijn + "' stroke='" + Kleurcode(b.kleur) + "' stroke-width='" +
               Getal(std::min(w, h) / 8) + "'/></pattern>";
    return " fill='url(#" + Def(patroon) + ")'";
  }

  const double breedte_, hoogte_;
  const double pixel_;  // logical units of the viewBox per pixel at the picture's own size
  std::string vormen_;
  std::string defs_;
  std::map<std::string, std::string> ids_;
  std::string groep_;
  bool groepOpen_ = false;
};

}  // namespace

std::string WmfAlsSvg(const Metabestand& bestand) {
  const Toestand begin = BeginToestand(bestand);
  if (begin.grootte.x == 0 || begin.grootte.y == 0) return {};
  // A placeable header says how many logical units make an inch; a screen shows 96 pixels.
  const double pixel =
      bestand.plaatsbaar && bestand.eenhedenPerInch > 0 ? bestand.eenhedenPerInch / 96.0 : 1.0;
  SvgDoek doek(std::abs(begin.grootte.x), std::abs(begin.grootte.y), pixel);
  Teken(bestand, doek);
  return doek.Document();
}

std::string WmfBestandAlsSvg(const std::string& pad) {
  const std::optional<Metabestand> bestand = LeesWmfBestand(pad);
  return bestand ? WmfAlsSvg(*bestand) : std::string();
}

}  // namespace velvik::wmf
