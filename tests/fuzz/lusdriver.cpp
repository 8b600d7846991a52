// A plain driver for the saved-game fuzz target, for compilers without libFuzzer and for the
// test run: a fixed-seed loop over random files and over mutations of real saved games.
//
//   spelbestand_lus [AANTAL] [--seed N]   run AANTAL inputs (default 20000)
//   spelbestand_lus --korpus MAP          write the seed games into MAP (for libFuzzer) and stop

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "rules/zettenlijst.h"
#include "store/spelbestand.h"
#include "tests/fuzz/spelbestand_doel.h"

namespace {

using namespace velvik;
using Bytes = std::vector<std::uint8_t>;

// Saved games of positions from random play, with counters of every kind, some with bytes
// after the record (which choose the moves the target plays).
std::vector<Bytes> ZaadSpellen(std::mt19937& rng) {
  std::vector<Bytes> zaden;
  ZettenLijst zetten;
  for (int spelNr = 0; spelNr < 40; ++spelNr) {
    OpgeslagenSpel spel;
    ZetBeginStelling(spel.Positie);
    const int lengte = spelNr == 0 ? 0 : static_cast<int>(rng() % 120);
    for (int z = 0; z < lengte; ++z) {
      if (!zetten.GenereerBord(spel.Positie)) break;
      const Zet keuze =
          zetten(1 + static_cast<int>(rng() % static_cast<unsigned>(zetten.Laatste())));
      spel.Positie = NaZet(spel.Positie, keuze);
    }
    spel.EenSpeler = spelNr % 2 ? -1 : 0;
    spel.AantalBeurten = lengte;
    spel.Tijd1 = static_cast<std::int32_t>(rng() % 5000);
    spel.Tijd2 = static_cast<std::int32_t>(rng() % 5000);
    spel.Gewonnen1 =
        spelNr % 5 == 4
            ? GetagdAantal{TypeGeheel32, 32768 + static_cast<std::int32_t>(rng() % 1000)}
            : GetagdAantal{TypeGeheel16, static_cast<std::int32_t>(rng() % 100)};
    spel.Gewonnen2 = static_cast<std::int32_t>(rng() % 100);
    Bytes b = SpelNaarBytes(spel);
    if (spelNr % 3 == 0)
      for (int i = 0; i < 16; ++i) b.push_back(static_cast<std::uint8_t>(rng()));
    zaden.push_back(std::move(b));
  }
  return zaden;
}

// One mutation of the kinds that tend to break readers: bits, bytes, lengths and the counter
// fields set to boundary values.
void Muteer(Bytes& b, std::mt19937& rng) {
  static const std::uint8_t bytes[] = {0x00, 0x01, 0x02, 0x03, 0x07, 0x0F,
                                       0x10, 0x20, 0x40, 0x80, 0xC0, 0xFF};
  static const std::int32_t getallen[] = {0,
                                          -1,
                                          1,
                                          2,
                                          3,
                                          32767,
                                          32768,
                                          -32768,
                                          65535,
                                          std::numeric_limits<std::int32_t>::min(),
                                          std::numeric_limits<std::int32_t>::max()};
  const auto kies = [&](std::size_t n) { return static_cast<std::size_t>(rng() % n); };
  switch (rng() % 8) {
    case 0:
      if (!b.empty()) b[kies(b.size())] ^= static_cast<std::uint8_t>(1u << (rng() % 8));
      break;
    case 1:
      if (!b.empty()) b[kies(b.size())] = static_cast<std::uint8_t>(rng());
      break;
    case 2:
      if (!b.empty()) b[kies(b.size())] = bytes[kies(std::size(bytes))];
      break;
    case 3:
      b.resize(kies(b.size() + 1));
      break;
    case 4:
      for (std::size_t i = kies(8) + 1; i > 0; --i) b.push_back(static_cast<std::uint8_t>(rng()));
      break;
    case 5: {  // a counter or the type code
      static const std::size_t plekken[] = {135, 139, 143, 147, 151, 153, 155, 157};
      const std::size_t at = plekken[kies(std::size(plekken))];
      const auto v = static_cast<std::uint32_t>(getallen[kies(std::size(getallen))]);
      const std::size_t breedte = at == 151 ? 2 : 4;
      for (std::size_t k = 0; k < breedte && at + k < b.size(); ++k)
        b[at + k] = (v >> (8 * k)) & 0xFF;
      break;
    }
    case 6:
      if (b.size() >= 135) std::swap(b[26 + kies(100)], b[26 + kies(100)]);
      break;
    default:  // a piece entry and its board cell moved together, or not
      if (b.size() >= 135) {
        const std::size_t stuk = 2 + kies(24);
        const std::size_t naar = 26 + kies(100);
        b[naar] = b[26 + (b[stuk] & 0x7F) % 100];
        if (rng() % 2) b[stuk] = static_cast<std::uint8_t>((naar - 25) | (b[stuk] & 0x80));
      }
      break;
  }
}

}  // namespace

int main(int argc, char** argv) {
  long aantal = 20000;
  unsigned zaad = 20240601;
  std::string korpus;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--korpus" && i + 1 < argc) {
      korpus = argv[++i];
    } else if (a == "--seed" && i + 1 < argc) {
      zaad = static_cast<unsigned>(std::stoul(argv[++i]));
    } else if (!a.empty() && a.find_first_not_of("0123456789") == std::string::npos &&
               a.size() < 12) {
      aantal = std::stol(a);
    } else {
      std::fprintf(stderr, "usage: spelbestand_lus [AANTAL] [--seed N] | --korpus MAP\n");
      return 2;
    }
  }
  std::mt19937 rng(zaad);
  const std::vector<Bytes> zaden = ZaadSpellen(rng);

  if (!korpus.empty()) {
    std::filesystem::create_directories(korpus);
    for (std::size_t i = 0; i < zaden.size(); ++i) {
      std::ofstream uit(std::filesystem::path(korpus) / ("zaad" + std::to_string(i) + ".dam"),
                        std::ios::binary);
      uit.write(reinterpret_cast<const char*>(zaden[i].data()),
                static_cast<std::streamsize>(zaden[i].size()));
    }
    std::printf("%zu seed games written to %s\n", zaden.size(), korpus.c_str());
    return 0;
  }

  long aanvaard = 0;
  for (long n = 0; n < aantal; ++n) {
    Bytes b;
    if (rng() % 10 == 0) {
      b.resize(rng() % 200);
      for (auto& x : b) x = static_cast<std::uint8_t>(rng());
    } else {
      b = zaden[rng() % zaden.size()];
      for (unsigned m = 1 + rng() % 4; m > 0; --m) Muteer(b, rng);
    }
    velvik::fuzz::ProbeerSpel(b);
    std::string fout;
    if (SpelUitBytes(b, fout)) ++aanvaard;
  }
  // Every seed must still be accepted untouched, or the loop tested refusals only.
  for (const Bytes& b : zaden) {
    std::string fout;
    if (!SpelUitBytes(b, fout)) {
      std::fprintf(stderr, "seed game refused: %s\n", fout.c_str());
      return 1;
    }
    velvik::fuzz::ProbeerSpel(b);
  }
  std::printf("%ld inputs, %ld accepted, %ld refused, no fault\n", aantal, aanvaard,
              aantal - aanvaard);
  return 0;
}
