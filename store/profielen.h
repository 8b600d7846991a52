#pragma once
// The children who play on this device: at most MaxProfielen profiles, each with its own
// progress, kept in the progress file (store/voortgang.h) so that it always reads back whole.
//
// Profile k (1..MaxProfielen) is the line "Profiel k=<fields>", the fields "<key>:<value>"
// joined by ";", a value's "%", ";", ":" and control bytes written as %XX. The first profile's
// lessons stay in the line "Lessen gehaald", where the game has always kept them, so a store
// from before the profiles reads as one profile with its lessons. The profile chosen last is
// the line "Profiel gekozen=<k>". Each profile is written on its own line alone: an entry that
// cannot be read is left as it stands and skipped, and never costs the others or the settings.
//
// "Voortgang bewaren" writes every profile into one file of its own (a first line
// VoortgangKop, then a line per profile, the lessons of each included); "Voortgang openen"
// reads such a file whole or not at all.

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velvik {

inline constexpr int MaxProfielen = 8;
inline constexpr int AantalPlaatjes = 6;      // the pictures a child chooses from, 0..5
inline constexpr int AantalNiveauTreden = 9;  // Eerste keer, the four easy levels, four think times
inline constexpr int LaagsteNiveauTrede = -3;  // below Eerste keer: the practice steps of Vanzelf
inline constexpr const char* NaamProfielGekozen = "Profiel gekozen";
inline constexpr const char* VoortgangKop = "Velvik-voortgang 1";

struct Profiel {
  int Plek = 1;  // its line, 1..MaxProfielen
  std::string Naam;
  int Plaatje = 0;
  std::string LessenGehaald;       // "1,2,5"
  int PuzzelWaardering = 0;        // 0 until the first puzzle is rated
  std::string PuzzelGeschiedenis;  // the puzzles' own record, kept as the puzzles write it
  bool Vanzelf = true;             // the level moves with the child
  int Trede = 1;   // the level's step, LaagsteNiveauTrede..AantalNiveauTreden - 1 (0: Eerste keer)
  int Punten = 0;  // Vanzelf's points towards the next step, -1..1
  std::array<int, AantalNiveauTreden> Gewonnen{};  // games won against the computer per step (a
                                                   // practice step's at Eerste keer)
  int KeerpuntenGezien = 0;                        // turning points looked at in finished games
  std::map<std::string, std::string> Overig;       // fields of a newer version, kept as they were

  bool operator==(const Profiel&) const = default;
};

struct ProfielenStand {
  std::vector<Profiel> Lijst;          // by Plek; never empty
  int Gekozen = 1;                     // the Plek of the chosen profile
  std::vector<std::string> Problemen;  // the entries skipped, in Dutch, for the log
};

// A profile's line value and back; nullopt for a value that is not one (a bad escape, a
// number out of range, no name). The Plek is not part of the value.
std::string ProfielTekst(const Profiel& profiel);
std::optional<Profiel> LeesProfielTekst(std::string_view tekst);

// Every readable profile, and the chosen one. With no profile line at all (a store from
// before the profiles, or the first start) it is one profile named naam1 (the settings' "Naam
// 1"), with the lessons of the line "Lessen gehaald". When every entry is broken, a fresh
// first profile is given (and the broken lines are still kept).
ProfielenStand LeesProfielen(const std::string& naam1);

// Writes one profile's line (for Plek 1 its lessons into "Lessen gehaald" too); 0 or an errno.
int BewaarProfiel(const Profiel& profiel);
// The chosen profile; 0 or an errno.
int BewaarGekozen(int plek);
// The first Plek without a line (a broken line's Plek is not free), or 0 when all are taken.
int VrijePlek();
// A new profile at a free Plek with its first-use values (Vanzelf at the first step for a new
// child), written; nullopt with a Dutch message when there are MaxProfielen already, the name is
// empty, or writing fails. A store from before the profiles first gets its one child's line
// (named naam1, as LeesProfielen reads it).
std::optional<Profiel> NieuwProfiel(const std::string& naam, int plaatje, const std::string& naam1,
                                    std::string& fout);

// "Voortgang bewaren": all readable profiles into the file pad; "" or a Dutch message.
std::string BewaarVoortgangBestand(const std::filesystem::path& pad, const std::string& naam1);
// "Voortgang openen": the profiles of the file pad, each taking the place of the profile of
// the same name (ignoring case) or a free Plek. A file that is not such a file, holds an entry
// that cannot be read, or would make more than MaxProfielen is refused whole with a Dutch
// message and nothing changes; otherwise "" and the profiles written in one go.
std::string OpenVoortgangBestand(const std::filesystem::path& pad, const std::string& naam1);

}  // namespace velvik
