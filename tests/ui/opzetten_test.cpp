// "Stelling opzetten" in the real game window: a position set up by clicking its buttons and
// squares, a refusal told in the panel, the position played against the computer; and "Delen"
// and "Plakken", the game and a position through the clipboard.

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "game/vaknamen.h"
#include "rules/zettenlijst.h"
#include "store/pdn.h"
#include "tests/hulp/vensterbasis.h"
#include "ui/frmvelvik.h"

using namespace velvik;

namespace {

// Answers every message box that comes up: a question with Ja (or Nee while nee is set), a
// message with its button; keeps their texts.
class Antwoorden : public QObject {
 public:
  Antwoorden() {
    connect(&timer_, &QTimer::timeout, this, [this] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (box == nullptr || box->property("gelezen").toBool()) return;
      box->setProperty("gelezen", true);
      teksten << box->text();
      if (QAbstractButton* ja = box->button(nee ? QMessageBox::No : QMessageBox::Yes))
        ja->click();
      else
        box->buttons().front()->click();
    });
    timer_.start(20);
  }
  QStringList teksten;
  bool nee = false;

 private:
  QTimer timer_;
};

// The same pieces on the same squares and the same side to move.
bool ZelfdeBord(const Stelling& a, const Stelling& b) {
  for (int v = 0; v <= 100; ++v)
    if ((a.Bord[v] & ~NummerBits) != (b.Bord[v] & ~NummerBits)) return false;
  return a.AanZet == b.AanZet;
}

const char* const EditorKnoppen[] = {
    "cmdOpzetLichteSchijf", "cmdOpzetLichteDam", "cmdOpzetDonkereSchijf", "cmdOpzetDonkereDam",
    "cmdOpzetWeg",          "cmdOpzetLeeg",      "cmdOpzetWitAanZet",     "cmdOpzetZwartAanZet",
    "cmdOpzetBegin",        "cmdOpzetStoppen",   "cmdOpzetTegenComputer", "cmdOpzetMetTweeen"};

}  // namespace

class OpzettenTest : public test::VensterBasis {
  Q_OBJECT

 private:
  void Druk(const char* knop) {
    QPushButton* k = Knop(knop);
    QVERIFY2(k != nullptr && k->isVisible() && k->isEnabled(), knop);
    QTest::mouseClick(k, Qt::LeftButton);
  }
  void KlikVeld(int veld) {
    QTest::mouseClick(venster_->VakjeOp(VeldNaarVakje(veld, venster_->Flow().Omgedraaid())),
                      Qt::LeftButton);
  }
  void KlikVeld(const char* naam) { KlikVeld(VeldVanNaam(naam)); }
  void Menu(const char* naam) {
    QAction* actie = venster_->findChild<QAction*>(QLatin1String(naam));
    QVERIFY2(actie != nullptr && actie->isEnabled(), naam);
    actie->trigger();
  }

 private slots:
  void init() { OpenVenster(); }
  void cleanup() { SluitVenster(); }

  // The editor's panel fits the window from 640 x 480 to full HD: every button whole, beside
  // the others, in the panel beside the board, its text within it.
  void PastOpElkScherm() {
    Menu("mnuOpzetten");
    for (const QSize maat : {QSize(640, 480), QSize(1920, 1080), QSize(1024, 768)}) {
      venster_->setWindowState(Qt::WindowNoState);
      venster_->resize(maat);
      QTest::qWait(50);
      const QRect bord = venster_->VakjeOp(0)->geometry().united(venster_->VakjeOp(63)->geometry());
      std::vector<QRect> plekken;
      for (const char* naam : EditorKnoppen) {
        QPushButton* k = Knop(naam);
        QVERIFY2(k->isVisible(), naam);
        const QRect r = k->geometry();
        QVERIFY2(r.left() > bord.right() && r.right() < venster_->centralWidget()->width(), naam);
        QVERIFY2(k->fontMetrics().horizontalAdvance(k->text()) < r.width(), naam);
        for (const QRect& ander : plekken) QVERIFY2(!ander.intersects(r), naam);
        plekken.push_back(r);
      }
      QVERIFY(!Label("lblLesUitleg")->isVisible());
      const QRect opdracht = Label("lblLesOpdracht")->geometry();
      for (const QRect& r : plekken) QVERIFY(!opdracht.intersects(r));
    }
  }

  // A position set up by mouse (and one piece by keyboard), refused while black has no piece,
  // then played against the computer, which is to move and answers at once; Escape in another
  // editor session puts the game back.
  void OpzettenEnSpelen() {
    Antwoorden antwoorden;
    Druk("cmdStarten");
    Menu("mnuOpzetten");
    QVERIFY(venster_->Flow().OpzetBezig());
    QVERIFY(!Knop("cmdLesVolgende")->isVisible());
    Druk("cmdOpzetLeeg");
    Druk("cmdOpzetLichteSchijf");
    QVERIFY(Knop("cmdOpzetLichteSchijf")->isChecked());
    KlikVeld("c3");
    KlikVeld("e3");
    Druk("cmdOpzetLichteDam");
    QVERIFY(Knop("cmdOpzetLichteDam")->isChecked());
    QVERIFY(!Knop("cmdOpzetLichteSchijf")->isChecked());
    KlikVeld("a1");
    Druk("cmdOpzetTegenComputer");
    QCOMPARE(Label("lblLesOpdracht")->text(),
             QStringLiteral("Er staat geen zwart stuk: dan is het spel al uit. Zet er ook een "
                            "zwart stuk neer."));
    QVERIFY(venster_->Flow().OpzetBezig());
    Druk("cmdOpzetDonkereSchijf");
    KlikVeld("f6");
    KlikVeld("h6");
    // The last one by keyboard: the ring to b8 from f6's neighbour, Space places.
    Druk("cmdOpzetDonkereDam");
    venster_->VakjeOp(VeldNaarVakje(VeldVanNaam("a7"), true))->setFocus();
    venster_->Flow().KiesFocus(VeldNaarVakje(VeldVanNaam("a7"), true));
    QTest::keyClick(venster_->VakjeOp(venster_->Flow().FocusVakje()), Qt::Key_PageUp);
    QCOMPARE(VeldNaam(VakjeNaarVeld(venster_->Flow().FocusVakje(), true)), std::string("b8"));
    QTest::keyClick(venster_->VakjeOp(venster_->Flow().FocusVakje()), Qt::Key_Space);
    QCOMPARE(venster_->VakjeOp(VeldNaarVakje(VeldVanNaam("b8"), true))->accessibleName(),
             QStringLiteral("b8: zwarte dam"));
    Druk("cmdOpzetZwartAanZet");
    QCOMPARE(Label("lblLesVoortgang")->text(), QStringLiteral("Stukken: wit 3, zwart 3"));
    Druk("cmdOpzetTegenComputer");
    QVERIFY(antwoorden.teksten.isEmpty());  // the game had no move yet: nothing to ask
    QVERIFY(venster_->Flow().SpelBezig());
    QVERIFY(!Knop("cmdOpzetTegenComputer")->isVisible());
    QVERIFY(!Label("lblLesOpdracht")->isVisible());
    // The computer was to move and has moved; now the child.
    QCOMPARE(venster_->Flow().Geschiedenis().size(), std::size_t{2});
    const Stelling begin = venster_->Flow().Geschiedenis().front();
    QCOMPARE(begin.AanZet, std::uint8_t{2});
    QCOMPARE(TelStukken(begin, 1), 3);
    ZettenLijst lijst;
    Stelling p = venster_->Flow().HuidigeStelling();
    QVERIFY(lijst.GenereerBord(p));
    const Zet zet = lijst(1);
    KlikVeld(zet[0]);
    if (zet.Lengte() == 2)
      KlikVeld(zet[1]);
    else
      for (int i = 1; i < zet.Lengte(); i += 3) KlikVeld(zet[i]);
    QTRY_VERIFY(venster_->Flow().Geschiedenis().size() >= 3);
    QVERIFY(Actie("mnuOpslaanPdn")->isEnabled());

    // Escape stops a new editor session and puts this game back as it stands, asking nothing.
    QTRY_VERIFY(!venster_->Bezig());
    const Partij voor = venster_->Flow().HuidigePartij();
    Menu("mnuOpzetten");
    Druk("cmdOpzetBegin");
    QTest::keyClick(venster_->VakjeOp(venster_->Flow().FocusVakje()), Qt::Key_Escape);
    QVERIFY(!venster_->Flow().OpzetBezig());
    QCOMPARE(venster_->Flow().HuidigePartij().Geschiedenis, voor.Geschiedenis);
    QVERIFY(antwoorden.teksten.isEmpty());
    QVERIFY(Label("lblSpelerBeurt")->isVisible());
  }

  // "Delen" puts the game's PDN text on the clipboard; "Plakken" opens a PDN game or a FEN
  // position from it (asking first whether the game under way may go), and tells a text that
  // is neither.
  void DelenEnPlakken() {
    Antwoorden antwoorden;
    Druk("cmdStarten");
    KlikVeld("c3");
    KlikVeld("d4");
    QTRY_VERIFY(venster_->Flow().Geschiedenis().size() == 3);
    const Stelling gedeeld = venster_->Flow().HuidigeStelling();
    Menu("mnuDelen");
    const QString tekst = QApplication::clipboard()->text();
    QVERIFY2(tekst.contains(QStringLiteral("[GameType \"26,W,8,8,A0,0\"]")), qPrintable(tekst));
    QVERIFY2(tekst.contains(QStringLiteral("1. c3-d4 ")), qPrintable(tekst));
    std::string fout;
    const auto pdn = LeesPdn(tekst.toStdString(), fout);
    QVERIFY2(pdn.has_value(), fout.c_str());
    QCOMPARE(pdn->Zetten, venster_->Flow().HuidigePartij().Zetten);

    // Another move, then the shared game pasted back: asked first, then its position.
    ZettenLijst lijst;
    Stelling p = venster_->Flow().HuidigeStelling();
    QVERIFY(lijst.GenereerBord(p));
    KlikVeld(lijst(1)[0]);
    KlikVeld(lijst(1)[1]);
    QTRY_VERIFY(venster_->Flow().Geschiedenis().size() == 5);
    antwoorden.nee = true;
    Menu("mnuPlakken");
    QTRY_COMPARE(antwoorden.teksten.size(), 1);
    QCOMPARE(venster_->Flow().Geschiedenis().size(), std::size_t{5});
    antwoorden.nee = false;
    Menu("mnuPlakken");
    QTRY_COMPARE(antwoorden.teksten.size(), 2);
    QCOMPARE(antwoorden.teksten[1],
             QStringLiteral("Stoppen met het huidig spel en de gedeelde partij openen ?"));
    QVERIFY(ZelfdeBord(venster_->Flow().HuidigeStelling(), gedeeld));
    QCOMPARE(venster_->Flow().HuidigePartij().Zetten, pdn->Zetten);

    // A position alone, a white king on square 30 (c1) among the pieces.
    QApplication::clipboard()->setText(QStringLiteral("W:W18,K30:B5,6,7"));
    Menu("mnuPlakken");
    QTRY_VERIFY2(venster_->Flow().HuidigeStelling().Bord[VeldVanPdnNummer(30)] & DameBit,
                 qPrintable(antwoorden.teksten.join(QLatin1Char('|'))));
    QCOMPARE(TelStukken(venster_->Flow().Geschiedenis().front(), 2), 3);
    // Not a game: told, and the board stays.
    QTRY_VERIFY(!venster_->Bezig());
    const Stelling voor = venster_->Flow().HuidigeStelling();
    const int gevraagd = static_cast<int>(antwoorden.teksten.size());
    QApplication::clipboard()->setText(QStringLiteral("W:W18,K30:B5,6,7,33"));
    Menu("mnuPlakken");
    QTRY_VERIFY(antwoorden.teksten.size() >= gevraagd + 1);
    QTRY_VERIFY(antwoorden.teksten.last().startsWith(
        QStringLiteral("Deze partij kan niet geopend worden: ")));
    QVERIFY(ZelfdeBord(venster_->Flow().HuidigeStelling(), voor));
  }

 private:
  QAction* Actie(const char* naam) { return venster_->findChild<QAction*>(QLatin1String(naam)); }
};

int main(int argc, char* argv[]) {
  QTemporaryDir runtime;
  qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Velvik"));
  velvik::LaadNederlandseKnoppen();
  OpzettenTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "opzetten_test.moc"
