#include "game/beschrijving.h"

#include "game/opdrachten.h"
#include "game/schermteksten.h"
#include "game/uitleg.h"

namespace velvik {

std::string JsonTekst(std::string_view tekst) {
  std::string uit = "\"";
  for (const char c : tekst) {
    const auto u = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      uit += '\\';
      uit += c;
    } else if (u < 0x20) {
      static const char hex[] = "0123456789abcdef";
      uit += "\\u00";
      uit += hex[u >> 4];
      uit += hex[u & 15];
    } else {
      uit += c;
    }
  }
  return uit + '"';
}

namespace {

// The pieces of an array or an object, with the commas between them.
class Lijst {
 public:
  explicit Lijst(char open) : tekst_(1, open) {}
  Lijst& Voeg(const std::string& waarde) {
    if (tekst_.size() > 1) tekst_ += ',';
    tekst_ += waarde;
    return *this;
  }
  Lijst& Veld(std::string_view naam, const std::string& waarde) {
    return Voeg(JsonTekst(naam) + ":" + waarde);
  }
  std::string Sluit(char dicht) { return tekst_ + dicht; }

 private:
  std::string tekst_;
};

std::string Getal(int n) { return std::to_string(n); }
std::string Waarheid(bool b) { return b ? "true" : "false"; }

template <typename Enum>
int Nr(Enum waarde) {
  return static_cast<int>(waarde);
}

void Opdrachtvelden(Lijst& regel, Opdracht opdracht) {
  regel.Veld("opdracht", Getal(Nr(opdracht)));
  regel.Veld("vervolg", JsonTekst(VervolgNamen[Nr(VervolgVan(opdracht))]));
}

std::string MenuLijst() {
  Lijst menu('[');
  for (const MenuRegel& r : MenuBoom()) {
    Lijst regel('{');
    regel.Veld("diepte", Getal(r.Diepte));
    regel.Veld("soort", JsonTekst(r.Soort == Regelsoort::Item      ? "item"
                                  : r.Soort == Regelsoort::Submenu ? "submenu"
                                                                   : "lijn"));
    regel.Veld("naam", JsonTekst(r.Naam));
    regel.Veld("tekst", JsonTekst(r.Tekst));
    if (r.Soort == Regelsoort::Item) Opdrachtvelden(regel, r.Doel);
    if (r.Vinkje != Vink::Geen) regel.Veld("vinkje", Waarheid(r.Vinkje == Vink::Aan));
    menu.Voeg(regel.Sluit('}'));
  }
  return menu.Sluit(']');
}

std::string Knoppenlijst() {
  Lijst knoppen('[');
  for (const KnopRegel& k : Knoppen()) {
    Lijst knop('{');
    knop.Veld("naam", JsonTekst(k.Naam));
    knop.Veld("tekst", JsonTekst(k.Tekst));
    Opdrachtvelden(knop, k.Doel);
    knop.Veld("bordNaKlik", Waarheid(k.BordNaKlik));
    knoppen.Voeg(knop.Sluit('}'));
  }
  return knoppen.Sluit(']');
}

std::string Scherm(const SchermTekst& scherm) {
  Lijst uit('{');
  uit.Veld("titel", JsonTekst(scherm.Titel));
  uit.Veld("kop", JsonTekst(scherm.Kop));
  Lijst alineas('[');
  for (const char* a : scherm.Alineas) alineas.Voeg(JsonTekst(a));
  uit.Veld("alineas", alineas.Sluit(']'));
  Lijst knoppen('[');
  for (const SchermKnop& k : scherm.Knoppen)
    knoppen.Voeg(
        Lijst('{').Veld("naam", JsonTekst(k.Naam)).Veld("tekst", JsonTekst(k.Tekst)).Sluit('}'));
  uit.Veld("knoppen", knoppen.Sluit(']'));
  Lijst adressen('[');
  for (const Adresregel& a : scherm.Adressen)
    adressen.Voeg(Lijst('[').Voeg(JsonTekst(a.Label)).Voeg(JsonTekst(a.Adres)).Sluit(']'));
  uit.Veld("adressen", adressen.Sluit(']'));
  return uit.Sluit('}');
}

template <std::size_t N>
std::string Namen(const char* const (&namen)[N]) {
  Lijst lijst('[');
  for (const char* naam : namen) lijst.Voeg(JsonTekst(naam));
  return lijst.Sluit(']');
}

}  // namespace

std::string BeschrijvingJson() {
  Lijst uit('{');
  uit.Veld("menu", MenuLijst());
  uit.Veld("knoppen", Knoppenlijst());
  uit.Veld("schermen", Lijst('{')
                           .Veld("help", Scherm(HelpScherm))
                           .Veld("regels", Scherm(RegelsScherm))
                           .Veld("gebruik", Scherm(GebruikScherm))
                           .Sluit('}'));
  uit.Veld("labels", Namen(LabelNamen));
  uit.Veld("markeringen", Namen(MarkeringNamen));
  uit.Veld("toetsen", Namen(ToetsNamen));
  Lijst plekken('{');
  for (const Beweegplek& p : Beweegplekken) plekken.Veld(p.Naam, Getal(Nr(p.Element)));
  uit.Veld("beweegplekken", plekken.Sluit('}'));
  uit.Veld("achtergrond", Getal(Nr(Spel::Element::Achtergrond)));
  uit.Veld("computerDenkt", JsonTekst(ComputerDenktZin));
  return uit.Sluit('}');
}

}  // namespace velvik
