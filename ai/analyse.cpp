#include "ai/analyse.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>
#include <utility>

#include "ai/zoek.h"

#if defined(__linux__) && !defined(__EMSCRIPTEN__)
#include <sys/mman.h>
#endif

namespace velvik {

namespace {

// What an entry of the table holds.
enum : std::uint8_t { GeenIngang = 0, Exact = 1, Ondergrens = 2, Bovengrens = 3 };

constexpr int EmmerGrootte = 4;  // entries a position may take, side by side in one cache line
// The table serves the nodes two plies or more from the horizon: below them the nodes are too
// many and too cheap to search for a look-up that mostly waits for memory.
constexpr int MinTabelRest = 2;
constexpr int Historie = 101 * 101;

// Beyond this depth a capture sequence beyond the horizon could reach ply 48, where every node
// is a leaf: a position's score then also depends on its ply, and the ply goes into its key.
// (From ply n on, every move of a followed line captures: n + 23 plies at most, with 24 pieces.)
constexpr int DiepteZonderPly = MaxNiveau - 24;

// The position's key: the sets and the side to move, mixed; the ply too where the depth makes
// it matter.
std::uint64_t Sleutel(const BordSets& s, int aanZet, int niveau, int diepte) {
  const auto meng = [](std::uint64_t h, std::uint64_t x) {
    h = (h ^ x) * 0xFF51AFD7ED558CCDULL;
    return h ^ (h >> 32);
  };
  std::uint64_t h = aanZet == 1 ? 0x9E3779B97F4A7C15ULL : 0xC2B2AE3D27D4EB4FULL;
  h = meng(h, s.Kant[1]);
  h = meng(h, s.Kant[2]);
  h = meng(h, s.Dames);
  return meng(h, diepte > DiepteZonderPly ? static_cast<std::uint64_t>(niveau) + 1 : 0);
}

// A move's mark in the table: 24 bits of its squares' hash, never 0.
std::uint32_t Merk(const Zet& zet) {
  std::uint32_t h = 2166136261u;
  for (int i = 0; i < zet.Lengte(); ++i) h = (h ^ zet[i]) * 16777619u;
  h = (h ^ (h >> 24)) & 0xFFFFFFu;
  return h ? h : 1;
}

// A forced result is kept in the table as seen from the position (plies from it), since the same
// position can be met at another ply.
int NaarTabel(int waarde, int niveau) {
  if (waarde > MaxMateriaal) return waarde + niveau;
  if (waarde < -MaxMateriaal) return waarde - niveau;
  return waarde;
}
int UitTabel(int waarde, int niveau) {
  if (waarde > MaxMateriaal) return waarde - niveau;
  if (waarde < -MaxMateriaal) return waarde + niveau;
  return waarde;
}

}  // namespace

AnalyseZoeker::AnalyseZoeker(std::size_t tabelBytes)
    : lijn_(std::make_unique<std::array<std::array<Zet, MaxNiveau + 1>, MaxNiveau + 1>>()),
      historie_(3 * Historie, 0) {
  std::size_t emmers = 1;
  while (emmers * 2 * EmmerGrootte * sizeof(Ingang) <= tabelBytes) emmers *= 2;
  ingangen_ = emmers * EmmerGrootte;
  // All bytes zero is an empty entry.
  masker_ = emmers - 1;
#if defined(__linux__) && !defined(__EMSCRIPTEN__)
  const std::size_t bytes = ingangen_ * sizeof(Ingang);
  // On Linux a large table is asked for in huge pages where the system gives them: the search
  // looks it up all over, and small pages would each cost a fault and a translation miss.
  constexpr std::size_t GrotePagina = std::size_t{2} << 20;
  if (bytes >= GrotePagina) {
    void* geheugen = nullptr;
    if (posix_memalign(&geheugen, GrotePagina, bytes) != 0) throw std::bad_alloc();
    madvise(geheugen, bytes, MADV_HUGEPAGE);
    std::memset(geheugen, 0, bytes);
    tabel_.reset(static_cast<Ingang*>(geheugen));
  }
#endif
  if (!tabel_) tabel_.reset(static_cast<Ingang*>(std::calloc(ingangen_, sizeof(Ingang))));
  if (!tabel_) throw std::bad_alloc();
  rang_.resize(static_cast<std::size_t>(lijst_.Capaciteit()) + 1);
}

AnalyseZoeker::Ingang* AnalyseZoeker::Emmer(const BordSets& sets, int aanZet, int niveau,
                                            int diepte) const {
  return &tabel_[(Sleutel(sets, aanZet, niveau, diepte) & masker_) * EmmerGrootte];
}

void AnalyseZoeker::Vrij::operator()(Ingang* p) const { std::free(p); }

ZoekUitkomst AnalyseZoeker::Zoek(Stelling p, const ZoekOpdracht& opdracht) {
  if (!schoon_) std::fill(tabel_.get(), tabel_.get() + ingangen_, Ingang{});
  schoon_ = false;
  std::fill(historie_.begin(), historie_.end(), 0);
  killers_ = {};
  zoekNummer_ = 0;
  stop_ = opdracht.Stop;
  lijst_.VolgHoofdVariant(false);
  const auto gestopt = [this] {
    return stop_ != nullptr && stop_->load(std::memory_order_relaxed);
  };
  const int laatsteDiepte = std::min(opdracht.MaxDiepte, MaxNiveau);
  ZoekUitkomst uitkomst;
  Iteratie iteratie;
  for (int diepte = 1;; ++diepte) {
    if (gestopt()) {
      uitkomst.Gestopt = true;
      break;
    }
    ++zoekNummer_;
    enigeZet_ = false;
    p.EersteZet = 1;
    p.LaatsteZet = 0;
    const BordSets sets = BordSets::Van(p);
    const std::uint64_t voor = knopen_;
    const int waarde = Knoop(p, sets, sets.Soort(p.AanZet), 0, diepte, -Winst, Winst);
    if (gestopt()) {
      uitkomst.Gestopt = true;
      break;
    }
    iteratie.Diepte = diepte;
    iteratie.Waarde = waarde;
    iteratie.Knopen = knopen_ - voor;
    Lijn& lijn = iteratie.Variant;
    lijn.Lengte = 0;
    const int lengte = enigeZet_ ? 1 : MaxNiveau + 1;
    while (lijn.Lengte < lengte && !(*lijn_)[0][lijn.Lengte].Leeg()) {
      lijn.Zetten[lijn.Lengte] = (*lijn_)[0][lijn.Lengte];
      ++lijn.Lengte;
    }
    uitkomst.Waarde = waarde;
    uitkomst.BesteZet = (*lijn_)[0][0];
    uitkomst.Variant = lijn;
    uitkomst.Knopen += iteratie.Knopen;
    uitkomst.Diepte = diepte;
    uitkomst.EnigeZet = enigeZet_;
    uitkomst.LaatsteZet = p.LaatsteZet;
    if (opdracht.NaIteratie) opdracht.NaIteratie(iteratie);
    if (opdracht.TijdOp && opdracht.TijdOp()) break;
    if (diepte >= laatsteDiepte) break;
    if (enigeZet_) break;
    if (std::abs(waarde) > MaxMateriaal) break;
  }
  stop_ = nullptr;
  return uitkomst;
}

// A node of the tree, as Zoeker::Zoek scores it: the same leaves, the same scores, fail-soft.
int AnalyseZoeker::Knoop(Stelling& p, const BordSets& sets, int soort, int niveau, int diepte,
                         int alfa, int beta) {
  if (stop_ != nullptr && stop_->load(std::memory_order_relaxed)) return 0;
  ++knopen_;
  auto& lijn = *lijn_;
  lijn[niveau][niveau].Wis();
  if (niveau >= MaxNiveau || (niveau >= diepte && soort == AlleenGewoon))
    return Zoeker::Evalueer(p);
  if (soort == GeenZetten) {
    p.LaatsteZet = p.EersteZet - 1;
    return niveau - Winst;
  }

  // The table: a score found at the same remaining depth stands in for this search where it
  // decides it; from another depth the entry only gives its move to try first. The root is
  // always searched, for its line.
  const int kant = p.AanZet;
  const int rest = std::max(diepte - niveau, 0);
  const bool metTabel = rest >= MinTabelRest;
  std::uint64_t sleutel = 0;
  Ingang* emmer = nullptr;
  Ingang* eigen = nullptr;
  if (metTabel) {
    sleutel = Sleutel(sets, kant, niveau, diepte);
    emmer = &tabel_[(sleutel & masker_) * EmmerGrootte];
    for (int j = 0; j < EmmerGrootte; ++j)
      if (emmer[j].soort != GeenIngang && emmer[j].sleutel == sleutel) {
        eigen = &emmer[j];
        break;
      }
  }
  std::uint32_t tabelZet = 0;
  if (eigen != nullptr) {
    tabelZet = eigen->zet & 0xFFFFFFu;
    if (niveau > 0 && eigen->diepte == rest) {
      const int w = UitTabel(eigen->waarde, niveau);
      if (eigen->soort == Exact || (eigen->soort == Ondergrens && w >= beta) ||
          (eigen->soort == Bovengrens && w <= alfa))
        return w;
    }
  }

  const int eerste = p.EersteZet;
  lijst_.BeginGeneratie(eerste);
  lijst_.GenereerAllePlaatsen(p, sets, soort);
  const int laatste = lijst_.Laatste();
  p.LaatsteZet = laatste;
  if (niveau == 0 && laatste == 1) {
    // A root with a single legal move: nothing to choose, so no deeper look.
    enigeZet_ = true;
    lijn[0][0] = lijst_.Bij(1);
    return Zoeker::Evalueer(p);
  }
  if (static_cast<int>(rang_.size()) <= laatste)
    rang_.resize(static_cast<std::size_t>(lijst_.Capaciteit()) + 1);

  // The order: the table's move, then captures of kings before those of men, or the killers of
  // this ply and the plain moves by their history.
  const auto& killer = killers_[static_cast<std::size_t>(niveau)];
  std::int32_t* const historie = &historie_[static_cast<std::size_t>(kant) * Historie];
  for (int i = eerste; i <= laatste; ++i) {
    const Zet& zet = lijst_.Bij(i);
    int rang;
    if (tabelZet != 0 && Merk(zet) == tabelZet) {
      rang = 1 << 30;
    } else if (soort == MoetSlaan) {
      int waarde;
      bordsets::Geslagen(zet, sets.Dames, waarde);
      rang = waarde;
    } else {
      const int code = zet[0] * 256 + zet[1];
      rang = code == killer[0]   ? 1 << 29
             : code == killer[1] ? 1 << 28
                                 : historie[zet[0] * 101 + zet[1]];
    }
    rang_[static_cast<std::size_t>(i)] = rang;
  }

  int beste = niveau - Winst;
  int besteIndex = 0;
  std::uint32_t besteMerk = 0;
  const int alfaIn = alfa;
  const int kindEerste = laatste + 1;
  Stelling kind;
  for (int i = eerste; i <= laatste; ++i) {
    if (beste >= beta) break;
    if (beste > alfa) alfa = beste;
    // The best of the moves still to try comes to place i.
    int k = i;
    for (int j = i + 1; j <= laatste; ++j)
      if (rang_[static_cast<std::size_t>(j)] > rang_[static_cast<std::size_t>(k)]) k = j;
    if (k != i) {
      std::swap(lijst_.Plaats(i), lijst_.Plaats(k));
      std::swap(rang_[static_cast<std::size_t>(i)], rang_[static_cast<std::size_t>(k)]);
    }
    // A copy: the children's generations may grow the list.
    const Zet zet = lijst_.Bij(i);
    BordSets kindSets = sets;
    const int winst = kindSets.Doe(zet, kant);
    const int kindSoort = kindSets.Soort(3 - kant);
    int g;
    if (niveau + 1 < MaxNiveau && niveau + 1 >= diepte && kindSoort == AlleenGewoon) {
      // A leaf: scored here, as its own call would score it.
      ++knopen_;
      lijn[niveau + 1][niveau + 1].Wis();
      const int materiaal = p.Materiaal + winst;
      g = kant == 1 ? materiaal : -materiaal;
    } else if (niveau + 1 < MaxNiveau && kindSoort == GeenZetten) {
      // The opponent is left without a move.
      ++knopen_;
      lijn[niveau + 1][niveau + 1].Wis();
      g = Winst - (niveau + 1);
    } else {
      // The child's bucket is fetched while its record is made.
      if (diepte - niveau - 1 >= MinTabelRest)
        __builtin_prefetch(Emmer(kindSets, 3 - kant, niveau + 1, diepte));
      MaakNaZet(kind, p, zet);
      kind.EersteZet = kindEerste;
      g = -Knoop(kind, kindSets, kindSoort, niveau + 1, diepte, -beta, -alfa);
    }
    if (g > beste) {
      beste = g;
      besteIndex = i;
      besteMerk = Merk(zet);
      auto& rij = lijn[niveau];
      const auto& kindRij = lijn[niveau + 1];
      rij[niveau] = zet;
      for (int k2 = niveau + 1; k2 < MaxNiveau; ++k2) {
        rij[k2] = kindRij[k2];
        if (kindRij[k2].Leeg()) break;
      }
    }
  }
  // A stopped search found nothing worth keeping.
  if (stop_ != nullptr && stop_->load(std::memory_order_relaxed)) return 0;

  // A plain move that refuted this node is tried early at this ply and everywhere after.
  if (beste >= beta && besteIndex != 0 && soort == AlleenGewoon) {
    const Zet& zet = lijst_.Bij(besteIndex);
    const auto code = static_cast<std::uint16_t>(zet[0] * 256 + zet[1]);
    auto& k = killers_[static_cast<std::size_t>(niveau)];
    if (k[0] != code) {
      k[1] = k[0];
      k[0] = code;
    }
    std::int32_t& h = historie[zet[0] * 101 + zet[1]];
    h += rest * rest + 1;
    if (h > (1 << 26))
      for (std::int32_t& x : historie_) x /= 2;
  }

  if (!metTabel) return beste;
  // Into the table: over this position's own entry, else over the entry of least worth in the
  // bucket (an earlier iteration's, then the shallowest).
  Ingang* doel = eigen;
  if (doel == nullptr) {
    int minst = 1 << 30;
    for (int j = 0; j < EmmerGrootte; ++j) {
      const Ingang& e = emmer[j];
      const int waard =
          e.soort == GeenIngang ? -1 : ((e.zet >> 24) == zoekNummer_ ? 256 : 0) + e.diepte;
      if (waard < minst) {
        minst = waard;
        doel = &emmer[j];
      }
    }
  }
  if (besteMerk == 0 && doel->sleutel == sleutel) besteMerk = doel->zet & 0xFFFFFFu;
  doel->sleutel = sleutel;
  doel->zet = besteMerk | (static_cast<std::uint32_t>(zoekNummer_) << 24);
  doel->waarde = static_cast<std::int16_t>(NaarTabel(beste, niveau));
  doel->diepte = static_cast<std::int8_t>(rest);
  doel->soort = beste <= alfaIn ? Bovengrens : beste >= beta ? Ondergrens : Exact;
  return beste;
}

}  // namespace velvik
