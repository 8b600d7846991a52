#include "game/spel.h"

#include <cmath>
#include <random>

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
  // Lessons under way end first: the game they kept waiting is the one the window reloads.
  StopLessen();
  // 1. The music: start, then the two switches that leave it playing.
  muziek_.StartMuziek();
  muziek_.WisselMuziek();
  muziek_.WisselMuziek();
  // 2. The decoration.
  venster_.ZetVelvikBeeld("velvik.wmf");
  // 3. The settings, with the first-use defaults written on the first run (step 5).
  LeesInstellingen(instellingen_);
  // 4. The opening texts.
  venster_.ZetTekst(Label::Info, StartTekst);
  venster_.ZetTekst(Label::SpelerBeurt, "");
  // 5. The first-use defaults.
  PasEersteGebruikToe(instellingen_);
  // 6. The buttons: "1 zet terug" never stands on top of "Spel starten".
  VerbergOngedaan();
  startenZichtbaar_ = true;
  venster_.ZetKnop(Knop::Starten, true, true);
  // A game kept from the last run can be continued; a kept file that cannot be read is
  // dropped without a word.
  verderZichtbaar_ = LeesBewaardSpel().has_value();
  venster_.ZetKnop(Knop::Verder, verderZichtbaar_, verderZichtbaar_);
  ToonTipKnop();
  // 7. The menus. The play mode follows the stored number of players, and the speed and
  // think-time marks the stored values, so what is ticked is what is played.
  spelersKiesbaar_ = true;
  tegenComputer_ = instellingen_.AantalSpelers != 2;
  ZetVinkjes();
  venster_.ZetMenu(Menu::Opslaan, false, false);
  venster_.ZetMenu(Menu::Openen, false, false);
  // 8. The games won, hidden and back to zero.
  venster_.ZetZichtbaar(Label::Score1, false);
  venster_.ZetZichtbaar(Label::Score2, false);
  gewonnen1_ = GetagdAantal{};
  gewonnen2_ = 0;
  ToonScore1();
  ToonScore2();
  // 9. Side 1 at the bottom; a board that was shown the other way is redrawn so that the
  // pictures stand where clicks address them.
  const bool wasOmgedraaid = omgedraaid_;
  omgedraaid_ = true;
  if (!wasOmgedraaid) TekenBord(regels_.HuidigeStelling());
  ZetFocusOpBegin();
  // 10. The check box shows the stored setting (setting it runs no command); it can be used
  // in a two-player game only.
  venster_.ZetOmdraaienVak(!tegenComputer_, instellingen_.BordOmdraaien != 0);
}

void Spel::ZetVinkjes() {
  venster_.ZetMenu(Menu::Spelers, spelersKiesbaar_, false);
  venster_.ZetMenu(Menu::Speler1, true, tegenComputer_);
  venster_.ZetMenu(Menu::Speler2, true, !tegenComputer_);
  for (int i = 0; i < 3; ++i)
    venster_.ZetMenu(static_cast<Menu>(static_cast<int>(Menu::Snelheid1) + i), true,
                     instellingen_.Vertraging == SnelheidVertraging[i]);
  // One mark in the think-time submenu: an easy level, or else the think time.
  const bool denktijd = instellingen_.Niveau == 0;
  for (int i = 0; i < 4; ++i)
    venster_.ZetMenu(static_cast<Menu>(static_cast<int>(Menu::Denktijd1) + i), true,
                     denktijd && instellingen_.Bedenktijd == DenktijdBedenktijd[i]);
  for (int i = 1; i <= AantalMakkelijk; ++i)
    venster_.ZetMenu(static_cast<Menu>(static_cast<int>(Menu::Makkelijk1) + i - 1), true,
                     instellingen_.Niveau == i);
  venster_.ZetMenu(Menu::Geluidjes, true, instellingen_.Geluidjes != 0);
}

void Spel::ToonScore1() {
  venster_.ZetTekst(Label::Score1,
                    instellingen_.Namen[1] + " - " + std::to_string(gewonnen1_.Waarde));
}

void Spel::ToonScore2() {
  venster_.ZetTekst(Label::Score2, instellingen_.Namen[2] + " - " + std::to_string(gewonnen2_));
}

void Spel::Starten() {
  // A new game: the kept one is not wanted any more.
  WisBewaardSpel();
  startenZichtbaar_ = false;
  verderZichtbaar_ = false;
  venster_.ZetKnop(Knop::Starten, false, false);
  venster_.ZetKnop(Knop::Verder, false, false);
  venster_.ZetMenu(Menu::Opslaan, true, false);
  venster_.ZetMenu(Menu::Openen, true, false);
  NieuwSpel();
  beurtStart_ = RondAf(venster_.Klok());
  spelBezig_ = true;
  Zeg("Het spel begint. " + BeurtZin(SpelerVan(1, tegenComputer_)));
}

void Spel::NieuwSpel() {
  spelBezig_ = false;
  venster_.ZetTekst(Label::AantalBeurten, "0");
  VerbergOngedaan();
  tijd1_ = tijd2_ = aantalBeurten_ = 0;
  // A selection of the previous game means nothing on the new board, nor do its marks and
  // explanations.
  WisSelectie();
  WisMarkeringen();
  WisUitleg();
  zetZin_.clear();
  ZetFocusOpBegin();
  regels_.ZetNieuwePositie();
  geschiedenis_.assign(1, regels_.HuidigeStelling());
  ToonStatus();
  TekenBord(regels_.HuidigeStelling());
  LeesInstellingen(instellingen_);
  spelBezig_ = true;
  aantalStukken_[1] = aantalStukken_[2] = 12;
  ToonTipKnop();
}

void Spel::ToonStatus() {
  const Stelling& p = regels_.HuidigeStelling();
  aantalStukken_[1] = aantalStukken_[2] = 0;
  if (p.AanZet == 1) {
    venster_.ZetTekst(Label::SpelerBeurt, instellingen_.Namen[1]);
    venster_.ZetBeurtBeeld("Pwit.gif");
  } else {
    venster_.ZetTekst(Label::SpelerBeurt, instellingen_.Namen[2]);
    venster_.ZetBeurtBeeld("Pzwart.gif");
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
    BeeindigSpel(2, Einde::AllesGeslagen);
  else if (aantalStukken_[2] == 0)
    BeeindigSpel(1, Einde::AllesGeslagen);
  venster_.ZetZichtbaar(Label::Score1, true);
  venster_.ZetZichtbaar(Label::Score2, true);
  venster_.ZetTekst(Label::AantalBeurten, std::to_string(aantalBeurten_));
  ToonTipKnop();
}

void Spel::Ongedaan() {
  if (lesBezig_) return;
  const int n = tegenComputer_ ? 2 : 1;
  const int u = static_cast<int>(geschiedenis_.size());
  if (u - n < 1) return;
  WisSelectie();
  WisMarkeringen();
  regels_.ZetStelling(geschiedenis_[u - n - 1]);
  TekenBord(regels_.HuidigeStelling());
  aantalBeurten_ -= n;
  ToonStatus();
  for (int i = 0; i < n && geschiedenis_.size() > 1; ++i) geschiedenis_.pop_back();
  if (geschiedenis_.size() < 2) VerbergOngedaan();
  zetZin_.clear();
  Zeg(std::string(n == 2 ? "Jouw zet en die van de computer zijn teruggenomen. "
                         : "De laatste zet is teruggenomen. ") +
      BeurtZin(SpelerVan(regels_.HuidigeStelling().AanZet, tegenComputer_)));
}

void Spel::ZetStelling(const Stelling& p) {
  regels_.ZetStelling(p);
  geschiedenis_.assign(1, p);
}

void Spel::DraaiBord(bool omgedraaid) {
  omgedraaid_ = omgedraaid;
  TekenBord(regels_.HuidigeStelling());
}

void Spel::SpeelZet(const Zet& zet, double bedacht) {
  const Stelling& p = regels_.HuidigeStelling();
  Geluid(ZetGeluidje(p, zet));
  zetZin_ = ZetZin(p, zet, SpelerVan(p.AanZet, tegenComputer_));
  std::int32_t& tijd = p.AanZet == 1 ? tijd1_ : tijd2_;
  tijd = RondAf(tijd + bedacht);
  regels_.SpeelZet(zet);
  geschiedenis_.push_back(regels_.HuidigeStelling());
  ToonOngedaan();
  ++aantalBeurten_;
  Zeg(zetZin_ + " " + BeurtZin(SpelerVan(regels_.HuidigeStelling().AanZet, tegenComputer_)));
}

void Spel::BeeindigSpel(int winnaar, Einde einde) {
  ++eindes_;
  // Said before the party and the message box, after the move that ended the game.
  const Afloop afloop = einde == Einde::AllesGeslagen ? Afloop::GeenStukken
                        : einde == Einde::GeenZetMeer ? Afloop::GeenZet
                                                      : Afloop::Opgegeven;
  const std::string uitslag =
      WinstZin(SpelerVan(winnaar, tegenComputer_), SpelerVan(3 - winnaar, tegenComputer_), afloop);
  Zeg(zetZin_.empty() ? uitslag : zetZin_ + " " + uitslag);
  const int niveau = instellingen_.Niveau;  // the level this game was played at
  // A player who has won gets a party over the board before the message; a child who lost
  // to the computer a kind word after it.
  const bool persoonWint = !tegenComputer_ || winnaar == 1;
  if (persoonWint) {
    Geluid(Geluidje::Gewonnen);
    venster_.Feest(VakjesVan(winnaar), FeestDuurMs);
  } else {
    Geluid(Geluidje::Verloren);
  }
  if (einde == Einde::Opgegeven)
    venster_.Melding("De computer geeft het op !", Pictogram::Uitroep);
  else
    venster_.Melding(instellingen_.Namen[winnaar] + " wint dit spel !",
                     einde == Einde::AllesGeslagen ? Pictogram::Uitroep : Pictogram::Geen);
  if (einde != Einde::GeenZetMeer) {
    // The count changes once the message has been closed.
    if (winnaar == 1) {
      gewonnen1_.TelEenBij();
      ToonScore1();
    } else {
      ++gewonnen2_;
      ToonScore2();
    }
  }
  NieuwSpel();
  Zeg(uitslag + " " +
      (persoonWint ? "Een nieuw spel begint. " + BeurtZin(SpelerVan(1, tegenComputer_))
                   : AanmoedigingZin(niveau)));
}

Oordeel Spel::Controleer(const Zet& z) {
  const Oordeel oordeel = regels_.ControleerZet(z);
  if (oordeel != Oordeel::GeenZetMeer) return oordeel;
  // A lesson's position ends no game.
  if (lesBezig_) return Oordeel::GeenZet;
  // The side that is not to move wins.
  BeeindigSpel(3 - regels_.HuidigeStelling().AanZet, Einde::GeenZetMeer);
  return Oordeel::GeenZet;
}

bool Spel::PersoonAanZet() const {
  return !tegenComputer_ || regels_.HuidigeStelling().AanZet == 1;
}

void Spel::ToonTipKnop() {
  const bool kan = spelBezig_ && !computerDenkt_ && PersoonAanZet() &&
                   (regels_.HuidigeStelling().AanZet == 1 || regels_.HuidigeStelling().AanZet == 2);
  venster_.ZetKnop(Knop::Tip, kan, kan);
  venster_.ZetMenu(Menu::Tip, kan, false);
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
    if (regels_.HuidigeStelling().Bord[VakjeNaarVeld(i, omgedraaid_)] & KantBit(kant))
      vakjes |= std::uint64_t{1} << i;
  return vakjes;
}

void Spel::ToonOngedaan() {
  // While "Spel starten" is shown (after "Opnieuw spelen") the undo button waits hidden.
  if (startenZichtbaar_) return;
  ongedaanZichtbaar_ = true;
  venster_.ZetKnop(Knop::Ongedaan, true, true);
}

void Spel::BeweegOver(Element element) {
  const char* tekst = "";
  switch (element) {
    case Element::Achtergrond:
      tekst = spelBezig_ || lesBezig_ ? "Mededelingen verschijnen hier !" : StartTekst;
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
