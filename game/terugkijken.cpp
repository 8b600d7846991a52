// The game looked back on: the panel "Zetten" with the moves of the game in play.

#include "game/spel.h"
#include "game/zetlijst.h"

namespace velvik {

void Spel::ToonZettenLijst() {
  std::vector<std::string> zetten;
  for (ZetInLijst& z : ZettenVan(partij_)) zetten.push_back(std::move(z.Tekst));
  const int gemarkeerd = static_cast<int>(zetten.size()) - 1;
  if (zetten == getoondeZetten_ && gemarkeerd == getoondGemarkeerd_) return;
  venster_.ToonZetten(zetten, gemarkeerd);
  getoondeZetten_ = std::move(zetten);
  getoondGemarkeerd_ = gemarkeerd;
}

}  // namespace velvik
