// The menu commands of the game window and the check box "het bord omdraaien".

#include <algorithm>
#include <iterator>

#include "ai/groei.h"
#include "game/spel.h"
#include "game/vaknamen.h"
#include "sound/muziek.h"
#include "store/bestandstoegang.h"
#include "store/pdn.h"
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
  StopTerugkijken();
  spelersKiesbaar_ = false;
  partij_.TegenComputer = aantal == 1;
  instellingen_.AantalSpelers = aantal;
  ToonModus();
  ZetVinkjes();
  venster_.ZetOmdraaienVak(!partij_.TegenComputer, instellingen_.BordOmdraaien != 0);
  SchrijfInstellingen();
  if (SpelBezig()) LaatComputerZetten();
}

// Against the computer with side 2 to move, the computer moves now; the player's time starts
// when its move is done.
void Spel::LaatComputerZetten() {
  if (!partij_.TegenComputer || regels_.HuidigeStelling().AanZet != 2) return;
  WisSelectie();
  ComputerZet();
  partij_.BeurtStart = RondAf(venster_.Klok());
  ToonStatus();
}

// A name keeps at most MaxNaamTekens characters, as the boxes' titles promise.
void Spel::KiesNamen() {
  const std::string naam1 =
      KortNaam(venster_.Invoer("Vul de naam van Speler 1 ( JOUW NAAM ) in.",
                               "Speler 1 (maximum 8 tekens)", instellingen_.Namen[1]));
  if (naam1.empty()) return;
  instellingen_.Namen[1] = naam1;
  // Player 1 is the child playing: its card on "Wie speelt er?" takes the new name too, unless
  // another child has it already.
  const bool bezet = std::any_of(profielen_.begin(), profielen_.end(), [&](const Profiel& p) {
    return p.Plek != profiel_.Plek && p.Naam == naam1;
  });
  if (!bezet && profiel_.Naam != naam1) {
    profiel_.Naam = naam1;
    BewaarHuidigProfiel();
  }
  const std::string naam2 =
      KortNaam(venster_.Invoer("Vul de naam van Speler 2 ( OF : COMPUTER ) in.",
                               "Speler 2 (maximum 8 tekens)", instellingen_.Namen[2]));
  // A second box cancelled keeps the new first name, written and shown like a whole change.
  if (!naam2.empty()) instellingen_.Namen[2] = naam2;
  SchrijfInstellingen();
  ToonScore1();
  ToonScore2();
  if (SpelBezig()) ToonStatus();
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
  SchrijfInstellingen();
  BewaarNiveau(instellingen_);
  // The child's own level: the step of this think time.
  for (int t = 0; t < VanzelfTreden; ++t)
    if (TredeIsBedenktijd(t) && TredeWaarde(t) == DenktijdBedenktijd[item - 1]) KiesTrede(t);
}

static_assert(AantalMakkelijk == AantalMakkelijkeNiveaus, "the store keeps every easy level");
static_assert(static_cast<int>(Menu::Makkelijk1) + AantalMakkelijk - 1 ==
                  static_cast<int>(Menu::Makkelijk4),
              "one menu item per easy level");

// An easy level; the think time stays stored as it was, for when a think time is chosen again.
void Spel::KiesMakkelijk(int item) {
  if (item < 1 || item > AantalMakkelijk) return;
  instellingen_.Niveau = item;
  SchrijfInstellingen();
  BewaarNiveau(instellingen_);
  KiesTrede(item);
}

void Spel::KlikOmdraaien(bool aangevinkt) {
  instellingen_.BordOmdraaien = aangevinkt ? 1 : 0;
  // A lesson stays drawn with side 1 at the bottom, and the game waiting for it as it was.
  const int aanZet = regels_.HuidigeStelling().AanZet;
  if (!Paneel() && (aanZet == 1 || aanZet == 2)) DraaiBord(aanZet == 1);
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
  const std::string fout = SchrijfSpel(pad, AlsBestand(partij_));
  if (!fout.empty()) venster_.Melding(fout, Pictogram::Uitroep);
}

bool Spel::MagOpenen() {
  return !SpelBezig() || venster_.Vraag("Stoppen met het huidig spel en een bestaand spel openen ?",
                                        Pictogram::Vraag);
}

void Spel::Openen(const std::filesystem::path& pad) {
  if (pad.empty()) return;
  if (!Bestaat(pad)) {
    venster_.Melding(BestandsNaam(pad) + " bestaat niet !", Pictogram::Uitroep);
    return;
  }
  if (IsPdnPad(pad)) {
    OpenenPdn(pad);
    return;
  }
  // A file that cannot be read or is not a saved game changes nothing.
  std::string fout;
  const auto spel = LeesSpel(pad, fout);
  if (!spel) {
    venster_.Melding(fout, Pictogram::Uitroep);
    return;
  }
  // The board stays turned as it is.
  Partij partij = UitBestand(*spel);
  partij.Omgedraaid = partij_.Omgedraaid;
  ZetPartijOpBord(std::move(partij));
}

void Spel::ZetPartijOpBord(Partij partij, const std::string& zin) {
  // The game's history starts with its own position: undo never walks back into the game that
  // was on the board before.
  StopTerugkijken();
  WisSelectie();
  WisMarkeringen();
  WisUitleg();
  partij_ = std::move(partij);
  regels_.ZetStelling(partij_.Positie);
  // The file's play mode, ticked alone.
  ZetVinkjes();
  partij_.BeurtStart = RondAf(venster_.Klok());
  // With one entry in the history "1 zet terug" is hidden.
  ZetModus(Modus::SpelBezig);
  ToonStatus();
  TekenBord(regels_.HuidigeStelling());
  ToonScore1();
  ToonScore2();
  venster_.ZetZichtbaar(Label::Score1, true);
  venster_.ZetZichtbaar(Label::Score2, true);
  zetZin_.clear();
  Zeg(zin + BeurtZin(SpelerVan(regels_.HuidigeStelling().AanZet, partij_.TegenComputer)));
  LaatComputerZetten();
}

void Spel::BewaarVoorLater() {
  // The game in play: during the lessons the one waiting for them, not a lesson's position.
  const Stelling& p = partij_.Positie;
  Stelling begin{};
  ZetBeginStelling(begin);
  const bool alleenBegin =
      std::equal(std::begin(p.Bord), std::end(p.Bord), std::begin(begin.Bord)) && p.AanZet == 1 &&
      partij_.AantalBeurten == 0 && partij_.Gewonnen1.Waarde == 0 && partij_.Gewonnen2 == 0;
  // Only a game with something in it is worth a button at the next start; a game kept by an
  // earlier run that waits for one stays.
  std::optional<OpgeslagenSpel> wens;
  if (partij_.Bezig() && (p.AanZet == 1 || p.AanZet == 2) && !alleenBegin)
    wens = AlsBestand(partij_);
  else if (bewaardWacht_)
    return;
  // After every command, but written only when it changed (a failed write is not tried again
  // for the same game).
  if (laatstBewaard_ == wens) return;
  laatstBewaard_ = wens;
  const int fout = wens ? BewaarSpel(*wens, profiel_.Plek) : WisBewaardSpel(profiel_.Plek);
  if (fout == 0 || bewaarFoutGezegd_) {
    bewaarFoutGezegd_ = fout != 0;
    return;
  }
  bewaarFoutGezegd_ = true;
  venster_.Melding(wens ? "Je spel kan nu niet bewaard worden (" + FoutTekst(fout, true) +
                              "). Je kunt gewoon verder spelen."
                        : "Het oude spel kan niet weggehaald worden (" + FoutTekst(fout, true) +
                              "). Je kunt gewoon verder spelen.",
                   Pictogram::Uitroep);
}

void Spel::VerderSpelen() {
  auto bewaard = LeesBewaardSpel(profiel_.Plek);
  // The kept file stays: it is this game until the game moves on, and kept again then.
  bewaardWacht_ = false;
  if (!bewaard) {
    ToonModus();
    return;
  }
  laatstBewaard_ = bewaard;
  ZetPartijOpBord(UitBestand(*bewaard));
}

void Spel::WisselGeluidjes() {
  instellingen_.Geluidjes = instellingen_.Geluidjes != 0 ? 0 : 1;
  ZetVinkjes();
  BewaarGeluidjes(instellingen_);
}

}  // namespace velvik
