#pragma once
// How the stores reach the disk, and the one way they replace a file.
//
// BestandsToegang holds the few system calls through which the stores read and write their
// files; a test puts its own in place to make a write, a flush or a rename fail as on a full
// or broken disk.

#include <sys/types.h>

#include <cstddef>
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
  virtual int Open(const char* pad, int vlaggen, mode_t rechten);  // open(2) with O_CLOEXEC
  virtual int MaakTijdelijk(char* sjabloon);                       // mkostemp(3) with O_CLOEXEC
  virtual ssize_t Lees(int fd, void* buffer, std::size_t n, off_t plek);           // pread(2)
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

// Reads up to max bytes from offset plek; returns 0 or an errno.
int LeesAlles(int fd, std::vector<std::uint8_t>& uit, std::size_t max, off_t plek = 0);
// Reads the file at pad, opened without waiting (a named pipe is found out by its type instead
// of stopping the program): up to max bytes, or with heel the whole file, EFBIG when it holds
// more. Returns 0 or an errno: EISDIR for a folder, ENODEV for any other file that is not
// a regular one.
int LeesBestand(const std::filesystem::path& pad, std::size_t max, std::vector<std::uint8_t>& uit,
                bool heel);
// Writes all n bytes at offset plek; returns 0 or an errno.
int SchrijfAlles(int fd, const void* bytes, std::size_t n, off_t plek);

// The file a path stands for when it is written: the path itself, or, for a symbolic link
// (or a chain of them), the file the link points to, so that the link stays a link. nullopt
// (with errno set) when the chain cannot be followed.
std::optional<std::filesystem::path> SchrijfDoel(const std::filesystem::path& pad);

// Replaces the regular file doel (no link; see SchrijfDoel) by what vul writes into the open
// temporary file it is given (vul returns 0 or an errno), without ever leaving it half-written:
// the temporary file lies in the same folder, is forced to the disk and is then renamed over
// doel. It gets the permission bits and, as far as allowed, the owner of the old file; a new
// file gets rechten under the umask. Returns 0 or an errno (EISDIR, or EINVAL for anything but
// a regular file); on failure doel is as it was and the temporary file is gone.
//
// The temporary file is named ".<name>.<process id>.XXXXXX"; those left behind by processes
// that no longer run (killed in the middle of a save) are removed first (RuimRestenOp).
int VervangBestand(const std::filesystem::path& doel, const std::function<int(int fd)>& vul,
                   mode_t rechten = 0666);

// Removes the temporary files of earlier replacements of doel that nobody is writing any more:
// those of a process that has ended and, with ookZonderProces, ".<name>.XXXXXX" (the form
// older versions left) once it is a minute old, far longer than any save takes.
void RuimRestenOp(const std::filesystem::path& doel, bool ookZonderProces);

}  // namespace velvik
