// velvik-analyse: the engine's command-line tool, for checking and measuring the rules and the
// search without the game window.
//
//   velvik-analyse zetten [POS]     the legal moves, in list order
//   velvik-analyse perft D [POS]    move-path counts for depths 1..D

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "rules/perft.h"
#include "rules/stellingtekst.h"
#include "rules/zettenlijst.h"
#include "store/spelbestand.h"

namespace {

using namespace velvik;

int Fout(const std::string& tekst) {
  std::cerr << "velvik-analyse: " << tekst << "\n";
  return 2;
}

int Gebruik() {
  return Fout(
      "usage: velvik-analyse zetten [POS] | perft D [POS]\n"
      "  POS: 'start', or <side>:<side-1 pieces>:<side-2 pieces>, e.g. 1:33,35,D13:44,0,66");
}

// POS is a position text (or "start"), else the path of a saved game, read and checked by the
// game's own reader: a file the game refuses is refused here. A text that does not parse and
// names no file is reported as a bad text when it has the text's colons.
std::optional<Stelling> LeesPositie(const std::vector<std::string>& args, std::size_t i, std::string& fout) {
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

std::optional<int> LeesDiepte(const std::string& tekst, int max) {
  if (tekst.empty() || tekst.size() > 3) return std::nullopt;
  for (char c : tekst)
    if (c < '0' || c > '9') return std::nullopt;
  const int d = std::stoi(tekst);
  if (d < 1 || d > max) return std::nullopt;
  return d;
}

int Zetten(const std::vector<std::string>& args) {
  std::string fout;
  auto p = LeesPositie(args, 1, fout);
  if (!p) return Fout(fout);
  ZettenLijst zetten;
  zetten.GenereerBord(*p);
  for (int i = 1; i <= zetten.ZetTeller[0] && zetten.LangsteZet >= 2; ++i)
    std::cout << zetten(i).Tekst() << "\n";
  return 0;
}

int PerftCommando(const std::vector<std::string>& args) {
  if (args.size() < 2) return Gebruik();
  const auto diepte = LeesDiepte(args[1], 40);
  if (!diepte) return Fout("depth must be a number 1..40, not '" + args[1] + "'");
  std::string fout;
  auto p = LeesPositie(args, 2, fout);
  if (!p) return Fout(fout);
  ZettenLijst zetten;
  const auto begin = std::chrono::steady_clock::now();
  const auto telling = Perft(zetten, *p, *diepte);
  const double sec = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
  for (int d = 1; d <= *diepte; ++d) std::cout << d << " " << telling[d - 1] << "\n";
  const double rate = sec > 0 ? static_cast<double>(telling.back()) / sec : 0.0;
  std::fprintf(stderr, "perft %d: %.3f s, %.0f leaves/s\n", *diepte, sec, rate);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.empty()) return Gebruik();
  if (args[0] == "zetten") return Zetten(args);
  if (args[0] == "perft") return PerftCommando(args);
  return Fout("unknown command '" + args[0] + "' (zetten, perft)");
}
