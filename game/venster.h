#pragma once
// What the game flow needs from the game window. The flow (game/spel.h) decides everything the
// player sees; the window only shows it. The Qt window (ui/frmvelvik.h) is one implementation,
// the recording fake of the tests another.

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace velvik {

// The labels of the panel and the information line whose text the flow sets.
enum class Label {
  Info,           // lblInfo, the information line
  SpelerBeurt,    // lblSpelerBeurt, the name of the side to move
  AantalBeurten,  // lblAantalBeurten, the move counter
  ScoreSpeler1,   // lblScoreSpeler1, player 1's points
  ScoreSpeler2,   // lblScoreSpeler2
  Score1,         // lblScore1, player 1's games won
  Score2,         // lblScore2
  // The lessons' panel, shown in the place of the status panel while the lessons are on.
  LesTitel,      // lblLesTitel, the lesson's number and title
  LesOpdracht,   // lblLesOpdracht, what the child is asked to do
  LesUitleg,     // lblLesUitleg, praise, or why a move was not the right one
  LesVoortgang,  // lblLesVoortgang, how many lessons are solved
  Aantal
};

enum class Knop {
  Starten,      // cmdStarten
  Ongedaan,     // cmdOngedaan
  Tip,          // the tip, while a person is to move
  Verder,       // "Verder spelen", before the first game when a game was kept from the last run
  LesTip,       // cmdLesTip, the lesson's next move marked
  LesVolgende,  // cmdLesVolgende, "Volgende les"
  LesKiezen,    // cmdLesKiezen, a list of every lesson to choose from
  LesStoppen,   // cmdLesStoppen, back to the game
  WaarMis,      // cmdWaarMis, "Waar ging het mis?" after a game against the computer
  // The waiting window's big buttons beside "Spel starten": the levels (the one played marked
  // with ZetKnopGekozen), the lessons, the puzzles, the child's progress and who plays.
  Vanzelf,           // cmdVanzelf, "Vanzelf": the level moves with the child
  EersteKeerNiveau,  // cmdEersteKeer, "Eerste keer"
  Makkelijk1,        // cmdMakkelijk1 .. cmdMakkelijk4, the easy levels
  Makkelijk2,
  Makkelijk3,
  Makkelijk4,
  LeerDammen,   // cmdWachtLessen, "Leer dammen"
  Puzzels,      // cmdWachtPuzzels, "Puzzels"
  Voortgang,    // cmdVoortgang, "Mijn voortgang"
  WieSpeeltEr,  // cmdWieSpeeltEr, "Wie speelt er?"
  // "Stelling opzetten" (game/opzetmodus.h), in the lessons' panel: what a click on the board
  // puts there, who is to move, and what to do with the position.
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

// The menu items whose enabled state or check mark changes while the program runs.
enum class Menu {
  Spelers,
  Speler1,
  Speler2,
  Snelheid1,
  Snelheid2,
  Snelheid3,
  Denktijd1,
  Denktijd2,
  Denktijd3,
  Denktijd4,
  Makkelijk1,  // the easy levels, above the think times in the same submenu
  Makkelijk2,
  Makkelijk3,
  Makkelijk4,
  Opslaan,
  Openen,
  Tip,         // "Tip": a good move for the side to move
  Geluidjes,   // "Geluidjes aan / uit", with its check mark
  OpslaanPdn,  // "Opslaan als PDN ..."
  Delen,
  Plakken,
  WaarMis,  // "Waar ging het mis?": the game's turning points, while there is a game to look at
  Vanzelf,  // "Vanzelf", in the level submenu above the easy levels
  EersteKeerNiveau,  // "Eerste keer", the easiest level
  Opzetten,          // "Stelling opzetten"
  Aantal
};

// The marks drawn over the board's squares, beside their pictures, so that a young player can
// follow the game: what the last move did, and where the selected piece may go.
enum class Markering {
  ZetVanNaar,  // the squares the last move started and ended on
  Geslagen,    // the squares of the pieces the last move captured
  Bestemming,  // where the next leg of the selected piece may land
  MagZetten,   // the pieces that may move, for a moment after a refused click
  TipVan,      // the square the tip's move starts on
  TipNaar,     // the squares the tip's move lands on, leg by leg
  Aantal
};

// The board pictures a square can show: nothing, the four pieces, and the marked piece of the
// move being entered.
inline constexpr int BeeldLeeg = 0;
inline constexpr int BeeldLichteSchijf = 1;
inline constexpr int BeeldLichteDam = 2;
inline constexpr int BeeldDonkereSchijf = 3;
inline constexpr int BeeldDonkereDam = 4;
inline constexpr int BeeldGekozen = 5;

enum class Pijl { Standaard, Zandloper };

// A child on "Wie speelt er?": its name and its picture (0..AantalPlaatjes - 1, drawn by the
// window itself).
struct ProfielKaart {
  std::string Naam;
  int Plaatje = 0;
};
// What the child did on "Wie speelt er?": closed it (Weg), chose the card Index (Kies), or made
// a new child with a name and a picture (Nieuw).
struct ProfielKeuze {
  enum class Soort { Weg, Kies, Nieuw };
  Soort Wat = Soort::Weg;
  int Index = -1;
  std::string Naam;
  int Plaatje = 0;
};

// A diploma on "Mijn voortgang": its title ("Velvik-diploma 1"), what it is for, and whether
// the child has earned it (only an earned one can be saved or printed).
struct Diploma {
  std::string Titel;
  std::string Tekst;  // after the child's name: "heeft alle 14 lessen van Leer dammen gehaald."
  std::string Doel;   // what earns it: "Haal alle 14 lessen van Leer dammen."
  bool Behaald = false;
};
// "Mijn voortgang": one child's page, as the game has gathered it.
struct VoortgangPagina {
  std::string Naam;
  int Plaatje = 0;
  std::vector<std::string> Lessen;  // each lesson's title, in order
  std::vector<bool> LesGehaald;     // a star for each lesson solved, beside Lessen
  int PuzzelsOpgelost = 0;          // different puzzles solved
  int PuzzelPogingen = 0;           // attempts at all
  int Rating = 0;                   // the puzzle rating now (800 before the first attempt)
  std::vector<int> RatingVerloop;   // the rating after each attempt, oldest first, for the plot
  std::string Niveau;               // the level played now: "Vanzelf (nu: Makkelijk)"
  // The games won against the computer per level, each level by its name, easiest first.
  std::vector<std::pair<std::string, int>> GewonnenPerNiveau;
  std::vector<Diploma> Diplomas;
  // The whole page as plain lines of text, for a window that shows it as text and for screen
  // readers.
  std::vector<std::string> Regels;
};
enum class Pictogram { Geen, Uitroep, Vraag };

class Venster {
 public:
  virtual ~Venster() = default;

  // A modal message box captioned "Velvik" with an OK button; returns when it is closed.
  virtual void Melding(const std::string& tekst, Pictogram pictogram) = 0;
  // A modal question captioned "Velvik" with the buttons Ja and Nee; true for Ja.
  virtual bool Vraag(const std::string& tekst, Pictogram pictogram) = 0;
  // A modal list to choose one line from, `gekozen` marked at first; the index chosen, or -1
  // when it is cancelled.
  virtual int Kies(const std::string& vraag, const std::vector<std::string>& regels,
                   int gekozen) = 0;
  // An input box; the typed text, or "" when it is cancelled.
  virtual std::string Invoer(const std::string& vraag, const std::string& titel,
                             const std::string& standaard) = 0;

  // Board square 0..63 shows a board picture (BeeldLeeg .. BeeldGekozen).
  virtual void ZetVakje(int vakje, int beeld) = 0;
  virtual void ZetTekst(Label label, const std::string& tekst) = 0;
  virtual void ZetZichtbaar(Label label, bool zichtbaar) = 0;
  virtual void ZetKnop(Knop knop, bool ingeschakeld, bool zichtbaar) = 0;
  // The words on one of the lessons' panel's buttons, which the puzzles share: "Volgende les"
  // or "Volgende puzzel". A window that has only the lessons' words may leave them.
  virtual void ZetKnopTekst(Knop, const std::string&) {}
  // A button shown as the one chosen: the level played now in the waiting window, what a click
  // puts and who is to move in "Stelling opzetten".
  virtual void ZetKnopGekozen(Knop, bool) {}
  virtual void ZetMenu(Menu item, bool ingeschakeld, bool vinkje) = 0;
  // The lessons' panel in the place of the status panel (true), or the status panel back.
  virtual void ToonLessen(bool aan) = 0;
  // The panel "Zetten": the moves of the game in play, one entry a move with its number where
  // one goes before it ("1. c3-d4", "f6-e5"), the entry gemarkeerd marked (-1: none).
  virtual void ToonZetten(const std::vector<std::string>& zetten, int gemarkeerd) = 0;
  // The check box "het bord omdraaien".
  virtual void ZetOmdraaienVak(bool ingeschakeld, bool aangevinkt) = 0;
  // imgBeurt shows whose turn it is: the picture of side 1's (light) or side 2's (dark) pieces.
  virtual void ZetBeurt(int kant) = 0;
  // imgVelvik shows the decoration, the game's logo.
  virtual void ToonVelvikBeeld() = 0;
  virtual void ZetPijl(Pijl pijl) = 0;
  // The board squares that carry one kind of mark: bit i for screen square i. The set replaces
  // that kind's previous one; the squares' pictures stay as they are. With duurMs above 0 the
  // window clears the set by itself after that many milliseconds.
  virtual void ZetMarkering(Markering soort, std::uint64_t vakjes, int duurMs) = 0;
  // The square 0..63 the keyboard acts on: the board's place in the keyboard order, and the
  // square that shows the focus mark while the board has the keyboard.
  virtual void ZetFocus(int vakje) = 0;
  // The explanation line beside the information line: why a click was refused, what the tip
  // shows, a kind word. Its text is also its accessible name. With duurMs above 0 the window
  // clears it by itself after that many milliseconds; "" clears it at once.
  virtual void ZetUitleg(const std::string& tekst, int duurMs) = 0;
  // The party over the board when a player has won: confetti over the whole board and stars
  // on the squares in vakjes (the winner's pieces), for ms milliseconds; returns when it is
  // over, with the window painting meanwhile and input held back.
  virtual void Feest(std::uint64_t vakjes, int ms) = 0;

  // "Wie speelt er?": a modal screen with a card for each child (`gekozen` the one playing now,
  // -1 for none) and "Nieuw", which asks for a name (at most 8 characters) and a picture.
  // `melding` is a friendly line shown on it ("" at first; why the last "Nieuw" did not work).
  virtual ProfielKeuze WieSpeeltEr(const std::vector<ProfielKaart>& kaarten, int gekozen,
                                   const std::string& melding) = 0;
  // "Mijn voortgang": a modal page for one child; the window saves or prints an earned diploma
  // itself, with the child's name and the date (DatumTekst), and returns when it is closed.
  virtual void ToonVoortgang(const VoortgangPagina& pagina) = 0;

  // Lets the window handle what is pending (painting); input to the game stays held back.
  virtual void LaatGebeurtenissenLopen() = 0;
  // Pauses with everything painted that was set before.
  virtual void Slaap(int ms) = 0;
  // Runs a long computation; the window keeps painting meanwhile but takes no input.
  virtual void Reken(const std::function<void()>& werk) = 0;
  // The time of day in seconds since midnight, with a fraction. May be called from the work
  // given to Reken.
  virtual double Klok() = 0;
};

}  // namespace velvik
