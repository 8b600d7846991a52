#include "ui/frmregels.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace velvik {

QString frmRegels::RegelsTekst() {
  return AlineasNaarTekst({
      "*  Velvik wordt gespeeld op een bord met donkere en lichte velden. Alleen de donkere velden "
      "worden gebruikt. Het dambord moet zo voor je liggen dat het veld uiterst links op de "
      "onderste rij een donker veld is.",
      "*  Wit en zwart doen om de beurt een zet. Wit begint altijd.",
      "*  Aanraken is zetten, behalve bij het rechtzetten van de stukken. (Als je stukken wilt "
      "rechtzetten, zeg je dat eerst even aan je tegenstander en vervolgens zet je ze recht.)",
      "*  Als je aan de beurt bent, mag je een \"schijf\" (= damblokje) schuin naar voren "
      "verplaatsen naar het aangrenzende donkere veld. Je mag alleen naar voren en niet naar "
      "achter verplaatsen.",
      "*  Indien mogelijk mag je schuin over de schijf van je tegenstander springen (dat heet "
      "\"slaan\"). Je wint zo een zet en mag de schijf van je tegenstander van het bord "
      "verwijderen. Als er achter het vakje waar je uitkomt weer een vijandelijke schijf staat die "
      "je kan slaan, mag je ook hierover springen. Op die manier kan je in één beurt meerdere "
      "schijven slaan. Dat heet \"meerslag\". (Bij een meerslag laat je eerst stap voor stap zien "
      "welke stukken je slaat. Pas als de meerslag helemaal uitgevoerd is, haal je de stukken van "
      "het bord, in de volgorde dat je ze geslagen hebt.)",
      "*  Slaan is verplicht. Je kan zowel vóór- als achteruit slaan. Tijdens een meerslag is het "
      "zelfs mogelijk dat je bijvoorbeeld eerst een keer vooruit slaat en dan achteruit. Je mag "
      "wel niet twee maal over hetzelfde stuk slaan.",
      "*  Als je tegenstander vergeet te slaan of onreglementair slaat, mag jij beslissen : je "
      "laat je tegenstander de foute zet terugnemen en alsnog slaan, of je speelt gewoon door. Let "
      "op : als je doorspeelt door zelf weer een zet te doen, kun je er niet meer op terug komen. "
      "Vroeger werd bij vergeten te slaan een schijf van het bord genomen, maar die regel is "
      "vervallen !",
      "*  Als je met een schijf de overkant van het bord (dat is de \"damlijn\") bereikt, wordt "
      "het een \"dam\" (= twee schijven op elkaar). Als je tijdens een slag wel de damlijn bereikt "
      "maar moet doorslaan zodat de slag niet op de damlijn eindigt, heb je geen dam gehaald.",
      "*  Een dam heeft meer mogelijkheden dan een schijf. Hij mag zowel voor- als achteruit "
      "slaan. Ook kan hij over een diagonaal over meerdere (onbezette) vakjes tegelijk bewegen. "
      "Als je op een veld tot stilstand kan komen waar je weer verder kan slaan, mag je die slag "
      "in dezelfde beurt vervolgen. Hierdoor kun je in één beurt een groot aantal schijven slaan.",
      "*  Soms kun je op meerdere manieren (met een schijf of met een dam, naar links of naar "
      "rechts, …) slaan. Je moet dan de slag uitvoeren waarmee je de meeste schijven kunt slaan : "
      "meerslag gaat vóór. Slaan met een dam moet dus niet als je met een schijf (meer schijven) "
      "kan slaan : je mag kiezen.",
      "*  Het spel is voorbij als een speler geen stukken meer heeft, het spel opgeeft of er "
      "sprake van \"remise\" (\"gelijkspel\") is. Er is remise als een speler geen enkele zet meer "
      "kan doen omdat hij of zij helemaal vast staat Er is ook remise als beide spelers bijv. "
      "alleen maar één dam hebben. Het is echter niet toegestaan om eindeloos door te spelen.",
  });
}

frmRegels::frmRegels()
    : ZijScherm(QStringLiteral("  VELVIK  :  DE SPELREGELS"), QColor(224, 224, 224)) {
  Labels[0] =
      MaakLabel(this,
                QStringLiteral("Deze spelregels tellen zowel zowel voor het spelen met een echt "
                               "bord als met dit programma.   In het programma worden sommige "
                               "regels automatisch toegepast."),
                TwipsNaarPixels(240, 120, 11415, 735), Arial(14.25, true), QColor(0, 0, 192));
  Labels[0]->setWordWrap(true);

  tekstvak = MaakTekstvak(this, TwipsNaarPixels(240, 960, 11535, 6495), Arial(14.25),
                          QColor(0, 0, 128), QColor(255, 255, 192));

  cmdSluiten = new TerugloopKnop(QStringLiteral("Sluiten"), this);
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
