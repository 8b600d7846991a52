#include "rules/waarom.h"

namespace velvik {

namespace {

bool IsSlag(const ZettenLijst& zetten) { return zetten.Langste() >= 3; }

// True when the leg van -> naar over geslagen has the shape of a capture by the piece that
// started the move: an opponent's piece on its diagonal (right beside a man; for a king the
// first piece it meets), not yet taken by an earlier leg, with naar the empty square straight
// behind it. The square the piece left counts as empty. Only used to explain: whether the
// capture may be played is the legal-move list's to say.
bool HeeftSlagVorm(const Stelling& p, const Zet& reeks, int van, int naar, int geslagen) {
  if (geslagen == 0 || !IsBordVeld(van)) return false;
  const int start = reeks.Leeg() ? van : reeks[0];
  const std::uint8_t stuk = p.Bord[start];
  if (!(stuk & KantBit(p.AanZet))) return false;
  auto vrij = [&](int veld) { return p.Bord[veld] == Leeg || veld == start; };
  for (int d = 1; d <= 4; ++d) {
    const int stap = Richtingen[d];
    int t = van + stap;
    // Frame cells stop the walk, so it never leaves the board.
    if (stuk & DameBit)
      while (vrij(t)) t += stap;
    if (t != geslagen) continue;
    if (!(p.Bord[t] & KantBit(3 - p.AanZet))) return false;
    for (int i = 2; i < reeks.Lengte(); i += 3)
      if (reeks[i] == t) return false;
    return naar == t + stap && vrij(naar);
  }
  return false;
}

// Every leg a piece on veld could capture with, by shape alone (see HeeftSlagVorm).
bool KanSlaanVanaf(const Stelling& p, int veld) {
  for (int d = 1; d <= 4; ++d) {
    const int stap = Richtingen[d];
    int t = veld + stap;
    if (p.Bord[veld] & DameBit)
      while (p.Bord[t] == Leeg) t += stap;
    if (p.Bord[t] != Rand && HeeftSlagVorm(p, Zet{}, veld, t + stap, t)) return true;
  }
  return false;
}

// True when a king's leg van -> naar jumps an opponent's piece (the first piece it meets) that it
// could capture, but lands further on than the square right behind it: the capture the player
// meant, with a landing this game's kings do not have.
bool DameLandtTeVer(const Stelling& p, const Zet& reeks, int van, int naar) {
  const int start = reeks.Leeg() ? van : reeks[0];
  if (!IsBordVeld(van) || !(p.Bord[start] & DameBit)) return false;
  auto vrij = [&](int veld) { return p.Bord[veld] == Leeg || veld == start; };
  for (int d = 1; d <= 4; ++d) {
    const int stap = Richtingen[d];
    int t = van + stap;
    while (vrij(t)) t += stap;
    if (p.Bord[t] == Rand) continue;
    for (int u = t + 2 * stap; vrij(t + stap) && vrij(u); u += stap)
      if (u == naar) return HeeftSlagVorm(p, reeks, van, t + stap, t);
  }
  return false;
}

// Generates the legal moves of p; false when the side to move has none.
bool Genereer(const Stelling& p, ZettenLijst& zetten) {
  Stelling kopie = p;
  return zetten.GenereerBord(kopie);
}

}  // namespace

Reden WaaromGeenBegin(const Stelling& p, int veld, ZettenLijst& zetten) {
  if (!IsDonkerVeld(veld) || p.Bord[veld] == Leeg) return Reden::LeegVakje;
  if (!(p.Bord[veld] & KantBit(p.AanZet))) return Reden::VanTegenstander;
  if (!Genereer(p, zetten)) return Reden::Vast;
  for (int i = 1; i <= zetten.Laatste(); ++i)
    if (zetten(i)[0] == veld) return Reden::Geen;
  if (!IsSlag(zetten)) return Reden::Vast;
  return KanSlaanVanaf(p, veld) ? Reden::MeerSlaan : Reden::SlaanVerplicht;
}

Reden WaaromGeweigerd(const Stelling& p, const Zet& reeks, int van, int naar, int geslagen,
                      ZettenLijst& zetten) {
  if (!Genereer(p, zetten)) return Reden::Vast;
  Zet poot = reeks;
  poot.Voeg(van);
  poot.Voeg(naar);
  if (geslagen != 0) poot.Voeg(geslagen);
  for (int i = 1; i <= zetten.Laatste(); ++i)
    if (zetten(i).Links(poot.Lengte()) == poot) return Reden::Geen;
  if (!IsSlag(zetten)) return Reden::NietBereikbaar;
  if (HeeftSlagVorm(p, reeks, van, naar, geslagen)) return Reden::MeerSlaan;
  if (DameLandtTeVer(p, reeks, van, naar)) return Reden::NietBereikbaar;
  return reeks.Leeg() ? Reden::SlaanVerplicht : Reden::DoorSlaan;
}

}  // namespace velvik
