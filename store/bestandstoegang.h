#pragma once
// How the stores reach the disk, and the one way they replace a file.
//
// BestandsToegang holds the few system calls through which the stores read and write their
// files; a test puts its own in place to make a write, a flush or a rename fail as on a full
// or broken disk.

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace velvik {

class BestandsToegang {
 public:
  virtual ~BestandsToegang() = default;
  virtual int Open(const char* pad, int vlaggen, mode_t rechten);         // open(2) with O_CLOEXEC
  virtual ssize_t Lees(int fd, void* buffer, std::size_t n, off_t plek);  // pread(2)
  virtual ssize_t Schrijf(int fd, const void* buffer, std::size_t n, off_t plek);  // pwrite(2)
  virtual int Synchroniseer(int fd);                                               // fsync(2)
  virtual int Hernoem(const char* van, const char* naar);                          // rename(2)
};

// The calls in use.
BestandsToegang& Bestanden();

// Puts other calls in use while it lives (tests).
class AndereBestandsToegang {
 public:
  explicit AndereBestandsToegang(BestandsToegang& toegang);
  ~AndereBestandsToegang();
  AndereBestandsToegang(const AndereBestandsToegang&) = delete;
  AndereBestandsToegang& operator=(const AndereBestandsToegang&) = delete;

 private:
  BestandsToegang* vorige_;
};

// What went wrong with the file system (an errno), in short Dutch words for the player.
std::string FoutTekst(int fout, bool schrijven = false);

// $<variabele>/VORLAK/<naam>, or $HOME/<standaard>/VORLAK/<naam> when the variable is unset or
// not absolute; empty when neither names an absolute folder.
std::filesystem::path GebruikersPad(const char* variabele, const char* standaard, const char* naam);

// Read up to max bytes from offset plek, or write all n; return 0 or an errno.
int LeesAlles(int fd, std::vector<std::uint8_t>& uit, std::size_t max, off_t plek = 0);
int SchrijfAlles(int fd, const void* bytes, std::size_t n, off_t plek);

// Reads the file at pad, opened without waiting (a named pipe is found out by its type instead
// of stopping the program): up to max bytes, or with heel the whole file, EFBIG when it holds
// more. Returns 0 or an errno: EISDIR for a folder, ENODEV for any other file that is not a
// regular one.
int LeesBestand(const std::filesystem::path& pad, std::size_t max, std::vector<std::uint8_t>& uit,
                bool heel);

// The file a path stands for when it is written: the path itself, or, for a symbolic link
// (or a chain of them), the file the link points to, so that the link stays a link. nullopt
// (with errno set) when the chain cannot be followed.
std::optional<std::filesystem::path> SchrijfDoel(const std::filesystem::path& pad);

// Replaces the regular file doel (no link; see SchrijfDoel) without ever leaving it
// half-written: vul writes the new content into a temporary file ".<name>.<process id>.XXXXXX"
// in the same folder, which is forced to the disk and then renamed over doel. vul gets the
// temporary file and the old file (-1 when there is none) and returns 0 or an errno. The new
// file gets the permission bits and, as far as allowed, the owner of the old one; a new file
// gets rechten under the umask. Returns 0 or an errno (EISDIR, ENODEV for anything but a regular
// file, EACCES for one the user may not change); on failure doel is as it was.
//
// Temporary files of processes that no longer run (killed in the middle of a save) are removed
// first; with ookOudeVorm also ".<name>.XXXXXX", the form older versions of the settings store
// left, once it is a minute old, far longer than any save takes.
int VervangBestand(const std::filesystem::path& doel,
                   const std::function<int(int fd, int oud)>& vul, mode_t rechten = 0666,
                   bool ookOudeVorm = false);

}  // namespace velvik
