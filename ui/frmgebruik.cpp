#include "ui/frmgebruik.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "game/schermteksten.h"
#include "ui/beelden.h"

namespace velvik {

QString frmGebruik::GebruikTekst() { return AlineasNaarTekst(GebruikScherm.Alineas); }

frmGebruik::frmGebruik()
    : ZijScherm(QString::fromUtf8(GebruikScherm.Titel), QColor(224, 224, 224)) {
  const QColor blauw(0, 0, 255);
  imgVorlak = new LogoVak(this);
  imgVorlak->setGeometry(TwipsNaarPixels(360, 240, 3240, 2220));

  const Adresregel& email = GebruikScherm.Adressen[0];
  const Adresregel& website = GebruikScherm.Adressen[1];
  lblEmail = MaakLabel(this, QString::fromUtf8(email.Label), TwipsNaarPixels(3840, 240, 1095, 375),
                       Arial(12, true), blauw);
  emailAdres = MaakLabel(this, QString::fromUtf8(email.Adres),
                         TwipsNaarPixels(5760, 240, 3255, 375), Arial(12, true), blauw);
  lblWebsite = MaakLabel(this, QString::fromUtf8(website.Label),
                         TwipsNaarPixels(3840, 1680, 1455, 375), Arial(12, true), blauw);
  webAdres = MaakLabel(this, QString::fromUtf8(website.Adres),
                       TwipsNaarPixels(5760, 1680, 3735, 375), Arial(12, true), blauw);
  lblGebruik =
      MaakLabel(this, QString::fromUtf8(GebruikScherm.Kop), TwipsNaarPixels(360, 2760, 4455, 495),
                Arial(14.25, true, true), QColor(255, 0, 0));

  tekstvak = MaakTekstvak(this, TwipsNaarPixels(360, 3360, 11535, 3735), Arial(9.75),
                          QColor(0, 0, 0), QColor(255, 255, 192));
  tekstvak->setReadOnly(true);
  ZetVakTekst(tekstvak, GebruikTekst());

  cmdSluit = new TerugloopKnop(QString::fromUtf8(GebruikScherm.Knoppen[0].Tekst), this);
  cmdSluit->setGeometry(TwipsNaarPixels(4680, 7440, 3375, 615));
  cmdSluit->setFont(Arial(9.75, true));
  connect(cmdSluit, &QPushButton::clicked, this, &frmGebruik::Akkoord);
  setObjectName(QStringLiteral("frmGebruik"));
  VELVIK_NOEM(imgVorlak);
  VELVIK_NOEM(lblEmail);
  emailAdres->setObjectName(QString::fromLatin1(email.AdresNaam));
  VELVIK_NOEM(lblWebsite);
  webAdres->setObjectName(QString::fromLatin1(website.AdresNaam));
  VELVIK_NOEM(lblGebruik);
  tekstvak->setObjectName(QStringLiteral("Text2"));
  VELVIK_NOEM(cmdSluit);
  // The one button has the focus, so Enter presses it, as on a focused button anywhere.
  ZetStandaardKnop(cmdSluit);
  ZetSluitKnop(cmdSluit);
  cmdSluit->setFocus();
}

}  // namespace velvik
