#include "store/pdn.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "rules/zettenlijst.h"
#include "store/bestandstoegang.h"

namespace velvik {

namespace {

// The square's name as white sees the board: files a..h from the left (units digit 9 is the
// left edge), ranks 1..8 from the bottom (the tens digit).
std::string Naam(int veld) {
  if (!IsBordVeld(veld)) return "?";
  return {static_cast<char>('a' + (9 - veld % 10)), static_cast<char>('0' + veld / 10)};
}

// The square of a written square, a name "c3" or a number "22"; 0 when it is none or a light
// square.
int LeesVeld(const std::string& t) {
  if (t.size() == 2 && std::isalpha(static_cast<unsigned char>(t[0]))) {
    const char lijn = static_cast<char>(std::tolower(static_cast<unsigned char>(t[0])));
    const char rij = t[1];
    if (lijn < 'a' || lijn > 'h' || rij < '1' || rij > '8') return 0;
    const int veld = 10 * (rij - '0') + 9 - (lijn - 'a');
    return IsDonkerVeld(veld) ? veld : 0;
  }
  if (t.empty() || t.size() > 2 ||
      !std::all_of(t.begin(), t.end(), [](unsigned char c) { return std::isdigit(c); }))
    return 0;
  return VeldVanPdnNummer(std::stoi(t));
}

const char* KantNaam(int kant) { return kant == 1 ? "wit" : "zwart"; }

// The landing squares of a move in order: one for a plain move, one for every leg of a capture.
std::vector<int> Landingen(const Zet& zet) {
  if (zet.Lengte() == 2) return {zet[1]};
  std::vector<int> uit;
  for (int i = 1; i < zet.Lengte(); i += 3) uit.push_back(zet[i]);
  return uit;
}

// The legal moves of p (none when the side to move has lost).
std::vector<Zet> LegaleZetten(const Stelling& p) {
  ZettenLijst lijst;
  Stelling kopie = p;
  std::vector<Zet> uit;
  if (!lijst.GenereerBord(kopie)) return uit;
  for (int i = 1; i <= lijst.Laatste(); ++i) uit.push_back(lijst(i));
  return uit;
}

std::string Bijgesneden(const std::string& t) {
  const auto begin = t.find_first_not_of(" \t\r\n");
  if (begin == std::string::npos) return "";
  return t.substr(begin, t.find_last_not_of(" \t\r\n") - begin + 1);
}

// A tag's value with its quotes and backslashes escaped, and no line breaks.
std::string TagWaarde(const std::string& waarde) {
  std::string uit;
  for (char c : waarde) {
    if (c == '\n' || c == '\r' || c == '\t') c = ' ';
    if (c == '"' || c == '\\') uit += '\\';
    uit += c;
  }
  return uit;
}

// One game as the scanner finds it: its tags, in order, and the words of its moves.
struct RuwePartij {
  std::vector<std::pair<std::string, std::string>> Tags;
  std::vector<std::string> Woorden;
  std::string Einde;  // the result written after the moves, if any

  const std::string* Tag(const std::string& naam) const {
    for (const auto& [n, w] : Tags)
      if (n == naam) return &w;
    return nullptr;
  }
};

bool IsUitslagWoord(const std::string& w) {
  return w == "2-0" || w == "0-2" || w == "1-1" || w == "0-0" || w == "1-0" || w == "0-1" ||
         w == "1/2-1/2" || w == "*";
}

PdnUitslag UitslagVan(const std::string& w) {
  if (w == "2-0" || w == "1-0") return PdnUitslag::WitWint;
  if (w == "0-2" || w == "0-1") return PdnUitslag::ZwartWint;
  if (w == "1-1" || w == "1/2-1/2") return PdnUitslag::Remise;
  return PdnUitslag::Open;
}

// Splits a PDN text into its games. Comments ({...} and ; to the end of the line), variations
// in brackets, escape lines (%) and annotation numbers ($n) are skipped. A game ends at its
// result or where the tags of the next one begin.
std::vector<RuwePartij> Scan(const std::string& t) {
  std::vector<RuwePartij> partijen;
  RuwePartij huidig;
  auto sluit = [&] {
    if (!huidig.Tags.empty() || !huidig.Woorden.empty() || !huidig.Einde.empty())
      partijen.push_back(std::move(huidig));
    huidig = {};
  };
  const std::size_t n = t.size();
  std::size_t i = 0;
  bool regelBegin = true;
  while (i < n) {
    const char c = t[i];
    if (c == '\n') {
      regelBegin = true;
      ++i;
      continue;
    }
    if (std::isspace(static_cast<unsigned char>(c))) {
      ++i;
      continue;
    }
    const bool wasRegelBegin = regelBegin;
    regelBegin = false;
    if (c == '%' && wasRegelBegin) {
      while (i < n && t[i] != '\n') ++i;
    } else if (c == ';') {
      while (i < n && t[i] != '\n') ++i;
    } else if (c == '{') {
      while (i < n && t[i] != '}') ++i;
      ++i;
    } else if (c == '(') {
      int diepte = 0;
      for (; i < n; ++i) {
        if (t[i] == '{') {
          while (i < n && t[i] != '}') ++i;
          if (i >= n) break;
        } else if (t[i] == '(') {
          ++diepte;
        } else if (t[i] == ')' && --diepte == 0) {
          ++i;
          break;
        }
      }
    } else if (c == '[') {
      if (!huidig.Woorden.empty() || !huidig.Einde.empty()) sluit();
      ++i;
      std::string naam, waarde;
      while (i < n && std::isspace(static_cast<unsigned char>(t[i]))) ++i;
      while (i < n && !std::isspace(static_cast<unsigned char>(t[i])) && t[i] != '"' && t[i] != ']')
        naam += t[i++];
      while (i < n && t[i] != '"' && t[i] != ']' && t[i] != '\n') ++i;
      if (i < n && t[i] == '"') {
        for (++i; i < n && t[i] != '"' && t[i] != '\n'; ++i) {
          if (t[i] == '\\' && i + 1 < n) ++i;
          waarde += t[i];
        }
      }
      while (i < n && t[i] != ']' && t[i] != '\n') ++i;
      if (i < n && t[i] == ']') ++i;
      if (!naam.empty()) huidig.Tags.emplace_back(naam, waarde);
    } else if (c == '$') {
      ++i;
      while (i < n && std::isdigit(static_cast<unsigned char>(t[i]))) ++i;
    } else if (c == ')' || c == '}' || c == ']') {
      ++i;
    } else {
      std::string woord;
      while (i < n && !std::isspace(static_cast<unsigned char>(t[i])) &&
             std::string_view("[]{}();").find(t[i]) == std::string_view::npos)
        woord += t[i++];
      if (IsUitslagWoord(woord)) {
        huidig.Einde = woord;
        sluit();
      } else {
        huidig.Woorden.push_back(std::move(woord));
      }
    }
  }
  sluit();
  return partijen;
}

// The squares of a written move ("c3xe5xg7", "22-18", "12.c3-d4!"), empty when the word is a
// move number only; nullopt when it is no move.
std::optional<std::vector<std::string>> ZetDelen(std::string w) {
  // A move number in front: "12." or "12...".
  std::size_t k = 0;
  while (k < w.size() && std::isdigit(static_cast<unsigned char>(w[k]))) ++k;
  if (k > 0 && k < w.size() && w[k] == '.') {
    while (k < w.size() && w[k] == '.') ++k;
    w.erase(0, k);
  }
  while (!w.empty() && std::string_view("!?*+#").find(w.back()) != std::string_view::npos)
    w.pop_back();
  if (w.empty()) return std::vector<std::string>{};
  std::vector<std::string> delen(1);
  for (char c : w) {
    if (c == '-' || c == 'x' || c == 'X' || c == ':') {
      if (delen.back().empty()) return std::nullopt;
      delen.emplace_back();
    } else {
      delen.back() += c;
    }
  }
  if (delen.size() < 2 || delen.back().empty()) return std::nullopt;
  return delen;
}

// Why the written move (its squares) is not a legal move of p, in words for the player.
std::string WaaromNiet(const Stelling& p, const std::vector<int>& velden,
                       const std::vector<Zet>& legaal) {
  const int kant = p.AanZet;
  const int van = velden[0];
  const std::uint8_t stuk = p.Bord[van];
  if (!(stuk & KantBit(kant))) {
    if (stuk & KantBit(3 - kant))
      return std::string("op ") + Naam(van) + " staat een stuk van " + KantNaam(3 - kant);
    return std::string("op ") + Naam(van) + " staat geen stuk";
  }
  const bool dam = stuk & DameBit;
  const std::uint8_t tegen = KantBit(3 - kant);
  // Is every step a capture of one piece of the other side, and where does the taken piece
  // stand from the landing square?
  bool slagVorm = true, verderGeland = false;
  for (std::size_t i = 0; i + 1 < velden.size(); ++i) {
    const int a = velden[i], b = velden[i + 1];
    int stap = 0;
    for (int d = 1; d <= 4; ++d) {
      const int r = Richtingen[d];
      if ((b - a) % r == 0 && (b - a) / r > 0 && (b - a) / r <= 7) {
        // On a diagonal when the walk from a reaches b without leaving the board.
        int t = a;
        while (t != b && !(p.Bord[t + r] & Rand)) t += r;
        if (t == b) {
          stap = r;
          break;
        }
      }
    }
    if (stap == 0) {
      slagVorm = false;
      break;
    }
    int gevonden = 0, laatste = 0;
    bool eigen = false;
    for (int t = a + stap; t != b; t += stap) {
      if (t == van) continue;
      if (p.Bord[t] & tegen) {
        ++gevonden;
        laatste = t;
      } else if (p.Bord[t] != Leeg) {
        eigen = true;
      }
    }
    if (gevonden != 1 || eigen || (!dam && b - a != 2 * stap)) {
      slagVorm = false;
      break;
    }
    if (laatste != b - stap) verderGeland = true;
  }
  bool moetSlaan = false;
  std::size_t meeste = 0;
  for (const Zet& z : legaal) {
    if (z.Lengte() != 2) moetSlaan = true;
    meeste = std::max(meeste, static_cast<std::size_t>(z.Lengte() / 3));
  }
  if (slagVorm && dam && verderGeland)
    return "een dam landt direct achter het stuk dat hij slaat, niet verder";
  if (slagVorm && moetSlaan && velden.size() - 1 < meeste)
    return "je moet de slag nemen die de meeste stukken slaat (hier " + std::to_string(meeste) +
           ")";
  if (!slagVorm && moetSlaan)
    return std::string("slaan is verplicht: ") + KantNaam(kant) + " moet hier een stuk slaan";
  if (!slagVorm && !dam && velden.size() == 2) {
    const int vooruit = kant == 1 ? 1 : -1;
    if ((velden[1] - van) * vooruit < 0) return "een schijf mag alleen vooruit zetten";
  }
  return "zo kan dat stuk hier niet zetten";
}

}  // namespace

int PdnNummer(int veld) {
  if (!IsDonkerVeld(veld)) return 0;
  const int rij = veld / 10, lijn = 9 - veld % 10;  // rank 1..8, file 0..7 from white's left
  return (8 - rij) * 4 + lijn / 2 + 1;
}

int VeldVanPdnNummer(int nummer) {
  if (nummer < 1 || nummer > 32) return 0;
  const int rij = 8 - (nummer - 1) / 4;
  const int lijn = 2 * ((nummer - 1) % 4) + (rij % 2 == 0 ? 1 : 0);
  return 10 * rij + 9 - lijn;
}

bool IsBeginPositie(const Stelling& p) {
  Stelling begin{};
  ZetBeginStelling(begin);
  if (p.AanZet != 1) return false;
  for (int v = 1; v <= 100; ++v) {
    const std::uint8_t a = p.Bord[v], b = begin.Bord[v];
    if ((a & ~NummerBits) != (b & ~NummerBits)) return false;
  }
  return true;
}

std::string PdnFen(const Stelling& p) {
  std::string fen = p.AanZet == 2 ? "B" : "W";
  for (int kant = 1; kant <= 2; ++kant) {
    fen += kant == 1 ? ":W" : ":B";
    bool eerste = true;
    for (int nummer = 1; nummer <= 32; ++nummer) {
      const std::uint8_t stuk = p.Bord[VeldVanPdnNummer(nummer)];
      if (!(stuk & KantBit(kant))) continue;
      if (!eerste) fen += ',';
      eerste = false;
      if (stuk & DameBit) fen += 'K';
      fen += std::to_string(nummer);
    }
  }
  return fen;
}

std::optional<Stelling> LeesPdnFen(const std::string& tekst, std::string& fout) {
  std::string fen;
  for (char c : tekst)
    if (!std::isspace(static_cast<unsigned char>(c)) && c != '"') fen += c;
  if (!fen.empty() && fen.back() == '.') fen.pop_back();
  std::vector<std::string> velden(1);
  for (char c : fen) {
    if (c == ':')
      velden.emplace_back();
    else
      velden.back() += c;
  }
  if (velden[0] != "W" && velden[0] != "B") {
    fout = "de stelling (FEN) begint niet met W of B voor wie aan zet is";
    return std::nullopt;
  }
  Stelling s{};
  ZetLegeStelling(s, velden[0] == "W" ? 1 : 2);
  int aantal[3] = {0, 0, 0};
  for (std::size_t f = 1; f < velden.size(); ++f) {
    const std::string& veld = velden[f];
    if (veld.empty()) continue;
    // Counters some programs add after the pieces (H for half moves, F for the move number).
    if (veld[0] != 'W' && veld[0] != 'B') continue;
    const int kant = veld[0] == 'W' ? 1 : 2;
    std::size_t begin = 1;
    while (begin <= veld.size()) {
      const std::size_t eind = std::min(veld.find(',', begin), veld.size());
      std::string stuk = veld.substr(begin, eind - begin);
      begin = eind + 1;
      if (stuk.empty()) continue;
      bool dam = false;
      if (stuk[0] == 'K' || stuk[0] == 'k') {
        dam = true;
        stuk.erase(0, 1);
      }
      // A range of square numbers, "21-32".
      int van = 0, tot = 0;
      if (const auto streep = stuk.find('-'); streep != std::string::npos) {
        const std::string a = stuk.substr(0, streep), b = stuk.substr(streep + 1);
        const bool cijfers =
            !a.empty() && !b.empty() && a.size() <= 2 && b.size() <= 2 &&
            std::all_of(a.begin(), a.end(), [](unsigned char c) { return std::isdigit(c); }) &&
            std::all_of(b.begin(), b.end(), [](unsigned char c) { return std::isdigit(c); });
        if (cijfers) {
          van = std::stoi(a);
          tot = std::stoi(b);
        }
        if (!cijfers || van < 1 || tot > 32 || van > tot) {
          fout = "in de stelling (FEN) is '" + stuk + "' geen rij velden";
          return std::nullopt;
        }
      } else {
        const int v = LeesVeld(stuk);
        if (v == 0) {
          fout = "in de stelling (FEN) is '" + stuk + "' geen donker veld van het bord";
          return std::nullopt;
        }
        van = tot = PdnNummer(v);
      }
      for (int nummer = van; nummer <= tot; ++nummer) {
        const int v = VeldVanPdnNummer(nummer);
        if (s.Bord[v] != Leeg) {
          fout = "in de stelling (FEN) staan twee stukken op " + Naam(v);
          return std::nullopt;
        }
        if (++aantal[kant] > 12) {
          fout =
              std::string("in de stelling (FEN) heeft ") + KantNaam(kant) + " meer dan 12 stukken";
          return std::nullopt;
        }
        if (!dam && ((kant == 1 && v / 10 == 8) || (kant == 2 && v / 10 == 1))) {
          fout = std::string("in de stelling (FEN) staat een ") + (kant == 1 ? "witte" : "zwarte") +
                 " schijf op " + Naam(v) + ", waar hij al dam zou zijn";
          return std::nullopt;
        }
        const int i = aantal[kant];
        s.Bord[v] = static_cast<std::uint8_t>(KantBit(kant) | i | (dam ? DameBit : 0));
        s.Stukken[kant][i] = static_cast<std::uint8_t>(v | (dam ? DameBit : 0));
      }
    }
  }
  if (aantal[s.AanZet] == 0) {
    fout = std::string("in de stelling (FEN) is ") + KantNaam(s.AanZet) + " aan zet, maar " +
           KantNaam(s.AanZet) + " heeft geen stukken";
    return std::nullopt;
  }
  s.Materiaal = static_cast<std::int16_t>(TelMateriaal(s));
  return s;
}

std::string PdnZet(const Stelling& voor, const Zet& zet) {
  if (zet.Lengte() == 2) return Naam(zet[0]) + "-" + Naam(zet[1]);
  const std::vector<int> landingen = Landingen(zet);
  bool dubbel = false;
  for (const Zet& ander : LegaleZetten(voor))
    if (!(ander == zet) && ander.Lengte() != 2 && ander[0] == zet[0] &&
        Landingen(ander).back() == landingen.back())
      dubbel = true;
  std::string t = Naam(zet[0]);
  if (dubbel) {
    for (int v : landingen) t += "x" + Naam(v);
  } else {
    t += "x" + Naam(landingen.back());
  }
  return t;
}

std::string PdnUitslagTekst(PdnUitslag uitslag) {
  switch (uitslag) {
    case PdnUitslag::WitWint:
      return "2-0";
    case PdnUitslag::ZwartWint:
      return "0-2";
    case PdnUitslag::Remise:
      return "1-1";
    case PdnUitslag::Open:
      break;
  }
  return "*";
}

std::string SchrijfPdn(const PdnPartij& partij) {
  std::string t;
  auto tag = [&](const char* naam, const std::string& waarde) {
    t += std::string("[") + naam + " \"" + TagWaarde(waarde) + "\"]\n";
  };
  const std::string uitslag = PdnUitslagTekst(partij.Uitslag);
  tag("Event", partij.Event);
  tag("Site", partij.Site);
  tag("Date", partij.Datum);
  tag("Round", partij.Ronde);
  tag("White", partij.Wit);
  tag("Black", partij.Zwart);
  tag("Result", uitslag);
  tag("GameType", PdnSpelType);
  tag("Variant", PdnVariant);
  if (!IsBeginPositie(partij.Begin)) {
    tag("SetUp", "1");
    tag("FEN", PdnFen(partij.Begin));
  }
  t += '\n';
  // The moves with their numbers, in lines of at most 79 characters.
  std::string regel;
  auto woord = [&](const std::string& w) {
    if (!regel.empty() && regel.size() + 1 + w.size() > 79) {
      t += regel + '\n';
      regel.clear();
    }
    if (!regel.empty()) regel += ' ';
    regel += w;
  };
  Stelling p = partij.Begin;
  int nummer = 1;
  for (std::size_t i = 0; i < partij.Zetten.size(); ++i) {
    const Zet& zet = partij.Zetten[i];
    std::string w;
    if (p.AanZet == 1)
      w = std::to_string(nummer) + ". ";
    else if (i == 0)
      w = std::to_string(nummer) + "... ";
    w += PdnZet(p, zet);
    woord(w);
    if (p.AanZet == 2) ++nummer;
    p = NaZet(p, zet);
  }
  woord(uitslag);
  t += regel + "\n\n";
  return t;
}

std::vector<std::string> PdnPartijNamen(const std::string& tekst) {
  std::vector<std::string> namen;
  for (const RuwePartij& r : Scan(tekst)) {
    const std::string* wit = r.Tag("White");
    const std::string* zwart = r.Tag("Black");
    const std::string* uitslag = r.Tag("Result");
    const std::string* datum = r.Tag("Date");
    std::string naam = (wit ? *wit : std::string("?")) + " - " + (zwart ? *zwart : "?");
    if (datum && datum->find_first_not_of("?.") != std::string::npos) naam += ", " + *datum;
    if (uitslag || !r.Einde.empty()) naam += ", " + (uitslag ? *uitslag : r.Einde);
    namen.push_back(naam);
  }
  return namen;
}

std::optional<PdnPartij> LeesPdn(const std::string& tekst, std::string& fout, int nummer) {
  const std::vector<RuwePartij> partijen = Scan(tekst);
  if (partijen.empty()) {
    fout = "in dit bestand staat geen partij";
    return std::nullopt;
  }
  if (nummer < 1 || nummer > static_cast<int>(partijen.size())) {
    fout = "dit bestand heeft " + std::to_string(partijen.size()) +
           (partijen.size() == 1 ? " partij" : " partijen") + ", geen partij " +
           std::to_string(nummer);
    return std::nullopt;
  }
  const RuwePartij& r = partijen[static_cast<std::size_t>(nummer - 1)];
  if (const std::string* type = r.Tag("GameType")) {
    const std::string soort = Bijgesneden(type->substr(0, type->find(',')));
    if (soort != "26" && soort != "25") {
      fout = "dit is een partij van een ander soort dammen (GameType " + soort +
             "); Velvik speelt op een bord van 8 bij 8 waarop wit begint";
      return std::nullopt;
    }
  }
  PdnPartij partij;
  if (const std::string* w = r.Tag("Event")) partij.Event = *w;
  if (const std::string* w = r.Tag("Site")) partij.Site = *w;
  if (const std::string* w = r.Tag("Date")) partij.Datum = *w;
  if (const std::string* w = r.Tag("Round")) partij.Ronde = *w;
  if (const std::string* w = r.Tag("White")) partij.Wit = *w;
  if (const std::string* w = r.Tag("Black")) partij.Zwart = *w;
  const std::string* uitslag = r.Tag("Result");
  partij.Uitslag = UitslagVan(uitslag ? *uitslag : r.Einde);
  ZetBeginStelling(partij.Begin);
  if (const std::string* fen = r.Tag("FEN")) {
    std::string reden;
    const auto begin = LeesPdnFen(*fen, reden);
    if (!begin) {
      fout = reden;
      return std::nullopt;
    }
    partij.Begin = *begin;
  }
  Stelling p = partij.Begin;
  int zetNummer = 1;
  for (const std::string& woord : r.Woorden) {
    const std::string wie =
        "zet " + std::to_string(zetNummer) + " van " + KantNaam(p.AanZet) + " (" + woord + ")";
    const auto delen = ZetDelen(woord);
    if (!delen) {
      // A bare move number ("12.") carries no move.
      const bool getal = woord.find_first_not_of("0123456789.") == std::string::npos &&
                         woord.find('.') != std::string::npos;
      if (getal) continue;
      fout = wie + ": dat is geen zet die ik kan lezen";
      return std::nullopt;
    }
    if (delen->empty()) continue;
    std::vector<int> velden;
    for (const std::string& d : *delen) {
      const int v = LeesVeld(d);
      if (v == 0) {
        fout = wie + ": '" + d + "' is geen donker veld van het bord";
        return std::nullopt;
      }
      velden.push_back(v);
    }
    const std::vector<Zet> legaal = LegaleZetten(p);
    if (legaal.empty()) {
      fout = wie + ": " + KantNaam(p.AanZet) + " kan niet meer zetten, de partij is al uit";
      return std::nullopt;
    }
    std::vector<const Zet*> passend;
    for (const Zet& z : legaal) {
      if (z[0] != velden[0]) continue;
      const std::vector<int> landingen = Landingen(z);
      if (landingen.back() != velden.back()) continue;
      // The squares written between must be landing squares of the move, in order.
      bool alles = true;
      std::size_t k = 0;
      for (std::size_t j = 1; j + 1 < velden.size() && alles; ++j) {
        while (k + 1 < landingen.size() && landingen[k] != velden[j]) ++k;
        alles = k + 1 < landingen.size();
        ++k;
      }
      if (alles) passend.push_back(&z);
    }
    if (passend.size() > 1) {
      fout = wie + ": er zijn meer slagen van " + Naam(velden[0]) + " naar " + Naam(velden.back()) +
             "; schrijf elk veld waar het stuk landt";
      return std::nullopt;
    }
    if (passend.empty()) {
      fout = wie + " mag niet: " + WaaromNiet(p, velden, legaal);
      return std::nullopt;
    }
    partij.Zetten.push_back(*passend[0]);
    if (p.AanZet == 2) ++zetNummer;
    p = NaZet(p, *passend[0]);
  }
  return partij;
}

namespace {

std::string Bericht(const std::filesystem::path& pad, const char* handeling,
                    const std::string& reden) {
  std::string naam = pad.filename().string();
  if (naam.empty()) naam = pad.string();
  return "\"" + naam + "\" kan niet " + handeling + " worden: " + reden + ".";
}

// A file of thousands of games is a few MB; a larger one is not read.
constexpr std::size_t MaxPdnBytes = 16u << 20;

}  // namespace

bool IsPdnPad(const std::filesystem::path& pad) {
  std::string ext = pad.extension().string();
  for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return ext == ".pdn";
}

std::string SchrijfPdnBestand(const std::filesystem::path& pad, const PdnPartij& partij) {
  const std::string tekst = SchrijfPdn(partij);
  const int r = VervangBestand(
      pad, std::span(reinterpret_cast<const std::uint8_t*>(tekst.data()), tekst.size()));
  return r == 0 ? "" : Bericht(pad, "opgeslagen", FoutTekst(r, true));
}

std::optional<PdnPartij> LeesPdnBestand(
    const std::filesystem::path& pad, std::string& fout,
    const std::function<int(const std::vector<std::string>&)>& kies) {
  std::vector<std::uint8_t> bytes;
  const int r = LeesBestand(pad, MaxPdnBytes + 1, bytes);
  if (r != 0) {
    fout = Bericht(pad, "geopend", FoutTekst(r, false));
    return std::nullopt;
  }
  if (bytes.size() > MaxPdnBytes) {
    fout = Bericht(pad, "geopend", "het bestand is te groot");
    return std::nullopt;
  }
  const std::string tekst(bytes.begin(), bytes.end());
  int nummer = 1;
  if (kies) {
    const std::vector<std::string> namen = PdnPartijNamen(tekst);
    if (namen.size() > 1) nummer = kies(namen);
    if (nummer == 0) {
      fout.clear();
      return std::nullopt;
    }
  }
  std::string reden;
  auto partij = LeesPdn(tekst, reden, nummer);
  if (!partij) fout = Bericht(pad, "geopend", reden);
  return partij;
}

}  // namespace velvik
