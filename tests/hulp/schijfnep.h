#pragma once
// The few system calls through which the stores read and write their files, as the store tests
// see them: the test program is linked with --wrap for each (tests/store/CMakeLists.txt), so the
// store's calls come here and go on to the system, unless a test has put other calls in use to
// make a read, a write, a flush or a rename fail as on a full or broken disk.

#include <sys/types.h>

#include <cstddef>
#include <utility>

extern "C" {
int __real_open(const char* pad, int vlaggen, ...);
ssize_t __real_pread(int fd, void* buffer, std::size_t n, off_t plek);
ssize_t __real_pwrite(int fd, const void* buffer, std::size_t n, off_t plek);
int __real_fsync(int fd);
int __real_rename(const char* van, const char* naar);
}

namespace velvik {

class BestandsToegang {
 public:
  virtual ~BestandsToegang() = default;
  virtual int Open(const char* pad, int vlaggen, mode_t rechten) {
    return __real_open(pad, vlaggen, rechten);
  }
  virtual ssize_t Lees(int fd, void* buffer, std::size_t n, off_t plek) {
    return __real_pread(fd, buffer, n, plek);
  }
  virtual ssize_t Schrijf(int fd, const void* buffer, std::size_t n, off_t plek) {
    return __real_pwrite(fd, buffer, n, plek);
  }
  virtual int Synchroniseer(int fd) { return __real_fsync(fd); }
  virtual int Hernoem(const char* van, const char* naar) { return __real_rename(van, naar); }
};

// The calls in use, and other calls put in use while an AndereBestandsToegang lives.
BestandsToegang*& BestandenInGebruik();
struct AndereBestandsToegang {
  explicit AndereBestandsToegang(BestandsToegang& toegang)
      : Vorige(std::exchange(BestandenInGebruik(), &toegang)) {}
  ~AndereBestandsToegang() { BestandenInGebruik() = Vorige; }
  BestandsToegang* Vorige;
};

}  // namespace velvik
