#include "store/instellingen.h"

#include <iconv.h>
#include <locale.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>

#include "basis/bytes.h"
#include "store/bestandstoegang.h"
#include "store/voortgang.h"

namespace velvik {

namespace fs = std::filesystem;

namespace {

// Key paths and value names compare without regard to ASCII case, as in the registry.
std::string Klein(std::string_view s) {
  std::string uit(s);
  for (char& c : uit) c = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
  return uit;
}

std::string_view Trim(std::string_view s) {
  const std::size_t begin = std::min(s.find_first_not_of(" \t"), s.size());
  return s.substr(begin, s.find_last_not_of(" \t") + 1 - begin);
}

// The text in another encoding; nullopt when it is not valid in its own.
std::optional<std::string> Omgezet(std::string_view tekst, const char* van, const char* naar) {
  const iconv_t omzetter = ::iconv_open(naar, van);
  if (omzetter == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
  std::string uit(2 * tekst.size(), '\0');  // UTF-8 <-> UTF-16 at most doubles the bytes
  char* in = const_cast<char*>(tekst.data());
  char* op = uit.data();
  std::size_t inOver = tekst.size(), uitOver = uit.size();
  const bool goed = ::iconv(omzetter, &in, &inOver, &op, &uitOver) != static_cast<std::size_t>(-1);
  ::iconv_close(omzetter);
  if (!goed) return std::nullopt;
  uit.resize(uit.size() - uitOver);
  return uit;
}

bool IsUtf8(std::string_view s) { return Omgezet(s, "UTF-8", "UTF-16LE").has_value(); }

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
  std::string tekst;
  for (std::size_t i = 1; s.starts_with('"') && i < s.size(); ++i) {
    if (s[i] == '"') {
      s.remove_prefix(i + 1);
      return tekst;
    }
    if (s[i] == '\\' && i + 1 < s.size() && (s[i + 1] == '\\' || s[i + 1] == '"')) ++i;
    tekst += s[i];
  }
  return std::nullopt;
}

// The name (in lower case) and the value of a value line; false for any other line.
bool LeesWaardeRegel(std::string_view r, std::string& naamUit, RegWaarde& w) {
  const bool standaard = r.starts_with('@');  // the key's default value, named ""
  if (standaard) r.remove_prefix(1);
  const auto naam = standaard ? std::optional<std::string>("") : LeesAanhalingstekst(r);
  r = Trim(r);
  if (!naam || !r.starts_with('=')) return false;
  r = Trim(r.substr(1));
  if (r.starts_with('"')) {
    const auto tekst = LeesAanhalingstekst(r);
    if (!tekst || !Trim(r).empty()) return false;
    w.Gegevens.assign(tekst->begin(), tekst->end());
    w.Gegevens.push_back(0);
  } else if (r.starts_with("dword:")) {
    const auto n = LeesHex(r.substr(6));
    if (!n) return false;
    w.Type = REG_DWORD;
    VoegToeLE(w.Gegevens, *n);
  } else {
    // hex: is REG_BINARY (3), hex(n): type n, then the bytes; "-" (delete on import) is nothing.
    const std::string_view soort = r.substr(0, r.find(':'));
    const auto type = soort == "hex" ? std::optional<std::uint32_t>(3)
                      : soort.starts_with("hex(") && soort.ends_with(')')
                          ? LeesHex(soort.substr(4, soort.size() - 5))
                          : std::nullopt;
    if (!type || soort.size() == r.size()) return false;
    w.Type = *type;
    r = Trim(r.substr(soort.size() + 1));
    // A registry editor now and then leaves a comma after the last byte.
    if (r.size() > 1 && r.ends_with(',')) r.remove_suffix(1);
    for (std::size_t komma = 0; !r.empty(); r.remove_prefix(std::min(komma + 1, r.size()))) {
      komma = std::min(r.find(','), r.size());
      const auto byte = LeesHex(r.substr(0, komma), 2);
      if (!byte) return false;
      w.Gegevens.push_back(static_cast<std::uint8_t>(*byte));
    }
  }
  naamUit = Klein(*naam);
  return true;
}

std::string Aanhalingstekst(std::string_view tekst) {
  std::string uit = "\"";
  for (char c : tekst) {
    if (c == '\\' || c == '"') uit += '\\';
    uit += c;
  }
  return uit += '"';
}

// A REG_SZ value line as a registry editor writes it: "text" when the text is one line of UTF-8,
// else hex(1): with its bytes and the zero byte, continued after about 76 columns.
std::string WaardeRegel(std::string_view naam, std::string_view tekst, std::string_view einde) {
  std::string uit = (naam.empty() ? "@" : Aanhalingstekst(naam)) + "=";
  if (IsUtf8(tekst) && std::none_of(tekst.begin(), tekst.end(),
                                    [](unsigned char c) { return c < 0x20 && c != '\t'; }))
    return uit + Aanhalingstekst(tekst);
  constexpr char Cijfers[] = "0123456789abcdef";
  uit += "hex(1):";
  for (std::size_t i = 0, kolom = uit.size(); i <= tekst.size(); ++i) {
    const auto b = static_cast<unsigned char>(i < tekst.size() ? tekst[i] : 0);
    uit += {Cijfers[b >> 4], Cijfers[b & 15], ','};
    if ((kolom += 3) > 76 && i < tekst.size()) {
      uit += "\\" + std::string(einde) + "  ";
      kolom = 2;
    }
  }
  uit.pop_back();  // no comma after the last byte
  return uit;
}

// A path the text form can hold: a root, then names separated by single backslashes.
bool IsGeldigPad(std::string_view pad) {
  return !pad.empty() && pad.find_first_of(std::string_view("\r\n\0[]", 5)) == pad.npos &&
         pad.front() != '\\' && pad.back() != '\\' && pad.find("\\\\") == pad.npos;
}

// "Software\VORLAK\" followed by the application's title.
const std::string InstellingenSleutel = "Software\\VORLAK\\Velvik";

// A value whose data is longer than this reads as missing.
constexpr std::size_t LeesBufferGrootte = 1024;

// The decimal numeral at the start of a text (blanks before it skipped), rounded to the nearest
// integer with ties to the even one; 0 when the text does not start with a numeral. Numbers
// beyond the 32-bit range are held at its ends.
std::int32_t GetalUitTekst(std::string_view t) {
  std::string s(t.substr(std::min(t.size(), t.find_first_not_of(" \t"))));
  // Only what a decimal numeral is made of: strtod would also take "inf", "nan" and "0x1A", of
  // which only the "0" is a numeral.
  s.resize(std::min(s.size(), s.find_first_not_of("+-.0123456789eE")));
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

// A key's header or a value's line(s): [Begin, Eind) in the file's text, its line end up to
// Volgende.
struct Regel {
  std::size_t Begin = 0, Eind = 0, Volgende = 0;
  std::string Sleutel;  // the key it belongs to, in lower case
  bool Kop = false;     // the key's header
  std::string Naam;     // the value's name in lower case
  RegWaarde Waarde;
};

// The settings file in memory: its text and where each key's header and each value stand in it.
struct RegBestand {
  fs::path Pad;
  std::string Probleem;  // empty when the store can be used, else why not, in Dutch
  std::string Tekst;     // the file as UTF-8, a UTF-8 byte-order mark (if any) included
  bool Utf16 = false;    // the file is UTF-16LE with a byte-order mark
  std::string Einde = "\n";
  std::vector<Regel> Regels;

  // A missing file is an empty, usable store.
  static RegBestand Lees() {
    RegBestand r;
    const fs::path pad = r.Pad = GebruikersPad("XDG_CONFIG_HOME", ".config", "Velvik.reg");
    std::vector<std::uint8_t> bytes;
    // One byte more than allowed shows a file that is too big.
    int fout = pad.empty() ? ENOENT : LeesBestand(pad, MaxRegisterGrootte + 1, bytes);
    if (bytes.size() > MaxRegisterGrootte) fout = EFBIG;
    if (pad.empty()) r.Probleem = "er is geen map voor de instellingen (HOME is niet gezet)";
    if (fout != 0 && fout != ENOENT)
      r.Probleem = pad.string() + " kan niet gelezen worden (" + FoutTekst(fout) + ")";
    r.Tekst.assign(bytes.begin(), bytes.end());
    // A registry editor writes UTF-16LE with a byte-order mark; its text is kept as UTF-8 and
    // written back as UTF-16LE, which gives every valid file back byte for byte.
    r.Utf16 = r.Tekst.starts_with("\xFF\xFE");
    if (r.Utf16) {
      const auto tekst = Omgezet(std::string_view(r.Tekst).substr(2), "UTF-16LE", "UTF-8");
      if (!tekst) r.Probleem = pad.string() + " bevat tekens die niet bewaard kunnen worden";
      r.Tekst = tekst.value_or("");
    }
    if (!r.Probleem.empty()) r.Tekst.clear();
    if (const std::size_t n = r.Tekst.find('\n'); n != std::string::npos && n > 0)
      r.Einde = r.Tekst[n - 1] == '\r' ? "\r\n" : "\n";
    r.Ontleed();
    return r;
  }

  const RegWaarde* Zoek(std::string_view sleutel, std::string_view naam) const {
    const std::string pad = Klein(sleutel), klein = Klein(naam);
    // A value named twice reads as its last line.
    for (auto r = Regels.rbegin(); r != Regels.rend(); ++r)
      if (r->Sleutel == pad && !r->Kop && r->Naam == klein) return &r->Waarde;
    return nullptr;
  }

  // Sets a REG_SZ value (the text and a terminating zero byte) in memory; false (nothing
  // changed) when the store cannot be used, the name or path cannot be written, or the file would
  // grow past MaxRegisterGrootte.
  bool Zet(std::string_view sleutel, std::string_view naam, std::string_view waarde) {
    if (!Probleem.empty() || !IsGeldigPad(sleutel) || !IsUtf8(naam) ||
        naam.find_first_of(std::string_view("\r\n\0", 3)) != naam.npos)
      return false;
    const std::string pad = Klein(sleutel), klein = Klein(naam);
    const std::string regel = WaardeRegel(naam, waarde, Einde);
    // The value's own line is replaced (its last, as it reads); a new value follows the last line
    // of its key.
    const Regel *oud = nullptr, *laatste = nullptr;
    for (const Regel& r : Regels)
      if (r.Sleutel == pad) (!r.Kop && r.Naam == klein ? oud : laatste) = &r;
    std::string nieuw = Tekst;
    if (oud != nullptr) {
      nieuw.replace(oud->Begin, oud->Eind - oud->Begin, regel);
    } else if (laatste != nullptr) {
      const std::string voor = laatste->Volgende == laatste->Eind ? Einde : "";  // at the very end
      nieuw.insert(laatste->Volgende, voor + regel + Einde);
    } else {
      // A new key: a section of its own at the end, after a blank line.
      if (nieuw.empty() || nieuw == "\xEF\xBB\xBF") nieuw += "Windows Registry Editor Version 5.00";
      if (!nieuw.ends_with("\n\n") && !nieuw.ends_with("\n\r\n"))
        nieuw += nieuw.ends_with('\n') ? Einde : Einde + Einde;
      nieuw += "[" + std::string(sleutel) + "]" + Einde + regel + Einde + Einde;
    }
    // A UTF-8 file is its text; only a UTF-16 one needs converting to know its size.
    if ((Utf16 ? Bytes(nieuw).size() : nieuw.size()) > MaxRegisterGrootte) return false;
    Tekst = std::move(nieuw);
    Ontleed();
    return true;
  }

  // Replaces the file whole; returns 0 or an errno.
  int Bewaar() const {
    if (!Probleem.empty()) return EPERM;
    if (Pad.empty()) return ENOENT;
    // A file kept elsewhere through a link stays a link: its target is written, but only in a
    // folder that exists. Without a link, the settings folder (and the configuration folder
    // above it) are made when missing, nothing further up.
    std::error_code fout;
    if (!fs::is_symlink(fs::symlink_status(Pad, fout))) {
      ::mkdir(Pad.parent_path().parent_path().c_str(), 0700);
      ::mkdir(Pad.parent_path().c_str(), 0777);
    }
    const std::string bytes = Bytes(Tekst);
    return VervangBestand(Pad, {reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()},
                          {.OudeResten = true});
  }

  std::string Bytes(const std::string& tekst) const {
    // The text is UTF-8 throughout: read so from the file, and only such texts are added to it.
    return Utf16 ? "\xFF\xFE" + Omgezet(tekst, "UTF-8", "UTF-16LE").value_or("") : tekst;
  }

  void Ontleed() {
    Regels.clear();
    std::string sleutel;  // the key of the value lines; none before the first usable header
    const std::string_view alles = Tekst;
    for (std::size_t pos = alles.starts_with("\xEF\xBB\xBF") ? 3 : 0; pos < alles.size();) {
      // One logical line: a line of a byte list ending in a backslash goes on in the next.
      Regel regel;
      regel.Begin = pos;
      std::string tekst;
      for (bool hex = false, verder = true; verder && pos < alles.size();) {
        const std::size_t eind = std::min(alles.find('\n', pos), alles.size());
        regel.Volgende = std::min(eind + 1, alles.size());
        regel.Eind = eind > pos && alles[eind - 1] == '\r' ? eind - 1 : eind;
        const std::string_view stuk = Trim(alles.substr(pos, regel.Eind - pos));
        pos = regel.Volgende;
        hex = hex || stuk.find("hex") != stuk.npos;
        verder = hex && stuk.ends_with('\\') && !stuk.starts_with('[');
        tekst += verder ? stuk.substr(0, stuk.size() - 1) : stuk;
      }
      if (tekst.starts_with('[')) {
        const std::size_t sluit = tekst.rfind(']');
        sleutel = sluit == tekst.npos ? "" : Klein(tekst.substr(1, sluit - 1));
        if (!IsGeldigPad(sleutel) || sleutel.starts_with('-')) sleutel.clear();
        regel.Kop = true;
      } else if (sleutel.empty() || !LeesWaardeRegel(tekst, regel.Naam, regel.Waarde)) {
        continue;
      }
      regel.Sleutel = sleutel;
      if (!sleutel.empty()) Regels.push_back(std::move(regel));
    }
  }
};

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
  if (!store.Probleem.empty() || pad.empty()) return 0;
  if (Tekst.empty()) Tekst = std::to_string(Getal);
  return store.Zet(pad, Naam, Tekst) ? -1 : 0;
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
    Getal = LeesLE<std::int32_t>(b, 0);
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
  SchrijfRegWaarde(store, HKEY_LOCAL_MACHINE, InstellingenSleutel, naam, getal ? *getal : kladGetal,
                   tekst ? *tekst : kladTekst);
}

bool Lees(const RegBestand& store, const char* naam, std::int32_t* getal, std::string* tekst) {
  std::int32_t kladGetal = 0;
  std::string kladTekst;
  return LeesRegWaarde(store, HKEY_LOCAL_MACHINE, InstellingenSleutel, naam,
                       getal ? *getal : kladGetal, tekst ? *tekst : kladTekst) != 0;
}

// A text stored but too long to read gets the text given for this run, with nothing written:
// a name its first-use name, so that the first-use defaults never overwrite a store that holds
// settings.
void LeesTekst(const RegBestand& store, const char* naam, std::string& tekst, const char* anders) {
  if (!Lees(store, naam, nullptr, &tekst) &&
      store.Zoek(SleutelPad(HKEY_LOCAL_MACHINE, InstellingenSleutel), naam))
    tekst = anders;
}

// The lessons solved, from the progress file. Older versions kept them as a settings value; that
// list is carried over whole, whatever its length, until a lesson solved writes the progress file.
void LeesGehaaldeLessen(const RegBestand& store, Instellingen& s) {
  if (auto lijst = LeesVoortgang(NaamLessenGehaald)) {
    s.LessenGehaald = std::move(*lijst);
    return;
  }
  const RegWaarde* w =
      store.Zoek(SleutelPad(HKEY_LOCAL_MACHINE, InstellingenSleutel), NaamLessenGehaald);
  s.LessenGehaald.clear();
  if (w == nullptr || w->Type != REG_SZ) return;
  s.LessenGehaald.assign(w->Gegevens.begin(), w->Gegevens.end());
  if (!s.LessenGehaald.empty() && s.LessenGehaald.back() == '\0') s.LessenGehaald.pop_back();
}

// Writes one value alone.
void BewaarEen(const char* naam, std::int32_t* getal, std::string* tekst) {
  RegBestand store = RegBestand::Lees();
  Schrijf(store, naam, getal, tekst);
  store.Bewaar();
}

}  // namespace

std::optional<RegWaarde> LeesRuweWaarde(std::string_view sleutel, std::string_view naam) {
  const RegBestand store = RegBestand::Lees();
  const RegWaarde* w = store.Zoek(sleutel, naam);
  return w ? std::optional(*w) : std::nullopt;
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
  const RegBestand store = RegBestand::Lees();
  if (store.Probleem != instellingen.Probleem && !store.Probleem.empty())
    std::fprintf(stderr,
                 "Velvik: %s; de instellingen gelden alleen voor deze keer en worden niet "
                 "bewaard.\n",
                 store.Probleem.c_str());
  instellingen.Probleem = store.Probleem;
  LeesGehaaldeLessen(store, instellingen);
  if (!store.Probleem.empty()) {
    ZetStandaardInstellingen(instellingen);
    instellingen.BordOmdraaien = StandaardBordOmdraaien;
    instellingen.Geluidjes = 1;
    return;
  }
  for (const Waarde& w : ZesWaarden) {
    if (w.Getal == nullptr) {
      LeesTekst(store, w.Naam, instellingen.Namen[w.Speler],
                w.Speler == 1 ? StandaardNaam1 : StandaardNaam2);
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
}

void BewaarNiveau(Instellingen& s) { BewaarEen(NaamNiveau, &s.Niveau, nullptr); }
void BewaarGeluidjes(Instellingen& s) { BewaarEen(NaamGeluidjes, &s.Geluidjes, nullptr); }
void BewaarLessen(Instellingen& s) {
  if (!s.LessenGehaald.empty()) BewaarVoortgang(NaamLessenGehaald, s.LessenGehaald);
}

void ZetStandaardInstellingen(Instellingen& s) {
  s.Namen = {"", StandaardNaam1, StandaardNaam2};
  s.AantalSpelers = StandaardAantalSpelers;
  s.Bedenktijd = StandaardBedenktijd;
  s.Vertraging = StandaardVertraging;
}

bool PasEersteGebruikToe(Instellingen& s) {
  if (!s.Namen[1].empty()) return false;
  ZetStandaardInstellingen(s);
  BewaarInstellingen(s);
  return true;
}

}  // namespace velvik
