// A game lost to the computer at "Heel makkelijk" in the real game window, clicked move by move,
// then looked back on: "Waar ging het mis?" by mouse and by keyboard, the turning point shown on
// the board and in the list "Zetten", the computer's answer played, and a new try judged.

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>

#include <deque>
#include <map>
#include <memory>
#include <vector>

#include "ai/terugkijken.h"
#include "game/zetlijst.h"
#include "rules/zettenlijst.h"
#include "sound/muziek.h"
#include "tests/hulp/vensterbasis.h"
#include "ui/frmvelvik.h"

using namespace velvik;

namespace {

// The legal moves of the side to move.
std::vector<Zet> LegaleZetten(const Stelling& p) {
  ZettenLijst lijst;
  Stelling kopie = p;
  std::vector<Zet> zetten;
  if (!lijst.GenereerBord(kopie)) return zetten;
  for (int i = 1; i <= lijst.Laatste(); ++i) zetten.push_back(lijst(i));
  return zetten;
}

// The move of a child who keeps giving pieces away: the one after which the other side can
// take the most, the first of equal ones. Against any opponent it loses, and it loses the same
// way every time.
Zet WeggeefZet(const Stelling& p) {
  const std::vector<Zet> zetten = LegaleZetten(p);
  Zet keuze = zetten.front();
  int meeste = -1;
  for (const Zet& zet : zetten) {
    const std::vector<Zet> antwoorden = LegaleZetten(NaZet(p, zet));
    const int slag =
        antwoorden.empty() || antwoorden.front().Lengte() < 3 ? 0 : antwoorden.front().Lengte() / 3;
    if (slag > meeste) {
      meeste = slag;
      keuze = zet;
    }
  }
  return keuze;
}

// Closes every message box that comes up with its first button, and keeps its text.
class Meldingen : public QObject {
 public:
  Meldingen() {
    connect(&timer_, &QTimer::timeout, this, [this] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (box == nullptr || box->property("gelezen").toBool()) return;
      box->setProperty("gelezen", true);
      teksten << box->text();
      box->buttons().front()->click();
    });
    timer_.start(20);
  }
  QStringList teksten;

 private:
  QTimer timer_;
};

// The explanation line's texts as they came, read every few milliseconds.
class Uitlegvolger : public QObject {
 public:
  explicit Uitlegvolger(QLabel* uitleg) {
    connect(&timer_, &QTimer::timeout, this, [this, uitleg] {
      if (teksten.isEmpty() || teksten.back() != uitleg->text()) teksten << uitleg->text();
    });
    timer_.start(10);
  }
  bool Gezien(const QString& begin) const {
    for (const QString& t : teksten)
      if (t.startsWith(begin)) return true;
    return false;
  }
  QStringList teksten;

 private:
  QTimer timer_;
};

}  // namespace

class TerugkijkenTest : public test::VensterBasis {
  Q_OBJECT

 private:
  QAction* Actie(const char* naam) { return venster_->findChild<QAction*>(QLatin1String(naam)); }
  int Vakje(int veld) const { return VeldNaarVakje(veld, venster_->Flow().Omgedraaid()); }
  void Klik(int veld) { QTest::mouseClick(venster_->VakjeOp(Vakje(veld)), Qt::LeftButton); }
  // A move clicked as the player clicks it: the piece, then each landing square.
  void KlikZet(const Zet& zet) {
    Klik(zet[0]);
    for (int k = 1; k < zet.Lengte(); k += 3) Klik(zet[k]);
  }
  void Druk(Qt::Key toets) {
    QWidget* focus = QApplication::focusWidget();
    QVERIFY(focus != nullptr);
    QTest::keyClick(focus, toets);
  }
  // The focus square taken to a square with the arrows and the diagonal keys, the shortest way,
  // and Enter pressed there.
  void KiesMetToetsen(int veld) {
    static const std::map<Toets, Qt::Key> Toetsen = {
        {Toets::Links, Qt::Key_Left},       {Toets::Rechts, Qt::Key_Right},
        {Toets::Omhoog, Qt::Key_Up},        {Toets::Omlaag, Qt::Key_Down},
        {Toets::LinksOmhoog, Qt::Key_Home}, {Toets::RechtsOmhoog, Qt::Key_PageUp},
        {Toets::LinksOmlaag, Qt::Key_End},  {Toets::RechtsOmlaag, Qt::Key_PageDown}};
    const int doel = Vakje(veld);
    std::map<int, std::pair<int, Qt::Key>> via;  // square -> the square before and the key
    std::deque<int> rij{venster_->Flow().FocusVakje()};
    via[rij.front()] = {-1, Qt::Key_unknown};
    while (!rij.empty() && !via.contains(doel)) {
      const int v = rij.front();
      rij.pop_front();
      for (const auto& [toets, qtToets] : Toetsen) {
        const int n = DonkerVakjeNaar(v, toets);
        if (n < 0 || via.contains(n)) continue;
        via[n] = {v, qtToets};
        rij.push_back(n);
      }
    }
    QVERIFY(via.contains(doel));
    std::vector<Qt::Key> weg;
    for (int v = doel; via[v].first >= 0; v = via[v].first) weg.insert(weg.begin(), via[v].second);
    for (Qt::Key k : weg) Druk(k);
    QCOMPARE(venster_->Flow().FocusVakje(), doel);
    Druk(Qt::Key_Return);
  }
  void ZetMetToetsen(const Zet& zet) {
    KiesMetToetsen(zet[0]);
    for (int k = 1; k < zet.Lengte(); k += 3) KiesMetToetsen(zet[k]);
  }
  // After a message box the board has the keys again. (The offscreen platform gives the window
  // its activation back only when asked.)
  void Activeer() {
    venster_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(venster_.get()));
    QTRY_COMPARE(QApplication::focusWidget(), venster_->VakjeOp(venster_->Flow().FocusVakje()));
  }
  // The move the list "Zetten" marks, as its text.
  QString GemarkeerdeZet() {
    const QRegularExpression gemarkeerd(QStringLiteral("ffd700[^>]*>([^<]*)<"));
    const auto gevonden = gemarkeerd.match(venster_->Zetten()->toHtml());
    return gevonden.hasMatch() ? gevonden.captured(1) : QString();
  }
  // A click on move i (0-based) in the list "Zetten", on the middle of its first letter.
  void KlikInLijst(int i) {
    QTextBrowser* lijst = venster_->Zetten();
    const auto zetten = ZettenVan(venster_->Flow().AfgelopenPartij());
    QString tekst = QString::fromStdString(zetten[static_cast<std::size_t>(i)].Tekst);
    QTextCursor gevonden = lijst->document()->find(tekst);
    QVERIFY2(!gevonden.isNull(), qPrintable(tekst));
    QTextCursor plek(lijst->document());
    plek.setPosition(gevonden.selectionStart() + 1);
    lijst->setTextCursor(plek);
    lijst->ensureCursorVisible();
    QTest::mouseClick(lijst->viewport(), Qt::LeftButton, {}, lijst->cursorRect(plek).center());
  }
  // The board as the window shows it is the position p.
  void ToontStelling(const Stelling& p) {
    for (int veld = 12; veld <= 89; ++veld) {
      if (!IsDonkerVeld(veld)) continue;
      const int verwacht = p.Bord[veld] == Leeg ? BeeldLeeg : StukBeeld(p.Bord[veld]);
      QCOMPARE(venster_->VakjeOp(Vakje(veld))->Beeld(), verwacht);
    }
  }
  // What a turning point shows: the sentence, the board as it was before the move, the move
  // marked in the list; and, while it was told, the move and the computer's answer.
  void ToontKeerpunt(const Keerpunt& k, int nummer, const Uitlegvolger& volger) {
    QVERIFY(venster_->Flow().Probeert());
    const QString zin = QString::fromStdString(k.Zin);
    QVERIFY2(Label("lblUitleg")->text().startsWith(zin + QStringLiteral(" Probeer het nog eens")),
             qPrintable(Label("lblUitleg")->text()));
    QVERIFY(volger.Gezien(QStringLiteral("Fout %1 van %2: jij speelde ")
                              .arg(nummer)
                              .arg(venster_->Flow().Keerpunten().size())));
    if (!k.Oordeel.Antwoord.Leeg()) QVERIFY(volger.Gezien(zin + QLatin1Char(' ')));
    ToontStelling(k.Voor);
    const auto zetten = ZettenVan(venster_->Flow().AfgelopenPartij());
    QCOMPARE(GemarkeerdeZet(),
             QString::fromStdString(zetten[static_cast<std::size_t>(k.Index - 1)].Tekst));
    // In sight in the list, which scrolls to it (it is never the game's last move).
    const QTextBrowser* lijst = venster_->Zetten();
    QVERIFY(lijst->viewport()->rect().contains(lijst->cursorRect().center()));
  }

 private slots:
  void init() {
    OpenVenster();
    venster_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(venster_.get()));
  }
  void cleanup() { SluitVenster(); }

  void verlorenSpelTerugkijken() {
    Meldingen meldingen;
    Actie("mnuMakkelijk1")->trigger();
    Actie("mnuSnelheid3")->trigger();
    venster_->Flow().NiveauToeval() = Toeval(33);
    QTest::mouseClick(Knop("cmdStarten"), Qt::LeftButton);
    QVERIFY(venster_->Flow().SpelBezig());

    // The child's moves clicked until the computer has won.
    int eindes = 0;
    for (int zet = 0; zet < 200 && meldingen.teksten.isEmpty(); ++zet) {
      const Stelling& p = venster_->Flow().HuidigeStelling();
      QCOMPARE(p.AanZet, std::uint8_t(1));
      KlikZet(WeggeefZet(p));
      eindes = zet;
    }
    QCOMPARE(meldingen.teksten,
             QStringList{QString::fromStdString(venster_->Flow().Settings().Namen[2]) +
                         QStringLiteral(" wint dit spel !")});
    const Partij verloren = venster_->Flow().AfgelopenPartij();
    QVERIFY2(verloren.Zetten.size() >= 10, qPrintable(QString::number(eindes)));
    QVERIFY(venster_->Flow().HuidigePartij().Zetten.empty());
    // The moves of the game that ended stay in the list.
    const QPushButton* knop = Knop("cmdWaarMis");
    QVERIFY(knop->isVisible());

    // --- by mouse ---
    {
      Uitlegvolger volger(Label("lblUitleg"));
      QTest::mouseClick(Knop("cmdWaarMis"), Qt::LeftButton);
      const std::vector<Keerpunt> punten = venster_->Flow().Keerpunten();
      QVERIFY(!punten.empty() && punten.size() <= MaxKeerpunten);
      ToontKeerpunt(punten[0], 1, volger);
      // The best move clicked: praised.
      KlikZet(punten[0].Oordeel.Beste);
      QCOMPARE(meldingen.teksten.size(), 2);
      QVERIFY2(meldingen.teksten.back().startsWith(QStringLiteral("Goed zo ! ")),
               qPrintable(meldingen.teksten.back()));
      // The next turning point follows; the move played there again is not good enough, and
      // the good move is shown.
      for (std::size_t i = 1; i < punten.size(); ++i) {
        ToontKeerpunt(punten[i], static_cast<int>(i) + 1, volger);
        KlikZet(punten[i].Gespeeld);
        QCOMPARE(meldingen.teksten.back(),
                 QStringLiteral("Dat kan beter. Kijk, deze zet was goed: %1.")
                     .arg(QString::fromStdString(ZetNotatie(punten[i].Oordeel.Beste))));
      }
    }
    // The game as it was: a new one, nothing changed by the review.
    QVERIFY(!venster_->Flow().Probeert());
    QCOMPARE(venster_->Flow().HuidigeModus(), Modus::SpelBezig);
    QVERIFY(venster_->Flow().HuidigePartij().Zetten.empty());
    QCOMPARE(venster_->Flow().AfgelopenPartij().Zetten, verloren.Zetten);
    ToontStelling(venster_->Flow().HuidigeStelling());

    // --- by keyboard: Tab to the button, Space; the try entered with the keys ---
    {
      Activeer();
      for (int i = 0; i < 30 && QApplication::focusWidget() != knop; ++i) Druk(Qt::Key_Tab);
      QCOMPARE(QApplication::focusWidget(), knop);
      Uitlegvolger volger(Label("lblUitleg"));
      const int voor = static_cast<int>(meldingen.teksten.size());
      Druk(Qt::Key_Space);
      const std::vector<Keerpunt> punten = venster_->Flow().Keerpunten();
      QVERIFY(!punten.empty());
      ToontKeerpunt(punten[0], 1, volger);
      // The board has the keys again.
      QTRY_COMPARE(QApplication::focusWidget(), venster_->VakjeOp(venster_->Flow().FocusVakje()));
      ZetMetToetsen(punten[0].Oordeel.Beste);
      QCOMPARE(static_cast<int>(meldingen.teksten.size()), voor + 1);
      QVERIFY2(meldingen.teksten.back().startsWith(QStringLiteral("Goed zo ! ")),
               qPrintable(meldingen.teksten.back()));
      // Escape ends the review at the next turning point; the game is back as it stood.
      Activeer();
      if (punten.size() > 1) {
        QVERIFY(venster_->Flow().Probeert());
        Druk(Qt::Key_Escape);
      }
      QVERIFY(!venster_->Flow().Probeert());
      QCOMPARE(venster_->Flow().HuidigeModus(), Modus::SpelBezig);
    }
    // Minus steps back to the last position of the game that ended, and on to the moves
    // before it; plus steps on again.
    Druk(Qt::Key_Minus);
    QCOMPARE(venster_->Flow().HuidigeModus(), Modus::Terugkijken);
    const int laatste = static_cast<int>(verloren.Zetten.size());
    QCOMPARE(venster_->Flow().KijkZet(), laatste);
    Druk(Qt::Key_Minus);
    QCOMPARE(venster_->Flow().KijkZet(), laatste - 1);
    ToontStelling(verloren.Geschiedenis[static_cast<std::size_t>(laatste - 1)]);
    Druk(Qt::Key_Plus);
    QCOMPARE(venster_->Flow().KijkZet(), laatste);
    // While it is looked back on, a click on a move in the list shows the position after it.
    KlikInLijst(2);
    QCOMPARE(venster_->Flow().HuidigeModus(), Modus::Terugkijken);
    QCOMPARE(venster_->Flow().KijkZet(), 3);
    ToontStelling(verloren.Geschiedenis[3]);
    Druk(Qt::Key_Escape);
    QCOMPARE(venster_->Flow().HuidigeModus(), Modus::SpelBezig);
  }
};

int main(int argc, char* argv[]) {
  QTemporaryDir runtime;
  qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Velvik"));
  velvik::LaadNederlandseKnoppen();
  TerugkijkenTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "terugkijken_test.moc"
