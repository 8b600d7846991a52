#pragma once
// The settings store's contents and their text form.
//
// The store follows the registry's model: keys named by a path under a root ("HKEY_LOCAL_MACHINE"
// and the like), each key holding named values, each value a type number and raw bytes. On disk
// the whole store is one text file in the Windows .reg export format, so a user can read and
// edit it:
//
//   Windows Registry Editor Version 5.00
//
//   [HKEY_LOCAL_MACHINE\Software\VORLAK\Velvik]
//   "Naam 1"="Speler 1"            REG_SZ: the text, its terminating zero byte implied
//   "Teller"=dword:00000105        REG_DWORD: eight hex digits
//   "Pad"=hex(2):25,00             any other type: hex(type) and the bytes
//
// Reading never fails: a line that cannot be understood is skipped, so what is garbled reads as
// missing and the next write keeps what could be parsed.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace velvik {

// Value types the text form writes in their own notation; every other number is kept as it is.
inline constexpr std::uint32_t REG_SZ = 1;
inline constexpr std::uint32_t REG_BINARY = 3;
inline constexpr std::uint32_t REG_DWORD = 4;

struct RegWaarde {
  std::string Naam;  // "" is the key's default value, written as @
  std::uint32_t Type = REG_SZ;
  std::vector<std::uint8_t> Gegevens;

  bool operator==(const RegWaarde&) const = default;
};

struct RegSleutel {
  std::string Pad;  // root name and subkeys joined by backslashes, as first written
  std::vector<RegWaarde> Waarden;

  bool operator==(const RegSleutel&) const = default;
  // Key paths and value names compare without regard to ASCII case, as in the registry.
  const RegWaarde* ZoekWaarde(std::string_view naam) const;
  void ZetWaarde(RegWaarde waarde);  // replaces a value of the same name in its place
};

// All keys of the store, in the order they were first seen. The parent of every key counts as
// present even when it has no entry of its own.
struct RegBoom {
  std::vector<RegSleutel> Sleutels;

  const RegSleutel* Zoek(std::string_view pad) const;
  bool Bestaat(std::string_view pad) const;  // an entry, or the parent of one
  // The key of that path, made (with its missing parents) when it is not there yet.
  RegSleutel& Maak(std::string_view pad);
};

// The root names a key path may start with, and their predefined handles.
inline constexpr std::uint32_t HKEY_CLASSES_ROOT = 0x80000000u;
inline constexpr std::uint32_t HKEY_CURRENT_USER = 0x80000001u;
inline constexpr std::uint32_t HKEY_LOCAL_MACHINE = 0x80000002u;
inline constexpr std::uint32_t HKEY_USERS = 0x80000003u;
inline constexpr std::uint32_t HKEY_CURRENT_CONFIG = 0x80000005u;
// "" when the handle is not one of the roots above.
std::string_view RootNaam(std::uint32_t root);

// True for a subkey path the text form can hold: components separated by single backslashes,
// none of them empty, no line breaks or zero bytes. "" is the root itself.
bool IsGeldigSubPad(std::string_view pad);
// True for a value name the text form can hold (no line breaks or zero bytes).
bool IsGeldigeNaam(std::string_view naam);

RegBoom LeesRegTekst(std::string_view tekst);
std::string SchrijfRegTekst(const RegBoom& boom);

}  // namespace velvik
