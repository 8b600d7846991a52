#include "puzzels/maker.h"

#include <algorithm>
#include <atomic>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <thread>

#include "ai/analyse.h"
#include "ai/zoek.h"
#include "rules/stellingtekst.h"
#include "tools/match.h"

namespace velvik {

namespace {

// The players of the games, in pairs: the weaker ones leave the tactics a child meets.
const char* const Paren[][2] = {
    {"makkelijk1", "makkelijk2"}, {"kind", "makkelijk3"},       {"makkelijk2", "makkelijk4"},
    {"willekeurig", "kind"},      {"makkelijk3", "makkelijk4"}, {"kind", "kind"},
    {"makkelijk1", "makkelijk4"}, {"kind", "makkelijk2"},
};
constexpr int AantalParen = sizeof Paren / sizeof Paren[0];
constexpr int MaxPlies = 160;
constexpr int PerPartij = 2;   // puzzles kept from one game at most
constexpr int Afstand = 6;     // plies between two puzzles of one game at least
constexpr int ZeefDiepte = 7;  // the first look: does the side to move win a man?
constexpr int VindDiepte = 9;  // the depth the solution's moves are found at
constexpr int Ronde = 64;      // games a round

std::string Stukken(const Stelling& p, int kant, bool draai) {
  std::string tekst;
  for (int i = 1; i <= 12; ++i) {
    const int s = p.Stukken[kant][i];
    if (s == 0) continue;
    int veld = s & 0x7F;
    if (draai) veld = (9 - veld / 10) * 10 + (11 - veld % 10);
    tekst +=
        (tekst.empty() ? "" : ",") + std::string(s & DameBit ? "D" : "") + std::to_string(veld);
  }
  return tekst;
}

Zet BesteZet(AnalyseZoeker& zoeker, const Stelling& p, int diepte) {
  ZoekOpdracht opdracht;
  opdracht.MaxDiepte = diepte;
  return zoeker.Zoek(p, opdracht).BesteZet;
}

// The solution from a position the light side is to move in, found move by move; nullopt when
// the win is not plain within MaxZetten light moves.
std::optional<Puzzel> VindOplossing(AnalyseZoeker& zoeker, const Stelling& begin) {
  Puzzel p;
  p.Begin = begin;
  Stelling q = begin;
  for (int stap = 0; stap < MaxZetten; ++stap) {
    const Zet licht = BesteZet(zoeker, q, VindDiepte);
    if (licht.Leeg()) return std::nullopt;
    p.Zetten.push_back(licht);
    q = NaZet(q, licht);
    int winst = 0;
    if (WinstDuidelijk(zoeker, q, begin.Materiaal, winst)) return p;
    const Zet donker = BesteZet(zoeker, q, VindDiepte);
    p.Zetten.push_back(donker);
    q = NaZet(q, donker);
  }
  return std::nullopt;
}

struct Gevonden {
  Puzzel puzzel;
  int ruw = 0;  // the difficulty before the ratings are spread
};

std::vector<Gevonden> UitPartij(AnalyseZoeker& zoeker, std::uint64_t zaad, int partij) {
  const char* const* paar = Paren[partij % AantalParen];
  const bool om = (partij / AantalParen) % 2 == 1;
  Speler a(*LeesDeelnemer(paar[om ? 1 : 0]), zaad * 1000003u + static_cast<unsigned>(partij) * 2u);
  Speler b(*LeesDeelnemer(paar[om ? 0 : 1]),
           zaad * 1000003u + static_cast<unsigned>(partij) * 2u + 1u);
  std::vector<Gevonden> uit;
  Stelling p;
  ZetBeginStelling(p);
  p.EersteZet = 1;
  p.LaatsteZet = 0;
  int laatste = -Afstand;
  for (int ply = 0; ply < MaxPlies && static_cast<int>(uit.size()) < PerPartij; ++ply) {
    const std::vector<Zet> legaal = PuzzelZetten(p);
    if (legaal.empty()) break;
    if (ply - laatste >= Afstand && legaal.size() >= 2 && legaal[0].Lengte() == 2) {
      const Stelling wit = p.AanZet == 1 ? p : Gespiegeld(p);
      if (ScoreOpDiepte(zoeker, wit, ZeefDiepte) - wit.Materiaal >= PuzzelMarge) {
        if (auto puzzel = VindOplossing(zoeker, wit)) {
          if (ControleerPuzzel(*puzzel, &zoeker).empty()) {
            const int d = NodigeDiepte(zoeker, *puzzel);
            int ruw = 100 * d + 120 * (puzzel->LichteZetten() - 1);
            if (puzzel->Themas & ThemaOffer) ruw += 80;
            if (TelStukken(wit, 1) + TelStukken(wit, 2) > 16) ruw += 40;
            ruw += static_cast<int>(legaal.size());
            uit.push_back({*puzzel, ruw});
            laatste = ply;
          }
        }
      }
    }
    Speler& aan = p.AanZet == 1 ? a : b;
    const Speler::Keuze k = aan.Kies(p);
    if (k.zet.Leeg() || k.opgeven) break;
    p = NaZet(p, k.zet);
  }
  return uit;
}

}  // namespace

Stelling Gespiegeld(const Stelling& p) {
  std::string fout;
  const std::string tekst = "1:" + Stukken(p, 2, true) + ":" + Stukken(p, 1, true);
  auto s = LeesStellingTekst(tekst, fout);
  Stelling uit = s.value_or(p);
  uit.EersteZet = 1;
  uit.LaatsteZet = 0;
  return uit;
}

int NodigeDiepte(AnalyseZoeker& zoeker, const Puzzel& p) {
  const std::vector<Zet> legaal = PuzzelZetten(p.Begin);
  const int max = static_cast<int>(p.Zetten.size()) + ExtraDiepte;
  for (int d = 1; d < max; ++d) {
    bool enige = true;
    int eigen = 0;
    std::vector<int> scores;
    for (const Zet& z : legaal) {
      int s = -ScoreOpDiepte(zoeker, NaZet(p.Begin, z), d - 1);
      scores.push_back(s);
      if (z == p.Zetten[0]) eigen = s;
    }
    for (std::size_t k = 0; k < legaal.size(); ++k)
      if (!(legaal[k] == p.Zetten[0]) && scores[k] > eigen - PuzzelMarge) enige = false;
    if (enige && eigen - p.Begin.Materiaal >= PuzzelMarge) return d;
  }
  return max;
}

std::vector<Puzzel> MaakPuzzels(int n, std::uint64_t zaad, int draden,
                                const std::function<void(int, int)>& voortgang) {
  std::vector<Gevonden> alle;
  std::set<std::string> gezien;
  draden = std::max(draden, 1);
  for (int ronde = 0; static_cast<int>(alle.size()) < n && ronde < 100000; ++ronde) {
    std::vector<std::vector<Gevonden>> perPartij(Ronde);
    std::atomic<int> volgende{0};
    std::vector<std::thread> werkers;
    for (int t = 0; t < draden; ++t) {
      werkers.emplace_back([&] {
        AnalyseZoeker zoeker(std::size_t{4} << 20);
        for (int i = volgende++; i < Ronde; i = volgende++)
          perPartij[static_cast<std::size_t>(i)] = UitPartij(zoeker, zaad, ronde * Ronde + i);
      });
    }
    for (std::thread& w : werkers) w.join();
    for (const auto& lijst : perPartij) {
      for (const Gevonden& g : lijst) {
        if (static_cast<int>(alle.size()) >= n) break;
        if (gezien.insert(StellingTekst(g.puzzel.Begin)).second) alle.push_back(g);
      }
    }
    if (voortgang) voortgang(static_cast<int>(alle.size()), (ronde + 1) * Ronde);
  }
  // The ratings spread 400..2000 by rank; puzzles of one difficulty share their rating.
  std::vector<int> ruw;
  for (const Gevonden& g : alle) ruw.push_back(g.ruw);
  std::vector<int> gesorteerd = ruw;
  std::sort(gesorteerd.begin(), gesorteerd.end());
  std::vector<Puzzel> uit;
  const double laatste = std::max<double>(1.0, static_cast<double>(gesorteerd.size()) - 1.0);
  for (Gevonden& g : alle) {
    const auto onder = std::lower_bound(gesorteerd.begin(), gesorteerd.end(), g.ruw);
    const auto boven = std::upper_bound(gesorteerd.begin(), gesorteerd.end(), g.ruw);
    const double rang = (static_cast<double>(onder - gesorteerd.begin()) +
                         static_cast<double>(boven - gesorteerd.begin()) - 1.0) /
                        2.0;
    g.puzzel.Rating = 400 + static_cast<int>(1600.0 * rang / laatste / 10.0 + 0.5) * 10;
    uit.push_back(g.puzzel);
  }
  return uit;
}

}  // namespace velvik
