#include "ai/terugkijken.h"

#include <algorithm>
#include <cstdlib>

#include "ai/iteratie.h"
#include "ai/zoek.h"
#include "rules/zettenlijst.h"

namespace velvik {

namespace {

// The value of the pieces of side kant.
int MateriaalVan(const Stelling& p, int kant) {
  int som = 0;
  for (int i = 1; i <= 12; ++i) {
    const std::uint8_t stuk = p.Stukken[kant][i];
    if (stuk != 0) som += (stuk & DameBit) ? WaardeDam : WaardeSchijf;
  }
  return som;
}

// The material of p from its side to move's view.
int EigenMateriaal(const Stelling& p) { return p.Materiaal * KantTeken(p.AanZet); }

// A score of the search from p's side to move's view as material: a forced win counts as if
// every piece of the opponent were taken, a forced loss as if every own piece were.
int AlsMateriaal(const Stelling& p, int score) {
  if (score > MaxMateriaal) return MateriaalVan(p, p.AanZet);
  if (score < -MaxMateriaal) return -MateriaalVan(p, 3 - p.AanZet);
  return score;
}

// "33,55,44": dark squares joined by commas, two of them or three a leg.
std::optional<Zet> LeesZet(const std::string& tekst) {
  Zet zet;
  std::size_t begin = 0;
  while (true) {
    const std::size_t eind = tekst.find(',', begin);
    const std::string veld = tekst.substr(begin, eind == std::string::npos ? eind : eind - begin);
    if (veld.empty() || veld.size() > 2 ||
        veld.find_first_not_of("0123456789") != std::string::npos)
      return std::nullopt;
    const int v = std::stoi(veld);
    if (!IsDonkerVeld(v) || zet.Lengte() == Zet::Capaciteit - 3) return std::nullopt;
    zet.Voeg(v);
    if (eind == std::string::npos) break;
    begin = eind + 1;
  }
  if (zet.Lengte() != 2 && zet.Lengte() % 3 != 0) return std::nullopt;
  return zet;
}

std::string Bijgesneden(const std::string& regel) {
  const auto begin = regel.find_first_not_of(" \t\r");
  if (begin == std::string::npos) return "";
  return regel.substr(begin, regel.find_last_not_of(" \t\r") - begin + 1);
}

}  // namespace

std::optional<PartijTekst> LeesPartijTekst(const std::string& tekst, std::string& fout) {
  PartijTekst partij;
  bool begonnen = false;
  Stelling p{};
  std::size_t begin = 0;
  for (int nummer = 1; begin <= tekst.size(); ++nummer) {
    const std::size_t eind = std::min(tekst.find('\n', begin), tekst.size());
    const std::string regel = Bijgesneden(tekst.substr(begin, eind - begin));
    begin = eind + 1;
    if (regel.empty()) continue;
    const std::string waar = "regel " + std::to_string(nummer) + ": ";
    if (!begonnen) {
      std::string reden;
      const auto stelling = LeesStellingTekst(regel, reden);
      if (!stelling) {
        fout = waar + reden;
        return std::nullopt;
      }
      partij.Begin = p = *stelling;
      begonnen = true;
      continue;
    }
    const auto zet = LeesZet(regel);
    if (!zet) {
      fout = waar + "'" + regel + "' is geen zet (schrijf een zet zo: 33,44 of 33,55,44)";
      return std::nullopt;
    }
    if (!IsLegaal(p, *zet)) {
      fout = waar + "de zet " + regel + " mag hier niet";
      return std::nullopt;
    }
    partij.Zetten.push_back(*zet);
    p = NaZet(p, *zet);
  }
  if (!begonnen) {
    fout = "er staat geen stelling in (de eerste regel is een stelling of 'start')";
    return std::nullopt;
  }
  return partij;
}

bool IsLegaal(const Stelling& p, const Zet& zet) {
  ZettenLijst lijst;
  Stelling kopie = p;
  if (!lijst.GenereerBord(kopie)) return false;
  for (int i = 1; i <= lijst.Laatste(); ++i)
    if (lijst(i) == zet) return true;
  return false;
}

bool PogingGoed(const ZetOordeel& oordeel) { return oordeel.Verlies() < KeerpuntVerlies; }

std::string KeerpuntZin(Keerpunt::Soort soort, int schijven) {
  const std::string aantal = std::to_string(schijven) + (schijven == 1 ? " schijf" : " schijven");
  switch (soort) {
    case Keerpunt::Soort::TegenWint:
      return "Na deze zet kon de computer " + aantal + " slaan.";
    case Keerpunt::Soort::TegenWinst:
      return "Na deze zet kon de computer winnen.";
    case Keerpunt::Soort::WinstGemist:
      return "Hier kon je zelf " + aantal + " slaan!";
    case Keerpunt::Soort::PartijGemist:
      return "Hier kon je zelf winnen!";
  }
  return "";
}

int Terugkijker::Waarde(const Stelling& p, int d, Zet* beste, Zet* antwoord) {
  // Raw scores here; AlsMateriaal turns them into material where they are compared.
  ZettenLijst lijst;
  Stelling kopie = p;
  if (!lijst.GenereerBord(kopie)) return -Winst;
  if (lijst.Laatste() == 1 && d > 1) {
    const Zet enige = lijst(1);
    if (beste) *beste = enige;
    const int na = Waarde(NaZet(p, enige), d - 1, antwoord);
    // A forced result one ply further away, as the search would count it from here.
    return na > MaxMateriaal ? -(na - 1) : na < -MaxMateriaal ? -(na + 1) : -na;
  }
  ZoekOpdracht opdracht;
  opdracht.MaxDiepte = d;
  const ZoekUitkomst uitkomst = zoeker_.Zoek(p, opdracht);
  if (beste) *beste = uitkomst.BesteZet;
  if (antwoord) *antwoord = uitkomst.Variant.Lengte > 1 ? uitkomst.Variant.Zetten[1] : Zet{};
  return uitkomst.Waarde;
}

ZetOordeel Terugkijker::Beoordeel(const Stelling& p, const Zet& zet) {
  ZetOordeel oordeel;
  const int beste = Waarde(p, diepte_, &oordeel.Beste);
  oordeel.BesteWaarde = AlsMateriaal(p, beste);
  oordeel.BesteWint = beste > MaxMateriaal;
  if (zet == oordeel.Beste) {
    oordeel.Waarde = oordeel.BesteWaarde;
    return oordeel;
  }
  const Stelling na = NaZet(p, zet);
  const int tegen = Waarde(na, diepte_ - 1, &oordeel.Antwoord);
  // The opponent's view turned round; a forced result counted in p's pieces.
  oordeel.Waarde = -AlsMateriaal(na, tegen);
  oordeel.VerliestPartij = tegen > MaxMateriaal;
  oordeel.BesteWaarde = std::max(oordeel.BesteWaarde, oordeel.Waarde);
  return oordeel;
}

std::vector<Keerpunt> Terugkijker::Keerpunten(const Stelling& begin, const std::vector<Zet>& zetten,
                                              int kant) {
  std::vector<Keerpunt> gevonden;
  Stelling p = begin;
  for (std::size_t i = 0; i < zetten.size(); ++i) {
    const Zet& zet = zetten[i];
    ZettenLijst lijst;
    Stelling kopie = p;
    if (!lijst.GenereerBord(kopie)) break;
    bool legaal = false;
    for (int k = 1; k <= lijst.Laatste() && !legaal; ++k) legaal = lijst(k) == zet;
    if (!legaal) break;
    if (p.AanZet == kant && lijst.Laatste() > 1) {
      Keerpunt punt;
      punt.Oordeel = Beoordeel(p, zet);
      if (punt.Oordeel.Verlies() >= KeerpuntVerlies) {
        punt.Index = static_cast<int>(i) + 1;
        punt.Voor = p;
        punt.Gespeeld = zet;
        const int voor = EigenMateriaal(p);
        const ZetOordeel& o = punt.Oordeel;
        const int verlies = o.Verlies();
        // Which of the two happened: the move gave material away (or the game), or the best
        // move would have won it.
        if (o.VerliestPartij) {
          punt.Wat = Keerpunt::Soort::TegenWinst;
        } else if (o.BesteWint) {
          punt.Wat = Keerpunt::Soort::PartijGemist;
        } else if (o.Waarde < voor) {
          punt.Wat = Keerpunt::Soort::TegenWint;
          punt.Schijven = std::max(1, std::min(verlies, voor - o.Waarde) / WaardeSchijf);
        } else {
          punt.Wat = Keerpunt::Soort::WinstGemist;
          punt.Schijven = std::max(1, verlies / WaardeSchijf);
        }
        punt.Zin = KeerpuntZin(punt.Wat, punt.Schijven);
        gevonden.push_back(punt);
      }
    }
    p = NaZet(p, zet);
  }
  // The costliest ones, the earlier of equal ones, told in the order of the game.
  std::stable_sort(gevonden.begin(), gevonden.end(), [](const Keerpunt& a, const Keerpunt& b) {
    return a.Oordeel.Verlies() > b.Oordeel.Verlies();
  });
  if (gevonden.size() > MaxKeerpunten) gevonden.resize(MaxKeerpunten);
  std::sort(gevonden.begin(), gevonden.end(),
            [](const Keerpunt& a, const Keerpunt& b) { return a.Index < b.Index; });
  return gevonden;
}

}  // namespace velvik
