/*
 * Keeps each sound as a constant table of notes and hands out a view of it, which stays valid
 * because the tables live as long as the program.
 */
#include "sound/geluidjes.h"

namespace velvik {

namespace {

// Keys: 72 is the C above middle C.
constexpr Noot ZetNoten[] = {{0, 79, 90, 80}};
constexpr Noot SlagNoten[] = {{0, 76, 80, 95}, {90, 84, 110, 95}};
// Starts count from the request, not from the previous note: 90 is where the first note ends.
constexpr Noot DamNoten[] = {
    {0, 72, 90, 90}, {90, 76, 90, 90}, {180, 79, 90, 90}, {270, 84, 220, 100}};
constexpr Noot FoutNoten[] = {{0, 60, 110, 60}, {120, 57, 160, 55}};
constexpr Noot WinstNoten[] = {{0, 72, 110, 100},   {120, 76, 110, 100}, {240, 79, 110, 100},
                               {360, 84, 160, 110}, {540, 79, 90, 100},  {640, 84, 400, 115}};
constexpr Noot VerliesNoten[] = {{0, 67, 200, 70}, {220, 64, 200, 65}, {440, 60, 420, 60}};

}  // namespace

std::span<const Noot> Noten(Geluidje geluidje) {
  switch (geluidje) {
    case Geluidje::Stap:
      return ZetNoten;
    case Geluidje::Slag:
      return SlagNoten;
    case Geluidje::Kroning:
      return DamNoten;
    case Geluidje::Fout:
      return FoutNoten;
    case Geluidje::Gewonnen:
      return WinstNoten;
    case Geluidje::Verloren:
      return VerliesNoten;
  }
  // A value outside the enum gets an empty span, so no note is scheduled.
  return {};
}

}  // namespace velvik
