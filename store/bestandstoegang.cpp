#include "store/bestandstoegang.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <string>
#include <string_view>
#include <utility>

namespace velvik {

namespace fs = std::filesystem;

int BestandsToegang::Open(const char* pad, int vlaggen, mode_t rechten) {
  return ::open(pad, vlaggen | O_CLOEXEC, rechten);
}

int BestandsToegang::MaakTijdelijk(char* sjabloon) { return ::mkostemp(sjabloon, O_CLOEXEC); }

ssize_t BestandsToegang::Lees(int fd, void* buffer, std::size_t n, off_t plek) {
  return ::pread(fd, buffer, n, plek);
}

ssize_t BestandsToegang::Schrijf(int fd, const void* buffer, std::size_t n, off_t plek) {
  return ::pwrite(fd, buffer, n, plek);
}

int BestandsToegang::Synchroniseer(int fd) { return ::fsync(fd); }

int BestandsToegang::Hernoem(const char* van, const char* naar) { return ::rename(van, naar); }

namespace {

BestandsToegang Systeem;
BestandsToegang* InGebruik = &Systeem;

// Whether a process with this id still runs (one of another user counts as running).
bool Leeft(long pid) {
  return pid > 0 && (::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH);
}

bool AlleenCijfers(std::string_view s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The six letters or digits that mkostemp puts in place of XXXXXX.
bool IsSjabloonStaart(std::string_view s) {
  return s.size() == 6 && std::all_of(s.begin(), s.end(), [](char c) {
           return std::isalnum(static_cast<unsigned char>(c)) != 0;
         });
}

}  // namespace

void RuimRestenOp(const fs::path& doel, bool ookZonderProces) {
  const fs::path map = doel.parent_path().empty() ? fs::path(".") : doel.parent_path();
  const std::string voorvoegsel = "." + doel.filename().string() + ".";
  DIR* d = ::opendir(map.c_str());
  if (d == nullptr) return;
  const std::time_t nu = std::time(nullptr);
  while (const dirent* e = ::readdir(d)) {
    const std::string_view naam = e->d_name;
    if (!naam.starts_with(voorvoegsel)) continue;
    const std::string_view rest = naam.substr(voorvoegsel.size());
    bool weg = false;
    const std::string_view proces = rest.substr(0, rest.size() > 7 ? rest.size() - 7 : 0);
    if (rest.size() > 7 && rest[rest.size() - 7] == '.' &&
        IsSjabloonStaart(rest.substr(rest.size() - 6)) && AlleenCijfers(proces)) {
      weg = !Leeft(std::strtol(std::string(proces).c_str(), nullptr, 10));
    } else if (ookZonderProces && IsSjabloonStaart(rest)) {
      struct stat st {};
      weg = ::fstatat(::dirfd(d), e->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISREG(st.st_mode) && nu - st.st_mtime > 60;
    }
    if (weg) ::unlinkat(::dirfd(d), e->d_name, 0);
  }
  ::closedir(d);
}

std::string FoutTekst(int fout, bool schrijven) {
  if (fout == ENOENT) return schrijven ? "de map bestaat niet" : "het bestand bestaat niet";
  if (fout == EACCES || fout == EPERM)
    return schrijven ? "geen toegang: het bestand of de map is alleen-lezen of beveiligd"
                     : "geen toegang: het bestand is beveiligd";
  if (fout == EFBIG && !schrijven) return "het bestand is te groot";
  constexpr std::pair<int, const char*> Teksten[] = {
      {ENOTDIR, "een deel van het pad is geen map"},
      {EROFS, "de schijf is alleen-lezen"},
      {ENOSPC, "er is niet genoeg ruimte op de schijf"},
      {EDQUOT, "er is niet genoeg ruimte op de schijf"},
      {EFBIG, "er is niet genoeg ruimte op de schijf"},
      {EISDIR, "dit is een map, geen bestand"},
      {ENODEV, "dit is geen gewoon bestand"},
      {EBUSY, "het bestand is in gebruik"},
      {ETXTBSY, "het bestand is in gebruik"},
      {ENAMETOOLONG, "de naam is te lang"},
      {ELOOP, "het pad verwijst naar zichzelf"},
      {EIO, "de schijf gaf een lees- of schrijffout"},
      {ENOMEM, "er is te weinig geheugen"},
      {EMFILE, "er zijn te veel bestanden open"},
      {ENFILE, "er zijn te veel bestanden open"},
      {ENXIO, "het apparaat is er niet"}};
  for (const auto& [nummer, tekst] : Teksten)
    if (nummer == fout) return tekst;
  return "onverwachte fout (nummer " + std::to_string(fout) + ")";
}

int LeesBestand(const fs::path& pad, std::size_t max, std::vector<std::uint8_t>& uit, bool heel) {
  uit.clear();
  const int fd = Bestanden().Open(pad.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY, 0);
  if (fd < 0) return errno;
  struct stat st {};
  int fout = ::fstat(fd, &st) != 0 ? errno : 0;
  if (fout == 0 && !S_ISREG(st.st_mode)) fout = S_ISDIR(st.st_mode) ? EISDIR : ENODEV;
  if (fout == 0 && heel && st.st_size > static_cast<off_t>(max)) fout = EFBIG;
  // One byte more than allowed shows a file that grew too big after the look at its size.
  if (fout == 0) fout = LeesAlles(fd, uit, heel ? max + 1 : max);
  if (fout == 0 && uit.size() > max) fout = EFBIG;
  ::close(fd);
  if (fout != 0) uit.clear();
  return fout;
}

BestandsToegang& Bestanden() { return *InGebruik; }

AndereBestandsToegang::AndereBestandsToegang(BestandsToegang& toegang) : vorige_(InGebruik) {
  InGebruik = &toegang;
}

AndereBestandsToegang::~AndereBestandsToegang() { InGebruik = vorige_; }

int LeesAlles(int fd, std::vector<std::uint8_t>& uit, std::size_t max, off_t plek) {
  uit.assign(max, 0);
  std::size_t gelezen = 0;
  while (gelezen < max) {
    const ssize_t n = Bestanden().Lees(fd, uit.data() + gelezen, max - gelezen,
                                       plek + static_cast<off_t>(gelezen));
    if (n < 0) {
      if (errno == EINTR) continue;
      const int fout = errno;
      uit.clear();
      return fout;
    }
    if (n == 0) break;
    gelezen += static_cast<std::size_t>(n);
  }
  uit.resize(gelezen);
  return 0;
}

int SchrijfAlles(int fd, const void* bytes, std::size_t n, off_t plek) {
  const auto* b = static_cast<const std::uint8_t*>(bytes);
  std::size_t geschreven = 0;
  while (geschreven < n) {
    const ssize_t k = Bestanden().Schrijf(fd, b + geschreven, n - geschreven,
                                          plek + static_cast<off_t>(geschreven));
    if (k < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    if (k == 0) return EIO;
    geschreven += static_cast<std::size_t>(k);
  }
  return 0;
}

std::optional<fs::path> SchrijfDoel(const fs::path& pad) {
  fs::path doel = pad;
  // As many links as the system itself follows before it gives up.
  for (int stap = 0; stap < 40; ++stap) {
    std::error_code fout;
    if (!fs::is_symlink(fs::symlink_status(doel, fout))) return doel;
    const fs::path verwijzing = fs::read_symlink(doel, fout);
    if (fout) {
      errno = fout.value();
      return std::nullopt;
    }
    doel = verwijzing.is_absolute() ? verwijzing : doel.parent_path() / verwijzing;
  }
  errno = ELOOP;
  return std::nullopt;
}

int VervangBestand(const fs::path& doel, const std::function<int(int fd)>& vul, mode_t rechten) {
  struct stat oud {};
  const bool bestaat = ::lstat(doel.c_str(), &oud) == 0;
  if (!bestaat && errno != ENOENT) return errno;
  if (bestaat && !S_ISREG(oud.st_mode)) return S_ISDIR(oud.st_mode) ? EISDIR : EINVAL;
  if (!bestaat) {
    const mode_t masker = ::umask(0);
    ::umask(masker);
    rechten &= ~masker;
  }

  RuimRestenOp(doel, false);
  std::string tijdelijk = (doel.parent_path() / ("." + doel.filename().string() + "." +
                                                 std::to_string(::getpid()) + ".XXXXXX"))
                              .string();
  const int fd = Bestanden().MaakTijdelijk(tijdelijk.data());
  if (fd < 0) return errno;

  int fout = 0;
  if (bestaat) {
    // The old file's owner where the system lets us (root always can), and its rights.
    if (::fchown(fd, oud.st_uid, oud.st_gid) != 0 &&
        ::fchown(fd, static_cast<uid_t>(-1), oud.st_gid) != 0) {
      // Not allowed: the file becomes ours, with the same rights.
    }
    if (::fchmod(fd, oud.st_mode & 07777) != 0) fout = errno;
  } else if (::fchmod(fd, rechten & 07777) != 0) {
    fout = errno;
  }
  if (fout == 0) fout = vul(fd);
  if (fout == 0 && Bestanden().Synchroniseer(fd) != 0) fout = errno;
  if (::close(fd) != 0 && fout == 0) fout = errno;
  if (fout == 0 && Bestanden().Hernoem(tijdelijk.c_str(), doel.c_str()) != 0) fout = errno;
  if (fout != 0) {
    ::unlink(tijdelijk.c_str());
    return fout;
  }
  // The rename itself reaches the disk with the folder.
  const fs::path map = doel.parent_path().empty() ? fs::path(".") : doel.parent_path();
  if (const int mapFd = ::open(map.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); mapFd >= 0) {
    ::fsync(mapFd);
    ::close(mapFd);
  }
  return 0;
}

}  // namespace velvik
