/*
 * Plays automated games between two configured players and tallies the results. A Deelnemer
 * describes a player, and a Speler built from it and a seed chooses the moves, keeping its own
 * random state and its peak time and node counts. SpeelPartij puts two Spelers behind the
 * PartijSpelers interface and passes them to the game loop. SpeelMatch plays a series at fixed
 * strengths, whereas SpeelVanzelf feeds each result into the stand that sets the computer's next
 * step. Both derive their seeds per game and swap sides after each one.
 */
#include "tools/match.h"

#include <chrono>
#include <cmath>
#include <random>

#include "ai/iteratie.h"
#include "rules/stellingtekst.h"

namespace velvik {

namespace {

// Seeds that differ in every bit for neighbouring games and players.
std::uint64_t Meng(std::uint64_t zaad, std::uint64_t a, std::uint64_t b) {
  // The player number lands in the top byte and the game number is spread by the multiplication,
  // so players 1 and 2 of one game start from different values.
  Toeval t(zaad ^ (a * 0x9E3779B97F4A7C15ull) ^ (b << 56));
  return t.Volgende();
}

}  // namespace

std::string Deelnemer::Naam() const {
  switch (soort) {
    case Soort::Willekeurig:
      return "willekeurig";
    case Soort::Kind:
      return "kind";
    case Soort::Makkelijk:
      return TredeNaam(waarde);
    case Soort::Bedenktijd:
      return std::to_string(waarde);
  }
  return {};
}

// Reads back what Naam writes. The match is exact, so "3" gives three seconds of thinking time,
// while "03" matches no time and a text that fits nothing gives nullopt.
std::optional<Deelnemer> LeesDeelnemer(const std::string& tekst) {
  if (tekst == "willekeurig") return Deelnemer{Deelnemer::Soort::Willekeurig, 0};
  if (tekst == "kind") return Deelnemer{Deelnemer::Soort::Kind, 0};
  for (int n = LaagsteTrede; n <= AantalMakkelijk; ++n)
    if (tekst == TredeNaam(n)) return Deelnemer{Deelnemer::Soort::Makkelijk, n};
  for (int t : {1, 2, 3, 5})
    if (tekst == std::to_string(t)) return Deelnemer{Deelnemer::Soort::Bedenktijd, t};
  return std::nullopt;
}

Speler::Speler(const Deelnemer& wie, std::uint64_t zaad) : wie_(wie), toeval_(zaad) {}

// Returns an empty Zet when no move can be generated. The list counts from 1, hence the 1 + before
// each random index into it; veilig is an ordinary vector and counts from 0.
Zet Speler::KiesKind(const Stelling& p) {
  Stelling s = p;
  if (!lijst_.GenereerBord(s)) return {};
  const int aantal = lijst_.Laatste();
  // A capture is compulsory: any of them.
  if (lijst_.Langste() >= MoetSlaan) return lijst_(1 + toeval_.Onder(aantal));
  // Otherwise a move after which the opponent has nothing to capture, if there is one.
  std::vector<Zet> veilig;
  for (int i = 1; i <= aantal; ++i) {
    // Each candidate is played from p, and ZetSoort then judges the position the opponent would
    // face.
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
        // waarde is in seconds and ms() in milliseconds: 3 becomes 3000.0. The clock started on
        // entry to Kies, so work done before the search counts too.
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
  // A score of exactly -Winst does not resign, though it also marks a loss; only scores between it
  // and -MaxMateriaal, or below it, do. The computer flag keeps the other two kinds from ever
  // resigning.
  k.opgeven = computer && k.waarde < -MaxMateriaal && k.waarde != -Winst;
  // These maxima run over the Speler's whole life, so a caller wanting figures per game needs a
  // new Speler for each.
  LangsteMs = std::max(LangsteMs, ms());
  MeesteKnopen = std::max(MeesteKnopen, knopen);
  return k;
}

Partij SpeelPartij(Speler& kant1, Speler& kant2, int maxZetten) {
  Stelling begin{};
  ZetBeginStelling(begin);
  return SpeelPartij(kant1, kant2, maxZetten, begin);
}

namespace {

// The two players of a match game, each asked on its own side.
class TweeSpelers : public PartijSpelers {
 public:
  // Holds references only, so both players must outlive this object.
  TweeSpelers(Speler& kant1, Speler& kant2) : kant1_(kant1), kant2_(kant2) {}
  Beurt Kies(const Stelling& p) override {
    const Speler::Keuze k = (p.AanZet == 1 ? kant1_ : kant2_).Kies(p);
    return {k.zet, k.waarde, k.opgeven};
  }

 private:
  Speler& kant1_;
  Speler& kant2_;
};

}  // namespace

Partij SpeelPartij(Speler& kant1, Speler& kant2, int maxZetten, const Stelling& begin) {
  TweeSpelers spelers(kant1, kant2);
  // Picks the overload taking a PartijSpelers, whose last two arguments are in the other order.
  return SpeelPartij(spelers, begin, maxZetten);
}

double MatchUitslag::Score() const {
  const int n = winst + remise + verlies;
  // A draw counts half: 3 wins, 2 draws and 5 losses give 4 / 10 = 0.4. Zero games give 0.0
  // instead of a division by zero.
  return n > 0 ? (winst + 0.5 * remise) / n : 0.0;
}

MatchUitslag SpeelMatch(const Deelnemer& a, const Deelnemer& b, int n, std::uint64_t zaad,
                        const NaPartij& naPartij) {
  MatchUitslag u;
  for (int i = 0; i < n; ++i) {
    // A has side 1 in even games; with n = 5 that is three games against two.
    const int kantA = i % 2 == 0 ? 1 : 2;
    Speler spelerA(a, Meng(zaad, static_cast<std::uint64_t>(i), 1));
    Speler spelerB(b, Meng(zaad, static_cast<std::uint64_t>(i), 2));
    const Partij partij = kantA == 1 ? SpeelPartij(spelerA, spelerB, PartijZettenMax)
                                     : SpeelPartij(spelerB, spelerA, PartijZettenMax);
    if (partij.winnaar == 0)
      ++u.remise;
    else if (partij.winnaar == kantA)
      ++u.winst;
    else
      ++u.verlies;
    // Counted on top of the win, draw or loss above, so it must not be added to the number of
    // games.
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

Deelnemer TredeDeelnemer(int trede) {
  return {TredeIsBedenktijd(trede) ? Deelnemer::Soort::Bedenktijd : Deelnemer::Soort::Makkelijk,
          TredeWaarde(trede)};
}

VanzelfStand SpeelVanzelf(const Deelnemer& model, int n, std::uint64_t zaad, VanzelfStand stand,
                          const NaVanzelfPartij& naPartij) {
  for (int i = 0; i < n; ++i) {
    const int kantModel = i % 2 == 0 ? 1 : 2;
    Speler kind(model, Meng(zaad, static_cast<std::uint64_t>(i), 1));
    // Built anew from the current stand, so a step change after one game takes effect in the next.
    Speler computer(TredeDeelnemer(stand.Trede), Meng(zaad, static_cast<std::uint64_t>(i), 2));
    const Partij partij = kantModel == 1 ? SpeelPartij(kind, computer, PartijZettenMax)
                                         : SpeelPartij(computer, kind, PartijZettenMax);
    // The result is seen from the model's side, not the computer's.
    const PartijUitslag uitslag = partij.winnaar == 0           ? PartijUitslag::Remise
                                  : partij.winnaar == kantModel ? PartijUitslag::Gewonnen
                                                                : PartijUitslag::Verloren;
    stand = VolgendeStand(stand, uitslag);
    if (naPartij) naPartij(i, uitslag, stand);
  }
  return stand;
}

}  // namespace velvik
