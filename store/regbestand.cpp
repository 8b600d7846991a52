#include "store/regbestand.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <optional>
#include <unordered_map>
#include <unordered_set>

namespace velvik {

namespace {

constexpr std::string_view Kopregel = "Windows Registry Editor Version 5.00";

struct Root {
  std::string_view Naam;
  std::uint32_t Greep;
};
constexpr std::array<Root, 5> Roots = {{
    {"HKEY_CLASSES_ROOT", HKEY_CLASSES_ROOT},
    {"HKEY_CURRENT_USER", HKEY_CURRENT_USER},
    {"HKEY_LOCAL_MACHINE", HKEY_LOCAL_MACHINE},
    {"HKEY_USERS", HKEY_USERS},
    {"HKEY_CURRENT_CONFIG", HKEY_CURRENT_CONFIG},
}};

char Klein(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

std::string KleinGeschreven(std::string_view s) {
  std::string uit(s);
  for (char& c : uit) c = Klein(c);
  return uit;
}

bool Gelijk(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (Klein(a[i]) != Klein(b[i])) return false;
  return true;
}

// True when pad lies below voorouder (not equal to it).
bool LigtOnder(std::string_view pad, std::string_view voorouder) {
  return pad.size() > voorouder.size() + 1 && pad[voorouder.size()] == '\\' &&
         Gelijk(pad.substr(0, voorouder.size()), voorouder);
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
    s.remove_suffix(1);
  return s;
}

int HexCijfer(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// A hex number of 1 to 8 digits, the whole text.
std::optional<std::uint32_t> LeesHex(std::string_view s) {
  s = Trim(s);
  if (s.empty() || s.size() > 8) return std::nullopt;
  std::uint32_t n = 0;
  for (char c : s) {
    const int d = HexCijfer(c);
    if (d < 0) return std::nullopt;
    n = n * 16 + static_cast<std::uint32_t>(d);
  }
  return n;
}

// A comma-separated list of bytes ("01,ff,2a"); an empty list is allowed.
std::optional<std::vector<std::uint8_t>> LeesBytes(std::string_view s) {
  std::vector<std::uint8_t> bytes;
  s = Trim(s);
  if (s.empty()) return bytes;
  while (true) {
    const std::size_t komma = s.find(',');
    const std::string_view stuk = Trim(s.substr(0, komma));
    if (stuk.size() > 2) return std::nullopt;
    const auto waarde = LeesHex(stuk);
    if (!waarde) {
      // regedit leaves a comma after the last byte of a continued list now and then
      if (stuk.empty() && komma == std::string_view::npos && !bytes.empty()) return bytes;
      return std::nullopt;
    }
    bytes.push_back(static_cast<std::uint8_t>(*waarde));
    if (komma == std::string_view::npos) return bytes;
    s.remove_prefix(komma + 1);
  }
}

// A quoted text with the escapes \\ and \" at the start of s; s is moved past it.
std::optional<std::string> LeesAanhalingstekst(std::string_view& s) {
  if (s.empty() || s.front() != '"') return std::nullopt;
  std::string tekst;
  for (std::size_t i = 1; i < s.size(); ++i) {
    const char c = s[i];
    if (c == '"') {
      s.remove_prefix(i + 1);
      return tekst;
    }
    if (c == '\\' && i + 1 < s.size() && (s[i + 1] == '\\' || s[i + 1] == '"')) {
      tekst += s[++i];
    } else {
      tekst += c;
    }
  }
  return std::nullopt;  // no closing quote
}

// The root's own spelling followed by the rest of the path; nullopt for an unknown root or a
// malformed path.
std::optional<std::string> NormaalPad(std::string_view pad) {
  const std::size_t streep = pad.find('\\');
  const std::string_view root = pad.substr(0, streep);
  for (const Root& r : Roots) {
    if (!Gelijk(root, r.Naam)) continue;
    const std::string_view rest =
        streep == std::string_view::npos ? std::string_view{} : pad.substr(streep + 1);
    if (streep != std::string_view::npos && rest.empty()) return std::string(r.Naam);
    if (!IsGeldigSubPad(rest)) return std::nullopt;
    std::string uit(r.Naam);
    if (!rest.empty()) uit += '\\' + std::string(rest);
    return uit;
  }
  return std::nullopt;
}

std::optional<RegWaarde> LeesWaardeRegel(std::string_view regel) {
  RegWaarde w;
  if (regel.front() == '@') {
    regel.remove_prefix(1);
  } else {
    auto naam = LeesAanhalingstekst(regel);
    if (!naam || !IsGeldigeNaam(*naam)) return std::nullopt;
    w.Naam = std::move(*naam);
  }
  regel = Trim(regel);
  if (regel.empty() || regel.front() != '=') return std::nullopt;
  regel = Trim(regel.substr(1));

  if (!regel.empty() && regel.front() == '"') {
    auto tekst = LeesAanhalingstekst(regel);
    if (!tekst || !Trim(regel).empty()) return std::nullopt;
    w.Type = REG_SZ;
    w.Gegevens.assign(tekst->begin(), tekst->end());
    w.Gegevens.push_back(0);
    return w;
  }
  if (regel.starts_with("dword:")) {
    const auto n = LeesHex(regel.substr(6));
    if (!n) return std::nullopt;
    w.Type = REG_DWORD;
    for (int i = 0; i < 4; ++i) w.Gegevens.push_back(static_cast<std::uint8_t>(*n >> (8 * i)));
    return w;
  }
  std::size_t begin = 0;
  if (regel.starts_with("hex:")) {
    w.Type = REG_BINARY;
    begin = 4;
  } else if (regel.starts_with("hex(")) {
    const std::size_t sluit = regel.find("):");
    if (sluit == std::string_view::npos) return std::nullopt;
    const auto type = LeesHex(regel.substr(4, sluit - 4));
    if (!type) return std::nullopt;
    w.Type = *type;
    begin = sluit + 2;
  } else {
    return std::nullopt;  // includes "-", which deletes a value on import: nothing to keep
  }
  auto bytes = LeesBytes(regel.substr(begin));
  if (!bytes) return std::nullopt;
  w.Gegevens = std::move(*bytes);
  return w;
}

// Files written by regedit itself are UTF-16LE with a byte-order mark; the rest is UTF-8.
std::string NaarUtf8(std::string_view tekst) {
  if (tekst.starts_with("\xEF\xBB\xBF")) return std::string(tekst.substr(3));
  if (!tekst.starts_with("\xFF\xFE")) return std::string(tekst);
  std::string uit;
  auto eenheid = [&](std::size_t i) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(tekst[i])) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(tekst[i + 1])) << 8;
  };
  for (std::size_t i = 2; i + 1 < tekst.size(); i += 2) {
    std::uint32_t c = eenheid(i);
    if (c >= 0xD800 && c < 0xDC00 && i + 3 < tekst.size()) {
      const std::uint32_t laag = eenheid(i + 2);
      if (laag >= 0xDC00 && laag < 0xE000) {
        c = 0x10000 + ((c - 0xD800) << 10) + (laag - 0xDC00);
        i += 2;
      }
    }
    if (c >= 0xD800 && c < 0xE000) c = 0xFFFD;  // a lone surrogate
    if (c < 0x80) {
      uit += static_cast<char>(c);
    } else if (c < 0x800) {
      uit += static_cast<char>(0xC0 | (c >> 6));
      uit += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      uit += static_cast<char>(0xE0 | (c >> 12));
      uit += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      uit += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      uit += static_cast<char>(0xF0 | (c >> 18));
      uit += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
      uit += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      uit += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return uit;
}

bool IsUtf8(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size()) {
    const auto c = static_cast<unsigned char>(s[i]);
    int volg = 0;
    std::uint32_t min = 0;
    if (c < 0x80) {
      ++i;
      continue;
    } else if ((c & 0xE0) == 0xC0) {
      volg = 1;
      min = 0x80;
    } else if ((c & 0xF0) == 0xE0) {
      volg = 2;
      min = 0x800;
    } else if ((c & 0xF8) == 0xF0) {
      volg = 3;
      min = 0x10000;
    } else {
      return false;
    }
    if (i + volg >= s.size()) return false;
    std::uint32_t code = c & (0x3F >> volg);
    for (int k = 1; k <= volg; ++k) {
      const auto b = static_cast<unsigned char>(s[i + k]);
      if ((b & 0xC0) != 0x80) return false;
      code = (code << 6) | (b & 0x3F);
    }
    if (code < min || code > 0x10FFFF || (code >= 0xD800 && code < 0xE000)) return false;
    i += volg + 1;
  }
  return true;
}

// A REG_SZ value can be written as "text" when its bytes are one line of UTF-8 text followed
// by exactly one zero byte; anything else goes out as hex(1) and comes back byte for byte.
bool KanAlsTekst(const RegWaarde& w) {
  if (w.Type != REG_SZ || w.Gegevens.empty() || w.Gegevens.back() != 0) return false;
  const std::string_view tekst(reinterpret_cast<const char*>(w.Gegevens.data()),
                               w.Gegevens.size() - 1);
  for (char c : tekst)
    if (static_cast<unsigned char>(c) < 0x20 && c != '\t') return false;
  return IsUtf8(tekst);
}

void SchrijfAanhalingstekst(std::string& uit, std::string_view tekst) {
  uit += '"';
  for (char c : tekst) {
    if (c == '\\' || c == '"') uit += '\\';
    uit += c;
  }
  uit += '"';
}

// Bytes as regedit lists them: "xx,xx,..." with a continuation after about 76 columns.
void SchrijfBytes(std::string& uit, std::size_t kolom, const std::vector<std::uint8_t>& bytes) {
  char hex[4];
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    std::snprintf(hex, sizeof hex, "%02x", bytes[i]);
    uit += hex;
    kolom += 2;
    if (i + 1 == bytes.size()) break;
    uit += ',';
    ++kolom;
    if (kolom > 76) {
      uit += "\\\n  ";
      kolom = 2;
    }
  }
}

void SchrijfWaarde(std::string& uit, const RegWaarde& w) {
  const std::size_t begin = uit.size();
  if (w.Naam.empty()) {
    uit += '@';
  } else {
    SchrijfAanhalingstekst(uit, w.Naam);
  }
  uit += '=';
  if (KanAlsTekst(w)) {
    SchrijfAanhalingstekst(uit, std::string_view(reinterpret_cast<const char*>(w.Gegevens.data()),
                                                 w.Gegevens.size() - 1));
  } else if (w.Type == REG_DWORD && w.Gegevens.size() == 4) {
    const std::uint32_t n = w.Gegevens[0] | w.Gegevens[1] << 8 | w.Gegevens[2] << 16 |
                            static_cast<std::uint32_t>(w.Gegevens[3]) << 24;
    char hex[16];
    std::snprintf(hex, sizeof hex, "dword:%08x", static_cast<unsigned>(n));
    uit += hex;
  } else {
    if (w.Type == REG_BINARY) {
      uit += "hex:";
    } else {
      char kop[20];
      std::snprintf(kop, sizeof kop, "hex(%x):", static_cast<unsigned>(w.Type));
      uit += kop;
    }
    SchrijfBytes(uit, uit.size() - begin, w.Gegevens);
  }
  uit += '\n';
}

}  // namespace

std::string_view RootNaam(std::uint32_t root) {
  for (const Root& r : Roots)
    if (r.Greep == root) return r.Naam;
  return {};
}

bool IsGeldigeNaam(std::string_view naam) {
  return naam.find_first_of(std::string_view("\r\n\0", 3)) == std::string_view::npos;
}

bool IsGeldigSubPad(std::string_view pad) {
  if (pad.empty()) return true;
  if (!IsGeldigeNaam(pad) || pad.front() == '\\' || pad.back() == '\\') return false;
  return pad.find("\\\\") == std::string_view::npos;
}

const RegWaarde* RegSleutel::ZoekWaarde(std::string_view naam) const {
  for (const RegWaarde& w : Waarden)
    if (Gelijk(w.Naam, naam)) return &w;
  return nullptr;
}

void RegSleutel::ZetWaarde(RegWaarde waarde) {
  for (RegWaarde& w : Waarden) {
    if (Gelijk(w.Naam, waarde.Naam)) {
      w.Type = waarde.Type;
      w.Gegevens = std::move(waarde.Gegevens);
      return;
    }
  }
  Waarden.push_back(std::move(waarde));
}

const RegSleutel* RegBoom::Zoek(std::string_view pad) const {
  for (const RegSleutel& s : Sleutels)
    if (Gelijk(s.Pad, pad)) return &s;
  return nullptr;
}

bool RegBoom::Bestaat(std::string_view pad) const {
  for (const RegSleutel& s : Sleutels)
    if (Gelijk(s.Pad, pad) || LigtOnder(s.Pad, pad)) return true;
  return false;
}

RegSleutel& RegBoom::Maak(std::string_view pad) {
  for (RegSleutel& s : Sleutels)
    if (Gelijk(s.Pad, pad)) return s;
  Sleutels.push_back(RegSleutel{std::string(pad), {}});
  return Sleutels.back();
}

RegBoom LeesRegTekst(std::string_view ruw) {
  const std::string tekst = NaarUtf8(ruw);
  RegBoom boom;
  // Keys and their values by name in lower case, so that each line finds its key and value
  // at once however many there are: reading takes time in proportion to the text.
  std::unordered_map<std::string, std::size_t> sleutelPlek;
  std::vector<std::unordered_map<std::string, std::size_t>> waardePlek;
  // The section the value lines belong to; none (GeenSectie) at first.
  constexpr std::size_t GeenSectie = static_cast<std::size_t>(-1);
  std::size_t huidige = GeenSectie;

  std::size_t pos = 0;
  std::string regel;
  while (pos < tekst.size()) {
    // One logical line: a line ending in a backslash goes on in the next one.
    regel.clear();
    bool hex = false;  // "hex" seen so far in this logical line
    while (pos < tekst.size()) {
      std::size_t eind = tekst.find('\n', pos);
      if (eind == std::string::npos) eind = tekst.size();
      std::string_view stuk = Trim(std::string_view(tekst).substr(pos, eind - pos));
      pos = eind + 1;
      // "hex" may run over the joint with the part before.
      std::string naad = regel.substr(regel.size() - std::min<std::size_t>(regel.size(), 2));
      naad += stuk;
      hex = hex || naad.find("hex") != std::string::npos;
      // Only byte lists are continued; a stray backslash elsewhere ends its line.
      if (!stuk.empty() && stuk.back() == '\\' && !stuk.starts_with("[") && hex) {
        regel += stuk.substr(0, stuk.size() - 1);
        continue;
      }
      regel += stuk;
      break;
    }
    const std::string_view r = Trim(regel);
    if (r.empty() || r.front() == ';') continue;

    if (r.front() == '[') {
      huidige = GeenSectie;  // values after an unusable header belong to nothing
      const std::size_t sluit = r.rfind(']');
      if (sluit == std::string_view::npos || r.starts_with("[-")) continue;
      const auto pad = NormaalPad(r.substr(1, sluit - 1));
      if (!pad) continue;
      const auto [plek, nieuw] =
          sleutelPlek.try_emplace(KleinGeschreven(*pad), boom.Sleutels.size());
      if (nieuw) {
        boom.Sleutels.push_back(RegSleutel{*pad, {}});
        waardePlek.emplace_back();
      }
      huidige = plek->second;
      continue;
    }
    if (huidige == GeenSectie || (r.front() != '"' && r.front() != '@')) continue;
    auto w = LeesWaardeRegel(r);
    if (!w) continue;
    // A value named twice keeps its first place and takes the last data.
    RegSleutel& sleutel = boom.Sleutels[huidige];
    const auto [plek, nieuw] =
        waardePlek[huidige].try_emplace(KleinGeschreven(w->Naam), sleutel.Waarden.size());
    if (nieuw) {
      sleutel.Waarden.push_back(std::move(*w));
    } else {
      sleutel.Waarden[plek->second].Type = w->Type;
      sleutel.Waarden[plek->second].Gegevens = std::move(w->Gegevens);
    }
  }
  return boom;
}

std::string SchrijfRegTekst(const RegBoom& boom) {
  // Every key that has a key below it.
  std::unordered_set<std::string> ouders;
  for (const RegSleutel& s : boom.Sleutels) {
    const std::string pad = KleinGeschreven(s.Pad);
    for (std::size_t i = pad.find('\\'); i != std::string::npos; i = pad.find('\\', i + 1))
      ouders.insert(pad.substr(0, i));
  }
  std::string uit(Kopregel);
  uit += "\n\n";
  for (const RegSleutel& s : boom.Sleutels) {
    // An empty key with subkeys needs no section: its subkeys' sections imply it.
    if (s.Waarden.empty() && ouders.contains(KleinGeschreven(s.Pad))) continue;
    uit += '[' + s.Pad + "]\n";
    for (const RegWaarde& w : s.Waarden) SchrijfWaarde(uit, w);
    uit += '\n';
  }
  return uit;
}

}  // namespace velvik
