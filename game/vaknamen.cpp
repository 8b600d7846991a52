#include "game/vaknamen.h"

namespace velvik {

namespace {

// The subject of a sentence and the verb forms it takes.
struct Onderwerp {
  const char* naam;
  const char* hebben;
  const char* zijn;
};

Onderwerp OnderwerpVan(Wie wie) {
  switch (wie) {
    case Wie::Jij:
      return {"Jij", "hebt", "bent"};
    case Wie::Computer:
      return {"De computer", "heeft", "is"};
    case Wie::Wit:
      return {"Wit", "heeft", "is"};
    case Wie::Zwart:
      break;
  }
  return {"Zwart", "heeft", "is"};
}

// "1 schijf", "3 dammen".
std::string Aantal(int n, const char* een, const char* meer) {
  return std::to_string(n) + " " + (n == 1 ? een : meer);
}

}  // namespace

std::string VeldNaam(int veld) {
  if (!IsBordVeld(veld)) return {};
  // The units digit 9 is player 1's left edge, the tens digit its rank.
  const char lijn = static_cast<char>('a' + (9 - veld % 10));
  const char rij = static_cast<char>('0' + veld / 10);
  return {lijn, rij};
}

int VeldVanNaam(const std::string& naam) {
  if (naam.size() != 2) return 0;
  const char lijn = static_cast<char>(naam[0] | 0x20);  // lower case
  const char rij = naam[1];
  if (lijn < 'a' || lijn > 'h' || rij < '1' || rij > '8') return 0;
  return 10 * (rij - '0') + 9 - (lijn - 'a');
}

std::string StukNaam(std::uint8_t stuk) {
  if (!(stuk & (Kant1 | Kant2)) || (stuk & Rand)) return "leeg";
  std::string naam = (stuk & Kant1) ? "witte " : "zwarte ";
  naam += (stuk & DameBit) ? "dam" : "schijf";
  return naam;
}

std::string VakNaam(int veld, std::uint8_t stuk, bool gekozen) {
  std::string naam = VeldNaam(veld) + ": " + StukNaam(stuk);
  if (gekozen) naam += ", gekozen";
  return naam;
}

std::string ZetNotatie(const Zet& zet) {
  const int n = zet.Lengte();
  if (n == 2) return VeldNaam(zet[0]) + "-" + VeldNaam(zet[1]);
  if (n < 3 || n % 3 != 0) return {};
  std::string tekst = VeldNaam(zet[0]);
  for (int i = 0; i < n; i += 3) tekst += "x" + VeldNaam(zet[i + 1]);
  return tekst;
}

Wie SpelerVan(int kant, bool tegenComputer) {
  if (tegenComputer) return kant == 1 ? Wie::Jij : Wie::Computer;
  return kant == 1 ? Wie::Wit : Wie::Zwart;
}

std::string ZetZin(const Stelling& voor, const Zet& zet, Wie wie) {
  const Onderwerp o = OnderwerpVan(wie);
  const std::string notatie = ZetNotatie(zet);
  if (notatie.empty()) return {};
  std::string zin = o.naam;
  if (zet.Lengte() == 2) {
    zin += " speelde " + notatie;
  } else {
    int schijven = 0;
    int dammen = 0;
    for (int i = 2; i < zet.Lengte(); i += 3) ++((voor.Bord[zet[i]] & DameBit) ? dammen : schijven);
    zin += " sloeg " + notatie + " en nam ";
    if (schijven > 0) zin += Aantal(schijven, "schijf", "schijven");
    if (schijven > 0 && dammen > 0) zin += " en ";
    if (dammen > 0) zin += Aantal(dammen, "dam", "dammen");
  }
  zin += ".";
  // A man that ends its move on the far row is crowned.
  Stelling na = voor;
  na.AanZet = (voor.Bord[zet[0]] & Kant1) ? 1 : 2;
  DoeZet(na, zet, true);
  const int naar = zet.Lengte() == 2 ? zet[1] : zet[zet.Lengte() - 2];
  if (!(voor.Bord[zet[0]] & DameBit) && (na.Bord[naar] & DameBit))
    zin += " Die schijf is nu een dam!";
  return zin;
}

std::string BeurtZin(Wie wie) {
  const Onderwerp o = OnderwerpVan(wie);
  return std::string(o.naam) + " " + o.zijn + " aan de beurt.";
}

std::string WinstZin(Wie winnaar, Wie verliezer, Afloop afloop) {
  const Onderwerp w = OnderwerpVan(winnaar);
  const Onderwerp v = OnderwerpVan(verliezer);
  std::string zin = std::string(w.naam) + " " + w.hebben + " gewonnen";
  zin += winnaar == Wie::Computer ? ". " : "! ";
  zin += v.naam;
  switch (afloop) {
    case Afloop::GeenStukken:
      zin += std::string(" ") + v.hebben + " geen schijven meer.";
      break;
    case Afloop::GeenZet:
      zin += " kan niet meer zetten.";
      break;
    case Afloop::Opgegeven:
      zin += " geeft het op.";
      break;
  }
  return zin;
}

}  // namespace velvik
