// The windows at the screen sizes players have, from 640 x 480 to 4K: the game window and the
// side screens scale their design into the space they get, every control stays on the screen,
// the board fills the height, and the panel's texts never cross its border line.

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <memory>

#include "sound/muziek.h"
#include "tests/hulp/nepspeler.h"
#include "ui/frmeinde.h"
#include "ui/frmgebruik.h"
#include "ui/frmhelp.h"
#include "ui/frmregels.h"
#include "ui/frmvelvik.h"
#include "ui/zijscherm.h"

using namespace velvik;

namespace {

const QColor Lijnkleur(0, 0, 128);

// The window's own rectangle of a control.
QRect InVenster(const QWidget* widget) {
  return QRect(widget->mapTo(widget->window(), QPoint(0, 0)), widget->size());
}

// Every visible control of `venster` lies inside the window; the first that does not, named.
QString BuitenBeeld(QWidget* venster) {
  const QRect binnen(QPoint(0, 0), venster->size());
  for (QWidget* w : venster->findChildren<QWidget*>()) {
    if (w->isWindow() || !w->isVisibleTo(venster) || w->objectName().startsWith("qt_")) continue;
    if (!binnen.contains(InVenster(w)))
      return QStringLiteral("%1 %2 at %3,%4 %5x%6")
          .arg(QString::fromLatin1(w->metaObject()->className()), w->objectName())
          .arg(InVenster(w).x())
          .arg(InVenster(w).y())
          .arg(w->width())
          .arg(w->height());
  }
  return {};
}

// The x of the first navy pixel at or right of `vanaf` on row `y` of the client area: the
// panel's border line as it is painted.
int LijnOp(const QImage& vlak, int y, int vanaf) {
  for (int x = std::max(0, vanaf); x < vlak.width(); ++x)
    if (vlak.pixelColor(x, y) == Lijnkleur) return x;
  return -1;
}

}  // namespace

class OpmaakTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    map_ = std::make_unique<QTemporaryDir>();
    QVERIFY(map_->isValid());
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(map_->path()));
  }

  void spelvenster_data() {
    QTest::addColumn<QSize>("scherm");
    QTest::newRow("640x480") << QSize(640, 480);
    QTest::newRow("800x600") << QSize(800, 600);
    QTest::newRow("1024x768") << QSize(1024, 768);
    QTest::newRow("1366x768") << QSize(1366, 768);
    QTest::newRow("1920x1080") << QSize(1920, 1080);
    QTest::newRow("3840x2160") << QSize(3840, 2160);
  }

  // At each size: one factor fits the design into the client area, the board's squares are
  // 65 design pixels at that factor and the board takes at least 80 % of the screen's height,
  // every control is on the screen, and a long name and a score of 99 stay left of the line.
  void spelvenster() {
    QFETCH(QSize, scherm);
    test::NepSpeler speler;
    Muziek muziek(speler);
    frmVelvik venster(muziek);
    venster.setWindowState(Qt::WindowNoState);
    venster.setGeometry(QRect(QPoint(0, 0), scherm));
    venster.show();
    QVERIFY(QTest::qWaitForWindowExposed(&venster));
    QCOMPARE(venster.size(), scherm);

    // The factor, worked out here from the client area and the design's 801 x 553 pixels.
    const QWidget* vlak = venster.centralWidget();
    const double factor = std::min(vlak->width() / 801.0, vlak->height() / 553.0);
    QVERIFY2(std::abs(venster.Opmaak().Factor() - factor) < 1e-9,
             qPrintable(QString::number(factor)));
    const int vakje = venster.VakjeOp(9)->width();
    QVERIFY2(std::abs(vakje - 65 * factor) <= 1.0, qPrintable(QString::number(vakje)));
    QVERIFY(std::abs(venster.VakjeOp(9)->height() - vakje) <= 1);
    const QRect bord = InVenster(venster.VakjeOp(0)).united(InVenster(venster.VakjeOp(63)));
    QVERIFY2(bord.height() >= 0.8 * scherm.height(), qPrintable(QString::number(bord.height())));
    // Centred: as much room left of the board as right of the information line.
    const QRect info = InVenster(venster.findChild<QLabel*>("lblInfo"));
    QVERIFY(std::abs(bord.left() - (scherm.width() - 1 - info.right())) <= 2);

    // Fonts grow with the window: the start button's 18 points are 24 design pixels.
    const auto* starten = venster.findChild<QPushButton*>("cmdStarten");
    QVERIFY(std::abs(starten->font().pixelSize() - 24 * factor) <= 1.0);

    // The menu bar and its menus read at least as large as the panel's smallest text.
    int kleinste = 1000;
    for (const QLabel* label : vlak->findChildren<QLabel*>())
      if (label->isVisible() && !label->text().isEmpty())
        kleinste = std::min(kleinste, label->font().pixelSize());
    QVERIFY(kleinste < 1000);
    QVERIFY2(venster.menuBar()->font().pixelSize() >= kleinste,
             qPrintable(QStringLiteral("menu %1 px, panel %2 px")
                            .arg(venster.menuBar()->font().pixelSize())
                            .arg(kleinste)));
    for (const QMenu* menu : venster.menuBar()->findChildren<QMenu*>())
      QCOMPARE(menu->font().pixelSize(), venster.menuBar()->font().pixelSize());

    // With a kept game, "Verder spelen" stands below "Spel starten" and neither covers the
    // decoration, which keeps its shape; without one the decoration has its whole place.
    const auto* logo = venster.findChild<QLabel*>("imgVelvik");
    const auto* verder = venster.findChild<QPushButton*>("cmdVerder");
    venster.ZetKnop(Knop::Verder, false, false);
    const QRect heel = logo->geometry();
    QCOMPARE(heel, venster.Opmaak().Plaats(QRectF(584, 256, 153, 129)));
    venster.ZetKnop(Knop::Verder, true, true);
    QApplication::processEvents();
    QVERIFY(verder->isVisible() && logo->isVisible());
    QVERIFY(!logo->geometry().isEmpty());
    for (const QPushButton* knop : {starten, verder})
      QVERIFY2(!knop->geometry().intersects(logo->geometry()), qPrintable(knop->objectName()));
    QVERIFY(std::abs(logo->width() * heel.height() - logo->height() * heel.width()) <=
            heel.width() + heel.height());
    venster.ZetKnop(Knop::Verder, false, false);
    QCOMPARE(logo->geometry(), heel);

    // The longest texts the panel gets: names of any length and two-digit scores.
    const std::string lang(40, 'W');
    venster.ZetTekst(Label::SpelerBeurt, lang);
    venster.ZetTekst(Label::ScoreSpeler1, lang + " - 12");
    venster.ZetTekst(Label::ScoreSpeler2, "Computer - 12");
    venster.ZetTekst(Label::AantalBeurten, "7");
    venster.ZetTekst(Label::Score1, "Speler 1 - 99");
    venster.ZetTekst(Label::Score2, lang + " - 99");
    venster.ZetZichtbaar(Label::Score1, true);
    venster.ZetZichtbaar(Label::Score2, true);
    venster.ZetKnop(Knop::Ongedaan, true, true);
    QApplication::processEvents();
    QCOMPARE(BuitenBeeld(&venster), QString());
    QVERIFY(QRect(QPoint(0, 0), scherm).contains(InVenster(venster.menuBar())));

    const QImage beeld = venster.centralWidget()->grab().toImage();
    const int verhouding = static_cast<int>(beeld.devicePixelRatio());
    for (const char* naam :
         {"Labels0", "lblSpelerBeurt", "Labels10", "lblAantalBeurten", "Labels1", "lblScoreSpeler1",
          "lblScoreSpeler2", "lblScores", "lblScore1", "lblScore2"}) {
      const auto* label = venster.findChild<QLabel*>(QLatin1String(naam));
      QVERIFY(label != nullptr);
      const QRect plaats = label->geometry();
      const int lijn = LijnOp(beeld, plaats.center().y() * verhouding,
                              venster.VakjeOp(7)->geometry().right() * verhouding + 2 * verhouding);
      // Past the left line, the next navy pixel is the line that closes the panel.
      int voorbij = lijn;
      while (voorbij >= 0 && voorbij < beeld.width() &&
             beeld.pixelColor(voorbij, plaats.center().y() * verhouding) == Lijnkleur)
        ++voorbij;
      const int rechts = LijnOp(beeld, plaats.center().y() * verhouding, voorbij);
      QVERIFY2(rechts > 0, naam);
      QVERIFY2(plaats.right() < rechts / verhouding,
               qPrintable(QStringLiteral("%1 ends at %2, line at %3")
                              .arg(QLatin1String(naam))
                              .arg(plaats.right())
                              .arg(rechts / verhouding)));
      // The text is whole inside the label.
      const int tekst = QFontMetrics(label->font()).horizontalAdvance(label->text());
      QVERIFY2(tekst <= plaats.width(), naam);
    }
    // Short texts keep the design font (15.75 points, 21 pixels); only a long one shrinks.
    QCOMPARE(venster.findChild<QLabel*>("lblAantalBeurten")->font().pixelSize(),
             std::max(1, static_cast<int>(std::lround(21 * factor))));
    QVERIFY(venster.findChild<QLabel*>("lblScoreSpeler1")->font().pixelSize() <
            venster.findChild<QLabel*>("lblScoreSpeler2")->font().pixelSize());
  }

  void zijschermen_data() { spelvenster_data(); }

  // The side screens at each size keep every control on the screen, scaled at one factor.
  void zijschermen() {
    QFETCH(QSize, scherm);
    frmHelp help;
    frmRegels regels;
    frmGebruik gebruik;
    frmEinde einde;
    for (QWidget* zij : std::initializer_list<QWidget*>{&help, &regels, &gebruik, &einde}) {
      zij->setGeometry(QRect(QPoint(0, 0), scherm));
      zij->show();
      QVERIFY(QTest::qWaitForWindowExposed(zij));
      QCOMPARE(BuitenBeeld(zij), QString());
      zij->hide();
    }
    // The help text's 14.25 points (19 pixels) grow with the screen as its box does.
    const auto* knop = help.findChild<QPushButton*>("cmdSluiten");
    QVERIFY(knop->width() >= 97 * std::min(scherm.width() / 801.0, scherm.height() / 545.0) - 2);
  }

  // Maximised, a window takes the screen's whole available area even where no window manager
  // acts on the request.
  void gemaximaliseerdVultHetScherm() {
    test::NepSpeler speler;
    Muziek muziek(speler);
    frmVelvik venster(muziek);
    ToonGemaximaliseerd(&venster);
    QVERIFY(QTest::qWaitForWindowExposed(&venster));
    QCOMPARE(venster.frameGeometry(), venster.screen()->availableGeometry());
    frmHelp help;
    help.ToonGemaximaliseerd();
    QVERIFY(QTest::qWaitForWindowExposed(&help));
    QCOMPARE(help.frameGeometry(), help.screen()->availableGeometry());
  }

 private:
  std::unique_ptr<QTemporaryDir> map_;
};

int main(int argc, char* argv[]) {
  QTemporaryDir runtime;
  qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
  QApplication app(argc, argv);
  OpmaakTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "opmaak_test.moc"
