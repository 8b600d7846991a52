#include "game/voortgangpagina.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <sstream>

#include "ai/groei.h"
#include "game/opdrachten.h"
#include "game/puzzelmodus.h"

namespace velvik {

namespace {

const char* const Maanden[] = {"januari",   "februari", "maart",    "april",
                               "mei",       "juni",     "juli",     "augustus",
                               "september", "oktober",  "november", "december"};

// The numbers of a list "1,2,5" that are lessons of a list of `aantal`.
std::set<int> Nummers(const std::string& lijst, int aantal) {
  std::set<int> nummers;
  std::istringstream in(lijst);
  std::string woord;
  while (std::getline(in, woord, ',')) {
    if (woord.empty() || woord.size() > 4 || woord.find_first_not_of("0123456789") != woord.npos)
      continue;
    const int nr = std::stoi(woord);
    if (nr >= 1 && nr <= aantal) nummers.insert(nr);
  }
  return nummers;
}

}  // namespace

std::string TredeTekst(int trede) {
  // Below "Eerste keer" only "Vanzelf" goes, to its practice steps.
  if (trede < EersteKeer) return "Oefenen";
  const int t = std::min(trede, VanzelfTreden - 1);
  if (t == EersteKeer) return EersteKeerNaam;
  if (!TredeIsBedenktijd(t)) return MakkelijkNamen[TredeWaarde(t) - 1];
  // The think times by their captions in the menu, twice the seconds the computer gets.
  return std::to_string(2 * TredeWaarde(t)) + " seconden";
}

std::string NiveauTekst(const Profiel& profiel) {
  if (!profiel.Vanzelf) return TredeTekst(profiel.Trede);
  return std::string(VanzelfNaam) + " (nu: " + TredeTekst(profiel.Trede) + ")";
}

std::string DatumTekst(int jaar, int maand, int dag) {
  return std::to_string(dag) + " " + Maanden[std::clamp(maand, 1, 12) - 1] + " " +
         std::to_string(jaar);
}

VoortgangPagina MaakVoortgangPagina(const Profiel& profiel, const std::vector<Les>& lessen,
                                    const std::vector<Puzzel>& puzzels) {
  VoortgangPagina pagina;
  pagina.Naam = profiel.Naam;
  pagina.Plaatje = profiel.Plaatje;
  const int aantalLessen = static_cast<int>(lessen.size());
  const std::set<int> gehaald = Nummers(profiel.LessenGehaald, aantalLessen);
  for (int nr = 1; nr <= aantalLessen; ++nr) {
    pagina.Lessen.push_back(lessen[static_cast<std::size_t>(nr - 1)].Titel);
    pagina.LesGehaald.push_back(gehaald.count(nr) > 0);
  }

  // The rating over time: every attempt played again from the start of the ladder, the line
  // moved to end at the rating the ladder keeps (puzzles rated anew since change the replay).
  const PuzzelLadder ladder =
      LeesLadderTekst(profiel.PuzzelGeschiedenis, static_cast<int>(puzzels.size()));
  PuzzelLadder opnieuw;
  for (const PuzzelPoging& p : ladder.Pogingen) {
    VerwerkPoging(opnieuw, p.Puzzel, puzzels[static_cast<std::size_t>(p.Puzzel)].Rating, p.Goed);
    pagina.RatingVerloop.push_back(static_cast<int>(std::lround(opnieuw.Rating)));
  }
  pagina.Rating = static_cast<int>(std::lround(ladder.Rating));
  if (!pagina.RatingVerloop.empty()) {
    const int verschil = pagina.Rating - pagina.RatingVerloop.back();
    for (int& r : pagina.RatingVerloop) r += verschil;
  }
  pagina.PuzzelsOpgelost = static_cast<int>(ladder.Opgelost.size());
  pagina.PuzzelPogingen = static_cast<int>(ladder.Pogingen.size());

  pagina.Niveau = NiveauTekst(profiel);
  for (int t = 0; t < VanzelfTreden; ++t)
    pagina.GewonnenPerNiveau.push_back(
        {TredeTekst(t), profiel.Gewonnen[static_cast<std::size_t>(t)]});

  const std::string lessenTekst = std::to_string(aantalLessen) + " lessen van Leer dammen";
  pagina.Diplomas.push_back({"Velvik-diploma 1", "heeft alle " + lessenTekst + " gehaald.",
                             "Haal alle " + lessenTekst + ".",
                             aantalLessen > 0 && static_cast<int>(gehaald.size()) == aantalLessen});
  for (std::size_t i = 0; i < std::size(DiplomaPuzzels); ++i) {
    const std::string aantal = std::to_string(DiplomaPuzzels[i]) + " puzzels";
    pagina.Diplomas.push_back({"Velvik-diploma " + std::to_string(i + 2),
                               "heeft " + aantal + " opgelost.", "Los " + aantal + " op.",
                               pagina.PuzzelsOpgelost >= DiplomaPuzzels[i]});
  }

  auto& r = pagina.Regels;
  r.push_back("Mijn voortgang: " + pagina.Naam);
  r.push_back("Lessen: " + std::to_string(gehaald.size()) + " van de " +
              std::to_string(aantalLessen) + " gehaald.");
  r.push_back("Puzzels: " + std::to_string(pagina.PuzzelsOpgelost) + " opgelost, rating " +
              std::to_string(pagina.Rating) + ".");
  r.push_back("Niveau: " + pagina.Niveau + ".");
  r.push_back("Gewonnen van de computer:");
  for (const auto& [naam, aantal] : pagina.GewonnenPerNiveau)
    r.push_back("  " + naam + ": " + std::to_string(aantal));
  for (const Diploma& d : pagina.Diplomas)
    r.push_back(d.Titel + ": " + (d.Behaald ? "gehaald!" : "nog niet. " + d.Doel));
  return pagina;
}

}  // namespace velvik
