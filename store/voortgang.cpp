#include "store/voortgang.h"

#include <cerrno>
#include <cstdint>
#include <vector>

#include "store/bestandstoegang.h"

namespace velvik {

namespace fs = std::filesystem;

namespace {

// The file's text; 0 or an errno (ENOENT for a file that is not there yet).
int LeesTekst(const fs::path& pad, std::string& tekst) {
  tekst.clear();
  if (pad.empty()) return ENOENT;
  std::vector<std::uint8_t> bytes;
  // One byte more than allowed shows a file that is too big.
  const int fout = LeesBestand(pad, MaxVoortgangGrootte + 1, bytes);
  if (fout != 0) return fout;
  if (bytes.size() > MaxVoortgangGrootte) return EFBIG;
  tekst.assign(bytes.begin(), bytes.end());
  return 0;
}

// Where the line of naam stands in tekst: [begin, end of its line without the line end), or
// npos when it has none.
std::pair<std::size_t, std::size_t> ZoekRegel(std::string_view tekst, std::string_view naam) {
  for (std::size_t begin = 0; begin < tekst.size();) {
    std::size_t eind = std::min(tekst.find('\n', begin), tekst.size());
    const std::size_t volgende = eind + 1;
    if (eind > begin && tekst[eind - 1] == '\r') --eind;
    const std::string_view regel = tekst.substr(begin, eind - begin);
    if (regel.size() > naam.size() && regel.starts_with(naam) && regel[naam.size()] == '=')
      return {begin, eind};
    begin = volgende;
  }
  return {std::string_view::npos, std::string_view::npos};
}

}  // namespace

fs::path VoortgangPad() {
  return GebruikersPad("XDG_DATA_HOME", ".local/share", "Velvik-voortgang.txt");
}

std::optional<std::string> LeesVoortgang(std::string_view naam, int* fout) {
  std::string tekst;
  const int r = LeesTekst(VoortgangPad(), tekst);
  if (fout != nullptr) *fout = r == ENOENT ? 0 : r;
  const auto [begin, eind] = ZoekRegel(tekst, naam);
  if (begin == std::string_view::npos) return std::nullopt;
  return tekst.substr(begin + naam.size() + 1, eind - begin - naam.size() - 1);
}

int BewaarVoortgang(std::string_view naam, std::string_view waarde) {
  return BewaarVoortgang({{naam, waarde}});
}

int BewaarVoortgang(const std::vector<std::pair<std::string_view, std::string_view>>& regels) {
  for (const auto& [naam, waarde] : regels)
    if (naam.empty() || naam.find_first_of("=\r\n") != naam.npos ||
        waarde.find_first_of("\r\n") != waarde.npos)
      return EINVAL;
  const fs::path pad = VoortgangPad();
  if (pad.empty()) return ENOENT;
  std::string tekst;
  // A file that is there but cannot be read is never written over.
  if (const int r = LeesTekst(pad, tekst); r != 0 && r != ENOENT) return r;
  for (const auto& [naam, waarde] : regels) {
    const std::string regel = std::string(naam) + "=" + std::string(waarde);
    if (const auto [begin, eind] = ZoekRegel(tekst, naam); begin != std::string_view::npos) {
      tekst.replace(begin, eind - begin, regel);
    } else {
      if (!tekst.empty() && !tekst.ends_with('\n')) tekst += '\n';
      tekst += regel + "\n";
    }
  }
  if (tekst.size() > MaxVoortgangGrootte) return EFBIG;
  std::error_code fout;
  fs::create_directories(pad.parent_path(), fout);
  return VervangBestand(pad, {reinterpret_cast<const std::uint8_t*>(tekst.data()), tekst.size()},
                        {});
}

}  // namespace velvik
