#pragma once
// The words of a child's progress: the levels' names, the date on a diploma, and the page
// "Mijn voortgang" gathered from a profile (game/venster.h).

#include <string>
#include <vector>

#include "game/venster.h"
#include "lessen/lessen.h"
#include "puzzels/ladder.h"
#include "puzzels/puzzels.h"
#include "store/profielen.h"

namespace velvik {

// A step of the level ladder by its name in the menu: "Eerste keer", "Heel makkelijk", ...,
// "4 seconden".
std::string TredeTekst(int trede);
// The level a profile plays at, in words: "Vanzelf (nu: Makkelijk)" or "Gemiddeld".
std::string NiveauTekst(const Profiel& profiel);
// A date as a diploma shows it: "4 januari 2027".
std::string DatumTekst(int jaar, int maand, int dag);

// The puzzles a diploma asks for, beside the lessons' one.
inline constexpr int DiplomaPuzzels[] = {25, 100};

// The page of one child: the lessons (their titles from lessen), the puzzles' ladder (read
// from the profile, with the puzzles' ratings for the plot), the games won per level and the
// diplomas.
VoortgangPagina MaakVoortgangPagina(const Profiel& profiel, const std::vector<Les>& lessen,
                                    const std::vector<Puzzel>& puzzels);

}  // namespace velvik
