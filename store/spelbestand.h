#pragma once
// The saved-game file "Damspel (*.dam)": the position on the board with the counters of the game
// window, as little-endian fields with no header: the position in its file form (135 bytes), the
// play mode, AantalBeurten, Tijd1 and Tijd2 (4 bytes each), the type code of Gewonnen1 (2 bytes)
// and its value in the width the code gives (2 or 4), Gewonnen2 (4): 159 bytes, or 161 once
// player 1's wins have passed 32767. Saving over a longer file keeps its bytes after the fields;
// reading ignores them. Reader and writer check a record the same way: its position passes
// IsBruikbaar and every counter is in range.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "rules/stelling.h"

namespace velvik {

// Type codes of the tagged games-won count of player 1.
inline constexpr std::int16_t TypeGeheel16 = 2;
inline constexpr std::int16_t TypeGeheel32 = 3;

// Player 1's games-won count as the window keeps it: a 16-bit integer until a win takes it
// past 32767, from then on a 32-bit integer (which stops at its largest value).
struct GetagdAantal {
  std::int16_t Type = TypeGeheel16;
  std::int32_t Waarde = 0;

  void TelEenBij();
  bool operator==(const GetagdAantal&) const = default;
};

// The file form of the game on the board (game/partij.h): everything a saved game holds, and
// the kept game's tail.
struct OpgeslagenSpel {
  Stelling Positie{};          // HuidigeStelling, EersteZet and LaatsteZet as they were
  std::int32_t EenSpeler = 0;  // -1: one player against the computer; 0: two players
  std::int32_t AantalBeurten = 0;
  std::int32_t Tijd1 = 0;  // think times in whole seconds
  std::int32_t Tijd2 = 0;
  GetagdAantal Gewonnen1;
  std::int32_t Gewonnen2 = 0;
  // True with side 1 drawn at the bottom. Only the kept game's tail holds it; a saved game
  // reads back as true.
  bool Omgedraaid = true;

  bool operator==(const OpgeslagenSpel&) const = default;
};

// Length of a saved game with a 16-bit Gewonnen1, and the longest form (32-bit).
inline constexpr std::size_t SpelGrootte16 = 159;
inline constexpr std::size_t SpelGrootte32 = 161;

// Empty when the record can be saved and read back, else what is wrong with it in Dutch words
// that complete "... kan niet geopend worden: ".
std::string ControleerSpel(const OpgeslagenSpel& spel);
// The file's bytes for a record, which is not checked here.
std::vector<std::uint8_t> SpelNaarBytes(const OpgeslagenSpel& spel);
// The record at the start of bytes; nullopt, with the reason in fout, when the bytes are too few
// or the record fails the checks.
std::optional<OpgeslagenSpel> SpelUitBytes(std::span<const std::uint8_t> bytes, std::string& fout);

// Saves a game over the file at pad, created when missing; a longer file keeps its bytes after
// the fields, its rights, and (for a link) its being a link. Returns "" or a Dutch message for
// the player, which says so when an existing file was left as it was: a save that fails leaves
// an existing file byte for byte as it was and makes no new file.
std::string SchrijfSpel(const std::filesystem::path& pad, const OpgeslagenSpel& spel);
// Reads and checks a saved game; nullopt, with a Dutch message for the player in fout, when it
// cannot.
std::optional<OpgeslagenSpel> LeesSpel(const std::filesystem::path& pad, std::string& fout);

// The game kept when the window closes in the middle of a game, for "Verder spelen" at the next
// start: a saved game in $XDG_DATA_HOME/VORLAK/ (~/.local/share/VORLAK/) followed by a tail that
// tells how the board was turned (Omgedraaid), which "Een spel ... Openen" ignores like any
// bytes after the fields.
// Each child (store/profielen.h) has a kept game of its own: the first child in
// Velvik-bewaard.dam, where a game was kept before there were children, child k in
// Velvik-bewaard-k.dam.
// The kept game's file; empty when neither XDG_DATA_HOME nor HOME names an absolute folder.
std::filesystem::path BewaardSpelPad(int profiel = 1);
// Keeps the game, making the folder when it is missing: the file is replaced whole or not at all.
// In a folder where no new file can be made (read-only for this user) the kept file is written
// over in place instead, so that it never holds a game older than the one kept. Returns 0 or an
// errno; on failure the kept file is as it was.
int BewaarSpel(const OpgeslagenSpel& spel, int profiel = 1);
// The kept game, or nullopt when there is none; a kept file that does not hold a game is removed.
std::optional<OpgeslagenSpel> LeesBewaardSpel(int profiel = 1);
// Removes the kept game; in a folder where nothing can be removed, its file is emptied instead
// (an empty file holds no game). Returns 0 (also when there was none) or an errno.
int WisBewaardSpel(int profiel = 1);

}  // namespace velvik
