#include "store/regbestand.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <unordered_map>

#include "store/bestandstoegang.h"

namespace velvik {

namespace fs = std::filesystem;

namespace {

// Key paths and value names compare without regard to ASCII case, as in the registry.
std::string KleinGeschreven(std::string_view s) {
  std::string uit(s);
  for (char& c : uit) c = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
  return uit;
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

// The code point that starts at s[i] (i moved past it), or -1 for bytes that are no UTF-8.
long VolgendTeken(std::string_view s, std::size_t& i) {
  const auto c = static_cast<unsigned char>(s[i++]);
  if (c < 0x80) return c;
  const int volg = (c & 0xE0) == 0xC0 ? 1 : (c & 0xF0) == 0xE0 ? 2 : (c & 0xF8) == 0xF0 ? 3 : 0;
  if (volg == 0 || i + static_cast<std::size_t>(volg) > s.size()) return -1;
  long code = c & (0x3F >> volg);
  for (int k = 0; k < volg; ++k, ++i) {
    if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) return -1;
    code = (code << 6) | (s[i] & 0x3F);
  }
  constexpr long Min[] = {0, 0x80, 0x800, 0x10000};
  if (code < Min[volg] || code > 0x10FFFF || (code >= 0xD800 && code < 0xE000)) return -1;
  return code;
}

void VoegUtf8Toe(std::string& uit, std::uint32_t c) {
  const int volg = c < 0x80 ? 0 : c < 0x800 ? 1 : c < 0x10000 ? 2 : 3;
  uit += static_cast<char>((volg == 0 ? 0 : (0xF0u << (3 - volg)) & 0xFF) | (c >> (6 * volg)));
  for (int k = volg - 1; k >= 0; --k) uit += static_cast<char>(0x80 | ((c >> (6 * k)) & 0x3F));
}

// The UTF-16 code unit at byte i.
std::uint32_t Eenheid16(std::string_view s, std::size_t i) {
  return (static_cast<std::uint32_t>(s[i]) & 0xFF) | (static_cast<std::uint32_t>(s[i + 1]) & 0xFF)
                                                         << 8;
}

bool IsUtf8(std::string_view s) {
  for (std::size_t i = 0; i < s.size();)
    if (VolgendTeken(s, i) < 0) return false;
  return true;
}

// A hex number of 1 to max digits, the whole text.
std::optional<std::uint32_t> LeesHex(std::string_view s, std::size_t max = 8) {
  s = Trim(s);
  std::uint32_t n = 0;
  const auto [eind, fout] = std::from_chars(s.data(), s.data() + s.size(), n, 16);
  if (s.empty() || s.size() > max || fout != std::errc{} || eind != s.data() + s.size())
    return std::nullopt;
  return n;
}

// A quoted text with the escapes \\ and \" at the start of s; s is moved past it.
std::optional<std::string> LeesAanhalingstekst(std::string_view& s) {
  if (s.empty() || s.front() != '"') return std::nullopt;
  std::string tekst;
  for (std::size_t i = 1; i < s.size(); ++i) {
    if (s[i] == '"') {
      s.remove_prefix(i + 1);
      return tekst;
    }
    if (s[i] == '\\' && i + 1 < s.size() && (s[i + 1] == '\\' || s[i + 1] == '"')) ++i;
    tekst += s[i];
  }
  return std::nullopt;
}

// The name and the value of a value line; nullopt for a line that cannot be understood.
std::optional<std::pair<std::string, RegWaarde>> LeesWaardeRegel(std::string_view r) {
  std::string naam;
  if (r.front() == '@') {
    r.remove_prefix(1);
  } else if (auto n = LeesAanhalingstekst(r)) {
    naam = std::move(*n);
  } else {
    return std::nullopt;
  }
  r = Trim(r);
  if (r.empty() || r.front() != '=') return std::nullopt;
  r = Trim(r.substr(1));
  RegWaarde w;
  if (!r.empty() && r.front() == '"') {
    auto tekst = LeesAanhalingstekst(r);
    if (!tekst || !Trim(r).empty()) return std::nullopt;
    w.Gegevens.assign(tekst->begin(), tekst->end());
    w.Gegevens.push_back(0);
  } else if (r.starts_with("dword:")) {
    const auto n = LeesHex(r.substr(6));
    if (!n) return std::nullopt;
    w.Type = REG_DWORD;
    for (int i = 0; i < 4; ++i) w.Gegevens.push_back(static_cast<std::uint8_t>(*n >> (8 * i)));
  } else {
    // hex: is REG_BINARY (3), hex(n): type n; "-" (delete on import) is nothing to read.
    const std::size_t sluit = r.find("):");
    if (r.starts_with("hex:")) {
      w.Type = 3;
      r.remove_prefix(4);
    } else if (r.starts_with("hex(") && sluit != std::string_view::npos) {
      const auto type = LeesHex(r.substr(4, sluit - 4));
      if (!type) return std::nullopt;
      w.Type = *type;
      r.remove_prefix(sluit + 2);
    } else {
      return std::nullopt;
    }
    for (r = Trim(r); !r.empty();) {
      const std::size_t komma = r.find(',');
      const auto byte = LeesHex(r.substr(0, komma), 2);
      // A registry editor now and then leaves a comma after the last byte.
      if (!byte)
        return Trim(r.substr(0, komma)).empty() && komma == r.npos && !w.Gegevens.empty()
                   ? std::optional(std::pair(KleinGeschreven(naam), w))
                   : std::nullopt;
      w.Gegevens.push_back(static_cast<std::uint8_t>(*byte));
      r = komma == r.npos ? std::string_view{} : r.substr(komma + 1);
    }
  }
  return std::pair(KleinGeschreven(naam), std::move(w));
}

void SchrijfAanhalingstekst(std::string& uit, std::string_view tekst) {
  uit += '"';
  for (char c : tekst) {
    if (c == '\\' || c == '"') uit += '\\';
    uit += c;
  }
  uit += '"';
}

// A value line as a registry editor writes it: "text" for a REG_SZ that is one line of UTF-8
// followed by one zero byte, else hex(type): with the bytes continued after about 76 columns.
std::string WaardeRegel(std::string_view naam, const RegWaarde& w, std::string_view einde) {
  std::string uit = naam.empty() ? "@" : "";
  if (!naam.empty()) SchrijfAanhalingstekst(uit, naam);
  uit += '=';
  const std::string_view tekst(reinterpret_cast<const char*>(w.Gegevens.data()),
                               w.Gegevens.empty() ? 0 : w.Gegevens.size() - 1);
  bool alsTekst = w.Type == REG_SZ && !w.Gegevens.empty() && w.Gegevens.back() == 0;
  for (char c : tekst) alsTekst = alsTekst && (static_cast<unsigned char>(c) >= 0x20 || c == '\t');
  if (alsTekst && IsUtf8(tekst)) {
    SchrijfAanhalingstekst(uit, tekst);
    return uit;
  }
  char hex[20];
  std::snprintf(hex, sizeof hex, "hex(%x):", static_cast<unsigned>(w.Type));
  uit += hex;
  std::size_t kolom = uit.size();
  for (std::size_t i = 0; i < w.Gegevens.size(); ++i) {
    std::snprintf(hex, sizeof hex, i + 1 < w.Gegevens.size() ? "%02x," : "%02x", w.Gegevens[i]);
    uit += hex;
    kolom += 3;
    if (kolom > 76 && i + 1 < w.Gegevens.size()) {
      uit += "\\" + std::string(einde) + "  ";
      kolom = 2;
    }
  }
  return uit;
}

// A path the text form can hold: a root, then names separated by single backslashes.
bool IsGeldigPad(std::string_view pad) {
  return !pad.empty() && pad.find_first_of(std::string_view("\r\n\0[]", 5)) == pad.npos &&
         pad.front() != '\\' && pad.back() != '\\' && pad.find("\\\\") == pad.npos;
}

}  // namespace

fs::path RegisterBestandPad() {
  fs::path basis;
  if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg != nullptr && xdg[0] == '/') {
    basis = xdg;
  } else if (const char* thuis = std::getenv("HOME"); thuis != nullptr && thuis[0] == '/') {
    basis = fs::path(thuis) / ".config";
  } else {
    return {};
  }
  return basis / "VORLAK" / "Velvik.reg";
}

RegBestand RegBestand::Lees(const fs::path& pad) {
  RegBestand r;
  r.pad_ = pad;
  std::vector<std::uint8_t> bytes;
  const int fout = pad.empty() ? ENOENT : LeesBestand(pad, MaxRegisterGrootte, bytes, true);
  if (pad.empty()) r.probleem_ = "er is geen map voor de instellingen (HOME is niet gezet)";
  if (fout != 0 && fout != ENOENT)
    r.probleem_ = pad.string() + " kan niet gelezen worden (" + FoutTekst(fout) + ")";
  const std::string ruw(bytes.begin(), bytes.end());
  r.grootte_ = ruw.size();
  if (!r.probleem_.empty()) return r;
  // A registry editor writes UTF-16LE with a byte-order mark; the text is read as UTF-8 and
  // written back in the file's own encoding, so it must come back byte for byte.
  if (ruw.starts_with("\xFF\xFE")) {
    r.utf16_ = true;
    for (std::size_t i = 2; i + 1 < ruw.size(); i += 2) {
      std::uint32_t c = Eenheid16(ruw, i);
      if (c >= 0xD800 && c < 0xDC00 && i + 3 < ruw.size() && Eenheid16(ruw, i + 2) >= 0xDC00 &&
          Eenheid16(ruw, i + 2) < 0xE000) {
        c = 0x10000 + ((c - 0xD800) << 10) + (Eenheid16(ruw, i + 2) - 0xDC00);
        i += 2;
      }
      VoegUtf8Toe(r.tekst_, c);
    }
    if ("\xFF\xFE" + r.Codeer(r.tekst_) != ruw)
      r.probleem_ = pad.string() + " bevat tekens die niet bewaard kunnen worden";
  } else {
    r.tekst_ = ruw;
  }
  if (const std::size_t n = r.tekst_.find('\n'); n != std::string::npos && n > 0)
    r.einde_ = r.tekst_[n - 1] == '\r' ? "\r\n" : "\n";
  r.Ontleed();
  return r;
}

std::string RegBestand::Codeer(std::string_view utf8) const {
  if (!utf16_) return std::string(utf8);
  std::string uit;
  const auto Voeg = [&](long c) {
    uit += static_cast<char>(c & 0xFF);
    uit += static_cast<char>((c >> 8) & 0xFF);
  };
  for (std::size_t i = 0; i < utf8.size();) {
    const long c = VolgendTeken(utf8, i);
    if (c >= 0x10000) {
      Voeg(0xD800 + ((c - 0x10000) >> 10));
      Voeg(0xDC00 + ((c - 0x10000) & 0x3FF));
    } else {
      Voeg(c);
    }
  }
  return uit;
}

void RegBestand::Ontleed() {
  secties_.clear();
  regels_.clear();
  int sectie = -1;  // the section value lines belong to; none before the first usable header
  const std::string_view alles = tekst_;
  for (std::size_t pos = alles.starts_with("\xEF\xBB\xBF") ? 3 : 0; pos < alles.size();) {
    // One logical line: a line of a byte list ending in a backslash goes on in the next.
    Regel regel;
    regel.Begin = pos;
    std::string tekst;
    bool hex = false;  // "hex" seen so far in this line
    while (pos < alles.size()) {
      const std::size_t eind = std::min(alles.find('\n', pos), alles.size());
      regel.Volgende = std::min(eind + 1, alles.size());
      regel.Eind = eind > pos && alles[eind - 1] == '\r' ? eind - 1 : eind;
      const std::string_view stuk = Trim(alles.substr(pos, regel.Eind - pos));
      pos = regel.Volgende;
      // "hex" may run over the joint with the part before.
      const std::string naad =
          tekst.substr(tekst.size() - std::min<std::size_t>(tekst.size(), 2)) + std::string(stuk);
      hex = hex || naad.find("hex") != std::string::npos;
      const bool verder = !stuk.empty() && stuk.back() == '\\' && !stuk.starts_with("[") && hex;
      tekst += verder ? stuk.substr(0, stuk.size() - 1) : stuk;
      if (!verder) break;
    }
    const std::string_view r = tekst;
    if (r.empty() || r.front() == ';') continue;
    if (r.front() == '[') {
      const std::size_t sluit = r.rfind(']');
      const std::string pad =
          sluit == r.npos ? std::string() : KleinGeschreven(r.substr(1, sluit - 1));
      const bool geldig = IsGeldigPad(pad) && !pad.starts_with("-");
      sectie =
          geldig ? secties_.try_emplace(pad, static_cast<int>(secties_.size())).first->second : -1;
      regel.Kop = true;
    } else if (sectie < 0) {
      continue;
    } else if (auto w =
                   (r.front() == '"' || r.front() == '@') ? LeesWaardeRegel(r) : std::nullopt) {
      regel.Naam = std::move(w->first);
      regel.Waarde = std::move(w->second);
    } else {
      continue;
    }
    regel.Sectie = sectie;
    if (sectie >= 0) regels_.push_back(std::move(regel));
  }
}

int RegBestand::SectieVan(std::string_view sleutel) const {
  const auto plek = secties_.find(KleinGeschreven(sleutel));
  return plek == secties_.end() ? -1 : plek->second;
}

const RegWaarde* RegBestand::Zoek(std::string_view sleutel, std::string_view naam) const {
  const int sectie = SectieVan(sleutel);
  const std::string klein = KleinGeschreven(naam);
  // A value named twice reads as its last line.
  for (auto r = regels_.rbegin(); r != regels_.rend(); ++r)
    if (r->Sectie == sectie && !r->Kop && r->Naam == klein) return &r->Waarde;
  return nullptr;
}

bool RegBestand::Zet(std::string_view sleutel, std::string_view naam, const RegWaarde& waarde) {
  if (!probleem_.empty() || !IsGeldigPad(sleutel) || !IsUtf8(naam) ||
      naam.find_first_of(std::string_view("\r\n\0", 3)) != naam.npos)
    return false;
  const int sectie = SectieVan(sleutel);
  const std::string klein = KleinGeschreven(naam);
  const std::string nieuw = WaardeRegel(naam, waarde, einde_);
  // The value's own line is replaced; a new value follows the last line of its key.
  std::size_t van = tekst_.size(), tot = van;
  std::string tekst;
  const Regel* laatste = nullptr;
  for (const Regel& r : regels_) {
    if (r.Sectie != sectie || sectie < 0) continue;
    laatste = &r;
    if (!r.Kop && r.Naam == klein) {
      van = r.Begin;
      tot = r.Eind;
      tekst = nieuw;
    }
  }
  if (tekst.empty() && laatste != nullptr) {
    van = tot = laatste->Volgende;
    tekst = (laatste->Volgende == laatste->Eind ? einde_ : "") + nieuw + einde_;
  } else if (tekst.empty()) {
    // A new key: a section of its own at the end, after a blank line.
    const std::string_view t = tekst_;
    if (t.empty() || t == "\xEF\xBB\xBF") {
      tekst = "Windows Registry Editor Version 5.00" + einde_ + einde_;
    } else if (!t.ends_with('\n')) {
      tekst = einde_ + einde_;
    } else if (!t.ends_with("\n\n") && !t.ends_with("\n\r\n")) {
      tekst = einde_;
    }
    tekst += "[" + std::string(sleutel) + "]" + einde_ + nieuw + einde_ + einde_;
  }
  const std::size_t grootte =
      grootte_ - Codeer(tekst_.substr(van, tot - van)).size() + Codeer(tekst).size();
  if (grootte > MaxRegisterGrootte) return false;
  tekst_.replace(van, tot - van, tekst);
  grootte_ = grootte;
  Ontleed();
  return true;
}

int RegBestand::Bewaar() const {
  if (!probleem_.empty()) return EPERM;
  if (pad_.empty()) return ENOENT;
  // A file kept elsewhere through a link stays a link: its target is written, but only in a
  // folder that exists. Without a link, the settings folder (and the configuration folder
  // above it) are made when missing, nothing further up.
  const auto doel = SchrijfDoel(pad_);
  if (!doel) return errno;
  if (*doel == pad_) {
    ::mkdir(pad_.parent_path().parent_path().c_str(), 0700);
    ::mkdir(pad_.parent_path().c_str(), 0777);
  }
  if (::access(doel->c_str(), F_OK) == 0 && ::access(doel->c_str(), W_OK) != 0) return errno;
  // Earlier versions named their temporary files without a process id.
  RuimRestenOp(*doel, true);
  const std::string bytes = (utf16_ ? "\xFF\xFE" : "") + Codeer(tekst_);
  return VervangBestand(*doel,
                        [&](int fd) { return SchrijfAlles(fd, bytes.data(), bytes.size(), 0); });
}

}  // namespace velvik
