/*
 * Runs a game as one loop around the current position: list the legal moves, let the players look,
 * test for an ending, ask for a move, check it and play it. Every ending passes through the stop
 * lambda, which fills in winner and reason and returns the result with the moves counted so far.
 */
#include "tools/partij.h"

#include <algorithm>
#include <map>

#include "rules/stellingtekst.h"
#include "rules/zettenlijst.h"

namespace velvik {

namespace {

// A position as its board and side to move, for spotting repetitions.
std::string Sleutel(const Stelling& p) {
  // The explicit length keeps zero bytes in the key.
  std::string s(reinterpret_cast<const char*>(p.Bord), sizeof p.Bord);
  s.push_back(static_cast<char>(p.AanZet));
  return s;
}

}  // namespace

std::string PartijSpelers::Bekijk(const Stelling&, const std::vector<Zet>&) { return ""; }

std::string PartijSpelers::Speel(const Stelling& p, const Zet& zet, Stelling& na) {
  na = NaZet(p, zet);
  return "";
}

Partij SpeelPartij(PartijSpelers& spelers, const Stelling& begin, int maxZetten) {
  Stelling p = begin;
  // The rules' own list, which no player writes into.
  ZettenLijst scheidsrechter;
  std::map<std::string, int> gezien;
  Partij partij;
  const auto stop = [&partij](int winnaar, std::string reden) {
    partij.winnaar = winnaar;
    partij.reden = std::move(reden);
    return partij;
  };
  for (;;) {
    const int aanZet = p.AanZet;
    std::vector<Zet> legaal;
    Stelling s = p;
    if (scheidsrechter.GenereerBord(s))
      for (int i = 1; i <= scheidsrechter.Laatste(); ++i) legaal.push_back(scheidsrechter(i));
    if (std::string fout = spelers.Bekijk(p, legaal); !fout.empty()) {
      partij.afgebroken = true;
      return stop(0, std::move(fout));
    }
    // 3 - aanZet is the other side: 1 gives 2, and 2 gives 1.
    if (legaal.empty()) return stop(3 - aanZet, "geen zet");
    // The starting position counts as its own first occurrence.
    if (++gezien[Sleutel(p)] >= 3) return stop(0, "herhaling");
    // Tested after the two endings above, so a last permitted move that leaves the opponent
    // without moves still wins.
    if (partij.zetten >= maxZetten) return stop(0, "zettenlimiet");
    const Beurt beurt = spelers.Kies(p);
    if (beurt.opgeven) return stop(3 - aanZet, "opgegeven");
    if (std::find(legaal.begin(), legaal.end(), beurt.zet) == legaal.end()) {
      partij.ongeldig = true;
      return stop(3 - aanZet, "ongeldige zet " + beurt.zet.Tekst() + " in " + StellingTekst(p));
    }
    Stelling na;
    if (std::string fout = spelers.Speel(p, beurt.zet, na); !fout.empty()) {
      partij.afgebroken = true;
      return stop(0, std::move(fout));
    }
    p = na;
    ++partij.zetten;
  }
}

}  // namespace velvik
