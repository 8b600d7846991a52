#include "game/opdrachten.h"

#include "game/spel.h"

namespace velvik {

namespace {

using enum Regelsoort;

constexpr MenuRegel Boom[] = {
    {0, Submenu, "mnuSpel", "Menu : dit spel gebruiken"},
    {1, Item, "mnuOpnieuw", "Opnieuw spelen", Opdracht::Opnieuw},
    {1, Item, "mnuTip", "Tip", Opdracht::Tip, Menu::Tip},
    {1, Item, "mnuWaarMis", "Waar ging het mis?", Opdracht::WaarGingHetMis, Menu::WaarMis},
    {1, Lijn, "tussenlijn1", ""},
    {1, Item, "mnuHelp", "Uitleg bij het spel", Opdracht::Help},
    {1, Submenu, "mnuSpelers", "Aantal spelers kiezen", Opdracht::Aantal, Menu::Spelers},
    {2, Item, "mnuSpeler1", "1 (JIJ tegen de COMPUTER)", Opdracht::Speler1, Menu::Speler1,
     Vink::Aan},
    {2, Item, "mnuSpeler2", "2 ( JIJ tegen een VRIENDJE )", Opdracht::Speler2, Menu::Speler2,
     Vink::Uit},
    {1, Item, "mnuNaam", "Namen van de spelers", Opdracht::Namen},
    {1, Item, "mnuWieSpeeltEr", "Wie speelt er?", Opdracht::WieSpeeltEr},
    {1, Submenu, "mnuInstellen", "Instellingen aanpassen"},
    {2, Submenu, "mnuSnelheid", "Snelheid van de zetten"},
    {3, Item, "mnuSnelheid1", "Langzaam", Opdracht::Snelheid1, Menu::Snelheid1, Vink::Uit},
    {3, Item, "mnuSnelheid2", "Normaal", Opdracht::Snelheid2, Menu::Snelheid2, Vink::Aan},
    {3, Item, "mnuSnelheid3", "Snel", Opdracht::Snelheid3, Menu::Snelheid3, Vink::Uit},
    // "Vanzelf" first, then the easy levels from the easiest ("Eerste keer" below the four),
    // then a line and the think times, whose captions name twice the seconds the computer gets.
    {2, Submenu, "mnuDenktijd", "Bedenktijd van computer"},
    {3, Item, "mnuVanzelf", VanzelfNaam, Opdracht::Vanzelf, Menu::Vanzelf, Vink::Aan},
    {3, Item, "mnuEersteKeer", EersteKeerNaam, Opdracht::EersteKeerNiveau, Menu::EersteKeerNiveau,
     Vink::Uit},
    {3, Item, "mnuMakkelijk1", MakkelijkNamen[0], Opdracht::Makkelijk1, Menu::Makkelijk1,
     Vink::Uit},
    {3, Item, "mnuMakkelijk2", MakkelijkNamen[1], Opdracht::Makkelijk2, Menu::Makkelijk2,
     Vink::Uit},
    {3, Item, "mnuMakkelijk3", MakkelijkNamen[2], Opdracht::Makkelijk3, Menu::Makkelijk3,
     Vink::Uit},
    {3, Item, "mnuMakkelijk4", MakkelijkNamen[3], Opdracht::Makkelijk4, Menu::Makkelijk4,
     Vink::Uit},
    {3, Lijn, "tussenlijnNiveau", ""},
    {3, Item, "mnuDenktijd1", "2 seconden", Opdracht::Denktijd1, Menu::Denktijd1, Vink::Uit},
    {3, Item, "mnuDenktijd2", "4 seconden", Opdracht::Denktijd2, Menu::Denktijd2, Vink::Uit},
    {3, Item, "mnuDenktijd3", "6 seconden", Opdracht::Denktijd3, Menu::Denktijd3, Vink::Uit},
    {3, Item, "mnuDenktijd4", "10 seconden", Opdracht::Denktijd4, Menu::Denktijd4, Vink::Uit},
    {1, Item, "mnuSpelregels", "De spelregels nalezen", Opdracht::Spelregels},
    {1, Item, "mnuLeerDammen", "Leer dammen", Opdracht::LeerDammen},
    {1, Item, "mnuPuzzels", "Puzzels", Opdracht::Puzzels},
    {1, Item, "mnuMijnVoortgang", "Mijn voortgang", Opdracht::MijnVoortgang},
    {1, Item, "mnuOpzetten", "Stelling opzetten", Opdracht::Opzetten, Menu::Opzetten},
    {1, Lijn, "tussenlijn2", ""},
    {1, Item, "mnuOpslaan", "Een spel ... Opslaan", Opdracht::Opslaan, Menu::Opslaan},
    {1, Item, "mnuOpenen", "Een spel ... Openen", Opdracht::Openen, Menu::Openen},
    {1, Item, "mnuOpslaanPdn", "Opslaan als PDN ...", Opdracht::OpslaanPdn, Menu::OpslaanPdn},
    {1, Item, "mnuDelen", "Delen", Opdracht::Delen, Menu::Delen},
    {1, Item, "mnuPlakken", "Plakken", Opdracht::Plakken, Menu::Plakken},
    {1, Item, "mnuVoortgangBewaren", "Voortgang bewaren", Opdracht::VoortgangBewaren},
    {1, Item, "mnuVoortgangOpenen", "Voortgang openen", Opdracht::VoortgangOpenen},
    {1, Lijn, "tussenlijn3", ""},
    {1, Item, "mnuMuziek", "Muziek aan / uit", Opdracht::Muziek},
    {1, Item, "mnuGeluidjes", "Geluidjes aan / uit", Opdracht::Geluidjes, Menu::Geluidjes,
     Vink::Aan},
    {1, Lijn, "tussenlijn4", ""},
    {1, Item, "mnuInfo", "Over VORLAK", Opdracht::Over},
    {1, Lijn, "tussenlijn5", ""},
    {1, Item, "mnuStoppen", "Stoppen", Opdracht::Stoppen},
};
static_assert(std::size(MakkelijkNamen) == AantalMakkelijk, "one caption per easy level");

constexpr KnopRegel KnopTabel[] = {
    {Knop::Starten, "cmdStarten", "Spel starten", Opdracht::Starten, true},
    {Knop::Ongedaan, "cmdOngedaan", "1 zet terug", Opdracht::Ongedaan, false},
    {Knop::Tip, "cmdTip", "Tip", Opdracht::Tip, false},
    {Knop::Verder, "cmdVerder", "Verder spelen", Opdracht::Verder, true},
    {Knop::LesTip, "cmdLesTip", "Tip", Opdracht::Tip, false},
    {Knop::LesVolgende, "cmdLesVolgende", "Volgende les", Opdracht::LesVolgende, false},
    {Knop::LesKiezen, "cmdLesKiezen", "Les kiezen", Opdracht::LesKiezen, false},
    {Knop::LesStoppen, "cmdLesStoppen", "Stoppen met de lessen", Opdracht::LesStoppen, false},
    {Knop::WaarMis, "cmdWaarMis", "Waar ging het mis?", Opdracht::WaarGingHetMis, true},
    {Knop::Vanzelf, "cmdVanzelf", VanzelfNaam, Opdracht::Vanzelf, false},
    {Knop::EersteKeerNiveau, "cmdEersteKeer", EersteKeerNaam, Opdracht::EersteKeerNiveau, false},
    {Knop::Makkelijk1, "cmdMakkelijk1", MakkelijkNamen[0], Opdracht::Makkelijk1, false},
    {Knop::Makkelijk2, "cmdMakkelijk2", MakkelijkNamen[1], Opdracht::Makkelijk2, false},
    {Knop::Makkelijk3, "cmdMakkelijk3", MakkelijkNamen[2], Opdracht::Makkelijk3, false},
    {Knop::Makkelijk4, "cmdMakkelijk4", MakkelijkNamen[3], Opdracht::Makkelijk4, false},
    {Knop::LeerDammen, "cmdWachtLessen", "Leer dammen", Opdracht::LeerDammen, true},
    {Knop::Puzzels, "cmdWachtPuzzels", "Puzzels", Opdracht::Puzzels, true},
    {Knop::Voortgang, "cmdVoortgang", "Mijn voortgang", Opdracht::MijnVoortgang, false},
    {Knop::WieSpeeltEr, "cmdWieSpeeltEr", "Wie speelt er?", Opdracht::WieSpeeltEr, false},
    {Knop::OpzetLichteSchijf, "cmdOpzetLichteSchijf", "Witte schijf", Opdracht::OpzetLichteSchijf,
     false},
    {Knop::OpzetLichteDam, "cmdOpzetLichteDam", "Witte dam", Opdracht::OpzetLichteDam, false},
    {Knop::OpzetDonkereSchijf, "cmdOpzetDonkereSchijf", "Zwarte schijf",
     Opdracht::OpzetDonkereSchijf, false},
    {Knop::OpzetDonkereDam, "cmdOpzetDonkereDam", "Zwarte dam", Opdracht::OpzetDonkereDam, false},
    {Knop::OpzetWeg, "cmdOpzetWeg", "Weg", Opdracht::OpzetWeg, false},
    {Knop::OpzetWitAanZet, "cmdOpzetWitAanZet", "Wit aan zet", Opdracht::OpzetWitAanZet, false},
    {Knop::OpzetZwartAanZet, "cmdOpzetZwartAanZet", "Zwart aan zet", Opdracht::OpzetZwartAanZet,
     false},
    {Knop::OpzetLeeg, "cmdOpzetLeeg", "Leeg bord", Opdracht::OpzetLeeg, false},
    {Knop::OpzetBegin, "cmdOpzetBegin", "Beginstand", Opdracht::OpzetBegin, false},
    {Knop::OpzetTegenComputer, "cmdOpzetTegenComputer", "Spelen tegen de computer",
     Opdracht::OpzetTegenComputer, true},
    {Knop::OpzetMetTweeen, "cmdOpzetMetTweeen", "Spelen met z'n twee\u00ebn",
     Opdracht::OpzetMetTweeen, true},
    {Knop::OpzetStoppen, "cmdOpzetStoppen", "Stoppen", Opdracht::OpzetStoppen, false},
};
static_assert(std::size(KnopTabel) == static_cast<std::size_t>(Knop::Aantal));

constexpr bool KnoppenOpVolgorde() {
  for (std::size_t i = 0; i < std::size(KnopTabel); ++i)
    if (static_cast<std::size_t>(KnopTabel[i].Sleutel) != i) return false;
  return true;
}
static_assert(KnoppenOpVolgorde(), "the buttons stand in the order of Knop");

// The n-th of a run of commands or menu keys that stand in a row in their enums.
constexpr int Nummer(Opdracht opdracht, Opdracht eerste) {
  return static_cast<int>(opdracht) - static_cast<int>(eerste) + 1;
}

}  // namespace

std::span<const MenuRegel> MenuBoom() { return Boom; }

const char* MenuNaam(Menu stand) {
  for (const MenuRegel& regel : Boom)
    if (regel.Stand == stand) return regel.Naam;
  return "";
}

std::span<const KnopRegel> Knoppen() { return KnopTabel; }

const KnopRegel& KnopVan(Knop knop) { return KnopTabel[static_cast<std::size_t>(knop)]; }

Vervolg VervolgVan(Opdracht opdracht) {
  switch (opdracht) {
    case Opdracht::Help:
      return Vervolg::Help;
    case Opdracht::Spelregels:
      return Vervolg::Regels;
    case Opdracht::Over:
      return Vervolg::Gebruik;
    case Opdracht::Stoppen:
      return Vervolg::Stoppen;
    case Opdracht::Opslaan:
      return Vervolg::Opslaan;
    case Opdracht::Openen:
      return Vervolg::Openen;
    case Opdracht::OpslaanPdn:
      return Vervolg::OpslaanPdn;
    case Opdracht::Delen:
      return Vervolg::Delen;
    case Opdracht::Plakken:
      return Vervolg::Plakken;
    case Opdracht::VoortgangBewaren:
      return Vervolg::VoortgangBewaren;
    case Opdracht::VoortgangOpenen:
      return Vervolg::VoortgangOpenen;
    default:
      return Vervolg::Geen;
  }
}

bool Spel::Voer(Opdracht opdracht) {
  switch (opdracht) {
    case Opdracht::Opnieuw:
      Load();
      break;
    case Opdracht::Tip:
      Tip();
      break;
    case Opdracht::Speler1:
      KiesSpeler1();
      break;
    case Opdracht::Speler2:
      KiesSpeler2();
      break;
    case Opdracht::Namen:
      KiesNamen();
      break;
    case Opdracht::Snelheid1:
    case Opdracht::Snelheid2:
    case Opdracht::Snelheid3:
      KiesSnelheid(Nummer(opdracht, Opdracht::Snelheid1));
      break;
    case Opdracht::Makkelijk1:
    case Opdracht::Makkelijk2:
    case Opdracht::Makkelijk3:
    case Opdracht::Makkelijk4:
      KiesMakkelijk(Nummer(opdracht, Opdracht::Makkelijk1));
      break;
    case Opdracht::Denktijd1:
    case Opdracht::Denktijd2:
    case Opdracht::Denktijd3:
    case Opdracht::Denktijd4:
      KiesDenktijd(Nummer(opdracht, Opdracht::Denktijd1));
      break;
    case Opdracht::LeerDammen:
      LeerDammen();
      break;
    case Opdracht::Puzzels:
      Puzzels();
      break;
    case Opdracht::Muziek:
      WisselMuziek();
      break;
    case Opdracht::Geluidjes:
      WisselGeluidjes();
      break;
    case Opdracht::Starten:
      Starten();
      break;
    case Opdracht::Ongedaan:
      Ongedaan();
      break;
    case Opdracht::Verder:
      VerderSpelen();
      break;
    case Opdracht::LesVolgende:
      VolgendeLes();
      break;
    case Opdracht::LesKiezen:
      KiesLes();
      break;
    case Opdracht::LesStoppen:
      StopLessen();
      break;
    case Opdracht::WaarGingHetMis:
      WaarGingHetMis();
      break;
    case Opdracht::Opzetten:
      Opzetten();
      break;
    case Opdracht::OpzetLichteSchijf:
    case Opdracht::OpzetLichteDam:
    case Opdracht::OpzetDonkereSchijf:
    case Opdracht::OpzetDonkereDam:
    case Opdracht::OpzetWeg:
      if (modus_ == Modus::Opzetten)
        opzet_.KiesStuk(static_cast<OpzetStuk>(Nummer(opdracht, Opdracht::OpzetLichteSchijf) - 1));
      break;
    case Opdracht::OpzetWitAanZet:
    case Opdracht::OpzetZwartAanZet:
      if (modus_ == Modus::Opzetten) opzet_.KiesAanZet(Nummer(opdracht, Opdracht::OpzetWitAanZet));
      break;
    case Opdracht::OpzetLeeg:
      if (modus_ == Modus::Opzetten) opzet_.LeegBord();
      break;
    case Opdracht::OpzetBegin:
      if (modus_ == Modus::Opzetten) opzet_.BeginStand();
      break;
    case Opdracht::OpzetTegenComputer:
    case Opdracht::OpzetMetTweeen:
      if (modus_ == Modus::Opzetten) opzet_.Spelen(opdracht == Opdracht::OpzetTegenComputer);
      break;
    case Opdracht::OpzetStoppen:
      StopLessen();
      break;
    // Opening drops a game under way only when the player agrees, before the file dialog.
    case Opdracht::Openen:
      return MagOpenen();
    // The side screens, saving and leaving are the window's alone.
    case Opdracht::Help:
    case Opdracht::Spelregels:
    case Opdracht::Over:
    case Opdracht::Stoppen:
    case Opdracht::Opslaan:
    case Opdracht::OpslaanPdn:
    case Opdracht::Delen:
      return true;
    case Opdracht::Plakken:
      return MagGedeeldOpenen();
    case Opdracht::WieSpeeltEr:
      WieSpeeltEr();
      break;
    case Opdracht::Vanzelf:
      KiesVanzelf();
      break;
    case Opdracht::EersteKeerNiveau:
      KiesEersteKeer();
      break;
    case Opdracht::MijnVoortgang:
      MijnVoortgang();
      break;
    // The file dialogs are the window's; the game reads or writes the file it names.
    case Opdracht::VoortgangBewaren:
    case Opdracht::VoortgangOpenen:
      return true;
    case Opdracht::Aantal:
      break;
  }
  return false;
}

}  // namespace velvik
