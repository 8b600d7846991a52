// The side screens around the game window: their road (what is shown, hidden and closed, and
// when the run ends), their fixed texts, the rules screen that forgets what was typed, Enter
// as "Sluiten", and the closing screen without its picture.

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <memory>

#include "ui/beelden.h"
#include "ui/frmeinde.h"
#include "ui/frmgebruik.h"
#include "ui/frmhelp.h"
#include "ui/frmintro.h"
#include "ui/frmregels.h"
#include "ui/schermen.h"

using namespace velvik;

namespace {

// Stands in for the game window: a game state that must survive, and a close handler that
// goes the way of "Stoppen", as the real window's does.
class SpelStandIn : public QWidget {
 public:
  SpelStandIn() : zet(new QLineEdit(this)) {}
  QLineEdit* zet;
  Schermen* schermen = nullptr;
  int gesloten = 0;

 protected:
  void closeEvent(QCloseEvent* event) override {
    ++gesloten;
    if (schermen != nullptr) schermen->Stoppen();
    event->accept();
  }
};

// A game window with its side screens, and a count of the times the run was ended.
struct Rit {
  explicit Rit(std::function<void()> extra = {}) {
    schermen = std::make_unique<Schermen>(&spel, [this, extra] {
      ++beeindigd;
      if (extra) extra();
    });
    spel.schermen = schermen.get();
  }
  ~Rit() { spel.schermen = nullptr; }

  // The game window as the intro leaves it, with a game going on.
  void SpelBezig() {
    spel.showMaximized();
    spel.zet->setText(QStringLiteral("33-44"));
  }

  SpelStandIn spel;
  std::unique_ptr<Schermen> schermen;
  int beeindigd = 0;
};

// Fires a timer now, after checking how long it was set to wait.
void VuurAf(QTimer& timer, int wachttijd) {
  QVERIFY(timer.isActive());
  QCOMPARE(timer.interval(), wachttijd);
  timer.start(0);
}

QStringList Alineas(const QString& tekst) {
  return tekst.chopped(2).split(QStringLiteral("\r\n\r\n"));
}

const QString ClownPad() { return BeeldPad(QStringLiteral("clown.gif")); }

}  // namespace

class SchermenTest : public QObject {
  Q_OBJECT

 private slots:
  void cleanup() { QFile::remove(ClownPad()); }

  // The run starts with the intro alone, centred, and 3000 ms later the game window is shown
  // maximised and the intro is gone; asking the intro to close changes nothing.
  void IntroGeeftWegAanSpel() {
    Rit rit;
    rit.schermen->StartIntro();
    QPointer<frmIntro> intro = rit.schermen->Intro();
    QVERIFY(intro);
    QVERIFY(intro->isVisible());
    QVERIFY(!rit.spel.isVisible());
    QVERIFY(intro->windowFlags().testFlag(Qt::FramelessWindowHint));
    const QRect scherm = intro->screen()->availableGeometry();
    QVERIFY((intro->geometry().center() - scherm.center()).manhattanLength() <= 2);

    intro->close();
    QTest::qWait(20);
    QVERIFY(intro && intro->isVisible());

    VuurAf(intro->Wachtklok(), 3000);
    QTRY_VERIFY(!intro);
    QVERIFY(rit.spel.isVisible());
    QVERIFY(rit.spel.isMaximized());
    QCOMPARE(rit.beeindigd, 0);
  }

  void ZijschermVervangtSpel_data() {
    QTest::addColumn<QString>("scherm");
    QTest::addColumn<QString>("weg");  // its button, a close request, or Escape
    for (const char* scherm : {"help", "regels", "gebruik"})
      for (const char* weg : {"knop", "sluitverzoek", "escape"})
        QTest::addRow("%s %s", scherm, weg) << scherm << weg;
  }

  // Help, rules and about hide the game window while shown; their button, a close request
  // from the window manager, or Escape wherever the keyboard is on the screen, brings it back
  // with the game untouched and never ends the run.
  void ZijschermVervangtSpel() {
    QFETCH(QString, scherm);
    QFETCH(QString, weg);
    Rit rit;
    rit.SpelBezig();

    QPushButton* knop = nullptr;
    if (scherm == QLatin1String("help")) {
      rit.schermen->ToonHelp();
      knop = qobject_cast<frmHelp*>(rit.schermen->Venster())->cmdSluiten;
    } else if (scherm == QLatin1String("regels")) {
      rit.schermen->ToonRegels();
      knop = rit.schermen->Regels()->cmdSluiten;
    } else {
      rit.schermen->ToonGebruik();
      knop = qobject_cast<frmGebruik*>(rit.schermen->Venster())->cmdSluit;
    }
    QVERIFY(knop);
    QPointer<QWidget> venster = knop->window();
    QVERIFY(venster->isVisible());
    QVERIFY(venster->isMaximized());
    QVERIFY(!rit.spel.isVisible());

    if (weg == QLatin1String("sluitverzoek")) {
      venster->close();
    } else if (weg == QLatin1String("escape")) {
      QWidget* focus = venster->focusWidget();
      QVERIFY(focus != nullptr);
      QTest::keyClick(focus, Qt::Key_Escape);
    } else {
      knop->click();
    }
    QTRY_VERIFY(rit.spel.isVisible());
    QTRY_VERIFY(!venster || !venster->isVisible());
    QCOMPARE(rit.spel.zet->text(), QStringLiteral("33-44"));
    QCOMPARE(rit.spel.gesloten, 0);
    QCOMPARE(rit.beeindigd, 0);
  }

  // From help on to the rules: a rules screen of its own replaces the help screen while the
  // game window stays hidden, and its "Sluiten" returns to the game as it was.
  void HelpNaarRegelsEnTerug() {
    Rit rit;
    rit.SpelBezig();
    rit.schermen->ToonHelp();
    QPointer<frmHelp> help = qobject_cast<frmHelp*>(rit.schermen->Venster());
    QVERIFY(help);
    help->cmdRegels->click();

    QPointer<frmRegels> regels = rit.schermen->RegelsVanHelp();
    QVERIFY(regels);
    QVERIFY(regels->isVisible());
    QVERIFY(regels != rit.schermen->Regels());
    QTRY_VERIFY(!help);
    QVERIFY(!rit.spel.isVisible());

    regels->cmdSluiten->click();
    QTRY_VERIFY(!regels);
    QVERIFY(rit.spel.isVisible());
    QCOMPARE(rit.spel.zet->text(), QStringLiteral("33-44"));
  }

  // The menu's rules screen is one instance that, opened again, shows the rules as designed
  // from the top, whatever was typed into it or scrolled before.
  void RegelsSchermVergeetGetypt() {
    Rit rit;
    rit.SpelBezig();
    rit.schermen->ToonRegels();
    frmRegels* regels = rit.schermen->Regels();
    regels->tekstvak->moveCursor(QTextCursor::End);
    QTest::keyClicks(regels->tekstvak, QStringLiteral("weg ermee"));
    regels->tekstvak->verticalScrollBar()->setValue(
        regels->tekstvak->verticalScrollBar()->maximum());
    QVERIFY(regels->Tekst() != frmRegels::RegelsTekst());
    regels->cmdSluiten->click();
    QVERIFY(!regels->isVisible());

    rit.schermen->ToonRegels();
    QCOMPARE(rit.schermen->Regels(), regels);
    QVERIFY(regels->isVisible());
    QCOMPARE(regels->Tekst(), frmRegels::RegelsTekst());
    QCOMPARE(regels->tekstvak->verticalScrollBar()->value(), 0);
  }

  void EnterIsSluiten_data() {
    QTest::addColumn<QString>("scherm");
    QTest::addColumn<int>("toets");
    QTest::addRow("help return") << "help" << int(Qt::Key_Return);
    QTest::addRow("help enter") << "help" << int(Qt::Key_Enter);
    QTest::addRow("regels return") << "regels" << int(Qt::Key_Return);
    QTest::addRow("regels enter") << "regels" << int(Qt::Key_Enter);
  }

  // Enter in the text box of help or rules presses "Sluiten" and adds no line to the text.
  void EnterIsSluiten() {
    QFETCH(QString, scherm);
    QFETCH(int, toets);
    std::unique_ptr<ZijScherm> venster;
    QPlainTextEdit* vak = nullptr;
    std::unique_ptr<QSignalSpy> sluiten;
    if (scherm == QLatin1String("help")) {
      auto* help = new frmHelp;
      venster.reset(help);
      vak = help->tekstvak;
      sluiten = std::make_unique<QSignalSpy>(help, &frmHelp::Sluiten);
    } else {
      auto* regels = new frmRegels;
      venster.reset(regels);
      vak = regels->tekstvak;
      sluiten = std::make_unique<QSignalSpy>(regels, &frmRegels::Sluiten);
    }
    const QString voor = vak->toPlainText();
    QTest::keyClick(vak, Qt::Key(toets));
    QCOMPARE(sluiten->count(), 1);
    QCOMPARE(vak->toPlainText(), voor);
  }

  // Enter on the help screen's other button presses that button, as a focused button does.
  void EnterOpAndereKnop() {
    frmHelp help;
    QSignalSpy sluiten(&help, &frmHelp::Sluiten);
    QSignalSpy regels(&help, &frmHelp::RegelsNalezen);
    QTest::keyClick(help.cmdRegels, Qt::Key_Return);
    QCOMPARE(regels.count(), 1);
    QCOMPARE(sluiten.count(), 0);
  }

  // Alt+A is the access key of the about screen's agreement button, which leads back.
  void AkkoordMetAltA() {
    frmGebruik gebruik;
    QSignalSpy akkoord(&gebruik, &frmGebruik::Akkoord);
    gebruik.show();
    gebruik.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&gebruik));
    QTest::keyClick(&gebruik, Qt::Key_A, Qt::AltModifier);
    QTRY_COMPARE(akkoord.count(), 1);  // an access key presses its button visibly, a moment later
  }

  void Teksten_data() {
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<QString>("getoond");
    QTest::addColumn<int>("aantal");
    QTest::addColumn<int>("tweeBlanco");  // paragraphs opening with "*  " (the rest "* ")
    QTest::addColumn<int>("nummer");      // one paragraph checked whole, counted from 1
    QTest::addColumn<QString>("alinea");
    frmHelp help;
    frmRegels regels;
    QTest::addRow("help 10")
        << frmHelp::HelpTekst() << help.Tekst() << 16 << 8 << 10
        << QString::fromUtf8(
               "* Als een speler nog slechts één blokje over heeft, maar dit "
               "niet kan plaatsen (dat noemt men \"remise\"), eindigt het spel "
               "onbeslist en krijgt niemand een punt bij op zijn score !");
    QTest::addRow("help 12") << frmHelp::HelpTekst() << help.Tekst() << 16 << 8 << 12
                             << QString::fromUtf8(
                                    "* Je kan een spel bewaren (Menu \"Een spel … Opslaan "
                                    "aanklikken en dat spel een naam geven) en het later gebruiken "
                                    "(Menu \"Een spel … Openen aanklikken en het spel kiezen). "
                                    "Opslaan en Openen zijn wel pas beschikbaar als je reeds een "
                                    "spel begonnen was (\"Spel starten\"). Opslaan is zeker handig "
                                    "als je (prima) scores wil bewaren.");
    QTest::addRow("help 15") << frmHelp::HelpTekst() << help.Tekst() << 16 << 8 << 15
                             << QString::fromUtf8(
                                    "* Met 'Stoppen' in het Menu beëindig je het spel.");
    QTest::addRow("regels 10") << frmRegels::RegelsTekst() << regels.Tekst() << 11 << 11 << 10
                               << QString::fromUtf8(
                                      "*  Soms kun je op meerdere manieren (met een schijf of met "
                                      "een dam, naar links of naar rechts, …) slaan. Je moet dan "
                                      "de slag uitvoeren waarmee je de meeste schijven kunt slaan "
                                      ": meerslag gaat vóór. Slaan met een dam moet dus niet als "
                                      "je met een schijf (meer schijven) kan slaan : je mag "
                                      "kiezen.");
    QTest::addRow("regels 11") << frmRegels::RegelsTekst() << regels.Tekst() << 11 << 11 << 11
                               << QString::fromUtf8(
                                      "*  Het spel is voorbij als een speler geen stukken meer "
                                      "heeft, het spel opgeeft of er sprake van \"remise\" "
                                      "(\"gelijkspel\") is. Er is remise als een speler geen "
                                      "enkele zet meer kan doen omdat hij of zij helemaal vast "
                                      "staat Er is ook remise als beide spelers bijv. alleen maar "
                                      "één dam hebben. Het is echter niet toegestaan om eindeloos "
                                      "door te spelen.");
  }

  // The help and rules texts stand exactly as designed: paragraphs apart by one empty line of
  // CR LF pairs, one line break at the end, the opening blanks, the accents and quotes; and
  // the text box shows that very text.
  void Teksten() {
    QFETCH(QString, tekst);
    QFETCH(QString, getoond);
    QFETCH(int, aantal);
    QFETCH(int, tweeBlanco);
    QFETCH(int, nummer);
    QFETCH(QString, alinea);
    QVERIFY(tekst.endsWith(QStringLiteral(".\r\n")) || tekst.endsWith(QStringLiteral("!\r\n")));
    QCOMPARE(tekst.count(QLatin1Char('\n')), tekst.count(QStringLiteral("\r\n")));
    QCOMPARE(tekst.count(QLatin1Char('\r')), tekst.count(QStringLiteral("\r\n")));
    const QStringList alineas = Alineas(tekst);
    QCOMPARE(alineas.size(), aantal);
    for (int i = 0; i < alineas.size(); ++i) {
      const QString begin = i < tweeBlanco ? QStringLiteral("*  ") : QStringLiteral("* ");
      QVERIFY2(alineas[i].startsWith(begin) && alineas[i][begin.size()] != QLatin1Char(' '),
               qPrintable(alineas[i]));
      QVERIFY(!alineas[i].contains(QLatin1Char('\n')));
    }
    QCOMPARE(alineas[nummer - 1], alinea);
    QCOMPARE(getoond, tekst);
  }

  // "Stoppen" shows the closing screen maximised and closes the game window, once even when
  // the game window's close handler asks again; 3500 ms later the run ends, once.
  void StoppenEindigtNaWachttijd() {
    Rit rit;
    rit.SpelBezig();
    rit.schermen->Stoppen();
    QPointer<frmEinde> einde = qobject_cast<frmEinde*>(rit.schermen->Venster());
    QVERIFY(einde);
    QVERIFY(einde->isVisible());
    QVERIFY(einde->isMaximized());
    QVERIFY(!rit.spel.isVisible());
    QCOMPARE(rit.spel.gesloten, 1);
    QCOMPARE(rit.beeindigd, 0);

    VuurAf(einde->Wachtklok(), 3500);
    QTRY_COMPARE(rit.beeindigd, 1);
    QTest::qWait(20);
    QCOMPARE(rit.beeindigd, 1);
  }

  // Escape leaves the intro and the closing screen to their timers.
  void EscapeWachtOpIntroEnEinde() {
    Rit rit;
    rit.schermen->StartIntro();
    QPointer<frmIntro> intro = rit.schermen->Intro();
    QVERIFY(intro);
    QTest::keyClick(intro, Qt::Key_Escape);
    QTest::qWait(20);
    QVERIFY(intro && intro->isVisible() && intro->Wachtklok().isActive());
    VuurAf(intro->Wachtklok(), 3000);
    QTRY_VERIFY(!intro);

    rit.schermen->Stoppen();
    QPointer<frmEinde> einde = qobject_cast<frmEinde*>(rit.schermen->Venster());
    QVERIFY(einde);
    QTest::keyClick(einde, Qt::Key_Escape);
    QTest::qWait(20);
    QCOMPARE(rit.beeindigd, 0);
    QVERIFY(einde && einde->Wachtklok().isActive());
    VuurAf(einde->Wachtklok(), 3500);
    QTRY_COMPARE(rit.beeindigd, 1);
  }

  // A close request on the closing screen ends the run at once, and the timer adds no second end.
  void EindeSluitverzoekEindigtMeteen() {
    Rit rit;
    rit.SpelBezig();
    rit.schermen->Stoppen();
    QPointer<frmEinde> einde = qobject_cast<frmEinde*>(rit.schermen->Venster());
    QVERIFY(einde);
    einde->close();
    QTRY_COMPARE(rit.beeindigd, 1);
    QVERIFY(!einde->Wachtklok().isActive());
  }

  void EindeMetEnZonderClown_data() {
    QTest::addColumn<bool>("aanwezig");
    QTest::addRow("met clown.gif") << true;
    QTest::addRow("zonder clown.gif") << false;
  }

  // The closing screen shows "clown.gif" from the Beeld folder beside the program when it is
  // there; without it the screen still appears and the run still ends after its wait.
  void EindeMetEnZonderClown() {
    QFETCH(bool, aanwezig);
    QFile::remove(ClownPad());
    if (aanwezig) {
      QVERIFY(QDir().mkpath(QFileInfo(ClownPad()).path()));
      QVERIFY(QFile::copy(QStringLiteral(VELVIK_CLOWN_BRON), ClownPad()));
    }
    Rit rit;
    rit.SpelBezig();
    rit.schermen->Stoppen();
    QPointer<frmEinde> einde = qobject_cast<frmEinde*>(rit.schermen->Venster());
    QVERIFY(einde);
    QVERIFY(einde->isVisible());
    QCOMPARE(einde->imgKind->pixmap().isNull(), !aanwezig);
    VuurAf(einde->Wachtklok(), 3500);
    QTRY_COMPARE(rit.beeindigd, 1);
  }

  // Inside the running event loop, the only end of the run is the closing screen's: leaving
  // side screens while the game window is hidden, and closing the game window behind the
  // closing screen, never let the toolkit quit on its own.
  void AlleenHetEindschermEindigt() {
    Rit rit([] { QCoreApplication::exit(7); });
    QSignalSpy laatsteDicht(qApp, &QGuiApplication::lastWindowClosed);
    QPointer<frmEinde> einde;
    bool eindeGevraagd = false;
    auto stap = [&](int ms, std::function<void()> doe) { QTimer::singleShot(ms, &rit.spel, doe); };
    stap(0, [&] {
      rit.SpelBezig();
      rit.schermen->ToonHelp();
    });
    stap(30, [&] { qobject_cast<frmHelp*>(rit.schermen->Venster())->cmdRegels->click(); });
    stap(60, [&] { rit.schermen->RegelsVanHelp()->close(); });  // as the window manager would
    stap(90, [&] { rit.schermen->ToonRegels(); });
    stap(120, [&] { rit.schermen->Regels()->close(); });
    stap(150, [&] { rit.schermen->ToonGebruik(); });
    stap(180, [&] { qobject_cast<frmGebruik*>(rit.schermen->Venster())->cmdSluit->click(); });
    stap(210, [&] { rit.spel.close(); });  // a close request on the game window is "Stoppen"
    stap(300, [&] {
      einde = qobject_cast<frmEinde*>(rit.schermen->Venster());
      if (einde && einde->isVisible() && !rit.spel.isVisible()) {
        eindeGevraagd = true;
        einde->Wachtklok().start(0);
      } else
        QCoreApplication::exit(3);
    });
    QTimer vangnet;  // a run that never ends fails here instead of at the test's time limit
    vangnet.setSingleShot(true);
    connect(&vangnet, &QTimer::timeout, [] { QCoreApplication::exit(4); });
    vangnet.start(5000);
    QCOMPARE(QCoreApplication::exec(), 7);
    QVERIFY(eindeGevraagd);
    QCOMPARE(rit.beeindigd, 1);
    QCOMPARE(laatsteDicht.count(), 0);
  }
};

QTEST_MAIN(SchermenTest)
#include "schermen_test.moc"
