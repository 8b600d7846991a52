// The menu commands of the game window and the check box "het bord omdraaien".

#include <algorithm>
#include <iterator>

#include "game/spel.h"
#include "game/vaknamen.h"
#include "sound/muziek.h"
#include "store/spelbestand.h"

namespace velvik {

void Spel::SchrijfInstellingen() { BewaarInstellingen(instellingen_); }

std::string KortNaam(std::string_view naam) {
  std::size_t tekens = 0, i = 0;
  for (; i < naam.size(); ++i)
    if ((static_cast<unsigned char>(naam[i]) & 0xC0) != 0x80 && ++tekens > MaxNaamTekens) break;
  return std::string(naam.substr(0, i));
}

// The player items: chosen once per load. Two players may turn the board; one player while
// side 2 is to move hands the move to the computer at once, and the panel counts a win its
// move brings.
void Spel::KiesSpelers(int aantal) {
  spelersKiesbaar_ = false;
  tegenComputer_ = aantal == 1;
  instellingen_.AantalSpelers = aantal;
  ZetVinkjes();
  venster_.ZetOmdraaienVak(!tegenComputer_, instellingen_.BordOmdraaien != 0);
  SchrijfInstellingen();
  if (spelBezig_) LaatComputerZetten();
}

// Against the computer with side 2 to move, the computer moves now; the player's time starts
// when its move is done.
void Spel::LaatComputerZetten() {
  if (!tegenComputer_ || regels_.HuidigeStelling().AanZet != 2) return;
  WisSelectie();
  ComputerZet();
  beurtStart_ = RondAf(venster_.Klok());
  ToonStatus();
}

// A name keeps at most MaxNaamTekens characters, as the boxes' titles promise.
void Spel::KiesNamen() {
  const std::string naam1 =
      KortNaam(venster_.Invoer("Vul de naam van Speler 1 ( JOUW NAAM ) in.",
                               "Speler 1 (maximum 8 tekens)", instellingen_.Namen[1]));
  if (naam1.empty()) return;
  instellingen_.Namen[1] = naam1;
  const std::string naam2 =
      KortNaam(venster_.Invoer("Vul de naam van Speler 2 ( OF : COMPUTER ) in.",
                               "Speler 2 (maximum 8 tekens)", instellingen_.Namen[2]));
  // A second box cancelled keeps the new first name, written and shown like a whole change.
  if (!naam2.empty()) instellingen_.Namen[2] = naam2;
  SchrijfInstellingen();
  ToonScore1();
  ToonScore2();
  if (spelBezig_) ToonStatus();
}

void Spel::KiesSnelheid(int item) {
  if (item < 1 || item > 3) return;
  instellingen_.Vertraging = SnelheidVertraging[item - 1];
  ZetVinkjes();
  // Kept like every other setting, so a new game does not bring the old speed back.
  SchrijfInstellingen();
}

void Spel::KiesDenktijd(int item) {
  if (item < 1 || item > 4) return;
  instellingen_.Bedenktijd = DenktijdBedenktijd[item - 1];
  instellingen_.Niveau = 0;
  ZetVinkjes();
  SchrijfInstellingen();
  BewaarNiveau(instellingen_);
}

static_assert(AantalMakkelijk == AantalMakkelijkeNiveaus, "the store keeps every easy level");
static_assert(static_cast<int>(Menu::Makkelijk1) + AantalMakkelijk - 1 ==
                  static_cast<int>(Menu::Makkelijk4),
              "one menu item per easy level");

// An easy level; the think time stays stored as it was, for when a think time is chosen again.
void Spel::KiesMakkelijk(int item) {
  if (item < 1 || item > AantalMakkelijk) return;
  instellingen_.Niveau = item;
  ZetVinkjes();
  SchrijfInstellingen();
  BewaarNiveau(instellingen_);
}

void Spel::KlikOmdraaien(bool aangevinkt) {
  instellingen_.BordOmdraaien = aangevinkt ? 1 : 0;
  const int aanZet = regels_.HuidigeStelling().AanZet;
  if (aanZet == 1 || aanZet == 2) DraaiBord(aanZet == 1);
  SchrijfInstellingen();
}

void Spel::WisselMuziek() { muziek_.WisselMuziek(); }

namespace {

// The file's name as the dialogs report it, for the messages.
std::string BestandsNaam(const std::filesystem::path& pad) { return pad.filename().string(); }

bool Bestaat(const std::filesystem::path& pad) {
  std::error_code fout;
  return std::filesystem::exists(pad, fout);
}

}  // namespace

void Spel::Opslaan(const std::filesystem::path& pad) {
  if (pad.empty()) return;
  if (Bestaat(pad) &&
      !venster_.Vraag(BestandsNaam(pad) + " bestaat reeds. Overschrijven ?", Pictogram::Uitroep))
    return;
  const std::string fout = SchrijfSpel(pad, AlsBestand());
  if (!fout.empty()) venster_.Melding(fout, Pictogram::Uitroep);
}

bool Spel::MagOpenen() {
  return !spelBezig_ || venster_.Vraag("Stoppen met het huidig spel en een bestaand spel openen ?",
                                       Pictogram::Vraag);
}

void Spel::Openen(const std::filesystem::path& pad) {
  if (pad.empty()) return;
  if (!Bestaat(pad)) {
    venster_.Melding(BestandsNaam(pad) + " bestaat niet !", Pictogram::Uitroep);
    return;
  }
  // A file that cannot be read or is not a saved game changes nothing.
  std::string fout;
  const auto spel = LeesSpel(pad, fout);
  if (!spel) {
    venster_.Melding(fout, Pictogram::Uitroep);
    return;
  }
  ZetSpelOpBord(*spel);
}

OpgeslagenSpel Spel::AlsBestand() const {
  OpgeslagenSpel spel;
  spel.Positie = regels_.HuidigeStelling();
  spel.EenSpeler = tegenComputer_ ? -1 : 0;
  spel.AantalBeurten = aantalBeurten_;
  spel.Tijd1 = tijd1_;
  spel.Tijd2 = tijd2_;
  spel.Gewonnen1 = gewonnen1_;
  spel.Gewonnen2 = gewonnen2_;
  return spel;
}

void Spel::ZetSpelOpBord(const OpgeslagenSpel& spel) {
  // The game's history starts with its own position: undo never walks back into the game that
  // was on the board before.
  ZetStelling(spel.Positie);
  aantalBeurten_ = spel.AantalBeurten;
  tijd1_ = spel.Tijd1;
  tijd2_ = spel.Tijd2;
  gewonnen1_ = spel.Gewonnen1;
  gewonnen2_ = spel.Gewonnen2;
  spelBezig_ = true;
  WisSelectie();
  WisMarkeringen();
  WisUitleg();
  // The file's play mode, ticked alone.
  tegenComputer_ = spel.EenSpeler != 0;
  ZetVinkjes();
  beurtStart_ = RondAf(venster_.Klok());
  VerbergOngedaan();
  ToonStatus();
  TekenBord(regels_.HuidigeStelling());
  ToonScore1();
  ToonScore2();
  venster_.ZetZichtbaar(Label::Score1, true);
  venster_.ZetZichtbaar(Label::Score2, true);
  zetZin_.clear();
  Zeg("Het spel is geopend. " +
      BeurtZin(SpelerVan(regels_.HuidigeStelling().AanZet, tegenComputer_)));
  LaatComputerZetten();
}

void Spel::BewaarVoorLater() {
  // The game kept is the one the lessons keep waiting, not a lesson's position.
  StopLessen();
  const Stelling& p = regels_.HuidigeStelling();
  Stelling begin{};
  ZetBeginStelling(begin);
  const bool alleenBegin =
      std::equal(std::begin(p.Bord), std::end(p.Bord), std::begin(begin.Bord)) && p.AanZet == 1 &&
      aantalBeurten_ == 0 && gewonnen1_.Waarde == 0 && gewonnen2_ == 0;
  // Only a game with something in it is worth a button at the next start.
  if (!spelBezig_ || (p.AanZet != 1 && p.AanZet != 2) || alleenBegin) {
    if (!verderZichtbaar_) WisBewaardSpel();
    return;
  }
  BewaarSpel(BewaardSpel{AlsBestand(), omgedraaid_});
}

void Spel::VerderSpelen() {
  auto bewaard = LeesBewaardSpel();
  // Once it is on the board the game lives here, and is kept again when the window closes.
  WisBewaardSpel();
  verderZichtbaar_ = false;
  venster_.ZetKnop(Knop::Verder, false, false);
  if (!bewaard) return;
  startenZichtbaar_ = false;
  venster_.ZetKnop(Knop::Starten, false, false);
  venster_.ZetMenu(Menu::Opslaan, true, false);
  venster_.ZetMenu(Menu::Openen, true, false);
  omgedraaid_ = bewaard->Omgedraaid;
  ZetSpelOpBord(bewaard->Spel);
}

void Spel::WisselGeluidjes() {
  instellingen_.Geluidjes = instellingen_.Geluidjes != 0 ? 0 : 1;
  ZetVinkjes();
  BewaarGeluidjes(instellingen_);
}

}  // namespace velvik
