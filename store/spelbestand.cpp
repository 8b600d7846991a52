#include "store/spelbestand.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <limits>
#include <utility>

#include "basis/bytes.h"
#include "store/bestandstoegang.h"

namespace velvik {

namespace {

// Offsets of the fields after the position.
constexpr std::size_t PlekSpelers = BestandsGrootte;  // 135
constexpr std::size_t PlekBeurten = 139;
constexpr std::size_t PlekTijd1 = 143;
constexpr std::size_t PlekTijd2 = 147;
constexpr std::size_t PlekType1 = 151;
constexpr std::size_t PlekGewonnen1 = 153;

std::string TeKort(std::size_t lengte, std::size_t nodig) {
  return "het bestand is te kort (" + std::to_string(lengte) +
         " bytes, een opgeslagen spel telt er " + std::to_string(nodig) + ")";
}

std::string Bericht(const std::filesystem::path& pad, const char* handeling,
                    const std::string& reden) {
  std::string naam = pad.filename().string();
  if (naam.empty()) naam = pad.string();
  return "\"" + naam + "\" kan niet " + handeling + " worden: " + reden + ".";
}

// A file descriptor that closes itself.
struct Bestand {
  int fd;
  ~Bestand() {
    if (fd >= 0) ::close(fd);
  }
};

}  // namespace

void GetagdAantal::TelEenBij() {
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
  if (spel.Gewonnen1.Type == TypeGeheel16 &&
      spel.Gewonnen1.Waarde > std::numeric_limits<std::int16_t>::max())
    return "de score van speler 1 past niet in zijn getaltype";
  if (spel.Gewonnen2 < 0) return "de score van speler 2 is negatief";
  return "";
}

std::vector<std::uint8_t> SpelNaarBytes(const OpgeslagenSpel& spel) {
  const auto positie = NaarBestand(spel.Positie);
  std::vector<std::uint8_t> b(positie.begin(), positie.end());
  b.reserve(SpelGrootte32);
  VoegToeLE<std::int32_t>(b, spel.EenSpeler);
  VoegToeLE<std::int32_t>(b, spel.AantalBeurten);
  VoegToeLE<std::int32_t>(b, spel.Tijd1);
  VoegToeLE<std::int32_t>(b, spel.Tijd2);
  VoegToeLE<std::int16_t>(b, spel.Gewonnen1.Type);
  if (spel.Gewonnen1.Type == TypeGeheel32)
    VoegToeLE<std::int32_t>(b, spel.Gewonnen1.Waarde);
  else
    VoegToeLE<std::int16_t>(b, static_cast<std::int16_t>(spel.Gewonnen1.Waarde));
  VoegToeLE<std::int32_t>(b, spel.Gewonnen2);
  return b;
}

std::optional<OpgeslagenSpel> SpelUitBytes(std::span<const std::uint8_t> b, std::string& fout) {
  // Every field is read only after the length has been checked for it.
  if (b.size() < SpelGrootte16) {
    fout = TeKort(b.size(), SpelGrootte16);
    return std::nullopt;
  }
  OpgeslagenSpel spel;
  spel.Positie = UitBestand(b.first<BestandsGrootte>());
  spel.EenSpeler = LeesLE<std::int32_t>(b, PlekSpelers);
  spel.AantalBeurten = LeesLE<std::int32_t>(b, PlekBeurten);
  spel.Tijd1 = LeesLE<std::int32_t>(b, PlekTijd1);
  spel.Tijd2 = LeesLE<std::int32_t>(b, PlekTijd2);
  spel.Gewonnen1.Type = LeesLE<std::int16_t>(b, PlekType1);
  std::size_t plekGewonnen2 = PlekGewonnen1 + 2;
  if (spel.Gewonnen1.Type == TypeGeheel32) {
    if (b.size() < SpelGrootte32) {
      fout = TeKort(b.size(), SpelGrootte32);
      return std::nullopt;
    }
    spel.Gewonnen1.Waarde = LeesLE<std::int32_t>(b, PlekGewonnen1);
    plekGewonnen2 = PlekGewonnen1 + 4;
  } else {
    spel.Gewonnen1.Waarde = LeesLE<std::int16_t>(b, PlekGewonnen1);
  }
  spel.Gewonnen2 = LeesLE<std::int32_t>(b, plekGewonnen2);
  fout = ControleerSpel(spel);
  if (!fout.empty()) return std::nullopt;
  return spel;
}

std::string SchrijfSpel(const std::filesystem::path& pad, const OpgeslagenSpel& spel) {
  const char* opslaan = "opgeslagen";
  if (const std::string reden = ControleerSpel(spel); !reden.empty())
    return Bericht(pad, opslaan, reden);
  const std::vector<std::uint8_t> bytes = SpelNaarBytes(spel);

  // A link stays a link: the file it points to is the one replaced.
  const auto doel = SchrijfDoel(pad);
  if (!doel) return Bericht(pad, opslaan, FoutTekst(errno, true));

  // 1. The file that is there already: it must be a file the player may change, and its bytes
  //    after the new fields are kept.
  bool bestaat = false;
  const Bestand oud{Bestanden().Open(doel->c_str(), O_RDONLY | O_NONBLOCK, 0)};
  if (oud.fd < 0 && errno != ENOENT) return Bericht(pad, opslaan, FoutTekst(errno, true));
  struct stat st {};
  if (oud.fd >= 0) {
    if (::fstat(oud.fd, &st) != 0) return Bericht(pad, opslaan, FoutTekst(errno, true));
    if (S_ISDIR(st.st_mode)) return Bericht(pad, opslaan, FoutTekst(EISDIR, true));
    if (!S_ISREG(st.st_mode)) return Bericht(pad, opslaan, FoutTekst(ENODEV, true));
    bestaat = true;
  }
  const auto Mislukt = [&](const std::string& reden) {
    std::string bericht = Bericht(pad, opslaan, reden);
    if (bestaat) bericht += " Het oude spel in dit bestand is niet veranderd.";
    return bericht;
  };
  if (bestaat && ::faccessat(AT_FDCWD, doel->c_str(), W_OK, AT_EACCESS) != 0)
    return Mislukt(FoutTekst(errno, true));

  // 2. The new file: the fields, then the old file's bytes beyond them; it takes the old
  //    file's place only once it is whole on the disk.
  const off_t oudeLengte = bestaat ? st.st_size : 0;
  const int r = VervangBestand(*doel, [&](int fd) {
    if (const int f = SchrijfAlles(fd, bytes.data(), bytes.size(), 0); f != 0) return f;
    std::vector<std::uint8_t> stuk;
    for (off_t plek = static_cast<off_t>(bytes.size()); plek < oudeLengte;) {
      const auto n = static_cast<std::size_t>(std::min<off_t>(oudeLengte - plek, 1 << 16));
      if (const int f = LeesAlles(oud.fd, stuk, n, plek); f != 0) return f;
      if (stuk.empty()) break;  // the old file has become shorter meanwhile
      if (const int f = SchrijfAlles(fd, stuk.data(), stuk.size(), plek); f != 0) return f;
      plek += static_cast<off_t>(stuk.size());
    }
    return 0;
  });
  if (r != 0) return Mislukt(FoutTekst(r, true));
  return "";
}

std::optional<OpgeslagenSpel> LeesSpel(const std::filesystem::path& pad, std::string& fout) {
  const char* openen = "geopend";
  // The longest form is all that is needed; anything after it is ignored.
  std::vector<std::uint8_t> bytes;
  if (const int r = LeesBestand(pad, SpelGrootte32, bytes, false); r != 0) {
    fout = Bericht(pad, openen, FoutTekst(r, false));
    return std::nullopt;
  }
  std::string reden;
  auto spel = SpelUitBytes(bytes, reden);
  if (!spel) {
    fout = Bericht(pad, openen, reden);
    return std::nullopt;
  }
  return spel;
}

}  // namespace velvik
