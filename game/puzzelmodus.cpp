#include "game/puzzelmodus.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <sstream>

#include "ai/analyse.h"
#include "game/spel.h"
#include "game/vaknamen.h"
#include "store/voortgang.h"

namespace velvik {

namespace {

const char* const Ster = "\u2605";
const char* const LegeSter = "\u2606";
constexpr int ToonFoutMs = 900;       // a wrong move stays on the board this long
constexpr int ToonAntwoordMs = 1500;  // and dark's answer to it
constexpr int PuzzelFeestMs = 1500;
constexpr std::size_t AntwoordTabel = std::size_t{4} << 20;
// The search's check of a puzzle: the scores do not depend on the table's size.
constexpr std::size_t KeurTabel = std::size_t{1} << 20;

std::string Getal(double x) {
  char tekst[32];
  std::snprintf(tekst, sizeof tekst, "%.1f", x);
  return tekst;
}

std::optional<double> LeesGetal(const std::string& tekst) {
  if (tekst.empty() || tekst.size() > 12) return std::nullopt;
  char* eind = nullptr;
  const double x = std::strtod(tekst.c_str(), &eind);
  if (eind != tekst.c_str() + tekst.size() || !std::isfinite(x)) return std::nullopt;
  return x;
}

// The rating that keeps a puzzle that failed the check far from every child's.
constexpr int Verworpen = -1000000;

const char* const Maanden[] = {"januari",   "februari", "maart",    "april",
                               "mei",       "juni",     "juli",     "augustus",
                               "september", "oktober",  "november", "december"};

}  // namespace

std::string LadderTekst(const PuzzelLadder& ladder) {
  std::string tekst = Getal(ladder.Rating) + ";" + Getal(ladder.Zekerheid) + ";";
  bool eerste = true;
  for (const PuzzelPoging& p : ladder.Pogingen) {
    tekst += (eerste ? "" : ",") + std::to_string(p.Puzzel + 1) + (p.Goed ? "+" : "-");
    eerste = false;
  }
  return tekst;
}

PuzzelLadder LeesLadderTekst(const std::string& tekst, int aantal) {
  PuzzelLadder ladder;
  const std::size_t a = tekst.find(';');
  const std::size_t b = a == std::string::npos ? a : tekst.find(';', a + 1);
  if (b == std::string::npos) return ladder;
  const auto rating = LeesGetal(tekst.substr(0, a));
  const auto zekerheid = LeesGetal(tekst.substr(a + 1, b - a - 1));
  if (!rating || !zekerheid || *rating < 0 || *rating > 4000 ||
      *zekerheid < PuzzelLadder::MinZekerheid || *zekerheid > PuzzelLadder::BeginZekerheid)
    return ladder;
  ladder.Rating = *rating;
  ladder.Zekerheid = *zekerheid;
  std::istringstream in(tekst.substr(b + 1));
  std::string woord;
  while (std::getline(in, woord, ',')) {
    if (woord.size() < 2 || woord.size() > 6) continue;
    const char teken = woord.back();
    int nr = 0;
    const auto [eind, fout] = std::from_chars(woord.data(), woord.data() + woord.size() - 1, nr);
    if (fout != std::errc() || eind != woord.data() + woord.size() - 1 || nr < 1 || nr > aantal ||
        (teken != '+' && teken != '-'))
      continue;  // a hand-edited entry the game cannot use
    ladder.Pogingen.push_back({nr - 1, teken == '+'});
    if (teken == '+') ladder.Opgelost.insert(nr - 1);
  }
  return ladder;
}

int PuzzelVanDag(const std::vector<Puzzel>& puzzels, std::int64_t dag) {
  std::vector<int> makkelijk;
  std::vector<int> ratings;
  for (const Puzzel& p : puzzels) ratings.push_back(p.Rating);
  std::sort(ratings.begin(), ratings.end());
  const int midden = ratings.empty() ? 0 : ratings[ratings.size() / 2];
  for (std::size_t i = 0; i < puzzels.size(); ++i)
    if (puzzels[i].Rating <= midden) makkelijk.push_back(static_cast<int>(i));
  if (makkelijk.empty()) return -1;
  Toeval toeval(static_cast<std::uint64_t>(dag) * 0x9E3779B97F4A7C15ull);
  return makkelijk[static_cast<std::size_t>(toeval.Onder(static_cast<int>(makkelijk.size())))];
}

void PuzzelModus::Laad(const std::filesystem::path& pad) {
  fout_.clear();
  auto puzzels = LeesPuzzelsBestand(pad, fout_);
  puzzels_ = puzzels ? std::move(*puzzels) : std::vector<Puzzel>{};
  keuring_.assign(puzzels_.size(), 0);
  index_ = -1;
  ZetLadder(spel_.profiel_.PuzzelGeschiedenis);
}

void PuzzelModus::ZetLadder(const std::string& tekst) {
  ladder_ = LeesLadderTekst(tekst, static_cast<int>(puzzels_.size()));
  reeks_ = 0;
  for (auto it = ladder_.Pogingen.rbegin(); it != ladder_.Pogingen.rend() && it->Goed; ++it)
    ++reeks_;
}

bool PuzzelModus::Klaar() const {
  return index_ >= 0 && index_ < static_cast<int>(puzzels_.size()) &&
         stap_ >= Huidige().Zetten.size();
}

bool PuzzelModus::Goedgekeurd(int index) {
  signed char& keuring = keuring_[static_cast<std::size_t>(index)];
  if (keuring == 0) {
    Puzzel kopie = puzzels_[static_cast<std::size_t>(index)];
    std::string reden;
    venster_.Reken([&] {
      AnalyseZoeker zoeker(KeurTabel);
      reden = ControleerPuzzel(kopie, &zoeker);
    });
    keuring = reden.empty() ? 1 : -1;
    if (!reden.empty())
      std::fprintf(stderr, "velvik: puzzel %d (regel %d) overgeslagen: %s\n", index + 1,
                   kopie.Regel, reden.c_str());
  }
  return keuring > 0;
}

void PuzzelModus::Begin() {
  if (puzzels_.empty()) return;
  std::vector<int> ratings;
  for (std::size_t i = 0; i < puzzels_.size(); ++i)
    ratings.push_back(keuring_[i] < 0 ? Verworpen : puzzels_[i].Rating);
  // A puzzle that fails the check is moved out of every child's reach and the choice made again.
  for (std::size_t poging = 0; poging < puzzels_.size(); ++poging) {
    const int index = KiesPuzzel(ladder_, ratings, toeval_, index_);
    if (index < 0 || keuring_[static_cast<std::size_t>(index)] < 0) break;  // every one failed
    if (Goedgekeurd(index)) {
      Toon(index, false);
      return;
    }
    ratings[static_cast<std::size_t>(index)] = Verworpen;
  }
}

void PuzzelModus::VanDeDag() {
  const std::time_t nu = std::time(nullptr);
  std::tm datum{};
  localtime_r(&nu, &datum);
  // Days since 1 January 1970 of the local date (days_from_civil).
  const int y = datum.tm_year + 1900 - (datum.tm_mon < 2 ? 1 : 0);
  const int era = (y >= 0 ? y : y - 399) / 400;
  const int yoe = y - era * 400;
  const int m = datum.tm_mon + 1;
  const int doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + datum.tm_mday - 1;
  const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  const std::int64_t dag = static_cast<std::int64_t>(era) * 146097 + doe - 719468;
  // When the day's puzzle fails the check, the next day's, and so on: still one for everyone.
  int index = -1;
  for (int verder = 0; verder < 64 && index < 0; ++verder) {
    index = PuzzelVanDag(puzzels_, dag + verder);
    if (index >= 0 && !Goedgekeurd(index)) index = -1;
  }
  if (index < 0) return;
  Toon(index, true);
  venster_.ZetTekst(Label::LesTitel, "Puzzel van de dag : " + std::to_string(datum.tm_mday) + " " +
                                         Maanden[datum.tm_mon]);
}

void PuzzelModus::Begin(int index, bool vanDeDag) {
  if (index < 0 || index >= static_cast<int>(puzzels_.size())) return;
  if (Goedgekeurd(index)) {
    Toon(index, vanDeDag);
  } else {
    Begin();
  }
}

void PuzzelModus::Toon(int index, bool vanDeDag) {
  index_ = index;
  vanDeDag_ = vanDeDag;
  stap_ = 0;
  fouten_ = 0;
  geteld_ = false;
  sterren_ = 0;
  spel_.WisSelectie();
  spel_.WisMarkeringen();
  spel_.regels_.ZetStelling(Huidige().Begin);
  spel_.TekenBord(spel_.HuidigeStelling());
  ToonKop();
  venster_.ZetTekst(Label::LesUitleg, "");
  venster_.ZetKnop(Knop::LesTip, true, true);
  venster_.ZetKnop(Knop::LesVolgende, true, true);
  venster_.ZetKnop(Knop::LesKiezen, true, true);
  venster_.ZetKnop(Knop::LesStoppen, true, true);
}

void PuzzelModus::ToonKop() {
  const Puzzel& p = Huidige();
  std::string titel =
      "Puzzel " + std::to_string(index_ + 1) + " : moeilijkheid " + std::to_string(p.Rating);
  if (ladder_.Opgelost.count(index_)) titel += std::string("  ") + Ster;
  venster_.ZetTekst(Label::LesTitel, titel);
  venster_.ZetTekst(Label::LesOpdracht, PuzzelOpdracht(p) + ".");
  const long rating = std::lround(ladder_.Rating);
  // Short, to fit the line the lessons' count takes; the streak is told with the praise.
  venster_.ZetTekst(Label::LesVoortgang, std::string(Ster) + " " +
                                             std::to_string(ladder_.Opgelost.size()) +
                                             " opgelost   rating " + std::to_string(rating));
}

void PuzzelModus::TelPoging(bool goed) {
  if (geteld_) return;
  geteld_ = true;
  VerwerkPoging(ladder_, index_, Huidige().Rating, goed);
  reeks_ = goed ? reeks_ + 1 : 0;
  // The child's own ladder, kept in its profile with the rating.
  spel_.profiel_.PuzzelGeschiedenis = LadderTekst(ladder_);
  spel_.profiel_.PuzzelWaardering = static_cast<int>(std::lround(ladder_.Rating));
  spel_.BewaarHuidigProfiel();
}

void PuzzelModus::KlikNaKlaar() {
  venster_.ZetTekst(Label::LesUitleg, "Deze puzzel is klaar. Klik op 'Volgende puzzel'.");
}

void PuzzelModus::Weiger(const std::string& reden) {
  venster_.ZetTekst(Label::LesUitleg, (reden.empty() ? "" : reden + "\n") +
                                          "Kijk goed: " + PuzzelOpdracht(Huidige()) + ".");
}

void PuzzelModus::ToonZet(const Zet& zet) {
  const Stelling& p = spel_.HuidigeStelling();
  spel_.WisZetMarkering();
  spel_.ToonVakje(zet[0], BeeldGekozen);
  venster_.Slaap(instellingen_.Vertraging);
  spel_.Geluid(ZetGeluidje(p, zet));
  spel_.regels_.SpeelZet(zet);
  spel_.TekenBord(spel_.HuidigeStelling());
  spel_.MarkeerZet(zet);
}

void PuzzelModus::Beoordeel(const Zet& zet) {
  const Puzzel& puzzel = Huidige();
  const Stelling p = spel_.HuidigeStelling();
  spel_.WisSelectie();
  // 1. A legal move that is not the solution's: shown with dark's best answer to it, told, and
  //    put back.
  if (!(zet == puzzel.Zetten[stap_])) {
    ++fouten_;
    TelPoging(false);
    const Stelling na = NaZet(p, zet);
    spel_.Geluid(Geluidje::Fout);
    spel_.TekenBord(na);
    spel_.MarkeerZet(zet);
    venster_.Slaap(ToonFoutMs);
    ZoekUitkomst antwoord;
    ZoekOpdracht opdracht;
    opdracht.MaxDiepte = static_cast<int>(puzzel.Zetten.size() - stap_) + ExtraDiepte;
    {
      AnalyseZoeker zoeker(AntwoordTabel);
      venster_.Reken([&] { antwoord = zoeker.Zoek(na, opdracht); });
    }
    std::string uitleg = "Die zet mag wel, maar zo lukt het niet.";
    if (!antwoord.BesteZet.Leeg()) {
      const Stelling daarna = NaZet(na, antwoord.BesteZet);
      spel_.TekenBord(daarna);
      spel_.MarkeerZet(antwoord.BesteZet);
      const std::string notatie = ZetNotatie(antwoord.BesteZet);
      const int verschil = TelMateriaal(daarna) - TelMateriaal(p);
      uitleg = "Dan speelt zwart " + notatie +
               (verschil < 0 ? (verschil <= -2 * WaardeSchijf ? " en ben jij schijven kwijt."
                                                              : " en ben jij een schijf kwijt.")
                             : ". Zo win je niets.");
      venster_.ZetTekst(Label::LesUitleg, uitleg);
      venster_.Slaap(ToonAntwoordMs);
    }
    spel_.WisMarkeringen();
    spel_.TekenBord(p);
    venster_.ZetTekst(Label::LesUitleg, uitleg + "\nProbeer het nog eens !");
    return;
  }
  // 2. The solution's move, on the board and marked.
  spel_.Geluid(ZetGeluidje(p, zet));
  spel_.regels_.SpeelZet(zet);
  spel_.TekenBord(spel_.HuidigeStelling());
  spel_.MarkeerZet(zet);
  ++stap_;
  if (stap_ >= puzzel.Zetten.size()) {
    Gehaald();
    return;
  }
  // 3. Dark's answer, then the child's next move.
  venster_.ZetTekst(Label::LesUitleg, "Goed zo ! Nu zet zwart ...");
  venster_.LaatGebeurtenissenLopen();
  venster_.Slaap(instellingen_.Vertraging * 2);
  const Zet antwoord = puzzel.Zetten[stap_];
  const std::string zin = ZetZin(spel_.HuidigeStelling(), antwoord, Wie::Zwart);
  ToonZet(antwoord);
  ++stap_;
  venster_.ZetTekst(Label::LesUitleg, zin + " Nu jij weer !");
}

void PuzzelModus::Gehaald() {
  TelPoging(true);
  sterren_ = fouten_ == 0 ? 3 : fouten_ == 1 ? 2 : 1;
  venster_.ZetKnop(Knop::LesTip, false, true);
  ToonKop();
  std::string sterren;
  for (int i = 0; i < 3; ++i) sterren += i < sterren_ ? Ster : LegeSter;
  std::string zin = "Goed zo ! Puzzel opgelost.  " + sterren;
  if (reeks_ >= 2) zin += "\nAl " + std::to_string(reeks_) + " puzzels op rij goed !";
  venster_.ZetTekst(Label::LesUitleg, zin + "\nKlik op 'Volgende puzzel'.");
  spel_.Geluid(Geluidje::Gewonnen);
  venster_.Feest(spel_.VakjesVan(1), PuzzelFeestMs);
}

void PuzzelModus::Tip() {
  if (Klaar()) return;
  ++fouten_;
  TelPoging(false);
  spel_.WisVoorTip();
  venster_.ZetTekst(Label::LesUitleg, spel_.MarkeerTip(Huidige().Zetten[stap_]));
}

}  // namespace velvik
