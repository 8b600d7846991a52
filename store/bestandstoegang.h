#pragma once
// How the stores reach the disk, and the one way they replace a file.
//
// BestandsToegang holds the few system calls through which the stores read and write their
// files. Normally they go straight to the system; a test puts its own in place to make a
// write fail half-way, a flush fail or a rename fail, the faults of a full or broken disk.
//
// VervangBestand replaces a file's content without ever leaving it half-written: the new
// content goes to a temporary file in the same folder, is forced to the disk and is then
// renamed over the old file. Until that rename the old file is untouched, so a save that fails
// at any step leaves it byte for byte as it was.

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
  // open(2), with O_CLOEXEC added.
  virtual int Open(const char* pad, int vlaggen, mode_t rechten);
  // mkostemp(3) with O_CLOEXEC: makes and opens a new file from a name ending in XXXXXX.
  virtual int MaakTijdelijk(char* sjabloon);
  // pread(2) and pwrite(2).
  virtual ssize_t Lees(int fd, void* buffer, std::size_t n, off_t plek);
  virtual ssize_t Schrijf(int fd, const void* buffer, std::size_t n, off_t plek);
  // fsync(2).
  virtual int Synchroniseer(int fd);
  // rename(2).
  virtual int Hernoem(const char* van, const char* naar);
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

// Reads up to max bytes from offset plek; returns 0 or an errno.
int LeesAlles(int fd, std::vector<std::uint8_t>& uit, std::size_t max, off_t plek = 0);
// Writes all n bytes at offset plek; returns 0 or an errno.
int SchrijfAlles(int fd, const void* bytes, std::size_t n, off_t plek);

// What went wrong with the file system (an errno), in short Dutch words for the player.
std::string FoutTekst(int fout, bool schrijven = false);

// The file a path stands for when it is written: the path itself, or, for a symbolic link
// (or a chain of them), the file the link points to, so that the link stays a link. nullopt
// (with errno set) when the chain cannot be followed.
std::optional<std::filesystem::path> SchrijfDoel(const std::filesystem::path& pad);

// Replaces the file doel (which must not be a link; see SchrijfDoel) by what vul writes into
// the open temporary file it is given (vul returns 0 or an errno). The new file gets the
// permission bits and, as far as the system allows, the owner of the old one; a new file gets
// rechten under the umask. Returns 0 or an errno; on failure doel is as it was and the
// temporary file is gone. Refuses (EISDIR, or EINVAL for anything else) to replace what is not
// a regular file.
//
// The temporary file is named ".<name>.<process id>.XXXXXX"; such files left behind by
// processes that no longer run (a program killed in the middle of a save) are removed here
// first (RuimRestenOp), so they never pile up.
int VervangBestand(const std::filesystem::path& doel, const std::function<int(int fd)>& vul,
                   mode_t rechten = 0666);

// Removes the temporary files of earlier replacements of doel that nobody is writing any more:
// ".<name>.<pid>.XXXXXX" of a process that has ended, and, with ookZonderProces, also
// ".<name>.XXXXXX" (the form without a process id that older versions left) once it is a
// minute old, far longer than any save takes.
void RuimRestenOp(const std::filesystem::path& doel, bool ookZonderProces);

}  // namespace velvik
