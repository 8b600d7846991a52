#include "lessen/lessen.h"

#include <cerrno>
#include <map>
#include <sstream>

#include "rules/stellingtekst.h"
#include "rules/zettenlijst.h"
#include "store/bestandstoegang.h"

namespace velvik {

namespace {

// The legal moves of the side to move, in list order.
std::vector<Zet> LegaleZetten(Stelling p) {
  ZettenLijst zetten;
  std::vector<Zet> uit;
  if (!zetten.GenereerBord(p)) return uit;
  for (int i = 1; i <= zetten.Laatste(); ++i) uit.push_back(zetten(i));
  return uit;
}

bool IsLegaal(const Stelling& p, const Zet& zet) {
  for (const Zet& z : LegaleZetten(p))
    if (z == zet) return true;
  return false;
}

Stelling Gespeeld(const Stelling& p, const Zet& zet) {
  Stelling na = p;
  DoeZet(na, zet, true);
  na.AanZet = static_cast<std::uint8_t>(3 - na.AanZet);
  return na;
}

std::vector<std::string> Woorden(const std::string& tekst, char scheiding) {
  std::vector<std::string> woorden;
  std::string woord;
  for (char c : tekst) {
    const bool wit = scheiding == ' ' ? (c == ' ' || c == '\t') : c == scheiding;
    if (!wit) {
      woord += c;
    } else if (scheiding != ' ' || !woord.empty()) {
      woorden.push_back(woord);
      woord.clear();
    }
  }
  if (scheiding != ' ' || !woord.empty()) woorden.push_back(woord);
  return woorden;
}

std::string Bijgesneden(const std::string& tekst) {
  const std::size_t begin = tekst.find_first_not_of(" \t");
  if (begin == std::string::npos) return {};
  const std::size_t eind = tekst.find_last_not_of(" \t");
  return tekst.substr(begin, eind - begin + 1);
}

// One lesson as it is read: its fields by name, with the line of each.
struct RuweLes {
  int regel = 0;
  std::map<std::string, std::pair<std::string, int>> velden;
};

const char* const Sleutels[] = {"les", "stelling", "opdracht", "tip", "goed", "doel", "zetten"};

bool LeesDoel(const std::string& tekst, Les& les, std::string& fout) {
  const std::vector<std::string> w = Woorden(tekst, ' ');
  static const std::map<std::string, LesDoel> namen = {
      {"zet", LesDoel::Zet},     {"slag", LesDoel::Slag}, {"dam", LesDoel::Dam},
      {"alles", LesDoel::Alles}, {"vast", LesDoel::Vast}, {"winst", LesDoel::Voorsprong}};
  const auto gevonden = w.empty() ? namen.end() : namen.find(w[0]);
  if (gevonden == namen.end()) {
    fout = "het doel '" + tekst + "' bestaat niet (zet, slag N, dam, alles, vast, winst)";
    return false;
  }
  les.Doel = gevonden->second;
  if (les.Doel == LesDoel::Slag) {
    if (w.size() != 2 || w[1].size() > 2 ||
        w[1].find_first_not_of("0123456789") != std::string::npos || std::stoi(w[1]) < 1) {
      fout = "na 'slag' hoort het aantal te slaan schijven (1 of meer)";
      return false;
    }
    les.Aantal = std::stoi(w[1]);
  } else if (w.size() != 1) {
    fout = "het doel '" + w[0] + "' krijgt geen getal";
    return false;
  }
  return true;
}

// The moves: blanks between them, the child's and the answers in turn; '/' between the moves
// the last step accepts. Each is checked against the legal moves as it is played.
bool LeesZetten(const std::string& tekst, Les& les, std::string& fout) {
  const std::vector<std::string> w = Woorden(tekst, ' ');
  if (w.empty() || w.size() % 2 == 0) {
    fout = "de zetten moeten met een zet van wit beginnen en eindigen";
    return false;
  }
  Stelling p = les.Begin;
  for (std::size_t i = 0; i < w.size(); ++i) {
    const bool kind = i % 2 == 0;
    const std::vector<std::string> keuzes = Woorden(w[i], '/');
    if (keuzes.size() > 1 && (!kind || i + 1 != w.size())) {
      fout = "zet " + std::to_string(i + 1) + " '" + w[i] +
             "': alleen de laatste zet van wit mag keuzes hebben";
      return false;
    }
    std::vector<Zet> zetten;
    for (const std::string& keuze : keuzes) {
      const auto zet = LeesZetTekst(keuze);
      if (!zet) {
        fout = "zet " + std::to_string(i + 1) + " '" + keuze + "' is geen zet (zoals 33,55,44)";
        return false;
      }
      if (!IsLegaal(p, *zet)) {
        fout = "zet " + std::to_string(i + 1) + " '" + keuze + "' mag niet in die stelling";
        return false;
      }
      zetten.push_back(*zet);
    }
    if (kind) {
      les.Stappen.push_back({zetten, Zet{}});
    } else {
      les.Stappen.back().Antwoord = zetten[0];
    }
    p = Gespeeld(p, zetten[0]);
  }
  return true;
}

bool MaakLes(const RuweLes& ruw, Les& les, std::string& fout) {
  for (const char* sleutel : {"les", "stelling", "opdracht", "tip", "doel", "zetten"}) {
    if (!ruw.velden.count(sleutel)) {
      fout = "regel " + std::to_string(ruw.regel) + ": de les mist '" + sleutel + ":'";
      return false;
    }
  }
  les.Regel = ruw.regel;
  les.Titel = ruw.velden.at("les").first;
  les.Opdracht = ruw.velden.at("opdracht").first;
  les.Tip = ruw.velden.at("tip").first;
  les.Goed = ruw.velden.count("goed") ? ruw.velden.at("goed").first : "Goed zo !";

  const auto& [stelling, stellingRegel] = ruw.velden.at("stelling");
  std::string reden;
  const auto begin = LeesStellingTekst(stelling, reden);
  if (!begin) {
    fout = "regel " + std::to_string(stellingRegel) + ": de stelling klopt niet (" + reden + ")";
    return false;
  }
  if (begin->AanZet != 1 || TelStukken(*begin, 1, false) == 0) {
    fout = "regel " + std::to_string(stellingRegel) +
           ": in een les is wit aan zet en heeft wit schijven";
    return false;
  }
  les.Begin = *begin;

  const auto& [doel, doelRegel] = ruw.velden.at("doel");
  if (!LeesDoel(doel, les, reden)) {
    fout = "regel " + std::to_string(doelRegel) + ": " + reden;
    return false;
  }
  const auto& [zetten, zettenRegel] = ruw.velden.at("zetten");
  if (!LeesZetten(zetten, les, reden)) {
    fout = "regel " + std::to_string(zettenRegel) + ": " + reden;
    return false;
  }
  // Every accepted last move reaches the goal.
  Stelling voor = les.Begin;
  for (std::size_t i = 0; i + 1 < les.Stappen.size(); ++i)
    voor = Gespeeld(Gespeeld(voor, les.Stappen[i].Goed[0]), les.Stappen[i].Antwoord);
  for (const Zet& laatste : les.Stappen.back().Goed) {
    if (!DoelBereikt(les, Gespeeld(voor, laatste))) {
      fout = "regel " + std::to_string(zettenRegel) + ": de zet " + laatste.Tekst() +
             " haalt het doel '" + doel + "' niet";
      return false;
    }
  }
  return true;
}

}  // namespace

std::vector<Zet> Les::Oplossing() const {
  std::vector<Zet> zetten;
  for (const LesStap& stap : Stappen) {
    zetten.push_back(stap.Goed[0]);
    if (!stap.Antwoord.Leeg()) zetten.push_back(stap.Antwoord);
  }
  return zetten;
}

bool DoelBereikt(const Les& les, const Stelling& eind) {
  const Stelling& begin = les.Begin;
  switch (les.Doel) {
    case LesDoel::Zet:
      return true;
    case LesDoel::Slag:
      return TelStukken(begin, 2, false) - TelStukken(eind, 2, false) == les.Aantal;
    case LesDoel::Dam:
      return TelStukken(eind, 1, true) > TelStukken(begin, 1, true);
    case LesDoel::Alles:
      return TelStukken(eind, 2, false) == 0;
    case LesDoel::Vast:
      return eind.AanZet == 2 && TelStukken(eind, 2, false) > 0 && LegaleZetten(eind).empty();
    case LesDoel::Voorsprong:
      return TelMateriaal(eind) - TelMateriaal(begin) >= 10;
  }
  return false;
}

std::optional<std::vector<Les>> LeesLessen(std::istream& in, const std::string& naam,
                                           std::string& fout) {
  std::vector<RuweLes> ruw;
  std::string regel;
  int nummer = 0;
  auto meld = [&](const std::string& tekst) {
    fout = naam + ", regel " + std::to_string(nummer) + ": " + tekst;
    return std::nullopt;
  };
  while (std::getline(in, regel)) {
    ++nummer;
    if (!regel.empty() && regel.back() == '\r') regel.pop_back();
    const std::string schoon = Bijgesneden(regel);
    if (schoon.empty() || schoon[0] == '#') continue;
    const std::size_t dubbelepunt = schoon.find(':');
    if (dubbelepunt == std::string::npos)
      return meld("'" + schoon + "' heeft geen sleutel (zoals 'les: De dam')");
    const std::string sleutel = Bijgesneden(schoon.substr(0, dubbelepunt));
    const std::string waarde = Bijgesneden(schoon.substr(dubbelepunt + 1));
    bool bekend = false;
    for (const char* s : Sleutels) bekend = bekend || sleutel == s;
    if (!bekend)
      return meld("de sleutel '" + sleutel +
                  "' bestaat niet (les, stelling, opdracht, tip, goed, doel, zetten)");
    if (waarde.empty()) return meld("'" + sleutel + ":' is leeg");
    if (sleutel == "les") {
      ruw.push_back({nummer, {}});
    } else if (ruw.empty()) {
      return meld("'" + sleutel + ":' staat voor de eerste 'les:'");
    }
    if (!ruw.back().velden.emplace(sleutel, std::make_pair(waarde, nummer)).second)
      return meld("de les heeft '" + sleutel + ":' twee keer");
  }
  if (in.bad()) {
    fout = naam + ": het bestand kan niet gelezen worden";
    return std::nullopt;
  }
  if (ruw.empty()) {
    fout = naam + ": er staat geen les in";
    return std::nullopt;
  }
  std::vector<Les> lessen;
  for (const RuweLes& r : ruw) {
    Les les;
    std::string reden;
    if (!MaakLes(r, les, reden)) {
      fout = naam + ", " + reden;
      return std::nullopt;
    }
    lessen.push_back(std::move(les));
  }
  return lessen;
}

std::optional<std::vector<Les>> LeesLessenBestand(const std::filesystem::path& pad,
                                                  std::string& fout) {
  const auto tekst = LeesDataBestand(pad, MaxLessenGrootte, fout);
  if (!tekst) return std::nullopt;
  std::istringstream in(*tekst);
  return LeesLessen(in, pad.filename().string(), fout);
}

}  // namespace velvik
