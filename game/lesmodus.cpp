// The lessons of "Leer dammen" in the game window: the lesson's position on the board, its
// title and task in the lessons' panel, the child's moves entered as in a game and judged by
// the rules, then checked against the lesson's steps. A right move is praised and leads on, the
// other side's fixed answer is played; a wrong one is explained with the lesson's hint and the
// position put back. The game that was on the board waits meanwhile and comes back as it was.

#include <algorithm>
#include <sstream>

#include "game/spel.h"
#include "game/vaknamen.h"

namespace velvik {

namespace {

const char* const Ster = "\u2605";      // a lesson solved
const char* const LegeSter = "\u2606";  // not yet
constexpr int ToonFoutMs = 900;         // a wrong move stays on the board this long
constexpr int LesFeestMs = 1500;        // the party for a lesson solved

}  // namespace

void Spel::LaadLessen(const std::filesystem::path& pad) {
  lessenFout_.clear();
  auto lessen = LeesLessenBestand(pad, lessenFout_);
  lessen_ = lessen ? std::move(*lessen) : std::vector<Les>{};
}

std::vector<int> Spel::GehaaldeLessen() const {
  std::vector<int> nummers;
  std::istringstream in(instellingen_.LessenGehaald);
  std::string woord;
  while (std::getline(in, woord, ',')) {
    if (woord.empty() || woord.size() > 4 ||
        woord.find_first_not_of("0123456789") != std::string::npos)
      continue;  // a hand-edited entry the game cannot use
    const int nr = std::stoi(woord);
    if (nr >= 1 && std::find(nummers.begin(), nummers.end(), nr) == nummers.end())
      nummers.push_back(nr);
  }
  std::sort(nummers.begin(), nummers.end());
  return nummers;
}

bool Spel::IsGehaald(int nr) const {
  const std::vector<int> gehaald = GehaaldeLessen();
  return std::find(gehaald.begin(), gehaald.end(), nr) != gehaald.end();
}

void Spel::LeerDammen() {
  if (lessen_.empty()) {
    venster_.Melding("De lessen kunnen niet gelezen worden.\n" + lessenFout_, Pictogram::Uitroep);
    return;
  }
  if (!lesBezig_) {
    // 1. The game on the board waits: its position, history, turn clock and last-move marks.
    wachtend_.Positie = regels_.HuidigeStelling();
    wachtend_.Geschiedenis = geschiedenis_;
    wachtend_.SpelBezig = spelBezig_;
    wachtend_.Omgedraaid = omgedraaid_;
    wachtend_.Verstreken = spelBezig_ ? KlokVerschil(venster_.Klok(), beurtStart_) : 0;
    wachtend_.ZetVanNaar = markeringen_[static_cast<int>(Markering::ZetVanNaar)];
    wachtend_.Geslagen = markeringen_[static_cast<int>(Markering::Geslagen)];
    // 2. The lessons' panel, side 1 at the bottom, and no menu command that would reach the
    // waiting game.
    lesBezig_ = true;
    spelBezig_ = false;
    omgedraaid_ = true;
    venster_.ToonLessen(true);
    venster_.ZetMenu(Menu::Spelers, false, false);
    venster_.ZetMenu(Menu::Opslaan, false, false);
    venster_.ZetMenu(Menu::Openen, false, false);
    venster_.ZetMenu(Menu::Tip, true, false);
    venster_.ZetTekst(Label::Info,
                      "Leer dammen ! Doe wat er rechts staat. Met 'Stoppen met de lessen' ga "
                      "je terug naar je spel.");
  }
  // 3. The first lesson not yet solved; the first one again when all are.
  int nr = 1;
  while (nr <= static_cast<int>(lessen_.size()) && IsGehaald(nr)) ++nr;
  BeginLes(nr > static_cast<int>(lessen_.size()) ? 1 : nr);
}

void Spel::BeginLes(int nr) {
  lesNr_ = nr;
  lesStap_ = 0;
  lesKlaar_ = false;
  WisSelectie();
  WisMarkeringen();
  regels_.ZetStelling(lessen_[static_cast<std::size_t>(nr - 1)].Begin);
  TekenBord(regels_.HuidigeStelling());
  ToonLesKop();
  venster_.ZetTekst(Label::LesUitleg, "");
  venster_.ZetKnop(Knop::LesTip, true, true);
  venster_.ZetKnop(Knop::LesVolgende, nr < static_cast<int>(lessen_.size()), true);
  venster_.ZetKnop(Knop::LesKiezen, true, true);
  venster_.ZetKnop(Knop::LesStoppen, true, true);
}

void Spel::ToonLesKop() {
  const Les& les = lessen_[static_cast<std::size_t>(lesNr_ - 1)];
  const int aantal = static_cast<int>(lessen_.size());
  std::string titel =
      "Les " + std::to_string(lesNr_) + " van " + std::to_string(aantal) + " : " + les.Titel;
  if (IsGehaald(lesNr_)) titel += std::string("  ") + Ster;
  venster_.ZetTekst(Label::LesTitel, titel);
  venster_.ZetTekst(Label::LesOpdracht, les.Opdracht);
  int gehaald = 0;
  for (int nr : GehaaldeLessen()) gehaald += nr <= aantal ? 1 : 0;
  venster_.ZetTekst(Label::LesVoortgang, std::string(Ster) + " " + std::to_string(gehaald) +
                                             " van de " + std::to_string(aantal) +
                                             " lessen gehaald");
}

void Spel::LesFout(const std::string& reden) {
  const Les& les = lessen_[static_cast<std::size_t>(lesNr_ - 1)];
  venster_.ZetTekst(Label::LesUitleg, (reden.empty() ? "" : reden + "\n") + "Tip: " + les.Tip);
}

void Spel::LesZet(const Zet& zet) {
  const Les& les = lessen_[static_cast<std::size_t>(lesNr_ - 1)];
  const LesStap& stap = les.Stappen[lesStap_];
  const Stelling& p = regels_.HuidigeStelling();
  WisSelectie();
  // 1. A legal move that is not the lesson's: shown for a moment, then the position back.
  if (std::find(stap.Goed.begin(), stap.Goed.end(), zet) == stap.Goed.end()) {
    TekenBord(NaZet(p, zet));
    venster_.Slaap(ToonFoutMs);
    TekenBord(p);
    LesFout("Die zet mag wel, maar zo lukt de opdracht niet. Probeer het nog eens !");
    return;
  }
  // 2. The lesson's move, on the board and marked.
  Geluid(ZetGeluidje(p, zet));
  regels_.SpeelZet(zet);
  TekenBord(p);
  MarkeerZet(zet);
  if (stap.Antwoord.Leeg()) {
    LesGehaald();
    return;
  }
  // 3. The other side's answer, then the next step.
  venster_.ZetTekst(Label::LesUitleg, "Goed zo ! Nu zet zwart ...");
  venster_.LaatGebeurtenissenLopen();
  venster_.Slaap(instellingen_.Vertraging * 2);
  // The answer told in the board's coordinates, as a game tells every move.
  const std::string antwoord = ZetZin(regels_.HuidigeStelling(), stap.Antwoord, Wie::Zwart);
  ToonLesZet(stap.Antwoord);
  ++lesStap_;
  venster_.ZetTekst(Label::LesUitleg, antwoord + " Nu jij weer !");
}

// The other side's answer: its piece marked, then the move on the board with its frame.
void Spel::ToonLesZet(const Zet& zet) {
  const Stelling& p = regels_.HuidigeStelling();
  WisZetMarkering();
  ToonVakje(zet[0], BeeldGekozen);
  venster_.Slaap(instellingen_.Vertraging);
  Geluid(ZetGeluidje(p, zet));
  regels_.SpeelZet(zet);
  TekenBord(p);
  MarkeerZet(zet);
}

void Spel::LesGehaald() {
  lesKlaar_ = true;
  venster_.ZetKnop(Knop::LesTip, false, true);
  std::vector<int> gehaald = GehaaldeLessen();
  if (std::find(gehaald.begin(), gehaald.end(), lesNr_) == gehaald.end()) {
    gehaald.push_back(lesNr_);
    std::sort(gehaald.begin(), gehaald.end());
    std::string tekst;
    for (int nr : gehaald) tekst += (tekst.empty() ? "" : ",") + std::to_string(nr);
    instellingen_.LessenGehaald = tekst;
    BewaarLessen(instellingen_);
  }
  ToonLesKop();
  // A short party over the child's pieces.
  Geluid(Geluidje::Gewonnen);
  venster_.Feest(VakjesVan(1), LesFeestMs);
  const Les& les = lessen_[static_cast<std::size_t>(lesNr_ - 1)];
  const bool laatste = lesNr_ == static_cast<int>(lessen_.size());
  venster_.ZetTekst(Label::LesUitleg,
                    les.Goed + "\n" +
                        (laatste ? "Dat was de laatste les. Je kent nu alle regels !"
                                 : "Klik op 'Volgende les'."));
}

void Spel::VolgendeLes() {
  if (lesBezig_ && lesNr_ < static_cast<int>(lessen_.size())) BeginLes(lesNr_ + 1);
}

void Spel::KiesLes() {
  if (lessen_.empty()) return;
  std::vector<std::string> regels;
  for (std::size_t i = 0; i < lessen_.size(); ++i) {
    const int nr = static_cast<int>(i) + 1;
    regels.push_back(std::string(IsGehaald(nr) ? Ster : LegeSter) + "  " + std::to_string(nr) +
                     ". " + lessen_[i].Titel);
  }
  const int gekozen = venster_.Kies("Welke les wil je doen ?", regels, lesBezig_ ? lesNr_ - 1 : 0);
  if (gekozen < 0 || gekozen >= static_cast<int>(lessen_.size())) return;
  if (!lesBezig_) LeerDammen();
  BeginLes(gekozen + 1);
}

void Spel::StopLessen() {
  if (!lesBezig_) return;
  lesBezig_ = false;
  lesKlaar_ = false;
  WisSelectie();
  WisMarkeringen();
  // The waiting game, as it was: position, history, turn clock, board turned, marks.
  regels_.ZetStelling(wachtend_.Positie);
  geschiedenis_ = wachtend_.Geschiedenis;
  spelBezig_ = wachtend_.SpelBezig;
  omgedraaid_ = wachtend_.Omgedraaid;
  if (spelBezig_) beurtStart_ = RondAf(venster_.Klok() - wachtend_.Verstreken);
  venster_.ToonLessen(false);
  TekenBord(regels_.HuidigeStelling());
  Markeer(Markering::ZetVanNaar, wachtend_.ZetVanNaar);
  Markeer(Markering::Geslagen, wachtend_.Geslagen);
  ZetVinkjes();
  ToonTipKnop();
  venster_.ZetMenu(Menu::Opslaan, !startenZichtbaar_, false);
  venster_.ZetMenu(Menu::Openen, !startenZichtbaar_, false);
  if (spelBezig_) ToonStatus();
  venster_.ZetTekst(Label::Info, spelBezig_ ? "Je spel staat weer klaar. Speel maar verder !"
                                            : "Klik op 'Spel starten' om een spel te spelen.");
}

}  // namespace velvik
