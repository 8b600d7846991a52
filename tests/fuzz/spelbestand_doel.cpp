// The fuzz target of the saved-game file's open path: any bytes, read both from memory and
// from a real file, must be refused with a message or accepted as a record that writes back to
// the same bytes and that the rules engine can play on.

#include "tests/fuzz/spelbestand_doel.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <span>
#include <string>

#include "rules/perft.h"
#include "rules/spelregels.h"
#include "store/spelbestand.h"

namespace velvik::fuzz {

namespace {

// Stops the run with a message; the fuzzer records the input that led here.
[[noreturn]] void Faal(const char* wat) {
  std::fprintf(stderr, "spelbestand fuzz: %s\n", wat);
  std::abort();
}

// One scratch file per process through which the file reader is driven: an in-memory file
// reached by its /proc path where the system has them (no disk traffic per input), else a
// temporary file removed at exit.
class KladBestand {
 public:
  KladBestand() {
    fd_ = ::memfd_create("velvik-fuzz", MFD_CLOEXEC);
    if (fd_ >= 0 && std::filesystem::exists("/proc/self/fd/" + std::to_string(fd_))) {
      pad_ = "/proc/self/fd/" + std::to_string(fd_);
      return;
    }
    if (fd_ >= 0) ::close(fd_);
    std::string sjabloon = (std::filesystem::temp_directory_path() / "velvik-fuzz-XXXXXX").string();
    fd_ = ::mkstemp(sjabloon.data());
    if (fd_ < 0) Faal("no scratch file");
    pad_ = sjabloon;
    tijdelijk_ = true;
  }
  ~KladBestand() {
    ::close(fd_);
    if (tijdelijk_) ::unlink(pad_.c_str());
  }
  const std::filesystem::path& Vul(std::span<const std::uint8_t> bytes) {
    if (::ftruncate(fd_, 0) != 0) Faal("scratch file cannot be emptied");
    std::size_t klaar = 0;
    while (klaar < bytes.size()) {
      const ssize_t n =
          ::pwrite(fd_, bytes.data() + klaar, bytes.size() - klaar, static_cast<off_t>(klaar));
      if (n <= 0) Faal("scratch file cannot be written");
      klaar += static_cast<std::size_t>(n);
    }
    return pad_;
  }

 private:
  int fd_ = -1;
  bool tijdelijk_ = false;
  std::filesystem::path pad_;
};

// A board square 12..89 (units digit 2..9) from any byte, as a click can give.
int Veld(std::uint8_t b) { return 10 * (1 + (b / 8) % 8) + 2 + b % 8; }

}  // namespace

void ProbeerSpel(std::span<const std::uint8_t> bytes) {
  // 1. The byte reader and the file reader agree on every input.
  std::string fout;
  const auto spel = SpelUitBytes(bytes, fout);
  if (!spel && fout.empty()) Faal("refused without a message");
  static KladBestand klad;
  std::string bestandFout;
  const auto uitBestand = LeesSpel(klad.Vul(bytes), bestandFout);
  if (spel.has_value() != uitBestand.has_value()) Faal("file and byte readers disagree");
  if (!spel) {
    if (bestandFout.find(fout) == std::string::npos) Faal("file reader gives another reason");
    return;
  }
  if (!(*spel == *uitBestand)) Faal("file and byte readers read different records");

  // 2. An accepted record is what the writer makes of it, and passes the writer's checks.
  const auto terug = SpelNaarBytes(*spel);
  if (terug.size() > bytes.size() || !std::equal(terug.begin(), terug.end(), bytes.begin()))
    Faal("accepted record does not write back to its bytes");
  if (!ControleerSpel(*spel).empty()) Faal("writer would refuse what the reader accepted");

  // 3. The engine works on the loaded position: count move paths, then play the moves that
  //    the bytes after the record choose, each through the click check, as a player would.
  ZettenLijst zetten;
  Perft(zetten, spel->Positie, 2);
  Spelregels regels(zetten);
  regels.ZetStelling(spel->Positie);
  const auto rest = bytes.subspan(terug.size());
  for (std::size_t i = 0; i < rest.size() && i < 64; ++i) {
    // Refreshes the list; a side without a move has lost and the game is over.
    if (regels.ControleerZet(Zet{}) != Oordeel::Begin) break;
    const int n = zetten.Laatste();
    if (n < 1) break;
    const Zet keuze = zetten(1 + static_cast<int>(rest[i]) % n);
    // Click the move leg by leg, the way the move input builds it, with a stray square first.
    Zet stray;
    stray.Voeg(Veld(rest[i]));
    regels.ControleerZet(stray);
    if (regels.ControleerZet(keuze) != Oordeel::HeleZet) Faal("a listed move was not accepted");
    // Played as the game plays it.
    regels.SpeelZet(keuze);
    if (!IsBruikbaar(regels.HuidigeStelling())) Faal("a legal move left an unusable position");
  }
}

}  // namespace velvik::fuzz

#ifdef VELVIK_LIBFUZZER
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  velvik::fuzz::ProbeerSpel({data, size});
  return 0;
}
#endif
