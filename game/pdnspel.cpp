// The game on the board as a PDN file and back: "Opslaan als PDN ..." and a .pdn file opened
// through "Een spel ... Openen".

#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "game/spel.h"
#include "rules/zettenlijst.h"
#include "store/pdn.h"

namespace velvik {

namespace {

// The moves that lead from each position of a history to the next one; the walk stops at a
// step no legal move makes.
std::vector<Zet> ZettenVan(const std::vector<Stelling>& geschiedenis) {
  std::vector<Zet> zetten;
  ZettenLijst lijst;
  for (std::size_t i = 0; i + 1 < geschiedenis.size(); ++i) {
    Stelling p = geschiedenis[i];
    const Stelling& volgende = geschiedenis[i + 1];
    if (!lijst.GenereerBord(p)) break;
    bool gevonden = false;
    for (int k = 1; k <= lijst.Laatste() && !gevonden; ++k) {
      const Stelling na = NaZet(geschiedenis[i], lijst(k));
      if (na.AanZet == volgende.AanZet &&
          std::equal(std::begin(na.Bord), std::end(na.Bord), std::begin(volgende.Bord))) {
        zetten.push_back(lijst(k));
        gevonden = true;
      }
    }
    if (!gevonden) break;
  }
  return zetten;
}

// Today's date as PDN writes it, "2027.01.04".
std::string Vandaag() {
  const std::time_t nu = std::time(nullptr);
  std::tm tijd{};
  char tekst[16];
  if (!localtime_r(&nu, &tijd) || std::strftime(tekst, sizeof tekst, "%Y.%m.%d", &tijd) == 0)
    return "????.??.??";
  return tekst;
}

}  // namespace

PdnPartij Spel::AlsPdn() const {
  PdnPartij pdn;
  pdn.Datum = Vandaag();
  pdn.Wit = instellingen_.Namen[1];
  pdn.Zwart = partij_.TegenComputer ? std::string("Computer") : instellingen_.Namen[2];
  if (partij_.Geschiedenis.empty()) {
    pdn.Begin = regels_.HuidigeStelling();
    return pdn;
  }
  pdn.Begin = partij_.Geschiedenis.front();
  // The moves kept beside the positions; found from the positions where they are not all kept.
  pdn.Zetten = partij_.Zetten.size() + 1 == partij_.Geschiedenis.size()
                   ? partij_.Zetten
                   : ZettenVan(partij_.Geschiedenis);
  Stelling eind = pdn.Begin;
  for (const Zet& zet : pdn.Zetten) eind = NaZet(eind, zet);
  ZettenLijst lijst;
  if (!lijst.GenereerBord(eind))
    pdn.Uitslag = eind.AanZet == 1 ? PdnUitslag::ZwartWint : PdnUitslag::WitWint;
  return pdn;
}

void Spel::ZetPdnOpBord(const PdnPartij& pdn) {
  // The game's own moves are its history, so that "1 zet terug" walks back through them; the
  // play mode, the scores of this run and the board's turn stay as they are.
  Partij partij;
  partij.TegenComputer = partij_.TegenComputer;
  partij.Gewonnen1 = partij_.Gewonnen1;
  partij.Gewonnen2 = partij_.Gewonnen2;
  partij.Omgedraaid = partij_.Omgedraaid;
  Stelling p = pdn.Begin;
  partij.Geschiedenis.push_back(p);
  for (const Zet& zet : pdn.Zetten) {
    p = NaZet(p, zet);
    partij.Geschiedenis.push_back(p);
  }
  partij.Zetten = pdn.Zetten;
  partij.Positie = p;
  partij.AantalBeurten = static_cast<std::int32_t>(pdn.Zetten.size());
  // A game opened instead of the kept one: "Verder spelen" no longer waits beside it.
  bewaardWacht_ = false;
  ZetPartijOpBord(std::move(partij));
}

void Spel::OpslaanPdn(const std::filesystem::path& pad) {
  if (pad.empty() || partij_.Geschiedenis.empty()) return;
  std::error_code fout;
  if (std::filesystem::exists(pad, fout) &&
      !venster_.Vraag(pad.filename().string() + " bestaat reeds. Overschrijven ?",
                      Pictogram::Uitroep))
    return;
  const std::string bericht = SchrijfPdnBestand(pad, AlsPdn());
  if (!bericht.empty()) venster_.Melding(bericht, Pictogram::Uitroep);
}

void Spel::OpenenPdn(const std::filesystem::path& pad) {
  // A file of several games asks which one; a file that cannot be read, or a game with a move
  // the rules refuse, changes nothing.
  std::string fout;
  const auto pdn = LeesPdnBestand(pad, fout, [this](const std::vector<std::string>& namen) {
    return venster_.Kies("Welke partij wil je openen ?", namen, 0) + 1;
  });
  if (!pdn) {
    if (!fout.empty()) venster_.Melding(fout, Pictogram::Uitroep);
    return;
  }
  ZetPdnOpBord(*pdn);
}

std::string Spel::Delen() {
  const std::string tekst = SchrijfPdn(AlsPdn());
  Zeg("De partij is gekopieerd. Je kan hem nu plakken of delen.");
  return tekst;
}

bool Spel::MagGedeeldOpenen() {
  if (!SpelBezig() && !bewaardWacht_) return true;
  return venster_.Vraag("Stoppen met het huidig spel en de gedeelde partij openen ?",
                        Pictogram::Vraag);
}

void Spel::OpenGedeeld(const std::string& tekst) {
  const auto begin = tekst.find_first_not_of(" \t\r\n");
  if (begin == std::string::npos) {
    venster_.Melding("Er staat geen partij of stelling klaar om te openen.", Pictogram::Uitroep);
    return;
  }
  std::string reden;
  std::optional<PdnPartij> pdn;
  if (tekst.size() > begin + 1 && (tekst[begin] == 'W' || tekst[begin] == 'B') &&
      tekst[begin + 1] == ':') {
    // A position alone.
    if (const auto p = LeesPdnFen(tekst, reden)) {
      pdn.emplace();
      pdn->Begin = *p;
    }
  } else {
    pdn = LeesPdn(tekst, reden);
  }
  if (!pdn) {
    venster_.Melding("Deze partij kan niet geopend worden: " + reden + ".", Pictogram::Uitroep);
    return;
  }
  ZetPdnOpBord(*pdn);
}

}  // namespace velvik
