#pragma once
// The settings kept from one run to the next: six text values under
// HKEY_LOCAL_MACHINE\Software\VORLAK\Velvik, and beside them the easy level and the little
// sounds; with them the lessons solved, which live in the progress file (store/voortgang.h).
// Nothing here reports a failure: a value that cannot be written is skipped, one that cannot be
// read gives 0 and "".
//
// They live in $XDG_CONFIG_HOME/VORLAK/Velvik.reg (~/.config/... when unset or not absolute), in
// the text form a registry editor exports: a header line ("Windows Registry Editor Version 5.00"),
// a key as [HKEY_LOCAL_MACHINE\Software\VORLAK\Velvik], then "Naam 1"="Speler 1" for REG_SZ (the
// zero byte implied), "Teller"=dword:00000105 for REG_DWORD, "Pad"=hex(2):25,00 for any other
// type (a line of bytes ending in a backslash goes on). A change touches only the lines of the
// value it sets (or adds the value, or its key): every other byte stays, the line ends (LF or
// CRLF) and the encoding (UTF-8, or UTF-16LE with a byte-order mark) too. A line that cannot be
// understood is skipped when reading and kept when writing. Anything at the file's place but a
// regular file of at most MaxRegisterGrootte bytes makes the store unusable: it reads nothing and
// is never written over.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velvik {

inline constexpr std::uint32_t REG_SZ = 1;
inline constexpr std::uint32_t REG_DWORD = 4;

// The game's own file is a few hundred bytes, but a registry editor's export of a long binary
// value (a megabyte of continued hex lines parses in a few hundredths of a second) is still read.
inline constexpr std::size_t MaxRegisterGrootte = 4 * 1024 * 1024;

struct RegWaarde {
  std::uint32_t Type = REG_SZ;
  std::vector<std::uint8_t> Gegevens;
};

// A value of a key ("HKEY_LOCAL_MACHINE\\Software\\...") as the settings file holds it, or nullopt;
// key paths and value names compare without regard to ASCII case.
std::optional<RegWaarde> LeesRuweWaarde(std::string_view sleutel, std::string_view naam);

struct Instellingen {
  std::int32_t Vertraging = 0;       // animation delay in ms: 400, 200 or 50
  std::int32_t AantalSpelers = 0;    // 1 against the computer, 2 two players
  std::int32_t Bedenktijd = 0;       // the computer's think-time setting: 1, 2, 3 or 5
  std::array<std::string, 3> Namen;  // Namen[1] and Namen[2], UTF-8; Namen[0] is not used
  std::int32_t BordOmdraaien = 0;    // 0 or 1: turn the board for the side to move (2 players)
  // The computer's easy level 1..AantalMakkelijkeNiveaus, or 0 when it plays with Bedenktijd
  // (which keeps its own value meanwhile).
  std::int32_t Niveau = 0;
  std::int32_t Geluidjes = 1;  // the little sounds: 1 on (as at the first start), 0 off
  std::string LessenGehaald;   // the lessons solved, their numbers joined by commas ("1,2,5")
  std::string Probleem;        // why the store could not be used at the last read, or ""

  bool operator==(const Instellingen&) const = default;
};

// The six value names, in the order in which both procedures handle them, and those beside them.
inline constexpr const char* NaamVertraging = "Snelheid der zetten";
inline constexpr const char* NaamAantalSpelers = "Soort spelers (1 - pc -2)";
inline constexpr const char* NaamBedenktijd = "Bedenktijd computer";
inline constexpr const char* NaamNaam1 = "Naam 1";
inline constexpr const char* NaamNaam2 = "Naam 2";
inline constexpr const char* NaamBordOmdraaien = "Bord omdraaien (2 spelers)";
inline constexpr const char* NaamNiveau = "Makkelijk niveau";  // "0", or the level "1" to "4"
inline constexpr std::int32_t AantalMakkelijkeNiveaus = 4;
inline constexpr const char* NaamGeluidjes = "Geluidjes";  // "1" on, "0" off
// The lessons solved: a line of the progress file, missing until one is; older versions kept
// it as a value beside the six, which is still read while the progress file has none.
inline constexpr const char* NaamLessenGehaald = "Lessen gehaald";

// The first-use settings.
inline constexpr std::int32_t StandaardVertraging = 200;
inline constexpr std::int32_t StandaardAantalSpelers = 1;
inline constexpr std::int32_t StandaardBedenktijd = 2;
inline constexpr std::int32_t StandaardBordOmdraaien = 0;
inline constexpr const char* StandaardNaam1 = "Speler 1";
inline constexpr const char* StandaardNaam2 = "Computer";

// The store's root as the primitives take it; another number writes and reads nothing.
using RegGreep = std::uint32_t;
inline constexpr RegGreep HKEY_LOCAL_MACHINE = 0x80000002u;

// Writes Tekst as a REG_SZ value, making the key when it is missing. An empty Tekst is first
// replaced by the decimal text of Getal, which the caller then holds too. Returns -1 when the
// value was written, 0 when not.
std::int16_t SchrijfRegWaarde(RegGreep Root, const std::string& SubSleutel, const std::string& Naam,
                              std::int32_t& Getal, std::string& Tekst);

// Reads one value. REG_SZ: Tekst becomes the text, Getal the decimal numeral at its start rounded
// to the nearest integer, ties to even (0 without a numeral). REG_DWORD: Getal becomes its number
// and Tekst that number's decimal text. Any other type leaves both as they were. A missing key or
// value, or data over 1024 bytes: Getal = 0 and Tekst = "". Returns -1 when the value was read,
// 0 when not.
std::int16_t LeesRegWaarde(RegGreep Root, const std::string& SubSleutel, const std::string& Naam,
                           std::int32_t& Getal, std::string& Tekst);

// Writes the six values in their order, in one write of the store; an empty name is stored, and
// then held, as "0".
void BewaarInstellingen(Instellingen& instellingen);
// Reads the six values in their order, then those beside them, from one read of the store, and
// the lessons solved (whole, whatever their length, and also when the store cannot be used; see
// NaamLessenGehaald). A
// store that cannot be used gives the first-use settings, and one line on stderr (once per
// reason) tells why. A value the game cannot use gets its first-use value, and a name too long to
// read its first-use name for this run, so that the first-use defaults never overwrite a store
// that holds settings.
void LeesInstellingen(Instellingen& instellingen);

// Each writes one value beside the six alone: the think-time menu the easy level, "Geluidjes aan
// / uit" the little sounds; a solved lesson the lessons into the progress file (an empty list is
// not written), the settings unchanged.
void BewaarNiveau(Instellingen& instellingen);
void BewaarGeluidjes(Instellingen& instellingen);
void BewaarLessen(Instellingen& instellingen);

// The first-use names, players, think time and delay; the board turning is left as it is.
void ZetStandaardInstellingen(Instellingen& instellingen);
// On first use (the first name reads empty: the store holds no settings yet) sets the first-use
// settings and writes all six. Returns whether it did.
bool PasEersteGebruikToe(Instellingen& instellingen);

}  // namespace velvik
