#include "wmf/wmfspeler.h"

#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace velvik {

namespace {

QColor Qkleur(wmf::Kleur k) { return QColor(k.r, k.g, k.b); }

QPen MaakPen(const wmf::Pen& p) {
  if (p.stijl == 5) return QPen(Qt::NoPen);
  QPen q(Qkleur(p.kleur));
  q.setWidthF(std::max(0, p.breedte));  // 0 stays one device pixel wide
  static constexpr Qt::PenStyle Stijlen[] = {Qt::SolidLine, Qt::DashLine, Qt::DotLine,
                                             Qt::DashDotLine, Qt::DashDotDotLine};
  q.setStyle(p.stijl >= 0 && p.stijl <= 4 ? Stijlen[p.stijl] : Qt::SolidLine);
  q.setCapStyle(Qt::RoundCap);
  q.setJoinStyle(Qt::RoundJoin);
  return q;
}

QBrush MaakPenseel(const wmf::Penseel& b) {
  if (b.stijl == 1) return QBrush(Qt::NoBrush);
  if (b.stijl == 2) {
    static constexpr Qt::BrushStyle Arceringen[] = {Qt::HorPattern,   Qt::VerPattern,
                                                    Qt::FDiagPattern, Qt::BDiagPattern,
                                                    Qt::CrossPattern, Qt::DiagCrossPattern};
    const int h = b.arcering >= 0 && b.arcering <= 5 ? b.arcering : 0;
    return QBrush(Qkleur(b.kleur), Arceringen[h]);
  }
  return QBrush(Qkleur(b.kleur));
}

// Everything a record can change that SaveDC keeps.
struct Toestand {
  QPen pen{QColor(Qt::black), 0};
  QBrush penseel{Qt::white};
  wmf::Lettertype letter;
  QColor tekstkleur{Qt::black};
  QColor achtergrondkleur{Qt::white};
  bool ondoorzichtig = true;
  int uitlijning = 0;
  Qt::FillRule vulregel = Qt::OddEvenFill;
  QPointF positie;
  QPointF oorsprong;
  QPointF grootte{1, 1};
};

// One entry of the object table.
struct Object {
  wmf::Soort soort = wmf::Soort::MaakAnder;
  bool bezet = false;
  wmf::Pen pen;
  wmf::Penseel penseel;
  wmf::Lettertype letter;
};

// Text bigger than this many device pixels comes only from a broken file; it is skipped.
constexpr double MaxTekstHoogte = 2000;
constexpr std::size_t MaxBewaard = 256;

class Speler {
 public:
  Speler(QPainter& p, const wmf::Metabestand& m, const QRectF& doel)
      : p_(p),
        m_(m),
        doel_(doel),
        basis_(p.worldTransform()),
        objecten_(std::max(0, m.aantalObjecten)) {
    if (m.plaatsbaar) {
      t_.oorsprong = QPointF(m.links, m.boven);
      t_.grootte = QPointF(m.rechts - m.links, m.onder - m.boven);
    } else if (m.heeftPunten) {
      t_.oorsprong = QPointF(m.kleinste.x, m.kleinste.y);
      t_.grootte = QPointF(std::max(1, m.grootste.x - m.kleinste.x),
                           std::max(1, m.grootste.y - m.kleinste.y));
    }
  }

  void Speel() {
    p_.setRenderHint(QPainter::Antialiasing);
    p_.setRenderHint(QPainter::TextAntialiasing);
    p_.setClipRect(doel_, Qt::IntersectClip);
    ZetToestand();
    for (const wmf::Opdracht& o : m_.opdrachten) Voer(o);
  }

 private:
  // The reader keeps indices inside the table; a hand-made Metabestand may not.
  Object* Slot(int i) {
    return i >= 0 && i < static_cast<int>(objecten_.size()) ? &objecten_[i] : nullptr;
  }

  bool VensterGeldig() const { return t_.grootte.x() != 0 && t_.grootte.y() != 0; }
  double SchaalX() const { return doel_.width() / t_.grootte.x(); }
  double SchaalY() const { return doel_.height() / t_.grootte.y(); }

  // Logical units map onto the target: the window (origin, extent) fills `doel`.
  void ZetVenster() {
    if (!VensterGeldig()) return;
    QTransform t;
    t.translate(doel_.x(), doel_.y());
    t.scale(SchaalX(), SchaalY());
    t.translate(-t_.oorsprong.x(), -t_.oorsprong.y());
    p_.setWorldTransform(t * basis_);
  }

  void ZetToestand() {
    ZetVenster();
    p_.setPen(t_.pen);
    p_.setBrush(t_.penseel);
    p_.setBackground(t_.achtergrondkleur);
    p_.setBackgroundMode(t_.ondoorzichtig ? Qt::OpaqueMode : Qt::TransparentMode);
  }

  static QPointF P(const wmf::Punt& p) { return QPointF(p.x, p.y); }
  static QRectF R(const wmf::Opdracht& o) {
    return QRectF(P(o.punten[0]), P(o.punten[1])).normalized();
  }

  static QPolygonF Veelhoek(const std::vector<wmf::Punt>& punten, std::size_t van, std::size_t n) {
    QPolygonF v;
    v.reserve(static_cast<int>(n));
    for (std::size_t i = van; i < van + n; ++i) v << P(punten[i]);
    return v;
  }

  // Start and span of an arc in Qt's sixteenths of a degree, counter-clockwise from the
  // start radial to the end radial as Windows draws it.
  static std::pair<int, int> Hoeken(const wmf::Opdracht& o) {
    const QPointF m = R(o).center();
    auto hoek = [&](const wmf::Punt& q) {
      return std::atan2(-(q.y - m.y()), q.x - m.x()) * 180.0 / std::numbers::pi;
    };
    const double a = hoek(o.punten[2]);
    double span = hoek(o.punten[3]) - a;
    if (span <= 0) span += 360;
    return {static_cast<int>(std::lround(a * 16)), static_cast<int>(std::lround(span * 16))};
  }

  // The points a command needs; the reader always gives them, a hand-made list may not.
  static bool Compleet(const wmf::Opdracht& o) {
    using wmf::Soort;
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

  void Voer(const wmf::Opdracht& o) {
    using wmf::Soort;
    if (!Compleet(o)) return;
    switch (o.soort) {
      case Soort::VensterOorsprong:
        t_.oorsprong = P(o.punten[0]);
        ZetVenster();
        break;
      case Soort::VensterGrootte:
        if (o.punten[0].x != 0 && o.punten[0].y != 0) {
          t_.grootte = P(o.punten[0]);
          ZetVenster();
        }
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
        if (ob->soort == Soort::MaakPen) {
          t_.pen = MaakPen(ob->pen);
          p_.setPen(t_.pen);
        } else if (ob->soort == Soort::MaakPenseel) {
          t_.penseel = MaakPenseel(ob->penseel);
          p_.setBrush(t_.penseel);
        } else if (ob->soort == Soort::MaakLettertype) {
          t_.letter = ob->letter;
        }
        break;
      }
      case Soort::WisObject:
        if (Object* ob = Slot(o.waarde)) ob->bezet = false;
        break;
      case Soort::Tekstkleur:
        t_.tekstkleur = Qkleur(o.kleur);
        break;
      case Soort::Achtergrondkleur:
        t_.achtergrondkleur = Qkleur(o.kleur);
        p_.setBackground(t_.achtergrondkleur);
        break;
      case Soort::Achtergrondmodus:
        t_.ondoorzichtig = o.waarde == 2;
        p_.setBackgroundMode(t_.ondoorzichtig ? Qt::OpaqueMode : Qt::TransparentMode);
        break;
      case Soort::Tekstuitlijning:
        t_.uitlijning = o.waarde;
        break;
      case Soort::Vulmodus:
        t_.vulregel = o.waarde == 2 ? Qt::WindingFill : Qt::OddEvenFill;
        break;
      case Soort::BewaarToestand:
        if (bewaard_.size() < MaxBewaard) bewaard_.push_back(t_);
        break;
      case Soort::HerstelToestand: {
        const long n = static_cast<long>(bewaard_.size());
        const long niveau = o.waarde < 0 ? n + o.waarde : o.waarde - 1;
        if (o.waarde == 0 || niveau < 0 || niveau >= n) break;
        t_ = bewaard_[niveau];
        bewaard_.resize(niveau);
        ZetToestand();
        break;
      }
      case Soort::NaarPunt:
        t_.positie = P(o.punten[0]);
        break;
      case Soort::LijnNaar:
        if (VensterGeldig()) p_.drawLine(t_.positie, P(o.punten[0]));
        t_.positie = P(o.punten[0]);
        break;
      default:
        if (VensterGeldig()) Teken(o);
        break;
    }
  }

  void Teken(const wmf::Opdracht& o) {
    using wmf::Soort;
    switch (o.soort) {
      case Soort::Rechthoek:
        p_.drawRect(R(o));
        break;
      case Soort::AfgerondeRechthoek:
        p_.drawRoundedRect(R(o), std::abs(o.punten[2].x) / 2.0, std::abs(o.punten[2].y) / 2.0);
        break;
      case Soort::Ellips:
        p_.drawEllipse(R(o));
        break;
      case Soort::Boog:
      case Soort::Taartpunt:
      case Soort::Koorde: {
        const auto [begin, span] = Hoeken(o);
        if (o.soort == Soort::Boog) p_.drawArc(R(o), begin, span);
        if (o.soort == Soort::Taartpunt) p_.drawPie(R(o), begin, span);
        if (o.soort == Soort::Koorde) p_.drawChord(R(o), begin, span);
        break;
      }
      case Soort::Veelhoek:
        p_.drawPolygon(Veelhoek(o.punten, 0, o.punten.size()), t_.vulregel);
        break;
      case Soort::Lijnenreeks:
        p_.drawPolyline(Veelhoek(o.punten, 0, o.punten.size()));
        break;
      case Soort::MeerVeelhoek: {
        QPainterPath pad;
        pad.setFillRule(t_.vulregel);
        std::size_t van = 0;
        for (const int n : o.aantallen) {
          pad.addPolygon(Veelhoek(o.punten, van, n));
          pad.closeSubpath();
          van += n;
        }
        p_.drawPath(pad);
        break;
      }
      case Soort::Tekst:
        Tekst(o);
        break;
      default:
        break;
    }
  }

  // Text keeps its proportions to the target: the font is sized in device pixels and the
  // text is stretched only as far as the window is stretched unevenly.
  void Tekst(const wmf::Opdracht& o) {
    const wmf::Lettertype& l = t_.letter;
    const double sy = std::abs(SchaalY()), sx = std::abs(SchaalX());
    double hoogte;  // em height in device pixels
    if (l.hoogte < 0)
      hoogte = -l.hoogte * sy;
    else if (l.hoogte > 0)
      hoogte = l.hoogte * sy * 0.87;  // a cell height includes the leading
    else
      hoogte = 12;
    const bool metRechthoek = o.punten.size() == 3;
    p_.save();
    if (metRechthoek) {
      const QRectF r = QRectF(P(o.punten[1]), P(o.punten[2])).normalized();
      if (o.waarde & wmf::EtoOndoorzichtig) p_.fillRect(r, t_.achtergrondkleur);
      if (o.waarde & wmf::EtoKnippen) p_.setClipRect(r, Qt::IntersectClip);
    }
    if (o.tekst.empty() || hoogte < 1 || hoogte > MaxTekstHoogte) {
      p_.restore();
      return;
    }
    QFont f(l.naam.empty() ? QStringLiteral("Arial")
                           : QString::fromUtf8(wmf::AnsiNaarUtf8(l.naam)));
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(hoogte))));
    if (l.gewicht > 0) f.setWeight(static_cast<QFont::Weight>(std::clamp(l.gewicht, 100, 900)));
    f.setItalic(l.cursief);
    f.setUnderline(l.onderstreept);
    f.setStrikeOut(l.doorgestreept);
    const QString tekst = QString::fromUtf8(o.tekst);
    const QFontMetricsF maat(f);
    const double breedte = maat.horizontalAdvance(tekst);

    const bool volgPositie = t_.uitlijning & 1;  // TA_UPDATECP
    const QPointF anker = p_.worldTransform().map(volgPositie ? t_.positie : P(o.punten[0]));
    p_.setWorldTransform(basis_);
    p_.translate(anker);
    p_.rotate(-l.hoek / 10.0);
    p_.scale(sx / sy, 1);
    double x = 0;
    if ((t_.uitlijning & 6) == 6)
      x = -breedte / 2;
    else if (t_.uitlijning & 2)
      x = -breedte;
    double y = maat.ascent();  // TA_TOP
    if ((t_.uitlijning & 24) == 24)
      y = 0;
    else if (t_.uitlijning & 8)
      y = -maat.descent();
    if (t_.ondoorzichtig)
      p_.fillRect(QRectF(x, y - maat.ascent(), breedte, maat.ascent() + maat.descent()),
                  t_.achtergrondkleur);
    p_.setBackgroundMode(Qt::TransparentMode);
    p_.setFont(f);
    p_.setPen(t_.tekstkleur);
    p_.drawText(QPointF(x, y), tekst);
    p_.restore();
    if (volgPositie) t_.positie.rx() += breedte / sx * (SchaalX() < 0 ? -1 : 1);
  }

  QPainter& p_;
  const wmf::Metabestand& m_;
  const QRectF doel_;
  const QTransform basis_;
  Toestand t_;
  std::vector<Toestand> bewaard_;
  std::vector<Object> objecten_;
};

}  // namespace

void SpeelWmf(const wmf::Metabestand& bestand, QPainter& painter, const QRectF& doel) {
  if (doel.isEmpty()) return;
  painter.save();
  Speler(painter, bestand, doel).Speel();
  painter.restore();
}

QImage WmfBeeld(const QString& pad, const QSize& grootte) {
  if (grootte.isEmpty()) return {};
  const auto bestand = wmf::LeesWmfBestand(QFile::encodeName(pad).toStdString());
  if (!bestand) return {};
  QImage beeld(grootte, QImage::Format_ARGB32_Premultiplied);
  beeld.fill(Qt::transparent);
  QPainter p(&beeld);
  SpeelWmf(*bestand, p, QRectF(QPointF(0, 0), QSizeF(grootte)));
  p.end();
  return beeld;
}

}  // namespace velvik
