#include "rules/zet.h"

namespace velvik {

std::string Zet::Tekst() const {
  std::string t;
  for (int i = 0; i < n_; ++i) {
    if (i) t += ',';
    t += std::to_string(c_[i]);
  }
  return t;
}

void DoeSlagZet(Stelling& s, const Zet& zet, bool promotie) {
  const int kant = s.AanZet;
  const int n = zet.Lengte();
  if (n < 3) return;
  int p = 0;
  do {
    const int s1 = zet[p], s2 = zet[p + 1];
    const int rest = n - p;
    // Crowning is decided on the last leg, before the piece moves, on the byte it leaves.
    if (rest < 4 && promotie && !(s.Bord[s1] & DameBit)) {
      if ((kant == 1 && s2 > 81) || (kant == 2 && s2 < 20)) {
        s.Bord[s1] |= DameBit;
        s.Materiaal = static_cast<std::int16_t>(s.Materiaal + KroonWinst(kant));
      }
    }
    if (rest > 2) {
      const int s3 = zet[p + 2];
      const std::uint8_t geslagen = s.Bord[s3];
      const int waarde = (geslagen & DameBit) ? WaardeDam : WaardeSchijf;
      s.Materiaal = static_cast<std::int16_t>(s.Materiaal + waarde * KantTeken(kant));
      s.Stukken[3 - kant][geslagen & NummerBits] = 0;
      s.Bord[s3] = Leeg;
    }
    const std::uint8_t stuk = s.Bord[s1];
    s.Bord[s2] = stuk;
    s.Bord[s1] = Leeg;
    s.Stukken[kant][stuk & NummerBits] = static_cast<std::uint8_t>(s2 | (stuk & DameBit));
    p += 3;
  } while (n - p >= 3);
}

}  // namespace velvik
