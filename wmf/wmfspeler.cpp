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
#include <vector>

#include "wmf/wmftekenen.h"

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

// Text bigger than this many device pixels comes only from a broken file; it is skipped.
constexpr double MaxTekstHoogte = 2000;

QPointF P(const wmf::Punt& p) { return QPointF(p.x, p.y); }
QPointF P(const wmf::PuntF& p) { return QPointF(p.x, p.y); }
QRectF R(const wmf::Doos& d) {
  return QRectF(QPointF(d.links, d.boven), QPointF(d.rechts, d.onder));
}

QPolygonF Veelhoek(const std::vector<wmf::Punt>& punten) {
  QPolygonF v;
  v.reserve(static_cast<int>(punten.size()));
  for (const wmf::Punt& p : punten) v << P(p);
  return v;
}

// The painter as a Doek for the walk through the file (wmf/wmftekenen.h): each shape is drawn
// with the state it comes with, its window stretched over `doel`.
class Speler : public wmf::Doek {
 public:
  Speler(QPainter& p, const QRectF& doel) : p_(p), doel_(doel), basis_(p.worldTransform()) {
    p_.setRenderHint(QPainter::Antialiasing);
    p_.setRenderHint(QPainter::TextAntialiasing);
    p_.setClipRect(doel_, Qt::IntersectClip);
  }

  void Rechthoek(const wmf::Toestand& t, const wmf::Doos& d, double rx, double ry) override {
    Zet(t);
    if (rx > 0 || ry > 0)
      p_.drawRoundedRect(R(d), rx, ry);
    else
      p_.drawRect(R(d));
  }

  void Ellips(const wmf::Toestand& t, const wmf::Doos& d) override {
    Zet(t);
    p_.drawEllipse(R(d));
  }

  void Deel(const wmf::Toestand& t, wmf::Soort soort, const wmf::Doos& d, double begin,
            double span) override {
    Zet(t);
    // Qt counts in sixteenths of a degree.
    const int a = static_cast<int>(std::lround(begin * 16));
    const int s = static_cast<int>(std::lround(span * 16));
    if (soort == wmf::Soort::Boog) p_.drawArc(R(d), a, s);
    if (soort == wmf::Soort::Taartpunt) p_.drawPie(R(d), a, s);
    if (soort == wmf::Soort::Koorde) p_.drawChord(R(d), a, s);
  }

  void Veelhoeken(const wmf::Toestand& t,
                  const std::vector<std::vector<wmf::Punt>>& veelhoeken) override {
    Zet(t);
    const Qt::FillRule regel = t.winding ? Qt::WindingFill : Qt::OddEvenFill;
    if (veelhoeken.size() == 1) {
      p_.drawPolygon(Veelhoek(veelhoeken[0]), regel);
      return;
    }
    QPainterPath pad;
    pad.setFillRule(regel);
    for (const auto& v : veelhoeken) {
      pad.addPolygon(Veelhoek(v));
      pad.closeSubpath();
    }
    p_.drawPath(pad);
  }

  void Lijn(const wmf::Toestand& t, const std::vector<wmf::PuntF>& punten) override {
    Zet(t);
    QPolygonF lijn;
    for (const wmf::PuntF& q : punten) lijn << P(q);
    p_.drawPolyline(lijn);
  }

  // Text keeps its proportions to the target: the font is sized in device pixels and the
  // text is stretched only as far as the window is stretched unevenly.
  double Tekst(const wmf::Toestand& t, const wmf::TekstStuk& stuk) override {
    Zet(t);
    const wmf::Lettertype& l = t.letter;
    const double sy = std::abs(SchaalY(t)), sx = std::abs(SchaalX(t));
    const double hoogte = stuk.emHoogte > 0 ? stuk.emHoogte * sy : 12;  // in device pixels
    p_.save();
    if (stuk.metRechthoek) {
      if (stuk.opties & wmf::EtoOndoorzichtig)
        p_.fillRect(R(stuk.rechthoek), Qkleur(t.achtergrondkleur));
      if (stuk.opties & wmf::EtoKnippen) p_.setClipRect(R(stuk.rechthoek), Qt::IntersectClip);
    }
    if (stuk.tekst.empty() || hoogte < 1 || hoogte > MaxTekstHoogte) {
      p_.restore();
      return 0;
    }
    QFont f(l.naam.empty() ? QStringLiteral("Arial")
                           : QString::fromUtf8(wmf::AnsiNaarUtf8(l.naam)));
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(hoogte))));
    if (l.gewicht > 0) f.setWeight(static_cast<QFont::Weight>(std::clamp(l.gewicht, 100, 900)));
    f.setItalic(l.cursief);
    f.setUnderline(l.onderstreept);
    f.setStrikeOut(l.doorgestreept);
    const QString tekst = QString::fromUtf8(stuk.tekst);
    const QFontMetricsF maat(f);
    const double breedte = maat.horizontalAdvance(tekst);

    const QPointF anker = p_.worldTransform().map(P(stuk.anker));
    p_.setWorldTransform(basis_);
    p_.translate(anker);
    p_.rotate(-l.hoek / 10.0);
    p_.scale(sx / sy, 1);
    double x = 0;
    if ((t.uitlijning & 6) == 6)
      x = -breedte / 2;
    else if (t.uitlijning & 2)
      x = -breedte;
    double y = maat.ascent();  // TA_TOP
    if ((t.uitlijning & 24) == 24)
      y = 0;
    else if (t.uitlijning & 8)
      y = -maat.descent();
    if (t.ondoorzichtig)
      p_.fillRect(QRectF(x, y - maat.ascent(), breedte, maat.ascent() + maat.descent()),
                  Qkleur(t.achtergrondkleur));
    p_.setBackgroundMode(Qt::TransparentMode);
    p_.setFont(f);
    p_.setPen(Qkleur(t.tekstkleur));
    p_.drawText(QPointF(x, y), tekst);
    p_.restore();
    return breedte / sx * (SchaalX(t) < 0 ? -1 : 1);
  }

 private:
  double SchaalX(const wmf::Toestand& t) const { return doel_.width() / t.grootte.x; }
  double SchaalY(const wmf::Toestand& t) const { return doel_.height() / t.grootte.y; }

  // Logical units map onto the target: the window (origin, extent) fills `doel`.
  void Zet(const wmf::Toestand& t) {
    QTransform m;
    m.translate(doel_.x(), doel_.y());
    m.scale(SchaalX(t), SchaalY(t));
    m.translate(-t.oorsprong.x, -t.oorsprong.y);
    p_.setWorldTransform(m * basis_);
    p_.setPen(MaakPen(t.pen));
    p_.setBrush(MaakPenseel(t.penseel));
    p_.setBackground(Qkleur(t.achtergrondkleur));
    p_.setBackgroundMode(t.ondoorzichtig ? Qt::OpaqueMode : Qt::TransparentMode);
  }

  QPainter& p_;
  const QRectF doel_;
  const QTransform basis_;
};

}  // namespace

void SpeelWmf(const wmf::Metabestand& bestand, QPainter& painter, const QRectF& doel) {
  if (doel.isEmpty()) return;
  painter.save();
  Speler speler(painter, doel);
  wmf::Teken(bestand, speler);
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
