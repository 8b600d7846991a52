#include "game/schermteksten.h"

namespace velvik {

namespace {

constexpr const char* HelpAlineas[] = {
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
};

constexpr const char* RegelsAlineas[] = {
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
};

constexpr const char* GebruikAlineas[] = {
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
};

constexpr SchermKnop HelpKnoppen[] = {{"cmdSluiten", "Sluiten"},
                                      {"cmdRegels", "Spelregels nalezen ?"}};
constexpr SchermKnop RegelsKnoppen[] = {{"cmdSluiten", "Sluiten"}};
constexpr SchermKnop GebruikKnoppen[] = {
    {"cmdSluit", "Ik heb de overeenkomst gelezen en ga &akkoord"}};

// The addresses use the domain set aside for examples: they reach no one.
constexpr Adresregel GebruikAdressen[] = {
    {"lblEmail", "E-mail : ", "Label6", "info@velvik.example"},
    {"lblWebsite", "Website : ", "Label5", "www.velvik.example"}};

}  // namespace

constinit const SchermTekst HelpScherm{
    "  VELVIK  :  UITLEG BIJ HET SPEL", "", HelpAlineas, HelpKnoppen, {}};

constinit const SchermTekst RegelsScherm{
    "  VELVIK  :  DE SPELREGELS",
    "Deze spelregels tellen zowel zowel voor het spelen met een echt bord als met dit programma.   "
    "In het programma worden sommige regels automatisch toegepast.",
    RegelsAlineas,
    RegelsKnoppen,
    {}};

constinit const SchermTekst GebruikScherm{"  VORLAK - Uw partner in educatieve software",
                                          "GEBRUIKSOVEREENKOMST", GebruikAlineas, GebruikKnoppen,
                                          GebruikAdressen};

}  // namespace velvik
