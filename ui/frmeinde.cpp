#include "ui/frmeinde.h"

#include <QLabel>
#include <QPixmap>

#include "ui/beelden.h"

namespace velvik {

frmEinde::frmEinde() : ZijScherm(QStringLiteral("  EVEN SPELEN"), QColor(255, 224, 192)) {
  // This screen outlives the game window: while it is shown, closing the game window must not
  // end the run before the timer does.
  setAttribute(Qt::WA_QuitOnClose, true);

  const QColor donkerblauw(0, 0, 128);
  const QColor zalm(255, 224, 192);
  imgKind = new QLabel(this);
  imgKind->setGeometry(TwipsNaarPixels(2640, 0, 6375, 6015));
  imgKind->setScaledContents(true);
  // A missing or unreadable picture leaves the place empty; the screen works the same.
  imgKind->setPixmap(LaadBeeld(QStringLiteral("clown.gif")));

  woordBedankt =
      MaakLabel(this, QStringLiteral("Bedankt. "), TwipsNaarPixels(5040, 6120, 1455, 495),
                Arial(15.75, true), donkerblauw, zalm);
  afscheidstekst =
      MaakLabel(this,
                QStringLiteral("Vond je het de moeite waard ?                  Fijn zo !     "
                               "           Bedankt voor je moeite en ...          tot een "
                               "volgende keer !"),
                TwipsNaarPixels(3600, 6720, 4815, 1455), Arial(15.75, true), donkerblauw, zalm);
  afscheidstekst->setWordWrap(true);

  setObjectName(QStringLiteral("frmEinde"));
  VELVIK_NOEM(imgKind);
  woordBedankt->setObjectName(QStringLiteral("Label2"));
  afscheidstekst->setObjectName(QStringLiteral("Label1"));

  wachtklok_.setObjectName(QStringLiteral("Timer1"));
  wachtklok_.setInterval(Wachttijd);
  wachtklok_.setSingleShot(true);
  connect(&wachtklok_, &QTimer::timeout, this, &frmEinde::Beeindig);
}

void frmEinde::showEvent(QShowEvent* event) {
  ZijScherm::showEvent(event);
  if (!gestart_) wachtklok_.start();
  gestart_ = true;
}

void frmEinde::Beeindig() {
  if (beeindigd_) return;
  beeindigd_ = true;
  wachtklok_.stop();
  emit Einde();
}

}  // namespace velvik
