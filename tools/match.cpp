#include "tools/match.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <map>
#include <random>

#include "ai/iteratie.h"
#include "rules/stellingtekst.h"

namespace velvik {

namespace {

int Fout(const std::string& tekst) {
  std::cerr << "velvik-analyse: " << tekst << "\n";
  return 2;
}

std::optional<std::uint64_t> LeesZaad(const std::string& tekst) {
  if (tekst.empty() || tekst.size() > 19) return std::nullopt;
  for (char c : tekst)
    if (c < '0' || c > '9') return std::nullopt;
  return std::stoull(tekst);
}

std::uint64_t WillekeurigZaad() {
  std::random_device rd;
  return (static_cast<std::uint64_t>(rd()) << 32) ^ rd();
}

// Seeds that differ in every bit for neighbouring games and players.
std::uint64_t Meng(std::uint64_t zaad, std::uint64_t a, std::uint64_t b) {
  Toeval t(zaad ^ (a * 0x9E3779B97F4A7C15ull) ^ (b << 56));
  return t.Volgende();
}

// A position as its board and side to move, for spotting repetitions.
std::string Sleutel(const Stelling& p) {
  std::string s(reinterpret_cast<const char*>(p.Bord), sizeof p.Bord);
  s.push_back(static_cast<char>(p.AanZet));
  return s;
}

}  // namespace

std::string Deelnemer::Naam() const {
  switch (soort) {
    case Soort::Willekeurig:
      return "willekeurig";
    case Soort::Kind:
      return "kind";
    case Soort::Makkelijk:
      return "makkelijk" + std::to_string(waarde);
    case Soort::Bedenktijd:
      return std::to_string(waarde);
  }
  return {};
}

std::optional<Deelnemer> LeesDeelnemer(const std::string& tekst) {
  if (tekst == "willekeurig") return Deelnemer{Deelnemer::Soort::Willekeurig, 0};
  if (tekst == "kind") return Deelnemer{Deelnemer::Soort::Kind, 0};
  for (int n = 1; n <= AantalMakkelijk; ++n)
    if (tekst == "makkelijk" + std::to_string(n)) return Deelnemer{Deelnemer::Soort::Makkelijk, n};
  for (int t : {1, 2, 3, 5})
    if (tekst == std::to_string(t)) return Deelnemer{Deelnemer::Soort::Bedenktijd, t};
  return std::nullopt;
}

Speler::Speler(const Deelnemer& wie, std::uint64_t zaad) : wie_(wie), toeval_(zaad) {}

Zet Speler::KiesKind(const Stelling& p) {
  Stelling s = p;
  if (!lijst_.GenereerBord(s)) return {};
  const int aantal = lijst_.Laatste();
  // A capture is compulsory: any of them.
  if (lijst_.Langste() >= MoetSlaan) return lijst_(1 + toeval_.Onder(aantal));
  // Otherwise a move after which the opponent has nothing to capture, if there is one.
  std::vector<Zet> veilig;
  for (int i = 1; i <= aantal; ++i) {
    if (ZetSoort(NaZet(p, lijst_(i))) != MoetSlaan) veilig.push_back(lijst_(i));
  }
  if (veilig.empty()) return lijst_(1 + toeval_.Onder(aantal));
  return veilig[static_cast<std::size_t>(toeval_.Onder(static_cast<int>(veilig.size())))];
}

Speler::Keuze Speler::Kies(const Stelling& p) {
  const auto begin = std::chrono::steady_clock::now();
  auto ms = [&begin] {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin)
        .count();
  };
  Keuze k;
  std::uint64_t knopen = 0;
  switch (wie_.soort) {
    case Deelnemer::Soort::Willekeurig: {
      Stelling s = p;
      if (lijst_.GenereerBord(s)) k.zet = lijst_(1 + toeval_.Onder(lijst_.Laatste()));
      break;
    }
    case Deelnemer::Soort::Kind:
      k.zet = KiesKind(p);
      break;
    case Deelnemer::Soort::Makkelijk:
    case Deelnemer::Soort::Bedenktijd: {
      // The computer's turn asks the same searcher in the same way, for either kind.
      ZoekUitkomst uitkomst;
      if (wie_.soort == Deelnemer::Soort::Makkelijk) {
        uitkomst = denker_->ZoekNiveau(p, wie_.waarde, toeval_);
      } else {
        const double budget = wie_.waarde * 1000.0;
        ZoekOpdracht opdracht;
        opdracht.TijdOp = [&] { return ms() >= budget; };
        uitkomst = denker_->Zoek(p, opdracht);
      }
      k.zet = uitkomst.BesteZet;
      k.waarde = uitkomst.Waarde;
      knopen = uitkomst.Knopen;
      break;
    }
  }
  // The computer's turn resigns on a forced loss, at every level.
  const bool computer =
      wie_.soort == Deelnemer::Soort::Makkelijk || wie_.soort == Deelnemer::Soort::Bedenktijd;
  k.opgeven = computer && k.waarde < -MaxMateriaal && k.waarde != -Winst;
  LangsteMs = std::max(LangsteMs, ms());
  MeesteKnopen = std::max(MeesteKnopen, knopen);
  return k;
}

Partij SpeelPartij(Speler& kant1, Speler& kant2, int maxZetten) {
  Stelling begin{};
  ZetBeginStelling(begin);
  return SpeelPartij(kant1, kant2, maxZetten, begin);
}

Partij SpeelPartij(Speler& kant1, Speler& kant2, int maxZetten, const Stelling& begin) {
  Stelling p = begin;
  ZettenLijst scheidsrechter;
  std::map<std::string, int> gezien;
  Partij partij;
  for (;;) {
    const int aanZet = p.AanZet;
    Stelling s = p;
    if (!scheidsrechter.GenereerBord(s)) {
      partij.winnaar = 3 - aanZet;
      partij.reden = "geen zet";
      return partij;
    }
    if (++gezien[Sleutel(p)] >= 3) {
      partij.reden = "herhaling";
      return partij;
    }
    if (partij.zetten >= maxZetten) {
      partij.reden = "zettenlimiet";
      return partij;
    }
    const Speler::Keuze k = (aanZet == 1 ? kant1 : kant2).Kies(p);
    if (k.opgeven) {
      partij.winnaar = 3 - aanZet;
      partij.reden = "opgegeven";
      return partij;
    }
    bool geldig = false;
    for (int i = 1; i <= scheidsrechter.Laatste() && !geldig; ++i)
      geldig = !k.zet.Leeg() && scheidsrechter(i) == k.zet;
    if (!geldig) {
      partij.winnaar = 3 - aanZet;
      partij.ongeldig = true;
      partij.reden = "ongeldige zet " + k.zet.Tekst() + " in " + StellingTekst(p);
      return partij;
    }
    p = NaZet(p, k.zet);
    ++partij.zetten;
  }
}

double MatchUitslag::Score() const {
  const int n = winst + remise + verlies;
  return n > 0 ? (winst + 0.5 * remise) / n : 0.0;
}

MatchUitslag SpeelMatch(const Deelnemer& a, const Deelnemer& b, int n, std::uint64_t zaad,
                        const NaPartij& naPartij) {
  MatchUitslag u;
  for (int i = 0; i < n; ++i) {
    const int kantA = i % 2 == 0 ? 1 : 2;
    Speler spelerA(a, Meng(zaad, static_cast<std::uint64_t>(i), 1));
    Speler spelerB(b, Meng(zaad, static_cast<std::uint64_t>(i), 2));
    const Partij partij = kantA == 1 ? SpeelPartij(spelerA, spelerB, MatchZettenMax)
                                     : SpeelPartij(spelerB, spelerA, MatchZettenMax);
    if (partij.winnaar == 0)
      ++u.remise;
    else if (partij.winnaar == kantA)
      ++u.winst;
    else
      ++u.verlies;
    if (partij.ongeldig) ++u.ongeldig;
    u.zetten += partij.zetten;
    u.langsteMsA = std::max(u.langsteMsA, spelerA.LangsteMs);
    u.langsteMsB = std::max(u.langsteMsB, spelerB.LangsteMs);
    u.knopenA = std::max(u.knopenA, spelerA.MeesteKnopen);
    u.knopenB = std::max(u.knopenB, spelerB.MeesteKnopen);
    if (naPartij) naPartij(i, kantA, partij);
  }
  return u;
}

int ZetCommando(const std::vector<std::string>& args, const PositieLezer& leesPositie) {
  if (args.size() < 2 || args.size() > 4)
    return Fout("usage: velvik-analyse zet NIVEAU [POS [SEED]]");
  const auto wie = LeesDeelnemer(args[1]);
  if (!wie)
    return Fout("unknown level '" + args[1] + "' (makkelijk1.." + std::to_string(AantalMakkelijk) +
                ", 1, 2, 3, 5, willekeurig, kind)");
  std::uint64_t zaad = WillekeurigZaad();
  if (args.size() == 4) {
    const auto z = LeesZaad(args[3]);
    if (!z) return Fout("seed must be a whole number, not '" + args[3] + "'");
    zaad = *z;
  }
  std::string fout;
  const std::vector<std::string> positie(args.begin() + 2,
                                         args.begin() + std::min<std::size_t>(args.size(), 3));
  const auto p = leesPositie(positie, 0, fout);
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
      return Fout("unknown player '" + args[i] + "' (willekeurig, kind, makkelijk1.." +
                  std::to_string(AantalMakkelijk) + ", 1, 2, 3, 5)");
  const auto n = LeesZaad(args[3]);
  if (!n || *n < 1 || *n > 100000)
    return Fout("N must be a number 1..100000, not '" + args[3] + "'");
  std::uint64_t zaad = WillekeurigZaad();
  if (args.size() == 5) {
    const auto z = LeesZaad(args[4]);
    if (!z) return Fout("seed must be a whole number, not '" + args[4] + "'");
    zaad = *z;
  }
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

}  // namespace velvik
