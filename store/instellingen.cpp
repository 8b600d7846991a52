#include "store/instellingen.h"

#include <locale.h>
#include <array>
#include <cerrno>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

namespace velvik {

namespace {

constexpr std::string_view ApplicatieTitel = "Velvik";

// Open for writing: read control with query value, set value, create subkey, enumerate
// subkeys, notify and create link.
constexpr std::uint32_t SchrijfToegang = 0x2003F;

// A value whose data is longer than this reads as missing.
constexpr std::uint32_t LeesBufferGrootte = 1024;

// The decimal numeral at the start of a text (blanks before it skipped), rounded to the nearest
// integer with ties to the even one; 0 when the text does not start with a numeral. Numbers
// beyond the 32-bit range are held at its ends.
std::int32_t GetalUitTekst(std::string_view tekst) {
  std::size_t i = 0;
  while (i < tekst.size() && (tekst[i] == ' ' || tekst[i] == '\t')) ++i;
  const std::size_t begin = i;
  if (i < tekst.size() && (tekst[i] == '+' || tekst[i] == '-')) ++i;
  const std::size_t cijfersBegin = i;
  while (i < tekst.size() && tekst[i] >= '0' && tekst[i] <= '9') ++i;
  bool cijfers = i > cijfersBegin;
  if (i < tekst.size() && tekst[i] == '.') {
    const std::size_t na = ++i;
    while (i < tekst.size() && tekst[i] >= '0' && tekst[i] <= '9') ++i;
    cijfers = cijfers || i > na;
  }
  if (!cijfers) return 0;
  // An exponent counts only when digits follow it ("1e3" is 1000, "1e" is 1).
  if (i < tekst.size() && (tekst[i] == 'e' || tekst[i] == 'E')) {
    std::size_t j = i + 1;
    if (j < tekst.size() && (tekst[j] == '+' || tekst[j] == '-')) ++j;
    const std::size_t expBegin = j;
    while (j < tekst.size() && tekst[j] >= '0' && tekst[j] <= '9') ++j;
    if (j > expBegin) i = j;
  }

  // Read in the "C" locale whatever the program's own is (the window sets a Dutch one, where
  // the decimal sign is a comma); the numeral has been checked above, so it is read whole.
  std::string_view numeraal = tekst.substr(begin, i - begin);
  const bool negatief = numeraal.front() == '-';
  if (numeraal.front() == '+' || numeraal.front() == '-') numeraal.remove_prefix(1);
  static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t{});
  const std::string numeraalTekst(numeraal);
  errno = 0;
  double waarde = strtod_l(numeraalTekst.c_str(), nullptr, c);
  if (errno == ERANGE) {
    // Beyond a double: tiny when the exponent is negative, else huge (held at the end below).
    const std::size_t e = numeraal.find_first_of("eE");
    const bool klein = e != std::string_view::npos && numeraal[e + 1] == '-';
    waarde = klein ? 0.0 : std::numeric_limits<double>::infinity();
  }
  if (negatief) waarde = -waarde;
  waarde = std::nearbyint(waarde);  // the default rounding mode: to nearest, ties to even
  if (waarde >= 2147483647.0) return std::numeric_limits<std::int32_t>::max();
  if (waarde <= -2147483648.0) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(waarde);
}

// A number kept as it is when the game can use it, else its first-use value.
std::int32_t Bruikbaar(std::int32_t waarde, std::initializer_list<std::int32_t> geldig,
                       std::int32_t standaard) {
  for (std::int32_t g : geldig)
    if (waarde == g) return waarde;
  return standaard;
}

void SchrijfGetal(const char* naam, std::int32_t& getal) {
  std::string kladTekst;
  SchrijfRegWaarde(HKEY_LOCAL_MACHINE, InstellingenSleutel(), naam, getal, kladTekst);
}

void SchrijfNaam(const char* naam, std::string& tekst) {
  std::int32_t kladGetal = 0;
  SchrijfRegWaarde(HKEY_LOCAL_MACHINE, InstellingenSleutel(), naam, kladGetal, tekst);
}

void LeesGetal(const char* naam, std::int32_t& getal) {
  std::string kladTekst;
  LeesRegWaarde(HKEY_LOCAL_MACHINE, InstellingenSleutel(), naam, getal, kladTekst);
}

void LeesNaam(const char* naam, std::string& tekst) {
  std::int32_t kladGetal = 0;
  LeesRegWaarde(HKEY_LOCAL_MACHINE, InstellingenSleutel(), naam, kladGetal, tekst);
}

}  // namespace

std::string InstellingenSleutel() { return "Software\\VORLAK\\" + std::string(ApplicatieTitel); }

std::int16_t SchrijfRegWaarde(RegGreep Root, const std::string& SubSleutel, const std::string& Naam,
                              std::int32_t& Getal, std::string& Tekst) {
  // 1. Open the key; make it when it is not there. Any other failure writes nothing.
  RegGreep sleutel = 0;
  std::int32_t fout = RegOpenKeyEx(Root, SubSleutel, SchrijfToegang, sleutel);
  if (fout == ERROR_FILE_NOT_FOUND) fout = RegCreateKey(Root, SubSleutel, sleutel);
  if (fout != ERROR_SUCCESS) return 0;

  // 2. An empty text stands for the number.
  if (Tekst.empty()) Tekst = std::to_string(Getal);

  // 3. The text's bytes and one terminating zero byte.
  std::vector<std::uint8_t> gegevens(Tekst.begin(), Tekst.end());
  gegevens.push_back(0);
  fout = RegSetValueEx(sleutel, Naam, REG_SZ, gegevens);
  RegCloseKey(sleutel);
  return fout == ERROR_SUCCESS ? -1 : 0;
}

std::int16_t LeesRegWaarde(RegGreep Root, const std::string& SubSleutel, const std::string& Naam,
                           std::int32_t& Getal, std::string& Tekst) {
  // Reading asks for read rights only, so a user who may not change the store still reads it.
  RegGreep sleutel = 0;
  if (RegOpenKeyEx(Root, SubSleutel, KEY_READ, sleutel) != ERROR_SUCCESS) {
    Getal = 0;
    Tekst.clear();
    return 0;
  }
  std::array<std::uint8_t, LeesBufferGrootte> buffer{};
  std::uint32_t type = 0;
  std::uint32_t grootte = LeesBufferGrootte;
  const std::int32_t fout = RegQueryValueEx(sleutel, Naam, type, buffer, grootte);
  RegCloseKey(sleutel);
  if (fout != ERROR_SUCCESS) {
    Getal = 0;
    Tekst.clear();
    return 0;
  }

  // The terminating zero byte, when there is one, is not part of the text.
  std::size_t n = grootte;
  if (n > 0 && buffer[n - 1] == 0) --n;
  const std::string_view tekst(reinterpret_cast<const char*>(buffer.data()), n);

  if (type == REG_SZ) {
    Getal = GetalUitTekst(tekst);
    Tekst = std::string(tekst);
  } else if (type == REG_DWORD && grootte >= 4) {
    const std::uint32_t waarde =
        buffer[0] | buffer[1] << 8 | buffer[2] << 16 | static_cast<std::uint32_t>(buffer[3]) << 24;
    Getal = static_cast<std::int32_t>(waarde);
    Tekst = std::to_string(Getal);
  }
  // Any other type (or a DWORD too short to hold one) leaves the caller's values alone.
  return -1;
}

void BewaarInstellingen(Instellingen& instellingen) {
  // The six values go to the store in one write.
  const RegGroep groep;
  SchrijfGetal(NaamVertraging, instellingen.Vertraging);
  SchrijfGetal(NaamAantalSpelers, instellingen.AantalSpelers);
  SchrijfGetal(NaamBedenktijd, instellingen.Bedenktijd);
  SchrijfNaam(NaamNaam1, instellingen.Namen[1]);
  SchrijfNaam(NaamNaam2, instellingen.Namen[2]);
  SchrijfGetal(NaamBordOmdraaien, instellingen.BordOmdraaien);
}

void LeesInstellingen(Instellingen& instellingen) {
  // One reading of the store for all six. What stands at the store's place cannot be used
  // (and will not be written over): this run plays with the first-use settings.
  const RegGroep groep;
  if (!groep.Leesbaar()) {
    ZetStandaardInstellingen(instellingen);
    instellingen.BordOmdraaien = StandaardBordOmdraaien;
    return;
  }
  LeesGetal(NaamVertraging, instellingen.Vertraging);
  LeesGetal(NaamAantalSpelers, instellingen.AantalSpelers);
  LeesGetal(NaamBedenktijd, instellingen.Bedenktijd);
  LeesNaam(NaamNaam1, instellingen.Namen[1]);
  LeesNaam(NaamNaam2, instellingen.Namen[2]);
  LeesGetal(NaamBordOmdraaien, instellingen.BordOmdraaien);

  // A hand-edited or missing number would stall the animation or leave the computer without
  // a think time; such a number gets its first-use value.
  instellingen.Vertraging = Bruikbaar(instellingen.Vertraging, {400, 200, 50}, StandaardVertraging);
  instellingen.AantalSpelers =
      Bruikbaar(instellingen.AantalSpelers, {1, 2}, StandaardAantalSpelers);
  instellingen.Bedenktijd = Bruikbaar(instellingen.Bedenktijd, {1, 2, 3, 5}, StandaardBedenktijd);
  instellingen.BordOmdraaien =
      Bruikbaar(instellingen.BordOmdraaien, {0, 1}, StandaardBordOmdraaien);

  LeesGetal(NaamNiveau, instellingen.Niveau);
  if (instellingen.Niveau < 0 || instellingen.Niveau > AantalMakkelijkeNiveaus)
    instellingen.Niveau = 0;
}

void BewaarNiveau(Instellingen& instellingen) { SchrijfGetal(NaamNiveau, instellingen.Niveau); }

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
