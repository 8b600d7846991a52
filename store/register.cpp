#include "store/register.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "store/bestandstoegang.h"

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

// The store as it stands on disk: an empty tree when there is no file yet; no tree, and the
// reason in words, when what stands there cannot be used as the store.
struct Inhoud {
  std::optional<RegBoom> Boom;
  std::string Probleem;
};

Inhoud LeesBestand() {
  Inhoud uit;
  const fs::path pad = RegisterBestandPad();
  if (pad.empty()) {
    uit.Probleem = "er is geen map voor de instellingen (HOME is niet gezet)";
    return uit;
  }
  // Opened without waiting, so that a named pipe (or anything else that would wait for a
  // writer) is found out by its type instead of stopping the program.
  const int fd = Bestanden().Open(pad.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY, 0);
  if (fd < 0) {
    if (errno == ENOENT) {
      uit.Boom.emplace();
      return uit;
    }
    uit.Probleem = pad.string() + " kan niet gelezen worden (" + std::strerror(errno) + ")";
    return uit;
  }
  struct stat st {};
  std::vector<std::uint8_t> bytes;
  int fout = ::fstat(fd, &st) != 0 ? errno : 0;
  if (fout == 0 && S_ISDIR(st.st_mode)) {
    uit.Probleem = pad.string() + " is een map, geen bestand";
  } else if (fout == 0 && !S_ISREG(st.st_mode)) {
    uit.Probleem = pad.string() + " is geen gewoon bestand";
  } else if (fout == 0 && st.st_size > static_cast<off_t>(MaxRegisterGrootte)) {
    uit.Probleem = pad.string() + " is te groot voor een instellingenbestand";
  } else if (fout == 0) {
    // One byte more than allowed shows a file that grew after the look at its size.
    fout = LeesAlles(fd, bytes, MaxRegisterGrootte + 1);
    if (fout == 0 && bytes.size() > MaxRegisterGrootte)
      uit.Probleem = pad.string() + " is te groot voor een instellingenbestand";
  }
  if (fout != 0)
    uit.Probleem = pad.string() + " kan niet gelezen worden (" + std::strerror(fout) + ")";
  ::close(fd);
  if (uit.Probleem.empty()) {
    uit.Boom =
        LeesRegTekst(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
  }
  return uit;
}

// Tells once on stderr why the store is not used; again only when the reason changes.
void MeldProbleem(const std::string& probleem) {
  static std::string gemeld;
  if (probleem == gemeld) return;
  gemeld = probleem;
  std::fprintf(stderr,
               "Velvik: %s; de instellingen gelden alleen voor deze keer en worden niet "
               "bewaard.\n",
               probleem.c_str());
}

std::int32_t FoutCode(int fout) {
  return (fout == EACCES || fout == EPERM || fout == EROFS) ? ERROR_ACCESS_DENIED
                                                            : ERROR_WRITE_FAULT;
}

// Writes the store to a temporary file beside it and renames that over the old file.
std::int32_t SchrijfBoom(const RegBoom& boom) {
  const fs::path pad = RegisterBestandPad();
  if (pad.empty()) return ERROR_ACCESS_DENIED;
  // A store kept elsewhere through a symbolic link stays a link: the file it points to is
  // replaced.
  const auto doel = SchrijfDoel(pad);
  if (!doel) return FoutCode(errno);
  std::error_code fout;
  fs::create_directories(doel->parent_path(), fout);
  if (fout) return FoutCode(fout.value());
  // Earlier versions named their temporary files without a process id.
  RuimRestenOp(*doel, true);
  const std::string tekst = SchrijfRegTekst(boom);
  const int r = VervangBestand(
      *doel, [&](int fd) { return SchrijfAlles(fd, tekst.data(), tekst.size(), 0); });
  return r == 0 ? ERROR_SUCCESS : FoutCode(r);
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

// What a group of calls on this thread shares: the store read once, whether a call changed
// it, and whether it may be written.
struct Groep {
  int Diepte = 0;
  bool Gelezen = false;
  Inhoud Store;
  bool Gewijzigd = false;
  std::optional<bool> Schrijfbaar;
};
thread_local Groep DezeGroep;

// The store as one call sees it: the group's copy, or a fresh read of the file. An unusable
// store is reported here.
class Store {
 public:
  Store() {
    if (DezeGroep.Diepte > 0) {
      if (!DezeGroep.Gelezen) {
        DezeGroep.Store = LeesBestand();
        DezeGroep.Gelezen = true;
      }
      store_ = &DezeGroep.Store;
    } else {
      eigen_ = LeesBestand();
      store_ = &eigen_;
    }
    if (!store_->Boom) MeldProbleem(store_->Probleem);
  }
  std::optional<RegBoom>& Boom() { return store_->Boom; }
  // After a change of the tree: written now, or once when the group ends.
  std::int32_t Bewaar() {
    if (DezeGroep.Diepte == 0) return SchrijfBoom(*store_->Boom);
    DezeGroep.Gewijzigd = true;
    return ERROR_SUCCESS;
  }
  bool Schrijfbaar() {
    if (DezeGroep.Diepte == 0) return KanSchrijven();
    if (!DezeGroep.Schrijfbaar) DezeGroep.Schrijfbaar = KanSchrijven();
    return *DezeGroep.Schrijfbaar;
  }

 private:
  Inhoud eigen_;
  Inhoud* store_ = nullptr;
};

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

RegGroep::RegGroep() { ++DezeGroep.Diepte; }

RegGroep::~RegGroep() {
  if (--DezeGroep.Diepte > 0) return;
  try {
    if (DezeGroep.Gewijzigd && DezeGroep.Store.Boom) {
      const std::lock_guard slot(Slot);
      SchrijfBoom(*DezeGroep.Store.Boom);
    }
  } catch (const std::exception&) {
    // Out of memory while writing: the store stays as it was.
  }
  DezeGroep = Groep{};
}

bool RegGroep::Leesbaar() const {
  const std::lock_guard slot(Slot);
  return Store().Boom().has_value();
}

std::int32_t RegOpenKeyEx(RegGreep Root, std::string_view SubSleutel, std::uint32_t Toegang,
                          RegGreep& Sleutel) {
  const std::lock_guard slot(Slot);
  if (!IsGeldigSubPad(SubSleutel)) return ERROR_INVALID_PARAMETER;
  auto pad = VolledigPad(Root, SubSleutel);
  if (!pad) return ERROR_INVALID_HANDLE;
  Store store;
  const auto& boom = store.Boom();
  if (!boom) return ERROR_ACCESS_DENIED;
  if (!SubSleutel.empty() && !boom->Bestaat(*pad)) return ERROR_FILE_NOT_FOUND;
  if ((Toegang & Schrijfrechten) != 0 && !store.Schrijfbaar()) return ERROR_ACCESS_DENIED;
  Sleutel = NieuweGreep(std::move(*pad), Toegang);
  return ERROR_SUCCESS;
}

std::int32_t RegCreateKey(RegGreep Root, std::string_view SubSleutel, RegGreep& Sleutel) {
  const std::lock_guard slot(Slot);
  if (!IsGeldigSubPad(SubSleutel)) return ERROR_INVALID_PARAMETER;
  auto pad = VolledigPad(Root, SubSleutel);
  if (!pad) return ERROR_INVALID_HANDLE;
  Store store;
  auto& boom = store.Boom();
  if (!boom) return ERROR_ACCESS_DENIED;
  if (!boom->Bestaat(*pad)) {
    if (!store.Schrijfbaar()) return ERROR_ACCESS_DENIED;
    boom->Maak(*pad);
    if (const std::int32_t fout = store.Bewaar(); fout != ERROR_SUCCESS) return fout;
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
  Store store;
  auto& boom = store.Boom();
  if (!boom) return ERROR_ACCESS_DENIED;
  boom->Maak(it->second.Pad)
      .ZetWaarde(RegWaarde{std::string(Naam), Type, {Gegevens.begin(), Gegevens.end()}});
  return store.Bewaar();
}

std::int32_t RegQueryValueEx(RegGreep Sleutel, std::string_view Naam, std::uint32_t& Type,
                             std::span<std::uint8_t> Buffer, std::uint32_t& Grootte) {
  const std::lock_guard slot(Slot);
  const auto it = OpenSleutels.find(Sleutel);
  if (it == OpenSleutels.end()) return ERROR_INVALID_HANDLE;
  if ((it->second.Toegang & KEY_QUERY_VALUE) == 0) return ERROR_ACCESS_DENIED;
  Store store;
  const auto& boom = store.Boom();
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
