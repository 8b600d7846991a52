#include "game/lesmodus.h"

#include <algorithm>
#include <sstream>

#include "ai/analyse.h"
#include "ai/terugkijken.h"
#include "game/spel.h"
#include "game/vaknamen.h"

namespace velvik {

namespace {

const char* const Ster = "\u2605";      // a lesson solved
const char* const LegeSter = "\u2606";  // not yet
constexpr int ToonFoutMs = 900;         // a wrong move stays on the board this long
constexpr int LesFeestMs = 1500;        // the party for a lesson solved
// The other side's answer to a wrong move is the analysis search's best at the depth a game is
// looked back on; a lesson's few pieces need only a small table.
constexpr std::size_t AntwoordTabel = std::size_t{1} << 20;

}  // namespace

void LesModus::Laad(const std::filesystem::path& pad) {
  fout_.clear();
  auto lessen = LeesLessenBestand(pad, fout_);
  lessen_ = lessen ? std::move(*lessen) : std::vector<Les>{};
}

std::vector<int> LesModus::Gehaald() const {
  std::vector<int> nummers;
  std::istringstream in(spel_.profiel_.LessenGehaald);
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

bool LesModus::IsGehaald(int nr) const {
  const std::vector<int> gehaald = Gehaald();
  return std::find(gehaald.begin(), gehaald.end(), nr) != gehaald.end();
}

int LesModus::EersteOpen() const {
  int nr = 1;
  while (nr <= static_cast<int>(lessen_.size()) && IsGehaald(nr)) ++nr;
  return nr > static_cast<int>(lessen_.size()) ? 1 : nr;
}

bool LesModus::Klaar() const {
  return nr_ >= 1 && nr_ <= static_cast<int>(lessen_.size()) && stap_ >= Huidige().Stappen.size();
}

void LesModus::Begin(int nr) {
  nr_ = nr;
  stap_ = 0;
  spel_.WisSelectie();
  spel_.WisMarkeringen();
  spel_.regels_.ZetStelling(Huidige().Begin);
  spel_.TekenBord(spel_.HuidigeStelling());
  ToonKop();
  venster_.ZetTekst(Label::LesUitleg, "");
  venster_.ZetKnop(Knop::LesTip, true, true);
  venster_.ZetKnop(Knop::LesVolgende, nr < static_cast<int>(lessen_.size()), true);
  venster_.ZetKnop(Knop::LesKiezen, true, true);
  venster_.ZetKnop(Knop::LesStoppen, true, true);
}

void LesModus::ToonKop() {
  const Les& les = Huidige();
  const int aantal = static_cast<int>(lessen_.size());
  std::string titel =
      "Les " + std::to_string(nr_) + " van " + std::to_string(aantal) + " : " + les.Titel;
  if (IsGehaald(nr_)) titel += std::string("  ") + Ster;
  venster_.ZetTekst(Label::LesTitel, titel);
  venster_.ZetTekst(Label::LesOpdracht, les.Opdracht);
  int gehaald = 0;
  for (int nr : Gehaald()) gehaald += nr <= aantal ? 1 : 0;
  venster_.ZetTekst(Label::LesVoortgang, std::string(Ster) + " " + std::to_string(gehaald) +
                                             " van de " + std::to_string(aantal) +
                                             " lessen gehaald");
}

void LesModus::KlikNaKlaar() {
  venster_.ZetTekst(Label::LesUitleg,
                    "Deze les is klaar. Klik op 'Volgende les' of kies een andere les.");
}

void LesModus::Weiger(const std::string& reden) {
  venster_.ZetTekst(Label::LesUitleg,
                    (reden.empty() ? "" : reden + "\n") + "Tip: " + Huidige().Tip);
}

void LesModus::Beoordeel(const Zet& zet) {
  const LesStap& stap = Huidige().Stappen[stap_];
  const Stelling& p = spel_.HuidigeStelling();
  spel_.WisSelectie();
  // 1. A legal move that is not the lesson's: shown for a moment, then the other side's best
  // answer, which shows why it does not do, then the position back.
  if (std::find(stap.Goed.begin(), stap.Goed.end(), zet) == stap.Goed.end()) {
    const Stelling na = NaZet(p, zet);
    spel_.TekenBord(na);
    venster_.Slaap(ToonFoutMs);
    std::string waarom;
    if (ZetSoort(na) != GeenZetten) {
      Zet antwoord;
      AnalyseZoeker zoeker(AntwoordTabel);
      ZoekOpdracht opdracht;
      opdracht.MaxDiepte = TerugkijkDiepte;
      venster_.Reken([&] { antwoord = zoeker.Zoek(na, opdracht).BesteZet; });
      if (!antwoord.Leeg()) {
        spel_.Geluid(ZetGeluidje(na, antwoord));
        spel_.TekenBord(NaZet(na, antwoord));
        spel_.MarkeerZet(antwoord);
        venster_.Slaap(ToonFoutMs);
        spel_.WisZetMarkering();
        waarom = std::string("Kijk, dan ") + (antwoord.Lengte() > 2 ? "slaat" : "speelt") +
                 " zwart " + ZetNotatie(antwoord) + ". ";
      }
    }
    spel_.TekenBord(p);
    Weiger(waarom + "Die zet mag wel, maar zo lukt de opdracht niet. Probeer het nog eens !");
    return;
  }
  // 2. The lesson's move, on the board and marked.
  spel_.Geluid(ZetGeluidje(p, zet));
  spel_.regels_.SpeelZet(zet);
  spel_.TekenBord(p);
  spel_.MarkeerZet(zet);
  if (stap.Antwoord.Leeg()) {
    ++stap_;
    LesGehaald();
    return;
  }
  // 3. The other side's answer, then the next step.
  venster_.ZetTekst(Label::LesUitleg, "Goed zo ! Nu zet zwart ...");
  venster_.LaatGebeurtenissenLopen();
  venster_.Slaap(instellingen_.Vertraging * 2);
  // The answer told in the board's coordinates, as a game tells every move.
  const std::string antwoord = ZetZin(p, stap.Antwoord, Wie::Zwart);
  ToonAntwoord(stap.Antwoord);
  ++stap_;
  venster_.ZetTekst(Label::LesUitleg, antwoord + " Nu jij weer !");
}

void LesModus::ToonAntwoord(const Zet& zet) {
  const Stelling& p = spel_.HuidigeStelling();
  spel_.WisZetMarkering();
  spel_.ToonVakje(zet[0], BeeldGekozen);
  venster_.Slaap(instellingen_.Vertraging);
  spel_.Geluid(ZetGeluidje(p, zet));
  spel_.regels_.SpeelZet(zet);
  spel_.TekenBord(p);
  spel_.MarkeerZet(zet);
}

void LesModus::LesGehaald() {
  venster_.ZetKnop(Knop::LesTip, false, true);
  std::vector<int> gehaald = Gehaald();
  if (std::find(gehaald.begin(), gehaald.end(), nr_) == gehaald.end()) {
    gehaald.push_back(nr_);
    std::sort(gehaald.begin(), gehaald.end());
    std::string tekst;
    for (int nr : gehaald) tekst += (tekst.empty() ? "" : ",") + std::to_string(nr);
    // The child's own lessons; the first child's also stand where they always stood.
    spel_.profiel_.LessenGehaald = tekst;
    spel_.BewaarHuidigProfiel();
  }
  ToonKop();
  // The praise takes the place of whatever the panel said before, a refusal too, and stands
  // during the short party over the child's pieces.
  const bool laatste = nr_ == static_cast<int>(lessen_.size());
  venster_.ZetTekst(Label::LesUitleg,
                    Huidige().Goed + "\n" +
                        (laatste ? "Dat was de laatste les. Je kent nu alle regels !"
                                 : "Klik op 'Volgende les'."));
  spel_.Geluid(Geluidje::Gewonnen);
  venster_.Feest(spel_.VakjesVan(1), LesFeestMs);
}

void LesModus::Tip() {
  if (Klaar()) return;
  spel_.WisVoorTip();
  venster_.ZetTekst(Label::LesUitleg, spel_.MarkeerTip(Huidige().Stappen[stap_].Goed[0]));
}

void LesModus::Volgende() {
  if (nr_ < static_cast<int>(lessen_.size())) Begin(nr_ + 1);
}

int LesModus::Kies() {
  if (lessen_.empty()) return -1;
  std::vector<std::string> regels;
  for (std::size_t i = 0; i < lessen_.size(); ++i) {
    const int nr = static_cast<int>(i) + 1;
    regels.push_back(std::string(IsGehaald(nr) ? Ster : LegeSter) + "  " + std::to_string(nr) +
                     ". " + lessen_[i].Titel);
  }
  const int gekozen =
      venster_.Kies("Welke les wil je doen ?", regels, spel_.LesBezig() ? nr_ - 1 : 0);
  if (gekozen < 0 || gekozen >= static_cast<int>(lessen_.size())) return -1;
  return gekozen + 1;
}

}  // namespace velvik
