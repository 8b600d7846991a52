#include "store/instellingen.h"

#include <locale.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace velvik {

namespace {

constexpr std::string_view ApplicatieTitel = "Velvik";

// A value whose data is longer than this reads as missing.
constexpr std::size_t LeesBufferGrootte = 1024;

// The decimal numeral at the start of a text (blanks before it skipped), rounded to the nearest
// integer with ties to the even one; 0 when the text does not start with a numeral. Numbers
// beyond the 32-bit range are held at its ends.
std::int32_t GetalUitTekst(std::string_view t) {
  const std::string s(t.substr(std::min(t.size(), t.find_first_not_of(" \t"))));
  const std::size_t i = s.starts_with('-') || s.starts_with('+') ? 1 : 0;
  const auto cijfer = [&](std::size_t k) { return k < s.size() && s[k] >= '0' && s[k] <= '9'; };
  // strtod would also take "inf", "nan" and "0x1A", of which only the "0" is a numeral.
  if (!cijfer(i) && !(s[i] == '.' && cijfer(i + 1))) return 0;
  if (s[i] == '0' && (s[i + 1] == 'x' || s[i + 1] == 'X')) return 0;
  // In the "C" locale whatever the program's own is (the window sets a Dutch one, where the
  // decimal sign is a comma).
  static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t{});
  const double waarde = std::nearbyint(strtod_l(s.c_str(), nullptr, c));  // ties to even
  if (waarde >= 2147483647.0) return std::numeric_limits<std::int32_t>::max();
  if (waarde <= -2147483648.0) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(waarde);
}

// The six values in the order both procedures handle them: a number, with the values the game
// can use (a hand-edited or missing one would stall the animation or leave the computer without
// a think time) and the first-use value that replaces any other; or player Speler's name.
struct Waarde {
  const char* Naam;
  std::int32_t Instellingen::*Getal;
  int Speler;
  std::array<std::int32_t, 4> Geldig;
  std::int32_t Standaard;
};
constexpr Waarde ZesWaarden[] = {
    {NaamVertraging, &Instellingen::Vertraging, 0, {400, 200, 50, 50}, StandaardVertraging},
    {NaamAantalSpelers, &Instellingen::AantalSpelers, 0, {1, 2, 2, 2}, StandaardAantalSpelers},
    {NaamBedenktijd, &Instellingen::Bedenktijd, 0, {1, 2, 3, 5}, StandaardBedenktijd},
    {NaamNaam1, nullptr, 1, {}, 0},
    {NaamNaam2, nullptr, 2, {}, 0},
    {NaamBordOmdraaien, &Instellingen::BordOmdraaien, 0, {0, 1, 1, 1}, StandaardBordOmdraaien}};

// The key's full path below the root, or "" for a number that is no root.
std::string SleutelPad(RegGreep Root, const std::string& SubSleutel) {
  return Root == HKEY_LOCAL_MACHINE ? "HKEY_LOCAL_MACHINE\\" + SubSleutel : "";
}

// The primitives on a store read once for several calls (the procedures): each value is still
// read or set on its own, and the writes reach the file with store.Bewaar().
std::int16_t SchrijfRegWaarde(RegBestand& store, RegGreep Root, const std::string& SubSleutel,
                              const std::string& Naam, std::int32_t& Getal, std::string& Tekst) {
  // A store that cannot be used is not written; else an empty text stands for the number.
  const std::string pad = SleutelPad(Root, SubSleutel);
  if (!store.Probleem().empty() || pad.empty()) return 0;
  if (Tekst.empty()) Tekst = std::to_string(Getal);
  // The text's bytes and one terminating zero byte.
  RegWaarde waarde{REG_SZ, {Tekst.begin(), Tekst.end()}};
  waarde.Gegevens.push_back(0);
  return store.Zet(pad, Naam, waarde) ? -1 : 0;
}

std::int16_t LeesRegWaarde(const RegBestand& store, RegGreep Root, const std::string& SubSleutel,
                           const std::string& Naam, std::int32_t& Getal, std::string& Tekst) {
  const RegWaarde* w = store.Zoek(SleutelPad(Root, SubSleutel), Naam);
  if (w == nullptr || w->Gegevens.size() > LeesBufferGrootte) {
    Getal = 0;
    Tekst.clear();
    return 0;
  }
  const std::vector<std::uint8_t>& b = w->Gegevens;
  // The terminating zero byte, when there is one, is not part of the text.
  const std::string_view tekst(reinterpret_cast<const char*>(b.data()),
                               b.size() - (!b.empty() && b.back() == 0 ? 1 : 0));
  if (w->Type == REG_SZ) {
    Getal = GetalUitTekst(tekst);
    Tekst = std::string(tekst);
  } else if (w->Type == REG_DWORD && b.size() >= 4) {
    Getal = static_cast<std::int32_t>(b[0] | b[1] << 8 | b[2] << 16 |
                                      static_cast<std::uint32_t>(b[3]) << 24);
    Tekst = std::to_string(Getal);
  }
  // Any other type (or a DWORD too short to hold one) leaves the caller's values alone.
  return -1;
}

// One value through a primitive as the procedures pass it: a number with a scratch text, or a
// text with a scratch number.
void Schrijf(RegBestand& store, const char* naam, std::int32_t* getal, std::string* tekst) {
  std::int32_t kladGetal = 0;
  std::string kladTekst;
  SchrijfRegWaarde(store, HKEY_LOCAL_MACHINE, InstellingenSleutel(), naam,
                   getal ? *getal : kladGetal, tekst ? *tekst : kladTekst);
}

bool Lees(const RegBestand& store, const char* naam, std::int32_t* getal, std::string* tekst) {
  std::int32_t kladGetal = 0;
  std::string kladTekst;
  return LeesRegWaarde(store, HKEY_LOCAL_MACHINE, InstellingenSleutel(), naam,
                       getal ? *getal : kladGetal, tekst ? *tekst : kladTekst) != 0;
}

// A name stored but too long to read gets its first-use name for this run, with nothing
// written, so that the first-use defaults never overwrite a store that holds settings.
void LeesNaam(const RegBestand& store, const char* naam, std::string& tekst) {
  if (!Lees(store, naam, nullptr, &tekst) &&
      store.Zoek(SleutelPad(HKEY_LOCAL_MACHINE, InstellingenSleutel()), naam))
    tekst = naam == std::string_view(NaamNaam1) ? StandaardNaam1 : StandaardNaam2;
}

// Writes one value alone.
void BewaarEen(const char* naam, std::int32_t* getal, std::string* tekst) {
  RegBestand store = RegBestand::Lees();
  Schrijf(store, naam, getal, tekst);
  store.Bewaar();
}

}  // namespace

std::string InstellingenSleutel() { return "Software\\VORLAK\\" + std::string(ApplicatieTitel); }

std::string KortNaam(std::string_view naam) {
  std::size_t tekens = 0, i = 0;
  for (; i < naam.size(); ++i)
    if ((static_cast<unsigned char>(naam[i]) & 0xC0) != 0x80 && ++tekens > MaxNaamTekens) break;
  return std::string(naam.substr(0, i));
}

std::int16_t SchrijfRegWaarde(RegGreep Root, const std::string& SubSleutel, const std::string& Naam,
                              std::int32_t& Getal, std::string& Tekst) {
  RegBestand store = RegBestand::Lees();
  const bool gezet = SchrijfRegWaarde(store, Root, SubSleutel, Naam, Getal, Tekst) != 0;
  return gezet && store.Bewaar() == 0 ? -1 : 0;
}

std::int16_t LeesRegWaarde(RegGreep Root, const std::string& SubSleutel, const std::string& Naam,
                           std::int32_t& Getal, std::string& Tekst) {
  return LeesRegWaarde(RegBestand::Lees(), Root, SubSleutel, Naam, Getal, Tekst);
}

void BewaarInstellingen(Instellingen& instellingen) {
  RegBestand store = RegBestand::Lees();
  for (const Waarde& w : ZesWaarden)
    Schrijf(store, w.Naam, w.Getal ? &(instellingen.*w.Getal) : nullptr,
            w.Getal ? nullptr : &instellingen.Namen[w.Speler]);
  store.Bewaar();
}

void LeesInstellingen(Instellingen& instellingen) {
  // What stands at the store's place cannot be used (and will not be written over): this run
  // plays with the first-use settings.
  const RegBestand store = RegBestand::Lees();
  if (store.Probleem() != instellingen.Probleem && !store.Probleem().empty())
    std::fprintf(stderr,
                 "Velvik: %s; de instellingen gelden alleen voor deze keer en worden niet "
                 "bewaard.\n",
                 store.Probleem().c_str());
  instellingen.Probleem = store.Probleem();
  if (!store.Probleem().empty()) {
    ZetStandaardInstellingen(instellingen);
    instellingen.BordOmdraaien = StandaardBordOmdraaien;
    instellingen.Geluidjes = 1;
    return;
  }
  for (const Waarde& w : ZesWaarden) {
    if (w.Getal == nullptr) {
      LeesNaam(store, w.Naam, instellingen.Namen[w.Speler]);
      continue;
    }
    std::int32_t& getal = instellingen.*w.Getal;
    Lees(store, w.Naam, &getal, nullptr);
    if (std::find(w.Geldig.begin(), w.Geldig.end(), getal) == w.Geldig.end()) getal = w.Standaard;
  }
  Lees(store, NaamNiveau, &instellingen.Niveau, nullptr);
  if (instellingen.Niveau < 0 || instellingen.Niveau > AantalMakkelijkeNiveaus)
    instellingen.Niveau = 0;
  // Only a stored "0" switches the little sounds off; missing or anything else is on.
  std::string aan;
  instellingen.Geluidjes = Lees(store, NaamGeluidjes, nullptr, &aan) && aan == "0" ? 0 : 1;
  LeesNaam(store, NaamLessenGehaald, instellingen.LessenGehaald);
}

void BewaarNiveau(Instellingen& instellingen) {
  BewaarEen(NaamNiveau, &instellingen.Niveau, nullptr);
}

void BewaarGeluidjes(Instellingen& instellingen) {
  BewaarEen(NaamGeluidjes, &instellingen.Geluidjes, nullptr);
}

void BewaarLessen(Instellingen& instellingen) {
  if (!instellingen.LessenGehaald.empty())
    BewaarEen(NaamLessenGehaald, nullptr, &instellingen.LessenGehaald);
}

bool IsEersteGebruik(const Instellingen& instellingen) { return instellingen.Namen[1].empty(); }

void ZetStandaardInstellingen(Instellingen& instellingen) {
  instellingen.Namen[1] = StandaardNaam1;
  instellingen.Namen[2] = StandaardNaam2;
  instellingen.AantalSpelers = StandaardAantalSpelers;
  instellingen.Bedenktijd = StandaardBedenktijd;
  instellingen.Vertraging = StandaardVertraging;
}

bool PasEersteGebruikToe(Instellingen& instellingen) {
  if (!IsEersteGebruik(instellingen)) return false;
  ZetStandaardInstellingen(instellingen);
  BewaarInstellingen(instellingen);
  return true;
}

}  // namespace velvik
