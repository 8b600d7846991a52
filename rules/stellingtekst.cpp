#include "rules/stellingtekst.h"

#include <algorithm>
#include <cctype>

namespace velvik {

namespace {

bool LeesLijst(const std::string& lijst, int kant, Stelling& s, std::string& fout) {
  if (lijst.empty()) return true;
  int nummer = 0;
  std::size_t begin = 0;
  while (true) {
    const std::size_t eind = lijst.find(',', begin);
    std::string stuk =
        lijst.substr(begin, eind == std::string::npos ? std::string::npos : eind - begin);
    ++nummer;
    const std::string wie = "stuk " + std::to_string(nummer) + " van kant " + std::to_string(kant);
    if (nummer > 12) {
      fout = "kant " + std::to_string(kant) + " heeft meer dan 12 stukken";
      return false;
    }
    bool dame = false;
    if (!stuk.empty() && (stuk[0] == 'D' || stuk[0] == 'd')) {
      dame = true;
      stuk.erase(0, 1);
    }
    if (stuk.empty() || stuk.size() > 3 ||
        !std::all_of(stuk.begin(), stuk.end(), [](unsigned char c) { return std::isdigit(c); })) {
      fout = wie + ": '" + lijst.substr(begin, eind - begin) + "' is geen veldnummer";
      return false;
    }
    const int veld = std::stoi(stuk);
    if (veld == 0) {
      if (dame) {
        fout = wie + ": een geslagen stuk kan geen dam zijn";
        return false;
      }
    } else if (!IsBordVeld(veld)) {
      fout = wie + ": " + std::to_string(veld) + " ligt naast het bord";
      return false;
    } else if (!IsDonkerVeld(veld)) {
      fout = wie + ": " + std::to_string(veld) + " is een licht veld";
      return false;
    } else if (s.Bord[veld] != Leeg) {
      fout = wie + ": veld " + std::to_string(veld) + " is al bezet";
      return false;
    } else {
      const std::uint8_t byte =
          static_cast<std::uint8_t>(KantBit(kant) | nummer | (dame ? DameBit : 0));
      s.Bord[veld] = byte;
      s.Stukken[kant][nummer] = static_cast<std::uint8_t>(veld | (dame ? DameBit : 0));
    }
    if (eind == std::string::npos) break;
    begin = eind + 1;
  }
  return true;
}

}  // namespace

std::optional<Stelling> LeesStellingTekst(const std::string& tekst, std::string& fout) {
  Stelling s{};
  if (tekst == "start") {
    ZetBeginStelling(s);
    return s;
  }
  const std::size_t a = tekst.find(':');
  const std::size_t b = a == std::string::npos ? a : tekst.find(':', a + 1);
  if (b == std::string::npos || tekst.find(':', b + 1) != std::string::npos) {
    fout = "'" + tekst + "' heeft niet de vorm <kant>:<stukken>:<stukken>";
    return std::nullopt;
  }
  const std::string kant = tekst.substr(0, a);
  if (kant != "1" && kant != "2") {
    fout = "de kant aan zet is 1 of 2, niet '" + kant + "'";
    return std::nullopt;
  }
  // An empty board with its frame, then the pieces.
  ZetLegeStelling(s, kant[0] - '0');
  if (!LeesLijst(tekst.substr(a + 1, b - a - 1), 1, s, fout) ||
      !LeesLijst(tekst.substr(b + 1), 2, s, fout))
    return std::nullopt;
  s.Materiaal = static_cast<std::int16_t>(TelMateriaal(s));
  return s;
}

std::string StellingTekst(const Stelling& s) {
  std::string t = std::to_string(s.AanZet);
  for (int kant = 1; kant <= 2; ++kant) {
    int laatste = 0;
    for (int i = 1; i <= 12; ++i)
      if (s.Stukken[kant][i]) laatste = i;
    t += ':';
    for (int i = 1; i <= laatste; ++i) {
      if (i > 1) t += ',';
      const int st = s.Stukken[kant][i];
      if (st & DameBit) t += 'D';
      t += std::to_string(st & ~DameBit);
    }
  }
  return t;
}

std::optional<Zet> LeesZetTekst(const std::string& tekst) {
  Zet zet;
  std::size_t begin = 0;
  while (true) {
    const std::size_t eind = tekst.find(',', begin);
    const std::string veld = tekst.substr(begin, eind - begin);
    if (veld.empty() || veld.size() > 2 ||
        veld.find_first_not_of("0123456789") != std::string::npos)
      return std::nullopt;
    const int v = std::stoi(veld);
    if (!IsDonkerVeld(v) || zet.Lengte() == Zet::Capaciteit) return std::nullopt;
    zet.Voeg(v);
    if (eind == std::string::npos) break;
    begin = eind + 1;
  }
  if (zet.Lengte() != 2 && zet.Lengte() % 3 != 0) return std::nullopt;
  return zet;
}

}  // namespace velvik
