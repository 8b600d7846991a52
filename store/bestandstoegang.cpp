#include "store/bestandstoegang.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <regex>

namespace velvik {

namespace fs = std::filesystem;

namespace {

// Reads up to max bytes from offset plek on, or writes all n; returns 0 or an errno.
int LeesAlles(int fd, std::vector<std::uint8_t>& uit, std::size_t max, off_t plek) {
  uit.resize(max);
  for (std::size_t n = 0; n < max;) {
    const ssize_t k = ::pread(fd, uit.data() + n, max - n, plek + static_cast<off_t>(n));
    if (k == 0 || (k < 0 && errno != EINTR)) {
      const int fout = k == 0 ? 0 : errno;
      uit.resize(k == 0 ? n : 0);
      return fout;
    }
    n += k > 0 ? static_cast<std::size_t>(k) : 0;
  }
  return 0;
}

int SchrijfAlles(int fd, const std::uint8_t* b, std::size_t n, off_t plek) {
  for (std::size_t klaar = 0; klaar < n;) {
    const ssize_t k = ::pwrite(fd, b + klaar, n - klaar, plek + static_cast<off_t>(klaar));
    if (k == 0 || (k < 0 && errno != EINTR)) return k == 0 ? EIO : errno;
    klaar += k > 0 ? static_cast<std::size_t>(k) : 0;
  }
  return 0;
}

// A file descriptor that closes itself.
struct Bestand {
  int fd;
  ~Bestand() {
    if (fd >= 0) ::close(fd);
  }
};

fs::path MapVan(const fs::path& doel) {
  return doel.parent_path().empty() ? fs::path(".") : doel.parent_path();
}

// ".<name>.": the start of the temporary files that replace doel.
std::string Voorvoegsel(const fs::path& doel) {
  std::string voorvoegsel = ".";
  voorvoegsel += doel.filename().string();  // piece by piece: GCC 12 warns falsely on a + chain
  return voorvoegsel += '.';
}

// Removes the leftovers of earlier replacements of doel (a process of another user counts as
// running).
void RuimRestenOp(const fs::path& doel, bool ookOudeVorm) {
  static const std::regex Rest("(?:([0-9]+)\\.)?[A-Za-z0-9]{6}");
  const std::string voorvoegsel = Voorvoegsel(doel);
  DIR* d = ::opendir(MapVan(doel).c_str());
  if (d == nullptr) return;
  while (const dirent* e = ::readdir(d)) {
    const std::string naam = e->d_name;
    std::smatch deel;
    if (!naam.starts_with(voorvoegsel) ||
        !std::regex_match(naam.cbegin() + static_cast<long>(voorvoegsel.size()), naam.cend(), deel,
                          Rest))
      continue;
    struct stat st {};
    const bool weg =
        deel[1].matched
            ? ::kill(static_cast<pid_t>(std::atol(deel[1].str().c_str())), 0) != 0 && errno == ESRCH
            : ookOudeVorm && ::fstatat(::dirfd(d), e->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 &&
                  S_ISREG(st.st_mode) && std::time(nullptr) - st.st_mtime > 60;
    if (weg) ::unlinkat(::dirfd(d), e->d_name, 0);
  }
  ::closedir(d);
}

}  // namespace

std::string FoutTekst(int fout, bool schrijven) {
  if (fout == ENOENT) return schrijven ? "de map bestaat niet" : "het bestand bestaat niet";
  if (fout == EACCES || fout == EPERM)
    return schrijven ? "geen toegang: het bestand of de map is alleen-lezen of beveiligd"
                     : "geen toegang: het bestand is beveiligd";
  if (fout == EFBIG && !schrijven) return "het bestand is te groot";
  if (fout == ENOSPC || fout == EDQUOT || fout == EFBIG)
    return "er is niet genoeg ruimte op de schijf";
  if (fout == EBUSY || fout == ETXTBSY) return "het bestand is in gebruik";
  if (fout == EMFILE || fout == ENFILE) return "er zijn te veel bestanden open";
  constexpr std::pair<int, const char*> Teksten[] = {
      {ENOTDIR, "een deel van het pad is geen map"},
      {EROFS, "de schijf is alleen-lezen"},
      {EISDIR, "dit is een map, geen bestand"},
      {ENODEV, "dit is geen gewoon bestand"},
      {ENAMETOOLONG, "de naam is te lang"},
      {ELOOP, "het pad verwijst naar zichzelf"},
      {EIO, "de schijf gaf een lees- of schrijffout"},
      {ENOMEM, "er is te weinig geheugen"},
      {ENXIO, "het apparaat is er niet"}};
  for (const auto& [nummer, tekst] : Teksten)
    if (nummer == fout) return tekst;
  return "onverwachte fout (nummer " + std::to_string(fout) + ")";
}

fs::path GebruikersPad(const char* variabele, const char* standaard, const char* naam) {
  fs::path basis;
  if (const char* xdg = std::getenv(variabele); xdg != nullptr && xdg[0] == '/') {
    basis = xdg;
  } else if (const char* thuis = std::getenv("HOME"); thuis != nullptr && thuis[0] == '/') {
    basis = fs::path(thuis) / standaard;
  } else {
    return {};
  }
  return basis / "VORLAK" / naam;
}

int LeesBestand(const fs::path& pad, std::size_t max, std::vector<std::uint8_t>& uit) {
  uit.clear();
  const Bestand b{::open(pad.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0)};
  if (b.fd < 0) return errno;
  struct stat st {};
  if (::fstat(b.fd, &st) != 0) return errno;
  if (!S_ISREG(st.st_mode)) return S_ISDIR(st.st_mode) ? EISDIR : ENODEV;
  return LeesAlles(b.fd, uit, max, 0);
}

std::optional<std::string> LeesDataBestand(const fs::path& pad, std::size_t max,
                                           std::string& fout) {
  // Read without waiting and no further than the limit (one byte more shows a file too big): a
  // pipe or a device in the file's place must never hold up the start of the game.
  std::vector<std::uint8_t> bytes;
  const std::string naam = pad.filename().string();
  const int r = LeesBestand(pad, max + 1, bytes);
  if (r == ENOENT) {
    fout = naam + ": het bestand is er niet";
    return std::nullopt;
  }
  if (r != 0) {
    fout = naam + ": het bestand kan niet gelezen worden (" + FoutTekst(r) + ")";
    return std::nullopt;
  }
  if (bytes.size() > max) {
    fout = naam + ": het bestand is te groot (meer dan " + std::to_string(max >> 20) + " MB)";
    return std::nullopt;
  }
  return std::string(bytes.begin(), bytes.end());
}

int VervangBestand(const fs::path& pad, std::span<const std::uint8_t> bytes, Vervanging hoe) {
  // The file a link stands for, followed as far as the system itself would.
  fs::path doel = pad;
  std::error_code fout;
  for (int stap = 0; fs::is_symlink(fs::symlink_status(doel, fout)); ++stap) {
    const fs::path verwijzing = fs::read_symlink(doel, fout);
    if (fout || stap == 40) return fout ? fout.value() : ELOOP;
    doel = verwijzing.is_absolute() ? verwijzing : doel.parent_path() / verwijzing;
  }
  // The old file, opened without waiting (a pipe would stop the program here).
  const Bestand oud{::open(doel.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC)};
  if (oud.fd < 0 && errno != ENOENT) return errno;
  struct stat st {};
  if (oud.fd >= 0) {
    if (::fstat(oud.fd, &st) != 0) return errno;
    if (!S_ISREG(st.st_mode)) return S_ISDIR(st.st_mode) ? EISDIR : ENODEV;
    if (::faccessat(AT_FDCWD, doel.c_str(), W_OK, AT_EACCESS) != 0) return errno;
  }
  const mode_t masker = ::umask(0);
  ::umask(masker);

  RuimRestenOp(doel, hoe.OudeResten);
  std::string tijdelijk = (MapVan(doel) / Voorvoegsel(doel)).string();
  tijdelijk += std::to_string(::getpid()) + ".XXXXXX";
  const int fd = ::mkostemp(tijdelijk.data(), O_CLOEXEC);
  if (fd < 0) return errno;

  // The old file's owner where the system lets us (root always can), and its rights.
  if (oud.fd >= 0 && ::fchown(fd, st.st_uid, st.st_gid) != 0 &&
      ::fchown(fd, static_cast<uid_t>(-1), st.st_gid) != 0) {
    // Not allowed: the file becomes ours, with the same rights.
  }
  int r = ::fchmod(fd, oud.fd >= 0 ? st.st_mode & 07777 : hoe.Rechten & ~masker) != 0 ? errno : 0;
  if (r == 0) r = SchrijfAlles(fd, bytes.data(), bytes.size(), 0);
  // The old file's tail, piece by piece from where the new bytes end.
  std::vector<std::uint8_t> stuk;
  for (auto plek = static_cast<off_t>(bytes.size()); r == 0 && hoe.StaartHouden && oud.fd >= 0;
       plek += static_cast<off_t>(stuk.size())) {
    if ((r = LeesAlles(oud.fd, stuk, 1 << 16, plek)) != 0 || stuk.empty()) break;
    r = SchrijfAlles(fd, stuk.data(), stuk.size(), plek);
  }
  if (r == 0 && ::fsync(fd) != 0) r = errno;
  if (::close(fd) != 0 && r == 0) r = errno;
  if (r == 0 && ::rename(tijdelijk.c_str(), doel.c_str()) != 0) r = errno;
  if (r != 0) {
    ::unlink(tijdelijk.c_str());
    return r;
  }
  // The rename itself reaches the disk with the folder.
  if (const Bestand map{::open(MapVan(doel).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
      map.fd >= 0)
    ::fsync(map.fd);
  return 0;
}

int SchrijfOver(const fs::path& pad, std::span<const std::uint8_t> bytes) {
  const Bestand b{::open(pad.c_str(), O_WRONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC)};
  if (b.fd < 0) return errno;
  struct stat st {};
  if (::fstat(b.fd, &st) != 0) return errno;
  if (!S_ISREG(st.st_mode)) return ENODEV;
  if (const int r = SchrijfAlles(b.fd, bytes.data(), bytes.size(), 0); r != 0) return r;
  if (::ftruncate(b.fd, static_cast<off_t>(bytes.size())) != 0 || ::fsync(b.fd) != 0) return errno;
  return 0;
}

}  // namespace velvik
