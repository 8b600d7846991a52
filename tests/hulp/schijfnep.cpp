#include "tests/hulp/schijfnep.h"

#include <fcntl.h>

#include <cstdarg>

namespace velvik {

BestandsToegang*& BestandenInGebruik() {
  static BestandsToegang systeem;
  static BestandsToegang* inGebruik = &systeem;
  return inGebruik;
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
}
