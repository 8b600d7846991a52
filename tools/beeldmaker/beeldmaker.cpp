// Draws the game's pictures: the hand pointer (PNG, compiled into the game), the turn pictures
// and the closing screen's clown (PNG, turned into GIF by maak.sh), and the decoration
// velvik.wmf, written as a real metafile. The pieces, the selection mark and the logo are the
// game's own art (ui/tekenwerk), which the game draws at the size shown; here they are drawn
// at their design sizes as previews. Everything is drawn from shapes; nothing is taken from
// elsewhere.
//
//   velvik-beeldmaker REPOSITORY WORKFOLDER
//
// Writes ui/beelden/hand.png and Beeld/velvik.wmf into the repository; Pwit.png, Pzwart.png,
// clown.png, the previews bord1..5.png and logo.png, and velvik-wmf.png (the metafile drawn by the
// game's own reader) into the work folder.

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
#include "ui/tekenwerk.h"
#include "wmf/wmfspeler.h"

namespace {

using velvik::TekenClownHoofd;
using velvik::TekenSchijf;
using velvik::beeldmaker::Rgb;
using velvik::beeldmaker::WmfSchrijver;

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

// The board pictures and the logo, drawn by the game's own art at their design sizes.
QImage BordBeeld(int nummer) {
  QImage beeld = NieuwBeeld(65, 65);
  QPainter p(&beeld);
  velvik::TekenBordBeeld(p, QRectF(0, 0, 65, 65), nummer);
  return beeld;
}

QImage Logo() {
  QImage beeld = NieuwBeeld(velvik::LogoBreedte, velvik::LogoHoogte);
  QPainter p(&beeld);
  velvik::TekenLogo(p, QRectF(0, 0, velvik::LogoBreedte, velvik::LogoHoogte));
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

  Bewaar(BordBeeld(1), werk + "/bord1.png");
  Bewaar(BordBeeld(2), werk + "/bord2.png");
  Bewaar(BordBeeld(3), werk + "/bord3.png");
  Bewaar(BordBeeld(4), werk + "/bord4.png");
  Bewaar(BordBeeld(5), werk + "/bord5.png");
  Bewaar(Hand(), repo + "/ui/beelden/hand.png");
  Bewaar(Logo(), werk + "/logo.png");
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
