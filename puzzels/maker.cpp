#include "puzzels/maker.h"

#include <algorithm>
#include <atomic>
#include <cmath>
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
// Puzzles won by blocking are rare in these games: the maker plays on until it has this many
// (one in fifteen of the file) or has played four times the games the others needed.
constexpr int BlokDeel = 15;

// The model solvers that rate the puzzles: the analysis search at 1..MaxOplosDiepte plies
// (the same every time), and the easy levels 0..4 and `kind` (a child's play), each tried
// OplosPogingen times with seeds of their own.
constexpr int MaxOplosDiepte = 10;
constexpr int OplosPogingen = 8;
const char* const OplosNiveaus[] = {"makkelijk0", "makkelijk1", "makkelijk2",
                                    "makkelijk3", "makkelijk4", "kind"};
constexpr int AantalOplosNiveaus = sizeof OplosNiveaus / sizeof OplosNiveaus[0];
constexpr int AantalOplossers = MaxOplosDiepte + AantalOplosNiveaus;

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
  int ruw = 0;  // the first guess at the difficulty: depth, length, an offer, a full board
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

// Whether a solver that picks its move with kies plays every light move of p, the dark answers
// given.
template <typename Kies>
bool LostOp(const Puzzel& p, Kies&& kies) {
  Stelling q = p.Begin;
  for (std::size_t i = 0; i < p.Zetten.size(); ++i) {
    if (i % 2 == 0 && !(kies(q) == p.Zetten[i])) return false;
    q = NaZet(q, p.Zetten[i]);
  }
  return true;
}

// How often each model solver solved each puzzle: [puzzle][solver] of OplosPogingen tries for
// the easy levels, of one for the search at each depth.
std::vector<std::vector<int>> LaatOplossen(const std::vector<Gevonden>& alle, std::uint64_t zaad,
                                           int draden) {
  std::vector<std::vector<int>> uit(alle.size(), std::vector<int>(AantalOplossers));
  std::atomic<std::size_t> volgende{0};
  std::vector<std::thread> werkers;
  for (int t = 0; t < draden; ++t) {
    werkers.emplace_back([&] {
      AnalyseZoeker zoeker(std::size_t{4} << 20);
      for (std::size_t i = volgende++; i < alle.size(); i = volgende++) {
        const Puzzel& p = alle[i].puzzel;
        auto& rij = uit[i];
        for (int d = 1; d <= MaxOplosDiepte; ++d)
          rij[static_cast<std::size_t>(d - 1)] =
              LostOp(p, [&](const Stelling& q) { return BesteZet(zoeker, q, d); });
        for (int n = 0; n < AantalOplosNiveaus; ++n) {
          int goed = 0;
          for (int k = 0; k < OplosPogingen; ++k) {
            Speler speler(*LeesDeelnemer(OplosNiveaus[n]),
                          zaad * 7919u + i * 131u + static_cast<unsigned>(n * OplosPogingen + k));
            goed += LostOp(p, [&](const Stelling& q) { return speler.Kies(q).zet; });
          }
          rij[static_cast<std::size_t>(MaxOplosDiepte + n)] = goed;
        }
      }
    });
  }
  for (std::thread& w : werkers) w.join();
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

std::vector<double> RaschMoeilijkheid(const std::vector<std::vector<int>>& goed,
                                      const std::vector<int>& pogingen) {
  constexpr double a = 2.302585092994046 / 400.0;  // ln 10 / 400
  constexpr double prior = 1.0 / (600.0 * 600.0);
  const std::size_t n = goed.size(), m = pogingen.size();
  std::vector<double> b(n, 0.0), t(m, 0.0);
  auto kans = [&](std::size_t p, std::size_t s) {
    return 1.0 / (1.0 + std::exp(a * (b[p] - t[s])));
  };
  for (int ronde = 0; ronde < 60; ++ronde) {
    for (std::size_t s = 0; s < m; ++s) {
      double g = -prior * t[s], h = -prior;
      for (std::size_t p = 0; p < n; ++p) {
        const double k = kans(p, s);
        g += a * (goed[p][s] - pogingen[s] * k);
        h -= a * a * pogingen[s] * k * (1.0 - k);
      }
      t[s] -= g / h;
    }
    for (std::size_t p = 0; p < n; ++p) {
      double g = -prior * b[p], h = -prior;
      for (std::size_t s = 0; s < m; ++s) {
        const double k = kans(p, s);
        g -= a * (goed[p][s] - pogingen[s] * k);
        h -= a * a * pogingen[s] * k * (1.0 - k);
      }
      b[p] -= g / h;
    }
  }
  return b;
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
  std::vector<Gevonden> andere, blok;
  std::set<std::string> gezien;
  draden = std::max(draden, 1);
  const int minBlok = n / BlokDeel;
  int genoegNa = -1;  // the round in which n puzzles were found
  for (int ronde = 0; ronde < 100000; ++ronde) {
    const int totaal = static_cast<int>(andere.size() + blok.size());
    if (totaal >= n && static_cast<int>(blok.size()) >= minBlok) break;
    if (genoegNa >= 0 && ronde >= 4 * (genoegNa + 1)) break;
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
        const bool geblokt = (g.puzzel.Themas & ThemaBlokkeren) != 0;
        auto& waar = geblokt ? blok : andere;
        if (static_cast<int>(waar.size()) >= (geblokt ? n : n - minBlok)) continue;
        if (gezien.insert(StellingTekst(g.puzzel.Begin)).second) waar.push_back(g);
      }
    }
    if (genoegNa < 0 && static_cast<int>(andere.size() + blok.size()) >= n) genoegNa = ronde;
    if (voortgang)
      voortgang(static_cast<int>(std::min<std::size_t>(andere.size() + blok.size(),
                                                       static_cast<std::size_t>(n))),
                (ronde + 1) * Ronde);
  }
  // The puzzles won by blocking first, then the others, n in all.
  std::vector<Gevonden> alle = blok;
  for (const Gevonden& g : andere) {
    if (static_cast<int>(alle.size()) >= n) break;
    alle.push_back(g);
  }
  if (static_cast<int>(alle.size()) > n) alle.resize(static_cast<std::size_t>(n));

  // The rating: the model solvers try every puzzle, the Rasch model gives each its difficulty
  // on Elo's scale, and the file's ratings follow that difficulty by rank, spread evenly over
  // 400..2000 (the ladder finds puzzles near every child that way); puzzles of one difficulty
  // share their rating. Where the solvers cannot tell two puzzles apart, the first guess does.
  std::vector<int> pogingen(AantalOplossers, OplosPogingen);
  std::fill(pogingen.begin(), pogingen.begin() + MaxOplosDiepte, 1);
  const std::vector<double> b = RaschMoeilijkheid(LaatOplossen(alle, zaad, draden), pogingen);
  std::vector<double> sleutel;
  for (std::size_t i = 0; i < alle.size(); ++i)
    sleutel.push_back(std::round(b[i]) + alle[i].ruw * 1e-4);
  std::vector<double> gesorteerd = sleutel;
  std::sort(gesorteerd.begin(), gesorteerd.end());
  std::vector<Puzzel> uit;
  const double laatste = std::max<double>(1.0, static_cast<double>(gesorteerd.size()) - 1.0);
  for (std::size_t i = 0; i < alle.size(); ++i) {
    const auto onder = std::lower_bound(gesorteerd.begin(), gesorteerd.end(), sleutel[i]);
    const auto boven = std::upper_bound(gesorteerd.begin(), gesorteerd.end(), sleutel[i]);
    const double rang = (static_cast<double>(onder - gesorteerd.begin()) +
                         static_cast<double>(boven - gesorteerd.begin()) - 1.0) /
                        2.0;
    Puzzel p = alle[i].puzzel;
    p.Rating = 400 + static_cast<int>(1600.0 * rang / laatste / 10.0 + 0.5) * 10;
    uit.push_back(p);
  }
  return uit;
}

}  // namespace velvik
