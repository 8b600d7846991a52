// The two metafile players draw the same picture: the one on a QPainter (the desktop game) and
// the one that writes SVG (the browser edition), the SVG rendered here by Qt's SVG renderer.
// Both images are compared in small blocks, so a shape that one player leaves out, draws in
// another colour or puts elsewhere shows, while the two renderers' antialiasing does not.

#include <gtest/gtest.h>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "tests/wmf/proefkaart.h"
#include "wmf/wmfspeler.h"
#include "wmf/wmfsvg.h"

namespace velvik::wmf {
namespace {

using namespace proef;

QImage Leeg(const QSize& maat) {
  QImage b(maat, QImage::Format_ARGB32_Premultiplied);
  b.fill(Qt::transparent);
  return b;
}

QImage MetPainter(const Metabestand& m, const QSize& maat) {
  QImage b = Leeg(maat);
  QPainter p(&b);
  SpeelWmf(m, p, QRectF(QPointF(0, 0), QSizeF(maat)));
  return b;
}

QImage AlsSvg(const Metabestand& m, const QSize& maat) {
  QSvgRenderer svg(QByteArray::fromStdString(WmfAlsSvg(m)));
  EXPECT_TRUE(svg.isValid());
  QImage b = Leeg(maat);
  QPainter p(&b);
  svg.render(&p, QRectF(QPointF(0, 0), QSizeF(maat)));
  return b;
}

// The largest difference, over blocks of `blok` pixels, of a block's mean in any channel
// (alpha included), and where it is.
struct Verschil {
  double grootste = 0;
  int x = 0, y = 0;
};
Verschil Vergelijk(const QImage& a, const QImage& b, int blok) {
  Verschil v;
  for (int by = 0; by + blok <= a.height(); by += blok)
    for (int bx = 0; bx + blok <= a.width(); bx += blok) {
      int som[4] = {0, 0, 0, 0};
      for (int y = by; y < by + blok; ++y)
        for (int x = bx; x < bx + blok; ++x) {
          const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
          som[0] += qRed(p) - qRed(q);
          som[1] += qGreen(p) - qGreen(q);
          som[2] += qBlue(p) - qBlue(q);
          som[3] += qAlpha(p) - qAlpha(q);
        }
      for (const int s : som) {
        const double d = std::abs(s) / double(blok * blok);
        if (d > v.grootste) v = {d, bx, by};
      }
    }
  return v;
}

// Measured on 8 x 8 blocks: the two renderers' glyphs and edges stay below 30 (the text a pixel
// apart), while the pieces' highlight arcs left out, or the pens' round caps and joins, come
// out at 60 and more from twice the game's size up; a fill in the wrong colour at 220 and more.
constexpr int Blok = 8;
constexpr double Toegestaan = 40;

void TekenBeide(const Metabestand& m, const QSize& maat) {
  const QImage a = MetPainter(m, maat), b = AlsSvg(m, maat);
  const Verschil v = Vergelijk(a, b, Blok);
  EXPECT_LE(v.grootste, Toegestaan)
      << "at (" << v.x << ", " << v.y << ") of " << maat.width() << " x " << maat.height();
  // Something was drawn, or the comparison says nothing.
  int getekend = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) getekend += qAlpha(a.pixel(x, y)) > 0;
  EXPECT_GT(getekend, a.width() * a.height() / 4);
}

TEST(Spelers, TekenenOnsBestandGelijk) {
  const auto m = LeesWmfBestand(VELVIK_WMF_BESTAND);
  ASSERT_TRUE(m.has_value());
  for (const int maal : {1, 2, 3}) {
    SCOPED_TRACE(maal);
    TekenBeide(*m, QSize(153 * maal, 129 * maal));
  }
}

// A card with every kind of shape, pen and text setting that both players draw alike, the
// window moved halfway and SaveDC and RestoreDC around it. It is drawn at its own proportions,
// as the browser shows a picture (Qt's SVG renderer would stretch the whole of it instead).
Metabestand Proefkaart() {
  const Kleur rood{220, 30, 30}, blauw{30, 40, 200}, geel{250, 210, 40}, groen{20, 150, 60},
      zwart{0, 0, 0};
  return Bestand(
      3000, 2400,
      {
          Op(Soort::Achtergrondmodus, {}, 1),
          MaakPen(0, 0, 30, blauw),
          MaakPenseel(1, 0, geel),
          Kies(0),
          Kies(1),
          Op(Soort::AfgerondeRechthoek, {{100, 100}, {900, 700}, {300, 200}}),
          MaakPenseel(2, 0, rood),
          Kies(2),
          Op(Soort::Taartpunt, {{1000, 100}, {1800, 700}, {1800, 400}, {1400, 100}}),
          Op(Soort::Koorde, {{1900, 100}, {2900, 700}, {1900, 400}, {2400, 700}}),
          MaakPen(3, 0, 60, groen),
          Kies(3),
          Op(Soort::Boog, {{100, 800}, {900, 1400}, {100, 1100}, {900, 1100}}),
          Op(Soort::Ellips, {{1000, 800}, {1800, 1400}}),
          // A pen style on a thick pen; the dashes are long enough not to blur.
          MaakPen(4, 1, 80, zwart),
          Kies(4),
          Op(Soort::Lijnenreeks, {{1900, 900}, {2900, 900}, {2900, 1300}}),
          Op(Soort::NaarPunt, {{1900, 1350}}),
          Op(Soort::LijnNaar, {{2500, 1350}}),
          MaakPen(5, 5, 0, zwart),
          Kies(5),
          // A star: its middle is filled by the winding rule, left open by the
          // alternate one.
          Op(Soort::Vulmodus, {}, 2),
          Op(Soort::Veelhoek, {{500, 1500}, {740, 2300}, {100, 1800}, {900, 1800}, {260, 2300}}),
          Op(Soort::Vulmodus, {}, 1),
          Meer({{1000, 1500},
                {1800, 1500},
                {1800, 2300},
                {1000, 2300},
                {1200, 1700},
                {1600, 1700},
                {1600, 2100},
                {1200, 2100}},
               {4, 4}),
          Op(Soort::BewaarToestand),
          // Half the window's size: what follows is drawn twice as large, from
          // (1900, 1500) on.
          Op(Soort::VensterOorsprong, {{950, 750}}),
          Op(Soort::VensterGrootte, {{1500, 1200}}),
          Kies(0),
          Kies(1),
          Op(Soort::Rechthoek, {{1000, 800}, {1200, 900}}),
          Op(Soort::HerstelToestand, {}, -1),
          Op(Soort::Rechthoek, {{1900, 2100}, {2900, 2300}}),
          MaakLetter(6, -200, 700),
          Kies(6),
          Kleurop(Soort::Tekstkleur, groen),
          Op(Soort::Tekstuitlijning, {}, 6),  // centred, top
          Tekst({1500, 700}, "Dammen"),
          Op(Soort::Tekstuitlijning, {}, 2 + 24),  // right, baseline
          Tekst({2900, 1500}, "Schijf"),
          // Upwards in a window stretched twice as wide: the text is stretched
          // along its line, as wide as the window makes it.
          Op(Soort::BewaarToestand),
          Op(Soort::VensterOorsprong, {{490, 0}}),
          Op(Soort::VensterGrootte, {{1500, 2400}}),
          MaakLetter(7, -120, 400, 900),
          Kies(7),
          Op(Soort::Tekstuitlijning, {}, 8),  // left, bottom
          Tekst({980, 2300}, "Dam"),
          Op(Soort::HerstelToestand, {}, -1),
      });
}

TEST(Spelers, TekenenDeProefkaartGelijk) {
  const Metabestand m = Proefkaart();
  for (const QSize& maat : {QSize(300, 240), QSize(450, 360), QSize(750, 600)}) {
    SCOPED_TRACE(maat.width());
    TekenBeide(m, maat);
  }
}

}  // namespace
}  // namespace velvik::wmf

int main(int argc, char** argv) {
  // Drawn off screen; the platform is chosen before the application exists, also when CTest
  // lists the tests.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
