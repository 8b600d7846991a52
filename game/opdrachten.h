#pragma once
// The commands of the game window, described once for both windows: the menu tree with its
// captions, object names, first check marks and the keys of the states the game changes, and
// the panel's buttons. The Qt window builds its menu and buttons from these tables; the browser
// edition's page gets the same tables as JSON (game/beschrijving.h). Every command enters the
// game through Spel::Voer; a few then need the window itself (a side screen, a file dialog),
// which its Vervolg says.

#include <iterator>
#include <span>

#include "game/venster.h"

namespace velvik {

enum class Opdracht {
  Opnieuw,  // "Opnieuw spelen": the window's start state again
  Tip,
  Help,
  Speler1,
  Speler2,
  Namen,
  Snelheid1,
  Snelheid2,
  Snelheid3,
  Makkelijk1,
  Makkelijk2,
  Makkelijk3,
  Makkelijk4,
  Denktijd1,
  Denktijd2,
  Denktijd3,
  Denktijd4,
  Spelregels,
  LeerDammen,
  Puzzels,
  Opslaan,
  Openen,
  OpslaanPdn,  // "Opslaan als PDN ..."
  Delen,       // the game as PDN on the clipboard (in the browser: a link to it)
  Plakken,     // a FEN position or a PDN game from the clipboard
  Muziek,
  Geluidjes,
  Over,  // "Over VORLAK"
  Stoppen,
  // The panel's buttons that have no menu item.
  Starten,
  Ongedaan,
  Verder,
  LesVolgende,
  LesKiezen,
  LesStoppen,
  WaarGingHetMis,  // "Waar ging het mis?", in the menu and beside the board after a game
  // The children who play (game/profielen.cpp).
  WieSpeeltEr,       // "Wie speelt er?": choose or make the child who plays
  Vanzelf,           // the level moves with the child after every game against the computer
  EersteKeerNiveau,  // "Eerste keer", the level below "Heel makkelijk"
  MijnVoortgang,     // "Mijn voortgang": the child's page with its stars, plot and diplomas
  VoortgangBewaren,  // every child's progress into one file
  VoortgangOpenen,   // a file of "Voortgang bewaren" read in
  Opzetten,          // "Stelling opzetten", and the buttons of its panel
  OpzetLichteSchijf,
  OpzetLichteDam,
  OpzetDonkereSchijf,
  OpzetDonkereDam,
  OpzetWeg,
  OpzetWitAanZet,
  OpzetZwartAanZet,
  OpzetLeeg,
  OpzetBegin,
  OpzetTegenComputer,
  OpzetMetTweeen,
  OpzetStoppen,
  Aantal
};

// What the window does itself once the game has taken a command.
enum class Vervolg {
  Geen,
  Help,              // shows the help screen
  Regels,            // shows the rules screen
  Gebruik,           // shows the about screen
  Stoppen,           // shows the closing screen and closes the game window
  Opslaan,           // asks for the file to save the game in
  Openen,            // asks for the file to open
  OpslaanPdn,        // asks for the PDN file to save the game in
  Delen,             // puts the game's PDN text (or a link) on the clipboard
  Plakken,           // gives the clipboard's text to the game
  VoortgangBewaren,  // asks for the file for every child's progress (Spel::BewaarVoortgang)
  VoortgangOpenen,   // asks for a progress file to read (Spel::OpenVoortgang)
  Aantal
};

// The names the browser's page knows them by.
inline constexpr const char* VervolgNamen[] = {
    "",       "help",       "regels", "gebruik", "stoppen",          "opslaan",
    "openen", "opslaanpdn", "delen",  "plakken", "voortgangbewaren", "voortgangopenen"};
static_assert(std::size(VervolgNamen) == static_cast<std::size_t>(Vervolg::Aantal));

Vervolg VervolgVan(Opdracht opdracht);

// The captions of the easy levels in the think-time submenu, from the easiest; the
// encouragement after a lost game names them too.
inline constexpr const char* MakkelijkNamen[] = {"Heel makkelijk", "Makkelijk", "Gemiddeld",
                                                 "Moeilijk"};
// The level that moves with the child, and the one below the easy levels.
inline constexpr const char* VanzelfNaam = "Vanzelf";
inline constexpr const char* EersteKeerNaam = "Eerste keer";

// One line of the menu tree, depth first: the menu bar's one menu at depth 0, its items at 1,
// a submenu's items one deeper than the submenu.
enum class Regelsoort { Item, Submenu, Lijn };
enum class Vink { Geen, Uit, Aan };  // no check mark at all; one, off or on at the start

struct MenuRegel {
  int Diepte;
  Regelsoort Soort;
  const char* Naam;                  // the object name: mnuSpeler1, tussenlijn2
  const char* Tekst;                 // the caption ("" for a line)
  Opdracht Doel = Opdracht::Aantal;  // an item's command
  Menu Stand = Menu::Aantal;         // the key the game sets its enabled state and mark by
  Vink Vinkje = Vink::Geen;
};

// The whole tree, in the order it is shown.
std::span<const MenuRegel> MenuBoom();
// The object name of the line a state key belongs to.
const char* MenuNaam(Menu stand);

// A button of the panel, by its key in Knop.
struct KnopRegel {
  Knop Sleutel;
  const char* Naam;
  const char* Tekst;
  Opdracht Doel;
  bool BordNaKlik;  // the keyboard goes to the board after the click (a game begins, a try)
};

// Every button, in the order of Knop.
std::span<const KnopRegel> Knoppen();
const KnopRegel& KnopVan(Knop knop);

// The object names of the labels the game sets, in the order of Label (lblInfo, ...).
inline constexpr const char* LabelNamen[] = {
    "lblInfo",         "lblSpelerBeurt", "lblAantalBeurten", "lblScoreSpeler1",
    "lblScoreSpeler2", "lblScore1",      "lblScore2",        "lblLesTitel",
    "lblLesOpdracht",  "lblLesUitleg",   "lblLesVoortgang"};
static_assert(std::size(LabelNamen) == static_cast<std::size_t>(Label::Aantal));

// The names of the marks over the board, in the order of Markering: the page's class names.
inline constexpr const char* MarkeringNamen[] = {"zetvannaar", "geslagen", "bestemming",
                                                 "magzetten",  "tipvan",   "tipnaar"};
static_assert(std::size(MarkeringNamen) == static_cast<std::size_t>(Markering::Aantal));

}  // namespace velvik
