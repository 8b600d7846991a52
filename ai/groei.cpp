#include "ai/groei.h"

#include <algorithm>
#include <vector>

#include "ai/niveau.h"

namespace velvik {

bool LaatIetsSlaan(const Stelling& p) { return ZetSoort(p) == MoetSlaan; }

NiveauZet KiesEersteKeerZet(ZettenLijst& lijst, Zoeker& zoeker, Stelling& p, Toeval& toeval) {
  if (!lijst.GenereerBord(p)) {
    p.LaatsteZet = 0;
    return {Zet{}, -Winst};
  }
  p.LaatsteZet = lijst.Laatste();
  const int aantal = p.LaatsteZet;
  if (aantal == 1) return {lijst(1), Zoeker::Evalueer(p)};

  std::vector<Zet> zetten;
  for (int i = 1; i <= aantal; ++i) zetten.push_back(lijst(i));
  std::vector<Zet> veilig;
  for (const Zet& zet : zetten)
    if (!LaatIetsSlaan(NaZet(p, zet))) veilig.push_back(zet);
  if (veilig.empty()) veilig = zetten;

  // Each safe move scored by the average, over the opponent's replies, of what the search then
  // sees for this side (its own move, the next reply and the captures that follow); the lowest
  // average is played, ties broken at random.
  auto ZoekTerug = [&](Stelling terug) {
    terug.EersteZet = aantal + 1;
    lijst.VolgHoofdVariant(false);
    return zoeker.Zoek(terug, 1, 2, -Winst, Winst);
  };
  std::vector<std::pair<long, const Zet*>> scores;
  for (const Zet& zet : veilig) {
    const Stelling na = NaZet(p, zet);
    ZettenLijst antwoorden;
    Stelling a = na;
    long som = 0;
    int n = 0;
    if (antwoorden.GenereerBord(a)) {
      for (int j = 1; j <= antwoorden.Laatste(); ++j) {
        const Stelling terug = NaZet(na, antwoorden(j));
        som += std::clamp(ZoekTerug(terug), -MaxMateriaal, MaxMateriaal);
        ++n;
      }
    } else {
      som = MaxMateriaal;  // the opponent is blocked: a win this side would rather not take
      n = 1;
    }
    scores.push_back({som * 64 / n, &zet});
  }
  const long laagste = std::min_element(scores.begin(), scores.end())->first;
  std::vector<const Zet*> keus;
  for (const auto& [score, zet] : scores)
    if (score == laagste) keus.push_back(zet);
  const Zet gekozen = *keus[static_cast<std::size_t>(toeval.Onder(static_cast<int>(keus.size())))];
  Stelling kind = NaZet(p, gekozen);
  kind.EersteZet = aantal + 1;
  lijst.VolgHoofdVariant(false);
  const int waarde = -zoeker.Zoek(kind, 1, 1, -Winst, Winst);
  return {gekozen, waarde};
}

NiveauZet KiesOefenZet(ZettenLijst& lijst, Zoeker& zoeker, Stelling& p, int niveau,
                       Toeval& toeval) {
  const int kans = OefenKans[std::clamp(-niveau, 1, OefenTreden) - 1];
  if (toeval.Onder(100) < kans && lijst.GenereerBord(p)) {
    const int aantal = lijst.Laatste();
    std::vector<Zet> weg;
    for (int i = 1; i <= aantal; ++i)
      if (LaatIetsSlaan(NaZet(p, lijst(i)))) weg.push_back(lijst(i));
    if (!weg.empty() && aantal > 1) {
      p.LaatsteZet = aantal;
      const Zet gekozen = weg[static_cast<std::size_t>(toeval.Onder(static_cast<int>(weg.size())))];
      Stelling kind = NaZet(p, gekozen);
      kind.EersteZet = aantal + 1;
      lijst.VolgHoofdVariant(false);
      return {gekozen, -zoeker.Zoek(kind, 1, 1, -Winst, Winst)};
    }
  }
  return KiesEersteKeerZet(lijst, zoeker, p, toeval);
}

VanzelfStand VolgendeStand(VanzelfStand stand, PartijUitslag uitslag) {
  stand.Trede = std::clamp(stand.Trede, LaagsteTrede, HoogsteTrede);
  stand.Punten = std::clamp(stand.Punten, -1, 1);
  stand.Punten += uitslag == PartijUitslag::Gewonnen ? 1 : -2;
  if (stand.Punten >= 2) {
    stand.Punten = 0;
    stand.Trede = std::min(stand.Trede + 1, HoogsteTrede);
  } else if (stand.Punten <= -2) {
    stand.Punten = 0;
    stand.Trede = std::max(stand.Trede - 1, LaagsteTrede);
  }
  return stand;
}

namespace {
constexpr int Bedenktijden[] = {1, 2, 3, 5};
}

bool TredeIsBedenktijd(int trede) { return trede > AantalMakkelijk; }

int TredeWaarde(int trede) {
  trede = std::clamp(trede, LaagsteTrede, HoogsteTrede);
  return TredeIsBedenktijd(trede) ? Bedenktijden[trede - AantalMakkelijk - 1] : trede;
}

std::string TredeNaam(int trede) {
  const int waarde = TredeWaarde(trede);
  if (waarde < 0) return "oefen" + std::to_string(waarde + OefenTreden + 1);
  return TredeIsBedenktijd(trede) ? std::to_string(waarde) : "makkelijk" + std::to_string(waarde);
}

}  // namespace velvik
