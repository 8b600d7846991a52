#include "wmf/wmftekenen.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>

namespace velvik::wmf {

namespace {

// One entry of the object table.
struct Object {
  Soort soort = Soort::MaakAnder;
  bool bezet = false;
  Pen pen;
  Penseel penseel;
  Lettertype letter;
};

// SaveDC beyond this depth comes only from a broken file; it is ignored.
constexpr std::size_t MaxBewaard = 256;

PuntF F(const Punt& p) { return PuntF{static_cast<double>(p.x), static_cast<double>(p.y)}; }

Doos MaakDoos(const Punt& a, const Punt& b) {
  return Doos{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

// The points a command needs; the reader always gives them, a hand-made list may not.
bool Compleet(const Opdracht& o) {
  std::size_t nodig = 0;
  switch (o.soort) {
    case Soort::VensterOorsprong:
    case Soort::VensterGrootte:
    case Soort::NaarPunt:
    case Soort::LijnNaar:
    case Soort::Tekst:
      nodig = 1;
      break;
    case Soort::Rechthoek:
    case Soort::Ellips:
      nodig = 2;
      break;
    case Soort::AfgerondeRechthoek:
      nodig = 3;
      break;
    case Soort::Boog:
    case Soort::Taartpunt:
    case Soort::Koorde:
      nodig = 4;
      break;
    case Soort::MeerVeelhoek: {
      std::size_t totaal = 0;
      for (const int n : o.aantallen) {
        if (n < 0) return false;
        totaal += static_cast<std::size_t>(n);
      }
      nodig = totaal;
      break;
    }
    default:
      break;
  }
  return o.punten.size() >= nodig;
}

class Loop {
 public:
  Loop(const Metabestand& m, Doek& doek)
      : m_(m), doek_(doek), t_(BeginToestand(m)), objecten_(std::max(0, m.aantalObjecten)) {}

  void Speel() {
    for (const Opdracht& o : m_.opdrachten)
      if (Compleet(o)) Voer(o);
  }

 private:
  // The reader keeps indices inside the table; a hand-made Metabestand may not.
  Object* Slot(int i) {
    return i >= 0 && i < static_cast<int>(objecten_.size()) ? &objecten_[i] : nullptr;
  }

  bool VensterGeldig() const { return t_.grootte.x != 0 && t_.grootte.y != 0; }

  void Voer(const Opdracht& o) {
    switch (o.soort) {
      case Soort::VensterOorsprong:
        t_.oorsprong = o.punten[0];
        break;
      case Soort::VensterGrootte:
        if (o.punten[0].x != 0 && o.punten[0].y != 0) t_.grootte = o.punten[0];
        break;
      case Soort::MaakPen:
      case Soort::MaakPenseel:
      case Soort::MaakLettertype:
      case Soort::MaakAnder:
        if (Object* ob = Slot(o.waarde)) *ob = Object{o.soort, true, o.pen, o.penseel, o.letter};
        break;
      case Soort::KiesObject: {
        const Object* ob = Slot(o.waarde);
        if (!ob || !ob->bezet) break;
        if (ob->soort == Soort::MaakPen) t_.pen = ob->pen;
        if (ob->soort == Soort::MaakPenseel) t_.penseel = ob->penseel;
        if (ob->soort == Soort::MaakLettertype) t_.letter = ob->letter;
        break;
      }
      case Soort::WisObject:
        if (Object* ob = Slot(o.waarde)) ob->bezet = false;
        break;
      case Soort::Tekstkleur:
        t_.tekstkleur = o.kleur;
        break;
      case Soort::Achtergrondkleur:
        t_.achtergrondkleur = o.kleur;
        break;
      case Soort::Achtergrondmodus:
        t_.ondoorzichtig = o.waarde == 2;
        break;
      case Soort::Tekstuitlijning:
        t_.uitlijning = o.waarde;
        break;
      case Soort::Vulmodus:
        t_.winding = o.waarde == 2;
        break;
      case Soort::BewaarToestand:
        if (bewaard_.size() < MaxBewaard) bewaard_.push_back(t_);
        break;
      case Soort::HerstelToestand: {
        const long n = static_cast<long>(bewaard_.size());
        const long niveau = o.waarde < 0 ? n + o.waarde : o.waarde - 1;
        if (o.waarde == 0 || niveau < 0 || niveau >= n) break;
        t_ = bewaard_[static_cast<std::size_t>(niveau)];
        bewaard_.resize(static_cast<std::size_t>(niveau));
        break;
      }
      case Soort::NaarPunt:
        t_.positie = F(o.punten[0]);
        break;
      case Soort::LijnNaar:
        if (VensterGeldig()) doek_.Lijn(t_, {t_.positie, F(o.punten[0])});
        t_.positie = F(o.punten[0]);
        break;
      default:
        if (VensterGeldig()) Vorm(o);
        break;
    }
  }

  void Vorm(const Opdracht& o) {
    switch (o.soort) {
      case Soort::Rechthoek:
        doek_.Rechthoek(t_, MaakDoos(o.punten[0], o.punten[1]), 0, 0);
        break;
      case Soort::AfgerondeRechthoek:
        doek_.Rechthoek(t_, MaakDoos(o.punten[0], o.punten[1]), std::abs(o.punten[2].x) / 2.0,
                        std::abs(o.punten[2].y) / 2.0);
        break;
      case Soort::Ellips:
        doek_.Ellips(t_, MaakDoos(o.punten[0], o.punten[1]));
        break;
      case Soort::Boog:
      case Soort::Taartpunt:
      case Soort::Koorde: {
        // From the start radial to the end radial, counter-clockwise on the screen.
        const Doos d = MaakDoos(o.punten[0], o.punten[1]);
        const double mx = (d.links + d.rechts) / 2.0, my = (d.boven + d.onder) / 2.0;
        auto hoek = [&](const Punt& q) {
          return std::atan2(-(q.y - my), q.x - mx) * 180.0 / std::numbers::pi;
        };
        const double begin = hoek(o.punten[2]);
        double span = hoek(o.punten[3]) - begin;
        if (span <= 0) span += 360;
        doek_.Deel(t_, o.soort, d, begin, span);
        break;
      }
      case Soort::Veelhoek:
        if (!o.punten.empty()) doek_.Veelhoeken(t_, {o.punten});
        break;
      case Soort::MeerVeelhoek: {
        std::vector<std::vector<Punt>> veelhoeken;
        std::size_t van = 0;
        for (const int n : o.aantallen) {
          const auto tot = van + static_cast<std::size_t>(n);
          if (n > 0)
            veelhoeken.emplace_back(o.punten.begin() + static_cast<std::ptrdiff_t>(van),
                                    o.punten.begin() + static_cast<std::ptrdiff_t>(tot));
          van = tot;
        }
        if (!veelhoeken.empty()) doek_.Veelhoeken(t_, veelhoeken);
        break;
      }
      case Soort::Lijnenreeks: {
        std::vector<PuntF> punten;
        punten.reserve(o.punten.size());
        for (const Punt& p : o.punten) punten.push_back(F(p));
        if (!punten.empty()) doek_.Lijn(t_, punten);
        break;
      }
      case Soort::Tekst:
        Tekst(o);
        break;
      default:
        break;
    }
  }

  void Tekst(const Opdracht& o) {
    TekstStuk stuk;
    const bool volgPositie = t_.uitlijning & TaVolgPositie;
    stuk.anker = volgPositie ? t_.positie : F(o.punten[0]);
    stuk.tekst = o.tekst;
    const int h = t_.letter.hoogte;
    if (h < 0) stuk.emHoogte = -static_cast<double>(h);
    if (h > 0) stuk.emHoogte = h * 0.87;  // a cell height includes the leading
    if (o.punten.size() == 3) {
      stuk.metRechthoek = true;
      stuk.rechthoek = MaakDoos(o.punten[1], o.punten[2]);
      stuk.opties = o.waarde;
    }
    const double verder = doek_.Tekst(t_, stuk);
    if (volgPositie) t_.positie.x += verder;
  }

  const Metabestand& m_;
  Doek& doek_;
  Toestand t_;
  std::vector<Toestand> bewaard_;
  std::vector<Object> objecten_;
};

}  // namespace

Toestand BeginToestand(const Metabestand& m) {
  Toestand t;
  if (m.plaatsbaar) {
    t.oorsprong = Punt{m.links, m.boven};
    t.grootte = Punt{m.rechts - m.links, m.onder - m.boven};
  } else if (m.heeftPunten) {
    t.oorsprong = m.kleinste;
    t.grootte =
        Punt{std::max(1, m.grootste.x - m.kleinste.x), std::max(1, m.grootste.y - m.kleinste.y)};
  }
  return t;
}

void Teken(const Metabestand& bestand, Doek& doek) { Loop(bestand, doek).Speel(); }

}  // namespace velvik::wmf
