#pragma once
// Iterative deepening: the search run at depth 1, 2, 3, ... with the previous iteration's line
// tried first, until one of the stop rules holds. A position goes in and a result comes out;
// each finished iteration is reported by callback, and a stop flag set from any thread ends
// the search within a node. The computer's turn runs it with its think time as the clock and
// the window's closing as the stop; velvik-analyse runs it with a depth and no clock.

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>

#include "ai/zoek.h"
#include "rules/zettenlijst.h"

namespace velvik {

class Toeval;

// A line of play: row 0 of the principal-variation table up to its first empty entry.
struct Lijn {
  std::array<Zet, MaxNiveau + 1> Zetten{};
  int Lengte = 0;
};

// What one finished iteration found. Waarde is from the view of the side to move at the root;
// Knopen counts the calls of Zoek in this iteration, the root included.
struct Iteratie {
  int Diepte = 0;
  int Waarde = 0;
  std::uint64_t Knopen = 0;
  Lijn Variant;
};

// What to search for. After an iteration the search stops, tested in this order, when:
// TijdOp() is true; the depth has reached MaxDiepte (never beyond MaxNiveau); the root had a
// single legal move; the score's magnitude is above MaxMateriaal (a forced result). The first
// iteration always runs and the clock never cuts one short: it only forbids the next. Only
// the stop flag ends an iteration early. TijdOp and NaIteratie may be empty, Stop null.
struct ZoekOpdracht {
  int MaxDiepte = MaxNiveau;
  std::function<bool()> TijdOp;
  std::function<void(const Iteratie&)> NaIteratie;
  const std::atomic<bool>* Stop = nullptr;
};

// The result: the last finished iteration's score, move, line and depth, and the nodes of all
// finished iterations. A search that the flag stopped says so; the iteration it cut short is
// dropped (Diepte 0 when none had finished).
struct ZoekUitkomst {
  int Waarde = 0;
  Zet BesteZet;  // the line's first move; empty when the side to move has none
  Lijn Variant;
  std::uint64_t Knopen = 0;
  int Diepte = 0;
  bool EnigeZet = false;  // the root had exactly one legal move
  bool Gestopt = false;
  // The root record's last index in the move list after the last finished iteration (its
  // number of legal moves), which the game keeps in its position record.
  std::int32_t LaatsteZet = 0;
};

// A searcher with its own move list and principal-variation table, made once and used for one
// search at a time; its state between searches does not change any result.
class Denker {
 public:
  Denker() : zoeker_(lijst_) {}
  Denker(const Denker&) = delete;
  Denker& operator=(const Denker&) = delete;

  // Searches a copy of p by iterative deepening (EersteZet 1 at the root of every iteration).
  ZoekUitkomst Zoek(Stelling p, const ZoekOpdracht& opdracht);

  // The move of easy level niveau for a copy of p (ai/niveau.h), as a result of the same form;
  // its line is the move alone. A set stop flag makes it a stopped search that found nothing.
  ZoekUitkomst ZoekNiveau(Stelling p, int niveau, Toeval& toeval,
                          const std::atomic<bool>* stop = nullptr);

 private:
  ZettenLijst lijst_;
  Zoeker zoeker_;
};

}  // namespace velvik
