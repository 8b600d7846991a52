#include "ui/frmhelp.h"

#include <QPlainTextEdit>
#include <QPushButton>

namespace velvik {

QString frmHelp::HelpTekst() {
  return AlineasNaarTekst({
      "*  Gebruik 'De spelregels nalezen' in het Menu als je twijfelt hoe het spel gespeeld moet "
      "worden.",
      "*  In het blauwe vakje onderaan verschijnen berichtjes (voor de spelers, over de werking "
      "van knoppen, als er foutjes optreden, ...). Hou dit vakje in het oog.",
      "*  In het Menu kan je het aantal spelers kiezen : 1 Speler betekent dat je tegen de "
      "computer speelt - 2 Spelers als je tegen een vriendje wil spelen en om beurten met de muis "
      "zal klikken. Standaard staat het spel op 1.",
      "*  Als je namen (die van jezelf en van je tegenspeler) wil gebruiken, kan je deze ook "
      "invullen via het Menu.",
      "*  Ook kan je via het Menu bepaalde \"Instellingen\" aanpassen : de snelheid waarmee de "
      "blokjes verplaatst worden (van langzaam naar snel) of de bedenktijd van de computer om een "
      "blokje te zetten (hoe meer tijd de computer heeft, hoe slimmer hij wordt !).",
      "*  Als je de spelregels (hoe je de blokjes MAG of MOET zetten !) wil nalezen, kan dat ook "
      "via het Menu.",
      "*  Jij speelt met de witte blokjes en mag beginnen. Klik eerst op de knop \"Spel starten\".",
      "*  Om een blokje te plaatsen, klik je erop en daarna op het vakje waar je naar toe wil (als "
      "het mag !). Als je geplaatst hebt : NIET meer klikken maar wacht even tot de computer (of "
      "je vriendje) geplaatst heeft en het terug jouw beurt is.",
      "* Klik niet onnodig op een grijs blokje : bij een fout van jou gaat dit blokje naar de "
      "andere speler . Een grijs blokje kan ook aangeven dat er nog verdere zetten mogelijk zijn.",
      "* Als een speler nog slechts één blokje over heeft, maar dit niet kan plaatsen (dat noemt "
      "men \"remise\"), eindigt het spel onbeslist en krijgt niemand een punt bij op zijn score !",
      "* Als je met 2 spelers speelt kan je het bord laten omdraaien : diegene die aan beurt is, "
      "komt onderaan het speelbord te staan. Je dient hiervoor wel het vakje onderaan rechts aan "
      "te vinken.",
      "* Je kan een spel bewaren (Menu \"Een spel … Opslaan aanklikken en dat spel een naam geven) "
      "en het later gebruiken (Menu \"Een spel … Openen aanklikken en het spel kiezen). Opslaan en "
      "Openen zijn wel pas beschikbaar als je reeds een spel begonnen was (\"Spel starten\"). "
      "Opslaan is zeker handig als je (prima) scores wil bewaren.",
      "* Met 'Opnieuw spelen' in het Menu begin je het spel helemaal opnieuw. Alle scores worden "
      "dan wel op 0 gezet !",
      "* Je kan de achtergrondmuziek via het Menu in- en uitschakelen.",
      "* Met 'Stoppen' in het Menu beëindig je het spel.",
      "* Veel succes !",
  });
}

frmHelp::frmHelp()
    : ZijScherm(QStringLiteral("  VELVIK  :  UITLEG BIJ HET SPEL"), QColor(224, 224, 224)) {
  tekstvak = MaakTekstvak(this, TwipsNaarPixels(240, 120, 11535, 7095), Arial(14.25),
                          QColor(0, 0, 128), QColor(255, 255, 192));
  ZetVakTekst(tekstvak, HelpTekst());

  cmdSluiten = new TerugloopKnop(QStringLiteral("Sluiten"), this);
  cmdSluiten->setGeometry(TwipsNaarPixels(5160, 7320, 1455, 735));
  cmdSluiten->setFont(Arial(18));

  cmdRegels = new TerugloopKnop(QStringLiteral("Spelregels nalezen ?"), this);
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
