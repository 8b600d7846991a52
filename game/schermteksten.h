#pragma once
// The texts of the side screens that the menu opens: the help, the rules and the about screen
// with its user agreement. Both windows show them from here: the Qt screens (ui/) and the
// browser edition's page, which gets them as JSON (game/beschrijving.h).

#include <span>

namespace velvik {

// A button of a side screen: its object name and caption (an ampersand marks the access key).
struct SchermKnop {
  const char* Naam;
  const char* Tekst;
};

// A line of the about screen: a label and the address beside it, each with its object name.
struct Adresregel {
  const char* LabelNaam;
  const char* Label;
  const char* AdresNaam;
  const char* Adres;
};

struct SchermTekst {
  const char* Titel;  // the window's caption
  // The heading over the text box: the rules' word on the rules, the agreement's title; "" for
  // none.
  const char* Kop;
  // The text box's paragraphs; the box shows them separated by an empty line.
  std::span<const char* const> Alineas;
  std::span<const SchermKnop> Knoppen;
  std::span<const Adresregel> Adressen;
};

extern const SchermTekst HelpScherm;
extern const SchermTekst RegelsScherm;
extern const SchermTekst GebruikScherm;

}  // namespace velvik
