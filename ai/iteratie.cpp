#include "ai/iteratie.h"

#include <algorithm>
#include <cstdlib>

#include "ai/niveau.h"

namespace velvik {

ZoekUitkomst Denker::Zoek(Stelling p, const ZoekOpdracht& opdracht) {
  const auto gestopt = [&opdracht] {
    return opdracht.Stop != nullptr && opdracht.Stop->load(std::memory_order_relaxed);
  };
  lijst_.VolgHoofdVariant(false);
  zoeker_.StopZoeken = false;
  zoeker_.Stop = opdracht.Stop;
  // No node lies deeper than ply 48, so a deeper iteration could find nothing new.
  const int laatsteDiepte = std::min(opdracht.MaxDiepte, MaxNiveau);
  ZoekUitkomst uitkomst;
  Iteratie iteratie;
  for (int diepte = 1;; ++diepte) {
    if (gestopt()) {
      uitkomst.Gestopt = true;
      break;
    }
    p.EersteZet = 1;
    p.LaatsteZet = 0;
    const std::uint64_t voor = zoeker_.Knopen;
    const int waarde = zoeker_.Zoek(p, 0, diepte, -Winst, Winst);
    // A stop that came during the iteration leaves its score and line unfinished.
    if (gestopt()) {
      uitkomst.Gestopt = true;
      break;
    }
    // The next iteration tries this one's line first.
    lijst_.VolgHoofdVariant(true);
    iteratie.Diepte = diepte;
    iteratie.Waarde = waarde;
    iteratie.Knopen = zoeker_.Knopen - voor;
    Lijn& lijn = iteratie.Variant;
    lijn.Lengte = 0;
    // A root with a single move searched no child, so the table's row behind that move still
    // holds an earlier search's moves (which the table keeps): the line is the move alone.
    const int lengte = zoeker_.StopZoeken ? 1 : MaxNiveau + 1;
    while (lijn.Lengte < lengte && !zoeker_.HoofdVariant(0, lijn.Lengte).Leeg()) {
      lijn.Zetten[lijn.Lengte] = zoeker_.HoofdVariant(0, lijn.Lengte);
      ++lijn.Lengte;
    }
    uitkomst.Waarde = waarde;
    uitkomst.BesteZet = zoeker_.HoofdVariant(0, 0);
    uitkomst.Variant = lijn;
    uitkomst.Knopen += iteratie.Knopen;
    uitkomst.Diepte = diepte;
    uitkomst.EnigeZet = zoeker_.StopZoeken;
    uitkomst.LaatsteZet = p.LaatsteZet;
    if (opdracht.NaIteratie) opdracht.NaIteratie(iteratie);
    if (opdracht.TijdOp && opdracht.TijdOp()) break;
    if (diepte >= laatsteDiepte) break;
    if (zoeker_.StopZoeken) break;
    if (std::abs(waarde) > MaxMateriaal) break;
  }
  zoeker_.Stop = nullptr;
  return uitkomst;
}

ZoekUitkomst Denker::ZoekNiveau(Stelling p, int niveau, Toeval& toeval,
                                const std::atomic<bool>* stop) {
  lijst_.VolgHoofdVariant(false);
  const std::uint64_t voor = zoeker_.Knopen;
  const NiveauZet keuze = KiesNiveauZet(lijst_, zoeker_, p, niveau, toeval);
  ZoekUitkomst uitkomst;
  uitkomst.Gestopt = stop != nullptr && stop->load(std::memory_order_relaxed);
  if (uitkomst.Gestopt) return uitkomst;
  uitkomst.Waarde = keuze.Waarde;
  uitkomst.BesteZet = keuze.Keuze;
  if (!keuze.Keuze.Leeg()) uitkomst.Variant.Zetten[uitkomst.Variant.Lengte++] = keuze.Keuze;
  uitkomst.Knopen = zoeker_.Knopen - voor;
  uitkomst.Diepte = MakkelijkeNiveaus[std::clamp(niveau, 1, AantalMakkelijk) - 1].Diepte;
  uitkomst.EnigeZet = p.LaatsteZet == 1;
  uitkomst.LaatsteZet = p.LaatsteZet;
  return uitkomst;
}

}  // namespace velvik
