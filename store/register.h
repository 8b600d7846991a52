#pragma once
// The settings store's primitives, with the registry's meaning: open a key with an access mask,
// create a key with its missing parents, set a value, query a value into a buffer, close.
//
// The store is the file $XDG_CONFIG_HOME/VORLAK/Velvik.reg (~/.config when XDG_CONFIG_HOME is
// unset or not absolute), read afresh by every call (or once by a group of calls, RegGroep),
// so a test can point the variable at a temporary folder. Every change rewrites the file
// through a temporary file and a rename: a crash leaves either the old store or the new one,
// never half of one.
//
// Only a regular file of at most MaxRegisterGrootte bytes is read as the store. Anything else
// standing at its place (a folder, a named pipe, a device, a file too big or unreadable) makes
// every call fail with ERROR_ACCESS_DENIED, so nothing is written over it; one line on stderr
// tells why. Opening never waits, so nothing there can stop the program.
//
// Handles are small numbers private to this process; the roots (HKEY_LOCAL_MACHINE and the
// others of regbestand.h) are always open. Every call returns one of the result codes below.
// Meant for the user-interface thread; the handle table is guarded all the same.

#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>

#include "store/regbestand.h"

namespace velvik {

using RegGreep = std::uint32_t;

// Access rights of an open key.
inline constexpr std::uint32_t KEY_QUERY_VALUE = 0x0001;
inline constexpr std::uint32_t KEY_SET_VALUE = 0x0002;
inline constexpr std::uint32_t KEY_CREATE_SUB_KEY = 0x0004;
inline constexpr std::uint32_t KEY_CREATE_LINK = 0x0020;
inline constexpr std::uint32_t KEY_READ = 0x20019;
inline constexpr std::uint32_t KEY_ALL_ACCESS = 0xF003F;

// Result codes.
inline constexpr std::int32_t ERROR_SUCCESS = 0;
inline constexpr std::int32_t ERROR_FILE_NOT_FOUND = 2;  // no such key or value
inline constexpr std::int32_t ERROR_ACCESS_DENIED = 5;   // the store cannot be read or written
inline constexpr std::int32_t ERROR_INVALID_HANDLE = 6;
inline constexpr std::int32_t ERROR_WRITE_FAULT = 29;  // writing the file failed otherwise
inline constexpr std::int32_t ERROR_INVALID_PARAMETER = 87;
inline constexpr std::int32_t ERROR_MORE_DATA = 234;  // the buffer is too small

std::filesystem::path RegisterBestandPad();

// The largest store file that is read. The game's own store is a few hundred bytes, but a
// user may have imported long values with a registry editor (a megabyte of continued hex lines
// parses in a few hundredths of a second); beyond 4 MiB a file is no store the game could have
// written, and the cap keeps a stray large file (or an endless one) from being read into
// memory at every start and every change of a setting.
inline constexpr std::size_t MaxRegisterGrootte = 4 * 1024 * 1024;

// While it lives, the calls made on this thread share one reading of the store file, and
// their changes are written once, when the outermost group ends (a failure of that write is
// not reported: the store simply keeps what it held). A call made while one key is being
// changed sees the change at once, as it would on disk.
class RegGroep {
 public:
  RegGroep();
  ~RegGroep();
  RegGroep(const RegGroep&) = delete;
  RegGroep& operator=(const RegGroep&) = delete;
  // Whether the store can be used: a regular file of allowed size that could be read, or no
  // file yet.
  bool Leesbaar() const;
};

// Opens an existing key below Root (a root or an open key). Asking for any right to change the
// key fails with ERROR_ACCESS_DENIED when the store file cannot be written.
std::int32_t RegOpenKeyEx(RegGreep Root, std::string_view SubSleutel, std::uint32_t Toegang,
                          RegGreep& Sleutel);
// Opens the key, making it and its missing parents first when it is not there.
std::int32_t RegCreateKey(RegGreep Root, std::string_view SubSleutel, RegGreep& Sleutel);
// Stores a value (replacing one of the same name); needs KEY_SET_VALUE.
std::int32_t RegSetValueEx(RegGreep Sleutel, std::string_view Naam, std::uint32_t Type,
                           std::span<const std::uint8_t> Gegevens);
// Copies a value's type and bytes into Buffer and its length into Grootte; needs
// KEY_QUERY_VALUE. When the value does not fit, returns ERROR_MORE_DATA with the length it needs
// in Grootte and the buffer untouched.
std::int32_t RegQueryValueEx(RegGreep Sleutel, std::string_view Naam, std::uint32_t& Type,
                             std::span<std::uint8_t> Buffer, std::uint32_t& Grootte);
std::int32_t RegCloseKey(RegGreep Sleutel);

}  // namespace velvik
