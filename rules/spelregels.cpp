#include "rules/spelregels.h"

namespace velvik {

void Spelregels::ZetNieuwePositie() {
  ZetBeginStelling(stelling_);
  zettenVerouderd_ = true;
}

void Spelregels::ZetStelling(const Stelling& p) {
  stelling_ = p;
  zettenVerouderd_ = true;
}

void Spelregels::SpeelZet(const Zet& zet) {
  stelling_ = NaZet(stelling_, zet);
  zettenVerouderd_ = true;
}

void Spelregels::ZetVenster(std::int32_t eerste, std::int32_t laatste) {
  stelling_.EersteZet = eerste;
  stelling_.LaatsteZet = laatste;
}

bool Spelregels::HeeftZet() { return zetten_.GenereerBord(stelling_); }

Oordeel Spelregels::ControleerZet(const Zet& z) {
  if (zetten_.Laatste() == 0 || zettenVerouderd_) {
    if (!zetten_.GenereerBord(stelling_)) return Oordeel::GeenZetMeer;
    zettenVerouderd_ = false;
  }
  const int n = zetten_.Laatste();
  for (int i = 1; i <= n; ++i) {
    const Zet& kandidaat = zetten_(i);
    if (z == kandidaat) return Oordeel::HeleZet;
    if (z == kandidaat.Links(z.Lengte())) return Oordeel::Begin;
  }
  return Oordeel::GeenZet;
}

}  // namespace velvik
