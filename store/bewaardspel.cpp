#include "store/bewaardspel.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <system_error>
#include <vector>

#include "store/bestandstoegang.h"

namespace velvik {

namespace fs = std::filesystem;

namespace {

// The tail after the saved game's fields: a tag, then 1 when side 1 was drawn at the bottom.
constexpr char StaartTeken[4] = {'B', 'O', 'R', 'D'};
constexpr std::size_t StaartLengte = sizeof StaartTeken + 1;
// Larger than any kept game; a larger file is not one.
constexpr std::size_t MaxLengte = 4096;

}  // namespace

fs::path BewaardSpelPad() {
  fs::path basis;
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && xdg[0] == '/') {
    basis = xdg;
  } else if (const char* thuis = std::getenv("HOME"); thuis != nullptr && thuis[0] == '/') {
    basis = fs::path(thuis) / ".local" / "share";
  } else {
    return {};
  }
  return basis / "VORLAK" / "Velvik-bewaard.dam";
}

std::string BewaarSpel(const BewaardSpel& spel) {
  const fs::path pad = BewaardSpelPad();
  if (pad.empty()) return "geen map om het spel te bewaren";
  if (const std::string fout = ControleerSpel(spel.Spel); !fout.empty()) return fout;
  std::error_code fout;
  fs::create_directories(pad.parent_path(), fout);
  if (fout) return fout.message();
  std::vector<std::uint8_t> bytes = SpelNaarBytes(spel.Spel);
  bytes.insert(bytes.end(), std::begin(StaartTeken), std::end(StaartTeken));
  bytes.push_back(spel.Omgedraaid ? 1 : 0);
  // A kept game of an earlier run may be a link or odd file; it is replaced, never followed.
  if (fs::is_symlink(pad, fout) || (fs::exists(pad, fout) && !fs::is_regular_file(pad, fout)))
    fs::remove(pad, fout);
  const int resultaat = VervangBestand(
      pad, [&bytes](int fd) { return SchrijfAlles(fd, bytes.data(), bytes.size(), 0); }, 0600);
  return resultaat == 0 ? "" : std::strerror(resultaat);
}

std::optional<BewaardSpel> LeesBewaardSpel() {
  const fs::path pad = BewaardSpelPad();
  std::error_code fout;
  if (pad.empty() || !fs::exists(fs::symlink_status(pad, fout))) return std::nullopt;
  std::optional<BewaardSpel> spel;
  // Only a regular file is read, and never more than a kept game can be long.
  if (fs::is_regular_file(fs::symlink_status(pad, fout))) {
    const int fd = Bestanden().Open(pad.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY, 0);
    std::vector<std::uint8_t> bytes;
    if (fd >= 0) {
      const int leesFout = LeesAlles(fd, bytes, MaxLengte + 1);
      ::close(fd);
      std::string reden;
      if (leesFout == 0 && bytes.size() <= MaxLengte) {
        if (auto gelezen = SpelUitBytes(bytes, reden)) {
          spel = BewaardSpel{*gelezen, true};
          const std::size_t lengte = SpelNaarBytes(*gelezen).size();
          if (bytes.size() >= lengte + StaartLengte &&
              std::memcmp(&bytes[lengte], StaartTeken, sizeof StaartTeken) == 0)
            spel->Omgedraaid = bytes[lengte + sizeof StaartTeken] != 0;
        }
      }
    }
  }
  if (!spel) WisBewaardSpel();
  return spel;
}

bool BewaardSpelBestaat() { return LeesBewaardSpel().has_value(); }

void WisBewaardSpel() {
  const fs::path pad = BewaardSpelPad();
  std::error_code fout;
  if (!pad.empty()) fs::remove(pad, fout);
}

}  // namespace velvik
