#include "ui/tekenwerk.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>

#include "game/venster.h"

namespace velvik {

namespace {

// The colours the board pictures share with the turn pictures and the decoration.
const QColor Room(250, 240, 205);     // light (side 1) disc
const QColor RoomRand(176, 140, 78);  // its rim and rings
const QColor Grijs(92, 92, 100);      // dark (side 2) disc
const QColor GrijsRand(30, 30, 36);
const QColor DameGeel(255, 206, 0);  // the ring of a king
const QColor DameRood(214, 24, 32);  // the centre of a king

QPainterPath Kroon(QPointF m, double b) {
  // A three-pointed crown `b` wide, centred on m.
  const double h = b * 0.72;
  const double l = m.x() - b / 2, t = m.y() - h / 2;
  QPainterPath p;
  p.moveTo(l, t + h);
  p.lineTo(l, t + h * 0.18);
  p.lineTo(l + b * 0.27, t + h * 0.55);
  p.lineTo(l + b * 0.5, t);
  p.lineTo(l + b * 0.73, t + h * 0.55);
  p.lineTo(l + b, t + h * 0.18);
  p.lineTo(l + b, t + h);
  p.closeSubpath();
  return p;
}

// One playing piece: a disc with a soft shadow, a rim and concentric rings; a king has a
// yellow ring and a red centre with a little crown in it.
}  // namespace

void TekenSchijf(QPainter& p, QPointF m, double r, bool licht, bool dame) {
  const QColor basis = licht ? Room : Grijs;
  const QColor rand = licht ? RoomRand : GrijsRand;
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  // 1. Shadow below and to the right, so the piece stands off the square.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 70));
  p.drawEllipse(m + QPointF(r * 0.05, r * 0.08), r, r);
  // 2. The disc, lit from the top left.
  QRadialGradient licht2(m - QPointF(r * 0.35, r * 0.4), r * 1.5);
  licht2.setColorAt(0, basis.lighter(licht ? 104 : 150));
  licht2.setColorAt(1, basis.darker(licht ? 118 : 135));
  p.setBrush(licht2);
  p.setPen(QPen(rand, std::max(1.2, r * 0.06)));
  p.drawEllipse(m, r - r * 0.03, r - r * 0.03);
  // 3. Rings carved into the top.
  p.setBrush(Qt::NoBrush);
  const QColor groef = licht ? RoomRand.lighter(115) : Grijs.darker(160);
  const QColor glans = licht ? QColor(255, 255, 245) : Grijs.lighter(150);
  const double ringen[] = {0.76, 0.52};
  for (double f : ringen) {
    p.setPen(QPen(groef, std::max(1.0, r * 0.055)));
    p.drawEllipse(m, r * f, r * f);
    p.setPen(QPen(glans, std::max(0.8, r * 0.035)));
    p.drawEllipse(m + QPointF(r * 0.03, r * 0.04), r * f, r * f);
  }
  if (dame) {
    // 4. The king: a broad yellow ring and a red centre carrying a crown.
    p.setPen(QPen(QColor(150, 110, 0), std::max(1.0, r * 0.04)));
    p.setBrush(DameGeel);
    p.drawEllipse(m, r * 0.66, r * 0.66);
    QRadialGradient rood(m - QPointF(r * 0.12, r * 0.15), r * 0.55);
    rood.setColorAt(0, DameRood.lighter(135));
    rood.setColorAt(1, DameRood.darker(115));
    p.setBrush(rood);
    p.setPen(QPen(DameRood.darker(160), std::max(1.0, r * 0.035)));
    p.drawEllipse(m, r * 0.44, r * 0.44);
    p.setBrush(DameGeel);
    p.setPen(QPen(QColor(120, 80, 0), std::max(0.8, r * 0.03)));
    p.drawPath(Kroon(m + QPointF(0, r * 0.02), r * 0.5));
  } else {
    p.setPen(QPen(groef, std::max(1.0, r * 0.055)));
    p.setBrush(licht ? Room.darker(104) : Grijs.darker(115));
    p.drawEllipse(m, r * 0.26, r * 0.26);
  }
  // 5. A highlight on the upper left of the rim.
  p.setPen(QPen(QColor(255, 255, 255, licht ? 200 : 110), std::max(1.0, r * 0.07), Qt::SolidLine,
                Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  const QRectF rk(m.x() - r * 0.86, m.y() - r * 0.86, r * 1.72, r * 1.72);
  p.drawArc(rk, 100 * 16, 70 * 16);
  p.restore();
}

namespace {

// The selection mark: a very pale disc with dashed rings, bright enough to see on the dark
// square at a glance.
void TekenSelectie(QPainter& p) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  const QPointF m(32.5, 32.5);
  p.setPen(QPen(QColor(255, 150, 0), 1.5));
  p.setBrush(QColor(255, 255, 228));
  p.drawEllipse(m, 29, 29);
  QPen streep(QColor(235, 60, 0), 3.0, Qt::CustomDashLine, Qt::RoundCap);
  streep.setDashPattern({1.6, 1.6});
  p.setPen(streep);
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(m, 23, 23);
  streep.setColor(QColor(0, 150, 60));
  p.setPen(streep);
  p.drawEllipse(m, 15, 15);
  streep.setColor(QColor(235, 60, 0));
  p.setPen(streep);
  p.drawEllipse(m, 7, 7);
  p.restore();
}

// The maker's logo: the clown beside the name, a row of pieces, on a bright card.
void TekenLogoOntwerp(QPainter& p) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  QLinearGradient kaart(0, 0, 0, 290);
  kaart.setColorAt(0, QColor(255, 250, 200));
  kaart.setColorAt(1, QColor(255, 210, 140));
  p.setPen(QPen(QColor(200, 60, 0), 6));
  p.setBrush(kaart);
  p.drawRoundedRect(QRectF(4, 4, 426, 282), 28, 28);
  TekenClownHoofd(p, QRectF(14, 24, 170, 170));
  QFont f(QStringLiteral("Liberation Sans"));
  f.setBold(true);
  f.setPixelSize(50);
  QPainterPath naam;
  naam.addText(QPointF(0, 0), f, QStringLiteral("VORLAK"));
  const QRectF nb = naam.boundingRect();
  naam.translate(313 - nb.center().x(), 95 - nb.center().y());
  p.setPen(QPen(Qt::white, 8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  p.drawPath(naam);
  p.setPen(QPen(QColor(120, 0, 0), 2));
  p.setBrush(QColor(220, 20, 30));
  p.drawPath(naam);
  f.setPixelSize(22);
  p.setFont(f);
  p.setPen(QColor(0, 0, 170));
  p.drawText(QRectF(200, 128, 226, 30), Qt::AlignCenter, QStringLiteral("educatieve software"));
  TekenSchijf(p, QPointF(90, 240), 28, true, false);
  TekenSchijf(p, QPointF(160, 240), 28, false, true);
  TekenSchijf(p, QPointF(230, 240), 28, true, true);
  TekenSchijf(p, QPointF(300, 240), 28, false, false);
  TekenSchijf(p, QPointF(370, 240), 28, true, false);
  p.restore();
}

}  // namespace

// The clown's head inside the square box `k`: hair tufts, face, painted eyes, red nose, wide
// smile, and a striped hat with a pom-pom.
void TekenClownHoofd(QPainter& p, const QRectF& k) {
  const double s = k.width() / 100.0;
  auto P = [&](double x, double y) { return QPointF(k.x() + x * s, k.y() + y * s); };
  auto R = [&](double x, double y, double b, double h) {
    return QRectF(k.x() + x * s, k.y() + y * s, b * s, h * s);
  };
  const QPen lijn(QColor(60, 30, 20), 1.6 * s, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  // 1. Curly orange hair on both sides.
  p.setPen(QPen(QColor(190, 70, 0), 1.2 * s));
  p.setBrush(QColor(255, 120, 10));
  const double krul[][2] = {{8, 40},  {4, 52},  {9, 64},  {17, 33},
                            {92, 40}, {96, 52}, {91, 64}, {83, 33}};
  for (const auto& c : krul) p.drawEllipse(P(c[0], c[1]), 9 * s, 9 * s);
  // 2. The face.
  QRadialGradient huid(P(45, 50), 45 * s);
  huid.setColorAt(0, QColor(255, 236, 214));
  huid.setColorAt(1, QColor(248, 205, 170));
  p.setPen(lijn);
  p.setBrush(huid);
  p.drawEllipse(R(15, 28, 70, 66));
  // 3. White paint around the eyes and the mouth.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255));
  p.drawEllipse(R(26, 42, 20, 22));
  p.drawEllipse(R(54, 42, 20, 22));
  p.drawEllipse(R(28, 66, 44, 24));
  // 4. Rosy cheeks.
  p.setBrush(QColor(255, 120, 140, 150));
  p.drawEllipse(R(19, 63, 13, 10));
  p.drawEllipse(R(68, 63, 13, 10));
  // 5. Eyes with a shine, and arched brows.
  p.setBrush(QColor(40, 90, 200));
  p.drawEllipse(R(31, 48, 10, 11));
  p.drawEllipse(R(59, 48, 10, 11));
  p.setBrush(QColor(20, 20, 30));
  p.drawEllipse(R(33.5, 50.5, 5, 6));
  p.drawEllipse(R(61.5, 50.5, 5, 6));
  p.setBrush(Qt::white);
  p.drawEllipse(R(36, 51, 2.4, 2.4));
  p.drawEllipse(R(64, 51, 2.4, 2.4));
  p.setPen(QPen(QColor(60, 30, 20), 2.2 * s, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  p.drawArc(R(28, 38, 16, 10), 30 * 16, 120 * 16);
  p.drawArc(R(56, 38, 16, 10), 30 * 16, 120 * 16);
  // 6. The big smile with a tongue.
  QPainterPath mond;
  mond.moveTo(P(32, 72));
  mond.cubicTo(P(40, 90), P(60, 90), P(68, 72));
  mond.cubicTo(P(58, 77), P(42, 77), P(32, 72));
  p.setPen(lijn);
  p.setBrush(QColor(200, 20, 40));
  p.drawPath(mond);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 110, 120));
  p.drawEllipse(R(43, 78, 14, 6));
  // 7. The red nose with a shine.
  QRadialGradient neus(P(47, 60), 9 * s);
  neus.setColorAt(0, QColor(255, 90, 90));
  neus.setColorAt(1, QColor(210, 0, 10));
  p.setPen(QPen(QColor(140, 0, 0), 1.2 * s));
  p.setBrush(neus);
  p.drawEllipse(P(50, 64), 8.5 * s, 8.5 * s);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255, 200));
  p.drawEllipse(R(45, 59, 4, 3));
  // 8. The striped hat, tilted a little, with a pom-pom.
  QPainterPath hoed;
  hoed.moveTo(P(24, 34));
  hoed.lineTo(P(56, 0));
  hoed.lineTo(P(78, 34));
  hoed.closeSubpath();
  p.setPen(lijn);
  p.setBrush(QColor(40, 170, 80));
  p.drawPath(hoed);
  p.save();
  p.setClipPath(hoed);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 215, 0));
  for (int i = 0; i < 4; ++i) {
    QPainterPath band;
    const double y = 6 + i * 8;
    band.moveTo(P(0, y + 8));
    band.lineTo(P(100, y - 2));
    band.lineTo(P(100, y + 2));
    band.lineTo(P(0, y + 12));
    band.closeSubpath();
    p.drawPath(band);
  }
  p.restore();
  p.setPen(lijn);
  p.setBrush(QColor(255, 80, 160));
  p.drawEllipse(P(56, 1), 6 * s, 6 * s);
  p.setBrush(QColor(255, 255, 255));
  p.drawRoundedRect(R(20, 31, 62, 6), 3 * s, 3 * s);
  p.restore();
}

void TekenBordBeeld(QPainter& p, const QRectF& vak, int nummer) {
  if (nummer < BeeldLichteSchijf || nummer > BeeldGekozen) return;
  p.save();
  p.translate(vak.topLeft());
  p.scale(vak.width() / 65.0, vak.height() / 65.0);
  if (nummer == BeeldGekozen)
    TekenSelectie(p);
  else
    TekenSchijf(p, QPointF(32, 31.5), 28.5, nummer <= BeeldLichteDam,
                nummer == BeeldLichteDam || nummer == BeeldDonkereDam);
  p.restore();
}

void TekenLogo(QPainter& p, const QRectF& plaats) {
  p.save();
  p.translate(plaats.topLeft());
  p.scale(plaats.width() / LogoBreedte, plaats.height() / LogoHoogte);
  TekenLogoOntwerp(p);
  p.restore();
}

}  // namespace velvik
