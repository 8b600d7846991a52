// The game window for a player without a mouse or without sight: keyboard play on the board,
// the focus square, Tab through the window, and the squares' names and the spoken moves as
// screen readers get them (through Qt's accessibility interfaces).

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

#include "rules/stellingtekst.h"
#include "sound/muziek.h"
#include "tests/hulp/vensterbasis.h"
#include "ui/frmvelvik.h"
#include "ui/markeerlaag.h"

using namespace velvik;

class ToetsenbordTest : public test::VensterBasis {
  Q_OBJECT

 private:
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
    OpenVenster();
    venster_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(venster_.get()));
  }
  void cleanup() { SluitVenster(); }

  // The board has the keyboard when the window opens, on a1, without a ring until a key is
  // used; Tab reaches "Spel starten" and Space presses it, and the board has the keyboard
  // again, the ring on a1 only.
  void focusBijHetOpenenEnStarten() {
    QCOMPARE(QApplication::focusWidget(), venster_->VakjeOp(56));
    QCOMPARE(Focusringen(), QList<int>{});
    Druk(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), Knop("cmdStarten"));
    QCOMPARE(Focusringen(), QList<int>{});
    Druk(Qt::Key_Space);
    QVERIFY(venster_->Flow().SpelBezig());
    QCOMPARE(QApplication::focusWidget(), venster_->VakjeOp(56));
    QCOMPARE(Focusringen(), QList<int>{56});
    // Up goes to the dark square above, Page Down one square diagonally down to the right.
    Druk(Qt::Key_Up);
    QCOMPARE(QApplication::focusWidget(), venster_->VakjeOp(49));
    Druk(Qt::Key_PageDown);
    QCOMPARE(QApplication::focusWidget(), venster_->VakjeOp(58));
    QCOMPARE(Focusringen(), QList<int>{58});
  }

  // The ring shows once a key is used and hides at the next mouse click; a menu command
  // chosen with F10 leaves the keys on the board.
  void ringVolgtToetsenEnMuis() {
    QTest::mouseClick(Knop("cmdStarten"), Qt::LeftButton);
    QVERIFY(venster_->Flow().SpelBezig());
    QCOMPARE(Focusringen(), QList<int>{});
    Druk(Qt::Key_Up);
    QCOMPARE(Focusringen(), QList<int>{49});
    QTest::mouseClick(venster_->VakjeOp(63), Qt::LeftButton);
    QCOMPARE(Focusringen(), QList<int>{});
    Druk(Qt::Key_Right);
    QCOMPARE(Focusringen().size(), 1);
    const int voor = Focusringen().front();
    // F10, the menu opened with Down, one step down to "Tip", Enter: the tip is shown and the
    // arrows move the ring on.
    Druk(Qt::Key_F10);
    QCOMPARE(QApplication::focusWidget(), venster_->menuBar());
    Druk(Qt::Key_Down);
    QTRY_VERIFY(QApplication::activePopupWidget() != nullptr);
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Down);
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Return);
    QTRY_VERIFY(QApplication::activePopupWidget() == nullptr);
    // (The offscreen platform gives the window its activation back only when asked.)
    venster_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(venster_.get()));
    QTRY_COMPARE(QApplication::focusWidget(), venster_->VakjeOp(voor));
    QCOMPARE(Focusringen(), QList<int>{voor});
    Druk(Qt::Key_Up);
    QVERIFY(Focusringen() != QList<int>{voor});
    QCOMPARE(Focusringen().size(), 1);
  }

  // A game played with keys alone: "Spel starten" by Tab and Space, a man chosen with Enter,
  // let go with Escape, moved with the arrows and Enter; the computer answers and the report
  // line says both moves; Backspace takes them back. Then a double capture entered leg by leg
  // with the keys wins the game, and Enter closes the message box.
  void eenSpelMetAlleenToetsen() {
    venster_->findChild<QAction*>(QStringLiteral("mnuMakkelijk1"))->trigger();
    Druk(Qt::Key_Tab);
    Druk(Qt::Key_Space);
    QVERIFY(venster_->Flow().SpelBezig());
    for (Qt::Key k : {Qt::Key_Up, Qt::Key_Up, Qt::Key_Right, Qt::Key_Return}) Druk(k);
    QCOMPARE(venster_->VakjeOp(42)->Beeld(), 5);
    Druk(Qt::Key_Escape);
    QCOMPARE(venster_->VakjeOp(42)->Beeld(), 1);
    for (Qt::Key k : {Qt::Key_Space, Qt::Key_Home, Qt::Key_Enter}) Druk(k);
    QCOMPARE(venster_->Flow().AantalBeurten(), 2);
    QCOMPARE(venster_->VakjeOp(33)->Beeld(), 1);
    const QString verslag = Label("lblUitleg")->text();
    QVERIFY2(verslag.startsWith(QStringLiteral("De computer speelde ")) &&
                 verslag.endsWith(QStringLiteral(". Jij bent aan de beurt.")),
             qPrintable(verslag));
    QCOMPARE(Naam(33), QStringLiteral("b4: witte schijf"));
    Druk(Qt::Key_Backspace);
    QCOMPARE(venster_->Flow().AantalBeurten(), 0);
    QCOMPARE(Naam(33), QStringLiteral("b4: leeg"));
    QCOMPARE(Naam(42), QStringLiteral("c3: witte schijf"));

    // c3xe5xg7 takes the last two pieces: c3 is screen square 42, e5 28 and g7 14.
    std::string fout;
    const auto slag = LeesStellingTekst("1:37:46,64", fout);
    QVERIFY(slag.has_value());
    venster_->Flow().ZetStelling(*slag);
    venster_->Flow().TekenBord(*slag);
    QCOMPARE(QApplication::focusWidget(), venster_->VakjeOp(33));
    for (Qt::Key k :
         {Qt::Key_PageDown, Qt::Key_Return, Qt::Key_PageUp, Qt::Key_PageUp, Qt::Key_Return})
      Druk(k);
    QCOMPARE(Naam(28), QStringLiteral("e5: witte schijf, gekozen"));
    QCOMPARE(Naam(35), QStringLiteral("d4: leeg"));
    // The message box of the win is closed with Enter, as the player would.
    QString melding;
    QTimer antwoord;
    connect(&antwoord, &QTimer::timeout, this, [&] {
      if (QWidget* box = QApplication::activeModalWidget()) {
        melding = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))->text();
        QTest::keyClick(box, Qt::Key_Return);
      }
    });
    antwoord.start(20);
    for (Qt::Key k : {Qt::Key_PageUp, Qt::Key_PageUp, Qt::Key_Return}) Druk(k);
    antwoord.stop();
    QCOMPARE(melding, QStringLiteral("Speler 1 wint dit spel !"));
    QVERIFY(Label("lblUitleg")
                ->text()
                .startsWith(
                    QStringLiteral("Jij hebt gewonnen! De computer heeft geen schijven meer.")));
    // The new game starts with the keyboard on a1 again, back from the message box.
    QCOMPARE(venster_->focusWidget(), venster_->VakjeOp(56));
    QCOMPARE(Focusringen(), QList<int>{56});
  }

  // Screen readers see every square as a button named after its square and piece, press it
  // like a click, and read the report line by its accessible name.
  void namenVoorSchermlezers() {
    QCOMPARE(Naam(42), QStringLiteral("c3: leeg"));
    QTest::mouseClick(Knop("cmdStarten"), Qt::LeftButton);
    QAccessibleInterface* verslag = QAccessible::queryAccessibleInterface(Label("lblUitleg"));
    QVERIFY(verslag != nullptr);
    QCOMPARE(verslag->text(QAccessible::Name),
             QStringLiteral("Het spel begint. Jij bent aan de beurt."));
    QAccessibleInterface* c3 = QAccessible::queryAccessibleInterface(venster_->VakjeOp(42));
    QVERIFY(c3 != nullptr);
    QCOMPARE(c3->role(), QAccessible::Button);
    QCOMPARE(c3->text(QAccessible::Name), QStringLiteral("c3: witte schijf"));
    QVERIFY(c3->state().focusable);
    QCOMPARE(Naam(7), QStringLiteral("h8: zwarte schijf"));
    QCOMPARE(Naam(0), QStringLiteral("a8: leeg"));
    QCOMPARE(Naam(1), QStringLiteral("b8: zwarte schijf"));
    QAccessibleActionInterface* actie = c3->actionInterface();
    QVERIFY(actie != nullptr);
    QVERIFY(actie->actionNames().contains(QAccessibleActionInterface::pressAction()));
    actie->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(venster_->VakjeOp(42)->Beeld(), 5);
    QCOMPARE(c3->text(QAccessible::Name), QStringLiteral("c3: witte schijf, gekozen"));
  }

  // Tab goes round the board, the buttons shown ("Tip" while a person is to move) and the
  // check box when it can be used, and reaches the board once, at its focus square.
  void tabRondDoorHetVenster() {
    venster_->findChild<QAction*>(QStringLiteral("mnuSpeler2"))->trigger();
    QTest::mouseClick(Knop("cmdStarten"), Qt::LeftButton);
    Druk(Qt::Key_Right);
    QCOMPARE(QApplication::focusWidget(), venster_->VakjeOp(58));
    QList<QWidget*> rond;
    for (int i = 0; i < 4; ++i) {
      Druk(Qt::Key_Tab);
      rond << QApplication::focusWidget();
    }
    QWidget* tip = Knop("cmdTip");
    QWidget* omdraaien = venster_->findChild<QWidget*>(QStringLiteral("chkOmdraaien"));
    QCOMPARE(rond, (QList<QWidget*>{tip, omdraaien, venster_->VakjeOp(58), tip}));
  }
};

QTEST_MAIN(ToetsenbordTest)
#include "toetsenbord_test.moc"
