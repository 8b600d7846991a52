// The game window for a player without a mouse or without sight: keyboard play on the board,
// the focus square, Tab through the window, and the squares' names and the spoken moves as
// screen readers get them (through Qt's accessibility interfaces).

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include "rules/stellingtekst.h"
#include "sound/muziek.h"
#include "tests/hulp/nepspeler.h"
#include "ui/frmvelvik.h"
#include "ui/markeerlaag.h"

using namespace velvik;

class ToetsenbordTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<QTemporaryDir> map_;
  std::unique_ptr<test::NepSpeler> speler_;
  std::unique_ptr<Muziek> muziek_;
  std::unique_ptr<frmVelvik> venster_;

  QLabel* Label(const char* naam) { return venster_->findChild<QLabel*>(QLatin1String(naam)); }
  QPushButton* Knop(const char* naam) {
    return venster_->findChild<QPushButton*>(QLatin1String(naam));
  }
  // A key as the player presses it: to whatever has the keyboard.
  void Druk(Qt::Key toets) {
    QWidget* focus = QApplication::focusWidget();
    QVERIFY(focus != nullptr);
    QTest::keyClick(focus, toets);
  }
  // The squares that show the focus ring.
  QList<int> Focusringen() const {
    QList<int> vakjes;
    for (int i = 0; i < 64; ++i)
      if (venster_->MarkeringOp(i)->HeeftFocus()) vakjes << i;
    return vakjes;
  }
  QString Naam(int vakje) const {
    QAccessibleInterface* toegang = QAccessible::queryAccessibleInterface(venster_->VakjeOp(vakje));
    return toegang != nullptr ? toegang->text(QAccessible::Name) : QStringLiteral("(geen)");
  }

 private slots:
  void init() {
    map_ = std::make_unique<QTemporaryDir>();
    QVERIFY(map_->isValid());
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(map_->path()));
    QDir::setCurrent(map_->path());
    speler_ = std::make_unique<test::NepSpeler>();
    muziek_ = std::make_unique<Muziek>(*speler_);
    venster_ = std::make_unique<frmVelvik>(*muziek_);
    venster_->show();
    venster_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(venster_.get()));
  }

  void cleanup() {
    venster_.reset();
    muziek_.reset();
    speler_.reset();
    QDir::setCurrent(QDir::tempPath());
    map_.reset();
  }

  // The board has the keyboard when the window opens, on a1; Tab reaches "Spel starten" and
  // Space presses it, and the board has the keyboard again, the ring on a1 only.
  void focusBijHetOpenenEnStarten() {
    QCOMPARE(QApplication::focusWidget(), venster_->VakjeOp(56));
    QCOMPARE(Focusringen(), QList<int>{56});
    Druk(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), Knop("cmdStarten"));
    QCOMPARE(Focusringen(), QList<int>{});
    Druk(Qt::Key_Space);
    QVERIFY(venster_->Flow().SpelBezig);
    QCOMPARE(QApplication::focusWidget(), venster_->VakjeOp(56));
    QCOMPARE(Focusringen(), QList<int>{56});
    Druk(Qt::Key_Up);
    Druk(Qt::Key_Right);
    QCOMPARE(QApplication::focusWidget(), venster_->VakjeOp(49));
    QCOMPARE(Focusringen(), QList<int>{49});
  }
};

QTEST_MAIN(ToetsenbordTest)
#include "toetsenbord_test.moc"
