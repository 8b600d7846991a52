// The children's screens of the real game window under the offscreen platform: a second child
// made on "Wie speelt er?" plays and is asked for at the next start, the waiting window's big
// buttons leave the logo free at every size, "Mijn voortgang" opens, and a diploma's PDF holds
// the child's name.

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <functional>

#include "game/spel.h"
#include "store/spelbestand.h"
#include "tests/hulp/vensterbasis.h"
#include "ui/frmprofielen.h"

using namespace velvik;

namespace {

// Runs the step on the next modal dialog that comes up (once), from the event loop.
void BijDialoog(const std::function<void(QWidget*)>& stap) {
  auto* timer = new QTimer;
  QObject::connect(timer, &QTimer::timeout, [timer, stap] {
    QWidget* dialoog = QApplication::activeModalWidget();
    if (dialoog == nullptr || dialoog->property("beantwoord").toBool()) return;
    dialoog->setProperty("beantwoord", true);
    timer->stop();
    timer->deleteLater();
    stap(dialoog);
  });
  timer->start(20);
}

template <typename T>
T* Kind(QWidget* ouder, const char* naam) {
  return ouder->findChild<T*>(QLatin1String(naam));
}

}  // namespace

class ProfielVensterTest : public test::VensterBasis {
  Q_OBJECT

 private:
  void Klik(int veld) {
    QTest::mouseClick(venster_->VakjeOp(VeldNaarVakje(veld, venster_->Flow().Omgedraaid())),
                      Qt::LeftButton);
  }

 private slots:
  void init() { OpenVenster(); }
  void cleanup() { SluitVenster(); }

  // "Nieuw" on "Wie speelt er?": a name and a picture; the new child plays a game of its own,
  // and the next start asks who plays, where a click on its card brings its game back.
  void tweedeKindMakenEnSpelen() {
    QVERIFY(Knop("cmdWieSpeeltEr")->isVisible());
    bool kaartenGezien = false;
    BijDialoog([&](QWidget* d) {
      kaartenGezien = Kind<QToolButton>(d, "kaart0") != nullptr;
      QTest::mouseClick(Kind<QPushButton>(d, "cmdNieuw"), Qt::LeftButton);
      QTest::keyClicks(Kind<QLineEdit>(d, "txtNaam"), QStringLiteral("Bram"));
      QTest::mouseClick(Kind<QToolButton>(d, "plaatje3"), Qt::LeftButton);
      QTest::mouseClick(Kind<QPushButton>(d, "cmdKlaar"), Qt::LeftButton);
    });
    QTest::mouseClick(Knop("cmdWieSpeeltEr"), Qt::LeftButton);
    QVERIFY(kaartenGezien);
    QCOMPARE(venster_->Flow().HuidigProfiel().Naam, std::string("Bram"));
    QCOMPARE(venster_->Flow().HuidigProfiel().Plaatje, 3);
    QCOMPARE(venster_->Flow().Settings().Namen[1], std::string("Bram"));
    QTest::mouseClick(Knop("cmdStarten"), Qt::LeftButton);
    QVERIFY(!Knop("cmdVanzelf")->isVisible());
    Klik(33);
    Klik(44);
    QTRY_VERIFY(venster_->Flow().AantalBeurten() >= 2);
    QVERIFY(LeesBewaardSpel(2).has_value());
    QVERIFY(!LeesBewaardSpel(1).has_value());

    // The next start: two cards, Bram's marked; his game is offered again.
    venster_.reset();
    bool tweeKaarten = false, bramGekozen = false;
    BijDialoog([&](QWidget* d) {
      tweeKaarten = Kind<QToolButton>(d, "kaart1") != nullptr;
      auto* bram = Kind<QToolButton>(d, "kaart1");
      bramGekozen = bram != nullptr && bram->isChecked() && bram->text() == QStringLiteral("Bram");
      if (bram) QTest::mouseClick(bram, Qt::LeftButton);
    });
    venster_ = std::make_unique<frmVelvik>(*muziek_);
    venster_->show();
    QVERIFY(QTest::qWaitForWindowExposed(venster_.get()));
    QTRY_VERIFY(tweeKaarten);
    QVERIFY(bramGekozen);
    QTRY_COMPARE(venster_->Flow().HuidigProfiel().Naam, std::string("Bram"));
    QVERIFY(Knop("cmdVerder")->isVisible());
    QTest::mouseClick(Knop("cmdVerder"), Qt::LeftButton);
    QCOMPARE(venster_->Flow().AantalBeurten(), 2);
  }

  // The waiting window's buttons at the smallest and a large screen: each inside the window,
  // none over the logo or over another, every caption fitting its button.
  void wachtknoppenLatenHetLogoVrij() {
    for (const QSize maat : {QSize(640, 480), QSize(1920, 1080)}) {
      venster_->setWindowState(Qt::WindowNoState);
      venster_->resize(maat);
      QTRY_COMPARE(venster_->size(), maat);
      QApplication::processEvents();
      auto* logo = venster_->findChild<QLabel*>(QStringLiteral("imgVelvik"));
      QVERIFY(logo->isVisible());
      std::vector<QPushButton*> knoppen;
      for (const char* naam : {"cmdStarten", "cmdVanzelf", "cmdEersteKeer", "cmdMakkelijk1",
                               "cmdMakkelijk2", "cmdMakkelijk3", "cmdMakkelijk4", "cmdWachtLessen",
                               "cmdWachtPuzzels", "cmdVoortgang", "cmdWieSpeeltEr"})
        knoppen.push_back(Knop(naam));
      for (QPushButton* k : knoppen) {
        QVERIFY2(k->isVisible(), qPrintable(k->objectName()));
        const QRect plaats(k->mapTo(venster_.get(), QPoint(0, 0)), k->size());
        QVERIFY2(venster_->rect().contains(plaats), qPrintable(k->objectName()));
        QVERIFY2(!k->geometry().intersects(logo->geometry()), qPrintable(k->objectName()));
        QVERIFY2(k->fontMetrics().horizontalAdvance(k->text()) < k->width(),
                 qPrintable(k->objectName()));
        for (QPushButton* ander : knoppen)
          if (ander != k)
            QVERIFY2(!k->geometry().intersects(ander->geometry()),
                     qPrintable(k->objectName() + QLatin1Char('/') + ander->objectName()));
      }
      QVERIFY(Knop("cmdVanzelf")->isChecked());
    }
  }

  // "Mijn voortgang" opens on the child's page and closes again.
  void mijnVoortgangOpent() {
    bool geopend = false;
    BijDialoog([&](QWidget* d) {
      geopend = d->objectName() == QStringLiteral("dlgVoortgang") &&
                Kind<QWidget>(d, "grafiekRating") != nullptr &&
                !Kind<QPushButton>(d, "cmdDiploma1")->isEnabled();
      QTest::mouseClick(Kind<QPushButton>(d, "cmdSluiten"), Qt::LeftButton);
    });
    QTest::mouseClick(Knop("cmdVoortgang"), Qt::LeftButton);
    QVERIFY(geopend);
  }

  // The diploma's PDF holds its title, the child's name, what it is for and the date.
  void diplomaPdfHoudtDeNaam() {
    const QString pdf = map_->filePath(QStringLiteral("diploma.pdf"));
    const Diploma diploma{"Velvik-diploma 1", "heeft alle 14 lessen van Leer dammen gehaald.",
                          "Haal alle 14 lessen van Leer dammen.", true};
    QCOMPARE(SchrijfDiplomaPdf(pdf, "Zoë", diploma, "4 januari 2027"), std::string());
    const QString lezer = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    QVERIFY2(!lezer.isEmpty(), "pdftotext (poppler-utils) is needed");
    QProcess proces;
    proces.start(lezer, {pdf, QStringLiteral("-")});
    QVERIFY(proces.waitForFinished(20000));
    QCOMPARE(proces.exitCode(), 0);
    const QString tekst = QString::fromUtf8(proces.readAllStandardOutput()).simplified();
    for (const char* stuk :
         {"Velvik-diploma 1", "Dit diploma is voor", "Zoë",
          "Zoë heeft alle 14 lessen van Leer dammen gehaald.", "Datum: 4 januari 2027"})
      QVERIFY2(tekst.contains(QString::fromUtf8(stuk)), qPrintable(stuk + (" in: " + tekst)));
    // A place that cannot be written is told, not pretended.
    QCOMPARE(SchrijfDiplomaPdf(map_->filePath(QStringLiteral("geen/map/diploma.pdf")), "Zoë",
                               diploma, "4 januari 2027"),
             std::string("Velvik kan het diploma daar niet bewaren."));
  }
};

QTEST_MAIN(ProfielVensterTest)
#include "profielen_test.moc"
