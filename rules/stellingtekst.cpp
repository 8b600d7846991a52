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
    const std::string wie = "piece " + std::to_string(nummer) + " of side " + std::to_string(kant);
    if (nummer > 12) {
      fout = "side " + std::to_string(kant) + " has more than 12 pieces";
      return false;
    }
    bool dame = false;
    if (!stuk.empty() && (stuk[0] == 'D' || stuk[0] == 'd')) {
      dame = true;
      stuk.erase(0, 1);
    }
    if (stuk.empty() || stuk.size() > 3 ||
        !std::all_of(stuk.begin(), stuk.end(), [](unsigned char c) { return std::isdigit(c); })) {
      fout = wie + ": '" + lijst.substr(begin, eind - begin) + "' is not a square number";
      return false;
    }
    const int veld = std::stoi(stuk);
    if (veld == 0) {
      if (dame) {
        fout = wie + ": a captured piece cannot be a king";
        return false;
      }
    } else if (!IsBordVeld(veld)) {
      fout = wie + ": " + std::to_string(veld) + " is a frame cell, not a board square";
      return false;
    } else if (!IsDonkerVeld(veld)) {
      fout = wie + ": " + std::to_string(veld) + " is a light square";
      return false;
    } else if (s.Bord[veld] != Leeg) {
      fout = wie + ": square " + std::to_string(veld) + " is already taken";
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
    fout = "position '" + tekst + "' is not of the form <side>:<pieces>:<pieces>";
    return std::nullopt;
  }
  const std::string kant = tekst.substr(0, a);
  if (kant != "1" && kant != "2") {
    fout = "side to move must be 1 or 2, not '" + kant + "'";
    return std::nullopt;
  }
  // An empty board with its frame, then the pieces.
  ZetBeginStelling(s);
  for (int v = 12; v <= 89; ++v)
    if (IsBordVeld(v)) s.Bord[v] = Leeg;
  for (auto& rij : s.Stukken)
    for (auto& st : rij) st = 0;
  s.AanZet = static_cast<std::uint8_t>(kant[0] - '0');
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

}  // namespace velvik
