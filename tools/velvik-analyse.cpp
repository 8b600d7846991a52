// velvik-analyse: the engine's command-line tool, for checking and measuring the rules and the
// search without the game window.
//
//   velvik-analyse zetten [POS]     the legal moves, in list order
//   velvik-analyse perft D [POS] [--bulk]
//                                   move-path counts for depths 1..D (--bulk: the last ply
//                                   counted without writing its moves)
//   velvik-analyse zoek D [POS]     iterative deepening up to depth D: score, nodes, line
//   velvik-analyse analyse D [POS] [--tabel MIB]
//                                   the same with the analysis search (the same scores)
//   velvik-analyse bench            a fixed set of searches: the node-count fingerprint and speed
//   velvik-analyse zelfspel N [SEED] N games of the computer against itself, checked move by move
//   velvik-analyse zet NIVEAU [POS [SEED]]  the move the computer plays at a level
//   velvik-analyse match A B N [SEED]       N games between two levels or model players
//   velvik-analyse vanzelf MODEL N [SEED]   N games of a model player against "Vanzelf"
//   velvik-analyse lessen [BESTAND]         the lessons of "Leer dammen" with their solutions
//   velvik-analyse terugkijken PARTIJ [KANT]  the turning points of side KANT in a game
//   velvik-analyse pdn naar PARTIJ          the game of a game text file as PDN
//   velvik-analyse pdn van BESTAND [N]      game N (the first) of a PDN file as a game text
//   velvik-analyse puzzels [BESTAND]        the puzzles of "Puzzels", checked with the search
//   velvik-analyse puzzels maak N [SEED]    N new puzzles from games, as the puzzles' file
//   velvik-analyse puzzel-ladder STERKTE N [SEED]  the ladder against a model solver

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <new>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "ai/analyse.h"
#include "ai/iteratie.h"
#include "ai/terugkijken.h"
#include "ai/zoek.h"
#include "lessen/lessen.h"
#include "puzzels/ladder.h"
#include "puzzels/maker.h"
#include "puzzels/puzzels.h"
#include "rules/perft.h"
#include "rules/stellingtekst.h"
#include "rules/zettenlijst.h"
#include "store/pdn.h"
#include "store/spelbestand.h"
#include "tools/match.h"
#include "tools/zelfspel.h"

namespace {

using namespace velvik;

// Bad input: one line on stderr from its parts, and exit code 2.
template <typename... Delen>
int Fout(const Delen&... delen) {
  std::cerr << "velvik-analyse: ";
  (std::cerr << ... << delen) << "\n";
  return 2;
}

// A whole number written in decimal digits only (at most 19 of them), up to max.
std::optional<std::uint64_t> LeesGetal(std::string_view tekst, std::uint64_t max) {
  if (tekst.empty() || tekst.size() > 19) return std::nullopt;
  std::uint64_t n = 0;
  for (char c : tekst) {
    if (c < '0' || c > '9') return std::nullopt;
    n = n * 10 + static_cast<std::uint64_t>(c - '0');
  }
  if (n > max) return std::nullopt;
  return n;
}

// The optional SEED at args[i], standaard without it; nullopt, told, when it is not a number.
std::optional<std::uint64_t> LeesZaad(const std::vector<std::string>& args, std::size_t i,
                                      std::uint64_t standaard) {
  if (args.size() <= i) return standaard;
  const auto z = LeesGetal(args[i], UINT64_MAX);
  if (!z) Fout("seed must be a whole number, not '", args[i], "'");
  return z;
}

// A depth 1..max.
std::optional<int> LeesDiepte(std::string_view tekst, int max) {
  const auto d = LeesGetal(tekst, static_cast<std::uint64_t>(max));
  if (!d || *d < 1) return std::nullopt;
  return static_cast<int>(*d);
}

int Gebruik() {
  return Fout(
      "usage: velvik-analyse zetten [POS] | perft D [POS] [--bulk] | zoek D [POS]\n"
      "       | analyse D [POS] [--tabel MIB] | bench\n"
      "       | zelfspel N [SEED] | zet NIVEAU [POS [SEED]] | match A B N [SEED]\n"
      "       | vanzelf MODEL N [SEED]\n"
      "       | lessen [FILE] | opslaan POS FILE | terugkijken GAME [SIDE]\n"
      "       | pdn naar GAME | pdn van FILE.pdn [N]\n"
      "       | puzzels [FILE] | puzzels maak N [SEED] | puzzel-ladder STERKTE N [SEED]\n"
      "  NIVEAU, A, B, MODEL: oefen1..3, makkelijk0.., 1, 2, 3, 5 (think time), willekeurig, kind\n"
      "  POS: 'start', <side>:<side-1 pieces>:<side-2 pieces> (e.g. 1:33,35,D13:44,0,66),\n"
      "       or a saved game (*.dam)");
}

// POS is a position text (or "start"), else the path of a saved game, read and checked by the
// game's own reader: a file the game refuses is refused here. A text that does not parse and
// names no file is reported as a bad text when it has the text's colons.
std::optional<Stelling> LeesPositie(const std::vector<std::string>& args, std::size_t i,
                                    std::string& fout) {
  if (args.size() > i + 1) {
    fout = "too many arguments";
    return std::nullopt;
  }
  const std::string pos = args.size() > i ? args[i] : "start";
  if (auto tekst = LeesStellingTekst(pos, fout)) return tekst;
  std::error_code ec;
  if (!std::filesystem::exists(pos, ec) && pos.find(':') != std::string::npos) return std::nullopt;
  const auto spel = LeesSpel(pos, fout);
  if (!spel) return std::nullopt;
  return spel->Positie;
}

int Zetten(const std::vector<std::string>& args) {
  std::string fout;
  auto p = LeesPositie(args, 1, fout);
  if (!p) return Fout(fout);
  ZettenLijst zetten;
  zetten.GenereerBord(*p);
  for (int i = 1; i <= zetten.Laatste() && zetten.Langste() >= AlleenGewoon; ++i)
    std::cout << zetten(i).Tekst() << "\n";
  return 0;
}

int PerftCommando(std::vector<std::string> args) {
  bool bulk = false;
  for (auto it = args.begin() + 1; it != args.end();) {
    if (*it == "--bulk") {
      bulk = true;
      it = args.erase(it);
    } else {
      ++it;
    }
  }
  if (args.size() < 2) return Gebruik();
  const auto diepte = LeesDiepte(args[1], 40);
  if (!diepte) return Fout("depth must be a number 1..40, not '", args[1], "'");
  std::string fout;
  auto p = LeesPositie(args, 2, fout);
  if (!p) return Fout(fout);
  ZettenLijst zetten;
  const auto begin = std::chrono::steady_clock::now();
  const auto telling = Perft(zetten, *p, *diepte, bulk);
  const double sec =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
  for (int d = 1; d <= *diepte; ++d) std::cout << d << " " << telling[d - 1] << "\n";
  const double rate = sec > 0 ? static_cast<double>(telling.back()) / sec : 0.0;
  std::fprintf(stderr, "perft %d: %.3f s, %.0f leaves/s\n", *diepte, sec, rate);
  return 0;
}

// The moves of a line, each preceded by a blank.
std::string LijnTekst(const Lijn& lijn) {
  std::string tekst;
  for (int k = 0; k < lijn.Lengte; ++k) {
    tekst += ' ';
    tekst += lijn.Zetten[k].Tekst();
  }
  return tekst;
}

// zoek and analyse: one line per iteration, <depth> <score> <nodes> <line>.
void DrukIteratie(const Iteratie& it) {
  std::cout << it.Diepte << " " << it.Waarde << " " << it.Knopen << LijnTekst(it.Variant)
            << std::endl;
}

// zoek and analyse take DEPTH [POSITION]: the position and the search's order, or the exit code
// of the refusal, already told.
std::optional<int> LeesZoekArgumenten(const std::vector<std::string>& args, Stelling& p,
                                      ZoekOpdracht& opdracht) {
  if (args.size() < 2) return Gebruik();
  const auto diepte = LeesDiepte(args[1], MaxNiveau);
  if (!diepte) return Fout("depth must be a number 1..48, not '", args[1], "'");
  std::string fout;
  auto positie = LeesPositie(args, 2, fout);
  if (!positie) return Fout(fout);
  p = *positie;
  opdracht.MaxDiepte = *diepte;
  opdracht.NaIteratie = DrukIteratie;
  return std::nullopt;
}

int ZoekCommando(const std::vector<std::string>& args) {
  Stelling p;
  ZoekOpdracht opdracht;
  if (auto code = LeesZoekArgumenten(args, p, opdracht)) return *code;
  Denker denker;
  denker.Zoek(p, opdracht);
  return 0;
}

// The table's size in MiB is fixed when the search starts: 16 unless --tabel says otherwise.
int AnalyseCommando(std::vector<std::string> args) {
  std::size_t mib = AnalyseZoeker::StandaardTabel >> 20;
  for (auto it = args.begin() + 1; it != args.end();) {
    if (*it != "--tabel") {
      ++it;
      continue;
    }
    const std::string waarde = it + 1 != args.end() ? *(it + 1) : "";
    const std::uint64_t n = LeesGetal(waarde, 4096).value_or(0);
    if (n == 0) return Fout("--tabel takes the table's size in MiB, 1..4096, not '", waarde, "'");
    mib = static_cast<std::size_t>(n);
    it = args.erase(it, it + 2);
  }
  Stelling p;
  ZoekOpdracht opdracht;
  if (auto code = LeesZoekArgumenten(args, p, opdracht)) return *code;
  std::unique_ptr<AnalyseZoeker> zoeker;
  try {
    zoeker = std::make_unique<AnalyseZoeker>(mib << 20);
  } catch (const std::bad_alloc&) {
    return Fout("no memory for a table of ", mib, " MiB");
  }
  zoeker->Zoek(p, opdracht);
  return 0;
}

// The bench positions: opening, middle games, kings, forced captures and endgames, each with a
// depth that keeps the whole set at a few seconds.
struct BenchStelling {
  const char* positie;
  int diepte;
};
constexpr BenchStelling BenchStellingen[] = {
    {"start", 14},
    // middle games from a game the engine played against itself
    {"1:0,0,37,39,55,46,26,28,13,15,17,19:62,0,0,59,73,75,77,79,82,84,86,88", 13},
    {"1:0,0,37,48,0,57,0,28,13,15,17,19:0,0,0,59,0,75,77,79,42,84,86,88", 14},
    {"1:0,0,37,48,0,0,0,39,0,33,17,19:0,0,0,59,0,0,57,79,0,66,86,88", 18},
    // a crowded middle game with a king on each side
    {"1:13,15,17,19,22,24,26,28,D44:53,55,57,59,62,64,D66,68", 16},
    // kings and men, dark to move
    {"2:D33,35,D13,22,26:44,D66,75,D88,62", 14},
    // a forced capture that wins by force
    {"2:D46,24,28,39:D57,64,68,D13,82,86", 12},
    // kings only on one side, captured slots in the piece lists
    {"2:D24,0,D57,35:D46,D68,0,73", 11},
    // endgames: king against men, and men alone
    {"1:0,0,0,0,0,0,0,39,0,0,D75,19:0,0,0,0,0,0,0,59,0,D17,0,88", 12},
    {"2:0,0,0,0,0,0,0,39,0,0,64,19:0,0,0,0,0,0,0,68,0,44,0,88", 14},
};

int Bench() {
  std::uint64_t totaal = 0;
  const auto begin = std::chrono::steady_clock::now();
  int n = 0;
  for (const BenchStelling& b : BenchStellingen) {
    std::string fout;
    auto p = LeesStellingTekst(b.positie, fout);
    if (!p) return Fout("bench position ", b.positie, ": ", fout);
    ZoekOpdracht opdracht;
    opdracht.MaxDiepte = b.diepte;
    Denker denker;
    const ZoekUitkomst uitkomst = denker.Zoek(*p, opdracht);
    totaal += uitkomst.Knopen;
    // <n> <depth> <score> <nodes> <move> <position>
    std::cout << ++n << " " << b.diepte << " " << uitkomst.Waarde << " " << uitkomst.Knopen << " "
              << uitkomst.BesteZet.Tekst() << " " << b.positie << std::endl;
  }
  const double ms =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
  const auto rate =
      static_cast<std::uint64_t>(ms > 0 ? static_cast<double>(totaal) * 1000.0 / ms : 0.0);
  std::cout << "bench: " << totaal << " knopen, " << static_cast<std::uint64_t>(ms + 0.5) << " ms, "
            << rate << " knopen/s" << std::endl;
  return 0;
}

int ZelfspelCommando(const std::vector<std::string>& args) {
  if (args.size() < 2 || args.size() > 3) return Fout("usage: velvik-analyse zelfspel N [SEED]");
  const auto partijen = LeesGetal(args[1], 1000000);
  if (!partijen || *partijen == 0)
    return Fout("the number of games must be 1..1000000, not '", args[1], "'");
  std::uint64_t zaad = 1;
  if (args.size() == 3) {
    const auto z = LeesGetal(args[2], 0xFFFFFFFFu);
    if (!z) return Fout("the seed must be a number 0..4294967295, not '", args[2], "'");
    zaad = *z;
  }
  const ZelfspelTelling telling =
      Zelfspel(static_cast<int>(*partijen), static_cast<std::uint32_t>(zaad), std::cout, std::cerr);
  return telling.Fouten > 0 ? 1 : 0;
}

std::uint64_t WillekeurigZaad() {
  std::random_device rd;
  return (static_cast<std::uint64_t>(rd()) << 32) ^ rd();
}

int ZetCommando(const std::vector<std::string>& args) {
  if (args.size() < 2 || args.size() > 4)
    return Fout("usage: velvik-analyse zet NIVEAU [POS [SEED]]");
  const auto wie = LeesDeelnemer(args[1]);
  if (!wie)
    return Fout("unknown level '", args[1], "' (oefen1..3, makkelijk0..", AantalMakkelijk,
                ", 1, 2, 3, 5, willekeurig, kind)");
  const auto gelezenZaad = LeesZaad(args, 3, WillekeurigZaad());
  if (!gelezenZaad) return 2;
  const std::uint64_t zaad = *gelezenZaad;
  std::string fout;
  const std::vector<std::string> positie(args.begin() + 2,
                                         args.begin() + std::min<std::size_t>(args.size(), 3));
  const auto p = LeesPositie(positie, 0, fout);
  if (!p) return Fout(fout);
  Speler speler(*wie, zaad);
  const Speler::Keuze k = speler.Kies(*p);
  if (k.zet.Leeg()) {
    std::cout << "geen zet\n";
    return 1;
  }
  // <move> <score>, and "opgeven" when the computer resigns instead of playing it.
  std::cout << k.zet.Tekst() << " " << k.waarde << (k.opgeven ? " opgeven" : "") << "\n";
  return 0;
}

int MatchCommando(const std::vector<std::string>& args) {
  if (args.size() < 4 || args.size() > 5) return Fout("usage: velvik-analyse match A B N [SEED]");
  const auto a = LeesDeelnemer(args[1]);
  const auto b = LeesDeelnemer(args[2]);
  for (int i : {1, 2})
    if (!(i == 1 ? a : b))
      return Fout("unknown player '", args[i], "' (willekeurig, kind, oefen1..3, makkelijk0..",
                  AantalMakkelijk, ", 1, 2, 3, 5)");
  const auto n = LeesGetal(args[3], 100000);
  if (!n || *n < 1 || *n > 100000) return Fout("N must be a number 1..100000, not '", args[3], "'");
  const auto gelezenZaad = LeesZaad(args, 4, WillekeurigZaad());
  if (!gelezenZaad) return 2;
  const std::uint64_t zaad = *gelezenZaad;
  // One line per game: <number> <side of A> <result for A> <plies> <how it ended>.
  const MatchUitslag u =
      SpeelMatch(*a, *b, static_cast<int>(*n), zaad, [&](int nummer, int kantA, const Partij& p) {
        const char* uitslag = p.winnaar == 0 ? "remise" : p.winnaar == kantA ? "winst" : "verlies";
        std::cout << nummer + 1 << " " << kantA << " " << uitslag << " " << p.zetten << " "
                  << p.reden << std::endl;
      });
  const int games = u.winst + u.remise + u.verlies;
  // The score's standard error from the spread of the games' points.
  double kwadraten = u.winst * 1.0 + u.remise * 0.25;
  const double s = u.Score();
  const double variantie = kwadraten / games - s * s;
  const double fout = games > 1 ? std::sqrt(std::max(variantie, 0.0) / (games - 1)) : 0.0;
  std::printf("seed %llu, %d games, %.1f plies a game\n", static_cast<unsigned long long>(zaad),
              games, games ? static_cast<double>(u.zetten) / games : 0.0);
  std::printf("longest move: %s %.1f ms (%llu nodes), %s %.1f ms (%llu nodes)\n", a->Naam().c_str(),
              u.langsteMsA, static_cast<unsigned long long>(u.knopenA), b->Naam().c_str(),
              u.langsteMsB, static_cast<unsigned long long>(u.knopenB));
  if (u.ongeldig) std::printf("illegal moves: %d games\n", u.ongeldig);
  std::printf("score %s %.1f%% +- %.1f%% (two standard errors)\n", a->Naam().c_str(), 100 * s,
              200 * fout);
  std::printf("match: %s %d-%d-%d %s\n", a->Naam().c_str(), u.winst, u.remise, u.verlies,
              b->Naam().c_str());
  return u.ongeldig ? 1 : 0;
}

// One line per game: <number> winst|verlies|remise <level after it>, the model's result; then
// how many of games 11..N the model won. "Vanzelf" starts where a new child starts.
int VanzelfCommando(const std::vector<std::string>& args) {
  if (args.size() < 3 || args.size() > 4)
    return Fout("usage: velvik-analyse vanzelf MODEL N [SEED]");
  const auto model = LeesDeelnemer(args[1]);
  if (!model || model->soort == Deelnemer::Soort::Bedenktijd)
    return Fout("unknown model player '", args[1], "' (willekeurig, kind, oefen1..3, makkelijk0..",
                AantalMakkelijk, ")");
  const auto n = LeesGetal(args[2], 100000);
  if (!n || *n < 1) return Fout("N must be a number 1..100000, not '", args[2], "'");
  const auto gelezenZaad = LeesZaad(args, 3, 1);
  if (!gelezenZaad) return 2;
  const std::uint64_t zaad = *gelezenZaad;
  int gewonnen = 0;
  SpeelVanzelf(*model, static_cast<int>(*n), zaad, VanzelfStand{},
               [&](int nummer, PartijUitslag uitslag, VanzelfStand na) {
                 const char* tekst = uitslag == PartijUitslag::Gewonnen   ? "winst"
                                     : uitslag == PartijUitslag::Verloren ? "verlies"
                                                                          : "remise";
                 if (nummer >= 10 && uitslag == PartijUitslag::Gewonnen) ++gewonnen;
                 std::cout << nummer + 1 << " " << tekst << " " << TredeNaam(na.Trede) << std::endl;
               });
  std::cout << "vanzelf: " << model->Naam() << " " << gewonnen << " van de partijen 11-" << *n
            << " gewonnen" << std::endl;
  return 0;
}

// The lessons' file: given, or the one the game reads, found from this program's folder (beside
// the game in the build tree, in the game's own folder once installed).
std::filesystem::path NaastSpel(const char* submap, const char* bestand) {
  std::error_code ec;
  const std::filesystem::path map =
      std::filesystem::read_symlink("/proc/self/exe", ec).parent_path();
  for (const char* naarSpel : {VELVIK_SPEL_NAAST_ANALYSE, VELVIK_SPEL_GEINSTALLEERD}) {
    const auto pad = map / naarSpel / submap / bestand;
    if (std::filesystem::exists(pad, ec)) return pad;
  }
  return map / VELVIK_SPEL_GEINSTALLEERD / submap / bestand;
}
std::filesystem::path LessenPad() { return NaastSpel(LessenMap, LessenBestand); }

// One line per lesson: <nr> | <position> | <moves> | <title>, the moves of both sides in order.
int LessenCommando(const std::vector<std::string>& args) {
  if (args.size() > 2) return Fout("too many arguments");
  const std::filesystem::path pad = args.size() == 2 ? std::filesystem::path(args[1]) : LessenPad();
  std::string fout;
  const auto lessen = LeesLessenBestand(pad, fout);
  if (!lessen) return Fout(pad.string(), ": ", fout);
  int nr = 0;
  for (const Les& les : *lessen) {
    std::string zetten;
    for (const Zet& zet : les.Oplossing()) zetten += (zetten.empty() ? "" : " ") + zet.Tekst();
    std::cout << ++nr << " | " << StellingTekst(les.Begin) << " | " << zetten << " | " << les.Titel
              << "\n";
  }
  return 0;
}

// puzzels maak N [SEED]: N puzzles from games, written to stdout as the puzzles' file; the
// progress on stderr.
int PuzzelsMaken(const std::vector<std::string>& args) {
  if (args.size() < 3 || args.size() > 4)
    return Fout("usage: velvik-analyse puzzels maak N [SEED]");
  const auto n = LeesGetal(args[2], 100000);
  if (!n || *n < 1) return Fout("N must be a number 1..100000, not '", args[2], "'");
  const auto gelezenZaad = LeesZaad(args, 3, 1);
  if (!gelezenZaad) return 2;
  const std::uint64_t zaad = *gelezenZaad;
  const int draden = static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 8u));
  const std::vector<Puzzel> puzzels =
      MaakPuzzels(static_cast<int>(*n), zaad, draden, [](int gevonden, int partijen) {
        std::cerr << "puzzels: " << gevonden << " uit " << partijen << " partijen" << std::endl;
      });
  std::cout << "# De puzzels van \"Puzzels\", gemaakt met velvik-analyse puzzels maak " << *n << " "
            << zaad
            << ".\n"
               "# Een puzzel per regel: <stelling> | <zetten> | <thema's> | <rating>.\n"
               "# Wit is aan zet; de zetten zijn die van wit en zwart om de beurt, wit eerst en\n"
               "# laatst. Thema's: offer, meerslag, dam, blokkeren, eindspel, winst (of -).\n";
  for (const Puzzel& p : puzzels) std::cout << PuzzelRegel(p) << "\n";
  return static_cast<int>(puzzels.size()) == static_cast<int>(*n) ? 0 : 1;
}

// puzzels [FILE]: one line per puzzle, <nr> | <position> | <solution> | <themes> | <rating>,
// the file checked with the search as it is read.
int PuzzelsCommando(const std::vector<std::string>& args) {
  if (args.size() >= 2 && args[1] == "maak") return PuzzelsMaken(args);
  if (args.size() > 2) return Fout("too many arguments");
  const std::filesystem::path pad =
      args.size() == 2 ? std::filesystem::path(args[1]) : NaastSpel(PuzzelsMap, PuzzelsBestand);
  std::string fout;
  const auto puzzels = LeesPuzzelsBestand(pad, fout, PuzzelControle::MetZoeken);
  if (!puzzels) return Fout(pad.string(), ": ", fout);
  int nr = 0;
  for (const Puzzel& p : *puzzels) std::cout << ++nr << " | " << PuzzelRegel(p) << "\n";
  return 0;
}

// puzzel-ladder STERKTE N [SEED]: N puzzles of the ladder tried by a model solver that solves a
// puzzle of rating r with chance 1 / (1 + 10^((r - STERKTE) / 400)). One line per attempt, then
// the last 20 and the rating reached.
int LadderCommando(const std::vector<std::string>& args) {
  if (args.size() < 3 || args.size() > 4)
    return Fout("usage: velvik-analyse puzzel-ladder STERKTE N [SEED]");
  const auto sterkte = LeesGetal(args[1], 4000);
  if (!sterkte) return Fout("STERKTE must be a number 0..4000, not '", args[1], "'");
  const auto n = LeesGetal(args[2], 100000);
  if (!n || *n < 1) return Fout("N must be a number 1..100000, not '", args[2], "'");
  const auto gelezenZaad = LeesZaad(args, 3, 1);
  if (!gelezenZaad) return 2;
  const std::uint64_t zaad = *gelezenZaad;
  std::string fout;
  const auto pad = NaastSpel(PuzzelsMap, PuzzelsBestand);
  const auto puzzels = LeesPuzzelsBestand(pad, fout);
  if (!puzzels) return Fout(pad.string(), ": ", fout);
  std::vector<int> ratings;
  for (const Puzzel& p : *puzzels) ratings.push_back(p.Rating);
  Toeval toeval(zaad);
  PuzzelLadder ladder;
  for (std::uint64_t i = 0; i < *n; ++i) {
    const int keuze = KiesPuzzel(ladder, ratings, toeval);
    const double kans = 1.0 / (1.0 + std::pow(10.0, (ratings[static_cast<std::size_t>(keuze)] -
                                                     static_cast<double>(*sterkte)) /
                                                        400.0));
    const bool goed = static_cast<double>(toeval.Volgende() >> 11) * 0x1.0p-53 < kans;
    const int voor = static_cast<int>(std::lround(ladder.Rating));
    VerwerkPoging(ladder, keuze, ratings[static_cast<std::size_t>(keuze)], goed);
    std::cout << i + 1 << " puzzel " << keuze + 1 << " ("
              << ratings[static_cast<std::size_t>(keuze)] << ") " << (goed ? "goed" : "fout")
              << ", rating " << voor << " -> " << std::lround(ladder.Rating) << "\n";
  }
  std::cout << "ladder: " << LaatsteGoed(ladder) << "/"
            << std::min<std::size_t>(20, ladder.Pogingen.size()) << " goed, rating "
            << std::lround(ladder.Rating) << "\n";
  return 0;
}

// Saves POS as a game against the computer with every counter at 0, as "Opslaan" would.
int OpslaanCommando(const std::vector<std::string>& args) {
  if (args.size() != 3) return Gebruik();
  std::string fout;
  const auto p = LeesStellingTekst(args[1], fout);
  if (!p) return Fout(fout);
  OpgeslagenSpel spel;
  spel.Positie = *p;
  spel.EenSpeler = -1;
  if (const std::string bericht = SchrijfSpel(args[2], spel); !bericht.empty())
    return Fout(bericht);
  return 0;
}

// The whole of a text file the player names (a game, a PDN file); false, with a Dutch message
// naming the file in fout, when it is missing, too large or unreadable.
bool LeesTekstBestand(const std::filesystem::path& pad, std::string& inhoud, std::string& fout) {
  // A game of a few hundred moves is a few kB; a larger file is not one.
  constexpr std::uintmax_t MaxBytes = 1 << 20;
  std::error_code ec;
  if (!std::filesystem::is_regular_file(pad, ec)) {
    fout = pad.string() + ": dat bestand is er niet (of het is geen gewoon bestand)";
    return false;
  }
  if (std::filesystem::file_size(pad, ec) > MaxBytes || ec) {
    fout = pad.string() + ": dat bestand is te groot voor een partij";
    return false;
  }
  std::ifstream in(pad, std::ios::binary);
  std::ostringstream tekst;
  tekst << in.rdbuf();
  if (!in) {
    fout = pad.string() + ": dat bestand kan niet gelezen worden";
    return false;
  }
  inhoud = tekst.str();
  return true;
}

// The turning points of side KANT (1 unless given) in the game of a text file, one line each:
// <move index> | <played> | <better> | <loss in men> | <sentence>. The file and the side are
// the player's own input, so what is wrong with them is said in Dutch.
int TerugkijkenCommando(const std::vector<std::string>& args) {
  if (args.size() < 2 || args.size() > 3)
    return Fout("gebruik: velvik-analyse terugkijken PARTIJ [KANT]");
  int kant = 1;
  if (args.size() == 3) {
    if (args[2] != "1" && args[2] != "2") return Fout("de kant is 1 of 2, niet '", args[2], "'");
    kant = args[2][0] - '0';
  }
  std::string inhoud, fout;
  if (!LeesTekstBestand(args[1], inhoud, fout)) return Fout(fout);
  const auto partij = LeesPartijTekst(inhoud, fout);
  if (!partij) return Fout(args[1], ": ", fout);
  const auto begin = std::chrono::steady_clock::now();
  Terugkijker kijker;
  const std::vector<Keerpunt> punten = kijker.Keerpunten(partij->Begin, partij->Zetten, kant);
  const double ms =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
  for (const Keerpunt& k : punten)
    std::cout << k.Index << " | " << k.Gespeeld.Tekst() << " | " << k.Oordeel.Beste.Tekst() << " | "
              << k.VerliesInSchijven() << " | " << k.Zin << "\n";
  std::fprintf(stderr, "terugkijken: %zu zetten, diepte %d, %.1f ms\n", partij->Zetten.size(),
               kijker.Diepte(), ms);
  return 0;
}

// "pdn naar PARTIJ": the game of a game text file (as terugkijken reads it) as PDN on standard
// output, its result read from the board (a side left without a move has lost). "pdn van
// BESTAND [N]": game N of a PDN file, every move checked, as such a game text.
int PdnCommando(const std::vector<std::string>& args) {
  const bool naar = args.size() == 3 && args[1] == "naar";
  const bool van = (args.size() == 3 || args.size() == 4) && args[1] == "van";
  if (!naar && !van) return Fout("gebruik: velvik-analyse pdn naar PARTIJ | pdn van BESTAND [N]");
  int nummer = 1;
  if (args.size() == 4) {
    const auto n = LeesGetal(args[3], 1000000);
    if (!n || *n < 1) return Fout("het nummer van de partij is 1 of meer, niet '", args[3], "'");
    nummer = static_cast<int>(*n);
  }
  std::string inhoud, fout;
  if (!LeesTekstBestand(args[2], inhoud, fout)) return Fout(fout);
  if (naar) {
    const auto tekst = LeesPartijTekst(inhoud, fout);
    if (!tekst) return Fout(args[2], ": ", fout);
    PdnPartij partij;
    partij.Begin = tekst->Begin;
    partij.Zetten = tekst->Zetten;
    Stelling eind = tekst->Begin;
    for (const Zet& zet : tekst->Zetten) eind = NaZet(eind, zet);
    ZettenLijst lijst;
    if (!lijst.GenereerBord(eind))
      partij.Uitslag = eind.AanZet == 1 ? PdnUitslag::ZwartWint : PdnUitslag::WitWint;
    std::cout << SchrijfPdn(partij);
    return 0;
  }
  const auto partij = LeesPdn(inhoud, fout, nummer);
  if (!partij) return Fout(args[2], ": ", fout);
  std::cout << (IsBeginPositie(partij->Begin) ? "start" : StellingTekst(partij->Begin)) << "\n";
  for (const Zet& zet : partij->Zetten) std::cout << zet.Tekst() << "\n";
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.empty()) return Gebruik();
  if (args[0] == "zetten") return Zetten(args);
  if (args[0] == "perft") return PerftCommando(args);
  if (args[0] == "zoek") return ZoekCommando(args);
  if (args[0] == "analyse") return AnalyseCommando(args);
  if (args[0] == "zelfspel") return ZelfspelCommando(args);
  if (args[0] == "bench") {
    if (args.size() > 1) return Fout("bench takes no arguments");
    return Bench();
  }
  if (args[0] == "zet") return ZetCommando(args);
  if (args[0] == "match") return MatchCommando(args);
  if (args[0] == "vanzelf") return VanzelfCommando(args);
  if (args[0] == "lessen") return LessenCommando(args);
  if (args[0] == "puzzels") return PuzzelsCommando(args);
  if (args[0] == "puzzel-ladder") return LadderCommando(args);
  if (args[0] == "opslaan") return OpslaanCommando(args);
  if (args[0] == "terugkijken") return TerugkijkenCommando(args);
  if (args[0] == "pdn") return PdnCommando(args);
  return Fout(
      "unknown command '", args[0],
      "' (zetten, perft, zoek, analyse, bench, zelfspel, zet, match, vanzelf, lessen, opslaan, "
      "terugkijken, pdn, puzzels, puzzel-ladder)");
}
