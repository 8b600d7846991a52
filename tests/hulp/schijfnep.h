#pragma once
// The few system calls through which the stores read and write their files, as the store tests
// see them: the test program is linked with --wrap for each (tests/store/CMakeLists.txt), so the
// store's calls come here and go on to the system, unless a test has put other calls in use to
// make a read, making the temporary file, a write, a flush, a close or a rename fail as on a
// full or broken disk.

#include <sys/types.h>

#include <cstddef>
#include <utility>

extern "C" {
int __real_open(const char* pad, int vlaggen, ...);
ssize_t __real_pread(int fd, void* buffer, std::size_t n, off_t plek);
ssize_t __real_pwrite(int fd, const void* buffer, std::size_t n, off_t plek);
int __real_fsync(int fd);
int __real_rename(const char* van, const char* naar);
int __real_mkostemp(char* sjabloon, int vlaggen);
int __real_close(int fd);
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
  virtual int MaakTijdelijk(char* sjabloon, int vlaggen) {
    return __real_mkostemp(sjabloon, vlaggen);
  }
  virtual int Sluit(int fd) { return __real_close(fd); }
};

// One step of replacing a file that fails as on a full or broken disk: the temporary file cannot
// be made, the disk fills up (the first write gets half its bytes on it), a write breaks off,
// the flush to the disk, the close or the rename fails. Every other call goes to the system.
enum class SchijfStap { Tijdelijk, Vol, Half, Wegschrijven, Sluiten, Hernoemen };
inline constexpr SchijfStap AlleSchijfStappen[] = {SchijfStap::Tijdelijk, SchijfStap::Vol,
                                                   SchijfStap::Half,      SchijfStap::Wegschrijven,
                                                   SchijfStap::Sluiten,   SchijfStap::Hernoemen};
const char* StapNaam(SchijfStap stap);

class KapotteStap : public BestandsToegang {
 public:
  // fout: the errno of the failing call (0: what a full or broken disk gives).
  explicit KapotteStap(SchijfStap stap, int fout = 0) : stap_(stap), fout_(fout) {}
  int MaakTijdelijk(char* sjabloon, int vlaggen) override;
  ssize_t Schrijf(int fd, const void* buffer, std::size_t n, off_t plek) override;
  int Synchroniseer(int fd) override;
  int Sluit(int fd) override;
  int Hernoem(const char* van, const char* naar) override;

 private:
  SchijfStap stap_;
  int fout_;
  int tijdelijk_ = -1;  // the temporary file made while this step fails
  bool begonnen_ = false;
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
