// The real game window under the offscreen platform: its layout and menu tree, clicks on the
// squares, the computer's turn that holds input back, the Dutch message boxes and the file
// dialogs of saving and opening.

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <QTreeView>

#include <deque>
#include <functional>
#include <memory>

#include "game/beschrijving.h"
#include "game/opdrachten.h"
#include "game/uitleg.h"
#include "rules/stellingtekst.h"
#include "sound/muziek.h"
#include "tests/hulp/vensterbasis.h"
#include "ui/feestlaag.h"
#include "ui/frmeinde.h"
#include "ui/frmvelvik.h"
#include "ui/markeerlaag.h"
#include "ui/schermen.h"

using namespace velvik;

namespace {

// Answers the modal dialogs that come up, one step per dialog, in order. A step only records
// what it sees and closes the dialog, so a wrong dialog never leaves the test hanging; the
// checks come afterwards.
class Antwoorder : public QObject {
 public:
  using Stap = std::function<void(QWidget*)>;
  explicit Antwoorder(std::deque<Stap> stappen) : stappen_(std::move(stappen)) {
    connect(&timer_, &QTimer::timeout, this, [this] {
      QWidget* dialoog = QApplication::activeModalWidget();
      if (dialoog == nullptr) return;
      // A handled dialog may still be closing (a new one can reuse its address); one that
      // stays open did not take its answer, and is closed so the test cannot hang.
      if (dialoog->property("beantwoord").toBool()) {
        if (++wachten_ > 50) {
          ++blevenOpen;
          if (auto* d = qobject_cast<QDialog*>(dialoog)) d->reject();
        }
        return;
      }
      wachten_ = 0;
      dialoog->setProperty("beantwoord", true);
      if (stappen_.empty()) {
        ++teVeel;
        if (auto* d = qobject_cast<QDialog*>(dialoog)) d->reject();
        return;
      }
      Stap stap = std::move(stappen_.front());
      stappen_.pop_front();
      stap(dialoog);
    });
    timer_.start(20);
  }
  bool Klaar() const { return stappen_.empty(); }
  int teVeel = 0;
  int blevenOpen = 0;

 private:
  int wachten_ = 0;
  std::deque<Stap> stappen_;
  QTimer timer_;
};

// Types a file name into the dialog's name field, as the player would, and accepts it.
// (selectFile leaves the field alone once it has the focus.)
void TypNaam(QFileDialog* dialoog, const QString& naam) {
  if (auto* veld = dialoog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
    veld->setText(naam);
  static_cast<QDialog*>(dialoog)->accept();  // QFileDialog keeps its own accept protected
}

QString Knoppen(QMessageBox* box) {
  QStringList teksten;
  for (QAbstractButton* knop : box->buttons()) teksten << knop->text().remove(QLatin1Char('&'));
  teksten.sort();
  return teksten.join(QLatin1Char('|'));
}

}  // namespace

class VensterTest : public test::VensterBasis {
  Q_OBJECT

 private:
  QAction* Actie(const char* naam) { return venster_->findChild<QAction*>(QLatin1String(naam)); }
  void Klik(int vakje) { QTest::mouseClick(venster_->VakjeOp(vakje), Qt::LeftButton); }
  void Beweeg(QWidget* widget, QPoint plek) {
    QMouseEvent beweging(QEvent::MouseMove, plek, widget->mapToGlobal(plek), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &beweging);
  }
  void Start() {
    QTest::mouseClick(Knop("cmdStarten"), Qt::LeftButton);
    QVERIFY(venster_->Flow().SpelBezig());
  }
  int Aantal(int beeld) {
    int n = 0;
    for (int i = 0; i < 64; ++i) n += venster_->VakjeOp(i)->Beeld() == beeld ? 1 : 0;
    return n;
  }

 private slots:
  void init() { OpenVenster(); }
  void cleanup() { SluitVenster(); }

  // The files along the bottom edge and the ranks along the left one, as the board is drawn:
  // a1 at the bottom left, and in a game of two with the board turning, side 2's names at the
  // bottom once side 2 is to move.
  void randNamenVolgenHetBord() {
    const auto randen = [this] {
      QString onder, links, elders;
      for (int i = 0; i < 64; ++i) {
        const Vakje* v = venster_->VakjeOp(i);
        if (i / 8 == 7) onder += v->RandBestand();
        if (i % 8 == 0) links += v->RandRij();
        if (i / 8 != 7) elders += v->RandBestand();
        if (i % 8 != 0) elders += v->RandRij();
      }
      return QStringList{onder, links, elders};
    };
    QCOMPARE(randen(), (QStringList{"abcdefgh", "87654321", ""}));
    Actie("mnuSpeler2")->trigger();
    QTest::mouseClick(venster_->findChild<QCheckBox*>("chkOmdraaien"), Qt::LeftButton);
    Start();
    QCOMPARE(randen(), (QStringList{"abcdefgh", "87654321", ""}));
    Klik(42);  // c3
    Klik(35);  // d4
    QCOMPARE(randen(), (QStringList{"hgfedcba", "12345678", ""}));
    // Drawn in the light colour on the dark corner square, in its two outer corners only.
    const QImage hoek = venster_->VakjeOp(56)->grab().toImage();
    const auto licht = [&hoek](QRect deel) {
      int n = 0;
      for (int y = deel.top(); y <= deel.bottom(); ++y)
        for (int x = deel.left(); x <= deel.right(); ++x)
          n += hoek.pixelColor(x, y) == QColor(255, 255, 192) ? 1 : 0;
      return n;
    };
    const int z = hoek.width();
    QVERIFY(licht(QRect(0, 0, z / 4, z / 4)) > 0);
    QVERIFY(licht(QRect(z * 3 / 4, z * 3 / 4, z / 4, z / 4)) > 0);
    QCOMPARE(licht(QRect(z / 4, z / 4, z / 2, z / 2)), 0);
  }

  // The window opens with its fixed texts, the board's geometry and colours, and the whole
  // menu tree with its separators and first check marks.
  void opmaakBijHetOpenen() {
    QCOMPARE(venster_->windowTitle(), QStringLiteral("  VELVIK"));
    QVERIFY(venster_->windowState() & Qt::WindowMaximized);
    QVERIFY(!(venster_->windowFlags() & Qt::WindowCloseButtonHint));
    QCOMPARE(Label("Labels0")->text(), QStringLiteral("Het is de beurt aan :"));
    QCOMPARE(Label("Labels10")->text(), QStringLiteral("Aantal zetten :"));
    QCOMPARE(Label("Labels1")->text(), QStringLiteral("Aantal behaalde punten :"));
    QCOMPARE(Label("lblScores")->text(), QStringLiteral("De scores :"));
    QCOMPARE(Label("lblAantalBeurten")->text(), QStringLiteral("000"));
    QCOMPARE(Label("lblInfo")->text(),
             QStringLiteral("Mededelingen verschijnen hier !  Speler 1 (JIJ ) begint met de "
                            "ONDERSTE blokjes.  Klik op 'Starten'."));
    // Places are the design's (pixels at 15 twips each) at the window's one scale.
    const Schaal& opmaak = venster_->Opmaak();
    QCOMPARE(Label("lblInfo")->geometry(), opmaak.Plaats(QRectF(8, 520, 785, 25)));
    QCOMPARE(venster_->findChild<QCheckBox*>("chkOmdraaien")->text(),
             QStringLiteral("het bord omdraaien"));
    QVERIFY(Knop("cmdStarten")->isVisible());
    QCOMPARE(Knop("cmdStarten")->text(), QStringLiteral("Spel starten"));
    QVERIFY(!Knop("cmdOngedaan")->isVisible());
    QCOMPARE(Knop("cmdOngedaan")->geometry(), Knop("cmdStarten")->geometry());
    QCOMPARE(Knop("cmdStarten")->geometry(), opmaak.Plaats(QRectF(584, 200, 153, 49)));

    // Squares: 65 pixels with a pitch of 64, dark where row + column is odd, hand pointer.
    QCOMPARE(venster_->VakjeOp(0)->geometry(), opmaak.Plaats(QRectF(8, 0, 65, 65)));
    QCOMPARE(venster_->VakjeOp(63)->geometry(), opmaak.Plaats(QRectF(8 + 7 * 64, 7 * 64, 65, 65)));
    const QImage licht = venster_->VakjeOp(0)->grab().toImage();
    const QImage donker = venster_->VakjeOp(1)->grab().toImage();
    QCOMPARE(licht.pixelColor(30, 30), QColor(255, 255, 192));
    QCOMPARE(donker.pixelColor(30, 30), QColor(128, 64, 0));
    QCOMPARE(venster_->VakjeOp(9)->cursor().shape(), Qt::BitmapCursor);
    QCOMPARE(venster_->VakjeOp(9)->cursor().hotSpot(), QPoint(13, 5));

    // The menu tree, depth-first; "-" is a separator, "*" a first check mark.
    QStringList boom;
    std::function<void(QMenu*, int)> loop = [&](QMenu* menu, int diepte) {
      for (QAction* actie : menu->actions()) {
        QString regel = QString(diepte * 2, QLatin1Char(' ')) +
                        (actie->isSeparator() ? QStringLiteral("-") : actie->text());
        if (actie->isChecked()) regel += QLatin1Char('*');
        boom << regel;
        if (actie->menu()) loop(actie->menu(), diepte + 1);
      }
    };
    QCOMPARE(venster_->menuBar()->actions().size(), 1);
    QCOMPARE(venster_->menuBar()->actions()[0]->text(),
             QStringLiteral("Menu : dit spel gebruiken"));
    loop(venster_->menuBar()->actions()[0]->menu(), 0);
    const QStringList verwacht = {"Opnieuw spelen",
                                  "Tip",
                                  "Waar ging het mis?",
                                  "-",
                                  "Uitleg bij het spel",
                                  "Aantal spelers kiezen",
                                  "  1 (JIJ tegen de COMPUTER)*",
                                  "  2 ( JIJ tegen een VRIENDJE )",
                                  "Namen van de spelers",
                                  "Wie speelt er?",
                                  "Instellingen aanpassen",
                                  "  Snelheid van de zetten",
                                  "    Langzaam",
                                  "    Normaal*",
                                  "    Snel",
                                  "  Bedenktijd van computer",
                                  "    Vanzelf*",
                                  "    Eerste keer",
                                  "    Heel makkelijk",
                                  "    Makkelijk",
                                  "    Gemiddeld",
                                  "    Moeilijk",
                                  "    -",
                                  "    2 seconden",
                                  "    4 seconden",
                                  "    6 seconden",
                                  "    10 seconden",
                                  "De spelregels nalezen",
                                  "Leer dammen",
                                  "Puzzels",
                                  "Mijn voortgang",
                                  "Stelling opzetten",
                                  "-",
                                  "Een spel ... Opslaan",
                                  "Een spel ... Openen",
                                  "Opslaan als PDN ...",
                                  "Delen",
                                  "Plakken",
                                  "Voortgang bewaren",
                                  "Voortgang openen",
                                  "-",
                                  "Muziek aan / uit",
                                  "Geluidjes aan / uit*",
                                  "-",
                                  "Over VORLAK",
                                  "-",
                                  "Stoppen"};
    QCOMPARE(boom, verwacht);
    // The same tree by object name, each with a mark when the description gives it one.
    QStringList namen, beschreven;
    std::function<void(QMenu*, int)> noem = [&](QMenu* menu, int diepte) {
      for (QAction* actie : menu->actions()) {
        namen << QStringLiteral("%1 %2%3").arg(diepte).arg(actie->objectName(),
                                                           actie->isCheckable() ? "*" : "");
        if (actie->menu()) noem(actie->menu(), diepte + 1);
      }
    };
    const QAction* hoofd = venster_->menuBar()->actions()[0];
    namen << QStringLiteral("0 %1").arg(hoofd->objectName());
    noem(hoofd->menu(), 1);
    for (const MenuRegel& r : MenuBoom())
      beschreven << QStringLiteral("%1 %2%3").arg(r.Diepte).arg(QString::fromLatin1(r.Naam),
                                                                r.Vinkje != Vink::Geen ? "*" : "");
    QCOMPARE(namen, beschreven);
    // The panel's buttons by their names and captions, and the places of the hover texts.
    for (const KnopRegel& k : Knoppen()) QCOMPARE(Knop(k.Naam)->text(), QString::fromUtf8(k.Tekst));
    for (const Beweegplek& plek : Beweegplekken) {
      auto* w = venster_->findChild<QWidget*>(QString::fromLatin1(plek.Naam));
      QVERIFY2(w != nullptr, plek.Naam);
      QCOMPARE(w->property("velvikElement").toInt(), static_cast<int>(plek.Element));
    }
    QVERIFY(!Actie("mnuOpslaan")->isEnabled());
    QVERIFY(!Actie("mnuOpenen")->isEnabled());
  }

  // "Leer dammen" puts the lessons' panel over the status panel with the first lesson; a
  // lesson is solved by clicking the real squares and its praise shown; the list to choose
  // from has a star beside the solved lesson and opens the lesson chosen; every lesson's task
  // and its longest explanation fit their boxes; "Stoppen met de lessen" brings the status
  // panel back.
  void lessenInHetVenster() {
    venster_->Flow().LaadLessen(VELVIK_LESSEN_BESTAND);
    Actie("mnuLeerDammen")->trigger();
    auto* paneel = venster_->findChild<QWidget*>(QStringLiteral("lesPaneel"));
    QVERIFY(paneel != nullptr && paneel->isVisible());
    QVERIFY(paneel->geometry().contains(Label("Labels0")->geometry()));
    QVERIFY(paneel->geometry().contains(Knop("cmdStarten")->geometry()));
    QVERIFY(Label("lblLesTitel")->isVisible());
    QCOMPARE(
        Label("lblLesTitel")->text(),
        QStringLiteral("Les 1 van %1 : Een schijf zetten").arg(venster_->Flow().Lessen().size()));
    const auto vakje = [this](int veld) {
      return VeldNaarVakje(veld, venster_->Flow().Omgedraaid());
    };
    Klik(vakje(35));
    Klik(vakje(46));
    QVERIFY(Label("lblLesUitleg")->text().startsWith(QStringLiteral("Goed zo !")));

    QStringList regels;
    Antwoorder antwoorder({[&regels](QWidget* dialoog) {
      auto* lijst = dialoog->findChild<QListWidget*>(QStringLiteral("lstKeuzes"));
      if (lijst != nullptr) {
        for (int i = 0; i < lijst->count(); ++i) regels << lijst->item(i)->text();
        lijst->setCurrentRow(2);
      }
      static_cast<QDialog*>(dialoog)->accept();
    }});
    QTest::mouseClick(Knop("cmdLesKiezen"), Qt::LeftButton);
    QTRY_VERIFY(antwoorder.Klaar());
    QCOMPARE(regels.size(), static_cast<int>(venster_->Flow().Lessen().size()));
    QVERIFY(regels[0].startsWith(QStringLiteral("\u2605  1. Een schijf zetten")));
    QVERIFY(regels[1].startsWith(QStringLiteral("\u2606  2.")));
    QCOMPARE(venster_->Flow().HuidigeLes(), 3);

    // The texts at their longest fit their boxes (the layout scales them all alike).
    for (const Les& les : venster_->Flow().Lessen()) {
      for (const auto& [naam, tekst] :
           {std::pair{"lblLesOpdracht", les.Opdracht},
            std::pair{"lblLesUitleg",
                      "Je bent nog niet klaar: sla verder met hetzelfde blokje. Kijk naar de "
                      "groene stippen.\nTip: " +
                          les.Tip}}) {
        QLabel* label = Label(naam);
        label->setText(QString::fromStdString(tekst));
        QVERIFY2(label->heightForWidth(label->width()) <= label->height(),
                 (tekst + " " + std::to_string(label->heightForWidth(label->width())) + " " +
                  std::to_string(label->height()))
                     .c_str());
      }
    }

    QTest::mouseClick(Knop("cmdLesStoppen"), Qt::LeftButton);
    QVERIFY(!paneel->isVisible());
    QVERIFY(!Label("lblLesTitel")->isVisible());
    QVERIFY(Knop("cmdStarten")->isVisible());
  }

  // "Puzzels" puts a puzzle in the lessons' panel, its buttons in the puzzles' words; the
  // solution clicked on the real squares, dark's answers played, solves it; "Stoppen met
  // puzzels" brings the status panel back, and the lessons their own words.
  void puzzelsInHetVenster() {
    venster_->Flow().LaadPuzzels(VELVIK_PUZZELS_BESTAND);
    venster_->Flow().LaadLessen(VELVIK_LESSEN_BESTAND);
    Actie("mnuPuzzels")->trigger();
    auto* paneel = venster_->findChild<QWidget*>(QStringLiteral("lesPaneel"));
    QVERIFY(paneel != nullptr && paneel->isVisible());
    QCOMPARE(Knop("cmdLesVolgende")->text(), QStringLiteral("Volgende puzzel"));
    QCOMPARE(Knop("cmdLesKiezen")->text(), QStringLiteral("Puzzel van de dag"));
    QCOMPARE(Knop("cmdLesStoppen")->text(), QStringLiteral("Stoppen met puzzels"));
    const PuzzelModus& modus = venster_->Flow().PuzzelPaneel();
    const Puzzel& puzzel = modus.Puzzels()[static_cast<std::size_t>(modus.Index())];
    QVERIFY(Label("lblLesTitel")->text().startsWith(QStringLiteral("Puzzel ")));
    QVERIFY(Label("lblLesOpdracht")->text().startsWith(QStringLiteral("Wit speelt")));
    const auto vakje = [this](int veld) {
      return VeldNaarVakje(veld, venster_->Flow().Omgedraaid());
    };
    for (std::size_t i = 0; i < puzzel.Zetten.size(); i += 2) {
      const Zet& zet = puzzel.Zetten[i];
      Klik(vakje(zet[0]));
      for (int k = 1; k < zet.Lengte(); k += 3) Klik(vakje(zet[k]));
    }
    QVERIFY(modus.Klaar());
    QVERIFY(Label("lblLesUitleg")->text().startsWith(QStringLiteral("Goed zo ! Puzzel opgelost.")));
    QTest::mouseClick(Knop("cmdLesStoppen"), Qt::LeftButton);
    QVERIFY(!paneel->isVisible());
    Actie("mnuLeerDammen")->trigger();
    QCOMPARE(Knop("cmdLesVolgende")->text(), QStringLiteral("Volgende les"));
    QTest::mouseClick(Knop("cmdLesStoppen"), Qt::LeftButton);
  }

  // Hovering over the panel's elements and the bare background shows their help texts.
  void hoverTeksten() {
    Beweeg(Knop("cmdStarten"), QPoint(5, 5));
    QCOMPARE(Label("lblInfo")->text(), QStringLiteral("Klik hier om een nieuw spel te beginnen."));
    Beweeg(venster_->centralWidget(), QPoint(3, 300));
    QVERIFY(Label("lblInfo")->text().startsWith(QStringLiteral("Mededelingen verschijnen hier !")));
    Beweeg(Label("lblAantalBeurten"), QPoint(2, 2));
    QCOMPARE(Label("lblInfo")->text(),
             QStringLiteral("Hier wordt het aantal beurten dat er reeds gespeeld werd getoond."));
  }

  // Clicking a man and its target plays the move; the computer answers, and meanwhile the
  // window shows the hourglass, keeps running and lets no click or menu command through.
  void eenZetEnHetAntwoordVanDeComputer() {
    Actie("mnuDenktijd1")->trigger();  // the shortest think time keeps the test short
    QVERIFY(Actie("mnuDenktijd1")->isChecked());
    QVERIFY(!Actie("mnuDenktijd2")->isChecked());
    Start();
    QCOMPARE(Aantal(1), 12);
    QCOMPARE(Aantal(3), 12);
    QCOMPARE(venster_->VakjeOp(40)->Beeld(), 1);  // side 1 at the bottom, on the dark squares

    Klik(40);
    QCOMPARE(venster_->VakjeOp(40)->Beeld(), 5);

    // During the computer's turn: once the hourglass shows, the player clicks a square, the
    // restart item and the undo button.
    int gezien = 0;
    QTimer tijdens;
    connect(&tijdens, &QTimer::timeout, this, [&] {
      const bool zandloper = QApplication::overrideCursor() != nullptr &&
                             QApplication::overrideCursor()->shape() == Qt::WaitCursor;
      if (!zandloper || !venster_->Bezig()) return;
      tijdens.stop();
      ++gezien;
      QTest::mouseClick(venster_->VakjeOp(42), Qt::LeftButton);  // another man of side 1
      Actie("mnuOpnieuw")->trigger();
      QTest::mouseClick(Knop("cmdOngedaan"), Qt::LeftButton);
    });
    tijdens.start(20);
    Klik(33);
    tijdens.stop();

    QCOMPARE(gezien, 1);
    QVERIFY(!venster_->Bezig());
    QVERIFY(QApplication::overrideCursor() == nullptr);
    // The move and the reply stand; the clicks during the turn left no selection behind,
    // the restart and the undo did not run.
    QCOMPARE(venster_->VakjeOp(40)->Beeld(), 0);
    QCOMPARE(venster_->VakjeOp(33)->Beeld(), 1);
    QCOMPARE(Aantal(5), 0);
    QCOMPARE(Aantal(1), 12);
    QCOMPARE(venster_->Flow().HuidigeSelectie().Van, 0);
    QCOMPARE(venster_->Flow().AantalBeurten(), 2);
    QCOMPARE(Label("lblAantalBeurten")->text(), QStringLiteral("2"));
    QVERIFY(!Knop("cmdStarten")->isVisible());
    QVERIFY(Knop("cmdOngedaan")->isVisible());

    // The undo takes the exchange back.
    QTest::mouseClick(Knop("cmdOngedaan"), Qt::LeftButton);
    QCOMPARE(venster_->VakjeOp(40)->Beeld(), 1);
    QCOMPARE(venster_->VakjeOp(33)->Beeld(), 0);
    QCOMPARE(Label("lblAantalBeurten")->text(), QStringLiteral("0"));
  }

  // Closing the window while the computer thinks, at the longest think time, stops its search
  // at once: nothing is played into the hidden window, the hourglass goes, and the closing
  // screen follows as after any other close, ending the run when its timer fires.
  void sluitenTerwijlDeComputerDenkt() {
    int beeindigd = 0;
    Schermen schermen(venster_.get(), [&beeindigd] { ++beeindigd; });
    connect(venster_.get(), &frmVelvik::Gesloten, &schermen, [&schermen] { schermen.Stoppen(); });
    Actie("mnuDenktijd4")->trigger();
    QCOMPARE(venster_->Flow().Settings().Bedenktijd, 5);
    Start();
    Klik(40);

    // A few ticks after the hourglass shows, the search is running on its worker thread.
    int tikken = 0;
    bool gesloten = false;
    QTimer tijdens;
    connect(&tijdens, &QTimer::timeout, this, [&] {
      const bool zandloper = QApplication::overrideCursor() != nullptr &&
                             QApplication::overrideCursor()->shape() == Qt::WaitCursor;
      if (!zandloper || !venster_->Bezig() || ++tikken < 3) return;
      tijdens.stop();
      gesloten = venster_->close();
    });
    tijdens.start(20);
    Klik(33);
    tijdens.stop();

    QVERIFY(gesloten);
    QVERIFY(!venster_->isVisible());
    QVERIFY(!venster_->Bezig());
    QVERIFY(venster_->Flow().LaatsteZoektocht().Gestopt);
    // Only the player's move stands: side 2 still to move, its men where they started.
    QCOMPARE(venster_->Flow().HuidigeStelling().AanZet, std::uint8_t(2));
    QCOMPARE(venster_->Flow().AantalBeurten(), 1);
    QCOMPARE(venster_->Flow().Geschiedenis().size(), std::size_t(2));
    for (int i = 0; i < 24; ++i)
      QCOMPARE(venster_->VakjeOp(i)->Beeld(), (i / 8 + i % 8) % 2 == 1 ? 3 : 0);
    QCOMPARE(venster_->VakjeOp(33)->Beeld(), 1);
    QCOMPARE(Aantal(5), 0);
    QVERIFY(QApplication::overrideCursor() == nullptr);

    // What any close brings: the closing screen, and the end once its timer fires.
    auto* einde = qobject_cast<frmEinde*>(schermen.Venster());
    QVERIFY(einde != nullptr);
    QVERIFY(einde->isVisible());
    QCOMPARE(beeindigd, 0);
    QVERIFY(einde->Wachtklok().isActive());
    QCOMPARE(einde->Wachtklok().interval(), frmEinde::Wachttijd);
    einde->Wachtklok().start(0);
    QTRY_COMPARE(beeindigd, 1);
  }

  // An easy level is ticked alone in the think-time submenu, and the computer answers at it.
  void makkelijkNiveauUitHetMenu() {
    Actie("mnuMakkelijk1")->trigger();
    QVERIFY(Actie("mnuMakkelijk1")->isChecked());
    for (const char* naam : {"mnuMakkelijk2", "mnuDenktijd1", "mnuDenktijd2", "mnuDenktijd4"})
      QVERIFY2(!Actie(naam)->isChecked(), naam);
    QCOMPARE(venster_->Flow().Settings().Niveau, 1);
    Start();
    Klik(40);
    Klik(33);
    QCOMPARE(venster_->Flow().AantalBeurten(), 2);
    QCOMPARE(venster_->Flow().HuidigeStelling().AanZet, std::uint8_t(1));
    Actie("mnuDenktijd3")->trigger();
    QVERIFY(Actie("mnuDenktijd3")->isChecked());
    QVERIFY(!Actie("mnuMakkelijk1")->isChecked());
  }

  // The marks are drawn over the squares at the size the squares are shown, without changing
  // their pictures: the landing square of a selected man, the computer's last move (also after
  // the square has been laid out larger), and a flash that the window ends by itself.
  void markeringenOverHetBord() {
    auto kleur = [this](int vakje, QPoint plek) {
      return venster_->VakjeOp(vakje)->grab().toImage().pixelColor(plek);
    };
    Actie("mnuMakkelijk1")->trigger();
    Start();
    Klik(40);  // the man on 39, which may go to 48 only
    QVERIFY(venster_->MarkeringOp(33)->Heeft(Markering::Bestemming));
    QCOMPARE(kleur(33, QPoint(32, 32)), QColor(110, 235, 110));
    QCOMPARE(kleur(35, QPoint(32, 32)), QColor(128, 64, 0));  // no other landing square

    Klik(33);  // the move; the computer answers
    QList<int> gemarkeerd;
    for (int i = 0; i < 64; ++i)
      if (venster_->MarkeringOp(i)->Heeft(Markering::ZetVanNaar)) gemarkeerd << i;
    QCOMPARE(gemarkeerd.size(), 2);
    const int doel = venster_->VakjeOp(gemarkeerd[0])->Beeld() == 3 ? gemarkeerd[0] : gemarkeerd[1];
    QCOMPARE(venster_->VakjeOp(doel)->Beeld(), 3);  // the piece's picture as ever
    QCOMPARE(kleur(doel, QPoint(2, 32)), QColor(255, 205, 0));
    QVERIFY(!venster_->MarkeringOp(33)->Heeft(Markering::Bestemming));

    // Laid out at twice the size, the mark covers the square's new size.
    Vakje* vakje = venster_->VakjeOp(doel);
    vakje->setGeometry(QRect(vakje->pos(), QSize(130, 130)));
    QCOMPARE(venster_->MarkeringOp(doel)->geometry(), QRect(0, 0, 130, 130));
    QCOMPARE(kleur(doel, QPoint(125, 64)), QColor(255, 205, 0));

    // A click refused because 33 must capture marks it for about a second.
    std::string fout;
    const auto p = LeesStellingTekst("1:33,35,17:44,88", fout);
    QVERIFY(p.has_value());
    venster_->Flow().ZetStelling(*p);
    venster_->Flow().TekenBord(*p);
    const int slaand = VeldNaarVakje(33, true);
    Klik(VeldNaarVakje(17, true));
    QVERIFY(venster_->MarkeringOp(slaand)->Heeft(Markering::MagZetten));
    QVERIFY(!venster_->MarkeringOp(doel)->Heeft(Markering::ZetVanNaar));
    QTRY_VERIFY_WITH_TIMEOUT(!venster_->MarkeringOp(slaand)->Heeft(Markering::MagZetten), 3000);
  }

  // The help beside the board in the real window: a refused click explained in a line of its
  // own whose text is its accessible name, the tip's marks drawn over the squares, the party
  // over the board before the win's message box, and the game kept when the window closes,
  // continued by "Verder spelen" in the next window.
  void uitlegTipFeestEnBewaren() {
    Start();
    QLabel* uitleg = Label("lblUitleg");
    QVERIFY(uitleg != nullptr);
    QCOMPARE(uitleg->text(), QStringLiteral("Het spel begint. Jij bent aan de beurt."));
    // Before the first move the explanation covers the whole decoration, so none of the logo
    // peeks out below it; the moves' panel takes the lower part once there is a move.
    auto* velvik = venster_->findChild<QWidget*>(QStringLiteral("imgVelvik"));
    auto* zetten = venster_->findChild<QWidget*>(QStringLiteral("lstZetten"));
    QVERIFY(velvik != nullptr && zetten != nullptr);
    QVERIFY(!zetten->isVisible());
    QVERIFY(uitleg->geometry().contains(velvik->geometry()));
    Klik(35);  // an empty dark square
    QVERIFY(uitleg->isVisible());
    QCOMPARE(uitleg->text().toStdString(), UitlegZin(Reden::LeegVakje));
    QCOMPARE(uitleg->accessibleName(), uitleg->text());
    QCOMPARE(Label("lblInfo")->text(),
             QStringLiteral("Dit blokje kan of mag nu niet verplaatst worden !"));

    QPushButton* tip = Knop("cmdTip");
    QVERIFY(tip->isVisible());
    QTest::mouseClick(tip, Qt::LeftButton);
    int van = -1, naar = -1;
    for (int i = 0; i < 64; ++i) {
      if (venster_->MarkeringOp(i)->Heeft(Markering::TipVan)) van = i;
      if (venster_->MarkeringOp(i)->Heeft(Markering::TipNaar)) naar = i;
    }
    QVERIFY(van >= 40 && naar >= 0);
    QCOMPARE(venster_->VakjeOp(van)->Beeld(), 1);
    QCOMPARE(venster_->VakjeOp(naar)->grab().toImage().pixelColor(32, 32), QColor(30, 80, 255));
    QVERIFY(uitleg->text().startsWith(QString::fromStdString(TipZin(false) + " Dat is ")));
    Klik(van);  // a new click: the tip is gone
    QVERIFY(!venster_->MarkeringOp(van)->Heeft(Markering::TipVan));
    Klik(van);

    // The last piece taken: the party shows, and is over before the message box.
    std::string fout;
    const auto p = LeesStellingTekst("1:33,13:44", fout);
    QVERIFY(p.has_value());
    venster_->Flow().ZetStelling(*p);
    venster_->Flow().TekenBord(*p);
    bool feestGezien = false, feestBijMelding = true;
    QTimer kijker;
    connect(&kijker, &QTimer::timeout, this,
            [&] { feestGezien = feestGezien || venster_->Feest()->isVisible(); });
    kijker.start(20);
    QString melding;
    Antwoorder antwoorder({[&](QWidget* d) {
      melding = static_cast<QMessageBox*>(d)->text();
      feestBijMelding = venster_->Feest()->isVisible();
      static_cast<QMessageBox*>(d)->accept();
    }});
    Klik(VeldNaarVakje(33, true));
    Klik(VeldNaarVakje(55, true));
    kijker.stop();
    QVERIFY(antwoorder.Klaar());
    QCOMPARE(melding, QStringLiteral("Speler 1 wint dit spel !"));
    QVERIFY(feestGezien);
    QVERIFY(!feestBijMelding);

    // A move into the new game, then the window closes: the game is kept.
    Klik(40);
    Klik(33);
    QCOMPARE(venster_->Flow().AantalBeurten(), 2);
    QVERIFY(zetten->isVisible());
    QVERIFY(!uitleg->geometry().intersects(zetten->geometry()));
    QCOMPARE(uitleg->geometry().bottom() + 1, zetten->geometry().top());
    const Stelling bewaard = venster_->Flow().HuidigeStelling();
    QVERIFY(venster_->close());
    venster_ = std::make_unique<frmVelvik>(*muziek_);
    venster_->show();
    QVERIFY(QTest::qWaitForWindowExposed(venster_.get()));
    QPushButton* verder = Knop("cmdVerder");
    QVERIFY(verder->isVisible());
    QTest::mouseClick(verder, Qt::LeftButton);
    QCOMPARE(venster_->Flow().HuidigeStelling(), bewaard);
    QCOMPARE(venster_->Flow().AantalBeurten(), 2);
    QCOMPARE(venster_->Flow().Gewonnen1().Waarde, 1);
    QVERIFY(!verder->isVisible());
    QVERIFY(!Knop("cmdStarten")->isVisible());
  }

  // A square changed before a pause is painted when the pause begins, and the window goes on
  // painting during it instead of freezing.
  void pauzeToontWatErVoorKwam() {
    Vakje* vakje = venster_->VakjeOp(20);
    int verfbeurten = 0;
    struct Teller : QObject {
      int& n;
      explicit Teller(int& teller) : n(teller) {}
      bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) ++n;
        return false;
      }
    } teller(verfbeurten);
    vakje->installEventFilter(&teller);
    QTest::qWait(50);  // nothing pending from the window's first showing

    bool inPauze = false;
    int geverfdTijdensPauze = -1;
    QTimer::singleShot(60, this, [&] { geverfdTijdensPauze = inPauze ? verfbeurten : -1; });
    venster_->ZetVakje(20, 3);
    inPauze = true;
    venster_->Slaap(200);
    inPauze = false;
    vakje->removeEventFilter(&teller);
    QCOMPARE(vakje->Beeld(), 3);
    QVERIFY2(geverfdTijdensPauze > 0, "the square was not painted while the pause ran");
  }

  // A double-click on a man selects it once; a second click would have dropped it again.
  void dubbelklikIsEenKlik() {
    Start();
    // Through the window system, as a real mouse does it: press, release, press, release, with
    // Qt making the second press a double-click.
    const QPoint plek = venster_->VakjeOp(42)->mapTo(venster_.get(), QPoint(32, 32));
    QTest::mouseDClick(venster_->windowHandle(), Qt::LeftButton, {}, plek);
    QCOMPARE(venster_->VakjeOp(42)->Beeld(), 5);
    Klik(42);  // a single click drops it
    QCOMPARE(venster_->VakjeOp(42)->Beeld(), 1);
  }

  // Message boxes and questions carry the caption "Velvik", their icon and Dutch buttons.
  void meldingenInHetNederlands() {
    QString titel, tekst, knoppen;
    QMessageBox::Icon icoon = QMessageBox::NoIcon;
    auto lees = [&](QWidget* w, QMessageBox::StandardButton antwoord) {
      auto* box = qobject_cast<QMessageBox*>(w);
      if (box == nullptr) {
        static_cast<QDialog*>(w)->reject();
        return;
      }
      titel = box->windowTitle();
      tekst = box->text();
      knoppen = Knoppen(box);
      icoon = box->icon();
      box->button(antwoord)->click();
    };
    {
      Antwoorder a({[&](QWidget* w) { lees(w, QMessageBox::Ok); }});
      venster_->Melding("Speler 1 wint dit spel !", Pictogram::Uitroep);
      QVERIFY(a.Klaar());
    }
    QCOMPARE(titel, QStringLiteral("Velvik"));
    QCOMPARE(tekst, QStringLiteral("Speler 1 wint dit spel !"));
    QCOMPARE(knoppen, QStringLiteral("OK"));
    QCOMPARE(icoon, QMessageBox::Warning);

    bool ja = true;
    {
      Antwoorder a({[&](QWidget* w) { lees(w, QMessageBox::No); }});
      ja = venster_->Vraag("Overschrijven ?", Pictogram::Vraag);
      QVERIFY(a.Klaar());
    }
    QVERIFY(!ja);
    QCOMPARE(titel, QStringLiteral("Velvik"));
    QCOMPARE(knoppen, QStringLiteral("Ja|Nee"));
    QCOMPARE(icoon, QMessageBox::Question);

    // The names command through the real input boxes: both names typed, the panel follows;
    // a box takes no more than the eight characters its title promises.
    Start();
    QStringList titels;
    auto typ = [&](const QString& naam) {
      return [&titels, naam](QWidget* w) {
        auto* d = qobject_cast<QInputDialog*>(w);
        auto* regel = d != nullptr ? d->findChild<QLineEdit*>() : nullptr;
        if (regel == nullptr) {
          static_cast<QDialog*>(w)->reject();
          return;
        }
        titels << d->windowTitle();
        regel->selectAll();
        QTest::keyClicks(regel, naam);
        d->accept();
      };
    };
    {
      Antwoorder a({typ(QStringLiteral("Anke")), typ(QStringLiteral("Brambergenhuis"))});
      Actie("mnuNaam")->trigger();
      QVERIFY(a.Klaar());
      QCOMPARE(a.teVeel, 0);
    }
    QCOMPARE(titels, QStringList({QStringLiteral("Speler 1 (maximum 8 tekens)"),
                                  QStringLiteral("Speler 2 (maximum 8 tekens)")}));
    QCOMPARE(Label("lblScoreSpeler1")->text(), QStringLiteral("Anke - 0"));
    QCOMPARE(Label("lblSpelerBeurt")->text(), QStringLiteral("Anke"));
    QCOMPARE(Label("lblScoreSpeler2")->text(), QStringLiteral("Bramberg - 0"));
  }

  // The save dialog is set up as the game asks (title, the one filter, the current folder, no
  // extension added, no question of its own); the open dialog takes a typed name of a missing
  // file, which the game then reports.
  void opslaanEnOpenen() {
    Start();
    QString titel, map, achtervoegsel;
    QStringList filters, kolommen, afgekapt;
    bool vraagtZelf = true;
    {
      Antwoorder a({[&](QWidget* w) {
        auto* d = qobject_cast<QFileDialog*>(w);
        if (d == nullptr) {
          static_cast<QDialog*>(w)->reject();
          return;
        }
        titel = d->windowTitle();
        filters = d->nameFilters();
        map = d->directory().absolutePath();
        achtervoegsel = d->defaultSuffix();
        vraagtZelf = !d->testOption(QFileDialog::DontConfirmOverwrite);
        // The detail view's column titles, and whether each title fits its column.
        if (auto* lijst = d->findChild<QTreeView*>(QStringLiteral("treeView"))) {
          QHeaderView* kop = lijst->header();
          for (int k = 0; k < kop->count(); ++k) {
            const QString tekst = kop->model()->headerData(k, Qt::Horizontal).toString();
            kolommen << tekst;
            if (kop->sectionSize(k) < kop->fontMetrics().horizontalAdvance(tekst))
              afgekapt << tekst;
          }
        }
        TypNaam(d, QStringLiteral("partij"));
      }});
      Actie("mnuOpslaan")->trigger();
      QVERIFY(a.Klaar());
    }
    QCOMPARE(titel, QStringLiteral("Een spel opslaan."));
    QCOMPARE(filters, QStringList{QStringLiteral("Damspel (*.dam)")});
    QCOMPARE(map, QDir(map_->path()).canonicalPath());
    QVERIFY(achtervoegsel.isEmpty());
    QVERIFY(!vraagtZelf);
    QCOMPARE(QFileInfo(map_->filePath(QStringLiteral("partij"))).size(), 159);
    // The toolkit's own dialog speaks Dutch, its columns wide enough for their titles.
    QCOMPARE(kolommen.size(), 4);
    QCOMPARE(kolommen.value(0), QStringLiteral("Naam"));
    QVERIFY2(!kolommen.contains(QStringLiteral("Size")) &&
                 !kolommen.contains(QStringLiteral("Date Modified")),
             qPrintable(kolommen.join(QLatin1Char('|'))));
    QVERIFY2(afgekapt.isEmpty(), qPrintable(afgekapt.join(QLatin1Char('|'))));

    QStringList gezien;
    {
      Antwoorder a({
          [&](QWidget* w) {  // the game asks before it drops the game in progress
            auto* box = qobject_cast<QMessageBox*>(w);
            gezien << (box ? box->text() : QStringLiteral("?"));
            if (box)
              box->button(QMessageBox::Yes)->click();
            else
              static_cast<QDialog*>(w)->reject();
          },
          [&](QWidget* w) {
            auto* d = qobject_cast<QFileDialog*>(w);
            gezien << w->windowTitle();
            if (d == nullptr) {
              static_cast<QDialog*>(w)->reject();
              return;
            }
            TypNaam(d, QStringLiteral("bestaatniet.dam"));
          },
          [&](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            gezien << (box ? box->text() : QStringLiteral("?"));
            static_cast<QDialog*>(w)->accept();
          },
      });
      Actie("mnuOpenen")->trigger();
      QVERIFY2(a.Klaar(), qPrintable(gezien.join(QLatin1Char('/'))));
      QCOMPARE(a.teVeel, 0);
    }
    QCOMPARE(
        gezien,
        QStringList({QStringLiteral("Stoppen met het huidig spel en een bestaand spel openen ?"),
                     QStringLiteral("Een spel openen"),
                     QStringLiteral("bestaatniet.dam bestaat niet !")}));
    QVERIFY(!QFileInfo::exists(map_->filePath(QStringLiteral("bestaatniet.dam"))));
  }
};

int main(int argc, char* argv[]) {
  QTemporaryDir runtime;
  qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Velvik"));
  velvik::LaadNederlandseKnoppen();
  VensterTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "frmvelvik_test.moc"
