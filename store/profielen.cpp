#include "store/profielen.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <utility>

#include "store/bestandstoegang.h"
#include "store/voortgang.h"

namespace velvik {

namespace {

namespace fs = std::filesystem;

// An exported file of eight children is a few kB; a much larger file is not one.
constexpr std::size_t MaxBestandGrootte = 1u << 20;
constexpr const char* NaamLessen = "Lessen gehaald";

std::string ProfielNaam(int plek) { return "Profiel " + std::to_string(plek); }

std::string Ontsnap(std::string_view tekst) {
  static constexpr char Hex[] = "0123456789ABCDEF";
  std::string uit;
  for (const char c : tekst) {
    const auto b = static_cast<unsigned char>(c);
    if (b < 0x20 || b == 0x7F || c == '%' || c == ';' || c == ':' || c == '=') {
      uit += '%';
      uit += Hex[b >> 4];
      uit += Hex[b & 15];
    } else {
      uit += c;
    }
  }
  return uit;
}

std::optional<std::string> Terug(std::string_view tekst) {
  std::string uit;
  for (std::size_t i = 0; i < tekst.size(); ++i) {
    if (tekst[i] != '%') {
      uit += tekst[i];
      continue;
    }
    if (i + 2 >= tekst.size()) return std::nullopt;
    unsigned waarde = 0;
    const auto [eind, fout] =
        std::from_chars(tekst.data() + i + 1, tekst.data() + i + 3, waarde, 16);
    if (fout != std::errc{} || eind != tekst.data() + i + 3) return std::nullopt;
    uit += static_cast<char>(waarde);
    i += 2;
  }
  return uit;
}

std::optional<int> Getal(std::string_view tekst, int min, int max) {
  int n = 0;
  const auto [eind, fout] = std::from_chars(tekst.data(), tekst.data() + tekst.size(), n);
  if (tekst.empty() || fout != std::errc{} || eind != tekst.data() + tekst.size() || n < min ||
      n > max)
    return std::nullopt;
  return n;
}

// A list of lesson or puzzle numbers: digits and commas only.
bool IsNummerLijst(std::string_view tekst) {
  return tekst.find_first_not_of("0123456789,") == std::string_view::npos;
}

bool ZelfdeNaam(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           auto klein = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
           return klein(x) == klein(y);
         });
}

Profiel EersteProfiel(const std::string& naam1) {
  Profiel p;
  p.Naam = naam1.empty() ? "Speler 1" : naam1;
  p.LessenGehaald = LeesVoortgang(NaamLessen).value_or("");
  return p;
}

// The file's text; "" or a Dutch message.
std::string LeesBestandTekst(const fs::path& pad, std::string& tekst) {
  std::vector<std::uint8_t> bytes;
  const int fout = LeesBestand(pad, MaxBestandGrootte + 1, bytes);
  if (fout == ENOENT) return "Dat bestand is er niet.";
  if (fout != 0) return "Dat bestand kan Velvik niet lezen.";
  if (bytes.size() > MaxBestandGrootte) return "Dat bestand is te groot voor een voortgang.";
  tekst.assign(bytes.begin(), bytes.end());
  return {};
}

}  // namespace

std::string ProfielTekst(const Profiel& p) {
  std::vector<std::pair<std::string, std::string>> velden = {
      {"naam", p.Naam},
      {"plaatje", std::to_string(p.Plaatje)},
      {"lessen", p.LessenGehaald},
      {"rating", std::to_string(p.PuzzelWaardering)},
      {"puzzels", p.PuzzelGeschiedenis},
      {"vanzelf", p.Vanzelf ? "1" : "0"},
      {"trede", std::to_string(p.Trede)},
      {"punten", std::to_string(p.Punten)},
  };
  std::string gewonnen;
  for (const int n : p.Gewonnen) gewonnen += (gewonnen.empty() ? "" : ",") + std::to_string(n);
  velden.push_back({"gewonnen", gewonnen});
  velden.push_back({"keerpunten", std::to_string(p.KeerpuntenGezien)});
  for (const auto& [sleutel, waarde] : p.Overig) velden.push_back({sleutel, waarde});
  std::string tekst;
  for (const auto& [sleutel, waarde] : velden)
    tekst += (tekst.empty() ? "" : ";") + Ontsnap(sleutel) + ":" + Ontsnap(waarde);
  return tekst;
}

std::optional<Profiel> LeesProfielTekst(std::string_view tekst) {
  Profiel p;
  bool naam = false;
  for (std::size_t begin = 0; begin <= tekst.size();) {
    const std::size_t eind = std::min(tekst.find(';', begin), tekst.size());
    const std::string_view veld = tekst.substr(begin, eind - begin);
    begin = eind + 1;
    const std::size_t dubbelepunt = veld.find(':');
    if (dubbelepunt == std::string_view::npos) return std::nullopt;
    const auto sleutel = Terug(veld.substr(0, dubbelepunt));
    const auto waarde = Terug(veld.substr(dubbelepunt + 1));
    if (!sleutel || !waarde || sleutel->empty()) return std::nullopt;
    const std::string& w = *waarde;
    auto getal = [&](int& doel, int min, int max) {
      const auto n = Getal(w, min, max);
      if (n) doel = *n;
      return n.has_value();
    };
    bool goed = true;
    if (*sleutel == "naam") {
      p.Naam = w;
      naam = !w.empty();
    } else if (*sleutel == "plaatje") {
      goed = getal(p.Plaatje, 0, AantalPlaatjes - 1);
    } else if (*sleutel == "lessen") {
      goed = IsNummerLijst(w);
      p.LessenGehaald = w;
    } else if (*sleutel == "rating") {
      goed = getal(p.PuzzelWaardering, 0, 10000);
    } else if (*sleutel == "puzzels") {
      p.PuzzelGeschiedenis = w;
    } else if (*sleutel == "vanzelf") {
      int v = 0;
      goed = getal(v, 0, 1);
      p.Vanzelf = v == 1;
    } else if (*sleutel == "trede") {
      goed = getal(p.Trede, LaagsteNiveauTrede, AantalNiveauTreden - 1);
    } else if (*sleutel == "punten") {
      goed = getal(p.Punten, -1, 1);
    } else if (*sleutel == "gewonnen") {
      std::size_t i = 0, b = 0;
      for (; i < p.Gewonnen.size() && goed; ++i) {
        const std::size_t e = std::min(w.find(',', b), w.size());
        const auto n = Getal(std::string_view(w).substr(b, e - b), 0, 1000000);
        goed = n.has_value() && (i + 1 < p.Gewonnen.size() ? e < w.size() : e == w.size());
        if (goed) p.Gewonnen[i] = *n;
        b = e + 1;
      }
    } else if (*sleutel == "keerpunten") {
      goed = getal(p.KeerpuntenGezien, 0, 1000000);
    } else {
      p.Overig[*sleutel] = w;
    }
    if (!goed) return std::nullopt;
  }
  if (!naam) return std::nullopt;
  return p;
}

ProfielenStand LeesProfielen(const std::string& naam1) {
  ProfielenStand stand;
  bool eenRegel = false;
  for (int plek = 1; plek <= MaxProfielen; ++plek) {
    const auto tekst = LeesVoortgang(ProfielNaam(plek));
    if (!tekst) continue;
    eenRegel = true;
    auto p = LeesProfielTekst(*tekst);
    if (!p) {
      stand.Problemen.push_back(ProfielNaam(plek) + " kan niet gelezen worden en is overgeslagen");
      continue;
    }
    p->Plek = plek;
    if (plek == 1) p->LessenGehaald = LeesVoortgang(NaamLessen).value_or("");
    stand.Lijst.push_back(std::move(*p));
  }
  if (stand.Lijst.empty()) {
    Profiel eerste = EersteProfiel(naam1);
    // When the first line is broken, the fresh profile goes where it does not overwrite it.
    if (eenRegel) eerste.Plek = std::max(VrijePlek(), 1);
    stand.Lijst.push_back(std::move(eerste));
  }
  const auto gekozen = Getal(LeesVoortgang(NaamProfielGekozen).value_or(""), 1, MaxProfielen);
  stand.Gekozen = stand.Lijst.front().Plek;
  for (const Profiel& p : stand.Lijst)
    if (gekozen && p.Plek == *gekozen) stand.Gekozen = p.Plek;
  return stand;
}

int BewaarProfiel(const Profiel& profiel) {
  if (profiel.Plek < 1 || profiel.Plek > MaxProfielen) return EINVAL;
  Profiel opslag = profiel;
  const std::string naam = ProfielNaam(profiel.Plek);
  if (profiel.Plek == 1) {
    opslag.LessenGehaald.clear();
    const std::string tekst = ProfielTekst(opslag);
    if (profiel.LessenGehaald.empty() && !LeesVoortgang(NaamLessen))
      return BewaarVoortgang(naam, tekst);
    return BewaarVoortgang({{naam, tekst}, {NaamLessen, profiel.LessenGehaald}});
  }
  return BewaarVoortgang(naam, ProfielTekst(opslag));
}

int BewaarGekozen(int plek) { return BewaarVoortgang(NaamProfielGekozen, std::to_string(plek)); }

int VrijePlek() {
  for (int plek = 1; plek <= MaxProfielen; ++plek)
    if (!LeesVoortgang(ProfielNaam(plek))) return plek;
  return 0;
}

std::optional<Profiel> NieuwProfiel(const std::string& naam, int plaatje, const std::string& naam1,
                                    std::string& fout) {
  if (naam.empty()) {
    fout = "Typ eerst je naam.";
    return std::nullopt;
  }
  // A store from before the profiles holds its one child without a line: written first, so
  // that the new child does not take its place.
  if (VrijePlek() == 1 && BewaarProfiel(LeesProfielen(naam1).Lijst.front()) != 0) {
    fout = "Velvik kan de nieuwe speler niet bewaren.";
    return std::nullopt;
  }
  Profiel p;
  p.Plek = VrijePlek();
  if (p.Plek == 0) {
    fout = "Er passen maar " + std::to_string(MaxProfielen) + " kinderen in Velvik.";
    return std::nullopt;
  }
  p.Naam = naam;
  p.Plaatje = std::clamp(plaatje, 0, AantalPlaatjes - 1);
  // The first line's lessons are the old "Lessen gehaald": a new first child starts without.
  if (BewaarProfiel(p) != 0) {
    fout = "Velvik kan de nieuwe speler niet bewaren.";
    return std::nullopt;
  }
  return p;
}

std::string BewaarVoortgangBestand(const fs::path& pad, const std::string& naam1) {
  const ProfielenStand stand = LeesProfielen(naam1);
  std::string tekst = std::string(VoortgangKop) + "\n";
  for (const Profiel& p : stand.Lijst) tekst += ProfielNaam(p.Plek) + "=" + ProfielTekst(p) + "\n";
  const int fout =
      VervangBestand(pad, {reinterpret_cast<const std::uint8_t*>(tekst.data()), tekst.size()}, {});
  if (fout != 0) return "Velvik kan de voortgang daar niet bewaren.";
  return {};
}

std::string OpenVoortgangBestand(const fs::path& pad, const std::string& naam1) {
  std::string tekst;
  if (std::string fout = LeesBestandTekst(pad, tekst); !fout.empty()) return fout;
  std::vector<Profiel> nieuw;
  bool kop = false;
  for (std::size_t begin = 0; begin < tekst.size();) {
    std::size_t eind = std::min(tekst.find('\n', begin), tekst.size());
    const std::size_t volgende = eind + 1;
    if (eind > begin && tekst[eind - 1] == '\r') --eind;
    const std::string_view regel = std::string_view(tekst).substr(begin, eind - begin);
    begin = volgende;
    if (!kop) {
      if (regel != VoortgangKop) return "Dat is geen voortgang van Velvik.";
      kop = true;
      continue;
    }
    if (regel.empty()) continue;
    const std::size_t is = regel.find('=');
    const auto plek = is == regel.npos || !regel.starts_with("Profiel ")
                          ? std::nullopt
                          : Getal(regel.substr(8, is - 8), 1, MaxProfielen);
    const auto p = plek ? LeesProfielTekst(regel.substr(is + 1)) : std::nullopt;
    if (!p) return "Een deel van dat bestand is kapot. Er is niets veranderd.";
    nieuw.push_back(*p);
  }
  if (!kop || nieuw.empty()) return "Dat is geen voortgang van Velvik.";

  // Each child of the file takes the place of the one of the same name, or a free line.
  ProfielenStand stand = LeesProfielen(naam1);
  std::vector<int> vrij;
  for (int plek = 1; plek <= MaxProfielen; ++plek) {
    const bool bezet = LeesVoortgang(ProfielNaam(plek)).has_value() ||
                       std::any_of(stand.Lijst.begin(), stand.Lijst.end(),
                                   [&](const Profiel& p) { return p.Plek == plek; });
    if (!bezet) vrij.push_back(plek);
  }
  std::vector<Profiel> schrijven;
  // A store from before the profiles holds its one child without a line: written along.
  for (const Profiel& p : stand.Lijst)
    if (!LeesVoortgang(ProfielNaam(p.Plek))) schrijven.push_back(p);
  std::size_t volgendVrij = 0;
  for (Profiel& p : nieuw) {
    const auto zelfde = std::find_if(stand.Lijst.begin(), stand.Lijst.end(),
                                     [&](const Profiel& q) { return ZelfdeNaam(q.Naam, p.Naam); });
    const auto alGeschreven =
        std::find_if(schrijven.begin(), schrijven.end(),
                     [&](const Profiel& q) { return ZelfdeNaam(q.Naam, p.Naam); });
    if (alGeschreven != schrijven.end()) {
      p.Plek = alGeschreven->Plek;
      *alGeschreven = p;
      continue;
    }
    if (zelfde != stand.Lijst.end()) {
      p.Plek = zelfde->Plek;
    } else {
      if (volgendVrij == vrij.size())
        return "Er passen maar " + std::to_string(MaxProfielen) +
               " kinderen in Velvik. Er is niets veranderd.";
      p.Plek = vrij[volgendVrij++];
    }
    schrijven.push_back(p);
  }
  // All lines in one replacement of the progress file: the first child's lessons in their own.
  std::vector<std::string> namen, waarden;
  for (Profiel p : schrijven) {
    const std::string lessen = p.LessenGehaald;
    if (p.Plek == 1) p.LessenGehaald.clear();
    namen.push_back(ProfielNaam(p.Plek));
    waarden.push_back(ProfielTekst(p));
    if (p.Plek == 1) {
      namen.push_back(NaamLessen);
      waarden.push_back(lessen);
    }
  }
  std::vector<std::pair<std::string_view, std::string_view>> regels;
  for (std::size_t i = 0; i < namen.size(); ++i) regels.push_back({namen[i], waarden[i]});
  if (BewaarVoortgang(regels) != 0)
    return "Velvik kan de voortgang niet bewaren. Er is niets veranderd.";
  return {};
}

}  // namespace velvik
