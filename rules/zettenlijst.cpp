#include "rules/zettenlijst.h"

#include <array>
#include <cstring>

namespace velvik {

void ZettenLijst::Groei(int i) {
  std::size_t nieuw = lijst_.size();
  while (static_cast<int>(nieuw) <= i) nieuw *= 2;
  lijst_.resize(nieuw);
}

void ZettenLijst::GenereerZetten(const Stelling& p, int veld, int aantalGeslagen,
                                 const Zet& zetTotNu, int verbodenRichting) {
  const std::uint8_t tegenstander = static_cast<std::uint8_t>(p.AanZet * 16);
  if (p.Bord[veld] & DameBit) {
    for (int d = 1; d <= 4; ++d) {
      if (d == verbodenRichting) continue;
      const int stap = Richtingen[d];
      // Frame cells stop every ray, so the walk needs no bounds check.
      for (int t = veld + stap; p.Bord[t] != Rand; t += stap) {
        const std::uint8_t b = p.Bord[t];
        if ((b & tegenstander) && p.Bord[t + stap] == Leeg) {
          Stelling kind = p;
          Zet poot{veld, t + stap, t};
          DoeZet(kind, poot, false);
          Zet verder = zetTotNu;
          verder.Voeg(poot);
          GenereerZetten(kind, t + stap, aantalGeslagen + 1, verder, 5 - d);
          break;
        }
        if (b != Leeg) break;
        if (aantalGeslagen == 0) VoegZetToe(p, Zet{veld, t});
      }
    }
  } else {
    for (int d = 1; d <= 4; ++d) {
      if (d == verbodenRichting) continue;
      const int n = veld + Richtingen[d];
      const int l = n + Richtingen[d];
      const std::uint8_t b = p.Bord[n];
      if (b & tegenstander) {
        if (p.Bord[l] == Leeg) {
          Stelling kind = p;
          Zet poot{veld, l, n};
          DoeZet(kind, poot, false);
          Zet verder = zetTotNu;
          verder.Voeg(poot);
          GenereerZetten(kind, l, aantalGeslagen + 1, verder, 5 - d);
        }
      } else if (b == Leeg && aantalGeslagen == 0 && (p.AanZet == 1 ? d <= 2 : d >= 3)) {
        VoegZetToe(p, Zet{veld, n});
      }
    }
  }
  if (!zetTotNu.Leeg()) VoegZetToe(p, zetTotNu);
}

namespace {

// True when the piece on veld has a capture leg from where it stands.
bool KanSlaan(const Stelling& p, int veld, std::uint8_t tegenstander) {
  if (p.Bord[veld] & DameBit) {
    for (int d = 1; d <= 4; ++d) {
      const int stap = Richtingen[d];
      int t = veld + stap;
      while (p.Bord[t] == Leeg) t += stap;
      if ((p.Bord[t] & tegenstander) && p.Bord[t + stap] == Leeg) return true;
    }
    return false;
  }
  for (int d = 1; d <= 4; ++d) {
    const int n = veld + Richtingen[d];
    if ((p.Bord[n] & tegenstander) && p.Bord[n + Richtingen[d]] == Leeg) return true;
  }
  return false;
}

// Bit of each mailbox cell; 0 for frame and light cells, so clearing or setting it is harmless.
constexpr std::array<std::uint64_t, 101> MaakBits() {
  std::array<std::uint64_t, 101> bits{};
  for (int v = 12; v <= 89; ++v)
    if (v % 10 >= 2) bits[v] = 1ULL << (8 * (v / 10 - 1) + (v % 10 - 2));
  return bits;
}
constexpr std::array<std::uint64_t, 101> Bit = MaakBits();

// The 8 flag bits of a row's 8 bytes (each 0 or 1) gathered into one byte.
inline std::uint64_t Verzamel(std::uint64_t bytes01) {
  return (bytes01 * 0x0102040810204080ULL) >> 56;
}

constexpr std::uint64_t NietKolomA = ~0x0101010101010101ULL;
constexpr std::uint64_t NietKolomH = ~0x8080808080808080ULL;

template <int D>
inline std::uint64_t Stap(std::uint64_t x) {
  if constexpr (D == 1) return (x & NietKolomH) << 9;
  if constexpr (D == 2) return (x & NietKolomA) << 7;
  if constexpr (D == 3) return (x & NietKolomH) >> 7;
  return (x & NietKolomA) >> 9;
}

// A man in direction D: an opponent's piece adjacent and the square behind it empty. A king:
// along the ray over empty squares, the first piece an opponent's and the square behind it
// empty.
template <int D>
inline bool SlagInRichting(std::uint64_t mannen, std::uint64_t dames, std::uint64_t tegen,
                           std::uint64_t leeg) {
  if (Stap<D>(Stap<D>(mannen) & tegen) & leeg) return true;
  std::uint64_t straal = Stap<D>(dames), geraakt = 0;
  while (straal) {
    geraakt |= straal & tegen;
    straal = Stap<D>(straal & leeg);
  }
  return Stap<D>(geraakt) & leeg;
}

}  // namespace

BordSets BordSets::Van(const Stelling& p) {
  // The squares of a row are 8 consecutive cells of the mailbox: one word per row.
  constexpr std::uint64_t laag = 0x0101010101010101ULL;
  BordSets b;
  for (int rij = 0; rij < 8; ++rij) {
    std::uint64_t x;
    std::memcpy(&x, &p.Bord[10 * rij + 12], 8);
    b.Kant[1] |= Verzamel((x >> 5) & laag) << (8 * rij);
    b.Kant[2] |= Verzamel((x >> 4) & laag) << (8 * rij);
    b.Dames |= Verzamel((x >> 7) & laag) << (8 * rij);
  }
  return b;
}

void BordSets::NaZet(const Stelling& na, const Zet& zet, int kant) {
  const int n = zet.Lengte();
  if (n < 2) return;
  const int van = zet[0];
  const int naar = n == 2 ? zet[1] : zet[n - 2];
  // Off the start square first: a capture round a ring may end where it began.
  Kant[kant] = (Kant[kant] & ~Bit[van]) | Bit[naar];
  Dames &= ~Bit[van];
  if (na.Bord[naar] & DameBit) Dames |= Bit[naar];
  for (int i = 2; i < n; i += 3) {
    Kant[3 - kant] &= ~Bit[zet[i]];
    Dames &= ~Bit[zet[i]];
  }
}

int BordSets::Soort(int aanZet) const {
  const std::uint64_t eigen = Kant[aanZet];
  const std::uint64_t tegen = Kant[3 - aanZet];
  const std::uint64_t leeg = ~(Kant[1] | Kant[2]);
  const std::uint64_t dames = eigen & Dames, mannen = eigen & ~Dames;
  if (SlagInRichting<1>(mannen, dames, tegen, leeg) || SlagInRichting<2>(mannen, dames, tegen, leeg) ||
      SlagInRichting<3>(mannen, dames, tegen, leeg) || SlagInRichting<4>(mannen, dames, tegen, leeg))
    return 3;
  // Men step forward only; kings step any way.
  const std::uint64_t vooruit =
      aanZet == 1 ? Stap<1>(mannen) | Stap<2>(mannen) : Stap<3>(mannen) | Stap<4>(mannen);
  const std::uint64_t stappen = Stap<1>(dames) | Stap<2>(dames) | Stap<3>(dames) | Stap<4>(dames);
  return ((vooruit | stappen) & leeg) ? 2 : 1;
}

int ZetSoort(const Stelling& p) { return BordSets::Van(p).Soort(p.AanZet); }

void ZettenLijst::GenereerAllePlaatsen(const Stelling& p, int soort) {
  if (soort == 1) return;  // nothing to offer
  if (soort == 3) {
    // Plain moves cannot survive a capture: only the pieces that can capture are generated,
    // each through the full generator, which offers its moves in their exact order.
    const std::uint8_t tegenstander = static_cast<std::uint8_t>(p.AanZet * 16);
    for (int i = 1; i <= 12; ++i) {
      const int veld = p.Stukken[p.AanZet][i] & ~DameBit;
      if (veld != 0 && KanSlaan(p, veld, tegenstander)) GenereerZetten(p, veld, 0, Zet{}, 0);
    }
    return;
  }
  const int eersteVooruit = p.AanZet == 1 ? 1 : 3;
  for (int i = 1; i <= 12; ++i) {
    const int veld = p.Stukken[p.AanZet][i] & ~DameBit;
    if (veld == 0) continue;
    if (p.Bord[veld] & DameBit) {
      for (int d = 1; d <= 4; ++d) {
        const int stap = Richtingen[d];
        for (int t = veld + stap; p.Bord[t] == Leeg; t += stap) VoegGewoneZetToe(p, veld, t);
      }
    } else {
      for (int d = eersteVooruit; d <= eersteVooruit + 1; ++d) {
        const int n = veld + Richtingen[d];
        if (p.Bord[n] == Leeg) VoegGewoneZetToe(p, veld, n);
      }
    }
  }
}

bool ZettenLijst::GenereerBord(Stelling& p) {
  LangsteZet = 1;
  p.EersteZet = 1;
  ZetTeller[1] = 0;
  VolgHoofdVariant = 0;
  GenereerAllePlaatsen(p);
  return !(LangsteZet < 2 || ZetTeller[0] == 0);
}

}  // namespace velvik
