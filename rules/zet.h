#pragma once
// Move strings: the squares a move touches, one character code per mailbox square. A plain
// move is "from, to"; a capture is one leg "from, landing, captured" per captured piece. The
// length tells the kind of move, and the maximum-capture rule compares moves by it.
//
// A Zet is a fixed-size value (no heap): at most 12 legs of 3 squares, plus room for the one
// extra leg the move input may try before it is refused.

#include <cstdint>
#include <cstring>
#include <string>
#include <type_traits>

#include "rules/stelling.h"

namespace velvik {

class Zet {
 public:
  static constexpr int Capaciteit = 39;

  Zet() = default;
  Zet(std::initializer_list<int> velden) {
    for (int v : velden) Voeg(v);
  }

  int Lengte() const { return n_; }
  bool Leeg() const { return n_ == 0; }
  std::uint8_t operator[](int i) const { return c_[i]; }

  // Appends one square; a string that is already full is left as it is.
  void Voeg(int veld) {
    if (n_ < Capaciteit) c_[n_++] = static_cast<std::uint8_t>(veld);
  }
  // Appends the squares of another string.
  void Voeg(const Zet& z) {
    for (int i = 0; i < z.n_; ++i) Voeg(z.c_[i]);
  }
  // Appends one capture leg: from, landing, captured (a string without room is left as it is).
  void VoegPoot(int van, int naar, int geslagen) {
    if (n_ + 3 > Capaciteit) return;
    c_[n_] = static_cast<std::uint8_t>(van);
    c_[n_ + 1] = static_cast<std::uint8_t>(naar);
    c_[n_ + 2] = static_cast<std::uint8_t>(geslagen);
    n_ = static_cast<std::uint8_t>(n_ + 3);
  }
  // The first k squares (the whole string when it is shorter).
  Zet Links(int k) const {
    Zet z;
    z.n_ = static_cast<std::uint8_t>(k < n_ ? k : n_);
    std::memcpy(z.c_, c_, z.n_);
    return z;
  }
  // The string without its first k squares.
  Zet Zonder(int k) const {
    Zet z;
    if (k >= n_) return z;
    z.n_ = static_cast<std::uint8_t>(n_ - k);
    std::memcpy(z.c_, c_ + k, z.n_);
    return z;
  }
  void Wis() { n_ = 0; }
  // Cuts the string back to its first k squares (no change when it is not longer).
  void Inkorten(int k) {
    if (k < n_) n_ = static_cast<std::uint8_t>(k);
  }
  // Makes this the plain move van-naar (the generator's fast path).
  void ZetGewoon(int van, int naar) {
    n_ = 2;
    c_[0] = static_cast<std::uint8_t>(van);
    c_[1] = static_cast<std::uint8_t>(naar);
  }
  // Becomes a copy of z (the bytes past its length are left as they were), square by square:
  // a string that was just written square by square is read the same way, since a wide copy
  // would have to wait until those small writes have landed.
  void NeemOver(const Zet& z) {
    const int n = z.n_;
    n_ = z.n_;
    for (int i = 0; i < n; i += 3) {
      c_[i] = z.c_[i];
      c_[i + 1] = z.c_[i + 1];
      c_[i + 2] = z.c_[i + 2];
    }
  }
  // The length and the first three squares as one word, for the generator to write and compare
  // a single capture at once (the squares past the length count too, so only a string of
  // length 3 compares equal to a single capture).
  std::uint32_t Kop() const {
    std::uint32_t kop;
    std::memcpy(&kop, this, sizeof kop);
    return kop;
  }
  // Kop of the single capture from van over geslagen to naar.
  static std::uint32_t SlagKop(int van, int naar, int geslagen) {
    const std::uint8_t bytes[4] = {3, static_cast<std::uint8_t>(van),
                                   static_cast<std::uint8_t>(naar),
                                   static_cast<std::uint8_t>(geslagen)};
    std::uint32_t kop;
    std::memcpy(&kop, bytes, sizeof kop);
    return kop;
  }
  // Makes this the string with the first word kop (SlagKop).
  void ZetKop(std::uint32_t kop) { std::memcpy(this, &kop, sizeof kop); }
  bool IsGewoon(int van, int naar) const { return n_ == 2 && c_[0] == van && c_[1] == naar; }

  bool operator==(const Zet& o) const { return n_ == o.n_ && std::memcmp(c_, o.c_, n_) == 0; }

  // "33,55,44": the character codes joined by commas.
  std::string Tekst() const;

 private:
  std::uint8_t n_ = 0;
  std::uint8_t c_[Capaciteit] = {};
};

static_assert(sizeof(Zet) == 1 + Zet::Capaciteit && std::is_trivially_copyable_v<Zet>,
              "Kop reads the length and the first squares as one word");

// The kinds of move a side can have, as a generation leaves them in the list's longest length
// (capped at 3): none at all, only plain moves, or a compulsory capture.
inline constexpr int GeenZetten = 1;
inline constexpr int AlleenGewoon = 2;
inline constexpr int MoetSlaan = 3;

// What crowning a man of side kant adds to Materiaal.
constexpr int KroonWinst(int kant) { return (WaardeDam - WaardeSchijf) * KantTeken(kant); }

// Executes a move string on a position: moves the piece, removes each captured piece leg by
// leg, and crowns a man on its last leg when promotie is true. AanZet is left unchanged.
// Nothing is checked: the string must come from the legal-move list (or be one leg of it).
// The plain move, by far the most common, is made inline; a capture by DoeSlagZet.
void DoeSlagZet(Stelling& s, const Zet& zet, bool promotie);
// The plain move van-naar, crowning decided on it.
inline void DoeGewoneZet(Stelling& s, int van, int naar, bool promotie) {
  const int kant = s.AanZet;
  std::uint8_t stuk = s.Bord[van];
  if (promotie && !(stuk & DameBit) && ((kant == 1 && naar > 81) || (kant == 2 && naar < 20))) {
    stuk |= DameBit;
    s.Materiaal = static_cast<std::int16_t>(s.Materiaal + KroonWinst(kant));
  }
  s.Bord[naar] = stuk;
  s.Bord[van] = Leeg;
  s.Stukken[kant][stuk & NummerBits] = static_cast<std::uint8_t>(naar | (stuk & DameBit));
}
// A capture of a single piece, the most common one, as DoeSlagZet makes it: the captured piece
// goes, then the piece moves, crowning decided on the leg.
inline void DoeEnkeleSlag(Stelling& s, int van, int naar, int over, bool promotie) {
  const int kant = s.AanZet;
  const std::uint8_t geslagen = s.Bord[over];
  const int waarde = (geslagen & DameBit) ? WaardeDam : WaardeSchijf;
  s.Materiaal = static_cast<std::int16_t>(s.Materiaal + waarde * KantTeken(kant));
  s.Stukken[3 - kant][geslagen & NummerBits] = 0;
  s.Bord[over] = Leeg;
  DoeGewoneZet(s, van, naar, promotie);
}
inline void DoeZet(Stelling& s, const Zet& zet, bool promotie) {
  if (zet.Lengte() == 2)
    DoeGewoneZet(s, zet[0], zet[1], promotie);
  else if (zet.Lengte() == 3)
    DoeEnkeleSlag(s, zet[0], zet[1], zet[2], promotie);
  else
    DoeSlagZet(s, zet, promotie);
}

// The position after a legal move of the side to move: the move played with crowning and the
// turn given to the other side. Every place that plays a move on a position and goes on with
// the opponent goes through this (or the plain-move form below); the move list window
// (EersteZet, LaatsteZet) is copied as it was.
//
// The search and the counting make every child this way, into the child's own record: p is
// copied once, straight into na, and the move is played there.
inline void MaakNaZet(Stelling& na, const Stelling& p, const Zet& zet) {
  na = p;
  DoeZet(na, zet, true);
  na.AanZet = static_cast<std::uint8_t>(3 - p.AanZet);
}
// The same for the plain move van-naar.
inline void MaakNaZet(Stelling& na, const Stelling& p, int van, int naar) {
  na = p;
  DoeGewoneZet(na, van, naar, true);
  na.AanZet = static_cast<std::uint8_t>(3 - p.AanZet);
}
// The position after the move as a new record, for the places that keep it.
inline Stelling NaZet(const Stelling& p, const Zet& zet) {
  Stelling na;
  MaakNaZet(na, p, zet);
  return na;
}
inline Stelling NaZet(const Stelling& p, int van, int naar) {
  Stelling na;
  MaakNaZet(na, p, van, naar);
  return na;
}

}  // namespace velvik
