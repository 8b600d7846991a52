#include "tests/hulp/schijfnep.h"

#include <fcntl.h>

#include <cerrno>
#include <cstdarg>

namespace velvik {

BestandsToegang*& BestandenInGebruik() {
  static BestandsToegang systeem;
  static BestandsToegang* inGebruik = &systeem;
  return inGebruik;
}

const char* StapNaam(SchijfStap stap) {
  constexpr const char* Namen[] = {"Tijdelijk",    "Vol",     "Half",
                                   "Wegschrijven", "Sluiten", "Hernoemen"};
  return Namen[static_cast<int>(stap)];
}

int KapotteStap::MaakTijdelijk(char* sjabloon, int vlaggen) {
  if (stap_ == SchijfStap::Tijdelijk) {
    errno = fout_ != 0 ? fout_ : ENOSPC;
    return -1;
  }
  return tijdelijk_ = BestandsToegang::MaakTijdelijk(sjabloon, vlaggen);
}

ssize_t KapotteStap::Schrijf(int fd, const void* buffer, std::size_t n, off_t plek) {
  if (stap_ == SchijfStap::Vol || stap_ == SchijfStap::Half) {
    if (stap_ == SchijfStap::Vol && !begonnen_ && n > 1) {
      begonnen_ = true;
      return BestandsToegang::Schrijf(fd, buffer, n / 2, plek);
    }
    errno = fout_ != 0 ? fout_ : stap_ == SchijfStap::Vol ? ENOSPC : EIO;
    return -1;
  }
  return BestandsToegang::Schrijf(fd, buffer, n, plek);
}

int KapotteStap::Synchroniseer(int fd) {
  if (stap_ != SchijfStap::Wegschrijven) return BestandsToegang::Synchroniseer(fd);
  errno = fout_ != 0 ? fout_ : EIO;
  return -1;
}

int KapotteStap::Sluit(int fd) {
  // Only the temporary file's close fails (its descriptor is closed all the same, as the system
  // does); any other close is the system's.
  const int r = BestandsToegang::Sluit(fd);
  if (stap_ != SchijfStap::Sluiten || fd != tijdelijk_ || r != 0) return r;
  tijdelijk_ = -1;
  errno = fout_ != 0 ? fout_ : EIO;
  return -1;
}

int KapotteStap::Hernoem(const char* van, const char* naar) {
  if (stap_ != SchijfStap::Hernoemen) return BestandsToegang::Hernoem(van, naar);
  errno = fout_ != 0 ? fout_ : EIO;
  return -1;
}

}  // namespace velvik

extern "C" {

int __wrap_open(const char* pad, int vlaggen, ...) {
  mode_t rechten = 0;
  if ((vlaggen & O_CREAT) != 0 || (vlaggen & O_TMPFILE) == O_TMPFILE) {
    va_list extra;
    va_start(extra, vlaggen);
    rechten = va_arg(extra, mode_t);
    va_end(extra);
  }
  return velvik::BestandenInGebruik()->Open(pad, vlaggen, rechten);
}
ssize_t __wrap_pread(int fd, void* buffer, std::size_t n, off_t plek) {
  return velvik::BestandenInGebruik()->Lees(fd, buffer, n, plek);
}
ssize_t __wrap_pwrite(int fd, const void* buffer, std::size_t n, off_t plek) {
  return velvik::BestandenInGebruik()->Schrijf(fd, buffer, n, plek);
}
int __wrap_fsync(int fd) { return velvik::BestandenInGebruik()->Synchroniseer(fd); }
int __wrap_rename(const char* van, const char* naar) {
  return velvik::BestandenInGebruik()->Hernoem(van, naar);
}
int __wrap_mkostemp(char* sjabloon, int vlaggen) {
  return velvik::BestandenInGebruik()->MaakTijdelijk(sjabloon, vlaggen);
}
int __wrap_close(int fd) { return velvik::BestandenInGebruik()->Sluit(fd); }
}
