// Draws the game's pictures: the five board pictures, the hand pointer and the logo (PNG,
// compiled into the game), the turn pictures and the closing screen's clown (PNG, turned into
// GIF by maak.sh), and the decoration velvik.wmf, written as a real metafile. Everything is
// drawn here from shapes; nothing is taken from elsewhere.
//
//   velvik-beeldmaker REPOSITORY WORKFOLDER
//
// Writes ui/beelden/*.png and Beeld/velvik.wmf into the repository; Pwit.png, Pzwart.png,
// clown.png and the preview velvik-wmf.png (the metafile drawn by the game's own reader) into
// the work folder.

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QString>

#include <cmath>
#include <cstdio>
#include <numbers>

#include "tools/beeldmaker/wmfschrijver.h"
#include "wmf/wmfspeler.h"

namespace {

using velvik::beeldmaker::Rgb;
using velvik::beeldmaker::WmfSchrijver;

// The colours the board pictures share with the turn pictures and the decoration.
const QColor Room(250, 240, 205);     // light (side 1) disc
const QColor RoomRand(176, 140, 78);  // its rim and rings
const QColor Grijs(92, 92, 100);      // dark (side 2) disc
const QColor GrijsRand(30, 30, 36);
const QColor DameGeel(255, 206, 0);  // the ring of a king
const QColor DameRood(214, 24, 32);  // the centre of a king

QImage NieuwBeeld(int b, int h, QColor achtergrond = Qt::transparent) {
  QImage beeld(b, h, QImage::Format_ARGB32_Premultiplied);
  beeld.fill(achtergrond);
  return beeld;
}

void Bewaar(const QImage& beeld, const QString& pad) {
  if (!beeld.save(pad)) {
    std::fprintf(stderr, "beeldmaker: kan %s niet schrijven\n", qPrintable(pad));
    std::exit(1);
  }
  std::printf("%s\n", qPrintable(pad));
}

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

QImage BordSchijf(bool licht, bool dame) {
  QImage beeld = NieuwBeeld(65, 65);
  QPainter p(&beeld);
  TekenSchijf(p, QPointF(32, 31.5), 28.5, licht, dame);
  return beeld;
}

// The selection mark: a very pale disc with dashed rings, bright enough to see on the dark
// square at a glance.
QImage Selectie() {
  QImage beeld = NieuwBeeld(65, 65);
  QPainter p(&beeld);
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
  return beeld;
}

// The pointing hand: a white glove with a black outline, the index finger up; its tip is the
// pointer's hot spot (13, 5).
QImage Hand() {
  QImage beeld = NieuwBeeld(32, 32);
  QPainter p(&beeld);
  p.setRenderHint(QPainter::Antialiasing);
  QPainterPath vinger;
  vinger.addRoundedRect(QRectF(10.5, 2.5, 5, 16), 2.5, 2.5);
  QPainterPath hand = vinger;
  for (int i = 0; i < 3; ++i) {
    QPainterPath knokkel;
    knokkel.addRoundedRect(QRectF(15.5 + 4 * i, 11.5 + i, 4.2, 10), 2, 2);
    hand = hand.united(knokkel);
  }
  QPainterPath palm;
  palm.addRoundedRect(QRectF(10.5, 15, 17.2, 12.5), 3.5, 3.5);
  hand = hand.united(palm);
  QPainterPath duim;
  duim.moveTo(11, 25);
  duim.lineTo(6.5, 20.5);
  duim.cubicTo(4.5, 18.5, 6.5, 15.5, 9, 17);
  duim.lineTo(11.5, 19);
  duim.closeSubpath();
  hand = hand.united(duim);
  p.setPen(QPen(Qt::black, 1.3));
  p.setBrush(Qt::white);
  p.drawPath(hand);
  p.setPen(QPen(Qt::black, 0.9));
  p.drawLine(QPointF(15.6, 15), QPointF(15.6, 19));
  p.drawLine(QPointF(19.6, 16), QPointF(19.6, 20));
  p.drawLine(QPointF(23.6, 17), QPointF(23.6, 21));
  // A cuff at the wrist.
  p.setPen(QPen(Qt::black, 1.1));
  p.setBrush(QColor(60, 120, 230));
  p.drawRoundedRect(QRectF(12, 26.5, 14.5, 4.5), 1.2, 1.2);
  return beeld;
}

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

// The closing screen's friendly clown, waving, on the closing screen's peach background.
QImage Clown() {
  QImage beeld = NieuwBeeld(425, 401, QColor(255, 224, 192));
  QPainter p(&beeld);
  p.setRenderHint(QPainter::Antialiasing);
  const QPen lijn(QColor(60, 30, 20), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  // 1. Balloons on the left and right.
  auto ballon = [&](QPointF m, QColor c, QPointF touw) {
    p.setPen(QPen(QColor(90, 90, 90), 1.5));
    QPainterPath t;
    t.moveTo(m + QPointF(0, 34));
    t.cubicTo(m + QPointF(-10, 70), touw + QPointF(10, -30), touw);
    p.setBrush(Qt::NoBrush);
    p.drawPath(t);
    QRadialGradient g(m - QPointF(8, 10), 40);
    g.setColorAt(0, c.lighter(150));
    g.setColorAt(1, c);
    p.setPen(QPen(c.darker(150), 1.5));
    p.setBrush(g);
    p.drawEllipse(m, 27, 33);
    p.setBrush(c.darker(120));
    p.drawEllipse(QRectF(m.x() - 4, m.y() + 32, 8, 5));
  };
  ballon(QPointF(52, 70), QColor(230, 40, 40), QPointF(88, 228));
  ballon(QPointF(372, 64), QColor(40, 110, 230), QPointF(337, 228));
  ballon(QPointF(392, 150), QColor(250, 200, 0), QPointF(337, 228));
  // 2. The body: a polka-dot suit with a ruffled collar.
  QPainterPath romp;
  romp.moveTo(120, 401);
  romp.cubicTo(120, 300, 150, 270, 212, 270);
  romp.cubicTo(275, 270, 305, 300, 305, 401);
  romp.closeSubpath();
  p.setPen(lijn);
  p.setBrush(QColor(150, 60, 200));
  p.drawPath(romp);
  p.save();
  p.setClipPath(romp);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 230, 60));
  for (int y = 300; y < 401; y += 30)
    for (int x = 135 + (y / 30 % 2) * 15; x < 300; x += 30) p.drawEllipse(QPointF(x, y), 6, 6);
  p.restore();
  // 3. A waving arm on each side, with white gloves.
  p.setPen(QPen(QColor(60, 30, 20), 2.5));
  p.setBrush(QColor(150, 60, 200));
  QPainterPath armL;
  armL.moveTo(140, 310);
  armL.cubicTo(110, 290, 90, 260, 82, 232);
  armL.lineTo(104, 224);
  armL.cubicTo(112, 250, 130, 275, 156, 290);
  armL.closeSubpath();
  p.drawPath(armL);
  QPainterPath armR;
  armR.moveTo(285, 310);
  armR.cubicTo(315, 290, 335, 260, 343, 232);
  armR.lineTo(321, 224);
  armR.cubicTo(313, 250, 295, 275, 269, 290);
  armR.closeSubpath();
  p.drawPath(armR);
  p.setBrush(Qt::white);
  p.drawEllipse(QPointF(90, 222), 17, 15);
  p.drawEllipse(QPointF(335, 222), 17, 15);
  for (int i = -1; i <= 1; ++i) {
    p.drawEllipse(QPointF(84 + 8 * i, 206), 4.5, 8);
    p.drawEllipse(QPointF(341 + 8 * i, 206), 4.5, 8);
  }
  // 4. Collar ruffle and bow tie.
  p.setBrush(Qt::white);
  for (int i = 0; i < 7; ++i) p.drawEllipse(QPointF(152 + i * 20, 272 + (i % 2) * 4), 16, 11);
  p.setBrush(QColor(20, 150, 230));
  QPainterPath strik;
  strik.moveTo(212, 276);
  strik.lineTo(178, 258);
  strik.lineTo(178, 296);
  strik.closeSubpath();
  strik.moveTo(212, 276);
  strik.lineTo(246, 258);
  strik.lineTo(246, 296);
  strik.closeSubpath();
  p.drawPath(strik);
  p.setBrush(QColor(255, 230, 60));
  p.drawEllipse(QPointF(212, 276), 8, 8);
  // 5. The head on top.
  TekenClownHoofd(p, QRectF(102, 20, 220, 220));
  return beeld;
}

// The maker's logo: the clown beside the name, a row of pieces, on a bright card.
QImage Logo() {
  QImage beeld = NieuwBeeld(434, 290);
  QPainter p(&beeld);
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
  return beeld;
}

// A turn picture: the piece of the side to move on the window's grey, exactly the size of the
// picture control it is shown in.
QImage Beurt(bool licht) {
  QImage beeld = NieuwBeeld(41, 41, QColor(224, 224, 224));
  QPainter p(&beeld);
  TekenSchijf(p, QPointF(20, 19.5), 18, licht, false);
  return beeld;
}

// The decoration beside the board as a metafile, in twips: a small board in the game's
// colours with a light man about to jump a dark one, a king and the name of the game.
std::vector<std::uint8_t> VelvikWmf() {
  constexpr int B = 2295, H = 1935;
  WmfSchrijver w(B, H, 1440);
  w.VensterOorsprong(0, 0);
  w.VensterGrootte(B, H);
  w.MapModus(8);  // anisotropic; our reader needs no map mode and skips the record

  // 1. Background and frame.
  int pen = w.Pen(0, 40, {0, 0, 128});
  int penseel = w.Penseel(0, {255, 250, 215});
  w.Kies(pen);
  w.Kies(penseel);
  w.AfgerondeRechthoek(20, 20, B - 20, H - 20, 300, 300);
  w.Wis(penseel);
  w.Wis(pen);

  // 2. The name at the top, with a shadow.
  const int letter = w.Lettertype(-400, 700, "Arial");
  w.Kies(letter);
  w.Achtergrondmodus(1);
  w.Tekstuitlijning(6);  // centred, top
  w.Tekstkleur({120, 200, 120});
  w.Tekst(B / 2 + 30, 110, "Velvik");
  w.Tekstkleur({0, 128, 0});
  w.Tekst(B / 2, 80, "Velvik");
  w.Wis(letter);

  // 3. A board of 4 x 3 squares: pale yellow, the dark squares in one poly-polygon.
  constexpr int L = 447, T = 650, V = 350;
  pen = w.Pen(0, 20, {64, 32, 0});
  penseel = w.Penseel(0, {255, 255, 192});
  w.Kies(pen);
  w.Kies(penseel);
  w.Rechthoek(L, T, L + 4 * V, T + 3 * V);
  w.Wis(penseel);
  penseel = w.Penseel(0, {128, 64, 0});
  w.Kies(penseel);
  const int geenPen = w.Pen(5, 0, {0, 0, 0});
  w.Kies(geenPen);
  std::vector<std::vector<std::pair<int, int>>> donker;
  for (int r = 0; r < 3; ++r)
    for (int k = 0; k < 4; ++k)
      if ((r + k) % 2 == 1) {
        const int x = L + k * V, y = T + r * V;
        donker.push_back({{x, y}, {x + V, y}, {x + V, y + V}, {x, y + V}});
      }
  w.MeerVeelhoek(donker);
  w.Wis(penseel);
  w.Kies(pen);
  penseel = w.Penseel(1, {0, 0, 0});
  w.Kies(penseel);
  w.Rechthoek(L, T, L + 4 * V, T + 3 * V);
  w.Wis(penseel);
  w.Wis(pen);

  // 4. The pieces: a disc with a ring and a highlight arc; a king has a broad yellow ring and
  //    a red centre with a crown instead of the ring.
  auto midden = [&](int kolom, int rij) {
    return std::pair<int, int>{L + kolom * V + V / 2, T + rij * V + V / 2};
  };
  auto schijf = [&](int kolom, int rij, Rgb vlak, Rgb rand, bool dame) {
    const auto [mx, my] = midden(kolom, rij);
    const int r = 140;
    w.Bewaar();
    const int p1 = w.Pen(0, 18, rand);
    const int b1 = w.Penseel(0, vlak);
    w.Kies(p1);
    w.Kies(b1);
    w.Ellips(mx - r, my - r, mx + r, my + r);
    if (dame) {
      const int fijn = w.Pen(0, 8, {120, 80, 0});
      const int geel = w.Penseel(0, {255, 206, 0});
      const int rood = w.Penseel(0, {214, 24, 32});
      w.Kies(fijn);
      w.Kies(geel);
      w.Ellips(mx - 105, my - 105, mx + 105, my + 105);
      w.Kies(rood);
      w.Ellips(mx - 72, my - 72, mx + 72, my + 72);
      w.Kies(geel);
      w.Veelhoek({{mx - 44, my + 32},
                  {mx - 44, my - 26},
                  {mx - 20, my + 2},
                  {mx, my - 40},
                  {mx + 20, my + 2},
                  {mx + 44, my - 26},
                  {mx + 44, my + 32}});
      w.Herstel();
      w.Wis(rood);
      w.Wis(geel);
      w.Wis(fijn);
    } else {
      const int leeg = w.Penseel(1, {0, 0, 0});
      w.Kies(leeg);
      w.Ellips(mx - 95, my - 95, mx + 95, my + 95);
      w.Ellips(mx - 50, my - 50, mx + 50, my + 50);
      w.Herstel();
      w.Wis(leeg);
    }
    const int glans = w.Pen(0, 22, {255, 255, 255});
    w.Bewaar();
    w.Kies(glans);
    w.Boog(mx - 118, my - 118, mx + 118, my + 118, mx - 20, my - 118, mx - 118, my - 20);
    w.Herstel();
    w.Wis(glans);
    w.Wis(b1);
    w.Wis(p1);
  };
  const Rgb room{250, 240, 205}, roomRand{176, 140, 78};
  const Rgb grijs{92, 92, 100}, grijsRand{30, 30, 36};
  schijf(1, 2, room, roomRand, false);    // the light man that jumps
  schijf(2, 1, grijs, grijsRand, false);  // the dark man it takes
  schijf(0, 1, room, roomRand, true);     // a light king
  schijf(3, 2, grijs, grijsRand, true);   // a dark king

  // 5. The jump: a red arrow from the light man over the dark one to the empty square on the
  //    far row.
  const auto [vx, vy] = midden(1, 2);
  const auto [nx, ny] = midden(3, 0);
  pen = w.Pen(0, 45, {230, 0, 0});
  w.Kies(pen);
  w.Lijnenreeks({{vx + 70, vy - 70}, {nx - 100, ny + 100}});
  penseel = w.Penseel(0, {230, 0, 0});
  w.Kies(penseel);
  w.Veelhoek({{nx - 20, ny + 20}, {nx - 62, ny + 154}, {nx - 154, ny + 62}});
  w.Wis(penseel);
  w.Wis(pen);
  return w.Bytes();
}

void BewaarBytes(const std::vector<std::uint8_t>& bytes, const QString& pad) {
  QFile f(pad);
  if (!f.open(QIODevice::WriteOnly) ||
      f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size())) !=
          static_cast<qint64>(bytes.size())) {
    std::fprintf(stderr, "beeldmaker: kan %s niet schrijven\n", qPrintable(pad));
    std::exit(1);
  }
  std::printf("%s\n", qPrintable(pad));
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  if (argc != 3) {
    std::fprintf(stderr, "gebruik: velvik-beeldmaker REPOSITORY WERKMAP\n");
    return 2;
  }
  const QString repo = QString::fromLocal8Bit(argv[1]);
  const QString werk = QString::fromLocal8Bit(argv[2]);

  Bewaar(BordSchijf(true, false), repo + "/ui/beelden/bord1.png");
  Bewaar(BordSchijf(true, true), repo + "/ui/beelden/bord2.png");
  Bewaar(BordSchijf(false, false), repo + "/ui/beelden/bord3.png");
  Bewaar(BordSchijf(false, true), repo + "/ui/beelden/bord4.png");
  Bewaar(Selectie(), repo + "/ui/beelden/bord5.png");
  Bewaar(Hand(), repo + "/ui/beelden/hand.png");
  Bewaar(Logo(), repo + "/ui/beelden/logo.png");
  Bewaar(Beurt(true), werk + "/Pwit.png");
  Bewaar(Beurt(false), werk + "/Pzwart.png");
  Bewaar(Clown(), werk + "/clown.png");

  const QString wmf = repo + "/Beeld/velvik.wmf";
  BewaarBytes(VelvikWmf(), wmf);
  // The decoration as the game shows it (153 x 129) and twice as big, through our own reader.
  for (const int maal : {1, 2}) {
    const QImage voorbeeld = velvik::WmfBeeld(wmf, QSize(153 * maal, 129 * maal));
    if (voorbeeld.isNull()) {
      std::fprintf(stderr, "beeldmaker: velvik.wmf wordt door de lezer geweigerd\n");
      return 1;
    }
    Bewaar(voorbeeld, werk + QStringLiteral("/velvik-wmf-%1.png").arg(maal));
  }
  return 0;
}
