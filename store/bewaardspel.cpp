#include "store/bewaardspel.h"

#include <cerrno>
#include <cstring>
#include <vector>

#include "store/bestandstoegang.h"

namespace velvik {

namespace fs = std::filesystem;

namespace {

// The tail after the saved game's fields: a tag, then 1 when side 1 was drawn at the bottom.
constexpr char StaartTeken[4] = {'B', 'O', 'R', 'D'};
// Larger than any kept game; a larger file is not one.
constexpr std::size_t MaxLengte = 4096;

}  // namespace

fs::path BewaardSpelPad() {
  return GebruikersPad("XDG_DATA_HOME", ".local/share", "Velvik-bewaard.dam");
}

int BewaarSpel(const BewaardSpel& spel) {
  const fs::path pad = BewaardSpelPad();
  if (pad.empty()) return ENOENT;
  if (!ControleerSpel(spel.Spel).empty()) return EINVAL;
  std::error_code fout;
  fs::create_directories(pad.parent_path(), fout);
  // A kept game of an earlier run may be a link or odd file; it is replaced, never followed.
  if (fs::is_symlink(pad, fout) || (fs::exists(pad, fout) && !fs::is_regular_file(pad, fout)))
    fs::remove(pad, fout);
  std::vector<std::uint8_t> bytes = SpelNaarBytes(spel.Spel);
  bytes.insert(bytes.end(), std::begin(StaartTeken), std::end(StaartTeken));
  bytes.push_back(spel.Omgedraaid ? 1 : 0);
  return VervangBestand(pad, bytes, {.Rechten = 0600});
}

std::optional<BewaardSpel> LeesBewaardSpel() {
  const fs::path pad = BewaardSpelPad();
  std::error_code fout;
  const fs::file_status soort = fs::symlink_status(pad, fout);
  if (pad.empty() || !fs::exists(soort)) return std::nullopt;
  // Only a regular file is read, and never more than a kept game can be long.
  std::vector<std::uint8_t> bytes;
  std::string reden;
  std::optional<BewaardSpel> spel;
  if (fs::is_regular_file(soort) && LeesBestand(pad, MaxLengte, bytes, true) == 0) {
    if (auto gelezen = SpelUitBytes(bytes, reden)) {
      spel = BewaardSpel{*gelezen, true};
      const std::size_t staart = SpelNaarBytes(*gelezen).size();
      if (bytes.size() > staart + sizeof StaartTeken &&
          std::memcmp(&bytes[staart], StaartTeken, sizeof StaartTeken) == 0)
        spel->Omgedraaid = bytes[staart + sizeof StaartTeken] != 0;
    }
  }
  if (!spel) WisBewaardSpel();
  return spel;
}

bool BewaardSpelBestaat() { return LeesBewaardSpel().has_value(); }

void WisBewaardSpel() {
  std::error_code fout;
  if (const fs::path pad = BewaardSpelPad(); !pad.empty()) fs::remove(pad, fout);
}

}  // namespace velvik
