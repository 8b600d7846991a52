/*
 * Picks the tune's path and drives the player with it; whether music is playing is asked of the
 * player at each switch, so no second copy of that state can drift.
 */
#include "sound/muziek.h"

#include <system_error>

namespace velvik {

namespace fs = std::filesystem;

namespace {
const fs::path Deuntje = fs::path("Geluid") / "daysof49.mid";
}

fs::path MuziekBestand(const fs::path& huidigeMap, const fs::path& programmaMap) {
  const fs::path hier = huidigeMap / Deuntje;
  std::error_code fout;
  // An empty programmaMap would make the second path relative to the current directory again, so
  // the search ends here.
  if (fs::is_regular_file(hier, fout) || programmaMap.empty()) return hier;
  const fs::path daar = programmaMap / Deuntje;
  if (fs::is_regular_file(daar, fout)) return daar;
  return hier;
}

fs::path EigenProgrammaMap() {
  std::error_code fout;
  const fs::path programma = fs::read_symlink("/proc/self/exe", fout);
  return fout ? fs::path() : programma.parent_path();
}

// Only a reference to speler is kept, so it must outlive this object.
Muziek::Muziek(MuziekSpeler& speler, fs::path programmaMap)
    : speler_(speler), programmaMap_(std::move(programmaMap)) {}

void Muziek::StartMuziek() {
  std::error_code fout;
  const fs::path huidig = fs::current_path(fout);  // "" when the folder has gone
  speler_.ZetBestand(MuziekBestand(huidig, programmaMap_).string());
  speler_.Speel();
}

void Muziek::WisselMuziek() {
  if (speler_.Stand() == MuziekStand::Speelt) {
    speler_.Stop();
    return;
  }
  if (speler_.Stand() == MuziekStand::Gestopt) speler_.Speel();
}

}  // namespace velvik
