#include "game/spel.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "ai/groei.h"
#include "game/uitleg.h"
#include "game/vaknamen.h"
#include "sound/muziek.h"
#include "store/spelbestand.h"

namespace velvik {

namespace {

// How long the party over the board lasts when a player has won.
constexpr int FeestDuurMs = 2500;

const char* const StartTekst =
    "Mededelingen verschijnen hier !  Speler 1 (JIJ ) begint met de ONDERSTE blokjes.  "
    "Klik op 'Starten'.";

}  // namespace

std::int32_t RondAf(double seconden) {
  // nearbyint rounds in the current rounding mode, which is to the nearest, ties to even.
  return static_cast<std::int32_t>(std::nearbyint(seconden));
}

double KlokVerschil(double a, double b) {
  // Two times of day less than half a day apart: past midnight the clock starts again at 0.
  double verschil = a - b;
  if (verschil < -43200) verschil += 86400;
  if (verschil >= 43200) verschil -= 86400;
  return verschil;
}

Spel::Spel(Venster& venster, Muziek& muziek, GeluidjesSpeler* geluidjes)
    : venster_(venster),
      muziek_(muziek),
      geluidjes_(geluidjes),
      regels_(zetten_),
      niveauToeval_((static_cast<std::uint64_t>(std::random_device{}()) << 32) ^
                    std::random_device{}()) {}

// The window's start state; "Opnieuw spelen" runs it again. The game on the board is left as
// it is and stays playable.
void Spel::Load() {
  // Lessons under way end first: the game waiting for them is the one the window reloads.
  StopLessen();
  StopTerugkijken();
  // 1. The music: start, then the two switches that leave it playing.
  muziek_.StartMuziek();
  muziek_.WisselMuziek();
  muziek_.WisselMuziek();
  // 2. The decoration.
  venster_.ToonVelvikBeeld();
  // 3. The settings, with the first-use defaults written on the first run (step 5).
  LeesInstellingen(instellingen_);
  // 4. The opening texts.
  venster_.ZetTekst(Label::Info, StartTekst);
  venster_.ZetTekst(Label::SpelerBeurt, "");
  // 5. The first-use defaults; then the children, the chosen one player 1.
  const bool eersteGebruik = PasEersteGebruikToe(instellingen_);
  LeesProfielenIn(eersteGebruik, gekozenPlek_);
  // 6. The buttons and the menus of the waiting window: "Spel starten" without "1 zet terug"
  // on top of it, saving and opening disabled, the number of players to choose. A game kept
  // from the last run can be continued; a kept file that cannot be read is dropped without a
  // word.
  bewaardWacht_ = LeesBewaardSpel(profiel_.Plek).has_value();
  laatstBewaard_.reset();
  spelersKiesbaar_ = true;
  ZetModus(Modus::Wachten);
  // 7. The marks. The play mode follows the stored number of players, and the speed and
  // think-time marks the stored values, so what is ticked is what is played.
  partij_.TegenComputer = instellingen_.AantalSpelers != 2;
  ZetVinkjes();
  // 8. The games won, hidden and back to zero.
  venster_.ZetZichtbaar(Label::Score1, false);
  venster_.ZetZichtbaar(Label::Score2, false);
  partij_.Gewonnen1 = GetagdAantal{};
  partij_.Gewonnen2 = 0;
  ToonScore1();
  ToonScore2();
  // 9. Side 1 at the bottom; a board that was shown the other way is redrawn so that the
  // pictures stand where clicks address them.
  const bool wasOmgedraaid = partij_.Omgedraaid;
  partij_.Omgedraaid = true;
  if (!wasOmgedraaid) TekenBord(regels_.HuidigeStelling());
  ZetFocusOpBegin();
  // 10. The check box shows the stored setting (setting it runs no command); it can be used
  // in a two-player game only.
  venster_.ZetOmdraaienVak(!partij_.TegenComputer, instellingen_.BordOmdraaien != 0);
  // 11. "Wie speelt er?" before the first game of a run, once there is more than one child.
  if (eersteLoad_) {
    eersteLoad_ = false;
    if (profielen_.size() > 1) WieSpeeltEr();
  }
}

void Spel::ZetModus(Modus modus) {
  // The computer's turn, a game's end and the lessons come from a game mode and go back to it.
  if (modus_ == Modus::Wachten || modus_ == Modus::SpelBezig) terug_ = modus_;
  // The editor's buttons go with it.
  if (modus_ == Modus::Opzetten && modus != Modus::Opzetten) opzet_.ToonKnoppen(false);
  modus_ = modus;
  ToonModus();
}

Modus Spel::SpelModus() const {
  return modus_ == Modus::Wachten || modus_ == Modus::SpelBezig ? modus_ : terug_;
}

bool Spel::BordSpeelbaar() const {
  switch (modus_) {
    case Modus::SpelBezig:
    case Modus::Lessen:
    case Modus::Terugkijken:  // a click asks whether to play on from there
    case Modus::Puzzels:
    case Modus::Opzetten:
      return true;
    case Modus::Wachten:
      return partij_.Bezig();  // a game left on the board by "Opnieuw spelen"
    case Modus::ComputerAanZet:
    case Modus::SpelAfgelopen:
      return false;
  }
  return false;
}

bool Spel::OngedaanGetoond() const {
  // While "Spel starten" is shown (after "Opnieuw spelen") the undo button waits hidden.
  return (modus_ == Modus::SpelBezig || modus_ == Modus::ComputerAanZet) &&
         SpelModus() == Modus::SpelBezig && partij_.Geschiedenis.size() >= 2;
}

void Spel::ToonModus() {
  const Modus spel = SpelModus();
  const bool lessen = Paneel();
  // "Spel starten", and "Verder spelen" beside it, until a game is started or continued; the
  // lessons' panel stands in their place while it is shown.
  const bool starten = spel == Modus::Wachten && !lessen;
  const bool verder = starten && bewaardWacht_;
  venster_.ZetKnop(Knop::Starten, starten, starten);
  venster_.ZetKnop(Knop::Verder, verder, verder);
  const bool ongedaan = OngedaanGetoond();
  venster_.ZetKnop(Knop::Ongedaan, ongedaan, ongedaan);
  // The tip while a person is to move in a game under way; the lessons have their own button.
  const int aanZet = regels_.HuidigeStelling().AanZet;
  const bool tip = modus_ == Modus::SpelBezig && PersoonAanZet() && (aanZet == 1 || aanZet == 2);
  venster_.ZetKnop(Knop::Tip, tip, tip);
  venster_.ZetMenu(Menu::Tip, tip || (lessen && modus_ != Modus::Opzetten), false);
  venster_.ZetMenu(Menu::Opzetten, modus_ != Modus::Opzetten, false);
  // Nothing in the menu reaches the game that waits for the lessons.
  const bool bestanden = spel == Modus::SpelBezig && !lessen && modus_ != Modus::Terugkijken;
  venster_.ZetMenu(Menu::Opslaan, bestanden, false);
  venster_.ZetMenu(Menu::Openen, bestanden, false);
  venster_.ZetMenu(Menu::OpslaanPdn, bestanden, false);
  venster_.ZetMenu(Menu::Delen, bestanden, false);
  venster_.ZetMenu(Menu::Plakken, !lessen, false);
  venster_.ZetMenu(Menu::Spelers, spelersKiesbaar_ && !lessen, false);
  // "Waar ging het mis?" beside the board once a game against the computer has ended, until
  // the next one has a move; in the menu whenever there is a game to look at.
  const bool waarMis = modus_ == Modus::SpelBezig && partij_.Zetten.empty() &&
                       kijk_.AfgelopenPartij().TegenComputer &&
                       !kijk_.AfgelopenPartij().Zetten.empty();
  venster_.ZetKnop(Knop::WaarMis, waarMis, waarMis);
  venster_.ZetMenu(Menu::WaarMis, KanWaarGingHetMis(), false);
  // The waiting window's big buttons: the levels (the one played marked), the lessons, the
  // puzzles, the child's progress and who plays.
  for (const Knop knop :
       {Knop::Vanzelf, Knop::EersteKeerNiveau, Knop::Makkelijk1, Knop::Makkelijk2, Knop::Makkelijk3,
        Knop::Makkelijk4, Knop::LeerDammen, Knop::Puzzels, Knop::Voortgang, Knop::WieSpeeltEr})
    venster_.ZetKnop(knop, starten, starten);
  const int trede = std::clamp(profiel_.Trede, 0, VanzelfTreden - 1);
  venster_.ZetKnopGekozen(Knop::Vanzelf, profiel_.Vanzelf);
  venster_.ZetKnopGekozen(Knop::EersteKeerNiveau, !profiel_.Vanzelf && trede == EersteKeer);
  for (int i = 1; i <= AantalMakkelijk; ++i)
    venster_.ZetKnopGekozen(static_cast<Knop>(static_cast<int>(Knop::Makkelijk1) + i - 1),
                            !profiel_.Vanzelf && !TredeIsBedenktijd(trede) && trede == i);
  ToonZettenLijst();
}

void Spel::ZetVinkjes() {
  venster_.ZetMenu(Menu::Speler1, true, partij_.TegenComputer);
  venster_.ZetMenu(Menu::Speler2, true, !partij_.TegenComputer);
  for (int i = 0; i < 3; ++i)
    venster_.ZetMenu(static_cast<Menu>(static_cast<int>(Menu::Snelheid1) + i), true,
                     instellingen_.Vertraging == SnelheidVertraging[i]);
  // One mark in the level submenu, the child's: "Vanzelf", or the step it plays at.
  const bool vanzelf = profiel_.Vanzelf;
  const int trede = std::clamp(profiel_.Trede, 0, VanzelfTreden - 1);
  const bool denktijd = !vanzelf && TredeIsBedenktijd(trede);
  venster_.ZetMenu(Menu::Vanzelf, true, vanzelf);
  venster_.ZetMenu(Menu::EersteKeerNiveau, true, !vanzelf && trede == EersteKeer);
  for (int i = 0; i < 4; ++i)
    venster_.ZetMenu(static_cast<Menu>(static_cast<int>(Menu::Denktijd1) + i), true,
                     denktijd && TredeWaarde(trede) == DenktijdBedenktijd[i]);
  for (int i = 1; i <= AantalMakkelijk; ++i)
    venster_.ZetMenu(static_cast<Menu>(static_cast<int>(Menu::Makkelijk1) + i - 1), true,
                     !vanzelf && !TredeIsBedenktijd(trede) && trede == i);
  venster_.ZetMenu(Menu::Geluidjes, true, instellingen_.Geluidjes != 0);
}

void Spel::ToonScore1() {
  venster_.ZetTekst(Label::Score1,
                    instellingen_.Namen[1] + " - " + std::to_string(partij_.Gewonnen1.Waarde));
}

void Spel::ToonScore2() {
  venster_.ZetTekst(Label::Score2,
                    instellingen_.Namen[2] + " - " + std::to_string(partij_.Gewonnen2));
}

void Spel::Starten() {
  // A kept game is dropped only when the player says so.
  if (bewaardWacht_ && !venster_.Vraag(VraagNieuwSpelBijBewaard, Pictogram::Vraag)) return;
  // A new game: the kept one is not wanted any more (one that cannot go is tried again, and
  // told, when the command is done).
  if (WisBewaardSpel(profiel_.Plek) == 0)
    laatstBewaard_.emplace();
  else
    laatstBewaard_.reset();
  bewaardWacht_ = false;
  // "Spel starten" gives way, saving and opening are enabled.
  ZetModus(Modus::SpelBezig);
  NieuwSpel();
  partij_.BeurtStart = RondAf(venster_.Klok());
  Zeg("Het spel begint. " + BeurtZin(SpelerVan(1, partij_.TegenComputer)));
}

void Spel::NieuwSpel() {
  venster_.ZetTekst(Label::AantalBeurten, "0");
  partij_.Tijd1 = partij_.Tijd2 = partij_.AantalBeurten = 0;
  // A selection of the previous game means nothing on the new board, nor do its marks and
  // explanations.
  WisSelectie();
  WisMarkeringen();
  WisUitleg();
  zetZin_.clear();
  ZetFocusOpBegin();
  regels_.ZetNieuwePositie();
  partij_.Positie = regels_.HuidigeStelling();
  // One entry: "1 zet terug" is hidden.
  partij_.Geschiedenis.assign(1, partij_.Positie);
  partij_.Zetten.clear();
  ToonStatus();
  TekenBord(regels_.HuidigeStelling());
  LeesInstellingen(instellingen_);
  aantalStukken_[1] = aantalStukken_[2] = 12;
}

void Spel::ToonStatus() {
  const Stelling& p = regels_.HuidigeStelling();
  aantalStukken_[1] = aantalStukken_[2] = 0;
  if (p.AanZet == 1) {
    venster_.ZetTekst(Label::SpelerBeurt, instellingen_.Namen[1]);
    venster_.ZetBeurt(1);
  } else {
    venster_.ZetTekst(Label::SpelerBeurt, instellingen_.Namen[2]);
    venster_.ZetBeurt(2);
  }
  for (int s = 1; s <= 100; ++s) {
    if (p.Bord[s] & Kant1)
      ++aantalStukken_[1];
    else if (p.Bord[s] & Kant2)
      ++aantalStukken_[2];
  }
  venster_.ZetTekst(Label::ScoreSpeler1,
                    instellingen_.Namen[1] + " - " + std::to_string(12 - aantalStukken_[2]));
  venster_.ZetTekst(Label::ScoreSpeler2,
                    instellingen_.Namen[2] + " - " + std::to_string(12 - aantalStukken_[1]));
  if (aantalStukken_[1] == 0)
    BeeindigSpel(2, Afloop::GeenStukken);
  else if (aantalStukken_[2] == 0)
    BeeindigSpel(1, Afloop::GeenStukken);
  venster_.ZetZichtbaar(Label::Score1, true);
  venster_.ZetZichtbaar(Label::Score2, true);
  venster_.ZetTekst(Label::AantalBeurten, std::to_string(partij_.AantalBeurten));
  // The side to move may have changed, and with it the tip.
  ToonModus();
}

void Spel::Ongedaan() {
  if (!OngedaanGetoond()) return;
  std::vector<Stelling>& geschiedenis = partij_.Geschiedenis;
  const int n = partij_.TegenComputer ? 2 : 1;
  const int u = static_cast<int>(geschiedenis.size());
  if (u - n < 1) return;
  WisSelectie();
  WisMarkeringen();
  partij_.Positie = geschiedenis[u - n - 1];
  regels_.ZetStelling(partij_.Positie);
  TekenBord(regels_.HuidigeStelling());
  partij_.AantalBeurten -= n;
  ToonStatus();
  for (int i = 0; i < n && geschiedenis.size() > 1; ++i) {
    geschiedenis.pop_back();
    partij_.Zetten.pop_back();
  }
  // With one entry left "1 zet terug" goes.
  ToonModus();
  zetZin_.clear();
  Zeg(std::string(n == 2 ? "Jouw zet en die van de computer zijn teruggenomen. "
                         : "De laatste zet is teruggenomen. ") +
      BeurtZin(SpelerVan(regels_.HuidigeStelling().AanZet, partij_.TegenComputer)));
}

void Spel::ZetStelling(const Stelling& p) {
  partij_.Positie = p;
  partij_.Geschiedenis.assign(1, p);
  partij_.Zetten.clear();
  regels_.ZetStelling(p);
}

void Spel::DraaiBord(bool omgedraaid) {
  partij_.Omgedraaid = omgedraaid;
  TekenBord(regels_.HuidigeStelling());
}

void Spel::SpeelZet(const Zet& zet, double bedacht) {
  const Stelling& p = regels_.HuidigeStelling();
  Geluid(ZetGeluidje(p, zet));
  zetZin_ = ZetZin(p, zet, SpelerVan(p.AanZet, partij_.TegenComputer));
  std::int32_t& tijd = p.AanZet == 1 ? partij_.Tijd1 : partij_.Tijd2;
  tijd = RondAf(tijd + bedacht);
  // Kept before it is played: the string may live in the move list that playing renews.
  partij_.Zetten.push_back(zet);
  regels_.SpeelZet(zet);
  partij_.Positie = regels_.HuidigeStelling();
  partij_.Geschiedenis.push_back(partij_.Positie);
  ++partij_.AantalBeurten;
  // Two entries or more: "1 zet terug" is there.
  ToonModus();
  Zeg(zetZin_ + " " + BeurtZin(SpelerVan(regels_.HuidigeStelling().AanZet, partij_.TegenComputer)));
}

void Spel::BeeindigSpel(int winnaar, Afloop afloop) {
  ++eindes_;
  // The game that ended, with its last position, to be looked back on while the next one has
  // no move.
  kijk_.Afgelopen(partij_);
  // No tip, no move and no undo while the party and the message are on.
  ZetModus(Modus::SpelAfgelopen);
  const bool tegenComputer = partij_.TegenComputer;
  // Said before the party and the message box, after the move that ended the game.
  const std::string uitslag =
      WinstZin(SpelerVan(winnaar, tegenComputer), SpelerVan(3 - winnaar, tegenComputer), afloop);
  Zeg(zetZin_.empty() ? uitslag : zetZin_ + " " + uitslag);
  // The level this game was played at, for the kind word: "Vanzelf" finds an easier one by
  // itself, and there is none below the easiest.
  const int trede = std::clamp(profiel_.Trede, 0, VanzelfTreden - 1);
  const int niveau = profiel_.Vanzelf || trede == EersteKeer ? 1
                     : TredeIsBedenktijd(trede)              ? 0
                                                             : trede;
  // A player who has won gets a party over the board before the message; a child who lost
  // to the computer a kind word after it.
  const bool persoonWint = !tegenComputer || winnaar == 1;
  if (persoonWint) {
    Geluid(Geluidje::Gewonnen);
    venster_.Feest(VakjesVan(winnaar), FeestDuurMs);
  } else {
    Geluid(Geluidje::Verloren);
  }
  if (afloop == Afloop::Opgegeven)
    venster_.Melding("De computer geeft het op !", Pictogram::Uitroep);
  else
    venster_.Melding(instellingen_.Namen[winnaar] + " wint dit spel !",
                     afloop == Afloop::GeenStukken ? Pictogram::Uitroep : Pictogram::Geen);
  // The child's level learns from every finished game against the computer.
  if (tegenComputer) NaPartij(winnaar == 1);
  if (afloop != Afloop::GeenZet) {
    // The count changes once the message has been closed.
    if (winnaar == 1) {
      partij_.Gewonnen1.TelEenBij();
      ToonScore1();
    } else {
      ++partij_.Gewonnen2;
      ToonScore2();
    }
  }
  NieuwSpel();
  // Play goes on at once, in the mode the game was played in.
  Terug();
  Zeg(uitslag + " " +
      (persoonWint ? "Een nieuw spel begint. " + BeurtZin(SpelerVan(1, tegenComputer))
                   : AanmoedigingZin(niveau)));
}

Oordeel Spel::Controleer(const Zet& z) {
  const Oordeel oordeel = regels_.ControleerZet(z);
  if (oordeel != Oordeel::GeenZetMeer) return oordeel;
  // A lesson's or a puzzle's position ends no game.
  if (Paneel() || kijk_.Probeert()) return Oordeel::GeenZet;
  // The side that is not to move wins.
  BeeindigSpel(3 - regels_.HuidigeStelling().AanZet, Afloop::GeenZet);
  return Oordeel::GeenZet;
}

bool Spel::PersoonAanZet() const {
  return !partij_.TegenComputer || regels_.HuidigeStelling().AanZet == 1;
}

Geluidje ZetGeluidje(const Stelling& voor, const Zet& zet) {
  const int naar = zet.Lengte() == 2 ? zet[1] : zet[zet.Lengte() - 2];
  Stelling na = voor;
  DoeZet(na, zet, true);
  const bool kroning = !(voor.Bord[zet[0]] & DameBit) && (na.Bord[naar] & DameBit);
  return kroning ? Geluidje::Kroning : zet.Lengte() > 2 ? Geluidje::Slag : Geluidje::Stap;
}

void Spel::Geluid(Geluidje geluidje) {
  if (instellingen_.Geluidjes != 0 && geluidjes_ != nullptr) geluidjes_->Speel(geluidje);
}

std::uint64_t Spel::VakjesVan(int kant) const {
  std::uint64_t vakjes = 0;
  for (int i = 0; i < 64; ++i)
    if (regels_.HuidigeStelling().Bord[VakjeNaarVeld(i, Omgedraaid())] & KantBit(kant))
      vakjes |= std::uint64_t{1} << i;
  return vakjes;
}

// The lessons take the board; the game in play waits as it stands, its turn's clock stopped.
void Spel::LeerDammen() {
  if (les_.Lessen().empty()) {
    venster_.Melding("De lessen kunnen niet gelezen worden.\n" + les_.Fout(), Pictogram::Uitroep);
    return;
  }
  StopTerugkijken();
  if (modus_ != Modus::Lessen) {
    OpenPaneel(Modus::Lessen);
    venster_.ZetTekst(Label::Info,
                      "Leer dammen ! Doe wat er rechts staat. Met 'Stoppen met de lessen' ga "
                      "je terug naar je spel.");
  }
  les_.Begin(les_.EersteOpen());
}

void Spel::OpenPaneel(Modus modus) {
  // From the other panel the game has waited since that one opened.
  if (!Paneel())
    les_.Wacht(partij_.Bezig() ? KlokVerschil(venster_.Klok(), partij_.BeurtStart) : 0);
  // The panel, side 1 at the bottom, and no menu command that would reach the waiting game.
  ZetModus(modus);
  venster_.ToonLessen(true);
  const bool puzzels = modus == Modus::Puzzels;
  venster_.ZetKnopTekst(Knop::LesVolgende, puzzels ? "Volgende puzzel" : "Volgende les");
  venster_.ZetKnopTekst(Knop::LesKiezen, puzzels ? "Puzzel van de dag" : "Les kiezen");
  venster_.ZetKnopTekst(Knop::LesStoppen,
                        puzzels ? "Stoppen met puzzels" : "Stoppen met de lessen");
}

void Spel::Puzzels() {
  if (puzzel_.Puzzels().empty()) {
    venster_.Melding("De puzzels kunnen niet gelezen worden.\n" + puzzel_.Fout(),
                     Pictogram::Uitroep);
    return;
  }
  StopTerugkijken();
  if (modus_ != Modus::Puzzels) {
    OpenPaneel(Modus::Puzzels);
    venster_.ZetTekst(Label::Info,
                      "Puzzels ! Zoek de beste zet. Met 'Stoppen met puzzels' ga je terug naar "
                      "je spel.");
  }
  puzzel_.Begin();
}

void Spel::PuzzelVanDeDag() {
  if (modus_ != Modus::Puzzels) Puzzels();
  if (modus_ == Modus::Puzzels) puzzel_.VanDeDag();
}

void Spel::KiesLes() {
  // In the puzzles' panel this button is "Puzzel van de dag".
  if (modus_ == Modus::Puzzels) {
    puzzel_.VanDeDag();
    return;
  }
  const int nr = les_.Kies();
  if (nr < 1) return;
  if (modus_ != Modus::Lessen) LeerDammen();
  les_.Begin(nr);
}

void Spel::StopLessen() {
  if (!Paneel()) return;
  // The lesson's selection and marks go; the waiting game comes back as it was: position,
  // history, turn clock, board turned, marks.
  WisSelectie();
  WisMarkeringen();
  regels_.ZetStelling(partij_.Positie);
  const bool bezig = partij_.Bezig();
  if (bezig) partij_.BeurtStart = RondAf(venster_.Klok() - les_.Verstreken());
  Terug();
  venster_.ToonLessen(false);
  TekenBord(regels_.HuidigeStelling());
  const auto zetVanNaar = partij_.ZetVanNaar, geslagen = partij_.Geslagen;
  Markeer(Markering::ZetVanNaar, zetVanNaar);
  Markeer(Markering::Geslagen, geslagen);
  ZetVinkjes();
  if (bezig) ToonStatus();
  venster_.ZetTekst(Label::Info, bezig ? "Je spel staat weer klaar. Speel maar verder !"
                                       : "Klik op 'Spel starten' om een spel te spelen.");
}

void Spel::BeweegOver(Element element) {
  const char* tekst = "";
  switch (element) {
    case Element::Achtergrond:
      tekst = partij_.Bezig() || Paneel() ? "Mededelingen verschijnen hier !" : StartTekst;
      break;
    case Element::Starten:
      tekst = "Klik hier om een nieuw spel te beginnen.";
      break;
    case Element::Ongedaan:
      tekst =
          "Klik hier om de laatste zet(ten) ongedaan te maken. Het spel keert telkens 1 stap "
          "terug.";
      break;
    case Element::AantalBeurten:
      tekst = "Hier wordt het aantal beurten dat er reeds gespeeld werd getoond.";
      break;
    case Element::ScoreSpeler1:
      tekst = "Hier worden JOUW behaalde punten getoond.";
      break;
    case Element::ScoreSpeler2:
      tekst =
          "Hier worden de behaalde punten van je tegenspeler (de COMPUTER of je vriendje) "
          "getoond.";
      break;
    case Element::SpelerBeurt:
      tekst = "Hier wordt getoond wie er aan beurt is om een blokje te zetten.";
      break;
    case Element::Score1:
      tekst = "Hier wordt JOUW aantal GEWONNEN spellen getoond.";
      break;
    case Element::Score2:
      tekst =
          "Hier wordt het aantal GEWONNEN spellen van je tegenspeler (de COMPUTER of je "
          "vriendje) getoond.";
      break;
    case Element::Omdraaien:
      tekst =
          "Klik hier om het bord automatisch te draaien telkens een andere speler aan zet is "
          "(enkel bij 2 Spelers)";
      break;
  }
  venster_.ZetTekst(Label::Info, tekst);
}

}  // namespace velvik
