#pragma once
// The analysis search: the same game tree as the computer's search (ai/zoek.h), searched for
// the deeper looks that the tip and the tools need. It plays by the same rules and scores the
// same leaves by the same material, goes on beyond the horizon while a capture is compulsory,
// scores a side without a move at ply n as n - 10000 and stops at ply 48; at every depth it
// finds exactly the score the computer's search finds. Only the order in which it tries the
// moves differs, and it remembers what it found:
//
// - a transposition table of fixed size, set when the searcher is made, holds for each position
//   it has searched the best move, the score and whether that score is exact or a bound. An
//   entry stands in for a search only at the same remaining depth (beyond the horizon, where
//   only captures are followed, every depth is the same); from any other depth it only puts
//   its move first.
// - moves that refuted a sibling (two killers a ply) and plain moves that often cut off
//   (history) go before the rest.
//
// The computer's own play does not use it: its choices, node counts and timings stay those of
// the plain search.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "ai/iteratie.h"
#include "rules/bordsets.h"
#include "rules/stelling.h"
#include "rules/zet.h"
#include "rules/zettenlijst.h"

namespace velvik {

class AnalyseZoeker {
 public:
  // The table's size when none is given.
  static constexpr std::size_t StandaardTabel = std::size_t{16} << 20;

  // A searcher whose table takes at most tabelBytes (rounded down to a power of two number of
  // entries of 16 bytes, at least one bucket). All its memory is taken here.
  explicit AnalyseZoeker(std::size_t tabelBytes = StandaardTabel);
  AnalyseZoeker(const AnalyseZoeker&) = delete;
  AnalyseZoeker& operator=(const AnalyseZoeker&) = delete;

  // Iterative deepening from depth 1 under the same stop rules as Denker::Zoek, on a copy of p.
  // Each iteration's score is the computer's search's score at that depth; the line is this
  // search's own and may end early where the table gave the score. The table starts empty.
  ZoekUitkomst Zoek(Stelling p, const ZoekOpdracht& opdracht);

  // The table's number of entries.
  std::size_t TabelGrootte() const { return ingangen_; }

 private:
  struct Ingang {
    std::uint64_t sleutel = 0;
    std::uint32_t zet = 0;  // low 24 bits: the best move's mark (0: none); high 8: the search
    std::int16_t waarde = 0;
    std::int8_t diepte = 0;  // the remaining depth, 0 beyond the horizon
    std::uint8_t soort = 0;  // Leeg, Exact, Ondergrens, Bovengrens
  };
  static_assert(sizeof(Ingang) == 16);

  // The bucket of a position's entries.
  Ingang* Emmer(const BordSets& sets, int aanZet, int niveau, int diepte) const;
  int Knoop(Stelling& p, const BordSets& sets, int soort, int niveau, int diepte, int alfa,
            int beta);

  struct Vrij {
    void operator()(Ingang* p) const;
  };

  ZettenLijst lijst_;
  // Taken zeroed when the searcher is made (in huge pages on Linux where it is large), cleared
  // before every search but the first.
  std::unique_ptr<Ingang[], Vrij> tabel_;
  std::size_t ingangen_ = 0;
  bool schoon_ = true;
  std::size_t masker_ = 0;  // of a bucket's first index
  std::uint8_t zoekNummer_ = 0;
  std::vector<int> rang_;  // each listed move's place in the order, by list index
  std::unique_ptr<std::array<std::array<Zet, MaxNiveau + 1>, MaxNiveau + 1>> lijn_;
  std::array<std::array<std::uint16_t, 2>, MaxNiveau + 1> killers_{};  // van * 256 + naar
  std::vector<std::int32_t> historie_;  // [side][van][naar], 3 x 101 x 101
  std::uint64_t knopen_ = 0;
  bool enigeZet_ = false;
  const std::atomic<bool>* stop_ = nullptr;
};

}  // namespace velvik
