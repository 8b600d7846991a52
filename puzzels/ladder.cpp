#include "puzzels/ladder.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace velvik {

namespace {

constexpr std::size_t Venster = 20;

bool Recent(const PuzzelLadder& ladder, int puzzel) {
  const std::size_t n = ladder.Pogingen.size();
  for (std::size_t i = n > Venster ? n - Venster : 0; i < n; ++i)
    if (ladder.Pogingen[i].Puzzel == puzzel) return true;
  return false;
}

// The attempt number of the last attempt at a puzzle, -1 when never tried.
long LaatstGeprobeerd(const PuzzelLadder& ladder, int puzzel) {
  for (std::size_t i = ladder.Pogingen.size(); i-- > 0;)
    if (ladder.Pogingen[i].Puzzel == puzzel) return static_cast<long>(i);
  return -1;
}

}  // namespace

double Kans(double kind, double puzzel) {
  return 1.0 / (1.0 + std::pow(10.0, (puzzel - kind) / 400.0));
}

double Doelkans(const PuzzelLadder& ladder) {
  const std::size_t n = ladder.Pogingen.size();
  if (n < 5) return 0.8;
  const std::size_t vanaf = n > Venster ? n - Venster : 0;
  int goed = 0;
  for (std::size_t i = vanaf; i < n; ++i) goed += ladder.Pogingen[i].Goed;
  const double rate = goed / static_cast<double>(n - vanaf);
  return std::clamp(0.8 + 2.5 * (0.8 - rate), 0.5, 0.95);
}

double DoelRating(const PuzzelLadder& ladder, double kans) {
  return ladder.Rating + 400.0 * std::log10(1.0 / kans - 1.0);
}

int KiesPuzzel(const PuzzelLadder& ladder, const std::vector<int>& ratings, Toeval& toeval,
               int behalve) {
  const double doel = DoelRating(ladder, Doelkans(ladder));
  const int n = static_cast<int>(ratings.size());
  auto afstand = [&](int i) { return std::abs(ratings[static_cast<std::size_t>(i)] - doel); };
  std::vector<int> nieuw, gehaald, rest;
  for (int i = 0; i < n; ++i) {
    if (afstand(i) > Nabij || Recent(ladder, i) || i == behalve) continue;
    (ladder.Opgelost.count(i) ? gehaald : nieuw).push_back(i);
  }
  if (!nieuw.empty()) {
    // One of the few nearest that were never solved, by chance.
    std::sort(nieuw.begin(), nieuw.end(), [&](int a, int b) { return afstand(a) < afstand(b); });
    const int keus = std::min<int>(5, static_cast<int>(nieuw.size()));
    return nieuw[static_cast<std::size_t>(toeval.Onder(keus))];
  }
  if (!gehaald.empty()) {
    // Every nearby puzzle is solved: the one solved longest ago.
    return *std::min_element(gehaald.begin(), gehaald.end(), [&](int a, int b) {
      return LaatstGeprobeerd(ladder, a) < LaatstGeprobeerd(ladder, b);
    });
  }
  // Nothing near the aim: the nearest not solved and not just tried, else the nearest of all.
  int beste = -1;
  for (int pass = 0; pass < 2 && beste < 0; ++pass) {
    for (int i = 0; i < n; ++i) {
      if (pass == 0 && (ladder.Opgelost.count(i) || Recent(ladder, i) || i == behalve)) continue;
      if (beste < 0 || afstand(i) < afstand(beste)) beste = i;
    }
  }
  return beste;
}

void VerwerkPoging(PuzzelLadder& ladder, int puzzel, int rating, bool goed) {
  // Glicko against a puzzle whose rating is taken as certain.
  const double q = std::log(10.0) / 400.0;
  const double e = Kans(ladder.Rating, rating);
  const double rd2 = 1.0 / (1.0 / (ladder.Zekerheid * ladder.Zekerheid) + q * q * e * (1.0 - e));
  ladder.Rating += q * rd2 * ((goed ? 1.0 : 0.0) - e);
  ladder.Zekerheid = std::max(std::sqrt(rd2), PuzzelLadder::MinZekerheid);
  ladder.Pogingen.push_back({puzzel, goed});
  if (goed) ladder.Opgelost.insert(puzzel);
}

int LaatsteGoed(const PuzzelLadder& ladder) {
  const std::size_t n = ladder.Pogingen.size();
  int goed = 0;
  for (std::size_t i = n > Venster ? n - Venster : 0; i < n; ++i) goed += ladder.Pogingen[i].Goed;
  return goed;
}

}  // namespace velvik
