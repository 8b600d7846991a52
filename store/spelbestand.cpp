#include "store/spelbestand.h"

#include <cerrno>
#include <cstring>
#include <limits>

#include "basis/bytes.h"
#include "store/bestandstoegang.h"

namespace velvik {

namespace fs = std::filesystem;

namespace {

// The kept game's tail after the saved game's fields: this tag, then 1 when side 1 was drawn at
// the bottom.
constexpr char StaartTeken[] = "BORD";

std::string Bericht(const fs::path& pad, const char* handeling, const std::string& reden) {
  std::string naam = pad.filename().string();
  if (naam.empty()) naam = pad.string();
  return "\"" + naam + "\" kan niet " + handeling + " worden: " + reden + ".";
}

}  // namespace

void GetagdAantal::TelEenBij() {
  // The type widens before the count goes up: at 32767 it becomes TypeGeheel32 and the value
  // 32768, which ControleerSpel would refuse under the 16-bit type.
  if (Type == TypeGeheel16 && Waarde >= std::numeric_limits<std::int16_t>::max())
    Type = TypeGeheel32;
  if (Waarde < std::numeric_limits<std::int32_t>::max()) ++Waarde;
}

std::string ControleerSpel(const OpgeslagenSpel& spel) {
  if (!IsBruikbaar(spel.Positie)) return "de stelling op het bord is ongeldig";
  if (spel.EenSpeler != -1 && spel.EenSpeler != 0) return "de soort spelers is ongeldig";
  if (spel.AantalBeurten < 0) return "het aantal gespeelde zetten is negatief";
  if (spel.Tijd1 < 0) return "de bedenktijd van speler 1 is negatief";
  if (spel.Tijd2 < 0) return "de bedenktijd van speler 2 is negatief";
  if (spel.Gewonnen1.Type != TypeGeheel16 && spel.Gewonnen1.Type != TypeGeheel32)
    return "de score van speler 1 heeft een onbekend getaltype";
  if (spel.Gewonnen1.Waarde < 0) return "de score van speler 1 is negatief";
  // SpelNaarBytes cuts a 16-bit count to two bytes, so 40000 would be stored as -25536; it is
  // refused here instead.
  if (spel.Gewonnen1.Type == TypeGeheel16 &&
      spel.Gewonnen1.Waarde > std::numeric_limits<std::int16_t>::max())
    return "de score van speler 1 past niet in zijn getaltype";
  if (spel.Gewonnen2 < 0) return "de score van speler 2 is negatief";
  return "";
}

std::vector<std::uint8_t> SpelNaarBytes(const OpgeslagenSpel& spel) {
  const auto positie = NaarBestand(spel.Positie);
  std::vector<std::uint8_t> b(positie.begin(), positie.end());
  for (const std::int32_t veld : {spel.EenSpeler, spel.AantalBeurten, spel.Tijd1, spel.Tijd2})
    VoegToeLE<std::int32_t>(b, veld);
  // The code at byte 151 gives the width of the count at 153, and so whether Gewonnen2 starts at
  // 155 or 157.
  VoegToeLE<std::int16_t>(b, spel.Gewonnen1.Type);
  if (spel.Gewonnen1.Type == TypeGeheel32)
    VoegToeLE<std::int32_t>(b, spel.Gewonnen1.Waarde);
  else
    VoegToeLE<std::int16_t>(b, static_cast<std::int16_t>(spel.Gewonnen1.Waarde));
  VoegToeLE<std::int32_t>(b, spel.Gewonnen2);
  return b;
}

std::optional<OpgeslagenSpel> SpelUitBytes(std::span<const std::uint8_t> b, std::string& fout) {
  // The length the record needs is known from its type code before any field is read.
  const bool breed = b.size() >= SpelGrootte16 && LeesLE<std::int16_t>(b, 151) == TypeGeheel32;
  // A 160-byte file with the 32-bit code fails here, as that form needs 161. Below 159 bytes the
  // code is not looked at and the message names 159.
  if (const std::size_t nodig = breed ? SpelGrootte32 : SpelGrootte16; b.size() < nodig) {
    fout = "het bestand is te kort (" + std::to_string(b.size()) +
           " bytes, een opgeslagen spel telt er " + std::to_string(nodig) + ")";
    return std::nullopt;
  }
  OpgeslagenSpel spel;
  spel.Positie = UitBestand(b.first<BestandsGrootte>());
  spel.EenSpeler = LeesLE<std::int32_t>(b, 135);
  spel.AantalBeurten = LeesLE<std::int32_t>(b, 139);
  spel.Tijd1 = LeesLE<std::int32_t>(b, 143);
  spel.Tijd2 = LeesLE<std::int32_t>(b, 147);
  spel.Gewonnen1.Type = LeesLE<std::int16_t>(b, 151);
  spel.Gewonnen1.Waarde = breed ? LeesLE<std::int32_t>(b, 153) : LeesLE<std::int16_t>(b, 153);
  spel.Gewonnen2 = LeesLE<std::int32_t>(b, breed ? 157 : 155);
  fout = ControleerSpel(spel);
  if (!fout.empty()) return std::nullopt;
  return spel;
}

std::string SchrijfSpel(const fs::path& pad, const OpgeslagenSpel& spel) {
  const char* opslaan = "opgeslagen";
  if (const std::string reden = ControleerSpel(spel); !reden.empty())
    return Bericht(pad, opslaan, reden);
  std::error_code fout;
  const bool bestaat = fs::is_regular_file(pad, fout);
  // The fields, then the old file's bytes beyond them; a link stays a link.
  const int r = VervangBestand(pad, SpelNaarBytes(spel), {.StaartHouden = true});
  if (r == 0) return "";
  std::string bericht = Bericht(pad, opslaan, FoutTekst(r, true));
  return bestaat ? bericht + " Het oude spel in dit bestand is niet veranderd." : bericht;
}

std::optional<OpgeslagenSpel> LeesSpel(const fs::path& pad, std::string& fout) {
  // The longest form is all that is needed; anything after it is ignored.
  std::vector<std::uint8_t> bytes;
  std::string reden;
  const int r = LeesBestand(pad, SpelGrootte32, bytes);
  auto spel = r == 0 ? SpelUitBytes(bytes, reden) : std::nullopt;
  // A read error goes before reden, which is filled when the bytes were read but rejected. On
  // success fout keeps what the caller had in it.
  if (!spel) fout = Bericht(pad, "geopend", r != 0 ? FoutTekst(r, false) : reden);
  return spel;
}

fs::path BewaardSpelPad(int profiel) {
  // The first child keeps the file a game has always been kept in.
  const std::string naam =
      profiel <= 1 ? "Velvik-bewaard.dam" : "Velvik-bewaard-" + std::to_string(profiel) + ".dam";
  return GebruikersPad("XDG_DATA_HOME", ".local/share", naam.c_str());
}

int BewaarSpel(const OpgeslagenSpel& spel, int profiel) {
  const fs::path pad = BewaardSpelPad(profiel);
  if (pad.empty()) return ENOENT;
  if (!ControleerSpel(spel).empty()) return EINVAL;
  std::error_code fout;
  fs::create_directories(pad.parent_path(), fout);
  // A kept game of an earlier run may be a link or odd file; it is replaced, never followed.
  if (!fs::is_regular_file(fs::symlink_status(pad, fout))) fs::remove(pad, fout);
  std::vector<std::uint8_t> bytes = SpelNaarBytes(spel);
  bytes.insert(bytes.end(), std::begin(StaartTeken), std::end(StaartTeken) - 1);
  bytes.push_back(spel.Omgedraaid ? 1 : 0);
  const int r = VervangBestand(pad, bytes, {.Rechten = 0600});
  // No new file can be made beside it: the kept file itself, if it may be written, takes the
  // game instead of keeping an older one.
  if ((r == EACCES || r == EPERM) && fs::is_regular_file(fs::symlink_status(pad, fout)))
    return SchrijfOver(pad, bytes) == 0 ? 0 : r;
  return r;
}

std::optional<OpgeslagenSpel> LeesBewaardSpel(int profiel) {
  const fs::path pad = BewaardSpelPad(profiel);
  std::error_code fout;
  const fs::file_status soort = fs::symlink_status(pad, fout);
  if (pad.empty() || !fs::exists(soort)) return std::nullopt;
  // Only a regular file is read, and no more of it than a kept game can be long.
  std::vector<std::uint8_t> bytes;
  std::string reden;
  const bool gelezen = fs::is_regular_file(soort) && LeesBestand(pad, 4096, bytes) == 0;
  auto spel = gelezen ? SpelUitBytes(bytes, reden) : std::nullopt;
  if (!spel) {
    WisBewaardSpel(profiel);
    return std::nullopt;
  }
  const std::size_t staart = SpelNaarBytes(*spel).size();
  const bool metStaart =
      bytes.size() > staart + 4 && std::memcmp(&bytes[staart], StaartTeken, 4) == 0;
  spel->Omgedraaid = !metStaart || bytes[staart + 4] != 0;
  return spel;
}

int WisBewaardSpel(int profiel) {
  const fs::path pad = BewaardSpelPad(profiel);
  std::error_code fout;
  if (pad.empty() || fs::remove(pad, fout) || !fout || fout.value() == ENOENT) return 0;
  const int r = fout.value();
  if ((r == EACCES || r == EPERM) && fs::is_regular_file(fs::symlink_status(pad, fout)))
    return SchrijfOver(pad, {}) == 0 ? 0 : r;
  return r;
}

}  // namespace velvik
