#pragma once
// Small helpers shared by the tests of the rules, the search and the stores.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules/stellingtekst.h"
#include "rules/zettenlijst.h"

namespace velvik::test {

// The initial position.
inline Stelling Begin() {
  Stelling s{};
  ZetBeginStelling(s);
  return s;
}

// The position of a position text (velvik-analyse's form); a bad text fails the test.
inline Stelling Positie(const std::string& tekst) {
  std::string fout;
  auto s = LeesStellingTekst(tekst, fout);
  EXPECT_TRUE(s.has_value()) << tekst << ": " << fout;
  return s.value_or(Stelling{});
}

// The legal moves of a position as texts, in list order (generated as for the board).
inline std::vector<std::string> Zetten(const std::string& positie, ZettenLijst* lijst = nullptr) {
  ZettenLijst eigen;
  ZettenLijst& zetten = lijst ? *lijst : eigen;
  Stelling s = Positie(positie);
  std::vector<std::string> uit;
  if (!zetten.GenereerBord(s)) return uit;
  for (int i = 1; i <= zetten.Laatste(); ++i) uit.push_back(zetten(i).Tekst());
  return uit;
}

inline Zet Z(std::initializer_list<int> velden) { return Zet(velden); }

}  // namespace velvik::test
