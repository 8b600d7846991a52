#pragma once
// The one source of chance of the program and its tools: the easy levels' choices, the model
// players of the matches and the random moves of the self-play soak all draw from it.

#include <cstdint>

namespace velvik {

// A small seeded generator (splitmix64): the same numbers on every platform and compiler, so a
// seed repeats a level's choices exactly.
class Toeval {
 public:
  explicit Toeval(std::uint64_t zaad = 0) : staat_(zaad) {}
  std::uint64_t Volgende();
  // A whole number 0..n-1, for n >= 1.
  int Onder(int n);

 private:
  std::uint64_t staat_;
};

}  // namespace velvik
