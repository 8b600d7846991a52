#include "game/uitleg.h"

#include <iterator>

#include "game/opdrachten.h"

namespace velvik {

std::string UitlegZin(Reden reden) {
  switch (reden) {
    case Reden::Geen:
      return "";
    case Reden::LeegVakje:
      return "Dat vakje is leeg. Klik op een van jouw eigen blokjes.";
    case Reden::VanTegenstander:
      return "Dat blokje is niet van jou. Klik op een van jouw eigen blokjes.";
    case Reden::Vast:
      return "Dit blokje zit vast: het kan nergens heen. Kies een ander blokje.";
    case Reden::SlaanVerplicht:
      return "Je moet slaan! Slaan is verplicht. De blokjes die mogen slaan, lichten op.";
    case Reden::MeerSlaan:
      return "Je moet zoveel mogelijk schijven slaan. Er is een slag waarbij je er meer slaat.";
    case Reden::NietBereikbaar:
      return "Daar kan dit blokje niet heen. Kies een vakje met een groene stip.";
    case Reden::DoorSlaan:
      return "Je bent nog niet klaar: sla verder met hetzelfde blokje. Kijk naar de groene "
             "stippen.";
  }
  return "";
}

std::string TipZin(bool slag) {
  return slag ? "Tip: sla met het blokje in de blauwe ring. Spring naar de vakjes met een "
                "blauwe ster."
              : "Tip: zet het blokje in de blauwe ring naar het vakje met de blauwe ster.";
}

std::string AanmoedigingZin(int niveau) {
  std::string zin = "Goed geprobeerd! De computer won deze keer. Probeer het nog eens!";
  // One step easier: from a think time the hardest easy level, from an easy level the one
  // below it.
  const int makkelijker = niveau == 0 ? static_cast<int>(std::size(MakkelijkNamen)) : niveau - 1;
  if (makkelijker >= 1)
    zin += std::string(" Of kies een makkelijker niveau: \"") + MakkelijkNamen[makkelijker - 1] +
           "\" bij Bedenktijd van computer.";
  return zin;
}

}  // namespace velvik
