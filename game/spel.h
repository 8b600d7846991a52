#pragma once
// The game behind the game window: starting and ending games, the status panel, taking moves
// back, entering moves by clicking squares, the computer's turn and the menu commands. It
// holds the game in play (one Partij) and one mode that says what the game is doing, routes the
// window's events by that mode (the lessons to their own class), and shows everything through
// Venster, so it runs the same under the Qt window and under the tests' recording fake.

#include <array>
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ai/iteratie.h"
#include "ai/niveau.h"
#include "game/lesmodus.h"
#include "game/opdrachten.h"
#include "game/opzetmodus.h"
#include "game/partij.h"
#include "game/puzzelmodus.h"
#include "game/terugkijkmodus.h"
#include "game/vaknamen.h"
#include "game/venster.h"
#include "lessen/lessen.h"
#include "rules/spelregels.h"
#include "rules/waarom.h"
#include "rules/zettenlijst.h"
#include "sound/geluidjes.h"
#include "store/instellingen.h"
#include "store/pdn.h"
#include "store/profielen.h"
#include "store/spelbestand.h"

namespace velvik {

class Muziek;
class GeluidjesSpeler;

// The move being entered by clicks.
struct Selectie {
  std::int32_t Van = 0;       // selected piece, or the landing square of the last accepted leg
  std::int32_t Naar = 0;      // clicked square (the landing square when a piece was clicked)
  Zet Reeks;                  // capture legs accepted so far
  std::int32_t Geslagen = 0;  // square of the piece captured by the leg being entered
};

// The values behind the speed items (1..3) and the think-time items (1..4), in menu order.
inline constexpr int SnelheidVertraging[] = {400, 200, 50};
inline constexpr int DenktijdBedenktijd[] = {1, 2, 3, 5};

// The names box takes at most this many characters, what its title "maximum 8 tekens" promises:
// a name that fits the panel, far below what the store can read back. KortNaam cuts a UTF-8 name
// to that many characters.
inline constexpr std::size_t MaxNaamTekens = 8;
std::string KortNaam(std::string_view naam);

// The whole seconds of a clock value, ties to the even number.
std::int32_t RondAf(double seconden);
// a - b in seconds, for two times of day; a turn that crosses midnight counts on.
double KlokVerschil(double a, double b);

// Screen square 0..63 <-> mailbox square, honouring the turned board. 64 is no square.
std::int32_t VakjeNaarVeld(std::int32_t vakje, bool omgedraaid);
std::int32_t VeldNaarVakje(std::int32_t veld, bool omgedraaid);

// The board picture of an occupied square's piece byte.
constexpr int StukBeeld(std::uint8_t stuk) {
  const bool licht = stuk & Kant1;
  const bool dame = stuk & DameBit;
  return licht ? (dame ? BeeldLichteDam : BeeldLichteSchijf)
               : (dame ? BeeldDonkereDam : BeeldDonkereSchijf);
}

// The pauses of the board's animations, in milliseconds: before a two-player board turns to
// the side now to move, and between the captured pieces of the computer's capture vanishing.
inline constexpr int PauzeVoorOmdraaien = 250;
inline constexpr int PauzePerGeslagen = 180;

// The keys of keyboard play on the board. The arrows move the focus square on the screen to the
// nearest dark square that way; the four diagonal keys (Home, Page Up, End and Page Down, the
// 7, 9, 1 and 3 of the number pad) one square diagonally, as a piece goes. ZetTerug (minus) and
// ZetVooruit (plus) step back and on through the game's moves; Loslaten (Escape) while looking
// back goes back to the game as it stands.
enum class Toets {
  Links,
  Rechts,
  Omhoog,
  Omlaag,
  Kies,
  Loslaten,
  Terug,
  LinksOmhoog,
  RechtsOmhoog,
  LinksOmlaag,
  RechtsOmlaag,
  ZetTerug,
  ZetVooruit
};
// The question "Spel starten" asks while a kept game waits for "Verder spelen".
inline constexpr const char* VraagNieuwSpelBijBewaard =
    "Je hebt nog een spel dat niet af is. Wil je een nieuw spel beginnen? Dan is dat spel weg.";
// Where a key that moves the focus square takes it from screen square `vakje`: the nearest dark
// square that way, or -1 at the board's edge.
int DonkerVakjeNaar(int vakje, Toets toets);
// The little sound of a move played from `voor`: a crowning, a capture or a step.
Geluidje ZetGeluidje(const Stelling& voor, const Zet& zet);

// What the game is doing; what the window offers (clicks, keys, Tip, undo, the start buttons,
// the menu items that reach the game) follows from it.
enum class Modus {
  // Waiting for "Spel starten" (and "Verder spelen" when a game was kept). A game that
  // "Opnieuw spelen" left on the board still takes moves.
  Wachten,
  SpelBezig,       // a game under way
  ComputerAanZet,  // the computer thinks about its move
  SpelAfgelopen,   // a game has ended: the party and the message, until the new game stands
  Lessen,          // "Leer dammen" (game/lesmodus.h); the game waits meanwhile
  // Looking back on the moves of the game in play, or of the game that has just ended
  // (game/terugkijkmodus.h); the game waits as it stands, and a click on the board asks first
  // whether to play on from the position shown.
  Terugkijken,
  Puzzels,  // "Puzzels" (game/puzzelmodus.h), in the lessons' panel; the game waits
  // "Stelling opzetten" (game/opzetmodus.h), in the lessons' panel; the game waits, and comes
  // back as it was when the editor stops.
  Opzetten,
};

class Spel {
 public:
  // geluidjes plays the little sounds; without one the game is silent apart from the tune.
  Spel(Venster& venster, Muziek& muziek, GeluidjesSpeler* geluidjes = nullptr);

  // --- the window's events ---
  void Load();      // also "Opnieuw spelen"
  void Starten();   // "Spel starten"
  void Ongedaan();  // "1 zet terug"
  void KlikVakje(int vakje);
  // A click on the board that the window held back because a turn was under way.
  void KlikTijdensBeurt();
  void BeweegVakje(int vakje);
  // A key on the board: an arrow moves the focus square, Kies (Enter, Space) clicks it,
  // Loslaten (Escape) lets go of the selected piece and Terug (Backspace) is "1 zet terug"
  // while that button is shown. False for a key that had nothing to do.
  bool DrukToets(Toets toets);
  // A square given the keyboard by other means (a screen reader) becomes the focus square.
  void KiesFocus(int vakje);
  enum class Element {
    Achtergrond,
    Starten,
    Ongedaan,
    AantalBeurten,
    ScoreSpeler1,
    ScoreSpeler2,
    SpelerBeurt,
    Score1,
    Score2,
    Omdraaien
  };
  void BeweegOver(Element element);

  // --- menu commands ---
  // The one entry of the window's commands (game/opdrachten.h): the menu's items and the
  // panel's buttons. True when the window is to go on with the command's Vervolg (for opening:
  // when the player lets a game under way go).
  bool Voer(Opdracht opdracht);
  void KiesSpeler1() { KiesSpelers(1); }
  void KiesSpeler2() { KiesSpelers(2); }
  void KiesNamen();
  void KiesSnelheid(int item);   // 1..3
  void KiesDenktijd(int item);   // 1..4
  void KiesMakkelijk(int item);  // the easy levels 1..AantalMakkelijk
  void KlikOmdraaien(bool aangevinkt);
  void WisselMuziek();
  void WisselGeluidjes();  // "Geluidjes aan / uit"
  // "Tip": marks a good move for the side to move, without playing it.
  void Tip();
  // The file commands; the window asks for the path with its file dialog. MagOpenen asks,
  // before that dialog, whether a game in progress may be dropped.
  void Opslaan(const std::filesystem::path& pad);
  bool MagOpenen();
  // Opens a saved game, or the first game of a PDN file (a name ending in .pdn).
  void Openen(const std::filesystem::path& pad);
  // "Opslaan als PDN ...": the game from its first position, every move and its result.
  void OpslaanPdn(const std::filesystem::path& pad);
  // "Delen": the game as PDN text, for the clipboard or a link; says that it is copied.
  std::string Delen();
  // Before a shared game or position is opened (pasted, or from a link): asks whether the game
  // on the board, or the one kept for "Verder spelen", may go.
  bool MagGedeeldOpenen();
  // Opens a shared FEN position ("W:W21,22:B1,2") or PDN game; a text that is neither, or a
  // move the rules refuse, is told and changes nothing.
  void OpenGedeeld(const std::string& tekst);

  // --- the lessons of "Leer dammen" (game/lesmodus.h) ---
  // Reads the lessons' file, once at start; a file that is refused is told when the lessons
  // are asked for.
  void LaadLessen(const std::filesystem::path& pad) { les_.Laad(pad); }
  // "Leer dammen": the lessons in the game window, from the first one not yet solved. The
  // game on the board waits, and comes back as it was when the lessons end.
  void LeerDammen();
  void VolgendeLes() {  // "Volgende les", and "Volgende puzzel" in its place
    if (modus_ == Modus::Lessen) les_.Volgende();
    if (modus_ == Modus::Puzzels) puzzel_.Begin();
  }
  void KiesLes();     // "Les kiezen": every lesson in a list, a star beside the solved ones
  void StopLessen();  // "Stoppen met de lessen", and "Stoppen met puzzels" in its place
  bool LesBezig() const { return modus_ == Modus::Lessen; }
  int HuidigeLes() const { return les_.Nummer(); }  // 1-based, while the lessons are on
  bool IsHuidigeLesGehaald() const { return les_.Klaar(); }
  const std::vector<Les>& Lessen() const { return les_.Lessen(); }
  // The numbers of the lessons solved, kept between runs.
  std::vector<int> GehaaldeLessen() const { return les_.Gehaald(); }

  // --- looking back on the game (game/terugkijkmodus.h) ---
  // Shows the position after the first `zet` moves (0: the start) of the game looked back on:
  // the game in play, or, while it has no move yet, the game that ended last. The position
  // the game stands in ends the looking back.
  void KijkNaar(int zet) { kijk_.KijkNaar(zet); }
  void KijkTerug() { kijk_.KijkTerug(); }      // one move back
  void KijkVooruit() { kijk_.KijkVooruit(); }  // one move on
  // Back to the game as it stands.
  void StopTerugkijken() { kijk_.Stop(); }
  // "Waar ging het mis?": the turning points of the person's moves in the game against the
  // computer looked back on (ai/terugkijken.h), one after the other: the board as it was, the
  // move marked, what happened and the computer's answer played to show it; then the child
  // tries again and the try is judged. A game without one is praised.
  void WaarGingHetMis() { kijk_.WaarGingHetMis(); }
  // There is a game against the computer with moves to look at.
  bool KanWaarGingHetMis() const { return kijk_.KanWaarGingHetMis(); }
  // The turning points being told, and whether the board waits for a new try.
  const std::vector<Keerpunt>& Keerpunten() const { return kijk_.Keerpunten(); }
  bool Probeert() const { return kijk_.Probeert(); }
  // The number of moves before the position shown, while looking back.
  int KijkZet() const { return kijk_.KijkZet(); }
  // The game that ended last, with its moves (empty before the first end).
  const Partij& AfgelopenPartij() const { return kijk_.AfgelopenPartij(); }

  // --- "Puzzels" (game/puzzelmodus.h), in the lessons' panel ---
  void LaadPuzzels(const std::filesystem::path& pad) { puzzel_.Laad(pad); }
  // "Puzzels": the next puzzle of the ladder; the game waits as for the lessons.
  void Puzzels();
  // "Puzzel van de dag"; in the panel it stands where "Les kiezen" stands for the lessons.
  void PuzzelVanDeDag();
  bool PuzzelBezig() const { return modus_ == Modus::Puzzels; }
  PuzzelModus& PuzzelPaneel() { return puzzel_; }
  const PuzzelModus& PuzzelPaneel() const { return puzzel_; }

  // --- the children who play (game/profielen.cpp, store/profielen.h) ---
  // "Wie speelt er?": the children's cards and "Nieuw"; the child chosen (or made) plays from
  // now on with its own progress, and its name becomes player 1's. At the first load of a run
  // it is shown by itself once there is more than one child.
  void WieSpeeltEr();
  // The levels of the menu and the waiting window's buttons: "Vanzelf" lets the level move
  // after every finished game against the computer; "Eerste keer" is the easiest step.
  void KiesVanzelf();
  void KiesEersteKeer();
  // "Mijn voortgang": the child's page (lessons, puzzles, games won, diplomas).
  void MijnVoortgang();
  VoortgangPagina Voortgang() const;
  // "Voortgang bewaren" / "Voortgang openen", with the path the window's file dialog gave
  // (empty: cancelled). A file that cannot be read is refused with a message and changes
  // nothing.
  void BewaarVoortgang(const std::filesystem::path& pad);
  void OpenVoortgang(const std::filesystem::path& pad);
  // The child playing now, and every child on this device.
  const Profiel& HuidigProfiel() const { return profiel_; }
  const std::vector<Profiel>& Profielen() const { return profielen_; }
  // --- "Stelling opzetten" (game/opzetmodus.h), in the lessons' panel ---
  // The editor on the board, starting from the position on it; the game waits as for the
  // lessons. "Stoppen" in its panel (StopLessen) or Escape puts the game back as it was.
  void Opzetten();
  bool OpzetBezig() const { return modus_ == Modus::Opzetten; }
  const OpzetModus& OpzetPaneel() const { return opzet_; }

  // --- the pieces the window and the tests read ---
  void NieuwSpel();
  void ToonStatus();
  void TekenBord(const Stelling& stelling);
  void ComputerZet();
  // The window is closing: the computer's thinking stops at once and for good, and a turn
  // under way plays nothing. May be called while the search runs on another thread.
  void StopDenken() { stoppen_.store(true); }
  // After every command (the windows call it when one is done, and when they close): a game in
  // progress is kept for the next run ("Verder spelen"), so that a kill or a crash loses
  // nothing; a game not worth keeping removes an older kept one. During the lessons that is
  // the game waiting for them; the lessons go on. Only a change is written. A keep that fails
  // is told once (until one works again), and play goes on.
  void BewaarVoorLater();
  // "Verder spelen": the kept game continues as it stood; its file stays until the game moves
  // on.
  void VerderSpelen();

  // Puts a position on the board with a history that starts there (an opened game, or a test
  // that sets up a position as if it had been reached by play). Draws nothing.
  void ZetStelling(const Stelling& p);
  // Draws the board with side 1 at the bottom (true) or side 2 (false).
  void DraaiBord(bool omgedraaid);

  // --- what the window and the tests read ---
  Modus HuidigeModus() const { return modus_; }
  // The game in play (waiting for the lessons while they are on).
  const Partij& HuidigePartij() const { return partij_; }
  const Spelregels& Regels() const { return regels_; }
  // The position on the board: the game's, or a lesson's while the lessons are on.
  const Stelling& HuidigeStelling() const { return regels_.HuidigeStelling(); }
  const Instellingen& Settings() const { return instellingen_; }
  const Selectie& HuidigeSelectie() const { return selectie_; }
  // The square the keyboard acts on, a screen index 0..63.
  int FocusVakje() const { return focusVakje_; }
  // What screen square 0..63 shows, in words: "c3: witte schijf, gekozen". While a capture is
  // being entered, its accepted legs are shown played.
  std::string VakjeNaam(int vakje) const;
  // The computer's latest search, as it ended.
  const ZoekUitkomst& LaatsteZoektocht() const { return laatsteZoektocht_; }
  // The easy levels' chance; seeded afresh for every run (tests seed it themselves).
  Toeval& NiveauToeval() { return niveauToeval_; }

  // A game is under way (started, opened or continued) and on the board.
  bool SpelBezig() const { return !Paneel() && partij_.Bezig(); }
  std::int32_t AantalBeurten() const { return partij_.AantalBeurten; }
  // 16 bits, or 32 once past 32767, as the saved game keeps it.
  const GetagdAantal& Gewonnen1() const { return partij_.Gewonnen1; }
  std::int32_t Gewonnen2() const { return partij_.Gewonnen2; }
  // The pieces of side 1 or 2 on the board at the last status.
  std::int32_t AantalStukken(int kant) const { return aantalStukken_[kant]; }
  std::int32_t Tijd1() const { return partij_.Tijd1; }
  std::int32_t Tijd2() const { return partij_.Tijd2; }
  std::int32_t BeurtStart() const { return partij_.BeurtStart; }
  // The board as drawn: true with side 1 at the bottom, false with side 2 there. A lesson is
  // always drawn with side 1 at the bottom.
  bool Omgedraaid() const { return Paneel() || partij_.Omgedraaid; }
  const std::vector<Stelling>& Geschiedenis() const { return partij_.Geschiedenis; }
  // The computer plays side 2 while "1 (JIJ tegen de COMPUTER)" carries its mark; the undo
  // count and the board turning follow the same mark.
  bool TegenComputer() const { return partij_.TegenComputer; }

 private:
  friend class LesModus;
  friend class PuzzelModus;
  friend class TerugkijkModus;
  friend class OpzetModus;

  // The lessons, the puzzles or the editor have the board and the panel.
  bool Paneel() const {
    return modus_ == Modus::Lessen || modus_ == Modus::Puzzels || modus_ == Modus::Opzetten;
  }
  // The panel opened for the lessons or the puzzles, with its buttons' words; the game waits.
  void OpenPaneel(Modus modus);

  // The one place the mode changes; the window is then brought in line with it. The computer's
  // turn, the end of a game and the lessons go back to the mode they came from (Terug).
  void ZetModus(Modus modus);
  void Terug() { ZetModus(terug_); }
  // The window's clickable and visible things as the mode (and the side to move, and the
  // history) has them.
  void ToonModus();
  // The mode a game is played in now: the one the computer's turn, the end of a game or the
  // lessons will go back to.
  Modus SpelModus() const;
  // The board takes clicks: a game to play on it, or a lesson.
  bool BordSpeelbaar() const;
  bool OngedaanGetoond() const;
  // The panel "Zetten" brought in line with the game (game/terugkijkmodus.h).
  void ToonZettenLijst() { kijk_.ToonZettenLijst(); }

  // The one home of a move of either side: played on the board, the mover's thinking time
  // charged, the turn to the other side, the move list stale, the position appended to the
  // history, the undo button shown and the move counted.
  void SpeelZet(const Zet& zet, double bedacht);
  // The one end of a game: the party or a kind word, the message box, the win counted when it
  // counts, a new game.
  void BeeindigSpel(int winnaar, Afloop afloop);
  // Judges a move string; a side left without a move ends the game here and the string is
  // answered as no move.
  Oordeel Controleer(const Zet& z);
  bool PersoonAanZet() const;
  void Geluid(Geluidje geluidje);
  // The explanation line; UitlegDuurMs for a refused click, 0 to keep it until cleared.
  void Leg(const std::string& zin, int duurMs);
  void WisUitleg();
  // A first click or a leg refused: the reason where the mode tells it, and a little sound.
  void Weiger(Reden reden);
  // The squares of the pieces of side kant, as screen squares.
  std::uint64_t VakjesVan(int kant) const;
  // The first game of a PDN file on the board (game/pdnspel.cpp).
  void OpenenPdn(const std::filesystem::path& pad);
  // The game on the board as PDN, and a PDN game put on the board.
  PdnPartij AlsPdn() const;
  void ZetPdnOpBord(const PdnPartij& pdn);
  // Puts a game on the board (Openen, VerderSpelen, playing on from a move looked back on) and
  // plays on; zin says how it came there.
  void ZetPartijOpBord(Partij partij, const std::string& zin = "Het spel is geopend. ");

  void SchrijfInstellingen();
  // The children read from the store and the chosen one (or the one at Plek voorkeur) made
  // the player (game/profielen.cpp). At the first use the first child plays "Vanzelf"; a store
  // from before the children gives its one child the level of the settings.
  void LeesProfielenIn(bool eersteGebruik, int voorkeur = 0);
  void KiesProfiel(const Profiel& profiel);
  // Another child plays from now on: the waiting window with its own kept game.
  void WisselProfiel(int plek);
  // A level of the menu or of the waiting window's buttons: the step it is on the ladder.
  void KiesTrede(int trede);
  // After a finished game against the computer: the win counted at its level, Vanzelf's step
  // moved, and both kept.
  void NaPartij(bool gewonnen);
  // The child's progress written; a failure is told once, and play goes on.
  void BewaarHuidigProfiel();
  void KiesSpelers(int aantal);
  void LaatComputerZetten();
  void ZetVinkjes();
  void ToonVakje(int veld, int beeld);
  // Drops the move being entered, and the marks of where it could go.
  void WisSelectie();

  // The marks over the board (markeringen.cpp). They are kept as mailbox squares, so they
  // follow the board when it turns; the last move's marks are the game's own.
  void Markeer(Markering soort, std::vector<int> velden);
  void StuurMarkeringen();
  void MarkeerZet(const Zet& zet);
  void WisZetMarkering();
  void WisMarkeringen();
  void MarkeerBestemmingen();
  void ToonMagZetten(int veld);
  // The keyboard's square back where a game starts: a1, player 1's bottom left.
  void ZetFocusOpBegin();
  void ZetFocus(int vakje);
  // Tells the moves and the game's course in the label that screen readers read.
  void Zeg(const std::string& tekst) { Leg(tekst, 0); }
  void ToonScore1();
  void ToonScore2();
  void ZetAfgerond();

  // The tip: the board cleared of a selection and the last move's marks, then a move marked;
  // the sentence that tells it.
  void WisVoorTip();
  std::string MarkeerTip(const Zet& zet);

  Venster& venster_;
  Muziek& muziek_;
  GeluidjesSpeler* geluidjes_;
  ZettenLijst zetten_;
  // The position on the board and its judge: the game's position, or a lesson's.
  Spelregels regels_;
  Denker denker_;
  ZoekUitkomst laatsteZoektocht_;
  std::atomic<bool> stoppen_{false};
  Toeval niveauToeval_;
  Instellingen instellingen_;
  Modus modus_ = Modus::Wachten;
  Modus terug_ = Modus::Wachten;
  Partij partij_;
  LesModus les_{*this, venster_, instellingen_};
  PuzzelModus puzzel_{*this, venster_, instellingen_};
  TerugkijkModus kijk_{*this, venster_};
  OpzetModus opzet_{*this, venster_};
  Selectie selectie_;
  std::array<std::vector<int>, static_cast<int>(Markering::Aantal)> markeringen_;
  int focusVakje_ = 56;
  // The sentence of the last move played, which the end of a game follows.
  std::string zetZin_;
  // The player items may be chosen: once after every load.
  bool spelersKiesbaar_ = true;
  // A game kept from the last run waits for "Verder spelen".
  bool bewaardWacht_ = false;
  // What this run last kept or tried to keep (nullopt inside: no game, the file removed); unset
  // while the kept file is not known to be this run's. Whether its failure was told.
  std::optional<std::optional<OpgeslagenSpel>> laatstBewaard_;
  bool bewaarFoutGezegd_ = false;
  // The explanation line shows a sentence, so that clearing it tells the window once.
  bool uitlegGetoond_ = false;
  std::int32_t aantalStukken_[3] = {0, 0, 0};
  int eindes_ = 0;  // games ended in this run, so a click can tell that it ended one
  // The child playing and every child; whether this run has had its first load ("Wie speelt
  // er?" comes by itself only then).
  Profiel profiel_;
  std::vector<Profiel> profielen_;
  bool eersteLoad_ = true;
  bool profielFoutGezegd_ = false;
  int gekozenPlek_ = 0;  // the child a reload is for (0: the one the store says)
};

}  // namespace velvik
