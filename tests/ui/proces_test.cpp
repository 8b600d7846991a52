// The game among the other programs: one game for each folder of kept files (a second start finds
// the first and asks it forward), the signals that end a run handed to the event loop, and a run
// ended by them or by the session as closing the window ends it, the game kept. Last, the real
// program started twice and ended by signals.

#include <signal.h>

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "store/spelbestand.h"
#include "tests/hulp/vensterbasis.h"
#include "ui/proces.h"

namespace velvik {

class ProcesTest : public test::VensterBasis {
  Q_OBJECT

 private:
  QTemporaryDir looptijd_;

  QString Map(const char* naam) { return looptijd_.filePath(QLatin1String(naam)); }

 private slots:
  void init() { qputenv("XDG_RUNTIME_DIR", QFile::encodeName(looptijd_.path())); }

  // The first start of a folder holds it; a second of the same folder does not and reaches the
  // first, one of another folder is a first of its own. Once the first is gone, or killed with
  // its socket left behind, the next start is the first again.
  void eenSpelPerMap() {
    QVERIFY(looptijd_.isValid());
    for (const bool metLooptijd : {true, false}) {
      if (!metLooptijd) qunsetenv("XDG_RUNTIME_DIR");
      auto eerste = std::make_unique<EenVelvik>(Map("a"));
      EenVelvik tweede(Map("a")), ander(Map("b"));
      QVERIFY(eerste->IsEerste());
      QVERIFY(!tweede.IsEerste());
      QVERIFY(ander.IsEerste());
      QSignalSpy geroepen(eerste.get(), &EenVelvik::TweedeStart);
      QVERIFY(tweede.RoepEerste(200));
      QVERIFY(geroepen.wait(5000));
      QCOMPARE(geroepen.size(), 1);

      eerste.reset();
      // A socket file left by a run that was killed stands in the way of nothing.
      QFile rest(EenVelvik(Map("a")).SocketNaam());
      if (QFileInfo(rest.fileName()).isAbsolute()) {
        QVERIFY(rest.open(QIODevice::WriteOnly));
        rest.close();
      }
      EenVelvik opnieuw(Map("a"));
      QVERIFY(opnieuw.IsEerste());
      QSignalSpy weer(&opnieuw, &EenVelvik::TweedeStart);
      EenVelvik later(Map("a"));
      QVERIFY(!later.IsEerste());
      QVERIFY(later.RoepEerste(200));
      QVERIFY(weer.wait(5000));
    }
  }

  // SIGTERM and SIGHUP arrive on the event loop, each as its own number; once the catcher is
  // gone the signals are handled as the system does again.
  void signalenOpDeLus() {
    {
      Afsluitsignalen signalen;
      QSignalSpy ontvangen(&signalen, &Afsluitsignalen::Ontvangen);
      for (const int signaal : {SIGTERM, SIGHUP}) {
        QVERIFY(::raise(signaal) == 0);
        QVERIFY(ontvangen.wait(5000));
        QCOMPARE(ontvangen.takeFirst().at(0).toInt(), signaal);
      }
    }
    for (const int signaal : {SIGTERM, SIGHUP}) {
      struct sigaction nu {};
      QVERIFY(::sigaction(signaal, nullptr, &nu) == 0);
      QVERIFY(nu.sa_handler == SIG_DFL);
    }
  }

  // A game in the middle is kept by the window as it goes, after the click that played a move;
  // then SIGTERM: the window closes as its close button closes it, with the game kept, and the
  // run ends.
  void signaalBewaartHetSpel() {
    OpenVenster();
    const QString bewaard = QFile::decodeName(BewaardSpelPad().c_str());
    QTest::mouseClick(Knop("cmdStarten"), Qt::LeftButton);
    QVERIFY(!QFileInfo::exists(bewaard));
    QTest::mouseClick(venster_->VakjeOp(40), Qt::LeftButton);
    QTest::mouseClick(venster_->VakjeOp(33), Qt::LeftButton);
    QTRY_VERIFY(venster_->Flow().AantalBeurten() >= 1);
    QVERIFY(QFileInfo(bewaard).isFile());
    const auto gespeeld = LeesBewaardSpel();
    QVERIFY(gespeeld.has_value());
    QCOMPARE(gespeeld->Positie, venster_->Flow().HuidigeStelling());
    Afsluitsignalen signalen;
    int einde = 0;
    SluitBijAfmelden(*venster_, signalen, [&einde] { ++einde; });
    QVERIFY(::raise(SIGTERM) == 0);
    QTRY_COMPARE(einde, 1);
    QVERIFY(!venster_->isVisible());
    QCOMPARE(LeesBewaardSpel(), AlsBestand(venster_->Flow().HuidigePartij()));
    SluitVenster();
  }

  // A second start asks the window forward: out of the task bar when it was minimised, and
  // active; with a side screen shown in its place, that screen comes forward.
  void naarVoren() {
    OpenVenster();
    venster_->setWindowState(venster_->windowState() | Qt::WindowMinimized);
    QVERIFY(venster_->windowState() & Qt::WindowMinimized);
    BrengNaarVoren(*venster_);
    QVERIFY(!(venster_->windowState() & Qt::WindowMinimized));
    QTRY_COMPARE(QApplication::activeWindow(), venster_.get());
    QWidget ander;
    ander.show();
    QVERIFY(QTest::qWaitForWindowExposed(&ander));
    venster_->hide();
    ander.setWindowState(ander.windowState() | Qt::WindowMinimized);
    BrengNaarVoren(*venster_);
    QVERIFY(!(ander.windowState() & Qt::WindowMinimized));
    QTRY_COMPARE(QApplication::activeWindow(), &ander);
    SluitVenster();
  }

  // The program itself: a second start says that Velvik is open and waits on its box, which
  // SIGTERM ends; the first goes on until SIGHUP ends it; both end normally with exit code 0.
  void hetProgrammaTweeKeer() {
    QTemporaryDir map;
    QVERIFY(map.isValid());
    QProcessEnvironment omgeving = QProcessEnvironment::systemEnvironment();
    omgeving.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    omgeving.insert(QStringLiteral("XDG_CONFIG_HOME"), map.filePath(QStringLiteral("config")));
    omgeving.insert(QStringLiteral("XDG_DATA_HOME"), map.filePath(QStringLiteral("data")));
    omgeving.insert(QStringLiteral("XDG_RUNTIME_DIR"), looptijd_.path());
    const QString socket = EenVelvik(map.filePath(QStringLiteral("data/VORLAK"))).SocketNaam();
    QProcess eerste, tweede;
    for (QProcess* p : {&eerste, &tweede}) p->setProcessEnvironment(omgeving);
    eerste.start(QStringLiteral(VELVIK_PROGRAMMA), {});
    QVERIFY(eerste.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(socket), 20000);
    tweede.start(QStringLiteral(VELVIK_PROGRAMMA), {});
    QVERIFY(tweede.waitForStarted());
    QByteArray gezegd;
    QTRY_VERIFY_WITH_TIMEOUT((gezegd += tweede.readAllStandardError()).contains(AlOpenTekst),
                             20000);
    QCOMPARE(tweede.state(), QProcess::Running);
    QVERIFY(::kill(static_cast<pid_t>(tweede.processId()), SIGTERM) == 0);
    QVERIFY(tweede.waitForFinished(20000));
    QCOMPARE(tweede.exitStatus(), QProcess::NormalExit);
    QCOMPARE(tweede.exitCode(), 0);

    QCOMPARE(eerste.state(), QProcess::Running);
    QVERIFY(::kill(static_cast<pid_t>(eerste.processId()), SIGHUP) == 0);
    QVERIFY(eerste.waitForFinished(20000));
    QCOMPARE(eerste.exitStatus(), QProcess::NormalExit);
    QCOMPARE(eerste.exitCode(), 0);
    QCOMPARE(eerste.readAllStandardError(), QByteArray());
  }
};

}  // namespace velvik

int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  velvik::ProcesTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "proces_test.moc"
