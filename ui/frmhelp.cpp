#include "ui/frmhelp.h"

#include <QPlainTextEdit>
#include <QPushButton>

#include "game/schermteksten.h"

namespace velvik {

QString frmHelp::HelpTekst() { return AlineasNaarTekst(HelpScherm.Alineas); }

frmHelp::frmHelp() : ZijScherm(QString::fromUtf8(HelpScherm.Titel), QColor(224, 224, 224)) {
  tekstvak = MaakTekstvak(this, TwipsNaarPixels(240, 120, 11535, 7095), Arial(14.25),
                          QColor(0, 0, 128), QColor(255, 255, 192));
  ZetVakTekst(tekstvak, HelpTekst());

  cmdSluiten = new TerugloopKnop(QString::fromUtf8(HelpScherm.Knoppen[0].Tekst), this);
  cmdSluiten->setGeometry(TwipsNaarPixels(5160, 7320, 1455, 735));
  cmdSluiten->setFont(Arial(18));

  cmdRegels = new TerugloopKnop(QString::fromUtf8(HelpScherm.Knoppen[1].Tekst), this);
  cmdRegels->setGeometry(TwipsNaarPixels(7560, 7320, 3735, 735));
  cmdRegels->setFont(Arial(18));
  QPalette palet = cmdRegels->palette();
  palet.setColor(QPalette::Button, QColor(0, 255, 0));
  cmdRegels->setPalette(palet);

  connect(cmdSluiten, &QPushButton::clicked, this, &frmHelp::Sluiten);
  connect(cmdRegels, &QPushButton::clicked, this, &frmHelp::RegelsNalezen);
  setObjectName(QStringLiteral("frmHelp"));
  tekstvak->setObjectName(QStringLiteral("Text1"));
  VELVIK_NOEM(cmdSluiten);
  VELVIK_NOEM(cmdRegels);
  ZetStandaardKnop(cmdSluiten);
  ZetSluitKnop(cmdSluiten);
  tekstvak->setFocus();
}

QString frmHelp::Tekst() const { return VakTekst(tekstvak); }

}  // namespace velvik
