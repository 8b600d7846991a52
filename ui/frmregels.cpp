#include "ui/frmregels.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "game/schermteksten.h"

namespace velvik {

QString frmRegels::RegelsTekst() { return AlineasNaarTekst(RegelsScherm.Alineas); }

frmRegels::frmRegels() : ZijScherm(QString::fromUtf8(RegelsScherm.Titel), QColor(224, 224, 224)) {
  Labels[0] =
      MaakLabel(this, QString::fromUtf8(RegelsScherm.Kop), TwipsNaarPixels(240, 120, 11415, 735),
                Arial(14.25, true), QColor(0, 0, 192));
  Labels[0]->setWordWrap(true);

  tekstvak = MaakTekstvak(this, TwipsNaarPixels(240, 960, 11535, 6495), Arial(14.25),
                          QColor(0, 0, 128), QColor(255, 255, 192));

  cmdSluiten = new TerugloopKnop(QString::fromUtf8(RegelsScherm.Knoppen[0].Tekst), this);
  cmdSluiten->setGeometry(TwipsNaarPixels(5160, 7560, 1455, 735));
  cmdSluiten->setFont(Arial(18));
  connect(cmdSluiten, &QPushButton::clicked, this, &frmRegels::Sluiten);

  setObjectName(QStringLiteral("frmRegels"));
  Labels[0]->setObjectName(QStringLiteral("Labels0"));
  tekstvak->setObjectName(QStringLiteral("Text1"));
  VELVIK_NOEM(cmdSluiten);
  ZetStandaardKnop(cmdSluiten);
  ZetSluitKnop(cmdSluiten);
  ZetBeginToestand();
}

QString frmRegels::Tekst() const { return VakTekst(tekstvak); }

void frmRegels::ZetBeginToestand() {
  ZetVakTekst(tekstvak, RegelsTekst());
  tekstvak->setFocus();
}

void frmRegels::closeEvent(QCloseEvent* event) {
  ZijScherm::closeEvent(event);
  // The shared rules screen is hidden, not destroyed: what was typed goes with the closing.
  if (event->isAccepted()) ZetBeginToestand();
}

}  // namespace velvik
