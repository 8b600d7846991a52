/*
 * Each draw adds a constant to the 64-bit state and scrambles the sum, which Onder reduces to a
 * range.
 */
#include "ai/toeval.h"

namespace velvik {

std::uint64_t Toeval::Volgende() {
  std::uint64_t z = (staat_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

int Toeval::Onder(int n) {
  // Also keeps zero out of the modulo below; no draw is used, so the state stays put.
  if (n <= 1) return 0;
  // Rejection keeps every outcome equally likely.
  const std::uint64_t grens = UINT64_MAX - UINT64_MAX % static_cast<std::uint64_t>(n);
  std::uint64_t x;
  do x = Volgende();
  while (x >= grens);
  return static_cast<int>(x % static_cast<std::uint64_t>(n));
}

}  // namespace velvik
