#pragma once
// Metafiles made in code for the players' tests: the commands as the reader gives them.

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "wmf/wmflezer.h"

namespace velvik::wmf::proef {

inline Opdracht Op(Soort soort, std::vector<Punt> punten = {}, int waarde = 0) {
  Opdracht o;
  o.soort = soort;
  o.punten = std::move(punten);
  o.waarde = waarde;
  return o;
}
inline Opdracht MaakPen(int slot, int stijl, int breedte, Kleur kleur) {
  Opdracht o = Op(Soort::MaakPen, {}, slot);
  o.pen = Pen{stijl, breedte, kleur};
  return o;
}
inline Opdracht MaakPenseel(int slot, int stijl, Kleur kleur) {
  Opdracht o = Op(Soort::MaakPenseel, {}, slot);
  o.penseel = Penseel{stijl, kleur, 0};
  return o;
}
inline Opdracht MaakLetter(int slot, int hoogte, int gewicht, int hoek = 0) {
  Opdracht o = Op(Soort::MaakLettertype, {}, slot);
  o.letter.hoogte = hoogte;
  o.letter.gewicht = gewicht;
  o.letter.hoek = hoek;
  o.letter.naam = "Arial";
  return o;
}
inline Opdracht Kies(int slot) { return Op(Soort::KiesObject, {}, slot); }
inline Opdracht Wis(int slot) { return Op(Soort::WisObject, {}, slot); }
inline Opdracht Kleurop(Soort soort, Kleur k) {
  Opdracht o = Op(soort);
  o.kleur = k;
  return o;
}
inline Opdracht Tekst(Punt p, std::string tekst) {
  Opdracht o = Op(Soort::Tekst, {p});
  o.tekst = std::move(tekst);
  return o;
}
inline Opdracht Meer(std::vector<Punt> punten, std::vector<int> aantallen) {
  Opdracht o = Op(Soort::MeerVeelhoek, std::move(punten));
  o.aantallen = std::move(aantallen);
  return o;
}

// A placeable file over the box (0, 0) - (breedte, hoogte) at 1440 units an inch.
inline Metabestand Bestand(int breedte, int hoogte, std::vector<Opdracht> opdrachten,
                           int objecten = 8) {
  Metabestand m;
  m.plaatsbaar = true;
  m.rechts = breedte;
  m.onder = hoogte;
  m.eenhedenPerInch = 1440;
  m.aantalObjecten = objecten;
  m.opdrachten = std::move(opdrachten);
  return m;
}

}  // namespace velvik::wmf::proef
