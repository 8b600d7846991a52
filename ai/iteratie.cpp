#include "ai/iteratie.h"

#include <algorithm>
#include <cstdlib>

namespace velvik {

int ZoekIteratief(Zoeker& z, Stelling& p, int maxDiepte, const std::function<bool()>& tijdOp,
                  const std::function<void(const Iteratie&)>& naIteratie) {
  ZettenLijst& lijst = z.Lijst();
  lijst.VolgHoofdVariant = 0;
  z.StopZoeken = 0;
  // No node lies deeper than ply 48, so a deeper iteration could find nothing new.
  const int laatsteDiepte = std::min(maxDiepte, MaxNiveau);
  int waarde = 0;
  for (int diepte = 1;; ++diepte) {
    p.EersteZet = 1;
    p.LaatsteZet = 0;
    const std::uint64_t voor = z.Knopen;
    waarde = z.Zoek(p, 0, diepte, -Winst, Winst);
    // The next iteration tries this one's line first.
    lijst.VolgHoofdVariant = 1;
    if (naIteratie) naIteratie(Iteratie{diepte, waarde, z.Knopen - voor});
    if (tijdOp && tijdOp()) break;
    if (diepte >= laatsteDiepte) break;
    if (z.StopZoeken) break;
    if (std::abs(waarde) > MaxMateriaal) break;
  }
  return waarde;
}

}  // namespace velvik
