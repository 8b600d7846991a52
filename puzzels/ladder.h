#pragma once
// The ladder of "Puzzels": the child has a rating (Glicko: a rating and how sure it is) that
// every attempt moves, and the next puzzle is chosen near the rating at which the child would
// solve about four in five. The aim moves with the last 20 attempts: a run of misses brings
// easier puzzles, a run of successes harder ones. A puzzle solved before comes back only when
// every puzzle near the aim is solved, and none of the last 20 comes back at all while another
// is near.

#include <cstddef>
#include <set>
#include <vector>

#include "ai/toeval.h"

namespace velvik {

struct PuzzelPoging {
  int Puzzel = 0;  // index in the file's list
  bool Goed = false;
};

struct PuzzelLadder {
  static constexpr double BeginRating = 800;
  static constexpr double BeginZekerheid = 350;  // Glicko's rating deviation
  static constexpr double MinZekerheid = 60;     // the rating keeps following the child
  double Rating = BeginRating;
  double Zekerheid = BeginZekerheid;
  std::vector<PuzzelPoging> Pogingen;  // oldest first
  std::set<int> Opgelost;
};

// The chance that a child of rating `kind` solves a puzzle of rating `puzzel`.
double Kans(double kind, double puzzel);

// The success the ladder aims at for the next puzzle, from the last 20 attempts: 0.8 while they
// are 80 % right, more after misses, less after successes (0.55 .. 0.95).
double Doelkans(const PuzzelLadder& ladder);
// The rating of a puzzle that the child solves with chance kans.
double DoelRating(const PuzzelLadder& ladder, double kans);

// How far from the aim a puzzle counts as near.
inline constexpr int Nabij = 150;

// The next puzzle (an index into ratings, which holds each puzzle's rating; not empty). The
// puzzle `behalve` (the one on the board) is passed over like one just tried.
int KiesPuzzel(const PuzzelLadder& ladder, const std::vector<int>& ratings, Toeval& toeval,
               int behalve = -1);

// An attempt at puzzle `puzzel` of rating `rating`: the child's rating and certainty follow it.
void VerwerkPoging(PuzzelLadder& ladder, int puzzel, int rating, bool goed);

// The successes among the last 20 attempts.
int LaatsteGoed(const PuzzelLadder& ladder);

}  // namespace velvik
