// The game's pictures on the Qt side: the board pictures and the pointer compiled in, the
// picture files of Beeld/, and our metafile drawn by our own reader, checked pixel by pixel.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <cmath>
#include <cstdlib>
#include <random>

#include "ui/beelden.h"

namespace velvik {
namespace {

QImage Argb(const QImage& beeld) { return beeld.convertToFormat(QImage::Format_ARGB32); }

// True when the pixel is opaque and within `marge` of the colour in every channel.
bool Lijkt(const QImage& beeld, QPointF p, QColor verwacht, int marge = 28) {
  const QColor c = beeld.pixelColor(static_cast<int>(p.x()), static_cast<int>(p.y()));
  return c.alpha() > 240 && std::abs(c.red() - verwacht.red()) <= marge &&
         std::abs(c.green() - verwacht.green()) <= marge &&
         std::abs(c.blue() - verwacht.blue()) <= marge;
}

std::string Kleur(const QImage& beeld, QPointF p) {
  const QColor c = beeld.pixelColor(static_cast<int>(p.x()), static_cast<int>(p.y()));
  return QStringLiteral("rgba(%1,%2,%3,%4)")
      .arg(c.red())
      .arg(c.green())
      .arg(c.blue())
      .arg(c.alpha())
      .toStdString();
}

int Helderheid(const QColor& c) { return (c.red() * 3 + c.green() * 6 + c.blue()) / 10; }

const QColor Rood(214, 24, 32);
const QColor Geel(255, 206, 0);

struct BordGeval {
  int nummer;
  bool licht;  // the disc's colour around the centre
  bool dame;
  friend void PrintTo(const BordGeval& g, std::ostream* uit) { *uit << "beeld " << g.nummer; }
};

class BordBeelden : public ::testing::TestWithParam<BordGeval> {};

// Each board picture is a 65 x 65 disc on a transparent square: light or dark as its side,
// a king with a yellow ring and a red centre, a man without them.
TEST_P(BordBeelden, SchijfOpDoorzichtigVak) {
  const BordGeval g = GetParam();
  const QImage b = Argb(BordBeeld(g.nummer).toImage());
  ASSERT_EQ(b.size(), QSize(65, 65));
  for (const QPoint hoek : {QPoint(0, 0), QPoint(64, 0), QPoint(0, 64), QPoint(64, 64)})
    EXPECT_EQ(b.pixelColor(hoek).alpha(), 0) << "hoek " << hoek.x() << "," << hoek.y();
  const QPointF m(32, 31.5);
  const QPointF rand = m + QPointF(-24, 0);  // between the rim and the outer ring
  const int helder = Helderheid(b.pixelColor(rand.toPoint()));
  EXPECT_EQ(b.pixelColor(rand.toPoint()).alpha(), 255);
  if (g.licht)
    EXPECT_GT(helder, 190) << Kleur(b, rand);
  else
    EXPECT_LT(helder, 120) << Kleur(b, rand);
  const QPointF ring = m + QPointF(15.7, 0), kern = m + QPointF(0, 10);
  EXPECT_EQ(Lijkt(b, ring, Geel, 40), g.dame) << Kleur(b, ring);
  EXPECT_EQ(Lijkt(b, kern, Rood, 50), g.dame) << Kleur(b, kern);
}

INSTANTIATE_TEST_SUITE_P(Stukken, BordBeelden,
                         ::testing::Values(BordGeval{1, true, false}, BordGeval{2, true, true},
                                           BordGeval{3, false, false}, BordGeval{4, false, true}),
                         [](const ::testing::TestParamInfo<BordGeval>& info) {
                           return "beeld" + std::to_string(info.param.nummer);
                         });

// The selection mark is a very pale disc whose rings are dashed: along a ring, bright dashes
// alternate with the pale ground.
TEST(Beelden, SelectietekenHeeftGestreepteRingen) {
  const QImage b = Argb(BordBeeld(5).toImage());
  ASSERT_EQ(b.size(), QSize(65, 65));
  EXPECT_EQ(b.pixelColor(0, 0).alpha(), 0);
  EXPECT_GT(Helderheid(b.pixelColor(32, 20)), 220);  // pale ground between the rings
  int streep = 0, tussen = 0;
  for (int i = 0; i < 360; ++i) {
    const double a = i * 3.14159265 / 180;
    const QColor c =
        b.pixelColor(QPointF(32.5 + 23 * std::cos(a), 32.5 + 23 * std::sin(a)).toPoint());
    if (c.red() > 180 && c.green() < 130) ++streep;
    if (Helderheid(c) > 225) ++tussen;
  }
  EXPECT_GT(streep, 60);
  EXPECT_GT(tussen, 30);
  EXPECT_TRUE(BordBeeld(0).isNull());
  EXPECT_TRUE(BordBeeld(6).isNull());
}

// Pictures are drawn at the size shown: at a device pixel ratio of 2 a square of 65 holds the
// same pixels as the picture drawn for a square of 130, and a piece four times as large keeps
// sharp edges (its rim goes from the square's colour to the disc within a few pixels).
TEST(Beelden, GetekendOpDeGrootteDieGetoondWordt) {
  for (int nummer = 1; nummer <= 5; ++nummer) {
    const QPixmap dubbel = BordBeeld(nummer, 65, 2.0);
    EXPECT_EQ(dubbel.devicePixelRatio(), 2.0);
    EXPECT_EQ(dubbel.deviceIndependentSize().toSize(), QSize(65, 65));
    EXPECT_EQ(Argb(dubbel.toImage()), Argb(BordBeeld(nummer, 130).toImage())) << nummer;
  }
  const QImage groot = Argb(BordBeeld(1, 260).toImage());
  ASSERT_EQ(groot.size(), QSize(260, 260));
  // Along the middle row from the left: transparent outside, opaque disc inside, and the
  // step between them narrow, as a drawn edge is and a stretched 65-pixel one is not.
  int buiten = -1, binnen = -1;
  for (int x = 0; x < 130; ++x) {
    const int alfa = groot.pixelColor(x, 126).alpha();
    if (alfa < 10) buiten = x;
    if (alfa > 245 && binnen < 0) binnen = x;
  }
  ASSERT_GE(buiten, 0);
  ASSERT_GT(binnen, buiten);
  EXPECT_LE(binnen - buiten, 3);
  const QPixmap logo = LogoBeeld(QSize(868, 580), 2.0);
  EXPECT_EQ(logo.size(), QSize(1736, 1160));
}

// The hand pointer is 32 x 32 with its hot spot on the fingertip, which is drawn there.
TEST(Beelden, HandCursorWijstMetDeVinger) {
  const QCursor c = HandCursor();
  EXPECT_EQ(c.hotSpot(), QPoint(13, 5));
  const QImage b = Argb(c.pixmap().toImage());
  ASSERT_EQ(b.size(), QSize(32, 32));
  EXPECT_EQ(b.pixelColor(13, 5).alpha(), 255);
  EXPECT_EQ(b.pixelColor(13, 0).alpha(), 0);  // nothing above the tip
  EXPECT_EQ(b.pixelColor(31, 0).alpha(), 0);
  EXPECT_EQ(LogoBeeld().size(), QSize(434, 290));
}

// The picture files that go beside the program load with Qt's GIF reader at the size of the
// place they fill; the turn pictures show the side's colour.
TEST(Beelden, BeeldbestandenLaden) {
  const QString map = QStringLiteral(VELVIK_BEELDMAP);
  const QImage wit = Argb(QImage(map + "/Pwit.gif"));
  const QImage zwart = Argb(QImage(map + "/Pzwart.gif"));
  const QImage clown = Argb(QImage(map + "/clown.gif"));
  ASSERT_EQ(wit.size(), QSize(41, 41));
  ASSERT_EQ(zwart.size(), QSize(41, 41));
  ASSERT_EQ(clown.size(), QSize(425, 401));
  EXPECT_GT(Helderheid(wit.pixelColor(20, 12)), 190);
  EXPECT_LT(Helderheid(zwart.pixelColor(20, 12)), 120);
  EXPECT_TRUE(Lijkt(clown, QPointF(2, 398), QColor(255, 224, 192), 4));  // the screen's peach
}

// Picture files are looked up in Beeld beside the program itself.
TEST(Beelden, BeeldPadLigtNaastHetProgramma) {
  const QString pad = BeeldPad(QStringLiteral("Pwit.gif"));
  EXPECT_TRUE(QFileInfo(pad).isAbsolute());
  const QString programma = QFileInfo(QCoreApplication::applicationFilePath()).canonicalPath();
  EXPECT_EQ(pad, programma + QStringLiteral("/Beeld/Pwit.gif"));
}

// Started through a symbolic link, the program still finds Beeld beside its real file. The
// test runs itself through a link in a temporary folder and gives the expected path along.
TEST(Beelden, BeeldPadVolgtEenLinkNaarHetProgramma) {
  const QByteArray verwacht = qgetenv("VELVIK_BEELDPAD_VERWACHT");
  if (!verwacht.isEmpty()) {
    EXPECT_EQ(BeeldPad(QStringLiteral("clown.gif")), QString::fromUtf8(verwacht));
    return;
  }
  QTemporaryDir map;
  ASSERT_TRUE(map.isValid());
  const QString link = map.filePath(QStringLiteral("velvik-link"));
  ASSERT_TRUE(QFile::link(QCoreApplication::applicationFilePath(), link));
  QProcessEnvironment omgeving = QProcessEnvironment::systemEnvironment();
  omgeving.insert(QStringLiteral("VELVIK_BEELDPAD_VERWACHT"),
                  QFileInfo(QCoreApplication::applicationFilePath()).canonicalPath() +
                      QStringLiteral("/Beeld/clown.gif"));
  QProcess kind;
  kind.setProcessEnvironment(omgeving);
  kind.setProcessChannelMode(QProcess::MergedChannels);
  kind.start(link, {QStringLiteral("--gtest_filter=Beelden.BeeldPadVolgtEenLinkNaarHetProgramma")});
  ASSERT_TRUE(kind.waitForFinished(30000));
  EXPECT_EQ(kind.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(kind.exitCode(), 0) << kind.readAll().toStdString();
}

// A picture beside the program is loaded only from a regular file: a pipe or a link to a device
// in its place leaves the place empty, at once. The test runs a copy of itself from a temporary
// folder that has such a Beeld folder beside it.
TEST(Beelden, LaadBeeldAlleenUitEenGewoonBestand) {
  if (qEnvironmentVariableIsSet("VELVIK_BEELD_PROEF")) {
    EXPECT_FALSE(LaadBeeld(QStringLiteral("goed.gif")).isNull());
    EXPECT_TRUE(LaadBeeld(QStringLiteral("pijp.gif")).isNull());
    EXPECT_TRUE(LaadBeeld(QStringLiteral("nul.gif")).isNull());
    EXPECT_TRUE(LaadBeeld(QStringLiteral("weg.gif")).isNull());
    return;
  }
  QTemporaryDir map;
  ASSERT_TRUE(map.isValid());
  ASSERT_TRUE(QDir(map.path()).mkdir(QStringLiteral("Beeld")));
  const QString beeld = map.filePath(QStringLiteral("Beeld/"));
  ASSERT_TRUE(QFile::copy(QStringLiteral(VELVIK_BEELDMAP) + "/Pwit.gif", beeld + "goed.gif"));
  ASSERT_EQ(::mkfifo(QFile::encodeName(beeld + "pijp.gif").constData(), 0600), 0);
  ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), beeld + "nul.gif"));
  const QString kopie = map.filePath(QStringLiteral("beelden-kopie"));
  ASSERT_TRUE(QFile::copy(QCoreApplication::applicationFilePath(), kopie));
  QProcessEnvironment omgeving = QProcessEnvironment::systemEnvironment();
  omgeving.insert(QStringLiteral("VELVIK_BEELD_PROEF"), QStringLiteral("1"));
  QProcess kind;
  kind.setProcessEnvironment(omgeving);
  kind.setProcessChannelMode(QProcess::MergedChannels);
  kind.start(kopie, {QStringLiteral("--gtest_filter=Beelden.LaadBeeldAlleenUitEenGewoonBestand")});
  ASSERT_TRUE(kind.waitForFinished(30000));
  EXPECT_EQ(kind.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(kind.exitCode(), 0) << kind.readAll().toStdString();
}

// Our metafile through our reader: board colours, pieces, the frame and the name land where
// the file puts them, at the size the game shows it and at double that size.
TEST(WmfSpeler, TekentOnsBestand) {
  for (const int maal : {1, 2}) {
    const QImage b =
        Argb(WmfBeeld(QStringLiteral(VELVIK_WMF_BESTAND), QSize(153 * maal, 129 * maal)));
    ASSERT_FALSE(b.isNull());
    // Logical units (twips) to pixels: the 2295 x 1935 picture fills the image.
    auto px = [&](double x, double y) { return QPointF(x * maal / 15.0, y * maal / 15.0); };
    SCOPED_TRACE(maal);
    EXPECT_EQ(b.pixelColor(0, 0).alpha(), 0);  // outside the rounded frame
    EXPECT_TRUE(Lijkt(b, px(1147, 20), QColor(0, 0, 128))) << Kleur(b, px(1147, 20));
    EXPECT_TRUE(Lijkt(b, px(972, 825), QColor(128, 64, 0), 8)) << Kleur(b, px(972, 825));
    EXPECT_TRUE(Lijkt(b, px(622, 825), QColor(255, 255, 192), 8)) << Kleur(b, px(622, 825));
    EXPECT_TRUE(Lijkt(b, px(972, 1525), QColor(250, 240, 205), 12)) << Kleur(b, px(972, 1525));
    EXPECT_TRUE(Lijkt(b, px(1373, 1226), QColor(92, 92, 100), 12)) << Kleur(b, px(1373, 1226));
    EXPECT_TRUE(Lijkt(b, px(622, 1222), Rood)) << Kleur(b, px(622, 1222));
    EXPECT_TRUE(Lijkt(b, px(710, 1175), Geel)) << Kleur(b, px(710, 1175));
    int groen = 0;
    for (int y = 0; y < b.height() * 560 / 1935; ++y)
      for (int x = 0; x < b.width(); ++x) {
        const QColor c = b.pixelColor(x, y);
        if (c.green() > c.red() + 60 && c.green() > c.blue() + 60) ++groen;
      }
    EXPECT_GT(groen, 60 * maal * maal);  // the green name "Velvik"
  }
}

// Drawing a metafile leaves the painter as it was, so a window can go on painting.
TEST(WmfSpeler, LaatDePainterOngemoeid) {
  const auto bestand = wmf::LeesWmfBestand(VELVIK_WMF_BESTAND);
  ASSERT_TRUE(bestand.has_value());
  QImage b(200, 200, QImage::Format_ARGB32_Premultiplied);
  b.fill(Qt::white);
  QPainter p(&b);
  p.translate(7, 9);
  p.setPen(QPen(Qt::red, 3));
  p.setBrush(Qt::blue);
  p.setClipRect(QRect(0, 0, 150, 150));
  const QTransform t = p.worldTransform();
  const QRegion clip = p.clipRegion();
  SpeelWmf(*bestand, p, QRectF(10, 10, 153, 129));
  EXPECT_EQ(p.worldTransform(), t);
  EXPECT_EQ(p.pen(), QPen(Qt::red, 3));
  EXPECT_EQ(p.brush(), QBrush(Qt::blue));
  EXPECT_EQ(p.clipRegion(), clip);
  p.end();
  // Drawing stayed inside its target (shifted by the painter's own translation).
  EXPECT_EQ(b.pixelColor(5, 100), QColor(Qt::white));
  EXPECT_EQ(b.pixelColor(190, 100), QColor(Qt::white));
}

// A missing, cut or foreign file gives no picture, and so does an empty size.
TEST(WmfSpeler, KapotBestandGeeftGeenBeeld) {
  QTemporaryDir map;
  ASSERT_TRUE(map.isValid());
  QFile heel(QStringLiteral(VELVIK_WMF_BESTAND));
  ASSERT_TRUE(heel.open(QIODevice::ReadOnly));
  const QByteArray bytes = heel.readAll();
  auto schrijf = [&](const QString& naam, const QByteArray& inhoud) {
    QFile f(map.filePath(naam));
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(inhoud);
    return f.fileName();
  };
  const QSize maat(153, 129);
  EXPECT_TRUE(WmfBeeld(map.filePath(QStringLiteral("velvik.wmf")), maat).isNull());
  EXPECT_TRUE(WmfBeeld(schrijf("half.wmf", bytes.left(bytes.size() / 2)), maat).isNull());
  EXPECT_TRUE(WmfBeeld(schrijf("leeg.wmf", {}), maat).isNull());
  EXPECT_TRUE(WmfBeeld(schrijf("tekst.wmf", "geen metabestand\n"), maat).isNull());
  EXPECT_TRUE(WmfBeeld(map.path(), maat).isNull());
  EXPECT_TRUE(WmfBeeld(QStringLiteral(VELVIK_WMF_BESTAND), QSize(0, 129)).isNull());
  EXPECT_FALSE(WmfBeeld(schrijf("kopie.wmf", bytes), maat).isNull());
}

// Garbled copies that the reader still accepts (huge coordinates, odd windows, fonts, arcs)
// are drawn without harm.
TEST(WmfSpeler, VerminkteKopieenTekenenVeilig) {
  QFile heel(QStringLiteral(VELVIK_WMF_BESTAND));
  ASSERT_TRUE(heel.open(QIODevice::ReadOnly));
  const QByteArray bytes = heel.readAll();
  std::mt19937 toeval(7);
  QImage b(153, 129, QImage::Format_ARGB32_Premultiplied);
  int getekend = 0;
  for (int ronde = 0; ronde < 300; ++ronde) {
    std::vector<std::uint8_t> kopie(bytes.begin(), bytes.end());
    for (int i = 0; i < 4; ++i) {
      const std::size_t j =
          std::uniform_int_distribution<std::size_t>(22 + 18, kopie.size() - 1)(toeval);
      kopie[j] = static_cast<std::uint8_t>(std::uniform_int_distribution<int>(0, 255)(toeval));
    }
    const auto m = wmf::LeesWmf(kopie);
    if (!m) continue;
    b.fill(Qt::transparent);
    QPainter p(&b);
    SpeelWmf(*m, p, QRectF(0, 0, 153, 129));
    p.end();
    ++getekend;
  }
  EXPECT_GT(getekend, 0);
}

}  // namespace
}  // namespace velvik

int main(int argc, char** argv) {
  // The tests draw off screen; the platform is chosen before the application exists, also when
  // CTest lists the tests.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
