#pragma once
// The computer's game-tree search.
//
// Zoek scores one node by negamax with alpha-beta pruning, fail-soft: every score is from the
// view of the side to move at the node that returns it. Each node generates its legal moves
// into the one shared ZettenLijst, right behind its parent's window, tries every move on its
// own child record (a whole copy of the position) and recurses. Beyond the nominal depth the
// search goes on while the side to move must capture, so no leaf is scored in the middle of an
// exchange; a side without a legal move at ply n scores n - 10000; ply 48 is always a leaf.
// Leaves are scored by material alone.
//
// Along the way the search keeps the principal-variation table: row r holds the best line of
// the node searched last at ply r, so after an iteration row 0 is the root's line and (0, 0)
// the move to play. While the list follows the principal variation, the node at ply k puts (0, k)
// first in its move list, which makes the next, deeper iteration try the previous line first
// down its leftmost path.
//
// Nothing here allocates per node: the moves live in the shared list, the line in a table
// allocated once, and each node's child record on the stack. For speed each node also carries
// the board as bit sets, which answer the leaf test without a generation: a leaf below the
// root writes no moves to the list, since nothing reads them, and gets no record of its own
// (its sets and material follow from the move). A node below the root with only plain moves
// does not list them either: it walks them in generation order (GewoneZetLoper) and stops
// at a cut-off, so its window stays empty. Scores, lines and node counts are those of
// generating at every node.

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>

#include "rules/stelling.h"
#include "rules/zet.h"
#include "rules/zettenlijst.h"

namespace velvik {

// Score bounds: a forced result has a magnitude of at least Winst - MaxNiveau, a material score
// at most MaxMateriaal.
inline constexpr int Winst = 10000;
inline constexpr int MaxMateriaal = 360;
inline constexpr int MaxNiveau = 48;

class Zoeker {
 public:
  // lijst is the searcher's own move list; the search writes its nodes' moves into it and
  // reads and clears its flag that follows the principal variation.
  explicit Zoeker(ZettenLijst& lijst);

  // Scores the node p at ply niveau of an iteration of nominal depth diepte with the window
  // alfa..beta. p.EersteZet must hold the first free index of the list (1 at the root); the
  // search sets p.LaatsteZet. Rows niveau and deeper of the table are rewritten.
  int Zoek(Stelling& p, int niveau, int diepte, int alfa, int beta);

  // Material from the view of the side to move.
  static int Evalueer(const Stelling& p) { return p.AanZet == 1 ? p.Materiaal : -p.Materiaal; }

  // Entry (i, j) of the principal-variation table, both 0..48; empty entries end a line.
  const Zet& HoofdVariant(int i, int j) const { return (*hoofdVariant_)[i][j]; }

  // True when the root had exactly one legal move (no deeper iteration can change the choice).
  bool StopZoeken = false;
  // Calls of Zoek since the last reset, the root included.
  std::uint64_t Knopen = 0;
  // While it points to a true flag, every node returns at once with a score that means
  // nothing; set from another thread to end a search. Null: the search runs to its end.
  const std::atomic<bool>* Stop = nullptr;

 private:
  using Tabel = std::array<std::array<Zet, MaxNiveau + 1>, MaxNiveau + 1>;
  template <int VasteSoort>
  int Knoop(Stelling& p, const BordSets& sets, int soort, int niveau, int diepte, int alfa,
            int beta, bool ingang);
  ZettenLijst& lijst_;
  std::unique_ptr<Tabel> hoofdVariant_;
};

}  // namespace velvik
