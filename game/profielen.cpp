// The children who play on this device: choosing and making one ("Wie speelt er?"), the level
// each plays at ("Vanzelf", "Eerste keer"), the page "Mijn voortgang", and every child's
// progress into one file and back.

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <vector>

#include "game/profielniveau.h"
#include "game/spel.h"
#include "game/voortgangpagina.h"
#include "store/bestandstoegang.h"
#include "store/voortgang.h"

namespace velvik {

namespace {

// A typed name without the spaces around it.
std::string Bijgeknipt(const std::string& naam) {
  const std::size_t begin = naam.find_first_not_of(" \t");
  if (begin == std::string::npos) return {};
  return naam.substr(begin, naam.find_last_not_of(" \t") - begin + 1);
}

bool ZelfdeNaam(const std::string& a, const std::string& b) {
  auto klein = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                            [&](char x, char y) { return klein(x) == klein(y); });
}

// The step of a level chosen in the settings of a version before the children: an easy level,
// or the think time (the nearest step for a value the menu does not offer).
int TredeUitInstellingen(const Instellingen& s) {
  if (s.Niveau >= 1 && s.Niveau <= AantalMakkelijk) return s.Niveau;
  int beste = VanzelfTreden - 1;
  for (int t = VanzelfTreden - 1; t >= 0; --t)
    if (TredeIsBedenktijd(t) && TredeWaarde(t) >= s.Bedenktijd) beste = t;
  return beste;
}

}  // namespace

void Spel::LeesProfielenIn(bool eersteGebruik, int voorkeur) {
  ProfielenStand stand = LeesProfielen(instellingen_.Namen[1]);
  profielen_ = std::move(stand.Lijst);
  // A store from before the children: its one child keeps what the game kept for everyone,
  // the lessons (also from an older settings file), the puzzles, and the level it played at.
  if (profielen_.size() == 1 && profielen_[0].Plek == 1 && VrijePlek() == 1) {
    Profiel& eerste = profielen_[0];
    if (eerste.LessenGehaald.empty()) eerste.LessenGehaald = instellingen_.LessenGehaald;
    if (!eersteGebruik) {
      eerste.Vanzelf = false;
      eerste.Trede = TredeUitInstellingen(instellingen_);
    }
  }
  for (Profiel& p : profielen_) {
    if (p.Plek != 1 || !p.PuzzelGeschiedenis.empty()) continue;
    // The puzzles kept their ladder under their own key before the children had theirs.
    p.PuzzelGeschiedenis = LeesVoortgang(NaamPuzzelLadder).value_or("");
    const PuzzelLadder ladder = LeesLadderTekst(p.PuzzelGeschiedenis, 1 << 20);
    if (!ladder.Pogingen.empty()) p.PuzzelWaardering = static_cast<int>(std::lround(ladder.Rating));
  }
  // The first use writes its first child at once, so that the next start knows it for one of
  // this version (playing Vanzelf) and not for the one child of an older store.
  const bool eersteKind = eersteGebruik && profielen_.size() == 1 && VrijePlek() == 1;
  const int gekozen = voorkeur > 0 ? voorkeur : stand.Gekozen;
  const auto it = std::find_if(profielen_.begin(), profielen_.end(),
                               [&](const Profiel& p) { return p.Plek == gekozen; });
  KiesProfiel(it != profielen_.end() ? *it : profielen_.front());
  if (eersteKind) BewaarHuidigProfiel();
}

void Spel::KiesProfiel(const Profiel& profiel) {
  profiel_ = profiel;
  // The puzzles read the child's own ladder (the lessons read the profile); its name is
  // player 1's.
  puzzel_.ZetLadder(profiel_.PuzzelGeschiedenis);
  const std::string naam = KortNaam(profiel_.Naam);
  if (!naam.empty() && instellingen_.Namen[1] != naam) {
    instellingen_.Namen[1] = naam;
    SchrijfInstellingen();
  }
}

void Spel::BewaarHuidigProfiel() {
  for (Profiel& p : profielen_)
    if (p.Plek == profiel_.Plek) p = profiel_;
  const int fout = BewaarProfiel(profiel_);
  if (fout == 0 || profielFoutGezegd_) {
    profielFoutGezegd_ = fout != 0;
    return;
  }
  profielFoutGezegd_ = true;
  venster_.Melding("Je voortgang kan nu niet bewaard worden (" + FoutTekst(fout, true) +
                       "). Je kunt gewoon verder spelen.",
                   Pictogram::Uitroep);
}

void Spel::WieSpeeltEr() {
  std::string melding;
  for (;;) {
    std::vector<ProfielKaart> kaarten;
    int gekozen = -1;
    for (const Profiel& p : profielen_) {
      if (p.Plek == profiel_.Plek) gekozen = static_cast<int>(kaarten.size());
      kaarten.push_back({p.Naam, p.Plaatje});
    }
    const ProfielKeuze keuze = venster_.WieSpeeltEr(kaarten, gekozen, melding);
    if (keuze.Wat == ProfielKeuze::Soort::Weg) return;
    if (keuze.Wat == ProfielKeuze::Soort::Kies) {
      if (keuze.Index < 0 || keuze.Index >= static_cast<int>(profielen_.size())) return;
      WisselProfiel(profielen_[static_cast<std::size_t>(keuze.Index)].Plek);
      return;
    }
    const std::string naam = KortNaam(Bijgeknipt(keuze.Naam));
    if (std::any_of(profielen_.begin(), profielen_.end(),
                    [&](const Profiel& p) { return ZelfdeNaam(p.Naam, naam); })) {
      melding = "Die naam is er al. Kies een andere naam.";
      continue;
    }
    // A store from before the children gets its one child's line first, with all it carried
    // over, so that the new child does not take its place.
    if (VrijePlek() == 1 && profielen_.size() < static_cast<std::size_t>(MaxProfielen))
      BewaarHuidigProfiel();
    std::string fout;
    const auto nieuw = NieuwProfiel(naam, keuze.Plaatje, instellingen_.Namen[1], fout);
    if (!nieuw) {
      melding = fout;
      continue;
    }
    profielen_.push_back(*nieuw);
    std::sort(profielen_.begin(), profielen_.end(),
              [](const Profiel& a, const Profiel& b) { return a.Plek < b.Plek; });
    WisselProfiel(nieuw->Plek);
    return;
  }
}

void Spel::WisselProfiel(int plek) {
  BewaarGekozen(plek);
  if (plek == profiel_.Plek) return;
  // The game of the child who played stays kept for it; the next child begins in the waiting
  // window with its own kept game.
  StopLessen();
  StopTerugkijken();
  BewaarVoorLater();
  const bool omgedraaid = partij_.Omgedraaid;
  partij_ = Partij{};
  partij_.Omgedraaid = omgedraaid;
  regels_.ZetNieuwePositie();
  WisSelectie();
  WisMarkeringen();
  WisUitleg();
  kijk_.Afgelopen(Partij{});
  TekenBord(regels_.HuidigeStelling());
  gekozenPlek_ = plek;
  Load();
  gekozenPlek_ = 0;
  Zeg("Hallo " + KortNaam(profiel_.Naam) + "! Klik op 'Spel starten' om te spelen.");
}

void Spel::KiesVanzelf() {
  profiel_.Vanzelf = true;
  BewaarHuidigProfiel();
  ZetVinkjes();
  ToonModus();
}

void Spel::KiesEersteKeer() { KiesTrede(EersteKeer); }

void Spel::KiesTrede(int trede) {
  profiel_.Vanzelf = false;
  profiel_.Trede = std::clamp(trede, 0, VanzelfTreden - 1);
  profiel_.Punten = 0;
  BewaarHuidigProfiel();
  ZetVinkjes();
  ToonModus();
}

void Spel::NaPartij(bool gewonnen) {
  if (!partij_.TegenComputer) return;
  NaPartijTegenComputer(profiel_, gewonnen ? PartijUitslag::Gewonnen : PartijUitslag::Verloren);
  BewaarHuidigProfiel();
  ZetVinkjes();
}

VoortgangPagina Spel::Voortgang() const {
  return MaakVoortgangPagina(profiel_, les_.Lessen(), puzzel_.Puzzels());
}

void Spel::MijnVoortgang() { venster_.ToonVoortgang(Voortgang()); }

void Spel::BewaarVoortgang(const std::filesystem::path& pad) {
  if (pad.empty()) return;
  // The store holds the child playing as it plays; a child of a store from before the children
  // is written first, so that the file holds what it carried over.
  if (VrijePlek() == 1) BewaarHuidigProfiel();
  const std::string fout = BewaarVoortgangBestand(pad, instellingen_.Namen[1]);
  venster_.Melding(fout.empty() ? "De voortgang van alle kinderen is bewaard." : fout,
                   fout.empty() ? Pictogram::Geen : Pictogram::Uitroep);
}

void Spel::OpenVoortgang(const std::filesystem::path& pad) {
  if (pad.empty()) return;
  // A child of a store from before the children first gets its line with all it carried over;
  // a file that is refused then leaves the progress file exactly as it was.
  const std::filesystem::path voortgang = VoortgangPad();
  std::vector<std::uint8_t> was;
  const bool oud = VrijePlek() == 1;
  const int gelezen = oud ? LeesBestand(voortgang, MaxVoortgangGrootte, was) : 0;
  if (oud && (gelezen == 0 || gelezen == ENOENT)) BewaarHuidigProfiel();
  const std::string fout = OpenVoortgangBestand(pad, instellingen_.Namen[1]);
  if (!fout.empty()) {
    if (oud && gelezen == 0) VervangBestand(voortgang, was, {});
    if (oud && gelezen == ENOENT) {
      std::error_code weg;
      std::filesystem::remove(voortgang, weg);
    }
    venster_.Melding(fout, Pictogram::Uitroep);
    return;
  }
  // The children as the file brought them; the child playing reads its own progress again.
  const int plek = profiel_.Plek;
  LeesProfielenIn(false, plek);
  ZetVinkjes();
  ToonModus();
  venster_.Melding("De voortgang is geopend.", Pictogram::Geen);
}

}  // namespace velvik
