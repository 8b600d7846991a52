#pragma once
// How the stores reach the disk: their folders, one way to read a file and one to replace it,
// and what went wrong in Dutch words.

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace velvik {

// What went wrong with the file system (an errno), in short Dutch words for the player.
std::string FoutTekst(int fout, bool schrijven = false);

// $<variabele>/VORLAK/<naam>, or $HOME/<standaard>/VORLAK/<naam> when the variable is unset or
// not absolute; empty when neither names an absolute folder.
std::filesystem::path GebruikersPad(const char* variabele, const char* standaard, const char* naam);

// Reads up to max bytes of the file at pad without waiting (a named pipe is found out by its type
// instead of stopping the program). Returns 0 or an errno: EISDIR for a folder, ENODEV for
// anything else but a regular file.
int LeesBestand(const std::filesystem::path& pad, std::size_t max, std::vector<std::uint8_t>& uit);

// A data file the game ships (the lessons, the puzzles) read whole as text, read only when it
// is a regular file of at most max bytes; nullopt with a Dutch message that names the file.
std::optional<std::string> LeesDataBestand(const std::filesystem::path& pad, std::size_t max,
                                           std::string& fout);

struct Vervanging {
  mode_t Rechten = 0666;      // of a new file, under the umask
  bool StaartHouden = false;  // the old file's bytes after the new ones stay
  bool OudeResten = false;    // also removes ".<name>.XXXXXX" (see below)
};

// Replaces the file at pad by bytes without ever leaving it half-written: they go into a
// temporary file ".<name>.<process id>.XXXXXX" beside it, which is forced to the disk and renamed
// over it. A link stays a link: the file it points to is replaced. The new file gets the old
// one's permission bits and, as far as allowed, its owner. Returns 0 or an errno (EISDIR, ENODEV
// for anything else but a regular file, EACCES for one the user may not change); on failure the
// file is as it was. Temporary files of processes that no longer run (killed in the middle of a
// save) are removed first; with OudeResten also ".<name>.XXXXXX", the form older versions of the
// settings store left, once a minute old, far longer than any save takes.
int VervangBestand(const std::filesystem::path& pad, std::span<const std::uint8_t> bytes,
                   Vervanging hoe = {});

// Writes bytes over the regular file at pad in place, cut to their length, and forces them to
// the disk: for a file in a folder where no new file can be made (so VervangBestand cannot
// replace it). Not atomic: a crash in the middle may leave it half-written. A link is not
// followed. Returns 0 or an errno (ENOENT when there is no file, ENODEV for anything but a
// regular file).
int SchrijfOver(const std::filesystem::path& pad, std::span<const std::uint8_t> bytes);

}  // namespace velvik
