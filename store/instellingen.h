#pragma once
// The settings kept from one run to the next, and how they move between memory and the settings
// store (regbestand.h): six text values under HKEY_LOCAL_MACHINE\Software\VORLAK\Velvik, and
// beside them the easy level, the little sounds and the lessons solved. Nothing here reports a
// failure: a value that cannot be written is skipped, one that cannot be read gives 0 and "".

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>

#include "store/regbestand.h"

namespace velvik {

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
  std::string Probleem;        // why the store could not be used at the last read; not compared

  bool operator==(const Instellingen& b) const {
    return std::tie(Vertraging, AantalSpelers, Bedenktijd, Namen, BordOmdraaien, Niveau, Geluidjes,
                    LessenGehaald) == std::tie(b.Vertraging, b.AantalSpelers, b.Bedenktijd, b.Namen,
                                               b.BordOmdraaien, b.Niveau, b.Geluidjes,
                                               b.LessenGehaald);
  }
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
inline constexpr const char* NaamGeluidjes = "Geluidjes";           // "1" on, "0" off
inline constexpr const char* NaamLessenGehaald = "Lessen gehaald";  // missing until one is

// The first-use settings.
inline constexpr std::int32_t StandaardVertraging = 200;
inline constexpr std::int32_t StandaardAantalSpelers = 1;
inline constexpr std::int32_t StandaardBedenktijd = 2;
inline constexpr std::int32_t StandaardBordOmdraaien = 0;
inline constexpr const char* StandaardNaam1 = "Speler 1";
inline constexpr const char* StandaardNaam2 = "Computer";

// "Software\VORLAK\" followed by the application's title.
std::string InstellingenSleutel();

// The names box takes at most this many characters, what its title "maximum 8 tekens" promises:
// a name that fits the panel, far below what the store can read back. KortNaam cuts a UTF-8 name
// to that many characters.
inline constexpr std::size_t MaxNaamTekens = 8;
std::string KortNaam(std::string_view naam);

// The store's root as the primitives take it; another number writes and reads nothing.
using RegGreep = std::uint32_t;
inline constexpr RegGreep HKEY_LOCAL_MACHINE = 0x80000002u;

// Writes Tekst as a REG_SZ value (its bytes and a terminating zero byte), making the key when it
// is missing. An empty Tekst is first replaced by the decimal text of Getal, which the caller
// then holds too. Returns -1 when the value was written, 0 when not.
std::int16_t SchrijfRegWaarde(RegGreep Root, const std::string& SubSleutel, const std::string& Naam,
                              std::int32_t& Getal, std::string& Tekst);

// Reads one value. REG_SZ: Tekst becomes the text, Getal the decimal numeral at its start rounded
// to the nearest integer, ties to even (0 without a numeral). REG_DWORD: Getal becomes its number
// and Tekst that number's decimal text. Any other type leaves both as they were. A missing key or
// value, or data over 1024 bytes: Getal = 0 and Tekst = "". Returns -1 when the value was read,
// 0 when not.
std::int16_t LeesRegWaarde(RegGreep Root, const std::string& SubSleutel, const std::string& Naam,
                           std::int32_t& Getal, std::string& Tekst);

// Writes the six values in their order, in one write of the store. An empty name is stored as "0"
// and becomes "0" in memory as well.
void BewaarInstellingen(Instellingen& instellingen);

// Reads the six values in their order, then the values beside them, reading the store once. A
// store that cannot be used gives the first-use values, and one line on stderr (once per reason)
// tells why. A number the game cannot use gets its first-use value, an easy level out of range
// reads as 0, and the little sounds are off only when their value is "0". A name too long to read
// gets its first-use name for this run, so that the first-use defaults are never written over a
// store that holds settings.
void LeesInstellingen(Instellingen& instellingen);

// Each writes one value beside the six alone: the think-time menu the easy level, "Geluidjes aan
// / uit" the little sounds, a solved lesson the lessons (an empty list is not written: the store
// would keep it as "0").
void BewaarNiveau(Instellingen& instellingen);
void BewaarGeluidjes(Instellingen& instellingen);
void BewaarLessen(Instellingen& instellingen);

// The store holds no settings yet when the first name reads empty.
bool IsEersteGebruik(const Instellingen& instellingen);
// The first-use names, players, think time and delay; the board turning is left as it is.
void ZetStandaardInstellingen(Instellingen& instellingen);
// On first use sets the first-use settings and writes all six. Returns whether it did.
bool PasEersteGebruikToe(Instellingen& instellingen);

}  // namespace velvik
