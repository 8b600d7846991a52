#pragma once
// The window's description as the browser edition's page reads it: the menu tree, the panel's
// buttons, the side screens' texts and the names and numbers by which the page and the game
// talk (the labels, marks and pictures the game sets; the hover places and keys the page
// reports), as one JSON text written from the game's own tables. The page builds its menu and
// its side screens from it, so no copy of them is kept in JavaScript.

#include <string>
#include <string_view>

#include "game/spel.h"

namespace velvik {

// A control of the panel whose hover text the game gives, by object name.
struct Beweegplek {
  const char* Naam;
  Spel::Element Element;
};
inline constexpr Beweegplek Beweegplekken[] = {
    {"cmdStarten", Spel::Element::Starten},
    {"cmdOngedaan", Spel::Element::Ongedaan},
    {"lblAantalBeurten", Spel::Element::AantalBeurten},
    {"lblScoreSpeler1", Spel::Element::ScoreSpeler1},
    {"lblScoreSpeler2", Spel::Element::ScoreSpeler2},
    {"lblSpelerBeurt", Spel::Element::SpelerBeurt},
    {"lblScore1", Spel::Element::Score1},
    {"lblScore2", Spel::Element::Score2},
    {"chkOmdraaien", Spel::Element::Omdraaien},
};

// The names of the board's keys, in the order of Toets.
inline constexpr const char* ToetsNamen[] = {
    "Links",       "Rechts",       "Omhoog",      "Omlaag",       "Kies",     "Loslaten",  "Terug",
    "LinksOmhoog", "RechtsOmhoog", "LinksOmlaag", "RechtsOmlaag", "ZetTerug", "ZetVooruit"};
static_assert(std::size(ToetsNamen) == static_cast<std::size_t>(Toets::ZetVooruit) + 1);

// The names of the message boxes' pictures, in the order of Pictogram.
inline constexpr const char* PictogramNamen[] = {"geen", "uitroep", "vraag"};
static_assert(std::size(PictogramNamen) == static_cast<std::size_t>(Pictogram::Vraag) + 1);

// UTF-8 text as a JSON string literal, quotes included.
std::string JsonTekst(std::string_view tekst);

// The whole description, one JSON object.
std::string BeschrijvingJson();

}  // namespace velvik
