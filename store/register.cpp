#include "store/register.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <system_error>

namespace velvik {

namespace fs = std::filesystem;

namespace {

struct OpenSleutel {
  std::string Pad;  // full path, root name first
  std::uint32_t Toegang;
};

std::mutex Slot;
std::map<RegGreep, OpenSleutel> OpenSleutels;
RegGreep VolgendeGreep = 1;

// Rights that change the key or its values.
constexpr std::uint32_t Schrijfrechten = KEY_SET_VALUE | KEY_CREATE_SUB_KEY | KEY_CREATE_LINK;

// The full path of a key below Root, or nullopt when Root is no root and no open key.
std::optional<std::string> VolledigPad(RegGreep Root, std::string_view SubSleutel) {
  std::string pad;
  if (const std::string_view naam = RootNaam(Root); !naam.empty()) {
    pad = naam;
  } else {
    const auto it = OpenSleutels.find(Root);
    if (it == OpenSleutels.end()) return std::nullopt;
    pad = it->second.Pad;
  }
  if (!SubSleutel.empty()) pad += '\\' + std::string(SubSleutel);
  return pad;
}

RegGreep NieuweGreep(std::string pad, std::uint32_t toegang) {
  while (OpenSleutels.contains(VolgendeGreep) || !RootNaam(VolgendeGreep).empty() ||
         VolgendeGreep == 0)
    ++VolgendeGreep;
  const RegGreep greep = VolgendeGreep++;
  OpenSleutels.emplace(greep, OpenSleutel{std::move(pad), toegang});
  return greep;
}

// The store as it stands on disk: empty when there is no file yet, nullopt when the file is
// there but cannot be read.
std::optional<RegBoom> LeesBoom() {
  const fs::path pad = RegisterBestandPad();
  if (pad.empty()) return std::nullopt;
  std::ifstream in(pad, std::ios::binary);
  if (!in) {
    std::error_code fout;
    if (!fs::exists(pad, fout) && !fout) return RegBoom{};
    return std::nullopt;
  }
  const std::string tekst((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return std::nullopt;
  return LeesRegTekst(tekst);
}

std::int32_t FoutCode(int fout) {
  return (fout == EACCES || fout == EPERM || fout == EROFS) ? ERROR_ACCESS_DENIED
                                                            : ERROR_WRITE_FAULT;
}

bool SchrijfAlles(int fd, const std::string& tekst) {
  std::size_t gedaan = 0;
  while (gedaan < tekst.size()) {
    const ssize_t n = ::write(fd, tekst.data() + gedaan, tekst.size() - gedaan);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    gedaan += static_cast<std::size_t>(n);
  }
  return true;
}

// Writes the store to a temporary file beside it and renames that over the old file.
std::int32_t SchrijfBoom(const RegBoom& boom) {
  fs::path pad = RegisterBestandPad();
  if (pad.empty()) return ERROR_ACCESS_DENIED;
  std::error_code fout;
  // A store kept elsewhere through a symbolic link stays a link: the file it points to is
  // replaced.
  if (fs::is_symlink(pad, fout)) {
    const fs::path doel = fs::canonical(pad, fout);
    if (!fout) pad = doel;
  }
  fs::create_directories(pad.parent_path(), fout);
  if (fout) return FoutCode(fout.value());

  std::string sjabloon = (pad.parent_path() / ("." + pad.filename().string() + ".XXXXXX"));
  const int fd = ::mkstemp(sjabloon.data());
  if (fd < 0) return FoutCode(errno);
  // The file keeps the rights of the one it replaces; a new store gets the usual ones.
  struct stat oud {};
  mode_t rechten = 0;
  if (::stat(pad.c_str(), &oud) == 0) {
    rechten = oud.st_mode & 07777;
  } else {
    rechten = ::umask(0);
    ::umask(rechten);
    rechten = 0666 & ~rechten;
  }
  const std::string tekst = SchrijfRegTekst(boom);
  bool goed = ::fchmod(fd, rechten) == 0 && SchrijfAlles(fd, tekst) && ::fsync(fd) == 0;
  int fout2 = goed ? 0 : errno;
  if (::close(fd) != 0 && goed) {
    goed = false;
    fout2 = errno;
  }
  if (goed && ::rename(sjabloon.c_str(), pad.c_str()) != 0) {
    goed = false;
    fout2 = errno;
  }
  if (!goed) {
    ::unlink(sjabloon.c_str());
    return FoutCode(fout2);
  }
  return ERROR_SUCCESS;
}

// Whether a write of the store could succeed: the file (or the nearest folder that exists on
// the way to it) is writable.
bool KanSchrijven() {
  fs::path pad = RegisterBestandPad();
  if (pad.empty()) return false;
  std::error_code fout;
  if (fs::exists(pad, fout)) {
    return ::access(pad.c_str(), W_OK) == 0 &&
           ::access(fs::canonical(pad, fout).parent_path().c_str(), W_OK | X_OK) == 0;
  }
  for (fs::path map = pad.parent_path(); !map.empty(); map = map.parent_path()) {
    if (fs::exists(map, fout))
      return fs::is_directory(map, fout) && ::access(map.c_str(), W_OK | X_OK) == 0;
    if (map == map.parent_path()) break;
  }
  return false;
}

}  // namespace

fs::path RegisterBestandPad() {
  fs::path basis;
  if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg != nullptr && xdg[0] == '/') {
    basis = xdg;
  } else if (const char* thuis = std::getenv("HOME"); thuis != nullptr && thuis[0] == '/') {
    basis = fs::path(thuis) / ".config";
  } else {
    return {};
  }
  return basis / "VORLAK" / "Velvik.reg";
}

std::int32_t RegOpenKeyEx(RegGreep Root, std::string_view SubSleutel, std::uint32_t Toegang,
                          RegGreep& Sleutel) {
  const std::lock_guard slot(Slot);
  if (!IsGeldigSubPad(SubSleutel)) return ERROR_INVALID_PARAMETER;
  auto pad = VolledigPad(Root, SubSleutel);
  if (!pad) return ERROR_INVALID_HANDLE;
  const auto boom = LeesBoom();
  if (!boom) return ERROR_ACCESS_DENIED;
  if (!SubSleutel.empty() && !boom->Bestaat(*pad)) return ERROR_FILE_NOT_FOUND;
  if ((Toegang & Schrijfrechten) != 0 && !KanSchrijven()) return ERROR_ACCESS_DENIED;
  Sleutel = NieuweGreep(std::move(*pad), Toegang);
  return ERROR_SUCCESS;
}

std::int32_t RegCreateKey(RegGreep Root, std::string_view SubSleutel, RegGreep& Sleutel) {
  const std::lock_guard slot(Slot);
  if (!IsGeldigSubPad(SubSleutel)) return ERROR_INVALID_PARAMETER;
  auto pad = VolledigPad(Root, SubSleutel);
  if (!pad) return ERROR_INVALID_HANDLE;
  auto boom = LeesBoom();
  if (!boom) return ERROR_ACCESS_DENIED;
  if (!boom->Bestaat(*pad)) {
    boom->Maak(*pad);
    if (const std::int32_t fout = SchrijfBoom(*boom); fout != ERROR_SUCCESS) return fout;
  }
  Sleutel = NieuweGreep(std::move(*pad), KEY_ALL_ACCESS);
  return ERROR_SUCCESS;
}

std::int32_t RegSetValueEx(RegGreep Sleutel, std::string_view Naam, std::uint32_t Type,
                           std::span<const std::uint8_t> Gegevens) {
  const std::lock_guard slot(Slot);
  const auto it = OpenSleutels.find(Sleutel);
  if (it == OpenSleutels.end()) return ERROR_INVALID_HANDLE;
  if ((it->second.Toegang & KEY_SET_VALUE) == 0) return ERROR_ACCESS_DENIED;
  if (!IsGeldigeNaam(Naam)) return ERROR_INVALID_PARAMETER;
  auto boom = LeesBoom();
  if (!boom) return ERROR_ACCESS_DENIED;
  boom->Maak(it->second.Pad)
      .ZetWaarde(RegWaarde{std::string(Naam), Type, {Gegevens.begin(), Gegevens.end()}});
  return SchrijfBoom(*boom);
}

std::int32_t RegQueryValueEx(RegGreep Sleutel, std::string_view Naam, std::uint32_t& Type,
                             std::span<std::uint8_t> Buffer, std::uint32_t& Grootte) {
  const std::lock_guard slot(Slot);
  const auto it = OpenSleutels.find(Sleutel);
  if (it == OpenSleutels.end()) return ERROR_INVALID_HANDLE;
  if ((it->second.Toegang & KEY_QUERY_VALUE) == 0) return ERROR_ACCESS_DENIED;
  const auto boom = LeesBoom();
  if (!boom) return ERROR_ACCESS_DENIED;
  const RegSleutel* sleutel = boom->Zoek(it->second.Pad);
  const RegWaarde* waarde = sleutel != nullptr ? sleutel->ZoekWaarde(Naam) : nullptr;
  if (waarde == nullptr) return ERROR_FILE_NOT_FOUND;
  Type = waarde->Type;
  Grootte = static_cast<std::uint32_t>(waarde->Gegevens.size());
  if (waarde->Gegevens.size() > Buffer.size()) return ERROR_MORE_DATA;
  std::copy(waarde->Gegevens.begin(), waarde->Gegevens.end(), Buffer.begin());
  return ERROR_SUCCESS;
}

std::int32_t RegCloseKey(RegGreep Sleutel) {
  const std::lock_guard slot(Slot);
  if (!RootNaam(Sleutel).empty()) return ERROR_SUCCESS;
  return OpenSleutels.erase(Sleutel) == 1 ? ERROR_SUCCESS : ERROR_INVALID_HANDLE;
}

}  // namespace velvik
