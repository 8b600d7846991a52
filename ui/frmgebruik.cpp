#include "ui/frmgebruik.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "ui/beelden.h"

namespace velvik {

QString frmGebruik::GebruikTekst() {
  return AlineasNaarTekst({
      "1. Velvik is gemaakt om kinderen en volwassenen op een speelse manier met het damspel te "
      "laten kennismaken. Lees deze overeenkomst even door voor je begint te spelen.",
      "2. Je mag het programma gratis gebruiken, thuis, op school of in een club, zo vaak en zo "
      "lang als je wilt.",
      "3. Je mag het programma kopiëren en aan anderen doorgeven, als je het volledig en "
      "ongewijzigd doorgeeft, met alle bestanden die erbij horen.",
      "4. Het is niet toegestaan het programma of delen ervan te verkopen, te verhuren of als "
      "onderdeel van een betalend product aan te bieden.",
      "5. De tekeningen, de muziek en de teksten horen bij het programma. Gebruik ze niet los "
      "ervan zonder toestemming van de makers.",
      "6. Het programma wordt aangeboden zoals het is. De makers hebben hun best gedaan om fouten "
      "te vermijden, maar kunnen niet beloven dat het op elke computer foutloos werkt.",
      "7. De makers zijn niet aansprakelijk voor schade door het gebruik van het programma, zoals "
      "verloren gegevens of verloren tijd.",
      "8. Het programma verzamelt geen persoonlijke gegevens en stuurt niets door. De namen die je "
      "invult en de spellen die je bewaart, blijven op je eigen computer.",
      "9. Heb je een vraag, een opmerking of een idee om het spel beter te maken ? Laat het de "
      "makers gerust weten.",
      "10. Met de knop hieronder geef je aan dat je deze overeenkomst gelezen hebt. Veel plezier "
      "met Velvik !",
  });
}

frmGebruik::frmGebruik()
    : ZijScherm(QStringLiteral("  VORLAK - Uw partner in educatieve software"),
                QColor(224, 224, 224)) {
  const QColor blauw(0, 0, 255);
  imgVorlak = new LogoVak(this);
  imgVorlak->setGeometry(TwipsNaarPixels(360, 240, 3240, 2220));

  // The addresses use the domain set aside for examples: they reach no one.
  lblEmail = MaakLabel(this, QStringLiteral("E-mail : "), TwipsNaarPixels(3840, 240, 1095, 375),
                       Arial(12, true), blauw);
  emailAdres = MaakLabel(this, QStringLiteral("info@velvik.example"),
                         TwipsNaarPixels(5760, 240, 3255, 375), Arial(12, true), blauw);
  lblWebsite = MaakLabel(this, QStringLiteral("Website : "), TwipsNaarPixels(3840, 1680, 1455, 375),
                         Arial(12, true), blauw);
  webAdres = MaakLabel(this, QStringLiteral("www.velvik.example"),
                       TwipsNaarPixels(5760, 1680, 3735, 375), Arial(12, true), blauw);
  lblGebruik =
      MaakLabel(this, QStringLiteral("GEBRUIKSOVEREENKOMST"), TwipsNaarPixels(360, 2760, 4455, 495),
                Arial(14.25, true, true), QColor(255, 0, 0));

  tekstvak = MaakTekstvak(this, TwipsNaarPixels(360, 3360, 11535, 3735), Arial(9.75),
                          QColor(0, 0, 0), QColor(255, 255, 192));
  tekstvak->setReadOnly(true);
  ZetVakTekst(tekstvak, GebruikTekst());

  cmdSluit =
      new TerugloopKnop(QStringLiteral("Ik heb de overeenkomst gelezen en ga &akkoord"), this);
  cmdSluit->setGeometry(TwipsNaarPixels(4680, 7440, 3375, 615));
  cmdSluit->setFont(Arial(9.75, true));
  connect(cmdSluit, &QPushButton::clicked, this, &frmGebruik::Akkoord);
  setObjectName(QStringLiteral("frmGebruik"));
  VELVIK_NOEM(imgVorlak);
  VELVIK_NOEM(lblEmail);
  emailAdres->setObjectName(QStringLiteral("Label6"));
  VELVIK_NOEM(lblWebsite);
  webAdres->setObjectName(QStringLiteral("Label5"));
  VELVIK_NOEM(lblGebruik);
  tekstvak->setObjectName(QStringLiteral("Text2"));
  VELVIK_NOEM(cmdSluit);
  // The one button has the focus, so Enter presses it, as on a focused button anywhere.
  ZetStandaardKnop(cmdSluit);
  ZetSluitKnop(cmdSluit);
  cmdSluit->setFocus();
}

}  // namespace velvik
