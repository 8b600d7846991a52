#pragma once
// The settings file: the registry's model (keys, named values, a type number and raw bytes per
// value) in one text file in the Windows .reg export format, which a user can read and edit and
// a registry editor can export:
//
//   Windows Registry Editor Version 5.00
//
//   [HKEY_LOCAL_MACHINE\Software\VORLAK\Velvik]
//   "Naam 1"="Speler 1"            REG_SZ: the text, its terminating zero byte implied
//   "Teller"=dword:00000105        REG_DWORD: eight hex digits
//   "Pad"=hex(2):25,00,\           any other type: hex(type) and the bytes, a line ending in
//     41,00                        a backslash going on in the next
//
// A change touches only the lines of the value it sets (or adds that value, or its key, where
// missing): comments, other keys and values, the header, the line ends (LF or CRLF) and the
// encoding (UTF-8, or UTF-16LE with a byte-order mark as a registry editor writes it) stay byte
// for byte. A line that cannot be understood is skipped when reading and kept when writing.
//
// Only a regular file of at most MaxRegisterGrootte bytes is read. Anything else at the file's
// place (a folder, a pipe, a device, a file too big or unreadable) makes the store unusable: it
// reads nothing and is never written over. Opening never waits.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace velvik {

inline constexpr std::uint32_t REG_SZ = 1;
inline constexpr std::uint32_t REG_DWORD = 4;

// The largest settings file read or written. The game's own is a few hundred bytes, but a
// registry editor's export of a long binary value (a megabyte of continued hex lines parses in a
// few hundredths of a second) is still read; a stray large or endless file never is.
inline constexpr std::size_t MaxRegisterGrootte = 4 * 1024 * 1024;

// $XDG_CONFIG_HOME/VORLAK/Velvik.reg (~/.config when XDG_CONFIG_HOME is unset or not
// absolute); empty when neither variable gives a folder.
std::filesystem::path RegisterBestandPad();

struct RegWaarde {
  std::uint32_t Type = REG_SZ;
  std::vector<std::uint8_t> Gegevens;
};

class RegBestand {
 public:
  // Reads the file at pad; a missing file is an empty, usable store.
  static RegBestand Lees(const std::filesystem::path& pad = RegisterBestandPad());

  // Empty when the store can be used, else why not, in Dutch.
  const std::string& Probleem() const { return probleem_; }
  // A value of a key ("HKEY_LOCAL_MACHINE\Software\..."); key paths and value names compare
  // without regard to ASCII case. nullptr when it is not there.
  const RegWaarde* Zoek(std::string_view sleutel, std::string_view naam) const;
  // Sets a value in memory. False (nothing changed) when the store cannot be used, the name
  // or path cannot be written, or the file would grow past MaxRegisterGrootte.
  bool Zet(std::string_view sleutel, std::string_view naam, const RegWaarde& waarde);
  // Writes the file whole beside the old one and renames it over it. Returns 0 or an errno; on
  // failure the file is as it was.
  int Bewaar() const;

 private:
  // A key's header or a value's line(s): [Begin, Eind) in tekst_, its line end up to Volgende.
  struct Regel {
    std::size_t Begin = 0, Eind = 0, Volgende = 0;
    std::string Sleutel;  // the key it belongs to, in lower case
    bool Kop = false;     // the key's header
    std::string Naam;     // the value's name in lower case
    RegWaarde Waarde;
  };
  void Ontleed();
  std::string Bytes(const std::string& tekst) const;  // in the file's encoding

  std::filesystem::path pad_;
  std::string probleem_;
  std::string tekst_;   // the file as UTF-8, a UTF-8 byte-order mark (if any) included
  bool utf16_ = false;  // the file is UTF-16LE with a byte-order mark
  std::string einde_ = "\n";
  std::vector<Regel> regels_;
};

}  // namespace velvik
